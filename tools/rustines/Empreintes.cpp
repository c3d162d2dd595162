#include "tools/rustines/Empreintes.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace outils {

namespace {

struct LibereContexte {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Contexte = std::unique_ptr<EVP_MD_CTX, LibereContexte>;

const EVP_MD* Algorithme(SorteEmpreinte sorte)
{
    return sorte == SorteEmpreinte::kMD5 ? EVP_md5() : EVP_sha256();
}

std::string EnHexa(const unsigned char* octets, unsigned taille)
{
    static constexpr char kChiffres[] = "0123456789abcdef";
    std::string s;
    s.reserve(taille * 2);
    for (unsigned i = 0; i < taille; ++i) {
        s.push_back(kChiffres[octets[i] >> 4]);
        s.push_back(kChiffres[octets[i] & 0xf]);
    }
    return s;
}

std::string Termine(EVP_MD_CTX* c)
{
    unsigned char resultat[EVP_MAX_MD_SIZE];
    unsigned taille = 0;
    EVP_DigestFinal_ex(c, resultat, &taille);
    return EnHexa(resultat, taille);
}

}  // namespace

std::string EmpreinteOctets(SorteEmpreinte sorte, std::span<const std::uint8_t> octets)
{
    Contexte c(EVP_MD_CTX_new());
    EVP_DigestInit_ex(c.get(), Algorithme(sorte), nullptr);
    EVP_DigestUpdate(c.get(), octets.data(), octets.size());
    return Termine(c.get());
}

std::optional<std::string> EmpreinteFichier(SorteEmpreinte sorte, const std::string& chemin)
{
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Contexte c(EVP_MD_CTX_new());
    EVP_DigestInit_ex(c.get(), Algorithme(sorte), nullptr);
    std::vector<unsigned char> bloc(1 << 20);
    bool bon = true;
    for (;;) {
        const ssize_t lus = ::read(fd, bloc.data(), bloc.size());
        if (lus == 0) break;
        if (lus < 0) {
            bon = false;
            break;
        }
        EVP_DigestUpdate(c.get(), bloc.data(), static_cast<std::size_t>(lus));
    }
    ::close(fd);
    if (!bon) return std::nullopt;
    return Termine(c.get());
}

bool SignatureValide(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature,
                     const std::string& clePEM)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(clePEM.data(), static_cast<int>(clePEM.size())),
                                                  &BIO_free);
    if (!bio) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> cle(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr),
                                                            &EVP_PKEY_free);
    if (!cle || EVP_PKEY_get_id(cle.get()) != EVP_PKEY_ED25519) return false;
    Contexte c(EVP_MD_CTX_new());
    if (EVP_DigestVerifyInit(c.get(), nullptr, nullptr, nullptr, cle.get()) != 1) return false;
    return EVP_DigestVerify(c.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

}  // namespace outils
