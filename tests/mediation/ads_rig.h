/*
 * Gives advertisement tests a mediation they answer by hand, and an app around it whose outgoing
 * events can be read back. Requests from the code under test are written to a list and wait there
 * until the test fills, refuses, displays or closes them, which raises the matching callback. The
 * rig hands the ad units and the mediation to the app, so a test changes the configuration first,
 * then calls Start, then plays the mediation's part. What was reported is read from the
 * publisher's request queue.
 */
#pragma once

#include <set>

#include <gmock/gmock.h>

#include "ads/mediation/tb_advertisement_manager.h"
#include "platform/scene/node.h"
#include "platform/services/local/local_ad_partners.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/local/recording_ad_mediation.h"
#include "platform/text/json.h"
#include "sdk/remote_config.h"
#include "sdk/transport/request_queue.h"
#include "sdk/vellum_core.h"
#include "support/test_app.h"

namespace sudsway::ads {

/// A mediation that does only what a test tells it to. A unit's format is the first letter of its id.
class ScriptedMediation final : public RecordingAdMediation {
public:
    /// The loads and shows asked for and not yet answered, and the units that can be shown.
    std::set<std::string> loading;
    std::deque<std::string> shows;
    // The eCPM each unit was filled with. An entry goes when its show is answered or a later load
    // fails.
    std::map<std::string, double> ready;

    /// "load ia", "floor ib 5.00", "show ia" and the banner's calls, since the last time.
    std::vector<std::string> Take() { return std::exchange(asked_, {}); }

    // The unit is marked ready before the callback is raised, because the listener may ask at once
    // whether it can be shown.
    void Fill(const std::string& id, double ecpm = 10) {
        loading.erase(id);
        ready[id] = ecpm;
        Of(id).OnLoaded.Raise(Info(id, ecpm));
    }
    void NoFill(const std::string& id) {
        loading.erase(id);
        ready.erase(id);
        Of(id).OnLoadFailed.Raise(id, {AdErrorCode::NoFill, "no fill"});
    }
    // These answer the oldest show.
    AdInfo Display() {
        AdInfo ad = TakeShow();
        Of(ad.adUnitId).OnDisplayed.Raise(ad);
        return ad;
    }
    void FailToDisplay(AdErrorCode code = AdErrorCode::Unspecified) {
        const AdInfo ad = TakeShow();
        Of(ad.adUnitId).OnDisplayFailed.Raise(ad, {code, "broken"});
    }
    // The reward is raised before the ad is hidden, so a listener knows the result when the ad
    // closes. Pass false for a video that was left early.
    void Close(const AdInfo& ad, bool watched = true) {
        if (watched) Of(ad.adUnitId).OnRewardReceived.Raise(ad);
        Of(ad.adUnitId).OnHidden.Raise(ad);
    }

    // Does nothing, so the mediation counts as started only when the rig raises the event itself.
    void InitializeSdk() override {}
    void SetUnitExtraParameter(AdFormat, const std::string& id, std::string_view key, std::string_view value) override {
        // Other unit parameters are left out of the list, so tests see bid floors alone.
        if (key == "zU9Lv") asked_.push_back(fmt::format("floor {} {}", id, value));
    }
    void Load(AdFormat, const std::string& id) override {
        asked_.push_back("load " + id);
        loading.insert(id);
    }
    bool IsReady(AdFormat, const std::string& id) const override { return ready.contains(id); }
    void Show(AdFormat, const std::string& id) override {
        asked_.push_back("show " + id);
        shows.push_back(id);
    }
    void CreateBanner(const std::string&) override { asked_.push_back("create banner"); }
    void ShowBanner(const std::string&) override { asked_.push_back("show banner"); }
    void HideBanner(const std::string&) override { asked_.push_back("hide banner"); }
    void DestroyBanner(const std::string&) override { asked_.push_back("destroy banner"); }

private:
    static AdInfo Info(const std::string& id, double ecpm) {
        // eCPM is the price of a thousand views, so 20 gives a revenue of 0.02 for one.
        return {.adUnitId = id, .networkName = "net", .creativeId = "film", .revenue = ecpm / 1000};
    }
    AdCallbacks& Of(const std::string& id) {
        // Any other first letter means the banner. A replacement unit such as "i2" must therefore
        // keep the letter of its format.
        return callbacks(id[0] == 'i' ? AdFormat::Interstitial : id[0] == 'r' ? AdFormat::Rewarded : AdFormat::Banner);
    }
    AdInfo TakeShow() {
        // Throws when nothing was shown, so a test that answers a show nobody asked for fails
        // here.
        const std::string id = shows.at(0);
        shows.pop_front();
        // Built before the entry is erased, since that is where the eCPM comes from. The unit is
        // then no longer ready when the callbacks run, and a listener cannot show the same ad
        // twice.
        AdInfo ad = Info(id, ready[id]);
        ready.erase(id);
        return ad;
    }

