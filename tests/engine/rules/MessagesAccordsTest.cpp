// The shared agreement, redundancy and mood messages: what each settles, when
// it stays silent, and the texts where an alternative is chosen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

// A clause whose head word keeps the mood and tense imposed on it.
class MotProposition : public MotAccordEssai {
public:
    uint16_t ImposeMode(uint16_t m) override
    {
        modeImpose = m;
        return m;
    }
    uint16_t ImposeTemps(uint16_t t) override
    {
        tempsImpose = t;
        return t;
    }
    uint16_t modeImpose = 0, tempsImpose = 0;
};

class MessagesAccords : public PremierParcoursEssai {
protected:
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
};

// An apposed invariable noun: nothing for a singular number; a plural one
// made singular and told (69); from the node's features, nothing for a
// masculine singular of fixed gender, 69 (type 40) for a plural.
TEST_F(MessagesAccords, InvariableInApposition)
{
    SArbre* n = A({.categorie = 45, .genre = 1, .nombre = 1}, 0, 0, true);
    SignaleInvariableEnApposition(n, 1);
    EXPECT_TRUE(Numeros(n).empty());
    EXPECT_EQ(Accord(n)->nombre, 1);
    SArbre* p = A({.categorie = 45, .genre = 1, .nombre = 2}, 0, 0, true);
    SignaleInvariableEnApposition(p, 2);
    EXPECT_EQ(Numeros(p), std::vector<int>{69});
    EXPECT_EQ(Accord(p)->nombre, 1);
    EXPECT_EQ(Premiere(p)->monType, 55);

    SArbre* fixe = A({.categorie = 45, .genre = 1, .nombre = 1});
    VerifieInvariableEnApposition(fixe, 1, 1);
    EXPECT_TRUE(Numeros(fixe).empty());
    SArbre* pluriel = A({.categorie = 45, .genre = 1, .nombre = 2});
    VerifieInvariableEnApposition(pluriel, 1, 2);
    EXPECT_EQ(Numeros(pluriel), std::vector<int>{69});
    EXPECT_EQ(Premiere(pluriel)->monType, 40);
    EXPECT_EQ(Texte(pluriel), "\x07\x0c est invariable quand on l’appose à un autre nom."_mr);
}

// A word always singular against its noun: an open noun only takes the
// word's number; a variable plural noun is made singular and told; two
// fixed numbers are incompatible.
TEST_F(MessagesAccords, WordsAlwaysSingular)
{
    SArbre* a = A({.categorie = 53, .nombre = 1});
    SArbre* b = A({.categorie = 45, .debut = 1, .nombre = 3}, 0, 0, true);
    VerifieNombreMotsToujoursSingulierOuPluriel(a, b);
    EXPECT_EQ(Accord(b)->nombre, 1);
    EXPECT_TRUE(Numeros(a).empty());
    EXPECT_TRUE(Numeros(b).empty());

    SArbre* c = A({.categorie = 45, .debut = 1, .nombre = 2}, 0, 0, true);
    VerifieNombreMotsToujoursSingulierOuPluriel(a, c);
    EXPECT_EQ(Numeros(c), std::vector<int>{27});
    EXPECT_EQ(Accord(c)->nombre, 1);

    SArbre* d = A({.categorie = 45, .debut = 1, .nombre = 2});
    VerifieNombreMotsToujoursSingulierOuPluriel(a, d);
    EXPECT_EQ(Numeros(a), std::vector<int>{31});
    EXPECT_EQ(Premiere(a)->maCategorie, 385);
}

// The neutral node of category 358: without a child of function 91 it is
// returned itself, made masculine singular and told (71); a node of 352
// gives its attribute; any other node itself.
TEST_F(MessagesAccords, NeutralNodeAndItsAttribute)
{
    SArbre* d = A({.categorie = 51, .genre = 2, .nombre = 1, .categorieArbre = 358}, 0, 0, true);
    const typCadreNoeud lien{nullptr, d, 45, 0};
    EXPECT_EQ(VerifieNeutreEtDonneAttribut(&lien), d);
    EXPECT_EQ(Accord(d)->genre, 1);
    EXPECT_EQ(Numeros(d), std::vector<int>{71});

    SArbre* e = A({.categorie = 45, .categorieArbre = 352});
    SArbre* attribut = A({.categorie = 51, .debut = 2});
    Avec(e, attribut, 45, 2);
    const typCadreNoeud lienE{nullptr, e, 45, 0};
    EXPECT_EQ(VerifieNeutreEtDonneAttribut(&lienE), attribut);
    EXPECT_EQ(VerifieNeutreEtDonneAttribut(nullptr), nullptr);
}

// «feu» already masculine singular: nothing; feminine: made masculine and
// told (70).
TEST_F(MessagesAccords, FeuIsInvariable)
{
    SArbre* feu = A({.categorie = 51, .genre = 1, .nombre = 1}, 0, 0, true);
    SignaleFeuInvariable(feu);
    EXPECT_TRUE(Numeros(feu).empty());
    SArbre* feue = A({.categorie = 51, .genre = 2, .nombre = 1}, 0, 0, true);
    SignaleFeuInvariable(feue);
    EXPECT_EQ(Numeros(feue), std::vector<int>{70});
    EXPECT_EQ(Accord(feue)->genre, 1);
}

// A builder that would name an absent node raises nothing.
TEST_F(MessagesAccords, AnAbsentNodeIsNeverNamed)
{
    SArbre* b = A({.categorie = 51, .debut = 1});
    SignaleReferenceAuNom(nullptr, b, nullptr);
    SignaleReferenceAuNom(A({.categorie = 45}), b, nullptr);  // no child of function 277
    SignaleAccordGenreNombreAvecMot(nullptr, b, nullptr);
    SignaleAccordTelQuel(nullptr, b, nullptr);
    SignaleAccordAvecMotModifie(nullptr, b);
    SignaleInvariableCommeIlAEte(b, nullptr);
    EXPECT_TRUE(Numeros(b).empty());
    SArbre* a = A({.categorie = 45});
    SignaleAccordAvecMotModifie(a, b);
    EXPECT_EQ(Numeros(b), std::vector<int>{70});
}

