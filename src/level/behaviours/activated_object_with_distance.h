#pragma once

#include <memory>

#include "level/format/sub_records.h"
#include "platform/scene/component.h"

namespace sudsway::level {

/// Keeps its object sunk under the runway until the player comes near, and then pops it up.
class ActivatedObjectWithDistance final : public Component {
public:
    std::shared_ptr<ActivatedObjectData> activatedObjectData;
    Event<> OnObjectActivated;

    bool isInUse() const { return activatedObjectData && activatedObjectData->isUse; }
    bool IsPlayerNear() const;

private:
    void Start() override { StartSequence(WaitAndPopUp()); }
    Sequence WaitAndPopUp();
    /// Returns how deep it sank.
    float Sink();
};

}  // namespace sudsway::level
