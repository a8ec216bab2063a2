#pragma once

#include "platform/math.h"

/// The colours, sizes and layers that every screen shares. Lengths are canvas units.
namespace sudsway::content::theme {

inline constexpr Color kInk = Color::Hex(0x14305C);
inline constexpr Color kPanel = Color::Hex(0xFFF8EA);
/// Hollows and edges of a panel.
inline constexpr Color kPanelShade = Color::Hex(0xF0DFBE);
inline constexpr Color kPanelFrame = Color::Hex(0xFFCB6B);
inline constexpr Color kHeader = Color::Hex(0x3D7BE0);
inline constexpr Color kGood = Color::Hex(0x3FD463);
inline constexpr Color kBad = Color::Hex(0xFF5A5A);
inline constexpr Color kMoney = Color::Hex(0xFFC933);
inline constexpr Color kReward = Color::Hex(0xFF9A1F);
inline constexpr Color kWater = Color::Hex(0x2FB4FF);
inline constexpr Color kWaterPale = Color::Hex(0xB8F0FF);
inline constexpr Color kDirt = Color::Hex(0x6B4A2B);
inline constexpr Color kRare = Color::Hex(0xA06BFF);
inline constexpr Color kDisabled = Color::Hex(0xAAB4C6);
/// Over the world, behind a popup.
inline constexpr Color kDim = Color::Hex(0x0A1440, 0.74f);

inline constexpr float kHugeText = 120;
inline constexpr float kTitleText = 76;
inline constexpr float kButtonText = 62;
inline constexpr float kBodyText = 46;
inline constexpr float kSmallText = 36;
inline constexpr float kSmallestText = 30;

inline constexpr float kMargin = 40;
inline constexpr float kGap = 20;
inline const Vec2 kButtonSize{480, 150};
inline const Vec2 kSmallButtonSize{300, 130};
inline const Vec2 kRoundButtonSize{130, 130};
inline const Vec2 kPillSize{290, 84};
inline const Vec2 kPopupSize{900, 1100};
inline constexpr float kRibbonHeight = 180;

// The sorting orders of canvases, from back to front.
inline constexpr int kStartAreaOrder = -20;
inline constexpr int kFloatingTextOrder = -10;
inline constexpr int kHudOrder = 0;
inline constexpr int kMenuOrder = 10;
inline constexpr int kResultOrder = 20;
inline constexpr int kWalletOrder = 30;
// Under every window, which must stay answerable.
inline constexpr int kTutorialOrder = 90;
inline constexpr int kPopupOrder = 100;
inline constexpr int kDialogOrder = 200;
inline constexpr int kTooltipOrder = 250;
inline constexpr int kFlyingRewardOrder = 300;
inline constexpr int kDebugOrder = 450;
inline constexpr int kLoadingOrder = 500;
inline constexpr int kConsentOrder = 600;
inline constexpr int kAdOrder = 700;
inline constexpr int kDeviceDialogOrder = 800;

}  // namespace sudsway::content::theme
