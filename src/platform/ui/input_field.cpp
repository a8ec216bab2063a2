/*
 * Applies the frame's key strokes to one line of text and mirrors it on a label. All fields share
 * a single focus reference, so at most one takes the keys. Each typed or erased character goes
 * through Edit into SetText, which cleans the text and refreshes the label before listeners hear
 * of a change. Enter, Escape, a press elsewhere or another field gaining focus ends the edit.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace sudsway::platform {
namespace {

constexpr double kBlinkSeconds = 1;

/// One line of at most `limit` characters.
std::string Sanitized(std::string_view text, int limit) {
    std::u32string letters = DecodeUtf8(text);
    // Control codes go before the cut, so they use up none of the limit: with a limit of 3, "a", a
    // newline and "bcd" become "abc".
    std::erase_if(letters, [](char32_t code) { return code < ' '; });
    if (limit > 0 && std::ssize(letters) > limit) letters.resize(limit);
    return EncodeUtf8(letters);
}

std::string WithoutLastCharacter(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    if (!letters.empty()) letters.pop_back();
    return EncodeUtf8(letters);
}

}  // namespace

void InputField::SetText(std::string text) {
    text_ = Sanitized(text, characterLimit);
    Show();
}

void InputField::Focus() {
    if (isFocused() || !isActiveAndEnabled()) return;
    // EndEdit clears the shared reference, so the new owner must be stored after it.
    if (focused_) focused_->EndEdit();
    focused_ = this;
    Show();
}

bool InputField::isFocused() const {
    return focused_.get() == this;
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (UiQuery::IsInteractable(node())) Focus();
}

void InputField::Update() {
    if (!isFocused()) return;
    for (const KeyStroke& key : Input::KeyStrokes()) {
        switch (key.kind) {
            case KeyStroke::Kind::Text: Edit(text_ + key.text); break;
            case KeyStroke::Kind::Backspace: Edit(WithoutLastCharacter(text_)); break;
            case KeyStroke::Kind::Enter:
            case KeyStroke::Kind::Escape: EndEdit(); break;
        }
        // The stroke or a listener may have ended the edit; the strokes left over are then not for
        // this field.
        if (!isFocused()) return;
    }
    if (Input::PointerPressed() && !UiQuery::Reaches(Input::PointerPosition(), node())) return EndEdit();
    Show();
}

void InputField::OnDisable() {
    // Unlike EndEdit, this raises no OnEndEdit.
    if (isFocused()) focused_ = nullptr;
}

void InputField::Edit(std::string text) {
    const std::string before = text_;
    SetText(std::move(text));
    // Listeners get a copy, since one of them may set the text.
    if (text_ != before) OnValueChanged.Raise(std::string(text_));
}

void InputField::EndEdit() {
    // Cleared before the event, so that a listener finds the edit over and may call Focus again.
    focused_ = nullptr;
    Show();
    OnEndEdit.Raise(std::string(text_));
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text_.empty() && !isFocused());
    if (!label) return;
    label->text = text_;
    label->richText = false;
    // Lit in the first half of each period: on at 3.2 s, off at 3.7 s. Update calls Show every
    // frame to keep it blinking.
    label->showsCaret = isFocused() && std::fmod(Time::Unscaled(), kBlinkSeconds) < kBlinkSeconds / 2;
}

}  // namespace sudsway::platform
