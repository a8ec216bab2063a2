/*
 * Runs a window's opening and closing as chains of tweens around the PreShow, PostShow, PreHide
 * and PostHide hooks. Show starts the chosen transition, whose last tween leads to FinishShowing.
 * Hide and HideImmediate share BeginHiding and FinishHiding; the first lets the backdrop fade in
 * between, the second clears it at once.
 */
#include "core/popups/modal_window.h"

#include "core/flow/game_manager.h"
#include "platform/scene/app.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace sudsway::core {

void ModalWindow::OnEnable() {
    open_ = false;
    background->alpha = 0;
    SetBlocking(false);
    layout->SetLocalScale(1);
    if (hideButton) hideButton->node().SetLocalScale(0);
}

void ModalWindow::Show() {
    open_ = true;
    PreShow();
    // PreShow may leave the layout inactive. The window then counts as open, but no transition
    // runs and PostShow is not called.
    if (!layout->activeInHierarchy()) return;
    if (transitionStyle == OpenTransition::ScaleIn) ScaleIn();
    if (transitionStyle == OpenTransition::PopupIn) PopIn();
}

void ModalWindow::ScaleIn() {
    layout->SetLocalScale(0);
    // The body waits for the backdrop: 0.3 s of fading and then 0.4 s of scaling put PostShow
    // about 0.7 s after Show.
    TweenFade(*background, 1, 0.3f).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        SetBlocking(true);
        TweenScale(*layout, 1, 0.4f).SetEase(Ease::OutBack).OnComplete(this, [this] { FinishShowing(); });
    });
}

void ModalWindow::PopIn() {
    TweenFade(*background, 1, 0.1f).SetEase(Ease::InOutSine).OnComplete(this, [this] { SetBlocking(true); });
    TweenPunchScale(*layout, Vec3{0.03f}, 0.15f, 0).OnComplete(this, [this] { FinishShowing(); });
}

void ModalWindow::FinishShowing() {
    PostShow();
    if (hideButton) TweenScale(hideButton->node(), 1, 0.3f).SetEase(Ease::OutBack).SetDelay(HideButtonDelay);
    App::Current().targetFrameRate = kTargetFrameRate;
}

void ModalWindow::Hide() {
    App::Current().targetFrameRate = kTargetFrameRate;
    BeginHiding();
    TweenFade(*background, 0, 0.1f).SetEase(Ease::InOutSine).OnComplete(this, [this] { FinishHiding(); });
}

void ModalWindow::HideImmediate() {
    BeginHiding();
    background->alpha = 0;
    FinishHiding();
}

void ModalWindow::BeginHiding() {
    open_ = false;
    PreHide();
    // The opening fade turns blocking on when it completes, so it has to be stopped before
    // blocking is turned off below.
    KillTweens(*background);
    // A window that is closed while it opens must not go on to PostShow.
    KillTweens(*layout);
    SetBlocking(false);
}

void ModalWindow::FinishHiding() {
    layout->SetLocalScale(1);
    AnnounceHidden();
    PostHide();
}

void ModalWindow::SetBlocking(bool blocking) {
    background->SetInteractive(blocking);
}

}  // namespace sudsway::core
