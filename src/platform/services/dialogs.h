#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fwd.h"

namespace sudsway::platform {

struct DialogButton {
    enum class Role { Primary, Secondary, Link };

    std::string label;
    Role role = Role::Primary;
    std::function<void()> onPress;
    /// The dialog closes first, so `onPress` may show it again.
    bool closes = true;
};

/// A question or a notice that covers the game until one of its buttons closes it.
struct DialogContent {
    std::string title;
    std::string content;
    std::string warning;
    std::vector<DialogButton> buttons;
    /// Something is being fetched.
    bool isLoading = false;
};

/// Shows dialogs above every scene, the newest on top. They outlast scene loads.
class IDialogPresenter {
public:
    virtual ~IDialogPresenter() = default;

    /// When a dialog with this id is open already, it takes the new content instead.
    virtual void Show(std::string_view id, DialogContent dialog) = 0;
    virtual void Close(std::string_view id) = 0;
};

/// The device's own dialogs, a service of the App. An id is the dialog's kind.
class IDeviceDialogs : public IDialogPresenter {};

}  // namespace sudsway::platform
