// The conditions of the detached noun phrase or pronoun beside a verb or a
// past participle (apostrophe, theme, pronoun taken up) on fixture pairs.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Marks 0x100000 and 0x2000000: a node between commas.
constexpr uint64_t kDetache = 0x100000 | 0x2000000;

class ConditionsReprises : public CandidatEssai {
protected:
    Coordonnant* Deux(SArbre* a, uint16_t coordonnant, SArbre* b)
    {
        return noeuds_essai::CoordinationConstruite(tas, a, F(coordonnant, 2), b);
    }
};

TEST_F(ConditionsReprises, ACoordinatedApostropheOfTheWrongKindIsRefused)
{
    SArbre* verbe = N({.categorie = 151, .debut = 6, .personnes = 2, .modes = 8});
    // The shared child stands first: the coordination is focused on its
    // first conjunct, as the dispatch of a pair does.
    auto premier = [](Coordonnant* c) {
        c->Focalise(0);
        return c;
    };
    // Joined by a comma (kind 1): refused, whatever its conjuncts.
    Coordonnant* virgule =
        Deux(N({.categorie = 109, .debut = 1}), 184, N({.categorie = 45, .sens = {S(0, 1645)}, .debut = 3}));
    EXPECT_FALSE(Cond235ApostropheCoordonneeAvantVerbe(verbe, premier(virgule)));
    EXPECT_FALSE(Cond255RepriseCoordonneeApresVerbe(verbe, virgule));
    virgule->Relache();
    // Joined by «et» (kind 4) but with no conjunct of semantic trait 1645.
    Coordonnant* et = Deux(N({.categorie = 109, .debut = 1}), 157, N({.categorie = 45, .debut = 3}));
    EXPECT_FALSE(Cond235ApostropheCoordonneeAvantVerbe(verbe, premier(et)));
    et->Relache();
    // A plain node is no coordination.
    EXPECT_FALSE(Cond235ApostropheCoordonneeAvantVerbe(verbe, N({.categorie = 45, .debut = 1})));
}

TEST_F(ConditionsReprises, TheDetachedGroupBeforeAParticipleGivesTheSecondMark1)
{
    // A group 259 between commas before a participle with no right
    // children: the head is given the second-word mark 1.
    SArbre* participe = N({.categorie = 205, .debut = 4});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(
        Cond255RepriseAvantParticipe(participe, N({.categorie = 45, .categorieArbre = 259, .marques = kDetache})));
    EXPECT_EQ(c->marquesEtatAAjouter & 1u, 1u);
    // Not between commas, or a participle with a right child: refused.
    EXPECT_FALSE(Cond255RepriseAvantParticipe(participe, N({.categorie = 45, .categorieArbre = 259})));
    SArbre* avecDroit = Reel(N({.categorie = 205, .debut = 4}), F(45, 5), 57);
    EXPECT_FALSE(
        Cond255RepriseAvantParticipe(avecDroit, N({.categorie = 45, .categorieArbre = 259, .marques = kDetache})));
    // The insistence on the subject before a participle takes the same
    // groups, without a mark.
    c = Frais();
    EXPECT_TRUE(
        Cond283InsistanceAvantParticipe(participe, N({.categorie = 45, .categorieArbre = 259, .marques = kDetache})));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
    EXPECT_FALSE(
        Cond283InsistanceAvantParticipe(participe, N({.categorie = 45, .categorieArbre = 511, .marques = kDetache})));
}

