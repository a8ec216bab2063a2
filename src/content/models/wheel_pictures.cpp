/*
 * Draws the wheel of fortune as SVG text, a function for each layer, and turns each drawing into a
 * sprite. The shape helpers return fragments of SVG, which are joined in painting order and which
 * Centred wraps into a picture. Points come from OnWheel with y upwards, so y is negated wherever
 * one is written into SVG, whose y runs down. Face, pins and blur share one picture size and rim
 * and bulbs a larger one, so layers laid on a common centre fit each other.
 */
#include "content/models/wheel_pictures.h"

#include <fmt/format.h>

namespace sudsway::content {
namespace {

constexpr std::string_view kSliceColors[kWheelSlices] = {"#FFC933", "#2FB4FF", "#FF5A7A", "#3FD463",
                                                         "#A06BFF", "#FF9A1F", "#22D3C5", "#3D7BE0"};

/// A square picture whose origin is its middle.
Sprite Centred(float size, std::string_view shapes) {
    // The group is moved by half the size, 420 for a picture of 840, so that shapes can be drawn
    // around 0 0.
    return Sprite::Svg(fmt::format(
        R"x(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}"><g transform="translate({1} {1})" stroke-linejoin="round">{2}</g></svg>)x",
        size, size / 2, shapes));
}

std::string Circle(Vec2 at, float radius, std::string_view fill, float outline = 0) {
    return fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}" fill="{}" stroke="#14305C" stroke-width="{}"/>)", at.x,
                       -at.y, radius, fill, outline);
}

std::string Ring(float radius, float width, std::string_view color, float opacity) {
    return fmt::format(R"(<circle r="{}" fill="none" stroke="{}" stroke-width="{}" opacity="{}"/>)", radius, color,
                       width, opacity);
}

std::string Slices(float radius, float seam) {
    std::string shapes;
    for (int slice = 0; slice < kWheelSlices; ++slice) {
        // A slice is centred on its angle: slice 0 spans 22.5 to -22.5 degrees, with the top in
        // its middle. The arc runs clockwise on the screen from its left edge to its right.
        const float middle = kSliceAngle * static_cast<float>(slice);
        const Vec2 from = OnWheel(middle + kSliceAngle / 2, radius), to = OnWheel(middle - kSliceAngle / 2, radius);
        shapes += fmt::format(
            R"(<path d="M0 0L{0:.1f} {1:.1f}A{2} {2} 0 0 1 {3:.1f} {4:.1f}Z" fill="{5}" stroke="#fff" stroke-width="{6}"/>)",
            from.x, -from.y, radius, to.x, -to.y, kSliceColors[slice], seam);
    }
    return shapes;
}

}  // namespace

Vec2 OnWheel(float degrees, float radius) {
    return radius * Vec2{-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

Sprite WheelFace() {
    // A stroke lies half on each side of its radius, so the shade at 392 with width 44 covers 370
    // to 414 and ends at the slices' edge. The outline reaches 419, just inside the half size of
    // 420.
    return Centred(kWheelFaceSize, Slices(414, 7) + Ring(392, 44, "#14305C", 0.16f) + Ring(120, 90, "#fff", 0.22f) +
                                       Ring(414, 10, "#14305C", 1));
}

Sprite WheelPins() {
    std::string pins;
    for (int pin = 0; pin < kWheelSlices; ++pin) {
        // The half step puts pins on the seams between slices, the first at 22.5 degrees.
        pins += Circle(OnWheel(kSliceAngle * (static_cast<float>(pin) + 0.5f), kPinOrbit), kPinRadius + 2, "#fff", 6);
    }
    return Centred(kWheelFaceSize, pins);
}

Sprite WheelBlur() {
    // Plain rings look the same at any angle, so no slice can be made out. The last one stands for
    // the pins, smeared along their orbit.
    return Centred(kWheelFaceSize, Ring(250, 320, "#CDE9FF", 0.62f) + Ring(320, 70, "#fff", 0.45f) +
                                       Ring(205, 46, "#FFC933", 0.5f) + Ring(kPinOrbit, 16, "#fff", 0.7f));
}

Sprite WheelRim() {
    return Centred(kWheelRimSize,
                   Circle({}, 472, "#FF9A1F", 10) + Ring(458, 12, "#FFD98A", 1) + Ring(424, 14, "#D9700B", 1));
}

Sprite WheelBulbs() {
    std::string bulbs;
    // 24 bulbs at 15 degrees close the circle, and as their number is even the two colours still
    // alternate where it closes.
    for (int bulb = 0; bulb < 24; ++bulb) {
        bulbs += Circle(OnWheel(15.f * static_cast<float>(bulb), 444), 11, bulb % 2 ? "#FFE875" : "#fff", 3);
    }
    return Centred(kWheelRimSize, bulbs);
}

Sprite WheelPointer() {
    return Centred(240,
                   R"(<path d="M0 108L-38 16A41 41 0 1 1 38 16Z" fill="#FF5A5A" stroke="#14305C" stroke-width="9"/>)" +
                       Circle({}, 15, "#fff", 6));
}

Sprite WheelIcon() {
    return Centred(
        256, Circle({}, 120, "#FF9A1F", 12) + Slices(98, 5) + Ring(98, 7, "#14305C", 1) + Circle({}, 24, "#fff", 9));
}

}  // namespace sudsway::content
