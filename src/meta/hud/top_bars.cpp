/*
 * Fills the readouts for money, tickets and the level number. The money and ticket bars draw
 * themselves once on waking and again when their balance changes, with a small punch each time
 * they show a value. The level is written once, at the start.
 */
#include "meta/hud/top_bars.h"

#include <fmt/core.h>

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "platform/text/numbers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using core::PlayerData;

void Punch(Node& bar) {
    // Punches can come faster than they finish. Ending the old one and going back to scale 1 keeps
    // them from piling up.
    CompleteTweens(bar);
    bar.SetLocalScale(1);
    TweenPunchScale(bar, Vec3{0.1f}, 0.3f).SetEase(Ease::InOutSine);
}

}  // namespace

void MoneyBar::Awake() {
    Display();
    PlayerData::Money().OnChanged.SubscribeWhileEnabled(this, &MoneyBar::Display);
}

void MoneyBar::Display() {
    txtMoney->text = FormatFixed(PlayerData::Money().Value(), 1);
    Punch(node());
}

void TicketBar::Awake() {
    node().SetActive(core::RemoteVariables::shop_enabled());
    Display();
    PlayerData::SkipTickets().OnChanged.SubscribeWhileEnabled(this, &TicketBar::Display);
}

void TicketBar::Display() {
    auto& cg = node().Require<CanvasGroup>();
    // Hidden, it lets a press through to what lies behind it.
    cg.SetInteractive(PlayerData::BoughtAnySkipTickets());
    // Hidden by alpha, the node stays active and keeps its subscription, so the bar can appear
    // when the first ticket arrives.
    cg.alpha = cg.interactable ? 1 : 0;
    if (!cg.interactable) return;
    txtTicket->text = PlayerData::EndlessTicketsActive() ? "∞" : FormatNumber(PlayerData::SkipTickets().Value());
    Punch(node());
}

void LevelBar::Start() {
    txtLevel->text = fmt::format("Level {}", PlayerData::LevelNumber());
}

}  // namespace sudsway::meta
