#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/tween/tween.h"
#include "runner/player/player_state.h"

namespace sudsway::level {
class DirtArea;
class EndDirt;
class Gate;
class PortalEnterance;
class WaterBottle;
class PressureWashingStation;
struct BonusData;
enum class GroundEffectType;
}  // namespace sudsway::level

namespace sudsway::meta {
class ProgressiveModelController;
class WashableCar;
}  // namespace sudsway::meta

namespace sudsway::runner {

class ForwardMovement;
class PlayerHoseController;
class PressureWasher;
class PressureWasherMain;
class SideMovement;

/// The character: its state, its two hands, and what it does about everything it touches (player_contacts.cpp,
/// player_washing.cpp, player_throw.cpp, player_car_wash.cpp). The rest of the game learns what happens to it through
/// these events.
class PlayerController final : public Component {
public:
    static inline StaticRef<PlayerController> instance;

    // Whether no wall is in the way.
    static inline PerRun<bool> CanMoveForward{true};
    static inline PerRun<bool> CanMoveLeft{true};
    static inline PerRun<bool> CanMoveRight{true};

    /// On every assignment, also of the same state.
    static inline StaticEvent<PlayerState> OnStateChanged;
    static inline StaticEvent<level::DirtArea&> OnDirtAreaStarted;
    /// The area is null when the exit trigger belongs to none.
    static inline StaticEvent<level::DirtArea*> OnDirtAreaCompleted;
    /// A clean gate is passed; ahead of its collection.
    static inline StaticEvent<const level::BonusData&> OnBonusGateCollected;
    static inline StaticEvent<level::GroundEffectType> OnGroundEffectEnter;
    static inline StaticEvent<level::GroundEffectType> OnGroundEffectExit;
    /// The character, or a bill of its stack, touches an upgrade gate.
    static inline StaticEvent<level::Gate&> OnGateHit;
    static inline StaticEvent<> OnWaterOffTriggerHit;
    static inline StaticEvent<> OnEndingStarted;
    /// A pile stopped the character; ahead of the state's change.
    static inline StaticEvent<> OnEndDirtHit;
    /// With the pile that stopped the character, or null after a car wash.
    static inline StaticEvent<Node*> OnEndingFinishReached;
    static inline StaticEvent<> OnCarWashReached;
    static inline StaticEvent<meta::WashableCar&> OnRentalManualWashStarted;

    Ref<PlayerHoseController> hoseController;
    /// On RightHand.
    Ref<PressureWasherMain> pressureWasherMain;
    Ref<ForwardMovement> forwardMovement;
    Ref<SideMovement> sideMovement;
    /// What the movers get when the level starts.
    float forwardSpeed = 0, sideSpeed = 0;
    Ref<ParticleSystem> finishParticles;
    Ref<Collider> playerCollider;
    Ref<meta::ProgressiveModelController> progressiveModelController;

    Ref<Node> LeftHandOrigin, LeftHand;
    /// The hand that holds the pressure washer, and its two poses.
    Ref<Node> RightHand, rightHandMovingPositionAndRotation, rightHandWashingPositionAndRotation;

    PlayerState state() const { return state_; }
    void SetState(PlayerState state);
    void SetCarWashing();
    void SetRentalManualWashing(meta::WashableCar& car);

    /// Builds the pair of washers for the in-level power, unless that pair is in hand already.
    void GenerateWasher();
    void ActivateSecondWasher();
    void DisableSecondWasher();
    void ActivateWasher();
    void ActivateHose();
    /// Knocks the character back, unless that is happening already.
    void JumpBack();
    static void TouchGate(level::Gate& gate);
    /// The left hand takes the bottle, if it can be taken, and throws it.
    void ThrowWaterBottle(level::WaterBottle& bottle);

private:
    struct ObstacleContacts {
        Ref<Node> obstacle;
        int count = 0;
    };

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnLevelStarted();
    Sequence JumpBackCor();
    void LetGoOf(level::WaterBottle& bottle);
    Sequence ReturnLeftHand();
    Tween TurnRightHandTo(Node& pose);

    void TakeWasher(Collider& trigger, level::PressureWashingStation& station);
    void StartWashers();
    void EnterWashing(Collider& trigger);
    void ExitWashing(Collider& trigger);
    void CrossFinish();
    void HitObstacle(Node& obstacle);
    void StopAtPile(Collider& collider, const level::EndDirt& pile);
    void ReachCar(Collider& trigger);
    void OnCarWashed(const meta::WashableCar& car);
    void LandToRentalArea();
    void EndAfterCarWash();
    void EnterPortal(level::PortalEnterance& entrance);

    PlayerState state_ = PlayerState::running;
    std::vector<ObstacleContacts> hitObstacles_;
    Ref<PressureWasher> washer_, secondWasher_;
    bool secondPressureWasherActive_ = false;
    bool washingStarted_ = false;
    bool isJumping_ = false;
};

}  // namespace sudsway::runner
