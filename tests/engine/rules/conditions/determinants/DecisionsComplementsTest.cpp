// The complement, apposition and noun-phrase decisions on hand-written
// readings: what each admits and the weight and category it leaves in the
// candidate state.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

// Marks that make a node stand between commas (detached, elsewhere than at
// the end).
constexpr uint64_t kEntreVirgules = 0x100000 | 0x2000000;

class DecisionsComplements : public NoeudsLecturesEssai {
protected:
    // One leaf per reading, each at its own token in the order given.
    std::vector<SArbre*> Feuilles(std::vector<LectureEcrite> lectures, int32_t nbJetons = 0)
    {
        for (std::size_t i = 0; i < lectures.size(); ++i) lectures[i].debut = static_cast<int32_t>(i);
        std::vector<SArbre*> n;
        for (MotPhrase* m : Phrase(lectures, nbJetons)) n.push_back(Noeud(m));
        return n;
    }
    uint8_t Poids() { return Candidat()->facteurPoids; }
};

TEST_F(DecisionsComplements, ACircumstantialBetweenCommasIsAcceptedBeforeAnythingElse)
{
    // A complement that every later test would refuse (a plain noun after a
    // noun): between commas it is accepted, strict or not, without weight.
    for (bool strict : {false, true}) {
        for (bool b : {false, true}) {
            const std::vector<SArbre*> n = Feuilles({{.categorie = 45}, {.categorie = 45}}, 4);
            Frais();
            EXPECT_FALSE(EstComplementCirconstanciel(n[0], n[1], strict, b));
            n[1]->MetsMarques(kEntreVirgules);
            EXPECT_TRUE(EstComplementCirconstanciel(n[0], n[1], strict, b));
            EXPECT_EQ(Poids(), 128);
        }
    }
    EXPECT_FALSE(EstComplementCirconstanciel(nullptr, nullptr, false, false));
}

TEST_F(DecisionsComplements, ACircumstantialByPlaceAndHeadCategory)
{
    // O before N with mark 0x100000; N of category 1.
    std::vector<SArbre*> n = Feuilles({{.categorie = 45}, {.categorie = 151}});
    n[0]->MetsMarques(0x100000);
    EXPECT_TRUE(EstComplementCirconstanciel(n[1], n[0], true, false));
    n = Feuilles({{.categorie = 1}, {.categorie = 45}});
    EXPECT_TRUE(EstComplementCirconstanciel(n[0], n[1], true, false));
    // O of traits 1177 and 1127, not followed by a proper noun: weighs 80 %.
    n = Feuilles({{.categorie = 151}, {.categorie = 45, .traits = {T(1177), T(1127)}}, {.categorie = 45}});
    Frais();
    EXPECT_TRUE(EstComplementCirconstanciel(n[0], n[1], true, false));
    EXPECT_EQ(Poids(), 102);
}

TEST_F(DecisionsComplements, StrictRefusesEveryCaseFromTheSixthStepOn)
{
    // O with an epithet of lexeme 515: accepted without `strict` (at the end
    // of the sentence without weight, elsewhere by 85 % after N and 75 %
    // before it), refused with it.
    struct Cas {
        bool enFin, apres;
        uint8_t poids;
    };
    for (const Cas& k : std::vector<Cas>{{true, true, 128}, {false, true, 108}, {false, false, 96}}) {
        const std::vector<MotPhrase*> l = Phrase(
            {
                {.debut = 0, .categorie = 151, .forme = "vient"},
                {.debut = 1, .categorie = 51, .forme = "tout", .lexie = 515},
                {.debut = 2, .categorie = 45, .forme = "jour"},
            },
            k.enFin ? 3 : 5);
        SArbre* o = Attache(Noeud(l[2]), Noeud(l[1]), 138);
        SArbre* n = Noeud(l[0]);
        if (!k.apres) {
            // N after O: the head stands at token 4.
            n = Noeud(Phrase({{.debut = 4, .categorie = 151}}, 5)[0]);
            o = Attache(Noeud(l[2]), Noeud(l[1]), 138);
        }
        // The sentence's token count, by which O tells that it ends it.
        Frais()->nbJetons = k.enFin ? 3 : 5;
        EXPECT_FALSE(EstComplementCirconstanciel(n, o, true, false)) << k.enFin << k.apres;
        Frais()->nbJetons = k.enFin ? 3 : 5;
        EXPECT_EQ(EstComplementCirconstanciel(n, o, false, false), k.apres || k.enFin) << k.enFin << k.apres;
        if (k.apres) {
            EXPECT_EQ(Poids(), k.poids) << k.enFin;
        }
    }
}

