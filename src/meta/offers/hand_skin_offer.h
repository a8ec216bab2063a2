#pragma once

#include "meta/offers/video_offer_popup.h"
#include "meta/progressive/hand_skin_controller.h"

namespace sudsway::meta {

/// The next hand skin that the player lacks. One that is turned down waits until the others have had their turn.
class UpgradeHandSkinPopup final : public UpgradeOfferPopup {
public:
    /// They lie outside modelDisplayCameraSetup, or they would go back to the worn skin as it appears.
    Ref<HandSkinController> leftHandWithSkins, rightHandWithSkins;
    Ref<Text> txtName, txtIncomeAmount;
    /// Shows the two hands.
    Ref<Node> modelDisplayCameraSetup;
    Ref<Node> incomeBar;

private:
    void PreShow() override;
    void PreHide() override;

    Video video() const override { return {ads::RewardedAdCategory::Cosmetic, "hand_skin_unlocked"}; }
    void FillViews() override;
    void ReportShown() override;
    void RaiseTrack() override;

    int currentShownSkinLocal_ = 0;
};

}  // namespace sudsway::meta
