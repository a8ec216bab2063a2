#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace sudsway::playtest {

class Session;

// What a player sees of the UI, and does to it.

std::vector<std::string> VisibleTexts();
bool ShowsText(std::string_view part);

std::vector<Ref<Button>> VisibleButtons();
/// Whether a press on the middle of `node` reaches it.
bool IsReachable(const Node& node);
/// The visible, uncovered button with this label or node name, or null.
Button* FindButton(std::string_view labelOrName);

/// A press and a release, a frame apart, however soon after the last tap.
void TapAt(Session& session, Vec2 point);
/// The same, as someone who looks before each tap: not at once where what their last tap took has just gone.
void TapOnceSettled(Session& session, Vec2 point);
/// Throws Failure when there is no such button or it is covered.
void Tap(Session& session, std::string_view labelOrName);
/// One drag across the middle of the screen.
void Drag(Session& session, Vec2 offset, double seconds);

}  // namespace sudsway::playtest