TEST_F(DecisionsComplements, ThePostposedNounComplementWeighsOnceAfterTheParticiple)
{
    // Lexeme 467 weighs 50 %; a past participle of state 1 has weighed 50 %
    // before (with `b`), and no second case of steps 3-6 weighs again. A
    // noun without another reading of category 43 passes the last case.
    struct Cas {
        LectureEcrite lecture;
        bool b;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {{.categorie = 45, .lexie = 467}, false, true, 64},
        {{.categorie = 45, .lexie = 467}, true, true, 64},
        {{.categorie = 208, .lexie = 467, .sorte = 1}, true, true, 32},
        {{.categorie = 208, .lexie = 467, .sorte = 1}, false, true, 64},
        {{.categorie = 45, .lexie = 1104, .genre = 1, .nombre = 1}, false, true, 32},
        {{.categorie = 45, .lexie = 1104, .genre = 2, .nombre = 1}, false, true, 128},  // the last case accepts
        {{.categorie = 45, .lexie = 708}, false, false, 128},
        {{.categorie = 45, .lexie = 467, .traits = {T(1417)}}, false, false, 128},
    };
    for (const Cas& k : cas) {
        SArbre* n = Feuilles({k.lecture})[0];
        Frais();
        EXPECT_EQ(EstComplementNominalPostpose(n, k.b), k.attendu) << k.lecture.categorie << " " << k.lecture.lexie;
        EXPECT_EQ(Poids(), k.poids) << k.lecture.categorie << " " << k.lecture.lexie << " " << k.b;
    }
}

TEST_F(DecisionsComplements, ACardinalBeforeAGreaterCardinal)
{
    struct Cas {
        uint16_t categorieN;
        int64_t valeurN;
        uint16_t categorieO;
        int64_t valeurO;
        bool b;
        bool attendu;
        uint8_t poids;
        uint16_t categorie;
    };
    const std::vector<Cas> cas = {
        {71, 2, 71, 2, false, false, 128, 0},  // equal values
        {71, 3, 71, 2, false, false, 128, 0}, {71, 2, 71, 3, false, true, 128, 0},
        {71, 2, 71, 3, true, true, 128, 71},  {69, 2, 71, 3, true, true, 96, 69},
        {71, 2, 69, 30, true, true, 96, 69},  // O a cardinal of 69
        {69, 2, 69, 30, true, true, 128, 69}, {69, 2, 69, 30, false, true, 128, 0},
        {45, 2, 71, 3, false, false, 128, 0},
    };
    for (const Cas& k : cas) {
        const std::vector<SArbre*> n = Feuilles({{.categorie = k.categorieN, .forme = "deux", .valeur = k.valeurN},
                                                 {.categorie = k.categorieO, .forme = "trois", .valeur = k.valeurO}});
        Frais();
        EXPECT_EQ(EstCardinalSuiviDeCardinal(n[0], n[1], k.b), k.attendu) << k.valeurN << " " << k.valeurO;
        EXPECT_EQ(Poids(), k.poids) << k.categorieN << " " << k.categorieO;
        EXPECT_EQ(Candidat()->categorie, k.categorie) << k.categorieN << " " << k.categorieO;
    }
}

TEST_F(DecisionsComplements, TheAdjectivalCategoriesSetTheCandidateCategory)
{
    struct Cas {
        uint16_t categorieArbre, categorieMot;
        bool attendu;
        uint16_t categorie;
    };
    const std::vector<Cas> cas = {
        {473, 51, true, 242}, {364, 51, true, 242}, {473, 45, true, 243},
        {474, 45, true, 0},   {65, 45, true, 0},    {300, 45, false, 0},
    };
    for (const Cas& k : cas) {
        SArbre* n = Noeud(Phrase({{.categorie = k.categorieMot}})[0], k.categorieArbre);
        Frais();
        EXPECT_EQ(EstAdjectivalAdmis(n), k.attendu) << k.categorieArbre;
        EXPECT_EQ(Candidat()->categorie, k.categorie) << k.categorieArbre;
    }
    // An adjective of trait 980 is refused, the category written all the
    // same.
    SArbre* n = Noeud(Phrase({{.categorie = 51, .traits = {T(980)}}})[0], 473);
    Frais();
    EXPECT_FALSE(EstAdjectivalAdmis(n));
    EXPECT_EQ(Candidat()->categorie, 242);
    EXPECT_FALSE(EstAdjectivalAdmis(nullptr));
}

