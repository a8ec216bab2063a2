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
#include "platform/scene/per_run.h"
#include "platform/scene/time.h"

namespace sudsway::content {
namespace {

/// In canvas units from the top of the screen: a hint whose top is below this is clear of the washer's bar, and one
/// that rises above it would slip under the bar, as a far object's hint does when the camera looks down on the floor.
/// The bar's strip ends at 370 and its labels at 430, but a hint between those still reads.
constexpr float kClearOfScreens = 360;
constexpr float kFadeDepth = 100;
/// In canvas units. A hint grows as its object nears, up to this width; then it keeps its size on the screen.
constexpr float kWidestHint = 620;

/// How fast a far hint gives way to a nearer one over it, and comes back once it is clear, in alpha a second.
constexpr float kGiveWayRate = 5;

class HintFraming;
/// The hints that are switched on, so that each can see what covers it.
const PerRun<std::vector<HintFraming*>> shownHints;

/// Keeps a hint in the world readable: it stops growing once it is wide enough, it fades as its top rises under
/// the screens at the top of the picture, and it gives way while a nearer hint that is drawn covers it.
class HintFraming final : public Component {
public:
    Ref<level::LevelObjectTutorial> tutorial;
    Ref<CanvasGroup> group;
    /// In the hint's own units.
    Vec2 size{0};

private:
    void OnEnable() override {
        shownHints->push_back(this);
        giveWay_ = 1;
        // Until its first frame is framed, it covers nothing.
        isDrawn_ = false;
    }
    void OnDisable() override { std::erase(*shownHints, this); }

    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        // The size that the tutorial gives it, which keeps the text the same however its object is stretched.
        const Vec3 natural = Vec3(tutorial->viewScale) / node().parent()->worldScale();
        const Quat view = camera->node().rotation();
        depth_ = glm::dot(node().position() - camera->node().position(), view * kForward);
        const float onScreen =
            size.x * tutorial->viewScale / (2 * camera->HalfExtent().x * std::max(depth_, 0.01f)) * Screen::Size().x;
        node().SetLocalScale(natural * std::min(1.f, kWidestHint / onScreen));

        const Vec3 half = view * (Vec3{size.x / 2, size.y / 2, 0} * node().worldScale());
        const Vec3 topRight = camera->WorldToScreen(node().position() + half);
        const Vec3 bottomLeft = camera->WorldToScreen(node().position() - half);
        onScreen_ = {glm::min(Vec2(bottomLeft), Vec2(topRight)), glm::max(Vec2(bottomLeft), Vec2(topRight))};
        const float fromTop = Screen::Size().y - onScreen_.max.y;
        const float clear = glm::smoothstep(kClearOfScreens - kFadeDepth, kClearOfScreens, fromTop);

        const float step = kGiveWayRate * Time::Delta();
        giveWay_ = Clamp(giveWay_ + (IsCovered() ? -step : step), 0.f, 1.f);
        group->alpha = clear * giveWay_;
        const float drawnTo = camera->layerDistances[node().layer()];
        isDrawn_ = group->alpha > 0 && depth_ > 0 && (drawnTo <= 0 || depth_ <= drawnTo);
    }

    /// Whether a nearer hint that is drawn lies over this one, as it was framed last.
    bool IsCovered() const {
        return std::ranges::any_of(*shownHints, [this](const HintFraming* other) {
            return other != this && other->isDrawn_ && other->depth_ < depth_ && Overlap(other->onScreen_, onScreen_);
        });
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    // As it was framed last, in canvas units and in units ahead of the camera.
    Rect onScreen_{};
    float depth_ = 0;
    bool isDrawn_ = false;
    /// 1 when nothing covers it, down to 0 while a nearer hint does.
    float giveWay_ = 1;
};

}  // namespace

void AddSharedBehaviours(Node& object) {
    FadeAsOne(object);
    object.Add<level::MovingObject>();
    object.Add<level::ActivatedObjectWithDistance>();
    object.Add<level::HideableObject>();
    object.Add<level::ReplaceLevelObject>();
}

void FadeAsOne(Node& object) {
    object.Add<FadeGroup>();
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
