// The conditions of the complements of nouns, noun groups and adjectives
// (functions 84 to 87) and the tests they share, on fixture nodes, with the
// candidate state of a current analyser.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/PredicatsComplementsNoms.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "tests/engine/rules/conditions/ComplementsNomsEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using tetes_essai::Tete;

constexpr uint64_t kNonNeutre = 0x100000;  // one of the first-word marks 0x18F00000

class ComplementsNoms : public ComplementsNomsEssai {
protected:
    // The node with a child kept at its own span (the introducer of a
    // group, a determiner...), left of the head.
    SArbre* AvecGauche(SArbre* noeud, SArbre* fils, uint16_t fonction) { return Avec(noeud, fils, fonction, 1); }
    SArbre* AvecDroit(SArbre* noeud, SArbre* fils, uint16_t fonction) { return Avec(noeud, fils, fonction, 2); }
    // A group of category `categorie` over the tokens [1, 3) whose head word
    // at token 2 is introduced (function 223) by a word of lexeme
    // `introducteur` at token 1.
    SArbre* Introduit(uint16_t categorie, int introducteur, uint64_t marques = 0,
                      std::vector<TraitLexie> traitsIntroducteur = {})
    {
        SArbre* groupe = N({.categorie = 45, .debut = 2, .categorieArbre = categorie, .marques = marques});
        SArbre* mot = N({.categorie = 5, .lexie = introducteur, .traits = std::move(traitsIntroducteur), .debut = 1});
        groupe = AvecGauche(groupe, mot, 223);
        groupe->MetsEtendue(1, 3);
        return groupe;
    }
};

// ---- The trait 2481 and the weight of a trait. ----

TEST_F(ComplementsNoms, TheWeightOfTrait2481ScalesTheCandidate)
{
    struct Cas {
        uint8_t poids;
        int attendu;
    };
    // 96 -> 75 %, 64 -> 50 %, 0x80 no weight, a byte above 0x80 never raises.
    const std::vector<Cas> cas = {{96, 96}, {64, 64}, {0x80, 128}, {200, 128}, {0, 0}};
    std::vector<TraitLexie> traits;
    for (const Cas& k : cas) traits.push_back(TraitPese(2481, k.poids));
    InstallePoids();
    for (std::size_t i = 0; i < cas.size(); ++i) {
        SArbre* tete = N({.categorie = 51, .traits = {traits[i]}});
        SArbre* dependant = F(469, 1);
        Frais();
        EXPECT_TRUE(AccepteSelonTrait2481(tete, dependant)) << int{cas[i].poids};
        EXPECT_EQ(Poids(), cas[i].attendu) << int{cas[i].poids};
    }
}

TEST_F(ComplementsNoms, Trait2481OnLexeme673NeedsASingularDeterminer1066)
{
    for (int lexie : {673, 803}) {
        SArbre* seul = N({.categorie = 45, .lexie = lexie, .traits = {T(2481)}, .debut = 1});
        EXPECT_FALSE(AccepteSelonTrait2481(seul, F(469, 2))) << lexie;
        SArbre* determine = AvecGauche(N({.categorie = 45, .lexie = lexie, .traits = {T(2481)}, .debut = 1}),
                                       N({.categorie = 53, .traits = {T(1066)}, .nombre = 1}), 110);
        EXPECT_TRUE(AccepteSelonTrait2481(determine, F(469, 2))) << lexie;
        SArbre* pluriel = AvecGauche(N({.categorie = 45, .lexie = lexie, .traits = {T(2481)}, .debut = 1}),
                                     N({.categorie = 53, .traits = {T(1066)}, .nombre = 2}), 110);
        EXPECT_FALSE(AccepteSelonTrait2481(pluriel, F(469, 2))) << lexie;
    }
}

