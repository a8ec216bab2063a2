#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/node.h"

namespace sudsway::platform {
class ChannelCounter;
}

namespace sudsway::core {
struct DirtMaterialInfo;
}

namespace sudsway::level {

/// One patch of a dirt area: a plane of dirt over a plane of floor.
class Dirty final : public Component {
public:
    Ref<MeshRenderer> dirtyPlane, floorPlane;
    Ref<ChannelCounter> channelCounter;

    void SetChannelCounterActive(bool active);
    /// Without `info` the dirt keeps the material's own colour and relief.
    void SetDirtMaterial(Material dirt, const core::DirtMaterialInfo* info);
    void SetFloorMaterial(Material floor);

    void BlinkRemainingDirts();
    void BlinkCleanParts();
};

/// A stretch of floor to be washed, between an entry and an exit trigger.
class DirtArea final : public Component {
public:
    const std::vector<Ref<Dirty>>& dirts() const { return dirts_; }

    void SetChannelCounterActive(bool active);
    /// Moves the patches of `other` here, in place of this area's own.
    void Replace(DirtArea& other);

private:
    void Awake() override { dirts_ = node().GetAllInChildren<Dirty>(); }

    std::vector<Ref<Dirty>> dirts_;
};

/// Marks a heap of mud.
class DirtHill final : public Component {};

}  // namespace sudsway::level
