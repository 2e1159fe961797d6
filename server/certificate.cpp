/*
 * Makes a P-256 key pair and a certificate signed with that same key, then writes both as PEM
 * files. Failures checked by Require leave as exceptions, and the OpenSSL objects are held in
 * Owned so that they are freed on that path too.
 */
#include "certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "platform/crypto/cipher.h"
#include "platform/storage/files.h"

namespace tevra::server {
namespace {

// Wraps the freeing function in a type, so the pointer carries no extra data and a null result
// from OpenSSL is simply not freed.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// The certificate starts a day in the past, so that a client whose clock runs behind still accepts
// it.
constexpr std::chrono::seconds kClockSlack = std::chrono::days(1);
constexpr std::chrono::seconds kLifetime = std::chrono::years(10);

void Require(bool holds) {
  if (!holds) throw std::runtime_error("no certificate could be made");
}

// X509_add_ext stores a copy, so the extension made here is still ours to free. The -1 appends it.
void AddExtension(X509* cert, int id, const std::string& value) {
  const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
      X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()));
  Require(extension && X509_add_ext(cert, extension.get(), -1) == 1);
}

// Clients compare a numeric address with IP entries and a name with DNS entries, so the host needs
// the right label. The conversion yields null for anything but an address: "gamebox" becomes
// "DNS:gamebox".
std::string AlternativeNames(const std::string& host) {
  const Owned<ASN1_OCTET_STRING, ASN1_OCTET_STRING_free> address(a2i_IPADDRESS(host.c_str()));
  return "DNS:localhost,IP:127.0.0.1,IP:::1," + std::string(address ? "IP:" : "DNS:") + host;
}

template <class Writer>
std::string Pem(Writer write) {
  const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
  Require(memory && write(memory.get()) == 1);
  char* bytes = nullptr;
  // The bytes belong to the BIO, so they are copied into the string before it is freed.
  const long length = BIO_get_mem_data(memory.get(), &bytes);
  return {bytes, static_cast<std::size_t>(length)};
}

}  // namespace

void MakeCertificate(const std::string& host, const std::filesystem::path& cert,
                     const std::filesystem::path& key) {
  const Owned<EVP_PKEY, EVP_PKEY_free> pair(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const Owned<X509, X509_free> made(X509_new());
  Require(pair && made);
  X509* x509 = made.get();
  X509_set_version(x509, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  X509_gmtime_adj(X509_getm_notBefore(x509), -kClockSlack.count());
  X509_gmtime_adj(X509_getm_notAfter(x509), kLifetime.count());
  X509_set_pubkey(x509, pair.get());
  // Issuer and serial number must not repeat between certificates, so the name is random.
  const std::string name = "Tevra server " + platform::ToHex(platform::SecureRandomBytes(8));
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
  // Copies the subject as it is now, so the name must have been added before.
  X509_set_issuer_name(x509, X509_get_subject_name(x509));
  AddExtension(x509, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(x509, NID_subject_alt_name, AlternativeNames(host));
  // The signature covers the fields set above, so any change has to come before it. The result is
  // the signature's length, or 0 on failure.
  Require(X509_sign(x509, pair.get(), EVP_sha256()) > 0);

  // The key comes first: a certificate on the disk means that both are complete.
  const auto write_key = [&](BIO* out) {
    return PEM_write_bio_PrivateKey(out, pair.get(), nullptr, nullptr, 0, nullptr, nullptr);
  };
  platform::WriteFile(key, Pem(write_key), platform::FileAccess::OwnerOnly);
  platform::WriteFile(cert, Pem([&](BIO* out) { return PEM_write_bio_X509(out, x509); }));
}

}  // namespace tevra::server
