/*
 * Runs a daily login streak on the server's date and shows the panel that pays for it.
 * InitDailyLoginReward checks the gates and waits for the time; ProcessDailyLogin then starts,
 * keeps, advances or resets the streak and opens the panel if something can be claimed. The day,
 * the last date and a mark for each day live in the saved preferences. Claiming only raises an
 * event: the slots that listen pay the rewards and write the marks.
 */
#include "events/daily_login/daily_login_reward_manager.h"

#include "core/flow/game_manager.h"
#include "core/remote_value.h"
#include "core/save/player_data.h"
#include "core/tamber_time.h"
#include "events/wheel/wheel_config.h"
#include "events/wheel/wheel_in_game.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/numbers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/vellum.h"

namespace sudsway::events {
namespace {

using core::PlayerData;
using core::TamberTime;

constexpr core::RemoteBool kActive{"DailyLoginActive", false};
constexpr core::RemoteInt kLevelCooldown{"daily_login_cooldown", 3};
constexpr core::SavedInt kSavedDay{.key = DailyLoginRewardManager::CurrentDayKey, .fallback = 1, .least = 1};

constexpr float kBackdropAlpha = 0.65f;
constexpr float kHeaderLag = 0.05f;
constexpr float kBackdropFadeOut = 0.3f, kSheetFadeOut = 0.2f;
constexpr float kDeactivateLag = 0.1f;
constexpr float kCloseAfterClaim = 2.5f;

struct Settings {
    bool active = kActive();
    int levelCooldown = kLevelCooldown();
};

// Both values are read together at the first call and then held, so a remote change that arrives
// later does not alter the gates within the run.
const Settings& SettingsOfThisRun() {
    static const PerRun<std::optional<Settings>> settings;
    if (!*settings) settings->emplace();
    return **settings;
}

bool IsServerTimeKnown() {
    return TamberTime::Instance && TamberTime::Instance->IsResultComplete;
}

void Report(std::string_view event) {
    sdk::Vellum::Event(event, PlayerData::CurrentLevel());
}

}  // namespace

bool DailyLoginRewardManager::IsDailyLoginActive() {
    return SettingsOfThisRun().active;
}

int DailyLoginRewardManager::DailyLoginLevelCooldown() {
    return SettingsOfThisRun().levelCooldown;
}

int DailyLoginRewardManager::WonderWheelActiveLevel() {
    return WonderWheelHelper::WonderWheelStartLevel();
}

std::string DailyLoginRewardManager::GetRewardKey(int day) {
    return fmt::format(RewardKeyFormat, day);
}

bool DailyLoginRewardManager::IsRewardCollected(int day) {
    return PrefsStore::GetInt(GetRewardKey(day)) == 1;
}

// Earlier days count too, so a day left unclaimed keeps the panel coming back while the streak
// lasts. Before the date is known the current day is 0, the loop does not run and the answer is
// false.
bool DailyLoginRewardManager::HasClaimableReward() const {
    for (int day = 1; day <= currentDay_; ++day) {
        if (!IsRewardCollected(day)) return true;
    }
    return false;
}

void DailyLoginRewardManager::Awake() {
    if (Instance) {
        node().Destroy();
        return;
    }
    Instance = this;
    wheelWasIntroduced_ = WonderWheelPrefsManager::ShownIntroduction();
    // A late answer from the server must not open the panel over the run.
    core::GameManager::OnLevelStarted.Subscribe(this, [this] { StopAllSequences(); });
}

void DailyLoginRewardManager::InitDailyLoginReward() {
    const int level = PlayerData::CurrentLevel();
    if (!IsDailyLoginActive() || level < DailyLoginLevelCooldown()) return;
    // With a wheel that starts at level 5, a player at level 6 who had not seen its introduction
    // before this scene gets no calendar in it.
    if (!wheelWasIntroduced_ && level >= WonderWheelActiveLevel()) return;
    // The panel's canvas takes no input during the wait; OpenPanel turns it on again.
    SetReceivesInput(false);
    StartSequence(WaitForServerTime());
}

Sequence DailyLoginRewardManager::WaitForServerTime() {
    co_await Until(IsServerTimeKnown);
    ProcessDailyLogin();
}

void DailyLoginRewardManager::ProcessDailyLogin() {
    // Dropping the time of day makes the difference count calendar days: 23:50 and 00:10 the next
    // morning are one day apart.
    const DateTime today = TamberTime::NowTime(false).date();
    if (!PrefsStore::HasKey(LastLoginDateKey)) {
        currentDay_ = 1;
        Save(today);
        NotifyUIUpdate();
        OpenPanel();
        return;
    }

    const std::string saved = PrefsStore::GetString(LastLoginDateKey);
    const std::optional<DateTime> lastLogin = TryParseUtc(saved);
    if (!lastLogin) Log::Error("The last login's date does not parse: \"{}\"", saved);
    // A date that does not parse gives -1, which goes the same way as a missed day or a saved date
    // ahead of today: the streak starts over.
    const int daysSince = lastLogin ? (today - lastLogin->date()).days() : -1;
    if (daysSince != 0 && daysSince != 1) {
        ResetToFirstDay(today);
        return;
    }

    // The cap keeps the day within the calendar: a saved 9 is taken as 7.
    currentDay_ = std::min(kSavedDay(), MaxDays);
    // The day after day 7 begins a new round at day 1.
    if (daysSince == 1 && currentDay_ == MaxDays) {
        ResetToFirstDay(today);
    } else if (daysSince == 1) {
        ++currentDay_;
        Save(today);
    }
    ShowPanelIfClaimable();
}

void DailyLoginRewardManager::Save(DateTime today) const {
    kSavedDay.Set(currentDay_);
    PrefsStore::SetString(LastLoginDateKey, FormatDate(today));
    PrefsStore::Flush();
}

void DailyLoginRewardManager::ResetToFirstDay(DateTime today) {
    currentDay_ = 1;
    // The marks have to go with the day, or the new round would find its rewards already
    // collected.
    for (int day = 1; day <= MaxDays; ++day) PrefsStore::SetInt(GetRewardKey(day), 0);
    Save(today);
    // The slots hide their ticks on the reset, then redraw from the saved day and marks, which is
    // why Save comes before both.
    NotifyReset();
    NotifyUIUpdate();
    OpenPanel();
}

void DailyLoginRewardManager::ShowPanelIfClaimable() {
    if (!HasClaimableReward()) {
        SetReceivesInput(false);
        return;
    }
    Report("daily_login_showed");
    OpenPanel();
    NotifyUIUpdate();
}

void DailyLoginRewardManager::CollectCurrentDayReward() {
    claimButton->SetActive(false);
    Report("daily_login_claimed");
    // This is asked before the event is raised, because the slots mark their days in answer to it
    // and nothing would be left to claim afterwards.
    if (HasClaimableReward()) DelayedCall(*this, kCloseAfterClaim, [this] { ClosePanelAnimation(); });
    OnRewardCollected.Raise(currentDay_);
    NotifyUIUpdate();
}

// Only this way of closing is reported; the delayed close after a claim goes straight to the
// animation.
void DailyLoginRewardManager::ClosePanel() {
    Report("daily_login_closed");
    ClosePanelAnimation();
}

void DailyLoginRewardManager::UpdateCurrentMoney() {
    currentMoneyAmountText->text = FormatThousands(TruncateToInt64(PlayerData::Money().Value()));
}

void DailyLoginRewardManager::OpenPanel() {
    SetReceivesInput(true);
    mainPanel->SetActive(true);
    UpdateCurrentMoney();
    OpenPanelAnimation();
}

void DailyLoginRewardManager::OpenPanelAnimation() {
    TweenFade(*baseBackgroundImage, kBackdropAlpha, animationDuration);
    TweenFade(*componentObj, 1, animationDuration);
    for (const Ref<Node>& part : {rewardSlots, closeButton, claimButton}) {
        TweenScale(*part, kPartScale, animationDuration);
    }
    TweenScale(*currentMoneyAmountObj, kMoneyScale, animationDuration);
    // The header arrives last: with the default duration it takes 0.35 seconds against 0.3 for the
    // others.
    TweenScale(*header, 1, animationDuration + kHeaderLag);
}

void DailyLoginRewardManager::ClosePanelAnimation() {
    TweenFade(*backgroundIconImage, 0, kBackdropFadeOut);
    TweenFade(*baseBackgroundImage, 0, kBackdropFadeOut);
    TweenFade(*componentObj, 0, kSheetFadeOut);
    for (const Ref<Node>& part : {rewardSlots, closeButton, claimButton, currentMoneyAmountObj, header}) {
        // An opening tween still running would scale the part up again after it is set to 0.
        KillTweens(*part);
        part->SetLocalScale(0);
    }
    // With the default duration this waits 0.4 seconds, longer than the backdrop's fade of 0.3. A
    // duration under 0.2 would cut that fade off.
    DelayedCall(*this, animationDuration + kDeactivateLag, [this] { mainPanel->SetActive(false); });
}

void DailyLoginRewardManager::SetReceivesInput(bool receives) {
    if (Canvas* canvas = node().Get<Canvas>()) canvas->receivesInput = receives;
}

}  // namespace sudsway::events
