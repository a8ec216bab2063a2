#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/fwd.h"

namespace sudsway::sdk {

/// The tagged log. Lines reach the console while console logging is on, and the crash reporter once it is ready.
class VellumLog {
public:
    static void Log(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message, bool isCritical = false);
    static void LogCustomKey(std::string_view key, std::string_view value);

    static void OnCrashReporterReady();
    static void OnCrashReporterUnavailable(std::string_view reason);
    static void UpdateLogLevel(bool enabled);
};

/// The keys that describe the run in a crash report. Those set early wait for the crash reporter.
class CrashContext {
public:
    using KeyMap = std::map<std::string, std::string, std::less<>>;

    static const KeyMap& Keys();
    static void SetKey(std::string_view key, std::string_view value);
};

}  // namespace sudsway::sdk
