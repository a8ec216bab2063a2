#pragma once

#include "platform/scene/component.h"

namespace sudsway::core {

/// Counts the seconds of play and reports every whole minute. It lives for the app run.
class PlaytimeCounter final : public Component {
private:
    static inline StaticRef<PlaytimeCounter> instance;

    void Awake() override;
    void Start() override;
    static void Timer();
};

}  // namespace sudsway::core
