// The conditions of an incident element, an incise and an element set in
// relief before its verb on fixture pairs.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/rules/conditions/ConditionsElementsEnRelief.h"
#include "engine/rules/conditions/ConditionsElementsIncidents.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

// Marks of an element set off by commas on both sides.
constexpr uint64_t kEntreVirgules = 0x100000 | 0x200000;

class ConditionsElementsIncidents : public CandidatEssai {
protected:
    // A noun head at token 0.
    SArbre* Nom(uint16_t categorieArbre = 0)
    {
        return N({.categorie = 45, .debut = 0, .categorieArbre = categorieArbre});
    }
    // An element of node category `categorie` (a verb's word) at the token.
    SArbre* Element(uint16_t categorie, int debut, uint64_t marques = 0)
    {
        return N({.categorie = 151, .debut = debut, .categorieArbre = categorie, .marques = marques});
    }
};

TEST_F(ConditionsElementsIncidents, AnAdverbOfTrait1025EndsAt85PercentAndIsAcceptedAtOnce)
{
    Phrase(4);
    Frais();
    SArbre* tete = Nom();
    EXPECT_FALSE(RefuseElementIncident(tete, N({.categorie = 35, .traits = {T(1025)}, .debut = 1})));
    EXPECT_EQ(Poids(), 108);
    // Through the condition: the same weight, no category weight after it.
    Frais();
    EXPECT_TRUE(ConditionElementIncident(Nom(), N({.categorie = 35, .traits = {T(1025)}, .debut = 1})));
    EXPECT_EQ(Poids(), 108);
    // Lexeme 874, or a head word of category 113, is refused.
    Frais();
    EXPECT_TRUE(RefuseElementIncident(Nom(), N({.categorie = 35, .lexie = 874, .traits = {T(1025)}, .debut = 1})));
    Frais();
    EXPECT_TRUE(RefuseElementIncident(N({.categorie = 113, .debut = 0}),
                                      N({.categorie = 35, .traits = {T(1025)}, .debut = 1})));
}

TEST_F(ConditionsElementsIncidents, AnElement464AfterANounNeedsBothCommaMarks)
{
    Phrase(4);
    Frais();
    EXPECT_TRUE(ConditionElementIncident(Nom(), Element(464, 1, kEntreVirgules)));
    EXPECT_EQ(Poids(), 121);
    for (uint64_t marques : {uint64_t{0}, uint64_t{0x100000}, uint64_t{0x200000}}) {
        Frais();
        EXPECT_FALSE(ConditionElementIncident(Nom(), Element(464, 1, marques))) << marques;
    }
}

// A verbal element 464 set off by commas after a noun: without a subject
// it keeps the condition's 95 %; with a personal pronoun as its subject it is
// weighed to 70 % first, with another subject to 50 %.
TEST_F(ConditionsElementsIncidents, AnElement464IsWeighedByItsSubject)
{
    Phrase(4);
    auto avecSujet = [this](uint16_t categorieSujet) {
        return Avec(Element(464, 2, kEntreVirgules), N({.categorie = categorieSujet, .debut = 1}), 270, 1);
    };
    Frais();
    EXPECT_TRUE(ConditionElementIncident(Nom(), Element(464, 2, kEntreVirgules)));
    EXPECT_EQ(Poids(), 121);
    Frais();
    EXPECT_TRUE(ConditionElementIncident(Nom(), avecSujet(113)));
    EXPECT_EQ(Poids(), 84);
    Frais();
    EXPECT_TRUE(ConditionElementIncident(Nom(), avecSujet(45)));
    EXPECT_EQ(Poids(), 60);
}

TEST_F(ConditionsElementsIncidents, AHead299TakesAnElement342AtTwiceThreeQuarters)
{
    Phrase(5);
    Frais();
    EXPECT_TRUE(ConditionElementIncident(Nom(299), Element(342, 1, kEntreVirgules)));
    EXPECT_EQ(Poids(), 72);
    // Any other nominal head once.
    Frais();
    EXPECT_TRUE(ConditionElementIncident(Nom(), Element(342, 1, kEntreVirgules)));
    EXPECT_EQ(Poids(), 96);
}

TEST_F(ConditionsElementsIncidents, ADetachedElement342AtTheEndWeighsByTheHeadAtTheStart)
{
    Phrase(2);
    // After the 75 % of an element that passes none of the clause tests:
    // 10 % under an interjection at the sentence start, 35 % under another
    // head there, 50 % under a head elsewhere.
    Frais();
    EXPECT_TRUE(ConditionElementIncident(N({.categorie = 1, .debut = 0}), Element(342, 1, kEntreVirgules)));
    EXPECT_EQ(Poids(), PoidsPondere(96, 10));
    Frais();
    EXPECT_TRUE(ConditionElementIncident(Nom(), Element(342, 1, kEntreVirgules)));
    EXPECT_EQ(Poids(), PoidsPondere(96, 35));
    Phrase(3);
    Frais();
    EXPECT_TRUE(ConditionElementIncident(N({.categorie = 45, .debut = 1}), Element(342, 2, kEntreVirgules)));
    EXPECT_EQ(Poids(), PoidsPondere(96, 50));
}

