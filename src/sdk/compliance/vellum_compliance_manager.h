#pragma once

#include <functional>

#include "platform/scene/event.h"
#include "sdk/records/open_response.h"

namespace sudsway::sdk {

/// Runs the steps that may stop the game or ask the player for an agreement, and reports the answers.
class VellumComplianceManager {
public:
    using OpenHandler = std::function<void(bool gdprRequired, const ComplianceTosResponse& tos)>;

    // Each tells whether the player accepted.
    Event<bool> OnCCPAStateChangeEvent;
    Event<bool> OnGDPRStateChangeEvent;

    static VellumComplianceManager& GetInstance();
    /// The first reply that it is given stays for the run.
    static VellumComplianceManager& GetInstance(const OpenResponse& openResponse);

    bool IsForceUpdateNeeded() const;
    /// Shows the demand for an update when one is needed, and says whether it is.
    bool CheckForceUpdate() const;
    void ShowBlockedPopUp() const;

    void ShowTosAndPp(const OpenHandler& onOpen) const;
    bool ShouldShowVppa() const;
    void ShowVppa(const ComplianceTosResponse& vppa) const;
    void ShowCcpa() const;
    void ShowGdprAdConsent() const;
    /// Lets the game load, and asks what may be asked while it does.
    void EndConsent() const;

    void SendTosAccept() const;
    void SendVppaAccept() const;
    void SendCcpaStatus(bool accepted) const;
    void SendGdprAdConsentStatus(bool accepted) const;

private:
    OpenResponse reply_;
    bool hasReply_ = false;
};

/// Below, at or above zero as `left` is the older, the same or the newer version. An empty version equals any.
int CompareVersions(std::string_view left, std::string_view right);

}  // namespace sudsway::sdk
