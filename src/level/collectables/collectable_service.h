#pragma once

#include <functional>
#include <string_view>

#include "platform/math.h"
#include "platform/ui/sprite.h"

namespace sudsway::level {

/// Something that flies across the HUD. A kind of collectable names its template in a `kTypeName`.
class ICollectable {
public:
    using Callback = std::function<void(ICollectable&)>;

    /// Seconds before it leaves for the end.
    float Delay = 0;
    bool AutoDestruct = false;

    virtual ~ICollectable() = default;

    virtual void SetPosition(Vec3 position) = 0;
    /// Starts the flight. `initialized` is optional.
    virtual void Initialize(Vec3 start, Vec2 end, float scale, Callback completed, Callback initialized) = 0;
    virtual void SetIcon(Sprite sprite) = 0;
    virtual void ChangeEndValue(Vec2 end) = 0;
    virtual Node& gameObject() = 0;
};

/// Makes collectables and sends them flying.
class ICollectableService {
public:
    static constexpr std::string_view kServiceName = "ICollectableService";

    /// Each callback is optional and called once at most.
    struct Flight {
        /// On the screen.
        Vec3 start{0}, end{0};
        float scale = 1;
        ICollectable::Callback completed, created, initialized;
    };

    virtual ~ICollectableService() = default;

    virtual void Collect(std::string_view typeName, Flight flight) = 0;

    template <typename T>
    void Collect(Flight flight) {
        Collect(T::kTypeName, std::move(flight));
    }
};

}  // namespace sudsway::level
