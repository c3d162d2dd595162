// The seams closed at the engine's start-up, checked on the engine started
// as the check program starts it with the rule base (the readings and nodes
// asked are fixtures; what answers is what the start-up installed): the
// nodes and readings that the lexicon's cooccurrence conditions read, the
// node tests they ask under their own names, the message texts of the
// lexicon's readers, and the constructions of a verb of the compiled
// lexicon.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/verifie/ProgrammeVerifie.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Installations.h"
#include "engine/lexicon/ServicesAnalex.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/contexte/typContexteDirect.h"
#include "tests/app/shell/baseregles/ListesCoutures.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

std::string DonneesFermees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

void DemarreLeProgramme()
{
    ASSERT_TRUE(std::ifstream(DonneesFermees() + "/Zaduzodu.psi").good()) << "lexique compilé absent";
    const std::vector<const char*> argv{"elvorin-verifie", "--tsv", "--base-regles", "-"};
    std::istringstream entree("Le chat dort.\n");
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const int code =
        ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), DonneesFermees(), sortie, erreurs, &entree);
    ASSERT_TRUE(code == kSortieOk || code == kSortieDetections) << erreurs.str();
}

// A possessive reading whose value of trait 442 the test gives.
class MotPossessif : public MotMasques {
public:
    uint16_t DonnePersonnesLexie() const override { return valeur442; }
    uint16_t valeur442 = 0;
};

class CouturesFermees : public LecturesEssai {
protected:
    CouturesFermees() : LecturesEssai(LexiesConnuesNumerotees({200})) {}
    void SetUp() override
    {
        DemarreLeProgramme();
        LecturesEssai::SetUp();
    }
    SArbre* Noeud(const Lu& l) { return new (&tas) SArbre(Lis(l), &tas); }
    SArbre* Possessif(uint16_t valeur)
    {
        auto* m = new (&tas) MotPossessif();
        m->Initialise(0, 1, "leurs", "leurs", 5, 0, &Lexie(53, {T(1072)}));
        m->MetsPoids(128);
        m->valeur442 = valeur;
        return new (&tas) SArbre(m, &tas);
    }
};

}  // namespace

TEST_F(CouturesFermees, TheCooccurrenceConditionsReadNodesAndReadings)
{
    EXPECT_TRUE(EstInstalle("InstalleServicesArbre"));
    ASSERT_NE(DonneServicesArbre(), nullptr);
    ServicesMots* mots = DonneServicesMots();
    ASSERT_NE(mots, nullptr);
    // The pronouns that take the number test of the conditions 2274 to 2283.
    const struct {
        uint16_t categorie;
        bool accordable;
    } cas[] = {{108, true}, {146, true}, {150, true}, {145, false}, {151, false}, {113, false}};
    for (const auto& c : cas)
        EXPECT_EQ(mots->EstPronomAccordable(Lis({.categorie = c.categorie})), c.accordable) << c.categorie;
    EXPECT_FALSE(mots->EstPronomAccordable(nullptr));
}

TEST_F(CouturesFermees, TheNodeTestsAnswerUnderTheNamesTheConditionsAsk)
{
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    ASSERT_NE(r, nullptr);
    // Lexeme 200, masculine: the alias answers as its member.
    SArbre* masculin = Noeud({.lexie = 200, .genre = 1, .nombre = 1});
    SArbre* feminin = Noeud({.lexie = 200, .genre = 2, .nombre = 1});
    for (SArbre* n : {masculin, feminin})
        EXPECT_EQ(r->Teste(TestArbre::NoyauLexie200Masculin, n, nullptr, 0), NoyauEstLexie200Masculin(n));
    EXPECT_TRUE(r->Teste(TestArbre::NoyauLexie200Masculin, masculin, nullptr, 0));
    // A determiner child of trait 1066, singular or plural.
    auto determine = [&](uint16_t nombre) {
        return noeuds_essai::Avec(tas, Noeud({.categorie = 45, .nombre = nombre}),
                                  Noeud({.categorie = 53, .traits = {T(1066)}, .nombre = nombre}), 110, 1);
    };
    EXPECT_TRUE(r->Teste(TestArbre::DeterminantSingulierTrait1066, determine(1), nullptr, 0));
    EXPECT_FALSE(r->Teste(TestArbre::DeterminantSingulierTrait1066, determine(2), nullptr, 0));
    EXPECT_FALSE(r->Teste(TestArbre::DeterminantSingulierTrait1066, Noeud({}), nullptr, 0));
    // A right child of function 125, and not of another function or side.
    SArbre* incise = noeuds_essai::Avec(tas, Noeud({}), Noeud({.categorie = 35}), 125, 2);
    EXPECT_TRUE(r->Teste(TestArbre::AFilsDroit125, incise, nullptr, 0));
    EXPECT_FALSE(r->Teste(TestArbre::AFilsDroit125, noeuds_essai::Avec(tas, Noeud({}), Noeud({}), 124, 2), nullptr, 0));
    EXPECT_FALSE(r->Teste(TestArbre::AFilsDroit125, noeuds_essai::Avec(tas, Noeud({}), Noeud({}), 125, 1), nullptr, 0));
    // The possessor value 32 of a possessive (trait 1072, value of 442).
    EXPECT_TRUE(r->Teste(TestArbre::NoyauATrait1072EtValeur218Egale32, Possessif(32), nullptr, 0));
    EXPECT_FALSE(r->Teste(TestArbre::NoyauATrait1072EtValeur218Egale32, Possessif(16), nullptr, 0));
}

