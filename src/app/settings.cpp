/*
 * Loads the game's settings in layers: the built-in file, then the optional overlay, then the
 * environment. Each layer writes into the same Settings object, so the later one wins.
 * Settings::Fields ties the flat names in the JSON to members spread over several nested structs,
 * and faults in a file are rethrown with its name.
 */
#include "app/settings.h"

#include <cstdlib>

#include <fmt/core.h>

#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/text/json.h"
#include "platform/text/json_record.h"

namespace sudsway::app {
namespace {

// May leave the settings partly changed when it throws, which does no harm because LoadSettings
// then returns nothing.
void LayOver(Settings& settings, const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
    // The parser's own message quotes the text, which may hold the secret.
    const std::optional<Json> json = ParseJson(*text);
    if (!json) throw std::runtime_error(fmt::format("the settings file {} is not JSON", file.string()));
    try {
        // Reads over what is already there. If the overlay holds only "shadows", the other members
        // keep what settings.json gave them.
        ReadJson(*json, settings);
    } catch (const JsonError& fault) {
        throw std::runtime_error(fmt::format("the settings file {} is malformed: {}", file.string(), fault.what()));
    }
}

}  // namespace

// The names are the file format: renaming one here means renaming it in settings.json and in every
// overlay. The members may move between structs freely, since the file does not show the nesting.
void Settings::Fields(FieldVisitor& v) {
    v("api_url", publisher.apiUrl);
    v("ca_file", caFile);
    v("game_name", publisher.gameName);
    v("game_id", publisher.ids.gameId);
    v("game_secret", publisher.ids.gameSecret);
    v("bundle_name", publisher.ids.bundleName);
    v("app_events_app_id", publisher.ids.appEventsAppId);
    v("app_events_client_token", publisher.ids.appEventsClientToken);
    v("attribution_app_key", publisher.ids.attributionAppKey);
    v("attribution_tokens", publisher.attributionTokens);
    v("support_domain", publisher.ids.supportDomain);
    v("support_app_id", publisher.ids.supportAppId);
    v("terms_of_service_url", publisher.termsOfServiceUrl);
    v("privacy_policy_url", publisher.privacyPolicyUrl);
    v("store_url", publisher.storeUrl);
    v("social_hosts", social.production);
    v("social_dev_hosts", social.development);
    v("ads", ads);
    v("log_services", logServices);
    v("shadows", graphics.shadows);
    v("shadow_map_size", graphics.shadowMapSize);
    v("msaa_samples", graphics.msaaSamples);
}

Settings LoadSettings(const std::filesystem::path& overlay) {
    Settings settings;
    LayOver(settings, AssetPath("settings.json"));
    if (!overlay.empty()) LayOver(settings, overlay);
    // Comes after both files, so the environment wins over them. A variable that is set but empty
    // still counts and leaves the secret empty.
    if (const char* secret = std::getenv("SUDSWAY_GAME_SECRET")) settings.publisher.ids.gameSecret = secret;
    while (settings.publisher.apiUrl.ends_with('/')) settings.publisher.apiUrl.pop_back();
    return settings;
}

}  // namespace sudsway::app
