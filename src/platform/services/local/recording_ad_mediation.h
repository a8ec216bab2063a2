#pragma once

#include "platform/services/ad_mediation.h"
#include "platform/services/local/call_record.h"

namespace sudsway::platform {

/// The part of a local mediation that only takes note of what it is told.
class RecordingAdMediation : public LocalSdk<IAdMediation> {
public:
    /// In canvas units: all the room that the screens keep for a banner.
    static constexpr float kBannerHeight = 178;

    RecordingAdMediation() : LocalSdk("mediation") {}

    void SetSdkKey(std::string_view /*key*/) override { Record("SetSdkKey"); }
    void SetVerboseLogging(bool verbose) override;
    void SetUserId(std::string_view userId) override;
    void SetSegmentCollection(const std::vector<AdSegment>& segments) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetHasUserConsent(bool hasConsent) override;
    void SetExtraParameter(std::string_view key, std::string_view value) override;
    void ShowMediationDebugger() override { Record("ShowMediationDebugger"); }
    std::string CountryCode() const override { return "US"; }
    void TrackEvent(std::string_view event, const EventParameters& parameters) override;
    void SetUnitExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                               std::string_view value) override;
    void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                std::string_view value) override;
    void SetBannerPlacement(const std::string& adUnitId, std::string_view placement) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    float GetAdaptiveBannerHeight(float width) const override;
};

}  // namespace sudsway::platform
