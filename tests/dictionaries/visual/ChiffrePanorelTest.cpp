// The key derivation of the data files' blocks and their deciphering.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <string>

#include "dictionaries/visual/ChiffrePanorel.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"

namespace {

// Two lower-case digits per byte, as in the expected strings. The buffer of 3 holds them and the
// terminating zero.
std::string Hex(const unsigned char* o, size_t n)
{
    std::string s;
    char b[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", o[i]);
        s += b;
    }
    return s;
}

TEST(ChiffrePanorel, MD2OfTheSevenReferenceStrings)
{
    // The lengths run from 0 to 80 bytes around MD2's 16-byte block: 14 needs two bytes of
    // padding, while 80 is five whole blocks and gets a sixth made of padding only.
    const std::pair<std::string, std::string> cas[] = {
        {"", "8350e5a3e24c153df2275c9f80692773"},
        {"a", "32ec01ec4a6dac72c0ab96fb34c0b5d1"},
        {"abc", "da853b0d3f88d99b30283a69e6ded6bb"},
        {"message digest", "ab4f496bfb2a530b219ff33031fe06b0"},
        {"abcdefghijklmnopqrstuvwxyz", "4e8ddff3650292ab5a4108c3aa47940b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "da33def2a42df13975352846c30338cd"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "d5976f79d83d3a0dc9806c3c66f3efd8"},
    };
    for (const auto& [texte, attendu] : cas) {
        const auto e = panorel::MD2(reinterpret_cast<const unsigned char*>(texte.data()), texte.size());
        EXPECT_EQ(Hex(e.data(), e.size()), attendu) << texte;
    }
}

// DeriveCle takes its hash as a parameter. Giving it MD5 allows a comparison with EVP_BytesToKey,
// which checks the chaining and the repeat count apart from the MD2 code.
TEST(ChiffrePanorel, OurDerivationIsOpenSSLsWithMD5)
{
    const panorel::Hachage16 md5 = [](const unsigned char* o, size_t n) {
        panorel::Empreinte16 e;
        unsigned int taille = 0;
        EVP_Digest(o, n, e.data(), &taille, EVP_md5(), nullptr);
        return e;
    };
    // Lengths 0, 1, 16, 128 and 300: empty, shorter than a digest, as long as one, and well
    // beyond.
    const std::string entrees[] = {"", "k", "cle de seize oct", std::string(128, '\x5a'), std::string(300, '\x01')};
    for (const std::string& entree : entrees) {
        for (int compte : {1, 2, 5}) {
            const auto* d = reinterpret_cast<const unsigned char*>(entree.data());
            unsigned char cle[16], vecteur[16], cleSsl[16], vecteurSsl[16];
            panorel::DeriveCle(md5, d, entree.size(), compte, cle, vecteur);
            // No salt is given, and 16 is the length of an AES-128 key. One MD5 digest fills the
            // key and a second, chained to it, fills the vector, so comparing the vector tests the
            // chaining.
            ASSERT_EQ(EVP_BytesToKey(EVP_aes_128_cbc(), EVP_md5(), nullptr, d, static_cast<int>(entree.size()), compte,
                                     cleSsl, vecteurSsl),
                      16);
            EXPECT_EQ(Hex(cle, 16), Hex(cleSsl, 16)) << entree.size() << " " << compte;
            EXPECT_EQ(Hex(vecteur, 16), Hex(vecteurSsl, 16)) << entree.size() << " " << compte;
        }
    }
    EXPECT_EQ(panorel::ConstanteDerivation().size(), 128u);
}

bdx::TamponMemoire Tampon(const panorel::essai::Octets& o)
{
    bdx::TamponMemoire t(256);
    t.Mets(o.data(), static_cast<unsigned long>(o.size()));
    return t;
}

TEST(ChiffrePanorel, ABlockTheWriterEncipheredDeciphersToItsBytes)
{
    // Lengths on and off the 16-byte block boundary; the empty one must come back empty.
    for (size_t taille : {size_t{0}, size_t{1}, size_t{16}, size_t{8191}, size_t{20000}}) {
        panorel::essai::Octets clair(taille);
        // The pattern wraps at 256: index 0 gives 7, index 8 gives 255 and index 9 gives 30.
        // Shifted or swapped blocks would therefore show.
        for (size_t i = 0; i < taille; ++i) clair[i] = static_cast<uint8_t>(i * 31 + 7);
        bdx::TamponMemoire bloc = Tampon(panorel::essai::ChiffreBloc(clair));
        // Deciphers in place, leaving the buffer cut to the clear size and its position back at
        // the start.
        panorel::DechiffreBloc(bloc);
        ASSERT_EQ(bloc.DonneTaille(), static_cast<long>(taille));
        EXPECT_EQ(bloc.DonnePosition(), 0);
        EXPECT_TRUE(taille == 0 || std::equal(clair.begin(), clair.end(), bloc.DonneDonnees()));
    }
}

TEST(ChiffrePanorel, ADamagedBlockGivesTheBytesBeforeTheError)
{
    panorel::essai::Octets clair(100, 'x');
    panorel::essai::Octets chiffre = panorel::essai::ChiffreBloc(clair);
    chiffre.back() ^= 0x55;  // the padding no longer checks
    bdx::TamponMemoire bloc = Tampon(chiffre);
    panorel::DechiffreBloc(bloc);
    // 100 bytes are padded to 112, seven blocks of 16. The test sets only this upper bound, not
    // how much of the damaged end is kept.
    EXPECT_LE(bloc.DonneTaille(), 112);
    EXPECT_EQ(bloc.DonnePosition(), 0);
    // Not a whole number of cipher blocks.
    bdx::TamponMemoire court = Tampon({1, 2, 3});
    panorel::DechiffreBloc(court);
    // Three bytes cannot hold a block, so nothing is deciphered and the buffer ends up empty.
    EXPECT_EQ(court.DonneTaille(), 0);
}

}  // namespace
