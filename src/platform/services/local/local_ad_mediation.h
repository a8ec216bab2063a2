#pragma once

#include <map>
#include <thread>

#include "platform/scene/node.h"
#include "platform/scene/random.h"
#include "platform/services/local/ad_card.h"
#include "platform/services/local/ad_script.h"
#include "platform/services/local/recording_ad_mediation.h"

namespace sudsway::platform {

/// A mediation without networks. Loads take time and have a price that a floor may refuse, revenue comes from another
/// thread, and an ad is a labelled card or strip.
class LocalAdMediation final : public RecordingAdMediation, public Object {
public:
    TemplateOf<AdCard> interstitialCard, rewardedCard;
    Template bannerStrip;
    /// The extra parameter that holds a unit's least eCPM.
    std::string floorParameterKey;
    /// With a script, cards close by themselves and revenue arrives within its frame, so that a run repeats exactly.
    std::shared_ptr<const AdScript> script;

    explicit LocalAdMediation(std::uint64_t seed) : market_(seed) {}

    void InitializeSdk() override;
    void SetUnitExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                               std::string_view value) override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

private:
    bool Scripted(AdScript::Behaviour behaviour) const { return script && script->behaviour == behaviour; }

    Sequence StartUp();
    Sequence Auction(AdFormat format, std::string adUnitId);
    Sequence FailToDisplay(AdFormat format, AdInfo ad, AdError error);
    Sequence AnnounceDisplay(AdFormat format, AdInfo ad);
    void OpenCard(AdFormat format, const AdInfo& ad);
    void RefreshBanner(const std::string& adUnitId);
    void PayRevenue(AdFormat format, const AdInfo& ad);

    Random market_;
    // By unit.
    std::map<std::string, AdInfo> loaded_;
    std::map<std::string, double> floors_;
    std::map<std::string, SequenceHandle> auctions_;

    bool isShowing_ = false;
    bool isBannerWanted_ = false;
    Ref<Node> banner_;
    std::jthread revenueThread_;
};

}  // namespace sudsway::platform
