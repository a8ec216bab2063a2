/*
 * Describes the chat server's payloads as plain records, each of which lists its JSON keys and
 * members in Fields. MessageContentPayload is the central one: its PayloadType says which optional
 * member of MessagePayload holds the details, and ToChatMessage builds the shown message from that
 * pair. The acknowledgement and the denial instead name the frame they answer, which lets
 * ChatClient match them to a waiting send.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/json_record.h"

// The payloads that the chat server sends.

namespace sudsway::social::chat {

// MakeHelp copies these one by one, with Requested becoming HelpMessage::Max, so a new member must
// be added there as well.
struct HelpRequestData {
    int Requested = 0;
    int Received = 0;
    std::vector<std::string> Senders;

    void Fields(FieldVisitor& v) {
        v("requested", Requested);
        v("received", Received);
        v("senders", Senders);
    }
};

// RewardMessage derives from this record, so a member added here also becomes part of the shown
// message.
struct RewardData {
    std::string RewardId;
    int MaxReceiver = 0;
    std::vector<std::string> Receivers;

    void Fields(FieldVisitor& v) {
        v("reward_id", RewardId);
        v("max_receiver", MaxReceiver);
        v("receivers", Receivers);
    }
};

/// The player who did something.
struct ActorData {
    // Empty in a join_accept when the server let the player in by itself;
    // JoinAcceptMessage::AutoAccepted relies on that.
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;

    void Fields(FieldVisitor& v) {
        v("social_id", SocialId);
        v("player_name", PlayerName);
        v("profile_picture", ProfilePicture);
    }
};

/// The member who did something, and the player it was done to.
struct ActorAndTargetData : ActorData {
    std::string TargetSocialId;
    std::string TargetPlayerName;
    std::string TargetProfilePicture;

    void Fields(FieldVisitor& v) {
        // This Fields hides the one of the base, so without the call the three keys of the actor
        // would be left out.
        ActorData::Fields(v);
        v("target_social_id", TargetSocialId);
        v("target_player_name", TargetPlayerName);
        v("target_profile_picture", TargetProfilePicture);
    }
};

using JoinRequestData = ActorData;
using JoinAcceptData = ActorAndTargetData;
using JoinRejectData = ActorAndTargetData;
using KickData = ActorAndTargetData;

struct MemberLeftData : ActorData {
    std::string TeamId;

    void Fields(FieldVisitor& v) {
        ActorData::Fields(v);
        v("team_id", TeamId);
    }
};

/// The roles are the numbers of TeamMemberRole.
struct MemberRoleUpdatedData : ActorAndTargetData {
    std::string TeamId;
    int OldRole = 0;
    int NewRole = 0;

    void Fields(FieldVisitor& v) {
        // Brings in the actor's and the target's keys, three each, which makes nine with the three
        // below.
        ActorAndTargetData::Fields(v);
        v("team_id", TeamId);
        v("old_role", OldRole);
        v("new_role", NewRole);
    }
};

/// The server fills the one member that the message's payload type names.
struct MessagePayload {
    // Optional, so that missing details differ from empty ones: MakeKind returns null only for the
    // former. Unlike the others, a text is a bare string and not a record.
    std::optional<std::string> TextMessage;
    std::optional<HelpRequestData> HelpRequest;
    std::optional<RewardData> Reward;
    std::optional<JoinRequestData> JoinRequest;
    std::optional<JoinAcceptData> JoinAccept;
    std::optional<JoinRejectData> JoinReject;
    std::optional<KickData> Kick;
    std::optional<MemberLeftData> MemberLeft;
    std::optional<MemberRoleUpdatedData> MemberRoleUpdated;

    void Fields(FieldVisitor& v) {
        // The one key that differs from its payload type, which is "text". The other keys equal
        // the names that MakeKind compares, so a new kind needs a member, a key here and a case
        // there.
        v.OmitNull("text_message", TextMessage);
        v.OmitNull("help_request", HelpRequest);
        v.OmitNull("reward", Reward);
        v.OmitNull("join_request", JoinRequest);
        v.OmitNull("join_accept", JoinAccept);
        v.OmitNull("join_reject", JoinReject);
        v.OmitNull("kick", Kick);
        v.OmitNull("member_left", MemberLeft);
        v.OmitNull("member_role_updated", MemberRoleUpdated);
    }
};

/// One chat message as the server holds it.
struct MessageContentPayload {
    std::string Id;
    std::string SenderId;
    std::string SenderName;
    std::string SenderProfilePicture;
    // ToChatMessage does not pass on the status, badge and level, nor Version and DeletedAt below.
    int SenderStatus = 0;
    int SenderBadge = 0;
    int SenderLevel = 0;
    /// In any letter case.
    std::string PayloadType;
    MessagePayload SpecificPayload;
    std::int64_t CreatedAt = 0;
    std::int64_t UpdatedAt = 0;
    std::int64_t Version = 0;
    std::optional<std::int64_t> DeletedAt;

    void Fields(FieldVisitor& v) {
        v("id", Id);
        // The key is "sender", but the value is the sender's id; the name has its own key.
        v("sender", SenderId);
        v("sender_name", SenderName);
        v("sender_profile_picture", SenderProfilePicture);
        v("sender_status", SenderStatus);
        v("sender_badge", SenderBadge);
        v("sender_level", SenderLevel);
        v("payload_type", PayloadType);
        v("payload", SpecificPayload);
        v("created_at", CreatedAt);
        v("updated_at", UpdatedAt);
        v("version", Version);
        v.OmitNull("deleted_at", DeletedAt);
    }
};

struct DeletedMessagePayload {
    std::string Id;

    void Fields(FieldVisitor& v) { v("id", Id); }
};

// TransmitAndAwaitAck turns this into a ChatOperationException with Reason as its text, provided
// that the channel and SourceEventId match the frame it sent.
struct DeniedPayload {
    std::string Reason;
    /// The id of the refused frame.
    std::string SourceEventId;

    void Fields(FieldVisitor& v) {
        v("reason", Reason);
        v("source_event_id", SourceEventId);
    }
};

struct AckPayloadWrapper {
    std::string PayloadType;
    // Kept as JSON text, so its form is not checked here.
    RawJson Payload;
    /// The id of the accepted frame.
    std::string SourceEventId;

    void Fields(FieldVisitor& v) {
        v("payload_type", PayloadType);
        v("payload", Payload);
        v("source_event_id", SourceEventId);
    }
};

// Holds no channel; HistoryReceivedEventArgs carries that beside it. The RequestId of a
// HistoryRequest is not among these keys either.
struct HistoryDeliveredPayload {
    std::vector<MessageContentPayload> Messages;
    bool HasMore = false;

    void Fields(FieldVisitor& v) {
        v("messages", Messages);
        v("has_more", HasMore);
    }
};

}  // namespace sudsway::social::chat
