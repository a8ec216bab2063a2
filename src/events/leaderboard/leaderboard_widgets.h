#pragma once

#include "events/leaderboard/leaderboard_data.h"
#include "meta/profile/profile_views.h"
#include "platform/ui/canvas.h"

namespace sudsway::events {

/// Runs a number evenly from one value to another. An owner runs one at a time, and a replaced one never completes.
class TwAnimation {
public:
    static void Value(Component& owner, float from, float to, std::function<void(float)> updateValue, float duration,
                      float delay = 0, std::function<void()> onComplete = {});
    static void Stop(Component& owner);
};

/// A place that can count up or down.
class Counter final : public Component {
public:
    Ref<Text> label;

    void SetCount(int count);
    void SetCountQuiet(int count);
    int GetCount() const { return value_; }
    void SetDuration(float duration) { duration_ = duration; }

private:
    void UpdateLabel(int shown);

    int value_ = 0;
    int animatedValue_ = 0;
    float duration_ = 1;
};

/// One row of the table.
class Item final : public Component {
public:
    Ref<CanvasGroup> layout;
    Ref<Node> content;
    Ref<Image> currencyIcon, backgroundImage;
    Ref<Text> username, score;
    Ref<Counter> placeCounter;
    meta::ProfileImage profileImage;

    void Initialize(const PlayerInfo& playerInfo, int rank);
    void SetPlayerInfo(PlayerInfo playerInfo, bool updateScore);
    void SetRank(int rank);
    void SetIconColor(Color color) { currencyIcon->color = color; }
    void SetBackgroundImage(const Sprite& backgroundSprite) { backgroundImage->sprite = backgroundSprite; }
    void FadeOut(float duration);
    void HideContent() { content->SetActive(false); }
    void ShowContent() { content->SetActive(true); }

    const PlayerInfo& GetPlayerInfo() const { return playerInfo_; }
    int GetRank() const { return rank_; }

private:
    PlayerInfo playerInfo_;
    int rank_ = -1;
};

/// A division's tab, on the node of its Button.
class RankTabButton final : public Component {
public:
    static inline StaticEvent<RankTabButton&> OnTabSelected;

    DivisionType divisionType = DivisionType::Bronze;
    Ref<Image> backgroundImage, rankImage;
    Ref<Text> rankText;

    void Select();
    void Unselect();

private:
    void Start() override;

    Vec2 defaultSizeDelta_{0};
};

/// Says what promotion brings.
class DivisionRewardBar final : public Component {
public:
    Ref<Text> rewardDescription;
    Ref<Image> rewardChest;

    void SetReward(DivisionType divisionType);
};

}  // namespace sudsway::events
