/*
 * Runs the wheel of fortune by itself, with two small services in place of the game's own.
 * BuildWheelDemo lays out a menu and the wheel screens, then hands their manager to a demo
 * component. After a short delay that component gives the manager an API that ignores haptics and
 * only logs claims, and an ads API that forwards to the ads wrapper.
 */
#include "wheel_demo.h"

#include "ads/mediation/tb_advertisement_manager.h"
#include "content/screens/kit/kit.h"
#include "content/screens/wheel_screen.h"
#include "platform/log.h"

namespace sudsway::demo {
namespace {

using ads::TBAdvertisementManager;

class WonderWheelAPI final : public Component, public events::IWonderWheelAPI {
    void Play(events::HapticPatterns) override {}
    void TrackWonderWheelSpinPointClaimed(int claimedValue) override { Log::Info("Claimed {0}", claimedValue); }
};

/// Talks to the publisher's ads wrapper directly.
class AdvertisementAPI final : public events::IAdvertisementAPI {
public:
    AdvertisementAPI() { TBAdvertisementManager::Instance().Init(); }

    bool IsRewardedVideoAvailable() override {
        TBAdvertisementManager& wrapper = TBAdvertisementManager::Instance();
        // The order matters: the wrapper is asked for a video only once its mediation is
        // initialized.
        return wrapper.isMediationInitialized() && wrapper.isRewardedVideoAvailable();
    }

    void ShowRewardedVideo(RewardCallback rewardCallback) override {
        TBAdvertisementManager& wrapper = TBAdvertisementManager::Instance();
        // Set before the video is requested, so that even an immediate result finds its callback.
        // Each show replaces the previous one.
        wrapper.rewardedAdResultCallback() = std::move(rewardCallback);
        wrapper.showRewardedVideo(ads::RewardedAdCategory::Gatcha, ads::TamberRewardedAd::RewardedAdSource::Other,
                                  "WonderWheelGenericEvent");
    }
};

class WonderWheelDemo final : public Component {
public:
    Ref<events::WonderWheelManager> manager;

private:
    void Start() override {
        // The delayed call holds a Ref and tests it, so a demo that is gone by then is skipped. It
        // reads `manager` only when it runs, which gives BuildWheelDemo time to set it.
        events::Run::After(2, [self = Ref(this)] {
            if (self)
                self->manager->Initialize(self->node().Add<WonderWheelAPI>(), std::make_shared<AdvertisementAPI>());
        });
    }
};

}  // namespace

void BuildWheelDemo(Node& scene) {
    Node& menu = content::AddScreen(scene, "DemoMenu", content::theme::kMenuOrder);
    scene.AddChild("Demo").Add<WonderWheelDemo>().manager = content::AddWheelScreens(scene, menu).manager;
}

}  // namespace sudsway::demo
