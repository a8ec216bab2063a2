/*
 * Builds the rental yard: land as long as the row of cars needs, a character for washing by hand,
 * two virtual cameras, the manager of the row and the screens over it. The manager receives
 * functions and templates from which to make spots and cars, so no spot is built here. The
 * character is made before the manager's fields are filled, and the manager before the cameras'
 * scroll, the screens and the tools are tied to it. The hints are shared between the manager and
 * YardHints, which keeps them over the right card.
 */
#include "content/scenes/rental_scene.h"

#include "content/data/catalogues.h"
#include "content/data/data_file.h"
#include "content/models/yard_models.h"
#include "content/scenes/yard_hints.h"
#include "content/screens/car_screens.h"
#include "content/screens/hud.h"
#include "content/screens/kit/kit.h"
#include "content/screens/loading_screen.h"
#include "content/screens/overlays.h"
#include "content/screens/rental_card.h"
#include "content/screens/tutorial_screens.h"
#include "content/screens/washing_hud.h"
#include "content/templates/ads.h"
#include "content/templates/cars.h"
#include "content/templates/player.h"
#include "core/flow/game_setup.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/rental/camera_scroll.h"
#include "meta/rental/rental_area_manager.h"
#include "platform/desktop/debug_console.h"
#include "platform/effects/particle_system.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::content {
namespace {

using meta::CameraScroll;
using meta::RentalAreaManager;

/// At this slant both rows of spots come to the middle of the picture, and a card's hint keeps clear of the wallet in
/// the shortest window.
const Vec3 kCameraPosition{-CameraScroll::kTargetSpacing, 19, -35.7f}, kCameraPose{18.5f, 25, 0};
constexpr float kFieldOfView = 32;
/// As the cards' own, so that a hint is as wide as the card below it.
constexpr float kHintScale = 0.0118f;
/// Stretches of land before the first spot, and after the last car.
constexpr int kStretchesBefore = 3, kStretchesAfter = 10;

// Fills a node that the caller supplies, and is handed to the manager as its template for a spot.
// The returned component already refers to its card and its sparkles.
meta::RentalCarSpot& BuildSpot(Node& node) {
    node.name = "Spot";
    node.AddChild("Bay").Add<MeshRenderer>(ParkingBay(), Material{.gloss = 0.15f});
    auto& spot = node.Add<meta::RentalCarSpot>();
    spot.ui = AddRentalCard(node);
    spot.upgradeParticle = AddCarSparkles(node);
    return spot;
}

void AddLand(Node& scene) {
    // A stretch is as long as the distance between two spots, so each spot has a stretch of its
    // own.
    constexpr float kLength = CameraScroll::kTargetSpacing;
    // Three variants are built once and kept, and are reused when the scene is built again.
    static const MeshPtr stretches[] = {MakeYardStretch(kLength, 1), MakeYardStretch(kLength, 2),
                                        MakeYardStretch(kLength, 3)};
    Node& land = scene.AddChild("Land");
    auto& air = land.Add<Environment>();
    air.fogStart = 70;
    air.fogEnd = 160;
    // Shadows end where the fog begins.
    air.shadowDistance = 70;

    // With 5 cars this gives 3 + 5 + 10 = 18 stretches. The cars are counted once, while the scene
    // is built, so one that is added later stands on the spare land at the end.
    const int count = kStretchesBefore + static_cast<int>(core::PlayerData::RentableCars().size()) + kStretchesAfter;
    for (int i = 0; i < count; ++i) {
        // The first three stretches lie at negative x, and the fourth starts at x 0.
        Node& stretch = land.AddChild("Stretch", kRight * kLength * static_cast<float>(i - kStretchesBefore));
        // The variants take turns, so neighbours differ.
        stretch.Add<MeshRenderer>(stretches[i % std::size(stretches)], Material{.gloss = 0});
    }
}

// Sets up one real camera and two virtual ones: the rig that scrolls along the row, and one that
// follows the character while a car is washed. The brain on the main camera takes 0.9 seconds to
// blend between them.
CameraScroll& AddCameras(Node& scene, Node& character) {
    AddMainCamera(scene).Require<CameraBrain>().blendSeconds = 0.9f;
    Node& rig = scene.AddChild("CameraRig", kCameraPosition).SetLocalEuler(kCameraPose);
    rig.Add<VirtualCamera>().fieldOfView = kFieldOfView;

    auto& scroll = rig.Add<CameraScroll>();
    scroll.cam = rig;
    scroll.WashCamera_CM = AddFollowCamera(scene, character, runner::PlayerState::carWashing);
    // The bays stand anywhere along x, so it follows all the way.
    scroll.WashCamera_CM->followWeight.x = 1;
    scroll.WashCamera_CM->priority = 1;
    return scroll;
}

/// The hints point at the cards, which are gone while a car is washed by hand.
void AddHints(Node& scene, RentalAreaManager& yard) {
    Node& hints = AddRect(scene, "Hints", Placement::At({}, {}));
    hints.SetLocalScale(kHintScale).Add<Canvas>(Canvas::Mode::World).facesCamera = true;
    // The hints hang over the cards and their buttons, so both the canvas and its group let
    // presses through. YardHints also uses this group: it sets its alpha to 0 while no card asks
    // for the hint.
    hints.Require<Canvas>().receivesInput = false;
    hints.Add<CanvasGroup>().blocksRaycasts = false;
    // The name hints is a reference, so the capture leads to the node in the scene and not to a
    // local that ends with this function.
    meta::RentalCarSpot::OnManualWashStarted.Subscribe(&hints, [&hints] { hints.SetActive(false); });
    meta::WashableCar::RentalCarWashed.Subscribe(&hints, [&hints] { hints.SetActive(true); });

    auto& follower = hints.Add<YardHints>();
    follower.yard = yard;
    // Each bubble goes to both the manager and YardHints. The latter looks for the one that is
    // active, and if several are, the last in the order rent, collect, clean wins.
    follower.rentHint = yard.firstRentTutorialText = AddSpeechBubble(hints, "Rent out your car to earn coins!", {});
    follower.collectHint = yard.firstCollectTutorialText =
        AddSpeechBubble(hints, "Your car is back. Collect the rent!", {});
    follower.cleanHint = yard.firstCleanTutorialText = AddSpeechBubble(hints, "Wash it, and it can go out again!", {});
}

void AddScreens(Node& scene, RentalAreaManager& yard) {
    AddWallet(scene, AddOverlays(scene));
    Node& hud = AddScreen(scene, "YardHud", theme::kMenuOrder);
    // Half the button's width is added so that its edge, not its middle, keeps the margin.
    const Vec2 corner{theme::kMargin + theme::kRoundButtonSize.x / 2, -104};
    AddRoundButton(hud, "Close", Placement::At(corner, theme::kRoundButtonSize, anchor::kTopLeft),
                   {.icon = "back", .color = theme::kHeader})
        .button.OnClick.Subscribe(&yard, &RentalAreaManager::ExitRental);
    AddLabel(hud, "Rental Yard", Placement::At({-70, -100}, {480, 100}, anchor::kTop), theme::kTitleText);

    AddHints(scene, yard);
    AddClearCounter(hud);
    AddCarWashHint(scene);
    AddLoadingScreen(scene);
}

/// The testers' tools of the yard, in the debug console while it lasts.
void ListYardTools(RentalAreaManager& yard) {
    // The flag is read once, while the scene is built, so switching it on later lists nothing
    // until the yard is built again.
    if (!core::RemoteVariables::sr_debugger_active()) return;
    constexpr const char* kCategory = "Rental yard";
    DebugConsole::AddAction(&yard, kCategory, "ExportRewards", [&yard] {
        yard.ExportRewards();
        Log::Info("The rent options are on the clipboard");
    });
    DebugConsole::AddAction(&yard, kCategory, "ResetCars", [&yard] { yard.ResetCars(); });
}

}  // namespace

void BuildRentalScene(Node& scene) {
    // Read from the file on the first visit only; later visits use the same list.
    static const auto rentOptions = ReadDataFile<std::vector<meta::RentReward>>("rents.json");
    scene.AddChild("GameSetup").Add<core::GameSetup>().currencyVisualDatas = RewardIcons();
    AddAds(scene);
    AddLand(scene);

    runner::PlayerController& player = AddCharacter(scene);
    // The character's parent is switched off, and with it everything beneath, so the yard opens
    // without the character.
    player.node().parent()->SetActive(false);

    auto& yard = scene.AddChild("Yard").Add<RentalAreaManager>();
    // The function itself is passed, for the manager to call when it needs a spot.
    yard.spotTemplate = BuildSpot;
    yard.carTemplates = CarTemplates();
    yard.rewards = rentOptions;
    yard.playerController = player;
    yard.hoseController = player.hoseController;
    yard.cameraScroll = AddCameras(scene, player.node());
    // The close button, the hints and the testers' tools all refer to the manager, so they come
    // after it.
    AddScreens(scene, yard);
    ListYardTools(yard);
}

}  // namespace sudsway::content
