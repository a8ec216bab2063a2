/*
 * Sets up the wheel's panel, opens and closes it, and takes a spin from the tap to the payment.
 * TrySpin checks the daily limit and asks for a video; a finished one leads to SpinWheel, which
 * draws the slice and starts the animation. From then until Claim, pendingValue_ holds the prize,
 * and while it is set the panel can't be closed by its button and no second spin starts. Settings
 * come from Config, which falls back to built-in values.
 */
#include "events/wheel/wheel_manager.h"

#include "platform/log.h"
#include "platform/scene/random.h"
#include "sdk/remote_config.h"

namespace sudsway::events {
namespace {

/// A remote value is parsed once a run. Its absence is not remembered, since it may still arrive.
template <typename T>
T DeserializeJson(const std::string& key, T defaultValue) {
    static const PerRun<std::map<std::string, T>> cache;
    if (const auto known = cache->find(key); known != cache->end()) return known->second;
    const std::string_view text = sdk::RemoteConfig::GetInstance().Get(key);
    // The default is returned without being cached, so the next call asks again.
    if (text.empty()) return defaultValue;

    std::string error;
    const std::optional<T> parsed = FromJsonText<T>(text, &error);
    if (!parsed) Log::Warning("{} is malformed, so the built-in value applies: {}", key, error);
    // A malformed text caches the default too, so the warning is not repeated at each call.
    return (*cache)[key] = parsed.value_or(defaultValue);
}

}  // namespace

WonderWheelConfig WonderWheelManager::Config() {
    return DeserializeJson("wonder_wheel_config_v2", WonderWheelConfig{});
}

void WonderWheelManager::Initialize(Ref<IWonderWheelAPI> wonderWheelAPI,
                                    std::shared_ptr<IAdvertisementAPI> advertisementAPI) {
    // Without an active configuration or a host nothing is wired, and a later call may still start
    // the wheel.
    if (!IsWonderWheelActive() || !wonderWheelAPI) return;
    wonderWheelAPI_ = wonderWheelAPI;
    advertisementAPI_ = std::move(advertisementAPI);
    StartSequence(SetUp());
}

Sequence WonderWheelManager::SetUp() {
    for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();

    startPanel->Initialize(*this, wonderWheelAPI_);
    popupBG->OnClick.Subscribe(this, &WonderWheelManager::HidePopup);
    // The rest positions are read before a spin moves anything; PutPrizeAway and SpinWheel return
    // to them.
    claimedValueParentInitPos_ = claimedValueText->node().parent()->localPosition();
    armInitPos_ = wheelArm->localPosition();
    wheelArm->Require<Body2D>().SetCenterOfMass(Vec2{armCenterOfMass->localPosition()});
    spinButton->OnClick.Subscribe(this, &WonderWheelManager::TrySpin);
    // Called for its side effect: on a new day it clears the count before UpdateSpinCount shows
    // it.
    DailySpins::HasDailySpinCountReached(Config().DailySpinLimit);
    UpdateSpinCount();
    SetUpSlices();
    mainButton->Initialize(wonderWheelAPI_, [this] { ShowMainPanel(); });
    closeButton->OnClick.Subscribe(this, &WonderWheelManager::OnCloseButtonClicked);
    title->Play("Idle", true);

    // The panel wakes once unseen, so that its first opening costs nothing.
    mainPanel->SetActive(true);
    co_await Seconds(0.1);
    // The player can already open the panel during the wait above, so the flag decides whether it
    // stays visible.
    mainPanel->SetActive(isMainPanelOpened_);
    flyParticle->SetActive(false);
    co_await Seconds(0.1);
    EnableArmRB();
    canvasGroup->alpha = 1;
}

void WonderWheelManager::SetUpSlices() {
    if (cashSprite) {
        for (const Ref<Image>& image : cashImages) image->sprite = cashSprite;
    }
    const WonderWheelConfig config = Config();
    for (std::size_t i = 0; i < wheelPartDatas.size(); ++i) {
        WheelPartData& part = wheelPartDatas[i];
        // The scene sets how many slices there are. at() throws if the configuration has fewer,
        // which also covers the plain index on the next line.
        part.Value = config.PartDatas.at(i).Value;
        part.Probability = config.PartDatas[i].Probability;
        part.ValueText->SetText(std::to_string(part.Value));
    }
}

// With a limit of 10 and 3 spins used the text ends in x7; without a limit the holder is hidden.
void WonderWheelManager::UpdateSpinCount() {
    const int limit = Config().DailySpinLimit;
    spinCountTextHolder->SetActive(limit > 0);
    if (limit <= 0) return;
    spinCountText->text = fmt::format("Remaining Daily Spin: x{}", limit - WonderWheelPrefsManager::DailySpinCount());
}

void WonderWheelManager::ShowMainPanel() {
    isMainPanelOpened_ = true;
    mainPanel->SetActive(true);
}

void WonderWheelManager::HidePanel() {
    isMainPanelOpened_ = false;
    mainPanel->SetActive(false);
    audioSource->Stop();
    wheelSpinParticle->node().SetActive(false);
    for (const Ref<Node>& particles : bigWinParticles) particles->SetActive(false);
    PutPrizeAway();
}

void WonderWheelManager::OnCloseButtonClicked() {
    // The running spin still needs the panel to show its prize, so closing waits until Claim has
    // emptied the value.
    if (pendingValue_) return;
    HidePanel();
    wonderWheelAPI_->TrackWonderWheelClosed();
}

void WonderWheelManager::ShowPopup() {
    if (pendingValue_) return;
    PlayHaptic(HapticPatterns::SoftImpact);
    popup->SetActive(true);
    popupBG->node().SetActive(true);
}

void WonderWheelManager::HidePopup() {
    popup->SetActive(false);
    popupBG->node().SetActive(false);
}

void WonderWheelManager::TrySpin() {
    if (DailySpins::HasDailySpinCountReached(Config().DailySpinLimit)) {
        spinButton->interactable = false;
    } else if (advertisementAPI_->IsRewardedVideoAvailable()) {
        // The video may outlast this component, so the callback holds a Ref and tests it before
        // use.
        advertisementAPI_->ShowRewardedVideo([self = Ref(this)](ads::TBRewardedAdResult result) {
            if (self) self->RewardedAdResultCallback(result);
        });
    }
}

void WonderWheelManager::RewardedAdResultCallback(ads::TBRewardedAdResult result) {
    if (result == ads::TBRewardedAdResult::Finished) SpinWheel();
}

void WonderWheelManager::SpinWheel() {
    if (pendingValue_) {
        spinButton->interactable = true;
        return;
    }
    // Counted at the start, so quitting during the spin does not give it back.
    WonderWheelPrefsManager::DailySpinCount.Add(1);
    UpdateSpinCount();

    // The arm is put back with its physics off, so that neither the body nor a contact acts on it
    // during the move.
    DisableArmRB();
    wheelArm->SetLocalPosition(armInitPos_).SetLocalEuler({});
    EnableArmRB();

    spinButton->interactable = false;
    // Chosen now, so that a player who quits during the spin is paid for the video all the same.
    const WheelPartData& part = GetRandomWheelPart();
    pendingValue_ = part.Value;
    // The sequence keeps a reference into wheelPartDatas, so that vector must not be resized while
    // a spin runs.
    StartSequence(Spin(part));
    wonderWheelAPI_->TrackWonderWheelSpinTapped();
}

// Draws a slice by weight. The built-in weights add up to 100, so a random value of 0.5 draws 50;
// the running sums 2, 4, 6, 8, 10, 96 first reach it at the sixth slice, which pays 1. SetUpSlices
// must have run, because with all weights at 0 the first slice wins.
const WonderWheelManager::WheelPartData& WonderWheelManager::GetRandomWheelPart() const {
    float total = 0;
    for (const WheelPartData& part : wheelPartDatas) total += part.Probability;
    const float drawn = total * Random::Game().Value();
    float sum = 0;
    for (const WheelPartData& part : wheelPartDatas) {
        sum += part.Probability;
        if (drawn <= sum) return part;
    }
    return wheelPartDatas.front();
}

void WonderWheelManager::Claim() {
    // The value is emptied before the host is called, so a quit after the payment does not pay
    // twice.
    if (pendingValue_) wonderWheelAPI_->TrackWonderWheelSpinPointClaimed(*std::exchange(pendingValue_, {}));
}

void WonderWheelManager::PlayHaptic(HapticPatterns hapticType) {
    if (Config().HapticActive) wonderWheelAPI_->Play(hapticType);
}

void WonderWheelManager::PlaySoundOneShot(const ClipPtr& clip) {
    if (Config().SoundActive) audioSource->PlayOneShot(clip);
}

}  // namespace sudsway::events
