/*
 * Declares the three equipment offers, which share the video, locking and upgrade flow of
 * UpgradeOfferPopup and supply their own views, reports and video placement.
 */
#pragma once

#include "core/catalogues/liquid_color_data.h"
#include "meta/offers/offer_views.h"
#include "meta/offers/video_offer_popup.h"

namespace sudsway::meta {

/// The next hose, offered when the hose bar of the level-complete screen is full.
class UpgradeHosePopup final : public UpgradeOfferPopup {
public:
    // Set in Awake. HoseSkinBar::Start takes the next hose's picture through it, so this popup
    // must have awoken by then.
    static inline StaticRef<UpgradeHosePopup> instance;

    Ref<HoseUI> newHoseUI;
    core::HoseDataListSO* hoseDataList = nullptr;

    const core::HoseData& GetHoseUI(int level) const { return hoseDataList->GetDataByLevel(level); }

private:
    void Awake() override { instance = this; }
    void Start() override;
    void PreHide() override;

    Video video() const override;
    // Replaced because this popup hears the result through a subscription of its own.
    void RequestVideo() override;
    void FillViews() override;
    void ReportShown() override;
};

/// One more level of bottle capacity.
class UpgradeBucketPopup final : public UpgradeOfferPopup {
public:
    Ref<BucketUI> oldBucketUI, newBucketUI;
    Ref<BonusStatUI> statUI;
    Ref<Text> txtIncreaseAmount;

private:
    void PreHide() override;

    Video video() const override;
    void FillViews() override;
    void ReportShown() override;
    // Also notes the level at which the upgrade was taken.
    void RaiseTrack() override;
};

/// The next water colour.
class UpgradeLiquidPopup final : public UpgradeOfferPopup {
public:
    std::vector<Ref<BonusStatUI>> bonusStatUIs;
    const core::LiquidColorDataListSO* liquidColorDataList = nullptr;
    Ref<Text> txtLevel;
    Ref<Image> imgSprite;

    // False once the last tier is reached; ask before opening, or FillViews has nothing to show.
    bool CanShow() const { return NextTier() != nullptr; }

private:
    void PreHide() override;

    Video video() const override;
    void FillViews() override;
    void ReportShown() override;

    const core::LiquidColorData* NextTier() const;
};

}  // namespace sudsway::meta
