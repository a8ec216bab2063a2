#include "app/game.h"

#include "ads/mediation/tamber_ads_load.h"
#include "app/ads_setup.h"
#include "app/publisher_setup.h"
#include "content/scenes/boot_scene.h"
#include "content/scenes/level_scene.h"
#include "core/flow/game_manager.h"
#include "core/tamber_time.h"
#include "platform/services/haptics.h"
#include "platform/storage/prefs_store.h"
#include "sdk/adapters.h"

namespace sudsway::app {

std::unique_ptr<App> MakeGame(const GameOptions& options) {
    auto app = std::make_unique<App>(AppConfig{
        .dataDir = options.dataDir,
        .seed = options.seed,
        .version = std::string(kVersion),
        .scenes = {{"BootScene", content::BuildBootScene}, {"LevelScene", content::BuildLevelScene}},
    });
    PrefsStore::Open();
    app->Provide<IClock>(options.clock);
    app->Provide<IEntropy>(options.entropy);
    app->Provide<IHapticDevice>(std::make_shared<LocalHapticDevice>());
    app->Provide<content::TestLevel>(options.testLevel);
    ProvidePublisher(*app, options.settings, options.publisher);
    ProvideAds(*app, options.settings, options.adScript);
    return app;
}

void StartGame(App& app) {
    app.Start(core::kBootScene);
    core::TamberTime::Create();
    sdk::RegisterServiceAdapters();
    ads::TamberAdsLoad::FirstSceneLoading();
}

}  // namespace sudsway::app
