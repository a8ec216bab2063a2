#pragma once

#include <filesystem>

#include "ads/mediation/ad_settings.h"
#include "platform/render/renderer.h"
#include "sdk/publisher_settings.h"
#include "social/social_settings.h"

namespace sudsway::app {

/// How this copy of the game meets the outside world.
struct Settings {
    sdk::PublisherSettings publisher;
    social::SocialSettings social;
    ads::AdSettings ads;
    /// The certificate authorities to trust. Empty: the system's.
    std::string caFile;
    /// The local stand-ins for outside SDKs log their calls.
    bool logServices = false;
    GraphicsQuality graphics;

    void Fields(FieldVisitor& v);
};

/// assets/settings.json, with the members of `overlay` (when one is named) and the environment's SUDSWAY_GAME_SECRET
/// laid over it. Throws, with one line for the player, when a file is unreadable or malformed.
Settings LoadSettings(const std::filesystem::path& overlay = {});

}  // namespace sudsway::app
