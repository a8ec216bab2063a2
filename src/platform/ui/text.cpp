/*
 * Draws text as one textured quad per glyph, from a layout that is kept until something it depends
 * on changes. CurrentLayout parses and lays out on demand; Paint culls, picks a glyph resolution,
 * then draws outlines, letters and caret. Layout positions are in ems and become canvas units
 * here, by way of the layout's font size, which can be smaller than fontSize.
 */
#include "platform/ui/text.h"

#include "platform/ui/font.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/utf8.h"

namespace sudsway::platform {
namespace {

/// World text is rasterised once; mipmaps serve it from further away.
constexpr int kWorldPixelsPerEm = 112;
// Larger letters are stretched from glyphs of this size.
constexpr float kMostPixelsPerEm = 256;
/// In ems from the end of the text.
const Rect kCaret{{0.04f, -0.12f}, {0.11f, 0.84f}};

/// Where a line starts on its baseline. Capitals are centred in a line's height.
Vec2 LineStart(const TextLayout& layout, std::size_t line, const Rect& box, Vec2 alignment) {
    // Alignment 1 puts the text's top at the box's top, 0 its bottom at the box's bottom. One line
    // of 48 centred in a height of 100 starts 26 below the top.
    const float top = box.max.y - (box.size().y - layout.size().y) * (1 - alignment.y);
    const float descent = line * Font::kLineHeight + (1 + Font::kCapHeight) / 2;
    const float spare = box.size().x - layout.lines[line].width * layout.fontSize;
    return {box.min.x + spare * alignment.x, top - descent * layout.fontSize};
}

Rect Placed(const Rect& ems, Vec2 pen, float fontSize) {
    return {pen + ems.min * fontSize, pen + ems.max * fontSize};
}

}  // namespace

Text::Text(std::string content, float size, Color tint) : text(std::move(content)), fontSize(size) {
    color = tint;
}

// Tabs come out as spaces, and control characters other than line breaks are dropped.
std::string Text::plainText() const {
    std::u32string plain;
    for (const Letter& letter : ParseLetters(text, richText)) plain += letter.code;
    return EncodeUtf8(plain);
}

Vec2 Text::preferredSize() const {
    // Measures at the full fontSize even when shrinkToFit is on.
    return TextLayout::Flow(ParseLetters(text, richText), fontSize, wrap ? rect().rect().size().x : 0).size();
}

// The public fields can change without notice, so they are compared on each call. A new field that
// affects the layout must join both LayoutInputs and this test. Colours and alignment are left
// out, as Paint applies them. The reference holds until a later call lays out anew.
const TextLayout& Text::CurrentLayout() const {
    const Vec2 room = rect().rect().size();
    const LayoutInputs& last = laidOutFor_;
    if (layout_ && last.text == text && last.room == room && last.fontSize == fontSize && last.wrap == wrap &&
        last.shrinkToFit == shrinkToFit && last.richText == richText) {
        return *layout_;
    }

    laidOutFor_ = {text, room, fontSize, wrap, shrinkToFit, richText};
    const std::vector<Letter> letters = ParseLetters(text, richText);
    layout_ = std::make_shared<TextLayout>(shrinkToFit ? TextLayout::Fit(letters, fontSize, room, wrap)
                                                       : TextLayout::Flow(letters, fontSize, wrap ? room.x : 0));
    return *layout_;
}

void Text::Paint(Painter& painter) const {
    // Written as a negation so that a NaN size is turned away as well; the layout divides by this
    // size.
    if ((text.empty() && !showsCaret) || !(fontSize > 0)) return;
    const Rect box = rect().rect();
    // A text that keeps to its rectangle is culled before it is ever laid out.
    const bool staysInside = shrinkToFit && HasArea(box);
    // Half an em leaves room for strokes and outlines beyond the box. Text that may spill over
    // adds its whole size on each side, since alignment can push it either way.
    const Vec2 overhang = Vec2{fontSize / 2} + (staysInside ? Vec2{0} : CurrentLayout().size());
    if (!painter.IsVisible({box.min - overhang, box.max + overhang})) return;

    const TextLayout& layout = CurrentLayout();
    const float size = layout.fontSize;
    const int pixelsPerEm = painter.isInWorld()
                                ? kWorldPixelsPerEm
                                : Atlas::StepUp(std::min(size * painter.pixelsPerUnit(), kMostPixelsPerEm));

    const auto paintLetters = [&](bool outline) {
        for (std::size_t line = 0; line < layout.lines.size(); ++line) {
            const Vec2 start = LineStart(layout, line, box, alignment);
            for (const Letter& letter : layout.lines[line].letters) {
                const Picture glyph = Font::Get().Glyph(painter.atlas(), letter.code, pixelsPerEm, outline);
                if (!glyph.texture) continue;
                const Color own = outline ? outlineColor : letter.tint.value_or(color.WithAlpha(1));
                // The text's alpha fades tinted letters and outlines too: an outline of 0.5 on a
                // text of 0.5 is drawn at 0.25.
                painter.SetBrush(glyph.texture, own.WithAlpha(own.a * color.a));
                painter.Quad(Placed(glyph.area, start + Vec2{letter.x * size, 0}, size), glyph.uv);
            }
        }
    };
    // Every outline goes down first, so that none covers a neighbouring letter.
    if (outlineColor.a > 0) paintLetters(true);
    paintLetters(false);

    if (!showsCaret) return;
    // Even an empty text has one line, so there is a last one to put the caret on.
    const Vec2 start = LineStart(layout, layout.lines.size() - 1, box, alignment);
    const Picture solid = painter.atlas().Solid();
    painter.SetBrush(solid.texture, color);
    painter.Quad(Placed(kCaret, start + Vec2{layout.lines.back().width * size, 0}, size), solid.uv);
}

}  // namespace sudsway::platform
