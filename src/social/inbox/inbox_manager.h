#pragma once

#include "platform/scene/task.h"
#include "social/inbox/inbox_records.h"

namespace sudsway::social {

/// The messages that the server keeps for the local player. A task fails with an InboxOperationException.
class InboxService {
public:
    static Task<std::vector<InboxItem>> GetInboxAsync();
    static Task<> MarkAsReadAsync(int inboxItemId);
};

/// The same for a host that wants no errors: a failure is logged, and gives an empty list or false.
class InboxManager {
public:
    static Task<std::vector<InboxItem>> GetInbox();
    static Task<bool> MarkAsRead(int inboxItemId);
};

}  // namespace sudsway::social
