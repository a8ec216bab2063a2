/*
 * Lifts highlighted nodes onto its own canvas by reparenting them, and puts them back when
 * something covers them or the highlighting stops. The static calls act on the instance that Awake
 * sets, so it must have awoken first. While highlighting is on, Update checks each frame: if any
 * node is covered, all go back and the canvas fades out, and once none is covered they are lifted
 * again. Each entry of highlightedObjects_ keeps the parent and position that PutBack restores.
 */
#include "meta/tutorial/ui_highlighter.h"

#include <algorithm>

#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace sudsway::meta {
namespace {

constexpr float kShowSeconds = 0.3f, kHideSeconds = 0.1f;
const Vec3 kHandOffset{100, -50, 0};
constexpr float kHandSwell = 1.1f, kHandSwellSeconds = 1;

}  // namespace

void UIHighlighter::Awake() {
    instance = this;
    canvas_ = node().Require<Canvas>();
    cg_ = node().Require<CanvasGroup>();
    hand_ = node().Find("Hand");
}

void UIHighlighter::Highlight(Node& ui, bool showHand) {
    UIHighlighter& highlighter = *instance;
    highlighter.highlightedObjects_.push_back({ui, ui.parent(), ui.position()});
    highlighter.highlighting_ = true;
    highlighter.showHand_ = highlighter.showHand_ || showHand;
    // Nodes go back first so that the cover check sees them in their own places; Lift then raises
    // old and new together.
    if (highlighter.lifted_) highlighter.PutBack();
    if (!highlighter.IsAnyCovered()) highlighter.Lift();
}

void UIHighlighter::StopAllHighlights() {
    instance->highlighting_ = false;
    instance->PutBack();
    instance->Hide();
}

void UIHighlighter::Update() {
    if (!highlighting_) return;
    const bool covered = IsAnyCovered();
    if (lifted_ && covered) {
        PutBack();
        Hide();
    } else if (!lifted_ && !covered) {
        Lift();
    }
}

bool UIHighlighter::IsAnyCovered() const {
    // A node counts as covered when the query at its centre does not reach it. A node that is gone
    // is passed over, so it cannot hold back the others.
    return std::ranges::any_of(highlightedObjects_, [](const HighlightedObjectData& lifted) {
        const Node* ui = lifted.highlightedUi.get();
        return ui && !UiQuery::Reaches(UiQuery::ScreenCenter(*ui), *ui);
    });
}

void UIHighlighter::Lift() {
    lifted_ = true;
    // First, because a canvas takes its place on the screen when it is switched on.
    Show();
    Node* last = nullptr;
    for (const HighlightedObjectData& lifted : highlightedObjects_) {
        if (!lifted.highlightedUi) continue;
        Node& ui = *lifted.highlightedUi;
        // Read before SetParent, since a new parent can change both the world position and the
        // local scale.
        const Vec3 position = ui.position(), scale = ui.localScale();
        ui.SetParent(&node());
        // Index 1 keeps the canvas's first child behind the lifted nodes. A node lifted later goes
        // in beneath those lifted before it.
        ui.SetSiblingIndex(1);
        ui.SetPosition(position).SetLocalScale(scale);
        last = &ui;
    }
    // The hand goes 100 right of and 50 below the last node lifted, and is not placed if every
    // node is gone.
    if (showHand_ && last) ShowHand(last->localPosition() + kHandOffset);
}

void UIHighlighter::PutBack() {
    lifted_ = false;
    for (const HighlightedObjectData& lifted : highlightedObjects_) {
        if (!lifted.highlightedUi) continue;
        lifted.highlightedUi->SetParent(lifted.originalParent.get());
        lifted.highlightedUi->SetPosition(lifted.originalPosition);
    }
}

void UIHighlighter::Show() {
    SetOpen(true);
    // Stops a fade-out still running, whose completion would otherwise switch the canvas off with
    // the nodes on it.
    KillTweens(*cg_);
    TweenFade(*cg_, 1, kShowSeconds).SetEase(Ease::InOutSine);
}

void UIHighlighter::Hide() {
    KillTweens(*cg_);
    TweenFade(*cg_, 0, kHideSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] { SetOpen(false); });
}

void UIHighlighter::SetOpen(bool open) {
    canvas_->SetEnabled(open);
    cg_->SetInteractive(open);
}

void UIHighlighter::ShowHand(Vec3 position) {
    // Ends the endless swell of an earlier lift. The scale restarts at 1, so the swell keeps
    // running between 1 and 1.1.
    KillTweens(*hand_);
    hand_->SetActive(true).SetLocalPosition(position).SetLocalScale(1).SetAsLastSibling();
    TweenScale(*hand_, kHandSwell, kHandSwellSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace sudsway::meta
