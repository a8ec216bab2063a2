/*
 * Posts the inbox's requests and gives their outcome as tasks. InboxApi fills in the request
 * inside StartLogged and calls InboxOps, whose two methods share MakeRequestAsync for the time-out
 * and the conversion of errors.
 */
#include "social/inbox/inbox_api.h"

#include "social/task_steps.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kTag = "InboxApi";
constexpr int kTimeoutSeconds = 30;

std::exception_ptr FailureFromText(const std::string& text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

// Reads the refusal with the tournament error parser and keeps only its text, so the caught
// exception offers no separate code or status.
std::exception_ptr FailureFromRefusal(const HttpResponse& refusal) {
    return FailureFromText(SocialUtils::GetTournamentErrorResponse(refusal).ToString());
}

}  // namespace

// Can be defined here and not in the header, because the template is private and used only by the
// methods below.
template <typename T, typename Request>
Task<std::optional<T>> InboxOps::MakeRequestAsync(const std::string& url, const Request& data) {
    return PostAsync<T>(url, data, RemoteSeconds("inbox_base_timeout", kTimeoutSeconds),
                        {FailureFromText, FailureFromRefusal});
}

template <typename Request>
Task<> InboxOps::MakeVoidRequestAsync(const std::string& url, const Request& data) {
    // The reply is requested as RawJson and then dropped; the caller learns only that the request
    // finished or failed.
    return Completion(MakeRequestAsync<RawJson>(url, data));
}

Task<std::optional<InboxResponse>> InboxOps::GetInboxAsync(const GetInboxRequest& request) const {
    return MakeRequestAsync<InboxResponse>(Urls().GetInboxEp, request);
}

Task<> InboxOps::MarkAsReadAsync(const MarkAsReadRequest& request) const {
    return MakeVoidRequestAsync(Urls().InboxReadEp, request);
}

const InboxApi& InboxApi::Instance() {
    static const InboxApi instance;
    return instance;
}

Task<std::optional<InboxResponse>> InboxApi::GetInboxAsync() const {
    return StartLogged(kTag, "Error getting inbox: ", [&] { return inboxOps_.GetInboxAsync(GetInboxRequest()); });
}

Task<> InboxApi::MarkAsReadAsync(int inboxItemId) const {
    return StartLogged(kTag, "Error marking as read: ", [&] {
        MarkAsReadRequest request;
        request.Id = inboxItemId;
        return inboxOps_.MarkAsReadAsync(request);
    });
}

}  // namespace sudsway::social
