#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fwd.h"

namespace sudsway::sdk {

struct MonitoringData;

struct VellumLevel {
    int level = 0;
    /// The level's id.
    std::string original_level;
    /// When the level started, in Unix milliseconds.
    std::int64_t level_time = 0;
};

/// The level being played, and the readings that are reported at the end of a session.
class MonitoringUtils {
public:
    float sessionStartBatteryLevel = 0;
    float sessionEndBatteryLevel = 0;

    static MonitoringUtils& GetInstance();

    const VellumLevel& GetCurrentLevel() const { return currentLevel_; }
    void SetCurrentLevel(VellumLevel level) { currentLevel_ = std::move(level); }

    /// Adds a frame to the frame-rate log.
    void CountFrame(float seconds);
    /// Moves the readings into `data`.
    void Report(MonitoringData& data);

private:
    VellumLevel currentLevel_;
    std::vector<float> fpsLogs_;
    std::vector<int> levelLog_;
    int sampleFrames_ = 0;
    float sampleSeconds_ = 0;
};

}  // namespace sudsway::sdk