TEST_F(ConditionsReprises, ThePersonalPronounTakingUpTheIndirectObjectOfAnInfinitive)
{
    // «lui parler, à elle»: the verb's indirect object pronoun (category
    // 108) and the personal pronoun 112 agree in person and number; the
    // infinitive takes mark 4 and the pair is accepted.
    auto verbe = [&](uint16_t modes) {
        return Avec(N({.categorie = 151, .debut = 1, .nombre = 1, .personnes = 4, .modes = modes}),
                    N({.categorie = 108, .debut = 0, .genre = 2, .nombre = 1, .personnes = 4}), 77);
    };
    SArbre* elle = N({.categorie = 112, .debut = 3, .genre = 2, .nombre = 1, .personnes = 4});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond256Reprise391(verbe(16), elle));
    EXPECT_EQ(c->marquesAAjouter & 4u, 4u);
    EXPECT_EQ(Poids(), 128);
    // Another person: refused.
    EXPECT_FALSE(
        Cond256Reprise391(verbe(16), N({.categorie = 112, .debut = 3, .genre = 2, .nombre = 1, .personnes = 1})));
    // No indirect object: refused.
    EXPECT_FALSE(Cond256Reprise391(N({.categorie = 151, .debut = 1, .modes = 16}), elle));
    // A pronoun 109 agrees with an object of category 108 or 149.
    EXPECT_TRUE(
        Cond256Reprise391(verbe(1), N({.categorie = 109, .debut = 3, .genre = 2, .nombre = 1, .personnes = 4})));
}

TEST_F(ConditionsReprises, TheSubjectTakenUpBeforeAParticipleByItsMarks)
{
    // A singular dependant: the participle needs mark 0x2 or one of the
    // listed traits (85 %); without them a participle 208 is refused and
    // another is weighed 65 %.
    SArbre* lui = N({.categorie = 45, .debut = 0, .nombre = 1, .categorieArbre = 618});
    struct Cas {
        const char* quoi;
        SArbre* participe;
        bool admis;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"208 without marks", N({.categorie = 208, .debut = 2}), false, 128},
        {"208 with mark 0x2", N({.categorie = 208, .debut = 2, .marques = 0x2}), true, 108},
        {"208 of trait 2665", N({.categorie = 208, .traits = {T(2665)}, .debut = 2}), true, 108},
        {"205 without marks", N({.categorie = 205, .debut = 2}), true, PoidsPondere(128, 65)},
        {"208 with mark 0x10", N({.categorie = 208, .debut = 2, .marques = 0x2 | 0x10}), false, 128},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        Frais();
        EXPECT_EQ(Cond285RepriseAvantParticipe(k.participe, lui), k.admis);
        if (k.admis) {
            EXPECT_EQ(Poids(), k.poids);
        }
    }
    // A plural dependant is accepted at once.
    Frais();
    EXPECT_TRUE(Cond285RepriseAvantParticipe(N({.categorie = 208, .debut = 2}),
                                             N({.categorie = 45, .nombre = 2, .categorieArbre = 618})));
    EXPECT_EQ(Poids(), 128);
    // A left child of the participle that is not adverbial refuses.
    EXPECT_FALSE(
        Cond285RepriseAvantParticipe(Avec(N({.categorie = 208, .debut = 2, .marques = 0x2}), F(45, 1), 48), lui));
}

TEST_F(ConditionsReprises, TheThemeNeedsASubject)
{
    // A verb without a subject child refuses any dependant.
    SArbre* verbe = N({.categorie = 151, .debut = 3, .modes = 1});
    for (SArbre* d : {N({.categorie = 45, .categorieArbre = 642, .marques = kDetache}),
                      N({.categorie = 109, .categorieArbre = 642}), N({.categorie = 45, .categorieArbre = 642})})
        EXPECT_FALSE(Cond237Theme(verbe, d));
}