TEST_F(DecisionsComplements, TheNounComplementWithItsArgumentsSwapped)
{
    // Lexeme 597 completes the noun of lexeme 1142: the noun is the second
    // argument, or the first with `inverser`.
    const std::vector<SArbre*> n = Feuilles({{.categorie = 45, .lexie = 1142}, {.categorie = 45, .lexie = 597}});
    SArbre* nom = n[0];
    SArbre* complement = n[1];
    EXPECT_TRUE(EstComplementDeNomAdmis(complement, nom, false));
    EXPECT_TRUE(EstComplementDeNomAdmis(nom, complement, true));
    EXPECT_FALSE(EstComplementDeNomAdmis(nom, complement, false));
    EXPECT_FALSE(EstComplementDeNomAdmis(complement, nom, true));
    EXPECT_FALSE(EstComplementDeNomAdmis(nullptr, nom, false));
}

// The particular attachments the noun side blocks (EstAttachementParticulier
// of the last conditions): Q is the noun side, P the other node, swapped by
// `inverser`. The first rule that fires answers; a pair that fires none
// gets the last pair test's answer; and nothing is written.
TEST_F(DecisionsComplements, TheParticularAttachmentsOfANounAndTheirSwap)
{
    // Rule 1: Q of category 511 on known lexeme 1148, P of category 391 of
    // trait 1175; another lexeme fires no rule, and the last pair test (the
    // minutes of a time of day) refuses the pair.
    for (int lexie : {1148, 1149}) {
        const std::vector<SArbre*> l = Feuilles(
            {{.categorie = 45, .lexie = static_cast<uint16_t>(lexie)}, {.categorie = 45, .traits = {T(1175)}}});
        SArbre* q = l[0];
        SArbre* p = l[1];
        q->MetsCategorie(511);
        p->MetsCategorie(391);
        EXPECT_EQ(EstComplementDeNomAdmis(p, q, false), lexie == 1148) << lexie;
        EXPECT_EQ(EstComplementDeNomAdmis(q, p, true), lexie == 1148) << lexie;
        EXPECT_FALSE(EstComplementDeNomAdmis(q, p, false)) << lexie;
    }

    // Rule 10: Q of semantic trait 1711, P a number word (71) whose children
    // are all of functions 295 and 294, at least one.
    const std::vector<SArbre*> n = Feuilles({{.categorie = 45, .sens = {S(0, 1711)}},
                                             {.categorie = 71, .forme = "3", .valeur = 3},
                                             {.categorie = 184, .forme = ","}});
    SArbre* nombreAvecPause = Attache(n[1], n[2], 295);
    EXPECT_TRUE(EstComplementDeNomAdmis(nombreAvecPause, n[0], false));
    EXPECT_FALSE(EstComplementDeNomAdmis(n[1], n[0], false));
}

