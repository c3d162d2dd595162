// The conditions of the addresses, fronted and incidental elements (functions
// 5-19), of the detached elements, links, approximations and framing quotes
// (139-160) and of the determiners of other heads (110-120), on fixture
// pairs: what each admits, what it refuses first, and what it leaves in the
// candidate state.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

// A word whose lexeme gives an agreement value.
class MotAccord : public MotMasques {
public:
    uint16_t DonnePersonnesLexie() const override { return valeurAccord; }
    uint16_t valeurAccord = 0;
};

class ConditionsElements : public CandidatEssai {
protected:
    // A possessive pronoun (123) right after the adverb, of agreement value
    // `valeur`, ending a sentence of two tokens.
    SArbre* Possessif(uint16_t valeur)
    {
        SArbre* n = N<MotAccord>({.categorie = 123, .debut = 1});
        static_cast<MotAccord*>(n->DonneNoyau())->valeurAccord = valeur;
        Phrase(2);
        return n;
    }
    // The adverb of trait 1037 opening the sentence.
    SArbre* AdverbeEnTete() { return N({.categorie = 35, .traits = {T(1037)}, .debut = 0}); }
};

// ---- Functions 5 to 19. ----

TEST_F(ConditionsElements, TheClosingElement269OfAnAddressEndsTheSentence)
{
    SArbre* ville = N({.categorie = 209, .debut = 0});
    auto element = [&](bool avecFils75) {
        SArbre* d = N({.categorie = 269, .debut = 1});
        return avecFils75 ? Avec(d, F(45, 1), 75, 1) : d;
    };
    Phrase(5);
    EXPECT_FALSE(Cond5Ville218_219_269(ville, element(true)));
    Phrase(2);
    EXPECT_TRUE(Cond5Ville218_219_269(ville, element(true)));
    EXPECT_FALSE(Cond5Ville218_219_269(ville, element(false)));
    // Categories 218 and 219 take no such test; a noun head (45) must open
    // the sentence or be one of the known address nouns.
    Phrase(5);
    EXPECT_TRUE(Cond5Ville218_219_269(ville, N({.categorie = 219, .debut = 1})));
    EXPECT_TRUE(Cond5Ville218_219_269(N({.categorie = 45, .debut = 0}), N({.categorie = 219, .debut = 1})));
    EXPECT_FALSE(Cond5Ville218_219_269(N({.categorie = 45, .debut = 1}), N({.categorie = 219, .debut = 2})));
}

TEST_F(ConditionsElements, AnAdverbBeforeAPossessivePronoun)
{
    // Without children, of agreement value 2 or 16: accepted.
    for (uint16_t valeur : {2, 16, 4}) {
        EXPECT_EQ(Cond6AdverbeDevantPossessif(AdverbeEnTete(), Possessif(valeur)), valeur != 4) << valeur;
    }
    // Its only modifier (23) stands before it and is lexeme 346 or 468
    // («tout le mien»).
    for (int lexie : {346, 468, 500}) {
        SArbre* adverbe = Reel(N({.categorie = 35, .traits = {T(1037)}, .debut = 1}),
                               N({.categorie = 35, .lexie = lexie, .debut = 0}), 23);
        SArbre* pronom = N<MotAccord>({.categorie = 123, .debut = 2});
        static_cast<MotAccord*>(pronom->DonneNoyau())->valeurAccord = 2;
        Phrase(3);
        EXPECT_EQ(Cond6AdverbeDevantPossessif(adverbe, pronom), lexie != 500) << lexie;
    }
    // A modifier of another function, or a trait 1344 on the adverb, refuses.
    SArbre* autre = Avec(N({.categorie = 35, .traits = {T(1037)}}), N({.categorie = 35, .lexie = 346}), 24, 1);
    EXPECT_FALSE(Cond6AdverbeDevantPossessif(autre, Possessif(2)));
    EXPECT_FALSE(Cond6AdverbeDevantPossessif(N({.categorie = 35, .traits = {T(1037), T(1344)}}), Possessif(2)));
}

