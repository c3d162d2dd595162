/*
 * Checks path handling: joining with a separator, taking the folder or extension, and converting
 * to and from file URLs. Inputs and results pass through two small UTF-8 helpers, so accented
 * paths are compared as written in the source.
 */
#include "base/text/UniChemin.h"

#include <gtest/gtest.h>

namespace {

UniChaine U(const char* s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

TEST(UniChemin, AjouteAvecSeparateur)
{
    struct Cas {
        const char* chaine;
        const char* texte;
        const char* attendu;
    };
    // A separator is added only when the left part is neither empty nor already ended by one.
    const Cas cas[] = {{"/tmp/", "a", "/tmp/a"}, {"", "a", "a"}, {"/tmp", "a", "/tmp/a"}, {"/", "b", "/b"}};
    for (const auto& c : cas) {
        UniChaine s = U(c.chaine);
        EXPECT_EQ(Utf8(AjouteAvecSeparateur(s, U(c.texte))), c.attendu) << c.chaine;
        // The join changes its first argument as well as returning the result.
        EXPECT_EQ(Utf8(s), c.attendu);
    }
}

TEST(UniChemin, DossierNomEtExtension)
{
    EXPECT_EQ(Utf8(UniChemin::DonneCheminDossier(U("nom.txt"))), "");
    EXPECT_EQ(Utf8(UniChemin::DonneCheminDossier(U("/a/b/c.txt"))), "/a/b");
    EXPECT_EQ(Utf8(UniChemin::SansExtension(U("/a.b/c"))), "/a");
    EXPECT_EQ(Utf8(UniChemin::SansExtension(U("/a/c"))), "/a/c");
    EXPECT_EQ(Utf8(UniChemin::DonneExtension(U("archive.tar.gz"))), "gz");
    EXPECT_EQ(Utf8(UniChemin::DonneExtension(U("README"))), "");
    EXPECT_EQ(Utf8(UniChemin::AvecExtension(U("Profil"), U("plist"))), "Profil.plist");
    EXPECT_EQ(Utf8(kSeparateurChemin), "/");
    EXPECT_EQ(Utf8(kSeparateurExtension), ".");
}

TEST(UniChemin, DepuisURL)
{
    auto dossier = plat::URLFichier::DepuisChemin("/données/é/");
    // The URL's final slash is dropped from the path.
    EXPECT_EQ(Utf8(UniChemin(dossier)), "/données/é");
    EXPECT_EQ(Utf8(UniChemin(dossier, U("Zaduzodu.psi"))), "/données/é/Zaduzodu.psi");
    EXPECT_TRUE(UniChemin(plat::URLFichier()).EstVide());
    UniChemin chemin(U("/a/./b//c"));
    EXPECT_EQ(chemin.DonneUTF8(), "/a/./b//c");
    // The path keeps its text as given; only the URL made from it resolves "." and the doubled
    // slash.
    EXPECT_EQ(chemin.DonneURL().CheminPOSIX(), "/a/b/c");
}

}  // namespace
