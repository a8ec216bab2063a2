/*
 * Finds the App's device and fills an empty service slot with a LocalDevice, which later calls
 * then share.
 */
#include "platform/services/device.h"

#include "platform/scene/app.h"
#include "platform/services/local/local_device.h"

namespace sudsway::platform {

IDevice& IDevice::Current() {
    std::shared_ptr<IDevice>& device = App::ServiceSlot<IDevice>();
    if (!device) device = std::make_shared<LocalDevice>();
    return *device;
}

}  // namespace sudsway::platform
