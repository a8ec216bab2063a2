/*
 * Builds the game's buttons from one recipe. AddFace makes the image with its normal and grey
 * skins, and MakeButton adds the button and its effects to that image's node. AddButton and
 * AddRoundButton then read the height of the face and size the icon and the label from it. The
 * price, video and close buttons are calls to these two with a look filled in.
 */
#include "content/screens/kit/buttons.h"

#include "content/screens/kit/skins.h"
#include "meta/feedback/button_effects.h"
#include "meta/rewards/reward_views.h"

namespace sudsway::content {
namespace {

// As shares of the button's height.
constexpr float kIconShare = 0.6f;
constexpr float kLabelShare = 0.42f;
constexpr float kSidePaddingShare = 0.2f;
constexpr float kRoundIconShare = 0.62f;
constexpr float kRoundLiftShare = 0.055f;

/// The middle of the face lies above the middle of the button, which also has a lip and a shadow.
constexpr float kFaceLift = skin::kButtonLip / 2 + 4;
const Vec2 kCloseSize{120, 120};

// The same skin function draws both looks, so the grey face keeps the shape of the coloured one.
// `disabledWith` ties the face to its button, and the callers read the button back from there.
Image& AddFace(Node& parent, std::string name, const Placement& placement, Sprite (*skinOf)(Color), Color color) {
    Image& face = AddImage(parent, std::move(name), skinOf(color), placement);
    face.disabledWith = MakeButton(face);
    face.disabledSprite = skinOf(theme::kDisabled);
    return face;
}

// The icon's node is made even without a name, since ButtonParts holds a reference to it; it is
// merely disabled.
Image& AddOptionalIcon(Node& parent, const std::string& name, const Placement& placement) {
    Image& icon = AddImage(parent, "Icon", name.empty() ? Sprite{} : Sprite::Icon(name), placement);
    icon.SetEnabled(!name.empty());
    return icon;
}

}  // namespace

// Each call adds a Button and its effects to the node, so call it once for a graphic.
Button& MakeButton(Graphic& face) {
    face.raycastTarget = true;
    Button& button = face.node().Add<Button>();
    face.node().Add<meta::ButtonEffects>();
    return button;
}

ButtonParts AddButton(Node& parent, std::string name, const Placement& placement, const ButtonLook& look) {
    Image& face = AddFace(parent, std::move(name), placement, skin::Button, look.color);
    const float height = face.rect().rect().size().y;
    const float padding = height * kSidePaddingShare, iconSide = height * kIconShare;

    // A button 150 high has a padding of 30 and an icon 90 wide, so beside a label the icon's
    // middle lies 75 from the left edge and it spans 30 to 120.
    const Placement iconPlace = look.label.empty()
                                    ? Placement::At({0, kFaceLift}, Vec2{iconSide})
                                    : Placement::At({padding + iconSide / 2, kFaceLift}, Vec2{iconSide}, anchor::kLeft);
    Image& icon = AddOptionalIcon(face.node(), look.icon, iconPlace);

    const float taken = look.icon.empty() ? 0 : iconSide + theme::kGap / 2;
    // The label is stretched between the left and right edges, so its negative width is an inset.
    // Moving it by half of `taken` puts the whole of that on the left: the inset is padding +
    // taken there, and just the padding on the right.
    const Placement labelPlace{{taken / 2, kFaceLift}, {-2 * padding - taken, iconSide}, anchor::kLeft, anchor::kRight};
    Text& label = AddLabel(face.node(), look.label, labelPlace, std::min(height * kLabelShare, theme::kTitleText));
    return {*face.disabledWith, label, face, icon};
}

ButtonParts AddPriceButton(Node& parent, std::string name, const Placement& placement, std::string price,
                           std::string currencyIcon) {
    return AddButton(parent, std::move(name), placement, {std::move(price), std::move(currencyIcon)});
}

ButtonParts AddVideoButton(Node& parent, std::string name, const Placement& placement, std::string label) {
    const ButtonParts parts =
        AddButton(parent, std::move(name), placement, {std::move(label), "video", theme::kReward});
    auto& badge = parts.node().Add<meta::RewardedImage>();
    badge.imgRewarded = parts.icon;
    // The badge is given both pictures along with the icon, so it can change from one to the other
    // and back.
    badge.rewardedSprite = parts.icon.sprite;
    badge.skipTicketSprite = Sprite::Icon("ticket");
    return parts;
}

ButtonParts AddRoundButton(Node& parent, std::string name, const Placement& placement, const ButtonLook& look) {
    Image& face = AddFace(parent, std::move(name), placement, skin::RoundButton, look.color);
    // Only the height is read, so the placement should be square. A side of 120 gives an icon 74.4
    // wide, lifted by 6.6.
    const float side = face.rect().rect().size().y;
    Image& icon = AddOptionalIcon(face.node(), look.icon,
                                  Placement::At({0, side * kRoundLiftShare}, Vec2{side * kRoundIconShare}));
    const Placement caption = Placement::At({0, 6}, {side + theme::kMargin, theme::kSmallText}, anchor::kBottom);
    Text& label = AddLabel(face.node(), look.label, caption, theme::kSmallText);
    // The caption hangs below the face, and a press on it is one on the button; a button without one keeps its edge.
    label.raycastTarget = !look.label.empty();
    return {*face.disabledWith, label, face, icon};
}

ButtonParts AddCloseButton(Node& parent, Vec2 offset) {
    // The offset is that of the button's middle: at the default of -30, a button 120 wide reaches
    // 30 beyond the parent's corner on both sides.
    return AddRoundButton(parent, "Close", Placement::At(offset, kCloseSize, anchor::kTopRight),
                          {.icon = "close", .color = theme::kBad});
}

}  // namespace sudsway::content
