/*
 * Draws the kit's pictures as SVG text and turns them into sprites. A Drawing collects shapes from
 * back to front, and later ones cover earlier ones, so the order of the chained calls is part of
 * the picture. The functions below choose the boxes and then the slice borders, which have to
 * agree with each other. Margins elsewhere in the kit depend on these numbers too. Rays() writes
 * its SVG directly, without a Drawing.
 */
#include "content/screens/kit/skins.h"

#include <fmt/format.h>

#include "content/screens/kit/theme.h"

namespace sudsway::content::skin {
namespace {

/// The weight of every outline, which matches the icons'.
constexpr float kLine = 6;

/// A rounded rectangle, measured from the picture's top left.
struct Box {
    float x, y, width, height, radius;

    // The radius shrinks with the sides, which keeps nested corners concentric and the line
    // between them even. A negative `by` grows the box, as Panel() does for its rim.
    Box Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by, radius - by}; }
    // Takes the height off the bottom, where Lowered() takes it off the top and leaves the bottom
    // edge in place.
    Box Shortened(float by) const { return {x, y, width, height - by, radius}; }
    Box Lowered(float by) const { return {x, y + by, width, height - by, radius}; }
};

std::string Hex(Color color) {
    const Color32 bytes = Color32::From(color);
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

/// Darkens by deepening the hue, since plain black turns warm colours muddy.
Color Deepened(Color color, float amount) {
    // Squaring takes more from a weak channel than from a strong one, so the hue deepens as it
    // darkens. With an `amount` of 1, a red of 1 becomes 0.72 and a red of 0.5 becomes 0.18; with
    // 0 the colour stays as it is.
    return Lerp(color, color * color * Color{0.72f, 0.66f, 0.76f}, amount);
}

/// Writes an SVG picture from back to front.
class Drawing {
public:
    Drawing(float width, float height) : svg_(fmt::format(R"(<svg width="{}" height="{}">)", width, height)) {}

    Drawing& Fill(const Box& box, Color color) { return Add(box, Hex(color), color.a); }

    Drawing& Fill(const Box& box, Color top, Color bottom) {
        // The text grows with every shape, so its length is an id that no earlier gradient of this
        // drawing has.
        const std::string id = fmt::format("g{}", svg_.size());
        svg_ += fmt::format(R"(<linearGradient id="{}" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" y2="{}">)"
                            R"(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
                            id, box.y, box.y + box.height, Hex(top), Hex(bottom));
        // Hex() leaves out alpha and the opacity here is 1, so a gradient is opaque whatever the
        // alpha of its colours.
        return Add(box, "url(#" + id + ")", 1);
    }

    Drawing& Path(std::string_view path, Color fill) {
        // Alpha is dropped here too, unlike in Stroke() and the plain Fill().
        svg_ += fmt::format(R"(<path d="{}" fill="{}"/>)", path, Hex(fill));
        return *this;
    }

    Drawing& Stroke(std::string_view path, Color color, float width) {
        svg_ += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-opacity="{}" stroke-width="{}" )"
                            R"(stroke-linecap="round" stroke-linejoin="round"/>)",
                            path, Hex(color), color.a, width);
        return *this;
    }

    /// An outlined block of colour, lit from above, on a darker lip.
    Drawing& Slab(const Box& outer, Color color, float lip) {
        // With a button's 130 by 138 and lip of 16, the outline takes 6 on every side, the face
        // runs from 6 down to 116, and the deepened lip shows from there to 132. The last fill
        // starts 4 lower than the face, which leaves a strip of the first shade as a highlight
        // along the top.
        const Box face = outer.Inset(kLine).Shortened(lip);
        Fill(outer, theme::kInk).Fill(outer.Inset(kLine), Deepened(color, 0.85f)).Fill(face, color.Shaded(0.55f));
        return Fill(face.Lowered(4), color.Shaded(0.2f), Deepened(color, 0.12f));
    }

    Sprite Finish() const { return Sprite::Svg(svg_ + "</svg>"); }

private:
    Drawing& Add(const Box& box, const std::string& paint, float opacity) {
        svg_ += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" fill-opacity="{}"/>)",
                            box.x, box.y, box.width, box.height, box.radius, paint, opacity);
        return *this;
    }

    std::string svg_;
};

