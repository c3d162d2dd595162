// The attachment predicates with the subject test, the coordination gate,
// and tests of the dependant's marks and senses, on fixture nodes (weights:
// 95 % gives 121, 90 % 115, 85 % 108, 75 % 96, 70 % 89, 60 % 76, 55 % 70,
// 50 % 64, 40 % 51, 30 % 38).

#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/rattachement/OutilsRattachement.h"
#include "engine/rules/rattachement/RattachementsSujetsCoordinations.h"
#include "tests/engine/rules/rattachement/RattachementsEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using tetes_essai::Tete;

// Present tense, third person singular, starting at 1 so that a dependant at 0 stands on its left.
// Fields left out keep the defaults of Tete. The constants hold only descriptions: N(kVerbe)
// builds a node from one at each use.
const Tete kVerbe{.categorie = 151, .debut = 1, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1};
// Mood 16 is what makes the head an infinitive here; it has no person, number or tense, so subject
// rows built on it have nothing to agree with.
const Tete kInfinitif{.categorie = 151, .debut = 1, .modes = 16};
const Tete kParticipe{.categorie = 205, .debut = 1};

class RattachementsSujetsCoordinations : public RattachementsEssai {
protected:
    // «il rit et il rit» as the head.
    SArbre* Fermee() { return Coordination(VerbeEtSujet(5, 200, 1, 0), VerbeEtSujet(5, 200, 1, 3)); }
    // One query and its expected answer. The nodes are built while the table is written, before
    // the first row runs, and some rows share a node, so a row counts on the earlier predicates
    // leaving the shared node as it was.
    struct Cas {
        const char* nom;
        Predicat predicat;
        SArbre* tete;
        SArbre* dependant;
        int relation;
        bool accepte;
        // Checked on refusals too: 128 with a refusal means that nothing was weighed first, a
        // lower value that the predicate weighed and then refused without restoring the factor.
        int poids;
    };
    // Runs the rows in order. EXPECT does not stop at a failure, so one run reports every wrong
    // row, and the message carries the row's name and relation because the line number is the same
    // for all.
    void Verifie(const std::vector<Cas>& table)
    {
        for (const Cas& c : table) {
            // The expected weights all count from 128, so no row may inherit the factor that an
            // earlier one left.
            const Reponse r = Demande(c.predicat, c.tete, c.dependant, c.relation);
            EXPECT_EQ(r.accepte, c.accepte) << c.nom << " relation " << c.relation;
            EXPECT_EQ(r.poids, c.poids) << c.nom << " relation " << c.relation;
        }
    }
};

}  // namespace

// Every predicate that opens with the gate refuses under it, whatever the
// relation; the others it leaves.
TEST_F(RattachementsSujetsCoordinations, TheGateRefusesFirst)
{
    // The predicates whose first step is the coordination gate. One that weighs or tests the
    // relation before the gate does not belong here, since the loop below also requires an
    // untouched weight.
    const Predicat gardes[] = {&RattacheAGauche399, &RattacheAGauche60,  &RattacheAGauche136,
                               &RattacheAGauche140, &RattacheAGauche142, &RattacheAGauche125,
                               &RattacheAGauche141, &RattacheAGauche131, &RattacheAGauche393};
    for (Predicat p : gardes)
        for (int r = 0; r < 16; ++r) {
            // The coordinated head is rebuilt for each query, and the same noun serves all the
            // predicates, so the relation and the predicate are the only things that vary.
            const Reponse reponse = Demande(p, Fermee(), N({.categorie = 45, .debut = 7}), r);
            EXPECT_FALSE(reponse.accepte) << r;
            // The full weight proves the order of the steps. On an ordinary head 136 takes
            // relation 2 at 85 %, which leaves 108; were that step run before the gate, the
            // refusal would come back with 108 instead of 128.
            EXPECT_EQ(reponse.poids, 128) << r;
        }
    // 399 takes any relation otherwise, but none outside 0 to 15.
    for (int r = 0; r < 16; ++r) EXPECT_TRUE(RattacheAGauche399(N(kVerbe), F(45), r)) << r;
    // The values on either side of the range, on a head without coordination, so that the refusal
    // comes from the relation and not from the gate.
    EXPECT_FALSE(RattacheAGauche399(N(kVerbe), F(45), 16));
    EXPECT_FALSE(RattacheAGauche399(N(kVerbe), F(45), -1));
}

