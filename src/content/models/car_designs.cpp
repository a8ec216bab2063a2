/*
 * Holds the table of car models and builds the extra fittings that three of them carry.
 * CarDesignOf makes the whole table on its first call, fittings included, and then hands out
 * references into it by id. Fittings are placed with fixed coordinates in the car's frame, so they
 * don't follow when a body or cabin in the table is resized.
 */
#include "content/models/car_designs.h"

#include <array>

#include "content/screens/kit/theme.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

MeshPtr TaxiSign() {
    MeshBuilder sign;
    sign.RoundedBox({1.5f, 0.5f, 0.45f}, 0.16f, {.at = {0, 3.5f, 0.1f}});
    for (int i = -2; i <= 2; ++i) {
        // Five blocks in two rows, a checkered band: even i sit at 3.62 and odd ones at 3.46,
        // exactly one block height of 0.16 apart. They are 0.02 deeper than the sign, so they show
        // on its front and back.
        const Vec3 at{0.22f * static_cast<float>(i), i % 2 == 0 ? 3.62f : 3.46f, 0.1f};
        sign.Box({0.22f, 0.16f, 0.47f}, {.at = at, .color = theme::kInk});
    }
    return sign.Build();
}

MeshPtr PickupLoad() {
    constexpr Color kCrate = Color::Hex(0xE0A45E);
    MeshBuilder load;
    load.RoundedBox({2.5f, 0.2f, 2.4f}, 0.08f, {.at = {0, 2.26f, -1.85f}, .color = theme::kInk}, 1);
    for (const float x : {-1.3f, 1.3f}) {
        load.Tube({{x, 2.2f, -0.75f}, {x, 2.75f, -0.9f}, {x, 2.75f, -2.8f}, {x, 2.2f, -3}}, {{0, 0.09f}});
    }
    // Crate and barrel sink slightly into the bed, whose top is at 2.36, so neither seems to
    // float.
    load.RoundedBox(Vec3{0.95f}, 0.1f, {.at = {-0.55f, 2.8f, -1.4f}, .euler = {0, 12, 0}, .color = kCrate}, 1);
    return load.Cylinder(0.45f, 1, {.at = {0.6f, 2.85f, -1.7f}, .color = theme::kBad}).Build();
}

MeshPtr SpareWheel() {
    // Both parts are tipped by 90 degrees to stand upright against the rear. The hub's radius of
    // 0.36 exceeds the tyre's hole, 0.45 - 0.17 = 0.28, so no gap is left between them.
    return MeshBuilder()
        .Torus(0.45f, 0.17f, {.at = {0, 1.5f, -3.25f}, .euler = {90, 0, 0}, .color = theme::kInk})
        .Cylinder(0.36f, 0.3f, {.at = {0, 1.5f, -3.25f}, .euler = {90, 0, 0}})
        .Build();
}

}  // namespace

const CarDesign& CarDesignOf(int id) {
    // An entry's position is its id, so reordering would change which car an id means. Fields left
    // out take the defaults of CarDesign, and those without fittings hold a null mesh. CarDirtOf
    // shapes its coat from body and cabin, so changes to them alter the dirt as well.
    static const std::array<CarDesign, kCarModelCount> designs{{
        {.name = "Cherry",
         .paint = Color::Hex(0xFF5252),
         .finestPaint = Color::Hex(0xC2185B),
         .body = {{0, 1.25f, 0}, {3.3f, 1.5f, 5.6f}, 0.55f, {0.96f, 0.96f}},
         .cabin = {{0, 2.35f, -0.4f}, {3.05f, 2, 4}, 0.5f, {0.84f, 0.7f}, -0.15f},
         .axleOffset = 1.7f},
        {.name = "Taxi",
         .paint = Color::Hex(0xFFC933),
         .finestPaint = Color::Hex(0x2B3A67),
         .body = {{0, 1.25f, 0}, {3.3f, 1.45f, 6.8f}, 0.42f, {0.97f, 0.97f}},
         .cabin = {{0, 2.35f, -0.2f}, {3.05f, 1.9f, 4.2f}, 0.4f, {0.85f, 0.64f}, -0.1f},
         .axleOffset = 2.1f,
         .fittings = TaxiSign()},
        {.name = "Pickup",
         .paint = Color::Hex(0x3FC46A),
         .finestPaint = Color::Hex(0x0E7C66),
         .body = {{0, 1.5f, 0}, {3.4f, 1.5f, 6.8f}, 0.36f},
         .cabin = {{0, 2.65f, 0.75f}, {3.15f, 1.9f, 2.8f}, 0.36f, {0.88f, 0.72f}, -0.3f},
         .sideWindows = 1,
         .wheelRadius = 0.95f,
         .axleOffset = 2.1f,
         .fittings = PickupLoad()},
        {.name = "Camper",
         .paint = Color::Hex(0x2EC5D8),
         .finestPaint = Color::Hex(0x2457D6),
         .body = {{0, 1.35f, 0}, {3.4f, 1.7f, 6.3f}, 0.5f},
         .cabin = {{0, 2.6f, -0.1f}, {3.25f, 2.2f, 5.9f}, 0.5f, {0.9f, 0.88f}, -0.15f},
         .sideWindows = 3,
         .fittings = SpareWheel()},
        {.name = "Racer",
         .paint = Color::Hex(0xA06BFF),
         .finestPaint = Color::Hex(0x4A1F9E),
         .body = {{0, 1.05f, 0}, {3.5f, 1.25f, 7}, 0.45f, {0.92f, 0.9f}, -0.25f},
         .cabin = {{0, 1.95f, -0.45f}, {2.95f, 1.6f, 4.6f}, 0.36f, {0.76f, 0.42f}, -0.3f},
         .sideWindows = 1,
         .wheelRadius = 0.72f,
         .axleOffset = 2.15f},
    }};
    // An id outside 0 to 4 throws std::out_of_range; a negative one does too, as it turns into a
    // huge unsigned index.
    return designs.at(id);
}

}  // namespace sudsway::content
