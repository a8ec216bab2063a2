#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace sudsway::core {

/// The loading bar of a run's first level scene, and the fade around every later change of scene.
class LoadingCanvas final : public Component {
public:
    static inline StaticEvent<> OnLoadingFinished;
    static inline StaticRef<LoadingCanvas> instance;

    Ref<Image> imgLoading;
    Ref<CanvasGroup> cgLoadingScreen;
    Ref<CanvasGroup> cgFade;

    /// Covers the screen and then calls `OnTransition`.
    static void FadeIn(std::function<void()> OnTransition);
    static void FadeOut(std::function<void()> OnFadeOut);

private:
    void Awake() override;
    void Start() override;
    void OnSceneChanged();
    void FinishLoading();
    void Fade(float from, float to, std::function<void()> then);

    bool sceneChanged_ = false;
};

}  // namespace sudsway::core
