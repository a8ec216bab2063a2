#pragma once

#include <string>

#include "ads/ads_manager.h"
#include "core/popups/popup.h"

namespace sudsway::meta {

class UpgradeData;

/// A popup that gives something for a rewarded video. It is locked while the video is pending, and pays once.
class VideoOfferPopup : public core::Popup {
protected:
    struct Video {
        ads::RewardedAdCategory category;
        std::string source;
        int level = ads::AdsManager::kThisLevel;
    };

    /// Lets the button's parent breathe.
    static void PulseButton(const Button& button);

    void Accept();
    void OnVideoEnded(bool watched);

    virtual Video video() const = 0;
    /// Must lead to OnVideoEnded.
    virtual void RequestVideo();
    virtual void Grant() = 0;

private:
    bool videoPending_ = false;
};

/// The offer of the next level of an upgrade track.
class UpgradeOfferPopup : public VideoOfferPopup {
public:
    Ref<Button> upgradeButton;
    Ref<UpgradeData> upgradeData;
    bool Upgraded = false;

    void OnUpgrade() { Accept(); }
    /// Raises the track and hides.
    void Upgrade();

protected:
    void Start() override;
    void PreShow() override { FillViews(); }

    /// Reports the offer of the tier after `savedLevel`.
    static void LogShown(std::string_view event, int savedLevel);

    virtual void FillViews() = 0;
    virtual void ReportShown() = 0;
    virtual void RaiseTrack();

private:
    void OnEnable() override;
    void PostShow() override;
    void Grant() override { Upgrade(); }
};

}  // namespace sudsway::meta
