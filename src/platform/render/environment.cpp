/*
 * Enabled environments line up in the order they were enabled and the last one applies, so
 * disabling it brings back the one before.
 */
#include "platform/render/environment.h"

#include "platform/scene/per_run.h"

namespace sudsway::platform {
namespace {

const PerRun<std::vector<Environment*>> environments;
const PerRun<Environment> defaults;

}  // namespace

const Environment& Environment::Current() {
    return environments->empty() ? Default() : *environments->back();
}

const Environment& Environment::Default() {
    return *defaults;
}

void Environment::OnEnable() {
    environments->push_back(this);
}

void Environment::OnDisable() {
    // One that leaves may stand anywhere in the line.
    std::erase(*environments, this);
}

}  // namespace sudsway::platform