constexpr Color kGloss = kWhite.WithAlpha(0.2f);
constexpr Color kGlint = kWhite.WithAlpha(0.85f);
constexpr Color kShadow = theme::kInk.WithAlpha(0.25f);

Drawing TileDrawing(Color color) {
    const Box outer{0, 0, 120, 150, 38};
    Drawing drawing(120, 158);
    drawing.Fill({0, 8, 120, 150, 38}, kShadow).Fill(outer, theme::kInk);
    // Below the face lie 10 of lip, 6 of outline and 8 of shadow, 24 in all, against 6 of outline
    // above it. The face's centre is therefore (24 - 6) / 2 = 9 above the picture's, an offset
    // that content centred on the face has to add.
    drawing.Fill(outer.Inset(kLine), Deepened(color, 0.4f)).Fill(outer.Inset(kLine).Shortened(10), color);
    return drawing;
}

}  // namespace

Sprite Button(Color color) {
    Drawing drawing(130, 146);
    drawing.Fill({0, 8, 130, 138, 44}, kShadow).Slab({0, 0, 130, 138, 44}, color, kButtonLip);
    drawing.Fill({15, 16, 100, 44, 24}, kGloss).Stroke("M22 38Q24 25 37 22", kGlint, 7);
    // The borders run left, bottom, right, top. They leave 26 by 36 of the 130 by 146 to stretch,
    // clear of the glint in the corner and of the lip and shadow at the bottom.
    return drawing.Finish().Sliced({52, 66, 52, 44});
}

Sprite RoundButton(Color color) {
    Drawing drawing(130, 136);
    drawing.Fill({0, 6, 130, 130, 65}, kShadow).Slab({0, 0, 130, 130, 65}, color, 11);
    return drawing.Stroke("M21 47Q27 28 45 20", kGlint, 6).Finish();
}

Sprite Panel() {
    const Box outer{0, 0, 180, 196, kPanelCorner};
    // The 12 taken off match the slab's lip, so the frame is 14 wide below the sheet as it is on
    // the other sides.
    const Box sheet = outer.Inset(kLine + 14).Shortened(12);
    Drawing drawing(180, 196);
    drawing.Slab(outer, theme::kPanelFrame, 12).Fill(sheet.Inset(-4), Deepened(theme::kPanelFrame, 0.7f));
    // The shade stays visible in the top 10, which makes the sheet look sunk into its frame.
    drawing.Fill(sheet, theme::kPanelShade).Fill(sheet.Lowered(10), theme::kPanel);
    return drawing.Finish().Sliced({80, 90, 80, 80});
}

Sprite Card(Color header) {
    // The band follows the tile's face inside the outline: it spans 6 to 114, and its corner
    // radius is 38 - 6 = 32. A change to the outer box in TileDrawing() has to be repeated here.
    const std::string band = fmt::format("M6 38A32 32 0 0 1 38 6H82A32 32 0 0 1 114 38V{}H6Z", kCardHeaderHeight);
    Drawing drawing = TileDrawing(theme::kPanel);
    drawing.Path(band, header).Fill({14, 12, 92, 28, 18}, kGloss);
    drawing.Fill({6, kCardHeaderHeight - 6, 108, 6, 0}, Deepened(header, 0.7f));
    // The top border of 88 takes in the whole header of 76, so the header keeps its height however
    // tall the card is.
    return drawing.Finish().Sliced({48, 60, 48, 88});
}

Sprite Tile(Color color) {
    return TileDrawing(color).Finish().Sliced({44, 60, 44, 44});
}

Sprite Well(Color color) {
    const Box outer{0, 0, 100, 100, 36};
    return Drawing(100, 100).Fill(outer, Deepened(color, 0.3f)).Fill(outer.Lowered(7), color).Finish().Sliced(Vec4{46});
}

