// The shared pieces of the conditions that attach subjects and complements
// to verbs: the present verb whose subject is known lexeme 202, the weights
// of the right edge, the verb of 185 with its subject and adverb, and the
// attachment refused by marks.

#include "engine/predicates/ConditionsVerbales.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

// Builds small verb trees by hand and checks the conditions through their boolean answers and,
// where they weigh or mark, through what they leave in the current candidate. Nodes come from
// helpers inherited from TetesEssai; a table row pairs a tree with its expected result, and a loop
// runs the rows. Children are attached with a function number and, in Avec, a side: 1 for left, 2
// for right. The candidate is shared by the rows of a test, so the loops that check weights reset
// it before each call.
constexpr uint64_t kMarqueSujetDetache = uint64_t{1} << 33;

// Fills only the first field and the code; a trait that also needs a value, such as 442 further
// down, is written out in full.
TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code};
}

// The conditions take no candidate argument, so the fixture makes one analyser current and keeps a
// pointer to the candidate they will change. GoogleTest builds a new fixture for each test, so
// weights and marks do not carry over from one test to the next.
class ConditionsVerbales : public TetesEssai {
protected:
    ConditionsVerbales() : courant(&analyseur), candidat(DonneCandidatCourant()) { candidat->Reinitialise(); }

    // A present indicative verb of trait 2189 at token 1.
    SArbre* Present(int lexie = 0, uint16_t modes = 1, uint16_t temps = 1, uint16_t trait = 2189)
    {
        // The defaults give a verb that passes the mood, tense and trait checks, so a row
        // overrides just the value it wants refused. Token 1 leaves token 0 free for a subject.
        return N({.categorie = 151, .lexie = lexie, .traits = {T(trait)}, .debut = 1, .modes = modes, .temps = temps});
    }
    SArbre* Sujet202() { return N({.categorie = 108, .lexie = 202, .debut = 0}); }
    // The cooccurrence state of the node handles the relation bits.
    void Remplies(SArbre* n, uint16_t remplies)
    {
        // The state is made by copying an empty model with only the relation bits replaced. Both
        // objects are placed in the pool, like the tree that points to them, so nothing here
        // deletes them.
        auto* modele = new (&tas) SCoocs(nullptr, &tas);
        n->MetsCoocs(new (&tas) SCoocs(*modele, 0, 0, 0, remplies, 0, nullptr));
    }

    // Declaration order matters: members are initialised from top to bottom, and the candidate can
    // be fetched only once courant has made the analyser current. Destruction runs the other way,
    // so courant goes before the analyser it points to.
    Analyseur analyseur;
    Analyseur::Courant courant;
    CandidatArbre* candidat;
};

