/*
 * Chooses between two presenters for a pop-up, the SDK's own and the device's dialogs, and passes
 * the dialog on to the chosen one. ShowPopup and ClosePopup both take presenter and id from
 * DestinationOf, which asks PopupUIConfig::UseNewPopupSystem. That answer rests on the
 * "popup_ui_config" text, read at the first question and kept for the run, so a pop-up is closed
 * where it was shown. The button helpers supply parts for the dialogs that callers build.
 */
#include "sdk/compliance/popups.h"

#include <array>
#include <map>

#include "platform/log.h"
#include "platform/scene/app.h"
#include "sdk/remote_config.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"
#include "sdk/vellum_web_view.h"

namespace sudsway::sdk {
namespace {

struct Kind {
    /// Its name in the resource path.
    std::string_view name;
    /// Its entry in "popup_ui_config"; a kind without one always uses the device's dialog.
    std::string_view entry;
    std::string_view deviceKind;
};

/// In the order of PopupType.
constexpr std::array<Kind, 16> kKinds{{
    {"ForceUpdate", "force_update", "FORCE_UPDATE"},
    {"Blocked", "blocked", "BLOCKED"},
    {"Ccpa", "ccpa", "CCPA"},
    {"Gdpr", "gdpr", "GDPR_AD_CONSENT"},
    {"Vppa", "vppa", "VPPA"},
    {"Tos", "tos", "CONTENT"},
    {"Pin", "pin", "PIN"},
    {"Loading", "loading", "LOADING"},
    {"Error", "error", "ERROR"},
    {"Settings", "settings", "SETTINGS"},
    {"NetworkOffline", "network_offline", "NETWORK_OFFLINE"},
    {"InGameSettings", "", "IN_GAME_SETTINGS"},
    {"Social", "", "SOCIAL"},
    {"AgeBlocked", "", "AGE_BLOCKED"},
    {"Collectibles", "collectibles", "COLLECTIBLES"},
    {"Alert", "alert", "ALERT"},
}};

struct PopupChoices {
    std::array<bool, kKinds.size()> usesSdkPopup{};

    // Kinds with an empty entry are passed over, so their choice keeps its initial false and they
    // go to the device's dialog.
    void Fields(FieldVisitor& v) {
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            if (!kKinds[i].entry.empty()) v(kKinds[i].entry, usesSdkPopup[i]);
        }
    }
};

// Falls back to the defaults both for an empty text and for one that does not parse; the second
// case is logged. By default a kind with an entry, such as Tos, uses the SDK's pop-up, and one
// without, such as Social, does not.
PopupChoices ReadChoices() {
    const std::string_view text = RemoteConfig::GetInstance().Get("popup_ui_config");
    if (!text.empty()) {
        std::string error;
        if (const auto choices = FromJsonText<PopupChoices>(text, &error)) return *choices;
        VellumLog::LogError("PopupUIConfig", "Error parsing popup_ui_config: " + error);
    }

    PopupChoices defaults;
    for (std::size_t i = 0; i < kKinds.size(); ++i) defaults.usesSdkPopup[i] = !kKinds[i].entry.empty();
    return defaults;
}

struct Destination {
    IDialogPresenter* presenter;
    std::string id;
};

Destination DestinationOf(PopupType type) {
    // The enum value is the index into kKinds, so a new kind needs its row at the same position;
    // at() throws for a value past the end. Gdpr leads to "VellumUI/Gdpr/GdprPopup" or, on the
    // device, to "GDPR_AD_CONSENT".
    const Kind& kind = kKinds.at(static_cast<std::size_t>(type));
    if (!PopupUIConfig::UseNewPopupSystem(type)) return {FindService<IDeviceDialogs>(), std::string(kind.deviceKind)};
    return {FindService<IPopupSystem>(), fmt::format("VellumUI/{0}/{0}Popup", kind.name)};
}

}  // namespace

bool PopupUIConfig::UseNewPopupSystem(PopupType kind) {
    static const PerRun<std::optional<PopupChoices>> choices;
    if (!*choices) *choices = ReadChoices();
    return (*choices)->usesSdkPopup.at(static_cast<std::size_t>(kind));
}

void ShowPopup(PopupType kind, DialogContent dialog) {
    const auto [presenter, id] = DestinationOf(kind);
    if (presenter) {
        presenter->Show(id, std::move(dialog));
    } else {
        Log::Error("There is nothing to show the pop-up {} with.", id);
    }
}

void ClosePopup(PopupType kind) {
    const auto [presenter, id] = DestinationOf(kind);
    if (presenter) presenter->Close(id);
}

DialogButton ActionButton(std::string label, std::string action, DialogButton::Role role) {
    // The action is moved into the handler, so the button owns its text after the caller's string
    // is gone.
    return {std::move(label), role, [action = std::move(action)] { VellumCore::Instance->UserConsentAction(action); }};
}

DialogButton PageButton(std::string label, std::string url, DialogButton::Role role) {
    return {std::move(label), role, [url = std::move(url)] { VellumWebView::Open(url); }, false};
}

std::string TextOr(std::string_view text, std::string_view fallback) {
    return std::string(text.empty() ? fallback : text);
}

}  // namespace sudsway::sdk
