/*
 * Takes the boot scene from the start of the SDK to the loading of the game. Init subscribes to
 * the SDK's events and starts it; OnOpen then either shows the terms or goes straight on to
 * LoadGameSceneWithCmp, which PlayGame also enters. From there the consent platform's callbacks,
 * or the lack of its adapter, lead to LoadGameScene. Since several paths end there, loadRequested_
 * lets one through, and LoadAfterMinimumTime waits out the rest of the splash time counted from
 * startTime_.
 */
#include "sdk/boot/vellum_ui.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/scene/time.h"
#include "platform/text/strings.h"
#include "sdk/compliance/compliance_dialogs.h"
#include "sdk/remote_config.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr std::string_view kFlowTag = "VELLUM-FLOW";
constexpr int kFrameRate = 60;
/// However long the publisher asks the splash to stay, the game loads by then.
constexpr float kLongestMinimumLoadTime = 10;

// The binary search needs kMembers in alphabetical order, so a new code must go in its sorted
// place. The input is put in upper case first, so "de" is found as "DE"; an empty or unlisted
// country gives false.
bool IsEea(std::string_view country) {
    static constexpr std::string_view kMembers[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                                    "FR", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                                    "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};
    return std::ranges::binary_search(kMembers, std::string_view(ToUpper(country)));
}

// Reads the country and the consent string anew on each call, so it can run again as a callback
// after the player's choice has changed.
void ApplySharingOptions() {
    const VellumCore& core = *VellumCore::Instance;
    if (!core.adapters.attribution) return;
    core.adapters.attribution->ApplySharingOptions(IsEea(core.openResponse.user_country),
                                                   core.adapters.ConsentString());
}

// If the platform fails to start, or has nothing to ask, the game loads straight away, so a
// failure does not leave the player on the splash. Otherwise loading is left to the platform's
// later callback.
void OnCmpInitialized(bool isInitialized, bool shouldCollectConsent) {
    if (isInitialized) {
        Vellum::Event("cmp_popup_ready_to_display", Vellum::kNoLevel,
                      Params::New().Set("shouldCollectConsent", shouldCollectConsent ? "True" : "False"));
        // The platform shows its dialog and calls back when it is answered.
        if (shouldCollectConsent) return;
    }
    ApplySharingOptions();
    VellumLog::Log(kFlowTag, fmt::format("4. VELLUMUI - LoadGameSceneWithCmp - IOS - ISINITIALIZED {}",
                                         isInitialized ? "TRUE" : "FALSE"));
    VellumUI::LoadGameScene();
}

}  // namespace

void VellumUI::Start() {
    App::Current().targetFrameRate = kFrameRate;
    Init();
}

void VellumUI::Init() {
    *startTime_ = Time::Now();
    if (Node* loaderUI = Scene::Current().root().Find("loader")) loaderUI->SetActive(true);
    // The subscriptions come before Vellum::Init, because StartUp::Run looks for onOpen listeners
    // and leaves out the terms when it finds none.
    VellumCore::onInitialized.Subscribe(this, &VellumUI::OnInitialized);
    VellumCore::onOpen.Subscribe(this, &VellumUI::OnOpen);
    VellumCore::onRemoteConfigLoaded.Subscribe(this, &VellumUI::OnRemoteConfigLoaded);
    Vellum::Init();
}

void VellumUI::OnInitialized() {
    VellumLog::Log("INIT", "Vellum Initialized");
}

void VellumUI::OnRemoteConfigLoaded() {
    Log::Info(
        "Vellum Remote Config Loaded, we can retrieve configuration params via RemoteConfig.GetInstance().Get() or "
        "other variant methods..");
}

void VellumUI::OnOpen(bool gdprRequired, const ComplianceTosResponse& tos) {
    Log::Info("Vellum Open Result, we can start the game or show gdpr -> {}", gdprRequired);
    if (!gdprRequired) {
        VellumLog::Log(kFlowTag, "2. VellumUI - ONOPEN - ANDROID - GDPR IS NOT REQUIRED");
        LoadGameSceneWithCmp();
        return;
    }

    // The two branches differ only in what they log; the same dialog follows both.
    if (PopupUIConfig::UseNewPopupSystem(PopupType::Tos)) {
        VellumLog::Log(kFlowTag, "2. VellumUI - ONOPEN - EDITOR - GDPR IS REQUIRED");
        VellumLog::Log("VELLUM", "ShowTos - Using New Popup System");
    } else {
        VellumLog::Log(kFlowTag, "2. VellumUI - ONOPEN - ANDROID - GDPR IS REQUIRED");
    }
    ShowPopup(PopupType::Tos, TosDialog(tos, VellumCore::Instance->openResponse.internal_config));
}

void VellumUI::PlayGame() {
    VellumLog::Log(kFlowTag, "3. VELLUMUI - PlayGame - ANDROID");
    // Passes no tracking answer, so the consent platform is started as if the player had not been
    // asked.
    LoadGameSceneWithCmp();
}

void VellumUI::LoadGameSceneWithCmp(std::string_view idfaResult) {
    const VellumCore& core = *VellumCore::Instance;
    if (!core.adapters.consentPlatform) {
        constexpr std::string_view kMissing = "The consent platform's adapter is missing.";
        VellumLog::Log(kFlowTag, kMissing);
        VellumLog::LogError("CONSENT-VELLUM", kMissing);
        LoadGameScene();
        return;
    }

    const RemoteConfig& config = RemoteConfig::GetInstance();
    // An empty answer is not a refusal: "" and "authorized" give false, "denied" gives true.
    // Automatic denial and the delay below both need a refusal.
    const bool refusedTracking = !idfaResult.empty() && idfaResult != "authorized";
    // After "denied" and with no configured values, isAutoDeny is true and the delay applies, as
    // 24 is not 0. Setting cmp_delay_hour to 0 turns the delay off.
    const CmpOptions options{.isCmpEnabled = core.isUcEnabled,
                             .isEea = IsEea(core.openResponse.user_country),
                             .isCmpForced = config.GetBool("usercentrics_forced"),
                             .isAutoDeny = refusedTracking && config.GetBool("is_auto_deny_enabled", true),
                             .shouldInitWithDelay = refusedTracking && config.GetInt("cmp_delay_hour", 24) != 0};
    // The callbacks are plain or static functions, so they hold no pointer to this component.
    core.adapters.consentPlatform->InitializeCmp(options, {OnCmpInitialized, ApplySharingOptions, LoadGameScene});
}

void VellumUI::LoadGameScene() {
    // Marks the load as requested and tests the old value in one step, so a second call neither
    // asks for push permission again nor starts a second load.
    if (std::exchange(*loadRequested_, true)) return;
    VellumLog::Log(kFlowTag, "END. VELLUMUI - LoadGameScene");
    VellumCore& core = *VellumCore::Instance;
    if (core.adapters.push) core.adapters.push->AskPushPermission();
    core.StartSequence(LoadAfterMinimumTime());
}

Sequence VellumUI::LoadAfterMinimumTime() {
    // Counted from Init, so time spent on dialogs is included: with the default of 2.5, a player
    // who took 6 seconds over the terms waits no longer. A configured 30 is cut to 10.
    const float minimum = std::min(RemoteConfig::GetInstance().GetFloat("vellum_minimum_time_to_load_gamescene", 2.5f),
                                   kLongestMinimumLoadTime);
    while (Time::Now() - *startTime_ <= minimum) co_await NextFrame();
    VellumLog::Log("LOAD", "Loading Game Scene");
    Scene::Load(kGameSceneIndex);
}

}  // namespace sudsway::sdk
