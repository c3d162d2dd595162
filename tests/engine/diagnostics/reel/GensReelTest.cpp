// The noun «gens» on real sentences: the functions of its children and the
// known lexemes the parse or the lexicon's tables would give are set by the
// test. Skipped without the compiled files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/VerificationGens.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"

namespace {

using diagnostics_reel::LexieConnueImposee;

class GensReel : public DiagnosticsReelEssai {
protected:
    GensReel() { InstalleFabriqueLectureDeLexie(&Fabrique); }
    ~GensReel() override
    {
        InstalleFabriqueLectureDeLexie(nullptr);
        Personnes() = nullptr;
    }
    // The compiled lexicon has no fixed reading of «personnes»: the
    // replacement is made from the reading of «personnes» that the sentence
    // holds (the test appends the word), made known lexeme 271.
    static Mot*& Personnes()
    {
        static Mot* personnes = nullptr;
        return personnes;
    }
    static Mot* Fabrique(Mot* mot, uint16_t lexie, uint16_t categorie)
    {
        if (lexie == 271 && Personnes() != nullptr) return analex->AjouteLectureDerivee(mot, Personnes(), categorie, 6);
        return LectureDeLexie(mot, lexie, categorie);
    }
    // «gens» of the sentence (which ends with «personnes») with its
    // determiner under function 110.
    SArbre* GensAvec(const char* phrase, const char* determinant, uint16_t categorie, SArbre*& d)
    {
        Analyse(phrase);
        Personnes() = Lecture("personnes", 45);
        d = Feuille(determinant, categorie);
        SArbre* gens = Feuille("gens", 45);
        if (d == nullptr || gens == nullptr || Personnes() == nullptr) return nullptr;
        Avec(gens, d, 110, 1);
        return gens;
    }
    const std::string kDebut = "Le nom \vGgens\vg est toujours de nombre indéterminé. "_mr;
};

TEST_F(GensReel, QuelquesGensBecomesPersonnes)
{
    SArbre* quelques = nullptr;
    SArbre* gens = GensAvec("quelques gens personnes", "quelques", 53, quelques);
    ASSERT_NE(gens, nullptr);
    const LexieConnueImposee connue(307, quelques->DonneNoyau());
    const LexieConnueImposee personnes(271, Personnes());
    Mot* avant = gens->DonneNoyau();
    VerifieGens(gens);
    Mot* remplacant = gens->DonneNoyau();
    ASSERT_NE(remplacant, avant);
    EXPECT_TRUE(remplacant->EstLexie(271));
    EXPECT_TRUE(remplacant->EstForme("personnes"));
    EXPECT_EQ(remplacant->DonneDebut(), avant->DonneDebut());
    EXPECT_EQ(gens->DonneNombre(), 2);
    EXPECT_EQ(Numeros(gens), std::vector<int>{100});
    const auto m = Messages(gens);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 43);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].categorie, 347);
    EXPECT_EQ(m[0].texte,
              kDebut + "Même avec \vGquelques\vg, il est préférable d’utiliser le nom \vGpersonnes\vg.\r"_mr);
    EXPECT_TRUE(Numeros(quelques).empty());
}

TEST_F(GensReel, ANumberBeforeGensAsksForPersonnes)
{
    SArbre* trois = nullptr;
    SArbre* gens = GensAvec("trois gens personnes", "trois", 69, trois);
    ASSERT_NE(gens, nullptr);
    ASSERT_TRUE(trois->EstCardinal());
    const LexieConnueImposee personnes(271, Personnes());
    VerifieGens(gens);
    EXPECT_TRUE(gens->DonneNoyau()->EstLexie(271));
    const auto m = Messages(gens);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].texte, kDebut + "Ici, il faut plutôt utiliser le nom \vGpersonnes\vg.\r"_mr);
}

// Without a reading to propose, the advice stands on «gens».
TEST_F(GensReel, TheAdviceStandsWithoutAReplacement)
{
    SArbre* trois = nullptr;
    SArbre* gens = GensAvec("trois gens personnes", "trois", 69, trois);
    ASSERT_NE(gens, nullptr);
    Personnes() = nullptr;
    Mot* avant = gens->DonneNoyau();
    VerifieGens(gens);
    EXPECT_EQ(gens->DonneNoyau(), avant);
    EXPECT_EQ(Numeros(gens), std::vector<int>{100});
}

