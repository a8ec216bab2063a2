/*
 * Fills a loading bar, takes the loading screen away and fades the screen between scenes. Loading
 * ends when the bar is full, or when the active scene changes after SessionStarted is set; both go
 * through FinishLoading. The static fades reach the canvas through `instance`, so Awake must have
 * run before them.
 */
#include "core/flow/loading_canvas.h"

#include "core/flow/level_manager.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace sudsway::core {
namespace {

constexpr float kBarSeconds = 3;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void LoadingCanvas::Awake() {
    instance = this;
    Scene::OnActiveSceneChanged.SubscribeWhileEnabled(this, &LoadingCanvas::OnSceneChanged);
}

void LoadingCanvas::OnSceneChanged() {
    if (!*LevelManager::SessionStarted) return;
    sceneChanged_ = true;
    FinishLoading();
}

void LoadingCanvas::Start() {
    // The scene can change before Start runs. FinishLoading has then been called already, and the
    // bar must not call it again.
    if (sceneChanged_) return;
    TweenFill(*imgLoading, 1, kBarSeconds).SetEase(Ease::Linear).OnComplete(this, [this] { FinishLoading(); });
}

void LoadingCanvas::FinishLoading() {
    OnLoadingFinished.Raise();
    FadeOut([this] { node().SetActive(false); });
    cgLoadingScreen->node().SetActive(false);
}

void LoadingCanvas::FadeIn(std::function<void()> OnTransition) {
    // FinishLoading leaves the node inactive after its fade, so it is switched on before a new one
    // begins.
    instance->node().SetActive(true);
    instance->Fade(0, 1, std::move(OnTransition));
}

void LoadingCanvas::FadeOut(std::function<void()> OnFadeOut) {
    instance->Fade(1, 0, std::move(OnFadeOut));
}

void LoadingCanvas::Fade(float from, float to, std::function<void()> then) {
    // A fade that is still clearing would otherwise hide the canvas in the middle of this one.
    KillTweens(*cgFade);
    cgFade->alpha = from;
    TweenFade(*cgFade, to, kFadeSeconds).SetEase(Ease::Linear).OnComplete(this, std::move(then));
}

}  // namespace sudsway::core
