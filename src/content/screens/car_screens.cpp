/*
 * Builds three parts of the scene that deal with cars: a hint during the washing, a sheet for the
 * sale and the menu's way into the rental yard. Each starts hidden or locked, and what changes it
 * later is attached here: static events for the hint, a component for the other two.
 */
#include "content/screens/car_screens.h"

#include "content/screens/kit/kit.h"
#include "content/screens/multiplier_gauge.h"
#include "meta/cars/car_washed_panel.h"
#include "meta/cars/washable_car.h"
#include "meta/rental/rental_area_button.h"
#include "runner/player/player_controller.h"

namespace sudsway::content {

void AddCarWashHint(Node& scene) {
    Node& hint = AddScreen(scene, "CarWashHint", theme::kHudOrder).SetActive(false);
    // Under the bar of how clean the car is, clear of the profile and the event buttons down the left side and of
    // the speed buttons down the right.
    AddLabel(hint, "Drag up, down and sideways!", Placement::At({0, -442}, {640, 80}, anchor::kTop), 56);

    // Both capture the scene's node and not a local, so they stay valid after this call, for as
    // long as the node exists. The ordinary wash and the rental one each have an event that shows
    // the hint and one that hides it.
    const auto show = [&hint] { hint.SetActive(true); };
    const auto hide = [&hint] { hint.SetActive(false); };
    runner::PlayerController::OnCarWashReached.Subscribe(&hint, show);
    runner::PlayerController::OnRentalManualWashStarted.Subscribe(&hint, show);
    meta::WashableCar::CarWashed.Subscribe(&hint, hide);
    meta::WashableCar::RentalCarWashed.Subscribe(&hint, hide);
}

void AddCarSaleScreen(Node& scene) {
    Node& canvas = AddScreen(scene, "CarSale", theme::kResultOrder);
    auto& panel = canvas.Add<meta::CarWashedPanel>();
    // Only this part is hidden; the canvas above it, which carries the component, stays active.
    Node& main = AddRect(canvas, "Main").SetActive(false);
    panel.layoutMain = main.Add<CanvasGroup>();

    Node& sheet = AddPanel(main, Placement::At({0, 610}, {980, 780}, anchor::kBottom)).node();
    panel.innerLayout1 = sheet.Add<CanvasGroup>();
    AddRibbon(sheet, "Sell the Car", 760);
    panel.animatedMultiplier = AddMultiplierGauge(sheet, {0, 60});

    // The video is the offer; the bare price is the quieter way out beside it.
    const Vec2 claimSize{540, 170};
    // The slot spans -90 to 450 and the decline button -450 to -130, which leaves 40 between them
    // and at either side of the sheet.
    Node& pulsing = AddRect(sheet, "ClaimSlot", Placement::At({180, 130}, claimSize, anchor::kBottom));
    const ButtonParts claim = AddVideoButton(pulsing, "Video", Placement::At({}, claimSize), "Claim");
    // Moved aside for the multiple: the word's box ends at 90 and the multiple's begins at 95.
    claim.label.rect().Place(Placement::At({-20, 12}, {220, 100}));
    panel.btnClaim = claim.button;
    Text& multiple = AddLabel(claim.node(), "", Placement::At({170, 12}, {150, 100}), 70);
    multiple.alignment = anchor::kLeft;
    panel.animatedMultiplier->txtMulti = multiple;

    const ButtonParts decline = AddButton(sheet, "Decline", Placement::At({-290, 130}, {320, 140}, anchor::kBottom),
                                          {"0", "coin", theme::kHeader});
    panel.btnNoThanks = decline.button;
    panel.txtNoThanksAmount = decline.label;
}

Node& AddRentalButton(Node& column) {
    const Placement whole = Placement::At({}, theme::kRoundButtonSize);
    Node& slot = AddRect(column, "RentalSlot", whole);
    const ButtonParts parts = AddRoundButton(slot, "Rental", whole, {"Cars", "car", theme::kWater});
    // Starts out locked: it takes no press, and the lock stands in for the car.
    parts.button.interactable = false;
    parts.icon.node().SetActive(false);

    // It sits on the slot, so hiding the returned button leaves this component active.
    auto& entry = slot.Add<meta::RentalAreaButton>();
    entry.btn = parts.button;
    entry.txtBtn = parts.label;
    entry.icon = parts.icon;
    entry.lockArea = AddIcon(parts.node(), "lock", Placement::At({0, 12}, {70, 70})).node();
    entry.notificationIcon = AddNotificationDot(parts.node()).node().SetActive(false);
    return parts.node();
}

}  // namespace sudsway::content
