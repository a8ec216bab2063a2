/*
 * Makes a throwaway authority and a server certificate signed by it, and writes both, with the
 * server's key, as PEM files. Issue builds either certificate, and Check turns a failed step into
 * an exception. The authority's key is not written and is gone once the constructor ends.
 */
#include "support/test_certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace sudsway::test {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr long kValidSeconds = 86400;
constexpr const char* kAuthorityName = "Test authority";

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot make a test certificate");
}

Owned<EVP_PKEY> NewKey() {
    return {EVP_EC_gen("P-256"), EVP_PKEY_free};
}

void SetCommonName(X509_NAME* name, const char* text) {
    Check(
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(text), -1, -1, 0));
}

Owned<X509> Issue(const char* subject, EVP_PKEY* key, EVP_PKEY* authorityKey, int extensionId, const char* extension) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* draft = certificate.get();
    X509_set_version(draft, X509_VERSION_3);
    // Certificates from one issuer need different serial numbers. Equal keys mean the authority is
    // signing itself, which gets 1, and the server gets 2.
    ASN1_INTEGER_set(X509_get_serialNumber(draft), key == authorityKey ? 1 : 2);
    // Valid from a day before now to a day after, which leaves room for clocks that disagree.
    X509_gmtime_adj(X509_getm_notBefore(draft), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(draft), kValidSeconds);
    SetCommonName(X509_get_subject_name(draft), subject);
    SetCommonName(X509_get_issuer_name(draft), kAuthorityName);
    X509_set_pubkey(draft, key);
    const Owned<X509_EXTENSION> parsed(X509V3_EXT_conf_nid(nullptr, nullptr, extensionId, extension),
                                       X509_EXTENSION_free);
    // Signing comes last because the signature covers the fields set above.
    Check(parsed && X509_add_ext(draft, parsed.get(), -1) && X509_sign(draft, authorityKey, EVP_sha256()));
    return certificate;
}

// The callers use the result as a temporary, so the file is flushed and closed at the end of their
// statement.
Owned<BIO> Create(const std::filesystem::path& path) {
    return {BIO_new_file(path.c_str(), "w"), BIO_free_all};
}

}  // namespace

TestCertificate::TestCertificate(const std::string& names) {
    const auto caKey = NewKey();
    const auto serverKey = NewKey();
    const auto ca = Issue(kAuthorityName, caKey.get(), caKey.get(), NID_basic_constraints, "critical,CA:TRUE");
    const auto server = Issue("Test server", serverKey.get(), caKey.get(), NID_subject_alt_name, names.c_str());
    Check(PEM_write_bio_X509(Create(caFile()).get(), ca.get()));
    Check(PEM_write_bio_X509(Create(certificateFile()).get(), server.get()));
    Check(PEM_write_bio_PrivateKey(Create(keyFile()).get(), serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr));
}

}  // namespace sudsway::test
