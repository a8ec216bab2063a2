/*
 * Writes SVG text from tables of looks and makes a sprite of each. ProfileIcons picks the table
 * and the matching draw function for a type, and wraps each drawing in a common frame that sets
 * the size and the outline. The three kinds share one 128 by 128 space, so their pictures line up
 * when laid over each other.
 */
#include "content/models/profile_pictures.h"

#include <fmt/format.h>

namespace sudsway::content {
namespace {

struct Animal {
    std::string_view fur;
    /// Under the head, in its colour.
    std::string_view ears;
    /// Over the head, under the eyes.
    std::string_view face;
};

constexpr std::string_view kRoundEars = R"(<circle cx="39" cy="40" r="13"/><circle cx="89" cy="40" r="13"/>)";
constexpr std::string_view kPointedEars = R"(<path d="M32 58L33 24L58 40ZM96 58L95 24L70 40Z"/>)";
// Without fill="none" the curve would be filled, as SVG fills a path unless told otherwise.
constexpr std::string_view kSmile = R"(<path d="M54 79Q64 89 74 79" fill="none"/>)";
constexpr std::string_view kMuzzle =
    R"(<ellipse cx="64" cy="82" rx="15" ry="12" fill="#FFF3DD" stroke="none"/><path d="M60 77H68L64 81V86" fill="#14305C"/>)";

// An icon's number is its place in its table, so a row put in the middle renumbers those after it.
constexpr Animal kAnimals[] = {
    {"#FFD93B", R"(<path d="M56 40Q54 22 64 24Q66 32 76 26Q78 36 72 40Z"/>)",
     R"(<ellipse cx="64" cy="81" rx="16" ry="8" fill="#FF8A1F"/>)"},
    {"#5FD35F", R"(<circle cx="46" cy="42" r="14"/><circle cx="82" cy="42" r="14"/>)",
     R"(<path d="M44 78Q64 94 84 78" fill="none"/>)"},
    {"#FFA24D", kPointedEars, kMuzzle},
    {"#B07A4A", kRoundEars, kMuzzle},
    {"#FFB0C4", kPointedEars,
     R"(<ellipse cx="64" cy="81" rx="14" ry="10" fill="#FF86A6"/><path d="M59 80V82M69 80V82"/>)"},
    {"#FFFFFF", R"(<ellipse cx="50" cy="32" rx="8" ry="18"/><ellipse cx="78" cy="32" rx="8" ry="18"/>)", kSmile},
    {"#B9C6DA", kRoundEars, R"(<ellipse cx="64" cy="79" rx="7" ry="10" fill="#14305C"/>)"},
    {"#2FB4FF", R"(<path d="M38 50L64 16L90 50Z"/>)", kSmile},
};

constexpr std::string_view kBorders[] = {"#FFFFFF", "#FFC933", "#3FD463", "#2FB4FF",
                                         "#FF5A7A", "#A06BFF", "#FF9A1F", "#22D3C5"};
constexpr std::string_view kBackgrounds[] = {"#8FDBFF", "#FFE38A", "#A8F0B4", "#FFC2D4",
                                             "#D3BBFF", "#FFC48F", "#3D7BE0", "#29407A"};

// Later shapes cover earlier ones: the head hides the lower part of the ears, and the eyes come
// last. The eyes are short strokes, round because of the frame's line caps.
std::string Avatar(const Animal& animal) {
    return fmt::format(R"(<g fill="{}">{}<ellipse cx="64" cy="69" rx="36" ry="32"/></g>{}
        <path d="M50 62V66M78 62V66" stroke-width="8"/>)",
                       animal.fur, animal.ears, animal.face);
}

// The same outline twice: 16 wide in the frame's dark colour, then 8 wide in its own, which leaves
// a dark edge of 4 on either side. The wide one spans 1 to 127 and so stays within the picture.
std::string Border(std::string_view color) {
    return fmt::format(R"(<g fill="none"><rect x="9" y="9" width="110" height="110" rx="30" stroke-width="16"/>
        <rect x="9" y="9" width="110" height="110" rx="30" stroke="{}" stroke-width="8"/></g>)",
                       color);
}

// Ends at 9, the middle line of the border's stroke, so a border covers its edge.
std::string Background(std::string_view color) {
    return fmt::format(R"(<g stroke="none"><rect x="9" y="9" width="110" height="110" rx="30" fill="{}"/>
        <g fill="#fff" opacity="0.45"><circle cx="30" cy="98" r="10"/><circle cx="102" cy="34" r="8"/>
        <circle cx="100" cy="100" r="6"/></g></g>)",
                       color);
}

}  // namespace

meta::ProfileIconDatas ProfileIcons(meta::ProfileIconType type) {
    meta::ProfileIconDatas icons;
    const auto add = [&](const auto& looks, auto draw) {
        for (const auto& look : looks) {
            const Sprite sprite = Sprite::Svg(fmt::format(R"(<svg width="128" height="128" viewBox="0 0 128 128">
                <g stroke="#14305C" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round">{}</g></svg>)",
                                                          draw(look)));
            icons.push_back({type, static_cast<int>(icons.size()), sprite});
        }
    };
    // A type that matches none of these gives an empty list.
    if (type == meta::ProfileIconType::avatar) add(kAnimals, Avatar);
    if (type == meta::ProfileIconType::border) add(kBorders, Border);
    if (type == meta::ProfileIconType::background) add(kBackgrounds, Background);
    return icons;
}

}  // namespace sudsway::content