TEST_F(ComplementsNoms, WithoutTrait2481ANounNeedsLexeme307)
{
    // A noun without determiner, a pronoun: refused; no weight given.
    Frais();
    EXPECT_FALSE(AccepteSelonTrait2481(F(45), F(469, 1)));
    EXPECT_FALSE(AccepteSelonTrait2481(F(112), F(469, 1)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(AccepteSelonTrait2481(nullptr, F(469, 1)));
    EXPECT_FALSE(AccepteSelonTrait2481(F(51), nullptr));
}

TEST_F(ComplementsNoms, AdjectivesOfTrait2539AndParticiplesOnTheRightEdge)
{
    SArbre* tete = F(45);
    EXPECT_TRUE(EstAdjectifTrait2539OuParticipeSelonOptions(N({.categorie = 51, .traits = {T(2539)}}), tete));
    EXPECT_FALSE(EstAdjectifTrait2539OuParticipeSelonOptions(F(51), tete));
    // A participle needs the pair's cooccurrence kinds 0x08 or 0x40.
    SArbre* participe = F(208, 1);
    CooccurrencesPaire(0);
    EXPECT_FALSE(EstAdjectifTrait2539OuParticipeSelonOptions(participe, tete));
    CooccurrencesPaire(0x08);
    EXPECT_TRUE(EstAdjectifTrait2539OuParticipeSelonOptions(participe, tete));
    // Kinds 0x10 or 0x40 make a participle an epithet of the noun.
    CooccurrencesPaire(0x10);
    EXPECT_FALSE(EstAdjectifTrait2539OuParticipeSelonOptions(participe, tete));
    EXPECT_TRUE(EstAdjectif2537Ou434PourNom1703_1717_1862(participe, tete));
    CooccurrencesPaire(0);

    // Trait 2537 without weight; trait 434 beside a noun of semantic 1703.
    InstallePoids();
    EXPECT_TRUE(EstAdjectif2537Ou434PourNom1703_1717_1862(N({.categorie = 51, .traits = {T(2537)}}), F(45)));
    SArbre* nom1703 = N({.categorie = 45, .sens = {S(0, 1703)}});
    EXPECT_TRUE(EstAdjectif2537Ou434PourNom1703_1717_1862(N({.categorie = 51, .traits = {T(434)}}), nom1703));
    EXPECT_FALSE(EstAdjectif2537Ou434PourNom1703_1717_1862(N({.categorie = 51, .traits = {T(434)}}), F(45)));
    EXPECT_FALSE(EstAdjectif2537Ou434PourNom1703_1717_1862(F(45), nom1703));
}

// ---- Function 84. ----

TEST_F(ComplementsNoms, Lexeme1112SetsCategory367Or368WhateverTheRule)
{
    struct Cas {
        const char* quoi;
        SArbre* dependant;
        bool attendu;
        uint16_t categorie;
    };
    SArbre* avecDeterminant126 =
        Reel(N({.categorie = 45, .debut = 2, .categorieArbre = 489}), N({.categorie = 126, .debut = 1}), 45);
    const std::vector<Cas> cas = {
        {"a clause", N({.categorie = 151, .debut = 1, .categorieArbre = 469}), true, 368},
        {"a clause of trait 2658", N({.categorie = 151, .traits = {T(2658)}, .debut = 1, .categorieArbre = 469}), false,
         0},
        {"category 492", N({.categorie = 45, .debut = 1, .categorieArbre = 492}), true, 367},
        {"category 553", N({.categorie = 45, .debut = 1, .categorieArbre = 553}), true, 367},
        {"489 with a left 45 of category 126", avecDeterminant126, true, 367},
        {"489 alone", N({.categorie = 45, .debut = 1, .categorieArbre = 489}), false, 0},
        {"493 of lexeme 189", N({.categorie = 45, .lexie = 189, .debut = 1, .categorieArbre = 493}), false, 0},
    };
    for (const Cas& k : cas) {
        SArbre* tete = N({.categorie = 51, .lexie = 1112});
        // The rule of a clause gives result 34 (the head's category).
        CandidatArbre* c = Frais(34);
        EXPECT_EQ(Cond84Lexie1112(tete, k.dependant), k.attendu) << k.quoi;
        if (k.attendu) {
            EXPECT_EQ(c->categorie, k.categorie) << k.quoi;
        }
    }
    SArbre* clause = N({.categorie = 151, .debut = 1, .categorieArbre = 469});
    EXPECT_FALSE(Cond84Lexie1112(F(51), clause));  // another adjective
    // The head must end with its head word.
    SArbre* suivi = Reel(N({.categorie = 51, .lexie = 1112}), F(35, 1), 30);
    EXPECT_FALSE(Cond84Lexie1112(suivi, N({.categorie = 151, .debut = 2, .categorieArbre = 469})));
}

TEST_F(ComplementsNoms, AnAdjectiveTakesAClauseByItsTrait2481)
{
    const TraitLexie valeur2339 = TraitDeValeur(2481, 2339);
    InstallePoids();
    struct Cas {
        const char* quoi;
        uint16_t categorieTete, categorieDependant;
        bool valeur;
        uint16_t modes;
        bool modifieur1110;
        int poids;
        uint16_t categorie;
    };
    const std::vector<Cas> cas = {
        {"plain", 51, 469, false, 0, false, 128, 51},
        {"category 241 gives 242", 241, 469, false, 0, false, 128, 242},
        {"value 2339 before 343", 51, 343, true, 0, false, 96, 51},
        {"value 2339 before 469", 51, 469, true, 0, false, 128, 51},
        {"value 2339, modifier 1110, indicative", 51, 469, true, 1, true, 96, 51},
        {"value 2339, modifier 1110, subjunctive", 51, 469, true, 2, true, 128, 51},
        {"both weights", 51, 343, true, 1, true, 72, 51},
    };
    for (const Cas& k : cas) {
        SArbre* tete = N({.categorie = 51,
                          .traits = {k.valeur ? valeur2339 : T(2481)},
                          .debut = 1,
                          .categorieArbre = k.categorieTete});
        if (k.modifieur1110) tete = AvecGauche(tete, N({.categorie = 35, .lexie = 1110}), 18);
        SArbre* dependant = N({.categorie = 151, .debut = 2, .modes = k.modes, .categorieArbre = k.categorieDependant});
        CandidatArbre* c = Frais(34);
        EXPECT_TRUE(Cond84AdjectifProposition(tete, dependant)) << k.quoi;
        EXPECT_EQ(Poids(), k.poids) << k.quoi;
        EXPECT_EQ(c->categorie, k.categorie) << k.quoi;
    }
    // Without trait 2481 an adjective needs AdjectifEnFinAdmis; a pronoun is
    // refused.
    EXPECT_FALSE(Cond84AdjectifProposition(F(112), N({.categorie = 151, .debut = 1, .categorieArbre = 469})));
}

TEST_F(ComplementsNoms, AnAdjectiveWithAClause82NeedsAConjunctionIntroducer)
{
    auto tete = [&](uint16_t categorieIntroducteur, uint64_t marques) {
        SArbre* proposition = N({.categorie = 151, .debut = 3, .categorieArbre = 469, .marques = marques});
        proposition = AvecGauche(proposition, F(categorieIntroducteur, 2), 223);
        return AvecDroit(N({.categorie = 51, .traits = {T(2481)}}), proposition, 82);
    };
    SArbre* dependant = N({.categorie = 151, .debut = 5, .categorieArbre = 469});
    EXPECT_TRUE(Cond84AdjectifProposition(tete(154, 0), dependant));
    EXPECT_FALSE(Cond84AdjectifProposition(tete(5, 0), dependant));
    EXPECT_FALSE(Cond84AdjectifProposition(tete(154, kNonNeutre), dependant));
    SArbre* nonNeutre = N({.categorie = 151, .debut = 5, .categorieArbre = 469, .marques = kNonNeutre});
    EXPECT_FALSE(Cond84AdjectifProposition(tete(154, 0), nonNeutre));
}

TEST_F(ComplementsNoms, ASubordinateOfAnAdjectiveNeedsItsConjunction154)
{
    SArbre* tete = F(51);
    auto subordonnee = [&](uint16_t categorie) {
        return Reel(N({.categorie = 151, .debut = 2, .categorieArbre = 338}), F(categorie, 1), 95);
    };
    EXPECT_FALSE(Cond84AdjectifSubordonnee154(tete, subordonnee(155)));
    EXPECT_FALSE(Cond84AdjectifSubordonnee154(tete, N({.categorie = 151, .debut = 2, .categorieArbre = 338})));
    EXPECT_FALSE(Cond84AdjectifSubordonnee154(tete, nullptr));
}

// ---- Function 86. ----

TEST_F(ComplementsNoms, AnIntroducedClauseOfANounOfSense1645)
{
    struct Cas {
        const char* quoi;
        std::vector<SememeLexie> sens;
        uint16_t categorieTete;
        int lexieIntroducteur;
        std::vector<TraitLexie> traitsIntroducteur;
        uint64_t marques;
        bool attendu;
    };
    // Trait 421 of value 2706 carries a cooccurrence weight (not 0x80).
    const std::vector<Cas> cas = {
        {"plain introducer", {S(0, 1645)}, 45, 5, {}, 0, true},
        {"no sense 1645", {}, 45, 5, {}, 0, false},
        {"dependant not neutral", {S(0, 1645)}, 45, 5, {}, kNonNeutre, false},
        {"421 unweighted on lexeme 420", {S(0, 1645)}, 45, 420, {T(421)}, 0, true},
        {"421 unweighted on lexeme 451", {S(0, 1645)}, 45, 451, {T(421)}, 0, true},
        {"421 unweighted on another", {S(0, 1645)}, 45, 5, {T(421)}, 0, false},
        {"421 weighted, head 299", {S(0, 1645)}, 299, 5, {T(421, 2706)}, 0, true},
        {"421 weighted, a bare noun", {S(0, 1645)}, 45, 5, {T(421, 2706)}, 0, false},
    };
    for (const Cas& k : cas) {
        SArbre* tete = N({.categorie = 45, .sens = k.sens, .categorieArbre = k.categorieTete});
        SArbre* dependant = Introduit(469, k.lexieIntroducteur, k.marques, k.traitsIntroducteur);
        EXPECT_EQ(Cond86NomPropositionIntroduite(tete, dependant), k.attendu) << k.quoi;
    }
    // No introducer; a head with a right child of function 38.
    SArbre* tete = N({.categorie = 45, .sens = {S(0, 1645)}});
    EXPECT_FALSE(Cond86NomPropositionIntroduite(tete, N({.categorie = 151, .debut = 2, .categorieArbre = 469})));
    SArbre* avec38 = AvecDroit(N({.categorie = 45, .sens = {S(0, 1645)}}), F(45, 1), 38);
    EXPECT_FALSE(Cond86NomPropositionIntroduite(avec38, Introduit(469, 5)));
}

TEST_F(ComplementsNoms, APronounComplementOfANounOfTrait372)
{
    SArbre* pronom = N({.categorie = 112, .debut = 2, .categorieArbre = 335});
    SArbre* nom372 = N({.categorie = 45, .traits = {T(372)}});
    EXPECT_TRUE(Cond86NomPronom(nom372, pronom));
    EXPECT_FALSE(Cond86NomPronom(F(45), pronom));  // no trait 372
    EXPECT_FALSE(
        Cond86NomPronom(nom372, N({.categorie = 112, .debut = 2, .categorieArbre = 335, .marques = kNonNeutre})));
    // Right children of functions 85, 137 or 36 only.
    EXPECT_TRUE(Cond86NomPronom(Reel(N({.categorie = 45, .traits = {T(372)}}), F(51, 1), 137),
                                N({.categorie = 112, .debut = 3, .categorieArbre = 335})));
    EXPECT_FALSE(Cond86NomPronom(Reel(N({.categorie = 45, .traits = {T(372)}}), F(51, 1), 30),
                                 N({.categorie = 112, .debut = 3, .categorieArbre = 335})));
}

// ---- Function 87. ----

TEST_F(ComplementsNoms, ACoordinationHeadIsOfferedMark100000000000)
{
    auto* premier = new (&tas) Coordonnant(F(45, 0), F(155, 1), &tas);
    auto* coordination = new (&tas)
        Coordonnant(premier, F(45, 2), Coordonnant::kFonctionConjoint, 2, false, false, false, false, 2, &tas);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond87TeteCoordination(coordination, F(420, 3)));
    EXPECT_EQ(c->marquesAAjouter, 0x100000000000ULL);
    EXPECT_FALSE(Cond87TeteCoordination(F(45), F(420, 1)));
    EXPECT_FALSE(Cond87TeteCoordination(nullptr, F(420, 1)));
}

TEST_F(ComplementsNoms, AGroup406WeighsByNeutralityAndComplement85)
{
    struct Cas {
        const char* quoi;
        uint16_t fonction;  // a right child of the head (0: none)
        uint64_t marques;
        bool attendu;
        int poids;
    };
    const std::vector<Cas> cas = {
        {"plain", 0, 0, true, 128},
        {"dependant not neutral", 0, kNonNeutre, true, 96},
        {"head with a complement 85", 85, 0, true, 96},
        {"head with a right child 38", 38, 0, false, 128},
    };
    for (const Cas& k : cas) {
        SArbre* tete = F(45);
        if (k.fonction != 0) tete = AvecDroit(tete, F(45, 1), k.fonction);
        SArbre* dependant = N({.categorie = 151, .debut = 3, .categorieArbre = 406, .marques = k.marques});
        Frais();
        EXPECT_EQ(Cond87Nom406(tete, dependant), k.attendu) << k.quoi;
        EXPECT_EQ(Poids(), k.poids) << k.quoi;
    }
}

TEST_F(ComplementsNoms, TheTraitsOfTheNounDecideItsClauseComplements)
{
    SArbre* dependant = N({.categorie = 151, .debut = 3, .categorieArbre = 451});
    // Trait 2482, a neutral dependant, no right child 38.
    EXPECT_TRUE(Cond87NomTrait2482(N({.categorie = 45, .traits = {T(2482)}}), dependant));
    EXPECT_FALSE(Cond87NomTrait2482(F(45), dependant));
    EXPECT_FALSE(Cond87NomTrait2482(AvecDroit(N({.categorie = 45, .traits = {T(2482)}}), F(45, 1), 38), dependant));
    EXPECT_FALSE(Cond87NomTrait2482(N({.categorie = 45, .traits = {T(2482)}}),
                                    N({.categorie = 151, .debut = 3, .categorieArbre = 451, .marques = kNonNeutre})));

    // Trait 2488 with a determiner of trait 1066 and right children of 137.
    auto groupe2488 = [&](std::vector<TraitLexie> traitsDeterminant, uint16_t fonctionDroite) {
        SArbre* n = N({.categorie = 45, .traits = {T(2488)}, .debut = 1, .categorieArbre = 511});
        n = AvecGauche(n, N({.categorie = 53, .traits = traitsDeterminant}), 110);
        return fonctionDroite != 0 ? Reel(n, F(51, 2), fonctionDroite) : n;
    };
    SArbre* d452 = N({.categorie = 151, .debut = 4, .categorieArbre = 452});
    EXPECT_TRUE(Cond87GroupeNomTrait2488(groupe2488({T(1066)}, 0), d452));
    EXPECT_TRUE(Cond87GroupeNomTrait2488(groupe2488({T(1066)}, 137), d452));
    EXPECT_FALSE(Cond87GroupeNomTrait2488(groupe2488({T(1066)}, 85), d452));
    EXPECT_FALSE(Cond87GroupeNomTrait2488(groupe2488({}, 0), d452));
}

TEST_F(ComplementsNoms, Trait2532DecidesInfinitiveComplements)
{
    SArbre* infinitif = N({.categorie = 151, .debut = 3, .modes = 16, .categorieArbre = 424});
    EXPECT_TRUE(Cond87NomTrait2532(N({.categorie = 45, .traits = {T(2532)}}), infinitif));
    EXPECT_FALSE(Cond87NomTrait2532(F(45), infinitif));
    // A noun group needs its second-word mark 0x400000 under function 85.
    SArbre* groupe = N({.categorie = 45, .traits = {T(2532)}, .categorieArbre = 511});
    EXPECT_FALSE(Cond85GroupeNom424(groupe, infinitif));
    groupe->MetsMarquesEtat(0x400000);
    EXPECT_TRUE(Cond85GroupeNom424(groupe, infinitif));
    EXPECT_TRUE(Cond85GroupeNom424(N({.categorie = 45, .traits = {T(2532)}}), infinitif));

    // A noun group takes a group 425 after a complement 85 (x 85 %), else
    // refuses.
    SArbre* avec85 = AvecDroit(N({.categorie = 45, .traits = {T(2532)}, .categorieArbre = 511}), F(45, 1), 85);
    Frais();
    EXPECT_TRUE(Cond87GroupeNomTrait2532(avec85, N({.categorie = 151, .debut = 3, .categorieArbre = 425})));
    EXPECT_EQ(Poids(), 108);
    Frais();
    EXPECT_FALSE(Cond87GroupeNomTrait2532(avec85, infinitif));
    EXPECT_FALSE(Cond87GroupeNomTrait2532(N({.categorie = 45, .traits = {T(2532)}, .categorieArbre = 511}),
                                          N({.categorie = 151, .debut = 3, .categorieArbre = 425})));

    // The infinitive of a noun: the level-1 rules of a non-native writer
    // only (the default profile refuses).
    EXPECT_FALSE(Cond87NomInfinitif(N({.categorie = 45, .traits = {T(2532)}}), F(151, 2)));
}

TEST_F(ComplementsNoms, IntroducedClausesOfNouns)
{
    SArbre* tete1114 = N({.categorie = 45, .traits = {T(1114)}});
    EXPECT_TRUE(Cond87NomIntroducteur420Ou455(tete1114, Introduit(436, 420)));
    EXPECT_TRUE(Cond87NomIntroducteur420Ou455(tete1114, Introduit(436, 455)));
    EXPECT_FALSE(Cond87NomIntroducteur420Ou455(tete1114, Introduit(436, 421)));
    EXPECT_FALSE(Cond87NomIntroducteur420Ou455(tete1114, Introduit(436, 420, kNonNeutre)));
    EXPECT_FALSE(Cond87NomIntroducteur420Ou455(F(45), Introduit(436, 420)));

    struct Cas {
        const char* quoi;
        Tete tete;
        int introducteur;
        std::vector<TraitLexie> traitsIntroducteur;
        uint64_t marques;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"introducer 284", {.categorie = 45}, 284, {}, 0, true},
        {"introducer of trait 1245", {.categorie = 45}, 5, {T(1245)}, 0, true},
        {"introducer 319 after a noun of 1862", {.categorie = 45, .sens = {S(0, 1862)}}, 319, {}, 0, true},
        {"introducer 319 after another noun", {.categorie = 45}, 319, {}, 0, false},
        {"another introducer", {.categorie = 45}, 5, {}, 0, false},
        {"introducer 284, not neutral", {.categorie = 45}, 284, {}, kNonNeutre, false},
        {"head of lexeme 658", {.categorie = 45, .lexie = 658}, 284, {}, 0, false},
    };
    for (const Cas& k : cas) {
        SArbre* dependant = Introduit(436, k.introducteur, k.marques, k.traitsIntroducteur);
        EXPECT_EQ(Cond87NomProposition436(N(k.tete), dependant), k.attendu) << k.quoi;
    }
}

