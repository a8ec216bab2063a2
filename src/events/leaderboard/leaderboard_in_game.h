#pragma once

#include "core/popups/popup.h"
#include "events/leaderboard/leaderboard_popup.h"

namespace sudsway::events {

/// Shows the player's division, place and points in the menu and during washing, and notices promotions.
class LeaderboardButton final : public core::PopupButton {
public:
    LeaderBoardData* data = nullptr;
    Ref<Image> divisionImage, rankArrow;
    Ref<Text> scoreCount, rankName, lockText, rankNo;
    /// The button lies in the active one.
    Ref<Node> lockArea, activeArea;

    void Initialize();

private:
    void Awake() override;
    void Start() override { Initialize(); }
    void OnClick() override;

    void CleanPointsOnOnChanged();
    void DisplayRank();

    DivisionType startingDivisionType_ = DivisionType::Bronze;
    bool canShow_ = true;
};

/// The popup around the table. It switches between the divisions and shows the tutorial.
class AchievementLeaderboardPopup final : public core::Popup {
public:
    static constexpr std::string_view PlayerRankKey = "karvo.achievementlb.rank";
    static constexpr core::SavedBool TutorialShown{"LeaderboardTutorialShownOnce"};

    Ref<LeaderboardPopup> leaderboard;
    Ref<Button> infoButton;

    /// Builds the player's table.
    void InitLeaderboard(LeaderboardPopup::Callback onComplete = {});
    void ShowTutorial();
    int GetRank() const;

private:
    void Start() override;
    void PreShow() override;
    void PreHide() override;

    void RankTabButtonOnTabSelected(RankTabButton& selectedTab);
    /// The player's own table unless `other` is given.
    Sequence ShowTabCor(std::optional<DivisionType> other, LeaderboardPopup::Callback onComplete);

    Ref<RankTabButton> lastSelectedTab_;
};

}  // namespace sudsway::events