// 401, 139 and 402 refuse under the gate only when the dependant precedes
// the head.
TEST_F(RattachementsSujetsCoordinations, Rattache401RefusesOnlyBeforeTheGate)
{
    // The two dependants differ only in where they start, so a different answer under the same
    // head and relation can come only from their position.
    SArbre* avant = F(45, 0);
    SArbre* apres = F(45, 8);
    EXPECT_FALSE(Rattache401(Fermee(), avant, 4));
    EXPECT_TRUE(Rattache401(Fermee(), apres, 4));
    // The control for the first refusal: the same place before the head and the same relation are
    // accepted once the head is not a coordination. Both conditions are therefore needed to
    // refuse.
    EXPECT_TRUE(Rattache401(N(kVerbe), F(45, 0), 4));
    EXPECT_TRUE(Rattache401(N(kVerbe), F(45, 0), 13));
    EXPECT_FALSE(Rattache139(Fermee(), avant, 3));
    EXPECT_TRUE(Rattache139(Fermee(), apres, 3));
    EXPECT_FALSE(Rattache402(Fermee(), avant, 3));
    EXPECT_TRUE(Rattache402(Fermee(), apres, 3));
}

// 140, 139, 402: relation 6 weighs 90 % while relation 3 is still open on
// the head; 402 refuses it on a head of category 551, without weight.
TEST_F(RattachementsSujetsCoordinations, Relation6AndTheOpenRelation3)
{
    // Bit r of a mask stands for relation r. The second argument of AvecCoocs holds the relations
    // still open, the third those already filled. Thus 0x8 is 1 << 3, relation 3 open, and 0x2 is
    // relation 1 open with relation 3 closed.
    const auto ouverte = [&](uint16_t masque) { return AvecCoocs(N(kVerbe), masque, 0); };
    // Weights are cut to whole numbers: 90 % of 128 is 115.2, so 115. A head with no set of
    // relations behaves like one where relation 3 is closed, and keeps 128. The first row for head
    // 551 does have relation 3 open and still shows 128, so the category must refuse before the 90
    // % is applied. Its relation 3 stands, which limits the refusal to relation 6.
    Verifie({
        {"140 open", &RattacheAGauche140, ouverte(0x8), F(45, 0), 6, true, 115},
        {"140 closed", &RattacheAGauche140, ouverte(0x2), F(45, 0), 6, true, 128},
        {"140 no set", &RattacheAGauche140, N(kVerbe), F(45, 0), 6, true, 128},
        {"140 relation 3", &RattacheAGauche140, N(kVerbe), F(45, 0), 3, true, 128},
        {"140 relation 4", &RattacheAGauche140, N(kVerbe), F(45, 0), 4, false, 128},
        {"139 open", &Rattache139, ouverte(0x8), F(45, 3), 6, true, 115},
        {"402 open", &Rattache402, ouverte(0x8), F(45, 3), 6, true, 115},
        {"402 head 551", &Rattache402, AvecCoocs(N({.categorie = 151, .categorieArbre = 551}), 0x8, 0), F(45, 3), 6,
         false, 128},
        {"402 head 551 relation 3", &Rattache402, N({.categorie = 151, .categorieArbre = 551}), F(45, 3), 3, true, 128},
        {"136 relation 2", &RattacheAGauche136, N(kVerbe), F(45, 0), 2, true, 108},
        {"136 relation 4", &RattacheAGauche136, N(kVerbe), F(45, 0), 4, true, 128},
        {"136 relation 6", &RattacheAGauche136, N(kVerbe), F(45, 0), 6, false, 128},
        {"60 relation 2", &RattacheAGauche60, N(kVerbe), F(60, 0), 2, true, 128},
        {"60 relation 1", &RattacheAGauche60, N(kVerbe), F(60, 0), 1, false, 128},
    });
}

