#pragma once

#include <string>

#include "platform/ui/rect_transform.h"

namespace sudsway::content {

/// The overlay that points at one button.
void AddHighlighter(Node& scene);
/// A hint that points down at `tip`, a point from the middle of `parent`. It is inactive at first.
Node& AddSpeechBubble(Node& parent, std::string text, Vec2 tip);

}  // namespace sudsway::content
