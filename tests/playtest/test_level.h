#pragma once

#include <memory>
#include <vector>

#include "content/object_ids.h"
#include "level/format/level_text.h"
#include "level/format/object_records.h"
#include "playtest/session.h"

namespace sudsway::playtest {

/// A small level for a test: a long runway, whatever is put on it, and a finish line.
class TestLevel {
public:
    template <typename Record>
    Record& Put(content::ObjectId id, Vec3 position) {
        auto& record = static_cast<Record&>(*records_.emplace_back(std::make_unique<Record>()));
        record.objectId = id;
        record.Position = position;
        record.Scale = Vec3{1};
        return record;
    }

    std::string Text(float finishZ);

    /// Boots `session` on this level, with the built-in defaults and `remote` as its remote values.
    void Boot(Session& session, float finishZ = 200,
              const std::vector<std::pair<std::string, std::string>>& remote = {});
    /// Starts the level, and runs until the character is past `z`.
    void RunPast(Session& session, float z) const;

private:
    std::vector<std::unique_ptr<level::LevelObjectData>> records_;
};

}  // namespace sudsway::playtest
