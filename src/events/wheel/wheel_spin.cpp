/*
 * Plays one spin as a timed sequence. Spin starts a fast blurred lead turn, replaces it with a
 * slowing turn to the chosen slice, hands the arm back to physics, then shows the prize, flies it
 * off and claims it. Haptics run beside it in their own sequence, and the delays are tuned to the
 * tween lengths, so a change to one usually needs a change to the other. The slice is already
 * decided; nothing here affects what is paid.
 */
#include <fmt/format.h>

#include "events/wheel/wheel_manager.h"
#include "platform/scene/random.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::events {

// What is seen, heard and felt of one spin.

namespace {

constexpr std::string_view kPutAway = "PutAway";
/// How much of the final turn is still blurred.
constexpr float kBlurredShare = 0.05f;

// Switching the node off and on makes its effect play from the beginning.
void Restart(Node& particles) {
    particles.SetActive(false).SetActive(true);
}

}  // namespace

Sequence WonderWheelManager::Spin(const WheelPartData& part) {
    // The last win may still have a return to "Idle" scheduled, which would cut off "Spin3".
    if (titleAnimRun_ && titleAnimRun_->IsRunning()) titleAnimRun_->Abort();
    title->Play("Spin3", true);
    wheelSpinParticle->node().SetActive(false);
    for (const Ref<Node>& particles : bigWinParticles) particles->SetActive(false);
    PlaySoundOneShot(spinSound);
    PlaySoundOneShot(spinStartSound);
    StartSequence(PulseHaptics());
    co_await Seconds(audioDelay);

    // A slice may have several resting places, and one is picked at random. Positions must not be
    // empty.
    const float targetRotation = part.Positions[Random::Game().Range(0, static_cast<int>(part.Positions.size()))];
    StartLeadTurn();
    co_await Seconds(0.1);

    // EndBlur faded this to 0 in the last spin.
    wheelSpinParticle->alpha = 1;
    wheelSpinParticle->node().SetActive(true);
    wheelAnimator->Play("WheelAnim", true);
    co_await Seconds(waitForBlur);

    // For a position of 45 the angle is -1485: four whole turns, which change nothing about the
    // end, and 45 degrees clockwise.
    TurnWheel(-(lastRotateAngle + targetRotation), finalRotateDuration, wheelLastEase);
    Invoke(finalRotateDuration, [this] { SettleArm(); });
    co_await Seconds(finalRotateDuration * kBlurredShare);

    EndBlur();
    co_await Seconds(0.15);

    // The rattle loops forever, so it must be killed before physics moves the arm again.
    KillTweens(*wheelArm);
    EnableArmRB();
    // With a 3 s turn the waits since its start add up to 0.15 + 0.15 + 2.725 = 3.025 s, so the
    // prize appears just after the wheel stops.
    co_await Seconds(finalRotateDuration - (finalRotateDuration * kBlurredShare + 0.125));

    ShowPrize(part);
    co_await Seconds(0.75);

    FlyPrize();
    // Paid while the prize is still flying, which also lets the panel be closed from here on.
    Claim();
    spinButton->interactable = true;
}

// Killing the old tween first lets the final turn take over from the lead turn, which is still
// running with the default times. The fixed-step clock keeps the turn in step with the physics of
// the arm.
void WonderWheelManager::TurnWheel(float angle, float seconds, Ease ease) {
    for (const Ref<Node>& part : wheelSpinObjects) {
        KillTweens(*part);
        TweenLocalRotate(*part, {0, 0, angle}, seconds, RotateMode::Beyond360)
            .SetEase(ease)
            .SetClock(TweenClock::FixedStep);
    }
}

void WonderWheelManager::StartLeadTurn() {
    TurnWheel(firstRotateAngle, firstRotateSpeed, Ease::Linear);

    // The pins pass too fast to simulate, so the arm only rattles.
    KillTweens(*wheelArm);
    DisableArmRB();
    TweenLocalRotate(*wheelArm, {0, 0, 40}, 0.1f).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        // The curve peaks twice, so each 0.2 s loop swings the arm from 40 to 50 degrees and back
        // two times.
        TweenLocalRotate(*wheelArm, {0, 0, 50}, 0.2f).SetEase(wheelArmRotatingAnimCurve).SetLoops(Tween::kForever);
    });
    TweenFade(*wheelSpiningImage, 1, 0.1f).SetEase(Ease::InSine);
    TweenFade(*wheelPinImage, 0, 0.1f).SetEase(Ease::InSine);
}