// A determiner worth 1, or known lexeme 1137: no advice.
TEST_F(GensReel, ADeterminerOfValueOneGivesNoAdvice)
{
    Analyse("un gens");
    SArbre* un = Feuille("un", 0);
    SArbre* gens = Feuille("gens", 45);
    ASSERT_TRUE(un != nullptr && gens != nullptr);
    Avec(gens, un, 110, 1);
    Mot* avant = gens->DonneNoyau();
    VerifieGens(gens);
    EXPECT_EQ(gens->DonneNoyau(), avant);
    EXPECT_TRUE(Numeros(gens).empty());

    Analyse("trois gens");
    SArbre* trois = Feuille("trois", 69);
    gens = Feuille("gens", 45);
    ASSERT_TRUE(trois != nullptr && gens != nullptr);
    const LexieConnueImposee connue(1137, trois->DonneNoyau());
    Avec(gens, trois, 110, 1);
    avant = gens->DonneNoyau();
    VerifieGens(gens);
    EXPECT_EQ(gens->DonneNoyau(), avant);
    EXPECT_TRUE(Numeros(gens).empty());
}

// «les bons gens»: the qualifier of variable gender right before «gens»
// takes the feminine; «les», of both genders, is not told to change, and
// the child of function 138 keeps «gens» from the advice.
TEST_F(GensReel, AQualifierRightBeforeGensIsFeminine)
{
    Analyse("les bons gens");
    SArbre* les = Feuille("les", 53);
    SArbre* bons = Feuille("bons", 51);
    SArbre* gens = Feuille("gens", 45);
    ASSERT_TRUE(les != nullptr && bons != nullptr && gens != nullptr);
    ASSERT_TRUE(bons->EstGenreVariable());
    Avec(gens, bons, 138, 1);
    Avec(gens, les, 110, 1);
    Mot* avant = gens->DonneNoyau();
    VerifieGens(gens);
    EXPECT_EQ(bons->DonneGenre(), 2);
    EXPECT_EQ(Numeros(bons), std::vector<int>{14});
    const Liste* l = bons->DonneNoyau()->DonneListe(1);
    ASSERT_TRUE(l != nullptr && l->Debut != nullptr);
    const auto* d = static_cast<const typDetection*>(l->Debut->donnee);
    EXPECT_EQ(d->monType, 37);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->maCategorie, 347);
    // The text as raised (the display's validity check reads the gender
    // that the agreement walks fix later): «bons» and «gens» designated.
    EXPECT_EQ(std::string(d->monMessage),
              "\x07\x06 doit ici être féminin, même si \x07\x01 est habituellement masculin."_mr);
    EXPECT_TRUE(Numeros(les).empty());
    EXPECT_TRUE(Numeros(gens).empty());
    EXPECT_EQ(gens->DonneNoyau(), avant);
}

// «les vieux bons gens»: «bons» decides the feminine; «vieux», an adjective
// of whole forms, has its feminine «vieille» and follows «bons» into it
// («les vieilles bonnes gens»). It was read as of fixed masculine gender and
// told «toujours masculin» (message 31), which no adjective of the lexicon
// with a feminine form is.
TEST_F(GensReel, AQualifierOfWholeFormsFollowsTheFeminine)
{
    Analyse("les vieux bons gens");
    SArbre* vieux = Feuille("vieux", 51);
    SArbre* bons = Feuille("bons", 51);
    SArbre* gens = Feuille("gens", 45);
    ASSERT_TRUE(vieux != nullptr && bons != nullptr && gens != nullptr);
    ASSERT_TRUE(vieux->EstGenreVariable());
    Avec(gens, bons, 138, 1);
    Avec(gens, vieux, 138, 1);
    VerifieGens(gens);
    EXPECT_TRUE(Numeros(vieux) != std::vector<int>{31});
    EXPECT_EQ(vieux->DonneGenre(), 2);
    EXPECT_EQ(bons->DonneGenre(), 2);
}

// Without a qualifier right before it, «gens» keeps its qualifiers
// masculine: «bons» already is.
TEST_F(GensReel, QualifiersAwayFromGensStayMasculine)
{
    Analyse("les bons vieux gens");
    SArbre* bons = Feuille("bons", 51);
    SArbre* gens = Feuille("gens", 45);
    ASSERT_TRUE(bons != nullptr && gens != nullptr);
    Avec(gens, bons, 138, 1);
    VerifieGens(gens);
    EXPECT_EQ(bons->DonneGenre(), 1);
    EXPECT_TRUE(Numeros(bons).empty());
}

// With a right child of function 85 and node category 405, the qualifier
// right before «gens» decides nothing.
TEST_F(GensReel, AComplement405KeepsTheMasculine)
{
    Analyse("les bons gens");
    SArbre* bons = Feuille("bons", 51);
    SArbre* gens = Feuille("gens", 45);
    SArbre* les = Feuille("les", 53);
    ASSERT_TRUE(bons != nullptr && gens != nullptr && les != nullptr);
    les->MetsCategorie(405);
    Avec(gens, les, 85, 2);
    Avec(gens, bons, 138, 1);
    VerifieGens(gens);
    EXPECT_EQ(bons->DonneGenre(), 1);
    EXPECT_TRUE(Numeros(bons).empty());
    VerifieGens(nullptr);
}

}  // namespace
