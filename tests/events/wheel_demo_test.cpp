/*
 * Starts the wheel demo with two scenes, a local publisher and scripted ads, then spins once and
 * waits for the claim to appear in the log.
 */
#include "wheel_demo/wheel_demo.h"

#include <gtest/gtest.h>

#include "app/ads_setup.h"
#include "app/publisher_setup.h"
#include "content/scenes/boot_scene.h"
#include "events/wheel/wheel_manager.h"
#include "platform/storage/prefs_store.h"
#include "playtest/finger.h"
#include "support/test_app.h"

namespace sudsway::demo {
namespace {

TEST(WheelDemo, SpinsForAVideoWithoutTheGame) {
    test::TestApp host({.scenes = {{"BootScene", content::BuildBootScene}, {"Demo", BuildWheelDemo}}});
    const app::Settings settings = app::LoadSettings({});
    // Publisher and ads are provided before Start, so they are in place when the first scene runs.
    app::ProvidePublisher(host.app, settings, std::make_shared<app::LocalPublisher>());
    app::ProvideAds(host.app, settings, std::make_shared<AdScript>());
    host.app.Start(0);

    ASSERT_TRUE(host.RunUntil([] { return playtest::FindButton("LetsGo"); }));
    // Raising the click event directly needs no pointer position.
    playtest::FindButton("LetsGo")->OnClick.Raise();
    host.Run(5);
    Scene::Find<events::WonderWheelManager>()->spinButton->OnClick.Raise();
    EXPECT_TRUE(host.RunUntil([&] { return host.log.Contains("Claimed "); }));
}

}  // namespace
}  // namespace sudsway::demo
