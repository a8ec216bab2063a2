// Levels 11 to 22 each take one thing that the player has met, and make a level of it.

#include "levels/campaign.h"
#include "levels/pieces.h"

namespace sudsway::plans {
namespace {

using namespace content;
using namespace level;
using enum BonusType;

/// A second hose, and bottles in pairs for it.
void TwinJets(LevelPlan& plan) {
    Teach(plan.Ahead(24).Gate(kRight, {Booster(doubleHose), 26}), "Two hoses, two bottles!");
    plan.Gate(kLeft, {Plus(power, 20), 26});
    for (const float side : {kRight, kLeft, kRight}) {
        plan.Ahead(20).Bottle(side - 1.1f, {.filled = 0.4f});
        plan.Bottle(side + 1.1f, {.filled = 0.4f});
        plan.MoneyStack(-side, kTallStack);
    }
    Choice(plan.Ahead(22), {Plus(rate, 10), 30}, {Plus(length, 16), 30});
    for (const float side : {kLeft, kRight}) WaterOrMoney(plan.Ahead(20), side, {16});
    Wash(plan, 600).FinishWithPiles();
}

/// Gates that run from the water, and so can be sprayed for longer.
void Runaways(LevelPlan& plan) {
    auto& first = plan.Ahead(24).Gate(kLeft, {Plus(power, 2), 20});
    Flee(first, 4);
    Teach(first, "Chase it and it grows!");
    WaterOrMoney(plan.Ahead(36), kRight);
    Flee(plan.Ahead(20).Gate(kRight, {Plus(rate, -6)}), 4);
    plan.Ahead(14).Bottle(kLeft);
    WaterOrMoney(plan.Ahead(24), kLeft, {18});
    Flee(plan.Ahead(20).Gate(kLeft, {Plus(money, 4), 24}), 3);
    plan.Ahead(28).Bottle(kRight);
    Wash(plan, 700).FinishWithPiles();
}

/// Nothing stays where it was first sprayed.
void Dodgers(LevelPlan& plan) {
    auto& first = plan.Ahead(24).Gate(kRight, {Plus(power, 18), 20});
    Dodge(first, kLeft);
    Teach(first, "It jumps aside. Follow it!");
    for (const float side : {kLeft, kRight, kLeft}) Dodge(plan.Ahead(22).Bottle(side), -side);
    plan.Ahead(18).MoneyStack(kLeft, kRichStack);
    Dodge(plan.Ahead(20).Gate(kLeft, {Plus(rate, 10), 20}), kRight);
    WaterOrMoney(plan.Ahead(22), kLeft);
    Sway(plan.Ahead(18).Bottle(kRight), kRight, kLeft, 2);
    Wash(plan, 700).FinishWithMultipliers();
}

/// More money than there is time to wash.
void BankRun(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(money, 10), 30, GateStyle::filled}, {Plus(power, 22), 30, GateStyle::filled});
    for (const float side : {kLeft, kRight}) {
        GlassCase(plan.Ahead(20), side, 60, 45);
        plan.MoneyStack(-side, kTallStack);
        plan.Ahead(18).Bottle(-side);
    }
    for (const float lane : {kLeft, kRight}) plan.Ahead(14).Bills(lane, 6);
    plan.Ahead(18).Put<LevelObjectData>(kUpgradeGateRowId, kMiddle);
    plan.Ahead(10).DirtArea(1);
    for (const float side : {kRight, kLeft, kRight}) WaterOrMoney(plan.Ahead(20), side, {.filled = 0.3f});
    Wash(plan, 600).FinishWithPiles();
}

/// More bottles than one hose can fill, and a cloud to help.
void Cloudburst(LevelPlan& plan) {
    Teach(plan.Ahead(24).Gate(kLeft, {Booster(rainfall), 30}), "Let the rain help!");
    plan.Gate(kRight, {Plus(rate, 12), 30});
    for (const float side : {kLeft, kRight, kLeft, kRight}) {
        plan.Ahead(18).Bottle(side);
        plan.Ahead(5).Bottle(-side, {14});
    }
    Choice(plan.Ahead(20), {Plus(power, 44), 20}, {Plus(rate, 18), 20});
    for (const float side : {kRight, kLeft}) plan.Ahead(16).MoneyStack(side, kRichStack);
    Wash(plan, 1000).FinishWithPiles();
}

/// The dirt gets tougher here: a small tank shows it, and a second gives another try.
void SecondCoat(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, 22), 26}, {Plus(rate, 12), 26});
    for (const float side : {kRight, kLeft}) plan.Ahead(18).Bottle(side, {12});
    Rinse(plan, 560);
    Choice(plan.Ahead(12), {Times(power, 2, 2.5f), 20}, {Times(rate, 2, 2.5f), 20});
    for (const float side : {kLeft, kRight, kLeft}) WaterOrMoney(plan.Ahead(20), side, {16});
    Wash(plan, 700).FinishWithPiles();
}

