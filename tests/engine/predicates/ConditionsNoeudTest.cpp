// The node condition codes, strict and relaxed, the tests on the links of
// a tree walk, and the detection of repeated words.

#include "engine/predicates/ConditionsNoeud.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MotsRepetes.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using noeuds_essai::Avec;
using noeuds_essai::Detection;
using noeuds_essai::NoeudQuiEchoue;

// Adds builders for words with a position, verbs with given masks and nodes joined by a rule. As
// in the trait tests, everything they make is placed in tas and lives as long as the fixture.
class ConditionsNoeud : public LecturesEssai {
protected:
    // Lexemes 285 and 767 are made known here because LinkTests later asks NoConnu for their
    // numbers.
    ConditionsNoeud() : LecturesEssai(LexiesConnuesNumerotees({285, 767})) {}

    // The start and end positions matter when nodes are joined: the word of a left child ends
    // where its head's word begins. The default lexeme number 7 stands for a word that is neither
    // 285 nor 767.
    MotMasques* M(uint16_t categorie, int debut, int fin, int32_t noLexie = 7)
    {
        MotMasques* m = Masques(categorie, {}, noLexie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        return m;
    }
    // Category 0 keeps the one the constructor gave the node, whereas the marks are always
    // written, 0 included.
    SArbre* F(Mot* m, uint16_t categorie = 0, uint64_t marques = 0)
    {
        auto* n = new (&tas) SArbre(m, &tas);
        if (categorie != 0) n->MetsCategorie(categorie);
        n->MetsMarques(marques);
        return n;
    }
    // A verb of the moods, tenses and persons given.
    SArbre* Verbe(uint16_t modes, uint16_t temps, uint16_t personnes = 4, uint64_t marques = 0)
    {
        // The masks combine by adding bits. Moods are 1 indicative, 2 subjunctive, 4 conditional,
        // 8 imperative, 16 infinitive and 32 present participle; tenses are 1 present, 2
        // imperfect, 4 future and 8 simple past. Mood 20 is therefore infinitive plus conditional.
        MotMasques* m = M(151, 0, 1);
        m->modes = modes;
        m->temps = temps;
        m->personnes = personnes;
        return F(m, 0, marques);
    }
    // The head with a dependant, through the rule's own construction (a
    // child of function 47 makes a compound form).
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction, uint16_t categorie = 0)
    {
        // The new node takes its category from the shared current candidate, not from an argument,
        // so the candidate must be filled in before the construction.
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        // With no category given, the result keeps that of its head, as a verb with its auxiliary
        // does.
        c->categorie = categorie != 0 ? categorie : tete->DonneCategorie();
        auto* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        // Cleared again so that the next node built in the test does not pick up this category.
        c->Reinitialise();
        return n;
    }
};