// 142: relation 1 after the head has taken its subject (relation 0 filled).
TEST_F(RattachementsSujetsCoordinations, RattacheAGauche142WaitsForTheSubject)
{
    // Mask 0x3 leaves relations 0 and 1 open; in the next row relation 0 has moved to the filled
    // mask, leaving 0x2 open and 0x1 filled. The 50 % comes before the subject condition, so the
    // refused row shows 64 as well. A dependant of tree category 360 escapes the weight under the
    // same head, and relation 0 is taken without either step.
    Verifie({
        {"no subject yet", &RattacheAGauche142, AvecCoocs(N(kVerbe), 0x3, 0), F(142, 0), 1, false, 64},
        {"subject taken", &RattacheAGauche142, AvecCoocs(N(kVerbe), 0x2, 0x1), F(142, 0), 1, true, 64},
        {"category 360", &RattacheAGauche142, AvecCoocs(N(kVerbe), 0x2, 0x1),
         N({.categorie = 142, .categorieArbre = 360}), 1, true, 128},
        {"relation 0", &RattacheAGauche142, N(kVerbe), F(142, 0), 0, true, 128},
        {"relation 2", &RattacheAGauche142, N(kVerbe), F(142, 0), 2, false, 128},
    });
}

// 125 while the candidate's category is 462: relations 1 and 2 only, no
// weight.
TEST_F(RattachementsSujetsCoordinations, RattacheAGauche125AndTheCandidateCategory)
{
    // The predicate has no candidate parameter: it reads the category from the current candidate
    // and writes the weight there. It is called directly here so that the 462 set below is in
    // place during the calls.
    CandidatArbre* c = Frais();
    c->categorie = 462;
    EXPECT_FALSE(RattacheAGauche125(N(kVerbe), F(125, 0), 4));
    // Relation 4 on this same head is otherwise accepted at 55 %, which gives 70. The 128 shows
    // that the branch for 462 is taken before that weight.
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_TRUE(RattacheAGauche125(N(kVerbe), F(125, 0), 2));
    // The table below accepts this same query when the category is not 462, so the refusal is due
    // to the candidate and not to the head.
    EXPECT_FALSE(RattacheAGauche125(N(kVerbe), F(125, 0), 8));
    // Otherwise: relation 4 refused after a left pronoun 146, else 55 %;
    // relation 8 unless the infinitive.
    SArbre* avec146 = Reel(N({.categorie = 151, .debut = 2, .modes = 1}), F(146, 1), 78);
    // The head with a left 146 starts at 2 to leave room for the child at 1 and the dependant at
    // 0. Its refusal keeps 128, so the search for the child comes before the 55 %. The infinitive
    // loses relation 8 but keeps relation 1.
    Verifie({
        {"146 on the left", &RattacheAGauche125, avec146, F(125, 0), 4, false, 128},
        {"no 146", &RattacheAGauche125, N(kVerbe), F(125, 0), 4, true, 70},
        {"relation 8", &RattacheAGauche125, N(kVerbe), F(125, 0), 8, true, 128},
        {"relation 8, infinitive", &RattacheAGauche125, N(kInfinitif), F(125, 0), 8, false, 128},
        {"relation 1", &RattacheAGauche125, N(kInfinitif), F(125, 0), 1, true, 128},
        {"relation 0", &RattacheAGauche125, N(kVerbe), F(125, 0), 0, false, 128},
    });
}

