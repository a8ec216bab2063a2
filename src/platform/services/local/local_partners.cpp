#include "platform/services/local/local_partners.h"

#include "platform/scene/app.h"
#include "platform/services/dialogs.h"

namespace sudsway::platform {

void LocalSupportChat::ShowConversation() {
    Record("ShowConversation");
    if (auto* dialogs = FindService<IDeviceDialogs>()) {
        dialogs->Show("SUPPORT", {.title = "Support",
                                  .content = "No support desk is connected to this copy of the game.",
                                  .buttons = {{.label = "OK"}}});
    }
}

}  // namespace sudsway::platform
