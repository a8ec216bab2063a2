/*
 * Sends a single bulge along a hose by tweening the pump's time over one second.
 */
#include "runner/hose/hose.h"

#include "platform/tween/tween.h"

namespace sudsway::runner {

void HosePump::PumpManually(std::function<void()> halfway) {
    time = customTimeStart;
    const Tween pulse = TweenField(*this, time, customTimeStartEnd, 1).SetEase(Ease::InOutSine);
    pulse.OnUpdate(this, [pulse, pending = std::make_shared<std::function<void()>>(std::move(halfway))] {
        // The exchange empties the callback before calling it, so it runs once, on the first
        // update past the half.
        if (*pending && pulse.elapsedShare() > 0.5f) std::exchange(*pending, nullptr)();
    });
}

}  // namespace sudsway::runner
