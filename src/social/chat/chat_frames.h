#pragma once

#include <optional>
#include <string>

#include "platform/text/hashes.h"
#include "platform/text/json_record.h"

// The envelope of everything on the chat socket, and the payloads that the client sends in it.

namespace sudsway::social::chat {

inline std::string PersonalChannel(const std::string& socialId) {
    return "player_" + socialId;
}

inline std::string TeamChannel(const std::string& teamId) {
    return "team_" + teamId;
}

/// The types of outgoing frames.
namespace frame_type {
inline constexpr const char* kConnect = "connect";
inline constexpr const char* kHistoryRequested = "history_requested";
inline constexpr const char* kNewMessage = "new_message";
inline constexpr const char* kRequestHelp = "request_help";
inline constexpr const char* kGrantReward = "grant_reward";
inline constexpr const char* kSendHelp = "send_help";
inline constexpr const char* kClaimReward = "claim_reward";
}  // namespace frame_type

struct ChatFrame {
    std::string Id;
    std::string Type;
    std::string Channel;
    /// An object whose form depends on `Type`.
    RawJson Payload;

    void Fields(FieldVisitor& v) {
        v("id", Id);
        v("type", Type);
        v("channel", Channel);
        v("payload", Payload);
    }
};

using IncomingMessageWrapper = ChatFrame;

template <JsonRecord Record>
RawJson ToPayload(const Record& record) {
    return {ToJsonText(record)};
}

/// Joins a channel.
struct ConnectRequest {
    void Fields(FieldVisitor&) {}
};

struct HistoryRequest {
    static constexpr int kDefaultLimit = 100;

    std::string FromMessageId;
    int Limit = kDefaultLimit;
    std::string RequestId = NewUuid();

    void Fields(FieldVisitor& v) {
        v("from_message_id", FromMessageId);
        v("limit", Limit);
        v("request_id", RequestId);
    }
};

struct NewMessageRequest {
    std::string Body;

    void Fields(FieldVisitor& v) { v("body", Body); }
};

struct HelpRequest {
    int Requested = 0;

    void Fields(FieldVisitor& v) { v("requested", Requested); }
};

struct GrantRewardRequest {
    int MaxReceiver = 0;
    std::optional<std::string> RewardId;

    void Fields(FieldVisitor& v) {
        v("max_receiver", MaxReceiver);
        v.OmitNull("reward_id", RewardId);
    }
};

/// Sends help to, or claims the reward of, one message.
struct TargetMessageRequest {
    std::string TargetMessageId;

    void Fields(FieldVisitor& v) { v("target_message_id", TargetMessageId); }
};

}  // namespace sudsway::social::chat
