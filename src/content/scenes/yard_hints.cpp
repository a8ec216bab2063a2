#include "content/scenes/yard_hints.h"

#include "meta/rental/rental_area_manager.h"
#include "meta/rental/rental_car_spot.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace sudsway::content {
namespace {

using meta::RentalCarUI;

/// Over the middle of a card, in the card's units: the bubble stands above the card, clear of its title, and the tip
/// of its arrow rests on the card's top edge.
constexpr float kLift = 202;
constexpr float kStepToCamera = 0.3f;
bool Shows(const Ref<CanvasGroup>& layout) {
    // One that is fading in counts already: the hint arrives with it.
    return layout && layout->node().activeInHierarchy() && layout->alpha > 0;
}

/// Whether this card asks for what the hint speaks of.
bool AsksFor(const RentalCarUI& card, const Node& hint, const YardHints& hints) {
    if (!card.sheet || !card.sheet->activeSelf()) return false;
    if (&hint == hints.rentHint.get())
        return Shows(card.rentButtonsLayout) ||
               (card.tutorialRentButton && card.tutorialRentButton->node().activeInHierarchy());
    if (&hint == hints.collectHint.get()) return Shows(card.collectLayout);
    return Shows(card.washButtonsLayout);
}

}  // namespace

void YardHints::LateUpdate() {
    const Node* hint = nullptr;
    for (const Ref<Node>& each : {rentHint, collectHint, cleanHint}) {
        if (each && each->activeSelf()) hint = each.get();
    }
    const RentalCarUI* card = nullptr;
    for (const Ref<meta::RentalCarSpot>& spot : yard->ActiveSpots) {
        if (hint && spot && spot->ui && AsksFor(*spot->ui, *hint, *this)) {
            card = spot->ui.get();
            break;
        }
    }

    if (auto* group = node().Get<CanvasGroup>()) group->alpha = card ? 1.f : 0.f;
    const Camera* camera = Camera::Main();
    if (!card || !camera) return;
    // The card faces the camera, so its up is the camera's. A step towards the camera keeps the hint over the card.
    const Node& canvas = card->node();
    const Quat view = camera->node().rotation();
    node().SetPosition(canvas.position() + view * kUp * (kLift * canvas.worldScale().y) -
                       view * kForward * kStepToCamera);
}

}  // namespace sudsway::content
