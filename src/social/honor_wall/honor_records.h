/*
 * Defines the records that the honor wall sends and receives; their Fields methods pair each
 * member with its wire name for a visitor.
 */
#pragma once

#include "social/transport/social_base_data.h"

namespace sudsway::social {

/// An achievement, and the player who unlocked it.
struct Honor {
    int id = 0;
    std::string name;
    std::string description;
    std::string social_id;
    std::string player_name;
    std::int64_t unlocked_at = 0;

    void Fields(FieldVisitor& v) {
        v("id", id);
        v("name", name);
        v("description", description);
        v("social_id", social_id);
        v("player_name", player_name);
        v("unlocked_at", unlocked_at);
    }
};

using HonorWallResponse = std::vector<Honor>;

struct HonorWallGrantRequest : SocialBaseData {
    int id = 0;

    void Fields(FieldVisitor& v) {
        // Visits the base's fields as well; without this call the request would carry only the
        // honor's id.
        SocialBaseData::Fields(v);
        v("id", id);
    }
};

/// Only its status matters.
struct HonorWallGrantResponse {
    void Fields(FieldVisitor&) {}
};

}  // namespace sudsway::social
