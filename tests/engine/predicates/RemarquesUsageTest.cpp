/*
 * Tests how a usage remark is filed on a word: each case builds a fresh reading, calls
 * SignaleRemarqueDUsage with a code and a text context, then reads back the first detection of
 * list 0 or 1. The code, the lexeme number, the traits and the senses together decide the
 * detection's number and category. The second test also puts an analyser with its own settings in
 * force, because gravity and number can depend on them; the other tests run without one.
 */
#include "engine/predicates/mots/RemarquesUsage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

class RemarquesUsage : public LecturesEssai {
protected:
    // Makes lexemes 592, 1022 and 531 known under the numbers 5920, 10220 and 5310. Readings given
    // number 7 match none of them and so reach the general cases.
    RemarquesUsage() : LecturesEssai({{592, 5920}, {1022, 10220}, {531, 5310}}) {}

    Mot* Lecture(int32_t noLexie, std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sem = {})
    {
        return LecturesEssai::Lecture(45, std::move(traits), std::move(sem), noLexie);
    }
    // Returns only the first detection of the list. Null covers both a missing list and an empty
    // one, so the tests read it as "nothing filed".
    static const typDetection* Detection(const Mot* mot, uint16_t liste)
    {
        Liste* l = mot->DonneListe(liste);
        return l != nullptr && l->Debut != nullptr ? static_cast<const typDetection*>(l->Debut->donnee) : nullptr;
    }
};

TEST_F(RemarquesUsage, EachCodeFilesItsDetectionWithItsExplanation)
{
    struct Cas {
        uint16_t code;
        int32_t noLexie;
        std::vector<TraitLexie> traits;
        std::vector<SememeLexie> sememes;
        uint16_t sorte;
        uint8_t gravite;
        uint16_t numero;
        int32_t categorie;
        const char* explication;
    };
    const char* pleonasme = " constitue un pléonasme."_mr;
    const char* impropriete = " constitue une impropriété."_mr;
    const char* calque = " constitue un calque (traduction littérale) de l’anglais."_mr;
    // Code 111 shows the choice by word: lexeme 10220 gives category 519, 5310 gives 293, trait
    // 346 with sense 1717 gives number 479 and category 718, and a plain reading falls back to 101
    // and 289.
    const std::vector<Cas> cas = {
        {112, 7, {}, {}, 12, 2, 501, 298, pleonasme},
        {111, 10220, {}, {}, 43, 2, 101, 519, impropriete},
        {111, 5310, {}, {}, 43, 2, 101, 293, impropriete},
        {111, 7, {T(346)}, {S(0, 1717)}, 43, 2, 479, 718, impropriete},
        {111, 7, {}, {}, 43, 2, 101, 289, impropriete},
        // The defaults of the settings (no analyser): calques alerted, not
        // replaced.
        {107, 5920, {}, {}, 15, 1, 99, 281, calque},
        {108, 7, {}, {}, 15, 1, 99, 273, calque},
    };
    for (const Cas& c : cas) {
        Mot* mot = Lecture(c.noLexie, c.traits, c.sememes);
        typContexte contexte;
        // Text already in the context must open the message: "X" followed by the explanation,
        // whose leading space separates the two.
        contexte.AjouteTexte("X");
        SignaleRemarqueDUsage(mot, c.code, true, &contexte, true, true, true);
        const typDetection* d = Detection(mot, 0);
        ASSERT_NE(d, nullptr) << c.code;
        EXPECT_EQ(d->monType, c.sorte) << c.code;
        EXPECT_EQ(d->maGravite, c.gravite) << c.code;
        EXPECT_EQ(d->monNoDetection, c.numero) << c.code;
        EXPECT_EQ(d->maCategorie, c.categorie) << c.code;
        EXPECT_EQ(d->mesIndicateurs, 1) << c.code;
        EXPECT_EQ(d->monOctetRegle, 0) << c.code;
        EXPECT_EQ(std::string(d->monMessage), std::string("X") + c.explication) << c.code;
        EXPECT_EQ(Detection(mot, 1), nullptr) << c.code;
    }
}

