#pragma once

#include "platform/scene/sequence.h"

namespace sudsway::sdk {

/// What the SDK does while the device has no network.
class NetworkOffline {
public:
    /// Does nothing while the device has a network.
    static void ShowDialog();
    /// The answer to the dialog's button.
    static void Retry();
    /// Shows the dialog and waits, for as long as the device has no network.
    static Sequence WaitForNetwork();
};

}  // namespace sudsway::sdk