TEST_F(ConditionsVerbales, PresentVerbWithSubject202)
{
    // A null sujet makes the condition look for a 270 child of the verb itself. When a subject is
    // given, a 270 child already present refuses. In both forms a comma child (294) is tolerated
    // and a complement (74) is not.
    const struct {
        const char* quoi;
        SArbre* verbe;
        SArbre* sujet;
        bool attendu;
    } cas[] = {
        {"given subject, no child", Present(), Sujet202(), true},
        {"given subject, a complement child", Reel(Present(), F(45, 2), 74), Sujet202(), false},
        {"given subject, only a comma", Reel(Present(), F(184, 2), 294), Sujet202(), true},
        {"given subject, a subject child", Reel(Present(), F(108, 0), 270), Sujet202(), false},
        {"given subject not 202", Present(), N({.categorie = 108, .lexie = 250}), false},
        {"no trait 2189", Present(0, 1, 1, 2190), Sujet202(), false},
        {"conditional", Present(0, 4, 1), Sujet202(), false},
        {"imperfect", Present(0, 1, 2), Sujet202(), false},
        {"1134 outside commas", Present(1134), Sujet202(), false},
        {"not a verb", N({.categorie = 45, .traits = {T(2189)}, .modes = 1, .temps = 1}), Sujet202(), false},
        {"own subject 202 only", Avec(Present(), Sujet202(), 270, 1), nullptr, true},
        {"own subject 202 and a comma", Avec(Avec(Present(), F(184, 2), 294, 2), Sujet202(), 270, 1), nullptr, true},
        {"own subject 202 and a complement", Avec(Avec(Present(), F(45, 2), 74, 2), Sujet202(), 270, 1), nullptr,
         false},
        {"own subject not 202", Avec(Present(), N({.categorie = 108, .lexie = 250}), 270, 1), nullptr, false},
        {"no child, no subject", Present(), nullptr, false},
        {"no verb", nullptr, Sujet202(), false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(VerbePresentAvecSujetLexie202(c.verbe, c.sujet), c.attendu) << c.quoi;
        // With nothing read after the verb, the wider test answers alike.
        EXPECT_EQ(VerbeAvecSujetLexie202OuImperatif(c.verbe, c.sujet, true), c.attendu) << c.quoi;
    }
}

// The first-person plural imperative of 613 or 820: with a subject, one not
// headed by 249, 882 or 250; without one, nothing before it (no sentence
// here) reads as 249 after pronouns.
TEST_F(ConditionsVerbales, ImperativeFirstPersonPlural)
{
    // Number 2 with person 1 and mood 8 is the first-person plural imperative. No trait 2189 is
    // set, so these verbs cannot be accepted through the present-tense path; the row with mood 1
    // shows that by being refused.
    const auto Imperatif = [&](int lexie, uint16_t modes = 8) {
        return N({.categorie = 151, .lexie = lexie, .debut = 1, .nombre = 2, .personnes = 1, .modes = modes});
    };
    const struct {
        const char* quoi;
        SArbre* verbe;
        SArbre* sujet;
        bool attendu;
    } cas[] = {
        {"613 without subject", Imperatif(613), nullptr, true},
        {"820 without subject", Imperatif(820), nullptr, true},
        {"613 with a subject 202", Imperatif(613), Sujet202(), true},
        {"613 with a subject 249", Imperatif(613), N({.categorie = 108, .lexie = 249}), false},
        {"820 with a subject 882", Imperatif(820), N({.categorie = 108, .lexie = 882}), false},
        {"613 with a subject 250", Imperatif(613), N({.categorie = 108, .lexie = 250}), false},
        {"613 indicative", Imperatif(613, 1), nullptr, false},
        {"another lexeme", Imperatif(614), nullptr, false},
    };
    // Both values of the third argument must give the same answer, since these verbs have nothing
    // around them for it to change.
    for (const auto& c : cas)
        for (bool suite : {true, false})
            EXPECT_EQ(VerbeAvecSujetLexie202OuImperatif(c.verbe, c.sujet, suite), c.attendu) << c.quoi;
}

TEST_F(ConditionsVerbales, SubjectAlreadyMarkedDetachedOrNeedingCommas)
{
    // Second mark 0x200000000 accepts at once, whatever the verb.
    SArbre* marque = N({.categorie = 45});
    // This sets the state marks, a different word from the one MetsMarques fills. The node is of
    // category 45, not a verb, and has no subject, so only the mark can explain the acceptances
    // below.
    marque->MetsMarquesEtat(kMarqueSujetDetache);
    EXPECT_TRUE(VerbeAvecSujetLexie202EntreVirgules(marque, nullptr));
    EXPECT_TRUE(VerbeAvecSujetLexie202Detache(marque));
    // Accepting on a mark that is already there must not ask the candidate to add one.
    EXPECT_EQ(candidat->marquesEtatAAjouter, 0u);

    // A verb that needs a visible subject.
    EXPECT_FALSE(VerbeAvecSujetLexie202EntreVirgules(F(151, 1), Sujet202()));
    EXPECT_FALSE(VerbeAvecSujetLexie202Detache(F(151, 1)));
    EXPECT_FALSE(VerbeAvecSujetLexie202EnFin(F(151, 1)));
    // No comma around the subject: its mark 0x200000 is needed, and then a
    // comma after the verb or one before the subject.
    EXPECT_FALSE(VerbeAvecSujetLexie202EntreVirgules(Present(), Sujet202()));
    SArbre* sujetMarque = Sujet202();
    sujetMarque->MetsMarques(0x200000);
    SArbre* verbeMarque = Present();
    verbeMarque->MetsMarques(0x100000);
    // Marks on both nodes do not replace the comma: neither tree holds one, so the answer stays
    // false, and the refusal leaves no state mark to add.
    EXPECT_FALSE(VerbeAvecSujetLexie202EntreVirgules(verbeMarque, sujetMarque));
    EXPECT_EQ(candidat->marquesEtatAAjouter, 0u);
    EXPECT_FALSE(VerbeAvecSujetLexie202EntreVirgules(nullptr, Sujet202()));
    EXPECT_FALSE(VerbeAvecSujetLexie202Detache(nullptr));
    EXPECT_FALSE(VerbeAvecSujetLexie202EnFin(nullptr));
}

// False only with a child of function 35; the weights apply only when the
// last argument is set. The node's right edge is its right child.
TEST_F(ConditionsVerbales, WeightsOfTheRightEdge)
{
    // The marks go on the right child, not on the verb, because the edge is what is weighed. The
    // verb has no subject, which alone would give 108.
    const auto Bord = [&](uint64_t marques) {
        SArbre* fils = F(45, 2);
        fils->MetsMarques(marques);
        return Reel(F(151, 1), fils, 74);
    };
    // The subject follows the verb and so forms the right edge. It carries 0x100000, a mark that
    // lowers the weight elsewhere, but its own right child 39 keeps the weight at 128.
    const auto Sujet39 = [&]() {
        SArbre* sujet = F(108, 2);
        sujet->MetsMarques(0x100000);
        return Reel(F(151, 1), Reel(sujet, F(45, 3), 39), 270);
    };
    SArbre* cooc = F(151, 1);
    Remplies(cooc, 512);
    SArbre* coocEtMarques = Bord(0x100000);
    Remplies(coocEtMarques, 512);
    // 128 is the neutral weight. Marks and cooccurrence bit multiply: 32/128 is a quarter, 64/128
    // a half, and 128 x 1/4 x 1/2 = 16. The 108 of a bare verb is not multiplied in as well, or
    // the marked edge would give 108 x 1/4 = 27 instead of 32.
    const struct {
        const char* quoi;
        SArbre* noeud;
        bool avecComplement;
        uint8_t poids;
    } cas[] = {
        {"bare verb needing a subject", F(151, 1), false, 108},
        {"bare verb, with complement", F(151, 1), true, 128},
        {"verb of subject 202", Avec(Present(), Sujet202(), 270, 1), false, 128},
        {"discourse marks on the edge", Bord(0x100000), false, 32},
        {"discourse marks on the edge, with complement", Bord(0x8000000), true, 76},
        {"other marks on the edge", Bord(0x200000000), false, 108},
        {"edge subject with a right 39", Sujet39(), true, 128},
        {"cooccurrence bit 512", cooc, false, 64},
        {"cooccurrence bit 512, with complement", cooc, true, 64},
        {"marks and cooccurrence bit 512", coocEtMarques, false, 16},
    };
    for (const auto& c : cas) {
        for (bool applique : {true, false}) {
            // Weights are scaled from the candidate's present value, so without this reset a row
            // would start from the result of the one before. The reset value is the 128 expected
            // when applique is false.
            candidat->Reinitialise();
            EXPECT_TRUE(PondereSelonBordDroit(c.noeud, c.avecComplement, applique)) << c.quoi;
            EXPECT_EQ(candidat->facteurPoids, applique ? c.poids : 128) << c.quoi << " " << applique;
        }
    }
    // A child 35 refuses on either side. The edge also carries 0x100000, which would lower the
    // weight, so the 128 checked below shows that a refusal leaves the candidate unweighted.
    for (uint8_t sorte : {1, 2}) {
        for (bool avecComplement : {true, false}) {
            candidat->Reinitialise();
            EXPECT_FALSE(PondereSelonBordDroit(Avec(Bord(0x100000), F(68, 0), 35, sorte), avecComplement, true));
            EXPECT_EQ(candidat->facteurPoids, 128);
        }
    }
    EXPECT_FALSE(PondereSelonBordDroit(nullptr, false, true));
}

// The verb 185 (singular, present indicative of the third person) with its
// subject 200 (feminine, no child) right after the other node (301, word
// mark 2, at the sentence start), a left child 187 and an adverb 269.
TEST_F(ConditionsVerbales, Verb185WithSubjectAndAdverb269)
{
    // The defaults describe the accepted construction, and a row names only the fields it changes,
    // so a refusal can be traced to them. Designated initialisers must follow declaration order,
    // so a new field's place matters. Persons are bits, 4 being the third; marqueAutre is also a
    // bit field, word mark 2 being 1 << 2 = 4.
    struct Variante {
        uint16_t modes = 1, nombre = 1, personnes = 4, temps = 1;
        uint16_t genreSujet = 2;
        int lexieAutre = 301;
        uint8_t marqueAutre = 4;
        bool fils187 = true, adverbe = true;
        int debutSujet = 1;
    };
    // Tokens run from autre at 0 through subject 1, verb 2 and adverb 3, leaving 4 and 5 for the
    // determiner and the noun. The other node is not attached to the verb; it is handed back
    // through the pointer, which must not be null.
    const auto Construit = [&](const Variante& v, SArbre** autre, SArbre* nom = nullptr) {
        SArbre* n = N({.categorie = 151,
                       .lexie = 185,
                       .debut = 2,
                       .nombre = v.nombre,
                       .personnes = v.personnes,
                       .modes = v.modes,
                       .temps = v.temps});
        if (nom != nullptr) Avec(n, nom, 45, 2);
        if (v.adverbe) Avec(n, N({.categorie = 51, .lexie = 269, .debut = 3}), 24, 2);
        if (v.fils187) Avec(n, F(45, 0), 187, 1);
        Avec(n, N({.categorie = 108, .lexie = 200, .debut = v.debutSujet, .genre = v.genreSujet}), 270, 1);
        *autre = N({.categorie = 108, .lexie = v.lexieAutre, .debut = 0, .marquesMot = v.marqueAutre});
        return n;
    };
    // The person counts only in the present: person 1 alone is refused, but with tense 2 it is
    // accepted.
    const struct {
        const char* quoi;
        Variante v;
        bool attendu;
    } cas[] = {
        {"the construction", {}, true},
        {"conditional", {.modes = 4}, true},
        {"subjunctive", {.modes = 2}, false},
        {"plural", {.nombre = 2}, false},
        {"present of the first person", {.personnes = 1}, false},
        {"imperfect of the first person", {.personnes = 1, .temps = 2}, true},
        {"masculine subject", {.genreSujet = 1}, false},
        {"other node not 301", {.lexieAutre = 302}, false},
        {"other node without word mark 2", {.marqueAutre = 0}, false},
        {"no left child 187", {.fils187 = false}, false},
        {"no adverb 269", {.adverbe = false}, false},
        {"subject not right after the other node", {.debutSujet = 3}, false},
    };
    for (const auto& c : cas) {
        SArbre* autre = nullptr;
        SArbre* n = Construit(c.v, &autre);
        EXPECT_EQ(Lexie185AvecSujetEtComplement24Lexie269(n, autre, true), c.attendu) << c.quoi;
        // Without the early stop the noun 1100 and its determiner are needed.
        EXPECT_FALSE(Lexie185AvecSujetEtComplement24Lexie269(n, autre, false)) << c.quoi;
    }
    EXPECT_FALSE(Lexie185AvecSujetEtComplement24Lexie269(nullptr, F(), true));
    SArbre* autre = nullptr;
    EXPECT_FALSE(Lexie185AvecSujetEtComplement24Lexie269(Construit({}, &autre), nullptr, true));

    // The noun 1100 (node category 511) and its determiner: trait 1066 of
    // number 1, or trait 1072 with number 1, or trait 1072 with a 442 of 32.
    const struct {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint16_t nombre;
        bool attendu;
    } determinants[] = {
        {"1066 singular", {T(1066)}, 1, true},
        {"1072 singular", {T(1072)}, 1, true},
        {"1072 plural", {T(1072)}, 2, false},
        {"no trait", {}, 1, false},
    };
    // With the early stop off, the noun must be found among the verb's children, and its
    // determiner decides. Singular number alone is not enough, as the row without a trait shows.
    for (const auto& d : determinants) {
        SArbre* nom = N({.categorie = 45, .lexie = 1100, .debut = 5, .categorieArbre = 511});
        Avec(nom, N({.categorie = 53, .traits = d.traits, .debut = 4, .nombre = d.nombre}), 110, 1);
        SArbre* n = Construit({}, &autre, nom);
        EXPECT_EQ(Lexie185AvecSujetEtComplement24Lexie269(n, autre, false), d.attendu) << d.quoi;
    }
    // A plural determiner of trait 1072 whose trait 442 has the value 32
    // (read from the reading's morphology: 2704 + log2 32).
    for (const auto& [valeur, attendu] : {std::pair{2709, true}, std::pair{2705, false}}) {
        // Value 2709 stands for 1 << (2709 - 2704) = 32 and is accepted; 2705 gives 1 << 1 = 2 and
        // is refused. The determiner is plural, so trait 1072 cannot pass by its number and the
        // result rests on 442.
        auto* m = new (&tas) Mot_AvecMorpho();
        m->InitialiseAvecMorpho(4, 5, "des", "des", 3, 0, &Lexie(53, {T(1072), TraitLexie{0, 442, valeur}}), 3, 2);
        SArbre* nom = N({.categorie = 45, .lexie = 1100, .debut = 5, .categorieArbre = 511});
        Avec(nom, new (&tas) SArbre(m, &tas), 110, 1);
        EXPECT_EQ(Lexie185AvecSujetEtComplement24Lexie269(Construit({}, &autre, nom), autre, false), attendu) << valeur;
    }
}

// A verb whose subject precedes it, so that AccepteVerbeSelonSujet holds.
TEST_F(ConditionsVerbales, AttachmentRefusedByMarks)
{
    const auto Verbe = [&](uint64_t marques) {
        SArbre* n = Avec(F(151, 1), F(45, 0), 270, 1);
        n->MetsMarques(marques);
        return n;
    };
    // The third argument lifts the refusal of 0x4000 only; 0x1000, 0x10000 and 0x80000 refuse even
    // when it is set. Mark 0x800 accepts at a lower weight: 70 percent of 128 is 89.6, kept as 89.
    const struct {
        const char* quoi;
        uint64_t marques;
        bool avecMarque4000;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"no mark", 0, false, true, 128},
        {"mark 0x4000 without the third argument", 0x4000, false, false, 128},
        {"mark 0x4000 with the third argument", 0x4000, true, true, 128},
        {"mark 0x1000", 0x1000, true, false, 128},
        {"mark 0x10000", 0x10000, true, false, 128},
        {"mark 0x80000", 0x80000, true, false, 128},
        {"mark 0x800", 0x800, false, true, 89},
    };
    SArbre* autre = F(45, 3);
    for (const auto& c : cas) {
        candidat->Reinitialise();
        EXPECT_EQ(RattachementAdmisSansMarquesNiLexie185(Verbe(c.marques), autre, c.avecMarque4000, true), c.attendu)
            << c.quoi;
        EXPECT_EQ(candidat->facteurPoids, c.poids) << c.quoi;
    }
    // A left child 39 must carry 0x100000 or 0x200000.
    for (const uint64_t m : {uint64_t{0}, uint64_t{0x100000}, uint64_t{0x200000}}) {
        SArbre* f39 = F(45, 0);
        f39->MetsMarques(m);
        // The verb already has its left subject, so the marks on the child 39 alone decide. Both
        // non-zero values tried are admitted marks, which is why m != 0 gives the expected answer.
        EXPECT_EQ(RattachementAdmisSansMarquesNiLexie185(Avec(Verbe(0), f39, 39, 1), autre, false, true), m != 0);
    }
    // No subject and none of the exceptions: AccepteVerbeSelonSujet refuses.
    EXPECT_FALSE(RattachementAdmisSansMarquesNiLexie185(F(151, 1), autre, false, true));
    EXPECT_FALSE(RattachementAdmisSansMarquesNiLexie185(nullptr, autre, false, true));
}

