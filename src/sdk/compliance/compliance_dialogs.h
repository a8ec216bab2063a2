#pragma once

#include "sdk/compliance/popups.h"
#include "sdk/records/open_response.h"

// What each compliance dialog says and offers. A text that the publisher left empty gets a plain one, so that no
// dialog is blank or lacks a way out.

namespace sudsway::sdk {

/// The answers that VellumCore::UserConsentAction knows.
namespace consent_action {
inline constexpr char kTosAccept[] = "TOS_ACCEPT";
inline constexpr char kVppaAccept[] = "VPPA_ACCEPT";
inline constexpr char kCcpaAgree[] = "PERSONALIZED_ADS_AGREE";
inline constexpr char kCcpaDecline[] = "PERSONALIZED_ADS_DECLINE";
inline constexpr char kGdprAgree[] = "GDPR_AD_CONSENT_AGREE";
inline constexpr char kGdprDecline[] = "GDPR_AD_CONSENT_DECLINE";
inline constexpr char kDataRequest[] = "CALL_DATA_REQUEST";
inline constexpr char kCancelDeletion[] = "DELETE_REQUEST_CANCEL";
inline constexpr char kRetryConnection[] = "RETRY_CONNECTION";
}  // namespace consent_action

DialogContent TosDialog(const ComplianceTosResponse& tos, const InternalConfig& config);
DialogContent VppaDialog(const ComplianceTosResponse& vppa);
DialogContent CcpaDialog(const ComplianceCcpaResponse& ccpa);
DialogContent GdprDialog(const ComplianceCcpaResponse& gdpr);
DialogContent BlockedDialog(const ComplianceBlockedResponse& blocked);
DialogContent ForceUpdateDialog(bool offersSupport);

/// The links to the terms and to the privacy policy, taking from `config` what `texts` leaves out.
std::vector<DialogButton> PolicyLinks(const ComplianceBaseResponse& texts, const InternalConfig& config);

}  // namespace sudsway::sdk
