/*
 * Answers the consent question from a text kept in PrefsStore, and asks it in a device dialog when
 * it applies and no answer is stored. InitializeCmp reports through onInitialize before it shows
 * the dialog; a press then stores the answer and runs the other two callbacks. ConsentString and
 * AnalyticsConsent read the store on each call, so they follow a press without any state in the
 * object.
 */
#include "platform/services/local/local_consent_platform.h"

#include <fmt/format.h>

#include "platform/scene/app.h"
#include "platform/services/dialogs.h"
#include "platform/storage/prefs_store.h"

namespace sudsway::platform {
namespace {

constexpr std::string_view kAnswerKey = "local_consent_answer";

// The lambda holds its own copies of the answer and the callbacks, since a press may come after
// InitializeCmp has returned. It stores first, so that both callbacks already find the new answer.
DialogButton Answer(std::string label, DialogButton::Role role, std::string answer, const CmpCallbacks& callbacks) {
    return {std::move(label), role, [answer, callbacks] {
                PrefsStore::SetString(kAnswerKey, answer);
                callbacks.onAttributionTrackingSet();
                callbacks.onLoadGame();
            }};
}

}  // namespace

void LocalConsentPlatform::InitializeCmp(const CmpOptions& options, CmpCallbacks callbacks) {
    Record(fmt::format("InitializeCmp enabled={} eea={} forced={} autoDeny={} delayed={}", options.isCmpEnabled,
                       options.isEea, options.isCmpForced, options.isAutoDeny, options.shouldInitWithDelay));
    if (failsToInitialize || !options.isCmpEnabled) {
        callbacks.onInitialize(false, false);
        return;
    }

    auto* dialogs = FindService<IDeviceDialogs>();
    // isAutoDeny outweighs the other two: isEea=true with isAutoDeny=true gives false, and no
    // dialog is shown.
    const bool applies = (options.isEea || options.isCmpForced) && !options.isAutoDeny;
    const bool asks = applies && dialogs && ConsentString().empty();
    // When `asks` is false, this is the last callback made here; onLoadGame follows only a press.
    callbacks.onInitialize(true, asks);
    if (!asks) return;

    dialogs->Show("CONSENT_PLATFORM",
                  {.title = "Your privacy",
                   .content = "May the game use your data to measure how it is played and to choose ads?",
                   .buttons = {Answer("Accept all", DialogButton::Role::Primary, "granted", callbacks),
                               Answer("Deny all", DialogButton::Role::Secondary, "denied", callbacks)}});
}

std::string LocalConsentPlatform::ConsentString() const {
    return PrefsStore::GetString(kAnswerKey);
}

std::optional<bool> LocalConsentPlatform::AnalyticsConsent() const {
    // An open question differs from a refusal: with nothing stored there is no value, while
    // "denied" gives false.
    if (ConsentString().empty()) return std::nullopt;
    return ConsentString() == "granted";
}

}  // namespace sudsway::platform
