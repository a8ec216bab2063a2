/*
 * Turns a message from the server into the class that a chat view shows. ToChatMessage lets
 * MakeKind choose the class by payload type and fill in its details, then adds the id, channel,
 * sender and times that all kinds share. A null from the first step ends the conversion.
 */
#include "social/chat/chat_message.h"

#include "platform/text/strings.h"

namespace sudsway::social::chat {
namespace {

template <typename Kind, typename Data>
ChatMessagePtr Make(const std::optional<Data>& data) {
    // Only a missing value gives null; a text that is present but empty still becomes a message.
    return data ? std::make_shared<Kind>(*data) : nullptr;
}

ChatMessagePtr MakeHelp(const std::optional<HelpRequestData>& data) {
    if (!data) return nullptr;
    // Make does not fit here, because the constructor of HelpMessage takes only the requested
    // amount.
    const auto help = std::make_shared<HelpMessage>(data->Requested);
    help->Received = data->Received;
    help->Senders = data->Senders;
    return help;
}

ChatMessagePtr MakeKind(const std::string& kind, const MessagePayload& payload) {
    if (kind == "text") return Make<TextMessage>(payload.TextMessage);
    if (kind == "help_request") return MakeHelp(payload.HelpRequest);
    if (kind == "reward") return Make<RewardMessage>(payload.Reward);
    if (kind == "join_request") return Make<JoinRequestMessage>(payload.JoinRequest);
    if (kind == "join_accept") return Make<JoinAcceptMessage>(payload.JoinAccept);
    if (kind == "join_reject") return Make<JoinRejectMessage>(payload.JoinReject);
    if (kind == "kick") return Make<KickMessage>(payload.Kick);
    if (kind == "member_left") return Make<MemberLeftMessage>(payload.MemberLeft);
    if (kind == "member_role_updated") return Make<MemberRoleUpdatedMessage>(payload.MemberRoleUpdated);
    return nullptr;
}

std::string ShownName(const MessageContentPayload& wire) {
    const bool isBackOffice = wire.SenderId == "dashboard-admin" || wire.SenderId == "system-admin";
    // These two senders are shown by their id, even if the server sent a name.
    if (isBackOffice) return wire.SenderId;
    return wire.SenderName.empty() ? "Unknown" : wire.SenderName;
}

}  // namespace

ChatMessagePtr ToChatMessage(const MessageContentPayload& wire, const std::string& channel) {
    // The names in MakeKind are lower case, while the server's may be in any case.
    ChatMessagePtr message = MakeKind(ToLower(wire.PayloadType), wire.SpecificPayload);
    if (!message) return nullptr;
    message->ID = wire.Id;
    message->Channel = channel;
    message->Sender = {.id = wire.SenderId, .name = ShownName(wire), .profilePicture = wire.SenderProfilePicture};
    message->CreatedAt = wire.CreatedAt;
    message->UpdatedAt = wire.UpdatedAt;
    return message;
}

}  // namespace sudsway::social::chat
