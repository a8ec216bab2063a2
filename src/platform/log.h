#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "platform/fwd.h"

namespace sudsway::platform {

enum class LogLevel { Info, Warning, Error };

/// The process's log: one line per call, on standard error. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view line);

    struct Line {
        LogLevel level;
        std::string text;
    };
    /// The last few hundred lines, oldest first.
    static std::vector<Line> Recent();

    /// Sends later lines to `sink` (to standard error when it is empty) and returns the sink it replaces.
    static Sink Redirect(Sink sink);
};

}  // namespace sudsway::platform
