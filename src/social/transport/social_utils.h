#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/http.h"
#include "platform/text/json_record.h"

namespace sudsway::social {

/// The body of every refusal, of tournaments or not.
struct TournamentErrorResponse {
    std::int64_t ErrorCode = 0;
    std::string Message;

    /// The code and the message in one line.
    std::string ToString() const;
    void Fields(FieldVisitor& v);
};

class SocialUtils {
public:
    /// Code 0 for a refusal without a body, and -1 for one that cannot be read.
    static TournamentErrorResponse GetTournamentErrorResponse(const HttpResponse& request);

    /// Nothing for an empty text or null. Throws JsonError, whose message never quotes the text and so may be logged.
    template <typename T>
    static std::optional<T> Parse(std::string_view text) {
        std::optional<T> value;
        ReadText(text, [&](const Json& json) { platform::ReadJson(json, value); });
        return value;
    }

private:
    static void ReadText(std::string_view text, const std::function<void(const Json&)>& read);
};

}  // namespace sudsway::social
