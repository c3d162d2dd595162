// The conditions of the detached complements and epithets, the words that
// introduce a clause and the repeated coordinated word on fixture pairs:
// the kind of clause chosen as the new node's category, the marks left in
// a refused rule's state, and the contiguity read from the nodes' spans.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

bool ParticipeAdmis(SArbre*)
{
    return true;
}

bool ImperatifAdmis(SArbre*, SArbre*, bool, bool)
{
    return true;
}

class ConditionsDetachees : public CandidatEssai {
protected:
    void TearDown() override
    {
        InstalleEstVerbeParticipeAdmis(nullptr);
        InstalleAdmissionsEnAttente(nullptr);
    }
    // The verb tests the subordinate conditions ask, admitting every verb.
    void AdmetVerbes()
    {
        InstalleEstVerbeParticipeAdmis(&ParticipeAdmis);
        admissions.verbeImperatifAdmis = &ImperatifAdmis;
        InstalleAdmissionsEnAttente(&admissions);
    }

    AdmissionsEnAttente admissions;
};

TEST_F(ConditionsDetachees, TheMarkOfLexeme326DoesNotOutliveItsRefusal)
{
    // Lexeme 326 without trait 2120: the mark 0x40000 is written, then the
    // rule refused.
    SArbre* tete = N({.categorie = 35, .lexie = 326, .debut = 1});
    SArbre* conjonction = N({.categorie = 170});
    CandidatArbre* c = Frais();
    EXPECT_FALSE(Cond96AdverbeLexie2120(tete, conjonction));
    EXPECT_EQ(c->blocageTransmission, 0x40000u);
    // The next rule on the same pair starts without it.
    c = Frais();
    EXPECT_TRUE(Cond82AdjectifIndefiniComplement(tete, conjonction));
    EXPECT_EQ(c->blocageTransmission, 0u);
    // With trait 2120 and no children it is accepted, marked.
    c = Frais();
    EXPECT_TRUE(
        Cond96AdverbeLexie2120(N({.categorie = 35, .lexie = 326, .traits = {T(2120)}, .debut = 1}), conjonction));
    EXPECT_EQ(c->blocageTransmission, 0x40000u);
    // Another adverb of trait 2120 is not marked; one with a child refused.
    c = Frais();
    EXPECT_TRUE(Cond96AdverbeLexie2120(N({.categorie = 35, .traits = {T(2120)}, .debut = 1}), conjonction));
    EXPECT_EQ(c->blocageTransmission, 0u);
    EXPECT_FALSE(
        Cond96AdverbeLexie2120(Reel(N({.categorie = 35, .traits = {T(2120)}, .debut = 1}), F(35, 2), 23), conjonction));
}

TEST_F(ConditionsDetachees, APresentParticipleTakesOnlyTrait1060AndCategory316)
{
    AdmetVerbes();
    auto participe = [this] { return N({.categorie = 151, .debut = 1, .modes = 32}); };
    CandidatArbre* c = Frais();
    c->categorie = 34;
    EXPECT_TRUE(Cond95Subordonnee(participe(), N({.categorie = 174, .traits = {T(1060)}})));
    EXPECT_EQ(c->categorie, 316);
    // An adverb of trait 1060 too: still 316, none of the adverb steps.
    c = Frais();
    c->categorie = 34;
    EXPECT_TRUE(Cond95Subordonnee(participe(), N({.categorie = 35, .traits = {T(1060)}})));
    EXPECT_EQ(c->categorie, 316);
    // Without trait 1060: refused, the category left.
    c = Frais();
    c->categorie = 34;
    EXPECT_FALSE(Cond95Subordonnee(participe(), N({.categorie = 174})));
    EXPECT_EQ(c->categorie, 34);
    // A finite verb goes on to the kinds of clause: 340 after category 172,
    // 338 after another conjunction.
    c = Frais();
    EXPECT_TRUE(Cond95Subordonnee(N({.categorie = 151, .debut = 1, .modes = 1}), N({.categorie = 172})));
    EXPECT_EQ(c->categorie, 340);
    c = Frais();
    EXPECT_TRUE(Cond95Subordonnee(N({.categorie = 151, .debut = 1, .modes = 1}), N({.categorie = 174})));
    EXPECT_EQ(c->categorie, 338);
    // Without the verb's admission nothing is taken.
    InstalleEstVerbeParticipeAdmis(nullptr);
    EXPECT_FALSE(Cond95Subordonnee(participe(), N({.categorie = 174, .traits = {T(1060)}})));
}

