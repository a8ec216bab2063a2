#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/net/http.h"

namespace sudsway::platform {

struct HttpClientOptions {
    /// The certificate authorities to trust. Empty: the system's.
    std::filesystem::path caFile;
    /// A longer reply is a DataProcessingError.
    std::size_t maxReplyBytes = 16 << 20;
};

/// HTTP and HTTPS on libcurl. Requests run side by side on one thread, which starts with the first of them. Those
/// still under way when the client is destroyed are dropped.
class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(HttpClientOptions options = {});
    ~CurlHttpClient() override;

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    class Worker;
    /// By request number. Tasks stay on the main thread; only the number travels.
    using Waiting = std::map<int, TaskSource<HttpResponse>>;

    HttpClientOptions options_;
    int nextNumber_ = 0;
    std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
    std::unique_ptr<Worker> worker_;
};

}  // namespace sudsway::platform
