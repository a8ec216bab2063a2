#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/event.h"
#include "platform/scene/sequence.h"
#include "sdk/params.h"

namespace sudsway::sdk {

/// The game's door to the publisher. Nothing here blocks or fails; without a VellumCore nothing is sent.
class Vellum {
public:
    /// The level of an event that belongs to none.
    static constexpr int kNoLevel = -1;

    /// Raised by LevelCompleted, after its event is queued.
    static inline StaticEvent<> OnLevelCompleted;

    static void Init();

    /// An empty id stands for that of the level last started.
    static void Event(std::string_view type, int level, const Params& parameters = {},
                      std::string_view originalLevelId = {});
    static void LevelStarted(int level, std::string_view originalLevelId, const Params& parameters = {});
    static void LevelCompleted(int level, std::string_view originalLevelId, const Params& parameters = {});
    static void Transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                            std::string_view source);
    static void AdEventV2(std::string_view type, std::string_view json);

    static void RequestRateUs(int level, std::string_view source);
    /// Mends the audio output that an ad may have left broken, when the publisher has switched that on.
    static Sequence ResetSoundWithDelay();

    /// Opens the privacy view.
    static void ShowSettingsView();
    /// Does nothing while the device has a network.
    static void ShowNetworkOfflineDialog();
};

}  // namespace sudsway::sdk
