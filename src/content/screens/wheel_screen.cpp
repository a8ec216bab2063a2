/*
 * Builds the prize wheel's panel, its introduction popup and its menu button, and wires them to
 * one WonderWheelManager. The manager is created first; most helpers take it and fill in the
 * fields for the part they build, while the introduction and the button come back as components to
 * be stored in it. The disc with its pins and the pointing arm are physics bodies under one 2D
 * world, so they can meet. Panel, popup and button all start inactive. AddWheel also makes a host
 * and hands it the manager, the button's holder and the money text.
 */
#include "content/screens/wheel_screen.h"

#include "content/models/particle_textures.h"
#include "content/models/wheel_pictures.h"
#include "content/screens/kit/kit.h"
#include "content/sounds/wheel_sounds.h"
#include "events/wheel/wheel_in_game.h"
#include "platform/effects/particle_system.h"

namespace sudsway::content {
namespace {

using events::ClipPlayer;
using events::WonderWheelManager;

/// Over the queue's popups, which know nothing of the wheel.
constexpr int kWheelOrder = theme::kPopupOrder + 10;
// The stand, the glow and the prize share this point, so they stay concentric when it moves.
const Vec2 kWheelCenter{0, 20};
constexpr float kArmHeight = 490;

// A sine over the given number of turns: a share of 0.25 gives 1 and 0.75 gives -1. With whole
// turns it is 0 at both ends, so a repeating clip has no jump.
float Swing(float share, float times = 1) {
    return std::sin(share * times * glm::two_pi<float>());
}

// Sets turn and scale together, so a clip that leaves the scale out also undoes the scale an
// earlier clip left behind.
void Tilt(Node& node, float degrees, float scale = 1) {
    node.SetLocalEuler({0, 0, degrees}).SetLocalScale(scale);
}

// A burst of 0 means an endless stream of 70 glints a second; a positive one means that many at
// once, without looping. The node starts inactive. Lifetimes run from half of the given seconds to
// all of them, so 0.45 gives 0.225 to 0.45.
Node& AddGlints(Node& parent, Vec2 position, int burst, FloatRange speed, float seconds) {
    auto& glints = AddRect(parent, "Glints", Placement::At(position, {})).SetActive(false).Add<ParticleSystem>();
    glints.loop = burst == 0;
    glints.rateOverTime = burst == 0 ? 70 : 0;
    if (burst > 0) glints.bursts = {{0, burst}};
    glints.shape = {.kind = EmitterShape::Kind::Circle, .radius = 30};
    glints.startLifetime = {seconds / 2, seconds};
    glints.startSpeed = speed;
    glints.startSize = {50, 110};
    glints.drag = 1.5f;
    glints.randomColors = {{0, theme::kMoney}, {1, kWhite}};
    // Full size at half of its life and nothing at the end, so a glint shrinks away and does not
    // blink out.
    glints.sizeOverLifetime = {{0.5f, 1}, {1, 0}};
    glints.material.texture = Sparkle();
    return glints.node();
}

// Two equal labels, the ink one first and lower by a twelfth of the font size, about 16 at size
// 190. Callers hold the one component on their parent instead of two texts.
events::CompoundText& AddShadowedLabel(Node& parent, const Placement& placement, float size) {
    Node& label = AddRect(parent, "Value", placement);
    AddLabel(label, "", Placement::At({0, -size / 12}, placement.size), size).color = theme::kInk;
    AddLabel(label, "", Placement::At({}, placement.size), size);
    return label.Add<events::CompoundText>();
}

void AddSlices(Node& disc, WonderWheelManager& wheel) {
    wheel.cashSprite = Sprite::Icon("coin");
    for (int index = 0; index < kWheelSlices; ++index) {
        const float angle = kSliceAngle * static_cast<float>(index);
        // The slice node has no size and sits at the disc's centre. Turning it carries its text
        // and icon, which are placed straight up from it, round to their sector.
        Node& slice = AddRect(disc, "Slice", Placement::At({}, {})).SetLocalEuler({0, 0, angle});
        auto& value = AddShadowedLabel(slice, Placement::At({0, 312}, {200, 90}), theme::kTitleText);
        // Entries are added in slice order, so an entry's index is its slice's index. The three
        // angles are the slice's middle and 10 degrees to either side: -10, 0 and 10 for the
        // first.
        wheel.wheelPartDatas.push_back({.ValueText = value, .Positions = {angle - 10, angle, angle + 10}});
        Image& icon = AddIcon(slice, "chest", Placement::At({0, 208}, Vec2{index == 0 ? 116.f : 96.f}));
        // The first slice keeps its larger chest and is left out here, so cashImages[0] belongs to
        // slice 1.
        if (index > 0) wheel.cashImages.emplace_back(icon);
        // Half a slice further on puts the pin on the border between two slices. The colliders
        // belong to the disc and turn with it.
        disc.Add<CircleCollider2D>(kPinRadius, OnWheel(angle + kSliceAngle / 2, kPinOrbit));
    }
}

// The triangle's wide side lies at the hinge and its tip 102 below, which is 490 - 102 = 388 above
// the wheel's centre. Changing the arm's height or shape changes how far it reaches among the
// pins.
void AddArm(Node& stand, WonderWheelManager& wheel) {
    Node& arm = AddImage(stand, "Arm", WheelPointer(), Placement::At({0, kArmHeight}, {240, 240})).node();
    auto& body = arm.Add<Body2D>(Body2D::Type::Static);
    body.hinge = Body2D::Hinge{};
    arm.Add<PolygonCollider2D>(std::vector<Vec2>{{-25, 0}, {25, 0}, {0, -102}});
    wheel.wheelArm = arm;
    // A point 30 below the hinge; mass centred there makes the arm hang tip down.
    wheel.armCenterOfMass = arm.AddChild("CenterOfMass", Vec3{0, -30, 0});
}

void AddDisc(Node& panel, WonderWheelManager& wheel) {
    Node& stand = AddRect(panel, "Stand", Placement::At(kWheelCenter, Vec2{kWheelRimSize}));
    // Disc and arm are both built under this node and so belong to the same world.
    stand.Add<World2D>();
    wheel.wheelSpinParticle =
        AddRays(stand, Placement::At({}, {1400, 1400})).node().SetActive(false).Add<CanvasGroup>();
    AddImage(stand, "Rim", WheelRim(), Placement::Fill());
    wheel.wheelAnimator = AddImage(stand, "Bulbs", WheelBulbs(), Placement::Fill()).node().Add<ClipPlayer>();
    // The first clip flips the bulbs between 0 and 15 degrees every 0.1 seconds, so the lights
    // seem to run. The second sets them back to 0, wherever the first was stopped.
    wheel.wheelAnimator->clips = {
        {"WheelAnim", {0.2f, [](Node& bulbs, float share) { Tilt(bulbs, share < 0.5f ? 0 : 15); }}},
        {"New State", {0.1f, [](Node& bulbs, float) { Tilt(bulbs, 0); }}}};

    Node& disc = AddImage(stand, "Disc", WheelFace(), Placement::At({}, Vec2{kWheelFaceSize})).node();
    // A kinematic body is moved by code and is not pushed back by what it hits, so the arm can't
    // slow the disc.
    disc.Add<Body2D>(Body2D::Type::Kinematic);
    AddSlices(disc, wheel);
    wheel.wheelSpiningImage = AddImage(disc, "Blur", WheelBlur(), Placement::Fill(), kWhite.WithAlpha(0));
    wheel.wheelPinImage = AddImage(disc, "Pins", WheelPins(), Placement::Fill());
    wheel.wheelSpinObjects = {disc};

    // The hub hangs on the stand and not on the disc, so its drop stays upright while the disc
    // turns.
    AddIcon(AddImage(stand, "Hub", skin::Dot(theme::kPanel), Placement::At({}, {170, 170})).node(), "drop",
            Placement::Fill(Vec2{32}));
    AddArm(stand, wheel);
}

// The big win's glints stay at the wheel's centre, while the value and the two flying effects
// share a carrier. The first of those streams without end and the second is a single burst of 16.
void AddPrize(Node& panel, WonderWheelManager& wheel) {
    wheel.bigWinParticles = {AddGlints(panel, kWheelCenter, 90, {600, 1800}, 2)};
    Node& carrier = AddRect(panel, "Prize", Placement::At(kWheelCenter, {}));
    wheel.claimedValueText = AddShadowedLabel(carrier, Placement::At({}, {640, 220}), 190);
    wheel.claimedValueText->node().SetActive(false);
    wheel.flyParticle = AddGlints(carrier, {}, 0, {40, 160}, 0.45f);
    wheel.flyParticleDoneParticle = AddGlints(carrier, {}, 16, {300, 600}, 0.5f);
}

void AddTitle(Node& panel, WonderWheelManager& wheel) {
    Node& holder = AddRect(panel, "Title", Placement::At({0, 680}, {760, 0}));
    AddRibbon(holder, "Lucky Wheel", 760, theme::kRare);
    wheel.title = holder.Add<ClipPlayer>();
    // The title sways by 1 degree over 3 seconds, or by 2 degrees over 0.3. The last clip pulses
    // the scale twice and fades: 1.175 at a share of 0.125, and back to 1 at the end.
    wheel.title->clips = {
        {"Idle", {3, [](Node& title, float share) { Tilt(title, Swing(share)); }}},
        {"Spin3", {0.3f, [](Node& title, float share) { Tilt(title, 2 * Swing(share)); }}},
        {"Win", {0.8f, [](Node& title, float share) { Tilt(title, 0, 1 + 0.2f * (1 - share) * Swing(share, 2)); }}}};
}

void AddRules(Node& panel, WonderWheelManager& wheel) {
    AddRoundButton(panel, "Info", Placement::At({-400, -600}, {120, 120}), {.icon = "info", .color = theme::kWater})
        .button.OnClick.Subscribe(&wheel, &WonderWheelManager::ShowPopup);
    Image& backdrop = AddImage(panel, "CloseRules", {}, Placement::Fill(), theme::kDim);
    // The full-size backdrop has to take touches to work as a button, and it keeps them from the
    // controls under it. The rules tile is added after it and lies on top.
    backdrop.raycastTarget = true;
    wheel.popupBG = backdrop.node().SetActive(false).Add<Button>();
    wheel.popup = AddTile(panel, "Rules", Placement::At({}, {820, 380})).node().SetActive(false);
    AddParagraph(*wheel.popup, "Watch a video to spin the wheel. Every slice wins, and your spins come back each day!",
                 Placement::Fill(Vec2{60}), 52);
}

/// Returns the money's text.
Text& AddMainPanel(Node& root, WonderWheelManager& wheel) {
    Node& panel = AddScreen(root, "WheelPanel", kWheelOrder).SetActive(false);
    wheel.mainPanel = panel;
    wheel.canvasGroup = panel.Add<CanvasGroup>();
    // The panel is both inactive and transparent, so showing it takes a change to each.
    wheel.canvasGroup->alpha = 0;
    AddImage(panel, "Backdrop", {}, Placement::Fill(), Color::Hex(0x1B2A78)).raycastTarget = true;
    AddImage(panel, "Glow", skin::Rays(), Placement::At(kWheelCenter, {1700, 1700}), theme::kWater.WithAlpha(0.35f));
    AddDisc(panel, wheel);
    AddTitle(panel, wheel);

    const PillParts money =
        AddPill(panel, "Money", Placement::At({225, -104}, theme::kPillSize, anchor::kTopLeft), "coin");
    wheel.oldBarFlyParticleTarget = money.icon.node();
    wheel.closeButton = AddCloseButton(panel, {-105, -104}).button;
    wheel.spinButton = AddVideoButton(panel, "Spin", Placement::At({0, -600}, {540, 170}), "Spin").button;
    wheel.spinCountText = AddLabel(panel, "", Placement::At({0, -730}, {800, 64}));
    // The holder is the text's own node, so switching it off hides just that line.
    wheel.spinCountTextHolder = wheel.spinCountText->node();
    AddPrize(panel, wheel);
    AddRules(panel, wheel);
    return money.label;
}

// The pointer sits at 180 + 440 / 2 = 400, on the top edge of the wheel's picture; move the two
// together.
events::WonderWheelStartPanel& AddIntroduction(Node& root) {
    Node& screen = AddRect(root, "WheelIntroduction").SetActive(false);
    const PopupFrame frame = BuildPopupFrame(screen, "Lucky Wheel", theme::kPopupSize, kWheelOrder, theme::kRare);
    AddRays(frame.body, Placement::At({0, 180}, {660, 660}));
    AddImage(frame.body, "Wheel", WheelIcon(), Placement::At({0, 180}, {440, 440}));
    AddImage(frame.body, "Pointer", WheelPointer(), Placement::At({0, 400}, {150, 150}));
    AddParagraph(frame.body, "Spin every day and win piles of coins!", Placement::At({0, -170}, {700, 150}), 52);

    auto& panel = screen.Add<events::WonderWheelStartPanel>();
    panel.window = frame.layout;
    panel.closeButton = frame.hideButton;
    panel.letsGoButton =
        AddButton(frame.body, "LetsGo", Placement::At({0, 80}, theme::kButtonSize, anchor::kBottom), {"Let's go!"})
            .button;
    return panel;
}

events::WonderWheelMainButton& AddMainButton(Node& holder) {
    const ButtonParts parts = AddRoundButton(holder, "Wheel", Placement::At({}, theme::kRoundButtonSize),
                                             {.label = "Wheel", .icon = "star", .color = theme::kRare});
    Node& node = parts.node().SetActive(false);
    // The round button takes an icon by name, so the star only fills the place until the wheel's
    // own picture replaces it.
    parts.icon.sprite = WheelIcon();
    node.Add<events::PointerEventTrigger>();
    node.Add<events::ButtonBounce>().SetTargetRectTransform(parts.icon.node());

    auto& button = node.Add<events::WonderWheelMainButton>();
    button.icon = parts.icon.node().Add<ClipPlayer>();
    // The first clip makes two whole turns, fast and then slowing: halfway through it has already
    // done 630 of the 720 degrees. It ends upright, where the idle sway of 12 degrees begins.
    button.icon->clips = {
        {"animation", {1.5f, [](Node& icon, float share) { Tilt(icon, -720 * Evaluate(Ease::OutCubic, share)); }}},
        {"Idle", {1, [](Node& icon, float share) { Tilt(icon, 12 * Swing(share)); }}}};
    // The plus waits hidden 180 to the left, with the icon's rectangle as its target.
    button.mainButtonPlus = AddIcon(node, "plus", Placement::At({-180, 0}, {70, 70})).rect();
    button.mainButtonPlus->node().SetActive(false);
    button.mainButtonPlusTarget = parts.icon.rect();
    button.mainButtonPlusParticle = AddGlints(node, {}, 10, {200, 400}, 0.5f);
    return button;
}

void AddSounds(WonderWheelManager& wheel) {
    wheel.audioSource = wheel.node().Add<AudioSource>();
    wheel.spinSound = sound::WheelSpin();
    wheel.spinStartSound = sound::WheelStart();
    wheel.jackpotSound = sound::WheelJackpot();
    wheel.pointEarnedSound = sound::WheelWin();
    wheel.pointFlyCompleteSound = sound::WheelPaid();
}

}  // namespace

// The holder stays active while the button inside it starts hidden, so the button's place can be
// arranged on its own. The result holds references, so it must not outlive the nodes.
WheelParts AddWheelScreens(Node& scene, Node& buttonParent) {
    Node& root = scene.AddChild("WonderWheel");
    auto& wheel = root.Add<WonderWheelManager>();
    Node& holder = AddRect(buttonParent, "WheelButtonHolder", Placement::At({}, theme::kRoundButtonSize));
    wheel.mainButton = AddMainButton(holder);
    Text& money = AddMainPanel(root, wheel);
    wheel.startPanel = AddIntroduction(root);
    AddSounds(wheel);
    return {wheel, holder, money};
}

void AddWheel(Node& scene, Node& buttonParent) {
    const WheelParts parts = AddWheelScreens(scene, buttonParent);
    auto& host = scene.AddChild("WonderWheelHost").Add<events::WonderWheelHelper>();
    host.wonderWheelManager = parts.manager;
    host.buttonHolder = parts.buttonHolder;
    host.m_CurrencyText = parts.money;
}

}  // namespace sudsway::content