TEST_F(ConditionsElements, AVerbEndingWithItsHeadWordTakesNoFrontedElement)
{
    // Every dependant category is refused before its own test.
    SArbre* verbe = N({.categorie = 151, .debut = 2, .modes = 1, .categorieArbre = 469});
    for (uint16_t c : {116, 125, 131, 133, 33, 65, 60, 437, 634, 126, 41}) {
        Frais();
        EXPECT_FALSE(Cond10ElementAntepose(verbe, N({.categorie = c, .debut = 0}))) << c;
    }
}

TEST_F(ConditionsElements, AnInfinitiveRefusesTheFrontedPronoun116AndSkipsTheSubjectTestOf125)
{
    // A clause of category 469 with a right child, of mood `modes`.
    auto verbe = [&](uint16_t modes) {
        return Reel(N({.categorie = 151, .debut = 1, .modes = modes, .categorieArbre = 469}), F(45, 2), 74);
    };
    CandidatArbre* c = Frais();
    EXPECT_FALSE(Cond10ElementAntepose(verbe(16), N({.categorie = 116, .debut = 0})));
    // 125 with an infinitive: no subject test; the final step takes mark
    // 0x8000 and makes the new node a verb (151).
    c = Frais();
    EXPECT_TRUE(Cond10ElementAntepose(verbe(16), N({.categorie = 125, .debut = 0})));
    EXPECT_EQ(c->marquesAAjouter & 0x8000, 0x8000u);
    EXPECT_EQ(c->categorie, 151);
    // A node of class 634 (or 437) needs mark 0x800.
    c = Frais();
    EXPECT_FALSE(Cond10ElementAntepose(verbe(1), N({.categorie = 45, .debut = 0, .categorieArbre = 437})));
    c = Frais();
    EXPECT_TRUE(
        Cond10ElementAntepose(verbe(1), N({.categorie = 45, .debut = 0, .categorieArbre = 437, .marques = 0x800})));
}

TEST_F(ConditionsElements, TheRulesOfFunctions10And13CallTheseConditions)
{
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    int nb10 = 0;
    for (std::size_t i = 0; i < nb; ++i) {
        const std::string condition = noms[i].condition != nullptr ? noms[i].condition : "";
        if (condition == "Cond10ElementAntepose") {
            ++nb10;
            EXPECT_EQ(regles[i].fonction, 10) << noms[i].numero;
            EXPECT_EQ(regles[i].teteAGauche, 0) << noms[i].numero;
        }
        const uint16_t n = noms[i].numero;
        if (n == 89 || n == 478 || n == 1114) {
            EXPECT_EQ(condition, "Cond10ElementAntepose") << n;
            EXPECT_EQ(regles[i].DonneCategorieTete(), 151) << n;
            EXPECT_EQ(regles[i].DonneCategorieDependant(), n == 89 ? 116 : n == 478 ? 126 : 33) << n;
        }
        if (n == 682 || n == 683) {
            EXPECT_EQ(condition, "Cond13NomOuAdjectifApresVerbe") << n;
            EXPECT_EQ(regles[i].DonneCategorieTete(), 644) << n;
            EXPECT_EQ(regles[i].DonneCategorieDependant(), n == 682 ? 45 : 632) << n;
            EXPECT_NE(regles[i].teteAGauche, 0) << n;
            EXPECT_EQ(regles[i].fonction, n == 682 ? 13 : 54) << n;
        }
    }
    EXPECT_EQ(nb10, 44);
}

