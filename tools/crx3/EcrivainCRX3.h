#pragma once
// Chromium's extension package: the extension's zip archive behind a
// signed header.
//
//   "Cr24", the format's version (3), the header's length (32 bits, little
//   endian), the header, the archive.
//
// The header is a protocol-buffer message of three fields:
//   2      a proof by SHA-256 with RSA: { 1 the public key (DER
//          SubjectPublicKeyInfo), 2 the signature };
//   10000  the signed header data: { 1 the package's 16-byte identifier }.
// The signature covers "CRX3 SignedData" and its terminating zero, the
// signed data's length (32 bits, little endian), the signed data and the
// archive. The identifier is the first 16 bytes of the public key's
// SHA-256; the extension's identifier is the same 32 hexadecimal digits
// written with the letters a to p.
//
// The writer encodes the few messages it needs itself (length-delimited
// fields only). The private key is read from a PEM file and never written
// anywhere; only its public part enters the package.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crx3 {

class EcrivainCRX3 {
public:
    // The private key of a PEM file (RSA, at least 2048 bits); not ready,
    // the reason in Raison(), when it cannot be read or is of another kind.
    explicit EcrivainCRX3(const std::string& cheminCle);
    ~EcrivainCRX3();
    EcrivainCRX3(const EcrivainCRX3&) = delete;
    EcrivainCRX3& operator=(const EcrivainCRX3&) = delete;

    bool EstPret() const { return cle_ != nullptr; }
    const std::string& Raison() const { return raison_; }

    // The key's public part (DER SubjectPublicKeyInfo).
    const std::string& ClePublique() const { return clePublique_; }
    // The extension identifier the key gives.
    std::string Identifiant() const { return IdentifiantDeClePublique(clePublique_); }

    // The package of an archive; none (reason in Raison()) when the
    // signature fails or the header would not fit the format's lengths.
    std::optional<std::string> Paquet(std::string_view archive);

    // The extension identifier of a public key (DER SubjectPublicKeyInfo).
    static std::string IdentifiantDeClePublique(std::string_view clePublique);
    // The 16 bytes the identifier is made of.
    static std::string OctetsIdentifiant(std::string_view clePublique);

private:
    void* cle_ = nullptr;  // EVP_PKEY
    std::string clePublique_;
    std::string raison_;
};

}  // namespace crx3
