/*
 * Pops up a bubble of text for a limited time and keeps it within the width of the screen. Showing
 * it sets a deadline in unscaled time, fits the bubble to the text and starts the pop; Update then
 * hides it at the next press or once the deadline has passed.
 */
#include "platform/ui/tooltip.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/text.h"

namespace sudsway::platform {
namespace {

constexpr float kPopSeconds = 0.18f;
constexpr float kPopFromScale = 0.7f;
constexpr float kScreenMargin = 20;

}  // namespace

void Tooltip::SetText(std::string text) {
    body->text = std::move(text);
    // A hidden bubble is left alone, since Show fits it anyway.
    if (isShown()) FitBubble();
}

void Tooltip::Show() {
    if (body->text.empty()) return;
    hideAt_ = Time::Unscaled() + visibleSeconds;
    FitBubble();
    Node& shown = bubble->node();
    // A pop left over from an earlier Show would otherwise go on changing the scale that is reset
    // here.
    KillTweens(shown);
    shown.SetActive(true).SetLocalScale(kPopFromScale);
    TweenScale(shown, 1, kPopSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void Tooltip::Hide() {
    if (bubble) bubble->node().SetActive(false);
}

bool Tooltip::isShown() const {
    return bubble && bubble->node().activeSelf();
}

void Tooltip::OnPointerClick(const PointerEvent&) {
    if (UiQuery::IsInteractable(node())) Show();
}

void Tooltip::Update() {
    if (isShown() && (Input::PointerPressed() || Time::Unscaled() >= hideAt_)) Hide();
}

void Tooltip::FitBubble() {
    body->wrap = true;
    body->rect().Place(Placement::At({}, {maxTextWidth, 0}));
    const Vec2 size = body->preferredSize() + 2.f * padding;
    bubble->SetSizeDelta(size);

    const float center = UiQuery::ScreenCenter(node()).x;
    const float reach = size.x / 2 + kScreenMargin;
    // With a bubble 400 wide, reach is 220, so a node centred at x = 100 moves the bubble by 120.
    // The arrow goes 120 the other way and stays over the node.
    const float shift = Clamp(center, reach, Screen::kWidth - reach) - center;
    bubble->SetAnchoredPosition({shift, bubble->anchoredPosition().y});
    if (arrow) arrow->SetAnchoredPosition({-shift, arrow->anchoredPosition().y});
}

}  // namespace sudsway::platform
