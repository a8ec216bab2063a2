#pragma once

#include "core/popups/three_step_tutorial_dialog.h"
#include "events/leaderboard/division_visuals.h"
#include "level/collectables/collectable_service.h"
#include "meta/profile/profile_icons.h"
#include "meta/rewards/currency_visual_data.h"
#include "platform/scene/component.h"

namespace sudsway::core {

/// The wiring that must exist before anything else in the level scene wakes.
class GameSetup final : public Component {
public:
    meta::CurrencyVisualDatas currencyVisualDatas;
    ThreeStepTutorialStepGroups tutorialGroups;
    events::DivisionVisualDatas divisionVisualDatas;
    meta::ProfileIconDatas avatarDatas, borderDatas, backgroundDatas;
    /// Optional.
    Ref<level::ICollectableService> collectableManager;

private:
    int executionOrder() const override { return -2; }
    void Awake() override;
};

}  // namespace sudsway::core