// Codes whose answer depends only on the node: strict and relaxed.
TEST_F(ConditionsNoeud, CodesOnTheNodeStrictAndRelaxed)
{
    // The two subject nodes differ only in the side of the child with function 270: side 2 places
    // it right of the verb, side 1 left. Strict 2585 accepts the first alone.
    SArbre* sujetDroit = Avec(tas, F(M(151, 0, 1)), F(M(45, 1, 2)), 270, 2);
    SArbre* sujetGauche = Avec(tas, F(M(151, 1, 2)), F(M(45, 0, 1)), 270, 1);
    SArbre* avec245 = Avec(tas, F(M(151, 0, 1)), F(M(45, 1, 2)), 245, 2);
    SArbre* participe = F(M(205, 0, 1));
    // Joining through function 47 is what makes the form compound. Codes 2578 and 2579 are
    // opposites on it: strict 2578 wants the compound form, strict 2579 the simple one.
    SArbre* compose = Lie(F(M(205, 1, 2)), F(M(206, 0, 1)), 47);
    SArbre* nu = F(M(151, 0, 1));
    // Relaxed is not the same as always true: 2575 with mark 0x2 fails both ways. Some mood codes
    // want the mood alone and others accept it among several: 33 (32 + 1) fails 2584, while 9 (8 +
    // 1) passes 2582.
    const struct {
        const char* quoi;
        SArbre* noeud;
        uint16_t code;
        bool strict, relache;
    } cas[] = {
        {"2585 with a right subject", sujetDroit, 2585, true, true},
        {"2585 without a right subject", sujetGauche, 2585, false, true},
        {"2573 with a child 245", avec245, 2573, true, true},
        {"2573 without one", nu, 2573, false, true},
        {"2574 with mark 0x800", F(M(151, 0, 1), 0, 0x800), 2574, true, true},
        {"2574 with mark 0x4000", F(M(151, 0, 1), 0, 0x4000), 2574, true, true},
        {"2574 with mark 0x2000 only", F(M(151, 0, 1), 0, 0x2000), 2574, false, true},
        {"2575 without mark 0x2", nu, 2575, true, true},
        {"2575 with mark 0x2", F(M(151, 0, 1), 0, 0x2), 2575, false, false},
        {"2576 without marks", nu, 2576, false, true},
        {"2576 with mark 0x1 only", F(M(151, 0, 1), 0, 0x1), 2576, false, false},
        {"2576 with marks 0x3", F(M(151, 0, 1), 0, 0x3), 2576, true, true},
        {"2577 with marks 0x1 and 0x100", F(M(151, 0, 1), 0, 0x103), 2577, true, true},
        {"2577 with mark 0x1 without 0x2", F(M(151, 0, 1), 0, 0x101), 2577, false, false},
        {"2578 a past participle, simple form", participe, 2578, false, true},
        {"2578 a compound form", compose, 2578, true, true},
        {"2578 a verb, simple form", nu, 2578, false, false},
        {"2579 a past participle, simple form", participe, 2579, true, true},
        {"2579 a compound form", compose, 2579, false, false},
        {"2579 a verb, compound form", Lie(F(M(151, 1, 2)), F(M(206, 0, 1)), 47), 2579, false, true},
        {"2580 an infinitive", Verbe(16, 0), 2580, true, true},
        {"2580 an indicative", Verbe(1, 1), 2580, false, false},
        {"2580 a past participle", participe, 2580, false, true},
        {"2581 a conditional", Verbe(4, 1), 2581, true, true},
        {"2581 infinitive and conditional", Verbe(20, 1), 2581, false, false},
        {"2582 an imperative among others", Verbe(9, 1), 2582, true, true},
        {"2583 an imperative of the second person", Verbe(8, 1, 2), 2583, true, true},
        {"2583 an imperative of the first person", Verbe(8, 1, 1), 2583, false, false},
        {"2584 a present participle", Verbe(32, 0), 2584, true, true},
        {"2584 a present participle among others", Verbe(33, 0), 2584, false, false},
        {"2599 without marks 0x180", nu, 2599, true, true},
        {"2599 with mark 0x80", F(M(151, 0, 1), 0, 0x80), 2599, false, true},
        {"2600 indicative present", Verbe(1, 1), 2600, true, true},
        {"2600 indicative imperfect", Verbe(1, 2), 2600, true, true},
        {"2600 indicative present with mark 0x100", Verbe(1, 1, 4, 0x100), 2600, false, true},
        {"2600 indicative future", Verbe(1, 4), 2600, false, false},
        {"2600 subjunctive present", Verbe(2, 1), 2600, false, false},
        {"2601 indicative simple past", Verbe(1, 8), 2601, true, true},
        {"2601 subjunctive imperfect", Verbe(2, 2), 2601, true, true},
        {"2601 subjunctive present", Verbe(2, 1), 2601, false, false},
        {"2601 conditional", Verbe(4, 8), 2601, false, false},
        {"2602 indicative imperfect", Verbe(1, 2), 2602, true, true},
        {"2602 indicative imperfect and present", Verbe(1, 3), 2602, false, false},
    };
    // Each node is judged twice, strict first, so a strict evaluation that changed the node would
    // show in the relaxed answer. No link is passed, because these codes need only the node.
    for (const auto& c : cas) {
        EXPECT_EQ(SatisfaitConditionNoeud(c.noeud, nullptr, c.code, false), c.strict) << c.quoi << " (strict)";
        EXPECT_EQ(SatisfaitConditionNoeud(c.noeud, nullptr, c.code, true), c.relache) << c.quoi << " (relaxed)";
    }
}

