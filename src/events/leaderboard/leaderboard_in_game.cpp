/*
 * Keeps the menu button in step with the player's points and runs the popup around the table. The
 * button reads division and place from LeaderBoardData; when the division is above the saved
 * maximum, it flags the record and opens the popup, where the table pays the prize and raises that
 * maximum. The popup builds the table anew on opening and on a change of tab, with a frame between
 * clearing and filling. The last shown place is written by the table and merely compared here.
 */
#include "events/leaderboard/leaderboard_in_game.h"

#include <fmt/format.h>

#include "core/analytics/analytics_extension.h"
#include "core/flow/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/popups/three_step_tutorial_dialog.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "events/leaderboard/division_visuals.h"
#include "platform/storage/prefs_store.h"
#include "platform/ui/text.h"
#include "runner/player/player_controller.h"

namespace sudsway::events {
namespace {

using core::AnalyticsExtension;
using core::PlayerData;
using core::RemoteVariables;

constexpr std::string_view kShowTutorial = "ShowTutorial";

}  // namespace

void LeaderboardButton::Awake() {
    if (PlayerData::CurrentLevel() <= 0 || !RemoteVariables::leaderboard_active()) {
        node().SetActive(false);
        return;
    }
    // The bound is inclusive: with a first level of 5, level 4 shows the lock and level 5 the
    // active area. The events below are subscribed to in both cases.
    const int firstLevel = RemoteVariables::leaderboard_first_level();
    lockText->text = fmt::format("Unlocks at Level {0}", firstLevel);
    lockArea->SetActive(PlayerData::LevelNumber() < firstLevel);
    activeArea->SetActive(PlayerData::LevelNumber() >= firstLevel);

    core::GameManager::OnLevelStarted.Subscribe(this, [this] { Hide(); });
    PlayerData::CleanPoints().OnChanged.Subscribe(this, &LeaderboardButton::CleanPointsOnOnChanged);
    runner::PlayerController::OnDirtAreaStarted.Subscribe(this, [this] { canShow_ = true; });
    runner::PlayerController::OnDirtAreaCompleted.Subscribe(this, [this] {
        canShow_ = false;
        Hide();
    });
    PopupButton::Awake();
}

void LeaderboardButton::Initialize() {
    // The clock moves first because InitializeDivisions brings the score bounds up to it, and the
    // division looked up next depends on those bounds.
    LeaderBoardData::AdvanceClock();
    data->InitializeDivisions();
    startingDivisionType_ = data->PlayerDivision(LeaderBoardData::PlayerScore()).Type;
    DisplayRank();

    core::PlayerLeaderboardRecordData record = PlayerData::PlayerLeaderboardRecordData();
    if (record.maximumReachedDivision >= startingDivisionType_) return;
    AnalyticsExtension::LogLeaderboardPromoted(
        static_cast<DivisionType>(static_cast<int>(record.maximumReachedDivision) + 1));
    // The flag must be saved before the popup opens, as PayPromotion reads it back from the
    // record. The maximum stays untouched here, because PayPromotion still has to compare the new
    // division with the old one.
    record.newPromoted = true;
    PlayerData::SetPlayerLeaderboardRecordData(record);
    core::PopupManager::instance->ShowLeaderboard();
}

void LeaderboardButton::OnClick() {
    Initialize();
    AnalyticsExtension::LogCustomEvent("leaderboard_button_tapped");
    PopupButton::OnClick();
}

void LeaderboardButton::CleanPointsOnOnChanged() {
    // Between the completion of one dirt area and the start of the next, a change of points leaves
    // both the button and its labels alone.
    if (!canShow_) return;
    // Points from a prize in the menu must not lock the button.
    Show(!core::GameManager::Instance->LevelStarted);
    DisplayRank();
}

void LeaderboardButton::DisplayRank() {
    const int score = LeaderBoardData::PlayerScore();
    const DivisionData& division = data->PlayerDivision(score);
    const int place = division.GetRankByScore(score);
    rankNo->text = Ordinal(place);
    divisionImage->sprite = DivisionVisualDataManager::GetData(division.Type).sprite;
    scoreCount->text = std::to_string(score);
    rankName->text = NameOf(division.Type);

    const int lastPlace = LeaderBoardData::LastShownRank();
    // A smaller place is a better one, so going from 12 to 9 gives a green arrow, and from 9 to 12
    // a red one turned over by the scale of -1. A higher division counts as a rise even if the
    // place in it is worse, say 40 after 2. With no change, or no place shown yet, the arrow is
    // hidden.
    const bool rose = place < lastPlace || division.Type > startingDivisionType_;
    rankArrow->color = rose ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    rankArrow->node().SetLocalScale({1, rose ? 1 : -1, 1}).SetActive(lastPlace != 0 && (rose || place > lastPlace));
}

void AchievementLeaderboardPopup::Start() {
    infoButton->OnClick.Subscribe(this, &AchievementLeaderboardPopup::ShowTutorial);
    RankTabButton::OnTabSelected.Subscribe(this, &AchievementLeaderboardPopup::RankTabButtonOnTabSelected);
}

void AchievementLeaderboardPopup::PreShow() {
    // The table selects the player's tab itself, which must not build it a second time.
    lastSelectedTab_ = nullptr;
    InitLeaderboard();
}

void AchievementLeaderboardPopup::PreHide() {
    // Or it would open over the run.
    CancelInvoke(kShowTutorial);
}

void AchievementLeaderboardPopup::InitLeaderboard(LeaderboardPopup::Callback onComplete) {
    StartSequence(ShowTabCor({}, std::move(onComplete)));
}

// The arguments come by value because they must outlive the wait for the next frame.
Sequence AchievementLeaderboardPopup::ShowTabCor(std::optional<DivisionType> other,
                                                 LeaderboardPopup::Callback onComplete) {
    leaderboard->Reset();
    co_await NextFrame();
    if (other) {
        leaderboard->ShowOther(*other);
    } else {
        leaderboard->Show(onComplete);
    }
    if (!TutorialShown()) Invoke(kShowTutorial, 1, [this] { ShowTutorial(); });
}

void AchievementLeaderboardPopup::RankTabButtonOnTabSelected(RankTabButton& selectedTab) {
    // The table's own Select ends here when the player returns to their tab: the tab is already
    // stored, as ShowTabCor fills the table a frame later. On opening, nothing is stored yet, so
    // the player's tab is just remembered without another build.
    if (lastSelectedTab_.get() == &selectedTab) return;
    if (selectedTab.divisionType != leaderboard->data->PlayerDivision(LeaderBoardData::PlayerScore()).Type) {
        StartSequence(ShowTabCor(selectedTab.divisionType, {}));
    } else if (lastSelectedTab_) {
        InitLeaderboard();
    }
    lastSelectedTab_ = selectedTab;
}

void AchievementLeaderboardPopup::ShowTutorial() {
    // The info button can open the tutorial during the second's delay, and the pending call would
    // then open it again.
    CancelInvoke(kShowTutorial);
    TutorialShown.Set(true);
    core::ThreeStepTutorialDialog::Open(core::ThreeStepTutorialStepManager::Groups->leaderboardTutorialGroup);
}

int AchievementLeaderboardPopup::GetRank() const {
    const LeaderBoardData& data = *leaderboard->data;
    return PrefsStore::GetInt(PlayerRankKey, Random::Game().Range(data.MinInitialRank, data.MaxInitialRank));
}

}  // namespace sudsway::events
