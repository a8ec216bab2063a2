/*
 * Fades a message in, holds it and fades it out in real time, so that a paused game does not
 * freeze it. The manager makes a new toast for each call, sets its text and then shows it.
 */
#include "meta/feedback/toast.h"

#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace sudsway::meta {

void Toast::Awake() {
    m_CanvasGroup->alpha = 0;
}

void Toast::SetText(std::string text) {
    m_ToastText->text = std::move(text);
}

void Toast::Show(float holdSeconds) {
    // With the default hold a toast lives for 0.8 seconds: 0.2 in, 0.5 held, 0.1 out.
    TweenChain(*this)
        .Append(TweenFade(*m_CanvasGroup, 1, 0.2f).SetEase(Ease::InOutSine))
        .AppendInterval(holdSeconds)
        .Append(TweenFade(*m_CanvasGroup, 0, 0.1f).SetEase(Ease::InOutSine))
        .SetUnscaled()
        .OnComplete(this, [this] { node().Destroy(); });
}

void ToastManager::ShowToast(std::string text, float holdSeconds) {
    if (!instance) return;
    Toast& shown = instance->toast.Instantiate(&instance->node());
    shown.SetText(std::move(text));
    shown.Show(holdSeconds);
}

}  // namespace sudsway::meta
