#include "platform/render/gl/pass_runner.h"

#include "platform/scene/app.h"

namespace sudsway::platform::gl {

void PassRunner::Run(RenderPass::Stage stage, const Target& scene, const Target& plain) {
    scene_ = &scene;
    plain_ = &plain;
    for (RenderPass* pass : RenderPass::All()) {
        if (pass->stage != stage) continue;
        area_ = read_ = {Vec2{0}, Vec2{1}};
        for (Temporary& temporary : temporaries_) temporary.taken = false;
        Guarded("a render pass", [&] { pass->Execute(*this); });
    }
    glDisable(GL_SCISSOR_TEST);
    scene.Bind();
}

bool PassRunner::RestrictTo(LayerMask layers, float marginPixels) {
    if (device_.rehearsing) {
        // A corner is enough to build what the pass needs.
        constexpr float kRehearsedPixels = 8;
        area_ = read_ = {Vec2{0}, Vec2{kRehearsedPixels} / Vec2(size())};
        return true;
    }
    Rect covered{Vec2{1}, Vec2{0}};
    for (const Surface& surface : queue_.surfaces()) {
        if (!surface.seen || !(surface.layer & layers)) continue;
        const Rect part = queue_.viewpoint().Coverage(surface.bounds);
        covered = {glm::min(covered.min, part.min), glm::max(covered.max, part.max)};
    }
    const bool any = covered.min.x < covered.max.x && covered.min.y < covered.max.y;
    const Vec2 margin = marginPixels / Vec2(size());
    area_ = any ? Rect{covered.min - margin, covered.max + margin} : Rect{};
    // What the area's edge reads reaches as far again beyond it.
    read_ = any ? Rect{area_.min - margin, area_.max + margin} : Rect{};
    return any;
}

RenderTarget PassRunner::GetTemporary(int downsample) {
    const glm::ivec2 wanted = glm::max(size() / std::max(downsample, 1), 1);
    const auto fits = [&](const Temporary& temporary) { return !temporary.taken && temporary.target.size() == wanted; };
    const std::size_t index = std::ranges::find_if(temporaries_, fits) - temporaries_.begin();
    if (index == temporaries_.size()) temporaries_.push_back({Target(Target::Kind::Color, wanted)});

    // Cleared when it is first drawn into or read, so that software GL does not start on it apart.
    Temporary& temporary = temporaries_[index];
    temporary.taken = true;
    temporary.cleared = false;
    return static_cast<RenderTarget>(index);
}

void PassRunner::Clear(Temporary& temporary) const {
    if (temporary.cleared) return;
    // Beyond the area of the pass, as far as a blur reads.
    const Vec2 size(temporary.target.size());
    temporary.target.Bind();
    Scissor({read_.min * size, read_.max * size});
    Target::ClearColor(kClear);
    temporary.cleared = true;
}

void PassRunner::DrawLayers(LayerMask layers, RenderTarget target) {
    Temporary& temporary = Find(target);
    const Target& into = temporary.target;
    if (into.size() != size())
        throw std::invalid_argument("Layers can only be drawn into a target of the camera's size");
    if (scene_ != plain_) scene_->CopyTo(*plain_, GL_DEPTH_BUFFER_BIT);
    // The depth stays attached: changing a target's attachments costs software GL a wait for the rasteriser.
    if (temporary.depth != plain_) {
        into.BorrowDepth(plain_);
        temporary.depth = plain_;
    }
    Clear(temporary);
    Enter(into);
    painter_.DrawOpaque(layers);
    painter_.DrawFading(layers);
    painter_.DrawBlended(layers);
}

void PassRunner::Blit(RenderTarget from, RenderTarget to, std::string_view shader,
                      std::initializer_list<ShaderFloat> uniforms) {
    if (from == to) throw std::invalid_argument("A target cannot be blitted onto itself");
    // One read before anything was drawn into it is clear too.
    Clear(Find(from));
    // The blit covers all that the pass reads, so its target needs no clear of its own. Near the edge of that it reads
    // beyond what the source holds, but nothing made there reaches the area: the steps of a pass read no further,
    // together, than its margin.
    Temporary& into = Find(to);
    into.cleared = true;
    into.target.Bind();
    const Vec2 size(into.target.size());
    Scissor({read_.min * size, read_.max * size});
    glDisable(GL_BLEND);
    Filter(from, shader, uniforms);
}

void PassRunner::Composite(RenderTarget from, std::string_view shader, std::initializer_list<ShaderFloat> uniforms) {
    Clear(Find(from));
    Enter(*scene_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Filter(from, shader, uniforms);
}

void PassRunner::Enter(const Target& target) const {
    target.Bind();
    Scissor({area_.min * Vec2(target.size()), area_.max * Vec2(target.size())});
}

void PassRunner::Filter(RenderTarget from, std::string_view shader, std::initializer_list<ShaderFloat> uniforms) {
    const Target& source = Find(from).target;
    const Program& program = device_.shaders.Use("screen", shader);
    program.Set("uTexelSize", 1.f / Vec2(source.size()));
    for (const ShaderFloat& uniform : uniforms) program.Set(uniform.name, uniform.value);
    BindTexture(kColorUnit, source.texture());
    glDisable(GL_DEPTH_TEST);
    device_.DrawScreen();
}

}  // namespace sudsway::platform::gl
