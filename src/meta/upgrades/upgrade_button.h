#pragma once

#include "meta/upgrades/upgrade_data.h"

namespace sudsway::meta {

/// The menu's card for one track. It sells a level for money and, when that is short, for a video or a ticket.
class UpgradeButton final : public Component {
public:
    /// After an upgrade on any card.
    static inline StaticEvent<> OnUpgraded;

    Ref<UpgradeData> data;
    Ref<Text> txtName, txtPrice, txtLevel;
    /// Its face greys by itself, and what lies on the face goes at the maximum level.
    Ref<Button> btn;
    /// Takes the place of the price at the maximum level.
    Ref<Node> maxBadge;
    /// Bounces while a level can be bought.
    Ref<Node> arrow;

    /// Comes and goes over the buy button, and holds the rest of these.
    Ref<Node> rewardedOffer;
    Ref<Button> btnRw;
    /// Repeats the price that the offer covers.
    Ref<Text> txtCoveredPrice;
    Ref<Node> levelPerRewardedUpgradeBar;
    Ref<Text> txtLevelPerRewardedUpgrade;

    void OnUpgrade();
    void OnUpgradeRw();
    void Upgrade(int levelCount);
    void RefreshDisplay();

private:
    void Awake() override;
    void Start() override;

    std::string Source() const { return "upgrade_" + data->Title; }
    Sequence OfferRewarded();
    void OnRewardedResult(bool granted);
    void CountTicketUpgrade();

    SequenceHandle offering_;
};

}  // namespace sudsway::meta