/// Every prize lies in the gap of a row of barriers.
void Slalom(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(rate, 12), 26}, {Plus(length, 20), 26});
    for (const float side : {kLeft, kRight, kLeft, kRight}) {
        plan.Ahead(20).Bottle(side);
        Barrier(plan, -side);
        Barrier(plan.Ahead(8), kMiddle);
    }
    plan.Ahead(18).Gate(kLeft, {Plus(power, 26), 28});
    Barrier(plan, kRight);
    plan.Ahead(20).MoneyStack(kRight, kRichStack);
    Barrier(plan, kLeft);
    Wash(plan, 800).FinishWithPiles();
}

/// Everything burns, and the best things stand behind a fire.
void Wildfire(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, 28), 32, GateStyle::burning}, {Plus(rate, 14), 32, GateStyle::burning});
    for (const float side : {kRight, kLeft, kRight}) {
        Fire(plan.Ahead(20), side, 30);
        plan.Ahead(12).MoneyStack(side, kRichStack);
        plan.Ahead(16).Bottle(-side, {18, BottleDirtStyle::burning});
    }
    Sway(Fire(plan.Ahead(18), kLeft, 36), kLeft, kRight, 2.5f);
    plan.Ahead(16).Bottle(kRight, {18, BottleDirtStyle::burning, 0.4f});
    plan.Ahead(20).Gate(kLeft, {Times(power, 2, 2.5f), 20, GateStyle::burning});
    Wash(plan, 700).FinishWithPiles();
}

/// Rows of ice, each with a small block and a big one.
void Glacier(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(rate, 14), 32, GateStyle::frozen}, {Plus(power, 28), 32, GateStyle::frozen});
    for (const float side : {kLeft, kRight, kLeft}) {
        Ice(plan.Ahead(23), side, 20).Scale = Vec3{0.7f};
        Ice(plan, -side, 90).Scale = Vec3{1.25f};
        plan.Ahead(17).Bottle(side, {12, BottleDirtStyle::frozen, 0.3f});
        plan.Ahead(14).MoneyStack(-side, kRichStack);
    }
    GlassCase(plan.Ahead(20), kRight, 70, 60);
    Wash(plan, 700).FinishWithMultipliers();
}

/// Cracked bottles are cheap, and sound ones are tied up.
void Leaks(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(rate, 24), 20}, {Plus(length, 24), 20});
    for (const float side : {kLeft, kRight}) {
        plan.Ahead(20).Bottle(side, {.filled = 0.4f, .crack = 0.5f});
        plan.Bottle(-side, {28, BottleDirtStyle::rope});
    }
    plan.Ahead(20).Gate(kLeft, {Plus(power, 44), 20, GateStyle::rope});
    for (const float crack : {0.8f, 0.6f, 0.4f}) {
        plan.Ahead(16).Bottle(kRight, {.crack = crack});
        plan.Ahead(10).MoneyStack(kLeft, kRichStack);
    }
    Wash(plan, 800).FinishWithPiles();
}

/// An empty runway, until the player is nearly there.
void Molehills(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, 40), 22}, {Plus(rate, 22), 22});
    for (const float side : {kRight, kLeft, kLeft, kRight}) {
        PopUp(plan.Ahead(18).Bottle(side), 20);
        PopUp(Barrier(plan.Ahead(4), -side), 20);
    }
    PopUp(plan.Ahead(20).Gate(kLeft, {Times(power, 2.2f, 3), 20}), 22);
    for (const float side : {kRight, kLeft}) PopUp(plan.Ahead(18).MoneyStack(side, kRichStack), 20);
    Wash(plan, 800).FinishWithPiles();
}

/// Cannons fill what is out of reach.
void Artillery(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(rate, 22), 24, GateStyle::chain}, {Plus(power, 44), 24, GateStyle::chain});
    for (const float side : {kRight, kLeft, kRight, kLeft}) {
        CannonAt(plan.Ahead(20), side, {12});
        plan.MoneyStack(-side, kRichStack);
    }
    GlassCase(plan.Ahead(20), kRight, 80, 70);
    Wash(plan, 800).FinishWithPiles();
}

}  // namespace

Plans Variations() {
    return {TwinJets, Runaways, Dodgers, BankRun, Cloudburst, SecondCoat,
            Slalom,   Wildfire, Glacier, Leaks,   Molehills,  Artillery};
}

}  // namespace sudsway::plans
