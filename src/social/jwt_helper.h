#pragma once

#include <string>
#include <string_view>

namespace sudsway::social {

/// Builds the token that proves who the player is where no body can be signed: a JSON Web Token under HS256.
/// A token is as good as a password, so it goes into no log.
class JwtHelper {
public:
    /// Valid for 360 days. Throws std::invalid_argument without a user id or a game id.
    static std::string GenerateJwtToken(std::string_view userId, std::string_view gameId, std::string_view gameSecret,
                                        std::string_view socialId = {});

private:
    static std::string CreateSignature(std::string_view input, std::string_view secret);
};

}  // namespace sudsway::social
