// Levels 1 to 10 bring in every object and cover.

#include "content/templates/relays.h"
#include "levels/campaign.h"
#include "levels/pieces.h"

namespace sudsway::plans {
namespace {

using namespace content;
using namespace level;
using enum BonusType;

/// Steer, spray, fill and wash, with no way to fail.
void FirstWash(LevelPlan& plan) {
    // Teach wraps the piece that its words belong to; the bottles further on repeat the lesson
    // without words.
    Teach(plan.Ahead(22).Gate(kMiddle, {Plus(power, 5), 14}), "Wash the gate clean!");
    Teach(plan.Ahead(22).Bottle(kRight), "Steer here and fill it up!");
    plan.Ahead(18).Bottle(kLeft);
    Choice(plan.Ahead(20), {Plus(rate, 4), 14}, {Plus(length, 6), 14});
    plan.Ahead(18).Bottle(kMiddle, {.filled = 0.3f});
    plan.Ahead(16).Bottle(kRight);
    plan.Ahead(16).Bottle(kLeft);
    Wash(plan, 480, "More water, bigger washer!").FinishWithPiles();
}

/// Mud hides money, and a red gate turns green.
void MuddyMoney(LevelPlan& plan) {
    Teach(plan.Ahead(22).MoneyStack(kMiddle, kSmallStack), "Wash off the mud!");
    Teach(plan.Ahead(20).Bottle(kLeft, {.dirt = 12}), "Clean it, then fill it!");
    // Starts at a loss of 3 power, so it has to be sprayed before it is worth passing.
    Teach(plan.Ahead(22).Gate(kRight, {Plus(power, -3)}), "Spray until it turns green!");
    // Without another Ahead this gate stands level with the red one, so the player can take it and
    // leave the loss alone.
    plan.Gate(kLeft, {Plus(rate, 2), 18});
    // Three rows, 18 apart, with the bottle on the right, left and right again. Negating the side
    // puts the money stack across from the bottle, so the player has to divide the water between
    // them.
    for (const float side : {kRight, kLeft, kRight}) {
        plan.Ahead(18).Bottle(side);
        plan.MoneyStack(-side, kTallStack);
    }
    plan.Ahead(16).Bottle(kLeft, {.filled = 0.3f});
    Wash(plan, 480).FinishWithPiles();
}

/// Things in the way, and suds.
void Roadworks(LevelPlan& plan) {
    // Ahead hands back the plan, so helpers such as Barrier take either a step forward, as here,
    // or the plan itself, to place a piece level with the last one.
    Teach(Barrier(plan.Ahead(24), kMiddle), "Steer round it!");
    Choice(plan.Ahead(20), {Plus(power, 8), 18, GateStyle::foam}, {Plus(rate, 5), 18, GateStyle::foam});
    for (const float side : {kLeft, kRight, kLeft}) {
        plan.Ahead(18).Bottle(side, {10, BottleDirtStyle::foam});
        Barrier(plan, -side);
    }
    Sway(plan.Ahead(20).Bottle(kLeft), kLeft, kRight, 2.4f);
    Teach(GlassCase(plan.Ahead(20), kMiddle, 36, 20), "Fill it till it bursts!");
    plan.Ahead(18).MoneyStack(kRight, kTallStack);
    Wash(plan, 500).FinishWithPiles();
}

/// Fire and ice.
void HotAndCold(LevelPlan& plan) {
    Teach(Fire(plan.Ahead(24), kMiddle, 20), "Put out the fire!");
    // Each gate of a choice has its own cover, so one row shows both fire and ice.
    Choice(plan.Ahead(20), {Plus(power, 12), 22, GateStyle::burning}, {Plus(rate, 7), 22, GateStyle::frozen});
    plan.Ahead(18).Bottle(kLeft, {14, BottleDirtStyle::burning});
    plan.Ahead(16).Bottle(kRight, {14, BottleDirtStyle::frozen});
    Ice(plan.Ahead(18), kRight, 24);
    // Level with the ice, in the other lane.
    plan.Bottle(kLeft);
    for (const float lane : {kMiddle, kRight}) PopUp(plan.Ahead(17).Bottle(lane), 22);
    Wash(plan, 560).FinishWithMultipliers();
}

/// Bills to carry, and a floor that speeds and slows.
void Payday(LevelPlan& plan) {
    // The bills come before the upgrade gate, so that the player has something to spend there.
    for (const float lane : {kMiddle, kRight, kMiddle}) plan.Ahead(12).Bills(lane, 5);
    Teach(plan.Ahead(18).Put<LevelObjectData>(kUpgradeGateRowId, kMiddle), "Bills buy a better washer!");
    // A station hands out a washer of its own, so the gates need a floor before the first.
    plan.Ahead(10).DirtArea(1);
    // The two zones lie side by side, slowing by 3 on the left and speeding up by 4 on the right.
    // The bottle that follows is on the left, where the slow lane gives more time to fill it.
    Teach(plan.Ahead(18).SpeedZone(kLeft, 12, -3), "Slow lanes give you time!");
    plan.SpeedZone(kRight, 12, 4);
    plan.Ahead(10).Bottle(kLeft);
    Choice(plan.Ahead(26), {Plus(money, 5), 20, GateStyle::filled}, {Plus(power, 10), 20, GateStyle::filled});
    Teach(plan.Ahead(20).Bottle(kMiddle, {.crack = 0.6f}), "A cracked bottle leaks!");
    plan.Ahead(16).Bottle(kLeft);
    Wash(plan, 560).FinishWithPiles();
}

/// Water that is passed on.
void SplashZone(LevelPlan& plan) {
    plan.Ahead(22).Gate(kMiddle, {Plus(power, 15), 16});
    // The two bottles come just 3 further on, 2.8 to either side of the balloon, to be soaked when
    // it pops. Moving the balloon's step moves them along with it, since steps add up.
    Teach(plan.Ahead(24).Put<BalloonData>(kBalloonId, kMiddle), "Pop it to soak them all!");
    plan.Ahead(3).Bottle(-2.8f);
    plan.Bottle(2.8f);
    // The splitter's two values mirror each other, as do the bottles 6 further on, at -2.5 and
    // 2.5, so each stream has one to fill. Change the values and the bottles together.
    Teach(plan.Ahead(24).Put<WaterSplitterData>(kSplitterId, kMiddle, WaterSplitterValues{{{-22, 22}}}),
          "One stream in, two out!");
    plan.Ahead(6).Bottle(-2.5f);
    plan.Bottle(2.5f);
    Teach(plan.Ahead(22).Put<CannonData>(kCannonId, kLeft), "Load the cannon!");
    // Steps by the cannon's own range and keeps to its lane, so the bottle stays where the shot
    // lands even if the range changes.
    plan.Ahead(kCannonRange).Bottle(kLeft);
    plan.MoneyStack(1, kTallStack);
    plan.Ahead(20).MoneyStack(kRight, kTallStack);
    Wash(plan, 900).FinishWithPiles();
}

/// Ropes, chains and a wall that makes the choice final.
void AllTiedUp(LevelPlan& plan) {
    Choice(plan.Ahead(24), {Plus(power, 16), 24, GateStyle::rope}, {Plus(rate, 9), 28, GateStyle::chain});
    Teach(plan.Ahead(16).Wall(36), "Pick a side!");
    // The pairs stand 15 and 30 past the point where the wall is placed, so the side picked at the
    // gates also decides which bottles can be reached. The chained ones on the right take more
    // washing, 24 against 16.
    for (int pair = 0; pair < 2; ++pair) {
        plan.Ahead(15).Bottle(kLeft, {16, BottleDirtStyle::rope});
        plan.Bottle(kRight, {24, BottleDirtStyle::chain, 0.4f});
    }
    Teach(plan.Ahead(24).Bottle(kMiddle, {.filled = 0.5f, .innerJump = 10}), "There is another inside!");
    Teach(plan.Ahead(26).Put<WatermillData>(kWatermillId, kLeft), "The mill fills the tank!");
    plan.Ahead(18).MoneyStack(kRight, kTallStack);
    Wash(plan, 700).FinishWithPiles();
}

/// Everything that spoils the aim.
void Sabotage(LevelPlan& plan) {
    Teach(plan.Ahead(24).Put<VacuumData>(kVacuumId, kMiddle), "It drinks your water!");
    plan.Bottle(kRight + 0.6f);
    // The ball sits 0.4 off the left lane and the bottle 7 behind it in that lane, so pushing the
    // ball aside clears the way for the water.
    Teach(plan.Ahead(20).Put<LevelObjectData>(kWaterBallId, kLeft + 0.4f), "Push it aside!");
    plan.Ahead(7).Bottle(kLeft);
    Teach(plan.Ahead(18).Put<OilThrowerData>(kOilThrowerId, kMiddle, OilThrowerValues{7}), "Oil is slippery!");
    Choice(plan.Ahead(20), {Plus(power, 18), 26}, {Plus(length, 14), 26});
    Teach(Sparks(plan.Ahead(14), 2), "Sparks stop the hose!");
    plan.Ahead(10).Bottle(kRight, {.filled = 0.5f});
    plan.Bottle(kLeft);
    plan.Ahead(16).Bottle(kMiddle);
    for (const float side : {kLeft, kRight}) plan.Ahead(16).MoneyStack(side, kTallStack);
    Wash(plan, 700).FinishWithPiles();
}

/// Ways over and round.
void Funfair(LevelPlan& plan) {
    plan.Ahead(26).GateCarousel(2.1f, 35, {{Plus(power, 14), 20}, {Plus(rate, 8), 20}});
    Teach(plan.Ahead(22).Put<FanData>(kFanId, kRight, FanValues{15}), "Wash the fan to fly!");
    // Stands 10 behind the fan in the same lane: a player who washed the fan flies over it, and
    // the others have to steer to the left, where the bottle is.
    Barrier(plan.Ahead(10), kRight);
    plan.Bottle(kLeft);
    // Each empty pair of braces is a bottle with default values, so this carousel carries three.
    plan.Ahead(26).BottleCarousel(2.2f, -45, {{}, {}, {}});
    // The 12 here matches the step to the bottles below, and both stand about the right lane,
    // where the shower pours. At 1.2 to one side and 0.8 to the other they are 2 apart.
    Teach(plan.Ahead(22).Shower(kLeft, kRight, 12), "Feed the shower!");
    plan.Ahead(12).Bottle(kRight - 1.2f);
    plan.Bottle(kRight + 0.8f);
    // Water goes in on the right and comes out on the left, the lane of the next bottle.
    Teach(plan.Ahead(20).Portal(kRight, kLeft, 12), "Spray through the portal!");
    Blink(plan.Ahead(17).Bottle(kLeft), 0.5f, 2);
    Wash(plan, 900).FinishWithPiles();
}

/// Boosters from gates, and a multiplier.
void Downpour(LevelPlan& plan) {
    plan.Ahead(22).Gate(kMiddle, {Plus(power, 20), 20});
    Choice(plan.Ahead(20), {Booster(doubleHose), 30}, {Booster(rainfall), 30});
    for (const float side : {kLeft, kRight, kLeft}) {
        plan.Ahead(16).Bottle(side, {20});
        plan.MoneyStack(-side, kTallStack);
    }
    // Comes after the first gate's flat 20 power, so the factor has something to work on: at 1.2
    // that 20 becomes 24.
    Choice(plan.Ahead(20), {Times(power, 1.2f, 2), 30}, {Plus(rate, 10), 30});
    plan.Ahead(18).Bottle(kMiddle);
    Wash(plan, 640).FinishWithPiles();
}

}  // namespace

// The place in this list decides the level: FirstWash is level 1 and Downpour level 10. Adding or
// removing a plan shifts the levels of the later chapters, and the bench keeps its own count of
// levels in kCampaignLevels, which has to follow.
Plans FirstSteps() {
    return {FirstWash, MuddyMoney, Roadworks, HotAndCold, Payday, SplashZone, AllTiedUp, Sabotage, Funfair, Downpour};
}

}  // namespace sudsway::plans
