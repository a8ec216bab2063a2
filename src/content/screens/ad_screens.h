#pragma once

#include "platform/math.h"
#include "platform/services/local/ad_card.h"

// What the local mediation shows in place of ads.

namespace sudsway::content {

/// Of the banner, and of the room that waits for it.
inline constexpr Color kBannerColor = Color::Hex(0xE3EAF4);

AdCard& BuildRewardedCard(Node& root);
AdCard& BuildInterstitialCard(Node& root);
void BuildBannerStrip(Node& root);

}  // namespace sudsway::content
