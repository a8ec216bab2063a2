#pragma once

#include <vector>

#include "core/popups/popup.h"

namespace sudsway::events {

class IBattlePass;

/// Whether the publisher runs the battle pass and the player has come far enough for it.
bool IsBattlePassAvailable();

/// Opens the pass from the menu and shows how it stands. It hides for the run, and comes back to catch the chests of
/// the ending until the car wash.
class BattlePassButton final : public core::PopupButton {
public:
    Ref<Image> fillBar, buttonBackground;
    Ref<Text> tierCount, xpProgressCount;
    Ref<ParticleSystem> collectableParticle;
    /// Shown only in the menu.
    Ref<Node> backgroundBar;
    /// They mark the button as new, the first time that it shows.
    std::vector<Ref<Node>> firstDisplayObjects;

    void Initialize(IBattlePass& battlePass);
    /// `init` keeps it silent.
    void UpdateProgress(int currentExp, bool init);
    void OnBattlePassReset();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick() override;

    void Refresh();
    void SetCollectableLook(bool collectable);
    void SetMarkedAsNew(bool marked);
    void OnCurrencyUpdated();
    void TiersOnOnAnyRewardCollected() { StartSequence(RefreshSoon()); }
    Sequence RefreshSoon();

    Ref<IBattlePass> activeBattlePass_;
    bool previousCheckHaveAnyCollectable_ = false;
    bool levelStarted_ = false, carWashReached_ = false;
};

}  // namespace sudsway::events