// 144 and 127: the subject, the objects of an infinitive, and the child
// 258 of the head.
TEST_F(RattachementsSujetsCoordinations, InterrogativesAsSubjectsAndObjects)
{
    // Agrees with kVerbe in person and number. The plural below differs in both, so its refusal
    // under relation 0 is one of agreement.
    const Tete pronom{.categorie = 144, .debut = 0, .nombre = 1, .personnes = 4};
    const Tete pluriel{.categorie = 144, .debut = 0, .nombre = 2, .personnes = 1};
    // The verb is otherwise kVerbe, and the pronouns tried on it as subject agree with it, so only
    // the child 258 can explain those refusals.
    SArbre* avec258 = Reel(N(kVerbe), F(35, 2), 258);
    // A dependant with a child of its own is not bare.
    SArbre* garni = Reel(N(pronom), F(45, 1), 85);
    // Bareness sets the weight of a subject 144: 50 % (64) when bare, 95 % (121.6, cut to 121)
    // with a child. The head of that second row starts at 2 because the dependant's child occupies
    // 1. As an object under a finite verb, the bare pronoun is first weighed to 70 % (89) and then
    // refused. Under an infinitive the same pronoun passes as object at 128, so that path comes
    // before the weighing. 127 takes its subject and objects without any weight.
    Verifie({
        {"144 subject, bare", &RattacheAGauche144, N(kVerbe), N(pronom), 0, true, 64},
        {"144 subject, not bare", &RattacheAGauche144,
         N({.categorie = 151, .debut = 2, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1}), garni, 0, true, 121},
        {"144 subject disagreeing", &RattacheAGauche144, N(kVerbe), N(pluriel), 0, false, 128},
        {"144 subject of an infinitive", &RattacheAGauche144, N(kInfinitif), N(pronom), 0, false, 128},
        {"144 subject, child 258", &RattacheAGauche144, avec258, N(pronom), 0, false, 128},
        {"144 object of an infinitive", &RattacheAGauche144, N(kInfinitif), N(pronom), 1, true, 128},
        {"144 bare object", &RattacheAGauche144, N(kVerbe), N(pronom), 2, false, 89},
        {"144 relation 8", &RattacheAGauche144, N(kVerbe), N(pronom), 8, true, 64},
        {"144 relation 8, infinitive", &RattacheAGauche144, N(kInfinitif), N(pronom), 8, false, 128},
        {"144 relation 3", &RattacheAGauche144, N(kVerbe), N(pronom), 3, false, 128},
        {"127 subject", &RattacheAGauche127, N(kVerbe), N({.categorie = 127, .nombre = 1, .personnes = 4}), 0, true,
         128},
        {"127 subject, child 258", &RattacheAGauche127, avec258, N({.categorie = 127, .nombre = 1, .personnes = 4}), 0,
         false, 128},
        {"127 relation 1", &RattacheAGauche127, N(kInfinitif), F(127, 0), 1, true, 128},
        {"127 relation 8, infinitive", &RattacheAGauche127, N(kInfinitif), F(127, 0), 8, false, 128},
        {"127 relation 8", &RattacheAGauche127, N(kVerbe), F(127, 0), 8, true, 128},
        {"127 relation 3", &RattacheAGauche127, N(kVerbe), F(127, 0), 3, false, 128},
        {"141 relation 8", &RattacheAGauche141, N(kVerbe), F(141, 0), 8, true, 128},
    });
    // The gate: 127 leaves its subject, 141 refuses it.
    const Tete il{.categorie = 127, .debut = 7, .nombre = 1, .personnes = 4};
    // A single coordinated head for both calls, which check the answer only and not the weight.
    SArbre* fermee = Fermee();
    EXPECT_FALSE(RattacheAGauche141(fermee, N(il), 0));
    EXPECT_FALSE(RattacheAGauche127(fermee, N(il), 1));
}

