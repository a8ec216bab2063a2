#include "platform/net/http.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/text/strings.h"

namespace sudsway::platform {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

bool AreHeadersWellFormed(const HttpHeaders& headers) {
    const auto fitsName = [](unsigned char c) { return c > ' ' && c <= '~' && c != ':'; };
    const auto fitsValue = [](unsigned char c) { return c >= ' ' || c == '\t'; };
    return std::ranges::all_of(headers, [&](const auto& header) {
        const auto& [name, value] = header;
        return !name.empty() && std::ranges::all_of(name, fitsName) && std::ranges::all_of(value, fitsValue);
    });
}

HttpResponse HttpResponse::Reply(int status, std::string body, HttpHeaders headers) {
    HttpResponse response{HttpResult::Success, status, std::move(headers), std::move(body)};
    if (status >= 400) {
        response.result = HttpResult::ProtocolError;
        response.error = fmt::format("HTTP {}", status);
    }
    return response;
}

HttpResponse HttpResponse::NoReply(std::string error) {
    return {.result = HttpResult::ConnectionError, .error = std::move(error)};
}

}  // namespace sudsway::platform