// Codes without a test, and codes outside the range, are satisfied; no
// node satisfies nothing.
TEST_F(ConditionsNoeud, CodesWithoutATestAreSatisfied)
{
    SArbre* nu = F(M(151, 0, 1));
    // The first five codes lie within the range but have no test. The others surround it, with
    // 2570 and 2603 just outside each end and 65535 the largest value the type holds.
    for (uint16_t code : {2586, 2588, 2590, 2595, 2598, 0, 1, 2570, 2603, 65535}) {
        EXPECT_TRUE(SatisfaitConditionNoeud(nu, nullptr, code, false)) << code;
        EXPECT_TRUE(SatisfaitConditionNoeud(nu, nullptr, code, true)) << code;
    }
    // The null check comes before the choice of code: 2590 holds for every real node here but not
    // for a missing one.
    for (uint16_t code : {2571, 2585, 2590})
        for (bool relache : {false, true}) EXPECT_FALSE(SatisfaitConditionNoeud(nullptr, nullptr, code, relache));
    EXPECT_FALSE(SatisfaitConditionMaillon(2590, nullptr));
}

// Code 2587 strict marks the node that has a child of function 187, and a
// second evaluation finds the mark already set.
TEST_F(ConditionsNoeud, Code2587MarksTheNodeWithAChild187)
{
    // The relaxed call must come first. Once the strict call has set 0x400, the check that relaxed
    // writes nothing could no longer succeed.
    SArbre* noeud = Avec(tas, F(M(151, 1, 2)), F(M(5, 0, 1)), 187, 1);
    EXPECT_TRUE(SatisfaitConditionNoeud(noeud, nullptr, 2587, true));
    EXPECT_EQ(noeud->DonneMarques() & 0x400, 0u) << "relaxed writes nothing";
    EXPECT_TRUE(SatisfaitConditionNoeud(noeud, nullptr, 2587, false));
    EXPECT_NE(noeud->DonneMarques() & 0x400, 0u);
    EXPECT_TRUE(SatisfaitConditionNoeud(noeud, nullptr, 2587, false));
    EXPECT_NE(noeud->DonneMarques() & 0x400, 0u);
    // Without the child the strict code fails and leaves no mark, so 0x400 appears only together
    // with a satisfied condition.
    SArbre* sans = F(M(151, 0, 1));
    EXPECT_FALSE(SatisfaitConditionNoeud(sans, nullptr, 2587, false));
    EXPECT_EQ(sans->DonneMarques() & 0x400, 0u);
}

