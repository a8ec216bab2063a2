/*
 * Keeps one registry of services by interface name. Current gives the registry that Add fills and
 * Find searches, so a service must be registered before it is asked for.
 */
#include "core/service_locator.h"

#include <stdexcept>

#include "platform/log.h"

namespace sudsway::core {

ServiceLocator& ServiceLocator::Current() {
    static const PerRun<ServiceLocator> current;
    return *current;
}

void ServiceLocator::Add(std::string_view name, Object& service) {
    if (services_.emplace(name, service).second) return;
    Log::Error("Attempted to register service of type {} which is already registered with the ServiceLocator.", name);
}

Object& ServiceLocator::Find(std::string_view name) const {
    const auto entry = services_.find(name);
    // An entry whose Ref is empty counts as not registered.
    if (entry != services_.end() && entry->second) return *entry->second;
    const std::string message = fmt::format("{} not registered with ServiceLocator", name);
    Log::Error("{}", message);
    throw std::logic_error(message);
}

}  // namespace sudsway::core
