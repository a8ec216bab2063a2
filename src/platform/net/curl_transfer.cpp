#include "platform/net/curl_transfer.h"

#include <cmath>

#include "platform/text/strings.h"

namespace sudsway::platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr double kLongestTimeoutSeconds = 86400;

}  // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request, const HttpClientOptions& options,
                           std::function<void(HttpResponse)> done)
    : done_(std::move(done)), bytesAllowed_(options.maxReplyBytes) {
    if (!handle_) throw std::bad_alloc();
    curl_easy_setopt(handle_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "");
    if (request.timeoutSeconds > 0) {
        const double seconds = std::min(request.timeoutSeconds, kLongestTimeoutSeconds);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(seconds * 1000)));
    }

    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) {
        curl_easy_setopt(handle_, CURLOPT_CAINFO, options.caFile.c_str());
        curl_easy_setopt(handle_, CURLOPT_CAPATH, nullptr);
    }

    // A redirect never leads from TLS to plain text.
    const bool isPlain = ToLower(request.url).starts_with("http://");
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, isPlain ? "http,https" : "https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});

    if (request.method == HttpRequest::Method::Put) curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.method != HttpRequest::Method::Get) {
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    SetHeaders(request.headers);

    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(handle_);
    curl_slist_free_all(requestHeaders_);
}

void CurlTransfer::SetHeaders(const HttpHeaders& headers) {
    // To curl "Name:" removes a header of its own, and "Name;" sends an empty one.
    requestHeaders_ = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers) {
        std::string line = name;
        if (IsBlank(value))
            line += ';';
        else
            line.append(": ").append(value);
        requestHeaders_ = curl_slist_append(requestHeaders_, line.c_str());
    }
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, requestHeaders_);
}

void CurlTransfer::Finish(CURLcode outcome) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    if (outcome == CURLE_OK) {
        done_(HttpResponse::Reply(static_cast<int>(status), std::move(body_), std::move(headers_)));
    } else if (isTooLong_ || outcome == CURLE_BAD_CONTENT_ENCODING) {
        done_({.result = HttpResult::DataProcessingError,
               .status = static_cast<int>(status),
               .error = isTooLong_ ? "The reply is too long" : curl_easy_strerror(outcome)});
    } else {
        done_(HttpResponse::NoReply(curl_easy_strerror(outcome)));
    }
}

bool CurlTransfer::Admit(std::size_t bytes) {
    isTooLong_ = isTooLong_ || bytes > bytesAllowed_;
    if (!isTooLong_) bytesAllowed_ -= bytes;
    return !isTooLong_;
}

std::size_t CurlTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    if (!self.Admit(count)) return 0;
    self.body_.append(bytes, count);
    return count;
}

std::size_t CurlTransfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    if (!self.Admit(count)) return 0;
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        // What came before belonged to a redirect.
        self.headers_.clear();
    } else if (const auto colon = line.find(':'); colon != line.npos) {
        self.headers_.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return count;
}

}  // namespace sudsway::platform
