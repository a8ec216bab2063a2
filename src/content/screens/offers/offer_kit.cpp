/*
 * Makes the shared parts of the offer windows and places them from the edges of a window's body,
 * so that one set serves windows of different heights. Prize pictures, tags and stat figures start
 * empty, for the popup that receives them.
 */
#include "content/screens/offers/offer_kit.h"

namespace sudsway::content {
namespace {

const Vec2 kOfferButtonSize{540, 160};
const Vec2 kStatLineSize{740, 84};
// A prize of 520 gets rays 650 across, so they show around its edge.
constexpr float kRaysShare = 1.25f;

}  // namespace

PopupFrame FramePopup(core::Popup& popup, std::string title, float height, Color ribbon) {
    const PopupFrame frame =
        BuildPopupFrame(popup.node(), std::move(title), {theme::kPopupSize.x, height}, theme::kPopupOrder, ribbon);
    AttachFrame(popup, frame);
    frame.hideButton.OnClick.Subscribe(&popup, &core::Popup::Hide);
    return frame;
}

Button& AddOfferButton(Node& body, std::string label) {
    // Placed by its centre, so half its height, 80, sets its lower edge on the body's foot. The
    // button is centred in the slot, which can then be scaled without touching the button's own
    // scale.
    Node& slot =
        AddRect(body, "VideoSlot", Placement::At({0, kOfferButtonSize.y / 2}, kOfferButtonSize, anchor::kBottom));
    return AddVideoButton(slot, "Video", Placement::At({}, kOfferButtonSize), std::move(label)).button;
}

Image& AddPrize(Node& body, float depth, float size) {
    AddRays(body, Placement::At({0, -depth}, Vec2{size * kRaysShare}, anchor::kTop));
    return AddImage(body, "Prize", {}, Placement::At({0, -depth}, Vec2{size}, anchor::kTop));
}

Text& AddTag(Node& parent, const Placement& placement, Color color) {
    Node& tag = AddTile(parent, "Tag", placement, color).node();
    return AddLabel(tag, "", Placement::At({0, 6}, placement.size - Vec2{50, 30}), 54);
}

meta::BonusStatUI& AddStatLine(Node& parent, float height, std::string_view icon) {
    const Placement place = Placement::At({0, height}, kStatLineSize, anchor::kBottom);
    Node& line = AddImage(parent, "Stat", skin::Rounded(30), place, theme::kHeader).node();
    AddIcon(line, icon, Placement::At({54, 0}, {76, 76}, anchor::kLeft));

    auto& stat = line.Add<meta::BonusStatUI>();
    stat.txtName = AddLabel(line, "", Placement::At({260, 0}, {310, 60}, anchor::kLeft));
    stat.txtName->alignment = anchor::kLeft;
    stat.txtOldValue = AddLabel(line, "", Placement::At({-265, 0}, {110, 60}, anchor::kRight));
    stat.seperator = AddIcon(line, "arrow_up", Placement::At({-180, 0}, {48, 48}, anchor::kRight)).node();
    // The icon points up; a quarter turn clockwise makes it point from the old value on its left
    // to the new one on its right.
    stat.seperator->SetLocalEuler({0, 0, -90});
    stat.txtValue = AddLabel(line, "", Placement::At({-84, 0}, {130, 70}, anchor::kRight), 56);
    return stat;
}

}  // namespace sudsway::content
