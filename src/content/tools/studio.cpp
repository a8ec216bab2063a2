/*
 * Builds small temporary scenes that photograph floors, dirts and washers. Each gets a camera and
 * a screenshot taker as children of the studio node, and the taker's OnFinished destroys that node
 * with everything under it. Floors and dirts share one flat patch and differ only in the method
 * that is started.
 */
#include "content/tools/studio.h"

#include "content/data/level_catalogue.h"
#include "content/models/washer_models.h"
#include "content/screens/kit/theme.h"
#include "content/templates/washer.h"
#include "core/tools/screenshot_takers.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

/// Out of the level's sight.
constexpr float kStudioHeight = 1000;
// For the patch, a 40 degree view at distance 22 spans 2 x 22 x tan 20, about 16, which is the
// patch's longer side.
constexpr float kFieldOfView = 40;
const Vec2 kPatchSize{8, 16};
/// From where a subject just fits the picture.
constexpr float kPatchDistance = 22, kWasherDistance = 12;

// Lifts the studio node itself, so that subjects added under it rise together with the camera. The
// position is local to the studio.
void AddCamera(Node& studio, Vec3 position, Vec3 euler) {
    studio.SetLocalY(kStudioHeight);
    studio.AddChild("StudioCamera", position).SetLocalEuler(euler).Add<Camera>().fieldOfView = kFieldOfView;
}

void BuildPatchStudio(Node& studio, void (core::FloorScreenshotTaker::*take)()) {
    // Static, so the mesh is built once and shared by later floor and dirt studios.
    static const MeshPtr patch = MeshBuilder().Plane(kPatchSize).Build();
    // Straight above the patch and pitched 90 degrees to look down on it.
    AddCamera(studio, kUp * kPatchDistance, {90, 0, 0});
    Node& subject = studio.AddChild("Patch");
    subject.Add<MeshRenderer>(patch).castsShadow = false;

    auto& taker = subject.Add<core::FloorScreenshotTaker>();
    taker.Floors = FloorLooks();
    taker.Dirts = DirtLooks();
    taker.dirtColorForSS = theme::kDirt;
    taker.OnFinished.Subscribe(&studio, &Node::Destroy);
    // Once the studio has woken.
    taker.Invoke(0, std::bind_front(take, &taker));
}

}  // namespace

void BuildFloorStudio(Node& studio) {
    BuildPatchStudio(studio, &core::FloorScreenshotTaker::TakeFloorScreenshots);
}

void BuildDirtStudio(Node& studio) {
    BuildPatchStudio(studio, &core::FloorScreenshotTaker::TakeDirtScreenshots);
}

void BuildWasherStudio(Node& studio) {
    AddCamera(studio, -kForward * kWasherDistance, {});
    auto& taker = studio.AddChild("Washers").Add<core::WasherSSTaker>();
    // Each builder captures its tier by value, because it may run after the loop variable is gone.
    for (int tier = 0; tier < kWasherModelCount; ++tier)
        taker.washers.emplace_back([tier](Node& node) { BuildWasherOnDisplay(node, tier); });
    taker.OnFinished.Subscribe(&studio, &Node::Destroy);
}

}  // namespace sudsway::content
