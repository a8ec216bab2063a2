/*
 * Records ad events, support requests and review requests, and answers the last two with a device
 * dialog if the App has that service. Without it, a support request ends after its record, while a
 * review request still gets its result.
 */
#include "platform/services/local/local_partners.h"

#include "platform/scene/app.h"
#include "platform/services/dialogs.h"

namespace sudsway::platform {

void LocalPublishingPartner::LogAdEvent(const PartnerAdEvent& event) {
    // Indexed by the value of PartnerAdStep, so the order must match the enum: Clicked is 4 and
    // picks the fifth text. A new step needs its entry here too.
    constexpr std::string_view kSteps[] = {"Load", "Loaded", "LoadFailed", "ShowFailed", "Clicked", "Impression"};
    Record(fmt::format("LogAdEvent {} {} {} {}", kSteps[static_cast<int>(event.step)], event.adUnitId, event.revenue,
                       event.errorName));
}

void LocalSupportChat::ShowConversation() {
    Record("ShowConversation");
    if (auto* dialogs = FindService<IDeviceDialogs>()) {
        dialogs->Show("SUPPORT", {.title = "Support",
                                  .content = "No support desk is connected to this copy of the game.",
                                  .buttons = {{.label = "OK"}}});
    }
}

void LocalStoreReview::RequestReview(std::function<void(bool shown)> onResult) {
    Record("RequestReview");
    auto* dialogs = FindService<IDeviceDialogs>();
    // This answer comes before RequestReview returns; with a dialog, `true` waits for the button
    // press.
    if (!dialogs) return onResult(false);
    dialogs->Show("STORE_REVIEW", {.title = "Enjoying the game?",
                                   .content = "This copy has no store to leave a review in, but do tell a friend.",
                                   .buttons = {{.label = "Close", .onPress = std::bind_front(onResult, true)}}});
}

}  // namespace sudsway::platform
