#include "dictionaries/InterfaceAnalex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <type_traits>

#include "engine/lexicon/DonneesZaduzodu.h"

namespace {

// Without a lexicon the analyser's set-up fails: the interface answers null,
// every time, rather than an analyser that finds nothing.
TEST(InterfaceAnalex, NoAnalyserWithoutALexicon)
{
    const std::string avant = DonneDossierLexique();
    const auto vide = std::filesystem::temp_directory_path() / "elvorin-interface-analex-vide";
    std::filesystem::create_directories(vide);
    MetsDossierLexique(vide.string());
    InterfaceAnalex interface;
    EXPECT_EQ(interface.DonneAnalex(), nullptr);
    EXPECT_EQ(interface.DonneAnalex(), nullptr);
    MetsDossierLexique(avant);
    std::filesystem::remove_all(vide);
}

// A new word record is cleared, and records are copied with their bytes.
TEST(InterfaceAnalex, ANewWordRecordIsCleared)
{
    static_assert(std::is_trivially_copyable_v<InterfaceAnalexAbs::MotResultat>);
    static_assert(std::is_base_of_v<InterfaceAnalexAbs, InterfaceAnalex>);
    const InterfaceAnalexAbs::MotResultat r;
    for (const char* texte :
         {r.mot, r.fCanon, r.categorieMot, r.categorieMotPourTri, r.prefixe, r.suffixe, r.etiquette})
        EXPECT_STREQ(texte, "");
    EXPECT_EQ(r.masqueFormat, 0u);
    EXPECT_EQ(r.noInsertion, -1);
    EXPECT_EQ(r.noMot, 0);
    EXPECT_EQ(r.noCateg, 0);
    EXPECT_EQ(r.freq, 0);
    EXPECT_EQ(r.leMot, nullptr);
}

// The conjugation queries of a record without a reading answer "no
// result", with every out value cleared and no row.
TEST(InterfaceAnalex, ConjugationQueriesAnswerNoResult)
{
    InterfaceAnalex interface;
    RequetesConjugaison& requetes = interface;
    InterfaceAnalexAbs::MotResultat r;
    ListeConjugaison lignes;
    int nb = 0;
    EXPECT_EQ(requetes.DonneConjugaison(r, 0, 0, 1, 0, lignes, &nb, false, false, 2),
              RequetesConjugaison::kSansResultat);
    EXPECT_TRUE(lignes.empty());
    EXPECT_EQ(nb, 0);
    int a = 7, b = 7, c = 7;
    EXPECT_EQ(requetes.DonneAuxiliaires(r, a, b, c), 0);
    EXPECT_EQ(a + b + c, 0);
    EXPECT_TRUE(requetes.DonneInfinitifVoix(r, true).EstVide());
    UniChaine note("x", UniChaine::kCodageUTF8);
    int numero = 7;
    requetes.DonneNoteConjugaison(r, note, numero);
    EXPECT_TRUE(note.EstVide());
    EXPECT_EQ(numero, 0);
    note = UniChaine("x", UniChaine::kCodageUTF8);
    numero = 7;
    requetes.DonneNoteAuxiliaire(r, note, numero, 1, false);
    EXPECT_TRUE(note.EstVide());
    EXPECT_EQ(numero, 0);
    EXPECT_FALSE(requetes.EstSansOptionAccord(r));
    EXPECT_FALSE(requetes.EstSansOptionAccordPronominal(r));
    EXPECT_FALSE(requetes.AOptionAccordAvoir(r));
    EXPECT_FALSE(requetes.EstVerbeATrait2109(r));
    EXPECT_FALSE(requetes.EstVerbeATrait2671(r));
    EXPECT_FALSE(requetes.EstVerbeSansTrait2671Ni2026Ni2025(r));
}

// The query operations are the base's, pure: a client holding the base
// reaches the interface's. Without article services installed and without a
// lexicon, no link is decoded and every text is empty, the out values
// untouched, whatever the input.
TEST(InterfaceAnalex, LinksAndArticlesAnswerNothingYet)
{
    static_assert(std::is_abstract_v<InterfaceAnalexAbs>);
    static_assert(!std::is_abstract_v<InterfaceAnalex>);
    InterfaceAnalex interface;
    InterfaceAnalexAbs& base = interface;
    InterfaceAnalexAbs::MotResultat r;
    std::strcpy(r.mot, "chat");
    for (const char* lien : {"", "chat", "#1#chat", "41:chat"}) {
        const UniChaine texte(lien, UniChaine::kCodageUTF8);
        int numero = 7;
        UniChaine mot("x", UniChaine::kCodageUTF8);
        EXPECT_FALSE(base.DecodeLienHomographe(texte, &numero, mot)) << lien;
        EXPECT_FALSE(base.DecodeLienSynonyme(texte, &numero, mot)) << lien;
        EXPECT_EQ(numero, 7);
        EXPECT_EQ(mot, UniChaine("x", UniChaine::kCodageUTF8));
        int nb = 7;
        bool variante = true;
        EXPECT_TRUE(base.GenereArticleDefinitions(texte, &nb, &variante, &r).EstVide()) << lien;
        EXPECT_TRUE(base.GenereArticleDefinitions(texte, &nb, &variante, nullptr).EstVide()) << lien;
        EXPECT_TRUE(base.GenereEntete(texte, &r).EstVide()) << lien;
        EXPECT_TRUE(base.GenereArticleSynonymes(texte, &nb, nullptr).EstVide()) << lien;
        EXPECT_EQ(nb, 7);
        EXPECT_TRUE(variante);
    }
    EXPECT_TRUE(base.DonneMotAuHasard().EstVide());
    EXPECT_STREQ(r.mot, "chat");
}

}  // namespace
