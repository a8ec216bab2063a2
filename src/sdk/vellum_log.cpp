/*
 * Sends tagged lines to the console, when that is switched on, and to the crash reporter as
 * breadcrumbs. The switches and the keys share one LogState. Breadcrumbs and errors that come
 * before the reporter is ready are not kept for it, but keys are: OnCrashReporterReady hands over
 * the stored ones, and later changes go straight through.
 */
#include "sdk/vellum_log.h"

#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/services/crash_reporter.h"

namespace sudsway::sdk {
namespace {

struct LogState {
    bool consoleEnabled = false;
    bool reporterReady = false;
    bool warnedUnavailable = false;
    CrashContext::KeyMap keys;
};

const PerRun<LogState> state;

/// Runs `call` on the crash reporter when that is ready. A reporter that fails must not take the caller down.
template <typename Call>
void Report(std::string_view what, Call call) {
    ICrashReporter* reporter = state->reporterReady ? FindService<ICrashReporter>() : nullptr;
    if (!reporter) return;
    try {
        call(*reporter);
    } catch (const std::exception& error) {
        // Goes to the plain log, because LogError would come back through Report and could fail
        // again.
        Log::Error("<VellumLog> Could not record {}: {}", what, error.what());
    }
}

void AddBreadcrumb(std::string_view level, std::string_view tag, std::string_view message) {
    Report("a breadcrumb",
           [&](auto& reporter) { reporter.AddBreadcrumb(fmt::format("{}|{}|{}", level, tag, message)); });
}

void WriteKey(std::string_view key, std::string_view value) {
    Report(fmt::format("the key {}", key), [&](auto& reporter) { reporter.SetCustomKey(key, value); });
}

}  // namespace

void VellumLog::Log(std::string_view tag, std::string_view message) {
    if (state->consoleEnabled) platform::Log::Info("<{}> {}", tag, message);
    AddBreadcrumb("INFO", tag, message);
}

void VellumLog::LogError(std::string_view tag, std::string_view message, bool isCritical) {
    if (state->consoleEnabled) platform::Log::Error("<{}> {}", tag, message);
    AddBreadcrumb("ERROR", tag, message);
    // The reporter gets an error twice, as a breadcrumb and as a non-fatal record, even with the
    // console off.
    Report("the exception",
           [&](auto& reporter) { reporter.RecordNonFatal(fmt::format("[{}] {}", tag, message), isCritical); });
}

void VellumLog::LogCustomKey(std::string_view key, std::string_view value) {
    CrashContext::SetKey(key, value);
}

void VellumLog::OnCrashReporterReady() {
    // The flag has to be set before the loop, since Report drops what comes while it is false. A
    // second call finds it set and does not send the keys again.
    if (std::exchange(state->reporterReady, true)) return;
    for (const auto& [key, value] : state->keys) WriteKey(key, value);
}

void VellumLog::OnCrashReporterUnavailable(std::string_view reason) {
    if (std::exchange(state->warnedUnavailable, true)) return;
    platform::Log::Warning("<VellumLog> The crash reporter is unavailable: {}", reason);
}

void VellumLog::UpdateLogLevel(bool enabled) {
    const bool wasEnabled = std::exchange(state->consoleEnabled, enabled);
    AddBreadcrumb("INFO", "CONFIG", fmt::format("Log level updated from {} to: {}", wasEnabled, enabled));
    // Written whatever the switch says, so that turning the console off is also seen there.
    platform::Log::Info("<VellumLog> Logging level changed to: {}", enabled);
}

const CrashContext::KeyMap& CrashContext::Keys() {
    return state->keys;
}

void CrashContext::SetKey(std::string_view key, std::string_view value) {
    if (key.empty()) return;
    // emplace leaves an existing entry alone. Setting "a" to 1 stores and sends it, setting it to
    // 1 again stops below, and setting it to 2 overwrites and sends it.
    const auto [entry, isNew] = state->keys.emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    WriteKey(key, value);
}

}  // namespace sudsway::sdk
