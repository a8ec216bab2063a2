/*
 * Handles the menu button and the introduction panel, which both lead to the wheel's main panel.
 * Each gets its host and its way to that panel through Initialize before its handlers can run. The
 * button calls a stored callback, while the panel calls the manager directly and then hides
 * itself.
 */
#include "events/wheel/wheel_entrances.h"

#include "events/wheel/wheel_manager.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::events {

void WonderWheelMainButton::Initialize(Ref<IWonderWheelAPI> wonderWheelAPI, std::function<void()> onButtonClicked) {
    wonderWheelAPI_ = wonderWheelAPI;
    onClicked_ = std::move(onButtonClicked);
    buttonPlusInitPos_ = mainButtonPlus->anchoredPosition();
    node().Require<Button>().OnClick.Subscribe(this, &WonderWheelMainButton::OnButtonClicked);
    node().SetActive(WonderWheelManager::IsWonderWheelActive());
}

void WonderWheelMainButton::OnButtonClicked() {
    onClicked_();
    wonderWheelAPI_->Play(HapticPatterns::SoftImpact);
    wonderWheelAPI_->TrackWonderWheelButtonTapped();
}

Sequence WonderWheelMainButton::PlusTicketAnim() {
    while (!wonderWheelAPI_) co_await NextFrame();
    // The last flight left the plus at its target, so a replay has to put it back first.
    mainButtonPlus->SetAnchoredPosition(buttonPlusInitPos_);
    Node& plus = mainButtonPlus->node().SetLocalScale(0).SetActive(true);
    TweenScale(plus, 1, 0.5f).SetEase(Ease::InOutSine);
    // Outlasts the 0.5 s growth, so the flight starts from full size.
    co_await Seconds(0.6);

    TweenScaleX(plus, 1.5f, 0.15f).SetEase(Ease::OutSine).SetDelay(0.275f);
    TweenAnchoredPosition(*mainButtonPlus, mainButtonPlusTarget->anchoredPosition(), 0.4f).SetEase(Ease::InBack);
    co_await Seconds(0.4);

    plus.SetActive(false);
    mainButtonPlusParticle->SetActive(true);
    Invoke(0.5f, [this] { mainButtonPlusParticle->SetActive(false); });
    co_await Seconds(0.2);
}

void WonderWheelMainButton::StartIconAnimation() {
    // Without this, a second call would leave two loops playing clips on the same icon.
    StopSequence("Icon");
    StartSequence("Icon", AnimateIcon());
}

Sequence WonderWheelMainButton::AnimateIcon() {
    while (true) {
        // Play's result is waited out as seconds. If both clips took 1 s, a round would be 1 + 3 *
        // (1 + 4) = 16 s.
        co_await Seconds(icon->Play("animation", false));
        for (int i = 0; i < 3; ++i) co_await Seconds(icon->Play("Idle", false) + 4);
    }
}

void WonderWheelStartPanel::Initialize(WonderWheelManager& manager, Ref<IWonderWheelAPI> wonderWheelAPI) {
    manager_ = manager;
    wonderWheelAPI_ = wonderWheelAPI;
    closeButton->OnClick.Subscribe(this, &WonderWheelStartPanel::OnCloseButtonClicked);
    letsGoButton->OnClick.Subscribe(this, &WonderWheelStartPanel::OnLetsGoButtonClicked);
    // The buttons are wired by now, so ShowPanel also works later for a player who has seen the
    // introduction.
    if (WonderWheelPrefsManager::ShownIntroduction()) return;
    ShowPanel();
    // Saved on showing rather than on closing, so quitting with the panel open does not bring it
    // back next time.
    WonderWheelPrefsManager::ShownIntroduction.Set(true);
}

void WonderWheelStartPanel::ShowPanel() {
    letsGoButton->node().SetActive(true);
    node().SetActive(true);
    TweenChain(*window).Append(TweenScale(*window, 1.03f, 0.125f)).Append(TweenScale(*window, 1, 0.125f));
    wonderWheelAPI_->TrackWonderWheelPopupShown();
}

void WonderWheelStartPanel::OnLetsGoButtonClicked() {
    manager_->ShowMainPanel();
    HidePanel();
    wonderWheelAPI_->TrackWonderWheelPopupContinuePressed();
}

void WonderWheelStartPanel::OnCloseButtonClicked() {
    HidePanel();
    wonderWheelAPI_->TrackWonderWheelPopupClosed();
}

}  // namespace sudsway::events