// A verb of trait 1272-2057 with its complements; node category 284 stands
// for the subject when none follows the verb.
TEST_F(ConditionsVerbales, VerbOfTrait1272To2057WithComplements)
{
    // Category 284 is the default so that a row about another rule is not refused for lack of a
    // subject. With remplies at 0 the node gets no cooccurrence state from here, rather than one
    // with no bit set.
    const auto V = [&](uint16_t trait, uint16_t categorieArbre = 284, uint64_t marques = 0, uint16_t remplies = 0) {
        SArbre* n = N(
            {.categorie = 151, .traits = {T(trait)}, .debut = 1, .categorieArbre = categorieArbre, .marques = marques});
        if (remplies != 0) Remplies(n, remplies);
        return n;
    };
    const auto Pronom = [&](int debut) { return N({.categorie = 108, .debut = debut}); };
    // Verb 285 has none of the wanted traits itself; the answer comes from its right infinitive
    // (mood 16). The two trees differ in the infinitive's trait, 1272 against 1288.
    SArbre* infinitif = N({.categorie = 151, .traits = {T(1272)}, .debut = 2, .modes = 16});
    SArbre* sous285 = Avec(N({.categorie = 151, .lexie = 285, .debut = 1, .categorieArbre = 284}), infinitif, 74, 2);
    SArbre* sous285Simple = Avec(N({.categorie = 151, .lexie = 285, .debut = 1, .categorieArbre = 284}),
                                 N({.categorie = 151, .traits = {T(1288)}, .debut = 2, .modes = 16}), 74, 2);
    // State bits act by trait: 16 refuses 1272 but not 1278, which 8 refuses, while 1277 and 1279
    // pass here through bit 2 or mark 0x2. A subject after the verb is accepted at 76, 60 percent
    // of 128 rounded down.
    const struct {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"1272, category 284", V(1272), true, 128},
        {"1272, no subject and not 284", V(1272, 45), false, 128},
        {"1272, a subject after the verb", Avec(V(1272, 45), F(45, 2), 270, 2), true, 76},
        {"1272 with state bit 16", V(1272, 284, 0, 16), false, 128},
        {"1278 with state bit 8", V(1278, 284, 0, 8), false, 128},
        {"1278 with state bit 16", V(1278, 284, 0, 16), true, 128},
        {"1277 without state bit 2 nor mark 0x2", V(1277), false, 128},
        {"1277 with state bit 2", V(1277, 284, 0, 2), true, 128},
        {"1279 with mark 0x2", V(1279, 284, 0x2), true, 128},
        {"2057 without a left pronoun", V(2057), false, 128},
        {"2057 with a left pronoun 77", Avec(V(2057), Pronom(0), 77, 1), true, 128},
        {"left complement 74 not a pronoun", Avec(V(1272), F(45, 0), 74, 1), false, 128},
        {"left child of function 52", Avec(V(1272), Pronom(0), 52, 1), false, 128},
        {"left subject on a simple form", Avec(V(1272), Pronom(0), 270, 1), false, 128},
        // A left 57 (not ignorable) is outside the admitted functions,
        // whatever its category.
        {"left 57 of node category 35", Avec(V(1272), N({.categorie = 45, .categorieArbre = 35}), 57, 1), false, 128},
        {"no such trait", V(1288), false, 128},
        {"285 with an infinitive 74 of 1272", sous285, true, 128},
        {"285 with an infinitive 74 of none", sous285Simple, false, 128},
        {"a child 35", Avec(V(1272), F(68, 0), 35, 1), false, 128},
        {"not a verb", N({.categorie = 45, .traits = {T(1272)}, .categorieArbre = 284}), false, 128},
    };
    for (const auto& c : cas) {
        // The answer must not depend on applique; only the weight may, and refused trees keep 128
        // either way.
        for (bool applique : {true, false}) {
            candidat->Reinitialise();
            EXPECT_EQ(VerbeDeTraitParmi1272a2057AvecComplements(c.noeud, applique), c.attendu) << c.quoi;
            EXPECT_EQ(candidat->facteurPoids, applique ? c.poids : 128) << c.quoi;
        }
    }
    EXPECT_FALSE(VerbeDeTraitParmi1272a2057AvecComplements(nullptr, true));
}

}  // namespace
