/*
 * Assembles the upgrade popups from the offer kit and stores in them what they work with: the
 * upgrade track, pictures, labels and, for some, a catalogue. The window comes first, since the
 * other parts hang on its body. The bottle and washer offers compare an old and a new side with an
 * arrow between, while those for hose, water and hands show just the new thing. The washer's
 * confirmation has no track, and a separate menu button is tied to the washer offer.
 */
#include "content/screens/offers/upgrade_offer_screens.h"

#include "content/data/catalogues.h"
#include "content/models/equipment_pictures.h"
#include "content/screens/offers/offer_kit.h"
#include "content/templates/hand_skins.h"
#include "core/audio/audio_manager.h"
#include "core/remote_variables.h"
#include "meta/feedback/button_effects.h"
#include "meta/scenery/movers.h"

namespace sudsway::content {
namespace {

const Vec2 kLevelTagSize{300, 96};
/// The lowest line of figures lies just over the button.
constexpr float kFirstStatHeight = 242, kStatSpacing = 94;
/// Of the old and the new thing's pictures, from the top of the window's body.
constexpr float kCompareDepth = 290;

PopupFrame FrameOffer(meta::UpgradeOfferPopup& popup, meta::UpgradeData& track, std::string title, float height,
                      Color ribbon = theme::kHeader) {
    const PopupFrame frame = FramePopup(popup, std::move(title), height, ribbon);
    popup.upgradeData = track;
    // The popup is captured by reference, so it must outlive the subscription; it is also passed
    // as the subscriber.
    track.OnUpgrade.Subscribe(&popup, [&popup] {
        // An upgrade of this track while the window is closed makes no sound here.
        if (popup.isOpen()) core::AudioManager::Play(&core::AudioManager::UpgradeCollect);
    });
    return frame;
}

/// In the order of a tier's bonuses.
std::vector<Ref<meta::BonusStatUI>> AddBonusLines(Node& body) {
    // The lines stand at 430, 336 and 242 above the foot, so the first in the list is the highest.
    // A new bonus needs its line at the matching place in this list.
    return {AddStatLine(body, kFirstStatHeight + 2 * kStatSpacing, "power"),
            AddStatLine(body, kFirstStatHeight + kStatSpacing, "speed"), AddStatLine(body, kFirstStatHeight, "range")};
}

Text& AddLevelTag(Node& body, float depth) {
    return AddTag(body, Placement::At({0, -depth}, kLevelTagSize, anchor::kTop), theme::kRare);
}

/// One half of a comparison.
struct Side {
    Node& node;
    Image& picture;
    Text& level;
};

Side AddOldSide(Node& body) {
    Node& side = AddRect(body, "Old", Placement::At({-250, -kCompareDepth}, {}, anchor::kTop));
    AddWell(side, Placement::At({0, -30}, {270, 330}));
    Image& picture = AddImage(side, "Picture", {}, Placement::At({0, -15}, {250, 250}));
    return {side, picture, AddTag(side, Placement::At({0, -210}, {230, 84}), theme::kDisabled)};
}

Side AddNewSide(Node& body) {
    Node& side = AddRect(body, "New", Placement::At({160, -kCompareDepth}, {}, anchor::kTop));
    AddRays(side, Placement::At({0, 20}, {540, 540}));
    Image& picture = AddImage(side, "Picture", {}, Placement::At({0, 40}, {440, 440}));
    return {side, picture, AddTag(side, Placement::At({0, -210}, kLevelTagSize), theme::kRare)};
}

/// Nudges from the old thing towards the new.
void AddArrow(Node& body) {
    Node& track = AddRect(body, "ArrowTrack", Placement::At({-110, -kCompareDepth - 20}, {}, anchor::kTop));
    Node& arrow = AddIcon(track, "arrow_up", Placement::At({}, {110, 110})).node().SetLocalEuler({0, 0, -90});
    // The two ends are children of the track, not of the arrow, or they would move along with it.
    // They are 30 apart.
    arrow.Add<meta::MovePath>().pathObjects = {track.AddChild("From"), track.AddChild("To", kRight * 30.f)};
}

meta::PressureWasherUI& AddWasherView(Node& node, Image& picture, Text& level) {
    auto& view = node.Add<meta::PressureWasherUI>();
    view.imgWasher = picture;
    view.txtLevel = level;
    return view;
}

meta::PressureWasherUI& AddWasherView(const Side& side) {
    return AddWasherView(side.node, side.picture, side.level);
}

meta::BucketUI& AddBucketView(const Side& side) {
    // Both sides get the same picture, so the level and the capacity are what tells them apart.
    side.picture.sprite = BottlePicture();
    auto& view = side.node.Add<meta::BucketUI>();
    view.txtLevel = side.level;
    view.txtCapacity = AddPanelLabel(side.node, "", Placement::At({0, -290}, {300, 54}), 42);
    return view;
}

/// `side` is -1 for the left hand, and 1 for its mirror image.
meta::HandSkinController& AddHandView(Node& body, Node& stage, float side) {
    // The callback captures the side by reference, so it may run only during this call. The
    // controller sits on the body rather than the stage, so it stays active while the stage is
    // off.
    auto& skins = AddSkins(body.AddChild("HandSkins"), [&](int skin) -> Node& {
        Image& hand = AddImage(stage, "Hand", HandPicture(skin), Placement::At({side * 180, 0}, {380, 570}));
        // The picture is used as drawn for the left hand: a side of -1 gives a scale of 1, and 1
        // gives -1, which mirrors it.
        return hand.node().SetLocalScale({-side, 1, 1});
    });
    skins.skipProgressive = true;
    return skins;
}

}  // namespace

meta::UpgradeHosePopup& BuildHoseOffer(Node& root) {
    auto& popup = root.Add<meta::UpgradeHosePopup>();
    Node& body = FrameOffer(popup, Upgrades().hose, "New Hose!", 1320).body;
    popup.hoseDataList = &Hoses();

    popup.newHoseUI = body.Add<meta::HoseUI>();
    popup.newHoseUI->imgHose = AddPrize(body, 300, 520);
    popup.newHoseUI->txtLevel = AddLevelTag(body, 600);
    popup.newHoseUI->bonusStats = AddBonusLines(body);
    popup.upgradeButton = AddOfferButton(body, "Get it");
    return popup;
}

meta::UpgradeLiquidPopup& BuildLiquidOffer(Node& root) {
    auto& popup = root.Add<meta::UpgradeLiquidPopup>();
    Node& body = FrameOffer(popup, Upgrades().liquidColor, "New Water!", 1280).body;
    popup.liquidColorDataList = &LiquidColors();

    // Unlike the hose offer, this popup holds the picture, tag and lines itself, with no view in
    // between.
    popup.imgSprite = AddPrize(body, 280, 440);
    popup.txtLevel = AddLevelTag(body, 560);
    popup.bonusStatUIs = AddBonusLines(body);
    popup.upgradeButton = AddOfferButton(body, "Get it");
    return popup;
}

meta::UpgradeBucketPopup& BuildBucketOffer(Node& root) {
    auto& popup = root.Add<meta::UpgradeBucketPopup>();
    Node& body = FrameOffer(popup, Upgrades().bucket, "Bigger Bottles", 1220).body;

    popup.oldBucketUI = AddBucketView(AddOldSide(body));
    popup.newBucketUI = AddBucketView(AddNewSide(body));
    AddArrow(body);
    popup.txtIncreaseAmount = AddPanelLabel(body, "", Placement::At({0, 345}, {740, 76}, anchor::kBottom), 60);
    popup.statUI = AddStatLine(body, kFirstStatHeight, "bucket");
    popup.upgradeButton = AddOfferButton(body, "Upgrade");
    return popup;
}

meta::UpgradeHandSkinPopup& BuildHandSkinOffer(Node& root) {
    auto& popup = root.Add<meta::UpgradeHandSkinPopup>();
    Node& body = FrameOffer(popup, Upgrades().handSkin, "New Hands!", 1220, theme::kRare).body;

    AddRays(body, Placement::At({0, -330}, {720, 720}, anchor::kTop));
    // Off at first, so the hands don't show until the node in modelDisplayCameraSetup is switched
    // on. The rays hang on the body and don't depend on it.
    Node& stage = AddRect(body, "Hands", Placement::At({0, -320}, {}, anchor::kTop)).SetActive(false);
    popup.modelDisplayCameraSetup = stage;
    popup.leftHandWithSkins = AddHandView(body, stage, -1);
    popup.rightHandWithSkins = AddHandView(body, stage, 1);
    popup.txtName = AddTag(body, Placement::At({0, -670}, {560, 110}, anchor::kTop), theme::kRare);

    const PillParts income =
        AddPill(body, "Income", Placement::At({0, kFirstStatHeight}, {520, 84}, anchor::kBottom), "income");
    popup.incomeBar = income.node();
    popup.txtIncomeAmount = income.label;
    popup.upgradeButton = AddOfferButton(body, "Unlock");
    return popup;
}

meta::UpgradePressurePopup& BuildWasherOffer(Node& root) {
    auto& popup = root.Add<meta::UpgradePressurePopup>();
    // Read once, while building: with the figures the window is 1020 plus 188 and a gap, without
    // them 1020. A later change of the variable leaves the height as it is.
    const float statRoom = core::RemoteVariables::pressure_popup_show_stats() ? 2 * kStatSpacing + theme::kGap : 0;
    Node& body = FrameOffer(popup, Upgrades().pressureWasher, "Better Washer", 1020 + statRoom).body;
    popup.pressureMachineDataListSO = &Washers();

    popup.oldPressureWasherUI = AddWasherView(AddOldSide(body));
    popup.newPressureWasherUI = AddWasherView(AddNewSide(body));
    AddArrow(body);
    AddPanelLabel(body, "Start every level with it!", Placement::At({0, -605}, {740, 64}, anchor::kTop), 52);

    // Built in either case, under one parent, so that one node can show or hide both lines.
    popup.statArea = AddRect(body, "Stats");
    popup.pressureStrength = AddStatLine(*popup.statArea, kFirstStatHeight + kStatSpacing, "power");
    popup.waterSize = AddStatLine(*popup.statArea, kFirstStatHeight, "drop");
    popup.upgradeButton = AddOfferButton(body, "Upgrade");
    return popup;
}

meta::UpgradePressureCompletedPopup& BuildWasherConfirmation(Node& root) {
    auto& popup = root.Add<meta::UpgradePressureCompletedPopup>();
    Node& body = FramePopup(popup, "Upgraded!", 1060, theme::kGood).body;
    // It asks for no video, and the last one may just have been watched.
    popup.WaitUntilRewarded = false;

    Image& prize = AddPrize(body, 310, 540);
    auto& throb = prize.node().Add<meta::PunchScale>();
    // The punch is on the picture alone, so the rays behind it keep their size. A small step over
    // a full second gives a slow throb.
    throb.ScaleMultiplier = 0.05f;
    throb.Duration = 1;
    popup.activePressureWasherUI = AddWasherView(body, prize, AddLevelTag(body, 630));
    AddButton(body, "Continue", Placement::At({0, 80}, theme::kButtonSize, anchor::kBottom), {"Great!"})
        .button.OnClick.Subscribe(&popup, &core::Popup::Hide);
    return popup;
}

void AddWasherOfferButton(Node& column, core::Popup& offer) {
    // The slot carries the component and the group, and the visible button is its child. Fading
    // through the group therefore covers the dot and the caption too, and the slot can stay
    // active.
    Node& root = AddRect(column, "WasherOffer", Placement::At({}, theme::kRoundButtonSize));
    const ButtonParts parts = AddRoundButton(root, "WasherOfferButton", Placement::At({}, theme::kRoundButtonSize),
                                             {.icon = "washer", .color = theme::kWaterPale});
    AddNotificationDot(parts.node());

    auto& button = root.Add<meta::PressurePopupButton>();
    button.layout = root.Add<CanvasGroup>();
    // This is the same popup that the queue's manager holds, so the button and the manager share
    // its state.
    button.popup = offer;
    button.pressureMachineDataListSO = &Washers();
    button.imgWasher = parts.icon;
    button.txtLevel = parts.label;
    // The caption comes once the button shows, and a press on it is one on the button.
    parts.label.raycastTarget = true;
}

}  // namespace sudsway::content
