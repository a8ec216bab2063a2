/*
 * Hands out the PublisherSettings held in the App's service slot, putting an empty one there on
 * first use, and looks up attribution tokens by milestone.
 */
#include "sdk/publisher_settings.h"

#include "platform/scene/app.h"

namespace sudsway::sdk {

PublisherSettings& PublisherSettings::Current() {
    std::shared_ptr<PublisherSettings>& settings = App::ServiceSlot<PublisherSettings>();
    if (!settings) settings = std::make_shared<PublisherSettings>();
    return *settings;
}

// The view points into attributionTokens, so it must not outlive the entry.
std::string_view PublisherSettings::TokenOf(std::string_view milestone) const {
    const auto found = attributionTokens.find(milestone);
    return found == attributionTokens.end() ? std::string_view() : found->second;
}

}  // namespace sudsway::sdk
