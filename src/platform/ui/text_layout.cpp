/*
 * Turns tagged UTF-8 into letters and arranges them in lines. ParseLetters strips the tags and
 * gives letters their tint; Flow cuts the result into paragraphs and lines; Fit repeats Flow at
 * smaller sizes until the room suffices. Positions and widths are in ems, so a finished layout can
 * be scaled by changing fontSize alone.
 */
#include "platform/ui/text_layout.h"

#include <charconv>
#include <span>

#include "platform/ui/font.h"
#include "platform/ui/utf8.h"

namespace sudsway::platform {
namespace {

constexpr std::u32string_view kOpenTag = U"<color=#";
constexpr std::u32string_view kGreenTag = U"<color=green>";
constexpr Color kGreen = Color::Hex(0x14A83C);
constexpr std::u32string_view kCloseTag = U"</color>";
/// Heavy letters need a little air, or their outlines swallow each other.
constexpr float kTracking = 0.012f;
constexpr float kWordSpacing = 0.06f;
// A text of 48 is tried next at 45.1, then at 42.4.
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestWrappedSize = 8;
/// Lets a text fit a rectangle that was sized from its own measure.
constexpr float kSlack = 1.0001f;

/// Reads "<color=#RRGGBB>", "<color=#RRGGBBAA>" or "<color=green>" off the front of `text`.
std::optional<Color> TakeOpenTag(std::u32string_view& text) {
    constexpr std::size_t kMostDigits = 8;
    if (text.starts_with(kGreenTag)) {
        text.remove_prefix(kGreenTag.size());
        return kGreen;
    }
    if (!text.starts_with(kOpenTag)) return std::nullopt;
    // Takes one character more than the longest colour, so that the closing '>' is in reach. Text
    // that ends early leaves the string's terminating null there, which fails the test below.
    const std::string rest = EncodeUtf8(text.substr(kOpenTag.size(), kMostDigits + 1));
    std::uint32_t value = 0;
    const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr;
    const auto digits = static_cast<std::size_t>(end - rest.data());
    // The text is still untouched here, so a malformed tag is shown as ordinary letters.
    if (*end != '>' || (digits != 6 && digits != kMostDigits)) return std::nullopt;
    text.remove_prefix(kOpenTag.size() + digits + 1);
    // With eight digits the last two are the alpha: 80 gives 128 / 255, about half.
    return digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f);
}

/// Takes one line of at most `limit` ems off the front of a paragraph.
TextLayout::Line TakeLine(std::span<const Letter>& paragraph, float limit) {
    Font& font = Font::Get();
    TextLayout::Line line;
    std::size_t wordStart = 0;
    for (const Letter& letter : paragraph) {
        const char32_t previous = line.letters.empty() ? 0 : line.letters.back().code;
        const float x = previous ? line.width + kTracking + font.Kerning(previous, letter.code) : 0;
        const float end = x + font.Advance(letter.code) + (letter.code == ' ' ? kWordSpacing : 0);
        // Remembers where the latest word begins, as the place to break the line.
        if (previous == ' ' && letter.code != ' ') wordStart = line.letters.size();
        // Requiring a previous letter means a line takes at least one, however narrow the limit,
        // or Flow would never finish. Spaces may run past the limit.
        if (end > limit && previous && letter.code != ' ') {
            // The unfinished word moves to the next line. A word that began the line is cut where
            // it stands.
            if (wordStart > 0) line.letters.resize(wordStart);
            break;
        }
        line.letters.push_back({letter.code, letter.tint, x});
        line.width = end;
    }

    // Counted before the spaces are trimmed, so those at a break are used up and do not indent the
    // next line.
    paragraph = paragraph.subspan(line.letters.size());
    // A paragraph's last line keeps its closing spaces if they fit, so they count towards its
    // width.
    if (paragraph.empty() && line.width <= limit) return line;
    while (!line.letters.empty() && line.letters.back().code == ' ') line.letters.pop_back();
    // Measured again, because the width still includes letters that were taken back.
    line.width = line.letters.empty() ? 0 : line.letters.back().x + font.Advance(line.letters.back().code);
    return line;
}

}  // namespace

std::vector<Letter> ParseLetters(std::string_view text, bool richText) {
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<Letter> letters;
    std::vector<Color> tints;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const auto tint = richText ? TakeOpenTag(rest) : std::nullopt) {
            tints.push_back(*tint);
        } else if (richText && rest.starts_with(kCloseTag)) {
            // Tags nest: closing one returns to the tint around it. A stray closing tag is
            // swallowed.
            if (!tints.empty()) tints.pop_back();
            rest.remove_prefix(kCloseTag.size());
        } else {
            const char32_t code = rest.front() == '\t' ? U' ' : rest.front();
            rest.remove_prefix(1);
            if (code < ' ' && code != '\n') continue;
            letters.push_back({code});
            if (!tints.empty()) letters.back().tint = tints.back();
        }
    }
    return letters;
}

// Needs a fontSize above 0. A width of 0 means no wrapping; 480 units at size 48 make a limit of
// 10 ems.
TextLayout TextLayout::Flow(const std::vector<Letter>& letters, float fontSize, float wrapWidth) {
    const float limit = wrapWidth > 0 ? wrapWidth * kSlack / fontSize : std::numeric_limits<float>::infinity();
    TextLayout layout{.fontSize = fontSize};
    for (auto start = letters.begin();;) {
        const auto end = std::ranges::find(start, letters.end(), U'\n', &Letter::code);
        std::span<const Letter> paragraph(start, end);
        // Runs at least once, so an empty paragraph still gives a line: "a\n" has two, and empty
        // text has one.
        do {
            layout.lines.push_back(TakeLine(paragraph, limit));
        } while (!paragraph.empty());
        if (end == letters.end()) return layout;
        start = end + 1;
    }
}

TextLayout TextLayout::Fit(const std::vector<Letter>& letters, float fontSize, Vec2 room, bool wrap) {
    TextLayout layout = Flow(letters, fontSize, wrap ? room.x : 0);
    // Smaller letters wrap differently, so a wrapped text is tried size by size.
    while (wrap && room.y > 0 && layout.size().y > room.y * kSlack && layout.fontSize > kSmallestWrappedSize) {
        layout = Flow(letters, layout.fontSize * kShrinkStep, room.x);
    }
    // Scales what is still too large without breaking lines again, and may go below
    // kSmallestWrappedSize. A line of 200 by 48 in a room of 100 by 40 drops from size 48 to 24 on
    // the first axis and then fits the second. A side of 0 sets no limit.
    for (const int axis : {0, 1}) {
        const float needed = layout.size()[axis];
        if (room[axis] > 0 && needed > room[axis] * kSlack) layout.fontSize *= room[axis] / needed;
    }
    return layout;
}

// Needs at least one line, which Flow provides. The first line counts as one em and further ones
// add kLineHeight.
Vec2 TextLayout::size() const {
    const float widest = std::ranges::max_element(lines, {}, &Line::width)->width;
    return Vec2{widest, 1 + (lines.size() - 1) * Font::kLineHeight} * fontSize;
}

}  // namespace sudsway::platform
