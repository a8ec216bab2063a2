/*
 * Chooses the level list by the version that was first installed, and reads ints whose keys are
 * known only at run time.
 */
#include "core/remote_variables.h"

#include "core/save/player_data.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace sudsway::core {
namespace {

constexpr int kBuiltInLevels = 33;
constexpr RemoteOrder kLevelOrderOfOldInstalls{"level_index2", kBuiltInLevels};
constexpr RemoteOrder kLevelOrder{"level_index3", kBuiltInLevels};

/// Empty, and so older than any, when it does not parse. Vectors compare as versions do: 3.5 is below 3.5.0.
std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& piece : Split(text, '.')) {
        const std::optional<int> part = TryParseInt(piece);
        // A single unreadable part voids the whole version: 3.x gives an empty list, not {3}.
        if (!part) return {};
        parts.push_back(*part);
    }
    return parts;
}

}  // namespace

int RemoteVariables::GetIntValue(std::string_view name, int defaultVal) {
    return name.empty() ? defaultVal : RemoteInt{name, defaultVal}();
}

std::vector<int> RemoteVariables::level_no_list() {
    // The parts compare as numbers, so 3.10.0 is above 3.5.0 and 3.4.9 below it.
    return ParseVersion(PlayerData::InstallVersion()) >= std::vector{3, 5, 0} ? kLevelOrder()
                                                                              : kLevelOrderOfOldInstalls();
}

std::vector<int> RemoteVariables::default_level_no_list() {
    // Both lists have the same built-in length, so 0 to 32 is the default for old and new installs
    // alike.
    return kLevelOrder.BuiltIn();
}

}  // namespace sudsway::core
