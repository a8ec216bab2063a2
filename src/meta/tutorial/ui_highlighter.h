#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace sudsway::meta {

/// An overlay that dims the screen, lifts one element above the dimming and points at it. Its node has a Canvas and a
/// CanvasGroup, both off at first; its first child is the background, and one is named "Hand". It lies under the
/// popups: while one of them, or anything else, covers what it lifts, the element waits in its place and the overlay
/// is away, so that whatever is open can be answered.
class UIHighlighter final : public Component {
public:
    static inline StaticRef<UIHighlighter> instance;

    /// At once, or as soon as nothing covers `ui`.
    static void Highlight(Node& ui, bool showHand);
    /// Puts everything back, and hides the overlay.
    static void StopAllHighlights();

    void Show();
    void Hide();
    /// `position` is in this node's space.
    void ShowHand(Vec3 position);

private:
    struct HighlightedObjectData {
        Ref<Node> highlightedUi, originalParent;
        Vec3 originalPosition;
    };

    void Awake() override;
    void Update() override;
    void SetOpen(bool open);
    bool IsAnyCovered() const;
    void Lift();
    void PutBack();

    std::vector<HighlightedObjectData> highlightedObjects_;
    /// Until StopAllHighlights.
    bool highlighting_ = false, lifted_ = false, showHand_ = false;
    Ref<Canvas> canvas_;
    Ref<CanvasGroup> cg_;
    Ref<Node> hand_;
};

}  // namespace sudsway::meta
