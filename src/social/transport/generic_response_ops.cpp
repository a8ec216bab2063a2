/*
 * Picks the endpoint table by the configured environment and turns refusals into the code and
 * message that callers get. Parsing is left to SocialUtils, which answers an empty or unreadable
 * body with a code of its own, so callers hear of such refusals too.
 */
#include "social/transport/generic_response_ops.h"

#include "sdk/remote_config.h"
#include "social/social.h"

namespace sudsway::social {

bool GenericResponseOps::IsProductionEnvironment() {
    return Social::Instance().SocialConfig().vellumEnvironment == sdk::VellumEnvironment::Production;
}

// Looks the environment up on each call. Every environment other than Production gets the
// development table.
const Endpoints& GenericResponseOps::Urls() {
    return IsProductionEnvironment() ? SocialConst() : SocialConstDev();
}

int GenericResponseOps::RemoteSeconds(std::string_view key, int fallback) {
    return sdk::RemoteConfig::GetInstance().GetInt(key, fallback);
}

void GenericResponseOps::HandleErrorResponse(const HttpResponse& request,
                                             const Callback<std::int64_t, const std::string&>& error) {
    const TournamentErrorResponse body = SocialUtils::GetTournamentErrorResponse(request);
    Notify(error, body.ErrorCode, body.Message);
}

RefusalCallback GenericResponseOps::MessageTo(ErrorCallback onFailed) {
    return [onFailed = std::move(onFailed)](const HttpResponse& refusal) {
        // The inner lambda may capture by reference, because HandleErrorResponse calls it before
        // it returns.
        HandleErrorResponse(refusal, [&](std::int64_t, const std::string& message) { Notify(onFailed, message); });
    };
}

RefusalCallback GenericResponseOps::CodeAndMessageTo(ErrorCallback onFailed) {
    return [onFailed = std::move(onFailed)](const HttpResponse& refusal) {
        // Code 4003 with the message "Closed" arrives as "Error 4003: Closed".
        Notify(onFailed, SocialUtils::GetTournamentErrorResponse(refusal).ToString());
    };
}

Task<HttpResponse> GenericResponseOps::GetHealth(int timeout) {
    return SendToBackEnd({.url = Urls().HealthCheckEp, .timeoutSeconds = static_cast<double>(timeout)});
}

}  // namespace sudsway::social
