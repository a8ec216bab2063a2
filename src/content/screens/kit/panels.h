#pragma once

#include "content/screens/kit/buttons.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"

// What holds the other pieces.

namespace sudsway::core {
class ModalWindow;
}

namespace sudsway::content {

/// An overlay canvas at one of the theme's sorting orders.
Node& AddScreen(Node& parent, std::string name, int sortingOrder);

/// A framed cream sheet. It catches the pointer.
Image& AddPanel(Node& parent, const Placement& placement);
/// A hollow in a panel, to set off a list or a picture.
Image& AddWell(Node& parent, const Placement& placement, Color color = theme::kPanelShade);
/// A raised, outlined plate: a row of a list or a cell of a grid.
Image& AddTile(Node& parent, std::string name, const Placement& placement, Color color = theme::kPanel);
/// A title on a ribbon across the top edge of `parent`.
Text& AddRibbon(Node& parent, std::string title, float width, Color color = theme::kHeader);

struct CardParts {
    Image& face;
    Text& title;
    /// The room under the header.
    Node& body;

    Node& node() const { return face.node(); }
};

/// A tile with a coloured header.
CardParts AddCard(Node& parent, std::string name, const Placement& placement, std::string title,
                  Color header = theme::kHeader);

// These line up whatever is added to the node that they return.
Node& AddRow(Node& parent, const Placement& placement, float gap = theme::kGap);
Node& AddColumn(Node& parent, const Placement& placement, float gap = theme::kGap);
Node& AddGrid(Node& parent, const Placement& placement, int columns, float gap = theme::kGap);

struct ScrollListParts {
    ScrollView& view;
    /// Add the items here.
    Node& content;
    LayoutGroup& layout;
};

/// A clipped list that grows with its items. A row scrolls sideways, a column or a grid up and down.
ScrollListParts AddScrollList(Node& parent, const Placement& placement,
                              LayoutGroup::Flow flow = LayoutGroup::Flow::Column, float gap = theme::kGap);

struct PopupFrame {
    /// Holds the dimmed backdrop and the window, so that it fades and locks both.
    CanvasGroup& background;
    /// The window, which scales about its centre.
    Node& layout;
    /// The room inside the window's margins, under the ribbon.
    Node& body;
    Text& title;
    Button& hideButton;
};

/// Builds a modal window on `root`, which becomes a canvas of its own.
PopupFrame BuildPopupFrame(Node& root, std::string title, Vec2 size = theme::kPopupSize,
                           int sortingOrder = theme::kPopupOrder, Color ribbon = theme::kHeader);
/// Hands `window` the frame's backdrop, window and close button. What a press on the button does is left to the caller.
void AttachFrame(core::ModalWindow& window, const PopupFrame& frame);

}  // namespace sudsway::content
