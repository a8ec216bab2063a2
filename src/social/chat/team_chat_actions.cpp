/*
 * Sends the team actions of the local player as frames on the team's channel. Each public method
 * pairs its texts and frame type with an input check and hands them to Perform, which validates,
 * checks the connection and sends, in that order. Failures become OnChatError events, and only a
 * cancellation leaves as an exception. Helping and claiming go through ActOnMessage, which also
 * remembers the message id once the server has acknowledged.
 */
#include "platform/text/strings.h"
#include "social/chat/team_chat_manager.h"
#include "social/chat/vellum_chat.h"
#include "social/task_steps.h"

namespace sudsway::social::chat {

/// The frame type and the texts of one team action.
struct TeamChatManager::Action {
    // The pointers refer to string literals, so a copy of an Action stays valid after the method
    // that built it has returned.
    const char* name;
    const char* frameType;
    const char* inputError;
    const char* failurePrefix;
};

Task<> TeamChatManager::SendTextMessageAsync(std::string text, CancellationToken token) {
    constexpr Action kAction{"SendTextMessageAsync", frame_type::kNewMessage, "Message cannot be empty",
                             "Failed to send message. Reason: "};
    // The payload is built even for blank text, but Perform drops it before anything is sent.
    return Completion(Perform(kAction, !IsBlank(text), ToPayload(NewMessageRequest{text}), token));
}

Task<> TeamChatManager::RequestHelpAsync(int requested, CancellationToken token) {
    constexpr Action kAction{"RequestHelpAsync", frame_type::kRequestHelp, "Help request amount must be positive",
                             "Failed to send help request. Reason: "};
    // A request for 0 or fewer ends as an "Input Error" event, and no frame leaves.
    return Completion(Perform(kAction, requested > 0, ToPayload(HelpRequest{requested}), token));
}

Task<> TeamChatManager::GrantRewardAsync(int maxReceiver, std::optional<std::string> rewardId,
                                         CancellationToken token) {
    constexpr Action kAction{"GrantRewardAsync", frame_type::kGrantReward,
                             "Reward max receiver amount must be positive", "Failed to grant reward request. Reason: "};
    return Completion(Perform(kAction, maxReceiver > 0, ToPayload(GrantRewardRequest{maxReceiver, rewardId}), token));
}

Task<> TeamChatManager::SendHelpAsync(std::string targetMessageId, CancellationToken token) {
    constexpr Action kAction{"SendHelpAsync", frame_type::kSendHelp, "Target message ID is required",
                             "Failed to send help. Reason: "};
    return ActOnMessage(kAction, std::move(targetMessageId), ChatMessageType::HELP, token);
}

Task<> TeamChatManager::ClaimRewardAsync(std::string targetMessageId, CancellationToken token) {
    constexpr Action kAction{"ClaimRewardAsync", frame_type::kClaimReward, "Target message ID is required",
                             "Failed to claim reward. Reason: "};
    return ActOnMessage(kAction, std::move(targetMessageId), ChatMessageType::REWARD, token);
}

Task<> TeamChatManager::ActOnMessage(Action action, std::string targetMessageId, ChatMessageType mark,
                                     CancellationToken token) {
    const Task<bool> sending =
        Perform(action, !targetMessageId.empty(), ToPayload(TargetMessageRequest{targetMessageId}), token);
    const bool isAcknowledged = co_await sending;
    // The id is recorded even when the message is not listed, so Merge can still mark it when a
    // later history page brings it.
    if (!isAcknowledged) co_return;
    (mark == ChatMessageType::HELP ? helpedMessageIds_ : claimedMessageIds_).insert(targetMessageId);
    // Must follow the insert, since ApplyMarks goes by the recorded ids.
    ShowMark(targetMessageId, mark);
}

// The action is taken by value because the callers' kAction is a local that is gone while this
// coroutine still waits for the server.
Task<bool> TeamChatManager::Perform(Action action, bool isValid, RawJson payload, CancellationToken token) {
    if (!isValid) {
        OnChatError.Raise("Input Error", action.inputError);
        co_return false;
    }
    // CheckConnected has raised its own error event by the time it gives false.
    if (!CheckConnected()) co_return false;
    try {
        const auto sending =
            VellumChat::RequireClient().SendMessageAsync(channelId_, action.frameType, payload, true, token);
        const std::optional<AckPayloadWrapper> ack = co_await sending;
        // A send that ends without an acknowledgement counts as not done, but raises no error.
        co_return ack.has_value();
    } catch (const OperationCancelled& cancellation) {
        // Caught ahead of the general handler, so that a cancelled action is not shown to the
        // player as a "Send Error".
        kLog.Info("{} canceled: {}", action.name, cancellation.what());
        throw;
    } catch (const std::exception& error) {
        OnChatError.Raise("Send Error", std::string(action.failurePrefix) + error.what());
        co_return false;
    }
}

void TeamChatManager::ShowMark(const std::string& messageId, ChatMessageType type) {
    const ChatMessagePtr message = Find(messageId);
    // An id of the other kind changes nothing: claiming a message that is listed as HELP leaves it
    // unmarked and raises no update.
    if (!message || message->Type != type) return;
    ApplyMarks(*message);
    channelLog().Guard("Error handling message updated: ", [&] { OnMessageUpdate.Raise(message); });
}

}  // namespace sudsway::social::chat
