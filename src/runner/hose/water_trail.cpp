/*
 * Keeps water from returning to a relay it has already come through. While a delivery's callback
 * runs, `arriving` points to the trail of that water, so a relay hit inside it can take over those
 * relays in PassThrough before it adds itself.
 */
#include "runner/hose/water_trail.h"

namespace sudsway::runner {
namespace {

/// Of the water that is being delivered; null for water straight from a hose.
const PerRun<const WaterTrail*> arriving;

}  // namespace

void WaterTrail::PassThrough(Node& relay) {
    const auto add = [this](const Ref<Node>& node) {
        if (std::ranges::find(relays_, node) == relays_.end()) relays_.push_back(node);
    };
    if (*arriving && *arriving != this) std::ranges::for_each((*arriving)->relays_, add);
    add(relay);
}

void WaterTrail::Deliver(const Node& target, const std::function<void()>& hit) const {
    const auto holdsTarget = [&](const Ref<Node>& relay) {
        return relay && (relay == &target || target.IsChildOf(*relay));
    };
    if (std::ranges::any_of(relays_, holdsTarget)) return;

    // The destructor puts the outer trail back however `hit` ends, so deliveries can nest.
    struct Delivery {
        const WaterTrail* outer;
        ~Delivery() { *arriving = outer; }
    } const delivery{std::exchange(*arriving, this)};
    hit();
}

}  // namespace sudsway::runner
