/*
 * Collects the popups that are due when a level has loaded and opens them one after the other. The
 * Queue methods append to PopupQueue_, and ShowNext starts a sequence that takes the head, waits
 * for a rewarded video if that popup asks for one, and opens it. When a popup has hidden, OnPop
 * calls ShowNext again, until the queue is empty and the daily login gets its turn. The start of
 * the level stops the sequence and drops what is left.
 */
#include "core/popups/popup_manager.h"

#include "ads/ads_manager.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "events/battle_pass/battle_pass.h"
#include "events/battle_pass/battle_pass_button.h"
#include "events/battle_pass/battle_pass_controller.h"
#include "events/battle_pass/progress_popup.h"
#include "events/daily_login/daily_login_reward_manager.h"
#include "events/leaderboard/leaderboard_in_game.h"
#include "meta/offers/equipment_offers.h"
#include "meta/offers/washer_offer.h"
#include "meta/rental/rental_area_button.h"
#include "platform/ui/canvas.h"
#include "runner/abilities/ability_popups.h"

namespace sudsway::core {
namespace {

constexpr std::string_view kShowNext = "ShowNext";
constexpr float kVideoCheckInterval = 0.6f;

/// The backdrop takes the pointer at once, or a tap during its fade would start the run behind it.
void Open(Popup& popup) {
    popup.Show();
    popup.background->blocksRaycasts = true;
}

// The comparison with the last shown level keeps an offer from coming back when the same level is
// loaded again.
bool IsOfferDue(const RemoteInt& firstLevel, const RemoteInt& frequency, const SavedInt& lastShownLevel) {
    return PopupManager::IsDue(firstLevel(), frequency()) && PlayerData::LevelNumber() != lastShownLevel();
}

}  // namespace

bool PopupManager::IsDue(int firstLevel, int frequency) {
    // Computed in 64 bits, because the first level comes from the remote configuration and an
    // extreme value could overflow an int. With firstLevel 3 and frequency 5, levels 3, 8 and 13
    // are due, while level 2 gives -1 and is not. A frequency of 0 means the first level alone,
    // and is handled apart because it cannot be a divisor.
    const std::int64_t levelsSince = std::int64_t{PlayerData::LevelNumber()} - firstLevel;
    return frequency == 0 ? levelsSince == 0 : levelsSince >= 0 && levelsSince % frequency == 0;
}

void PopupManager::Awake() {
    instance = this;
    GameManager::OnLevelLoaded.SubscribeWhileEnabled(this, &PopupManager::OnLevelLoaded);
    GameManager::OnLevelStarted.SubscribeWhileEnabled(this, &PopupManager::OnLevelStarted);
    Popup::OnPop.SubscribeWhileEnabled(this, &PopupManager::ShowNext);
}

void PopupManager::OnLevelLoaded() {
    // Not cleared again, so ShowLeaderboard holds back only before the first load that this
    // manager sees.
    levelLoaded_ = true;
    ranDry_ = false;
    dailyLoginInitCalled_ = false;
    // No popup opens under the tutorial that points at the rental button. A promotion is found again after the yard.
    if (meta::RentalAreaButton::WillShowTutorial()) {
        // ShowNext, which otherwise tries the daily login once the queue is empty, is not started
        // on this path.
        TryInitDailyLogin();
        return;
    }
    // The order of these calls is the order of showing, as each appends to the queue. ShowNext
    // follows even when nothing was queued, since it also sets ranDry_ and tries the daily login.
    QueueAbilityUnlocks();
    QueueUpgradeOffers();
    QueueBattlePass();
    QueueLeaderboardTutorial();
    QueueDoubleCleanPoints();
    ShowNext();
}

void PopupManager::OnLevelStarted() {
    // Counts the daily login as done, so that a popup which hides after the start cannot bring it
    // up during the run.
    dailyLoginInitCalled_ = true;
    StopSequence(kShowNext);
    PopupQueue_.clear();
}

void PopupManager::QueueAbilityUnlocks() {
    for (runner::DoubleWaterAbilityPopup* popup : {abilityPopup.get(), rainAbilityPopup.get()}) {
        if (popup->data->IsUnlocked() && !popup->data->PopupShownOnce()) PopupQueue_.emplace_back(popup);
    }
}

void PopupManager::QueueUpgradeOffers() {
    using Remote = RemoteVariables;
    // A due offer is queued only while there is something left to gain: an upgrade level below the
    // remote limit, a skin to unlock, or a liquid popup that can show.
    if (IsOfferDue(Remote::popup_pressure_washer_upgrade_first_level, Remote::popup_pressure_washer_upgrade_frequency,
                   PlayerData::LastWasherUpgradeOfferShownLevel) &&
        PlayerData::PressureWasherUpgradeLevel() < Remote::popup_pressure_washer_upgrade_max_count()) {
        PopupQueue_.push_back(UpgradePressurePopup_);
    }
    if (IsOfferDue(Remote::hand_skin_popup_first_level, Remote::hand_skin_popup_frequency,
                   PlayerData::LastHandSkinOfferShownLevel) &&
        PlayerData::HasAnyUnlockableSkin()) {
        PopupQueue_.push_back(handSkinPopup);
    }
    if (IsOfferDue(Remote::upgrade_capacity_first_level, Remote::upgrade_capacity_frequency,
                   PlayerData::LastBucketUpgradeOfferShownLevel) &&
        PlayerData::BucketUpgradeLevel() < Remote::upgrade_capacity_max_count()) {
        PopupQueue_.push_back(UpgradeCapacityPopup);
    }
    if (IsOfferDue(Remote::liquid_upgrade_first_level, Remote::liquid_upgrade_frequency,
                   PlayerData::LastWaterColorUpgradeOfferShownLevel) &&
        liquidPopup->CanShow()) {
        PopupQueue_.emplace_back(liquidPopup.get());
    }
}

void PopupManager::QueueBattlePass() {
    if (!events::IsBattlePassAvailable()) return;
    const events::IBattlePass& pass = battlePassPopup->GetActiveBattlePass();
    using Controller = events::BattlePassController;
    // A season that ended unclaimed comes back until its claim is taken.
    if (!pass.Tiers().AnyCollectableByXp(pass.Currency().Value()) && !Controller::ClaimPending()) return;
    PopupQueue_.emplace_back(battlePassPopup.get());
    if (Controller::Instance) Controller::Instance->InvokeOnBattlePassButtonClicked();
}

void PopupManager::QueueLeaderboardTutorial() {
    if (RemoteVariables::leaderboard_active() &&
        PlayerData::LevelNumber() >= RemoteVariables::leaderboard_first_level() &&
        !events::AchievementLeaderboardPopup::TutorialShown()) {
        QueueLeaderboard();
    }
}

void PopupManager::QueueLeaderboard() {
    // Both the tutorial and ShowLeaderboard can ask for the leaderboard, so it is added only if it
    // is not waiting already.
    if (std::ranges::find(PopupQueue_, leaderboardPopup) == PopupQueue_.end()) PopupQueue_.push_back(leaderboardPopup);
}

void PopupManager::QueueDoubleCleanPoints() {
    if (IsDue(RemoteVariables::double_cp_popup_first_level(), RemoteVariables::double_cp_popup_first_frequency())) {
        PopupQueue_.push_back(doubleCPPopup);
    }
}

void PopupManager::OnUpgradePressureSuccess(const PressureMachineData& data) {
    UpgradePressureCompletedPopup_->SetActivePressureWasherData(data);
    // Nothing opens here. The confirmation comes up at the next ShowNext, for instance when the
    // popup that is now open has hidden.
    PopupQueue_.emplace_front(UpgradePressureCompletedPopup_.get());
}

void PopupManager::ShowUpgradeHosePopup() {
    PopupQueue_.clear();
    ranDry_ = false;
    Open(*UpgradeHosePopup_);
}

void PopupManager::ShowBattlepassAfterOffer() {
    PopupQueue_.emplace_front(battlePassPopup.get());
}

void PopupManager::ShowLeaderboard() {
    QueueLeaderboard();
    // A promotion is found while the level still loads. Shown then, it would lie under the level's own first popup.
    if (levelLoaded_ && PopupQueue_.size() == 1) ShowNext();
}

void PopupManager::TryInitDailyLogin() {
    // The flag is reset by OnLevelLoaded, so the daily login is started at most once for each
    // load.
    if (dailyLoginInitCalled_ || !dailyLoginRewardManager) return;
    dailyLoginInitCalled_ = true;
    dailyLoginRewardManager->InitDailyLoginReward();
}

void PopupManager::ShowNext() {
    // Two of them would open two popups together.
    StopSequence(kShowNext);
    StartSequence(kShowNext, ShowNextCor());
}

Sequence PopupManager::ShowNextCor() {
    // The queue is read one frame later, so a popup put in front during the same frame is still
    // the first to show.
    co_await NextFrame();
    if (PopupQueue_.empty()) {
        ranDry_ = true;
        TryInitDailyLogin();
        co_return;
    }

    const Ref<Popup> popup = PopupQueue_.front();
    // A popup that waits for a video holds back those behind it too.
    while (popup && popup->WaitUntilRewarded && !ads::AdsManager::isRewardedAvailable()) {
        co_await Seconds(kVideoCheckInterval);
    }

    // The queue may have changed during the wait. Another popup can stand in front by now, so this
    // one is looked up and not simply popped, and if the queue was cleared it is not opened.
    const auto entry = std::ranges::find(PopupQueue_, popup);
    if (entry == PopupQueue_.end()) co_return;
    PopupQueue_.erase(entry);
    if (!popup) co_return;
    // A popup can be queued after the queue had run dry, so the flag is taken back before it
    // opens.
    ranDry_ = false;
    Open(*popup);
}

}  // namespace sudsway::core
