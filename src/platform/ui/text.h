#pragma once

#include <memory>
#include <string>

#include "platform/ui/graphic.h"

namespace sudsway::platform {

struct TextLayout;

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
    /// Draws a bar after the last letter.
    bool showsCaret = false;

    explicit Text(std::string content = {}, float size = 48, Color tint = kWhite);

    /// Without its tags.
    std::string plainText() const;
    /// The room it needs at `fontSize`; when it wraps, within its rectangle's width.
    Vec2 preferredSize() const;

    void Paint(Painter& painter) const override;

private:
    /// All that a layout depends on.
    struct LayoutInputs {
        std::string text;
        Vec2 room;
        float fontSize = 0;
        bool wrap = false, shrinkToFit = false, richText = false;
    };

    const TextLayout& CurrentLayout() const;

    mutable LayoutInputs laidOutFor_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace sudsway::platform