TEST_F(ComplementsNoms, AClauseRightAfterTheNounByAnIntroducerOfTrait1260)
{
    // The head ends where the dependant starts: an introducer of trait 1260
    // without 420 accepts even a dependant that is not neutral.
    SArbre* tete = Sur({.categorie = 45}, 1);
    EXPECT_TRUE(Cond87NomProposition436(tete, Introduit(436, 5, kNonNeutre, {T(1260)})));
    // With 420: no other reading of lexeme 185 over the head (none here).
    EXPECT_TRUE(Cond87NomProposition436(tete, Introduit(436, 5, kNonNeutre, {T(1260), T(420)})));
    // Not contiguous: the later steps refuse the dependant that is not
    // neutral.
    SArbre* loin = Sur({.categorie = 45}, 1);
    SArbre* dependant = N({.categorie = 45, .debut = 3, .categorieArbre = 436, .marques = kNonNeutre});
    dependant = AvecGauche(dependant, N({.categorie = 5, .traits = {T(1260)}, .debut = 2}), 223);
    EXPECT_FALSE(Cond87NomProposition436(loin, dependant));
}

TEST_F(ComplementsNoms, TheGroup405TakesTheSecondMarkOnlyAfterEveryTest)
{
    auto tete = [&](uint16_t categorie) {
        return N({.categorie = 45, .traits = {T(2481)}, .categorieArbre = categorie});
    };
    SArbre* dependant = N({.categorie = 45, .debut = 2, .categorieArbre = 469});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond87GroupeNomProposition(tete(405), dependant));
    EXPECT_EQ(c->marquesEtatAAjouter, 0x4000000u);
    c = Frais();
    EXPECT_TRUE(Cond87GroupeNomProposition(tete(511), dependant));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
    // An earlier test that holds: refused before the mark.
    c = Frais();
    EXPECT_FALSE(Cond87GroupeNomProposition(AvecDroit(tete(405), F(45, 1), 38), dependant));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
    c = Frais();
    EXPECT_FALSE(Cond87GroupeNomProposition(N({.categorie = 45, .categorieArbre = 405}), dependant));  // no trait 2481
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
    EXPECT_FALSE(Cond87GroupeNomProposition(
        N({.categorie = 45, .lexie = 1020, .traits = {T(2481)}, .categorieArbre = 405}), dependant));
}

