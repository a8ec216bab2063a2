/*
 * Parses JSON replies, and reads refusals so that a JsonError becomes an error record with code
 * -1.
 */
#include "social/transport/social_utils.h"

#include <fmt/format.h>

#include "platform/text/json.h"
#include "platform/text/strings.h"

namespace sudsway::social {

std::string TournamentErrorResponse::ToString() const {
    return fmt::format("Error {}: {}", ErrorCode, Message);
}

void TournamentErrorResponse::Fields(FieldVisitor& v) {
    v("error_code", ErrorCode);
    v("msg", Message);
}

TournamentErrorResponse SocialUtils::GetTournamentErrorResponse(const HttpResponse& request) {
    try {
        // Parse gives nothing for a blank body or a JSON null, and both end as code 0.
        return Parse<TournamentErrorResponse>(request.body).value_or(TournamentErrorResponse{0, "Error code is null"});
    } catch (const JsonError& error) {
        return {-1, fmt::format("Error parsing response, error: {}", error.what())};
    }
}

void SocialUtils::ReadText(std::string_view text, const std::function<void(const Json&)>& read) {
    // Blank text is no error: `read` is not called, and the value in Parse stays empty.
    if (IsBlank(text)) return;
    const std::optional<Json> json = ParseJson(text);
    if (!json) throw JsonError("The text is not valid JSON.");
    read(*json);
}

}  // namespace sudsway::social
