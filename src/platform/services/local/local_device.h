#pragma once

#include "platform/services/device.h"
#include "platform/services/local/call_record.h"

namespace sudsway::platform {

/// A plain phone that tells nothing about the machine it stands on. Its ids follow from the App's seed and the time of
/// the first start, and are kept in the data folder.
class LocalDevice final : public IDevice, public CallRecord {
public:
    bool connected = true;
    float batteryLevel = 1;
    int memoryUsageMb = 128;
    std::optional<std::string> launchLink;

    LocalDevice() : CallRecord("device") {}

    const DeviceInfo& info() override;
    bool IsConnected() const override { return connected; }
    float BatteryLevel() const override { return batteryLevel; }
    int MemoryUsageMb() const override { return memoryUsageMb; }
    void OpenInBrowser(std::string_view url) override;
    void ResetAudioOutput() override { Record("ResetAudioOutput"); }
    std::optional<std::string> TakeLaunchLink() override { return std::exchange(launchLink, std::nullopt); }

private:
    std::optional<DeviceInfo> info_;
};

}  // namespace sudsway::platform
