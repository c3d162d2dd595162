// The conditions of a relative clause after its antecedent, a pronoun or a
// verb, on fixture pairs: the clauses they refuse, the weight and the
// category they leave, and the mark 0x80 of the clause they withhold.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

bool ParticipeAdmis(SArbre*)
{
    return true;
}

class ConditionsRelatives : public CandidatEssai {
protected:
    ConditionsRelatives() { InstalleEstVerbeParticipeAdmis(&ParticipeAdmis); }
    ~ConditionsRelatives() override { InstalleEstVerbeParticipeAdmis(nullptr); }

    // A clause of the node category at token 1, with its first mark word.
    SArbre* Relative(uint16_t categorie, uint64_t marques = 0, int debut = 1)
    {
        return N({.categorie = 151, .debut = debut, .modes = 1, .categorieArbre = categorie, .marques = marques});
    }
    // A noun without children at token 0 whose word has sense 1677.
    SArbre* Nom() { return N({.categorie = 45, .sens = {S(0, 1677)}}); }
};

using Condition = bool (*)(SArbre*, SArbre*);

TEST_F(ConditionsRelatives, ANounRefusesAClauseThatIsNotNeutral)
{
    struct Cas {
        Condition condition;
        uint16_t categorie;
        const char* nom;
    };
    const Cas cas[] = {
        {&Cond248Relative453, 453, "453"}, {&Cond248Relative454, 454, "454"}, {&Cond248Relative487, 487, "487"},
        {&Cond248Relative484, 484, "484"}, {&Cond248Relative486, 486, "486"},
    };
    for (const Cas& c : cas) {
        Frais();
        EXPECT_TRUE(c.condition(Nom(), Relative(c.categorie))) << c.nom;
        for (uint64_t marque : {0x100000ull, 0x800000ull, 0x8000000ull, 0x10000000ull}) {
            Frais();
            EXPECT_FALSE(c.condition(Nom(), Relative(c.categorie, marque))) << c.nom << " " << marque;
        }
    }
    // A noun with an epithet lets a marked clause of category 454 through.
    Frais();
    SArbre* nom = Reel(Nom(), F(51, 1), 41);
    EXPECT_TRUE(Cond248Relative454(nom, Relative(454, 0x100000, 2)));
}

TEST_F(ConditionsRelatives, TheMark80OfTheClauseIsWithheld)
{
    // Cond248Relative454 always; the demonstrative and the proper noun only
    // for a clause of category 454.
    // (A noun of sense 1677 or 1862 is accepted before: it keeps the mark.)
    SArbre* nom1511 = N({.categorie = 45, .sens = {S(0, 1511)}});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond248Relative454(nom1511, Relative(454, 0x80)));
    EXPECT_EQ(c->blocageTransmission, 0x80u);
    c = Frais();
    EXPECT_TRUE(Cond248Relative454(nom1511, Relative(454)));
    EXPECT_EQ(c->blocageTransmission, 0u);
    c = Frais();
    EXPECT_TRUE(Cond248Relative454(Nom(), Relative(454, 0x80)));
    EXPECT_EQ(c->blocageTransmission, 0u);
    // Without 1511, or with 1645 besides, the noun is refused.
    EXPECT_FALSE(Cond248Relative454(N({.categorie = 45}), Relative(454)));
    EXPECT_FALSE(Cond248Relative454(N({.categorie = 45, .sens = {S(0, 1511), S(0, 1645)}}), Relative(454)));
    for (uint16_t categorie : {454, 453}) {
        c = Frais();
        EXPECT_TRUE(Cond248DemonstratifRelative(N({.categorie = 121, .lexie = 502}), Relative(categorie, 0x80)));
        EXPECT_EQ(c->blocageTransmission, categorie == 454 ? 0x80u : 0u) << categorie;
        c = Frais();
        SArbre* propre = N({.categorie = 68, .sens = {S(0, 1645)}});
        Cond248NomPropreRelative(propre, Relative(categorie, 0x80));
        EXPECT_EQ(c->blocageTransmission, categorie == 454 ? 0x80u : 0u) << categorie;
    }
}

TEST_F(ConditionsRelatives, ADemonstrativeMustEndWhereTheClauseStarts)
{
    // «celui ... qui»: the clause at token 2 does not follow the pronoun.
    SArbre* loin = Relative(487, 0, 2);
    EXPECT_FALSE(Cond248Relative487(N({.categorie = 120}), loin));
    EXPECT_TRUE(Cond248Relative487(N({.categorie = 120, .lexie = 503}), loin));
    EXPECT_TRUE(Cond248Relative487(N({.categorie = 120, .lexie = 504}), loin));
    EXPECT_TRUE(Cond248Relative487(Avec(N({.categorie = 120}), F(45, 1), 177, 2), loin));
    // Right after it, the clause must be set off by commas (x 85 % first).
    CandidatArbre* c = Frais();
    EXPECT_FALSE(Cond248Relative487(N({.categorie = 120}), Relative(487)));
    EXPECT_EQ(c->facteurPoids, 108);
}

