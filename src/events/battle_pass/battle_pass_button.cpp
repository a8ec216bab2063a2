#include "events/battle_pass/battle_pass_button.h"

#include "core/analytics/analytics_extension.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "core/save/prefs_codec.h"
#include "events/battle_pass/battle_pass.h"
#include "events/battle_pass/battle_pass_controller.h"
#include "platform/effects/particle_system.h"
#include "platform/log.h"
#include "platform/text/numbers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/player/player_controller.h"

namespace sudsway::events {
namespace {

using core::RemoteVariables;

constexpr std::string_view kFirstTimeDisplayingKey = "BattlePassButton_FirstTimeDisplaying";
constexpr Color kCollectableTint{0, 1, 0, 1};
constexpr int kRefreshDelayFrames = 5;

}  // namespace

bool IsBattlePassAvailable() {
    return RemoteVariables::battlepass_active() &&
           core::PlayerData::LevelNumber() >= RemoteVariables::battlepass_first_level();
}

void BattlePassButton::Awake() {
    if (IsBattlePassAvailable()) {
        PopupButton::Awake();
        return;
    }
    Log::Error("setting disabled");
    node().SetActive(false);
}

void BattlePassButton::Start() {
    core::GameManager::OnLevelStarted.Subscribe(this, [this] {
        levelStarted_ = true;
        Hide();
    });
    // The chests have come by the car wash, which leaves the finger free to roam the screen: a Collect that showed
    // then would not answer it.
    runner::PlayerController::OnCarWashReached.Subscribe(this, [this] {
        carWashReached_ = true;
        Hide();
    });
}

void BattlePassButton::OnDestroy() {
    // A chest whose flight ends with the scene is still counted, when there is nothing left to show it on.
    core::PlayerData::Chests().OnChanged.Unsubscribe(this);
}

void BattlePassButton::Initialize(IBattlePass& battlePass) {
    activeBattlePass_ = &battlePass;
    battlePass.Currency().OnChanged.Subscribe(this, &BattlePassButton::OnCurrencyUpdated);
    battlePass.Tiers().OnAnyRewardCollected.Subscribe(this, &BattlePassButton::TiersOnOnAnyRewardCollected);

    SetMarkedAsNew(core::PrefsCodec::GetBool(kFirstTimeDisplayingKey, true));
    // The pass is loaded from the first level on, long before anyone can see the marks.
    if (IsBattlePassAvailable()) core::PrefsCodec::SetBool(kFirstTimeDisplayingKey, false);
    UpdateProgress(battlePass.Experience(), true);
}

void BattlePassButton::UpdateProgress(int currentExp, bool init) {
    const BattlePassTierList& tiers = activeBattlePass_->Tiers();
    const auto xp = static_cast<float>(currentExp);
    if (tiers.Completed(xp)) {
        fillBar->fillAmount = 1;
        xpProgressCount->text = "Max.";
    } else if (tiers.AnyCollectableByXp(xp)) {
        if (!previousCheckHaveAnyCollectable_ && !init) {
            core::AudioManager::Play(&core::AudioManager::battlePassTierComplete);
        }
        SetCollectableLook(true);
        fillBar->fillAmount = 1;
        xpProgressCount->text = "Collect";
    } else {
        SetCollectableLook(false);
        const IBattlePassTier& tier = tiers.GetTierByExp(currentExp);
        fillBar->fillAmount = tier.ShareFilledBy(xp);
        tierCount->text = std::to_string(tier.TierLevel() + 1);
        xpProgressCount->text = fmt::format("{0}/{1}", currentExp, FormatNumber(tier.TotalRequiredXp()));
    }
}

void BattlePassButton::Refresh() {
    UpdateProgress(activeBattlePass_->Experience(), false);
}

void BattlePassButton::SetCollectableLook(bool collectable) {
    previousCheckHaveAnyCollectable_ = collectable;
    buttonBackground->color = collectable ? kCollectableTint : kWhite;
    if (collectable) {
        collectableParticle->Play();
    } else {
        collectableParticle->Stop();
    }
}

void BattlePassButton::SetMarkedAsNew(bool marked) {
    for (const Ref<Node>& mark : firstDisplayObjects) mark->SetActive(marked);
}

void BattlePassButton::OnBattlePassReset() {
    SetCollectableLook(false);
    UpdateProgress(0, true);
}

void BattlePassButton::OnCurrencyUpdated() {
    // In the menu it is the season's reset that changes the chests, and the button has to go on working.
    if (levelStarted_ && !carWashReached_) {
        backgroundBar->SetActive(false);
        Show(false);
    }
    Refresh();
}

Sequence BattlePassButton::RefreshSoon() {
    for (int frame = 0; frame < kRefreshDelayFrames; ++frame) co_await NextFrame();
    Refresh();
}

void BattlePassButton::OnClick() {
    core::AnalyticsExtension::LogCustomEvent("cleaners_pass_button_tapped");
    SetMarkedAsNew(false);
    if (BattlePassController::Instance) BattlePassController::Instance->InvokeOnBattlePassButtonClicked();
    Refresh();
    PopupButton::OnClick();
    // Or a tap during the backdrop's fade would start the run behind it.
    popup->background->blocksRaycasts = true;
}

}  // namespace sudsway::events