// Codes 2571 and 2572 look for the marks 0x180 on the node and up its chain
// (the link's own node is the node itself); without them 2572 signals the
// missing negation (detection 87, unless tolerated) and holds.
TEST_F(ConditionsNoeud, Codes2571And2572ReadTheChainOfLinks)
{
    InstallePredicats();
    // Declared before the analyser, so it is destroyed after it: the Analex holds a pointer to
    // these settings, not a copy made here.
    _Reglages reglages;
    MetsReglagesParDefaut(reglages);
    Analyseur analyseur;
    analyseur.Initialise();
    ASSERT_NE(analyseur.DonneAnalex(), nullptr);
    analyseur.DonneAnalex()->MetsReglages(&reglages);
    // Declared after the analyser and so destroyed before it; the current-analyser scope ends
    // while the object it points to still exists.
    Analyseur::Courant courant(&analyseur);

    // 0x100 is one of the two bits of 0x180 (0x100 + 0x80), and one bit is enough for the codes
    // below.
    SArbre* racine = F(M(151, 0, 1), 0, 0x100);
    SArbre* milieu = F(M(151, 1, 2));
    // Links are built from the root down, each holding the address of the one above. They are
    // locals, so every link must stay in scope as long as a lower one is used. The fields are
    // parent, node, function and entry marks.
    const MaillonParcours haut{nullptr, racine, 0, 0};
    const MaillonParcours entre{&haut, milieu, 52, 0};
    // Marked root above: both hold, nothing raised.
    SArbre* noeud = F(M(35, 2, 3));
    const MaillonParcours bas{&entre, noeud, 52, 0};
    EXPECT_TRUE(SatisfaitConditionNoeud(noeud, &bas, 2571, false));
    EXPECT_TRUE(SatisfaitConditionNoeud(noeud, &bas, 2572, false));
    EXPECT_TRUE(SatisfaitConditionMaillon(2571, &bas));
    // Detections are looked for in list 1 of the head word, where the missing negation is raised;
    // null means that nothing was signalled.
    EXPECT_EQ(Detection(noeud->DonneNoyau(), 1), nullptr);
    // The node's own mark 0x80 without a chain.
    EXPECT_TRUE(SatisfaitConditionNoeud(F(M(35, 2, 3), 0, 0x80), nullptr, 2571, false));

    // Both settings run the same calls. The tolerance changes only whether a detection is raised,
    // never the answer.
    for (uint8_t tolere : {0, 1}) {
        reglages.tolerances.tolereNeManquant = tolere;
        // 0x200 lies outside 0x180, so the chain carries a mark and yet does not satisfy 2571.
        // This catches a test that would accept any mark at all.
        SArbre* haut2 = F(M(151, 0, 1), 0, 0x200);
        // A new node for each pass, since a detection raised on a word stays there and would spoil
        // the null checks of the next pass.
        SArbre* seul = F(M(35, 1, 2));
        const MaillonParcours h{nullptr, haut2, 0, 0};
        const MaillonParcours b{&h, seul, 52, 0};
        // The order matters: the calls that must raise nothing come first, and strict 2572, which
        // may raise, comes last. Each null check is then about the calls made so far.
        EXPECT_FALSE(SatisfaitConditionNoeud(seul, &b, 2571, false));
        EXPECT_TRUE(SatisfaitConditionNoeud(seul, &b, 2571, true));
        EXPECT_EQ(Detection(seul->DonneNoyau(), 1), nullptr) << "2571 raises nothing";
        EXPECT_TRUE(SatisfaitConditionNoeud(seul, &b, 2572, true));
        EXPECT_EQ(Detection(seul->DonneNoyau(), 1), nullptr) << "relaxed 2572 raises nothing";
        EXPECT_TRUE(SatisfaitConditionNoeud(seul, &b, 2572, false));
        const typDetection* d = Detection(seul->DonneNoyau(), 1);
        if (tolere != 0) {
            EXPECT_EQ(d, nullptr);
        } else {
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->monNoDetection, 87);
        }
        // A null link: the node alone.
        SArbre* isole = F(M(35, 1, 2));
        EXPECT_FALSE(SatisfaitConditionNoeud(isole, nullptr, 2571, false));
        EXPECT_TRUE(SatisfaitConditionNoeud(isole, nullptr, 2572, false));
        // A node without a chain follows the same rule: the detection is there exactly when the
        // tolerance is off.
        EXPECT_EQ(Detection(isole->DonneNoyau(), 1) != nullptr, tolere == 0);
    }
    // Code 2577 with marks 0x2 (strict) and none of 0x180: signals, holds.
    reglages.tolerances.tolereNeManquant = 0;
    // The loop ends with the tolerance on, so it is switched off just before this node is made.
    // Mark 0x2 meets strict 2577 because 0x1 is absent, and 0x2 & 0x180 is 0, which leads to the
    // signal.
    SArbre* n2577 = F(M(35, 1, 2), 0, 0x2);
    EXPECT_TRUE(SatisfaitConditionNoeud(n2577, nullptr, 2577, false));
    ASSERT_NE(Detection(n2577->DonneNoyau(), 1), nullptr);
    EXPECT_EQ(Detection(n2577->DonneNoyau(), 1)->monNoDetection, 87);
    // Detaches the settings from the Analex before the local object goes out of scope.
    analyseur.DonneAnalex()->MetsReglages(nullptr);
}