    std::vector<std::string> asked_;
};

/// The publisher's SDK, not sending, and scripted mediation. The units are "i" and "r", "ih", "im" and "in" for the
/// bid floors, and "ia", "ib" and "ic" for the chain.
struct AdsRig {
    // Must stay the first member, because the core below is spawned from it while the members are
    // being initialized.
    test::TestApp run;
    sdk::VellumCore& core = run.Spawn().Add<sdk::VellumCore>();
    // Refers into the core's own response, so a change made by a test is seen by the code under
    // test without further steps.
    sdk::AdConfig& config = core.openResponse.ad_config;
    std::shared_ptr<AdSettings> settings = std::make_shared<AdSettings>();
    std::shared_ptr<ScriptedMediation> mediation = std::make_shared<ScriptedMediation>();
    std::shared_ptr<LocalAttribution> attribution = std::make_shared<LocalAttribution>();
    std::vector<TBRewardedAdResult> results;

    explicit AdsRig(AppConfig appConfig = {}) : run(std::move(appConfig)) {
        const auto units = [](const std::string& f) {
            // For "i" this gives the plain unit i, the bid floor units ih, im and in, the chain
            // units ia, ib and ic, and the bidding slot i-slot.
            return FullScreenUnits{f, {f + "h", f + "m", f + "n"}, {}, f + "a", f + "b", f + "c", f + "-slot"};
        };
        *settings = {.interstitial = units("i"), .rewarded = units("r"), .bannerUnit = "banner"};
        run.app.Provide<AdSettings>(settings);
        run.app.Provide<IAdMediation>(mediation);
        core.adapters.attribution = attribution;
        config.ad_callback_logs = true;
    }

    static TBAdvertisementManager& wrapper() { return TBAdvertisementManager::Instance(); }
    static void Remote(std::string_view key, std::string_view value) {
        sdk::RemoteConfig::GetInstance().Set(key, value);
    }

    // A multiplier applies to the eCPM of the unit filled before it: after 4 on the first, the
    // second asks for 4 x 1.25 = 5.00, and after 6 on the second, the third asks for 12.00.
    static sdk::AdConfig::PostbidAdunitsConfig Chain() {
        return {.enabled = true,
                .adunit_a = {{.enabled = true}},
                .adunit_b = {{.enabled = true, .multiplier = 1.25, .order = 1}},
                .adunit_c = {{.enabled = true, .multiplier = 2, .order = 2}}};
    }
    void UseBidFloors() { config.bidfloor_enabled = config.bidfloor_int_enabled = config.bidfloor_rw_enabled = true; }

    /// Runs until the first requests have been made.
    void Start(const AdInitConfig& formats = {}) {
        // Formats, remote values and configuration have to be set before this call, as the first
        // loads are made from them.
        wrapper().Init(formats);
        wrapper().rewardedAdResultCallback() = [this](TBRewardedAdResult result) { results.push_back(result); };
        StartMediation();
    }
    void StartMediation() {
        run.Step();
        mediation->OnSdkInitialized.Raise();
        // Also long enough for the start to give up waiting for an attribution id that never
        // comes.
        run.Run(2.1);
    }

    static void ShowVideo() {
        wrapper().showRewardedVideo(RewardedAdCategory::Income, TamberRewardedAd::RewardedAdSource::NormalLevel,
                                    "rw_x");
    }
    static void ShowInterstitial() {
        wrapper().showInterstitial(TamberInterstitialAd::InterstitialAdSource::LevelComplete);
    }

    /// The events queued for the publisher whose type begins with `prefix`.
    std::vector<Json> Events(std::string_view prefix) const {
        std::vector<Json> events;
        for (const sdk::VellumRequest& request : core.queue().waiting()) {
            const Json event = *ParseJson(request.data);
            if (event.value("type", "").starts_with(prefix)) events.push_back(event);
        }
        return events;
    }
    /// "OnRewardedRequested ra 1": each record's step, unit and cycle.
    std::vector<std::string> Steps() const {
        constexpr std::string_view kPrefix = "AdEvent_";
        std::vector<std::string> steps;
        for (const Json& event : Events(kPrefix)) {
            const Json record = RecordIn(event);
            // A record without a cycle number shows as -1, which keeps it apart from the real
            // cycle 0 of plain units.
            steps.push_back(fmt::format("{} {} {}", event.value("type", "").substr(kPrefix.size()),
                                        record.value("adUnitId", ""), record.value("cycleId", -1)));
        }
        return steps;
    }
    // Gives an empty object when no such step was reported. The step is matched as a prefix, so
    // pass its whole name.
    Json LastRecord(const std::string& step) const {
        const std::vector<Json> events = Events("AdEvent_" + step);
        return events.empty() ? Json::object() : RecordIn(events.back());
    }
    // The record is JSON text inside a field of the event's JSON, so it has to be parsed a second
    // time.
    static Json RecordIn(const Json& event) { return *ParseJson(event.value("custom_data", "")); }
};

}  // namespace sudsway::ads
