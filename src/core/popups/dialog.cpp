/*
 * Opens a dialog when its button is clicked, and lets other code switch that button on and off.
 */
#include "core/popups/dialog.h"

#include "platform/ui/button.h"

namespace sudsway::core {

void DialogButton::Start() {
    node().Require<Button>().OnClick.Subscribe(this, &DialogButton::ShowDialog);
}

void DialogButton::Interactable(bool interactable) {
    node().Require<Button>().interactable = interactable;
}

}  // namespace sudsway::core
