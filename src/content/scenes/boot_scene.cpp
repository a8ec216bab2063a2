#include "content/scenes/boot_scene.h"

#include "platform/scene/node.h"
#include "sdk/boot/vellum_ui.h"
#include "sdk/vellum_core.h"

namespace sudsway::content {

void BuildBootScene(Node& scene) {
    scene.AddChild("VellumCore").Add<sdk::VellumCore>();
    scene.AddChild("VellumUI").Add<sdk::VellumUI>();
}

}  // namespace sudsway::content
