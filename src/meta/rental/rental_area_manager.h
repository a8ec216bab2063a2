#pragma once

#include <string>
#include <vector>

#include "core/save/saved_value.h"
#include "meta/rental/rental_car_spot.h"

namespace sudsway::runner {
class PlayerController;
class PlayerHoseController;
}  // namespace sudsway::runner

namespace sudsway::meta {

class CameraScroll;

/// The rental yard: it parks the saved cars, saves every change to them, shows the first-time hints, schedules the
/// notifications and hands a car to the player to wash.
class RentalAreaManager final : public Component {
public:
    static constexpr core::SavedBool FirstRentTutorialCompleted{"FirstRentTutorialCompleted"};
    static constexpr core::SavedBool FirstCollectTutorialCompleted{"FirstCollectTutorialCompleted"};
    static constexpr core::SavedBool FirstWashTutorialCompleted{"FirstWashTutorialCompleted"};

    TemplateOf<RentalCarSpot> spotTemplate;
    /// By model id.
    std::vector<TemplateOf<WashableCar>> carTemplates;
    Ref<CameraScroll> cameraScroll;
    /// The rent options, unless the publisher has others.
    std::vector<RentReward> rewards;
    /// Inactive at first.
    Ref<Node> firstRentTutorialText, firstCollectTutorialText, firstCleanTutorialText;
    /// Its parent is inactive at first.
    Ref<runner::PlayerController> playerController;
    Ref<runner::PlayerHoseController> hoseController;

    /// From left to right.
    std::vector<Ref<RentalCarSpot>> ActiveSpots;

    void ExitRental();
    /// Puts the rent options on the clipboard, in the form of the remote "rent_duration_rewards".
    void ExportRewards() const;
    /// Makes every car rentable and opens the yard again.
    void ResetCars();

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool) override { Save(); }
    void OnApplicationQuit() override { Save(); }
    void OnDestroy() override { Save(); }

    RentalCarSpot& AddSpot();
    void Park(const std::shared_ptr<RentableCarData>& record);
    void Save() const;

    void OnRentStarted(float duration, const std::string& reason, bool sendNotification);
    void OnWashStarted(float duration, const std::string& reason);
    void OnRentEnded(ReturnState state);
    void OnRewardCollected();

    void BeginManualWash(RentalCarSpot& spot);
    void EndManualWash(WashableCar& car);
    Sequence ShowIdleInterstitials();

    /// In the order of the spots.
    std::vector<std::shared_ptr<RentableCarData>> records_;
    Ref<RentalCarSpot> washedCarSpot_;
    bool didExit_ = false;
};

}  // namespace sudsway::meta
