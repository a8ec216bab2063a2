/*
 * Drives the debug console and the debug panel in a played session, then checks what they changed:
 * saved values, objects in the scene, the clipboard or picture files. Console options are used by
 * name, while the panel is worked by simulated taps and keys. The fixture's Boot turns both on
 * through a remote value, so a session booted without it has neither. Options that reload the
 * scene need a wait before their result is read.
 */
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "core/debug/debug_actions.h"
#include "core/debug/debug_options.h"
#include "core/flow/game_manager.h"
#include "core/layers.h"
#include "core/save/player_data.h"
#include "core/tools/color_setters.h"
#include "meta/rental/rentable_car_data.h"
#include "platform/desktop/clipboard.h"
#include "platform/desktop/debug_console.h"
#include "platform/effects/particle_system.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/scene/time.h"
#include "platform/ui/input_field.h"
#include "playtest/finger.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/test_level.h"
#include "runner/player/forward_movement.h"

namespace sudsway::core {
namespace {

using playtest::Session;

/// Width and height, from a PNG's header.
glm::ivec2 PictureSize(const std::filesystem::path& file) {
    // In a PNG the width fills bytes 16 to 19 and the height bytes 20 to 23, highest byte first.
    // Only the lower two of each are read, enough for sizes up to 65535: a height of 640 is 2 << 8
    // | 128. A file that can't be opened leaves the header at zero and gives 0 x 0, which matches
    // no expected size.
    unsigned char header[24] = {};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    return {header[18] << 8 | header[19], header[22] << 8 | header[23]};
}

class DebugTest : public testing::Test {
protected:
    // The saved level counts from 0, so 4 is shown as level 5. It is set after the app is asked
    // for and before the level boots, so that the boot finds it.
    void Boot(int savedLevel = 0) {
        session.app();
        PlayerData::CurrentLevel.Set(savedLevel);
        playtest::TestLevel().Boot(session, 40, {{"sr_debugger_active", "true"}});
    }

    void Tap(std::string_view button) { playtest::Tap(session, button); }

    // Replaces the text of a panel row. The tap gives the field focus, then one backspace is
    // queued for each old character, followed by the new text. The keys wait in the queue until
    // the step, so the field's length doesn't shrink under the loop.
    void Type(const std::string& row, const std::string& text) {
        auto& field = Scene::Current().root().Find(row + " Number")->Require<InputField>();
        playtest::TapAt(session, field.node().position());
        for (std::size_t i = 0; i < field.text().size(); ++i) Input::QueueKey({KeyStroke::Kind::Backspace});
        Input::QueueKey({KeyStroke::Kind::Text, text});
        session.Step();
    }

    // Options that act like buttons are used in the same way as those that hold a number; the
    // default of 1 serves as the press. The short wait lets the game run before the result is
    // read.
    void Use(std::string_view option, double value = 1) {
        DebugConsole::SetValue(option, value);
        session.Wait(0.05);
    }

    // Counts loads from the moment of the call, so call it right after the action, before the
    // reload has happened; a reload already done would be missed and the wait would run out.
    void WaitForReload() {
        const int loads = Scene::Current().loadCount();
        session.Until([&] { return Scene::Current().loadCount() > loads; }, "the reload", 2);
        session.Wait(1);
    }