TEST_F(ConditionsElements, TheRightChildrenOfTheVerbBeforeItsNounOrAdjective)
{
    // An infinitive (no finite-verb test) opening the sentence, with one
    // right child of function `fonction`, then the adjective at token 2.
    auto verbe = [&](uint16_t categorie, uint16_t fonction, int debut = 1) {
        return Reel(N({.categorie = 151, .debut = 0, .modes = 16, .categorieArbre = 644}),
                    N({.categorie = categorie, .debut = debut}), fonction);
    };
    SArbre* adjectif = N({.categorie = 51, .debut = 2});
    // An adverb (59) right before the adjective that can modify it blocks;
    // one that is not contiguous does not.
    EXPECT_FALSE(Cond13NomOuAdjectifApresVerbe(verbe(35, 59), adjectif));
    EXPECT_TRUE(Cond13NomOuAdjectifApresVerbe(verbe(35, 59, 0), N({.categorie = 51, .debut = 3})));
    // A noun object (74) in between blocks; exempt categories and functions
    // do not.
    EXPECT_FALSE(Cond13NomOuAdjectifApresVerbe(verbe(45, 74), adjectif));
    EXPECT_TRUE(Cond13NomOuAdjectifApresVerbe(verbe(122, 74), adjectif));
    EXPECT_TRUE(Cond13NomOuAdjectifApresVerbe(verbe(45, 24), adjectif));
    // A comparative adverb blocks only as lexeme 108.
    EXPECT_TRUE(Cond13NomOuAdjectifApresVerbe(verbe(36, 61), N({.categorie = 45, .debut = 2})));
    SArbre* plus = Reel(N({.categorie = 151, .debut = 0, .modes = 16, .categorieArbre = 644}),
                        N({.categorie = 36, .lexie = 108, .debut = 1}), 61);
    EXPECT_FALSE(Cond13NomOuAdjectifApresVerbe(plus, N({.categorie = 45, .debut = 2})));
    // An adjective with a complement 82 is refused.
    EXPECT_FALSE(Cond13NomOuAdjectifApresVerbe(N({.categorie = 151, .debut = 0, .modes = 16}),
                                               Reel(N({.categorie = 51, .debut = 1}), F(45, 2), 82)));
}

TEST_F(ConditionsElements, TheIncidentalElementBeforeAnAdjective)
{
    // Without commas: a conjunction of word category 156 refuses, any other
    // dependant gets 85 % (108 of 128).
    CandidatArbre* c = Frais();
    Phrase(5);
    EXPECT_FALSE(Cond19IncidentDevantAdjectif(N({.categorie = 51, .debut = 1}), N({.categorie = 156, .debut = 0})));
    c = Frais();
    EXPECT_TRUE(Cond19IncidentDevantAdjectif(N({.categorie = 51, .debut = 1}), N({.categorie = 35, .debut = 0})));
    EXPECT_EQ(c->facteurPoids, 108);
    // A head carrying one of the marks 0x18f00000, or the prepositions 1111
    // and 928, refuse.
    EXPECT_FALSE(
        Cond19IncidentDevantAdjectif(N({.categorie = 51, .debut = 1, .marques = 0x100000}), N({.categorie = 35})));
    EXPECT_FALSE(Cond19IncidentDevantAdjectif(N({.categorie = 51, .debut = 1}),
                                              N({.categorie = 43, .lexie = 1111, .categorieArbre = 43})));
}

// ---- Functions 139 to 160. ----

TEST_F(ConditionsElements, AnApproximationOfANounIsTheNextNumber)
{
    // «vingt ou vingt et un ...»: a quantity of class 583 one less than the
    // dependant's value (313).
    struct Cas {
        int64_t quantite, valeur;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {20, 21, true},
        {20, 22, false},
        {21, 21, false},
        {21, 20, false},
        {SArbre::kSansValeur, 21, false},  // a value that does not fit is none
        {20, SArbre::kSansValeur, false},
    };
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        SArbre* nom =
            Avec(N({.categorie = 45, .debut = 1}), N({.categorie = 69, .debut = 0, .valeur = k.quantite}), 110, 1);
        SArbre* approximation = N({.categorie = 69, .debut = 2, .categorieArbre = 313, .valeur = k.valeur});
        EXPECT_EQ(Cond145ApproximationNom(nom, approximation), k.attendu) << k.quantite << " " << k.valeur;
        EXPECT_EQ(c->facteurPoids, 128) << k.quantite;
    }
    // Words of different categories: weight x 50 %.
    CandidatArbre* c = Frais();
    SArbre* nom = Avec(N({.categorie = 45, .debut = 1}), N({.categorie = 69, .debut = 0, .valeur = 3}), 110, 1);
    EXPECT_TRUE(Cond145ApproximationNom(nom, N({.categorie = 71, .debut = 2, .categorieArbre = 313, .valeur = 4})));
    EXPECT_EQ(c->facteurPoids, 64);
    // Without a determiner or quantity: refused.
    EXPECT_FALSE(
        Cond145ApproximationNom(N({.categorie = 45}), N({.categorie = 69, .categorieArbre = 313, .valeur = 1})));
}

