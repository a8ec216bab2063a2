#pragma once

#include <string>

#include "platform/ui/pointer.h"

namespace sudsway::platform {

/// One line of text that the player edits after clicking it.
class InputField final : public Component, public IPointerHandler {
public:
    Ref<Text> label;
    /// Optional; shown while the text is empty.
    Ref<Text> placeholder;
    /// In characters; 0 for no limit.
    int characterLimit = 0;

    Event<const std::string&> OnValueChanged;
    /// On Enter, or a press elsewhere.
    Event<const std::string&> OnEndEdit;

    const std::string& text() const { return text_; }
    /// Raises nothing.
    void SetText(std::string text);
    void Focus();
    bool isFocused() const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void Update() override;
    void OnDisable() override;

    void Edit(std::string text);
    void EndEdit();
    void Show();

    static inline StaticRef<InputField> focused_;
    std::string text_;
};

}  // namespace sudsway::platform
