#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/ui/atlas.h"

namespace sudsway::platform {

/// The game's typeface, with a second one for the characters it lacks. Lengths are in ems. Private to the UI.
class Font {
public:
    static constexpr float kCapHeight = 0.72f;
    static constexpr float kLineHeight = 1.2f;
    /// How far an outline reaches around a letter, and how much further below it.
    static constexpr float kOutlineWidth = 0.085f;
    static constexpr float kOutlineDrop = 0.055f;

    /// Opens the font files on first use.
    static Font& Get();
    ~Font();

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    /// A white letter or the shape of its outline, placed around the pen on the baseline.
    Picture Glyph(Atlas& atlas, char32_t code, int pixelsPerEm, bool outline);

private:
    class Face;

    Font();
    /// Null when no font could be opened.
    Face* FaceFor(char32_t code) const;

    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace sudsway::platform
