#pragma once

#include <string>
#include <vector>

#include "level/collectables/collectable_service.h"
#include "platform/scene/node.h"

namespace sudsway::level {

struct CollectableItemData {
    /// The kTypeName of what it makes.
    std::string id;
    TemplateOf<ICollectable> collectable;
};

/// Flies collectables on the HUD's dynamic canvas and destroys them when they arrive.
class CollectableManager final : public Component, public ICollectableService {
public:
    std::vector<CollectableItemData> items;

    using ICollectableService::Collect;
    void Collect(std::string_view typeName, Flight flight) override;

    /// A new one from the first item of that id. Logs and gives null when there is none.
    ICollectable* GetCollectable(std::string_view id) const;
    template <typename T>
    ICollectable* GetCollectable(std::string_view name = {}) const {
        return GetCollectable(name.empty() ? T::kTypeName : name);
    }
};

}  // namespace sudsway::level
