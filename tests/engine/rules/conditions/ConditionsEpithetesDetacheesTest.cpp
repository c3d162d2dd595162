// The detached-epithet conditions on fixture pairs: what each refuses
// first, what it accepts, and the weight and marks it leaves in the
// candidate state; and the steps that follow the detachment test on their
// own.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/EtapesEpithetesDetachees.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatReglagesEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsEpithetesDetachees : public CandidatReglagesEssai {
protected:
    SArbre* Verbe(uint16_t modes = 1, std::vector<TraitLexie> traits = {}, int lexie = 0)
    {
        return N({.categorie = 151, .lexie = lexie, .traits = std::move(traits), .personnes = 4, .modes = modes});
    }
    // « je suis » (lexeme 1093 at the first person singular of the
    // indicative present).
    SArbre* JeSuis()
    {
        return N({.categorie = 151, .lexie = 1093, .nombre = 1, .personnes = 1, .modes = 1, .temps = 1});
    }
};

TEST_F(ConditionsEpithetesDetachees, AnEpithetOfANounMarksTheNounGroup)
{
    // « Le chat, noir, … »: the noun (node category 45) takes the second-word
    // mark 512, unless it starts the sentence and the epithet ends it. The
    // epithets are set apart (detachment marks 0x2100000); one that is not
    // is the plain epithet, refused here.
    Phrase(6);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeDeNom(N({.categorie = 45, .debut = 1}),
                                             N({.categorie = 51, .debut = 3, .marques = 0x2100000})));
    EXPECT_EQ(c->marquesEtatAAjouter & 512, 512u);
    Phrase(2);
    c = Frais();
    EXPECT_TRUE(
        VerifieEpitheteDetacheeDeNom(N({.categorie = 45}), N({.categorie = 51, .debut = 1, .marques = 0x2100000})));
    EXPECT_EQ(c->marquesEtatAAjouter & 512, 0u);

    struct Cas {
        const char* quoi;
        Tete tete;
        Tete autre;
        bool attendu;
    };
    Phrase(6);
    const std::vector<Cas> cas = {
        {"head lexeme 1020",
         {.categorie = 45, .lexie = 1020, .debut = 1},
         {.categorie = 51, .debut = 3, .marques = 0x2100000},
         false},
        {"a proper noun of trait 1218",
         {.categorie = 68, .traits = {T(1218)}, .debut = 1},
         {.categorie = 51, .debut = 3, .marques = 0x2100000},
         false},
        {"an adjective of trait 980",
         {.categorie = 45, .debut = 1},
         {.categorie = 51, .traits = {T(980)}, .debut = 3, .marques = 0x2100000},
         false},
        {"a participle", {.categorie = 45, .debut = 1}, {.categorie = 208, .debut = 3, .marques = 0x2100000}, true},
        {"a participle not set apart", {.categorie = 45, .debut = 1}, {.categorie = 208, .debut = 3}, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        Frais();
        EXPECT_EQ(VerifieEpitheteDetacheeDeNom(N(k.tete), N(k.autre)), k.attendu);
    }
    // A modifier 253 of node category 112 must be of person 4 and share a
    // gender with the noun.
    for (uint16_t genre : {1, 2}) {
        Frais();
        SArbre* autre = N({.categorie = 51, .debut = 3, .marques = 0x2100000});
        Avec(autre, N({.categorie = 108, .debut = 2, .genre = genre, .personnes = 4, .categorieArbre = 112}), 253, 1);
        EXPECT_EQ(VerifieEpitheteDetacheeDeNom(N({.categorie = 45, .debut = 1, .genre = 1}), autre), genre == 1)
            << genre;
    }
}

