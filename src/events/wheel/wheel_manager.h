#pragma once

#include "events/wheel/run.h"
#include "events/wheel/wheel_config.h"
#include "events/wheel/wheel_entrances.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace sudsway::events {

/// The wheel of fortune: a panel whose wheel spins for a rewarded video. It does nothing until a host initialises it.
class WonderWheelManager final : public Component {
public:
    /// One slice of the wheel.
    struct WheelPartData {
        Ref<CompoundText> ValueText;
        /// The clockwise turns of the wheel that leave this slice under the pointer.
        std::vector<float> Positions;
        int Value = 0;
        float Probability = 0;
    };

    // The spin: a blurred lead turn, then a slowing one that ends on the chosen slice.
    float audioDelay = 0.1f;
    float firstRotateAngle = -2160;
    /// Seconds.
    float firstRotateSpeed = 0.8f;
    float waitForBlur = 0.6f;
    float lastRotateAngle = 1440;
    float finalRotateDuration = 3;
    Ease wheelLastEase = Ease::OutCubic;
    Curve wheelArmRotatingAnimCurve{{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}};

    // The panel
    Ref<WonderWheelMainButton> mainButton;
    Ref<WonderWheelStartPanel> startPanel;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> mainPanel, popup;
    Ref<Button> popupBG, closeButton, spinButton;
    Ref<Text> spinCountText;
    Ref<Node> spinCountTextHolder;
    /// With the clips "Idle", "Spin3" and "Win".
    Ref<ClipPlayer> title;

    // The wheel
    std::vector<WheelPartData> wheelPartDatas;
    std::vector<Ref<Node>> wheelSpinObjects;
    Ref<Image> wheelSpiningImage, wheelPinImage;
    Ref<CanvasGroup> wheelSpinParticle;
    /// With the clips "WheelAnim" and "New State".
    Ref<ClipPlayer> wheelAnimator;
    /// It carries a Body2D and a Collider2D.
    Ref<Node> wheelArm, armCenterOfMass;
    Sprite cashSprite;
    std::vector<Ref<Image>> cashImages;

    // The prize
    Ref<CompoundText> claimedValueText;
    Ref<Node> flyParticle, flyParticleDoneParticle, oldBarFlyParticleTarget;
    std::vector<Ref<Node>> bigWinParticles;

    Ref<AudioSource> audioSource;
    ClipPtr spinSound, spinStartSound, jackpotSound, pointEarnedSound, pointFlyCompleteSound;

    /// The first remote configuration that this run sees, or the built-in one.
    static WonderWheelConfig Config();
    static bool IsWonderWheelActive() { return Config().IsActive; }

    void Initialize(Ref<IWonderWheelAPI> wonderWheelAPI, std::shared_ptr<IAdvertisementAPI> advertisementAPI);

    void ShowMainPanel();
    void HidePanel();
    void OnCloseButtonClicked();
    /// The rules, over the panel.
    void ShowPopup();
    void HidePopup();

    void TrySpin();
    void SpinWheel();
    const WheelPartData& GetRandomWheelPart() const;

private:
    void OnApplicationQuit() override { Claim(); }

    Sequence SetUp();
    void SetUpSlices();
    void UpdateSpinCount();
    void RewardedAdResultCallback(ads::TBRewardedAdResult result);

    Sequence Spin(const WheelPartData& part);
    void TurnWheel(float angle, float seconds, Ease ease);
    void StartLeadTurn();
    void EndBlur();
    void ShowPrize(const WheelPartData& part);
    void FlyPrize();
    void PutPrizeAway();
    /// Has the host pay the running spin, which ends it.
    void Claim();

    void SettleArm();
    void DisableArmRB();
    void EnableArmRB();

    Sequence PulseHaptics();
    void PlayHaptic(HapticPatterns hapticType);
    void PlaySoundOneShot(const ClipPtr& clip);

    Ref<IWonderWheelAPI> wonderWheelAPI_;
    std::shared_ptr<IAdvertisementAPI> advertisementAPI_;
    Vec3 armInitPos_{0};
    Vec3 claimedValueParentInitPos_{0};
    bool isMainPanelOpened_ = false;
    /// What the running spin will pay.
    std::optional<int> pendingValue_;
    std::optional<Run> titleAnimRun_;
};

}  // namespace sudsway::events
