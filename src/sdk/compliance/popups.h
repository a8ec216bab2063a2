#pragma once

#include <string_view>

#include "platform/services/dialogs.h"

namespace sudsway::sdk {

enum class PopupType {
    ForceUpdate,
    Blocked,
    Ccpa,
    Gdpr,
    Vppa,
    Tos,
    Pin,
    Loading,
    Error,
    Settings,
    NetworkOffline,
    InGameSettings,
    Social,
    AgeBlocked,
    Collectibles,
    Alert,
};

/// The SDK's own pop-ups, a service of the App. An id is a resource path such as "VellumUI/Tos/TosPopup".
class IPopupSystem : public IDialogPresenter {};

class PopupUIConfig {
public:
    /// Whether the SDK's own pop-up is used for this kind, and not the device's dialog. The remote choice is read
    /// once per run.
    static bool UseNewPopupSystem(PopupType kind);
};

/// Shows the SDK's pop-up of this kind or the device's dialog, whichever is configured.
void ShowPopup(PopupType kind, DialogContent dialog);
void ClosePopup(PopupType kind);

/// A button that answers through VellumCore::UserConsentAction.
DialogButton ActionButton(std::string label, std::string action, DialogButton::Role role = DialogButton::Role::Primary);
/// A button that opens a web page over its dialog.
DialogButton PageButton(std::string label, std::string url, DialogButton::Role role = DialogButton::Role::Link);

/// `text`, unless that is empty.
std::string TextOr(std::string_view text, std::string_view fallback);

}  // namespace sudsway::sdk
