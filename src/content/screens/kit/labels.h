#pragma once

#include "content/screens/kit/theme.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// Words and pictures. Each function of the kit adds one child to `parent` and returns what a screen needs of it.

namespace sudsway::content {

/// White with an ink outline, for use on colour and over the world.
Text& AddLabel(Node& parent, std::string text, const Placement& placement, float size = theme::kBodyText);
/// Ink, for use on panels and cards.
Text& AddPanelLabel(Node& parent, std::string text, const Placement& placement, float size = theme::kBodyText);
/// A panel label that wraps.
Text& AddParagraph(Node& parent, std::string text, const Placement& placement, float size = theme::kBodyText);
/// A label on a world canvas of its own, which is its node's parent. `size` is in world units, and the letters are
/// as high as it.
Text& AddWorldLabel(Node& parent, std::string text, Vec3 position, Vec2 size);

Image& AddImage(Node& parent, std::string name, Sprite sprite, const Placement& placement, Color tint = kWhite);
/// One of assets/icons, by name.
Image& AddIcon(Node& parent, std::string_view icon, const Placement& placement);
/// Slowly turning rays, to go behind a prize.
Image& AddRays(Node& parent, const Placement& placement, Color tint = theme::kMoney);

}  // namespace sudsway::content
