// The part of VellumCore that takes the answers of dialogs.

#include "sdk/boot/start_up.h"
#include "sdk/compliance/compliance_dialogs.h"
#include "sdk/compliance/idfa_consent_result.h"
#include "sdk/compliance/network_offline.h"
#include "sdk/compliance/privacy_view.h"
#include "sdk/compliance/vellum_compliance_manager.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"

namespace sudsway::sdk {
namespace {

void SendStatusEvent(std::string_view type, std::string_view status) {
    Vellum::Event(type, Vellum::kNoLevel, Params::New().Set("status", status));
}

// Replaces the stored result as a whole, so the Resolved state and its value change together.
void RecordTrackingResult(std::string_view status) {
    SendStatusEvent("set_idfa_consent_result", status);
    IdfaConsentResult::GetInstance() = {IdfaConsentResult::Status::Resolved, std::string(status)};
}

}  // namespace

// Maps the answer strings of the dialogs to calls. The comparison is by exact text, and a string
// that matches none of the branches is ignored without a log entry.
void VellumCore::UserConsentAction(std::string_view action) {
    using namespace consent_action;
    const VellumComplianceManager& compliance = VellumComplianceManager::GetInstance();
    if (action == kTosAccept) {
        compliance.SendTosAccept();
    } else if (action == kVppaAccept) {
        compliance.SendVppaAccept();
    } else if (action == kCcpaAgree || action == kCcpaDecline) {
        // Both answers share one call, whose argument is true for agreement: kCcpaDecline sends
        // false. The ad consent branch below works the same way.
        compliance.SendCcpaStatus(action == kCcpaAgree);
    } else if (action == kGdprAgree || action == kGdprDecline) {
        compliance.SendGdprAdConsentStatus(action == kGdprAgree);
    } else if (action == kDataRequest) {
        PrivacyView::GetInstance().RequestPersonalData();
    } else if (action == kCancelDeletion) {
        StartSequence(startUp_->StartOver());
    } else if (action == kRetryConnection) {
        NetworkOffline::Retry();
    }
}

// Stores whatever status it is given as the final result, then reports the change in a second
// event.
void VellumCore::setConsentStatus(std::string_view status) {
    RecordTrackingResult(status);
    SendStatusEvent("idfa_consent_change", status);
}

void VellumCore::sendUiConsentStatus(std::string_view status) {
    // Only a refusal settles the result at this point. Another status is just reported, and
    // IdfaConsentResult stays as it was until setConsentStatus is called.
    if (status == "denied") RecordTrackingResult(status);
    SendStatusEvent("idfa_ui_consent_change", status);
}

}  // namespace sudsway::sdk