// The noun side of categories 511, 405 and 45, its word of sense 1664, 1711
// or neither, with or without a right child; the other node a word of
// category 51, 71 or 45, of lexeme 453, 422 or another, with or without a
// child 295: the answers are the ones the particular attachments gave when
// each step asked the noun's sense before the other's category and lexeme.
TEST_F(DecisionsComplements, TheParticularAttachmentsOfEveryShapeKeepTheirAnswers)
{
    // A row for each noun side (category, sense, right child), a group for
    // each category of the other node, a pair of answers for each lexeme and
    // child of it.
    const char* attendu =
        "000000000000 000000000000 000000000000 000000000000 000000000000 000000000000 "
        "111111110000 111111110000 111111110000 000000000000 000000000000 000000000000 "
        "000000000000 001100110011 000000000000 000000000000 001100110011 000000000000 "
        "000000000000 000000000000 000000000000 000000000000 000000000000 000000000000 "
        "111111110000 111111110000 111111110000 000000000000 000000000000 000000000000 "
        "000000000000 001100110011 000000000000 000000000000 001100110011 000000000000 "
        "000000000000 000000000000 000000000000 000000000000 000000000000 000000000000 "
        "111111110000 111111110000 111111110000 000000000000 000000000000 000000000000 "
        "000000000000 001100110011 000000000000 000000000000 001100110011 000000000000 ";
    std::string obtenu;
    for (uint16_t categorieG : {511, 405, 45}) {
        for (int sens : {0, 1664, 1711}) {
            for (bool droit : {false, true}) {
                for (uint16_t categorieC : {51, 71, 45}) {
                    for (uint16_t lexie : {453, 422, 0}) {
                        for (bool pause : {false, true}) {
                            std::vector<SememeLexie> sememes;
                            if (sens != 0) sememes.push_back(S(0, static_cast<uint16_t>(sens)));
                            const std::vector<SArbre*> n = Feuilles({{.categorie = 45, .sens = sememes},
                                                                     {.categorie = 45, .forme = "x"},
                                                                     {.categorie = categorieC, .lexie = lexie},
                                                                     {.categorie = 184, .forme = ","}});
                            SArbre* g = droit ? Attache(n[0], n[1], 137) : n[0];
                            g->MetsCategorie(categorieG);
                            SArbre* c = pause ? Attache(n[2], n[3], 295) : n[2];
                            Frais();
                            obtenu += std::to_string(EstComplementDeNomAdmis(g, c, true)) +
                                      std::to_string(EstComplementDeNomAdmis(c, g, false));
                            EXPECT_EQ(Poids(), 128);
                        }
                    }
                    obtenu += " ";
                }
            }
        }
    }
    EXPECT_EQ(obtenu, attendu);
}

// The last pair test weighs the candidate of a time of day by 85 % in its
// own rule; as the question of the noun side it leaves the weight alone.
TEST_F(DecisionsComplements, TheParticularAttachmentsWriteNothing)
{
    const std::vector<SArbre*> l =
        Feuilles({{.categorie = 45, .forme = "h"}, {.categorie = 71, .forme = "30", .valeur = 30}});
    SArbre* heure = l[0];
    SArbre* minutes = l[1];
    heure->MetsCategorie(90);
    minutes->MetsCategorie(277);
    Frais();
    EXPECT_TRUE(Cond161Minutes(heure, minutes));
    EXPECT_EQ(Poids(), 108);
    Frais();
    EXPECT_TRUE(EstComplementDeNomAdmis(heure, minutes, true));
    EXPECT_EQ(Poids(), 128);
    EXPECT_EQ(Candidat()->marquesAAjouter, 0u);
}

