/*
 * Assembles the scene in which a level is played, from builders that each add their own nodes.
 * Managers come first, then the level, the scenery and the player, and after them the screens and
 * tools. The builders called by BuildLevelScene share just the scene, while AddScreens passes what
 * one screen returns on to the next: the UI, the node shown during a run, the menu's columns and
 * the popup queue.
 */
#include "content/scenes/level_scene.h"

#include "content/data/catalogues.h"
#include "content/data/divisions.h"
#include "content/data/level_catalogue.h"
#include "content/models/profile_pictures.h"
#include "content/screens/battle_pass_screen.h"
#include "content/screens/booster_hud.h"
#include "content/screens/car_screens.h"
#include "content/screens/daily_login_screen.h"
#include "content/screens/debug_panel.h"
#include "content/screens/fast_forward_panel.h"
#include "content/screens/hud.h"
#include "content/screens/kit/kit.h"
#include "content/screens/leaderboard_screen.h"
#include "content/screens/level_complete_screen.h"
#include "content/screens/loading_screen.h"
#include "content/screens/menu.h"
#include "content/screens/offers/popup_queue.h"
#include "content/screens/overlays.h"
#include "content/screens/profile_screen.h"
#include "content/screens/reward_dialog_screen.h"
#include "content/screens/three_step_tutorial.h"
#include "content/screens/tutorial_screens.h"
#include "content/screens/washing_hud.h"
#include "content/screens/wheel_screen.h"
#include "content/sounds/game_sounds.h"
#include "content/templates/ads.h"
#include "content/templates/player.h"
#include "content/templates/runway.h"
#include "content/tools/content_tools.h"
#include "core/analytics/playtime_counter.h"
#include "core/flow/game_manager.h"
#include "core/flow/game_setup.h"
#include "core/popups/dialog.h"
#include "meta/hud/ui.h"
#include "meta/rental/game_notifications.h"

namespace sudsway::content {
namespace {

void AddManagers(Node& scene) {
    auto& setup = scene.AddChild("GameSetup").Add<core::GameSetup>();
    setup.currencyVisualDatas = RewardIcons();
    setup.tutorialGroups = TutorialGroups();
    setup.divisionVisualDatas = DivisionVisuals();
    // The same catalogue is asked three times, once for each type of icon, and each list goes to
    // its own field.
    setup.avatarDatas = ProfileIcons(meta::ProfileIconType::avatar);
    setup.borderDatas = ProfileIcons(meta::ProfileIconType::border);
    setup.backgroundDatas = ProfileIcons(meta::ProfileIconType::background);
    scene.AddChild("GameManager").Add<core::GameManager>();
    scene.AddChild("PlaytimeCounter").Add<core::PlaytimeCounter>();
    scene.AddChild("AudioManager", BuildAudioManager);
    scene.AddChild("GameNotifications").Add<meta::GameNotifications>();
    AddAds(scene);
    // The factory is given functions that build the dialogs, each listed under the dialog's type,
    // rather than finished dialogs. A new kind of dialog needs a line here.
    auto& dialogs = AddScreen(scene, "Dialogs", theme::kDialogOrder).Add<core::DialogFactory>();
    dialogs.Add<meta::RewardDialog>(BuildRewardDialog);
    dialogs.Add<core::ThreeStepTutorialDialog>(BuildThreeStepTutorial);
}

void AddScreens(Node& scene) {
    // The overlays come first because their UI is an argument of the HUD, the battle pass, the
    // leaderboard and the profile bar, and receives the rental button at the end.
    meta::UI& ui = AddOverlays(scene);
    // AddHud returns the node that the fast forward panel and the booster HUD are put under, so
    // both are shown and hidden along with it.
    Node& duringRun = AddHud(scene, ui);
    AddFastForwardPanel(duringRun);
    AddBoosterHud(duringRun, ui);
    AddWashingHud(scene);
    // The menu has to exist before the popups and buttons that take it or one of its columns.
    const MenuParts menu = AddMenu(scene);
    // The queue is made before the popups that it refers to, so its fields are filled in one by
    // one as these are built.
    core::PopupManager& popups = AddPopupQueue(scene, menu);
    popups.battlePassPopup = AddBattlePass(scene, menu, ui);
    popups.dailyLoginRewardManager = AddDailyLogin(scene);
    AddWheel(scene, menu.rightColumn);
    popups.leaderboardPopup = AddLeaderboard(scene, menu.rightColumn, ui);
    AddProfileBar(ui);
    ui.rentalAreaButton = AddRentalButton(menu.leftColumn);
    AddHighlighter(scene);
    AddCarWashHint(scene);
    AddCarSaleScreen(scene);
    AddLevelCompleteScreen(scene);
}

}  // namespace

void BuildLevelScene(Node& scene) {
    // No step here returns anything that a later one takes, so a link between two of them has to
    // be made at run time and not through arguments.
    AddManagers(scene);
    scene.AddChild("LevelManager", BuildLevelManager);
    AddScenery(scene);
    AddPlayer(scene);
    AddScreens(scene);
    AddDebugPanel(scene);
    AddContentTools(scene);
    AddLoadingScreen(scene);
}

}  // namespace sudsway::content
