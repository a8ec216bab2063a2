/*
 * Sends each line to the sink or standard error and keeps the latest 300, cut to 500 bytes, for
 * Recent. One mutex guards both the list and the sink. The sink runs while it is locked, so a sink
 * must not call Log itself.
 */
#include "platform/log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace sudsway::platform {
namespace {

constexpr std::size_t kRecentLines = 300;
constexpr std::size_t kLongestRecentLine = 500;

std::mutex mutex;
std::deque<Log::Line> recent;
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
    if (recent.size() == kRecentLines) recent.pop_front();
    recent.push_back({level, std::string(line.substr(0, kLongestRecentLine))});
    if (sink) {
        sink(level, line);
    } else {
        // The length is passed along because a string_view need not end in a zero.
        std::fprintf(stderr, "%s%.*s\n", PrefixOf(level), static_cast<int>(line.size()), line.data());
    }
}

std::vector<Log::Line> Log::Recent() {
    const std::scoped_lock lock(mutex);
    return {recent.begin(), recent.end()};
}

Log::Sink Log::Redirect(Sink newSink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(sink, std::move(newSink));
}

}  // namespace sudsway::platform
