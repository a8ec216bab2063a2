/*
 * Pays one unit of money for a pickup the first time it is collected, and switches its collider on
 * or off at once or after a delay.
 */
#include "level/collectables/collectable.h"

#include "core/save/player_data.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace sudsway::level {

void Collectable::Collect() {
    if (std::exchange(isCollected_, true)) return;
    CompleteTweens(node());
    core::PlayerData::AddMoney(1, "collectable");
    OnCollect.Raise(node());
}

void Collectable::SetInteractable(bool interactable) {
    collider->SetEnabled(interactable);
}

void Collectable::SetInteractable(float delay) {
    Invoke(delay, [this] { SetInteractable(); });
}

}  // namespace sudsway::level
