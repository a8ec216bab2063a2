/*
 * Adds authoring actions to the debug console: studios for screenshots, tuning tools, two exports
 * and a switch for far details. The tools themselves are built when their action is chosen, as
 * children of one ContentTools node.
 */
#include "content/tools/content_tools.h"

#include "content/tools/look_tools.h"
#include "content/tools/studio.h"
#include "core/flow/level_manager.h"
#include "core/remote_variables.h"
#include "core/tools/layer_cull_manager.h"
#include "platform/desktop/debug_console.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "runner/fast_forward.h"

namespace sudsway::content {
namespace {

constexpr const char* kCategory = "Content tools";

/// Offers to build a child of `tools`, unless one of that name is at work already.
void Offer(Node& tools, std::string option, std::string name, Template build) {
    // The name is copied, as the action runs long after this call has returned, while the tools
    // node is held by reference and has to outlive the action.
    DebugConsole::AddAction(&tools, kCategory, std::move(option), [&tools, name, build] {
        if (!tools.Find(name)) tools.AddChild(name, build);
    });
}

}  // namespace

void AddContentTools(Node& scene) {
    // Without the debugger nothing is added, not even the empty node.
    if (!core::RemoteVariables::sr_debugger_active()) return;
    Node& tools = scene.AddChild("ContentTools");
    // The three studios share one name, so while one is open, choosing another does nothing.
    Offer(tools, "TakeFloorScreenshots", "Studio", BuildFloorStudio);
    Offer(tools, "TakeDirtScreenshots", "Studio", BuildDirtStudio);
    Offer(tools, "TakeWasherScreenshots", "Studio", BuildWasherStudio);
    Offer(tools, "TuneColors", "ColorTools", BuildColorTools);
    Offer(tools, "TuneCameras", "CameraTools", BuildCameraTools);

    // What authors tune here goes into the data files by way of the clipboard.
    DebugConsole::AddAction(&tools, kCategory, "ExportDirtMaterialList", [] {
        if (core::LevelManager* levels = core::LevelManager::instance.get()) levels->ExportDirtMaterialList();
    });
    DebugConsole::AddAction(&tools, kCategory, "ExportFastForwardOptions", [] {
        // The panel may be hidden when the export is chosen, so inactive nodes are searched too.
        if (const auto* panel = Scene::Find<runner::EndingFastforwardController>(Search::IncludeInactive))
            panel->SerializeAndCopy();
    });

    // The scene must already contain a camera at this point, since the result is dereferenced
    // unchecked.
    Node& camera = scene.GetInChildren<Camera>()->node();
    DebugConsole::AddAction(&camera, kCategory, "DrawFarDetails", [&camera] {
        if (!camera.Get<core::LayerCullManager>()) camera.Add<core::LayerCullManager>();
    });
}

}  // namespace sudsway::content
