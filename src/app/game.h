#pragma once

#include <filesystem>
#include <memory>

#include "app/local_publisher.h"
#include "app/settings.h"
#include "content/scenes/test_level.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/services/local/ad_script.h"
#include "platform/text/hashes.h"

namespace sudsway::app {

inline constexpr std::string_view kVersion = "3.5.0";

/// What a run of the game is given from outside. The defaults are those of a player's machine.
struct GameOptions {
    Settings settings;
    std::filesystem::path dataDir;
    std::uint64_t seed = 0;
    std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    /// Null: ids come from the system.
    std::shared_ptr<IEntropy> entropy;
    /// Answers in place of a server when the settings name none.
    std::shared_ptr<LocalPublisher> publisher = std::make_shared<LocalPublisher>();
    std::shared_ptr<content::TestLevel> testLevel = std::make_shared<content::TestLevel>();
    /// Null: an ad waits for the player.
    std::shared_ptr<AdScript> adScript;
    /// The run opens as if by a tap on the latest notification that fell due while the game was closed.
    bool fromNotification = false;
};

/// The game's App, with its scenes and services, not yet started. Throws DataFolderInUse.
std::unique_ptr<App> MakeGame(const GameOptions& options);
/// Opens the boot scene and starts what runs from then on.
void StartGame(App& app);

}  // namespace sudsway::app
