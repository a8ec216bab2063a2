/*
 * Draws the progress from one pressure washer to the next: a bar between two icons. The node
 * switches itself off on waking, so its subscriptions begin when the scene activates it. From then
 * on the station's announcements drive the display, and dirt areas merely hide the layout.
 */
#include "meta/hud/pressure_level_bar.h"

#include <fmt/format.h>

#include "core/catalogues/pressure_machine_data.h"
#include "core/save/player_data.h"
#include "level/station/pressure_washing_station.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/player/player_controller.h"

namespace sudsway::meta {

void PressureLevelIcon::SetWasher(Sprite sprite, int level) {
    washerImage->sprite = std::move(sprite);
    washerLevel->text = fmt::format("Level {}", level);
}

void PressureLevelBar::Awake() {
    node().SetActive(false);
}

void PressureLevelBar::Start() {
    level::PressureWashingStation::OnWaterLevelUpdated.Subscribe(this, &PressureLevelBar::Display);
    // Alpha leaves the node active, so progress goes on updating while nothing is seen.
    runner::PlayerController::OnDirtAreaStarted.Subscribe(this, [this] { layout->alpha = 0; });
    runner::PlayerController::OnDirtAreaCompleted.Subscribe(this, [this] { layout->alpha = 1; });
    // The stations announced their first level while this was inactive.
    Display(0, Clamp(core::PlayerData::PressureWasherUpgradeLevel(), 0, pressureWashers->WasherCount()));
}

void PressureLevelBar::Display(float progress, int currentWasherLevel) {
    // Levels count from 0 in the data and from 1 on the screen. Level 2 takes the pictures for 2
    // and 3 and labels them 3 and 4.
    const int next = currentWasherLevel + 1;
    fillBar->fillAmount = progress;
    currentLevelIcon->SetWasher(pressureWashers->GetPressureMachineSpriteByLevel(currentWasherLevel), next);
    nextLevelIcon->SetWasher(pressureWashers->GetPressureMachineSpriteByLevel(next), next + 1);
}

}  // namespace sudsway::meta
