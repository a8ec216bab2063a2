/*
 * Builds the card that floats over a parking spot and fills in the references that RentalCarUI
 * works with. The canvas holds a lock and a sheet, and the sheet holds one group of controls for
 * each thing that the car can wait for: a rent choice, a wash, a running clock or a collection.
 * These groups share one place, kStage, and start hidden or inactive, so that they can take turns
 * there. LockFraming works by itself in each frame and fades the lock near the sides of the
 * screen.
 */
#include "content/screens/rental_card.h"

#include "content/screens/kit/kit.h"
#include "content/templates/small_effects.h"
#include "meta/feedback/button_effects.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace sudsway::content {
namespace {

using meta::RentalCarUI;

const Vec3 kCardPosition{0, 9.2f, 0};
constexpr float kWorldScale = 0.0118f;
const Vec2 kCardSize{900, 400};
const Vec2 kChoiceSize{270, 240};
/// The room for whatever the car waits for.
const Placement kStage = Placement::At({0, -36}, {850, 250});

// The title's middle is 62 above the button's, so its 70 units of height reach from 27 to 97,
// under the top edge at 120.
void PutTitleOnTop(const ButtonParts& parts) {
    parts.label.rect().Place(Placement::At({0, 62}, {230, 70}));
    parts.label.fontSize = theme::kButtonText;
}

/// A tall button with a word on top, and room below it.
ButtonParts AddChoice(Node& parent, std::string name, std::string title, Color color) {
    const ButtonParts parts =
        AddButton(parent, std::move(name), Placement::At({}, kChoiceSize), {std::move(title), "", color});
    PutTitleOnTop(parts);
    return parts;
}

// The icon is 110 high around -28, so it ends at 27, just where the title begins. A larger icon
// would run into the word.
void PutIconUnderTitle(const ButtonParts& parts, std::string_view icon) {
    parts.icon.sprite = Sprite::Icon(icon);
    parts.icon.SetEnabled(true);
    parts.icon.rect().Place(Placement::At({0, -28}, {110, 110}));
}

// Serves both as the function for new options and, called directly, for the tutorial's option. The
// title is empty here because the label is handed over as the duration's text.
meta::RentButton& BuildRentButton(Node& root) {
    root.Add<RectTransform>(Placement::At({}, kChoiceSize));
    const ButtonParts parts = AddChoice(root, "Rent", "", theme::kGood);
    AddIcon(parts.node(), "car", Placement::At({0, -28}, {110, 110}));
    // Centred on the same point as the car and added after it, so the payout lies across the car
    // while it is shown.
    Node& payout = AddImage(parts.node(), "Payout", skin::Rounded(30), Placement::At({0, -28}, {230, 100}),
                            theme::kGood.Shaded(-0.45f))
                       .node();
    AddIcon(payout, "coin", Placement::At({42, 0}, {64, 64}, anchor::kLeft));

    auto& option = root.Add<meta::RentButton>();
    option.btn = parts.button;
    option.txtDuration = parts.label;
    option.rewardInfoArea = payout;
    option.txtReward = AddLabel(payout, "", Placement::At({32, 0}, {146, 70}), 54);
    return option;
}

// The node stays active, so its layout and effects go on while it is unseen. Alpha alone would not
// be enough: groups lie on top of each other at kStage, and an unseen button could take a press
// meant for another.
CanvasGroup& AsHiddenLayout(Node& node) {
    auto& group = node.Add<CanvasGroup>();
    group.alpha = 0;
    group.SetInteractive(false);
    return group;
}

void AddRentOptions(RentalCarUI& card) {
    Node& row = AddRow(*card.sheet, kStage);
    card.rentButtonsLayout = AsHiddenLayout(row);
    card.rentButtonTemplate = BuildRentButton;
    // This option is a real node in the row, unlike the template above, which is a function. It is
    // inactive, so that it doesn't show beside the ordinary options.
    card.tutorialRentButton = BuildRentButton(row.AddChild("TutorialOption").SetActive(false));
}

/// The video button of a timed wash lies over its clock.
void AddCountdown(RentalCarUI& card) {
    Node& well = AddWell(*card.sheet, kStage).node().SetActive(false);
    card.TimeRemainingContainer = well;
    card.txtTimeTitle = AddPanelLabel(well, "", Placement::At({-135, 62}, {500, 70}), theme::kButtonText);
    card.txtTimeTitle->color = theme::kHeader;
    card.txtTimeRemaining = AddPanelLabel(well, "", Placement::At({-135, -36}, {500, 130}), theme::kHugeText);
    AddIcon(well, "clock", Placement::At({-140, 0}, {170, 170}, anchor::kRight));
}

void AddWashButtons(RentalCarUI& card) {
    Node& row = AddRow(*card.sheet, kStage);
    // Buttons gather at the right end, so a video button left alone there comes to lie over the
    // clock.
    row.Require<LayoutGroup>().alignment = anchor::kRight;
    card.washButtonsLayout = AsHiddenLayout(row);

    const ButtonParts byHand = AddChoice(row, "HandWash", "Wash", theme::kGood);
    PutIconUnderTitle(byHand, "hose");
    card.btnWashManual = byHand.button;

    const ButtonParts timed = AddChoice(row, "AutoWash", "Auto", theme::kHeader);
    // A clock of 66 units instead of the usual 110 leaves room for the duration below it.
    AddIcon(timed.node(), "clock", Placement::At({0, -2}, {66, 66}));
    card.txtButtonWashDuration = AddLabel(timed.node(), "", Placement::At({0, -60}, {230, 52}));
    card.btnWashAuto = timed.button;

    const ButtonParts video = AddVideoButton(row, "Video", Placement::At({}, kChoiceSize), "Instant");
    PutTitleOnTop(video);
    PutIconUnderTitle(video, "video");
    card.btnWashRw = video.button;
}

void AddCollectButton(RentalCarUI& card) {
    Node& layout = AddRect(*card.sheet, "CollectLayout", kStage);
    card.collectLayout = AsHiddenLayout(layout);
    meta::Pulse(layout);

    // Coin and amount stand side by side under the title: the coin spans -180 to -80 and the
    // amount -70 to 190, which leaves 10 units between them.
    const ButtonParts collect = AddButton(layout, "Collect", Placement::At({}, {640, kChoiceSize.y}), {"Collect"});
    PutTitleOnTop(collect);
    AddIcon(collect.node(), "coin", Placement::At({-130, -28}, {100, 100}));
    card.collectButton = collect.button;
    card.txtCollectAmount = AddLabel(collect.node(), "", Placement::At({60, -28}, {260, 110}), 100);
}

/// It hangs over the card's lower edge.
void AddUpgradeButton(RentalCarUI& card) {
    const ButtonParts parts = AddButton(*card.sheet, "Upgrade", Placement::At({0, -66}, {560, 160}, anchor::kBottom),
                                        {.icon = "arrow_up", .color = theme::kRare});
    parts.icon.rect().Place(Placement::At({76, 12}, {90, 90}, anchor::kLeft));
    parts.label.rect().Place(Placement::At({10, 12}, {280, 80}));
    card.btnUpgrade = parts.node().SetActive(false).Add<meta::CarUpgradeButton>();
    card.btnUpgrade->btn = parts.button;
    // The button is made without a word, and its label serves as the price.
    card.btnUpgrade->txtPrice = parts.label;
    card.btnUpgrade->imgMoney = AddIcon(parts.node(), "coin", Placement::At({-76, 12}, {80, 80}, anchor::kRight));
}

const Vec2 kLockSize{600, 300};
/// In canvas units: a lock fades out as it comes this near a side of the screen, so that the next spot peeks in as
/// an empty bay and never with a cut text.
constexpr float kSideFade = theme::kMargin;

/// Shows a lock only while the whole of it is on the screen.
class LockFraming final : public Component {
public:
    Ref<CanvasGroup> group;

private:
    // Runs late in the frame, so that it measures the lock after ordinary updates have moved
    // things. Without a main camera the last alpha stays.
    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        // Half the lock's width along its own sideways axis, in world units. At the card's scale
        // on an unscaled spot this is 300 * 0.0118 = 3.54.
        const Vec3 half = node().rotation() * Vec3{kLockSize.x / 2 * node().worldScale().x, 0, 0};
        const Vec3 left = camera->WorldToScreen(node().position() - half);
        const Vec3 right = camera->WorldToScreen(node().position() + half);
        // The smaller of the two distances to the screen's sides. With edges at 30 and 500 on a
        // screen 1080 wide it is min(30, 580) = 30. It turns negative once an edge is outside. The
        // ends are sorted first, as a turned lock may have its left end on the right.
        const float room = std::min(std::min(left.x, right.x), Screen::Size().x - std::max(left.x, right.x));
        // A point behind the camera has no useful x, so both ends must be in front. Otherwise
        // alpha grows evenly from 0 at the screen's side to 1 at kSideFade.
        group->alpha = left.z > 0 && right.z > 0 ? Clamp01(room / kSideFade) : 0.f;
    }
};