TEST_F(ConditionsEpithetesDetachees, BeforeAVerbWithoutSubjectTheMoodDecides)
{
    // « Fatiguée, s'assit »: the epithet set apart at token 0 (marks
    // 0x100000 and 0x2000000), the verb at token 2 with a left child 10
    // (so that the blocking test asks its mark 0x10).
    auto Verbe10 = [&](uint16_t modes, std::vector<TraitLexie> traits = {}) {
        SArbre* v = N({.categorie = 151, .traits = std::move(traits), .debut = 2, .personnes = 4, .modes = modes});
        Avec(v, N({.categorie = 35, .debut = 1}), 10, 1);
        return v;
    };
    auto Epithete = [&](int lexie = 0, uint16_t categorieArbre = 0) {
        return N({.categorie = 51, .lexie = lexie, .categorieArbre = categorieArbre, .marques = 0x2100000});
    };
    struct Cas {
        const char* quoi;
        SArbre* tete;
        bool attendu;
        uint8_t poids;
    };
    SArbre* imperatif1280 = Verbe10(8, {T(1280), T(1289)});
    Avec(imperatif1280, N({.categorie = 45, .debut = 3}), 74, 2);
    SArbre* marque10 = Verbe10(1);
    marque10->MetsMarques(0x10);
    const std::vector<Cas> cas = {
        {"an imperative only", Verbe10(8), false, 128},
        {"an imperative of traits 1280 and 1289 with its object", imperatif1280, true, 128},
        {"an indicative: both marks, 50 %", Verbe10(1), true, 64},
        {"an infinitive", Verbe10(16), false, 128},
        {"a verb of mark 0x10 is blocked", marque10, false, 128},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        CandidatArbre* c = Frais();
        EXPECT_EQ(EpitheteDetacheeAvantVerbeSelonSujet(k.tete, Epithete()), k.attendu);
        EXPECT_EQ(c->facteurPoids, k.poids);
        if (k.poids == 64) {
            EXPECT_EQ(c->marquesAAjouter & 64, 64u);
            EXPECT_EQ(c->marquesEtatAAjouter & 6144, 6144u);
        }
    }
    // The refusals before: lexeme 950 without dependants, a node of
    // category 367 without its valid complement, a verb the blocking test
    // blocks (a left child 97).
    Frais();
    EXPECT_FALSE(EpitheteDetacheeAvantVerbeSelonSujet(Verbe10(1), Epithete(950)));
    Frais();
    EXPECT_FALSE(EpitheteDetacheeAvantVerbeSelonSujet(Verbe10(1), Epithete(0, 367)));
    SArbre* avec97 = Verbe10(1);
    Avec(avec97, N({.categorie = 35, .debut = 1}), 97, 1);
    Frais();
    EXPECT_FALSE(EpitheteDetacheeAvantVerbeSelonSujet(avec97, Epithete()));
    // The whole condition: the epithet may stand detached, an imperative
    // alone refuses it, an indicative takes it at 50 %.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeAvantVerbe(Verbe10(1), Epithete()));
    EXPECT_EQ(c->facteurPoids, 64);
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeAvantVerbe(Verbe10(8), Epithete()));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeAvantVerbe(Verbe10(1), Epithete(708)));
    // The function 279 asks more: no right child 277 of trait 1290.
    SArbre* avec277 = Epithete();
    Avec(avec277, N({.categorie = 45, .traits = {T(1290)}, .debut = 1}), 277, 2);
    Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeAvantVerbe279(Verbe10(1), Epithete()));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeAvantVerbe279(Verbe10(1), avec277));
}

TEST_F(ConditionsEpithetesDetachees, TheWritersGenderDecidesAfterJeSuis)
{
    // « je suis » with an indefinite object (category 133) of gender e and
    // an epithet of gender f, the setting genreJe g.
    struct Cas {
        const char* quoi;
        uint8_t genreJe;
        uint16_t objet, epithete;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {"feminine writer, both compatible: refused", 2, 2, 2, false, 128},
        {"masculine writer: 85 %", 1, 1, 1, true, 108},
        {"both genders: 85 %", 3, 3, 3, true, 108},
        {"unset: a feminine object and epithet refused", 0, 2, 2, false, 128},
        {"unset: an object of both genders at 85 %", 0, 3, 2, true, 108},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        reglages.pronoms.genreJe = k.genreJe;
        CandidatArbre* c = Frais();
        SArbre* tete = JeSuis();
        Avec(tete, N({.categorie = 133, .debut = 1, .genre = k.objet}), 74, 2);
        // A subject of both genders in place, an epithet of trait 2013: the
        // steps after the agreement accept at once.
        Avec(tete, N({.categorie = 113, .genre = 3, .nombre = 1}), 270, 1);
        SArbre* autre = N({.categorie = 51,
                           .traits = {T(2013)},
                           .debut = 2,
                           .genre = k.epithete,
                           .nombre = 1,
                           .marques = 0x10000000});
        EXPECT_EQ(EpitheteDetacheeDePropositionSelonVerbe(tete, autre), k.attendu);
        if (k.attendu) {
            // 85 % for the writer's gender, then 75 % for a marked epithet
            // without right dependants.
            EXPECT_EQ(c->facteurPoids, PoidsPondere(k.poids, 75));
        }
    }
}

TEST_F(ConditionsEpithetesDetachees, WeightsOfAClauseEpithetAccumulate)
{
    // 90 % (no subject trait, a verb that admits no detached epithet), 85 %
    // (trait 2658 without 2654, a mark-free epithet, no relation 516), 80 %
    // (a left child 72 and a singular head): 128 becomes 77. The epithet has
    // a right dependant, so that step 11 adds nothing, and is of category
    // 237; a head of mood 1 then accepts at 50 %.
    SArbre* tete = N({.categorie = 151, .traits = {T(2658)}, .nombre = 1, .personnes = 4, .modes = 1});
    SArbre* autre = N({.categorie = 51, .debut = 2, .categorieArbre = 237});
    Avec(autre, N({.categorie = 45, .debut = 3}), 82, 2);
    Avec(autre, N({.categorie = 35, .debut = 1}), 72, 1);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(EpitheteDetacheeDePropositionSelonVerbe(tete, autre));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(77, 50));
    // Without a subject, a head of no finite mood but the infinitive (16)
    // needs trait 2662, class 638 or trait 2013 on the epithet.
    c = Frais();
    EXPECT_FALSE(EpitheteDetacheeDePropositionSelonVerbe(N({.categorie = 151, .modes = 16}),
                                                         N({.categorie = 51, .debut = 1, .marques = 0x10000000})));
    c = Frais();
    EXPECT_FALSE(EpitheteDetacheeDePropositionSelonVerbe(N({.categorie = 151, .modes = 32}),
                                                         N({.categorie = 51, .debut = 1, .marques = 0x10000000})));
    // The whole condition: the epithet is not excluded, the same weights.
    c = Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeDeProposition(tete, autre));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(77, 50));
}

