#pragma once

#include "sdk/transport/generic_response.h"
#include "sdk/transport/vellum_request.h"

// The signed POST to the publisher. Headers are never logged: one of them is the signature.

namespace sudsway::sdk {

class VellumCore;

inline constexpr double kRequestTimeoutSeconds = 30;

/// Sends through the App's IHttpClient. Always completes, within the request's time-out at the latest.
Task<HttpResponse> SendWithTimeout(HttpRequest request);

/// Wraps the request's record in the envelope, signs it and posts it.
Task<HttpResponse> PostSigned(VellumCore& core, const VellumRequest& request);

/// Posts a record's JSON at once, past the queue, and logs the exchange.
Task<HttpResponse> PostDirect(VellumCore& core, std::string_view path, std::string data,
                              double timeoutSeconds = kRequestTimeoutSeconds);

}  // namespace sudsway::sdk
