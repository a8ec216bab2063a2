#pragma once

#include <string_view>

#include "platform/services/dialogs.h"

// The two looks of a dialog. Each builds on `root` a window that is as high as its content needs, and returns the
// window. A button only calls its `onPress`; closing is up to the presenter.

namespace sudsway::content {

/// One of the publisher's pop-ups, in the game's own style, with a picture that goes with its id.
Node& BuildPublisherPopup(Node& root, std::string_view id, const DialogContent& dialog);
/// A plain white alert, such as the device would draw.
Node& BuildDeviceDialog(Node& root, std::string_view id, const DialogContent& dialog);

}  // namespace sudsway::content
