#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math.h"

// How a text falls into lines. Private to the UI.

namespace sudsway::platform {

struct Letter {
    char32_t code = 0;
    /// From a colour tag.
    std::optional<Color> tint;
    /// In ems from the start of its line.
    float x = 0;
};

/// Reads the colour tags of a rich text; anything else in angle brackets is text. Needs no font.
std::vector<Letter> ParseLetters(std::string_view text, bool richText);

struct TextLayout {
    struct Line {
        std::vector<Letter> letters;
        /// In ems.
        float width = 0;
    };

    /// At least one.
    std::vector<Line> lines;
    float fontSize = 0;

    /// Breaks lines at newlines and, when `wrapWidth` is above 0, between words or within one that is too long.
    static TextLayout Flow(const std::vector<Letter>& letters, float fontSize, float wrapWidth);
    /// The layout at the largest size up to `fontSize` that fits `room`. A side of 0 sets no limit.
    static TextLayout Fit(const std::vector<Letter>& letters, float fontSize, Vec2 room, bool wrap);

    Vec2 size() const;
};

}  // namespace sudsway::platform
