/*
 * Unlocks the menu button of the rental yard once the player owns a car, and draws attention to
 * it. Awake decides whether the button is there at all and arranges the tutorial highlight; Start
 * reads the saved cars and switches from the locked look to the open one. A click marks the
 * tutorial as done and loads the yard.
 */
#include "meta/rental/rental_area_button.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/rental/rentable_car_data.h"
#include "meta/tutorial/ui_highlighter.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using core::GameManager;
using core::PlayerData;

constexpr float kAttentionDelay = 1.5f;
constexpr float kSwellScale = 1.15f, kSwellSeconds = 0.3f;
constexpr float kShakeDegrees = 15, kShakeSeconds = 1;
constexpr int kShakeVibrato = 5;

}  // namespace

bool RentalAreaButton::RentalButtonActive() {
    return !PlayerData::RentableCars().empty();
}

void RentalAreaButton::Awake() {
    if (!core::RemoteVariables::rental_area_enabled() || PlayerData::CurrentLevel() == 0) {
        node().SetActive(false);
        return;
    }
    // The condition is asked again whenever a level has loaded, so the highlight stops once the
    // yard has been opened from here.
    GameManager::OnLevelLoaded.SubscribeWhileEnabled(this, [this] {
        if (WillShowTutorial()) StartSequence(PointOut());
    });
    GameManager::OnLevelStarted.SubscribeWhileEnabled(this, [this] { node().SetActive(false); });
}

void RentalAreaButton::Start() {
    const std::vector<RentableCarData> cars = PlayerData::RentableCars();
    // Without a car the button keeps its locked look and gets no click handler.
    if (cars.empty()) return;
    btn->interactable = true;
    btn->OnClick.Subscribe(this, &RentalAreaButton::OpenYard);
    txtBtn->node().SetActive(false);
    icon->node().SetActive(true);
    lockArea->SetActive(false);
    if (std::ranges::any_of(cars, &RentableCarData::IsNotifiable)) CallForAttention();
}

void RentalAreaButton::CallForAttention() {
    Node& dot = notificationIcon->SetActive(true);
    // A round swells to 1.15 in 0.3 seconds, shakes for 1 second and shrinks in 0.3. It ends at
    // scale 1, so the rounds join without a jump.
    TweenChain(dot)
        .Append(TweenScale(dot, kSwellScale, kSwellSeconds).SetEase(Ease::InSine))
        .Append(TweenShakeRotation(dot, {0, 0, kShakeDegrees}, kShakeSeconds, kShakeVibrato))
        .Append(TweenScale(dot, 1, kSwellSeconds).SetEase(Ease::OutSine))
        .SetDelay(kAttentionDelay)
        .SetLoops(Tween::kForever);
}

Sequence RentalAreaButton::PointOut() {
    // The menu has lined its buttons up when it has had one whole frame.
    co_await EndOfFrame();
    co_await NextFrame();
    UIHighlighter::Highlight(btn->node(), true);
}

void RentalAreaButton::OpenYard() {
    // Set ahead of the load, so WillShowTutorial is false from here on.
    IsRentalButtonTutorialCompleted.Set(true);
    GameManager::LoadRental(0, *this);
}

}  // namespace sudsway::meta
