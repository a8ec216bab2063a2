/*
 * Logs a saved or remote JSON text that failed to parse, under its name.
 */
#include "core/save/save_load_system.h"

#include "platform/log.h"

namespace sudsway::core {

void LogUnreadable(std::string_view name, std::string_view reason) {
    Log::Error("The value of \"{}\" cannot be read and is ignored: {}", name, reason);
}

}  // namespace sudsway::core
