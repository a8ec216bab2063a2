/*
 * Draws the parts of the table and animates their numbers. TwAnimation runs as a named sequence on
 * its owner, and Counter builds on it to count places inside an Item. The tabs share one static
 * event, through which selecting one shrinks the rest.
 */
#include "events/leaderboard/leaderboard_widgets.h"

#include <fmt/format.h>

#include "events/leaderboard/division_visuals.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace sudsway::events {
namespace {

// A single name for all, so that Stop finds whatever animation the owner has running.
constexpr std::string_view kAnimation = "TwAnimation";

Sequence RunAnimation(float from, float to, std::function<void(float)> updateValue, float duration, float delay,
                      std::function<void()> onComplete) {
    co_await Seconds(delay);
    // A duration of 0 skips the loop, and with it the division, and goes straight to the final
    // value.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        updateValue(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    updateValue(to);
    if (onComplete) onComplete();
}

}  // namespace

void TwAnimation::Value(Component& owner, float from, float to, std::function<void(float)> updateValue, float duration,
                        float delay, std::function<void()> onComplete) {
    Stop(owner);
    owner.StartSequence(kAnimation,
                        RunAnimation(from, to, std::move(updateValue), duration, delay, std::move(onComplete)));
}

void TwAnimation::Stop(Component& owner) {
    owner.StopSequence(kAnimation);
}

void Counter::SetCount(int count) {
    value_ = count;
    // Counting starts from the number on the label, so an interrupted count goes on without a
    // jump. From 32 to 12 it shows 22 halfway, while GetCount already gives 12.
    TwAnimation::Value(
        *this, static_cast<float>(animatedValue_), static_cast<float>(count),
        [this](float shown) { UpdateLabel(static_cast<int>(std::floor(shown))); }, duration_);
}

void Counter::SetCountQuiet(int count) {
    TwAnimation::Stop(*this);
    UpdateLabel(value_ = count);
}

void Counter::UpdateLabel(int shown) {
    animatedValue_ = shown;
    label->text = Ordinal(shown);
}

void Item::Initialize(const PlayerInfo& playerInfo, int rank) {
    SetPlayerInfo(playerInfo, true);
    SetRank(rank);
}

void Item::SetPlayerInfo(PlayerInfo playerInfo, bool updateScore) {
    playerInfo_ = std::move(playerInfo);
    currencyIcon->sprite = playerInfo_.CurrencyIcon;
    username->text = playerInfo_.Username;
    profileImage.Show(playerInfo_.picture);
    // Without updateScore the label keeps the score of its place, while the stored info is
    // replaced whole. The shuffle relies on this to trade names and pictures only.
    if (updateScore) score->text = std::to_string(playerInfo_.Score);
}

void Item::SetRank(int rank) {
    placeCounter->SetCountQuiet(rank_ = rank);
}

void Item::FadeOut(float duration) {
    KillTweens(*layout);
    TweenFade(*layout, 0, duration).SetEase(Ease::InOutSine);
}

void RankTabButton::Start() {
    const DivisionVisualData& visuals = DivisionVisualDataManager::GetData(divisionType);
    backgroundImage->sprite = visuals.tabBackgroundSprite;
    rankImage->sprite = visuals.sprite;
    rankText->text = NameOf(divisionType);
    // Select and Unselect work from this size, which is zero until Start has run.
    defaultSizeDelta_ = backgroundImage->rect().sizeDelta();
    OnTabSelected.Subscribe(this, [this](RankTabButton& tab) {
        if (&tab != this) Unselect();
    });
    node().Require<Button>().OnClick.Subscribe(this, &RankTabButton::Select);
}

void RankTabButton::Select() {
    TweenSize(backgroundImage->rect(), defaultSizeDelta_ + Vec2{0, 30}, 0.3f).SetEase(Ease::OutBack);
    OnTabSelected.Raise(*this);
}

void RankTabButton::Unselect() {
    // The growth must end first, or it would go on overwriting the size set next.
    CompleteTweens(backgroundImage->node());
    backgroundImage->rect().SetSizeDelta(defaultSizeDelta_);
}

void DivisionRewardBar::SetReward(DivisionType divisionType) {
    const auto next = static_cast<DivisionType>(static_cast<int>(divisionType) + 1);
    rewardDescription->text =
        fmt::format("Promote to {} to claim the prize!", divisionType < DivisionType::Champion ? NameOf(next) : "");
    // The chest is that of the division to be left, whose rewards PayPromotion hands out.
    rewardChest->sprite = DivisionVisualDataManager::GetData(divisionType).rewardChestSprite;
}

}  // namespace sudsway::events
