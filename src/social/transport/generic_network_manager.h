#pragma once

#include <string>

#include "sdk/transport/generic_response.h"
#include "social/callbacks.h"
#include "social/transport/social_utils.h"

namespace sudsway::social {

using sdk::GenericResponse;

/// Takes a reply with a status below 400.
template <typename T>
using ReplyCallback = Callback<const GenericResponse<T>&>;
/// Takes a refusal: a reply with a status of 400 or more.
using RefusalCallback = Callback<const HttpResponse&>;

/// Sends through the App's IHttpClient. Never fails: the response tells what went wrong.
Task<HttpResponse> SendToBackEnd(HttpRequest request);

/// The part of a signed exchange that does not depend on the reply's type.
class SignedExchange {
protected:
    SignedExchange();

    HttpRequest Sign(std::string url, std::string body, int timeout, bool isPut) const;
    static Sequence Run(HttpRequest request, Callback<const HttpResponse&> onAccepted, ErrorCallback onError,
                        RefusalCallback onFailedResponse);

private:
    std::string gameId_;
    std::string gameSecret_;
};

/// Signs one request, sends it and reads its reply as a `T`.
template <typename T>
class GenericNetworkManager : private SignedExchange {
public:
    /// A routine to start on the core; it outlives the manager. It ends in exactly one of the three callbacks:
    /// `onError` is for no reply, or one that is not a `T`. `timeout` is in seconds, and 0 for none.
    Sequence PostWithResponseSocial(std::string url, std::string bodyJsonString, ReplyCallback<T> onResponse,
                                    ErrorCallback onError, int timeout, bool isPut = false,
                                    RefusalCallback onFailedResponse = {}) const {
        auto read = [onResponse = std::move(onResponse), onError](const HttpResponse& response) {
            GenericResponse<T> reply{.responseCode = response.status};
            try {
                reply.data = SocialUtils::Parse<T>(response.body);
            } catch (const JsonError& error) {
                return Notify(onError, error.what());
            }
            Notify(onResponse, reply);
        };
        return Run(Sign(std::move(url), std::move(bodyJsonString), timeout, isPut), std::move(read), std::move(onError),
                   std::move(onFailedResponse));
    }
};

}  // namespace sudsway::social
