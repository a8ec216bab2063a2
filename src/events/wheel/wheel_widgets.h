#pragma once

#include <map>

#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace sudsway::events {

/// The texts below its node as one. When there are several, the first is the shadow of the others.
class CompoundText final : public Component {
public:
    void SetText(const std::string& text, Color color = kWhite) const;
    void SetAlpha(float alpha, float time, float delay) const;
    /// The outline is all that a text has of a material.
    void ChangeFontMaterial(Color outline) const;

private:
    std::vector<Ref<Text>> Texts() const;
};

/// Plays named animations, one at a time.
class ClipPlayer final : public Component {
public:
    struct Clip {
        float duration = 0;
        /// Poses the node for a share of the duration.
        std::function<void(Node&, float)> pose;
    };

    std::map<std::string, Clip, std::less<>> clips;

    /// Returns the clip's duration.
    float Play(const std::string& name, bool loop);
};

class PointerEventTrigger final : public Component, public IPointerHandler {
public:
    Event<> OnPointerDownEvent, OnPointerUpEvent;

    void OnPointerDown(const PointerEvent&) override { OnPointerDownEvent.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnPointerUpEvent.Raise(); }
};

/// Squeezes a node while the PointerEventTrigger on its own is pressed, and lets it spring back.
class ButtonBounce final : public Component {
public:
    float supressionStrength = 0.05f;
    float bounceStrength = 0.125f;
    float supressionDuration = 0.1f;
    float bounceDuration = 0.4f;
    int bounceCount = 1;

    /// Its own node unless set.
    void SetTargetRectTransform(Node& target);
    void SuppressButton();
    void BounceButton();

private:
    void Awake() override;

    Ref<Node> target_;
    Vec3 originalScale_{1};
};

}  // namespace sudsway::events
