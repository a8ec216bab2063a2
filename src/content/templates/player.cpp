/*
 * Assembles the player and the cameras. The root carries the forward movement, the money stack and
 * the rope solver; the character below it steps sideways and jumps, and carries the hands, the
 * aim, the mascot and the confetti. PlayerController is given references to most of these parts.
 * The cameras come after the character because they follow its node and take its parent as their
 * subject. One virtual camera is made for each shot, and a menu camera outranks them until the
 * level starts.
 */
#include "content/templates/player.h"

#include "content/models/scenery_models.h"
#include "content/screens/kit/theme.h"
#include "content/templates/boosters.h"
#include "content/templates/hand_skins.h"
#include "content/templates/hose_hand.h"
#include "content/templates/mascot.h"
#include "content/templates/washer.h"
#include "core/flow/game_manager.h"
#include "core/layers.h"
#include "level/render_screen_space_metaballs.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "runner/player/camera_controller.h"
#include "runner/player/forward_movement.h"
#include "runner/player/input_movement.h"
#include "runner/stack/stack.h"
#include "runner/washer/pressure_washer_main.h"

namespace sudsway::content {
namespace {

using runner::PlayerState;

constexpr float kForwardSpeed = 8;
/// A drag across half the screen crosses half the runway.
constexpr float kSideSpeed = 1.3f;
constexpr float kSideLimit = 3.3f;
constexpr float kBodyRadius = 0.3f;
/// Low enough for everything that stands on the runway.
constexpr float kAimHeight = 0.6f;

// Where the camera stands from the character in one state, and how many degrees it looks down.
struct Shot {
    PlayerState state;
    Vec3 offset;
    float pitch;
    /// The share of the character's height that the camera follows.
    float rise = 0.6f;
};

const Shot kShots[] = {
    {PlayerState::running, {0, 8.7f, -8.3f}, 19.5f},       {PlayerState::washing, {0, 11.5f, -3.8f}, 48},
    {PlayerState::finishRunning, {0, 9.2f, -8.5f}, 21},    {PlayerState::ending, {0, 9.5f, -10.5f}, 22},
    {PlayerState::carWashing, {0, 6.2f, -5.2f}, 23, 0.9f},
};
constexpr float kFieldOfView = 64;
// The main camera stops drawing the detail layer, which holds hints, chests and labels, beyond
// this distance.
constexpr float kDetailDistance = 75;
/// The camera leans after the hands, but the runway stays in the picture.
constexpr float kSideFollow = 0.42f;

/// Further back and lower, which lifts the hands clear of the upgrade cards until the level starts.
void AddMenuCamera(Node& scene) {
    auto& camera = scene.AddChild("MenuCamera", Vec3{0, 6.7f, -8.4f}).SetLocalEuler({21.5f, 0, 0}).Add<VirtualCamera>();
    camera.fieldOfView = kFieldOfView;
    // The running camera is on from the start too, so the menu camera needs the higher priority to
    // be the one shown.
    camera.priority = 1;
    // Switching the camera off hands the view to the running camera. The lambda holds a reference,
    // so it may only run while the camera exists; the camera is also passed as the subscriber.
    core::GameManager::OnLevelStarted.Subscribe(&camera, [&camera] { camera.SetEnabled(false); });
}

void AddCameras(Node& scene, Node& character) {
    Node& main = AddMainCamera(scene);
    auto& eye = main.Require<Camera>();
    // The subject is the root, which moves down the runway without the character's side steps.
    eye.subject = *character.parent();
    eye.handLayers = MaskOf(core::layer::kHand);
    auto& controller = main.Add<runner::CameraController>();
    for (const Shot& shot : kShots) {
        VirtualCamera& camera = AddFollowCamera(scene, character, shot.state);
        // AddFollowCamera returns its camera switched off, and only the running one is turned on
        // here. The controller gets each camera with its state, so it can change between them
        // later.
        camera.SetEnabled(shot.state == PlayerState::running);
        controller.cameraList.push_back({camera, shot.state});
    }
    AddMenuCamera(scene);
}

/// The free hand. Its node faces the roadside, where it throws bottles; the model is turned back to the front.
Node& AddLeftHand(Node& origin) {
    Node& hand = origin.AddChild("LeftHand", Vec3{0, 0, -0.246f}).SetLocalEuler({0, -90, 0});
    Node& palm = hand.AddChild("Facing").SetLocalEuler({0, 90, 0}).AddChild("Palm");
    DressHand(palm, HandPart::Palm);
    // The fingers hang from the palm at the knuckles, so they move with it and bend about that
    // line by their own turn.
    Node& fingers = palm.AddChild("Fingers", kKnuckles);
    DressHand(fingers, HandPart::Fingers);
    // DressHand set the layer from each rig down; this covers the nodes above them as well.
    hand.SetLayerRecursively(core::layer::kHand);

    // Idle begins and ends on the same keys, so its loop is seamless, while the fingers curl from
    // 6 degrees to 18 and back. Hold has one key per track, which makes it a still pose with the
    // fingers bent by 65 degrees.
    hand.Add<Animator>().clips = {
        {.name = "Idle",
         .duration = 2,
         .loop = true,
         .tracks = {{.target = palm,
                     .position = {{0, {0, 0, 0}}, {1, {0, 0.06f, 0.05f}}, {2, {0, 0, 0}}},
                     .euler = {{0, {-8, 6, 14}}}},
                    {.target = fingers, .euler = {{0, {6, 0, 0}}, {1, {18, 0, 0}}, {2, {6, 0, 0}}}}}},
        {.name = "Hold",
         .tracks = {{.target = palm, .euler = {{0, {0, 0, -70}}}}, {.target = fingers, .euler = {{0, {65, 0, 0}}}}}},
    };
    return hand;
}

/// The bills glide along the floor ahead of the hands, where the player sees them and where each meets a gate in turn.
void AddMoneyStack(Node& root, Node& character) {
    // The node is a child of the root, so it does not step sideways with the character; the stack
    // takes the character as its follow target instead. At a spacing of 0.7, the tenth bill is 6.3
    // beyond the first.
    Node& node = root.AddChild("MoneyStack", kForward * 2.4f);
    node.Add<RigidBody>();
    runner::Stack& stack = node.Add<runner::StackManager>().stack;
    stack.stackBaseFollowTarget = character;
    stack.stackParentOrigin = node;
    stack.stackZSpacing = 0.7f;
}

ParticleSystem& AddConfetti(Node& character) {
    static const TexturePtr paper = std::make_shared<Texture>(1, 1);
    auto& confetti = character.AddChild("Confetti", Vec3{0, 1, 2}).SetLocalEuler({-90, 0, 0}).Add<ParticleSystem>();
    // Nothing plays until the system is told to, which is left to the player controller that holds
    // it as its finish effect.
    confetti.playOnEnable = confetti.loop = false;
    confetti.rateOverTime = 0;
    // Two bursts, 90 scraps and then 60 a quarter of a second later, make 150 in all.
    confetti.bursts = {{0, 90}, {0.25f, 60}};
    confetti.shape = {.radius = 1.5f, .angle = 32};
    confetti.startLifetime = {1.6f, 2.6f};
    confetti.startSpeed = {9, 19};
    confetti.startSize = {0.14f, 0.26f};
    confetti.startRotation = {0, 360};
    confetti.rotationSpeed = {-400, 400};
    confetti.gravityModifier = 0.7f;
    // Drag soon takes the speed out of the launch, so the scraps flutter down rather than fall
    // back in an arc.
    confetti.drag = 2;
    confetti.randomColors = {
        {0, theme::kBad}, {0.3f, theme::kMoney}, {0.55f, theme::kGood}, {0.8f, theme::kWater}, {1, theme::kRare}};
    confetti.sizeOverLifetime = {{0.8f, 1}, {1, 0}};
    confetti.material.texture = paper;
    return confetti;
}

}  // namespace

Node& AddMainCamera(Node& scene) {
    Node& node = scene.AddChild("Camera");
    auto& camera = node.Add<Camera>();
    camera.layerDistances[core::layer::kDetail] = kDetailDistance;
    // Scenery is dropped where its fog ends, so it is not seen to vanish.
    camera.layerDistances[core::layer::kScenery] = kSceneryFogEnd;
    node.Add<CameraBrain>();
    auto& metaballs = node.Add<level::RenderScreenSpaceMetaballs>();
    // Under the ribbon, whose pale core shines through the droplets.
    metaballs.stage = RenderPass::Stage::AfterOpaque;
    metaballs.layerMask = MaskOf(core::layer::kMetaballs);
    metaballs.blurMaterial = "blur";
    metaballs.blitMaterial = "metaballs_water";
    return node;
}

VirtualCamera& AddFollowCamera(Node& scene, Node& character, PlayerState state) {
    // The result of the search is used directly, so a state must have a row in kShots before it is
    // passed here.
    const Shot& shot = *std::ranges::find(kShots, state, &Shot::state);
    auto& camera =
        scene.AddChild(std::string(NameOf(state)), shot.offset).SetLocalEuler({shot.pitch, 0, 0}).Add<VirtualCamera>();
    camera.fieldOfView = kFieldOfView;
    camera.follow = character;
    camera.followOffset = shot.offset;
    // At the side limit of 3.3 the camera shifts by only about 1.4, and a jump of 2 lifts it by
    // 1.2 at the usual rise. Forward it follows in full, and with no damping on that axis it does
    // not lag behind at speed.
    camera.followWeight = {kSideFollow, shot.rise, 1};
    camera.damping = {0.15f, 0.25f, 0};
    camera.SetEnabled(false);
    return camera;
}

runner::PlayerController& AddCharacter(Node& scene) {
    Node& root = scene.AddChild("Player");
    root.Add<runner::InputMovement>();

    Node& ropes = root.AddChild("Ropes");
    auto& solver = ropes.Add<RopeSolver>();
    // Gravity pulls backwards as well as down, so the ropes trail behind the runner.
    solver.gravity = {0, -4, -3};
    solver.inertia = 0;
    ropes.Add<RopeUpdater>().solvers.emplace_back(solver);

    Node& character = root.AddChild("Character").SetLayer(core::layer::kPlayer);
    // The sphere rests on the ground in front of the character, its foremost point 1.7 ahead, so
    // things are met near the hands and not under the camera. As a trigger it reports contacts
    // without being pushed by them.
    auto& collider = character.Add<SphereCollider>(kBodyRadius, Vec3{0, kBodyRadius, 1.4f});
    collider.SetTrigger(true);
    auto& body = character.Add<RigidBody>();
    // Physics may change only the height. Sideways and forward motion come from the two movement
    // components, and a contact must not add to them.
    body.freezePosition = {true, false, true};
    body.freezeRotation = glm::bvec3{true};

    auto& side = character.Add<runner::SideMovement>();
    side.rootObject = character;
    side.rb = body;
    side.XLimitMin = -kSideLimit;
    side.XLimitMax = kSideLimit;
    side.updateMode = runner::SideMovement::UpdateMode::update;

    auto& player = character.Add<runner::PlayerController>();
    player.forwardMovement = root.Add<runner::ForwardMovement>();
    player.sideMovement = side;
    player.forwardSpeed = kForwardSpeed;
    player.sideSpeed = kSideSpeed;
    player.playerCollider = collider;
    player.progressiveModelController = AddMascot(character);
    player.finishParticles = AddConfetti(character);

    // The aim belongs to the character, so it steers with the hands but stays at 0.6, half their
    // height. The boosters share it.
    Node& aim = character.AddChild("Aim", Vec3{0, kAimHeight, 0});
    player.hoseController = BuildHoseHand(character.AddChild("HoseHand", Vec3{0, kHandHeight, 0}), aim);
    player.hoseController->MainHose = true;

    player.LeftHandOrigin = character.AddChild("LeftHandOrigin", Vec3{-1.35f, kHandHeight, 0});
    player.LeftHand = AddLeftHand(*player.LeftHandOrigin);
    // The washer's holder looks to the right, and swings down as it is raised.
    player.rightHandMovingPositionAndRotation =
        character.AddChild("MovingPose", Vec3{0, 0, -1.5f}).SetLocalEuler({0, 90, -30});
    player.rightHandWashingPositionAndRotation = character.AddChild("WashingPose").SetLocalEuler({0, 90, 0});
    // The washer's hand starts hidden, while the hose hand is active from the start.
    player.RightHand = character.AddChild("RightHand").SetActive(false);
    player.pressureWasherMain = BuildWasherHand(*player.RightHand);

    // Comes after the aim and the left hand, which it uses. The node is looked up by name and used
    // directly, so the name must stay the one that AddLeftHand gives.
    AddBoosters(character, aim, *player.LeftHand->Find("Facing"));
    AddMoneyStack(root, character);
    return player;
}

runner::PlayerController& AddPlayer(Node& scene) {
    runner::PlayerController& player = AddCharacter(scene);
    AddCameras(scene, player.node());
    return player;
}

}  // namespace sudsway::content