// 131: «rien du tout» keeps the full weight as the object of an infinitive.
TEST_F(RattachementsSujetsCoordinations, RattacheAGauche131)
{
    const Tete rien{.categorie = 132, .debut = 0, .forme = "rien du tout"};
    // One letter shorter than the form above. The pair requires a comparison up to the last
    // letter: a test on the beginning of the form would give both the full weight.
    const Tete autre{.categorie = 132, .debut = 0, .forme = "rien du tou"};
    SArbre* marque = N(kVerbe);
    // Set on the finished node. The row that uses it repeats the accepted subject row with the
    // same dependant, so this mark alone turns the answer to a refusal.
    marque->MetsMarquesEtat(0x1000);
    // The fixed form matters for the weight, not for acceptance: the other form still passes as
    // object of the infinitive, at 50 %. Category 131 needs no form to keep 128. A finite verb
    // refuses the object even with the right form, yet takes the subject. The participle takes the
    // object but not relation 0.
    Verifie({
        {"rien du tout", &RattacheAGauche131, N(kInfinitif), N(rien), 1, true, 128},
        {"another form", &RattacheAGauche131, N(kInfinitif), N(autre), 1, true, 64},
        {"category 131", &RattacheAGauche131, N(kInfinitif), N({.categorie = 131, .debut = 0}), 2, true, 128},
        {"finite verb", &RattacheAGauche131, N(kVerbe), N(rien), 1, false, 128},
        {"right dependant", &RattacheAGauche131, N(kInfinitif), Reel(N(autre), F(45, 1), 85), 8, false, 128},
        {"subject", &RattacheAGauche131, N(kVerbe), N({.categorie = 131, .nombre = 1, .personnes = 4}), 0, true, 128},
        {"subject, mark 0x1000", &RattacheAGauche131, marque, N({.categorie = 131, .nombre = 1, .personnes = 4}), 0,
         false, 128},
        {"participle", &RattacheAGauche131, N(kParticipe), N(rien), 2, true, 128},
        {"participle, relation 0", &RattacheAGauche131, N(kParticipe), N(rien), 0, false, 128},
        {"relation 3", &RattacheAGauche131, N(kInfinitif), N(rien), 3, false, 128},
    });
}

// 404 and 408: the dependant's place and marks.
TEST_F(RattachementsSujetsCoordinations, RattacheAGauche404And408)
{
    // The four descriptions separate place from marks: this one and the compound both start at 3
    // and differ only by mark 0x800, while this one and the next differ only by their start.
    const Tete interieur{.categorie = 45, .debut = 3};
    const Tete debut{.categorie = 45, .debut = 0};
    const Tete compose{.categorie = 45, .debut = 3, .marques = 0x800};
    const Tete tete{.categorie = 151, .debut = 4};
    SArbre* marque4 = N({.categorie = 151, .debut = 4, .marques = 0x4});
    // Under relation 6 a dependant inside the sentence falls to 30 % (38). For 404, a start at 0
    // or mark 0x100000 on the dependant raises that to 85 % (108); for 408, a start at 0, or mark
    // 0x4 or trait 2637 on the head, does so, and a compound is not weighed at all. The participle
    // refuses relation 8 in both, but 404 has already halved the weight (64) while 408 has not
    // (128).
    Verifie({
        {"404 relation 6 inside", &RattacheAGauche404, N(tete), N(interieur), 6, true, 38},
        {"404 relation 6 at the start", &RattacheAGauche404, N(tete), N(debut), 6, true, 108},
        {"404 relation 6 marked 0x100000", &RattacheAGauche404, N(tete),
         N({.categorie = 45, .debut = 3, .marques = 0x100000}), 6, true, 108},
        {"404 relation 8", &RattacheAGauche404, N(tete), N(interieur), 8, true, 64},
        {"404 relation 8 participle", &RattacheAGauche404, N(kParticipe), N(interieur), 8, false, 64},
        {"404 relation 4 sense 1677", &RattacheAGauche404, N(tete), N({.categorie = 45, .sens = {S(0, 1677)}}), 4, true,
         51},
        {"404 relation 4", &RattacheAGauche404, N(tete), N(interieur), 4, true, 76},
        {"404 relation 2", &RattacheAGauche404, N(tete), N(interieur), 2, false, 128},
        {"408 relation 8, participle", &RattacheAGauche408, N(kParticipe), N(compose), 8, false, 128},
        {"408 relation 9, participle", &RattacheAGauche408, N(kParticipe), N(compose), 9, true, 128},
        {"408 relation 8", &RattacheAGauche408, N(tete), N(compose), 8, true, 128},
        {"408 relation 2, not compound", &RattacheAGauche408, N(tete), N(interieur), 2, false, 128},
        {"408 relation 4", &RattacheAGauche408, N(tete), N(interieur), 4, true, 76},
        {"408 relation 4, category 87", &RattacheAGauche408, N(tete), N({.categorie = 87, .debut = 3}), 4, true, 51},
        {"408 relation 4, compound", &RattacheAGauche408, N(tete), N(compose), 4, true, 128},
        {"408 relation 6 inside", &RattacheAGauche408, N(tete), N(interieur), 6, true, 38},
        {"408 relation 6, head marked 0x4", &RattacheAGauche408, marque4, N(interieur), 6, true, 108},
        {"408 relation 6, head of trait 2637", &RattacheAGauche408,
         N({.categorie = 151, .traits = {T(2637)}, .debut = 4}), N(interieur), 6, true, 108},
        {"408 relation 6 at the start", &RattacheAGauche408, N(tete), N(debut), 6, true, 108},
        {"408 relation 6, compound", &RattacheAGauche408, N(tete), N(compose), 6, true, 128},
        {"408 relation 3", &RattacheAGauche408, N(tete), N(compose), 3, false, 128},
    });
}