TEST_F(ConditionsRelatives, AnIndefiniteOfClass616BecomesCategory334ForAWordOf121)
{
    struct Cas {
        uint16_t motCategorie, noeudCategorie, attendue;
    };
    for (const Cas& cas : {Cas{121, 129, 334}, Cas{121, 131, 334}, Cas{129, 129, 129}, Cas{132, 131, 131}}) {
        CandidatArbre* c = Frais();
        SArbre* tete = N({.categorie = cas.motCategorie, .traits = {T(1432)}, .categorieArbre = cas.noeudCategorie});
        EXPECT_TRUE(Cond248Classe616Relative487(tete, Relative(487)));
        EXPECT_EQ(c->categorie, cas.attendue) << cas.motCategorie << " " << cas.noeudCategorie;
    }
    // Without trait 1432, or on category 227, nothing is built.
    EXPECT_FALSE(Cond248Classe616Relative487(N({.categorie = 121, .categorieArbre = 129}), Relative(487)));
    EXPECT_FALSE(
        Cond248Classe616Relative487(N({.categorie = 121, .traits = {T(1432)}, .categorieArbre = 227}), Relative(487)));
}

TEST_F(ConditionsRelatives, TheClauseOfTheSubjectNeedsASubjectAndTheSentenceEnd)
{
    // «Le chat dort qui ronronne»: the verb at token 1, its subject at 0.
    Phrase(3);
    SArbre* sujet = N({.categorie = 45, .categorieArbre = 511});
    SArbre* verbe = Avec(N({.categorie = 151, .debut = 1, .modes = 1}), sujet, 270);
    SArbre* finale = N({.categorie = 151, .debut = 2, .modes = 1, .categorieArbre = 455});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond249RelativeDuSujet(verbe, finale));
    EXPECT_EQ(c->facteurPoids, 96);  // a neutral clause: x 75 %
    // Not at the sentence end.
    Phrase(4);
    EXPECT_FALSE(Cond249RelativeDuSujet(verbe, finale));
    Phrase(3);
    // A marked clause at the end: no weighting.
    c = Frais();
    EXPECT_TRUE(Cond249RelativeDuSujet(
        verbe, N({.categorie = 151, .debut = 2, .modes = 1, .categorieArbre = 455, .marques = 0x100000})));
    EXPECT_EQ(c->facteurPoids, 128);
    // No subject child.
    EXPECT_FALSE(Cond249RelativeDuSujet(N({.categorie = 151, .debut = 1, .modes = 1}), finale));
    // A clause of another category.
    EXPECT_FALSE(Cond249RelativeDuSujet(verbe, N({.categorie = 151, .debut = 2, .categorieArbre = 487})));
}

TEST_F(ConditionsRelatives, TheClauseOfTheObjectMustNotFollowItDirectly)
{
    // An infinitive at token 1 with a pronoun of category 146 before it
    // (function 163) and its object on the right, of node category `objet`
    // at token 2; the clause starts at `debut`.
    const auto verbe = [this](uint16_t objet) {
        SArbre* v = N({.categorie = 151, .debut = 1, .modes = 16});
        Avec(v, N({.categorie = 45, .debut = 2, .categorieArbre = objet}), 74, 2);
        Avec(v, N({.categorie = 146}), 163);
        v->MetsEtendue(0, 3);
        return v;
    };
    CandidatArbre* c = Frais();
    EXPECT_FALSE(Cond250VerbeRelative(verbe(511), Relative(455, 0, 3)));
    c = Frais();
    EXPECT_TRUE(Cond250VerbeRelative(verbe(511), Relative(455, 0, 4)));
    EXPECT_EQ(c->facteurPoids, 102);  // x 80 %
    // An object of category 146 lets the clause follow it.
    c = Frais();
    EXPECT_TRUE(Cond250VerbeRelative(verbe(146), Relative(455, 0, 3)));
    EXPECT_EQ(c->facteurPoids, 128);
    // So does a verb with nothing on its right (its object on the left).
    SArbre* v = N({.categorie = 151, .debut = 1, .modes = 16});
    Avec(v, N({.categorie = 146}), 163);
    Avec(v, N({.categorie = 45, .debut = 0, .categorieArbre = 511}), 74);
    EXPECT_TRUE(Cond250VerbeRelative(v, Relative(455, 0, 1)));
    // Without an object, real subject or attribute.
    EXPECT_FALSE(Cond250VerbeRelative(Avec(N({.categorie = 151, .debut = 1, .modes = 16}), N({.categorie = 146}), 163),
                                      Relative(455, 0, 2)));
}

TEST_F(ConditionsRelatives, WithoutTheParticipleAdmissionNoClauseIsAttached)
{
    InstalleEstVerbeParticipeAdmis(nullptr);
    EXPECT_FALSE(Cond248Relative453(Nom(), Relative(453)));
    EXPECT_FALSE(Cond248Relative(Nom(), Relative(455)));
    EXPECT_FALSE(Cond251Relative(Avec(N({.categorie = 45, .categorieArbre = 287}), F(45, 1), 25, 2), Relative(489)));
    InstalleEstVerbeParticipeAdmis(&ParticipeAdmis);
    EXPECT_TRUE(Cond251Relative(Avec(N({.categorie = 45, .categorieArbre = 287}), F(45, 1), 25, 2), Relative(489)));
    EXPECT_FALSE(Cond251Relative(N({.categorie = 45, .categorieArbre = 287}), Relative(489)));
}

TEST_F(ConditionsRelatives, NullNodesAreRefused)
{
    for (Condition c : {&Cond248Relative, &Cond248Relative453, &Cond248PronomRelative, &Cond249RelativeDuSujet,
                        &Cond250VerbeRelative, &Cond252SujetMisEnRelief}) {
        EXPECT_FALSE(c(nullptr, Relative(455)));
        EXPECT_FALSE(c(Nom(), nullptr));
    }
}

}  // namespace
