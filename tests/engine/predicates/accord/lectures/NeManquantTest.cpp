// The missing «ne» on readings filed in a lexical analyser's lists (the
// subject's other readings are read): the message, type and gravity that
// follow the setting, the word flag of the word that receives it, the
// familiar subject that takes detection 165, the excuses of the marks, the
// context released when raising throws; and the verbs admitted without
// «ne».

#include "engine/predicates/accord/NeManquant.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using noeuds_essai::Detection;
using noeuds_essai::NoeudQuiEchoue;

// Expected when tolereNeManquant is 1. The _mr suffix on the last piece covers the whole of the
// adjacent literals, so both lines are converted together.
const char* const kToleree =
    "Vos réglages demandent de tolérer le «ne» manquant, mais il pourrait ici s'agir d’un oubli dû à la liaison en "
    "«n» à l’oral. Vérifiez que l’omission du «ne» est bien voulue."_mr;
// Expected when the setting is 0. The \v before G and before g is a control byte of the message
// itself, and the comparison is byte for byte.
const char* const kFamiliere = "Sans \vGne\vg (à gauche), cette construction est plutôt familière."_mr;
const char* const kSujetFamilier =
    "L’absence de \vGne\vg est cohérente avec l’emploi du sujet familier \vGy\vg; mais, si vous changez \vGy\vg pour "
    "\vGil(s)\vg, prenez soin d’ajouter également le \vGne\vg manquant."_mr;

