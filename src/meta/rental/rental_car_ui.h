#pragma once

#include <memory>
#include <vector>

#include "meta/rental/card_buttons.h"
#include "platform/scene/node.h"

namespace sudsway::meta {

enum class WashType { Manual, Automatic, Rewarded };

/// The card over a rental car. It changes the car's record when the player acts, and tells the spot what has begun.
class RentalCarUI final : public Component {
public:
    // As the option of a rent.
    static constexpr int kTutorialOption = -1;
    static constexpr int kResumedOption = -99;

    /// The seconds that are left, whether it has only just begun, and the option.
    Event<float, bool, int> OnRentStarted;
    /// With whether it has only just begun.
    Event<WashType, bool> OnWashStarted;
    static inline StaticEvent<> OnRewardCollected;

    /// Holds all but the lock. It is inactive at first, and out of the way during a wash by hand.
    Ref<Node> sheet;
    Ref<Node> lockObject;

    Ref<CanvasGroup> rentButtonsLayout;
    TemplateOf<RentButton> rentButtonTemplate;
    /// More options than this are shown smaller.
    int rentButtonsThatFit = 3;
    /// Inactive at first, as is the upgrade button.
    Ref<RentButton> tutorialRentButton;
    Ref<CarUpgradeButton> btnUpgrade;

    Ref<CanvasGroup> washButtonsLayout;
    Ref<Button> btnWashManual, btnWashAuto, btnWashRw;
    Ref<Text> txtButtonWashDuration;

    Ref<Node> TimeRemainingContainer;
    Ref<Text> txtTimeRemaining, txtTimeTitle;

    Ref<CanvasGroup> collectLayout;
    Ref<Button> collectButton;
    Ref<Text> txtCollectAmount;
    Ref<ParticleSystem> collectParticles;

    /// `rewards` is not empty.
    void Init(std::shared_ptr<RentableCarData> carData, const std::vector<RentReward>& rewards);
    void RefreshUpgradeButton(bool maxLevel);

    void SetRentable();
    void SetCollectable();
    void SetCleanable();
    void SetWashing();
    void SetManualWashing();
    /// The spot and the yard run a wash by hand; the card has no part in it.
    void ManualWash() {}
    void ResumeWash() { OnWashStarted.Raise(WashType::Automatic, false); }

private:
    void Awake() override { OnRentStarted.Subscribe(this, &RentalCarUI::ShowRent); }

    // What it shows (rental_car_ui.cpp)
    void AddRentButtons(const std::vector<RentReward>& rewards);
    void AddTutorialButton(float payout);
    void ResumeRent() { OnRentStarted.Raise(carData_->TimeRemaining(), false, kResumedOption); }
    void ShowRent(float seconds, bool freshStart, int rentOption);
    void ShowPayout();
    /// Fades one layout in, or none, and hides the others and the countdown at once.
    void ShowOnly(CanvasGroup* layout, float seconds);
    void StartCountdown(std::string title, float seconds);
    static void ShowLayout(CanvasGroup& layout, bool show, float seconds);

    // What the player does (rental_car_actions.cpp)
    void Rent(const RentReward& option, int index);
    void Collect();
    void Wash(WashType type);
    void WashForVideo();
    void UpgradeCar();

    std::shared_ptr<RentableCarData> carData_;
    std::vector<Ref<RentButton>> rentButtons_;
    SequenceHandle countdown_;
};

}  // namespace sudsway::meta
