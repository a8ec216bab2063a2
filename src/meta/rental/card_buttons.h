#pragma once

#include <functional>

#include "meta/rental/rentable_car_data.h"
#include "platform/scene/component.h"

namespace sudsway::meta {

/// One rent option on a car's card.
class RentButton final : public Component {
public:
    Ref<Button> btn;
    Ref<Text> txtDuration, txtReward;
    Ref<Node> rewardInfoArea;

    /// `id` is the option's place in the list.
    void SetReward(const RentReward& reward, int carUpgradeLevel, int id);
    void Refresh(int carUpgradeLevel);
    void SetAsTutorial();
    /// Replaces the button's listeners.
    void OnClick(std::function<void(const RentReward&, int)> action);

private:
    RentReward reward_;
    int id_ = 0;
};

/// The price of a car's next upgrade, which can be pressed while the player has the money.
class CarUpgradeButton final : public Component {
public:
    Ref<Button> btn;
    Ref<Text> txtPrice;
    Ref<Image> imgMoney;

    void SetUpgradePrice(int price);
    void SetMax();
    /// Replaces the button's listeners.
    void OnClick(std::function<void()> action);

private:
    void Awake() override;
    void CheckMoney();

    int upgradePrice_ = 0;
    bool isMax_ = false;
};

}  // namespace sudsway::meta