// The participle agrees with its subject, else with the implied subject of
// an imperative, else with its agent: the opening by the pronominal flag.
TEST_F(MessagesAccords, ThePronominalParticiple)
{
    SArbre* p = A({.categorie = 208, .debut = 2});
    SArbre* repli = A({.categorie = 45, .debut = 4});
    SignaleAccordParticipePronominal(p, repli, 480, false);
    ASSERT_EQ(Numeros(p), std::vector<int>{53});
    EXPECT_EQ(Premiere(p)->maCategorie, 480);
    EXPECT_EQ(Texte(p), "\x07\x01, participe passé employé avec «être», s’accorde avec son agent, \x07\x04."_mr);

    SArbre* q = A({.categorie = 208, .debut = 2});
    Avec(q, A({.categorie = 45}), 270, 1);
    SignaleAccordParticipePronominal(q, nullptr, 480, true);
    EXPECT_EQ(Texte(q), "Le participe passé de ce verbe pronominal s’accorde avec son sujet, \x07\x04."_mr);
}

// The verb in the conditional: nothing on a mood of exactly 4; on a mask
// holding others too, the correcting form imposes the conditional present
// (46, type 51, two spaces after the comma) and the other only asks (46,
// type 12, gravity 0), imposing nothing.
TEST_F(MessagesAccords, TheVerbInTheConditional)
{
    for (const bool corrige : {true, false}) {
        SCOPED_TRACE(corrige);
        SArbre* deja = N<MotProposition>({.categorie = 151, .modes = 4});
        DonneServicesReglesPhrase().VerifieVerbeAuConditionnel(deja, corrige);
        EXPECT_TRUE(Numeros(deja).empty());

        SArbre* v = N<MotProposition>({.categorie = 151, .modes = 5});
        DonneServicesReglesPhrase().VerifieVerbeAuConditionnel(v, corrige);
        ASSERT_EQ(Numeros(v), std::vector<int>{46});
        const auto* m = static_cast<MotProposition*>(v->DonneNoyau());
        const typDetection* d = Premiere(v);
        if (corrige) {
            EXPECT_EQ(d->monType, 51);
            EXPECT_EQ(m->modeImpose, 4);
            EXPECT_EQ(m->tempsImpose, 1);
            EXPECT_EQ(Texte(v), "Employé dans cette construction,  le verbe doit être au conditionnel."_mr);
        } else {
            EXPECT_EQ(d->monType, 12);
            EXPECT_EQ(d->maGravite, 0);
            EXPECT_EQ(m->modeImpose, 0);
            EXPECT_EQ(m->tempsImpose, 0);
        }
    }
}

// The pleonasm: gravity 1 uses every hedged wording and records gravity 1;
// through the services the assertive form.
TEST_F(MessagesAccords, ThePleonasm)
{
    struct Cas {
        bool sens, inverse;
        const char* texte;
    } cas[] = {
        {false, false,
         "L’expression \x07\x07 semble constituer un pléonasme. Au besoin, reformulez-la de façon à supprimer la "
         "redondance de sens qu’elle pourrait comporter."_mr},
        {true, true,
         "Le sens \x07\x4c semble être implicite dans la définition du mot \x07\x02, ce qui peut rendre cette "
         "expression redondante. Au besoin, reformulez."_mr},
        {true, false,
         "Le sens \x07\x4c semble être implicite dans la définition du mot \x07\x02, ce qui peut rendre cette "
         "formulation redondante. Au besoin, supprimez \x07\x0c, ou remplacez \x07\x01 par un autre mot."_mr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        SArbre* a = A({.categorie = 45});
        SArbre* b = A({.categorie = 51, .debut = 1});
        DonneServicesReglesPhrase().SignalePleonasme(a, b, 1, c.sens, c.inverse);
        ASSERT_EQ(Numeros(b), std::vector<int>{501});
        EXPECT_EQ(Premiere(b)->maGravite, 1);
        EXPECT_EQ(Texte(b), c.texte);
    }
    SArbre* a = A({.categorie = 45});
    SArbre* b = A({.categorie = 51, .debut = 1});
    DonneServicesReglesPhrase().SignalePleonasme(a, b, 2, false, false);
    EXPECT_EQ(Premiere(b)->maGravite, 2);
    EXPECT_EQ(Texte(b),
              "L’expression \x07\x07 constitue un pléonasme. Reformulez-la de façon à supprimer la "
              "redondance de sens qu’elle comporte."_mr);
}

// A constraint told twice: without the group, only before a preposition.
TEST_F(MessagesAccords, TheRedundantConstraint)
{
    SArbre* a = A({.categorie = 151});
    SignaleRedondanceContrainte(a, A({.categorie = 45, .debut = 1}), false);
    EXPECT_TRUE(Numeros(a).empty());
    SignaleRedondanceContrainte(a, A({.categorie = 4, .debut = 1}), false);
    EXPECT_EQ(Numeros(a), std::vector<int>{501});
    SArbre* g = A({.categorie = 151});
    SignaleRedondanceContrainte(g, A({.categorie = 45, .debut = 1}), true);
    EXPECT_EQ(Texte(g),
              "\x07\x0d et  le groupe nominal \x07\x05 impliquent tous les deux l’idée de contrainte, ce "
              "qui peut rendre cette expression redondante. Reformulez."_mr);
}

}  // namespace
