/*
 * Finds where the water meets the floor and shapes the water line to reach it. One downward ray
 * gives both the landing point, to which the ground items move, and the length for the line.
 * Without a hit, items and line stay as they were.
 */
#include "runner/washer/ground_checker.h"

#include "core/layers.h"
#include "core/save/player_data.h"
#include "platform/effects/line_renderer.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace sudsway::runner {
namespace {

constexpr float kReach = 10;

/// From 0 for the first of `count` to 1 for the last.
float ShareOf(std::size_t index, std::size_t count) {
    return InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(index));
}

}  // namespace

void GroundChecker::Awake() {
    line->material = lowQualityWater;
}

Node* GroundChecker::CheckGround(bool generateOrigin) {
    const auto hit = Physics::Raycast(node().position(), -node().up(), kReach, MaskOf(core::layer::kFloor));
    if (!hit) return nullptr;
    for (const Ref<Node>& item : groundItems) item->SetPosition(hit->point);
    FitLine(hit->distance);
    // The new node starts under the scene root. PressureWasherMain moves it under the hand's
    // parent and destroys it when washing ends.
    return generateOrigin ? &Scene::Current().root().AddChild("Wash Origin", hit->point) : nullptr;
}

void GroundChecker::FitLine(float length) {
    std::vector<Vec3>& points = line->points;
    // The first point is left alone as the nozzle end. With three points and a floor 2 away, the
    // others get y = -1 and -2.
    for (std::size_t i = 1; i < points.size(); ++i) points[i] = {0, -length * ShareOf(i, points.size()), 0};
    auto& keys = line->width.keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i].value = core::PlayerData::WasherWidth() * ShareOf(i, keys.size());
}

}  // namespace sudsway::runner