TEST_F(ConditionsReprises, ThePronounsTakingUpAClitic)
{
    // The reflexive of the verb must be plural; the verb takes mark 4.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond257Reflechi(Avec(N({.categorie = 151, .debut = 1}), N({.categorie = 148, .nombre = 2}), 263),
                                N({.categorie = 124, .debut = 3})));
    EXPECT_EQ(c->marquesAAjouter & 4u, 4u);
    EXPECT_FALSE(Cond257Reflechi(Avec(N({.categorie = 151, .debut = 1}), N({.categorie = 148, .nombre = 1}), 263),
                                 N({.categorie = 124, .debut = 3})));
    EXPECT_FALSE(Cond257Reflechi(N({.categorie = 151, .debut = 1}), N({.categorie = 124, .debut = 3})));
    // The direct object pronoun: lexeme 249, 365 or 321; lexeme 321 is
    // accepted once the mark is given, an infinitive likewise.
    auto avecObjet = [&](int lexie, uint16_t modes) {
        return Avec(N({.categorie = 151, .debut = 1, .personnes = 4, .modes = modes}),
                    N({.categorie = 108, .lexie = lexie, .personnes = 1}), 74);
    };
    EXPECT_TRUE(Cond255PronomObjet(avecObjet(321, 1), N({.categorie = 124, .debut = 3})));
    EXPECT_TRUE(Cond255PronomObjet(avecObjet(249, 16), N({.categorie = 124, .debut = 3})));
    // Without a subject, the verb's person must be the pronoun's.
    EXPECT_FALSE(Cond255PronomObjet(avecObjet(249, 1), N({.categorie = 124, .debut = 3})));
    EXPECT_FALSE(Cond255PronomObjet(avecObjet(250, 16), N({.categorie = 124, .debut = 3})));
    EXPECT_FALSE(Cond256PronomObjetIndirect(avecObjet(321, 1), N({.categorie = 124, .debut = 3})));
}

TEST_F(ConditionsReprises, ThePronoun113AfterAnAuxiliary)
{
    // No auxiliary reading before the pronoun (none in a fixture pair):
    // refused.
    EXPECT_FALSE(Cond258Pronom113ApresAuxiliaire(N({.categorie = 205, .lexie = 200, .debut = 3}),
                                                 N({.categorie = 113, .debut = 2})));
}

TEST_F(ConditionsReprises, TheRepriseBeforeAVerbWithoutSubject)
{
    // A group 259 between commas before a verb with no subject child. A
    // present indicative marks its person: the insistence weighs 80 %; an
    // imperative plural may go without a subject: unchanged.
    SArbre* groupe = N({.categorie = 45, .categorieArbre = 259, .marques = kDetache});
    Frais();
    EXPECT_TRUE(Cond283InsistanceAvantVerbe(
        N({.categorie = 151, .debut = 2, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1}), groupe));
    EXPECT_EQ(Poids(), PoidsPondere(128, 80));
    Frais();
    EXPECT_TRUE(Cond283InsistanceAvantVerbe(N({.categorie = 151, .debut = 2, .nombre = 2, .personnes = 2, .modes = 8}),
                                            groupe));
    EXPECT_EQ(Poids(), 128);
    // Not between commas: refused.
    EXPECT_FALSE(Cond283InsistanceAvantVerbe(N({.categorie = 151, .debut = 2, .modes = 8}),
                                             N({.categorie = 45, .categorieArbre = 259})));
    // The direct object taken up: the verb's object 74 (a pronoun 148) is
    // needed; a verb that may go without a subject weighs 50 %.
    auto avecObjet = [&](uint16_t nombre, uint16_t personnes, uint16_t modes) {
        return Avec(
            N({.categorie = 151, .debut = 2, .nombre = nombre, .personnes = personnes, .modes = modes, .temps = 1}),
            N({.categorie = 148, .debut = 1}), 74);
    };
    Frais();
    EXPECT_TRUE(Cond255RepriseAvantVerbe(avecObjet(1, 4, 1), groupe));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(Cond255RepriseAvantVerbe(avecObjet(2, 2, 8), groupe));
    EXPECT_EQ(Poids(), 64);
    EXPECT_FALSE(Cond255RepriseAvantVerbe(N({.categorie = 151, .debut = 2, .modes = 8}), groupe));
}

TEST_F(ConditionsReprises, AMissingNodeRefusesThePair)
{
    using Cond = bool (*)(SArbre*, SArbre*);
    const Cond conditions[] = {
        &Cond223NomIntroduit,        &Cond223AdverbeIntroduit,     &Cond223VerbeIntroduit, &Cond223NombreOuAnnee,
        &Cond223NomIntroduitPondere, &Cond235ApostropheAvantVerbe, &Cond237Theme,          &Cond256Reprise391,
        &Cond285RepriseAvantVerbe,   &Cond284RepriseApresVerbe,
    };
    for (Cond c : conditions) {
        EXPECT_FALSE(c(nullptr, F(45, 1)));
        EXPECT_FALSE(c(F(151, 1), nullptr));
    }
}

}  // namespace