void WonderWheelManager::EndBlur() {
    TweenFade(*wheelSpiningImage, 0, 0.1f);
    TweenFade(*wheelPinImage, 1, 0.15f).SetEase(Ease::InSine).OnComplete(this, [this] {
        wheelAnimator->Play("New State", false);
    });
    TweenFade(*wheelSpinParticle, 0, 0.2f).SetEase(Ease::InSine);
}

void WonderWheelManager::ShowPrize(const WheelPartData& part) {
    // The action holds its own Ref to the title instead of this, because a Run can outlive the
    // scene.
    titleAnimRun_ = Run::After(title->Play("Win", false), [title = title] {
        if (title) title->Play("Idle", true);
    });
    claimedValueText->SetText(fmt::format("+{}", part.Value));
    TweenScale(claimedValueText->node().SetLocalScale(0.8f).SetActive(true), 1.3f, 0.2f).SetEase(Ease::OutBounce);
    PlayHaptic(HapticPatterns::MediumImpact);

    // Compared by address, not by value, so another slice that pays the same amount is no jackpot.
    const bool isJackpot = &part == &wheelPartDatas.front();
    PlaySoundOneShot(isJackpot ? jackpotSound : pointEarnedSound);
    if (!isJackpot) return;
    for (const Ref<Node>& particles : bigWinParticles) Restart(*particles);
}

void WonderWheelManager::FlyPrize() {
    TweenScale(claimedValueText->node(), 0, 0.15f).SetEase(Ease::InBack);
    flyParticle->SetActive(true);
    // The parent is moved, not the text itself; PutPrizeAway brings it back.
    TweenMove(*claimedValueText->node().parent(), oldBarFlyParticleTarget->position(), 0.5f)
        .SetEase(Ease::InSine)
        .OnComplete(this, [this] {
            Restart(*flyParticleDoneParticle);
            PlayHaptic(HapticPatterns::LightImpact);
            PlaySoundOneShot(pointFlyCompleteSound);
            Invoke(kPutAway, 0.5f, [this] { PutPrizeAway(); });
        });
}

// Runs half a second after the landing, or earlier when the panel is hidden. It therefore cancels
// its own pending call and kills the flight, which would otherwise go on moving the carrier after
// the reset.
void WonderWheelManager::PutPrizeAway() {
    CancelInvoke(kPutAway);
    for (Node* effect : {flyParticleDoneParticle.get(), &claimedValueText->node(), flyParticle.get()}) {
        effect->SetActive(false);
    }
    Node& carrier = *claimedValueText->node().parent();
    KillTweens(carrier);
    carrier.SetLocalPosition(claimedValueParentInitPos_);
}

void WonderWheelManager::SettleArm() {
    DisableArmRB();
    TweenLocalRotate(wheelArm->SetLocalEuler({}), {0, 0, 10}, 0.175f)
        .SetEase(Ease::InOutSine)
        .SetLoops(2, LoopType::Yoyo);
    // Two loops of 0.175 s take the arm to 10 degrees and back in 0.35 s, and only then does
    // physics resume.
    Invoke(0.35f, [this] { EnableArmRB(); });
}

void WonderWheelManager::DisableArmRB() {
    wheelArm->Require<Body2D>().SetType(Body2D::Type::Static);
    wheelArm->Require<Collider2D>().SetEnabled(false);
}

void WonderWheelManager::EnableArmRB() {
    wheelArm->Require<Collider2D>().SetEnabled(true);
    wheelArm->Require<Body2D>().SetType(Body2D::Type::Dynamic);
}

Sequence WonderWheelManager::PulseHaptics() {
    struct Beat {
        int pulses;
        /// After each of them.
        int ticks;
        /// After the last.
        int extraTicks = 0;
    };
    // The beats add up to 69 ticks, about 2.97 s. {2, 2, 1} is two pulses, followed by waits of 2
    // and 3 ticks.
    static constexpr Beat kRhythm[] = {{20, 1}, {7, 2}, {1, 3}, {2, 2, 1}, {1, 5}, {1, 22}, {1, 0}};
    constexpr double kTick = 0.043;

    if (!Config().HapticActive) co_return;
    for (const Beat& beat : kRhythm) {
        for (int pulse = 1; pulse <= beat.pulses; ++pulse) {
            PlayHaptic(HapticPatterns::LightImpact);
            co_await Seconds(kTick * (beat.ticks + (pulse == beat.pulses ? beat.extraTicks : 0)));
        }
    }
}

}  // namespace sudsway::events
