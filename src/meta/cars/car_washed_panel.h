#pragma once

#include "platform/scene/component.h"

namespace sudsway::meta {

class AnimatedMultiplier;
class WashableCar;

/// Sells a washed car, for a multiple of its price after a video. It stays hidden while cars go to the rental yard.
class CarWashedPanel final : public Component {
public:
    Ref<AnimatedMultiplier> animatedMultiplier;
    /// Below this node, and inactive at first.
    Ref<CanvasGroup> layoutMain;
    /// Holds the buttons.
    Ref<CanvasGroup> innerLayout1;
    Ref<Text> txtNoThanksAmount;
    /// The claim button's parent pulses.
    Ref<Button> btnClaim, btnNoThanks;

    void Show();
    void Claim();
    void NoThanks();

private:
    void Start() override;
    void OnCarWashed(WashableCar& car);
    void OnVideoEnded(bool watched);
    void SetChoosing(bool choosing);
    void Continue();

    Ref<WashableCar> washedCar_;
    /// Off while a video is pending and once the car is sold, so that it is paid for once.
    bool choosing_ = false;
};

}  // namespace sudsway::meta
