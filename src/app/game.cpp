/*
 * Assembles a run of the game in two stages. MakeGame builds the App from the options, opens the
 * preferences and registers the services, and StartGame then opens the boot scene. The start-up
 * hooks hang on the scene change, so they run from inside App::Start and not from MakeGame.
 */
#include "app/game.h"

#include "ads/mediation/tamber_ads_load.h"
#include "app/ads_setup.h"
#include "app/publisher_setup.h"
#include "content/scenes/boot_scene.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/rental_scene.h"
#include "content/screens/dialogs/notification_banner.h"
#include "core/debug/debug_options.h"
#include "core/flow/game_manager.h"
#include "core/tamber_time.h"
#include "platform/services/haptics.h"
#include "platform/services/local/local_notifications.h"
#include "platform/storage/prefs_store.h"
#include "sdk/adapters.h"

namespace sudsway::app {
namespace {

/// Runs when the boot scene has woken and not yet started: the SDK ignores an adapter that comes any later.
void RunStartUpHooks() {
    core::TamberTime::Create();
    sdk::RegisterServiceAdapters();
    ads::TamberAdsLoad::FirstSceneLoading();
    core::DebugOptions::OnStartup();
}

}  // namespace

std::unique_ptr<App> MakeGame(const GameOptions& options) {
    auto app = std::make_unique<App>(AppConfig{
        .dataDir = options.dataDir,
        .seed = options.seed,
        .version = std::string(kVersion),
        .scenes = {{"BootScene", content::BuildBootScene},
                   {"LevelScene", content::BuildLevelScene},
                   {"RentalScene", content::BuildRentalScene}},
    });
    PrefsStore::Open();
    app->Provide<IClock>(options.clock);
    app->Provide<IEntropy>(options.entropy);
    app->Provide<IHapticDevice>(std::make_shared<LocalHapticDevice>());
    app->Provide<content::TestLevel>(options.testLevel);
    app->Provide<INotifications>(
        std::make_shared<LocalNotifications>(content::ShowNotificationBanner, options.fromNotification));
    ProvidePublisher(*app, options.settings, options.publisher);
    ProvideAds(*app, options.settings, options.adScript);
    return app;
}

void StartGame(App& app) {
    // Subscribed before Start, or the change to the boot scene would pass unheard. The handler
    // refers to the App, so it must not run once the App is gone.
    Scene::OnActiveSceneChanged.Subscribe(&app, [&app] {
        // The count is 1 for the first scene only. When the level scene follows, it is higher, and
        // the adapters are not registered a second time.
        if (app.scene().loadCount() == 1) RunStartUpHooks();
    });
    app.Start(core::kBootScene);
}

}  // namespace sudsway::app