TEST_F(DecisionsComplements, Adverb1160MayWeighAndStillRefuse)
{
    // O with a right child of function 39: weighs 50 % with `b`; N is not
    // lexeme 1160, so the answer is false all the same.
    const std::vector<MotPhrase*> l = Phrase({
        {.debut = 0, .categorie = 35, .forme = "bien"},
        {.debut = 1, .categorie = 45, .forme = "ami", .sens = {{0, 1862}}},
        {.debut = 2, .categorie = 68, .forme = "Paul"},
    });
    SArbre* o = Attache(Noeud(l[1]), Noeud(l[2]), 39);
    Frais();
    EXPECT_FALSE(EstAdverbe1160EnDebutAdmis(Noeud(l[0]), o, true));
    EXPECT_EQ(Poids(), 64);
    Frais();
    EXPECT_FALSE(EstAdverbe1160EnDebutAdmis(Noeud(l[0]), o, false));
    EXPECT_EQ(Poids(), 128);
    // Lexeme 1160 alone at the start before a word of sense 1862 at the end.
    const std::vector<MotPhrase*> m = Phrase({
        {.debut = 0, .categorie = 35, .forme = "salut", .lexie = 1160},
        {.debut = 1, .categorie = 45, .forme = "ami", .sens = {{0, 1862}}},
    });
    Frais()->nbJetons = 2;
    EXPECT_TRUE(EstAdverbe1160EnDebutAdmis(Noeud(m[0]), Noeud(m[1]), true));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(DecisionsComplements, TheAntecedentTestTakesNullNodesAsRefusals)
{
    const std::vector<SArbre*> n = Feuilles({{.categorie = 45}, {.categorie = 151}, {.categorie = 146}});
    EXPECT_FALSE(EstNoyauAdmettantAntecedent(n[0], n[1], nullptr, n[2]));
    EXPECT_TRUE(EstNoyauAdmettantAntecedent(n[0], n[1], n[2], nullptr));
    EXPECT_FALSE(EstNoyauAdmettantAntecedent(nullptr, n[1], n[2], nullptr));
    // A pronoun of category 108 before an X that follows N.
    const std::vector<SArbre*> p =
        Feuilles({{.categorie = 45}, {.categorie = 151}, {.categorie = 108}, {.categorie = 45}});
    EXPECT_FALSE(EstNoyauAdmettantAntecedent(p[0], p[1], p[2], nullptr));
    EXPECT_TRUE(EstNoyauAdmettantAntecedent(p[0], p[1], p[2], p[3]));
    const std::vector<SArbre*> q =
        Feuilles({{.categorie = 45}, {.categorie = 151}, {.categorie = 108}, {.categorie = 113}});
    EXPECT_FALSE(EstNoyauAdmettantAntecedent(q[0], q[1], q[2], q[3]));
    // A verb before O.
    const std::vector<SArbre*> v = Feuilles({{.categorie = 45}, {.categorie = 151}, {.categorie = 45}});
    EXPECT_TRUE(EstNoyauAdmettantAntecedent(v[0], v[2], v[1], nullptr));
    EXPECT_FALSE(EstNoyauAdmettantAntecedent(v[0], v[1], v[2], nullptr));
}

TEST_F(DecisionsComplements, ADateBeforeATimeOrAnAmount)
{
    struct Cas {
        uint16_t categorieN, categorieO;
        bool b;
        int32_t nbJetons;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {91, 281, false, 3, true, 128}, {91, 212, true, 3, true, 89},  {91, 281, true, 2, true, 128},
        {45, 281, true, 3, false, 128}, {91, 45, true, 3, false, 128},
    };
    for (const Cas& k : cas) {
        const std::vector<MotPhrase*> l =
            Phrase({{.debut = 0, .categorie = k.categorieN}, {.debut = 1, .categorie = 45}}, k.nbJetons);
        Candidat()->nbJetons = k.nbJetons;
        SArbre* o = Noeud(l[1], k.categorieO);
        Frais();
        Candidat()->nbJetons = k.nbJetons;
        EXPECT_EQ(EstDateOuNoeud350Admis(Noeud(l[0]), o, k.b), k.attendu) << k.categorieN << " " << k.categorieO;
        EXPECT_EQ(Poids(), k.poids) << k.categorieO << " " << k.nbJetons;
    }
}

TEST_F(DecisionsComplements, TheNodesThatTakeAnAdjective)
{
    struct Cas {
        uint16_t categorieArbre, categorieMot, categorieO;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {499, 35, 424, true}, {499, 35, 420, true}, {499, 35, 45, false}, {499, 45, 45, true}, {300, 45, 45, false},
    };
    for (const Cas& k : cas) {
        const std::vector<MotPhrase*> l = Phrase({{.debut = 0, .categorie = k.categorieMot}, {.debut = 1}});
        EXPECT_EQ(EstNoeudAdmettantAdjectif(Noeud(l[0], k.categorieArbre), Noeud(l[1], k.categorieO)), k.attendu)
            << k.categorieArbre << " " << k.categorieMot << " " << k.categorieO;
    }
    // Category 32 at the start without children.
    const std::vector<MotPhrase*> l = Phrase({{.debut = 0, .categorie = 32}, {.debut = 1}});
    EXPECT_TRUE(EstNoeudAdmettantAdjectif(Noeud(l[0]), Noeud(l[1])));
    const std::vector<MotPhrase*> m = Phrase({{.debut = 0}, {.debut = 1, .categorie = 32}, {.debut = 2}});
    EXPECT_FALSE(EstNoeudAdmettantAdjectif(Noeud(m[1]), Noeud(m[2])));
}

TEST_F(DecisionsComplements, TheComplementsOfFunctions23And30)
{
    // A left child of function 30 weighs 85 %; one of function 23 on the
    // right refuses; a node beginning with its head at the start weighs 75 %.
    const std::vector<MotPhrase*> l = Phrase({
        {.debut = 0, .categorie = 35, .forme = "tres"},
        {.debut = 1, .categorie = 51, .forme = "beau"},
        {.debut = 2, .categorie = 35, .forme = "vraiment"},
    });
    Frais();
    EXPECT_TRUE(PondereSelonComplements23_30(Attache(Noeud(l[1]), Noeud(l[0]), 30)));
    EXPECT_EQ(Poids(), 108);
    Frais();
    EXPECT_FALSE(PondereSelonComplements23_30(Attache(Noeud(l[1]), Noeud(l[2]), 23)));
    EXPECT_EQ(Poids(), 128);
    SArbre* debut = Noeud(Phrase({{.debut = 0, .categorie = 51}, {.debut = 1}})[0]);
    Frais();
    EXPECT_TRUE(PondereSelonComplements23_30(debut));
    EXPECT_EQ(Poids(), 96);
    // A left child of another function: the categories 473 and 364 pass.
    const std::vector<MotPhrase*> m = Phrase({{.debut = 0, .categorie = 35}, {.debut = 1, .categorie = 51}});
    EXPECT_TRUE(PondereSelonComplements23_30(Attache(Noeud(m[1], 473), Noeud(m[0]), 18)));
    EXPECT_FALSE(PondereSelonComplements23_30(Attache(Noeud(m[1]), Noeud(m[0]), 18)));

    const std::vector<MotPhrase*> c = Phrase({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 45}});
    EXPECT_FALSE(AComplementDroit248Ou87_436Ou206(Noeud(c[0])));
    EXPECT_TRUE(AComplementDroit248Ou87_436Ou206(Attache(Noeud(c[0]), Noeud(c[1]), 206)));
    EXPECT_TRUE(AComplementDroit248Ou87_436Ou206(Attache(Noeud(c[0]), Noeud(c[1], 436), 87)));
    EXPECT_FALSE(AComplementDroit248Ou87_436Ou206(Attache(Noeud(c[0]), Noeud(c[1], 437), 87)));
}

