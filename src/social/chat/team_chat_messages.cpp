/*
 * Keeps the shown list of team chat messages in step with the events of one channel.
 * HandleCreated, HandleUpdated and HandleDeleted drop events of other channels, turn the payload
 * into a message through Convert or look it up with Find, and then change the list and raise the
 * matching event. The handlers share `messages_`, which has to stay sorted by IsShownBefore
 * because Insert searches it by halves. Join requests take another path: here they only start a
 * refresh of the request list.
 */
#include <algorithm>

#include "social/chat/team_chat_manager.h"
#include "social/team/team_service.h"

namespace sudsway::social::chat {
namespace {

// False sorts before true, so join requests come after everything else, and the ID decides within
// each group. A TEXT with ID "5" therefore stands before a JOIN_REQUEST with ID "2".
bool IsShownBefore(const ChatMessagePtr& a, const ChatMessagePtr& b) {
    const bool isRequestA = a->Type == ChatMessageType::JOIN_REQUEST;
    const bool isRequestB = b->Type == ChatMessageType::JOIN_REQUEST;
    return std::tie(isRequestA, a->ID) < std::tie(isRequestB, b->ID);
}

bool IsUpdateShown(ChatMessageType type) {
    using enum ChatMessageType;
    return type == TEXT || type == HELP || type == REWARD || type == JOIN_ACCEPT || type == JOIN_REJECT;
}

}  // namespace

void TeamChatManager::HandleCreated(const MessageCreatedEventArgs& created) {
    if (created.ChannelId != channelId_) return;
    channelLog().Guard("Error handling message created: ", [&] {
        const ChatMessagePtr message = Convert(created.Message);
        // A message that is already listed is dropped before ReportMembership, so a repeated event
        // does not report the same member twice.
        if (!message || Find(message->ID)) return;
        // Requests are shown from the team's own list, which knows whether they are still pending.
        if (message->Type != ChatMessageType::JOIN_REQUEST) Add(message);
        ReportMembership(*message);
    });
}

void TeamChatManager::HandleUpdated(const MessageUpdatedEventArgs& updated) {
    if (updated.ChannelId != channelId_) return;
    channelLog().Info("Message updated: {}", updated.Message.Id);
    channelLog().Guard("Error handling message updated: ", [&] {
        const ChatMessagePtr message = Convert(updated.Message);
        if (!message) return;
        if (message->Type == ChatMessageType::JOIN_REQUEST) return RefreshJoinRequests().Forget();
        Replace(message);
    });
}

void TeamChatManager::HandleDeleted(const MessageDeletedEventArgs& deleted) {
    if (deleted.ChannelId != channelId_) return;
    channelLog().Info("Message deleted: {}", deleted.DeletionInfo.Id);
    channelLog().Guard("Error handling message deleted: ", [&] {
        if (const ChatMessagePtr message = Find(deleted.DeletionInfo.Id)) Remove(message);
    });
}

void TeamChatManager::Add(const ChatMessagePtr& message) {
    Insert(message);
    OnNewMessage.Raise(message);
}

void TeamChatManager::Replace(const ChatMessagePtr& message) {
    // For an ID not yet listed Find gives null, nothing is erased, and the update goes in as a new
    // entry. The list changes for every type, but only those of IsUpdateShown raise the event.
    std::erase(messages_, Find(message->ID));
    Insert(message);
    if (IsUpdateShown(message->Type)) OnMessageUpdate.Raise(message);
}

// Taken by value, so the message outlives its list entry and can still be given to the listeners.
void TeamChatManager::Remove(ChatMessagePtr message) {
    std::erase(messages_, message);
    OnMessageDelete.Raise(message);
}

void TeamChatManager::ReportMembership(const ChatMessage& message) {
    using enum ChatMessageType;
    if (message.Type == JOIN_REQUEST || message.Type == JOIN_ACCEPT || message.Type == JOIN_REJECT) {
        RefreshJoinRequests().Forget();
    }
    // The player's own arrival is told on their personal channel.
    const auto* accept = message.As<JoinAcceptMessage>();
    if (accept && accept->TargetSocialId != socialId_) TeamService::TriggerMemberJoined(accept);
    if (const auto* left = message.As<MemberLeftMessage>()) TeamService::TriggerMemberLeft(left);
    if (const auto* change = message.As<MemberRoleUpdatedMessage>()) TeamService::TriggerMemberRoleUpdated(change);
}

ChatMessagePtr TeamChatManager::Convert(const MessageContentPayload& wire) const {
    ChatMessagePtr message = ToChatMessage(wire, channelId_);
    if (message) ApplyMarks(*message);
    return message;
}

// An update puts a newly converted object in place of the old one, so the help and claim marks are
// set again from the remembered IDs. Without this they would be lost.
void TeamChatManager::ApplyMarks(ChatMessage& message) const {
    auto* help = dynamic_cast<HelpMessage*>(&message);
    if (help && helpedMessageIds_.contains(message.ID)) help->Help();
    auto* reward = dynamic_cast<RewardMessage*>(&message);
    if (reward && claimedMessageIds_.contains(message.ID)) reward->Claim();
}

ChatMessagePtr TeamChatManager::Find(const std::string& id) const {
    const auto found = std::ranges::find(messages_, id, &ChatMessage::ID);
    return found == messages_.end() ? nullptr : *found;
}

// Needs the list sorted already. A message equal in order to others goes after them.
void TeamChatManager::Insert(ChatMessagePtr message) {
    const auto place = std::ranges::upper_bound(messages_, message, IsShownBefore);
    messages_.insert(place, std::move(message));
}

}  // namespace sudsway::social::chat
