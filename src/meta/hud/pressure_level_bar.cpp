#include "meta/hud/pressure_level_bar.h"

#include <fmt/core.h>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/player/player_controller.h"

namespace sudsway::meta {

void PressureLevelIcon::SetWasher(Sprite sprite, int level) {
    washerImage->sprite = std::move(sprite);
    washerLevel->text = fmt::format("Level {}", level);
}

void PressureLevelBar::Start() {
    runner::PlayerController::OnDirtAreaStarted.Subscribe(this, [this] { layout->alpha = 0; });
    runner::PlayerController::OnDirtAreaCompleted.Subscribe(this, [this] { layout->alpha = 1; });
}

void PressureLevelBar::OnWaterLevelUpdated(float progress, int currentWasherLevel) {
    const auto show = [this](PressureLevelIcon& icon, int tier) {
        icon.SetWasher(pressureWashers->GetPressureMachineSpriteByLevel(tier), tier + 1);
    };
    fillBar->fillAmount = progress;
    show(*currentLevelIcon, currentWasherLevel);
    show(*nextLevelIcon, currentWasherLevel + 1);
}

}  // namespace sudsway::meta