// 393: the indirect object by the dependant's marks, determiner and senses.
TEST_F(RattachementsSujetsCoordinations, RattacheAGauche393)
{
    // A noun at 1 with its determiner on the left at 0. The row that uses it places the head at 3,
    // so that the whole group stands before the verb.
    SArbre* determine = Reel(N({.categorie = 45, .traits = {T(192)}, .debut = 1}),
                             N({.categorie = 53, .traits = {T(1066)}, .debut = 0}), 110);
    // Under relation 3 a mark 0x800 or 0x10000 spares the noun any weight. Without one, the
    // determined noun falls to 40 % (51), a noun of sense 1645 to 70 % (89) and one with no sense
    // to 50 % (64). The 44 of the place name is what 70 % and 50 % leave together: 128, then 89,
    // then 44. The participle has its own path: it accepts relation 3 at the full 128, and
    // relation 14.
    Verifie({
        {"compound", &RattacheAGauche393, N(kVerbe), N({.categorie = 45, .marques = 0x800}), 3, true, 128},
        {"mark 0x10000", &RattacheAGauche393, N(kVerbe), N({.categorie = 45, .marques = 0x10000}), 3, true, 128},
        {"determined", &RattacheAGauche393, N({.categorie = 151, .debut = 3, .modes = 1}), determine, 3, true, 51},
        {"a person", &RattacheAGauche393, N(kVerbe), N({.categorie = 45, .sens = {S(0, 1645)}}), 3, true, 89},
        {"no sense", &RattacheAGauche393, N(kVerbe), N({.categorie = 45}), 3, true, 64},
        {"a place name", &RattacheAGauche393, N(kVerbe), N({.categorie = 68, .sens = {S(0, 1677)}}), 3, true, 44},
        {"relation 6", &RattacheAGauche393, N(kVerbe), F(45, 0), 6, true, 128},
        {"relation 1", &RattacheAGauche393, N(kVerbe), F(45, 0), 1, false, 128},
        {"participle, relation 14", &RattacheAGauche393, N(kParticipe), F(45, 0), 14, true, 128},
        {"participle, relation 3", &RattacheAGauche393, N(kParticipe), F(45, 0), 3, true, 128},
        {"participle, relation 1", &RattacheAGauche393, N(kParticipe), F(45, 0), 1, false, 128},
    });
}

