/*
 * Builds the offers once, under one Popups node, and stores them in the PopupManager. Two kinds
 * are assembled here from the offer kit, and the others come from the upgrade offers' builders.
 * Each popup gets a child node of its own, because its frame is built on the popup's node. Last,
 * the menu's left column gets a button tied to the washer offer.
 */
#include "content/screens/offers/popup_queue.h"

#include "content/data/abilities.h"
#include "content/screens/offers/offer_kit.h"
#include "content/screens/offers/upgrade_offer_screens.h"
#include "content/screens/reward_dialog_screen.h"
#include "runner/abilities/ability_popups.h"

namespace sudsway::content {
namespace {

using runner::AbilityType;

// The double hose and the rain offers share this class and layout, and differ by their booster
// data. The title is empty here and its label goes to txtTitle, while the next builder writes the
// booster's name at once.
runner::DoubleWaterAbilityPopup& BuildAbilityOffer(Node& root, AbilityType type) {
    auto& popup = root.Add<runner::DoubleWaterAbilityPopup>();
    const PopupFrame frame = FramePopup(popup, "", 1180);
    popup.data = Booster(type);
    popup.txtTitle = frame.title;
    popup.imgBackground = AddPrize(frame.body, 320, 560);
    popup.txtDescription = AddParagraph(frame.body, "", Placement::At({0, 270}, {740, 140}, anchor::kBottom), 50);
    popup.btnRw = AddOfferButton(frame.body, "Try it");
    return popup;
}

runner::DoubleCPPopup& BuildDoubleCleanPointOffer(Node& root) {
    const runner::AbilityData& booster = Booster(AbilityType::DoubleCleaningPoint);
    auto& popup = root.Add<runner::DoubleCPPopup>();
    Node& body = FramePopup(popup, booster.Name, 1100).body;

    const Placement prize = Placement::At({0, -300}, {680, 680}, anchor::kTop);
    AddRays(body, prize);
    // The scale of 1.6 sits on the outer node, so the cell's own scale stays separate and
    // multiplies with it. The rays are outside and stay at 680.
    popup.genericReward = BuildRewardCell(AddRect(body, "Prize", prize).SetLocalScale(1.6f).AddChild("Reward"));
    AddParagraph(body, booster.Description, Placement::At({0, 250}, {740, 130}, anchor::kBottom), 50);
    popup.useButton = AddOfferButton(body, "Get it");
    return popup;
}

}  // namespace

core::PopupManager& AddPopupQueue(Node& scene, const MenuParts& menu) {
    Node& popups = scene.AddChild("Popups");
    auto& manager = popups.Add<core::PopupManager>();
    manager.abilityPopup = BuildAbilityOffer(popups.AddChild("DoubleWaterOffer"), AbilityType::doubleHose);
    manager.rainAbilityPopup = BuildAbilityOffer(popups.AddChild("RainOffer"), AbilityType::rain);
    manager.UpgradePressurePopup_ = BuildWasherOffer(popups.AddChild("WasherOffer"));
    manager.UpgradePressureCompletedPopup_ = BuildWasherConfirmation(popups.AddChild("WasherConfirmation"));
    manager.UpgradeHosePopup_ = BuildHoseOffer(popups.AddChild("HoseOffer"));
    manager.handSkinPopup = BuildHandSkinOffer(popups.AddChild("HandSkinOffer"));
    manager.UpgradeCapacityPopup = BuildBucketOffer(popups.AddChild("BucketOffer"));
    manager.liquidPopup = BuildLiquidOffer(popups.AddChild("LiquidOffer"));
    manager.doubleCPPopup = BuildDoubleCleanPointOffer(popups.AddChild("DoubleCleanPointOffer"));
    // It must follow the line that builds the washer offer, since it dereferences that reference.
    AddWasherOfferButton(menu.leftColumn, *manager.UpgradePressurePopup_);
    return manager;
}

}  // namespace sudsway::content
