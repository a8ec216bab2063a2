#pragma once

#include "playtest/autopilot.h"

// Whole levels, played through the pointer. Each throws Failure when the game does not get there.

namespace sudsway::playtest {

/// Closes whatever covers the menu, by its buttons named "Close" or "Decline" or a dialog's answer, and taps to start.
void StartLevel(Session& session);

/// Plays `count` levels, each up to the next level's menu. The first may have started already.
void PlayLevels(Session& session, int count, Style style);

}  // namespace sudsway::playtest
