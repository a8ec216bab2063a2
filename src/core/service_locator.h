#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/per_run.h"

namespace sudsway::core {

/// The services of the level scene by interface, for objects that hold no reference to the scene.
/// An interface names itself in a `kServiceName`.
class ServiceLocator {
public:
    static ServiceLocator& Current();
    /// Starts a new, empty registry.
    static void Initialize() { Current() = {}; }

    /// A second service for one interface is logged and ignored.
    template <typename T>
    void Register(T& service) {
        Add(T::kServiceName, dynamic_cast<Object&>(service));
    }

    /// Logs and throws when there is none.
    template <typename T>
    T& Get() const {
        return dynamic_cast<T&>(Find(T::kServiceName));
    }

private:
    void Add(std::string_view name, Object& service);
    Object& Find(std::string_view name) const;

    std::map<std::string_view, Ref<Object>> services_;
};

}  // namespace sudsway::core
