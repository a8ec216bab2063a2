#pragma once

#include "meta/offers/equipment_offers.h"
#include "meta/offers/hand_skin_offer.h"
#include "meta/offers/washer_offer.h"

// Each builds its popup on the empty node that it is given.

namespace sudsway::content {

meta::UpgradeHosePopup& BuildHoseOffer(Node& root);
meta::UpgradeLiquidPopup& BuildLiquidOffer(Node& root);
meta::UpgradeBucketPopup& BuildBucketOffer(Node& root);
meta::UpgradeHandSkinPopup& BuildHandSkinOffer(Node& root);
meta::UpgradePressurePopup& BuildWasherOffer(Node& root);
meta::UpgradePressureCompletedPopup& BuildWasherConfirmation(Node& root);

/// Adds the button that brings `offer` back to a column of the menu.
void AddWasherOfferButton(Node& column, core::Popup& offer);

}  // namespace sudsway::content
