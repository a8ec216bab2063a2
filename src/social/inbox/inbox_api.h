#pragma once

#include "social/inbox/inbox_records.h"
#include "social/transport/generic_response_ops.h"

namespace sudsway::social {

/// The inbox's requests. A task fails with a std::runtime_error.
class InboxOps : public GenericResponseOps {
public:
    Task<std::optional<InboxResponse>> GetInboxAsync(const GetInboxRequest& request) const;
    Task<> MarkAsReadAsync(const MarkAsReadRequest& request) const;

private:
    template <typename T, typename Request>
    static Task<std::optional<T>> MakeRequestAsync(const std::string& url, const Request& data);
    template <typename Request>
    static Task<> MakeVoidRequestAsync(const std::string& url, const Request& data);
};

/// Builds the requests of InboxOps. An error in building one is logged and thrown at the call.
class InboxApi {
public:
    static const InboxApi& Instance();

    Task<std::optional<InboxResponse>> GetInboxAsync() const;
    Task<> MarkAsReadAsync(int inboxItemId) const;

private:
    InboxOps inboxOps_;
};

}  // namespace sudsway::social
