/*
 * Builds the yard from the saved cars and runs it until the player leaves. Start turns the saved
 * cars into shared records, parks them on spots and adds locked spots after them. The records are
 * the common state: spots and cards change them, OnChanged runs Save, and Save writes the whole
 * list. Rents, washes and collections are reported through static events, which drive the hints,
 * the notifications and the manual wash. BeginManualWash and EndManualWash are joined by
 * washedCarSpot_.
 */
#include "meta/rental/rental_area_manager.h"

#include "ads/ads_manager.h"
#include "core/analytics/analytics_extension.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "core/save/save_load_system.h"
#include "meta/cars/washable_car.h"
#include "meta/progressive/progressive_utility.h"
#include "meta/rental/camera_scroll.h"
#include "meta/rental/game_notifications.h"
#include "platform/desktop/clipboard.h"
#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/tween/node_tweens.h"
#include "runner/hose/player_hose_controller.h"
#include "runner/player/player_controller.h"
#include "runner/player/side_movement.h"

namespace sudsway::meta {
namespace {

using core::AnalyticsExtension;
using core::RemoteVariables;

constexpr int kEmptySpots = 5;
/// Every other spot stands this much further back.
constexpr float kStagger = 9.99f;
const Vec3 kParkedPosition{0, 0.1f, 0}, kParkedPose{0, 180, 0};
// An index into the records, counted from 0, so it means the second car.
constexpr std::size_t kProgressiveCar = 1;

constexpr float kWashingDistance = 11.7f;
constexpr float kWashingSideSpeed = 2;
/// For the camera to reach the car, and to leave it.
constexpr float kHandOverSeconds = 1;
constexpr float kStraightenSeconds = 0.3f;
constexpr float kIdleInterstitialInterval = 10;

}  // namespace

void RentalAreaManager::Awake() {
    App::Current().targetFrameRate = core::kTargetFrameRate;
    const core::RemoteText& source = RemoteVariables::rent_duration_rewards;
    const auto remote = core::ReadJsonValue<std::vector<RentReward>>(source.key, source());
    // Text that does not parse, or an empty list, leaves the options of the scene in place. The
    // cards need at least one option, as the tutorial button takes its payout from the first.
    if (remote && !remote->empty()) rewards = *remote;

    firstRentTutorialText->SetActive(!FirstRentTutorialCompleted());
    cameraScroll->SetEnabled(FirstRentTutorialCompleted());
}

void RentalAreaManager::Start() {
    // The records are complete before the first car is parked. Parking can change a record, which
    // runs Save, and Save writes the whole of records_; a half-filled list would drop the
    // remaining cars from the store.
    for (const RentableCarData& saved : core::PlayerData::RentableCars()) {
        records_.push_back(std::make_shared<RentableCarData>(saved));
    }
    AnalyticsExtension::LogCustomEvent("rental_area_enter", AnalyticsExtension::kThisLevel,
                                       sdk::Params::New().Set("owned_car_amount", static_cast<int>(records_.size())));
    // Set before parking, because Park hands the flag to the car's model.
    if (records_.size() > kProgressiveCar)
        records_[kProgressiveCar]->hasProgressiveModel = ProgressiveUtility::IsActive();

    for (const auto& record : records_) Park(record);
    // The empty spots come after the cars, which keeps ActiveSpots[i] the spot of records_[i]. The
    // scroll below relies on that.
    for (int i = 0; i < kEmptySpots; ++i) AddSpot().Init(nullptr, nullptr, true);
    const auto waiting = std::ranges::find_if(records_, &RentableCarData::IsNotifiable);
    if (waiting != records_.end()) cameraScroll->ScrollToTarget(ActiveSpots[waiting - records_.begin()]->node());

    RentalCarSpot::NotifyRentStart.Subscribe(this, &RentalAreaManager::OnRentStarted);
    RentalCarSpot::NotifyWashStart.Subscribe(this, &RentalAreaManager::OnWashStarted);
    RentalCarSpot::OnRentEnded.Subscribe(this, &RentalAreaManager::OnRentEnded);
    RentalCarSpot::OnManualWashStarted.Subscribe(this, &RentalAreaManager::BeginManualWash);
    RentalCarUI::OnRewardCollected.Subscribe(this, &RentalAreaManager::OnRewardCollected);
    WashableCar::RentalCarWashed.Subscribe(this, &RentalAreaManager::EndManualWash);
    if (RemoteVariables::rental_idle_inter_active()) StartSequence(ShowIdleInterstitials());
}

RentalCarSpot& RentalAreaManager::AddSpot() {
    const auto index = static_cast<int>(ActiveSpots.size());
    RentalCarSpot& spot = spotTemplate.Instantiate(&node());
    // Index 3 stands three spacings along and, being odd, 9.99 back; index 4 stands four spacings
    // along in the front row.
    spot.node().SetPosition(
        {static_cast<float>(index) * CameraScroll::kTargetSpacing, 0, index % 2 == 1 ? kStagger : 0});
    ActiveSpots.emplace_back(spot);
    cameraScroll->AddTarget(spot.node());
    return spot;
}

void RentalAreaManager::Park(const std::shared_ptr<RentableCarData>& record) {
    RentalCarSpot& spot = AddSpot();
    // Ids beyond the templates wrap around: with 4 templates, id 5 gets template 1. The list must
    // not be empty, as the modulo would divide by zero.
    WashableCar& car = carTemplates[record->id % carTemplates.size()].Instantiate(&spot.node());
    car.node().SetLocalPosition(kParkedPosition).SetLocalEuler(kParkedPose);
    car.SetUpgradeLevel(record->UpgradeLevel);
    car.SetCleanable(false);
    car.SetProgressiveModelActive(record->hasProgressiveModel);

    // Init can already settle a rent or wash that has run out, so saving is hooked up before it.
    record->OnChanged.Subscribe(this, &RentalAreaManager::Save);
    spot.SetRewards(rewards);
    spot.Init(record, &car, false);
}

void RentalAreaManager::Save() const {
    std::vector<RentableCarData> cars;
    for (const auto& record : records_) cars.push_back(*record);
    // With no records loaded nothing is written, so a pause or destruction before Start cannot
    // wipe the saved cars.
    if (!cars.empty()) core::PlayerData::SetRentableCars(cars);
}

void RentalAreaManager::OnRentStarted(float duration, const std::string& reason, bool sendNotification) {
    // A first rent ends the hint and frees the camera, whether or not a notification follows.
    firstRentTutorialText->SetActive(false);
    cameraScroll->SetEnabled(true);
    Log::Error("Rent notification sent.");
    if (!sendNotification) return;
    GameNotifications::Send("One of your rental car is back from work!",
                            "Your rental car is back, collect your money now.", reason, duration);
}

void RentalAreaManager::OnWashStarted(float duration, const std::string& reason) {
    // Starting a wash is enough to complete this step; it need not have finished.
    FirstWashTutorialCompleted.Set(true);
    firstCleanTutorialText->SetActive(false);
    Log::Error("Wash notification sent.");
    GameNotifications::Send("One of your rental car is ready!",
                            "Your rental car just completed cleaning and now ready to be rented.", reason, duration);
}

void RentalAreaManager::OnRentEnded(ReturnState state) {
    if (state == ReturnState::Collectable && !FirstCollectTutorialCompleted())
        firstCollectTutorialText->SetActive(true);
    if (state == ReturnState::Washable && !FirstWashTutorialCompleted()) firstCleanTutorialText->SetActive(true);
}

void RentalAreaManager::OnRewardCollected() {
    firstCollectTutorialText->SetActive(false);
    // The collected car's card turns to its wash buttons next, so the hint moves on to washing
    // until a first wash is done.
    if (!FirstWashTutorialCompleted()) firstCleanTutorialText->SetActive(true);
}

void RentalAreaManager::BeginManualWash(RentalCarSpot& spot) {
    // Kept for the delayed step below and for EndManualWash, which is told the car but not the
    // spot.
    washedCarSpot_ = spot;
    playerController->node().parent()->SetPosition(spot.node().position() - kForward * kWashingDistance);
    cameraScroll->SetManualWashing(true);
    // The player's parent is placed at once but activated after the delay, and the controllers are
    // set up once it is active.
    Invoke(kHandOverSeconds, [this] {
        playerController->node().parent()->SetActive(true);
        playerController->SetRentalManualWashing(*washedCarSpot_->car());
        playerController->sideMovement->speed = kWashingSideSpeed;
        hoseController->SetCarWashing();
    });
}

void RentalAreaManager::EndManualWash(WashableCar& car) {
    cameraScroll->SetManualWashing(false);
    TweenLocalRotate(car.node(), kParkedPose, kStraightenSeconds).SetEase(Ease::InOutSine);
    playerController->node().parent()->SetActive(false);
    playerController->sideMovement->speed = 0;
    // The work is done, even if the player leaves before the card is back.
    washedCarSpot_->CarData()->MarkClean();
    // The spot is captured by value, so the delayed call keeps its own even if another wash has
    // replaced washedCarSpot_ by then. CarWashCompleted marks the car clean a second time, which
    // leaves the flags as they are.
    Invoke(kHandOverSeconds, [spot = washedCarSpot_] { spot->CarWashCompleted(); });
}

Sequence RentalAreaManager::ShowIdleInterstitials() {
    // The remote value sets the first wait alone. With 60, the calls come after about 60, 70 and
    // 80 seconds, and so on.
    co_await Seconds(RemoteVariables::interstitial_freq());
    while (true) {
        ads::AdsManager::ShowInterstitial();
        co_await Seconds(kIdleInterstitialInterval);
    }
}

void RentalAreaManager::ExitRental() {
    // The exchange returns the old value, so a second call finds true and neither logs nor loads
    // again.
    if (std::exchange(didExit_, true)) return;
    AnalyticsExtension::LogCustomEvent("rental_area_exit");
    // Announcing the load takes off the bonus of the hose that washed a car here, which would otherwise count twice.
    core::GameManager::LoadNextLevel(0, *this);
}

// After Awake the list may hold the remote options rather than those of the scene, and then it is
// the remote ones that are exported.
void RentalAreaManager::ExportRewards() const {
    Clipboard::SetText(ToJsonText(rewards, 2));
}

void RentalAreaManager::ResetCars() {
    // Reset raises OnChanged and so runs Save, which hands the new state to the store before the
    // scene is loaded again.
    for (const auto& record : records_) record->Reset();
    Scene::Load(core::kRentalScene);
}

}  // namespace sudsway::meta