TEST_F(DecisionsComplements, ANounDeterminedForAnApposition)
{
    // A noun of trait 192 after an article of trait 1066; of trait 243 after
    // one of 1068; of 242 after one of 1072; a number of category 71 after a
    // masculine singular article weighs 90 % with `b`.
    struct Cas {
        std::vector<TraitLexie> nom, article;
        uint16_t categorieNom;
        bool b;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {{T(192)}, {T(1066)}, 45, true, true, 128}, {{T(243)}, {T(1068)}, 45, true, true, 128},
        {{T(242)}, {T(1072)}, 45, true, true, 128}, {{T(243)}, {T(1066)}, 45, true, false, 128},
        {{}, {T(1066)}, 71, true, true, 115},       {{}, {T(1066)}, 71, false, true, 128},
        {{}, {T(1064)}, 71, true, false, 128},
    };
    for (const Cas& k : cas) {
        const std::vector<MotPhrase*> l = Phrase({
            {.debut = 0, .categorie = 53, .traits = k.article, .genre = 1, .nombre = 1},
            {.debut = 1, .categorie = k.categorieNom, .traits = k.nom},
        });
        SArbre* n = Attache(Noeud(l[1]), Noeud(l[0]), 110);
        Frais();
        EXPECT_EQ(EstNomDeterminePourApposition(n, k.b), k.attendu) << k.categorieNom << " " << k.b;
        EXPECT_EQ(Poids(), k.poids) << k.categorieNom << " " << k.b;
    }
}

TEST_F(DecisionsComplements, AnAdverbRightAfterAPreposition)
{
    // The preposition O at 0 (trait 1058, or 1022 weighed by 85 % with
    // `b`), the adverb N of category 12 at 1.
    struct Cas {
        const char* quoi;
        LectureEcrite preposition, adverbe;
        bool b;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {"trait 1058", {.categorie = 5, .traits = {T(1058)}}, {.categorie = 12}, true, true, 128},
        {"trait 1022", {.categorie = 5, .traits = {T(1022)}}, {.categorie = 12}, true, true, 108},
        {"trait 1022 without b", {.categorie = 5, .traits = {T(1022)}}, {.categorie = 12}, false, true, 128},
        {"neither trait", {.categorie = 5}, {.categorie = 12}, true, false, 128},
        {"lexeme 108", {.categorie = 5, .lexie = 108, .traits = {T(1058)}}, {.categorie = 12}, true, false, 128},
        {"an adverb of category 35", {.categorie = 5, .traits = {T(1058)}}, {.categorie = 35}, true, false, 128},
    };
    for (const Cas& k : cas) {
        const std::vector<SArbre*> n = Feuilles({k.preposition, k.adverbe});
        Frais();
        EXPECT_EQ(EstAdverbeAdmisApresPreposition(n[1], n[0], k.b), k.attendu) << k.quoi;
        EXPECT_EQ(Poids(), k.poids) << k.quoi;
    }
    // Not contiguous: the adverb two tokens after the preposition.
    const std::vector<SArbre*> n =
        Feuilles({{.categorie = 5, .traits = {T(1058)}}, {.categorie = 45}, {.categorie = 12}});
    EXPECT_FALSE(EstAdverbeAdmisApresPreposition(n[2], n[0], false));
}

