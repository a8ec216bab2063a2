#pragma once

#include "platform/scene/component.h"

namespace sudsway::meta {

class AnimatedMultiplier;
class HoseSkinBar;

/// The two pages between a run and the next level: the congratulation, and then the hose bar and the multiplier.
class LevelCompletePanel final : public Component {
public:
    /// Holds both pages, below this node. It is inactive at first.
    Ref<CanvasGroup> layoutMain;

    Ref<CanvasGroup> innerLayout1;
    Ref<Text> txtLevel, txtContinue;
    Ref<Button> btnTapToContinue;

    Ref<CanvasGroup> innerLayout2;
    /// In the progressive look, the headers of the hose bar and of the multiplier. They are clear at first.
    Ref<CanvasGroup> nextContentUnlockCanvasGroup, nextProgressiveCanvasGroup;
    Ref<HoseSkinBar> hoseSkinBar;
    /// As wide as the screen, and it holds the rest of these.
    Ref<RectTransform> AnimatedMultiplierPanel;
    Ref<AnimatedMultiplier> animatedMultiplier;
    /// The claim button's parent pulses.
    Ref<Button> btnClaim, btnNoThanks;

    void Show();
    void Hide();
    void Continue() { ShowSecond(); }
    void ShowSecond();
    void ShowAnimatedMultiplier();
    void Claim();
    void NoThanks();
    void OnRewardedWatched(bool didWatch);
    void NextLevel();

private:
    /// Each step is taken once, however often its button is tapped.
    enum class Stage { Hidden, FirstPage, SecondPage, Choosing, WatchingVideo, Paid, Left };

    void Start() override;

    void ChooseHoseBar();
    void RunHoseBar();
    void ShowHeader(CanvasGroup& header);

    Stage stage_ = Stage::Hidden;
};

}  // namespace sudsway::meta
