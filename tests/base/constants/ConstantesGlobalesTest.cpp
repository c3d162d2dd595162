/*
 * Pins the shared constants to literal values: the null string, the XML line-number function, the
 * image type, the parser-pool globals and the encyclopedia addresses. Expected texts are compared
 * as UTF-8 through Utf8 and U. Literal hosts are checked only where the matching environment
 * variable is absent, because a configured host would change them. The page tests are then fed
 * addresses built from the constants themselves.
 */
#include "base/constants/ConstantesApplication.h"
#include "base/constants/ConstantesEncyclopedie.h"
#include "base/constants/ConstantesGlobales.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

}  // namespace

TEST(ConstantesGlobales, ChaineNulle)
{
    // Three spellings of "no text" must agree: length zero, a default-constructed string and one
    // converted from an empty C string.
    EXPECT_EQ(kUniChaineNulle.Longueur(), 0);
    EXPECT_EQ(kUniChaineNulle, UniChaine());
    EXPECT_EQ(kUniChaineNulle, U(""));
}

TEST(ConstantesGlobales, FonctionNumeroLigneXML)
{
    // The look-up agrees with the dynamic loader; without a reader (or
    // without the function) the line number is 0.
    EXPECT_EQ(reinterpret_cast<void*>(kNumeroLigneXML), dlsym(RTLD_DEFAULT, "xmlTextReaderGetParserLineNumber"));
    EXPECT_EQ(DonneNumeroLigneXML(nullptr), 0);
}

TEST(ConstantesGlobales, ConstantesDesUnites)
{
    EXPECT_EQ(Utf8(kTypeImage), "image/jpeg");
    // The size is read from a global, so zero holds only if nothing run earlier in the process has
    // enlarged it.
    EXPECT_EQ(gTravailleursPoolAnalyse.DonneTaille(), 0u);
    gMutexPoolAnalyse.Verrouille();
    gMutexPoolAnalyse.Deverrouille();
}

TEST(ConstantesEncyclopedie, Adresses)
{
    // The hosts are settings; the default public host is the French
    // encyclopedia and the private host "elvorin".
    if (std::getenv("ELVORIN_ENCYCLOPEDIE") == nullptr) {
        EXPECT_EQ(Utf8(kBaseArticleWikipedia), "http://fr.wikipedia.org/wiki/");
        EXPECT_EQ(Utf8(kSchemaFichierRequeteWikipedia), "wikipedia:fr.wikipedia.org/w/index.php?title=Fichier:");
    }
    if (std::getenv("ELVORIN_HOTE_PRIVE") == nullptr) {
        EXPECT_EQ(Utf8(kPrefixeInterneWikipedia), "wikipedia:elvorin/");
        EXPECT_EQ(Utf8(kBasePriveeWikipedia), "http://elvorin/");
    }
    if (std::getenv("ELVORIN_MIROIR_ENCYCLOPEDIE") == nullptr) {
        EXPECT_TRUE(kBaseMiroirWikipedia.EstVide());
    }
    EXPECT_EQ(Utf8(kEtiquetteArticleWikipedia), "Encyclopédie Wikipédia");
    EXPECT_EQ(Utf8(kMarqueNomAbrege), "(...)");

    // The view is copied into a std::u16string so that a page name can be appended; the string is
    // then rebuilt from pointer and length.
    std::u16string page(kBaseFichierWikipedia.Vue());
    page += u"Chat.jpg";
    EXPECT_TRUE(EstPageFichierWikipedia(UniChaine(page.data(), static_cast<int>(page.size()))));
    std::u16string requete(kSchemaFichierRequeteWikipedia.Vue());
    requete += u"Chat.jpg";
    EXPECT_TRUE(EstPageFichierWikipedia(UniChaine(requete.data(), static_cast<int>(requete.size()))));
    EXPECT_FALSE(EstPageFichierWikipedia(kBaseArticleWikipedia));
    EXPECT_TRUE(EstPagePriveeWikipedia(kPrefixeInterneWikipedia));
    EXPECT_TRUE(EstPagePriveeWikipedia(kBasePriveeWikipedia));
    EXPECT_FALSE(EstPagePriveeWikipedia(kBaseArticleWikipedia));
}

TEST(ConstantesEncyclopedie, NomAbrege)
{
    EXPECT_EQ(Utf8(AbregeNomPageWikipedia(U("Chat"))), "Chat");
    // This name has exactly 20 characters, though 21 bytes in UTF-8, and stays whole. The
    // 28-character name below keeps its first 20 and gains "(...)".
    EXPECT_EQ(Utf8(AbregeNomPageWikipedia(U("Vingt caractères pil"))), "Vingt caractères pil");
    EXPECT_EQ(Utf8(AbregeNomPageWikipedia(U("Révolution française de 1789"))), "Révolution française(...)");
}