TEST_F(DecisionsComplements, ALoneProperNounAtTheEnd)
{
    struct Cas {
        const char* quoi;
        LectureEcrite nom;
        int32_t nbJetons;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"person", {.categorie = 68, .forme = "Paul", .sens = {{0, 1783}}}, 2, true},
        {"not at the end", {.categorie = 68, .forme = "Paul", .sens = {{0, 1783}}}, 3, false},
        {"no person or place trait", {.categorie = 68, .forme = "Paul"}, 2, false},
        {"trait 1212", {.categorie = 68, .forme = "Paul", .traits = {T(1212)}, .sens = {{0, 1783}}}, 2, false},
        {"degree 1", {.categorie = 68, .forme = "Paul", .sorte = 1, .sens = {{0, 1783}}}, 2, false},
    };
    for (const Cas& k : cas) {
        const std::vector<SArbre*> n = Feuilles({{.categorie = 151}, k.nom}, k.nbJetons);
        Frais()->nbJetons = k.nbJetons;
        EXPECT_EQ(EstNomPropreSeulEnFin(n[1]), k.attendu) << k.quoi;
    }
    // With another reading that may be a noun.
    const std::vector<MotPhrase*> l = Phrase({{.debut = 0, .categorie = 151},
                                              {.debut = 1, .categorie = 68, .forme = "Rose", .sens = {{0, 1783}}},
                                              {.debut = 1, .categorie = 45, .forme = "rose"}});
    Frais()->nbJetons = 2;
    EXPECT_FALSE(EstNomPropreSeulEnFin(Noeud(l[1])));
}

TEST_F(DecisionsComplements, AProperNounAloneAtTheEndAfterAVerbByTheVerbsLastNode)
{
    // « parle X … Paris »: a verb whose last node is X, a proper noun alone
    // at the end that does not touch the verb. A last node of category 4,
    // 68 or 53, or of the traits of the list, or read so over its span,
    // refuses; any other lets the complement through at 30 %.
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> dernier;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {"a plain noun", {{.debut = 1, .categorie = 45, .forme = "chat"}}, true, 38},
        {"a preposition 4", {{.debut = 1, .categorie = 4, .forme = "pour"}}, false, 128},
        {"a determiner", {{.debut = 1, .categorie = 53, .forme = "le"}}, false, 128},
        {"a noun of trait 1108", {{.debut = 1, .categorie = 45, .forme = "mot", .traits = {T(1108)}}}, false, 128},
        {"a preposition 6 read also as a determiner",
         {{.debut = 1, .categorie = 6, .forme = "de"}, {.debut = 1, .categorie = 53, .forme = "de"}},
         false,
         128},
        {"a preposition 6 read also as a noun",
         {{.debut = 1, .categorie = 6, .forme = "de"}, {.debut = 1, .categorie = 45, .forme = "de"}},
         true,
         38},
    };
    for (const Cas& k : cas) {
        std::vector<LectureEcrite> l = {{.debut = 0, .categorie = 151, .forme = "parle"}};
        l.insert(l.end(), k.dernier.begin(), k.dernier.end());
        l.push_back({.debut = 2, .categorie = 45});
        l.push_back({.debut = 3, .categorie = 68, .forme = "Paris", .sens = {{0, 1726}}});
        const std::vector<MotPhrase*> p = Phrase(l, 4);
        SArbre* verbe = Attache(Noeud(p[0]), Noeud(p[1]), 74);
        SArbre* nom = Noeud(p.back());
        Frais()->nbJetons = 4;
        EXPECT_EQ(EstComplementCirconstanciel(verbe, nom, false, false), k.attendu) << k.quoi;
        EXPECT_EQ(Poids(), k.poids) << k.quoi;
    }
}

