#pragma once

#include "core/catalogues/pressure_machine_data.h"
#include "meta/offers/offer_views.h"
#include "meta/offers/video_offer_popup.h"

namespace sudsway::meta {

/// The next tier of pressure washer.
class UpgradePressurePopup final : public UpgradeOfferPopup {
public:
    Ref<PressureWasherUI> oldPressureWasherUI, newPressureWasherUI;
    /// Holds the two stats.
    Ref<Node> statArea;
    Ref<BonusStatUI> pressureStrength, waterSize;
    const core::PressureMachineDataListSO* pressureMachineDataListSO = nullptr;

private:
    void Start() override;
    void PreHide() override;

    Video video() const override;
    void FillViews() override;
    void ReportShown() override;
};

/// Shows off the washer that the player has just got.
class UpgradePressureCompletedPopup final : public core::Popup {
public:
    Ref<PressureWasherUI> activePressureWasherUI;

    void SetActivePressureWasherData(const core::PressureMachineData& data);
};

/// Brings the washer offer back to a player who has turned it down more than once.
class PressurePopupButton final : public core::PopupButton {
public:
    const core::PressureMachineDataListSO* pressureMachineDataListSO = nullptr;
    Ref<Image> imgWasher;
    Ref<Text> txtLevel;

private:
    void Awake() override;
    void Start() override;
    void OnClick() override;

    Sequence ShowWhenVideoIsReady();
    void Withdraw();
};

}  // namespace sudsway::meta
