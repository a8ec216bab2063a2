/*
 * Reads the local player's inbox and marks items as read, in two layers over InboxApi.
 * InboxService makes the request and rethrows a failure as an InboxOperationException.
 * InboxManager calls InboxService and swallows that exception, so its caller can't tell an empty
 * inbox from a failed fetch. The texts at the top are shared, and the tag passed with them tells
 * which layer speaks.
 */
#include "social/inbox/inbox_manager.h"

#include "social/exceptions.h"
#include "social/inbox/inbox_api.h"
#include "social/task_steps.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kServiceTag = "InboxService";
constexpr std::string_view kManagerTag = "InboxManager";
constexpr const char* kGetFailed = "Error getting inbox: ";
constexpr const char* kMarkFailed = "Error marking inbox item as read: ";

// A reply without a body counts as an empty inbox, not as an error.
std::vector<InboxItem> ItemsOf(const std::optional<InboxResponse>& reply) {
    return reply.value_or(InboxResponse()).Items;
}

}  // namespace

Task<std::vector<InboxItem>> InboxService::GetInboxAsync() {
    return OrWrapped<InboxOperationException>(kServiceTag, kGetFailed, "Failed to retrieve inbox",
                                              [] { return Shaped(InboxApi::Instance().GetInboxAsync(), ItemsOf); });
}

Task<> InboxService::MarkAsReadAsync(int inboxItemId) {
    return OrWrapped<InboxOperationException>(kServiceTag, kMarkFailed, "Failed to mark inbox item as read",
                                              [&] { return InboxApi::Instance().MarkAsReadAsync(inboxItemId); });
}

Task<std::vector<InboxItem>> InboxManager::GetInbox() {
    return OrNeutral(kManagerTag, kGetFailed, InboxService::GetInboxAsync);
}

Task<bool> InboxManager::MarkAsRead(int inboxItemId) {
    return OrNeutral(kManagerTag, kMarkFailed, [&] { return Succeeded(InboxService::MarkAsReadAsync(inboxItemId)); });
}

}  // namespace sudsway::social