// The gravity of a calque follows the settings of the sentence: 2 when the
// calques are not alerted or are replaced.
TEST_F(RemarquesUsage, TheGravityOfACalqueFollowsTheSettingsOfTheSentence)
{
    InstallePredicats();
    Analyseur analyseur;
    analyseur.Initialise();
    ASSERT_NE(analyseur.DonneAnalex(), nullptr);
    _Reglages reglages;
    MetsReglagesParDefaut(reglages);
    // The analyser is handed the address of the settings, so the changes made in the loop below
    // count without another call.
    analyseur.DonneAnalex()->MetsReglages(&reglages);
    Analyseur::Courant courant(&analyseur);
    struct Cas {
        uint8_t alerter;
        uint8_t remplacer;
        uint8_t gravite;
    };
    for (const Cas& c : {Cas{1, 0, 1}, Cas{0, 0, 2}, Cas{1, 1, 2}}) {
        reglages.expressionsAnglaises.alerterCalques = c.alerter;
        reglages.expressionsAnglaises.remplacerCalques = c.remplacer;
        // A new reading for each setting keeps the previous pass's detection out of the list being
        // read.
        Mot* mot = Lecture(7);
        typContexte contexte;
        SignaleRemarqueDUsage(mot, 108, true, &contexte, true, true, true);
        ASSERT_NE(Detection(mot, 0), nullptr);
        EXPECT_EQ(Detection(mot, 0)->maGravite, c.gravite) << int{c.alerter} << int{c.remplacer};
    }
    // A tolerated currency symbol: number 480.
    reglages.tolerances.tolereSMTelQuel = 1;
    // The same trait 346 and sense 1717 give number 479 in the first test; trait 2101 and the
    // tolerance turn it into 480.
    Mot* symbole = Lecture(7, {T(346), T(2101)}, {S(0, 1717)});
    typContexte contexte;
    SignaleRemarqueDUsage(symbole, 111, true, &contexte, true, true, true);
    ASSERT_NE(Detection(symbole, 0), nullptr);
    EXPECT_EQ(Detection(symbole, 0)->monNoDetection, 480);
    // The settings are declared after the analyser and destroyed before it, so the pointer is
    // withdrawn first.
    analyseur.DonneAnalex()->MetsReglages(nullptr);
    InstallePredicatsLexicaux(nullptr);
}

TEST_F(RemarquesUsage, ListOneWithoutExplanationAndCodesWithoutACase)
{
    Mot* mot = Lecture(7);
    typContexte contexte;
    contexte.AjouteTexte("X");
    // With these flags the detection goes to list 1 instead of list 0, and the message stays the
    // bare "X".
    SignaleRemarqueDUsage(mot, 112, true, &contexte, false, true, false);
    ASSERT_NE(Detection(mot, 1), nullptr);
    EXPECT_EQ(std::string(Detection(mot, 1)->monMessage), "X");
    EXPECT_EQ(Detection(mot, 0), nullptr);
    // Codes without a case, and the holes of the usage and sensitive-word
    // tables.
    for (uint16_t code : {0, 104, 119, 121, 125, 131, 155, 158, 167, 290, 310, 314, 326, 331, 336}) {
        Mot* autre = Lecture(7);
        typContexte vide;
        SignaleRemarqueDUsage(autre, code, true, &vide, true, true, true);
        EXPECT_EQ(Detection(autre, 0), nullptr) << code;
        EXPECT_EQ(vide.DonneLongueur(), 0) << code;
    }
    // The mild form: gravity 0.
    Mot* doux = Lecture(7);
    typContexte autreContexte;
    SignaleRemarqueDUsage(doux, 112, false, &autreContexte, true, true, true);
    ASSERT_NE(Detection(doux, 0), nullptr);
    EXPECT_EQ(Detection(doux, 0)->maGravite, 0);
    EXPECT_EQ(autreContexte.DonneLongueur(), 0);
    // A null word with a null context must simply return; the test passes if the call does not
    // crash.
    SignaleRemarqueDUsage(nullptr, 112, true, nullptr, true, true, true);
}

}  // namespace
