#pragma once

#include <map>
#include <string>

#include "platform/scene/task.h"

namespace sudsway::sdk {

class VellumCore;

/// Texts that the publisher keeps for a player, with a copy on the device.
class PlayerStorage final : public Object {
public:
    using Values = std::map<std::string, std::string>;

    Values values;
    /// What the publisher has granted the player and the game has not handed out yet.
    Values pendingCollectibles;

    explicit PlayerStorage(VellumCore& core) : core_(core) {}

    /// Reads the device's copy and, when the publisher keeps one, waits briefly for that and for the collectibles.
    Sequence Load();
    /// Writes both copies, if the values have changed.
    void Save();

private:
    Task<Values> Fetch(std::string path);

    VellumCore& core_;
    Values savedValues_;
};

}  // namespace sudsway::sdk
