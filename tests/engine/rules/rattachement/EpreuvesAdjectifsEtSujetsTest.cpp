// The tests of the predicates of adjectives, inverted subjects and quantity
// subjects: the attribute adjective by its traits, the inverted subject with
// its weight steps, the words that let a subject follow its verb, the
// auxiliary of lexeme 557, and the quantity group as subject or object on
// its short and final paths.

#include "engine/rules/rattachement/EpreuvesAdjectifsEtSujets.h"

#include <gtest/gtest.h>

#include "engine/predicates/NoeudsPremiereSerie.h"
#include "tests/engine/rules/rattachement/ObjetsAttributsEssai.h"

namespace {

using tetes_essai::Tete;

class EpreuvesAdjectifsEtSujets : public ObjetsAttributsEssai {};

TEST_F(EpreuvesAdjectifsEtSujets, TheAttributeAdjectiveByItsTraits)
{
    const struct {
        const char* quoi;
        uint16_t traitAdjectif;
        uint16_t traitTete;
        bool strict;
        bool attendu;
    } cas[] = {
        {"983, not strict", 983, 0, false, false},
        {"983, strict, head 2512", 983, 2512, true, true},
        {"983, strict, head 2513", 983, 2513, true, true},
        {"983, strict, head without 2512 or 2513", 983, 2509, true, false},
        {"980 refuses whatever the head", 980, 2509, true, false},
        {"no trait accepts", 0, 0, false, true},
        {"985 asks 2509, not strict", 985, 2509, false, true},
        {"985 with 2509, strict: 2511 or 2499 needed", 985, 2509, true, false},
        {"985 without 2509, strict, head 2511", 985, 2511, true, true},
        {"986 asks 2510", 986, 2510, false, true},
        {"984 asks 2510: 2509 is not it", 984, 2509, false, false},
    };
    for (const auto& c : cas) {
        Tete adjectif{.categorie = 51, .debut = 2};
        if (c.traitAdjectif != 0) adjectif.traits = {T(c.traitAdjectif)};
        Tete tete{.categorie = 151, .debut = 1};
        if (c.traitTete != 0) tete.traits = {T(c.traitTete)};
        EXPECT_EQ(AdjectifAttributCompatible(N(tete), N(adjectif), c.strict), c.attendu) << c.quoi;
    }
    // Trait 990 with a right complement 82 stands; without one, the test of
    // the head the adjective accepts decides (not written: false).
    SArbre* avec82 = Reel(N({.categorie = 51, .traits = {T(990)}, .debut = 2}), F(405, 3), 82);
    EXPECT_TRUE(AdjectifAttributCompatible(F(151, 1), avec82, false));
    EXPECT_FALSE(AdjectifAttributCompatible(F(151, 1), N({.categorie = 51, .traits = {T(990)}, .debut = 2}), true));
    EXPECT_FALSE(AdjectifAttributCompatible(F(151, 1), nullptr, true));
}

TEST_F(EpreuvesAdjectifsEtSujets, AnInvertedSubjectWithItsWeightSteps)
{
    Phrase(10);
    // A verb of trait 2637 (the second step stays out) with an object that
    // is neither an infinitive nor a noun: 10 %, and still true.
    auto verbeAvecObjet = [&](std::vector<TraitLexie> traits, Tete objet) {
        SArbre* v = N({.categorie = 151, .traits = traits, .debut = 1, .personnes = 4, .modes = 1, .temps = 1});
        return Reel(v, N(objet), 74);
    };
    SArbre* sujet = N({.categorie = 45, .debut = 3});
    EXPECT_EQ(
        Pese([&] { return InversionDuSujetAdmise(verbeAvecObjet({T(2637)}, {.categorie = 113, .debut = 2}), sujet); }),
        (Reponse{true, 12}));
    // An object of sense 1674 without span flag 0x400 refuses, before any
    // weight.
    EXPECT_EQ(Pese([&] {
                  return InversionDuSujetAdmise(
                      verbeAvecObjet({T(2637)}, {.categorie = 45, .sens = {S(0, 1674)}, .debut = 2}), sujet);
              }),
              (Reponse{false, 128}));
    // A nominal object takes no weight.
    EXPECT_EQ(
        Pese([&] { return InversionDuSujetAdmise(verbeAvecObjet({T(2637)}, {.categorie = 45, .debut = 2}), sujet); }),
        (Reponse{true, 128}));
    // A child 258 refuses.
    SArbre* avec258 = Reel(N({.categorie = 151, .debut = 1}), F(45, 2), 258);
    EXPECT_FALSE(InversionDuSujetAdmise(avec258, sujet));
}

TEST_F(EpreuvesAdjectifsEtSujets, TheUnusualInversionIsWeighedByMoodAndPlace)
{
    Phrase(10);
    SArbre* sujet = N({.categorie = 45, .debut = 5});
    const struct {
        const char* quoi;
        Tete verbe;
        int poids;
    } cas[] = {
        // Not at the start, nothing before: no mood bit 8 and not the
        // present third person: 80 %.
        {"imperfect", {.categorie = 151, .debut = 3, .personnes = 4, .modes = 1, .temps = 2}, 102},
        // The present third person: 75 % in the sentence, 40 % at its start.
        {"present 3rd, inside", {.categorie = 151, .debut = 3, .personnes = 4, .modes = 1, .temps = 1}, 96},
        {"present 3rd, at the start", {.categorie = 151, .debut = 0, .personnes = 4, .modes = 1, .temps = 1}, 51},
        // Trait 2637: no step.
        {"trait 2637", {.categorie = 151, .traits = {T(2637)}, .debut = 3, .modes = 1, .temps = 2}, 128},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Pese([&] { return InversionDuSujetAdmise(N(c.verbe), sujet); }), (Reponse{true, c.poids})) << c.quoi;
}

TEST_F(EpreuvesAdjectifsEtSujets, WordsThatLetASubjectFollowItsVerb)
{
    EXPECT_TRUE(MotPrecedentPermetInversion(Lecture(180, {T(1233)})));
    EXPECT_TRUE(MotPrecedentPermetInversion(Lecture(180, {T(1232)})));
    EXPECT_FALSE(MotPrecedentPermetInversion(Lecture(180)));
    Mot* fermant = Lecture(176);
    EXPECT_TRUE(MotPrecedentPermetInversion(fermant));
    Mot* ouvrant = Lecture(176);
    ouvrant->MetsOuvrant(true);
    EXPECT_FALSE(MotPrecedentPermetInversion(ouvrant));
    EXPECT_FALSE(MotPrecedentPermetInversion(Lecture(174)));
    EXPECT_FALSE(MotPrecedentPermetInversion(nullptr));

    EXPECT_TRUE(MotEstRelatifOuSubordonnant(Lecture(170)));
    EXPECT_TRUE(MotEstRelatifOuSubordonnant(Lecture(174)));
    EXPECT_TRUE(MotEstRelatifOuSubordonnant(Lecture(126)));
    EXPECT_TRUE(MotEstRelatifOuSubordonnant(Lecture(143)));
    EXPECT_FALSE(MotEstRelatifOuSubordonnant(Lecture(154)));
    EXPECT_FALSE(MotEstRelatifOuSubordonnant(nullptr));
}

TEST_F(EpreuvesAdjectifsEtSujets, TheAuxiliaryOfLexeme557)
{
    // 557 with an auxiliary 47 of lexeme 185.
    auto verbe = [&](Tete auxiliaire, int sujet) {
        SArbre* v = N({.categorie = 208, .lexie = 557, .debut = 3});
        v = Reel(v, N(auxiliaire), 47);
        if (sujet != 0) v = Reel(v, N({.categorie = 113, .lexie = sujet, .debut = 1, .genre = 1, .nombre = 1}), 270);
        return v;
    };
    const Tete etre3s{.categorie = 206, .lexie = 185, .debut = 2, .nombre = 1, .personnes = 4};
    const Tete etre1p{.categorie = 206, .lexie = 185, .debut = 2, .nombre = 2, .personnes = 1};
    EXPECT_EQ(Pese([&] { return VerifieLexie557AuxiliaireLexie185(verbe(etre3s, 0)); }), (Reponse{false, 128}));
    EXPECT_EQ(Pese([&] { return VerifieLexie557AuxiliaireLexie185(verbe(etre1p, 0)); }), (Reponse{true, 96}));
    EXPECT_EQ(Pese([&] { return VerifieLexie557AuxiliaireLexie185(verbe(etre3s, 1)); }), (Reponse{true, 128}));
    // Another auxiliary, or another verb: true.
    EXPECT_TRUE(VerifieLexie557AuxiliaireLexie185(verbe({.categorie = 206, .lexie = 110, .debut = 2}, 0)));
    EXPECT_TRUE(VerifieLexie557AuxiliaireLexie185(F(151)));
    // Only the first auxiliary child present is tried: a child 47 of another
    // lexeme before a child 48 of 185 keeps the answer true.
    SArbre* deux = Reel(Reel(N({.categorie = 208, .lexie = 557, .debut = 3}),
                             N({.categorie = 206, .lexie = 185, .debut = 1, .nombre = 1, .personnes = 4}), 48),
                        N({.categorie = 206, .lexie = 110, .debut = 2}), 47);
    EXPECT_TRUE(VerifieLexie557AuxiliaireLexie185(deux));
}

// A quantity analysis installed for the test: the group is one, its first
// two flags as given.
bool gGroupe = true;
bool gP = false;
bool gR = false;
bool AnalyseEssai(SArbre*, bool, bool, bool sorties[5])
{
    for (int i = 0; i < 5; ++i) sorties[i] = false;
    sorties[0] = gP;
    sorties[1] = gR;
    return gGroupe;
}

class GroupeDeQuantite : public EpreuvesAdjectifsEtSujets {
protected:
    void SetUp() override
    {
        EpreuvesAdjectifsEtSujets::SetUp();
        InstalleAnalyseGroupeDeQuantite(&AnalyseEssai);
        gGroupe = true;
        gP = gR = false;
    }
    void TearDown() override
    {
        InstalleAnalyseGroupeDeQuantite(nullptr);
        EpreuvesAdjectifsEtSujets::TearDown();
    }
};

TEST_F(GroupeDeQuantite, TheFinalWeightsAndTheShortPaths)
{
    SArbre* groupe = N({.categorie = 45, .debut = 2});
    // The final weights: 85 %, then 50 % with a candidate of lexeme 2535
    // under relation 6.
    EXPECT_EQ(Pese([&] { return SujetGroupeDeQuantiteAdmis(groupe, F(151, 1), 1); }), (Reponse{true, 108}));
    SArbre* avec2535 = AvecCandidat(F(151, 1), 2535, 6);
    ASSERT_TRUE(avec2535->ACooccurrence(2535, 6, 1, false, false));
    EXPECT_EQ(Pese([&] { return SujetGroupeDeQuantiteAdmis(groupe, avec2535, 1); }), (Reponse{true, 54}));
    // Relation 1 with a head of trait 2167 skips them; relation 8 does not.
    SArbre* v2167 = N({.categorie = 151, .traits = {T(2167)}, .debut = 1});
    EXPECT_EQ(Pese([&] { return SujetGroupeDeQuantiteAdmis(groupe, v2167, 1); }), (Reponse{true, 128}));
    EXPECT_EQ(Pese([&] { return SujetGroupeDeQuantiteAdmis(groupe, v2167, 8); }), (Reponse{true, 108}));
    // The short path: no group, a number word, a head of lexeme 929 under
    // relation 1: true at once, no weight.
    gGroupe = false;
    EXPECT_EQ(Pese([&] { return SujetGroupeDeQuantiteAdmis(groupe, F(151, 1), 1); }), (Reponse{true, 128}));
    gGroupe = true;
    EXPECT_EQ(Pese([&] { return SujetGroupeDeQuantiteAdmis(F(71, 2), F(151, 1), 1); }), (Reponse{true, 128}));
    EXPECT_EQ(Pese([&] { return SujetGroupeDeQuantiteAdmis(groupe, N({.categorie = 151, .lexie = 929}), 1); }),
              (Reponse{true, 128}));
    EXPECT_FALSE(SujetGroupeDeQuantiteAdmis(groupe, F(151, 1), 16));
    EXPECT_FALSE(SujetGroupeDeQuantiteAdmis(nullptr, F(151, 1), 1));
}

TEST_F(GroupeDeQuantite, TheVerbsOfLexemes430And1042)
{
    SArbre* groupe = N({.categorie = 45, .debut = 2});
    SArbre* groupe1770 = N({.categorie = 45, .sens = {S(0, 1770)}, .debut = 2});
    SArbre* v430 = N({.categorie = 151, .lexie = 430, .debut = 1});
    // The first flag without the second, a group without sense 1770: false.
    gP = true;
    EXPECT_FALSE(SujetGroupeDeQuantiteAdmis(groupe, v430, 1));
    // With sense 1770 the final weights follow.
    EXPECT_EQ(Pese([&] { return SujetGroupeDeQuantiteAdmis(groupe1770, v430, 1); }), (Reponse{true, 108}));
    // Lexeme 338 with both flags goes on to its determiner step; with a
    // verb without subject only an infinitive goes on, weighed 75 % unless
    // the relation is 8.
    gR = true;
    SArbre* q338 = N({.categorie = 45, .lexie = 338, .debut = 2});
    EXPECT_FALSE(SujetGroupeDeQuantiteAdmis(q338, v430, 1));
    SArbre* infinitif = N({.categorie = 151, .lexie = 430, .debut = 1, .modes = 16});
    EXPECT_EQ(Pese([&] { return SujetGroupeDeQuantiteAdmis(q338, infinitif, 1); }), (Reponse{true, 81}));
    EXPECT_EQ(Pese([&] { return SujetGroupeDeQuantiteAdmis(q338, infinitif, 8); }), (Reponse{true, 108}));
}

}  // namespace