// ---- Function 85. ----

TEST_F(ComplementsNoms, SimpleComplementsOfCommonNouns)
{
    // A group 287 with a right 25 of lexeme 387 or 382, or a right 169.
    auto groupe287 = [&](int lexie, uint16_t fonction) {
        return AvecDroit(N({.categorie = 45, .debut = 1, .categorieArbre = 287}),
                         N({.categorie = 35, .lexie = lexie, .debut = 2}), fonction);
    };
    EXPECT_TRUE(Cond85Nom287(F(45), groupe287(387, 25)));
    EXPECT_TRUE(Cond85Nom287(F(45), groupe287(382, 25)));
    EXPECT_FALSE(Cond85Nom287(F(45), groupe287(383, 25)));
    EXPECT_TRUE(Cond85Nom287(F(45), groupe287(383, 169)));
    EXPECT_FALSE(Cond85Nom287(AvecDroit(F(45), F(45, 3), 38), groupe287(387, 25)));

    // A coordination introduced by lexeme 642 after a noun of trait 2553:
    // a plain group is refused.
    EXPECT_FALSE(Cond85NomCoordinationLexie642(N({.categorie = 45, .traits = {T(2553)}}), Introduit(328, 642)));
}

TEST_F(ComplementsNoms, ANounOfTrait1185TakesAGroupDeterminedBy1066)
{
    auto groupe = [&](std::vector<TraitLexie> traitsDeterminant, uint64_t marques) {
        SArbre* g = N({.categorie = 45, .debut = 3, .categorieArbre = 407, .marques = marques});
        return AvecGauche(g, N({.categorie = 53, .traits = traitsDeterminant, .debut = 2}), 110);
    };
    SArbre* tete = N({.categorie = 45, .traits = {T(1185)}});
    EXPECT_TRUE(Cond85NomTrait1185(tete, groupe({T(1066)}, 0)));
    EXPECT_FALSE(Cond85NomTrait1185(tete, groupe({}, 0)));
    EXPECT_FALSE(Cond85NomTrait1185(tete, groupe({T(1066)}, kNonNeutre)));
    EXPECT_FALSE(Cond85NomTrait1185(F(45), groupe({T(1066)}, 0)));
    // A head with children; a dependant with a clause 406 under 87.
    EXPECT_FALSE(
        Cond85NomTrait1185(Reel(N({.categorie = 45, .traits = {T(1185)}}), F(51, 1), 137), groupe({T(1066)}, 0)));
    EXPECT_FALSE(Cond85NomTrait1185(
        tete, AvecDroit(groupe({T(1066)}, 0), N({.categorie = 151, .debut = 4, .categorieArbre = 406}), 87)));
}