TEST_F(ConditionsElements, AConjunctionAtTheSentenceStartIsNoFinalOne)
{
    Phrase(2);
    SArbre* tete = N({.categorie = 45, .debut = 1, .categorieArbre = 226});
    EXPECT_FALSE(Cond147ConjonctionEnFin(tete, N({.categorie = 157, .debut = 0})));
    EXPECT_TRUE(Cond147ConjonctionEnFin(tete, N({.categorie = 157, .debut = 1})));
    EXPECT_FALSE(Cond147ConjonctionEnFin(tete, N({.categorie = 170, .debut = 1})));
    Phrase(5);
    EXPECT_FALSE(Cond147ConjonctionEnFin(tete, N({.categorie = 157, .debut = 1})));
}

TEST_F(ConditionsElements, ACoordinatedDeterminer)
{
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond151DeterminantCoordonne(N({.categorie = 53, .lexie = 307}), N({.categorie = 157})));
    EXPECT_EQ(c->facteurPoids, 128);
    c = Frais();
    EXPECT_TRUE(
        Cond151DeterminantCoordonne(N({.categorie = 53, .traits = {T(1064)}, .nombre = 2}), N({.categorie = 157})));
    EXPECT_EQ(c->facteurPoids, 64);
    c = Frais();
    EXPECT_FALSE(
        Cond151DeterminantCoordonne(N({.categorie = 53, .traits = {T(1064)}, .nombre = 1}), N({.categorie = 157})));
    EXPECT_FALSE(Cond151DeterminantCoordonne(Reel(N({.categorie = 53, .lexie = 307, .debut = 1}), F(35, 0), 18),
                                             N({.categorie = 157})));
}

TEST_F(ConditionsElements, QuotationMarksOfDifferentShapesDoNotPair)
{
    // A clause (542) whose closing quotation mark (160) is of the shape
    // `fermant`, with the opening one of the shape `ouvrant`.
    struct Cas {
        uint16_t ouvrant, fermant;
        bool attendu;
    };
    const std::vector<Cas> cas = {{1331, 1331, true}, {1334, 1334, true}, {1331, 1332, false}, {1333, 1334, false}};
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        SArbre* fermant = N({.categorie = 176, .traits = {T(k.fermant)}, .debut = 3});
        SArbre* tete = Avec(N({.categorie = 45, .debut = 1, .categorieArbre = 542}), fermant, 160, 2);
        SArbre* ouvrant = N({.categorie = 176, .traits = {T(k.ouvrant)}, .debut = 0, .marquesMot = 0});
        // Opening form: the word's lexeme flag byte.
        EXPECT_FALSE(Cond159GuillemetsAppaires(tete, ouvrant)) << k.ouvrant << " closing form";
        (void)c;
    }
    // The closing pair of 160: the same shape before the clause refuses at
    // its step; a different one skips it.
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        SArbre* ouvrant = N({.categorie = 176, .traits = {T(k.ouvrant)}, .debut = 0});
        SArbre* tete = Avec(N({.categorie = 45, .debut = 1}), ouvrant, 159, 1);
        SArbre* fermant = N({.categorie = 176, .traits = {T(k.fermant)}, .debut = 3});
        // The closing mark is no opening one and no opening quotation mark
        // stands before the clause: refused before the shape is looked at.
        EXPECT_FALSE(Cond160GuillemetsAppaires(tete, fermant)) << k.ouvrant;
        (void)c;
    }
}

