#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/tween/tween.h"
#include "runner/player/player_state.h"

namespace sudsway::level {
class DirtArea;
class EndDirt;
struct BonusData;
enum class GroundEffectType;
}  // namespace sudsway::level

namespace sudsway::meta {
class WashableCar;
}

namespace sudsway::runner {

class ForwardMovement;
class PlayerHoseController;
class SideMovement;

/// The character: its state, its two hands, and what it does about everything it touches (player_contacts.cpp).
/// The rest of the game learns what happens to it through these events.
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
    static inline StaticEvent<> OnWaterOffTriggerHit;
    static inline StaticEvent<> OnEndingStarted;
    /// A pile stopped the character; ahead of the state's change.
    static inline StaticEvent<> OnEndDirtHit;
    /// With the pile that stopped the character, or null after a car wash.
    static inline StaticEvent<Node*> OnEndingFinishReached;
    static inline StaticEvent<> OnCarWashReached;
    static inline StaticEvent<meta::WashableCar&> OnRentalManualWashStarted;

    Ref<PlayerHoseController> hoseController;
    Ref<ForwardMovement> forwardMovement;
    Ref<SideMovement> sideMovement;
    /// What the movers get when the level starts.
    float forwardSpeed = 0, sideSpeed = 0;
    Ref<ParticleSystem> finishParticles;

    Ref<Node> LeftHandOrigin, LeftHand;
    /// The hand that holds the pressure washer, and its two poses.
    Ref<Node> RightHand, rightHandMovingPositionAndRotation, rightHandWashingPositionAndRotation;

    PlayerState state() const { return state_; }
    void SetState(PlayerState state);
    void SetCarWashing();
    void SetRentalManualWashing(meta::WashableCar& car);

    void ActivateWasher();
    void ActivateHose();
    /// Knocks the character back, unless that is happening already.
    void JumpBack();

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
    Tween TurnRightHandTo(Node& pose);

    void EnterWashing(Collider& trigger);
    void ExitWashing(Collider& trigger);
    void CrossFinish();
    void HitObstacle(Node& obstacle);
    void StopAtPile(Collider& collider, const level::EndDirt& pile);
    void ReachCar(Collider& trigger);

    PlayerState state_ = PlayerState::running;
    std::vector<ObstacleContacts> hitObstacles_;
    bool isJumping_ = false;
};

}  // namespace sudsway::runner