TEST_F(ComplementsNoms, Lexeme696TakesNumberComplements)
{
    auto tete = [&](uint16_t categorieDeterminant) {
        return AvecGauche(N({.categorie = 45, .lexie = 696, .debut = 1, .categorieArbre = 511}),
                          F(categorieDeterminant, 0), 110);
    };
    auto nombre = [&](uint16_t categorie, int introducteur) {
        return AvecGauche(N({.categorie = categorie, .debut = 3, .categorieArbre = 437}),
                          N({.categorie = 5, .lexie = introducteur, .debut = 2}), 223);
    };
    EXPECT_TRUE(Cond85Lexie696Nombre(tete(71), nombre(71, 335)));
    EXPECT_TRUE(Cond85Lexie696Nombre(tete(69), nombre(69, 335)));
    EXPECT_FALSE(Cond85Lexie696Nombre(tete(53), nombre(71, 335)));  // the determiner is no number
    EXPECT_FALSE(Cond85Lexie696Nombre(tete(71), nombre(45, 335)));  // the dependant is no number
    EXPECT_FALSE(Cond85Lexie696Nombre(tete(71), nombre(71, 336)));  // another introducer
    SArbre* sansDeterminant = N({.categorie = 45, .lexie = 696, .debut = 1, .categorieArbre = 511});
    EXPECT_FALSE(Cond85Lexie696Nombre(sansDeterminant, nombre(71, 335)));
    EXPECT_FALSE(Cond85Lexie696Nombre(F(45, 1), nombre(71, 335)));
    // Children other than the introducer refuse the number.
    EXPECT_FALSE(Cond85Lexie696Nombre(tete(71), AvecDroit(nombre(71, 335), F(51, 4), 137)));
}

TEST_F(ComplementsNoms, Traits1202Or1206Or1207ComeBeforeTheTestsOf390)
{
    // Cond85Nom390 weighs a dependant that is not neutral x 85 %; without
    // the traits nothing of it runs.
    SArbre* dependant = N({.categorie = 45, .debut = 2, .categorieArbre = 390, .marques = kNonNeutre});
    Frais();
    EXPECT_TRUE(Cond85Nom390(F(45), dependant));
    EXPECT_EQ(Poids(), 108);
    Frais();
    EXPECT_FALSE(Cond85Nom390Trait1202(F(45), dependant));
    EXPECT_EQ(Poids(), 128);
    for (uint16_t trait : {1202, 1206, 1207}) {
        Frais();
        EXPECT_TRUE(Cond85Nom390Trait1202(N({.categorie = 45, .traits = {T(trait)}}), dependant)) << trait;
        EXPECT_EQ(Poids(), 108) << trait;
    }
    // Lexeme 658 and a left child 290 refuse.
    EXPECT_FALSE(Cond85Nom390(N({.categorie = 45, .lexie = 658}), dependant));
    EXPECT_FALSE(Cond85Nom390(AvecGauche(F(45, 1), F(35, 0), 290), dependant));
}
TEST_F(ComplementsNoms, AGroupTakesAPronoun133OnlyAtAnEdgeOfTheSentence)
{
    // A dependant of word category 133, number 3 and gender 1.
    auto pronom = [&](uint16_t genre, uint16_t nombre) {
        return N({.categorie = 133, .debut = 3, .genre = genre, .nombre = nombre, .categorieArbre = 634});
    };
    SArbre* enDebut = N({.categorie = 45, .categorieArbre = 511});
    SArbre* loin = N({.categorie = 45, .debut = 2, .categorieArbre = 511});
    EXPECT_TRUE(Cond85GroupeNom634(enDebut, pronom(1, 3)));
    EXPECT_FALSE(Cond85GroupeNom634(loin, pronom(1, 3)));  // neither at the start nor the end
    Phrase(4);                                             // the pronoun over token 3 ends the sentence
    EXPECT_TRUE(Cond85GroupeNom634(loin, pronom(1, 3)));
    EXPECT_FALSE(Cond85GroupeNom634(loin, pronom(2, 3)));
    EXPECT_FALSE(Cond85GroupeNom634(enDebut, pronom(2, 3)));
    EXPECT_FALSE(Cond85GroupeNom634(enDebut, pronom(1, 1)));
    EXPECT_FALSE(Cond85GroupeNom634(enDebut, N({.categorie = 45, .debut = 3, .categorieArbre = 634})));
}

TEST_F(ComplementsNoms, ANounWithoutTraits1202Or1206Needs1717AndAChild184)
{
    SArbre* dependant = N({.categorie = 45, .sens = {S(0, 1511)}, .debut = 3, .categorieArbre = 634});
    CandidatArbre* c = Frais(34);
    EXPECT_FALSE(Cond85Nom634Trait1202(F(45), dependant));
    EXPECT_EQ(c->categorie, 34);
    // A noun of semantic trait 1717 without a child of function 184.
    EXPECT_FALSE(Cond85Nom634Trait1202(N({.categorie = 45, .sens = {S(0, 1717)}}), dependant));
    EXPECT_EQ(c->categorie, 34);
}

TEST_F(ComplementsNoms, ComplementsExcludedWhateverThePreposition)
{
    SArbre* dependant = N({.categorie = 45, .debut = 3, .categorieArbre = 407});
    EXPECT_FALSE(EstComplementDuNomExclu(F(45), dependant));
    EXPECT_TRUE(EstComplementDuNomExclu(N({.categorie = 45, .lexie = 658}), dependant));
    EXPECT_TRUE(EstComplementDuNomExclu(N({.categorie = 45, .lexie = 165}), dependant));
    EXPECT_TRUE(EstComplementDuNomExclu(AvecDroit(F(45), F(45, 1), 38), dependant));
    EXPECT_TRUE(EstComplementDuNomExclu(AvecGauche(F(45, 1), F(35, 0), 290), dependant));
    // An adjective of trait 2539 on the head's right edge.
    SArbre* avecAdjectif = Reel(F(45), N({.categorie = 51, .traits = {T(2539)}, .debut = 1}), 137);
    EXPECT_TRUE(EstComplementDuNomExclu(avecAdjectif, dependant));
    EXPECT_FALSE(EstComplementDuNomExclu(Reel(F(45), F(51, 1), 137), dependant));
    EXPECT_FALSE(EstComplementDuNomExclu(nullptr, dependant));
}

