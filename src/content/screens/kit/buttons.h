#pragma once

#include "content/screens/kit/labels.h"
#include "platform/ui/button.h"

namespace sudsway::content {

struct ButtonLook {
    std::string label;
    /// Optional; it stands to the left of the label, or alone in the middle.
    std::string icon;
    /// Green buys and confirms; theme::kHeader is neutral and theme::kBad warns.
    Color color = theme::kGood;
};

/// The face lies on the button's own node, with the label and the icon as its children. It turns grey while the
/// button is not interactable.
struct ButtonParts {
    Button& button;
    Text& label;
    Image& face;
    /// Disabled when the button has none.
    Image& icon;

    Node& node() const { return button.node(); }
};

/// Makes any graphic, such as a card or a bare icon, a button. Every button of the game is made here.
Button& MakeButton(Graphic& face);

/// The placement must have a fixed height, which the label and the icon are sized by.
ButtonParts AddButton(Node& parent, std::string name, const Placement& placement, const ButtonLook& look);
/// Green, with a currency's icon before the price.
ButtonParts AddPriceButton(Node& parent, std::string name, const Placement& placement, std::string price,
                           std::string currencyIcon = "coin");
/// Orange, with the video badge, or a ticket while one would be spent instead.
ButtonParts AddVideoButton(Node& parent, std::string name, const Placement& placement, std::string label);
/// The look's label, if any, is a caption over the lower edge.
ButtonParts AddRoundButton(Node& parent, std::string name, const Placement& placement, const ButtonLook& look);
/// Named "Close", on the top right corner of `parent`.
ButtonParts AddCloseButton(Node& parent, Vec2 offset = {-30, -30});

}  // namespace sudsway::content
