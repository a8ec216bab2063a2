#pragma once

#include <list>
#include <vector>

#include "platform/scene/sequence.h"
#include "sdk/transport/vellum_request.h"

namespace sudsway::sdk {

class VellumCore;

/// Sends the queued requests, retries those that fail, and keeps the unsent ones in a file while the app is away.
/// A request leaves the file only when it is delivered or dropped, so a run that dies loses none that were saved.
class RequestQueue final : public Object {
public:
    static constexpr std::size_t MAX_FAILED_COUNT = 250;

    /// Off while the app is in the background.
    bool processQueues = false;
    /// The publisher has asked not to be sent retries: they are dropped.
    bool circuitBreakerEnabled = false;

    explicit RequestQueue(VellumCore& core) : core_(core) {}

    void Add(VellumRequest request) { queue_.push_back(std::move(request)); }
    void ProcessQueues(bool forceToSend);
    /// Moves the waiting and the failed requests to the file, which also gets those still awaiting a reply.
    void SaveQueues();
    /// Adds the file's requests to the failed list, apart from those that are in hand already.
    void RebuildQueue();
    /// Asks the publisher from time to time whether it wants retries.
    void StartHealthChecks();

    const std::vector<VellumRequest>& waiting() const { return queue_; }
    const std::vector<VellumRequest>& failed() const { return failed_; }

private:
    Sequence BatchPost();
    Sequence Post(VellumRequest request);
    Sequence CheckHealth();
    /// Takes the due requests among the `newest` out of the failed list, newest first.
    std::vector<VellumRequest> TakeDue(std::size_t newest);
    void Forget(const VellumRequest& request);
    void WriteFile();

    VellumCore& core_;
    std::vector<VellumRequest> queue_;
    std::vector<VellumRequest> failed_;
    std::list<VellumRequest> inFlight_;
    /// What the file should hold.
    QueueData saved_;
    bool fileIsStale_ = false;
    bool fileWasRead_ = false;
    bool processFailedBatch_ = true;
};

}  // namespace sudsway::sdk
