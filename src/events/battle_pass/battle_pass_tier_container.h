#pragma once

#include "events/battle_pass/battle_pass_progress.h"
#include "events/battle_pass/battle_pass_tier_component.h"
#include "platform/ui/scroll_view.h"

namespace sudsway::events {

class BattlePassButton;

/// The view of one pass, which it owns: a column with a card for each tier.
class BattlePassTierContainer final : public Component {
public:
    BattlePassType PassType = BattlePassType::Free;
    std::string ProductId;
    /// The key of the saved record.
    std::string battlePassId;
    BattlePassTierList tiers;
    TemplateOf<BattlePassTierComponent> card;
    Ref<ScrollView> battlePassScroll;
    /// They are initialised, updated and saved with this one.
    std::vector<Ref<BattlePassTierContainer>> childPasses;

    /// Whether this view drives the three readouts below.
    bool ControllerPass = false;
    Ref<BattlePassProgressContainer> battlePassProgress;
    Ref<BattlePassInfoContainer> battlePassInfo;
    Ref<BattlePassButton> battlePassButton;

    /// Loads the pass and makes its cards, once.
    void Initialize();
    /// Initialises the view when that has not been done.
    BattlePass& GetActiveBattlePass();

    void UpdateProgress();
    /// Climbs from the experience last shown to the present one. Cards turn collectable as it passes them.
    void UpdateProgressAnim(float duration);
    void SaveProgress();
    /// Begins a new season. It also empties the chests, which are every pass's experience.
    void ResetSubscriptionBattlePass();

private:
    void OnDisable() override { SaveProgress(); }
    void OnDestroy() override;

    void CreateCards();
    void ShowExperience(float xp);
    void RefreshReadouts();
    Sequence ResetScrollPosition();

    BattlePass activeBattlePass_;
    std::vector<Ref<BattlePassTierComponent>> tierItems_;
    bool initialized_ = false;
    Tween climb_;
};

}  // namespace sudsway::events