TEST_F(ConditionsDetachees, TheSubordinatingWordChoosesTheClause)
{
    AdmetVerbes();
    // Lexemes 373 and 585 choose 451 and 452; another word is refused.
    struct Cas {
        int lexie;
        bool attendu;
        uint16_t categorie;
    };
    for (const Cas& k : {Cas{373, true, 451}, Cas{585, true, 452}, Cas{586, false, 34}}) {
        CandidatArbre* c = Frais();
        c->categorie = 34;
        EXPECT_EQ(Cond95SubordonneeLexie373(N({.categorie = 151, .debut = 1, .modes = 1}),
                                            N({.categorie = 248, .lexie = k.lexie})),
                  k.attendu)
            << k.lexie;
        EXPECT_EQ(c->categorie, k.categorie) << k.lexie;
    }
    // An adverb of trait 1053 after a comma... here at the start: refused.
    Frais();
    EXPECT_FALSE(
        Cond95Subordonnee(N({.categorie = 151, .debut = 1, .modes = 1}), N({.categorie = 35, .traits = {T(1053)}})));
}

TEST_F(ConditionsDetachees, APersonalPronounIsCoordinatedOnlyAsLexeme200OfAnotherGender)
{
    struct Cas {
        Tete tete, dependant;
        bool attendu;
    };
    const Cas cas[] = {
        {{.categorie = 113, .lexie = 200, .genre = 1}, {.categorie = 113, .lexie = 200, .debut = 1, .genre = 2}, true},
        {{.categorie = 113, .lexie = 200, .genre = 1}, {.categorie = 113, .lexie = 200, .debut = 1, .genre = 1}, false},
        // Another personal pronoun, even of another gender or number.
        {{.categorie = 113, .lexie = 201, .genre = 1}, {.categorie = 113, .lexie = 201, .debut = 1, .genre = 2}, false},
        {{.categorie = 113, .lexie = 201, .nombre = 1},
         {.categorie = 113, .lexie = 201, .debut = 1, .nombre = 2},
         false},
        // A determiner repeated in another number or gender.
        {{.categorie = 53, .lexie = 307, .genre = 1, .nombre = 1},
         {.categorie = 53, .lexie = 307, .debut = 1, .genre = 1, .nombre = 2},
         true},
        {{.categorie = 53, .lexie = 307, .genre = 1, .nombre = 1},
         {.categorie = 53, .lexie = 307, .debut = 1, .genre = 1, .nombre = 1},
         false},
        // Two different lexemes, or a dependant of another category.
        {{.categorie = 53, .lexie = 307, .genre = 1}, {.categorie = 53, .lexie = 308, .debut = 1, .genre = 2}, false},
        {{.categorie = 53, .lexie = 307, .genre = 1}, {.categorie = 45, .lexie = 307, .debut = 1, .genre = 2}, false},
    };
    for (std::size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(Cond99Coordonne(N(cas[i].tete), N(cas[i].dependant)), cas[i].attendu) << i;
}

TEST_F(ConditionsDetachees, TheObjectsComplementMustTouchTheNodeBetweenToTheToken)
{
    // A verb (infinitive: a finite verb is not asked), its object noun of
    // trait 2482, a node of function 59 after it, then the dependant 451.
    auto verbe = [this](int debutMilieu, int debutDependant, SArbre** dependant) {
        SArbre* v = N({.categorie = 151, .modes = 16});
        Avec(v, N({.categorie = 35, .debut = debutMilieu}), 59, 2);
        Avec(v, N({.categorie = 45, .traits = {T(2482)}, .debut = 1}), 74, 2);
        *dependant = N({.categorie = 45, .debut = debutDependant, .categorieArbre = 451});
        return v;
    };
    SArbre* d = nullptr;
    SArbre* v = verbe(2, 3, &d);
    EXPECT_TRUE(Cond89ComplementDuNomObjet(v, d));
    // One token between the object and the node between: refused.
    v = verbe(3, 4, &d);
    EXPECT_FALSE(Cond89ComplementDuNomObjet(v, d));
    // One token between the node between and the dependant: refused.
    v = verbe(2, 4, &d);
    EXPECT_FALSE(Cond89ComplementDuNomObjet(v, d));
    // No node between the object and the dependant.
    SArbre* seul = N({.categorie = 151, .modes = 16});
    Avec(seul, N({.categorie = 45, .traits = {T(2482)}, .debut = 1}), 74, 2);
    EXPECT_FALSE(Cond89ComplementDuNomObjet(seul, N({.categorie = 45, .debut = 2, .categorieArbre = 451})));
    // An object without trait 2482 for a dependant 451.
    SArbre* sansTrait = N({.categorie = 151, .modes = 16});
    Avec(sansTrait, N({.categorie = 35, .debut = 2}), 59, 2);
    Avec(sansTrait, N({.categorie = 45, .debut = 1}), 74, 2);
    EXPECT_FALSE(Cond89ComplementDuNomObjet(sansTrait, N({.categorie = 45, .debut = 3, .categorieArbre = 451})));
}

TEST_F(ConditionsDetachees, TheSubordinateOfANounBySemantics1645)
{
    // A noun with a sense of 1645 and a word of trait 1060: 224 in the
    // middle of the sentence is refused without trait 1410.
    Phrase(4);
    auto nom = [this] { return N({.categorie = 45, .sens = {S(0, 1645)}, .debut = 1}); };
    CandidatArbre* c = Frais();
    EXPECT_FALSE(Cond98SubordonneeDuNom(nom(), N({.categorie = 174, .traits = {T(1060)}, .debut = 2})));
    EXPECT_EQ(c->categorie, 224);
    c = Frais();
    EXPECT_TRUE(Cond98SubordonneeDuNom(nom(), N({.categorie = 174, .traits = {T(1060), T(1410)}, .debut = 2})));
    EXPECT_EQ(c->categorie, 224);
    // At the sentence start: 299.
    c = Frais();
    EXPECT_TRUE(Cond98SubordonneeDuNom(nom(), N({.categorie = 174, .traits = {T(1060)}})));
    EXPECT_EQ(c->categorie, 299);
    // A noun without the sense.
    EXPECT_FALSE(Cond98SubordonneeDuNom(N({.categorie = 45, .debut = 1}), N({.categorie = 174, .traits = {T(1060)}})));
}

TEST_F(ConditionsDetachees, TheDetachedEpithetAfterANounMeetsItsGender)
{
    // A detached epithet (first marks 0x100000 and 0x2000000: set apart in
    // the middle of the sentence) whose own clause (80) has a subject: the
    // subject's gender must meet the head noun's.
    Phrase(7);
    auto epithete = [this](uint16_t genre, uint64_t marques) {
        SArbre* e = N({.categorie = 51, .debut = 3, .categorieArbre = 589, .marques = marques});
        SArbre* relative = N({.categorie = 151, .debut = 4, .categorieArbre = 489});
        Avec(relative, N({.categorie = 108, .debut = 4, .genre = genre}), 270, 1);
        Avec(e, relative, 80, 2);
        return e;
    };
    constexpr uint64_t kDetachee = 0x2100000;
    auto nom = [this](uint16_t genre) { return N({.categorie = 45, .genre = genre, .categorieArbre = 511}); };
    EXPECT_TRUE(Cond94EpitheteDetacheeApresNom(nom(1), epithete(3, kDetachee)));
    EXPECT_TRUE(Cond94EpitheteDetacheeApresNom(nom(2), epithete(2, kDetachee)));
    EXPECT_FALSE(Cond94EpitheteDetacheeApresNom(nom(1), epithete(2, kDetachee)));
    // Not delimited; no subject in its clause; a noun as the epithet.
    EXPECT_FALSE(Cond94EpitheteDetacheeApresNom(nom(1), epithete(1, 0)));
    EXPECT_FALSE(Cond94EpitheteDetacheeApresNom(
        nom(1), N({.categorie = 51, .debut = 3, .categorieArbre = 589, .marques = kDetachee})));
    // After a node 370, a head word of category 145 is refused.
    EXPECT_TRUE(Cond94EpitheteDetacheeApresNom(N({.categorie = 146, .genre = 1, .categorieArbre = 370}),
                                               epithete(1, kDetachee)));
    EXPECT_FALSE(Cond94EpitheteDetacheeApresNom(N({.categorie = 145, .genre = 1, .categorieArbre = 370}),
                                                epithete(1, kDetachee)));
}

TEST_F(ConditionsDetachees, TheSubjectOfTrait2532AndTheAdjectiveBeforeAConjunction)
{
    // The first mark 0x2 and a subject of trait 2532 on the verb's left.
    SArbre* verbe = N({.categorie = 151, .debut = 1, .marques = 0x2});
    Avec(verbe, N({.categorie = 45, .traits = {T(2532)}}), 270, 1);
    EXPECT_TRUE(Cond88SujetTrait2532(verbe, N({.categorie = 45, .debut = 2, .categorieArbre = 424})));
    SArbre* sansMarque = N({.categorie = 151, .debut = 1});
    Avec(sansMarque, N({.categorie = 45, .traits = {T(2532)}}), 270, 1);
    EXPECT_FALSE(Cond88SujetTrait2532(sansMarque, N({.categorie = 45, .debut = 2, .categorieArbre = 424})));
    SArbre* autreSujet = N({.categorie = 151, .debut = 1, .marques = 0x2});
    Avec(autreSujet, N({.categorie = 45}), 270, 1);
    EXPECT_FALSE(Cond88SujetTrait2532(autreSujet, N({.categorie = 45, .debut = 2, .categorieArbre = 424})));

    // «tel que»-like: lexeme 863 before a conjunction 171, x 85 % in the
    // plural; lexeme 973 is accepted unweighed; another conjunction must be
    // lexeme 787.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(
        Cond95AdjectifConjonction(N({.categorie = 51, .lexie = 863, .debut = 1, .nombre = 2}), N({.categorie = 171})));
    EXPECT_EQ(c->facteurPoids, 108);
    c = Frais();
    EXPECT_TRUE(
        Cond95AdjectifConjonction(N({.categorie = 51, .lexie = 973, .debut = 1, .nombre = 2}), N({.categorie = 171})));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_FALSE(
        Cond95AdjectifConjonction(N({.categorie = 51, .lexie = 863, .debut = 1}), N({.categorie = 154, .lexie = 786})));
    EXPECT_TRUE(
        Cond95AdjectifConjonction(N({.categorie = 51, .lexie = 973, .debut = 1}), N({.categorie = 154, .lexie = 787})));
    EXPECT_FALSE(Cond95AdjectifConjonction(N({.categorie = 51, .debut = 1}), N({.categorie = 171})));
}

TEST_F(ConditionsDetachees, Lexeme1049MovesTheSecondMark4000000ToTheFirstMarks)
{
    AdmetVerbes();
    // A verb of second mark 0x4000000 after lexeme 1049: the second mark is
    // not inherited, the first mark 0x20000000000 is given instead.
    SArbre* verbe = N({.categorie = 151, .debut = 1, .modes = 1});
    verbe->MetsMarquesEtat(0x4000000);
    CandidatArbre* c = Frais();
    const bool admis = Cond95Subordonnee(verbe, N({.categorie = 174, .lexie = 1049}));
    EXPECT_EQ(c->marquesEtatARetirer, 0x4000000u);
    EXPECT_EQ(admis, (c->marquesAAjouter & 0x20000000000ULL) != 0);
    EXPECT_EQ(c->categorie, 338);
    // Without the second mark nothing moves.
    c = Frais();
    EXPECT_TRUE(Cond95Subordonnee(N({.categorie = 151, .debut = 1, .modes = 1}), N({.categorie = 174, .lexie = 1049})));
    EXPECT_EQ(c->marquesEtatARetirer, 0u);
    EXPECT_EQ(c->marquesAAjouter, 0u);
}

}  // namespace
