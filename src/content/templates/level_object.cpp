#include "content/templates/level_object.h"

#include "content/screens/kit/kit.h"
#include "core/layers.h"
#include "level/behaviours/activated_object_with_distance.h"
#include "level/behaviours/hideable_object.h"
#include "level/behaviours/level_object_tutorial.h"
#include "level/behaviours/moving_object.h"
#include "level/behaviours/replace_level_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace sudsway::content {
namespace {

/// In canvas units from the top of the screen: below this the screens at the top leave a hint alone, and above it
/// they would cut it, as a far object's hint does when the camera looks down on the floor.
constexpr float kClearOfScreens = 380;
constexpr float kFadeDepth = 100;

/// Fades a hint in the world as its top rises under the screens at the top of the picture.
class ClearOfTopScreens final : public Component {
public:
    Ref<CanvasGroup> group;
    /// Of the hint, from its middle, in its own units.
    float halfHeight = 0;

private:
    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Vec3 top = node().position() + camera->node().rotation() * kUp * (halfHeight * node().worldScale().y);
        const float fromTop = Screen::Size().y - camera->WorldToScreen(top).y;
        group->alpha = glm::smoothstep(kClearOfScreens, kClearOfScreens + kFadeDepth, fromTop);
    }
};

}  // namespace

void AddSharedBehaviours(Node& object) {
    object.Add<level::MovingObject>();
    object.Add<level::ActivatedObjectWithDistance>();
    object.Add<level::HideableObject>();
    object.Add<level::ReplaceLevelObject>();
}

void AddTutorialBubble(Node& object, float height) {
    constexpr float kUnitsPerCanvasUnit = 0.0105f;
    const Vec2 size{700, 220};
    Node& view = AddRect(object, "Tutorial", Placement::At({}, size));
    view.Add<Canvas>(Canvas::Mode::World).facesCamera = true;
    view.SetLocalPosition(kUp * (height + 0.75f * size.y * kUnitsPerCanvasUnit)).SetLocalScale(kUnitsPerCanvasUnit);
    view.SetLayer(core::layer::kDetail).SetActive(false);
    auto& clear = view.Add<ClearOfTopScreens>();
    clear.group = view.Add<CanvasGroup>();
    clear.halfHeight = size.y / 2;

    Node& bubble = AddTile(view, "Bubble", Placement::Fill(), kWhite).node();
    AddImage(bubble, "Point", skin::TileArrow(kWhite), Placement::At({0, -12}, {90, 60}, anchor::kBottom));

    auto& tutorial = object.Add<level::LevelObjectTutorial>();
    tutorial.view = view;
    tutorial.viewScale = kUnitsPerCanvasUnit;
    tutorial.txtTutorial = AddParagraph(bubble, "", Placement::Fill({24, 16}), theme::kButtonText + 8);
}

Collider& AddWaterTargetBox(Node& object, Vec3 size) {
    return object.SetLayer(core::layer::kHoseRaycastTarget).Add<BoxCollider>(size, kUp * (size.y / 2)).SetTrigger(true);
}

Collider& AddRunwayTrigger(Node& object) {
    return object.Add<BoxCollider>(Vec3{12, 40, 0.2f}).SetTrigger(true);
}

}  // namespace sudsway::content
