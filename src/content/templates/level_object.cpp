#include "content/templates/level_object.h"

#include "content/screens/kit/kit.h"
#include "core/layers.h"
#include "level/behaviours/activated_object_with_distance.h"
#include "level/behaviours/hideable_object.h"
#include "level/behaviours/level_object_tutorial.h"
#include "level/behaviours/moving_object.h"
#include "level/behaviours/replace_level_object.h"
#include "platform/physics/collider.h"

namespace sudsway::content {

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
