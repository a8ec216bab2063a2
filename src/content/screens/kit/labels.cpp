/*
 * Builds the kit's words and pictures as children of a node. The text helpers share one recipe, a
 * rectangle with a Text on it, and differ in outline, colour and wrapping, while icons and rays
 * both go through AddImage(). A world label puts a scaled canvas in between, and rays get a
 * component that turns them on each update.
 */
#include "content/screens/kit/labels.h"

#include "content/screens/kit/skins.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace sudsway::content {
namespace {

constexpr float kWorldFontSize = 100;
constexpr float kRayDegreesPerSecond = -18;

class RayTurner final : public Component {
    // At 18 degrees a second a full turn takes 20 seconds. The unscaled delta keeps the rays
    // turning while game time is slowed or stopped.
    void Update() override { node().Rotate({0, 0, kRayDegreesPerSecond * Time::UnscaledDelta()}); }
};

}  // namespace

Text& AddLabel(Node& parent, std::string text, const Placement& placement, float size) {
    auto& label = AddRect(parent, "Label", placement).Add<Text>(std::move(text), size);
    label.outlineColor = theme::kInk;
    return label;
}

Text& AddPanelLabel(Node& parent, std::string text, const Placement& placement, float size) {
    return AddRect(parent, "Label", placement).Add<Text>(std::move(text), size, theme::kInk);
}

Text& AddParagraph(Node& parent, std::string text, const Placement& placement, float size) {
    Text& paragraph = AddPanelLabel(parent, std::move(text), placement, size);
    paragraph.wrap = true;
    return paragraph;
}

Text& AddWorldLabel(Node& parent, std::string text, Vec3 position, Vec2 size) {
    // The canvas shrinks and its label grows by the same factor. A `size` of {3, 0.5} gives a
    // scale of 0.005 and a label of 600 by 100, so the letters come out 0.5 high in the world.
    // `size.y` must not be zero, since the scale becomes a divisor.
    const float scale = size.y / kWorldFontSize;
    Node& sign = parent.AddChild("Sign", position).SetLocalScale(scale);
    sign.Add<Canvas>(Canvas::Mode::World).receivesInput = false;
    return AddLabel(sign, std::move(text), Placement::At({}, size / scale), kWorldFontSize);
}

Image& AddImage(Node& parent, std::string name, Sprite sprite, const Placement& placement, Color tint) {
    return AddRect(parent, std::move(name), placement).Add<Image>(std::move(sprite), tint);
}

Image& AddIcon(Node& parent, std::string_view icon, const Placement& placement) {
    return AddImage(parent, "Icon", Sprite::Icon(icon), placement);
}

Image& AddRays(Node& parent, const Placement& placement, Color tint) {
    Image& rays = AddImage(parent, "Rays", skin::Rays(), placement, tint);
    rays.node().Add<RayTurner>();
    return rays;
}

}  // namespace sudsway::content