TEST_F(ConditionsEpithetesDetachees, TheSubjectFormOfTheEpithetOfASubject)
{
    // The other node with a left child 98 only (no child 253 of category
    // 112 or 335): the subject test is not asked; relation bit 0x200 of the
    // pair halves the weight.
    auto Autre = [&]() {
        SArbre* autre = N({.categorie = 51, .debut = 2});
        Avec(autre, N({.categorie = 35, .debut = 1}), 98, 1);
        return autre;
    };
    CooccurrencesPaire(0x200);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeDeSujet(Verbe(1), Autre()));
    EXPECT_EQ(c->facteurPoids, 64);
    CooccurrencesPaire(0);
    c = Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeDeSujet(Verbe(1), Autre()));
    EXPECT_EQ(c->facteurPoids, 128);
    // Refused: a head of mark 0x10, a head of no finite mood, an other of
    // neither form.
    Frais();
    EXPECT_FALSE(
        VerifieEpitheteDetacheeDeSujet(N({.categorie = 151, .personnes = 4, .modes = 1, .marques = 0x10}), Autre()));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeDeSujet(Verbe(16), Autre()));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeDeSujet(Verbe(1), N({.categorie = 51, .debut = 2})));
    // A modifier 253 of category 112 asks the subject test: a pronoun of
    // the verb's person passes it.
    SArbre* autre = N({.categorie = 51, .debut = 2});
    Avec(autre, N({.categorie = 108, .debut = 1, .personnes = 4, .categorieArbre = 112}), 253, 1);
    Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeDeSujet(Verbe(1), autre));
}

TEST_F(ConditionsEpithetesDetachees, AFinalEpithetNeedsAnObjectAndTheSentenceEnd)
{
    // Refused: not at the end; no object 74; an object that is no noun; an
    // object right before the epithet.
    Phrase(5);
    SArbre* tete = Verbe(1);
    Avec(tete, N({.categorie = 45, .debut = 1}), 74, 2);
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeFinale(tete, N({.categorie = 51, .debut = 3})));
    Phrase(4);
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeFinale(Verbe(1), N({.categorie = 51, .debut = 3})));
    SArbre* teteAdverbe = Verbe(1);
    Avec(teteAdverbe, N({.categorie = 35, .debut = 1}), 74, 2);
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeFinale(teteAdverbe, N({.categorie = 51, .debut = 3})));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeFinale(tete, N({.categorie = 51, .debut = 2})));
}

TEST_F(ConditionsEpithetesDetachees, AfterItsHeadAndBeforeItsHeadTheEarlyRefusals)
{
    struct Cas {
        const char* quoi;
        Tete tete;
        Tete autre;
    };
    const std::vector<Cas> apres = {
        {"head lexeme 1020", {.categorie = 45, .lexie = 1020}, {.categorie = 51, .debut = 1}},
        {"a proper noun of trait 1218", {.categorie = 68, .traits = {T(1218)}}, {.categorie = 51, .debut = 1}},
        {"an adjective its traits refuse", {.categorie = 45}, {.categorie = 51, .traits = {T(983)}, .debut = 1}},
        // An epithet that may not stand detached.
        {"lexeme 708", {.categorie = 45}, {.categorie = 51, .lexie = 708, .debut = 1}},
    };
    for (const Cas& k : apres) {
        SCOPED_TRACE(k.quoi);
        Frais();
        EXPECT_FALSE(VerifieEpitheteDetacheeApresNoyau(N(k.tete), N(k.autre)));
        Frais();
        EXPECT_FALSE(VerifieEpitheteDetacheeAvantNoyau(N(k.tete), N(k.autre)));
    }
    // After its head, set apart by commas: a head of word category 51 or
    // with a right child 248 takes it; a plain noun does not; nor does a
    // head of category 334 without its complements.
    const Tete detache = {.categorie = 51, .debut = 2, .marques = 0x2100000};
    Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeApresNoyau(N({.categorie = 51}), N(detache)));
    SArbre* avec248 = N({.categorie = 45});
    Avec(avec248, N({.categorie = 45, .debut = 1}), 248, 2);
    Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeApresNoyau(avec248, N(detache)));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeApresNoyau(N({.categorie = 45}), N(detache)));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeApresNoyau(N({.categorie = 45, .categorieArbre = 334}), N(detache)));
    // Not set apart: refused.
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeApresNoyau(N({.categorie = 51}), N({.categorie = 51, .debut = 2})));
}

}  // namespace