TEST_F(ComplementsNoms, OtherCommonNounComplements)
{
    // 404: a neutral dependant; its left child 23 or 18 weighs x 85 %.
    SArbre* d404 = N({.categorie = 45, .debut = 3, .categorieArbre = 404});
    Frais();
    EXPECT_TRUE(Cond85Nom404(F(45), d404));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(Cond85Nom404(F(45), AvecGauche(N({.categorie = 45, .debut = 3, .categorieArbre = 404}), F(35, 2), 23)));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond85Nom404(F(45), N({.categorie = 45, .debut = 3, .categorieArbre = 404, .marques = kNonNeutre})));
    EXPECT_FALSE(Cond85Nom404(N({.categorie = 45, .lexie = 658}), d404));
    EXPECT_FALSE(Cond85Nom404(AvecDroit(F(45), F(184, 1), 184), d404));

    // 250: lexemes 277, 234 or 826 of a neutral dependant.
    for (int lexie : {277, 234, 826})
        EXPECT_TRUE(Cond85Nom250(F(45), N({.categorie = 35, .lexie = lexie, .debut = 2, .categorieArbre = 250})))
            << lexie;
    EXPECT_FALSE(Cond85Nom250(F(45), N({.categorie = 35, .lexie = 825, .debut = 2, .categorieArbre = 250})));
    EXPECT_FALSE(Cond85Nom250(
        F(45), N({.categorie = 35, .lexie = 277, .debut = 2, .categorieArbre = 250, .marques = kNonNeutre})));
    // A head of category 73 needs a left child 186.
    SArbre* d250 = N({.categorie = 35, .lexie = 277, .debut = 3, .categorieArbre = 250});
    EXPECT_FALSE(Cond85Nom250(N({.categorie = 73, .debut = 1}), d250));
    EXPECT_TRUE(Cond85Nom250(AvecGauche(N({.categorie = 73, .debut = 1}), F(35, 0), 186), d250));

    // 392: a head of trait 168 or semantic trait 1530 with children 137 or
    // 85 only; the dependant's children of 224, 110 or 161.
    SArbre* d392 = N({.categorie = 45, .debut = 3, .categorieArbre = 392});
    EXPECT_TRUE(Cond85Nom392(N({.categorie = 45, .traits = {T(168)}}), d392));
    EXPECT_TRUE(Cond85Nom392(N({.categorie = 45, .sens = {S(0, 1530)}}), d392));
    EXPECT_FALSE(Cond85Nom392(F(45), d392));
    EXPECT_FALSE(Cond85Nom392(Reel(N({.categorie = 45, .traits = {T(168)}}), F(35, 1), 30), d392));
    EXPECT_FALSE(Cond85Nom392(N({.categorie = 45, .traits = {T(168)}}),
                              Reel(N({.categorie = 45, .debut = 3, .categorieArbre = 392}), F(51, 4), 137)));
}

TEST_F(ComplementsNoms, AProperNounWeighsItsComplementsByItsSenses)
{
    // 404: without a sense of 1677 beside a dependant of neither 1862 nor
    // 1017, x 50 %; not preceded by a determiner of 1066, x 25 %.
    SArbre* d404 = N({.categorie = 45, .debut = 2, .categorieArbre = 404});
    Frais();
    EXPECT_TRUE(Cond85NomPropre404(F(68), d404));
    EXPECT_EQ(Poids(), 16);
    Frais();
    EXPECT_TRUE(Cond85NomPropre404(N({.categorie = 68, .sens = {S(0, 1677)}}), d404));
    EXPECT_EQ(Poids(), 32);
    EXPECT_FALSE(Cond85NomPropre404(N({.categorie = 68, .traits = {T(1218)}}), d404));

    // 391: a neutral noun or proper noun; at the sentence start, not
    // preceded by a determiner and the dependant not ending it, x 85 %.
    SArbre* tete1677 = N({.categorie = 68, .sens = {S(0, 1677)}});
    Frais();
    EXPECT_TRUE(Cond85NomPropre391(tete1677, N({.categorie = 45, .debut = 2, .categorieArbre = 391})));
    EXPECT_EQ(Poids(), 108);
    Frais();
    EXPECT_TRUE(Cond85NomPropre391(F(68), N({.categorie = 68, .debut = 2, .categorieArbre = 391})));
    EXPECT_EQ(Poids(), 54);  // no sense 1677, 1645 nor 1511: x 50 % first
    EXPECT_FALSE(Cond85NomPropre391(tete1677, N({.categorie = 51, .debut = 2, .categorieArbre = 391})));
    EXPECT_FALSE(
        Cond85NomPropre391(tete1677, N({.categorie = 45, .debut = 2, .categorieArbre = 391, .marques = kNonNeutre})));
    EXPECT_FALSE(Cond85NomPropre391(N({.categorie = 68, .traits = {T(1218)}}),
                                    N({.categorie = 45, .debut = 2, .categorieArbre = 391})));
    // A verbal complement 91 of the dependant refuses.
    SArbre* avecVerbe = Reel(N({.categorie = 45, .debut = 2, .categorieArbre = 391}), F(151, 3), 91);
    EXPECT_FALSE(Cond85NomPropre391(tete1677, avecVerbe));
}

TEST_F(ComplementsNoms, Lexeme658ReturnsBeforeAnyWeighting)
{
    // At the sentence start, a dependant with a sense of semantic trait 1677
    // is accepted at 128 even when it is not neutral.
    SArbre* tete = N({.categorie = 45, .lexie = 658});
    struct Cas {
        const char* quoi;
        std::vector<SememeLexie> sens;
        uint64_t marques;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"sense 1677, not neutral", {S(0, 1677)}, kNonNeutre, true},
        {"sense 1677", {S(0, 1677)}, 0, true},
        {"sense 1511", {S(0, 1511)}, kNonNeutre, true},
        {"neither", {S(0, 1645)}, 0, false},
    };
    for (const Cas& k : cas) {
        SArbre* dependant =
            N({.categorie = 45, .sens = k.sens, .debut = 2, .categorieArbre = 407, .marques = k.marques});
        Frais();
        EXPECT_EQ(Cond85ComplementDuNom(tete, dependant), k.attendu) << k.quoi;
        EXPECT_EQ(Poids(), 128) << k.quoi;
    }
    // Away from the sentence start, with no determiner before it: refused.
    SArbre* loin = N({.categorie = 45, .lexie = 658, .debut = 3});
    EXPECT_FALSE(
        Cond85ComplementDuNom(loin, N({.categorie = 45, .sens = {S(0, 1677)}, .debut = 5, .categorieArbre = 407})));
    // Another noun: the dependant that is not neutral weighs x 85 %.
    Frais();
    EXPECT_TRUE(
        Cond85ComplementDuNom(F(45), N({.categorie = 45, .debut = 2, .categorieArbre = 407, .marques = kNonNeutre})));
    EXPECT_EQ(Poids(), 108);
}

