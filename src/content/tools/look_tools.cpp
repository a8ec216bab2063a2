/*
 * Puts live colour and camera settings into the debug console. Each builder adds a component to
 * the given node and hands it to a Page, which turns the component's fields into entries under one
 * title. The entries refer to the fields themselves, so a typed value goes straight into the
 * component and the console shows what the component holds at that moment.
 */
#include "content/tools/look_tools.h"

#include "content/screens/kit/theme.h"
#include "core/tools/camera_setters.h"
#include "core/tools/color_setters.h"
#include "core/tools/layer_cull_manager.h"
#include "platform/desktop/debug_console.h"
#include "platform/scene/scene.h"

namespace sudsway::content {
namespace {

constexpr float kFarthestOffset = 200;
constexpr float kNarrowestView = 1, kWidestView = 179;
constexpr float kNearestClip = 1, kFarthestClip = 5000;

/// A heading of the console, whose values are fields of one tool.
struct Page {
    // A reference, not a copy: the tool must outlive the entries that are made from it.
    Component& tool;
    std::string title;

    // The two callbacks capture the field by reference and the limits by value. They don't capture
    // the Page, which may therefore be a temporary, as it is for the sky.
    void AddNumber(const std::string& name, float& value, float least, float most) const {
        const auto set = [&value, least, most](float typed) {
            // NaN compares false with both limits, so it is dropped here and the field keeps its
            // last number. Other input is pulled into range: 500 typed for a position becomes 200.
            if (!std::isnan(typed)) value = Clamp(typed, least, most);
        };
        DebugConsole::AddFloat(
            &tool, title, title + name, [&value] { return value; }, set);
    }

    // Alpha is left out, so a colour whose alpha matters needs an entry of its own, as the water
    // has.
    void AddColor(const std::string& name, Color& color) const {
        AddNumber(name + ".R", color.r, 0, 1);
        AddNumber(name + ".G", color.g, 0, 1);
        AddNumber(name + ".B", color.b, 0, 1);
    }

    void AddVector(const std::string& name, Vec3& vector, float most) const {
        AddNumber(name + ".X", vector.x, -most, most);
        AddNumber(name + ".Y", vector.y, -most, most);
        AddNumber(name + ".Z", vector.z, -most, most);
    }

    void AddAction(const std::string& name, std::function<void()> action) const {
        DebugConsole::AddAction(&tool, title, title + name, std::move(action));
    }
};

void ListWater(core::HoseWaterColorSetter& water) {
    const Page page{water, "Water"};
    // The theme's colour replaces the setter's own before the entries are made.
    water.color = theme::kWater;
    DebugConsole::AddBool(
        &water, page.title, "Water.UseSelectedColor", [&water] { return water.useSelectedColor; },
        [&water](bool use) { water.useSelectedColor = use; });
    // The empty name gives "Water.R", "Water.G" and "Water.B", in line with the "Water.A" below.
    page.AddColor("", water.color);
    page.AddNumber(".A", water.color.a, 0, 1);
}

void ListRunway(core::PlatformColorSetter& runway) {
    const Page page{runway, "Runway"};
    page.AddColor(".Floor", runway.OverrideOriginalPlatformColor);
    page.AddColor(".Side", runway.OverrideOriginalPlatformSideColor);
    page.AddAction(".ResetColors", [&runway] { runway.ResetOriginalMaterialColors(); });
    page.AddColor(".Flat", runway.color);
    page.AddAction(".ToggleFlat", [&runway] { runway.ToggleColorMaterial(); });
}

void ListCamera(core::CameraSetter& camera, std::string title) {
    const Page page{camera, std::move(title)};
    // The menu camera is looked up at each press, not once while listing, because it may be absent
    // or replaced by then.
    page.AddAction(".Activate", [&camera] {
        // The menu's own camera outranks those of the run.
        if (Node* menuCamera = Scene::Current().root().Find("MenuCamera")) menuCamera->SetActive(false);
        camera.SetActiveCamera();
    });
    page.AddVector(".Position", camera.Position, kFarthestOffset);
    page.AddVector(".Rotation", camera.Rotation, 360);
    page.AddNumber(".FOV", camera.FOV, kNarrowestView, kWidestView);
    page.AddNumber(".FarClipDistance", camera.FarClipDistance, kNearestClip, kFarthestClip);
}

}  // namespace

void BuildColorTools(Node& tools) {
    auto& sky = tools.Add<core::BackgroundColorSetter>();
    Page{sky, "Sky"}.AddColor("", sky.color);
    tools.Add<core::LiquidSimulationManager>();
    ListWater(tools.Add<core::HoseWaterColorSetter>());
    ListRunway(tools.Add<core::PlatformColorSetter>());
}

void BuildCameraTools(Node& tools) {
    ListCamera(tools.Add<core::RunnerCameraSetter>(), "RunnerCamera");
    ListCamera(tools.Add<core::WashingCameraSetter>(), "WashingCamera");
}

}  // namespace sudsway::content
