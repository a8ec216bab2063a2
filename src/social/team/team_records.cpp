/*
 * Turns StatOp into its JSON text and back, and looks up a member's stat by id; the free ReadJson
 * and WriteJson only forward to StatOpJsonConverter.
 */
#include "social/team/team_records.h"

#include <algorithm>

#include "platform/text/json.h"

namespace sudsway::social {

void StatOpJsonConverter::WriteJson(Json& json, StatOp value) {
    if (value != StatOp::Set && value != StatOp::Incr) throw std::out_of_range("value");
    json = value == StatOp::Set ? "set" : "incr";
}

StatOp StatOpJsonConverter::ReadJson(const Json& json) {
    return json == "set" ? StatOp::Set : StatOp::Incr;
}

void ReadJson(const Json& json, StatOp& value) {
    value = StatOpJsonConverter::ReadJson(json);
}

void WriteJson(Json& json, StatOp value) {
    StatOpJsonConverter::WriteJson(json, value);
}

const MemberStat* FindStat(const std::vector<MemberStat>& stats, std::string_view statMetaId) {
    // The pointer returned leads into the caller's vector, so it dangles once that vector is
    // resized or destroyed.
    const auto found = std::ranges::find(stats, statMetaId, &MemberStat::StatMetaId);
    return statMetaId.empty() || found == stats.end() ? nullptr : &*found;
}

}  // namespace sudsway::social