// ---- Functions 110 to 120. ----

TEST_F(ConditionsElements, ADeterminerOfACoordinationNeedsOneOfItsKinds)
{
    // Plain heads of any category are refused.
    for (uint16_t c : {405, 636, 45, 410}) {
        Frais();
        EXPECT_FALSE(Cond110DeterminantCoordination(N({.categorie = 45, .debut = 1, .categorieArbre = c}),
                                                    N({.categorie = 55, .debut = 0})))
            << c;
    }
    // Coordinations of category 410 or 411 are refused, others accepted.
    for (uint16_t c : {405, 636, 410, 411}) {
        Frais();
        Coordonnant* et = noeuds_essai::Coordination(
            tas, N({.categorie = 45, .debut = 1}), N({.categorie = 157, .debut = 2}), N({.categorie = 45, .debut = 3}));
        et->MetsCategorie(c);
        EXPECT_EQ(Cond110DeterminantCoordination(et, N({.categorie = 55, .debut = 0})), c != 410 && c != 411) << c;
    }
}

TEST_F(ConditionsElements, TheDegreeDeterminerIsRemovedMark20000BeforeItsLastRefusal)
{
    // A masculine singular determiner of trait 1066 before lexeme 277:
    // accepted, the mark 0x20000 removed from the new node.
    CandidatArbre* c = Frais();
    SArbre* adverbe = N({.categorie = 36, .lexie = 277, .debut = 1});
    EXPECT_TRUE(Cond119DeterminantDegre(adverbe, N({.categorie = 53, .traits = {T(1066)}, .genre = 1, .nombre = 1})));
    EXPECT_EQ(c->marquesARetirer, 0x20000u);
    EXPECT_EQ(c->facteurPoids, 128);
    // Another gender: no adjective follows here, weight x 80 %.
    c = Frais();
    EXPECT_TRUE(Cond119DeterminantDegre(adverbe, N({.categorie = 53, .traits = {T(1066)}, .genre = 2, .nombre = 1})));
    EXPECT_EQ(c->facteurPoids, 102);
    // Refused before the removal: no trait 1066, or a head with children.
    c = Frais();
    EXPECT_FALSE(Cond119DeterminantDegre(adverbe, N({.categorie = 53, .genre = 1, .nombre = 1})));
    EXPECT_EQ(c->marquesARetirer, 0u);
    c = Frais();
    EXPECT_FALSE(Cond119DeterminantDegre(Reel(N({.categorie = 36, .lexie = 277, .debut = 1}), F(45, 2), 14),
                                         N({.categorie = 53, .traits = {T(1066)}, .genre = 1, .nombre = 1})));
    EXPECT_EQ(c->marquesARetirer, 0u);
}

TEST_F(ConditionsElements, SmallDeterminerConditions)
{
    // The article of a possessive pronoun: masculine, the pronoun not
    // feminine, without children.
    EXPECT_TRUE(Cond110ArticlePronomPossessif(N({.categorie = 123, .genre = 1}), N({.categorie = 255, .genre = 1})));
    EXPECT_FALSE(Cond110ArticlePronomPossessif(N({.categorie = 123, .genre = 2}), N({.categorie = 255, .genre = 1})));
    EXPECT_FALSE(Cond110ArticlePronomPossessif(N({.categorie = 123, .genre = 1}), N({.categorie = 255, .genre = 2})));
    // Trait 1072 or 1068 on the determiner head of function 111.
    EXPECT_TRUE(Cond111DeterminantTrait1072Ou1068(N({.categorie = 53, .traits = {T(1068)}}), F(6)));
    EXPECT_FALSE(Cond111DeterminantTrait1072Ou1068(N({.categorie = 53, .traits = {T(1066)}}), F(6)));
    // The determiner of an indefinite pronoun: right before it, trait 1066,
    // plural.
    EXPECT_TRUE(Cond114DeterminantPronomIndefini(N({.categorie = 134, .debut = 1}),
                                                 N({.categorie = 53, .traits = {T(1066)}, .nombre = 2})));
    EXPECT_FALSE(Cond114DeterminantPronomIndefini(N({.categorie = 134, .debut = 2}),
                                                  N({.categorie = 53, .traits = {T(1066)}, .nombre = 2})));
    EXPECT_FALSE(Cond114DeterminantPronomIndefini(N({.categorie = 134, .debut = 1}),
                                                  N({.categorie = 53, .traits = {T(1066)}, .nombre = 1})));
}

}  // namespace

