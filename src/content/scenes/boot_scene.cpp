/*
 * Builds the splash scene: the SDK's two components, a camera and the logos. The publisher's logo
 * and the spinner lie on a screen canvas, while the studio's logo has a canvas in the world at the
 * origin, which the camera faces from kCameraDistance away. The logo helper is handed both logos,
 * and the spinner starts switched off.
 */
#include "content/scenes/boot_scene.h"

#include "content/screens/dialogs/spinner.h"
#include "content/screens/kit/kit.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "sdk/boot/vellum_studio_logo_helper.h"
#include "sdk/boot/vellum_ui.h"
#include "sdk/vellum_core.h"

namespace sudsway::content {
namespace {

/// From here a unit of the logo's canvas, which lies in the world, is as large as a unit of the screen.
constexpr float kCameraDistance = 166.3f;

void AddCamera(Node& scene) {
    Node& node = scene.AddChild("Camera", Vec3{0, 0, -kCameraDistance});
    const auto& camera = node.Add<Camera>();
    auto& air = node.Add<Environment>();
    // Fog begins where the camera stops drawing, so nothing in view is tinted by it.
    air.fogStart = camera.farPlane;
    air.fogEnd = 2 * camera.farPlane;
}

void AddSplash(Node& scene) {
    Node& screen = AddScreen(scene, "Splash", theme::kHudOrder);
    Image& publisher = AddIcon(screen, "publisher_logo", Placement::At({0, 700}, {520, 200}));
    Node& loader = AddSpinner(screen, Placement::At({0, 260}, {120, 120}, anchor::kBottom), kWhite).node();
    // The spinner's node gets a name of its own here, in place of the one it was made with.
    loader.name = "loader";
    loader.SetActive(false);

    Node& canvas = AddRect(scene, "StudioLogo", Placement::At({}, {}));
    auto& helper = scene.AddChild("VellumStudioLogoHelper").Add<sdk::VellumStudioLogoHelper>();
    helper.canvas = canvas.Add<Canvas>(Canvas::Mode::World);
    helper.logoImage = AddImage(canvas, "Logo", {}, Placement::At({}, {720, 640}));
    helper.tamberLogo = {publisher.node()};
}

}  // namespace

void BuildBootScene(Node& scene) {
    scene.AddChild("VellumCore").Add<sdk::VellumCore>();
    scene.AddChild("VellumUI").Add<sdk::VellumUI>();
    AddCamera(scene);
    AddSplash(scene);
}

}  // namespace sudsway::content
