/*
 * Builds a collectable from the first template with the given id and starts its flight, with an
 * arrival callback that destroys it before calling the caller's own. If the id is unknown, none of
 * the flight's callbacks run.
 */
#include "level/collectables/collectable_manager.h"

#include "meta/hud/ui.h"
#include "platform/log.h"

namespace sudsway::level {

ICollectable* CollectableManager::GetCollectable(std::string_view id) const {
    const auto item = std::ranges::find(items, id, &CollectableItemData::id);
    if (item != items.end()) return &item->collectable.Instantiate(meta::UI::GetDynamicCanvas());
    Log::Error("Cannot find collectable to generate.");
    return nullptr;
}

void CollectableManager::Collect(std::string_view typeName, Flight flight) {
    ICollectable* collectable = GetCollectable(typeName);
    if (!collectable) return;

    auto arrive = [completed = std::move(flight.completed)](ICollectable& arrived) {
        arrived.gameObject().Destroy();
        if (completed) completed(arrived);
    };
    collectable->gameObject().SetLocalScale(flight.scale);
    collectable->SetPosition(flight.start);
    collectable->Initialize(flight.start, flight.end, flight.scale, std::move(arrive), std::move(flight.initialized));
    // Called after Initialize, so the callback gets an object whose flight is already set up.
    if (flight.created) flight.created(*collectable);
}

}  // namespace sudsway::level