TEST_F(DecisionsComplements, ANodeTakesAnAdjectiveThroughItsOwnCategory)
{
    // N a pronoun of category 109 without children, O an adverbial node of
    // 499 that takes it; with a determiner of class 583 N is refused.
    const std::vector<MotPhrase*> l = Phrase({{.debut = 0, .categorie = 109}, {.debut = 1, .categorie = 45}});
    SArbre* o = Noeud(l[1], 499);
    EXPECT_TRUE(EstAdjectifAdmisParNoeud(Noeud(l[0]), o, true));
    EXPECT_FALSE(EstAdjectifAdmisParNoeud(Noeud(l[0]), Noeud(l[1], 300), true));
    const std::vector<MotPhrase*> m =
        Phrase({{.debut = 0, .categorie = 69, .forme = "deux"}, {.debut = 1, .categorie = 45}, {.debut = 2}});
    SArbre* groupe = Attache(Noeud(m[1]), Noeud(m[0]), 110);
    ASSERT_TRUE(EstCategorieDeClasse(69, 583));
    EXPECT_FALSE(EstAdjectifAdmisParNoeud(groupe, Noeud(m[2], 499), true));
}

// Rule 8 of the particular attachments: Q of lexeme 150, 996 or 984, or
// with another reading of 150 or 996 over its span; P a noun of semantic
// trait 1862 whose determiner is of class 583; Q's determiner of trait 1066
// or 1068 in the plural. Every combination gets the answer it had when the
// tests of Q's lexemes came before those of P.
TEST_F(DecisionsComplements, TheRuleOfLexemes150And996KeepsItsAnswerForEveryCombination)
{
    const uint16_t classe583 = [] {
        for (int c = 0; c < kNbCategoriesClassees; ++c)
            if (EstCategorieDeClasse(c, 583)) return static_cast<uint16_t>(c);
        return uint16_t{0};
    }();
    ASSERT_NE(classe583, 0);
    ASSERT_FALSE(EstCategorieDeClasse(53, 583));
    // Rows: Q of lexeme 150, 996, 984, with another reading of 996, of none;
    // in each, Q's determiner of trait 1066, 1068, none, each plural then
    // singular; P's determiner of class 583 or not; P a noun or an
    // adjective; P of semantic trait 1862 or not. The rule answers for
    // both argument orders, the weight untouched.
    const char* attendus[] = {
        "11/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 11/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 ",
        "11/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 11/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 ",
        "11/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 11/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 ",
        "11/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 11/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 ",
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "
        "00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 00/128 "};
    std::vector<std::string> obtenus;
    for (int lexie : {150, 996, 984, 1, 0}) {
        std::string ligne;
        for (uint16_t trait : {1066, 1068, 0}) {
            for (uint16_t nombre : {2, 1}) {
                for (bool classe : {true, false}) {
                    for (uint16_t categorie : {45, 51}) {
                        for (bool sens : {true, false}) {
                            // lexie 1: another reading of 996 over Q's span;
                            // 0: a noun of no listed lexeme.
                            std::vector<LectureEcrite> l = {
                                {.debut = 0, .fin = 1, .categorie = 53, .nombre = nombre},
                                {.debut = 1,
                                 .fin = 2,
                                 .categorie = 45,
                                 .lexie = static_cast<uint16_t>(lexie > 1 ? lexie : 0)},
                                {.debut = 2, .fin = 3, .categorie = static_cast<uint16_t>(classe ? classe583 : 53)},
                                {.debut = 3, .fin = 4, .categorie = categorie},
                            };
                            if (trait != 0) l[0].traits = {T(trait)};
                            if (sens) l[3].sens = {S(0, 1862)};
                            if (lexie == 1) l.push_back({.debut = 1, .fin = 2, .categorie = 45, .lexie = 996});
                            const std::vector<MotPhrase*> m = Phrase(l, 5);
                            SArbre* q = Attache(Noeud(m[1]), Noeud(m[0]), fonction::determinant);
                            SArbre* p = Attache(Noeud(m[3]), Noeud(m[2]), fonction::determinant);
                            Frais();
                            const bool direct = EstComplementDeNomAdmis(q, p, true);
                            const bool inverse = EstComplementDeNomAdmis(p, q, false);
                            ligne +=
                                std::to_string(direct) + std::to_string(inverse) + "/" + std::to_string(Poids()) + " ";
                        }
                    }
                }
            }
        }
        obtenus.push_back(ligne);
    }
    ASSERT_EQ(obtenus.size(), std::size(attendus));
    for (std::size_t i = 0; i < obtenus.size(); ++i) EXPECT_EQ(obtenus[i], attendus[i]) << i;
}

}  // namespace
