/*
 * Fades the wash progress in when a floor or car wash begins and hides it at once when the wash is
 * done. Awake ties the start and end events of the runner and of the cars to Show, which holds all
 * the display logic.
 */
#include "level/dirt/dirty_area_clear_counter.h"

#include "meta/cars/washable_car.h"
#include "meta/rental/rental_car_spot.h"
#include "platform/effects/paint.h"
#include "platform/ui/canvas.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {

void DirtyAreaClearCounter::Awake() {
    using runner::PlayerController;
    PlayerController::OnDirtAreaStarted.Subscribe(this, [this] { Show(true); });
    PlayerController::OnDirtAreaCompleted.Subscribe(this, [this] { Show(false); });
    PlayerController::OnCarWashReached.Subscribe(this, [this] { Show(true); });
    meta::RentalCarSpot::OnManualWashStarted.Subscribe(this, [this] { Show(true); });
    meta::WashableCar::CarWashed.Subscribe(this, [this] { Show(false); });
    meta::WashableCar::RentalCarWashed.Subscribe(this, [this] { Show(false); });
}

void DirtyAreaClearCounter::Show(bool show) {
    if (channelCounter) channelCounter->node().SetActive(show);
    // A fade that is still running would go on raising the alpha after a hide has set it to 0.
    KillTweens(*cg);
    if (show) {
        TweenFade(*cg, 1, 0.3f).SetEase(Ease::InOutSine);
    } else {
        cg->alpha = 0;
    }
}

}  // namespace sudsway::level
