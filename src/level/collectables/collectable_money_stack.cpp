/*
 * Lowers the mud over a stack of bills as water hits it and pays the bills from the top down.
 * Start must run before the first Hit, because it sets the amount of dirt, the height of the mud
 * and the step per bill that Hit works with. CleanCount_ adds up the water, and the mud's height
 * follows from it.
 */
#include "level/collectables/collectable_money_stack.h"

#include "core/audio/audio_manager.h"
#include "core/flow/level_manager.h"
#include "core/save/player_data.h"
#include "meta/feedback/floating_text.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::level {
namespace {

constexpr float kBillThickness = 0.25f;
constexpr float kMudOverTop = 0.3f;
/// More would tower out of the picture.
constexpr int kMostBills = 100;

}  // namespace

void CollectableMoneyStack::Start() {
    const core::DirtMaterialInfo& dirt = *core::LevelManager::CurrentMaterialInfo;
    dirtAmount_ = static_cast<float>(RoundToInt(dirt.BonusGateDirtMultiplier * static_cast<float>(data_->DirtAmount)));
    DirtMesh->GetInChildren<MeshRenderer>()->material.color = dirt.DirtColor;

    const int bills = Clamp(data_->BillObjectCount, 0, kMostBills);
    for (int i = 0; i < bills; ++i) {
        Node& bill = Instantiate(billTemplate, &node());
        MoneyObjects_.emplace_back(
            bill.SetLocalEuler({90, 0, 0}).SetLocalY(kBillThickness * static_cast<float>(i) + 0.1f));
    }
    DirtScale_ = kBillThickness * static_cast<float>(bills) + kMudOverTop;
    // With 10 bills the mud is 2.8 high and each bill stands for 0.28 of it. The max keeps an
    // empty stack from dividing by zero.
    ScalePerMoneyObject_ = DirtScale_ / static_cast<float>(std::max(bills, 1));
    SetDirtHeight(DirtScale_);
}

void CollectableMoneyStack::Hit(float hitPower, runner::HoseWater*) {
    // Hides the stack on the first hit after the dirt is gone. A dirtAmount_ of 0 also ends here,
    // before the division below.
    if (CleanCount_ >= dirtAmount_) {
        node().SetActive(false);
        return;
    }
    data_->SetTutorialVisible(false);
    CleanCount_ += hitPower;
    const float height = DirtScale_ * (dirtAmount_ - CleanCount_) / dirtAmount_;
    SetDirtHeight(height);
    // With 10 bills left the limit is 0.28 * 9 = 2.52, so the first is paid once a tenth of the
    // dirt is gone.
    if (!MoneyObjects_.empty() && height <= ScalePerMoneyObject_ * static_cast<float>(MoneyObjects_.size() - 1))
        PayBill();
}

void CollectableMoneyStack::SetDirtHeight(float height) {
    // The last hit can overshoot dirtAmount_, which would give a negative height.
    DirtMesh->SetLocalScale({DirtMesh->localScale().x, std::max(height, 0.f), DirtMesh->localScale().z});
}

void CollectableMoneyStack::PayBill() {
    Node& bill = *MoneyObjects_.back();
    MoneyObjects_.pop_back();
    TweenScale(bill, 0, 0.2f).SetEase(Ease::InBack).OnComplete([&bill] { bill.SetActive(false); });
    core::AudioManager::Play(&core::AudioManager::collectItem);
    const auto money = static_cast<float>(data_->MoneyPerObject);
    meta::FloatingTextGenerator::GenerateAtWorldPosition(meta::MoneyGainText(money), bill.position(), 2);
    core::PlayerData::AddMoney(money, "collectable_stack");
}

}  // namespace sudsway::level
