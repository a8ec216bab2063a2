#pragma once

#include <string>

#include "platform/scene/node.h"

namespace sudsway::meta {

/// One short message, which destroys itself when it has been shown.
class Toast final : public Component {
public:
    static constexpr float kHoldSeconds = 0.5f;

    Ref<Text> m_ToastText;
    Ref<CanvasGroup> m_CanvasGroup;

    void SetText(std::string text);
    void Show(float holdSeconds = kHoldSeconds);

private:
    void Awake() override;
};

/// Shows toasts under its own node.
class ToastManager final : public Component {
public:
    static inline StaticRef<ToastManager> instance;

    TemplateOf<Toast> toast;

    /// Does nothing in a scene without a manager.
    static void ShowToast(std::string text, float holdSeconds = Toast::kHoldSeconds);

private:
    void Awake() override { instance = this; }
};

}  // namespace sudsway::meta
