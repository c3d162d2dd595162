// The last conditions of the cooccurrence attachment rules (subjects of
// «être», attributes, direct objects, relative pronouns, the clitic 108) and
// their helpers, on fixture nodes.

#include <gtest/gtest.h>

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/rules/conditions/AidesSujetsEtAttributs.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class ConditionsCooccurrencesSujetsObjets : public CandidatEssai {
protected:
    SArbre* Verbe(uint16_t modes = 1, uint64_t marques = 0, int debut = 1)
    {
        return N({.categorie = 151, .debut = debut, .modes = modes, .marques = marques});
    }
    // The clitic 108 of lexeme 321 (« se ») at level `niveau`, before the verb.
    SArbre* Se(uint8_t niveau) { return N({.categorie = 108, .lexie = 321, .debut = 0, .sorte = niveau}); }
};

// « ont »: lexeme 110, indicative present, third person plural only.
TEST_F(ConditionsCooccurrencesSujetsObjets, TheThirdPersonPluralPresentOfLexeme110)
{
    struct Cas {
        int lexie;
        uint16_t modes, temps, personnes, nombre;
        bool attendu;
    };
    const Cas cas[] = {
        {110, 1, 1, 4, 2, true},   // ont
        {110, 1, 1, 1, 2, false},  // avons
        {110, 1, 1, 4, 1, false},  // a
        {110, 1, 2, 4, 2, false},  // another tense
        {110, 2, 1, 4, 2, false},  // aient
        {185, 1, 1, 4, 2, false},  // sont
    };
    for (const Cas& c : cas) {
        SArbre* n = N({.categorie = 151,
                       .lexie = c.lexie,
                       .nombre = c.nombre,
                       .personnes = c.personnes,
                       .modes = c.modes,
                       .temps = c.temps});
        EXPECT_EQ(Lexie110IndicatifPresentPluriel(n), c.attendu) << c.lexie << " " << c.personnes << " " << c.nombre;
    }
    EXPECT_FALSE(Lexie110IndicatifPresentPluriel(nullptr));
}

// The clitic « se » before a verbal head: at level 1 to 4 the head's mark 8
// becomes mark 4 on the candidate; mark 2 on the head refuses; at level 0 the
// answer is whether mark 4 is compatible with the head.
TEST_F(ConditionsCooccurrencesSujetsObjets, TheCliticSeMovesMark8ToMark4)
{
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ConditionCoocPronom108(Verbe(1, 0x8), Se(2)));
    EXPECT_EQ(c->marquesARetirer & 0x8, 0x8u);
    EXPECT_EQ(c->marquesAAjouter & 0x4, 0x4u);

    c = Frais();
    EXPECT_TRUE(ConditionCoocPronom108(Verbe(1), Se(2)));
    EXPECT_EQ(c->marquesARetirer & 0x8, 0u);
    EXPECT_EQ(c->marquesAAjouter & 0x4, 0x4u);

    Frais();
    EXPECT_FALSE(ConditionCoocPronom108(Verbe(1, 0x2), Se(2)));

    c = Frais();
    EXPECT_TRUE(ConditionCoocPronom108(Verbe(1), Se(0)));
    EXPECT_EQ(c->marquesAAjouter & 0x4, 0x4u);
    EXPECT_EQ(c->marquesARetirer, 0u);

    // Another clitic than « se » is accepted without a mark; lexemes 233 and
    // 340 are refused.
    c = Frais();
    EXPECT_TRUE(ConditionCoocPronom108(Verbe(1), N({.categorie = 108, .lexie = 225})));
    EXPECT_EQ(c->marquesAAjouter, 0u);
    Frais();
    EXPECT_FALSE(ConditionCoocPronom108(Verbe(1), N({.categorie = 108, .lexie = 233})));
    // A head that is not a dependant of its clause (a right child 40) is
    // refused before anything else.
    Frais();
    EXPECT_FALSE(ConditionCoocPronom108(Avec(F(151, 0), F(45, 1), 40, 2), Se(0)));
    EXPECT_FALSE(ConditionCoocPronom108(nullptr, Se(0)));
}

// The relative pronoun: a verb of first mark 0x80000 or with a left child 129
// is refused at once, and so is the framed relative then.
TEST_F(ConditionsCooccurrencesSujetsObjets, TheRelativeRefusesAMarkedVerb)
{
    SArbre* qui = F(126, 0);
    Frais();
    EXPECT_FALSE(ConditionCoocPronomRelatif(Verbe(1, 0x80000), qui));
    EXPECT_FALSE(ConditionCoocPronomRelatif(Avec(Verbe(1), F(45, 0), 129, 1), qui));
    EXPECT_FALSE(ConditionCoocRelatifEncadre(Verbe(1, 0x80000), qui));
    EXPECT_FALSE(ConditionCoocPronomRelatif(nullptr, qui));
}

// The relative complement of a verb after the pair's cooccurrence weights:
// the weight is given whatever the relative test answers.
TEST_F(ConditionsCooccurrencesSujetsObjets, CooccurrenceWeightThenTheRelativeComplement)
{
    CooccurrencesPaire(0x10);
    SArbre* relative = N({.debut = 3, .categorieArbre = 469});
    // A verb of mark 0x80000: the relative test refuses, the weight stays.
    SArbre* marque = Reel(Verbe(1, 0x80000, 0), N({.debut = 1, .categorieArbre = 405}), 74);
    CandidatArbre* c = Frais();
    EXPECT_FALSE(PondereCooccurrencesEtComplementRelatif(marque, relative, true));
    EXPECT_EQ(c->facteurPoids, 89);
    c = Frais();
    EXPECT_FALSE(PondereCooccurrencesEtComplementRelatif(marque, relative, false));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_FALSE(PondereCooccurrencesEtComplementRelatif(nullptr, relative, true));
    CooccurrencesPaire(0);
}

