#include "tools/crx3/EcrivainCRX3.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "hostplugins/navigateur/IdentifiantPaquetChromium.h"

namespace {

namespace fs = std::filesystem;
using crx3::EcrivainCRX3;

std::string Lis(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Ecris(const fs::path& chemin, const std::string& octets)
{
    std::ofstream(chemin, std::ios::binary) << octets;
}

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::string modele = (fs::temp_directory_path() / "crx3-XXXXXX").string();
        chemin_ = mkdtemp(modele.data());
    }
    ~DossierTemporaire() { fs::remove_all(chemin_); }
    const fs::path& Chemin() const { return chemin_; }

private:
    fs::path chemin_;
};

// A new key of the given kind written as PEM.
void EcrisCle(const fs::path& chemin, EVP_PKEY* cle)
{
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    PEM_write_PrivateKey(f, cle, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    EVP_PKEY_free(cle);
}

// The length-delimited fields of one protocol-buffer message, by number
// (each kept once: the messages read here repeat none), as Chromium reads
// the header; empty when a field is not length-delimited or overruns.
std::map<std::uint64_t, std::string> Champs(std::string_view message)
{
    std::map<std::uint64_t, std::string> champs;
    std::size_t i = 0;
    auto varint = [&](std::uint64_t& valeur) {
        valeur = 0;
        for (int decalage = 0; i < message.size() && decalage < 64; decalage += 7) {
            const auto octet = static_cast<unsigned char>(message[i++]);
            valeur |= static_cast<std::uint64_t>(octet & 0x7F) << decalage;
            if (!(octet & 0x80)) return true;
        }
        return false;
    };
    while (i < message.size()) {
        std::uint64_t cle = 0, longueur = 0;
        if (!varint(cle) || (cle & 7) != 2 || !varint(longueur) || longueur > message.size() - i) return {};
        champs[cle >> 3] = std::string(message.substr(i, longueur));
        i += longueur;
    }
    return champs;
}

std::uint32_t Mot32(std::string_view octets, std::size_t position)
{
    std::uint32_t valeur = 0;
    for (int k = 3; k >= 0; --k) valeur = (valeur << 8) | static_cast<unsigned char>(octets[position + k]);
    return valeur;
}

struct PaquetLu {
    std::string clePublique, signature, identifiant, archive;
    bool signatureValide = false;
};

// A package read and its signature checked the way Chromium checks it.
std::optional<PaquetLu> LisPaquet(std::string_view paquet)
{
    if (paquet.size() < 12 || paquet.substr(0, 4) != "Cr24" || Mot32(paquet, 4) != 3) return std::nullopt;
    const std::uint32_t longueur = Mot32(paquet, 8);
    if (longueur > paquet.size() - 12) return std::nullopt;
    auto entete = Champs(paquet.substr(12, longueur));
    if (!entete.count(2) || !entete.count(10000)) return std::nullopt;
    auto preuve = Champs(entete[2]);
    auto signees = Champs(entete[10000]);
    PaquetLu lu{preuve[1], preuve[2], signees[1], std::string(paquet.substr(12 + longueur))};
    const unsigned char* p = reinterpret_cast<const unsigned char*>(lu.clePublique.data());
    EVP_PKEY* cle = d2i_PUBKEY(nullptr, &p, static_cast<long>(lu.clePublique.size()));
    if (!cle) return lu;
    std::string couvert("CRX3 SignedData\0", 16);
    const auto taille = static_cast<std::uint32_t>(entete[10000].size());
    for (int k = 0; k < 4; ++k) couvert.push_back(static_cast<char>((taille >> (8 * k)) & 0xFF));
    couvert += entete[10000] + lu.archive;
    EVP_MD_CTX* contexte = EVP_MD_CTX_new();
    lu.signatureValide =
        EVP_DigestVerifyInit(contexte, nullptr, EVP_sha256(), nullptr, cle) == 1 &&
        EVP_DigestVerify(contexte, reinterpret_cast<const unsigned char*>(lu.signature.data()), lu.signature.size(),
                         reinterpret_cast<const unsigned char*>(couvert.data()), couvert.size()) == 1;
    EVP_MD_CTX_free(contexte);
    EVP_PKEY_free(cle);
    return lu;
}

std::string Empreinte16(const std::string& octets)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> e{};
    unsigned int n = 0;
    EVP_Digest(octets.data(), octets.size(), e.data(), &n, EVP_sha256(), nullptr);
    return std::string(reinterpret_cast<const char*>(e.data()), 16);
}

