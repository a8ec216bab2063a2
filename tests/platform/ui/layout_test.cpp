/*
 * Checks where rects end up on a screen of 1080 by 1920, and which texts count as visible. The
 * tests build trees of anchored nodes, change a parent, the screen or a layout group, and read the
 * result as screen positions with y going up. Groups need a frame to settle, so the tests that
 * rely on one step the host first.
 */
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_fixture.h"

namespace sudsway::platform {
namespace {

using test::IsAt;
using UiLayout = test::UiFixture;

TEST_F(UiLayout, AnchorsFollowTheScreenThroughPlainNodesAndAfterAMove) {
    Node& sheet = AddRect(canvas.AddChild("plain"), "sheet", Placement::Fill({40, 40}));
    Node& corner = AddRect(sheet, "corner", Placement::At({-100, -50}, {200, 100}, anchor::kTopRight));
    // The sheet ends 40 short of the screen, at 1040 and 1880. The centre of the corner is 100 and
    // 50 inside that, which is half its own size, so their corners meet.
    EXPECT_THAT(corner.Require<RectTransform>().worldRect().max, IsAt(1040, 1880));

    corner.Translate({-10, 0, 0});
    Screen::FitTo({1080, 2400});
    host.Step();
    EXPECT_THAT(corner.Require<RectTransform>().worldRect().max, IsAt(1030, 2360));
    // The move by -10 was taken into the anchored position, so it outlasts the new screen size.
    EXPECT_THAT(corner.Require<RectTransform>().anchoredPosition(), IsAt(-110, -50));
}

TEST_F(UiLayout, ACloneAnchorsToItsOwnParentAndAReparentedNodeStaysPut) {
    Node& small = AddRect(canvas, "small", Placement::At({}, {200, 200}));
    Node& original = AddRect(small, "dot", Placement::At({-10, 0}, {20, 20}, anchor::kRight));
    // The original sits 10 inside the right edge of its parent, at 640 - 10. The clone keeps the
    // offset but measures it from the canvas, at 1080 - 10.
    EXPECT_THAT(UiQuery::ScreenCenter(Clone(original, &canvas)), IsAt(1070, 960));

    original.SetParent(&canvas);
    EXPECT_THAT(UiQuery::ScreenCenter(original), IsAt(630, 960));
}

TEST_F(UiLayout, NestedGroupsSettleInOneFrameAndPassOverHiddenChildren) {
    Node& column = AddRect(canvas, "column", {{}, {500, 0}, anchor::kTop, anchor::kTop, anchor::kTop});
    column.Add<LayoutGroup>(LayoutGroup::Flow::Column, 20).fitToContent = true;
    Node& grid = AddRect(column, "grid", Placement::At({}, {500, 0}));
    grid.Add<LayoutGroup>(LayoutGroup::Flow::Grid, 10).fitToContent = true;
    for (int i = 0; i < 5; ++i) AddRect(grid, "cell", Placement::At({}, {100, 100}));
    grid.child(0).SetActive(false);
    grid.child(1).Add<IgnoreLayout>();
    Node& footer = AddRect(column, "footer", Placement::At({}, {100, 50}));
    host.Step();

    // Three cells are left to lay out, in two rows: 100 + 10 + 100 = 210. With the gap of 20 and
    // the footer of 50 that makes 280.
    EXPECT_THAT(column.Require<RectTransform>().rect().size(), IsAt(500, 280));
    EXPECT_THAT(UiQuery::ScreenCenter(grid.child(3)), IsAt(595, 1870));
    // The second row starts under the first cell of the row above, at 540 - 110 / 2, and its
    // middle is 1920 - 110 - 50.
    EXPECT_THAT(UiQuery::ScreenCenter(grid.child(4)), IsAt(485, 1760));
    EXPECT_THAT(UiQuery::ScreenCenter(footer), IsAt(540, 1665));
}

TEST_F(UiLayout, OnlyTextsThatAPlayerCouldSeeAreVisible) {
    const auto add = [&](const char* name, Vec2 position) -> Node& {
        Node& holder = AddRect(canvas, name, Placement::At({}, {100, 100}));
        AddRect(holder, name, Placement::At(position, {50, 50})).Add<Text>(name);
        // Returns the holder, not the text, so every state below is set on the parent and has to
        // reach the child.
        return holder;
    };
    add("shown", {});
    add("off screen", {700, 0});
    add("faded", {}).Add<CanvasGroup>().alpha = 0;
    // The mask reaches only 50 from the middle, and the text starts at 175.
    add("clipped", {200, 0}).Add<RectMask>();
    add("shrunk", {}).SetLocalScale(0);
    add("inactive", {}).SetActive(false);
    add("disabled canvas", {}).Add<Canvas>().SetEnabled(false);

    ASSERT_EQ(UiQuery::VisibleTexts().size(), 1u);
    EXPECT_EQ(UiQuery::VisibleTexts()[0]->text, "shown");
    for (const Node* holder : canvas.children()) {
        // The query for one node has to agree with the list for every holder.
        EXPECT_EQ(UiQuery::IsVisible(holder->child(0)), holder->name == "shown") << holder->name;
    }
}

}  // namespace
}  // namespace sudsway::platform
