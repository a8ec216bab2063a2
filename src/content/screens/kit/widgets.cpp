/*
 * Builds small readouts and controls from the kit's images and labels. Bars and pills measure
 * their own rectangle first and derive insets, icon and text size from its height, so one function
 * serves several sizes. Those values are worked out once, while building, and do not follow a
 * later change of size. The input field and the tooltip also wire their pieces into a component
 * that runs them.
 */
#include "content/screens/kit/widgets.h"

#include "content/screens/kit/panels.h"
#include "content/screens/kit/skins.h"

namespace sudsway::content {
namespace {

// As shares of the piece's height.
constexpr float kBarRimShare = 0.11f;
constexpr float kBarLabelShare = 0.62f;
constexpr float kPillIconShare = 1.25f;
constexpr float kPillLabelShare = 0.62f;

const Vec2 kDotSize{60, 60};

}  // namespace

BarParts AddBar(Node& parent, const Placement& placement, Color color) {
    Image& track = AddImage(parent, "Bar", skin::BarTrack(), placement);
    const float height = track.rect().rect().size().y;
    // The track's rim is 11 of its picture's 100, and the inset takes the same share of the real
    // height, so the fill sits inside the rim.
    Image& fill = AddImage(track.node(), "Fill", skin::BarFill(color), Placement::Fill(Vec2{height * kBarRimShare}));
    fill.fillAmount = 0;
    // Low bars keep readable text: a height of 40 would give 24.8 and gets 30 instead, while a
    // height of 84 gives about 52.
    const float textSize = std::max(height * kBarLabelShare, theme::kSmallestText);
    return {track, fill, AddLabel(track.node(), "", Placement::Fill({theme::kGap, 0}), textSize)};
}

PillParts AddPill(Node& parent, std::string name, const Placement& placement, std::string_view icon, std::string text) {
    Image& face = AddImage(parent, std::move(name), skin::BarTrack(), placement);
    const float height = face.rect().rect().size().y;
    const float iconSide = height * kPillIconShare, iconX = height * 0.4f;
    const float left = iconX + iconSide / 2, right = height / 3;

    // An even inset and a sideways shift add up to uneven margins. A pill of 290 by 84 has an icon
    // of 105 centred at 33.6, so `left` is 86.1 and `right` is 28. The inset of 57.05 and the
    // shift of 29.05 then make the label run from 86.1 to 262, clear of the icon.
    Placement labelPlace = Placement::Fill({(left + right) / 2, 0});
    labelPlace.position.x = (left - right) / 2;
    Text& label = AddLabel(face.node(), std::move(text), labelPlace, height * kPillLabelShare);
    return {face, label, AddIcon(face.node(), icon, Placement::At({iconX, 0}, Vec2{iconSide}, anchor::kLeft))};
}

DotParts AddNotificationDot(Node& parent, std::string text) {
    // The centre lies 14 inside both edges, so with a radius of 30 the dot stands out by 16.
    const Placement corner = Placement::At({-14, -14}, kDotSize, anchor::kTopRight);
    Image& face = AddImage(parent, "Notification", skin::Dot(theme::kBad), corner);
    // It stands out over the corner of what it marks, and a press on it is one on that.
    face.raycastTarget = true;
    Text& label = AddLabel(face.node(), std::move(text), Placement::Fill(Vec2{11}), theme::kSmallText);
    label.outlineColor = kClear;
    return {face, label};
}

InputField& AddInputField(Node& parent, std::string name, const Placement& placement, std::string placeholder) {
    Image& well = AddImage(parent, std::move(name), skin::Well(theme::kPanelShade), placement);
    well.raycastTarget = true;
    const Placement inside = Placement::Fill({theme::kMargin, 0});
    auto& field = well.node().Add<InputField>();
    // The label and the placeholder share one place and one alignment, so typed text appears
    // exactly where the hint stood.
    field.label = AddPanelLabel(well.node(), "", inside);
    field.placeholder = AddPanelLabel(well.node(), std::move(placeholder), inside);
    field.placeholder->color.a = 0.45f;
    field.label->alignment = field.placeholder->alignment = anchor::kLeft;
    return field;
}

Tooltip& AddTooltip(Node& parent, std::string text) {
    Image& area = AddImage(parent, "Tooltip", {}, Placement::Fill(), kClear);
    area.raycastTarget = true;

    Image& bubble = AddTile(area.node(), "Bubble", {{0, 10}, {}, anchor::kTop, anchor::kTop, anchor::kBottom}, kWhite);
    bubble.node().SetActive(false);
    // A canvas of its own lifts the bubble over popups and dialogs, whose orders are lower, and
    // ignoring masks keeps it whole when its parent is inside a clipped list.
    auto& canvas = bubble.node().Add<Canvas>(Canvas::Mode::Overlay, theme::kTooltipOrder);
    canvas.ignoresMasks = true;
    const Placement arrow = Placement::At({0, 8}, {60, 44}, anchor::kBottom);

    auto& tooltip = area.node().Add<Tooltip>();
    tooltip.bubble = bubble.rect();
    // The arrow is a child of the bubble, so it is shown and hidden along with it.
    tooltip.arrow = AddImage(bubble.node(), "Arrow", skin::TileArrow(kWhite), arrow).rect();
    tooltip.padding = Vec2{theme::kMargin};
    // The tile's face lies above its middle.
    Node& face = AddRect(bubble.node(), "Face", Placement::At({0, 9}, {}));
    tooltip.body = AddParagraph(face, std::move(text), Placement::Fill(), theme::kSmallText);
    return tooltip;
}

}  // namespace sudsway::content
