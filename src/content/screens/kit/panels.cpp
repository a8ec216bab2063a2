/*
 * Builds the containers of the kit: canvases, sheets, cards, layout groups, scroll lists and popup
 * windows. Each builder nests rectangles and images and hands back references to the nodes that a
 * caller fills next. BuildPopupFrame() combines the simpler pieces into a window, and
 * AttachFrame() then passes the result to the ModalWindow that runs it. Later siblings lie over
 * earlier ones, so the order in which children are added matters.
 */
#include "content/screens/kit/panels.h"

#include "content/screens/kit/skins.h"
#include "core/popups/modal_window.h"

namespace sudsway::content {
namespace {

/// How far the panel's rounded corners reach in from its rectangle.
constexpr float kPanelCornerInset = skin::kPanelCorner / 3;
/// From a popup's edges to its body.
constexpr float kPopupSide = 60, kPopupTop = 110, kPopupBottom = 70;
/// The ribbon leaves the corner to the close button.
constexpr float kRibbonClearance = 90;
constexpr float kRibbonTails = 100;

/// Fills the parent, less a margin that differs at the top and the bottom.
Placement Inside(float side, float top, float bottom) {
    // The size is relative to the stretched anchors, so it is negative, and the centre moves by
    // half the difference of the margins. A popup's 60, 110 and 70 give a position of {0, -20} and
    // a size of {-120, -180}: in a window of 900 by 1100 the body is 780 by 920 and starts 110
    // below the top.
    return {{0, (bottom - top) / 2}, {-2 * side, -top - bottom}, anchor::kBottomLeft, anchor::kTopRight};
}

LayoutGroup& AddGroup(Node& parent, std::string name, const Placement& placement, LayoutGroup::Flow flow, float gap) {
    return AddRect(parent, std::move(name), placement).Add<LayoutGroup>(flow, gap);
}

}  // namespace

Node& AddScreen(Node& parent, std::string name, int sortingOrder) {
    Node& screen = AddRect(parent, std::move(name));
    screen.Add<Canvas>(Canvas::Mode::Overlay, sortingOrder);
    return screen;
}

Image& AddPanel(Node& parent, const Placement& placement) {
    Image& panel = AddImage(parent, "Panel", skin::Panel(), placement);
    panel.raycastTarget = true;
    return panel;
}

Image& AddWell(Node& parent, const Placement& placement, Color color) {
    return AddImage(parent, "Well", skin::Well(color), placement);
}

Image& AddTile(Node& parent, std::string name, const Placement& placement, Color color) {
    return AddImage(parent, std::move(name), skin::Tile(color), placement);
}

Text& AddRibbon(Node& parent, std::string title, float width, Color color) {
    // Placed by its centre, the ribbon straddles the parent's top edge: of its 180, 82 stand above
    // the edge and 98 hang below.
    const Placement placement = Placement::At({0, -8}, {width, theme::kRibbonHeight}, anchor::kTop);
    Node& ribbon = AddImage(parent, "Ribbon", skin::Ribbon(color), placement).node();
    return AddLabel(ribbon, std::move(title), Inside(kRibbonTails, 16, 60), theme::kTitleText);
}

CardParts AddCard(Node& parent, std::string name, const Placement& placement, std::string title, Color header) {
    Image& face = AddImage(parent, std::move(name), skin::Card(header), placement);
    // Stretches along the top of the card, 20 short of it on either side, and is centred in the
    // header's height.
    const Placement titlePlace{
        {0, -skin::kCardHeaderHeight / 2}, {-theme::kMargin, 60}, anchor::kTopLeft, anchor::kTopRight};
    Text& label = AddLabel(face.node(), std::move(title), titlePlace, theme::kBodyText);
    // The bottom margin of 30 clears the 24 that a tile's shadow, outline and lip take up below
    // its face.
    return {face, label, AddRect(face.node(), "Body", Inside(theme::kGap, skin::kCardHeaderHeight + 10, 30))};
}

Node& AddRow(Node& parent, const Placement& placement, float gap) {
    return AddGroup(parent, "Row", placement, LayoutGroup::Flow::Row, gap).node();
}

Node& AddColumn(Node& parent, const Placement& placement, float gap) {
    return AddGroup(parent, "Column", placement, LayoutGroup::Flow::Column, gap).node();
}

Node& AddGrid(Node& parent, const Placement& placement, int columns, float gap) {
    LayoutGroup& grid = AddGroup(parent, "Grid", placement, LayoutGroup::Flow::Grid, gap);
    grid.columns = columns;
    return grid.node();
}

ScrollListParts AddScrollList(Node& parent, const Placement& placement, LayoutGroup::Flow flow, float gap) {
    // The clear image lets a drag start between the items.
    Image& window = AddImage(parent, "List", {}, placement, kClear);
    window.raycastTarget = true;
    window.node().Add<RectMask>();

    const bool sideways = flow == LayoutGroup::Flow::Row;
    // The content is stretched across the list and has no size along it; fitting to the items
    // supplies that. The pivot lies on the starting edge, so the content grows away from it: to
    // the right in a row, downwards in a column or a grid.
    const Placement start = sideways ? Placement{{}, {}, anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft}
                                     : Placement{{}, {}, anchor::kTopLeft, anchor::kTopRight, anchor::kTop};
    LayoutGroup& layout = AddGroup(window.node(), "Content", start, flow, gap);
    layout.fitToContent = true;
    layout.padding = Vec2{theme::kGap};

    auto& view = window.node().Add<ScrollView>();
    view.content = layout.node().Require<RectTransform>();
    view.horizontal = sideways;
    view.vertical = !sideways;
    return {view, layout.node(), layout};
}

PopupFrame BuildPopupFrame(Node& root, std::string title, Vec2 size, int sortingOrder, Color ribbon) {
    // The root may come with a rectangle, as one made by AddRect() does, and keeps it then.
    if (!root.Get<RectTransform>()) root.Add<RectTransform>(Placement::Fill());
    root.Add<Canvas>(Canvas::Mode::Overlay, sortingOrder);

    Image& backdrop = AddImage(root, "Background", {}, Placement::Fill(), theme::kDim);
    backdrop.raycastTarget = true;
    Node& layout = AddRect(backdrop.node(), "Layout", Placement::At({}, size));
    backdrop.coveredBy = AddPanel(layout, Placement::Fill());
    // A corner of radius 64 curves in by 64 * (1 - 0.707), about 18.7, on its diagonal. The inset
    // of 64 / 3, about 21.3, is more than that, so the covering rectangle lies wholly within the
    // rounded panel and no backdrop is missed at its corners.
    backdrop.coverInset = kPanelCornerInset;

    Node& body = AddRect(layout, "Body", Inside(kPopupSide, kPopupTop, kPopupBottom));
    // Added after the panel and the body, so that it lies over both. The default popup is 900 wide
    // and gets a ribbon of 900 - 2 * 90 = 720.
    Text& label = AddRibbon(layout, std::move(title), size.x - 2 * kRibbonClearance, ribbon);
    Button& close = AddCloseButton(layout, {-22, -22}).button;
    // The group sits on the backdrop, which is the parent of the window, and so it governs both.
    return {backdrop.node().Add<CanvasGroup>(), layout, body, label, close};
}

void AttachFrame(core::ModalWindow& window, const PopupFrame& frame) {
    window.background = frame.background;
    window.layout = frame.layout;
    window.hideButton = frame.hideButton;
}

}  // namespace sudsway::content
