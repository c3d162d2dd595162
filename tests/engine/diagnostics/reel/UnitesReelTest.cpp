// Numbers beside units on real sentences: the number word read by the
// lexical stage on the compiled lexicon, the unit a fixture abbreviation
// (the compiled lexicon carries none of the abbreviation, unit and symbol
// traits) whose long form is named by its trait text and looked up in the
// compiled lexicon; the number rewritten in figures by the analyser of the
// thread. Skipped without the compiled files.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/NombresEtUnites.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A record whose trait texts the test gives, at every level of the lexicon.
class LexieAbregee : public LexieTextesEssai {
public:
    using LexieTextesEssai::LexieTextesEssai;
    int DonneTexteTraitNiveaux(int code, int options, char* dest, int capacite, bool* marque) override
    {
        return DonneTexteTraitBrut(code, options, dest, capacite, marque);
    }
};

class UnitesReel : public DiagnosticsReelEssai {
protected:
    // «km» at the token, category 45, of the traits and senses given, the
    // text of trait 337 naming its long form.
    SArbre* Km(int jeton, std::vector<TraitLexie> traits, std::vector<SememeLexie> sens)
    {
        auto* lexie = new (&tas) LexieAbregee(&tas, 45, std::move(traits), std::move(sens));
        lexies.push_back(lexie);
        lexie->textes[337] = "kilomètre"_mr;
        lexie->MetsAnalex(analex.get());
        auto* m = new (&tas) Mot();
        m->Initialise(jeton, jeton + 1, "km", "km", 2, 0, lexie);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    }
    // The records own their traits and texts, and the pool runs no
    // destructor: they are destroyed here, before the pool goes.
    ~UnitesReel() override
    {
        for (LexieAbregee* l : lexies) l->~LexieAbregee();
    }
    std::vector<LexieAbregee*> lexies;
};

// The long form of «km» is the compiled lexicon's «kilomètre», a reading
// over the same token.
TEST_F(UnitesReel, TheLongFormOfAnAbbreviation)
{
    Analyse("Il a couru cinq km."_mr);
    SArbre* km = Km(4, {T(337)}, {S(0, 1703)});
    Mot* longue = CreeLectureFormeLongue(km->DonneNoyau());
    ASSERT_NE(longue, nullptr);
    EXPECT_STREQ(longue->DonneForme(), "kilomètre"_mr);
    EXPECT_EQ(longue->DonneCategorie(), 45);
    EXPECT_EQ(longue->DonneDebut(), 4);
    // A long form the lexicon does not have: none.
    SArbre* autre = Km(4, {T(337)}, {});
    static_cast<LexieTextesEssai*>(autre->DonneNoyau()->DonneLexieLecture())->textes[337] = "kilomètrex"_mr;
    EXPECT_EQ(CreeLectureFormeLongue(autre->DonneNoyau()), nullptr);
}

// «cinq km» of a unit (semantic 1703) that is not a symbol: the unit
// replaced by «kilomètre», which carries the remark.
TEST_F(UnitesReel, ANumberInLettersBeforeAnAbbreviatedUnit)
{
    Analyse("Il a couru cinq km."_mr);
    SArbre* cinq = Feuille("cinq", 69);
    ASSERT_NE(cinq, nullptr);
    SArbre* km = Km(4, {T(337)}, {S(0, 1703)});
    Avec(km, cinq, 197, 1);
    const typLien lien{nullptr, km, 74, 0};
    VerifieNombreEtUnite(&lien, nullptr);
    ASSERT_STREQ(km->DonneNoyau()->DonneForme(), "kilomètre"_mr);
    const auto m = Messages(km);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 313);
    EXPECT_EQ(m[0].categorie, 730);
    EXPECT_EQ(m[0].texte,
              "Avec la forme longue du nombre \vGcinq\vg, le nom \vGkilomètre\vg devrait être écrit en toutes "
              "lettres.\r"_mr);
}

// «cinq km» of a symbol (semantic 1717, traits 337 and 346): «cinq»
// rewritten «5» by the thread's analyser, the remark on «5».
TEST_F(UnitesReel, ANumberInLettersBeforeASymbol)
{
    Analyseur::InitialiseTables();
    Analyseur analyseur;
    ASSERT_TRUE(analyseur.Initialise());
    Analyseur::Courant courant(&analyseur);
    Analyse("Il a couru cinq km."_mr);
    SArbre* cinq = Feuille("cinq", 69);
    ASSERT_NE(cinq, nullptr);
    SArbre* km = Km(4, {T(337), T(346)}, {S(0, 1717)});
    Avec(km, cinq, 197, 1);
    const typLien lien{nullptr, km, 74, 0};
    VerifieNombreEtUnite(&lien, nullptr);
    ASSERT_STREQ(cinq->DonneNoyau()->DonneForme(), "5");
    const auto m = Messages(cinq);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 46);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 311);
    EXPECT_EQ(m[0].texte, "Avec le symbole \vGkm\vg, le nombre devrait être écrit en chiffres.\r"_mr);
    EXPECT_TRUE(Messages(km).empty());
}

}  // namespace
