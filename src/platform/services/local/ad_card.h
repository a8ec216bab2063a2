#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace sudsway::platform {

/// What the local mediation shows for a full-screen ad: a countdown that can be sat through or skipped. The game is
/// paused and silent for as long as the card is up.
class AdCard final : public Component {
public:
    static constexpr float kSeconds = 3;
    /// Skip and Close answer only this long after the card came up, so that a quick second tap on the button that
    /// opened it does not close it at once.
    static constexpr float kAnswerDelay = 0.6f;

    Ref<Text> countdown;
    Ref<Image> progress;
    /// Shown while the countdown runs, and after it.
    Ref<Node> playing, finished;
    Ref<Button> skipButton, closeButton;

    /// With a value, the card closes by itself that many seconds after it came up.
    std::optional<float> closesAfter;
    /// Whether it was watched to its end. The game is running again when this is raised.
    Event<bool> OnClosed;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override { HoldTime(); }

    void HoldTime();
    void Refresh();
    void Close();
    bool isWatched() const { return elapsed_ >= kSeconds; }

    float elapsed_ = 0;
    float gameTimeScale_ = 0;
    bool wasSilent_ = false;
};

}  // namespace sudsway::platform
