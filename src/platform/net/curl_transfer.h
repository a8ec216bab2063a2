#pragma once

#include <functional>
#include <memory>

#include <curl/curl.h>

#include "platform/net/curl_http_client.h"

namespace sudsway::platform {

/// One request of CurlHttpClient and the reply as it arrives. Private to the platform.
class CurlTransfer {
public:
    CurlTransfer(const HttpRequest& request, const HttpClientOptions& options, std::function<void(HttpResponse)> done);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    CURL* handle() const { return handle_; }
    void Finish(CURLcode outcome);

private:
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* transfer);

    void SetHeaders(const HttpHeaders& headers);
    bool Admit(std::size_t bytes);

    CURL* handle_ = curl_easy_init();
    curl_slist* requestHeaders_ = nullptr;
    std::function<void(HttpResponse)> done_;
    std::size_t bytesAllowed_;
    bool isTooLong_ = false;
    HttpHeaders headers_;
    std::string body_;
};

}  // namespace sudsway::platform
