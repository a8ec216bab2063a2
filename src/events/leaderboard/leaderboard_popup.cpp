/*
 * Fills the table of one division and animates the player's climb in it. Show turns the points
 * into a place, saves it, pays a promotion due, and fills a window of rows around that place;
 * ShowOther fills the rows from first place and saves nothing. The player's real row stays hidden
 * while a separate copy counts from the old place to the new and the list scrolls beneath it. Show
 * sets the two row indexes that ScrollRank uses, and Reset must come before either kind of table.
 */
#include "events/leaderboard/leaderboard_popup.h"

#include "core/save/player_data.h"
#include "events/leaderboard/division_visuals.h"
#include "meta/rewards/reward_dialog.h"
#include "platform/log.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/text.h"

namespace sudsway::events {
namespace {

using core::PlayerData;

/// How far below the new place the first table starts.
constexpr int kFirstClimb = 20;
// An upper limit: a table with fewer rows draws from all it has.
constexpr int kShuffledRows = 10;
constexpr int kPodium = 3;
// Used when the popup opens without growing; otherwise the travelling row vanishes at once.
constexpr float kLandingSeconds = 0.1f;

PlayerInfo ThePlayer() {
    const core::ProfileData profile = PlayerData::ProfileData();
    return {.CurrencyIcon = PlayerData::CleanPoints().GetIcon(),
            .Username = profile.profileName,
            .IsPlayer = true,
            .Score = LeaderBoardData::PlayerScore(),
            .picture = meta::PictureOf(profile)};
}

float HeightOf(const Node& node) {
    return node.Require<RectTransform>().sizeDelta().y;
}

}  // namespace

void LeaderboardPopup::Reset() {
    // Whatever the last table had under way must not end on the next.
    TwAnimation::Stop(*this);
    // These are the targets of the scroll, landing and fade tweens, which TwAnimation does not
    // cover. The lines after them undo what a landing leaves behind: a moved, shrunken and faded
    // row.
    KillTweens(*scrollView);
    KillTweens(*playerItemContainer);
    KillTweens(*playerItem->layout);
    playerItemContainer->SetLocalScale(1).SetActive(false).Require<RectTransform>().SetAnchoredPosition({});
    playerItem->layout->alpha = 1;

    // Active but at scale 0, the popup stays out of sight until it grows or MovePlayer sets its
    // scale to 1.
    popup->SetLocalScale(0).SetActive(true);
    scrollView->SetEnabled(false);
    scrollView->content->SetAnchoredPosition({});
}

void LeaderboardPopup::Show(Callback onComplete) {
    LeaderBoardData::AdvanceClock();
    data->InitializeDivisions();
    title->text = data->PopupTitle;
    const PlayerInfo player = ThePlayer();
    const DivisionData& division = data->PlayerDivision(player.Score);
    ShowHeader(division.Type);
    for (const Ref<RankTabButton>& tab : rankTabButtons) {
        // Select also raises OnTabSelected, through which the other tabs shrink back and the
        // surrounding popup remembers this one.
        if (tab->divisionType == division.Type) tab->Select();
    }

    const int newRank = division.GetRankByScore(player.Score);
    const int lastRank = LeaderBoardData::LastShownRank();
    // The old place must be read before the new one is stored. On a first showing at place 12, the
    // climb starts from 32.
    const int oldRank = lastRank == 0 ? newRank + kFirstClimb : lastRank;
    LeaderBoardData::LastShownRank.Set(newRank);
    // PayPromotion comes first because it pays only above the stored maximum, which
    // UpdatePlayerRecord raises to this very division.
    PayPromotion(division.Type);
    UpdatePlayerRecord(division, newRank);

    const int last = static_cast<int>(allLeaders.size()) - 1;
    const int half = (last + 1) / 2;
    const int climb = oldRank - newRank;
    // The player sits in the middle row, or higher when near the top. With 30 rows, half is 15:
    // going from place 45 to 40 gives index_ 15 and oldIndex_ 20, and the window starts at place
    // 25. At place 3, index_ is 2 and the window starts at 1. A climb of more than 15 starts from
    // the last row, and a fall starts from a row above the new one.
    index_ = std::min(newRank - 1, half);
    oldIndex_ = climb > half ? last : std::clamp(index_ + climb, 0, last);

    FillRows(division, newRank - index_);
    const auto showPlayer = [&](Item& row, int rank) {
        row.Initialize(player, rank);
        row.SetBackgroundImage(data->PlayerBackgroundSprite);
    };
    // The player replaces the opponent whom FillTopThree has just put on this podium place.
    if (division.Type == DivisionType::Champion && newRank <= kPodium) showPlayer(*top3[newRank - 1], newRank);
    showPlayer(*playerItem, oldRank);
    // This row is filled even if the podium has hidden it, since its index still steers the scroll
    // and its content is the landing point.
    showPlayer(*allLeaders[index_], newRank);
    MovePlayer(*allLeaders[index_], newRank, std::move(onComplete));
}

void LeaderboardPopup::ShowOther(DivisionType type) {
    data->InitializeDivisions();
    ShowHeader(type);
    FillRows(data->GetDivision(type), 1);
    // Reset has switched scrolling off, and it comes back once the popup has its full size, with
    // the list at the top.
    ResizePopup(Vec3{0}, Vec3{1}, data->PopupShowAnimationDuration, [this] {
        scrollView->SetEnabled(true);
        scrollView->SetNormalizedPosition({0.5f, 1});
    });
}

// A popup that is not active is left alone, and onComplete is not called. Shrinking starts from
// the current scale and replaces a growth still under way, so that growth's completion does not
// run.
void LeaderboardPopup::Hide(Callback onComplete) {
    if (!popup->activeSelf()) return;
    const auto finish = [this, onComplete] {
        popup->SetActive(false);
        if (onComplete) onComplete();
    };
    if (data->PopupHideAnimationDuration <= 0) return finish();
    ResizePopup(popup->localScale(), Vec3{0}, data->PopupHideAnimationDuration, finish);
}

void LeaderboardPopup::UpdatePlayerRecord(const DivisionData& playerDivision, int newRank) {
    core::PlayerLeaderboardRecordData record = PlayerData::PlayerLeaderboardRecordData();
    // The higher division is kept, so falling back does not lower the maximum or earn the same
    // promotion twice.
    record.maximumReachedDivision = std::max(record.maximumReachedDivision, playerDivision.Type);
    record.lastCalculatedRank = newRank;
    PlayerData::SetPlayerLeaderboardRecordData(record);
}

void LeaderboardPopup::PayPromotion(DivisionType reached) const {
    core::PlayerLeaderboardRecordData record = PlayerData::PlayerLeaderboardRecordData();
    // The flag is cleared and saved before the dialog opens, so one promotion cannot be paid by
    // two showings.
    if (!std::exchange(record.newPromoted, false)) return;
    Log::Error("showing reward");
    PlayerData::SetPlayerLeaderboardRecordData(record);
    // A player whom the opponents have pushed back down since is promoted, and paid, another time.
    if (reached <= record.maximumReachedDivision) return;

    // The prize belongs to the division just left. Being above the stored maximum, the one reached
    // has a division below it.
    const DivisionData& left = data->GetDivision(static_cast<DivisionType>(static_cast<int>(reached) - 1));
    auto& dialog = core::DialogFactory::Create<meta::RewardDialog>();
    dialog.Initialize(left.rewards.GetRewards(), "Promotion Rewards!");
    dialog.Show();
}

PlayerInfo LeaderboardPopup::Opponent(const DivisionData& division, int place) const {
    PlayerInfo opponent = data->CreatePlayerInfo(place, division.Type);
    opponent.CurrencyIcon = PlayerData::CleanPoints().GetIcon();
    opponent.Score = division.GetScore(place);
    return opponent;
}

void LeaderboardPopup::ShowHeader(DivisionType type) {
    const bool isChampion = type == DivisionType::Champion;
    // Divisions below the highest one reached offer no prize, and neither does Champion, which has
    // nothing above it.
    const bool hasPrize = !isChampion && type >= PlayerData::PlayerLeaderboardRecordData().maximumReachedDivision;
    topRankBar->SetActive(isChampion);
    divisionRewardBar->node().SetActive(hasPrize);
    if (hasPrize) divisionRewardBar->SetReward(type);

    const float margin = isChampion ? HeightOf(*topRankBar) : hasPrize ? HeightOf(divisionRewardBar->node()) : 0;
    // A bar 120 high makes the view 120 shorter and moves its centre down by 60, so the bottom
    // edge stays where it was.
    scrollView->node().Require<RectTransform>().Place({{0, -margin / 2}, {0, -margin}, Vec2{0}, Vec2{1}});
}

void LeaderboardPopup::FillRows(const DivisionData& division, int firstPlace) {
    int place = firstPlace;
    for (const Ref<Item>& row : allLeaders) {
        // Rows may still be hidden from the last table, by the podium or by MovePlayer.
        row->node().SetActive(true);
        row->ShowContent();
        row->Initialize(Opponent(division, place), place);
        row->SetBackgroundImage(DivisionVisualDataManager::GetData(division.Type).itemBackgroundSprite);
        ++place;
    }
    // The shuffle must precede the podium, which copies the names from the rows as they now stand.
    ShuffleIdentities();
    if (division.Type == DivisionType::Champion) FillTopThree(division, firstPlace);
}

/// Some opponents trade places as the clock moves, so that the table looks alive. The scores stay in order.
void LeaderboardPopup::ShuffleIdentities() {
    // The minutes are the seed, so the order changes when the clock moves and not whenever the
    // table is opened.
    Random random = SeededGenerator(static_cast<int>(LeaderBoardData::TotalMinutesPassedForLeaderboardUpdate()));
    std::vector<std::pair<float, std::size_t>> keyed;
    for (std::size_t row = 0; row < allLeaders.size(); ++row) keyed.emplace_back(random.Value(), row);
    std::ranges::sort(keyed);
    keyed.resize(std::min<std::size_t>(keyed.size(), kShuffledRows));

    // Each chosen row trades identities with the one below, so the last row is passed over. Trades
    // follow the order of the random keys, and one opponent can move several rows when
    // neighbouring rows are chosen.
    for (const auto& [key, row] : keyed) {
        if (row + 1 == allLeaders.size()) continue;
        const PlayerInfo upper = allLeaders[row]->GetPlayerInfo();
        allLeaders[row]->SetPlayerInfo(allLeaders[row + 1]->GetPlayerInfo(), false);
        allLeaders[row + 1]->SetPlayerInfo(upper, false);
    }
}

void LeaderboardPopup::FillTopThree(const DivisionData& champions, int firstPlace) {
    for (int place = 1; place <= kPodium; ++place) {
        Item& best = *top3[place - 1];
        best.Initialize(Opponent(champions, place), place);
        best.SetBackgroundImage(DivisionVisualDataManager::GetData(champions.Type).tabBackgroundSprite);
        // A podium place inside the window takes its row's identity, and that row is hidden so
        // nobody appears twice. With firstPlace 3, only place 3 does so, from row 0; places 1 and
        // 2 keep the opponents just created.
        if (place < firstPlace) continue;
        Item& row = *allLeaders[place - firstPlace];
        best.SetPlayerInfo(row.GetPlayerInfo(), false);
        row.node().SetActive(false);
    }
}

void LeaderboardPopup::MovePlayer(Item& target, int newRank, Callback onComplete) {
    // Read before the row is hidden, so that landing does not bring back a row that the podium
    // replaces.
    const bool isListed = target.node().activeSelf();
    playerItemContainer->SetActive(true);
    target.HideContent();
    target.node().SetActive(false);

    const bool grows = data->PopupShowAnimationDuration > 0;
    const auto finish = [this, onComplete] {
        playerItemContainer->SetLocalScale(1).SetActive(false);
        if (onComplete) onComplete();
    };
    const auto land = [this, &target, isListed, grows, finish] {
        target.node().SetActive(isListed);
        target.ShowContent();
        if (grows) return finish();
        TweenMove(*playerItemContainer, target.content->position(), kLandingSeconds).SetEase(Ease::InOutSine);
        TweenScale(*playerItemContainer, 0.95f, kLandingSeconds).SetEase(Ease::InOutSine).OnComplete(this, finish);
        playerItem->FadeOut(kLandingSeconds);
    };
    const auto travel = [this, newRank, land] {
        popup->SetLocalScale(1);
        scrollView->SetEnabled(true);
        // Show left this counter at the old place, so it counts from there. Count and scroll start
        // together, but the landing waits for the scroll alone.
        playerItem->placeCounter->SetCount(newRank);
        ScrollRank(land);
    };
    if (!grows) return travel();
    ResizePopup(Vec3{0}, Vec3{1}, data->PopupShowAnimationDuration, travel);
}

void LeaderboardPopup::ScrollRank(Callback onComplete) {
    // A normalized position of 1 is the top, where the first three rows stay. With 30 rows, row 15
    // gives 0.5 and row 20 about 0.33.
    const auto positionOf = [this](int row) {
        return row < kPodium ? 1 : 1 - static_cast<float>(row) / static_cast<float>(allLeaders.size());
    };
    const float start = positionOf(oldIndex_), end = positionOf(index_);
    // When the goal is the top or hardly any distance away, the list jumps there and completes at
    // once.
    if (index_ < kPodium || std::abs(end - start) < 0.01f) {
        scrollView->SetNormalizedPosition({0.5f, end});
        return onComplete();
    }
    scrollView->SetNormalizedPosition({0.5f, start});
    TweenScroll(*scrollView, {0.5f, end}, data->RankCounterAnimationDuration)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, std::move(onComplete));
}

void LeaderboardPopup::ResizePopup(Vec3 startScale, Vec3 targetScale, float duration, Callback onComplete) {
    // The table owns this animation, so a new resize replaces the one before it.
    const auto resize = [=, this](float share) { popup->SetLocalScale(Lerp(startScale, targetScale, share)); };
    TwAnimation::Value(*this, 0, 1, resize, duration, 0, std::move(onComplete));
}

}  // namespace sudsway::events
