/*
 * Shows the card of a rental car and switches it between renting, collecting and washing. Init
 * wires the buttons and picks the first view from the record's flags; after that the Set methods
 * change the view as the spot or a tap demands. They go through ShowOnly, which shows one layout
 * at most and stops the countdown, so a countdown has to be started after it.
 */
#include "meta/rental/rental_car_ui.h"

#include <fmt/core.h>

#include "core/remote_variables.h"
#include "meta/cars/car_upgrade_manager.h"
#include "meta/rental/rental_area_manager.h"
#include "platform/scene/timer.h"
#include "platform/text/countdown.h"
#include "platform/text/numbers.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using core::RemoteVariables;

constexpr float kFadeSeconds = 0.3f;
constexpr int kTutorialRentSeconds = 5;

}  // namespace

// Meant to run once per card, as the rent buttons are added to those already there.
void RentalCarUI::Init(std::shared_ptr<RentableCarData> carData, const std::vector<RentReward>& rewards) {
    carData_ = std::move(carData);
    lockObject->SetActive(false);
    sheet->SetActive(true);

    btnWashManual->OnClick.Subscribe(this, [this] { Wash(WashType::Manual); });
    btnWashAuto->OnClick.Subscribe(this, [this] { Wash(WashType::Automatic); });
    btnWashRw->OnClick.Subscribe(this, &RentalCarUI::WashForVideo);
    btnUpgrade->OnClick([this] { UpgradeCar(); });
    collectButton->OnClick.Subscribe(this, &RentalCarUI::Collect);

    // Until a first rent is made, the longer tutorial offers a single short rent in place of the
    // options. This needs at least one entry in rewards.
    if (RemoteVariables::rental_longer_tutorial_active() && !RentalAreaManager::FirstRentTutorialCompleted()) {
        AddTutorialButton(rewards.front().reward);
    } else {
        AddRentButtons(rewards);
        btnUpgrade->node().SetActive(RemoteVariables::car_upgrade_active());
    }

    // The flags can overlap, so their order decides. A car back from a rent may be dirty but has
    // to be collected first, and a car in a timed wash keeps isDirty until the wash ends.
    if (carData_->isRented) {
        ResumeRent();
    } else if (carData_->isWashing) {
        ResumeWash();
    } else if (carData_->isDirty) {
        SetCleanable();
    } else {
        SetRentable();
    }
}

void RentalCarUI::AddRentButtons(const std::vector<RentReward>& rewards) {
    Node& row = rentButtonsLayout->node();
    for (const RentReward& option : rewards) {
        RentButton& button = rentButtonTemplate.Instantiate(&row);
        // The number of buttons so far is the index of the new one, which Rent puts in the name of
        // its analytics event.
        button.SetReward(option, carData_->UpgradeLevel, static_cast<int>(rentButtons_.size()));
        button.OnClick(std::bind_front(&RentalCarUI::Rent, this));
        rentButtons_.emplace_back(button);
    }
    // If 3 buttons fit and there are 4 options, the row shrinks to 0.75. With 2 options the limit
    // of 1 keeps it at full size.
    row.SetLocalScale(std::min(static_cast<float>(rentButtonsThatFit) / static_cast<float>(rewards.size()), 1.f));
}

void RentalCarUI::AddTutorialButton(float payout) {
    tutorialRentButton->node().SetActive(true);
    // The special index makes the spot skip the notification and the timer, and ShowRent the
    // countdown. The unit is left at its default, seconds.
    tutorialRentButton->SetReward({.duration = kTutorialRentSeconds, .reward = payout}, 1, kTutorialOption);
    tutorialRentButton->SetAsTutorial();
    tutorialRentButton->OnClick(std::bind_front(&RentalCarUI::Rent, this));
}

void RentalCarUI::RefreshUpgradeButton(bool maxLevel) {
    if (maxLevel) {
        btnUpgrade->SetMax();
    } else {
        btnUpgrade->SetUpgradePrice(CarUpgradeManager::UpgradePrice(carData_->UpgradeLevel));
    }
}

void RentalCarUI::SetRentable() {
    // A manual wash has switched the sheet off.
    sheet->SetActive(true);
    ShowOnly(rentButtonsLayout.get(), kFadeSeconds);
}

void RentalCarUI::SetCollectable() {
    ShowOnly(collectLayout.get(), kFadeSeconds);
}

void RentalCarUI::SetCleanable() {
    ShowOnly(washButtonsLayout.get(), kFadeSeconds);
    // The duration comes in seconds: 300 is shown as (5 min).
    txtButtonWashDuration->text = fmt::format("({} min)", RemoteVariables::rental_auto_wash_duration() / 60);
    // SetWashing hides both buttons, so they have to be switched on again here.
    btnWashManual->node().SetActive(RemoteVariables::rental_manual_wash_active());
    btnWashAuto->node().SetActive(true);
}

void RentalCarUI::SetWashing() {
    // The layout itself stays up while the two buttons below go, as WashForVideo can still finish
    // the wash early.
    ShowOnly(washButtonsLayout.get(), 0);
    btnWashManual->node().SetActive(false);
    btnWashAuto->node().SetActive(false);
    StartCountdown("Washing...", carData_->WashTimeRemaining());
}

void RentalCarUI::SetManualWashing() {
    // No layout equals nullptr, so all three are hidden.
    ShowOnly(nullptr, 0);
    sheet->SetActive(false);
}

void RentalCarUI::ShowRent(float seconds, bool /*freshStart*/, int rentOption) {
    ShowPayout();
    ShowLayout(*rentButtonsLayout, false, kFadeSeconds);
    if (rentOption != kTutorialOption && seconds > 0) StartCountdown("On Rent!", seconds);
}

void RentalCarUI::ShowPayout() {
    // Without a reward the text keeps its last amount.
    if (carData_->reward) txtCollectAmount->text = FormatWhole(carData_->reward->TotalReward(carData_->UpgradeLevel));
}

void RentalCarUI::ShowOnly(CanvasGroup* layout, float seconds) {
    for (CanvasGroup* each : {rentButtonsLayout.get(), collectLayout.get(), washButtonsLayout.get()}) {
        // Layouts that go vanish at once and the fade applies to the one that comes, so two sets
        // of buttons do not overlap.
        ShowLayout(*each, each == layout, each == layout ? seconds : 0);
    }
    countdown_.Stop();
    TimeRemainingContainer->SetActive(false);
}

void RentalCarUI::StartCountdown(std::string title, float seconds) {
    // Counts down from the length given at the start: of 90 seconds, 30 elapsed leave 60.
    const auto show = [this, seconds](float elapsed) { txtTimeRemaining->text = FormatCountdown(seconds - elapsed); };
    txtTimeTitle->text = std::move(title);
    TimeRemainingContainer->SetActive(true);
    // Fills the text before the container can show an old value, without waiting for the timer's
    // first tick.
    show(0);
    // Two countdowns running at once would write to the same text in turn.
    countdown_.Stop();
    countdown_ = StartTimer(*this, seconds, {}, show);
}

void RentalCarUI::ShowLayout(CanvasGroup& layout, bool show, float seconds) {
    // Taps are switched over at once, not at the end of the fade.
    layout.SetInteractive(show);
    const float alpha = show ? 1 : 0;
    // A fade still running would go on changing alpha after the new value is set.
    KillTweens(layout);
    if (seconds > 0) {
        TweenFade(layout, alpha, seconds).SetEase(Ease::InOutSine);
    } else {
        layout.alpha = alpha;
    }
}

}  // namespace sudsway::meta
