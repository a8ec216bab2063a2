/*
 * Builds the battle pass's popup and its button beside the menu, and joins the two. The popup's
 * root carries both the controller and the popup component; the parts inside the window are built
 * in turn, and their bars, texts and nodes are handed to those components. The ladder has to come
 * first of these, since it supplies the free pass's view, through which the popup, the current
 * tier and the button are connected. Tier labels start empty, for the components that hold them.
 */
#include "content/screens/battle_pass_screen.h"

#include "content/models/particle_textures.h"
#include "content/screens/battle_pass_ladder.h"
#include "content/screens/kit/kit.h"
#include "events/battle_pass/battle_pass_button.h"
#include "events/battle_pass/battle_pass_name.h"
#include "meta/hud/ui.h"
#include "platform/effects/particle_system.h"

namespace sudsway::content {
namespace {

using events::BattlePassController;
using events::ProgressPopup;

const Vec2 kWindowSize{980, 1540};
const Vec2 kButtonSlotSize{160, 170};
/// The room above the ladder, in the window's body.
constexpr float kHeadHeight = 300;

// Returns the label and not the star, as callers only need the text. The label scales with the
// star: a star of 124 gets a text box of about 69 and letters of 52, set 5 below its middle, and
// one of 72 gets about 40, 30 and 3.
Text& AddTierStar(Node& parent, const Placement& placement) {
    Image& icon = AddIcon(parent, "star", placement);
    // It stands out over the corner of what it marks, and a press on it is one on that.
    icon.raycastTarget = true;
    Node& star = icon.node();
    const Vec2 size = placement.size;
    return AddLabel(star, "", Placement::At({0, -size.y * 0.04f}, size * 0.56f), size.y * 0.42f);
}

void AddSeasonTimer(Node& body, BattlePassController& controller) {
    const PillParts timer = AddPill(body, "SeasonTimer", Placement::At({0, -36}, {300, 66}, anchor::kTop), "clock");
    // The counter sits on the label's own node, while the controller gets both the whole pill and
    // its text.
    timer.label.node().Add<events::TimeCounterBattlePass>();
    controller.timerBattlePass = timer.node();
    controller.timerText = timer.label;
}

events::BattlePassInfoContainer& AddCurrentTier(Node& body) {
    // With its middle 66 to the left, the bar ends 244 right of the body's middle and the star on
    // its end reaches 306, which leaves the corner beyond to the info button.
    const BarParts bar = AddBar(body, Placement::At({-66, -140}, {620, 76}, anchor::kTop), theme::kMoney);
    AddIcon(bar.node(), "chest", Placement::At({0, 4}, {110, 110}, anchor::kLeft));
    auto& info = bar.node().Add<events::BattlePassInfoContainer>();
    info.fillBar = bar.fill;
    info.xpProgressCount = bar.label;
    info.tierCount = AddTierStar(bar.node(), Placement::At({0, 4}, {124, 124}, anchor::kRight));
    return info;
}

void AddColumnTitle(Node& body, std::string title, float x, Color color) {
    // Titles 320 wide, set 250 to either side, reach from 90 to 410, so 180 stays free between
    // them above the progress column.
    Image& plate = AddImage(body, "ColumnTitle", skin::Rounded(32), Placement::At({x, -254}, {320, 64}, anchor::kTop));
    plate.color = color;
    AddLabel(plate.node(), std::move(title), Placement::Fill({theme::kGap, 0}));
}

/// It covers the window's body, and leaves the close button within reach.
void AddSeasonClaim(Node& body, BattlePassController& controller) {
    Image& cover = AddImage(body, "SeasonClaim", skin::Rounded(30), Placement::Fill({-20, -10}), theme::kPanel);
    // While it shows, it takes the presses meant for the ladder and the info button beneath it.
    cover.raycastTarget = true;
    Node& panel = cover.node().SetActive(false);
    controller.claimBattlePassUI = panel;

    AddLabel(panel, "The season is over!", Placement::At({0, 560}, {800, 110}), 90);
    AddRays(panel, Placement::At({0, 120}, {800, 800}));
    AddIcon(panel, "chest", Placement::At({0, 120}, {420, 420}));
    AddParagraph(panel, "Claim every reward you have reached, and start the new season's climb.",
                 Placement::At({0, -350}, {760, 140}));
    AddButton(panel, "Continue", Placement::At({0, 170}, theme::kButtonSize, anchor::kBottom), {"Claim"})
        .button.OnClick.Subscribe(&controller, &BattlePassController::ClaimBattlePassRewards);
}

ProgressPopup& AddPopup(Node& scene) {
    Node& root = scene.AddChild("BattlePass");
    const PopupFrame frame =
        BuildPopupFrame(root, std::string(events::kBattlePassName), kWindowSize, theme::kPopupOrder, theme::kRare);
    auto& controller = root.Add<BattlePassController>();
    auto& popup = root.Add<ProgressPopup>();
    AttachFrame(popup, frame);
    popup.HideButtonDelay = 1;
    popup.WaitUntilRewarded = false;
    // The close button has two handlers: one hides this popup, the other is called without an
    // object but is subscribed under the popup too.
    frame.hideButton.OnClick.Subscribe(&popup, &ProgressPopup::Hide);
    frame.hideButton.OnClick.Subscribe(&popup, ProgressPopup::EndBattlePassTimeCounter);

    // The inset takes 150 off the top and the bottom, and the shift down by 150 gives the lower
    // part back. The ladder's bottom edge thus meets the body's, and the whole 300 is free above
    // it.
    Placement below = Placement::Fill({0, kHeadHeight / 2});
    below.position.y = -kHeadHeight / 2;
    AddPassLadder(AddWell(frame.body, below).node(), Placement::Fill({0, 8}), controller);
    // AddPassLadder sets `freeBP`, so this line and the next must follow it.
    popup.battlePassContainer = controller.freeBP;
    controller.freeBP->battlePassInfo = AddCurrentTier(frame.body);
    AddColumnTitle(frame.body, "Free", -kPassColumnOffset, theme::kWater);
    AddColumnTitle(frame.body, "Premium", kPassColumnOffset, theme::kRare);
    AddSeasonTimer(frame.body, controller);
    const Placement infoPlace = Placement::At({-56, -136}, {120, 120}, anchor::kTopRight);
    popup.infoButton = AddRoundButton(frame.body, "Info", infoPlace, {.icon = "info", .color = theme::kHeader}).button;
    // Added last, so that it lies over the parts put in the body before it.
    AddSeasonClaim(frame.body, controller);
    return popup;
}

ParticleSystem& AddGlints(Node& parent) {
    auto& glints = parent.AddChild("Glints").Add<ParticleSystem>();
    // Adding them to the scene does not start them; they wait to be played. At 7 a second, each
    // living 0.6 to 0.9 seconds, about five show at a time.
    glints.playOnEnable = false;
    glints.simulationSpace = Space::Self;
    glints.shape = {.kind = EmitterShape::Kind::Circle, .radius = 70};
    glints.rateOverTime = 7;
    glints.startLifetime = {0.6f, 0.9f};
    glints.startSpeed = {20, 50};
    glints.startSize = {36, 60};
    glints.randomColors = {{0, kWhite}, {1, theme::kMoney}};
    glints.sizeOverLifetime = {{0, 0}, {0.3f, 1}, {1, 0}};
    glints.material.texture = Sparkle();
    return glints;
}

/// The column goes when the level starts and the button has to stay, so it only keeps its place there.
Node& AddButtonRoot(const MenuParts& menu) {
    // An empty rectangle that moves the column's other entries down by one place. Without an
    // available pass the column keeps no such gap, though the button's root is still made.
    if (events::IsBattlePassAvailable()) {
        AddRect(menu.leftColumn, "PassSlot", Placement::At({}, kButtonSlotSize)).SetSiblingIndex(0);
    }
    const auto& column = menu.leftColumn.Require<RectTransform>();
    // The middle of the column's top place: in a column 900 high it is (900 - 170) / 2 = 365 above
    // the column's middle. This holds while the column's position is that of its middle, measured
    // from the same corner as the root's.
    const Vec2 top = column.anchoredPosition() + Vec2{0, (column.sizeDelta().y - kButtonSlotSize.y) / 2};
    Node& root =
        AddRect(*menu.root.parent(), "BattlePassButton", Placement::At(top, kButtonSlotSize, anchor::kTopLeft));
    // Right after the menu among its siblings, so it is drawn over the menu but under what comes
    // later.
    root.SetSiblingIndex(menu.root.siblingIndex() + 1);
    return root;
}

events::BattlePassButton& AddPassButton(const MenuParts& menu) {
    Node& root = AddButtonRoot(menu);
    auto& button = root.Add<events::BattlePassButton>();
    button.layout = root.Add<CanvasGroup>();

    const Placement facePlace =
        Placement::At({0, -theme::kRoundButtonSize.y / 2}, theme::kRoundButtonSize, anchor::kTop);
    const ButtonParts face = AddRoundButton(root, "Pass", facePlace, {.icon = "chest", .color = theme::kWater});
    button.buttonBackground = face.face;
    button.tierCount = AddTierStar(face.node(), Placement::At({4, -12}, {72, 72}, anchor::kTopLeft));

    const BarParts bar = AddBar(root, Placement::At({0, 28}, {160, 48}, anchor::kBottom), theme::kMoney);
    button.fillBar = bar.fill;
    button.xpProgressCount = bar.label;
    Image& backingImage =
        AddImage(root, "Backing", skin::Rounded(30), Placement::At({0, 28}, {172, 60}, anchor::kBottom));
    // A press on the bar would otherwise start the run behind it.
    backingImage.raycastTarget = true;
    Node& backing = backingImage.node();
    // Added after the face and the bar, it would cover them; index 0 puts it behind both. At 172
    // by 60 around a bar of 160 by 48, it shows as a rim of 6.
    backing.SetSiblingIndex(0);
    button.backgroundBar = backing;

    button.firstDisplayObjects = {AddNotificationDot(face.node()).node()};
    button.collectableParticle = AddGlints(root);
    return button;
}

}  // namespace

ProgressPopup& AddBattlePass(Node& scene, const MenuParts& menu, meta::UI& ui) {
    ProgressPopup& popup = AddPopup(scene);
    // From here the links go both ways: the button gets the popup, and the free pass's view gets
    // the button. That view exists only once AddPopup has returned.
    events::BattlePassButton& button = AddPassButton(menu);
    button.popup = popup;
    popup.battlePassContainer->battlePassButton = button;
    ui.battlePassButton = button.node();
    return popup;
}

}  // namespace sudsway::content
