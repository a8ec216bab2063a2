#include "levels/campaign.h"

namespace sudsway::plans {
namespace {

constexpr float kLeft = LevelPlan::kLeft, kMiddle = LevelPlan::kMiddle, kRight = LevelPlan::kRight;

const level::CollectableMoneyStackValues kSmallStack{.DirtAmount = 16, .BillObjectCount = 4, .MoneyPerObject = 1};
const level::CollectableMoneyStackValues kTallStack{.DirtAmount = 34, .BillObjectCount = 7, .MoneyPerObject = 1};

/// Water pays, and it pays more to those who steer.
void FirstSpray(LevelPlan& plan) {
    auto first = kSmallStack;
    first.ShowTutorial = true;
    first.TutorialText = "Wash off the mud!";
    plan.Ahead(22).MoneyStack(kMiddle, first);
    for (const float lane : {kRight, kLeft, kRight}) plan.Ahead(18).MoneyStack(lane, kSmallStack);
    plan.Ahead(20).MoneyStack(kMiddle, kTallStack);
    plan.Ahead(18).FinishWithPiles();
}

/// Two stacks side by side, and time for only one.
void TakeYourPick(LevelPlan& plan) {
    plan.Ahead(6);
    for (const float side : {kLeft, kRight, kRight, kLeft, kRight}) {
        plan.Ahead(18).MoneyStack(side, kTallStack);
        plan.MoneyStack(-side, kSmallStack);
    }
    plan.Ahead(18).FinishWithPiles();
}

/// Stacks that will not stand still.
void Chase(LevelPlan& plan) {
    Sway(plan.Ahead(24).MoneyStack(kLeft, kSmallStack), kLeft, kRight, 2.4f);
    Sway(plan.Ahead(18).MoneyStack(kRight, kSmallStack), kLeft, kRight, 2);
    for (const float lane : {kLeft, kRight, kMiddle}) PopUp(plan.Ahead(16).MoneyStack(lane, kSmallStack), 20);
    Blink(plan.Ahead(20).MoneyStack(kRight, kTallStack), 0.6f, 1.6f);
    plan.Ahead(18).FinishWithPiles();
}

/// A slalom, and the rainbow road.
void Slalom(LevelPlan& plan) {
    plan.Ahead(12);
    for (int turn = 0; turn < 8; ++turn) plan.Ahead(12).MoneyStack(turn % 2 == 0 ? kLeft : kRight, kSmallStack);
    plan.Ahead(18).FinishWithMultipliers();
}

}  // namespace

std::vector<void (*)(LevelPlan&)> Campaign() {
    return {FirstSpray, TakeYourPick, Chase, Slalom};
}

}  // namespace sudsway::plans
