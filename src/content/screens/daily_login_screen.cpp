/*
 * Builds the daily reward calendar, closed, and hands its parts to the manager on the canvas. The
 * days come from a data file, and each gets a card with its own reward controller, tick and ring
 * of coins. The parts that pop in start at scale 0 under an inactive panel, so they show only once
 * the panel is active and they have been scaled up. The money pill has to be built before the
 * cards, because its icon is the coins' target.
 */
#include "content/screens/daily_login_screen.h"

#include "content/data/data_file.h"
#include "content/models/equipment_pictures.h"
#include "content/screens/kit/kit.h"
#include "events/daily_login/reward_controller.h"
#include "events/daily_login/slot_animations.h"

namespace sudsway::content {
namespace {

using events::DailyLoginRewardManager;

const Vec2 kSheetSize{940, 1400};
// At 9:16 nothing fits above the ribbon without covering the level badge, so the gift sits on the sheet's corner,
// across from the close button.
const Vec2 kSheetPosition{0, -60}, kGiftPosition{30, -10}, kGiftSize{180, 180};
// The manager opens the parts to less than their full size, so they are laid out larger than they show.
const Vec2 kSlotSize{310, 370};
// The last day's card has the bottom row to itself.
const Vec2 kLastSlotSize{970, 370};
constexpr int kColumns = 3;
constexpr int kFlyingCoins = 6;
// The hose whose picture stands for a hose reward, whichever day gives it.
constexpr int kPicturedHose = 3;

struct DayEntry {
    int day = 1;
    int rewardAmount = 0;
    /// An icon; the hose is drawn from its model.
    std::string picture;
    float pictureScale = 1;

