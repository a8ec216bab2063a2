#include "content/screens/booster_hud.h"

#include "content/data/abilities.h"
#include "content/screens/kit/kit.h"
#include "meta/rewards/reward_views.h"
#include "runner/abilities/ability_widgets.h"
#include "runner/abilities/double_pressure_offer_bar.h"

namespace sudsway::content {
namespace {

using runner::AbilityType;

/// From the side of the screen.
constexpr float kInset = theme::kMargin + 75;
/// From the bottom edge: the lowest place clears the upgrade cards, and the highest the menu's columns.
constexpr float kLowestPlace = 620, kButtonSpacing = 180, kCardSpacing = 160;
const Vec2 kBoosterButtonSize{140, 140};

/// The booster's picture and its countdown, which take a press so that it does not start the run behind them.
runner::AbilityTimer& AddCountdown(Node& timer, Image& icon, const Placement& placement) {
    const BarParts bar = AddBar(timer, placement, theme::kGood);
    icon.raycastTarget = bar.track.raycastTarget = true;
    bar.label.fontSize = theme::kSmallestText;
    auto& countdown = timer.SetActive(false).Add<runner::AbilityTimer>();
    countdown.durationCounter = bar.label;
    countdown.fillBar = bar.fill;
    return countdown;
}

void AddVideoBadge(Node& button) {
    auto& badge = button.Add<meta::RewardedImage>();
    badge.imgRewarded = AddIcon(button, "video", Placement::At({8, -14}, {64, 64}, anchor::kTopLeft));
    // It stands out over the button's corner, and a press on it is one on the button.
    badge.imgRewarded->raycastTarget = true;
    badge.rewardedSprite = badge.imgRewarded->sprite;
    badge.skipTicketSprite = Sprite::Icon("ticket");
}

template <typename Kind = runner::AbilityButton>
Kind& AddBoosterButton(Node& hud, AbilityType type, std::string caption, float place) {
    runner::AbilityData& data = Booster(type);
    const Vec2 position{-kInset, kLowestPlace + place * kButtonSpacing};
    Node& root = AddRect(hud, data.objectName, Placement::At(position, kBoosterButtonSize, anchor::kBottomRight));

    const ButtonParts face = AddRoundButton(root, data.Name, Placement::At({}, kBoosterButtonSize),
                                            {.label = std::move(caption), .icon = "drop", .color = theme::kReward});
    face.icon.sprite = data.ButtonImage;
    AddVideoBadge(face.node());

    Node& timer = AddRect(root, "Timer");
    Image& icon = AddImage(timer, "Icon", data.ButtonImage, Placement::At({0, 16}, {116, 116}));
    auto& button = root.Add<Kind>();
    button.data = data;
    button.layout = root.Add<CanvasGroup>();
    button.buttonBase = face.node();
    button.abilityTimer = AddCountdown(timer, icon, Placement::At({0, -60}, {176, 50}));
    return button;
}

void AddBoosterCard(Node& hud, AbilityType type, float place) {
    runner::AbilityData& data = Booster(type);
    const Vec2 position{kInset, kLowestPlace + place * kCardSpacing};
    Node& root = AddRect(hud, data.objectName, Placement::At(position, {}, anchor::kBottomLeft));
    Node& timer = AddRect(root, "Timer");

    auto& card = root.Add<runner::AbilityContainer>();
    card.data = data;
    card.layout = root.Add<CanvasGroup>();
    Image& icon = AddImage(timer, "Icon", data.ButtonImage, Placement::At({0, 6}, {80, 80}));
    card.abilityTimer = AddCountdown(timer, icon, Placement::At({0, -48}, {146, 42}));
}

void AddDoubleWasherBar(Node& hud) {
    runner::AbilityData& data = Booster(AbilityType::doublePressureWasher);
    // To the left of the leaderboard's button, which shows during the washing too.
    Node& root = AddTile(hud, "DoubleWasherBar", Placement::At({-100, -560}, {810, 220}, anchor::kTop)).node();
    auto& bar = root.Add<runner::DoublePressureOfferBar>();
    bar.layout = root.Add<CanvasGroup>();
    bar.abilityData = data;

    for (const float x : {84.f, 140.f})
        AddImage(root, "Washer", data.ButtonImage, Placement::At({x, 6}, {130, 130}, anchor::kLeft));
    AddPanelLabel(root, data.Name, Placement::At({-62, 36}, {260, 70}), 54);
    bar.timerProgressBar = AddBar(root, Placement::At({-62, -34}, {250, 40}), theme::kWater).fill;

    const Placement button = Placement::At({-175, 6}, theme::kSmallButtonSize, anchor::kRight);
    bar.btnUse = AddVideoButton(root, "Video", button, "Get").button;
    bar.btnFreeUse = AddButton(root, "Free", button, {"Free"}).button;
}

}  // namespace

void AddBoosterHud(Node& duringRun, meta::UI& ui) {
    auto& second = AddBoosterButton<runner::ExtraHoseAbilityButton>(duringRun, AbilityType::doubleHose, "Double", 0);
    ui.doubleWaterAbilityButton = second.node();
    ui.rainfallAbilityButton = AddBoosterButton(duringRun, AbilityType::rain, "Rain", 1).node();
    // It has a place of its own, because the second hose's timer may stay.
    second.enableAbilityOnUse = AddBoosterButton(duringRun, AbilityType::tripleHose, "Triple", 2);
    second.enableAbilityOnUse->node().SetActive(false);

    AddBoosterCard(duringRun, AbilityType::DoubleCleaningPoint, 0);
    AddBoosterCard(duringRun, AbilityType::doublePower, 1);
    AddBoosterCard(duringRun, AbilityType::DoubleRange, 2);
    AddDoubleWasherBar(duringRun);
}

}  // namespace sudsway::content
