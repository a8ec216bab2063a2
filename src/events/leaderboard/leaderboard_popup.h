#pragma once

#include "events/leaderboard/leaderboard_widgets.h"
#include "platform/ui/scroll_view.h"

namespace sudsway::events {

/// The table of one division. It shows a window of rows: around the player in their own division, else the top.
class LeaderboardPopup final : public Component {
public:
    using Callback = std::function<void()>;

    LeaderBoardData* data = nullptr;
    Ref<Text> title;
    /// What grows and shrinks.
    Ref<Node> popup;
    std::vector<Ref<RankTabButton>> rankTabButtons;
    /// Over the rows stands the prize bar, or the three best champions, or nothing.
    Ref<DivisionRewardBar> divisionRewardBar;
    Ref<Node> topRankBar;
    std::vector<Ref<Item>> top3;
    /// It fills the popup, less what stands over it.
    Ref<ScrollView> scrollView;
    std::vector<Ref<Item>> allLeaders;
    /// The player's row while it travels from the old place to the new.
    Ref<Node> playerItemContainer;
    Ref<Item> playerItem;

    /// Call it a frame ahead of Show or ShowOther.
    void Reset();
    /// The player's division. It records the place and pays a promotion.
    void Show(Callback onComplete = {});
    void ShowOther(DivisionType type);
    void Hide(Callback onComplete);

private:
    static void UpdatePlayerRecord(const DivisionData& playerDivision, int newRank);
    /// Call it before the record takes in the division reached.
    void PayPromotion(DivisionType reached) const;

    PlayerInfo Opponent(const DivisionData& division, int place) const;
    void ShowHeader(DivisionType type);
    void FillRows(const DivisionData& division, int firstPlace);
    void ShuffleIdentities();
    void FillTopThree(const DivisionData& champions, int firstPlace);

    void MovePlayer(Item& target, int newRank, Callback onComplete);
    void ScrollRank(Callback onComplete);
    void ResizePopup(Vec3 startScale, Vec3 targetScale, float duration, Callback onComplete);

    // The rows of the player's new and old place.
    int index_ = 0;
    int oldIndex_ = 0;
};

}  // namespace sudsway::events
