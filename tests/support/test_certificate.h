#pragma once

#include <filesystem>
#include <string>

#include "support/test_app.h"

namespace sudsway::test {

/// A fresh certificate authority and a server certificate that it signed, as PEM files.
class TestCertificate {
public:
    /// `names` is in OpenSSL's notation for alternative names.
    explicit TestCertificate(const std::string& names = "DNS:localhost,IP:127.0.0.1");

    /// What a client must trust.
    std::filesystem::path caFile() const { return folder_.path() / "ca.pem"; }
    std::filesystem::path certificateFile() const { return folder_.path() / "server.pem"; }
    std::filesystem::path keyFile() const { return folder_.path() / "server.key"; }

private:
    TempDir folder_;
};

}  // namespace sudsway::test
