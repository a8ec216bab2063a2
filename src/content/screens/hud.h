#pragma once

#include "platform/fwd.h"

namespace sudsway::meta {
class UI;
}

namespace sudsway::content {

/// What stays on the screen through a level: its number, the money, the stream's stats and the banner's strip.
/// Returns the place for the buttons of the run, which go when it is over.
Node& AddHud(Node& scene, meta::UI& ui);

/// Where the tickets stand: in the row under the money, or below the stream's stats where those have that row.
enum class TicketRow { UnderMoney, UnderStats };

/// The money and the tickets in the top right corner, for any scene.
void AddWallet(Node& scene, meta::UI& ui, TicketRow row = TicketRow::UnderMoney);

}  // namespace sudsway::content
