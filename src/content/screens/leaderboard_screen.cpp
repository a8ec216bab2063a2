/*
 * Builds the leaderboard: a popup with division tabs, a prize bar, a top three and a scrolling
 * table, and the button that opens it. The code here creates nodes and hands them to components of
 * the events module, which receive the data through a pointer to Leaderboard(). Texts and emblems
 * start empty for that reason. AddLeaderboard() is the entry point; it makes the button, builds
 * the popup for it and returns the popup.
 */
#include "content/screens/leaderboard_screen.h"

#include <fmt/format.h>

#include "content/data/divisions.h"
#include "content/screens/kit/kit.h"
#include "content/screens/profile_screen.h"
#include "events/leaderboard/leaderboard_in_game.h"

namespace sudsway::content {
namespace {

using events::Item;
using events::LeaderboardPopup;

// A fixed set of rows, built once with the table. They step by 128 + 4 = 132, and the sheet is
// 1164 high, so not quite nine of them are in view at a time.
constexpr int kRows = 21;
const Vec2 kRowSize{830, 128};
constexpr float kRowGap = 4;
const Vec2 kTabSize{168, 160};
constexpr float kTabsHeight = 200;
const Vec2 kButtonSize{170, 200};

// Serves the top three, the rows of the list and the player's own row alike, so a change here
// shows in each of them. The component, its fading group and the counter sit on the outer node,
// while the visible parts are children of the tile inside it.
Item& AddItem(Node& parent) {
    Node& node = AddRect(parent, "Row", Placement::At({}, kRowSize));
    auto& item = node.Add<Item>();
    item.layout = node.Add<CanvasGroup>();
    item.backgroundImage = AddTile(node, "Content", Placement::Fill());
    Node& row = item.backgroundImage->node();
    item.content = row;

    item.placeCounter = node.Add<events::Counter>();
    // The 7 here and in the pieces below raises them towards the tile's face, which lies above the
    // middle of its picture.
    item.placeCounter->label = AddPanelLabel(row, "", Placement::At({82, 7}, {120, 60}, anchor::kLeft));
    item.profileImage = AddProfileImage(row, Placement::At({200, 7}, {92, 92}, anchor::kLeft));
    item.username = AddPanelLabel(row, "", Placement::At({425, 7}, {320, 60}, anchor::kLeft), 42);
    item.username->alignment = anchor::kLeft;
    // Names are shown letter for letter, so markup typed into one neither styles the text nor
    // disappears from it.
    item.username->richText = false;
    item.score = AddPanelLabel(row, "", Placement::At({-168, 7}, {130, 60}, anchor::kRight));
    item.score->alignment = anchor::kRight;
    item.currencyIcon = AddImage(row, "Currency", {}, Placement::At({-62, 7}, {66, 66}, anchor::kRight));
    return item;
}

void AddTabs(Node& body, LeaderboardPopup& table) {
    // Relies on the divisions being numbered from 0 without gaps, with Champion last.
    for (int i = 0; i < static_cast<int>(events::DivisionType::Champion) + 1; ++i) {
        const auto type = static_cast<events::DivisionType>(i);
        // The tab at index 2 stands in the middle, so the row is centred as long as there are five
        // divisions. They step by 172, which puts the first at -344 and the fifth at 344. The
        // pivot is at the foot, 194 below the body's top, and the well begins at 200, so the tabs
        // stand 6 above it.
        const Vec2 foot{static_cast<float>(i - 2) * (kTabSize.x + 4), 6 - kTabsHeight};
        Image& face = AddTile(body, fmt::format("{}Tab", NameOf(type)),
                              {foot, kTabSize, anchor::kTop, anchor::kTop, anchor::kBottom});
        auto& tab = MakeButton(face).node().Add<events::RankTabButton>();
        tab.divisionType = type;
        tab.backgroundImage = face;
        tab.rankImage = AddImage(face.node(), "Emblem", {}, Placement::At({0, -58}, {92, 92}, anchor::kTop));
        tab.rankText =
            AddPanelLabel(face.node(), "", Placement::At({0, 42}, {144, 40}, anchor::kBottom), theme::kSmallestText);
        table.rankTabButtons.emplace_back(tab);
    }
}

Placement AcrossTheTop(float height) {
    // A rectangle is placed by its centre, so moving it down by half its height brings its top
    // edge level with the parent's.
    return Placement::At({0, -height / 2}, {kRowSize.x, height}, anchor::kTop);
}

void AddHeaders(Node& sheet, LeaderboardPopup& table) {
    Node& prize = AddRect(sheet, "Prize", AcrossTheTop(150));
    AddTile(prize, "Plate", Placement::At({0, -8}, kRowSize), theme::kHeader);
    auto& bar = prize.Add<events::DivisionRewardBar>();
    bar.rewardChest = AddImage(prize, "Chest", {}, Placement::At({80, 0}, {96, 96}, anchor::kLeft));
    bar.rewardDescription = AddLabel(prize, "", Placement::At({56, 0}, {660, 60}), 40);
    table.divisionRewardBar = bar;

    // Has room for three rows with their gaps and a little more: 3 * 132 + 20 = 416. It starts at
    // the same top edge as the prize bar, so the two overlap if both are active.
    table.topRankBar = AddColumn(sheet, AcrossTheTop(3 * (kRowSize.y + kRowGap) + theme::kGap), kRowGap);
    for (int i = 0; i < 3; ++i) table.top3.emplace_back(AddItem(*table.topRankBar));
}

LeaderboardPopup& AddTable(const PopupFrame& frame) {
    auto& table = frame.body.Add<LeaderboardPopup>();
    table.data = &Leaderboard();
    table.title = frame.title;
    AddTabs(frame.body, table);

    // Fills the body below the tabs: 200 shorter than it, and moved down by half of that to keep
    // the bottom edges together.
    Node& well = AddWell(frame.body, {{0, -kTabsHeight / 2}, {0, -kTabsHeight}, Vec2{0}, Vec2{1}}).node();
    // The sheet starts out inactive, with everything that is added to it below, and is handed to
    // the table as its `popup`.
    Node& sheet = AddRect(well, "Table", Placement::Fill({0, 8})).SetActive(false);
    table.popup = sheet;
    AddHeaders(sheet, table);

    const ScrollListParts list = AddScrollList(sheet, Placement::Fill(), LayoutGroup::Flow::Column, kRowGap);
    // Replaces the list's usual padding. The rows need none at the sides, being 830 wide in a body
    // of 880.
    list.layout.padding = {0, 8};
    table.scrollView = list.view;
    for (int i = 0; i < kRows; ++i) table.allLeaders.emplace_back(AddItem(list.content));
    // The player's row hangs on the list's window and not on its content. It is clipped with the
    // list, but it neither scrolls with the rows nor takes a place among them.
    table.playerItemContainer = AddRect(list.view.node(), "Climber", Placement::At({}, kRowSize));
    table.playerItem = AddItem(*table.playerItemContainer);
    // Slightly larger than the other rows, so that it covers one that it lies over.
    table.playerItem->node().SetLocalScale(1.04f);
    return table;
}

core::Popup& AddPopup(Node& scene) {
    Node& root = AddRect(scene, "Leaderboard");
    // The title is empty here; AddTable() passes the ribbon's label on to the table.
    const PopupFrame frame = BuildPopupFrame(root, "", {1000, 1560});
    auto& popup = root.Add<events::AchievementLeaderboardPopup>();
    AttachFrame(popup, frame);
    popup.HideButtonDelay = 0;
    popup.WaitUntilRewarded = false;
    popup.transitionStyle = core::OpenTransition::PopupIn;
    popup.leaderboard = AddTable(frame);
    popup.infoButton =
        AddRoundButton(frame.layout, "LeaderboardInfo", Placement::At({22, -22}, {120, 120}, anchor::kTopLeft),
                       {.icon = "info", .color = theme::kWater})
            .button;
    // AttachFrame() only tells the popup which button it has. Without this subscription a press on
    // it would not call Hide().
    frame.hideButton.OnClick.Subscribe(&popup, &core::Popup::Hide);
    return popup;
}

void AddFaces(events::LeaderboardButton& button) {
    // One button under both faces, so that the locked one opens the table too.
    Node& faces = MakeButton(AddImage(button.node(), "League", {}, Placement::Fill(), kClear)).node();
    // Both faces fill the same rectangle and go to the button as `lockArea` and `activeArea`.
    // Neither is switched off here, and the later one lies on top.
    Node& locked = AddTile(faces, "Locked", Placement::Fill(), theme::kDisabled).node();
    AddIcon(locked, "trophy", Placement::At({0, 44}, {88, 88}));
    AddIcon(locked, "lock", Placement::At({36, 24}, {54, 54}));
    button.lockArea = locked;
    button.lockText = AddParagraph(locked, "", Placement::At({0, -40}, {150, 76}), theme::kSmallestText);

    Node& active = AddTile(faces, "Division", Placement::Fill(), theme::kHeader).node();
    button.activeArea = active;
    button.divisionImage = AddImage(active, "Emblem", {}, Placement::At({0, 62}, {112, 112}));
    button.rankName = AddLabel(active, "", Placement::At({0, 12}, {150, 36}), theme::kSmallestText);
    button.rankNo = AddLabel(active, "", Placement::At({0, -34}, {140, 54}));
    // Centred 94 below the middle and 52 high, the pill reaches down to 120, which is 20 past the
    // lower edge of the button's 200.
    const PillParts points = AddPill(active, "Points", Placement::At({8, -94}, {150, 52}), "clean_point");
    button.scoreCount = points.label;
    // It stands out below the tile, and a press on it is one on the button.
    points.face.raycastTarget = true;
    // Under a tint the white inside takes on the colour, while the black outline stays black.
    const Sprite arrow = Sprite::Svg(R"(<svg width="56" height="56" viewBox="0 0 56 56">
        <path d="M28 7L51 47H5Z" fill="#fff" stroke="#000" stroke-width="6" stroke-linejoin="round"/></svg>)");
    button.rankArrow = AddImage(active, "Arrow", arrow, Placement::At({-80, -34}, {46, 46}));
}

}  // namespace

core::Popup& AddLeaderboard(Node& scene, Node& rightColumn, meta::UI& ui) {
    // The button also shows while the menu is gone, so the column only keeps its place free.
    AddRect(rightColumn, "LeaderboardPlace", Placement::At({}, kButtonSize)).SetSiblingIndex(0);
    // The offset is fixed from the canvas's top right corner and does not follow the column. If
    // the column moves, or its first place does, this has to be changed to match.
    Node& node = AddRect(*ui.canvas, "LeaderboardButton", Placement::At({-110, -490}, kButtonSize, anchor::kTopRight));
    ui.leaderboardButton = node;

    auto& button = node.Add<events::LeaderboardButton>();
    button.data = &Leaderboard();
    button.layout = node.Add<CanvasGroup>();
    // The popup goes under `scene` and not under the button's canvas, so hiding the button's node
    // leaves the popup alone.
    button.popup = AddPopup(scene);
    AddFaces(button);
    return *button.popup;
}

}  // namespace sudsway::content