Sprite Ribbon(Color color) {
    Drawing drawing(340, theme::kRibbonHeight);
    for (const char* tail : {"M110 48H8L38 110L8 172H110Z", "M230 48H332L302 110L332 172H230Z"}) {
        // Half of the stroke's width of 12 falls inside the tail and is painted over, which leaves
        // an outline of 6.
        drawing.Stroke(tail, theme::kInk, 2 * kLine).Path(tail, Deepened(color, 0.2f));
    }
    // The folds come before the slab, which reaches down to 148 and hides the part of them above
    // that.
    drawing.Path("M66 138H110V172Z M274 138H230V172Z", Deepened(Deepened(color, 1), 0.6f));
    drawing.Slab({56, 0, 228, 148, 30}, color, 12).Fill({72, 17, 196, 44, 16}, kGloss);
    return drawing.Finish().Sliced({130, 0, 130, 0});
}

Sprite BarTrack() {
    const Box outer{0, 0, 120, 100, 50};
    Drawing drawing(120, 100);
    drawing.Fill(outer, theme::kInk).Fill(outer.Inset(11).Lowered(8), Lerp(theme::kInk, theme::kHeader, 0.3f));
    return drawing.Finish().Sliced({52, 50, 52, 50});
}

Sprite BarFill(Color color) {
    const Box outer{0, 0, 120, 100, 50};
    Drawing drawing(120, 100);
    drawing.Fill(outer, Deepened(color, 0.5f)).Fill(outer.Shortened(16), color.Shaded(0.2f), color);
    return drawing.Fill({26, 14, 68, 22, 11}, kWhite.WithAlpha(0.45f)).Finish().Sliced({52, 50, 52, 50});
}

Sprite Dot(Color color) {
    const Box outer{0, 0, 60, 60, 30};
    Drawing drawing(60, 60);
    drawing.Fill(outer, theme::kInk).Fill(outer.Inset(4), kWhite);
    return drawing.Fill(outer.Inset(8), color.Shaded(0.15f), Deepened(color, 0.3f)).Finish();
}

Sprite TileArrow(Color color) {
    Drawing drawing(60, 44);
    // The bands line up with those of a tile when the arrow's centre is 8 above the tile's lower
    // edge, where AddTooltip() puts it. Its top is then 30 above that edge, so the deepened band
    // at 6 starts where the tile's face ends, at 24, and the ink at 16 starts where the tile's lip
    // ends, at 14.
    drawing.Path("M2 16H58L30 44Z", theme::kInk).Path("M5 6H55V11L30 36L5 11Z", Deepened(color, 0.4f));
    return drawing.Path("M4 0H56V4H50L30 24L10 4H4Z", color).Finish();
}

Sprite Rounded(float radius) {
    // The extra 8 leaves something to stretch between the corners. A radius of 10 gives a side of
    // 28 and borders of 11, with 6 in the middle.
    const float side = 2 * radius + 8;
    return Drawing(side, side).Fill({0, 0, side, side, radius}, kWhite).Finish().Sliced(Vec4{radius + 1});
}

Sprite Rays() {
    constexpr int kRayCount = 12;
    std::string svg = R"svg(<svg width="256" height="256">
        <radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="126">
        <stop offset="0.2" stop-color="#FFF"/><stop offset="0.6" stop-color="#FFF" stop-opacity="0.55"/>
        <stop offset="1" stop-color="#FFF" stop-opacity="0"/></radialGradient>
        <circle cx="128" cy="128" r="126" fill="url(#fade)" opacity="0.4"/><path fill="url(#fade)" d=")svg";
    const auto rim = [](float ray) {
        const float angle = 2 * kPi * ray / kRayCount;
        return fmt::format("{:.1f} {:.1f}", 128 + 128 * std::cos(angle), 128 + 128 * std::sin(angle));
    };
    // Each ray fills half of its 30 degree step, and the other half stays open. The straight outer
    // edge of a ray comes no nearer to the centre than 128 * cos(7.5 degrees), about 126.9, where
    // the gradient has already faded out at 126, so the edge never shows.
    for (int ray = 0; ray < kRayCount; ++ray) svg += fmt::format("M128 128L{}L{}Z", rim(ray), rim(ray + 0.5f));
    return Sprite::Svg(svg + R"("/></svg>)");
}

}  // namespace sudsway::content::skin
