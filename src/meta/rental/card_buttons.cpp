/*
 * Fills the rent and upgrade buttons of a car's card and passes presses to the handlers it is
 * given. A rent button keeps its reward, so Refresh can work out the amount again for a new car
 * level. The upgrade button checks the price again whenever the money changes.
 */
#include "meta/rental/card_buttons.h"

#include <fmt/core.h>

#include "core/save/player_data.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::meta {

void RentButton::SetReward(const RentReward& reward, int carUpgradeLevel, int id) {
    reward_ = reward;
    id_ = id;
    Refresh(carUpgradeLevel);
}

void RentButton::Refresh(int carUpgradeLevel) {
    txtDuration->text = fmt::format("{} {}", reward_.duration, reward_.TimeTypeString());
    // Seven significant digits without trailing zeros: 12.5 gives "+12.5" and 12345678 gives
    // "+1.234568E+07".
    txtReward->text = fmt::format("+{:.7G}", reward_.TotalReward(carUpgradeLevel));
}

// Call it after SetReward, since Refresh writes the duration over "Rent".
void RentButton::SetAsTutorial() {
    txtDuration->text = "Rent";
    rewardInfoArea->SetActive(false);
}

void RentButton::OnClick(std::function<void(const RentReward&, int)> action) {
    btn->OnClick.Clear();
    // The reward and id are read at the press, so a later SetReward also reaches this handler.
    btn->OnClick.Subscribe(this, [this, action = std::move(action)] { action(reward_, id_); });
}

void CarUpgradeButton::Awake() {
    core::PlayerData::Money().OnChanged.Subscribe(this, &CarUpgradeButton::CheckMoney);
}

void CarUpgradeButton::CheckMoney() {
    // Money equal to the price is enough, but at the top level no amount enables the button.
    btn->interactable = !isMax_ && core::PlayerData::Money().Value() >= static_cast<float>(upgradePrice_);
}

void CarUpgradeButton::SetUpgradePrice(int price) {
    upgradePrice_ = price;
    txtPrice->text = std::to_string(price);
    CheckMoney();
}

void CarUpgradeButton::SetMax() {
    isMax_ = true;
    txtPrice->text = "Max. Level";
    imgMoney->node().SetActive(false);
    CheckMoney();
}

void CarUpgradeButton::OnClick(std::function<void()> action) {
    btn->OnClick.Clear();
    btn->OnClick.Subscribe(this, std::move(action));
}

}  // namespace sudsway::meta
