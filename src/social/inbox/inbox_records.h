/*
 * Describes the inbox requests and replies, where Fields ties a member to its key on the wire, so
 * renaming a key breaks the exchange with the server.
 */
#pragma once

#include "social/team/team_records.h"
#include "social/transport/social_base_data.h"

namespace sudsway::social {

struct GetInboxRequest : SocialBaseData {};

struct MarkAsReadRequest : SocialBaseData {
    int Id = 0;

    void Fields(FieldVisitor& v) {
        // The base's fields go first; without this call the request would carry the id alone.
        SocialBaseData::Fields(v);
        v("id", Id);
    }
};

/// `Metadata` and `CreatedAt` are the server's own texts, passed on unread.
struct InboxItem {
    int Id = 0;
    std::string OwnerSocialId;
    std::string SenderSocialId;
    // May be absent, and then SenderSocialId is what is left to name the sender.
    std::optional<PlayerInfo> SenderPlayerInfo;
    std::string Metadata;
    std::string CreatedAt;

    void Fields(FieldVisitor& v) {
        v("id", Id);
        v("owner_social_id", OwnerSocialId);
        v("sender_social_id", SenderSocialId);
        v("sender_player_info", SenderPlayerInfo);
        v("metadata", Metadata);
        v("created_at", CreatedAt);
    }
};

struct InboxResponse {
    std::vector<InboxItem> Items;

    void Fields(FieldVisitor& v) { v("items", Items); }
};

}  // namespace sudsway::social
