#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "social/endpoints.h"
#include "social/transport/generic_network_manager.h"
#include "social/transport/sdk_core.h"

namespace sudsway::social {

/// What the client's operation classes share: the choice of endpoints, and the way from outcomes to callbacks.
class GenericResponseOps {
protected:
    static constexpr int kNoTimeout = 0;
    static constexpr std::int64_t kStatusOk = 200;
    /// A success without a value.
    static constexpr std::int64_t kStatusCreated = 201;

    /// Makes the error with which a task fails, from a text or from a refusal.
    struct Failures {
        std::exception_ptr (*fromText)(const std::string&);
        std::exception_ptr (*fromRefusal)(const HttpResponse&);
    };

    static bool IsProductionEnvironment();
    /// The table of the environment in force.
    static const Endpoints& Urls();
    static int RemoteSeconds(std::string_view key, int fallback);

    template <typename T>
    static std::string PrepareBodyJson(const T& data) {
        return ToJsonText(data);
    }

    static bool IsSuccess(std::int64_t status) { return status == kStatusOk || status == kStatusCreated; }

    /// Status 200 passes the data on and 201 nothing; any other is an error.
    template <typename T>
    static void HandleResponse(const GenericResponse<T>& response,
                               const std::type_identity_t<Callback<const std::optional<T>&>>& onResponse,
                               const ErrorCallback& onError) {
        if (!IsSuccess(response.responseCode)) return Notify(onError, response.errorMessage);
        Notify(onResponse, response.responseCode == kStatusOk ? response.data : std::nullopt);
    }

    static void HandleErrorResponse(const HttpResponse& request,
                                    const Callback<std::int64_t, const std::string&>& error);
    /// Hands a refusal's message to `onFailed`.
    static RefusalCallback MessageTo(ErrorCallback onFailed);
    /// Hands a refusal's code and message, as one line, to `onFailed`.
    static RefusalCallback CodeAndMessageTo(ErrorCallback onFailed);

    /// The routine that posts `data`.
    template <typename T, typename Request>
    static Sequence Post(const std::string& url, const Request& data, int timeout, ReplyCallback<T> onResponse,
                         RefusalCallback onFailedResponse, ErrorCallback onError) {
        return GenericNetworkManager<T>().PostWithResponseSocial(url, PrepareBodyJson(data), std::move(onResponse),
                                                                 std::move(onError), timeout, false,
                                                                 std::move(onFailedResponse));
    }

    /// Posts `data` at once. The task gives nothing for a success without a body.
    template <typename T, typename Request>
    static Task<std::optional<T>> PostAsync(const std::string& url, const Request& data, int timeout,
                                            Failures failures) {
        const TaskSource<std::optional<T>> source;
        const auto onError = [=](const std::string& text) { source.SetFailure(failures.fromText(text)); };
        const auto onRefusal = [=](const HttpResponse& refusal) { source.SetFailure(failures.fromRefusal(refusal)); };
        const auto onResponse = [=](const GenericResponse<T>& reply) {
            if (!IsSuccess(reply.responseCode)) return onError(reply.errorMessage);
            source.SetResult(reply.data);
        };
        StartOnCore(Post<T>(url, data, timeout, onResponse, onRefusal, onError));
        return source.task();
    }

    /// A plain, unsigned GET of the API host's root.
    static Task<HttpResponse> GetHealth(int timeout);
};

}  // namespace sudsway::social