TEST_F(ComplementsNoms, TheCentralComplementRefusals)
{
    SArbre* dependant = N({.categorie = 45, .debut = 2, .categorieArbre = 407});
    EXPECT_TRUE(Cond85ComplementDuNom(F(45), dependant));
    EXPECT_FALSE(Cond85ComplementDuNom(F(71), dependant));                             // a number
    EXPECT_FALSE(Cond85ComplementDuNom(AvecGauche(F(45, 1), F(35), 290), dependant));  // a left child 290
    EXPECT_FALSE(Cond85ComplementDuNom(AvecDroit(F(45), F(45, 1), 38), dependant));    // a right child 38
    // Lexeme 237 before a proper noun also read as a noun of 1711 is
    // refused (no other reading here: accepted).
    EXPECT_TRUE(Cond85ComplementDuNom(N({.categorie = 45, .lexie = 237}), dependant));
    // A number head needs a left child 234 and a plural determiner of 1066.
    EXPECT_FALSE(Cond85ComplementDuNom(F(69), dependant));
    // The second-word mark 0x80 of a dependant that is not neutral.
    SArbre* marque = N({.categorie = 45, .debut = 2, .categorieArbre = 407, .marques = kNonNeutre});
    marque->MetsMarquesEtat(0x80);
    EXPECT_FALSE(Cond85ComplementDuNom(F(45), marque));
}

TEST_F(ComplementsNoms, TheCentralComplementWeighsByTheHeadsRightEdge)
{
    // A complement 137 of the head that does not end with its own head
    // word, before a dependant not set apart: x 70 %.
    SArbre* epithete = Reel(F(51, 1), F(35, 2), 30);
    SArbre* dependant = N({.categorie = 45, .debut = 4, .categorieArbre = 407});
    Frais();
    EXPECT_TRUE(Cond85ComplementDuNom(Reel(F(45), epithete, 137), dependant));
    EXPECT_EQ(Poids(), 89);
    // A node of class 602 on the head's right edge before a neutral
    // dependant: x 35 %.
    Frais();
    EXPECT_TRUE(
        Cond85ComplementDuNom(Reel(F(45), N({.categorie = 45, .debut = 1, .categorieArbre = 412}), 85), dependant));
    EXPECT_EQ(Poids(), 44);
    // A right complement 206 beside a neutral dependant: x 75 %.
    Frais();
    EXPECT_TRUE(Cond85ComplementDuNom(Reel(F(45), F(45, 1), 206), dependant));
    EXPECT_EQ(Poids(), 96);
}

TEST_F(ComplementsNoms, VariantsBeforeTheCentralComplement)
{
    SArbre* dependant = N({.categorie = 45, .debut = 2, .categorieArbre = 407});
    // Semantic 1711 or 1664 of the dependant without mark 0x200000.
    SArbre* d1711 = N({.categorie = 45, .sens = {S(0, 1711)}, .debut = 2, .categorieArbre = 350});
    EXPECT_TRUE(Cond85ComplementSemantique1711Ou1664(F(45), d1711));
    EXPECT_FALSE(Cond85ComplementSemantique1711Ou1664(F(45), dependant));
    d1711->MetsMarques(0x200000);
    EXPECT_FALSE(Cond85ComplementSemantique1711Ou1664(F(45), d1711));
    // An adjectival head must end with its head word; the rule's category
    // stands.
    CandidatArbre* c = Frais(529);
    EXPECT_TRUE(Cond85ClasseAdjectivale636(F(51), dependant));
    EXPECT_EQ(c->categorie, 529);
    EXPECT_FALSE(
        Cond85ClasseAdjectivale636(Reel(F(51), F(35, 1), 30), N({.categorie = 45, .debut = 3, .categorieArbre = 407})));
    // A plain node is no coordination.
    EXPECT_FALSE(Cond85CoordinationIntroduite(N({.categorie = 45, .categorieArbre = 391}), dependant));
}

TEST_F(ComplementsNoms, TheHeadsTraitsSetTheCategoryAndWeigh)
{
    struct Cas {
        const char* quoi;
        Tete tete;
        std::vector<SememeLexie> sensDependant;
        uint64_t marques;
        bool attendu;
        uint16_t categorie;
        int poids;
    };
    const std::vector<Cas> cas = {
        {"trait 1202", {.categorie = 45, .traits = {T(1202)}}, {}, 0, true, 512, 96},
        {"semantic 1711, dependant of no sense", {.categorie = 45, .sens = {S(0, 1711)}}, {}, 0, true, 511, 6},
        {"semantic 1711, dependant of 1862", {.categorie = 45, .sens = {S(0, 1711)}}, {S(0, 1862)}, 0, true, 511, 64},
        {"semantic 1664, dependant of 1511", {.categorie = 45, .sens = {S(0, 1664)}}, {S(0, 1511)}, 0, true, 511, 128},
        {"none of the traits", {.categorie = 45}, {}, 0, false, 0, 128},
    };
    for (const Cas& k : cas) {
        SArbre* dependant =
            N({.categorie = 45, .sens = k.sensDependant, .debut = 2, .categorieArbre = 407, .marques = k.marques});
        CandidatArbre* c = Frais(34);
        EXPECT_EQ(Cond85ComplementSelonTraitsTete(N(k.tete), dependant), k.attendu) << k.quoi;
        if (k.attendu) {
            EXPECT_EQ(c->categorie, k.categorie) << k.quoi;
            EXPECT_EQ(Poids(), k.poids) << k.quoi;
        }
    }
}
TEST_F(ComplementsNoms, AProperNounTakesAGroup636ByItsSensesAndDeterminer)
{
    SArbre* groupe = N({.categorie = 45, .debut = 2, .categorieArbre = 407});
    // A bare proper noun with no sense of 1677, 1645 or 1511: x 50 %, then,
    // not preceded by a determiner of 1066, x 40 %.
    Frais();
    EXPECT_TRUE(Cond85NomPropre636(F(68), groupe));
    EXPECT_EQ(Poids(), 25);
    // Semantic trait 1511: neither weighting.
    Frais();
    EXPECT_TRUE(Cond85NomPropre636(N({.categorie = 68, .sens = {S(0, 1511)}}), groupe));
    EXPECT_EQ(Poids(), 128);
    // The dependant's trait 996 spares it the 40 %.
    Frais();
    EXPECT_TRUE(Cond85NomPropre636(N({.categorie = 68, .sens = {S(0, 1645)}}),
                                   N({.categorie = 45, .traits = {T(996)}, .debut = 2, .categorieArbre = 407})));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(Cond85NomPropre636(N({.categorie = 68, .traits = {T(1218)}}), groupe));
}