// Each test gets its own analyser and settings. Readings made with LuMasques are filed as they are
// created, so a call whose result is dropped still changes what the predicates see.
class NeManquant : public FrontieresEssai {
protected:
    void SetUp() override
    {
        FrontieresEssai::SetUp();
        // The predicates go through installed services, so the installation comes before any test
        // body calls them.
        InstallePredicats();
        MetsReglagesParDefaut(reglages);
        analyseur.Initialise();
        // A fatal failure here keeps the test body from running, and the next line needs the
        // pointer.
        ASSERT_NE(analyseur.DonneAnalex(), nullptr);
        // The lexical analyser is given the address of reglages, which is why a test can change a
        // tolerance after SetUp and see it followed at the next call.
        analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    void TearDown() override
    {
        // The settings are unhooked while the analyser is still alive and before the base fixture
        // is taken down.
        analyseur.DonneAnalex()->MetsReglages(nullptr);
        FrontieresEssai::TearDown();
    }
    // A verb at token 1 (its moods given) with a subject at token 0 of the
    // category given (0: none).
    SArbre* Verbe(uint16_t modes, uint16_t categorieSujet, std::vector<TraitLexie> traits = {},
                  SArbre** sujet = nullptr)
    {
        // The verb is filed first, then its subject when one is asked for. The subject becomes a
        // child of function 270 on the left, and sujet is written only in that case, so the
        // caller's pointer should start at null.
        MotMasquesLu* v = LuMasques(151, 1, "joue", 0, std::move(traits));
        v->modes = modes;
        SArbre* n = Noeud(v);
        if (categorieSujet != 0) {
            SArbre* s = Noeud(LuMasques(categorieSujet, 0, "Paul"));
            noeuds_essai::Avec(tas, n, s, 270, 1);
            if (sujet != nullptr) *sujet = s;
        }
        return n;
    }

    // Declared before analyseur, hence destroyed after it: the analyser never outlives the
    // settings it points to.
    _Reglages reglages;
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

// Two inputs act separately. The setting chooses the message and the flag 0x80; selonReglage
// chooses whether type and gravity follow the setting too. With tolere 1 and selonReglage false,
// the type is 34 and the gravity 2, yet the message is still the tolerant one and the flag stays
// off.
TEST_F(NeManquant, TheMessageTypeAndGravityFollowTheSetting)
{
    // tolere is the value put in the setting, selonReglage the argument passed on, and the other
    // fields are what the verb's head word must show afterwards.
    struct Cas {
        uint8_t tolere;
        bool selonReglage;
        uint16_t type;
        uint8_t gravite;
        const char* message;
        bool drapeau;
    };
    const Cas cas[] = {
        {1, true, 12, 0, kToleree, false},
        {0, true, 26, 2, kFamiliere, true},
        {1, false, 34, 2, kToleree, false},
        {0, false, 34, 2, kFamiliere, true},
    };
    for (const Cas& k : cas) {
        // A new verb is built for each row, so a detection or flag raised by an earlier row can't
        // be read by mistake.
        reglages.tolerances.tolereNeManquant = k.tolere;
        SArbre* n = Verbe(1, 45);
        SignaleNeManquant(nullptr, n, k.selonReglage, false);
        const typDetection* d = Detection(n->DonneNoyau(), 1);
        // The fields are read through d just below, so a missing detection has to stop the test
        // here. int{} prints the tolerance as a number and not as a character.
        ASSERT_NE(d, nullptr) << int{k.tolere} << k.selonReglage;
        EXPECT_EQ(d->monType, k.type);
        EXPECT_EQ(d->maGravite, k.gravite);
        EXPECT_EQ(d->monNoDetection, 87);
        EXPECT_EQ(d->maCategorie, 532);
        EXPECT_EQ(d->mesIndicateurs, 1);
        EXPECT_EQ(d->monOctetRegle, 0);
        EXPECT_EQ(std::string(d->monMessage), k.message);
        EXPECT_EQ(n->DonneNoyau()->AIndicateurs(0x80), k.drapeau) << int{k.tolere};
    }
    // A null node has nothing to carry a detection; the call only has to return.
    SignaleNeManquant(nullptr, nullptr, true, false);
}

// The detection moves from the verb to its subject, and the verb must then get neither detection
// 87 nor the flag 0x80.
TEST_F(NeManquant, AFamiliarSubjectTakesDetection165)
{
    SArbre* s = nullptr;
    SArbre* n = Verbe(1, 108, {}, &s);
    // The result is not used: the call files a second reading, of category 150, on the subject's
    // token. The subject node itself keeps its reading of category 108.
    LuMasques(150, 0, "y");
    SignaleNeManquant(nullptr, n, true, false);
    const typDetection* d = Detection(s->DonneNoyau(), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 12);
    EXPECT_EQ(d->maGravite, 0);
    EXPECT_EQ(d->monNoDetection, 165);
    EXPECT_EQ(d->maCategorie, 532);
    EXPECT_EQ(std::string(d->monMessage), kSujetFamilier);
    EXPECT_EQ(Detection(n->DonneNoyau(), 1), nullptr) << "not detection 87";
    EXPECT_FALSE(n->DonneNoyau()->AIndicateurs(0x80));
}

// Mark 0x80 excuses the verb only while 0x100 is absent: 0x180 holds both bits and is signalled.
// The argument sansExcuse set to true makes 0x80 alone signalled as well.
TEST_F(NeManquant, TheMarksExcuseIt)
{
    struct Cas {
        const char* quoi;
        uint64_t marques;
        bool sansExcuse, signale;
    };
    const Cas cas[] = {
        {"mark 0x200", 0x200, false, false},
        {"mark 0x80 without a child of trait 1418", 0x80, false, false},
        {"the same, the excuses of the marks skipped: a verb not admitted is signalled", 0x80, true, true},
        {"marks 0x80 and 0x100: no excuse of 0x80", 0x180, false, true},
    };
    for (const Cas& k : cas) {
        SArbre* n = Verbe(1, 45);
        // The marks are written on the finished node, before the call that reads them.
        n->MetsMarques(k.marques);
        SignaleNeManquant(nullptr, n, true, k.sansExcuse);
        EXPECT_EQ(Detection(n->DonneNoyau(), 1) != nullptr, k.signale) << k.quoi;
    }
}

// The word the «ne» would precede: a pronoun left of the verb that comes
// before it takes the detection and the word flag.
TEST_F(NeManquant, TheDetectionGoesToTheWordTheNeWouldPrecede)
{
    // surLePronom tells which of the two nodes must carry the detection. Category and function
    // count together: 131 takes it under function 74 but not under 52, and a noun under 74 leaves
    // it on the verb.
    struct Cas {
        const char* quoi;
        uint16_t categorie, fonction;
        bool surLePronom;
    };
    const Cas cas[] = {
        {"a personal pronoun", 148, 74, true},
        {"an indefinite pronoun of 131 as object", 131, 74, true},
        {"an indefinite pronoun of 132 under function 45", 132, 45, true},
        {"an indefinite pronoun under another function", 131, 52, false},
        {"a noun", 45, 74, false},
    };
    // The order of the words is subject at token 0, pronoun at 1, verb at 2, so the pronoun stands
    // just between the subject and the verb.
    for (const Cas& k : cas) {
        MotMasquesLu* v = LuMasques(151, 2, "vois");
        v->modes = 1;
        SArbre* n = Noeud(v);
        SArbre* pronom = Noeud(LuMasques(k.categorie, 1, "le"));
        noeuds_essai::Avec(tas, n, pronom, k.fonction, 1);
        noeuds_essai::Avec(tas, n, Noeud(LuMasques(45, 0, "Paul")), 270, 1);
        SignaleNeManquant(nullptr, n, true, false);
        // The two nodes swap roles with the row. Checking the other one too shows that the
        // detection and the flag move together and are not doubled.
        SArbre* attendu = k.surLePronom ? pronom : n;
        SArbre* autre = k.surLePronom ? n : pronom;
        ASSERT_NE(Detection(attendu->DonneNoyau(), 1), nullptr) << k.quoi;
        EXPECT_EQ(Detection(attendu->DonneNoyau(), 1)->monNoDetection, 87) << k.quoi;
        EXPECT_TRUE(attendu->DonneNoyau()->AIndicateurs(0x80)) << k.quoi;
        EXPECT_EQ(Detection(autre->DonneNoyau(), 1), nullptr) << k.quoi;
        EXPECT_FALSE(autre->DonneNoyau()->AIndicateurs(0x80)) << k.quoi;
    }
}

// The node fails while the detection is being raised. The exception must reach the caller
// unchanged.
TEST_F(NeManquant, TheContextIsReleasedWhenRaisingThrows)
{
    std::string message;
    MotMasquesLu* v = LuMasques(151, 1, "joue");
    v->modes = 1;
    auto* n = new (&tas) NoeudQuiEchoue(v, &tas);
    // The text is collected through this pointer. Finding the complete message there shows that
    // the failure came after the message was composed, not earlier.
    n->message = &message;
    EXPECT_THROW(SignaleNeManquant(nullptr, n, true, false), std::runtime_error);
    EXPECT_EQ(message, kFamiliere);
}

// Trait 1288 alone is not enough: the mood and the subject decide. Without a subject, mood 8 is
// admitted while 1 and 16 are refused; with a subject of category 45 before it, mood 1 is admitted
// unless virgules asks for a subject between commas.
TEST_F(NeManquant, VerbsAdmittedWithoutNe)
{
    struct Cas {
        const char* quoi;
        uint16_t modes, sujet;
        std::vector<TraitLexie> traits;
        bool virgules, attendu;
    };
    const Cas cas[] = {
        {"no admitting lexeme or trait", 8, 0, {}, false, false},
        {"trait 1288, an imperative without subject", 8, 0, {T(1288)}, false, true},
        {"trait 1288, an indicative without subject", 1, 0, {T(1288)}, false, false},
        {"trait 1288, an infinitive without its child of 66", 16, 0, {T(1288)}, false, false},
        {"trait 1288, a subject before the verb", 1, 45, {T(1288)}, false, true},
        {"the same, the subject not between commas", 1, 45, {T(1288)}, true, false},
    };
    for (const Cas& k : cas) {
        // The answer must be the same with and without marking; only the candidate's flags may
        // differ.
        for (bool marque : {false, true}) {
            // Reset at each pass, since an admitted verb leaves 0x1800 in the flags and the next
            // row, which starts without marking, expects 0.
            candidat.Reinitialise();
            candidat.nbJetons = 5;
            SArbre* n = Verbe(k.modes, k.sujet, k.traits);
            EXPECT_EQ(VerbeAdmisSelonLexieEtCooc(n, marque, nullptr, k.virgules), k.attendu) << k.quoi;
            // Only the may-mark form changes the candidate, and only when
            // the verb is admitted.
            EXPECT_EQ(candidat.drapeauxAnalyseur, marque && k.attendu ? 0x1800u : 0u) << k.quoi;
            EXPECT_EQ(candidat.marquesAAjouter, 0u) << k.quoi;
        }
    }
    // A null verb is refused even when marking is allowed.
    EXPECT_FALSE(VerbeAdmisSelonLexieEtCooc(nullptr, true, nullptr, false));
}

}  // namespace