TEST_F(ConditionsElementsIncidents, TheHeadTestsRefuse)
{
    Phrase(5);
    struct Cas {
        SArbre* tete;
        SArbre* autre;
    };
    const Cas cas[] = {
        // A verb is no head of an incident element.
        {N({.categorie = 151, .debut = 0}), Element(342, 1, kEntreVirgules)},
        // Nor a head of trait 1026, nor one with a right dependant.
        {N({.categorie = 45, .traits = {T(1026)}, .debut = 0}), Element(342, 1, kEntreVirgules)},
        {Reel(Nom(), F(51, 1), 137), Element(342, 2, kEntreVirgules)},
        // An element with mark 0x4000000, or lexeme 346.
        {Nom(), Element(342, 1, kEntreVirgules | 0x4000000)},
        {Nom(), N({.categorie = 151, .lexie = 346, .debut = 1, .categorieArbre = 342, .marques = kEntreVirgules})},
        // An element of another category that is neither complete nor set
        // off by commas.
        {Nom(), Element(503, 1)},
    };
    int i = 0;
    for (const Cas& k : cas) {
        Frais();
        EXPECT_FALSE(ConditionElementIncident(k.tete, k.autre)) << i;
        ++i;
    }
}

TEST_F(ConditionsElementsIncidents, TheSecondWordBitsOfTheElementAskForAVerbalHead)
{
    Phrase(4);
    SArbre* element = Element(342, 1, kEntreVirgules);
    element->MetsMarquesEtat(0x40000000);
    Frais();
    EXPECT_TRUE(RefuseElementIncident(Nom(), element));
}

class ConditionsMiseEnRelief : public CandidatEssai {
protected:
    // A verb at the token with a pronoun of function 10 just before it (the
    // one that takes the element up).
    SArbre* Verbe(int debut)
    {
        return Avec(N({.categorie = 151, .debut = debut}), N({.categorie = 122, .debut = debut - 1}), 10, 1);
    }
    SArbre* Element(int debut, uint64_t marques, uint16_t categorie = 514)
    {
        return N({.categorie = 45, .debut = debut, .categorieArbre = categorie, .marques = marques});
    }
};

TEST_F(ConditionsMiseEnRelief, TheElementWeighsByItsPosition)
{
    Phrase(6);
    // At the very start of the sentence: full weight.
    Frais();
    EXPECT_TRUE(VerifieMiseEnEvidence(Verbe(2), Element(0, 0x100000)));
    EXPECT_EQ(Poids(), 128);
    // Elsewhere: 80 % with mark 0x200000, 50 % without.
    Frais();
    EXPECT_TRUE(VerifieMiseEnEvidence(Verbe(3), Element(1, 0x300000)));
    EXPECT_EQ(Poids(), 102);
    Frais();
    EXPECT_TRUE(VerifieMiseEnEvidence(Verbe(3), Element(1, 0x100000)));
    EXPECT_EQ(Poids(), 64);
}

TEST_F(ConditionsMiseEnRelief, ThePairsCooccurrenceKindsLowerTo30Percent)
{
    Phrase(4);
    CooccurrencesPaire(1);
    Frais();
    EXPECT_TRUE(VerifieMiseEnEvidence(Verbe(2), Element(0, 0x100000)));
    EXPECT_EQ(Poids(), 38);
    CooccurrencesPaire(0);
}

TEST_F(ConditionsMiseEnRelief, ARefusedElement)
{
    Phrase(4);
    // Mark 0x800: never set in relief.
    Frais();
    EXPECT_FALSE(VerifieMiseEnEvidence(Verbe(2), Element(0, 0x100800)));
    // A verb with a left child 39.
    Frais();
    EXPECT_FALSE(VerifieMiseEnEvidence(Avec(Verbe(2), F(35, 1), 39, 1), Element(0, 0x100000)));
    // Without mark 0x100000, a verbal subject refuses.
    SArbre* verbe = Avec(Verbe(2), N({.categorie = 151, .debut = 3}), 270, 2);
    Frais();
    EXPECT_FALSE(VerifieMiseEnEvidence(verbe, Element(0, 0)));
}

TEST_F(ConditionsMiseEnRelief, TheVerbalConditionTakesAnInfinitiveOnly)
{
    Phrase(6);
    // A verb of category 151 in another mood is refused at once.
    Frais();
    EXPECT_FALSE(
        ConditionMiseEnEvidenceVerbale(Verbe(3), N({.categorie = 151, .debut = 1, .modes = 2, .marques = 0x100000})));
    // Mark 0x800 on an infinitive that is not set off refuses.
    Frais();
    EXPECT_FALSE(
        ConditionMiseEnEvidenceVerbale(Verbe(3), N({.categorie = 151, .debut = 1, .modes = 16, .marques = 0x800})));
}

