// Levels 23 to 33 set the objects against each other, and ask for a choice at every step.

#include "levels/campaign.h"
#include "levels/pieces.h"

namespace sudsway::plans {
namespace {

using namespace content;
using namespace level;
using enum BonusType;

/// Two walls, each with water on one side and money on the other.
void Crossroads(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, 48), 22}, {Plus(money, 14), 22});
    for (const float waterSide : {kLeft, kRight}) {
        plan.Ahead(22).Wall(36);
        for (int pair = 0; pair < 2; ++pair) WaterOrMoney(plan.Ahead(16), waterSide, {14});
        plan.Ahead(22).Bottle(-waterSide, {.filled = 0.4f});
    }
    Choice(plan.Ahead(20), {Plus(rate, 26), 24}, {Plus(length, 28), 24});
    Wash(plan, 800).FinishWithPiles();
}

/// Foam on everything, and balloons to burst over it.
void BubbleBath(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, 50), 22, GateStyle::foam}, {Plus(rate, 26), 22, GateStyle::foam});
    for (const float side : {kLeft, kRight, kLeft}) {
        BalloonBetween(plan.Ahead(22), {14, BottleDirtStyle::foam});
        plan.Ahead(18).MoneyStack(side, kRichStack);
    }
    plan.Ahead(18).Put<LevelObjectData>(kWaterBallId, kRight - 0.4f);
    GlassCase(plan.Ahead(8), kRight, 70, 80);
    Wash(plan, 1100).FinishWithPiles();
}

/// Each bottle holds another, for whoever stays in its lane.
void NestingDolls(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(rate, 28), 22}, {Plus(power, 52), 22});
    for (const float side : {kRight, kLeft, kRight}) {
        plan.Ahead(22).Bottle(side, {.filled = 0.5f, .innerJump = 12});
        plan.Ahead(14).MoneyStack(-side, kRichStack);
    }
    plan.Ahead(20).Gate(kLeft, {Times(rate, 1.3f, 1.8f), 30, GateStyle::filled});
    plan.Ahead(20).Bottle(kLeft, {16, BottleDirtStyle::chain, 0.5f, {}, 12});
    Wash(plan.Ahead(10), 1000).FinishWithMultipliers();
}

/// Every gate starts in the red: mend it, or go round.
void InTheRed(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, -4)}, {Plus(rate, -2)});
    plan.Ahead(20).Bottle(kRight);
    Flee(plan.Ahead(20).Gate(kLeft, {Plus(power, -14)}), 4);
    WaterOrMoney(plan.Ahead(36), kRight);
    Sway(plan.Ahead(22).Gate(kLeft, {Plus(length, -6)}), kLeft, kRight, 3);
    for (const float side : {kLeft, kRight}) WaterOrMoney(plan.Ahead(20), side, {14});
    Choice(plan.Ahead(22), {Plus(rate, -4)}, {Times(power, 0.9f, 1.6f)});
    Wash(plan, 520).FinishWithPiles();
}

/// A slow lane leads to each mill, and a fast one to the money.
void MillRace(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, 90), 22, GateStyle::rope}, {Plus(rate, 50), 22, GateStyle::rope});
    for (const float side : {kLeft, kRight, kLeft}) {
        plan.Ahead(20).SpeedZone(side, 12, -3);
        plan.SpeedZone(-side, 12, 4);
        plan.Ahead(12).Put<WatermillData>(kWatermillId, side);
        plan.Ahead(16).MoneyStack(-side, kRichStack);
    }
    plan.Ahead(18).Bottle(kLeft, {.filled = 0.5f});
    Wash(plan, 800).FinishWithPiles();
}

/// Sparks cut the hose, and the bottles flicker.
void PowerCut(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(length, 30), 22}, {Plus(power, 72), 22});
    for (const float side : {kLeft, kRight, kLeft, kRight}) {
        Sparks(plan.Ahead(16), side > 0 ? -2 : 2);
        Blink(plan.Ahead(12).Bottle(side, {.filled = 0.3f}), 0.5f, 2);
        plan.MoneyStack(-side, kRichStack);
    }
    Blink(plan.Ahead(22).Gate(kLeft, {Plus(rate, 60), 26}), 0.6f, 1.8f);
    Wash(plan, 800).FinishWithPiles();
}

