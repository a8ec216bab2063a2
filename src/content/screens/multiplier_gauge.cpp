/*
 * Draws the arc as an SVG string and places the labels and the arrow with the same angle formula,
 * so picture and numbers agree. Positions are worked out from the centre of the ring, which lies
 * far below the picture, and become picture coordinates when the outline is written. The returned
 * component holds the labels, the arrow and the total, but its txtMulti is left for the caller to
 * set.
 */
#include "content/screens/multiplier_gauge.h"

#include <fmt/core.h>

#include "content/screens/kit/kit.h"

namespace sudsway::content {
namespace {

using meta::AnimatedMultiplier;

constexpr float kOuterRadius = 600, kInnerRadius = 470;
// At a radius of 600, half of this width is reached at about 45 degrees from upright, so ranges
// that spread further would be cut off.
const Vec2 kArcSize{860, 284};
/// The arc's centre, down from the top of its picture.
constexpr float kCentreDepth = kOuterRadius + 10;
/// From the ends to the middle.
constexpr std::array<std::string_view, 4> kRangeColors{"#FF5A5A", "#FF9A1F", "#2FB4FF", "#3FD463"};

float AngleAt(float range) {
    return AnimatedMultiplier::kStartAngle - AnimatedMultiplier::kRangeDegrees * range;
}

/// From the arc's centre. Positive angles lean to the left.
Vec2 PointAt(float degrees, float radius) {
    return Vec2{-std::sin(Radians(degrees)), std::cos(Radians(degrees))} * radius;
}

/// The SVG outline of a part of the ring.
std::string Band(float from, float to, float inner, float outer) {
    const auto at = [](float degrees, float radius) {
        const Vec2 point = PointAt(degrees, radius);
        // SVG counts y downwards, so the height is subtracted. The top of the ring, at radius 600,
        // comes out at y 10, which leaves room for the stroke.
        return fmt::format("{:.1f} {:.1f}", kArcSize.x / 2 + point.x, kCentreDepth - point.y);
    };
    // Along the outer edge, in to the inner one and back the other way, so the sweep flags differ.
    // The large-arc flag is 0, which holds for bands under 180 degrees.
    return fmt::format("M{0}A{4} {4} 0 0 1 {1}L{2}A{5} {5} 0 0 0 {3}Z", at(from, outer), at(to, outer), at(to, inner),
                       at(from, inner), outer, inner);
}

Sprite Arc() {
    constexpr int kCount = AnimatedMultiplier::kRangeCount;
    std::string svg = fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">)", kArcSize.x, kArcSize.y);
    // The colours mirror about the middle: seven ranges would use 0, 1, 2, 3, 2, 1, 0. Four
    // colours serve up to eight ranges; a ninth would read past the end.
    for (int i = 0; i < kCount; ++i) {
        const auto range = static_cast<float>(i);
        svg += fmt::format(R"(<path d="{}" fill="{}" stroke="#14305C" stroke-width="4"/>)",
                           Band(AngleAt(range), AngleAt(range + 1), kInnerRadius, kOuterRadius),
                           kRangeColors[std::min(i, kCount - 1 - i)]);
    }
    svg += fmt::format(R"(<path d="{}" fill="#fff" opacity="0.25"/>)",
                       Band(AngleAt(0), AngleAt(kCount), kOuterRadius - 34, kOuterRadius));
    svg += fmt::format(R"(<path d="{}" fill="none" stroke="#14305C" stroke-width="10" stroke-linejoin="round"/></svg>)",
                       Band(AngleAt(0), AngleAt(kCount), kInnerRadius, kOuterRadius));
    return Sprite::Svg(std::move(svg));
}

Sprite Pointer() {
    return Sprite::Svg(R"(<svg width="84" height="104" viewBox="0 0 84 104">
        <path d="M42 7L72 55A33 31 0 1 1 12 55Z" fill="#FFC933" stroke="#14305C" stroke-width="8" stroke-linejoin="round"/>
        <path d="M24 64L36 42" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity="0.85"/></svg>)");
}

}  // namespace

AnimatedMultiplier& AddMultiplierGauge(Node& parent, Vec2 position) {
    Node& root = AddRect(parent, "Multiplier", Placement::At(position, {kArcSize.x, 420}));
    auto& multiplier = root.Add<AnimatedMultiplier>();
    multiplier.layout = root.Add<CanvasGroup>();
    multiplier.activeArrowColor = Color::Hex(0xFFF04D);
    AddImage(root, "Arc", Arc(), Placement::At({0, -kArcSize.y / 2}, kArcSize, anchor::kTop));

    Node& centre = AddRect(root, "Centre", Placement::At({0, -kCentreDepth}, {}, anchor::kTop));
    for (int i = 0; i < AnimatedMultiplier::kRangeCount; ++i) {
        const float angle = AngleAt(static_cast<float>(i) + 0.5f);
        Text& label = AddLabel(centre, "", Placement::At(PointAt(angle, kOuterRadius - 60), {96, 60}));
        label.node().SetLocalEuler({0, 0, angle});
        multiplier.arrowTexts.emplace_back(label);
    }

    // It turns about the ring's centre, so the pointer, 452 away from it, slides along the inner
    // edge. It begins at the start of the first range.
    Node& arrow = AddRect(centre, "Arrow", Placement::At({}, {})).SetLocalEuler({0, 0, AngleAt(0)});
    AddImage(arrow, "Pointer", Pointer(), Placement::At({0, kInnerRadius - 18}, {84, 104}));
    multiplier.arrow = arrow;

    const PillParts total = AddPill(root, "Total", Placement::At({0, 56}, {420, 112}, anchor::kBottom), "coin", "");
    total.label.color = theme::kMoney;
    multiplier.txtTotal = total.label;
    return multiplier;
}

}  // namespace sudsway::content
