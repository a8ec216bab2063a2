/*
 * Turns mediation settings into single lines of text for Record, the method's name first and its
 * arguments after it. No setting is kept or acted on here, so nothing in this code depends on the
 * order of the calls. Settings for one ad unit carry its id, and its extra parameters also carry
 * the ad format. The one answer computed here is the banner height, converted from canvas units.
 */
#include "platform/services/local/recording_ad_mediation.h"

#include <fmt/format.h>

#include "platform/input/input.h"

namespace sudsway::platform {

void RecordingAdMediation::SetVerboseLogging(bool verbose) {
    Record(fmt::format("SetVerboseLogging {}", verbose));
}

void RecordingAdMediation::SetUserId(std::string_view userId) {
    Record(fmt::format("SetUserId {}", userId));
}

void RecordingAdMediation::SetSegmentCollection(const std::vector<AdSegment>& segments) {
    // The whole collection makes one record: a segment with key k and values 1 and 2 adds "
    // k=1,2", and an empty collection leaves the bare name.
    std::string call = "SetSegmentCollection";
    for (const AdSegment& segment : segments)
        call += fmt::format(" {}={}", segment.key, fmt::join(segment.values, ","));
    Record(call);
}

void RecordingAdMediation::SetDoNotSell(bool doNotSell) {
    Record(fmt::format("SetDoNotSell {}", doNotSell));
}

void RecordingAdMediation::SetHasUserConsent(bool hasConsent) {
    Record(fmt::format("SetHasUserConsent {}", hasConsent));
}

void RecordingAdMediation::SetExtraParameter(std::string_view key, std::string_view value) {
    Record(fmt::format("SetExtraParameter {}={}", key, value));
}

void RecordingAdMediation::TrackEvent(std::string_view event, const EventParameters& parameters) {
    // The parameters go to Record as an argument of their own, so the text holds only the event's
    // name.
    Record(fmt::format("TrackEvent {}", event), parameters);
}

void RecordingAdMediation::SetUnitExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                                 std::string_view value) {
    Record(fmt::format("SetUnitExtraParameter {} {} {}={}", NameOf(format), adUnitId, key, value));
}

void RecordingAdMediation::SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                                  std::string_view value) {
    Record(fmt::format("SetLocalExtraParameter {} {} {}={}", NameOf(format), adUnitId, key, value));
}

void RecordingAdMediation::SetBannerPlacement(const std::string& adUnitId, std::string_view placement) {
    Record(fmt::format("SetBannerPlacement {} {}", adUnitId, placement));
}

void RecordingAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    Record(fmt::format("SetBannerBackgroundColor {} {} {} {} {}", adUnitId, color.r, color.g, color.b, color.a));
}

float RecordingAdMediation::GetAdaptiveBannerHeight(float /*width*/) const {
    // The width plays no part, so the height is the same for each caller. Dividing by units per dp
    // gives dp: at 2 units per dp, 178 would become 89.
    return kBannerHeight / Screen::kUnitsPerDp;
}

}  // namespace sudsway::platform
