#pragma once

#include <string>

#include "platform/text/json_record.h"

namespace sudsway::social {

/// The hosts of one back end. Each is a name with an optional port, such as "social.example.com:8443".
struct SocialHosts {
    std::string api;
    std::string chat;
    std::string liveOps;
    std::string report;

    void Fields(FieldVisitor& v) {
        v("api", api);
        v("chat", chat);
        v("live_ops", liveOps);
        v("report", report);
    }
};

/// Where the social back end is, a service of the App. Provide it before the client's first request.
struct SocialSettings {
    SocialHosts production;
    SocialHosts development;

    /// The App's settings, which are empty unless some were provided.
    static const SocialSettings& Current();
};

}  // namespace sudsway::social