// 123: the attribute of a head whose left children are its subject and
// auxiliaries, with the subject 113 test.
TEST_F(RattachementsSujetsCoordinations, RattacheAGauche123AndTheLeftSubject)
{
    // Three heads that differ only in their left child: a subject 113, a child 35 under relation
    // 23 and a subject 45. The rows below thus set the kind of child against the answer.
    SArbre* avecSujet = Reel(N({.categorie = 151, .debut = 1, .modes = 1}), F(113, 0), 270);
    SArbre* avec23 = Reel(N({.categorie = 151, .debut = 1, .modes = 1}), F(35, 0), 23);
    SArbre* sujet45 = Reel(N({.categorie = 151, .debut = 1, .modes = 1}), F(45, 0), 270);
    // With the subject 113 the dependant's place decides: at 0 it is taken at 75 % (96), at 4 it
    // is refused before any weight. A subject of another category refuses even at 0. A left child
    // that is no subject does not refuse but costs 60 %, leaving 51.
    Verifie({
        {"no subject", &RattacheAGauche123, N(kVerbe), F(123, 0), 2, true, 128},
        {"subject 113, dependant at the start", &RattacheAGauche123, avecSujet, F(123, 0), 2, true, 96},
        {"subject 113, dependant inside", &RattacheAGauche123, avecSujet, F(123, 4), 2, false, 128},
        {"subject 45", &RattacheAGauche123, sujet45, F(123, 0), 2, false, 128},
        {"another left child", &RattacheAGauche123, avec23, F(123, 0), 2, true, 51},
        {"relation 1", &RattacheAGauche123, N(kVerbe), F(123, 0), 1, false, 128},
    });
}

// The right-hand predicates either accept at 128 or refuse at 128: no row here expects a lowered
// weight, so the table is about which relations and children refuse.
TEST_F(RattachementsSujetsCoordinations, DependantsOnTheRight)
{
    // The word's own category is 45 and only its tree category is 366. The child is therefore
    // recognised by the category of its node.
    SArbre* avec46 =
        Reel(N({.categorie = 151, .debut = 0}), N({.categorie = 45, .debut = 1, .categorieArbre = 366}), 46);
    // The control for the child above: the same relation 46 with a child of category 35 must not
    // refuse relation 1.
    SArbre* avec46Adverbe = Reel(N({.categorie = 151, .debut = 0}), F(35, 1), 46);
    // The child 178 starts at 2, before its parent at 3, and so is a left child of the dependant.
    SArbre* interjection178 = Reel(N({.categorie = 1, .debut = 3}), F(35, 2), 178);
    // The child 46 of category 366 bars relation 1 only: relation 11 on the same head stands.
    // Likewise the child 178 bars a dependant of category 1, but not one whose tree category is
    // 359. The dependant of tree category 389 passes relation 6 without a hyphenated form, where
    // the plain 89 written «vingt» is refused.
    Verifie({
        {"146 relation 1", &RattacheADroite146, N(kVerbe), F(146, 2), 1, true, 128},
        {"146 relation 1, child 46 of 366", &RattacheADroite146, avec46, F(146, 2), 1, false, 128},
        {"146 relation 1, child 46 of 35", &RattacheADroite146, avec46Adverbe, F(146, 2), 1, true, 128},
        {"146 relation 11", &RattacheADroite146, avec46, F(146, 2), 11, true, 128},
        {"146 relation 3", &RattacheADroite146, N(kVerbe), F(146, 2), 3, false, 128},
        {"1 relation 2", &RattacheADroite1, N(kVerbe), F(1, 2), 2, true, 128},
        {"1 with a child 178", &RattacheADroite1, N(kVerbe), interjection178, 1, false, 128},
        {"359 with a child 178", &RattacheADroite1, N(kVerbe),
         Reel(N({.categorie = 45, .debut = 3, .categorieArbre = 359}), F(35, 2), 178), 1, true, 128},
        {"1 relation 3", &RattacheADroite1, N(kVerbe), F(1, 2), 3, false, 128},
        {"89 without", &RattacheADroite89, N(kVerbe), N({.categorie = 89, .debut = 2, .forme = "vingt"}), 6, false,
         128},
        {"389", &RattacheADroite89, N(kVerbe), N({.categorie = 71, .debut = 2, .categorieArbre = 389}), 6, true, 128},
        {"71 relation 2", &RattacheADroite71, N(kVerbe), F(71, 2), 2, false, 128},
        {"71 not at the end", &RattacheADroite71, N(kVerbe), F(71, 2), 1, false, 128},
    });
}

