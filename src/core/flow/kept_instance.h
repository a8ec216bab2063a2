#pragma once

#include "platform/scene/node.h"

namespace sudsway::core {

/// For the Awake of a component that every level scene holds, but of which only the first lives, for the whole run.
/// True for that first one; a later copy is switched off and destroyed.
template <typename T>
bool KeepFirstInstance(StaticRef<T>& instance, T& candidate) {
    if (instance) {
        candidate.node().SetActive(false).Destroy();
        return false;
    }
    instance = &candidate;
    candidate.node().KeepAcrossScenes();
    return true;
}

}  // namespace sudsway::core
