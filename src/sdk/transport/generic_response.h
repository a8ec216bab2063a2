#pragma once

#include <cstdint>

#include "platform/net/http.h"
#include "platform/text/json_record.h"

namespace sudsway::sdk {

/// A reply with its body read as a `T`.
template <typename T>
struct GenericResponse {
    std::int64_t responseCode = 0;
    /// The transport's error, or why the body is not a `T`.
    std::string errorMessage;
    bool isNetworkError = false;
    bool isHttpError = false;
    /// Nothing when the request failed, or the body is empty or not a `T`.
    std::optional<T> data;

    static GenericResponse From(const HttpResponse& response) {
        GenericResponse reply{response.status, response.error, response.result == HttpResult::ConnectionError,
                              response.result == HttpResult::ProtocolError};
        if (response.result == HttpResult::Success && !response.body.empty()) {
            reply.data = FromJsonText<T>(response.body, &reply.errorMessage);
        }
        return reply;
    }

    /// Status 200 with a body that could be read.
    bool isOk() const { return responseCode == 200 && data; }
};

}  // namespace sudsway::sdk
