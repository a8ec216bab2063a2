/*
 * Loads older messages and keeps the list of pending join requests in step with the team.
 * GetHistoryAsync asks the chat server for a page and TeamManager for the requests, joins the two
 * and lets Merge list what is new. RefreshJoinRequests compares the listed requests with the
 * pending ones and changes only the difference. Join requests are matched by the requester's
 * social id, because their message ids are made up here and differ from fetch to fetch.
 */
#include <algorithm>

#include "platform/text/date_time.h"
#include "social/chat/team_chat_manager.h"
#include "social/chat/vellum_chat.h"
#include "social/team/team_manager.h"

namespace sudsway::social::chat {
namespace {

constexpr double kHistoryTimeoutSeconds = 10;

// Only a leader or co-leader may answer, and the player must be found among the members in that
// role.
bool MayAnswerRequests(const Team& team, const std::string& socialId) {
    return std::ranges::any_of(team.GetTeamMembers(), [&](const TeamMember& member) {
        const bool leads = member.role == TeamMemberRole::COLEADER || member.role == TeamMemberRole::LEADER;
        return leads && member.id == socialId;
    });
}

ChatMessagePtr MakeJoinRequestItem(const TeamMember& requester) {
    const auto item =
        std::make_shared<JoinRequestMessage>(JoinRequestData{requester.id, requester.name, requester.profilePicture});
    // The time is that of the fetch, not of the request. It has to be set before the id, which
    // contains it.
    item->CreatedAt = item->UpdatedAt = DateTime::UtcNow().ticks();
    item->ID = fmt::format("join_request_{}_{}", requester.id, item->CreatedAt);
    item->Sender = {.id = requester.id, .name = requester.name, .profilePicture = requester.profilePicture};
    return item;
}

}  // namespace

Task<ChatMessages> TeamChatManager::GetHistoryAsync(int limit, std::string fromMessageId, CancellationToken token) {
    // Without a connection CheckConnected raises an error; a call made while a page is loading
    // just gets an empty result.
    if (!CheckConnected() || loadingHistory_.isSet()) co_return ChatMessages();
    const auto mark = loadingHistory_.Set();
    try {
        const Task<ChatMessages> paging = RequestPage(limit, fromMessageId, token);
        const Task<ChatMessages> fetching = FetchJoinRequests();
        ChatMessages result = co_await paging;
        const ChatMessages requests = co_await fetching;
        // Disposal during the waits has cleared messages_, and merging now would fill it again.
        if (isDisposed()) co_return ChatMessages();

        result.insert(result.end(), requests.begin(), requests.end());
        // Merge may swap items in result for the listed ones, so the caller gets the same join
        // request objects as Messages holds.
        Merge(result);
        co_return result;
    } catch (const OperationCancelled& cancellation) {
        kLog.Info("History request timed out");
        kLog.Info("History request canceled: {}", cancellation.what());
        throw;
    } catch (const std::exception& error) {
        OnChatError.Raise("History Error", fmt::format("Failed to get message history: {}", error.what()));
        co_return ChatMessages();
    }
}

Task<ChatMessages> TeamChatManager::RequestPage(int limit, std::string fromMessageId, CancellationToken token) {
    ChatClient& client = VellumChat::RequireClient();
    // The handler holds its own copy of this source and of the channel id. It takes any page for
    // the channel as the answer, which is why loadingHistory_ admits one request at a time.
    const TaskSource<HistoryDeliveredPayload> delivery;
    // Listens before the frame leaves, so that a fast answer is not missed.
    Object listener;
    client.HistoryReceived.Subscribe(&listener,
                                     [delivery, channelId = channelId_](const HistoryReceivedEventArgs& page) {
                                         if (page.ChannelId == channelId) delivery.SetResult(page.History);
                                     });

    const HistoryRequest request{.FromMessageId = fromMessageId, .Limit = limit};
    const auto sending = client.SendMessageAsync(channelId_, frame_type::kHistoryRequested, ToPayload(request));
    co_await sending;

    // The ten seconds start once the send has finished. The wait ends early if the caller's token
    // is cancelled first.
    const CancellationSource timeout = CancellationSource::Linked(token);
    timeout.CancelAfter(kHistoryTimeoutSeconds);
    const auto waiting = delivery.task().WithCancellation(timeout.token());
    const HistoryDeliveredPayload page = co_await waiting;

    ChatMessages messages;
    for (const MessageContentPayload& wire : page.Messages) {
        const ChatMessagePtr message = Convert(wire);
        // Join requests in the page are left out, since FetchJoinRequests supplies those still
        // pending.
        if (message && message->Type != ChatMessageType::JOIN_REQUEST) messages.push_back(message);
    }
    co_return messages;
}

void TeamChatManager::Merge(ChatMessages& messages) {
    for (ChatMessagePtr& message : messages) {
        // Every fetch gives a join request a new id.
        const auto* request = message->As<JoinRequestMessage>();
        // With join_request_p1_100 listed, a fetched join_request_p1_200 is recognised by p1 and
        // replaced by the listed item, which the next check then skips.
        if (const ChatMessagePtr listed = request ? FindJoinRequest(request->RequestingSocialId) : nullptr) {
            message = listed;
        }
        if (Find(message->ID)) continue;
        ApplyMarks(*message);
        Insert(message);
    }
}

Task<std::optional<std::vector<TeamMember>>> TeamChatManager::GetPendingRequests() const {
    const Task<Team> fetching = TeamManager::GetTeam(teamId_);
    const Team team = co_await fetching;
    // Nullopt means that the player may not see the requests, which is not the same as an empty
    // list: RefreshJoinRequests leaves the items alone for the first and removes them all for the
    // second.
    if (team.id.empty() || socialId_.empty() || !MayAnswerRequests(team, socialId_)) co_return std::nullopt;
    const Task<std::vector<TeamMember>> listing = team.GetJoinRequestsAsync();
    co_return co_await listing;
}

Task<ChatMessages> TeamChatManager::FetchJoinRequests() const {
    ChatMessages items;
    try {
        const auto fetching = GetPendingRequests();
        const auto pending = co_await fetching;
        if (pending) std::ranges::transform(*pending, std::back_inserter(items), MakeJoinRequestItem);
    } catch (const std::exception& error) {
        // A failure here costs only the requests; the history page is still delivered.
        kLog.Error("Error fetching join requests: {}", error.what());
    }
    co_return items;
}

// With A and B listed and B and C pending, A is removed, C is added and B keeps its object and id.
Task<> TeamChatManager::RefreshJoinRequests() {
    try {
        const auto fetching = GetPendingRequests();
        const auto pending = co_await fetching;
        if (!pending) co_return;

        // A copy, since items leave the list on the way.
        const ChatMessages listed = messages_;
        for (const ChatMessagePtr& message : listed) {
            const auto* item = message->As<JoinRequestMessage>();
            if (item && std::ranges::count(*pending, item->RequestingSocialId, &TeamMember::id) == 0) Remove(message);
        }
        for (const TeamMember& requester : *pending) {
            // Disposal is checked for each requester, because it can happen during the wait or
            // within an event. The list is empty by then, so every requester would look new.
            if (!isDisposed() && !FindJoinRequest(requester.id)) Add(MakeJoinRequestItem(requester));
        }
    } catch (const std::exception& error) {
        channelLog().Error("Error refreshing join requests: {}", error.what());
    }
}

ChatMessagePtr TeamChatManager::FindJoinRequest(const std::string& socialId) const {
    for (const ChatMessagePtr& message : messages_) {
        const auto* item = message->As<JoinRequestMessage>();
        if (item && item->RequestingSocialId == socialId) return message;
    }
    return nullptr;
}

}  // namespace sudsway::social::chat
