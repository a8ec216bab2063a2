#pragma once

#include "platform/scene/component.h"

namespace sudsway::ads {

/// Switches the analytics SDK's collection on once it has checked what it depends on. The first one lives for the run.
class AnalyticsSdkController final : public Component {
private:
    void Awake() override;

    static inline StaticRef<AnalyticsSdkController> instance_;
};

}  // namespace sudsway::ads
