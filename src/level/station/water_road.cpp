/*
 * Hands poured water to the tank at once and animates the channel separately. Fill moves the level
 * through totalFilledAmount_, while FillAndShowWater and HideWater set the level directly and
 * leave that total alone.
 */
#include "level/station/water_road.h"

#include "level/station/pressure_washer_bottle.h"
#include "platform/effects/liquid_volume.h"
#include "platform/scene/time.h"

namespace sudsway::level {

void WaterRoad::Awake() {
    liquid->detail = LiquidVolume::Detail::Simple;
    liquid->alpha = 0.6f;
    liquid->color.a = 0.7f;
}

void WaterRoad::Fill(float amount) {
    pressureWasherBottle->Fill(amount);
    StartSequence(FillCor(amount));
}

void WaterRoad::FillAndShowWater(float amount) {
    pressureWasherBottle->Fill(amount);
    liquid->level = 0.5f;
}

void WaterRoad::HideWater() {
    liquid->level = 0;
}

Sequence WaterRoad::FillCor(float amount) {
    float filled = 0;
    while (filled < amount) {
        const float step = Time::Delta() * fillSpeed;
        filled += step;
        Raise(step);
        co_await NextFrame();
    }
    while (filled > 0) {
        const float step = Time::Delta() * fillSpeed;
        filled -= step;
        Raise(-step);
        co_await NextFrame();
    }
}

void WaterRoad::Raise(float amount) {
    // Overlapping pours share this total. The last falling step can overshoot 0, which the clamp
    // absorbs. With a capacity of 10, 3 pounds show a level of 0.3.
    totalFilledAmount_ = Clamp(totalFilledAmount_ + amount, 0, capacity);
    liquid->level = InverseLerp(0, capacity, totalFilledAmount_);
}

}  // namespace sudsway::level
