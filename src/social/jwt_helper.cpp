/*
 * Makes a signed token from a user id, a game id and an optional social id. The claims become
 * JSON, header and claims are encoded and joined by a dot, and the signature over that text is
 * appended as the third part.
 */
#include "social/jwt_helper.h"

#include "platform/text/date_time.h"
#include "platform/text/hashes.h"
#include "platform/text/json_record.h"

namespace sudsway::social {
namespace {

constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";
constexpr std::int64_t kLifetimeSeconds = 360 * 24 * 60 * 60;

struct Claims {
    std::string subject;
    std::string issuer;
    std::int64_t issuedAt = 0;
    std::int64_t expiresAt = 0;
    std::optional<std::string> socialId;

    void Fields(FieldVisitor& v) {
        v("sub", subject);
        v("iss", issuer);
        v("iat", issuedAt);
        v("exp", expiresAt);
        v.OmitNull("social_id", socialId);
    }
};

}  // namespace

std::string JwtHelper::GenerateJwtToken(std::string_view userId, std::string_view gameId, std::string_view gameSecret,
                                        std::string_view socialId) {
    if (userId.empty() || gameId.empty()) throw std::invalid_argument("A token needs a user id and a game id.");

    // The clock is read once, so the expiry is exactly 31,104,000 seconds after the issue time.
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    Claims claims{std::string(userId), std::string(gameId), now, now + kLifetimeSeconds};
    // An empty id leaves the member null, and the claim is then left out of the JSON.
    if (!socialId.empty()) claims.socialId = socialId;

    // The signature covers these exact characters, so the same string must be signed and sent.
    const std::string input = Base64UrlEncode(kHeader) + '.' + Base64UrlEncode(ToJsonText(claims));
    return input + '.' + CreateSignature(input, gameSecret);
}

std::string JwtHelper::CreateSignature(std::string_view input, std::string_view secret) {
    return Base64UrlEncode(HmacSha256(secret, input));
}

}  // namespace sudsway::social
