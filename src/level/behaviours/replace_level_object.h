#pragma once

#include <memory>

#include "level/format/sub_records.h"
#include "platform/scene/component.h"

namespace sudsway::level {

/// Makes its object dodge, once, when water first hits it.
class ReplaceLevelObject final : public Component {
public:
    std::shared_ptr<ReplaceLevelObjectData> replaceLevelObjectData;

    void Replace();

private:
    void Start() override;
    bool isInUse() const { return replaceLevelObjectData && replaceLevelObjectData->isUse; }
};

}  // namespace sudsway::level
