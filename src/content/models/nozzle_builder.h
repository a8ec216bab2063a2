/*
 * Extends the mesh builder with parts turned about z, for nozzles that share one grip. The shapes
 * are made about y, and kAlongZ turns them onto z. Finish comes last, since it adds the grip and
 * builds the mesh.
 */
#pragma once

#include "content/models/hand_models.h"
#include "content/models/hose_models.h"
#include "platform/render/mesh_builder.h"

/// What the models of hoses and washers are made with.
namespace sudsway::content::nozzle {

inline constexpr Color kSteel = Color::Hex(0xDCE6F2), kDark = Color::Hex(0x24395F), kGold = Color::Hex(0xFFC933);
inline constexpr float kTail = -0.95f;
inline const Vec3 kAlongZ{90, 0, 0};

/// Shapes turned about the nozzle's axis.
class Nozzle : public MeshBuilder {
public:
    /// `profile` holds (radius, z) points, from back to front.
    Nozzle& Turned(const std::vector<Vec2>& profile, Color color) {
        Lathe(profile, {.euler = kAlongZ, .color = color}, 14);
        return *this;
    }
    Nozzle& Ring(float radius, float thickness, float z, Color color) {
        Torus(radius, thickness, {.at = {0, 0, z}, .euler = kAlongZ, .color = color}, 14);
        return *this;
    }
    Nozzle& Fins(int count, Vec3 size, float radius, float z, Color color) {
        for (int fin = 0; fin < count; ++fin) {
            const Vec3 turn{0, 0, 360.f * static_cast<float>(fin) / static_cast<float>(count)};
            // `radius` is the distance from the axis to a fin's centre. The factor 0.45 keeps the
            // rounding under half of the fin's width.
            RoundedBox(size, size.x * 0.45f, {.at = Euler(turn) * Vec3{0, radius, z}, .euler = turn, .color = color},
                       1);
        }
        return *this;
    }

    // `mouth` is only recorded and shapes nothing, so it has to match the parts turned before. The
    // tail is kTail for each nozzle.
    HoseModel Finish(Color grip, Color body, float mouth) {
        Turned({{0, kTail}, {0.2f, kTail}, {kGripRadius, kTail + 0.1f}, {kGripRadius, 0.62f}, {0, 0.62f}}, grip);
        Ring(0.22f, 0.075f, kTail + 0.12f, kSteel);
        return {Build(), mouth, kTail, body};
    }
};

}  // namespace sudsway::content::nozzle
