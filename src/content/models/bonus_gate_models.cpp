/*
 * Builds the meshes of a gate and of the covers that can fill its opening. Each public function
 * makes its mesh on the first call, keeps it in a static and returns a reference to that same
 * pointer from then on. The parts share one frame, with the ground at y 0, x running across the
 * gate and the front towards negative z, so they line up without offsets. Scattered details use
 * fixed seeds, which gives the same shapes in every run.
 */
#include "content/models/bonus_gate_models.h"

#include "content/models/cover_models.h"
#include "content/screens/kit/theme.h"
#include "platform/scene/random.h"

namespace sudsway::content {
namespace {

constexpr float kHalf = kGateModelWidth / 2;

/// The x of the `index`th of `count` things across the opening.
float Across(int index, int count) {
    // Keeps 0.25 clear at both ends: for 5 things, index 0 lands at -1.25, index 1 at -0.625 and
    // index 4 at 1.25. The count has to be at least 2, since a single thing leaves InverseLerp a
    // range from 0 to 0.
    return Lerp(-kHalf + 0.25f, kHalf - 0.25f,
                InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(index)));
}

}  // namespace

const MeshPtr& GatePost() {
    // The capsule's upper end stops 0.22, its own radius, below kGateHeight, so that its round cap
    // tops out at that height. Its lower end overlaps the lathed foot and leaves no gap.
    static const MeshPtr mesh =
        MeshBuilder()
            .Lathe({{0.3f, 0}, {0.3f, 0.16f}, {0.24f, 0.26f}, {0.16f, 0.32f}, {0.16f, 2.4f}},
                   {.color = Color::Hex(0xB0A4A4)}, 10)
            .Capsule({0, 2.5f, 0}, {0, kGateHeight - 0.22f, 0}, 0.22f, {.color = Color::Hex(0xC0B8B8)}, 10)
            .Build();
    return mesh;
}

const MeshPtr& GateBar() {
    static const MeshPtr mesh = [] {
        const std::vector<Vec2> section{{-0.15f, -0.3f}, {-0.09f, -0.37f}, {0.09f, -0.37f}, {0.15f, -0.3f},
                                        {0.15f, 0.28f},  {0.08f, 0.37f},   {-0.08f, 0.37f}, {-0.15f, 0.28f}};
        // The quarter turn lays the extruded length along x, across the gate. The section reaches
        // 0.37 below its middle, so the bar's underside is at 2.43, just under kGateOpening, and
        // covers the top edge of what fills the opening.
        const Piece piece{.at = kUp * kGateBarHeight, .euler = {0, 90, 0}, .color = Color::Hex(0xB0A4A4)};
        return MeshBuilder().Extrude(section, 1, 0, piece).Build();
    }();
    return mesh;
}

const MeshPtr& GatePanel() {
    // Alpha grows with height, from 0.5 at the ground to 0.5 + 2.45 / 5 = 0.99 at the top. An
    // opening taller than 2.5 would push it past 1.
    static const MeshPtr mesh =
        MeshBuilder()
            .Quad({10, kGateOpening}, {.at = kUp * (kGateOpening / 2)})
            .Edit([](Vertex& vertex) { vertex.color = Color32::From(kWhite.WithAlpha(0.5f + vertex.position.y / 5)); })
            .Build();
    return mesh;
}

const MeshPtr& GateMud() {
    static const MeshPtr mesh = [] {
        const Vec2 size{kGateModelWidth + 0.7f, kGateHeight + 0.1f};
        MeshBuilder model;
        Random scatter(3);
        for (int lump = 0; lump < 7; ++lump) {
            model.Sphere(scatter.Range(0.3f, 0.46f),
                         {.at = {Across(lump, 7) * 1.15f, 0.02f, -0.25f}, .scale = {1.1f, 0.7f, 1}}, 8);
        }
        // Done before the sheet is added, so only the lumps are changed and the quad keeps its own
        // texture coordinates. The lumps all sample one row of the texture, at 0.1, and spread
        // along it by their x.
        model.Edit([](Vertex& vertex) { vertex.uv = Vec2{0.5f + vertex.position.x / 8, 0.1f}; });
        return MeshBuilder().Quad(size, {.at = {0, size.y / 2, -0.26f}}).Add(*model.Build()).Build();
    }();
    return mesh;
}

