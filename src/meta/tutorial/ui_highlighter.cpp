#include "meta/tutorial/ui_highlighter.h"

#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"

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
    instance->highlightedObjects_.push_back({ui, ui.parent(), ui.position()});
    // First, because a canvas takes its place on the screen when it is switched on.
    instance->Show();
    const Vec3 position = ui.position(), scale = ui.localScale();
    ui.SetParent(&instance->node());
    ui.SetSiblingIndex(1);
    ui.SetPosition(position).SetLocalScale(scale);
    if (showHand) instance->ShowHand(ui.localPosition() + kHandOffset);
}

void UIHighlighter::StopAllHighlights() {
    for (const HighlightedObjectData& lifted : instance->highlightedObjects_) {
        if (!lifted.highlightedUi) continue;
        lifted.highlightedUi->SetParent(lifted.originalParent.get());
        lifted.highlightedUi->SetPosition(lifted.originalPosition);
    }
    instance->Hide();
}

void UIHighlighter::Show() {
    SetOpen(true);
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
    KillTweens(*hand_);
    hand_->SetActive(true).SetLocalPosition(position).SetLocalScale(1).SetAsLastSibling();
    TweenScale(*hand_, kHandSwell, kHandSwellSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace sudsway::meta
