/*
 * Tells the player that the connection is missing and can hold the start until it is back.
 * ShowDialog also writes the session's start time to the offline flag file, which StartUp reports
 * in a later start. WaitForNetwork checks by itself, so the start goes on without a press of the
 * button, whose answer reaches Retry through VellumCore::UserConsentAction.
 */
#include "sdk/compliance/network_offline.h"

#include "platform/scene/time.h"
#include "sdk/compliance/compliance_dialogs.h"
#include "sdk/utils.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr double kStartingWaitTime = 0.5;
constexpr double kMaxWaitTime = 5;

}  // namespace

void NetworkOffline::ShowDialog() {
    // Does nothing while connected, so WaitForNetwork can call it without a check of its own.
    if (Utils::IsConnected()) return;
    VellumLog::LogError("NETWORK", "No internet connection detected");
    // Without a core there is no session to record, but the dialog is still shown.
    if (VellumCore* core = VellumCore::Instance.get()) {
        const std::string sessionId = std::to_string(core->GetCurrentSession().start_time);
        VellumLog::LogCustomKey("last_offline_session", sessionId);
        Utils::SaveToFile(files::kOfflineFlag, sessionId);
    }

    const char* text = PopupUIConfig::UseNewPopupSystem(PopupType::NetworkOffline)
                           ? "Looks like there's no internet connection.\nPlease check your connection and try again."
                           : "No internet connection.\nPlease check your internet settings.";
    ShowPopup(PopupType::NetworkOffline, {.title = "Offline",
                                          .content = text,
                                          .buttons = {ActionButton("Try Again", consent_action::kRetryConnection)}});
}

void NetworkOffline::Retry() {
    if (Utils::IsConnected()) {
        // Puts the game clock back to normal speed. While still offline, the other branch opens
        // the dialog again.
        Time::SetScale(1);
    } else {
        ShowDialog();
    }
}

Sequence NetworkOffline::WaitForNetwork() {
    ShowDialog();
    // The pause doubles up to a limit: 0.5, 1, 2, 4, then 5 seconds from there on. If the network
    // is there at the start, the loop body does not run.
    for (double wait = kStartingWaitTime; !Utils::IsConnected(); wait = std::min(2 * wait, kMaxWaitTime)) {
        co_await RealSeconds(wait);
    }
}

}  // namespace sudsway::sdk