Node& AddLock(Node& canvas) {
    Node& tile = AddTile(canvas, "Lock", Placement::At({0, -440}, kLockSize)).node();
    AddIcon(tile, "lock", Placement::At({0, 66}, {120, 120}));
    AddParagraph(tile, "Wash the car at the end of a level to park it here", Placement::At({0, -60}, {520, 120}));
    // LateUpdate relies on the group, so it is set as soon as the component is added.
    tile.Add<LockFraming>().group = tile.Add<CanvasGroup>();
    return tile;
}

}  // namespace

RentalCarUI& AddRentalCard(Node& spot) {
    Node& canvas = AddRect(spot, "Card", Placement::At({}, kCardSize));
    canvas.SetLocalPosition(kCardPosition).SetLocalScale(kWorldScale).Add<Canvas>(Canvas::Mode::World).facesCamera =
        true;

    auto& card = canvas.Add<RentalCarUI>();
    card.lockObject = AddLock(canvas);
    card.sheet = AddCard(canvas, "Sheet", Placement::At({}, kCardSize), "Rental Car").node().SetActive(false);
    // The helpers from here on build on card.sheet, so it must be set first. The countdown must
    // come before the wash buttons, or its clock would lie over the video button.
    AddCountdown(card);
    AddRentOptions(card);
    AddWashButtons(card);
    AddCollectButton(card);
    AddUpgradeButton(card);
    // Hangs on the spot and not on the canvas, so its speeds and sizes are in world units and
    // escape the canvas's small scale.
    card.collectParticles = AddSpray(spot, "Coins", kUp * 3.f,
                                     {.color = theme::kMoney,
                                      .burst = 30,
                                      .speed = {7, 13},
                                      .size = {0.5f, 0.8f},
                                      .lifetime = {0.8f, 1.2f},
                                      .angle = 45,
                                      .gravity = 2});
    return card;
}

}  // namespace sudsway::content
