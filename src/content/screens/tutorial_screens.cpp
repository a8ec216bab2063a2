/*
 * Builds two tutorial aids, both unseen at first: a dimmed overlay with a pointing hand, and a
 * speech bubble with an arrow.
 */
#include "content/screens/tutorial_screens.h"

#include "content/screens/kit/kit.h"
#include "meta/feedback/button_effects.h"
#include "meta/tutorial/speech_bubble.h"
#include "meta/tutorial/ui_highlighter.h"

namespace sudsway::content {

void AddHighlighter(Node& scene) {
    Node& overlay = AddScreen(scene, "Highlighter", theme::kTutorialOrder);
    // The background fills the screen and takes presses, so the canvas stays off until it is
    // needed; otherwise it could block the game unseen.
    overlay.Require<Canvas>().SetEnabled(false);
    overlay.Add<CanvasGroup>().alpha = 0;
    overlay.Add<meta::UIHighlighter>();
    AddImage(overlay, "Background", {}, Placement::Fill(), theme::kDim).raycastTarget = true;

    // Turned so that its finger points up and to the left, at what is lifted.
    Node& hand = AddRect(overlay, "Hand", Placement::At({}, {})).SetActive(false);
    AddIcon(hand, "hand", Placement::At({10, -20}, {170, 170})).node().SetLocalEuler({0, 0, 45});
}

Node& AddSpeechBubble(Node& parent, std::string text, Vec2 tip) {
    // The root has no size and sits right at the tip, so the pulse scales around that point and
    // the arrow keeps pointing at it.
    Node& root = AddRect(parent, "Bubble", Placement::At(tip, {})).SetActive(false);
    Node& bubble = AddRect(root, "Body", Placement::At({}, {860, 0}));
    // The body is apart from the arrow, so it can be shifted without moving the arrow off the tip.
    root.Add<meta::SpeechBubble>().bubble = bubble.Require<RectTransform>();

    Node& tile = AddTile(bubble, "Tile", Placement::At({0, 100}, {860, 150}), theme::kMoney).node();
    AddParagraph(tile, std::move(text), Placement::Fill({theme::kMargin, theme::kGap}));
    AddImage(root, "Arrow", skin::TileArrow(theme::kMoney), Placement::At({0, 24}, {72, 52}));
    meta::Pulse(root);
    return root;
}

}  // namespace sudsway::content
