#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace sudsway::platform {
namespace {

std::mutex mutex;
Log::Sink sink;

const char* PrefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (sink) {
        sink(level, line);
    } else {
        std::fprintf(stderr, "%s%.*s\n", PrefixOf(level), static_cast<int>(line.size()), line.data());
    }
}

Log::Sink Log::Redirect(Sink newSink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(sink, std::move(newSink));
}

}  // namespace sudsway::platform