TEST_F(CouturesFermees, TheMoodTestsReadTheNodesMoods)
{
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    ASSERT_NE(r, nullptr);
    // Mood masks 1, 2, 4 and 16 against the values asked.
    const struct {
        uint16_t modes;
        int valeur;
        bool participe;
    } participes[] = {{1, 1, true},  {4, 1, true},   {2, 1, false}, {2, 4, true},   {4, 4, true}, {1, 4, false},
                      {2, 32, true}, {1, 32, false}, {16, 2, true}, {16, 1, false}, {1, 0, false}};
    for (const auto& c : participes)
        EXPECT_EQ(
            r->Teste(TestArbre::TesteModesParticipe, Noeud({.categorie = 151, .modes = c.modes}), nullptr, c.valeur),
            c.participe)
            << c.modes << " " << c.valeur;
    // The person test: bit 4 for person 3, 2 for 2, 1 for any other.
    const struct {
        uint16_t personnes;
        uint32_t valeur;
        bool tient;
    } selon[] = {{4, 3, true}, {2, 3, false}, {2, 2, true}, {4, 2, false}, {1, 0, true}, {1, 1, true}, {6, 1, false}};
    for (const auto& c : selon)
        EXPECT_EQ(r->TesteModesSelon(c.valeur, Noeud({.categorie = 151, .personnes = c.personnes})), c.tient)
            << c.personnes << " " << c.valeur;
    EXPECT_FALSE(r->TesteModesSelon(3, nullptr));
}

TEST_F(CouturesFermees, TheLexiconsReadersWriteTheirTextsIntoTheMessage)
{
    ServicesDiagnostics* diagnostics = DonneServicesDiagnostics();
    ASSERT_NE(diagnostics, nullptr);
    ServicesRemarques* remarques = DonneServicesRemarques();
    ASSERT_NE(remarques, nullptr);
    typContexte* contexte = remarques->CreeContexte();
    ASSERT_NE(contexte, nullptr);
    diagnostics->AjouteTexte(contexte, "voir aussi");
    diagnostics->AjouteTexte(contexte, nullptr);
    diagnostics->AjouteTexte(nullptr, "rien");
    EXPECT_NE(std::string(contexte->DonneTexte()).find("voir aussi"), std::string::npos);
    remarques->DetruisContexte(contexte);
}

// The verbs of the compiled lexicon: a transitive verb has the object
// construction of its tag, no verb the «de» construction the tags do not
// give; a reading that is no verb has none.
class ConstructionsReelles : public essai_reel::PhraseReelEssai {
protected:
    static void SetUpTestSuite()
    {
        DemarreLeProgramme();
        essai_reel::PhraseReelEssai::SetUpTestSuite();
    }
    const Mot* Verbe(int jeton) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->EstVerbe()) return m;
        return nullptr;
    }
};

TEST_F(ConstructionsReelles, AVerbAnswersItsTagsConstructions)
{
    Analyse("Paul mange une pomme.");
    const Mot* mange = Verbe(1);
    ASSERT_NE(mange, nullptr);
    EXPECT_TRUE(mange->ATrait(2681));
    EXPECT_TRUE(mange->VerbeAConstruction(1, 2616));
    EXPECT_TRUE(mange->VerbeAConstruction(1, 2384));
    EXPECT_FALSE(mange->VerbeAConstruction(4, 2537));
    EXPECT_FALSE(mange->VerbeAConstruction(3, 2539));
    EXPECT_FALSE(mange->VerbeAConstruction(1, 70000));
    for (Mot* m : Lectures(3)) {
        if (m->EstVerbe()) continue;
        EXPECT_FALSE(m->VerbeAConstruction(1, 2616)) << m->DonneCategorie();
    }
}

// The person test of the cooccurrence entries on the compiled lexicon's
// verbs: «dorment» is of the third person, «dormons» of the first.
TEST_F(ConstructionsReelles, ThePersonTestReadsTheVerbsPersons)
{
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    ASSERT_NE(r, nullptr);
    Tas tas(65536, 65536);
    Analyse("Ils dorment.");
    Mot* dorment = const_cast<Mot*>(Verbe(1));
    ASSERT_NE(dorment, nullptr);
    SArbre* troisieme = new (&tas) SArbre(dorment, &tas);
    EXPECT_TRUE(r->TesteModesSelon(3, troisieme));
    EXPECT_FALSE(r->TesteModesSelon(1, troisieme));
    EXPECT_FALSE(r->TesteModesSelon(2, troisieme));
    Analyse("Nous dormons.");
    Mot* dormons = const_cast<Mot*>(Verbe(1));
    ASSERT_NE(dormons, nullptr);
    SArbre* premiere = new (&tas) SArbre(dormons, &tas);
    EXPECT_TRUE(r->TesteModesSelon(1, premiere));
    EXPECT_TRUE(r->TesteModesSelon(0, premiere));
    EXPECT_FALSE(r->TesteModesSelon(3, premiere));
}
