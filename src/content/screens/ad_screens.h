#pragma once

#include "platform/services/local/ad_card.h"

// What the local mediation shows in place of ads.

namespace sudsway::content {

AdCard& BuildRewardedCard(Node& root);
AdCard& BuildInterstitialCard(Node& root);
void BuildBannerStrip(Node& root);

}  // namespace sudsway::content
