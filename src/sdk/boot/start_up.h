#pragma once

#include <optional>
#include <string>

#include "platform/scene/task.h"
#include "sdk/boot/open_request.h"

namespace sudsway::sdk {

/// The SDK's start-up sequence: from the saved files, through the open request and the compliance checks, to
/// `sdkIsReady`. A forced update or a blocked player ends it early.
class StartUp final : public Object {
public:
    explicit StartUp(VellumCore& core) : core_(core), open_(core) {}

    /// Lets the saved configuration switch console logging on before anything else is known.
    static void ApplySavedLogLevel();

    Sequence Run();
    /// Asks for a new user for a blocked player, and tells them how it went.
    Sequence StartOver();

private:
    void LoadSavedState();
    void RecordFirstStart();
    Sequence Open();
    void AdoptReply();
    Task<bool> RequestNewUser();
    Sequence StartServices();
    void StartPublishingPartner();

    VellumCore& core_;
    OpenRequest open_;
    /// Nothing on a first start.
    std::optional<std::string> savedConfig_;
};

}  // namespace sudsway::sdk