TEST(EcrivainCRX3, TheIdentifierOfAPublicKeyIsTheOneChromiumGivesTheUnpackedFolder)
{
    // The folder's manifest carries this public key; Chromium loads the
    // folder as bcmfeikeanckpmlilncgingfkagknaml.
    std::string base64 = Lis(ELVORIN_CLE_PUBLIQUE_DOSSIER);
    while (!base64.empty() && (base64.back() == '\n' || base64.back() == ' ')) base64.pop_back();
    std::string der(base64.size(), '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(der.data()),
                        reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
    ASSERT_GT(n, 0);
    // The decoded length counts the padding's zero bytes.
    const auto remplissage = base64.size() - base64.find_last_not_of('=') - 1;
    der.resize(static_cast<std::size_t>(n) - remplissage);
    EXPECT_EQ(EcrivainCRX3::IdentifiantDeClePublique(der), "bcmfeikeanckpmlilncgingfkagknaml");
}

TEST(EcrivainCRX3, APackageCarriesTheArchiveSignedWithTheKeyAndItsIdentifier)
{
    DossierTemporaire dossier;
    EcrisCle(dossier.Chemin() / "cle.pem", EVP_RSA_gen(2048));
    EcrivainCRX3 ecrivain((dossier.Chemin() / "cle.pem").string());
    ASSERT_TRUE(ecrivain.EstPret()) << ecrivain.Raison();
    for (const std::string& archive :
         {std::string("PK\x03\x04 une archive"), std::string(), std::string(300000, 'z')}) {
        const auto paquet = ecrivain.Paquet(archive);
        ASSERT_TRUE(paquet);
        const auto lu = LisPaquet(*paquet);
        ASSERT_TRUE(lu);
        EXPECT_TRUE(lu->signatureValide);
        EXPECT_EQ(lu->archive, archive);
        EXPECT_EQ(lu->clePublique, ecrivain.ClePublique());
        EXPECT_EQ(lu->identifiant, Empreinte16(ecrivain.ClePublique()));
        // One byte of the archive changed breaks the signature.
        std::string altere = *paquet;
        altere.back() ^= 1;
        if (!archive.empty()) {
            EXPECT_FALSE(LisPaquet(altere)->signatureValide);
        }
    }
    const std::string id = ecrivain.Identifiant();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("abcdefghijklmnop"), std::string::npos);
}

TEST(EcrivainCRX3, KeysThatCannotSignAPackageAreRefusedWithTheReason)
{
    DossierTemporaire dossier;
    Ecris(dossier.Chemin() / "texte.pem", "-----BEGIN PRIVATE KEY-----\nnot base64\n-----END PRIVATE KEY-----\n");
    EcrisCle(dossier.Chemin() / "courte.pem", EVP_RSA_gen(1024));
    EcrisCle(dossier.Chemin() / "courbe.pem", EVP_EC_gen("P-256"));
    const std::map<std::string, std::string> cas = {
        {"absente.pem", "cannot be opened"},
        {"texte.pem", "holds no PEM private key"},
        {"courte.pem", "is not an RSA key of 2048 bits or more"},
        {"courbe.pem", "is not an RSA key of 2048 bits or more"},
    };
    for (const auto& [nom, raison] : cas) {
        EcrivainCRX3 ecrivain((dossier.Chemin() / nom).string());
        EXPECT_FALSE(ecrivain.EstPret()) << nom;
        EXPECT_NE(ecrivain.Raison().find(raison), std::string::npos) << nom << ": " << ecrivain.Raison();
        EXPECT_FALSE(ecrivain.Paquet("PK")) << nom;
    }
}

TEST(EcrivainCRX3, TheBuildsPackageIsSignedWithTheBuildsKeyAndHoldsTheChromiumFolder)
{
    const auto lu = LisPaquet(Lis(ELVORIN_PAQUET_CHROMIUM));
    ASSERT_TRUE(lu);
    EXPECT_TRUE(lu->signatureValide);
    EXPECT_EQ(EcrivainCRX3::IdentifiantDeClePublique(lu->clePublique), ELVORIN_ID_PAQUET_CHROMIUM);
    EXPECT_EQ(lu->archive.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_NE(lu->archive.find("manifest.json"), std::string::npos);
    // The program prints the key's identifier, nothing of the key itself.
    const std::string commande = std::string(ELVORIN_CRX3) + " --identifiant '" + ELVORIN_CLE_PAQUET_CHROMIUM + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> sortie(popen(commande.c_str(), "r"), pclose);
    ASSERT_TRUE(sortie);
    std::string texte;
    std::array<char, 256> tampon{};
    while (std::fgets(tampon.data(), tampon.size(), sortie.get())) texte += tampon.data();
    EXPECT_EQ(texte, std::string(ELVORIN_ID_PAQUET_CHROMIUM) + "\n");
}

TEST(EcrivainCRX3, TheProgramRefusesMissingInputsAndLeavesNoPartialPackage)
{
    DossierTemporaire dossier;
    EcrisCle(dossier.Chemin() / "cle.pem", EVP_RSA_gen(2048));
    const fs::path paquet = dossier.Chemin() / "p.crx";
    const std::string debut = std::string(ELVORIN_CRX3) + " " + (dossier.Chemin() / "cle.pem").string() + " ";
    EXPECT_NE(
        std::system(
            (debut + (dossier.Chemin() / "absente.zip").string() + " " + paquet.string() + " 2>/dev/null").c_str()),
        0);
    EXPECT_FALSE(fs::exists(paquet));
    Ecris(dossier.Chemin() / "a.zip", "PK\x03\x04");
    EXPECT_NE(std::system((debut + (dossier.Chemin() / "a.zip").string() + " " +
                           (dossier.Chemin() / "non" / "p.crx").string() + " 2>/dev/null")
                              .c_str()),
              0);
    EXPECT_EQ(std::system((debut + (dossier.Chemin() / "a.zip").string() + " " + paquet.string()).c_str()), 0);
    const auto lu = LisPaquet(Lis(paquet));
    ASSERT_TRUE(lu);
    EXPECT_TRUE(lu->signatureValide);
    EXPECT_EQ(lu->archive, "PK\x03\x04");
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), fs::directory_iterator()), 3);
}

}  // namespace
