#pragma once

#include "platform/scene/component.h"

namespace sudsway::platform {
class ChannelCounterText;
}

namespace sudsway::level {

/// Shows the cleaned share of the floor or car that is being washed.
class DirtyAreaClearCounter final : public Component {
public:
    Ref<CanvasGroup> cg;
    /// Optional. Its node is active only while this is shown, and it keeps its last share in between.
    Ref<ChannelCounterText> channelCounter;

    void Show(bool show);

private:
    void Awake() override;
};

}  // namespace sudsway::level
