/*
 * Fades the sky and the horizon together, to a colour picked by level or, from the rain's Used
 * event to its Ended event, to the rain colour.
 */
#include "meta/scenery/camera_color_selector.h"

#include "core/save/player_data.h"
#include "platform/tween/tween.h"
#include "runner/abilities/rain.h"

namespace sudsway::meta {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kHorizonPaleness = 0.72f;

}  // namespace

Color CameraColorSelector::HorizonOf(Color sky) {
    return sky.Shaded(kHorizonPaleness);
}

void CameraColorSelector::Start() {
    ShowLevelColor();
    runner::Rain::Used.Subscribe(this, &CameraColorSelector::ShowRainColor);
    runner::Rain::Ended.Subscribe(this, &CameraColorSelector::ShowLevelColor);
}

void CameraColorSelector::ShowLevelColor() {
    // With 3 colours and a frequency of 5, levels 0 to 4 take colour 0, levels 10 to 14 colour 2,
    // and level 15 starts over. A frequency below 1 counts as 1.
    FadeTo(colors.at(core::PlayerData::CurrentLevel() / std::max(colorChangeFrequency, 1) % colors.size()));
}

void CameraColorSelector::FadeTo(Color sky) {
    // Stops a fade still under way, so that two do not write the same fields.
    KillTweens(*environment);
    TweenField(*environment, environment->skyColor, sky, kFadeSeconds);
    TweenField(*environment, environment->horizonColor, HorizonOf(sky), kFadeSeconds);
}

}  // namespace sudsway::meta
