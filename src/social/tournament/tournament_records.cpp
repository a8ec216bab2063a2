/*
 * Reads the two ids of a tournament run from a JSON object, ignoring other fields.
 */
#include "social/tournament/tournament_records.h"

#include "platform/text/json.h"

namespace sudsway::social {

void ReadJson(const Json& json, TournamentAndScheduleId& run) {
    if (!json.is_object()) throw JsonError("expected an object");
    for (const auto& [name, value] : json.items()) {
        // A null or missing id leaves the value that `run` already had.
        if (value.is_null()) continue;
        if (name == "id" || name == "tournament_id") ReadJson(value, run.tournamentId);
        if (name == "schedule_id") ReadJson(value, run.scheduleId);
    }
}

}  // namespace sudsway::social
