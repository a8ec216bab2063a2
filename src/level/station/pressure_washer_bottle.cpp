/*
 * Keeps the tank's pounds and the liquid's shown level in step, either at once or over a
 * one-second pour.
 */
#include "level/station/pressure_washer_bottle.h"

#include "platform/effects/liquid_volume.h"
#include "platform/scene/time.h"

namespace sudsway::level {

void PressureWasherBottle::Awake() {
    liquid->detail = LiquidVolume::Detail::Simple;
    liquid->alpha = 0.6f;
}

void PressureWasherBottle::SetFillLevel(float level) {
    liquid->level = level;
    totalFilledAmount_ = capacity * level;
}

Sequence PressureWasherBottle::FillCor(float amount) {
    if (!(amount > 0)) co_return;
    for (float shareLeft = 1; shareLeft > 0;) {
        // Clipping to what is left makes the shares add up to 1 at any frame rate.
        const float share = std::min(Time::Delta(), shareLeft);
        shareLeft -= share;
        totalFilledAmount_ = Clamp(totalFilledAmount_ + share * amount, 0, capacity);
        // A tank without capacity shows full instead of dividing by 0.
        liquid->level = capacity > 0 ? Clamp01(totalFilledAmount_ / capacity) : 1;
        co_await NextFrame();
    }
}

}  // namespace sudsway::level
