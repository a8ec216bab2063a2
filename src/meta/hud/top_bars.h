#pragma once

#include "platform/scene/component.h"

// The readouts along the top of the screen.

namespace sudsway::meta {

class MoneyBar final : public Component {
public:
    Ref<Text> txtMoney;

    void Display();

private:
    void Awake() override;
};

/// Shown only when tickets are switched on and the player has ever had one. Its node has a CanvasGroup.
class TicketBar final : public Component {
public:
    Ref<Text> txtTicket;

    void Display();

private:
    void Awake() override;
};

class LevelBar final : public Component {
public:
    Ref<Text> txtLevel;

private:
    void Start() override;
};

/// Marks a widget of the top bar.
class TopBarPlacementItem final : public Component {};

}  // namespace sudsway::meta