TEST_F(ComplementsNoms, AProperNounOfSense1677Takes437)
{
    // At the sentence start with a dependant that does not end it: x 85 %.
    SArbre* tete = N({.categorie = 68, .sens = {S(0, 1677)}});
    SArbre* dependant = N({.categorie = 45, .debut = 2, .categorieArbre = 437});
    Frais();
    EXPECT_TRUE(Cond85NomPropre437(tete, dependant));
    EXPECT_EQ(Poids(), 108);
    // Not neutral: x 85 % more.
    Frais();
    EXPECT_TRUE(
        Cond85NomPropre437(tete, N({.categorie = 45, .debut = 2, .categorieArbre = 437, .marques = kNonNeutre})));
    EXPECT_EQ(Poids(), 91);
    // A complement 206 of the head beside a neutral dependant: x 75 %.
    Frais();
    EXPECT_TRUE(Cond85NomPropre437(AvecDroit(N({.categorie = 68, .sens = {S(0, 1677)}}), F(45, 1), 206), dependant));
    EXPECT_EQ(Poids(), 81);
    EXPECT_FALSE(Cond85NomPropre437(F(68), dependant));
    // The head opening the sentence and the dependant ending it: no weight.
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond85NomPropre437(tete, dependant));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(ComplementsNoms, AProperNounOfSense1645TakesADelimitedNoun)
{
    // Delimited: first-word mark 0x100000 with 0x2000000.
    auto delimite = [&](uint16_t fonction) {
        SArbre* d = N({.categorie = 45, .debut = 2, .categorieArbre = 405, .marques = 0x100000 | 0x2000000});
        return fonction != 0 ? AvecDroit(d, F(51, 3), fonction) : d;
    };
    SArbre* tete1645 = N({.categorie = 68, .sens = {S(0, 1645)}});
    EXPECT_TRUE(Cond85NomPropreSemantique1645(tete1645, delimite(137)));
    EXPECT_FALSE(Cond85NomPropreSemantique1645(tete1645, delimite(0)));
    EXPECT_TRUE(Cond85NomPropreSemantique1645(N({.categorie = 68, .sens = {S(0, 1677)}}), delimite(137)));
    EXPECT_FALSE(Cond85NomPropreSemantique1645(F(68), delimite(137)));
    SArbre* nonDelimite = AvecDroit(N({.categorie = 45, .debut = 2, .categorieArbre = 405}), F(51, 3), 137);
    EXPECT_FALSE(Cond85NomPropreSemantique1645(tete1645, nonDelimite));
}

// ---- The rule table. ----

// The rule `numero` of the generated table (null when absent).
const RegleBinaire* Regle(uint16_t numero, const char** condition)
{
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    for (std::size_t i = 0; i < nb; ++i) {
        if (noms[i].numero != numero) continue;
        *condition = noms[i].condition;
        return &regles[i];
    }
    return nullptr;
}

TEST_F(ComplementsNoms, TheRulesOfTheTableCallTheseConditions)
{
    struct Cas {
        uint16_t numero, tete, dependant, fonction, resultat;
        bool verification;
        uint8_t facteur;
        const char* condition;
    };
    // Result 0: the head's category; factor 32: the new node's weight x
    // 32 / 128 after the condition.
    const std::vector<Cas> cas = {
        {1636, 45, 636, 85, 0, false, 0, "Cond85ComplementDuNom"},
        {1656, 45, 634, 85, 34, true, 32, "Cond85Nom634Trait1202"},
        {1662, 45, 390, 85, 512, true, 32, "Cond85Nom390Trait1202"},
        {2471, 511, 437, 85, 386, false, 0, "Cond85Lexie696Nombre"},
        {1060, 51, 469, 84, 34, true, 0, "Cond84Lexie1112"},
        {1711, 45, 151, 87, 0, true, 108, "Cond87NomInfinitif"},
    };
    for (const Cas& k : cas) {
        const char* condition = nullptr;
        const RegleBinaire* r = Regle(k.numero, &condition);
        ASSERT_NE(r, nullptr) << k.numero;
        EXPECT_EQ(r->DonneCategorieTete(), k.tete) << k.numero;
        EXPECT_EQ(r->DonneCategorieDependant(), k.dependant) << k.numero;
        EXPECT_NE(r->teteAGauche, 0) << k.numero;
        EXPECT_EQ(r->fonction, k.fonction) << k.numero;
        EXPECT_EQ(r->DonneCategorieResultat(), k.resultat) << k.numero;
        EXPECT_EQ(r->AVerificationPoids(), k.verification) << k.numero;
        EXPECT_EQ(r->facteurPoids, k.facteur) << k.numero;
        ASSERT_NE(condition, nullptr) << k.numero;
        EXPECT_STREQ(condition, k.condition) << k.numero;
    }

    // The rule calls the written condition: lexeme 696 takes its number.
    const char* condition = nullptr;
    const RegleBinaire* r2471 = Regle(2471, &condition);
    ASSERT_NE(r2471, nullptr);
    SArbre* tete = AvecGauche(N({.categorie = 45, .lexie = 696, .debut = 1, .categorieArbre = 511}), F(71, 0), 110);
    SArbre* nombre = AvecGauche(N({.categorie = 71, .debut = 3, .categorieArbre = 437}),
                                N({.categorie = 5, .lexie = 335, .debut = 2}), 223);
    EXPECT_TRUE(r2471->condition(tete, r2471, nombre));
    EXPECT_FALSE(r2471->condition(F(45, 1), r2471, nombre));
}

// ---- Every condition. ----

TEST_F(ComplementsNoms, NoNodeNoComplement)
{
    using Condition = bool (*)(SArbre*, SArbre*);
    const Condition conditions[] = {
        &Cond84Lexie1112,
        &Cond84AdjectifProposition,
        &Cond84AdjectifSubordonnee154,
        &Cond86NomPropositionIntroduite,
        &Cond87TeteCoordination,
        &Cond87Nom406,
        &Cond87GroupeNomTrait2488,
        &Cond87NomTrait2482,
        &Cond87NomTrait2532,
        &Cond87GroupeNomTrait2532,
        &Cond87NomInfinitif,
        &Cond87NomIntroducteur420Ou455,
        &Cond87NomProposition436,
        &Cond85Nom287,
        &Cond85NomTrait1185,
        &Cond85NomCoordinationLexie642,
        &Cond85GroupeNom424,
        &Cond85Lexie696Nombre,
        &Cond85NomPropre437,
        &Cond85NomPropreSemantique1645,
        &Cond86NomPronom,
        &Cond87GroupeNomProposition,
        &Cond85NomPropre404,
        &Cond85NomPropre391,
        &Cond85Nom404,
        &Cond85Nom390,
        &Cond85Nom390Trait1202,
        &Cond85Nom250,
        &Cond85Nom392,
        &Cond85ComplementDuNom,
        &Cond85ComplementSemantique1711Ou1664,
        &Cond85CoordinationIntroduite,
        &Cond85ClasseAdjectivale636,
        &Cond85ComplementSelonTraitsTete,
        &Cond85NomPropre636,
        &Cond85Nom634Trait1202,
        &Cond85GroupeNom634,
    };
    for (Condition c : conditions) {
        EXPECT_FALSE(c(nullptr, F(45, 1)));
        EXPECT_FALSE(c(nullptr, nullptr));
    }
}

}  // namespace