// 89: the hyphen is looked for in the lexeme's form, not in the text.
TEST_F(RattachementsSujetsCoordinations, RattacheADroite89ReadsTheLexemesForm)
{
    // The word below is given the address of this local, so the node must not be used after the
    // test body ends.
    LexieTextesEssai numero(&tas, 89);
    numero.MetsLemme("vingt-deux");
    // Placed in the fixture's heap like the node built on it, hence no delete here.
    auto* m = new (&tas) MotMasques();
    // Both texts passed are «vingt», without a hyphen. Only the lexeme's lemma has one, so an
    // acceptance cannot come from the text.
    m->Initialise(2, 3, "vingt", "vingt", 5, 0, &numero);
    m->MetsPoids(128);
    SArbre* avecTiret = new (&tas) SArbre(m, &tas);
    EXPECT_TRUE(RattacheADroite89(N(kVerbe), avecTiret, 6));
    // The hyphen opens relation 6 but does not open relation 1.
    EXPECT_FALSE(RattacheADroite89(N(kVerbe), avecTiret, 1));
    // The reverse case: the hyphen is in the word's text and not supplied through a lexeme. A
    // predicate that searched the text would get both this answer and the first one wrong.
    EXPECT_FALSE(RattacheADroite89(N(kVerbe), N({.categorie = 89, .debut = 2, .forme = "vingt-deux"}), 6));
}

// Calls the helper tests directly, so that a failure here points at the helper and not at a
// predicate built on it.
TEST_F(RattachementsSujetsCoordinations, TestsOfTheFamily)
{
    // A bare dependant: no effective child, no left child 59 on the head,
    // not a coordination.
    EXPECT_FALSE(AccepteDependantNonNu(N(kVerbe), F(45, 0)));
    // Each of the next three lines lifts one of the conditions while the others still hold, so
    // each is enough alone to make the dependant acceptable.
    EXPECT_TRUE(AccepteDependantNonNu(N(kVerbe), Reel(F(45, 0), F(45, 1), 85)));
    EXPECT_TRUE(AccepteDependantNonNu(Reel(N({.categorie = 151, .debut = 3}), F(35, 2), 59), F(45, 0)));
    EXPECT_TRUE(AccepteDependantNonNu(N(kVerbe), Coordination(F(45, 0), F(45, 2))));
    // A null head is answered with false and must not be dereferenced.
    EXPECT_FALSE(AccepteDependantNonNu(nullptr, F(45, 0)));
    // A right child 46 of class 632 or of category 366 or 367.
    EXPECT_TRUE(AFilsDroit46DeClasse632(
        Reel(N({.categorie = 151, .debut = 0}), N({.categorie = 45, .debut = 1, .categorieArbre = 367}), 46)));
    // The same child as above under relation 45: the category is not enough, the link must be 46.
    EXPECT_FALSE(AFilsDroit46DeClasse632(
        Reel(N({.categorie = 151, .debut = 0}), N({.categorie = 45, .debut = 1, .categorieArbre = 367}), 45)));
    EXPECT_FALSE(AFilsDroit46DeClasse632(N(kVerbe)));
    // The left subject 113: a dependant at the start, weighed by where the
    // subject starts.
    CandidatArbre* c = Frais();
    // With no left subject there is nothing to test, so the dependant passes and the weight stays
    // whole.
    EXPECT_TRUE(AccepteSelonSujetGauche113(N(kVerbe), F(45, 0)));
    EXPECT_EQ(c->facteurPoids, 128);
    // Built outward from the verb at 2: first the subject at 1, then the child at 0. The subject
    // therefore no longer starts the sentence, though the dependant tried below does.
    SArbre* apresComplement = Reel(Reel(N({.categorie = 151, .debut = 2}), F(113, 1), 270), F(35, 0), 23);
    c = Frais();
    EXPECT_TRUE(AccepteSelonSujetGauche113(apresComplement, F(45, 0)));
    // 60 % of 128 is 76.8, cut to 76. In the table of 123 above, a subject that itself starts at 0
    // leaves 96.
    EXPECT_EQ(c->facteurPoids, 76);
}
