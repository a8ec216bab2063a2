#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/task.h"

namespace sudsway::platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header of that name, whatever its case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

/// False when a name or a value could break out of its line.
bool AreHeadersWellFormed(const HttpHeaders& headers);

struct HttpRequest {
    enum class Method { Get, Post, Put };

    Method method = Method::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// 0: no limit.
    double timeoutSeconds = 0;
};

enum class HttpResult {
    Success,
    ConnectionError,      ///< No reply: unreachable, refused certificate or timed out.
    ProtocolError,        ///< A reply with a status of 400 or more.
    DataProcessingError,  ///< A reply that could not be read.
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    /// 0 without a reply.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// Empty on success.
    std::string error;

    /// A reply whose result and error follow from its status.
    static HttpResponse Reply(int status, std::string body = {}, HttpHeaders headers = {});
    static HttpResponse NoReply(std::string error);
};

/// The way to a server, a service of the App.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Completes on the main thread in a later frame, and never fails: the response tells what went wrong.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace sudsway::platform
