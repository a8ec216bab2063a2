/*
 * Keeps the run's list of enabled passes, which a pass joins when enabled and leaves when
 * disabled.
 */
#include "platform/render/render_pass.h"

namespace sudsway::platform {
namespace {

const PerRun<std::vector<RenderPass*>> passes;

}  // namespace

std::span<RenderPass* const> RenderPass::All() {
    return *passes;
}

void RenderPass::OnEnable() {
    passes->push_back(this);
}

void RenderPass::OnDisable() {
    std::erase(*passes, this);
}

}  // namespace sudsway::platform
