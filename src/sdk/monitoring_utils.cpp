/*
 * Averages the frame rate over stretches of about ten seconds, notes the level with each average,
 * and hands both lists over in Report with memory and battery readings.
 */
#include "sdk/monitoring_utils.h"

#include <cmath>

#include "platform/scene/per_run.h"
#include "platform/services/device.h"
#include "sdk/records/request_bodies.h"

namespace sudsway::sdk {
namespace {

constexpr float kSampleSeconds = 10;
constexpr std::size_t kMaxSamples = 360;

}  // namespace

MonitoringUtils& MonitoringUtils::GetInstance() {
    static const PerRun<MonitoringUtils> instance;
    return *instance;
}

void MonitoringUtils::CountFrame(float seconds) {
    ++sampleFrames_;
    sampleSeconds_ += seconds;
    if (sampleSeconds_ < kSampleSeconds) return;

    // 360 samples of 10 seconds cover an hour; after that, samples are dropped until Report
    // empties the lists. Both lists grow together, so equal indexes belong to one sample.
    if (fpsLogs_.size() < kMaxSamples) {
        // 600 frames in 10 seconds give 60.
        fpsLogs_.push_back(std::round(static_cast<float>(sampleFrames_) / sampleSeconds_));
        levelLog_.push_back(currentLevel_.level);
    }
    sampleFrames_ = 0;
    sampleSeconds_ = 0;
}

void MonitoringUtils::Report(MonitoringData& data) {
    IDevice& device = IDevice::Current();
    data.fpsLogs = std::exchange(fpsLogs_, {});
    data.currentLevelLog = std::exchange(levelLog_, {});
    data.systemMemory = device.info().systemMemoryMb;
    data.memoryUsage = device.MemoryUsageMb();
    data.memoryUsagePercentage = data.systemMemory > 0 ? 100 * data.memoryUsage / data.systemMemory : 0;
    data.sessionStartBatteryLevel = sessionStartBatteryLevel;
    data.sessionEndBatteryLevel = sessionEndBatteryLevel;
}

}  // namespace sudsway::sdk
