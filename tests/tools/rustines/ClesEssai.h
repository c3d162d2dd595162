#pragma once
// An Ed25519 key pair made for one test run (the project's private key
// never enters the repository): the public half in PEM form, and signatures
// of bytes by the private half.

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace essai {

class PaireCles {
public:
    PaireCles() : maCle(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"))
    {
        if (maCle == nullptr) throw std::runtime_error("Ed25519");
    }
    ~PaireCles() { EVP_PKEY_free(maCle); }
    PaireCles(const PaireCles&) = delete;
    PaireCles& operator=(const PaireCles&) = delete;

    std::string PublicPEM() const
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), maCle);
        char* donnees = nullptr;
        const long n = BIO_get_mem_data(bio.get(), &donnees);
        return std::string(donnees, static_cast<std::size_t>(n));
    }

    std::vector<std::uint8_t> Signe(const std::vector<std::uint8_t>& message) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> c(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        std::vector<std::uint8_t> signature(64);
        std::size_t taille = signature.size();
        if (EVP_DigestSignInit(c.get(), nullptr, nullptr, nullptr, maCle) != 1 ||
            EVP_DigestSign(c.get(), signature.data(), &taille, message.data(), message.size()) != 1)
            throw std::runtime_error("signature");
        signature.resize(taille);
        return signature;
    }

private:
    EVP_PKEY* maCle;
};

}  // namespace essai