// Each node gets a different bit, so the mask that is found tells which links were read.
TEST_F(ConditionsNoeud, ChainOfLinksHasMarksStopsAtTheRoot)
{
    SArbre* racine = F(M(151, 0, 1), 0, 0x10);
    SArbre* milieu = F(M(151, 1, 2), 0, 0x4);
    SArbre* bas = F(M(151, 2, 3), 0, 0x1);
    const MaillonParcours l1{nullptr, racine, 0, 0};
    const MaillonParcours l2{&l1, milieu, 52, 0};
    const MaillonParcours l3{&l2, bas, 52, 0};
    EXPECT_TRUE(MaillonsOntMarques(&l3, 0x1));
    EXPECT_TRUE(MaillonsOntMarques(&l3, 0x10));
    // No single node carries both bits of 0x14: milieu has 0x4 and racine 0x10. The mask therefore
    // need not be found whole on one node.
    EXPECT_TRUE(MaillonsOntMarques(&l2, 0x14));
    EXPECT_FALSE(MaillonsOntMarques(&l2, 0x1)) << "links below are not read";
    EXPECT_FALSE(MaillonsOntMarques(&l3, 0x8));
    // Even with every bit asked for, an empty chain has no mark to offer.
    EXPECT_FALSE(MaillonsOntMarques(nullptr, ~0ull));
    // A link may have no node. The walk must get past bas, which lacks 0x10, and reach this link
    // without reading marks through the null pointer.
    const MaillonParcours sansNoeud{nullptr, nullptr, 0, 0};
    const MaillonParcours sous{&sansNoeud, bas, 52, 0};
    EXPECT_FALSE(MaillonsOntMarques(&sous, 0x10));
}

TEST_F(ConditionsNoeud, LinkTests)
{
    SArbre* feuille = F(M(45, 0, 1));
    // A null parent link is what makes a link the root; the same leaf under another link is
    // refused.
    const MaillonParcours racine{nullptr, feuille, 0, 0};
    const MaillonParcours fils{&racine, feuille, 52, 0};
    EXPECT_TRUE(EstFeuilleRacineSansAutreLecture(&racine));
    EXPECT_FALSE(EstFeuilleRacineSansAutreLecture(&fils)) << "not the root";
    SArbre* avecFils = Avec(tas, F(M(45, 1, 2)), F(M(53, 0, 1)), 110, 1);
    const MaillonParcours racine2{nullptr, avecFils, 0, 0};
    EXPECT_FALSE(EstFeuilleRacineSansAutreLecture(&racine2)) << "child entries";
    MotMasques* approx = M(45, 0, 1);
    // Initialised again with 1 as the sixth argument, the approximation byte. The node is
    // otherwise a childless root, so the refusal can come only from that byte.
    approx->Initialise(0, 1, "mot", "mot", 3, 1, &Lexie(45));
    const MaillonParcours racine3{nullptr, F(approx), 0, 0};
    EXPECT_FALSE(EstFeuilleRacineSansAutreLecture(&racine3)) << "approximation byte 1";
    EXPECT_FALSE(EstFeuilleRacineSansAutreLecture(nullptr));

    // Marked entry or marked child.
    const MaillonParcours marque{&racine, feuille, 52, 0x1};
    EXPECT_TRUE(MaillonOuFilsMarque(feuille, &marque));
    EXPECT_FALSE(MaillonOuFilsMarque(feuille, &fils));
    EXPECT_FALSE(MaillonOuFilsMarque(feuille, nullptr));
    // A marked link does not make up for a missing node, just as a node without a link is refused
    // above.
    EXPECT_FALSE(MaillonOuFilsMarque(nullptr, &marque));

    // Functions 74 and 76 under lexeme 285 or 767 of category 283 or 284
    // (now, or when the parent was built).
    const struct {
        const char* quoi;
        uint16_t fonction;
        int lexie;
        uint16_t categorie;
        bool attendu;
    } cas[] = {
        {"74 under 285 of 283", 74, 285, 283, true},  {"76 under 767 of 284", 76, 767, 284, true},
        {"75 under 285 of 283", 75, 285, 283, false}, {"74 under another lexeme", 74, 0, 283, false},
        {"74 under 285 of 282", 74, 285, 282, false},
    };
    for (const auto& c : cas) {
        // Lexeme 0 in a row means the default number 7 rather than a lookup, which gives a parent
        // of the right category but the wrong lexeme.
        SArbre* parent = F(M(45, 0, 1, c.lexie != 0 ? NoConnu(c.lexie) : 7), c.categorie);
        const MaillonParcours haut{nullptr, parent, 0, 0};
        // The function comes from the lower link, while lexeme and category come from the node of
        // the link above. Each failing row breaks just one of these: function 75, another lexeme,
        // or category 282.
        const MaillonParcours bas{&haut, feuille, c.fonction, 0};
        EXPECT_EQ(MaillonFonction74Ou76SousLexie285Ou767(&bas), c.attendu) << c.quoi;
    }
    // The category the parent had before it was built into category 400.
    for (uint16_t avant : {283, 282}) {
        // The head has category 283 or 282 and the joined node 400. Only the earlier category
        // differs between the passes, so the answer must come from it.
        SArbre* parent = Lie(F(M(45, 0, 1, NoConnu(285)), avant), F(M(51, 1, 2)), 137, 400);
        // Makes sure that the category really changed; otherwise the row for 283 would pass on the
        // current category and prove nothing about the earlier one.
        ASSERT_EQ(parent->DonneCategorie(), 400);
        const MaillonParcours haut{nullptr, parent, 0, 0};
        const MaillonParcours bas{&haut, feuille, 74, 0};
        EXPECT_EQ(MaillonFonction74Ou76SousLexie285Ou767(&bas), avant == 283) << avant;
    }
    // Function 74 is right but there is no parent to examine, so the answer is false rather than a
    // read through null.
    const MaillonParcours orphelin{nullptr, feuille, 74, 0};
    EXPECT_FALSE(MaillonFonction74Ou76SousLexie285Ou767(&orphelin));
    EXPECT_FALSE(MaillonFonction74Ou76SousLexie285Ou767(nullptr));
}

