#pragma once

#include <memory>

#include "sdk/compliance/popups.h"

// The screens behind the dialog services. Each shows its newest dialog, and the one under it when that closes.

namespace sudsway::content {

std::shared_ptr<sdk::IPopupSystem> MakePopupSystem();
std::shared_ptr<IDeviceDialogs> MakeDeviceDialogs();

}  // namespace sudsway::content
