/*
 * Draws a frame into an offscreen picture, which Present then copies to the window and Capture
 * reads back. Gather fills one queue from the scene's drawables, and the shadow, world and overlay
 * steps all read that queue, so it has to run before them. With multisampling the world goes to a
 * separate target and is resolved into the picture before the overlay is drawn on top. Photograph
 * takes the same path at a larger size, without the overlay, and then puts the window's size back.
 */
#include "platform/render/gl/pipeline.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/app.h"

namespace sudsway::platform::gl {
namespace {

constexpr Color kBarColor = kBlack;
constexpr int kSmallestShadowMap = 64;
constexpr int kLongestPhotoSide = 8192;

int Limit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// The distance to which a layer is drawn, or nothing when there is no camera or its mask leaves
// the layer out. A layer distance of 0 means no limit of its own: with a far plane of 100 the
// result is 100.
std::optional<float> LayerDistance(const Camera* camera, int layer) {
    if (!camera || !(camera->cullingMask & MaskOf(layer))) return {};
    const float distance = camera->layerDistances[layer];
    return distance > 0 ? distance : camera->farPlane;
}

}  // namespace

Pipeline::Pipeline(GraphicsQuality quality) : quality_(quality) {
    // GL's own limits win over the wanted quality: a shadow map of 16384 becomes 8192 where that
    // is the largest texture.
    quality_.msaaSamples = std::min(quality.msaaSamples, Limit(GL_MAX_SAMPLES));
    quality_.shadowMapSize = Clamp(quality.shadowMapSize, kSmallestShadowMap, Limit(GL_MAX_TEXTURE_SIZE));
    if (quality_.shadows) shadowMap_.emplace(Target::Kind::ShadowMap, glm::ivec2{quality_.shadowMapSize});
    glDisable(GL_DITHER);
}

FrameStats Pipeline::Draw(glm::ivec2 windowSize, const std::function<void(DrawList&)>& addOverlay) {
    device_.Sweep();
    device_.shaders.ForgetCurrent();
    FitTo(windowSize);
    // Once for each change of the load count, a whole frame is drawn ahead of the real one.
    // `addOverlay` is therefore called twice in such a frame.
    if (const int load = Scene::Current().loadCount(); load != rehearsedLoad_) {
        rehearsedLoad_ = load;
        Rehearse(addOverlay);
    }
    // Reset after the rehearsal, so that its work is not counted in the frame's figures.
    device_.stats = {};
    DrawFrame(addOverlay);
    return device_.stats;
}

void Pipeline::DrawFrame(const std::function<void(DrawList&)>& addOverlay) {
    Gather(Camera::Main());
    if (addOverlay) addOverlay(queue_);
    // Everything must be submitted by now. The shadow map comes before the world, whose shaders
    // read it.
    painter_.Prepare();
    DrawShadows();
    DrawWorld(true, ShownWorld());
    DrawOverlay();
}

Texture Pipeline::Photograph(glm::ivec2 windowSize, PhotoOptions options) {
    const glm::ivec2 onScreen = glm::max(glm::ivec2(Screen::FitTo(windowSize).size()), 1);
    const int longest = std::min(kLongestPhotoSide, Limit(GL_MAX_TEXTURE_SIZE));
    // Whole multiples only, as far as the height stays within the limit: at 1920 high and a limit
    // of 8192, an `upScale` of 10 becomes 4, which makes 7680.
    const glm::ivec2 size = onScreen * Clamp(options.upScale, 1, std::max(longest / onScreen.y, 1));
    Resize(size);

    Gather(Camera::Main());
    painter_.Prepare();
    DrawShadows();
    DrawWorld(!options.clearBackground, {Vec2{0}, Vec2{1}});

    Texture photo(size.x, size.y);
    std::ranges::transform(picture_->Read(), photo.Edit().begin(), [&](Color32 pixel) {
        if (!options.clearBackground) pixel.a = 255;
        return pixel;
    });
    // A photo of another size means a new picture here, with no frame in it, so Draw must run
    // before the next Present.
    FitTo(windowSize);
    return photo;
}

void Pipeline::FitTo(glm::ivec2 windowSize) {
    windowSize_ = glm::max(windowSize, 1);
    const Rect place = Screen::FitTo(windowSize_);
    corner_ = place.min;
    Resize(glm::max(glm::ivec2(place.size()), 1));
}

void Pipeline::Resize(glm::ivec2 size) {
    if (picture_ && picture_->size() == size) return;

    // A new picture takes the old one's address inside the optional. A temporary target kept from
    // before would take its depth for still attached, because the pass runner compares only
    // addresses.
    passes_.DropTargets();
    picture_.emplace(Target::Kind::ColorAndDepth, size);
    if (quality_.msaaSamples > 1) multisampled_.emplace(Target::Kind::ColorAndDepth, size, quality_.msaaSamples);
}

Viewpoint Pipeline::ViewpointOf(const Camera* camera) const {
    const Environment& environment = Environment::Current();
    // Without a camera this plain viewpoint stays, so that the overlay can still be drawn.
    Viewpoint viewpoint(Vec3{0}, Quat{1, 0, 0, 0}, {}, environment);
    if (camera) {
        const Lens lens{camera->HalfExtent(), camera->nearPlane, camera->farPlane};
        viewpoint = Viewpoint(camera->node().position(), camera->node().rotation(), lens, environment);
        if (shadowMap_ && environment.shadowDistance > 0)
            viewpoint.AddShadows(environment.shadowDistance, quality_.shadowMapSize);
    }
    // Needs the picture, so Resize must have run before.
    viewpoint.view.pixelsPerUnit = picture_->size().x / Screen::kWidth;
    return viewpoint;
}

void Pipeline::Gather(const Camera* camera) {
    queue_.Begin(ViewpointOf(camera));
    const Node* subject = camera ? camera->subject.get() : nullptr;
    queue_.SetSubject(subject ? std::optional(subject->position()) : std::nullopt);
    const std::span<Drawable* const> drawables = Drawable::All();
    submitOrder_.clear();
    // Pairing the order with the index keeps equal orders in their original sequence: orders 5, 0,
    // 5 are submitted as indices 1, 0, 2.
    for (std::size_t i = 0; i < drawables.size(); ++i) submitOrder_.emplace_back(drawables[i]->overlayOrder(), i);
    std::ranges::sort(submitOrder_);

    for (const auto& [order, index] : submitOrder_) {
        Drawable& drawable = *drawables[index];
        const int layer = drawable.node().layer();
        queue_.SetLayer(layer, LayerDistance(camera, layer));
        const Node& node = drawable.node();
        const bool isSubjects = subject && camera->IsOfSubject(node);
        // The subject and what belongs to it get no thing, and neither does anything when there is
        // no subject.
        queue_.SetThing(subject && !isSubjects ? &FadeGroup::ThingOf(node) : nullptr);
        // The free hand that rides on a bottle that it let go of is out of reach of what the camera passes.
        queue_.SetHand(isSubjects && (camera->handLayers & MaskOf(node.layer())) && node.IsChildOf(*subject));
        Guarded("drawing", [&] { drawable.Submit(queue_); });
    }
    // Only now, when every drawable has been submitted.
    queue_.FadeNearThings();
}

void Pipeline::Rehearse(const std::function<void(DrawList&)>& addOverlay) {
    // While this is set, the added passes keep to a small corner and the solid overlay hides
    // nothing from the depth test.
    device_.rehearsing = true;
    DrawFrame(addOverlay);
    device_.rehearsing = false;
}

void Pipeline::DrawShadows() {
    // ViewpointOf asks for shadows only when there is a shadow map, so the map can be used below
    // without a check.
    if (!queue_.viewpoint().shadowVolume) return;
    shadowMap_->Bind();
    // Only where there were casters or are now: elsewhere the map stays clear from before.
    const Rect area = ShadowArea();
    // Casters that moved from 0.2–0.4 to 0.5–0.6 clear 0.2–0.6, which also wipes their old
    // shadows. An area without casters runs from 1 to 0 and so adds nothing to the union.
    const Rect cleared{glm::min(area.min, shadowArea_.min), glm::max(area.max, shadowArea_.max)};
    shadowArea_ = area;
    if (cleared.min.x < cleared.max.x && cleared.min.y < cleared.max.y) {
        const Vec2 size(shadowMap_->size());
        Scissor({cleared.min * size, cleared.max * size});
        Target::ClearDepth();
        glDisable(GL_SCISSOR_TEST);
    }
    if (area.min.x < area.max.x) painter_.DrawShadowCasters();
    // Bound even when nothing casts, since the world's shaders may still read the map.
    BindTexture(kShadowMapUnit, shadowMap_->texture());
}

Rect Pipeline::ShadowArea() const {
    const Mat4& toMap = queue_.viewpoint().uniforms.shadowMatrix;
    Rect area{Vec2{1}, Vec2{0}};
    for (const Surface& surface : queue_.surfaces()) {
        if (!surface.castsShadow) continue;
        for (int i = 0; i < 8; ++i) {
            // The bits of `i` choose the lower or upper bound for each axis: 5 takes the upper x,
            // the lower y and the upper z.
            const Vec3 corner = glm::mix(surface.bounds.min, surface.bounds.max, glm::bvec3(i & 1, i & 2, i & 4));
            const Vec2 at(toMap * Vec4(corner, 1));
            area = {glm::min(area.min, at), glm::max(area.max, at)};
        }
    }
    if (area.min.x > area.max.x) return area;
    // A texel more on each side, for rounding.
    const Vec2 texel = Vec2{1} / Vec2(shadowMap_->size());
    // Casters wholly beside the map are clamped to an area without width, and DrawShadows then
    // skips them.
    return {glm::clamp(area.min - texel, 0.f, 1.f), glm::clamp(area.max + texel, 0.f, 1.f)};
}

Rect Pipeline::ShownWorld() const {
    // The rows between solid strips of the overlay that run from side to side, such as a banner.
    Rect shown{Vec2{0}, Screen::Size()};
    bool narrowed = true;
    // A strip may touch the edge only after another has moved it. With strips 10–20 and 0–10 in
    // that order, the first round moves the lower edge to 10 and the second to 20. Each change
    // shrinks what is shown, so the loop ends.
    while (narrowed) {
        narrowed = false;
        for (const Rect& solid : queue_.solidOverlay()) {
            if (solid.min.x > 0 || solid.max.x < shown.max.x) continue;
            if (solid.min.y <= shown.min.y && solid.max.y > shown.min.y) {
                shown.min.y = solid.max.y;
                narrowed = true;
            } else if (solid.max.y >= shown.max.y && solid.min.y < shown.max.y) {
                shown.max.y = solid.min.y;
                narrowed = true;
            }
        }
    }
    if (shown.min.y >= shown.max.y) return {};
    return {shown.min / Screen::Size(), shown.max / Screen::Size()};
}

void Pipeline::CoverBySolidOverlay(Vec2 size) const {
    if (device_.rehearsing) return;
    // The nearest depth there fails every test of the world, before anything is shaded. Only pixels that are hidden
    // whole are covered.
    const Vec2 pixelsPerUnit = size / Screen::Size();
    glClearDepthf(0);
    for (const Rect& solid : queue_.solidOverlay()) {
        // Rounded inwards: a strip from 10.4 to 20.6 covers pixels 11 to 20, and one that holds no
        // whole pixel is skipped.
        const Rect pixels{glm::ceil(solid.min * pixelsPerUnit), glm::floor(solid.max * pixelsPerUnit)};
        if (pixels.min.x >= pixels.max.x || pixels.min.y >= pixels.max.y) continue;
        Scissor(pixels);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The clear value is lasting GL state, so the farthest depth is put back for later clears.
    glClearDepthf(1);
}

void Pipeline::DrawWorld(bool withSky, const Rect& shown) {
    LayerMask layers = kAllLayers;
    // Layers that a pass owns are left to that pass, or they would be drawn twice.
    for (const RenderPass* pass : RenderPass::All()) layers &= ~pass->ownLayers();

    const Target& scene = multisampled_ ? *multisampled_ : *picture_;
    scene.Bind();
    // What the world leaves open below the horizon is the sky's horizon colour, and clearing to it is cheaper than
    // drawing it.
    const Vec4 horizon = queue_.viewpoint().uniforms.horizonColor;
    // Without the sky the background is fully transparent, which a photo with a clear background
    // keeps.
    Target::ClearColorAndDepth(withSky ? Color{horizon.r, horizon.g, horizon.b} : kBlack.WithAlpha(0));
    const Vec2 size(scene.size());
    CoverBySolidOverlay(size);
    // Rounded outwards: a row that the overlay hides only in part is drawn.
    const Rect pixels{glm::floor(shown.min * size), glm::ceil(shown.max * size)};
    Scissor(pixels);
    painter_.DrawOpaque(layers, withSky);
    if (withSky) painter_.DrawSky(pixels, scene.size());
    // The sky narrows the scissor to itself.
    Scissor(pixels);
    painter_.DrawFading(layers, withSky);
    // The added passes draw all that they cover, since a blur reaches beyond it.
    passes_.Run(RenderPass::Stage::AfterOpaque, scene, *picture_);
    // Running the passes turns the scissor off, so it has to be set again.
    Scissor(pixels);
    painter_.DrawBlended(layers, withSky);
    passes_.Run(RenderPass::Stage::AfterBlended, scene, *picture_);
    glDisable(GL_SCISSOR_TEST);
    // Colour is enough, as the overlay is drawn without a depth test.
    if (multisampled_) multisampled_->CopyTo(*picture_, GL_COLOR_BUFFER_BIT);
}

void Pipeline::DrawOverlay() {
    if (queue_.overlayRuns().empty()) return;
    picture_->Bind();
    // All runs share one upload, and each draws its own range of the indices.
    overlay_.SetVertices(queue_.overlayTriangles().vertices, GL_STREAM_DRAW);
    overlay_.SetIndices(queue_.overlayTriangles().indices, GL_STREAM_DRAW);
    overlay_.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    const Vec2 pixelsPerUnit = Vec2(picture_->size()) / Screen::Size();
    for (const OverlayRun& run : queue_.overlayRuns()) {
        device_.shaders.Use("overlay", "overlay", run.texture ? kTextured : 0u).Set("uCanvasSize", Screen::Size());
        BindTexture(kColorUnit, run.texture);
        // SetBlend would turn blending off for a cutout, so the overlay blends it as alpha.
        SetBlend(run.blend == Blend::Cutout ? Blend::Alpha : run.blend);
        if (run.clip) {
            // Rounded so that neighbours share an edge: two clips that meet at 10.4 both use 10,
            // while rounding outwards would make them overlap by a column.
            Scissor({glm::round(run.clip->min * pixelsPerUnit), glm::round(run.clip->max * pixelsPerUnit)});
        } else {
            // The run before may have left its clip on.
            glDisable(GL_SCISSOR_TEST);
        }
        device_.DrawIndexed(run.firstIndex, run.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Pipeline::Present() const {
    // Bars are needed only when the picture does not fill the window. The clear relies on the
    // scissor being off, as DrawWorld and DrawOverlay leave it.
    if (picture_->size() != windowSize_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Target::ClearColor(kBarColor);
    }
    picture_->CopyToWindow(corner_);
}

// Rebuilds in memory what Present shows, bars included and fully opaque. Before the first picture
// there is only the bar colour.
Texture Pipeline::Capture() const {
    Texture window(windowSize_.x, windowSize_.y, Color32::From(kBarColor));
    if (!picture_) return window;
    const std::vector<Color32> picture = picture_->Read();
    const std::span<Color32> pixels = window.Edit();
    const glm::ivec2 size = picture_->size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color32 pixel = picture[x + y * size.x];
            // In a window 100 wide with the corner at (10, 0), the picture's pixel (5, 2) lands at
            // index 215.
            pixels[corner_.x + x + (corner_.y + y) * windowSize_.x] = {pixel.r, pixel.g, pixel.b, 255};
        }
    }
    return window;
}

}  // namespace sudsway::platform::gl
