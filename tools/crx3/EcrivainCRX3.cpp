/*
 * Wraps an archive in a CRX3 package signed with an RSA key. The constructor loads the key and
 * keeps its public half in DER form; if that fails, a reason is recorded and Paquet returns
 * nothing. Paquet signs the identifier derived from the public key together with the archive, then
 * encodes the proof and the signed data by hand as protobuf fields in the header.
 */
#include "tools/crx3/EcrivainCRX3.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <limits>
#include <memory>

namespace crx3 {

namespace {

constexpr std::string_view kMagique = "Cr24";
constexpr std::uint32_t kVersionFormat = 3;
// The explicit length keeps the final zero byte, which is part of the signed bytes; without it the
// view would stop at 15.
constexpr std::string_view kPrefixeSignature{"CRX3 SignedData\0", 16};
constexpr std::uint32_t kChampPreuveRSA = 2;
// Field numbers count per message, so 1 and 2 can recur below. This one gives the key 10000 * 8 +
// 2 = 80002, written as the varint 82 F1 04.
constexpr std::uint32_t kChampDonneesSignees = 10000;
constexpr std::uint32_t kChampClePublique = 1;
constexpr std::uint32_t kChampSignature = 2;
constexpr std::uint32_t kChampIdentifiant = 1;
constexpr int kBitsMin = 2048;

// Writes seven bits per byte, lowest first, with the high bit set on each byte but the last: 300
// becomes AC 02. Zero still takes one byte.
void AjouteVarint(std::string& sortie, std::uint64_t valeur)
{
    while (valeur >= 0x80) {
        sortie.push_back(static_cast<char>((valeur & 0x7F) | 0x80));
        valeur >>= 7;
    }
    sortie.push_back(static_cast<char>(valeur));
}

// One length-delimited field (wire type 2): its key, its length, its bytes.
void AjouteChamp(std::string& sortie, std::uint32_t champ, std::string_view octets)
{
    AjouteVarint(sortie, (static_cast<std::uint64_t>(champ) << 3) | 2);
    AjouteVarint(sortie, octets.size());
    sortie.append(octets);
}

void AjouteMot32(std::string& sortie, std::uint32_t valeur)
{
    // Lowest byte first whatever the host: 3 becomes 03 00 00 00.
    for (int i = 0; i < 4; ++i) sortie.push_back(static_cast<char>((valeur >> (8 * i)) & 0xFF));
}

struct LibereContexte {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

}  // namespace

EcrivainCRX3::EcrivainCRX3(const std::string& cheminCle)
{
    std::FILE* f = std::fopen(cheminCle.c_str(), "rb");
    if (!f) {
        raison_ = "the key " + cheminCle + " cannot be opened";
        return;
    }
    EVP_PKEY* cle = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    if (!cle) {
        raison_ = "the file " + cheminCle + " holds no PEM private key";
        return;
    }
    if (EVP_PKEY_base_id(cle) != EVP_PKEY_RSA || EVP_PKEY_bits(cle) < kBitsMin) {
        EVP_PKEY_free(cle);
        raison_ = "the key " + cheminCle + " is not an RSA key of 2048 bits or more";
        return;
    }
    // With a null pointer, i2d_PUBKEY allocates the buffer itself, hence the OPENSSL_free once it
    // is copied.
    unsigned char* der = nullptr;
    const int longueur = i2d_PUBKEY(cle, &der);
    if (longueur <= 0) {
        EVP_PKEY_free(cle);
        raison_ = "the public part of " + cheminCle + " cannot be encoded";
        return;
    }
    clePublique_.assign(reinterpret_cast<const char*>(der), static_cast<std::size_t>(longueur));
    OPENSSL_free(der);
    // The object owns the key from here on; the failing paths above free it themselves.
    cle_ = cle;
}

EcrivainCRX3::~EcrivainCRX3()
{
    EVP_PKEY_free(static_cast<EVP_PKEY*>(cle_));
}

std::string EcrivainCRX3::OctetsIdentifiant(std::string_view clePublique)
{
    unsigned char empreinte[EVP_MAX_MD_SIZE];
    unsigned int taille = 0;
    EVP_Digest(clePublique.data(), clePublique.size(), empreinte, &taille, EVP_sha256(), nullptr);
    // The identifier is the first 16 of the 32 bytes of the SHA-256 digest.
    return std::string(reinterpret_cast<const char*>(empreinte), 16);
}

std::string EcrivainCRX3::IdentifiantDeClePublique(std::string_view clePublique)
{
    std::string id;
    for (const char c : OctetsIdentifiant(clePublique)) {
        const auto octet = static_cast<unsigned char>(c);
        // Each half byte becomes a letter from a to p, high half first: 0x3F gives "dp", and 16
        // bytes give 32 letters.
        id.push_back(static_cast<char>('a' + (octet >> 4)));
        id.push_back(static_cast<char>('a' + (octet & 0x0F)));
    }
    return id;
}

std::optional<std::string> EcrivainCRX3::Paquet(std::string_view archive)
{
    if (!cle_) return std::nullopt;
    std::string donneesSignees;
    AjouteChamp(donneesSignees, kChampIdentifiant, OctetsIdentifiant(clePublique_));

    std::unique_ptr<EVP_MD_CTX, LibereContexte> contexte(EVP_MD_CTX_new());
    std::string entete;
    // The signed data is 18 bytes (key, length, 16 of identifier), so this gives 12 00 00 00. The
    // signature covers prefix, this length, signed data and archive, in that order, and a verifier
    // must feed the same sequence.
    AjouteMot32(entete, static_cast<std::uint32_t>(donneesSignees.size()));
    std::size_t tailleSignature = 0;
    if (!contexte ||
        EVP_DigestSignInit(contexte.get(), nullptr, EVP_sha256(), nullptr, static_cast<EVP_PKEY*>(cle_)) != 1 ||
        EVP_DigestSignUpdate(contexte.get(), kPrefixeSignature.data(), kPrefixeSignature.size()) != 1 ||
        EVP_DigestSignUpdate(contexte.get(), entete.data(), entete.size()) != 1 ||
        EVP_DigestSignUpdate(contexte.get(), donneesSignees.data(), donneesSignees.size()) != 1 ||
        EVP_DigestSignUpdate(contexte.get(), archive.data(), archive.size()) != 1 ||
        EVP_DigestSignFinal(contexte.get(), nullptr, &tailleSignature) != 1) {
        raison_ = "the archive cannot be signed";
        return std::nullopt;
    }
    // The call with a null buffer only gave the largest possible size; the next one signs and sets
    // the real length, to which the string is then cut.
    std::string signature(tailleSignature, '\0');
    if (EVP_DigestSignFinal(contexte.get(), reinterpret_cast<unsigned char*>(signature.data()), &tailleSignature) !=
        1) {
        raison_ = "the archive cannot be signed";
        return std::nullopt;
    }
    signature.resize(tailleSignature);

    std::string preuve;
    AjouteChamp(preuve, kChampClePublique, clePublique_);
    AjouteChamp(preuve, kChampSignature, signature);
    std::string enTete;
    AjouteChamp(enTete, kChampPreuveRSA, preuve);
    AjouteChamp(enTete, kChampDonneesSignees, donneesSignees);
    // The header length is stored on 32 bits, and the cast below would silently truncate a longer
    // one.
    if (enTete.size() > std::numeric_limits<std::uint32_t>::max()) {
        raison_ = "the header is too long";
        return std::nullopt;
    }

    // Magic, version and header length take 12 bytes, so the archive starts at 12 plus the header
    // size.
    std::string paquet(kMagique);
    AjouteMot32(paquet, kVersionFormat);
    AjouteMot32(paquet, static_cast<std::uint32_t>(enTete.size()));
    paquet += enTete;
    paquet.append(archive);
    return paquet;
}

}  // namespace crx3
