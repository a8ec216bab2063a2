#pragma once

#include "platform/scene/component.h"

namespace sudsway::meta {

/// Where a bubble lies from its arrow.
enum class SpeechBubbleLocation { middle, left, right };

/// A hint in a bubble, with an arrow to what it speaks of.
class SpeechBubble final : public Component {
public:
    Ref<RectTransform> bubble;
    SpeechBubbleLocation location = SpeechBubbleLocation::middle;

    void SetLocation(SpeechBubbleLocation newLocation);
};

}  // namespace sudsway::meta