namespace {

using tetes_essai::Tete;

class ConditionsCadres : public CandidatEssai {
protected:
    // A quotation mark of the shape trait, in its opening form or not.
    SArbre* Guillemet(uint16_t forme, int debut, bool ouvrant)
    {
        SArbre* n = N({.categorie = 176, .traits = {T(forme)}, .debut = debut});
        if (ouvrant) n->DonneNoyau()->MetsOctetLexieB(1);
        return n;
    }
};

TEST_F(ConditionsCadres, TheOpeningQuotationMarkPairsWithAClosingOneOfItsShape)
{
    struct Cas {
        uint16_t ouvrant, fermant;
        bool attendu;
    };
    const std::vector<Cas> cas = {{1331, 1331, true}, {1334, 1334, true}, {1331, 1332, false}, {1333, 1334, false}};
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        SArbre* tete =
            Avec(N({.categorie = 45, .debut = 1, .categorieArbre = 542}), Guillemet(k.fermant, 3, false), 160, 2);
        EXPECT_EQ(Cond159GuillemetsAppaires(tete, Guillemet(k.ouvrant, 0, true)), k.attendu) << k.ouvrant;
        EXPECT_EQ(c->marquesAAjouter, k.attendu ? 0x40000000u : 0u) << k.ouvrant;
    }
}

TEST_F(ConditionsCadres, TheClosingPairRefusesAnOpeningMarkOfItsOwnShapeBeforeIt)
{
    // The head already holds an opening quotation mark (159): the same shape
    // on the dependant refuses at that step, another shape skips it and
    // the head takes mark 0x80000000.
    struct Cas {
        uint16_t avant, dependant;
        bool attendu;
    };
    const std::vector<Cas> cas = {{1331, 1331, false}, {1332, 1332, false}, {1331, 1333, true}, {1334, 1332, true}};
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        SArbre* tete = Avec(N({.categorie = 45, .debut = 1}), Guillemet(k.avant, 0, true), 159, 1);
        EXPECT_EQ(Cond160GuillemetsAppaires(tete, Guillemet(k.dependant, 3, true)), k.attendu) << k.avant;
        EXPECT_EQ(c->marquesAAjouter, k.attendu ? 0x80000000u : 0u) << k.avant;
    }
}

TEST_F(ConditionsCadres, TheConjunctionOpeningTheSentenceByTheHeadsCategory)
{
    // A head opening the sentence before a coordinating conjunction (157,
    // of class 591): the categories with no case of their own are refused.
    for (uint16_t c : {45, 600, 437}) {
        Frais();
        EXPECT_FALSE(Cond147ConjonctionEnDebut(N({.categorie = 45, .debut = 0, .categorieArbre = c}),
                                               N({.categorie = 157, .debut = 1})))
            << c;
    }
    // A verb (151) without an admitted imperative takes it only in the
    // imperative mood.
    for (uint16_t modes : {8, 1}) {
        Frais();
        EXPECT_EQ(Cond147ConjonctionEnDebut(N({.categorie = 151, .debut = 0, .modes = modes}),
                                            N({.categorie = 157, .debut = 1})),
                  modes == 8)
            << modes;
    }
    // Not at the sentence start: refused.
    EXPECT_FALSE(
        Cond147ConjonctionEnDebut(N({.categorie = 151, .debut = 1, .modes = 8}), N({.categorie = 157, .debut = 2})));
}

}  // namespace