/// Everything turns, each ride faster than the last.
void MerryGoRound(LevelPlan& plan) {
    plan.Ahead(26).GateCarousel(2.1f, 30, {{Plus(power, 86), 20}, {Plus(rate, 54), 20}});
    for (const float speed : {35.f, -50.f, 65.f}) {
        plan.Ahead(26).BottleCarousel(2.2f, speed, {{}, {.filled = 0.4f}, {12}});
        plan.Ahead(20).MoneyStack(speed > 0 ? kRight : kLeft, kRichStack);
    }
    plan.Ahead(24).GateCarousel(2.1f, -55, {{Plus(money, 16), 24}, {Times(power, 1.3f, 2), 24}});
    Wash(plan, 1100).FinishWithPiles();
}

/// No bottle is filled straight from the hose.
void Plumbing(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(rate, 48), 22}, {Plus(power, 84), 22});
    SplitterBefore(plan.Ahead(24), {});
    for (const float side : {kRight, kLeft}) {
        plan.Ahead(22).Shower(side, -side, 12);
        plan.Ahead(12).Bottle(-side, {12});
        plan.Ahead(20).Portal(-side, side, 12);
        plan.Ahead(17).MoneyStack(side, kRichStack);
    }
    SplitterBefore(plan.Ahead(22), {12});
    Wash(plan, 1000).FinishWithPiles();
}

/// Traffic that weaves, and fans to fly over it.
void RushHour(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, 64), 18}, {Plus(length, 32), 18});
    for (const float side : {kLeft, kRight}) {
        Sway(Barrier(plan.Ahead(18), side), side, -side, 2);
        WaterOrMoney(plan.Ahead(18), side);
        plan.Ahead(20).Put<FanData>(kFanId, -side, FanValues{24});
        Barrier(plan.Ahead(10), -side);
        plan.Bottle(side, {.filled = 0.4f});
        plan.Ahead(16).SpeedZone(kMiddle, 12, 4);
    }
    WaterOrMoney(plan.Ahead(24), kLeft);
    Wash(plan, 700).FinishWithMultipliers();
}

/// Chains, oil and vacuums guard the richest cases.
void Scrapyard(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, 92), 18, GateStyle::chain}, {Plus(rate, 52), 18, GateStyle::chain});
    for (const float side : {kRight, kLeft}) {
        plan.Ahead(22).Put<VacuumData>(kVacuumId, kMiddle);
        plan.Ahead(14).Bottle(side, {16, BottleDirtStyle::chain, 0.3f});
        plan.Ahead(16).Put<OilThrowerData>(kOilThrowerId, kMiddle, OilThrowerValues{7});
        GlassCase(plan.Ahead(18), -side, 90, 110);
    }
    for (const float side : {kLeft, kRight}) WaterOrMoney(plan.Ahead(18), side, {16, BottleDirtStyle::rope});
    Wash(plan, 700).FinishWithPiles();
}

/// A lap of honour: a little of everything, and the longest floor.
void SpringClean(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, 94), 18, GateStyle::burning}, {Plus(rate, 54), 18, GateStyle::frozen});
    BalloonBetween(plan.Ahead(22), {12, BottleDirtStyle::foam});
    CannonAt(plan.Ahead(20), kLeft, {});
    plan.MoneyStack(kRight, kRichStack);
    Rinse(plan, 800);
    plan.Ahead(12).GateCarousel(2.1f, 40, {{Times(power, 1.4f, 2), 24}, {Plus(money, 20), 24}});
    Fire(plan.Ahead(22), kRight, 40);
    GlassCase(plan.Ahead(14), kRight, 90, 150);
    plan.Ahead(22).BottleCarousel(2.2f, -45, {{}, {}, {}});
    SplitterBefore(plan.Ahead(24), {});
    plan.Ahead(26).Station(1000);
    plan.Ahead(5).DirtArea(3).Ahead(16).FinishWithPiles();
}

}  // namespace

Plans Mastery() {
    return {Crossroads,   BubbleBath, NestingDolls, InTheRed,  MillRace,   PowerCut,
            MerryGoRound, Plumbing,   RushHour,     Scrapyard, SpringClean};
}

}  // namespace sudsway::plans