    Session session{{.width = 90, .height = 160}};
};

TEST_F(DebugTest, PlayersGetNeitherPanelNorConsole) {
    // Boots the test level directly, without the remote value that the fixture's Boot sets.
    playtest::TestLevel().Boot(session);
    EXPECT_FALSE(DebugActions::instance);
    EXPECT_FALSE(DebugConsole::IsInitialized());
    EXPECT_FALSE(playtest::FindButton("Debug"));
    Use("NextHose");
    EXPECT_EQ(PlayerData::HoseSkinLevel(), 0);
}

TEST_F(DebugTest, LoadLevelCompletesTheLevelEntered) {
    Boot(4);
    EXPECT_EQ(DebugConsole::Value("Level"), 5);
    DebugConsole::Trigger("LoadLevel");
    WaitForReload();
    EXPECT_EQ(PlayerData::LevelNumber(), 6);
    EXPECT_EQ(DebugActions::instance->CurrentLevel, 6);
    // The console keeps the number that was entered, while the game itself has moved on to level
    // 6.
    EXPECT_EQ(DebugConsole::Value("Level"), 5);
}

TEST_F(DebugTest, EachStepOfTheConsoleMovesItsOwnSavedValue) {
    Boot();
    // The rows run in order on one save, so each expects what the earlier ones left behind. A step
    // back from 0 stays at 0. The upgrades start at 1, which is why one step makes 2.
    const std::tuple<const char*, SavedInt, int> cases[] = {
        {"PreviousWasher", PlayerData::PressureWasherUpgradeLevel, 0},
        {"NextWasher", PlayerData::PressureWasherUpgradeLevel, 1},
        {"PreviousWasher", PlayerData::PressureWasherUpgradeLevel, 0},
        {"NextHose", PlayerData::HoseSkinLevel, 1},
        {"PreviousHose", PlayerData::HoseSkinLevel, 0},
        {"NextLiquid", PlayerData::LiquidColorUpgradeLevel, 1},
        {"PreviousLiquid", PlayerData::LiquidColorUpgradeLevel, 0},
        {"PreviousHand", PlayerData::CurrentHandSkin, 0},
        {"NextHand", PlayerData::CurrentHandSkin, 1},
        {"PreviousHand", PlayerData::CurrentHandSkin, 0},
        {"UpgradePower", PlayerData::PowerUpgradeLevel, 2},
        {"UpgradeSpeed", PlayerData::RateUpgradeLevel, 2},
        {"UpgradeRange", PlayerData::WidthUpgradeLevel, 2},
        {"UpgradeIncome", PlayerData::IncomeUpgradeLevel, 2},
    };
    for (const auto& [option, saved, expected] : cases) {
        Use(option);
        EXPECT_EQ(saved(), expected) << option;
    }
}

TEST_F(DebugTest, ConsoleValuesReachTheGameWithinBounds) {
    Boot();
    playtest::StartLevel(session);
    session.Wait(0.5);
    std::vector<std::string> changed;
    DebugOptions::Current->PropertyChanged.Subscribe(&session.app(),
                                                     [&](std::string_view name) { changed.emplace_back(name); });
    Use("GameSpeed", 1e30);
    EXPECT_EQ(Time::Scale(), 20);
    // Not a number is refused outright: the list of changes checked below holds GameSpeed once,
    // for the huge value that was cut to 20.
    Use("GameSpeed", std::nan(""));
    Use("CleaningMovementSpeed", -100);
    const auto* movement = Scene::Find<runner::ForwardMovement>();
    // Even -100 must leave the player moving forward while cleaning, or a level could never be
    // finished.
    EXPECT_GT(movement->speed + movement->cleanAreaSpeedDecrease, 0);
    EXPECT_EQ(changed, (std::vector<std::string>{"GameSpeed", "CleaningMovementSpeed"}));
    Use("CleaningPoints", 70);
    EXPECT_EQ(PlayerData::CleanPoints().Value(), 70);
}

TEST_F(DebugTest, TypedNumbersLeaveTheSavePlayable) {
    Boot();
    Tap("Debug");
    // The panel counts hoses from 1 and the save from 0, so 3 is stored as 2. Numbers out of range
    // go to the nearest end: -40 to the first hose, 99999 to the last.
    for (const auto& [typed, hose] :
         {std::pair{"3", 2}, {"-40", 0}, {"99999", DebugActions::instance->hoseCount - 1}}) {
        Type("Hose", typed);
        Tap("Set Hose");
        EXPECT_EQ(PlayerData::HoseSkinLevel(), hose);
        EXPECT_EQ(DebugActions::instance->CurrentHose, hose + 1);
    }
    Type("Hand", "500");
    Tap("Set Hand");
    EXPECT_EQ(PlayerData::CurrentHandSkin(), PlayerData::SkinCount - 1);
    Type("Level", "-7");
    Tap("Set Level");
    WaitForReload();
    // The restart makes the game live with what was saved. Finishing one level then gives 1, so -7
    // must have been stored as level 0.
    session.Restart();
    playtest::PlayLevels(session, 1, playtest::Style::Idle);
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
}

TEST_F(DebugTest, PanelHidesTheUiButNotItselfAndErasesTheSave) {
    Boot(2);
    Tap("Debug");
    Tap("HUD");
    EXPECT_FALSE(playtest::ShowsText("Level 3"));
    EXPECT_TRUE(playtest::ShowsText("Drag to start"));
    // A half-faded HUD is brought back to full by the button, not hidden.
    DebugActions::instance->sceneObjects.hud->alpha = 0.5f;
    Tap("HUD");
    EXPECT_EQ(DebugActions::instance->sceneObjects.hud->alpha, 1);
    Tap("All UI");
    EXPECT_FALSE(playtest::ShowsText("Drag to start"));

    // This tap comes after all UI was hidden, so it shows that the panel still takes input. The
    // level of 1 at the end shows that the erased save took this upgrade with it.
    Tap("+Power");
    Tap("Erase save");
    WaitForReload();
    EXPECT_TRUE(playtest::ShowsText("Level 1"));
    EXPECT_EQ(DebugActions::instance->sceneObjects.powerUpgrade->Level, 1);
}

TEST_F(DebugTest, InTheYardThePanelsOptionsSaySoAndTheYardsOwnWork) {
    const test::LogCapture log;
    playtest::RunScript(session, R"(remote sr_debugger_active true
        remote rental_area_enabled true
        remote DailyLoginActive false
        pref int CurrentLevel 3
        pref string rentable_cars_json [{"id":0,"isDirty":true}]
        boot
        tap Rental
        until Rental Yard
        wait 1)");
    for (const char* option : {"NextHose", "NextHand", "UpgradePower"}) Use(option);
    EXPECT_EQ(log.Count("NextHose works only in a level"), 1);
    EXPECT_EQ(PlayerData::HoseSkinLevel(), 0);
    EXPECT_EQ(PlayerData::PowerUpgradeLevel(), 1);
    const float money = PlayerData::Money().Value();
    Use("AddMoney");
    EXPECT_EQ(PlayerData::Money().Value(), money + 437);

    Use("ExportRewards");
    EXPECT_THAT(Clipboard::Text(), testing::HasSubstr("\"duration\""));
    // Taken before the option is used, because the reload may already happen during the short wait
    // inside Use, too early for WaitForReload to notice.
    const int loads = Scene::Current().loadCount();
    Use("ResetCars");
    session.Wait(1);
    EXPECT_GT(Scene::Current().loadCount(), loads);
    EXPECT_FALSE(PlayerData::RentableCars().at(0).isDirty);

    // Entering the number alone does nothing yet; LoadLevel then completes level 9 and leaves the
    // yard for the level scene at level 10.
    DebugConsole::SetValue("Level", 9);
    Use("LoadLevel");
    session.Wait(1);
    EXPECT_EQ(Scene::Current().buildIndex(), kLevelScene);
    EXPECT_EQ(PlayerData::LevelNumber(), 10);
    EXPECT_TRUE(DebugActions::instance);
}

TEST_F(DebugTest, SettersHoldTheirValuesOnTheScene) {
    Boot();
    // The material is held by reference to follow later edits, but the colour is copied, so that
    // the reset can be compared with what was there at first.
    const Material& runway = Scene::Find<level::PlatformMesh>()->meshRenderer->material;
    const Color found = runway.color;
    for (const char* option : {"TuneColors", "TuneCameras", "DrawFarDetails", "WashingCamera.Activate"}) Use(option);

    Use("Sky.R", 0.25);
    EXPECT_EQ(Environment::Current().skyColor.r, 0.25f);
    Use("Runway.Floor.G", 0.25);
    EXPECT_EQ(runway.color.g, 0.25f);
    Use("Runway.ToggleFlat");
    EXPECT_FALSE(runway.texture);
    // The second toggle brings the texture back; the green channel stays at 0.25 until the colours
    // are reset.
    Use("Runway.ToggleFlat");
    Use("Runway.ResetColors");
    EXPECT_TRUE(runway.texture);
    EXPECT_EQ(runway.color.g, found.g);

    Use("Water.R", 0.75);
    Use("Water.UseSelectedColor");
    // Changing the hose afterwards checks that the selected water colour is held and not replaced
    // by the new hose's look.
    Use("NextHose");
    EXPECT_EQ(Scene::Find<runner::HoseWater>(Search::IncludeInactive)->mainWaterParticle->startColor.r, 0.75f);

    Use("WashingCamera.FOV", 30);
    // A far plane behind the camera would leave nothing to draw, so the value has to be kept
    // beyond the near plane.
    Use("WashingCamera.FarClipDistance", -5);
    session.Wait(1);
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 30);
    EXPECT_GT(Camera::Main()->farPlane, Camera::Main()->nearPlane);
    EXPECT_EQ(Camera::Main()->layerDistances[layer::kDetail], 1200);
}

TEST_F(DebugTest, ExportsCopyTheLevelsTunedListsAsTheirFilesReadThem) {
    Boot();
    Use("ExportDirtMaterialList");
    EXPECT_THAT(Clipboard::Text(), testing::HasSubstr(R"("ColorHex": "6B4A2BFF")"));
    Use("ExportFastForwardOptions");
    EXPECT_THAT(Clipboard::Text(), testing::HasSubstr(R"("SpeedMultiplier": 2)"));
}

TEST_F(DebugTest, StudiosSaveAPictureOfEachSubjectAndGiveTheViewBack) {
    const std::filesystem::path folder = session.app().config().dataDir;
    // A home without a desktop. Each test is a process of its own.
    setenv("HOME", folder.c_str(), 1);
    Boot();
    const Camera* camera = Camera::Main();
    for (const char* option : {"TakeFloorScreenshots", "TakeDirtScreenshots", "TakeWasherScreenshots"}) {
        Use(option);
        // The studios look through a camera of their own. Waiting for the level's camera to be the
        // main one again keeps the next studio from starting before this one is done.
        session.Until([&] { return Camera::Main() == camera; }, option, 5);
    }
    for (const char* name : {"Floor_0.png", "Floor_40.png", "Dirt_0.png", "Dirt_30.png"})
        EXPECT_EQ(PictureSize(folder / name), glm::ivec2(90, 160)) << name;
    // Floors and dirt are taken at the session's 90 x 160, washers at a size of their own. Washer
    // pictures are numbered from 1, so there must be no Washer_0.
    EXPECT_EQ(PictureSize(folder / "Washer_1.png"), glm::ivec2(360, 640));
    EXPECT_FALSE(std::filesystem::exists(folder / "Washer_0.png"));
}

}  // namespace
}  // namespace sudsway::core