// « n'avoir de cesse »: the exception of the 35 % step compares the object's
// written form exactly.
TEST_F(ConditionsCooccurrencesSujetsObjets, TheDependant469ComparesTheWrittenFormExactly)
{
    struct Cas {
        const char* forme;
        uint8_t poids;
    };
    // Without the exception the weight falls to 35 % (44); VerifieVerbeFini
    // decides the answer, which these fixtures do not test.
    const Cas cas[] = {{"de cesse", 128}, {"cesse", 128}, {"de cesses", 44}, {"cess", 44}, {"de  cesse", 44}};
    for (const Cas& k : cas) {
        SArbre* avoir = N({.categorie = 151, .lexie = 110, .debut = 1, .modes = 1});
        // Relation 1 already filled.
        auto* modele = new (&tas) SCoocs(nullptr, &tas);
        avoir->MetsCoocs(new (&tas) SCoocs(*modele, 0, 0, 0, 0x2, 0, nullptr));
        Avec(avoir, N({.categorie = 45, .traits = {{0, 1197, 0}}, .debut = 2, .forme = k.forme}), 74, 2);
        Avec(avoir, F(28, 0), 187, 1);
        Frais();
        ConditionCoocDependant469(avoir, F(469, 3));
        EXPECT_EQ(Poids(), k.poids) << k.forme;
    }
}

// The attribute's node category, whatever the rule's result: 242 for an
// adjective, 243 otherwise; the head's category without an attribute.
TEST_F(ConditionsCooccurrencesSujetsObjets, TheDirectObjectTakesTheHeadsCategory)
{
    Phrase(4);
    CandidatArbre* c = Frais();
    c->categorie = 34;
    // A finite verb opening the sentence, its object after it.
    EXPECT_TRUE(ConditionCoocObjetDirect(Verbe(1, 0, 0), F(45, 2)));
    EXPECT_EQ(c->categorie, 151);
    EXPECT_EQ(c->facteurPoids, 128);
    // A noun right after the head with word flag F weighs 20 %.
    c = Frais();
    SArbre* nom = N({.categorie = 45, .debut = 1});
    nom->DonneNoyau()->MetsMarqueF(true);
    EXPECT_TRUE(ConditionCoocObjetDirect(Verbe(1, 0, 0), nom));
    EXPECT_EQ(c->facteurPoids, 25);
}

// A head read in another word's place by a confusion check (its form
// corrected) takes no direct object.
TEST_F(ConditionsCooccurrencesSujetsObjets, AHeadOfACorrectedFormTakesNoObject)
{
    Phrase(4);
    SArbre* tete = Verbe(1, 0, 0);
    tete->DonneNoyau()->MarqueFormeCorrigee(false);
    Frais();
    EXPECT_FALSE(ConditionCoocObjetDirect(tete, F(45, 2)));
}

// A number of category 69 after a head whose right edge holds a clause 391
// of a word of category 133 with a child 224: 10 % (the number ends the
// sentence, so the weight of a quantity inside it does not apply).
TEST_F(ConditionsCooccurrencesSujetsObjets, ADirectObjectAfterAClauseWeighsTenPercent)
{
    Phrase(5);
    SArbre* proposition = Reel(N({.categorie = 133, .debut = 2, .categorieArbre = 391}), F(224, 3), 224);
    SArbre* tete = Reel(Verbe(1, 0, 0), proposition, 74);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ConditionCoocObjetDirect(tete, F(69, 4)));
    EXPECT_EQ(c->facteurPoids, 12);
}

// A coordination head of three conjuncts one of which has a finite verb
// below it refuses the object.
TEST_F(ConditionsCooccurrencesSujetsObjets, AThreeConjunctHeadWithAFiniteVerbRefuses)
{
    Phrase(8);
    SArbre* a = Verbe(1, 0, 0);
    SArbre* b = Avec(Verbe(1, 0, 2), Verbe(1, 0, 3), 74, 2);
    SArbre* c3 = Verbe(1, 0, 5);
    auto troisConjoints = [&](SArbre* second) {
        Coordonnant* deux = noeuds_essai::Coordination(tas, a, F(164, 1), second);
        return new (&tas) Coordonnant(deux, c3, Coordonnant::kFonctionConjoint, 2, false, false, false, false, 3, &tas);
    };
    Frais();
    EXPECT_FALSE(ConditionCoocObjetDirect(troisConjoints(b), F(45, 6)));
    // The same without the finite verb below the second conjunct: accepted.
    Frais();
    EXPECT_TRUE(ConditionCoocObjetDirect(troisConjoints(Verbe(1, 0, 2)), F(45, 6)));
}

// The framed relative: between an opening parenthesis and a closing one it
// is accepted; after a comma it is the answer of AjouteMarquesSecondaires
// (64); right after a noun, 65 %.
TEST_F(ConditionsCooccurrencesSujetsObjets, TheFramedRelativeByWhatSurroundsIt)
{
    Frais();
    // Fixtures without the words around them: neither framed nor after a
    // comma, nor at the sentence end: refused.
    Phrase(9);
    EXPECT_FALSE(ConditionCoocRelatifEncadre(Verbe(1, 0, 4), F(142, 3)));
}

}  // namespace
