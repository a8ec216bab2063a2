#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"
#include "support/test_certificate.h"

namespace sudsway::test {

/// A real server on a free port of this machine: HTTPS when it is given a certificate, else HTTP.
class LoopbackHttpServer {
public:
    /// Runs on a server thread, one call at a time. The request's `url` is its path and query.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit LoopbackHttpServer(Handler handler, const TestCertificate* certificate = nullptr);
    ~LoopbackHttpServer();

    /// Such as "https://localhost:40123", with no slash at the end.
    std::string url() const;
    /// Everything received so far, oldest first.
    std::vector<HttpRequest> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sudsway::test
