#pragma once

#include "platform/scene/node.h"

namespace sudsway::meta {

/// Where any code finds the main widgets of the scene's HUD. A getter gives null for what the scene lacks.
class UI final : public Component {
public:
    Ref<Node> canvas;
    /// Holds the flying icons. Its position is the middle of the screen.
    Ref<Node> dynamicCanvas;
    Ref<Node> moneyBar, ticketBar, profileBar;
    Ref<Node> rentalAreaButton, battlePassButton, leaderboardButton;
    Ref<Node> doubleWaterAbilityButton, rainfallAbilityButton;

    static Node* GetCanvas() { return Get(&UI::canvas); }
    static Node* GetDynamicCanvas() { return Get(&UI::dynamicCanvas); }
    static Node* GetMoneyBar() { return Get(&UI::moneyBar); }
    static Node* GetTicketBar() { return Get(&UI::ticketBar); }
    static Node* GetProfileBar() { return Get(&UI::profileBar); }
    static Node* GetRentalAreaButton() { return Get(&UI::rentalAreaButton); }
    static Node* GetBattlePassButton() { return Get(&UI::battlePassButton); }
    static Node* GetLeaderboardButton() { return Get(&UI::leaderboardButton); }
    static Node* DoubleWaterAbilityButton() { return Get(&UI::doubleWaterAbilityButton); }
    static Node* RainfallAbilityButton() { return Get(&UI::rainfallAbilityButton); }

private:
    static inline StaticRef<UI> instance_;

    static Node* Get(Ref<Node> UI::*widget) { return instance_ ? ((*instance_).*widget).get() : nullptr; }

    int executionOrder() const override { return -1; }
    void Awake() override { instance_ = this; }
};

}  // namespace sudsway::meta