    // The quoted names are the keys in the data file, so renaming a member must leave its key
    // alone unless the file changes too.
    void Fields(FieldVisitor& v) {
        v("day", day);
        v("rewardAmount", rewardAmount);
        v("picture", picture);
        v("pictureScale", pictureScale);
    }
};

Placement SlotPlace(int day) {
    // From the middle of one card to the middle of the next.
    const Vec2 pitch = kSlotSize + theme::kGap;
    if (day == DailyLoginRewardManager::MaxDays) return Placement::At({0, -pitch.y}, kLastSlotSize);
    // Day 1 gets column 0 and row 0, one step left of the middle and one up; day 5 gets 4 % 3 = 1
    // and 4 / 3 = 1, the middle itself. Days have to run from 1 to MaxDays: with seven of them, a
    // day 8 would land on the last day's card.
    const int column = (day - 1) % kColumns, row = (day - 1) / kColumns;
    return Placement::At(Vec2{column - 1, 1 - row} * pitch, kSlotSize);
}

void AddFlyingCoins(events::RewardController& slot, Node& target) {
    Node& coins = AddRect(slot.node(), "Coins");
    // With a sorting order of their own, the coins are not held to their card's place among the
    // siblings when they fly across the sheet.
    coins.Add<Canvas>(Canvas::Mode::Overlay, theme::kFlyingRewardOrder);
    for (int i = 0; i < kFlyingCoins; ++i) {
        // Six coins stand 60 degrees apart on a circle of radius 80, the second at about (40, 69).
        const float angle = glm::radians(360.f * static_cast<float>(i) / kFlyingCoins);
        const Vec2 place = Vec2{std::cos(angle), std::sin(angle)} * 80.f;
        Node& coin = AddIcon(coins, "coin", Placement::At(place, {140, 140})).node().SetLocalScale(0).SetActive(false);
        coin.Add<events::MoneyCollectedAnimation>().targetTransform = target;
        slot.moneyIconObjects.emplace_back(coin);
    }
}

void AddSlot(Node& slots, const DayEntry& entry, Node& moneyIcon) {
    const bool last = entry.day == DailyLoginRewardManager::MaxDays;
    const CardParts card = AddCard(slots, "Day", SlotPlace(entry.day), "");
    auto& slot = card.node().Add<events::RewardController>();
    slot.dailyReward = {
        .day = entry.day,
        .rewardAmount = entry.rewardAmount,
        .rewardSprite = entry.picture == "hose" ? HosePicture(kPicturedHose) : Sprite::Icon(entry.picture),
        .backgroundSprite = skin::Card(last ? theme::kRare : theme::kHeader),
        .collectedBackgroundSprite = skin::Card(theme::kGood),
    };
    slot.dayText = card.title;

    // The last card is wide, so its picture goes left and the amount right. On the others the
    // amount goes below, and the picture moves up by 36 to make room.
    const Vec2 middle = last ? Vec2{-180, 0} : Vec2{0, 36};
    if (last) AddRays(card.body, Placement::At(middle, {330, 330}));
    // The file's scale goes on a node around the image, so it multiplies with any scale the image
    // itself is given.
    Node& picture = AddRect(card.body, "Picture", Placement::At(middle, {})).SetLocalScale(entry.pictureScale);
    slot.rewardImage = AddImage(picture, "Reward", {}, Placement::At({}, {}));
    slot.rewardAmountText = last ? AddLabel(card.body, "", Placement::At({170, 0}, {400, 150}), 140)
                                 : AddLabel(card.body, "", Placement::At({0, 36}, {260, 70}, anchor::kBottom), 62);
    if (last) slot.rewardAmountText->color = theme::kMoney;

    slot.lockedIconImage = AddIcon(card.body, "check", Placement::At(middle + Vec2{60, -20}, {140, 140}));
    slot.lockedIconImage->node().SetLocalScale(0).SetActive(false).Add<events::CheckTickAnimation>();
    AddFlyingCoins(slot, moneyIcon);
}

/// A point that the manager scales, so that a button's own squash does not undo it.
Node& AddPopInPart(Node& sheet, std::string name, Vec2 position, Vec2 from) {
    return AddRect(sheet, std::move(name), Placement::At(position, {}, from)).SetLocalScale(0);
}

/// What is added to the result has its own size once `part` has opened.
Node& AtFullSize(Node& part) {
    // Were kPartScale 0.8, this node would get 1.25, and 0.8 * 1.25 = 1.
    return part.AddChild("FullSize").SetLocalScale(1 / DailyLoginRewardManager::kPartScale);
}

void AddButtons(Node& sheet, DailyLoginRewardManager& manager) {
    // Each part is assigned first, as the line after it builds the button inside.
    manager.claimButton = AddPopInPart(sheet, "ClaimButton", {0, 126}, anchor::kBottom);
    AddButton(AtFullSize(*manager.claimButton), "Continue", Placement::At({}, theme::kButtonSize), {"Claim"})
        .button.OnClick.Subscribe(&manager, &DailyLoginRewardManager::CollectCurrentDayReward);

    manager.closeButton = AddPopInPart(sheet, "CloseButton", {-22, -22}, anchor::kTopRight);
    AddCloseButton(AtFullSize(*manager.closeButton), {})
        .button.OnClick.Subscribe(&manager, &DailyLoginRewardManager::ClosePanel);
}

}  // namespace

DailyLoginRewardManager& AddDailyLogin(Node& scene) {
    Node& canvas = AddScreen(scene, "DailyLogin", theme::kPopupOrder);
    // The manager sits on the canvas, which stays active while the panel below is not.
    auto& manager = canvas.Add<DailyLoginRewardManager>();
    Node& panel = AddRect(canvas, "MainPanel").SetActive(false);
    manager.mainPanel = panel;

    // Transparent at first, yet it takes the presses meant for what lies behind as soon as the
    // panel is active.
    manager.baseBackgroundImage = AddImage(panel, "Background", {}, Placement::Fill(), theme::kDim.WithAlpha(0));
    manager.baseBackgroundImage->raycastTarget = true;
    Node& layout = AddRect(panel, "Layout", Placement::At(kSheetPosition, kSheetSize));
    manager.componentObj = AddPanel(layout, Placement::Fill());
    manager.componentObj->color.a = 0;

    manager.header = AddPopInPart(layout, "Header", {}, anchor::kTop);
    AddRibbon(*manager.header, "Daily Rewards", kSheetSize.x - 180);
    manager.backgroundIconImage = AddIcon(layout, "gift", Placement::At(kGiftPosition, kGiftSize, anchor::kTopLeft));

    // It covers the wallet, which the backdrop dims.
    manager.currentMoneyAmountObj =
        AddPopInPart(panel, "Money", {-theme::kMargin - theme::kPillSize.x / 2, -100}, anchor::kTopRight);
    // Divided by the manager's scale, so that the pill has its usual size once the part is at
    // kMoneyScale.
    const PillParts money = AddPill(*manager.currentMoneyAmountObj, "Pill",
                                    Placement::At({}, theme::kPillSize / DailyLoginRewardManager::kMoneyScale), "coin");
    manager.currentMoneyAmountText = money.label;

    manager.rewardSlots = AddPopInPart(layout, "Slots", {0, 80}, anchor::kCenter);
    // A card's place comes from its `day` and not from the order in the file, so two entries with
    // the same day would lie on top of each other.
    for (const DayEntry& entry : ReadDataFile<std::vector<DayEntry>>("daily_login.json")) {
        AddSlot(*manager.rewardSlots, entry, money.icon.node());
    }
    AddPanelLabel(*manager.rewardSlots, "Come back every day to keep your streak!", Placement::At({0, -630}, {900, 60}),
                  50);
    AddButtons(layout, manager);
    return manager;
}

}  // namespace sudsway::content
