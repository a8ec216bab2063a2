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

/// In canvas units from the top of the screen: a hint whose top is below this is clear of the washer's bar, and one
/// that rises above it would slip under the bar, as a far object's hint does when the camera looks down on the floor.
/// The bar's strip ends at 370 and its labels at 430, but a hint between those still reads.
constexpr float kClearOfScreens = 360;
constexpr float kFadeDepth = 100;
/// In canvas units. A hint grows as its object nears, up to this width; then it keeps its size on the screen.
constexpr float kWidestHint = 620;

/// Keeps a hint in the world readable: it stops growing once it is wide enough, and it fades as its top rises under
/// the screens at the top of the picture.
class HintFraming final : public Component {
public:
    Ref<level::LevelObjectTutorial> tutorial;
    Ref<CanvasGroup> group;
    /// In the hint's own units.
    Vec2 size{0};

private:
    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        // The size that the tutorial gives it, which keeps the text the same however its object is stretched.
        const Vec3 natural = Vec3(tutorial->viewScale) / node().parent()->worldScale();
        const Quat view = camera->node().rotation();
        const float depth = glm::dot(node().position() - camera->node().position(), view * kForward);
        const float onScreen =
            size.x * tutorial->viewScale / (2 * camera->HalfExtent().x * std::max(depth, 0.01f)) * Screen::Size().x;
        node().SetLocalScale(natural * std::min(1.f, kWidestHint / onScreen));

        const Vec3 top = node().position() + view * kUp * (size.y / 2 * node().worldScale().y);
        const float fromTop = Screen::Size().y - camera->WorldToScreen(top).y;
        group->alpha = glm::smoothstep(kClearOfScreens - kFadeDepth, kClearOfScreens, fromTop);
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
    auto& framing = view.Add<HintFraming>();
    framing.group = view.Add<CanvasGroup>();
    framing.size = size;

    Node& bubble = AddTile(view, "Bubble", Placement::Fill(), kWhite).node();
    AddImage(bubble, "Point", skin::TileArrow(kWhite), Placement::At({0, -12}, {90, 60}, anchor::kBottom));

    auto& tutorial = object.Add<level::LevelObjectTutorial>();
    tutorial.view = view;
    tutorial.viewScale = kUnitsPerCanvasUnit;
    tutorial.txtTutorial = AddParagraph(bubble, "", Placement::Fill({24, 16}), theme::kButtonText + 8);
    framing.tutorial = tutorial;
}

Collider& AddWaterTargetBox(Node& object, Vec3 size) {
    return object.SetLayer(core::layer::kHoseRaycastTarget).Add<BoxCollider>(size, kUp * (size.y / 2)).SetTrigger(true);
}

Collider& AddRunwayTrigger(Node& object) {
    return object.Add<BoxCollider>(Vec3{12, 40, 0.2f}).SetTrigger(true);
}

}  // namespace sudsway::content