// Checks every field of the raised detection, since the function takes nothing but the node and
// must supply all these values itself.
TEST_F(ConditionsNoeud, RepeatedWordsRaiseDetection505)
{
    SArbre* noeud = F(M(10, 3, 4));
    SignaleMotsRepetes(noeud);
    const typDetection* d = Detection(noeud->DonneNoyau(), 0);
    // An ASSERT, not an EXPECT: the lines below read through d and must not run if it is null.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 26);
    EXPECT_EQ(d->maGravite, 0);
    EXPECT_EQ(d->monNoDetection, 505);
    EXPECT_EQ(d->maCategorie, 580);
    EXPECT_EQ(d->mesIndicateurs, 1);
    EXPECT_EQ(d->monOctetRegle, 0);
    // Wrapping both sides in std::string compares the text. Comparing the bare pointers would
    // compare addresses.
    EXPECT_EQ(std::string(d->monMessage), std::string("Ces mots semblent être répétés involontairement."_mr));
    EXPECT_EQ(Detection(noeud->DonneNoyau(), 1), nullptr) << "list 0 only";
    // A null node must simply be accepted, with nothing raised and nothing to check afterwards.
    SignaleMotsRepetes(nullptr);
}

// The message context is the function's own: the exception passes through
// and the context is released on the way (the sanitizer build sees no leak).
TEST_F(ConditionsNoeud, RepeatedWordsReleaseTheirContextWhenRaisingThrows)
{
    // Belongs to the test, so the text can still be read after the exception has ended the call
    // and the function's own context is gone.
    std::string message;
    auto* noeud = new (&tas) NoeudQuiEchoue(M(10, 3, 4), &tas);
    noeud->message = &message;
    EXPECT_THROW(SignaleMotsRepetes(noeud), std::runtime_error);
    // Shows that the failing node was reached with the finished message, so the exception came
    // from the raising step and not from an earlier one.
    EXPECT_EQ(message, std::string("Ces mots semblent être répétés involontairement."_mr));
}

}  // namespace
