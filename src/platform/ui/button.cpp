/*
 * Passes a click on to OnClick only while its own flag and UiQuery allow it.
 */
#include "platform/ui/button.h"

namespace sudsway::platform {

bool Button::IsInteractable() const {
    return interactable && UiQuery::IsInteractable(node());
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick.Raise();
}

}  // namespace sudsway::platform
