/*
 * Takes the player through the agreements that the open reply asks for, in a fixed order, and
 * sends the answers on through VellumCore's queue. ShowTosAndPp starts with the TOS or, if that is
 * not required, with VPPA. SendTosAccept leads to VPPA or straight to EndConsent, and
 * SendVppaAccept leads to EndConsent, which starts the game and then shows the CCPA and GDPR
 * dialogs. The steps read one stored reply, so GetInstance must be given the open response before
 * they run.
 */
#include "sdk/compliance/vellum_compliance_manager.h"

#include "platform/scene/app.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/boot/vellum_ui.h"
#include "sdk/compliance/compliance_dialogs.h"
#include "sdk/remote_config.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr std::string_view kFlowTag = "VELLUM-FLOW";

// "1.12.0_internal" gives 1, 12, 0. A piece that does not parse as an int counts as 0 instead of
// failing the comparison.
std::vector<int> PiecesOf(std::string_view version) {
    std::vector<int> pieces;
    for (const std::string& piece : Split(ReplaceAll(version, "_internal", ""), '.')) {
        pieces.push_back(TryParseInt(piece).value_or(0));
    }
    return pieces;
}

void QueueStatus(std::string_view path, bool accepted) {
    CcpaGdprStatusRequestData status;
    status.accepted = accepted;
    VellumCore::Instance->Queue(path, std::move(status));
}

}  // namespace

int CompareVersions(std::string_view left, std::string_view right) {
    if (left.empty() || right.empty()) return 0;
    std::vector<int> leftPieces = PiecesOf(left);
    std::vector<int> rightPieces = PiecesOf(right);
    const std::size_t length = std::max(leftPieces.size(), rightPieces.size());
    // Padding with zeros makes "1.2" equal to "1.2.0". The vectors then compare piece by piece as
    // numbers, so "1.10" is above "1.9": 10 > 9 gives 1 - 0 = 1.
    leftPieces.resize(length);
    rightPieces.resize(length);
    return (leftPieces > rightPieces) - (leftPieces < rightPieces);
}

VellumComplianceManager& VellumComplianceManager::GetInstance() {
    static const PerRun<VellumComplianceManager> instance;
    return *instance;
}

VellumComplianceManager& VellumComplianceManager::GetInstance(const OpenResponse& openResponse) {
    VellumComplianceManager& manager = GetInstance();
    // The exchange sets the flag and returns its old value, so the copy happens on the first call
    // and later replies are ignored.
    if (!std::exchange(manager.hasReply_, true)) manager.reply_ = openResponse;
    return manager;
}

bool VellumComplianceManager::IsForceUpdateNeeded() const {
    // An empty minimum version compares as equal and so demands no update.
    return CompareVersions(App::Current().config().version, reply_.internal_config.min_app_version) < 0;
}

bool VellumComplianceManager::CheckForceUpdate() const {
    if (!IsForceUpdateNeeded()) return false;
    Vellum::Event("force_update_seen", Vellum::kNoLevel,
                  Params::New().Set("version_seen", App::Current().config().version));
    ShowPopup(PopupType::ForceUpdate, ForceUpdateDialog(reply_.internal_config.helpshift_enabled));
    return true;
}

void VellumComplianceManager::ShowBlockedPopUp() const {
    if (reply_.compliance.blocked.is_blocked) ShowPopup(PopupType::Blocked, BlockedDialog(reply_.compliance.blocked));
}

// The handler gets true when the TOS is required, and false when neither TOS nor VPPA is to be
// shown. In the VPPA case it is not called at all; the flow goes on from SendVppaAccept. It must
// not be empty, since calling an empty std::function throws.
void VellumComplianceManager::ShowTosAndPp(const OpenHandler& onOpen) const {
    const ComplianceTosResponse& tos = reply_.compliance.tos;
    if (tos.required) {
        VellumLog::Log(kFlowTag, "1. VellumComplianceManager - ShowTosAndPp - TOS REQUIRED");
        onOpen(true, tos);
        if (const auto& partner = VellumCore::Instance->adapters.kestrowPublishing) partner->LogShowTosEvent();
    } else if (ShouldShowVppa()) {
        ShowVppa(reply_.compliance.vppa);
    } else {
        VellumLog::Log(kFlowTag, "1. VellumComplianceManager - ShowTosAndPp - TOS NOT REQUIRED");
        onOpen(false, tos);
    }
}

bool VellumComplianceManager::ShouldShowVppa() const {
    return RemoteConfig::GetInstance().GetBool("show_vppa", true) && reply_.compliance.vppa.required;
}

void VellumComplianceManager::ShowVppa(const ComplianceTosResponse& vppa) const {
    ShowPopup(PopupType::Vppa, VppaDialog(vppa));
}

void VellumComplianceManager::ShowCcpa() const {
    if (reply_.compliance.ccpa.required) ShowPopup(PopupType::Ccpa, CcpaDialog(reply_.compliance.ccpa));
}

void VellumComplianceManager::ShowGdprAdConsent() const {
    const ComplianceCcpaResponse& gdpr = reply_.compliance.gdpr_ad_consent;
    if (gdpr.required) ShowPopup(PopupType::Gdpr, GdprDialog(gdpr));
}

void VellumComplianceManager::EndConsent() const {
    // Without the UI nothing below happens either: AllowDataTracking is not called and no consent
    // dialog is shown.
    if (!VellumUI::Instance) return;
    VellumUI::Instance->PlayGame();
    const AdapterSet& adapters = VellumCore::Instance->adapters;
    if (adapters.appEvents) adapters.appEvents->AllowDataTracking();
    if (adapters.kestrowPublishing) adapters.kestrowPublishing->LogAcceptTosEvent();
    ShowCcpa();
    ShowGdprAdConsent();
}

void VellumComplianceManager::SendTosAccept() const {
    VellumCore::Instance->Queue("/v3/tos/accept", ComplianceRequestData());
    if (ShouldShowVppa()) {
        ShowVppa(reply_.compliance.vppa);
    } else {
        EndConsent();
    }
}

void VellumComplianceManager::SendVppaAccept() const {
    VellumCore::Instance->Queue("/v3/vppa/accept", ComplianceRequestData());
    EndConsent();
}

void VellumComplianceManager::SendCcpaStatus(bool accepted) const {
    QueueStatus("/v3/ccpa/status", accepted);
    const AdapterSet& adapters = VellumCore::Instance->adapters;
    // The adapters that are present get the same answer as the server, before the event's
    // listeners are told.
    if (adapters.analytics) adapters.analytics->SetConsent(accepted);
    if (adapters.attribution) adapters.attribution->SetDataSharing(accepted);
    OnCCPAStateChangeEvent.Raise(accepted);
}

void VellumComplianceManager::SendGdprAdConsentStatus(bool accepted) const {
    QueueStatus("/v3/gdpr/status", accepted);
    OnGDPRStateChangeEvent.Raise(accepted);
}

}  // namespace sudsway::sdk
