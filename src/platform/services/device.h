#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fwd.h"

namespace sudsway::platform {

struct DeviceInfo {
    std::string uniqueId;
    std::string advertisingId;
    std::string model;
    std::string operatingSystem;
    std::string cpuArchitecture;
    /// "en".
    std::string language;
    /// "en_US".
    std::string locale;
    std::string buildNumber;
    /// Unix milliseconds.
    std::int64_t firstInstallTime = 0;
    int systemMemoryMb = 0;
};

/// The device that the app runs on, a service of the App.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// The App's device, which is a LocalDevice unless another was provided.
    static IDevice& Current();

    virtual const DeviceInfo& info() = 0;
    virtual bool IsConnected() const = 0;
    /// 0 to 1.
    virtual float BatteryLevel() const = 0;
    virtual int MemoryUsageMb() const = 0;

    virtual void OpenInBrowser(std::string_view url) = 0;
    virtual void ResetAudioOutput() = 0;
    /// The link that brought the app to the front, once.
    virtual std::optional<std::string> TakeLaunchLink() = 0;
};

}  // namespace sudsway::platform