// Elements of several categories, verbs or not, with a subject or not,
// set off by commas or not, under a noun and under a verb: the answer, the
// weight and the candidate's marks of each, as they were when the element's
// complete-clause test was asked at each place that needs it.
TEST_F(ConditionsElementsIncidents, EveryElementKeepsItsAnswerWhenItsClauseTestIsAskedOnce)
{
    // Under a noun, then under a verb (refused, some after a weight). A
    // verbal element 464 with a subject that is no personal pronoun (109
    // here) is weighed to 50 % first.
    const char* attendus[] = {
        "0/128/0 0/128/0 1/79/0 1/79/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 1/96/0 "
        "1/96/0 1/128/0 0/128/0 1/96/0 0/128/0 1/96/0 0/128/0 1/121/0 0/48/0 1/60/0 "
        "0/128/0 1/121/0 0/128/0 1/121/0 0/128/0 1/108/0 1/81/0 1/108/0 0/128/0 1/108/0 "
        "0/128/0 1/108/0 1/89/0 1/89/0 1/66/0 1/89/0 1/89/0 1/89/0 1/89/0 1/89/0 ",
        "0/128/0 0/128/0 0/96/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 "
        "0/96/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/96/0 0/128/0 "
        "0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/96/0 0/128/0 0/128/0 0/128/0 "
        "0/128/0 0/128/0 0/128/0 0/128/0 0/96/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 "};
    Phrase(6);
    std::vector<std::string> obtenus;
    for (bool teteVerbe : {false, true}) {
        std::string ligne;
        for (uint16_t categorie : {151, 342, 464, 503, 359}) {
            for (uint16_t mot : {151, 45}) {
                for (bool sujet : {false, true}) {
                    for (uint64_t marques : {uint64_t{0}, kEntreVirgules}) {
                        SArbre* tete = teteVerbe ? N({.categorie = 151, .debut = 0, .modes = 1}) : Nom();
                        SArbre* element = N({.categorie = mot,
                                             .debut = 2,
                                             .modes = 1,
                                             .categorieArbre = categorie,
                                             .marques = marques});
                        if (sujet) element = Avec(element, N({.categorie = 109, .debut = 1}), 270, 1);
                        CandidatArbre* c = Frais();
                        const bool accepte = ConditionElementIncident(tete, element);
                        ligne += std::to_string(accepte) + "/" + std::to_string(c->facteurPoids) + "/" +
                                 std::to_string(c->marquesEtatAAjouter) + " ";
                    }
                }
            }
        }
        obtenus.push_back(ligne);
    }
    ASSERT_EQ(obtenus.size(), std::size(attendus));
    for (std::size_t i = 0; i < obtenus.size(); ++i) EXPECT_EQ(obtenus[i], attendus[i]) << i;
}

// The complete-clause test as it was, the complete clause asked before the
// subject.
bool PropositionAvecSujetAvant(SArbre* noeud)
{
    if (noeud == nullptr || !EstPropositionComplete(nullptr, noeud)) return false;
    return !noeud->EstVerbe() || noeud->DonneFilsDeFonction(fonction::sujet) != nullptr;
}

TEST_F(ConditionsElementsIncidents, TheCompleteClauseTestAsksTheSubjectOfAVerbFirst)
{
    // A verb of each mood set or a noun at token 2, with or without a
    // subject (token 0), a left child of function 143 (token 1), a right
    // child of function 248 (token 3): the old answers, trues among them.
    int vrais = 0;
    int verbesVrais = 0;
    int cas = 0;
    for (uint16_t categorie : {151, 45}) {
        for (uint16_t modes : {1, 2, 8, 16}) {
            for (bool sujet : {false, true}) {
                for (bool gauche143 : {false, true}) {
                    for (bool droit248 : {false, true}) {
                        SArbre* n = N({.categorie = categorie, .debut = 2, .modes = modes});
                        if (droit248) n = Reel(n, N({.categorie = 45, .debut = 3}), 248);
                        if (gauche143) n = Reel(n, N({.categorie = 35, .debut = 1}), 143);
                        if (sujet) n = Reel(n, N({.categorie = 113, .debut = 0}), fonction::sujet);
                        const bool avant = PropositionAvecSujetAvant(n);
                        EXPECT_EQ(EstPropositionAvecSujet(n), avant)
                            << categorie << " " << modes << " " << sujet << gauche143 << droit248;
                        vrais += avant ? 1 : 0;
                        verbesVrais += avant && categorie == 151 ? 1 : 0;
                        ++cas;
                    }
                }
            }
        }
    }
    EXPECT_EQ(cas, 64);
    EXPECT_GT(verbesVrais, 0);
    EXPECT_GT(vrais, verbesVrais);
    EXPECT_LT(vrais, cas);
}

}  // namespace
