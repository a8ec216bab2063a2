/*
 * Ends a level whose car has been washed. OnCarWashed records the car, stops the sideways movement
 * and glides the character to the middle, then schedules one of two endings: a move to the rental
 * yard, or the victory sound, particles and finish event. Both endings report the level as
 * completed, and a rental car triggers none of this.
 */
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/ending/best_distance.h"
#include "meta/cars/washable_car.h"
#include "meta/rental/rental_area_manager.h"
#include "platform/effects/particle_system.h"
#include "platform/tween/node_tweens.h"
#include "runner/player/player_controller.h"
#include "runner/player/side_movement.h"

namespace sudsway::runner {
namespace {

using core::GameManager;
using core::PlayerData;
using core::RemoteVariables;

constexpr float kRecentreSeconds = 0.3f;
constexpr float kRentalLandingDelay = 1.6f;

// True just while the washed count is 1 and the rent tutorial is still open, so later cars take
// the normal ending.
bool LeadsIntoYard() {
    // Without the yard the car is sold, and there would be nothing to see there.
    return RemoteVariables::rental_area_enabled() && RemoteVariables::rental_move_scene_on_first_wash() &&
           PlayerData::WashedCarCount() == 1 && !meta::RentalAreaManager::FirstRentTutorialCompleted();
}

}  // namespace

void PlayerController::OnCarWashed(const meta::WashableCar& car) {
    if (car.IsRentalCar()) return;
    if (RemoteVariables::rental_area_enabled()) {
        std::vector<meta::RentableCarData> cars = PlayerData::RentableCars();
        cars.emplace_back().id = car.id;
        // The list is edited as a local copy, so the new entry counts only once it is set back.
        PlayerData::SetRentableCars(cars);
    }
    if (RemoteVariables::level_end_difficulty_system_active()) level::BestDistanceMarker::SetHighScoreRange(0);

    sideMovement->speed = 0;
    // The target keeps the z of this moment, so the glide changes only x and y.
    TweenLocalMove(node(), {0, 0, node().localPosition().z}, kRecentreSeconds).SetEase(Ease::InOutSine);
    if (LeadsIntoYard()) {
        // The delay outlasts the 0.3 second glide, so the character is centred before the scene
        // changes.
        Invoke("LandToRentalArea", kRentalLandingDelay, [this] { LandToRentalArea(); });
    } else {
        Invoke("EndAfterCarWash", 0, [this] { EndAfterCarWash(); });
    }
}

void PlayerController::LandToRentalArea() {
    GameManager::LevelCompleted();
    GameManager::LoadRental(0, *this);
}

// Listeners to the finish event must accept null here, since no dirt pile ended the level.
void PlayerController::EndAfterCarWash() {
    core::AudioManager::Play(&core::AudioManager::victory);
    finishParticles->Play();
    GameManager::LevelCompleted();
    // Otherwise the car is sold first.
    if (RemoteVariables::rental_area_enabled()) OnEndingFinishReached.Raise(nullptr);
}

}  // namespace sudsway::runner