const MeshPtr& GateCoals() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        for (int log = 0; log < 5; ++log) {
            // Neighbouring logs tilt opposite ways and overlap in x, which makes them cross like a
            // stacked fire.
            const float lean = log % 2 == 0 ? 1 : -1;
            const Vec3 middle{Across(log, 5) * 0.85f, 0.2f, -0.1f}, reach{0.36f, 0.07f * lean, 0.22f * lean};
            model.Capsule(middle - reach, middle + reach, 0.16f, {.color = Color::Hex(0x3A2018)}, 6);
        }
        for (int coal = 0; coal < 8; ++coal)
            model.Sphere(0.16f, {.at = {Across(coal, 8), 0.05f, -0.36f}, .color = Color::Hex(0xFF7A1A)}, 5);
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& GateSuds() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        Random scatter(8);
        for (int puff = 0; puff < 9; ++puff)
            model.Sphere(scatter.Range(0.24f, 0.4f), {.at = {Across(puff, 9) * 1.1f, 0.08f, -0.1f}}, 8);
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& GateIce() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        model.RoundedBox({kGateModelWidth + 0.5f, kGateOpening, 0.66f}, 0.14f, {.at = kUp * (kGateOpening / 2)}, 1);
        for (const float side : {-1.f, 1.f}) {
            AddCrystal(model, {side * 1.35f, 0, -0.4f}, 1.15f, side * -16);
            AddCrystal(model, {side * 0.98f, 0, -0.45f}, 0.6f, side * 14);
        }
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& GateSnow() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        model.RoundedBox({kGateModelWidth + 0.45f, 0.22f, 0.5f}, 0.1f, {.at = kUp * (kGateHeight - 0.06f)});
        Random scatter(2);
        for (int icicle = 0; icicle < 10; ++icicle) {
            // Only 0 and 9 divide by 9 among these indices, so the two outermost icicles are 2.4
            // times as long, 0.72 to 1.2. Placing the middle half a length below kGateOpening
            // hangs each of them from that height.
            const float length = scatter.Range(0.3f, 0.5f) * (icicle % 9 == 0 ? 2.4f : 1);
            model.Cone(0, 0.11f, length, {.at = {Across(icicle, 10) * 1.3f, kGateOpening - length / 2, -0.33f}}, 5);
        }
        // Two slanted streaks, the second lower and thinner. GateIce's front face is at z -0.33,
        // and they lie 0.01 before it so that the surfaces don't flicker through each other.
        for (const float shift : {0.f, 0.26f})
            model.Box({0.1f - shift / 6, 1.1f, 0.01f},
                      {.at = {shift - 1.15f, 1.35f - shift, -0.34f}, .euler = {0, 0, -30}});
        return model.Build();
    }();
    return mesh;
}

const MeshPtr& GateTank() {
    static const MeshPtr mesh =
        MeshBuilder()
            .RoundedBox({kGateModelWidth - 0.3f, kGateOpening - 0.2f, 0.66f}, 0.08f, {.at = kUp * 1.3f}, 1)
            .Build();
    return mesh;
}

const MeshPtr& GateTankTrim() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        // The rims are 0.1 wider and deeper than GateTank and overlap its lower and upper ends,
        // which hides its edges.
        for (const float y : {0.11f, kGateOpening - 0.05f})
            model.RoundedBox({kGateModelWidth - 0.2f, 0.2f, 0.76f}, 0.07f, {.at = kUp * y, .color = theme::kHeader}, 1);
        for (int mark = 1; mark < 8; ++mark) {
            const float length = mark % 2 == 0 ? 0.36f : 0.2f;
            // Adding half the length lines up the left ends of long and short marks at x -1.28.
            // Heights run from 0.47 for mark 1 to 2.09 for mark 7.
            const Vec3 place{-kHalf + 0.22f + length / 2, 0.2f + 0.27f * static_cast<float>(mark), -0.34f};
            model.Box({length, 0.05f, 0.01f}, {.at = place, .color = theme::kHeader});
        }
        return model.Build();
    }();
    return mesh;
}

}  // namespace sudsway::content
