/*
 * Answers what lies where on the screen: which graphic a point hits, whether a node shows or may
 * be used, and where it appears. Rectangles are projected corner by corner through a CanvasSpace,
 * while the walks of the UI tree supply each component with the clip and alpha it inherits. Hit
 * tests and the list of visible texts go through all canvases after a call to FollowScreen;
 * questions about a single node look only at the canvas found from it and make no such call.
 */
#include "platform/input/input.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"

namespace sudsway::platform {
namespace {

using Outline = std::array<Vec2, 4>;

/// Where a rectangle appears on the screen; `toCanvas` leads from its space to the canvas's.
std::optional<Outline> Project(const Rect& rect, const Mat4& toCanvas, const CanvasSpace& space) {
    Outline outline = CornersOf(rect);
    for (Vec2& corner : outline) {
        const auto onScreen = space.ToScreen(toCanvas * Vec4(corner, 0, 1));
        // One corner without a place on the screen gives up the whole outline.
        if (!onScreen) return std::nullopt;
        corner = *onScreen;
    }
    return outline;
}

// A point is inside when it never lies on different sides of two edges. For a square from (0, 0)
// to (10, 10), the point (5, 5) gives -50 for all four edges and is covered; (15, 5) gives -150
// for the first edge but 50 for the third and is not. A mirrored node turns all signs around,
// which changes nothing. A point on an edge gives 0, which counts for neither side.
bool Covers(const Rect& rect, const Mat4& toCanvas, const CanvasSpace& space, Vec2 point) {
    const auto outline = HasArea(rect) ? Project(rect, toCanvas, space) : std::nullopt;
    if (!outline) return false;
    bool leftOfAnEdge = false, rightOfAnEdge = false;
    for (std::size_t i = 0; i < outline->size(); ++i) {
        const Vec2 edge = (*outline)[(i + 1) % outline->size()] - (*outline)[i], offset = point - (*outline)[i];
        const float side = edge.x * offset.y - edge.y * offset.x;
        leftOfAnEdge = leftOfAnEdge || side > 0;
        rightOfAnEdge = rightOfAnEdge || side < 0;
    }
    return leftOfAnEdge != rightOfAnEdge;
}

Rect AreaOf(const Node& node) {
    const auto* rect = node.Get<RectTransform>();
    return rect ? rect->rect() : Rect{};
}

/// Edges count, so that a node without a size is on the screen where its point is.
bool Touch(const Rect& a, const Rect& b) {
    // Spans of 0 to 10 and 15 to 20 share a size of -5 and do not touch; 0 to 10 and 10 to 20
    // share 0 and do.
    const Vec2 shared = Intersection(a, b).size();
    return shared.x >= 0 && shared.y >= 0;
}

// An upright box, so for a turned or tilted node it is larger than the node's outline.
std::optional<Rect> BoxOnScreen(const Node& node, const CanvasSpace& space) {
    const auto outline = Project(AreaOf(node), space.From(node), space);
    if (!outline) return std::nullopt;
    Rect box{outline->front(), outline->front()};
    for (const Vec2& corner : *outline) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    return box;
}

bool IsOnScreen(const Node& node, const UiState& state, const CanvasSpace& space) {
    const Rect box = BoxAround(AreaOf(node), space.From(node));
    // The clip is in the canvas's space, so it is compared there, before anything is projected.
    if (state.clip && !Touch(box, *state.clip)) return false;
    const auto onScreen = BoxOnScreen(node, space);
    return onScreen && Touch(*onScreen, {Vec2{0}, Screen::Size()});
}

std::vector<Canvas*> CanvasesBackToFront() {
    auto& system = System::Get<CanvasSystem>();
    system.FollowScreen();
    return system.BackToFront();
}

}  // namespace

// Canvases are tried from the front, but within one the walk follows the drawing order, so the
// last graphic that covers the point is the topmost. A canvas in front with a hit ends the search,
// whatever lies on those behind it.
Graphic* UiQuery::HitTest(Vec2 point) {
    const std::vector<Canvas*> canvases = CanvasesBackToFront();
    for (auto front = canvases.rbegin(); front != canvases.rend(); ++front) {
        const Canvas& canvas = **front;
        const CanvasSpace space(canvas);
        Graphic* topmost = nullptr;
        WalkCanvas(canvas, space, Seek::Touchable, [&](Component& component, const UiState& state) {
            auto* graphic = dynamic_cast<Graphic*>(&component);
            if (!graphic || !graphic->raycastTarget) return;
            // The clip is in the canvas's space already and needs no matrix of its own.
            if (state.clip && !Covers(*state.clip, Mat4{1}, space, point)) return;
            if (Covers(graphic->rect().rect(), space.From(graphic->node()), space, point)) topmost = graphic;
        });
        if (topmost) return topmost;
    }
    return nullptr;
}

// True only if nothing outside the node's branch is hit first. Catches answers the weaker
// question.
bool UiQuery::Reaches(Vec2 point, const Node& node) {
    const Graphic* hit = HitTest(point);
    return hit && (&hit->node() == &node || hit->node().IsChildOf(node));
}

// Whether a touchable graphic on or below the node covers the point, even when another graphic
// lies over it.
bool UiQuery::Catches(Vec2 point, const Node& node) {
    for (const Canvas* canvas : CanvasesBackToFront()) {
        const CanvasSpace space(*canvas);
        bool caught = false;
        WalkCanvas(*canvas, space, Seek::Touchable, [&](Component& component, const UiState& state) {
            const auto* graphic = dynamic_cast<const Graphic*>(&component);
            // The walk cannot be broken off, so once something is caught the remaining visits
            // return here; a later graphic would otherwise set the result back to false.
            if (caught || !graphic || !graphic->raycastTarget) return;
            if (&graphic->node() != &node && !graphic->node().IsChildOf(node)) return;
            if (state.clip && !Covers(*state.clip, Mat4{1}, space, point)) return;
            caught = Covers(graphic->rect().rect(), space.From(graphic->node()), space, point);
        });
        if (caught) return true;
    }
    return false;
}

std::optional<Rect> UiQuery::ScreenArea(const Node& node) {
    const Canvas* canvas = node.GetInParent<Canvas>();
    return canvas ? BoxOnScreen(node, CanvasSpace(*canvas)) : std::nullopt;
}

bool UiQuery::IsJustVacated(Vec2 point) {
    return System::Get<CanvasSystem>().router().FallsThrough(point);
}

// A single enabled group that is not interactable, on the node or anywhere above it, is enough to
// say no. Disabled groups have no say.
bool UiQuery::IsInteractable(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

// Takes in activity, inherited alpha, masks and the edges of the screen. It does not look at the
// colour of the node's own graphic, nor at what is drawn over it.
bool UiQuery::IsVisible(const Node& node) {
    const Canvas* canvas = node.GetInParent<Canvas>();
    if (!canvas || !node.activeInHierarchy()) return false;
    const CanvasSpace space(*canvas);
    const UiState state = UiState::Of(node, space);
    return state.shows() && IsOnScreen(node, state, space);
}

Vec2 UiQuery::ScreenCenter(const Node& node) {
    const Vec4 center(AreaOf(node).center(), 0, 1);
    const Canvas* canvas = node.GetInParent<Canvas>();
    // Without a canvas, the world position is taken as the screen position.
    if (!canvas) return node.worldMatrix() * center;
    const CanvasSpace space(*canvas);
    // What lies behind the camera is reported off the screen.
    return space.ToScreen(space.From(node) * center).value_or(-Screen::Size());
}

std::vector<Ref<Text>> UiQuery::VisibleTexts() {
    std::vector<Ref<Text>> texts;
    for (const Canvas* canvas : CanvasesBackToFront()) {
        const CanvasSpace space(*canvas);
        WalkCanvas(*canvas, space, Seek::Shown, [&](Component& component, const UiState& state) {
            auto* text = dynamic_cast<Text*>(&component);
            // The text's own alpha counts together with the inherited one: 0.05 in a group of 0.05
            // gives 0.0025, which is too faint although the group alone would pass.
            if (!text || text->text.empty() || text->color.a * state.alpha < UiState::kFaintest) return;
            if (IsOnScreen(text->node(), state, space)) texts.emplace_back(text);
        });
    }
    return texts;
}

}  // namespace sudsway::platform
