#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace sudsway::meta {

/// An overlay that dims the screen, lifts one element above the dimming and points at it. Its node has a Canvas and a
/// CanvasGroup, both off at first; its first child is the background, and one is named "Hand".
class UIHighlighter final : public Component {
public:
    static inline StaticRef<UIHighlighter> instance;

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
    void SetOpen(bool open);

    std::vector<HighlightedObjectData> highlightedObjects_;
    Ref<Canvas> canvas_;
    Ref<CanvasGroup> cg_;
    Ref<Node> hand_;
};

}  // namespace sudsway::meta
