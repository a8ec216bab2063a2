#pragma once

#include <memory>

#include "social/chat/chat_records.h"
#include "social/team/team_member.h"

// What a chat view shows: one class for each kind of message.

namespace sudsway::social::chat {

enum class ChatMessageType {
    TEXT = 0,
    HELP = 1,
    REWARD = 2,
    JOIN_REQUEST = 3,
    JOIN_ACCEPT = 4,
    TEAM_UPDATES = 5,  ///< No message carries it.
    JOIN_REJECT = 6,
    KICK = 7,
    MEMBER_LEFT = 8,
    MEMBER_ROLE_UPDATED = 9,
};

struct ChatMessage {
    /// The server's ids sort in the order of the messages.
    std::string ID;
    /// Empty in a join request.
    std::string Channel;
    /// Only the id, the name and the picture are filled.
    TeamMember Sender;
    const ChatMessageType Type;
    /// As the server sent them; in a join request, the ticks of the device's UTC time.
    std::int64_t CreatedAt = 0;
    std::int64_t UpdatedAt = 0;

    virtual ~ChatMessage() = default;

    /// Null when this is another kind of message.
    template <typename Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

protected:
    explicit ChatMessage(ChatMessageType type) : Type(type) {}
};

using ChatMessagePtr = std::shared_ptr<ChatMessage>;
using ChatMessages = std::vector<ChatMessagePtr>;

struct TextMessage final : ChatMessage {
    std::string Text;

    explicit TextMessage(std::string text = {}) : ChatMessage(ChatMessageType::TEXT), Text(std::move(text)) {}
};

struct HelpMessage final : ChatMessage {
    /// The amount asked for.
    int Max;
    int Received = 0;
    /// The social ids of those who helped.
    std::vector<std::string> Senders;

    explicit HelpMessage(int requested) : ChatMessage(ChatMessageType::HELP), Max(requested) {}

    bool IsHelpedByMe() const { return isHelpedByMe_; }
    void Help() { isHelpedByMe_ = true; }

private:
    bool isHelpedByMe_ = false;
};

struct RewardMessage final : ChatMessage, RewardData {
    explicit RewardMessage(const RewardData& data = {}) : ChatMessage(ChatMessageType::REWARD), RewardData(data) {}

    bool IsClaimedByMe() const { return isClaimedByMe_; }
    void Claim() { isClaimedByMe_ = true; }

private:
    bool isClaimedByMe_ = false;
};

struct JoinRequestMessage final : ChatMessage {
    std::string RequestingSocialId;
    std::string RequestingPlayerName;
    std::string RequestingProfilePicture;

    explicit JoinRequestMessage(const JoinRequestData& data = {})
        : ChatMessage(ChatMessageType::JOIN_REQUEST),
          RequestingSocialId(data.SocialId),
          RequestingPlayerName(data.PlayerName),
          RequestingProfilePicture(data.ProfilePicture) {}
};

struct JoinAcceptMessage final : ChatMessage, JoinAcceptData {
    explicit JoinAcceptMessage(const JoinAcceptData& data = {})
        : ChatMessage(ChatMessageType::JOIN_ACCEPT), JoinAcceptData(data) {}

    /// The server let the player in without any member acting.
    bool AutoAccepted() const { return SocialId.empty(); }
};

struct JoinRejectMessage final : ChatMessage, JoinRejectData {
    explicit JoinRejectMessage(const JoinRejectData& data = {})
        : ChatMessage(ChatMessageType::JOIN_REJECT), JoinRejectData(data) {}
};

struct KickMessage final : ChatMessage, KickData {
    explicit KickMessage(const KickData& data = {}) : ChatMessage(ChatMessageType::KICK), KickData(data) {}
};

struct MemberLeftMessage final : ChatMessage, MemberLeftData {
    explicit MemberLeftMessage(const MemberLeftData& data = {})
        : ChatMessage(ChatMessageType::MEMBER_LEFT), MemberLeftData(data) {}
};

struct MemberRoleUpdatedMessage final : ChatMessage, MemberRoleUpdatedData {
    explicit MemberRoleUpdatedMessage(const MemberRoleUpdatedData& data = {})
        : ChatMessage(ChatMessageType::MEMBER_ROLE_UPDATED), MemberRoleUpdatedData(data) {}
};

/// Null for an unknown kind, and for one whose details are missing.
ChatMessagePtr ToChatMessage(const MessageContentPayload& wire, const std::string& channel);

}  // namespace sudsway::social::chat
