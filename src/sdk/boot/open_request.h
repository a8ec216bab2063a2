#pragma once

#include <optional>

#include "platform/scene/sequence.h"
#include "sdk/records/open_response.h"

namespace sudsway::sdk {

class VellumCore;

/// The one request that opens a run. It leaves the best reply to be had in the core's `openResponse`.
class OpenRequest {
public:
    explicit OpenRequest(VellumCore& core) : core_(core) {}

    /// Starts the run's first session, posts the request and takes the reply, however late it comes.
    Sequence Send();
    /// Stops waiting and falls back on the reply that the last start saved.
    void GiveUp();

    bool isWaiting() const { return openRequestWaiting_; }
    bool hasSucceeded() const { return openRequestSucceded_; }

private:
    std::string MakeBody() const;

    VellumCore& core_;
    std::optional<OpenResponse> cached_;
    bool openRequestWaiting_ = false;
    bool openRequestSucceded_ = false;
};

}  // namespace sudsway::sdk
