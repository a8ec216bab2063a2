#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace sudsway::platform {

/// UTF-8 text in the game's font. "<color=#RRGGBB>" and "</color>" tint a part of it.
/// For text in the world, put it on a world canvas.
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 48;
    /// The point of the rectangle that the text gathers at; see `anchor`.
    Vec2 alignment = anchor::kCenter;
    /// No outline when clear.
    Color outlineColor = kClear;
    bool wrap = false;
    /// Shrinks the letters until the text fits its rectangle.
    bool shrinkToFit = true;
    /// Off for text that a player typed.
    bool richText = true;

    explicit Text(std::string content = {}, float size = 48, Color tint = kWhite);

    /// Without its tags.
    std::string plainText() const;
    /// The room it needs at `fontSize`.
    Vec2 preferredSize() const;
};

}  // namespace sudsway::platform
