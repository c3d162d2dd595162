/*
 * Runs the rules that decide which noun, clause or group a pronoun may stand for against small
 * hand-built syntax trees, and checks their answers and the points they take off a candidate's
 * score. A test makes nodes, hangs them under one another with a function number and a side, then
 * builds the chain of links from the root down to the pronoun, because most of these rules climb
 * that chain rather than the tree. Tree and chain are set up separately, so a function given to
 * one has to be repeated in the other. The score lives on the candidate and accumulates across
 * calls, which is why checks that read it start from a new candidate. Most tests are tables whose
 * rows differ from a base row in one or two values, so a failing row points at the condition that
 * moved.
 */
#include "engine/predicates/anaphore/DesignationAnaphore.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/SCoocs.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

#include "tests/engine/predicates/anaphore/ArbresAnaphoreEssai.h"

namespace {

using arbres_anaphore_essai::Decrit;
using tetes_essai::Tete;

constexpr uint64_t Bit(int n)
{
    // The 1 is widened before the shift because the attribute numbers used below go up to 62, past
    // what an int can hold; Bit(33), for instance, is 0x200000000. The argument must stay within 0
    // to 63, since a larger shift is undefined.
    return uint64_t{1} << n;
}

// Adds a small table runner to the tree-building fixture. The trees and candidates come from the
// base class; nothing is stored here, so the tests share no state through this class.
class DesignationAnaphoreTest : public ArbresAnaphoreEssai {
protected:
    // A case of a test: what it does and the answer expected.
    struct Cas {
        const char* quoi;
        // The check is held as a function so that filling the table asks nothing: the row's
        // candidate and call come into being when Verifie reaches the row. Rows that capture by
        // reference therefore need their locals alive until Verifie returns.
        std::function<bool()> essai;
        bool attendu;
    };
    // Runs the rows in table order, which matters when rows use the same node. A row that fails is
    // reported with its text and the following rows still run, because the check is EXPECT and not
    // ASSERT.
    static void Verifie(const std::vector<Cas>& cas)
    {
        for (const Cas& c : cas) EXPECT_EQ(c.essai(), c.attendu) << c.quoi;
    }
};

TEST_F(DesignationAnaphoreTest, ACandidateNeverDesignatesAVerbalNode)
{
    // The candidates below designate a noun at the verb's place: they start
    // where it starts in the same sentence, or stand on its very word.
    for (uint16_t categorie : {151, 45}) {
        // Start and sentence are the same for both categories, so the category alone explains why
        // 45 is designated and 151 is not.
        SArbre* x = N({.categorie = categorie, .debut = 3});
        // Doubles as the expected answer: true in the pass for category 45, false in the pass for
        // 151.
        const bool nom = categorie == 45;
        // Word 999 belongs to none of the nodes, so this candidate can match by its place alone:
        // start 3 in the same sentence. The next one is the reverse case, with the node's own word
        // but another start and an earlier sentence.
        Anaphore* ici = Candidat({.noMot = 999, .debut = 3});
        Anaphore* avant = Candidat({.de = x, .debut = 0, .distance = 1});
        // No link is passed in either mode, so the refusal of the verb cannot come from the chain
        // above it, nor depend on the quick mode.
        for (bool rapide : {false, true}) {
            EXPECT_EQ(CandidatDesigneNoeud(ici, x, rapide, nullptr), nom) << categorie << " " << rapide;
            EXPECT_EQ(CandidatDesigneNoeud(avant, x, rapide, nullptr), nom) << categorie << " " << rapide;
        }
    }
    // A noun whose recorded referent is a verb is not asked about that verb.
    SArbre* verbe = N({.categorie = 151, .debut = 5});
    SArbre* nom = N({.categorie = 45, .lexie = 40, .debut = 1});
    EXPECT_FALSE(CandidatDesigneNoeud(Candidat({.de = verbe, .debut = 5, .distance = 1}), verbe, true, nullptr));
    // A missing candidate or a missing node gives a plain false, so a caller may ask without
    // testing either first.
    EXPECT_FALSE(CandidatDesigneNoeud(nullptr, nom, true, nullptr));
    EXPECT_FALSE(CandidatDesigneNoeud(Candidat({.de = nom}), nullptr, true, nullptr));
}

TEST_F(DesignationAnaphoreTest, DesignationCases)
{
    SArbre* racine = N({.categorie = 151, .debut = 6});
    // The root's link has no parent link; it serves as the upper end of the chain for the rows
    // that ask with a link.
    const MaillonParcours* haut = Lien(nullptr, racine);
    // Makes a new candidate at every call and asks about x, with or without a link. The node is
    // placed under the verb by function 74 in the chain alone and is not hung on it in the tree,
    // so rows may use the same node again without changing the verb.
    const auto designe = [this, haut](Decrit d, SArbre* x, bool rapide, bool avecLien) {
        return CandidatDesigneNoeud(Candidat(d), x, rapide, avecLien ? Lien(haut, x, 74) : nullptr);
    };
    const auto nom = [this](int debut, int lexie = 30) { return N({.categorie = 45, .lexie = lexie, .debut = debut}); };
    // Builds a proper noun with the same trait 1370 as villeCandidate, so that the two are
    // comparable by label. A dependant of function 193 follows it: propre("Lyon", 3) has its name
    // at 3 and that dependant at 4.
    const auto propre = [this](const char* forme, int debut) {
        SArbre* n = N({.categorie = 68, .lexie = 50, .traits = {T(1370)}, .debut = debut, .forme = forme});
        return Avec(n, F(45, debut + 1), 193, 2);
    };
    // The referent is a noun of another lexeme and place than the pronoun (31 at 1, against 60 at
    // 4), so a match on the referent's word cannot be mistaken for one on the pronoun itself.
    const auto referent = [this, nom]() {
        SArbre* pronom = N({.categorie = 148, .lexie = 60, .debut = 4});
        pronom->MetsReferent(nom(1, 31));
        return pronom;
    };
    // Records on the noun a candidate of word 4242 from an earlier sentence. In the table a
    // candidate on the noun's own word is then refused, whereas the same kind of candidate is
    // accepted for `quatre`, which has nothing attached.
    const auto attache = [this, nom]() {
        SArbre* x = nom(2);
        x->DonneNoyau()->AttacheAnaphore(Candidat({.noMot = 4242, .debut = 0, .distance = 1}));
        return x;
    };
    SArbre* villeCandidate = N({.categorie = 68, .traits = {T(1370)}});
    SArbre* quatre = nom(4);
    SArbre* deux = nom(2);
    // The three nodes from here on feed the rows about attribute 8: a determiner of trait 1068 on
    // the left, then a complement of function 85 on the right, with `deux` as the bare noun to
    // compare them with.
    SArbre* avecDeterminant = Avec(nom(2), N({.categorie = 53, .traits = {T(1068)}, .debut = 1}), 110, 1);
    SArbre* avecComplement = Avec(nom(2), F(45, 3), 85, 2);
    SArbre* nombre = N({.categorie = 69, .lexie = 70, .debut = 2});
    SArbre* pluriel = N({.categorie = 45, .lexie = 32, .debut = 2, .nombre = 2});
    SArbre* plurielComplete = Avec(N({.categorie = 45, .lexie = 33, .debut = 2, .nombre = 2}), F(45, 3), 85, 2);
    SArbre* pronom148 = N({.categorie = 148, .lexie = 61, .debut = 2});
    SArbre* pronom148Seul = N({.categorie = 148, .lexie = 61, .debut = 2});
    // Made once, before the table: the helper returns a new pronoun at each call, and its row
    // needs the same one twice, as the node asked about and as the source of the referent's word.
    SArbre* referentiel = referent();
    SArbre* avecAttache = attache();
    // Read the rows in neighbouring pairs. A start equal to the node's settles the question within
    // one sentence: start 4 against `quatre` is accepted even for word 999. With bit 53 set, or
    // with distance 1, the start no longer counts and the word decides, so 999 is refused. The
    // later rows use the node's own word, so what refuses them is an attribute, the number or the
    // order. The masks are bit 3 (8), bit 4 (0x10) and bit 11 (0x800).
    Verifie({
        {"the same start in the same sentence",
         [&] { return designe({.noMot = 999, .debut = 4}, quatre, false, true); }, true},
        {"a special description at the sentence's start, which has no node",
         [&] { return designe({.drapeaux = 0x10, .noMot = 0, .debut = 0}, nom(0), false, true); }, false},
        {"a special description, quick", [&] { return designe({.drapeaux = 0x10}, nom(0), true, false); }, false},
        {"the same start but bit 53: the word decides",
         [&] { return designe({.drapeaux = Bit(53), .noMot = 999, .debut = 4}, quatre, false, true); }, false},
        {"the same start in an earlier sentence: the word decides",
         [&] { return designe({.noMot = 999, .debut = 4, .distance = 1}, quatre, true, false); }, false},
        {"an earlier sentence's mention of the word, quick",
         [&] { return designe({.de = quatre, .debut = 0, .distance = 1}, quatre, true, false); }, true},
        {"proper nouns: the label holds the node's form",
         [&] {
             // Node and candidate tree are two separate nodes; what joins them is the label, since
             // "la ville de Lyon" contains the form "Lyon".
             return designe({.de = villeCandidate, .texte = "la ville de Lyon", .arbre = villeCandidate},
                            propre("Lyon", 3), true, false);
         },
         true},
        {"proper nouns: the label lacks the node's form",
         [&] {
             // Same trees as the row above, but the label "Paris" does not contain "Lyon" and word
             // 999 offers no other way to match.
             return designe({.noMot = 999, .texte = "Paris", .arbre = villeCandidate}, propre("Lyon", 3), true, false);
         },
         false},
        {"the node's recorded referent stands for it",
         [&] {
             // The candidate takes the word of the referent, not of the pronoun. At distance 1 its
             // start cannot decide, so the answer comes through the recorded referent.
             return designe({.noMot = NoMot(referentiel->DonneReferent()), .distance = 1}, referentiel, true, false);
         },
         true},
        {"a candidate attached to the node's word, of another word",
         [&] { return designe({.de = avecAttache, .distance = 1}, avecAttache, true, false); }, false},
        {"two pronouns of category 148 of different sentences",
         [&] { return designe({.categorieMot = 148, .de = pronom148, .distance = 1}, pronom148, false, false); },
         false},
        {"the same pronoun where the candidate starts",
         [&] { return designe({.categorieMot = 148, .de = pronom148Seul, .debut = 2}, pronom148Seul, false, true); },
         true},
        {"the same word, no link", [&] { return designe({.de = deux, .distance = 1}, deux, false, false); }, true},
        {"two numbers (69) elsewhere",
         [&] {
             // The candidate stands on the number's own word and is still refused: for category 69
             // an equal word in another place is not enough.
             return designe({.drapeaux = 0x800, .categorieMot = 69, .de = nombre, .distance = 1}, nombre, false, true);
         },
         false},
        {"a determiner with trait 1068",
         [&] {
             // Goes with the two rows that follow: under the same bits 0x800 and 8, a determiner
             // of trait 1068 or a bare noun is accepted, a complement of function 85 is not.
             return designe({.drapeaux = 0x800 | 8, .de = avecDeterminant, .distance = 1}, avecDeterminant, false,
                            true);
         },
         true},
        {"attribute 8 and a complement 85 on the right",
         [&] {
             return designe({.drapeaux = 0x800 | 8, .de = avecComplement, .distance = 1}, avecComplement, false, true);
         },
         false},
        {"attribute 8 and no complement 85",
         [&] { return designe({.drapeaux = 0x800 | 8, .de = deux, .distance = 1}, deux, false, true); }, true},
        {"numbers that differ end the test for an earlier sentence's candidate",
         [&] { return designe({.drapeaux = 8, .de = plurielComplete, .distance = 1}, plurielComplete, false, true); },
         true},
        {"numbers that agree let attribute 8 decide",
         [&] {
             // The node is plural. With number 2 the candidate agrees, so the test goes on to
             // attribute 8, finds the complement of function 85 and refuses. The row above leaves
             // the number out, disagrees with the node and gets its true before that step is
             // reached.
             return designe({.drapeaux = 8, .de = plurielComplete, .distance = 1, .nombre = 2}, plurielComplete, false,
                            true);
         },
         false},
        {"numbers that differ, the node before the candidate",
         [&] { return designe({.de = pluriel, .debut = 4}, pluriel, false, true); }, true},
        {"numbers that differ, the node before the candidate, bits 54 and 45",
         [&] { return designe({.drapeaux = Bit(54) | Bit(45), .de = pluriel, .debut = 4}, pluriel, false, true); },
         false},
        {"the node before the candidate in its sentence, bit 45",
         [&] { return designe({.drapeaux = 0x800 | Bit(45), .de = deux, .debut = 4}, deux, false, true); }, false},
        {"the node before the candidate in its sentence, no bit 45",
         [&] { return designe({.drapeaux = 0x800, .de = deux, .debut = 4}, deux, false, true); }, true},
    });
}

TEST_F(DesignationAnaphoreTest, CoordinationBlockingOnlyForASingularNonFeminineObject)
{
    // The verb has trait 2090 and no dependant that settles the case; a
    // special description is then blocked outright.
    Antecedent proposition("une proposition");
    // Passing false keeps the candidate from owning its description, which is a local here; the
    // fixture's own candidates pass true for descriptions made on the heap. The description has to
    // be declared first, so that it outlives the candidate pointing to it.
    Anaphore c(&proposition, false, 0);
    struct Ligne {
        const char* quoi;
        uint16_t fonction;
        uint16_t genre, nombre;
        bool attendu;
    };
    // The first row is the one combination that blocks: function 74, gender 1, number 1. The
    // others change one value of it, and each change alone is enough to lift the blocking.
    for (const Ligne& l : std::vector<Ligne>{
             {"a masculine singular object", 74, 1, 1, true},
             {"a subject", 270, 1, 1, false},
             {"an indirect object", 77, 1, 1, false},
             {"a plural object", 74, 1, 2, false},
             {"a feminine object", 74, 2, 1, false},
         }) {
        SArbre* p = N({.categorie = 151, .traits = {T(2090)}, .debut = 1});
        SArbre* n = N({.categorie = 148, .debut = 0, .genre = l.genre, .nombre = l.nombre});
        Avec(p, n, l.fonction, 1);
        // The function is given a second time here because the link carries its own copy. Were it
        // to differ from the one used to attach the pronoun, tree and chain would describe two
        // different sentences.
        const MaillonParcours* lien = Lien(Lien(nullptr, p), n, l.fonction);
        EXPECT_EQ(BloqueParCoordination(lien, p, nullptr, &c), l.attendu) << l.quoi;
    }
    // Without the verb's trait or cooccurrence nothing blocks; without a
    // verb or a link, nothing either.
    SArbre* p = N({.categorie = 151, .debut = 1});
    // The pronoun has the values of the blocking row above; the verb without trait 2090 is what
    // turns the answer to false.
    SArbre* n = N({.categorie = 148, .genre = 1, .nombre = 1});
    const MaillonParcours* lien = Lien(Lien(nullptr, p), n, 74);
    EXPECT_FALSE(BloqueParCoordination(lien, p, nullptr, &c));
    EXPECT_FALSE(BloqueParCoordination(lien, nullptr, nullptr, &c));
    EXPECT_FALSE(BloqueParCoordination(nullptr, p, nullptr, &c));
}

TEST_F(DesignationAnaphoreTest, AFeminineObjectInACoordinationAboveLiftsTheBlocking)
{
    // Two coordinated verbs (0 and 2) share an infinitive (4) whose object
    // pronoun (3) is asked about; the second verb has an object pronoun of
    // its own (1), feminine or not.
    Antecedent proposition("une proposition");
    Anaphore c(&proposition, false, 0);
    struct Ligne {
        const char* quoi;
        uint16_t genreAutre;
        uint16_t trait;
        bool attendu;
    };
    // The first two rows differ in the gender of the second verb's own object: feminine lifts the
    // blocking. The third keeps that feminine object and adds trait 2089 to the infinitive, which
    // brings the blocking back.
    for (const Ligne& l : std::vector<Ligne>{
             {"another object, masculine", 1, 0, true},
             {"another object, feminine", 2, 0, false},
             {"another object, feminine, a verb of trait 2089", 2, 2089, true},
         }) {
        SArbre* second = N({.categorie = 151, .debut = 2});
        Avec(second, N({.categorie = 148, .debut = 1, .genre = l.genreAutre, .nombre = 1}), 74, 1);
        // The coordination node, not one of its two verbs, becomes the parent of the infinitive
        // below. That is what makes the infinitive shared, and why the rule has to look into the
        // coordinated verbs to find the other object.
        Coordonnant* r = noeuds_essai::Coordination(tas, N({.categorie = 151, .debut = 0}), F(167, 1), second);
        std::vector<TraitLexie> traits{T(2090)};
        // In the table 0 means no extra trait. It must not be pushed, or the verb would get a
        // trait numbered 0. Trait 2090 stays in all rows, as without it there would be no blocking
        // to lift.
        if (l.trait != 0) traits.push_back(T(l.trait));
        SArbre* p = N({.categorie = 151, .traits = traits, .debut = 4});
        SArbre* n = N({.categorie = 148, .debut = 3, .genre = 1, .nombre = 1});
        Avec(p, n, 74, 1);
        Avec(r, p, 76, 2);
        // Reads from the inside out: the coordination at the root, the infinitive under it by
        // function 76, the pronoun under the infinitive by 74.
        const MaillonParcours* lien = Lien(Lien(Lien(nullptr, r), p, 76), n, 74);
        EXPECT_EQ(BloqueParCoordination(lien, p, nullptr, &c), l.attendu) << l.quoi;
    }
}

TEST_F(DesignationAnaphoreTest, TheVerbAndItsClauseDecideTheBlocking)
{
    // Subject at 0, object pronoun at 1, verb at 2 (traits 2090 and the
    // row's), the verb at the root or in a relative clause of a noun.
    struct Ligne {
        const char* quoi;
        uint16_t categorieVerbe, genreVerbe;
        uint16_t trait;
        bool relative;
        uint16_t categorieCandidat;
        uint8_t genreCandidat;
        bool attendu;
    };
    // Being in a relative clause matters for a proper noun (68) and not for a common noun (45): of
    // the four rows that combine the two, just relative with 68 is not blocked. Trait 2088 on the
    // verb restores the blocking for that case. The last row leaves the clause aside: a verb of
    // category 205 and gender 2, placed after its object pronoun, is not blocked even in a main
    // clause.
    for (const Ligne& l : std::vector<Ligne>{
             {"a main clause, a noun", 151, 0, 0, false, 45, 1, true},
             {"a main clause, a proper noun", 151, 0, 0, false, 68, 1, true},
             {"a relative clause, a noun", 151, 0, 0, true, 45, 1, true},
             {"a relative clause, a proper noun", 151, 0, 0, true, 68, 1, false},
             {"a relative clause of a verb of trait 2088, a proper noun", 151, 0, 2088, true, 68, 1, true},
             {"a feminine participle after its object pronoun", 205, 2, 0, false, 45, 1, false},
         }) {
        std::vector<TraitLexie> traits{T(2090)};
        if (l.trait != 0) traits.push_back(T(l.trait));
        SArbre* p = N({.categorie = l.categorieVerbe, .traits = traits, .debut = 2, .genre = l.genreVerbe});
        SArbre* n = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1});
        Avec(p, N({.categorie = 45, .debut = 0}), 270, 1);
        Avec(p, n, 74, 1);
        // In the relative case one more link is put above the verb, with function 248 on the
        // verb's link. The noun exists in the chain alone; the verb is not hung on it in the tree,
        // so it is the chain that tells the two cases apart.
        const MaillonParcours* haut =
            l.relative ? Lien(Lien(nullptr, N({.categorie = 45, .debut = 0})), p, 248) : Lien(nullptr, p);
        const MaillonParcours* lien = Lien(haut, n, 74);
        // Word 999 and start 5 match nothing in the sentence, so the candidate's category and
        // gender are its only values that can weigh on the answer.
        Anaphore* c =
            Candidat({.categorieMot = l.categorieCandidat, .noMot = 999, .debut = 5, .genre = l.genreCandidat});
        EXPECT_EQ(BloqueParCoordination(lien, p, nullptr, c), l.attendu) << l.quoi;
    }
}

TEST_F(DesignationAnaphoreTest, ACandidateInsideTheFunction52ChildLoses30EvenWhenNotExcluded)
{
    // Object pronoun at token 0, verb at 1, its function-52 child over
    // tokens 2-6; the candidates lie inside that child.
    SArbre* p = N({.categorie = 151, .debut = 1});
    SArbre* n = N({.categorie = 148, .debut = 0, .genre = 1, .nombre = 1});
    // The second argument is the end of the span and is exclusive: start 2 and end 7 cover tokens
    // 2 to 6. The candidates at 3 to 5 lie inside it, the one at 8 to 9 outside.
    SArbre* s52 = Sur({.categorie = 45, .lexie = 80, .debut = 2}, 7);
    Avec(p, s52, 52, 2);
    Avec(p, n, 74, 1);
    const MaillonParcours* lien = Lien(Lien(nullptr, p), n, 74);

    Anaphore* dedans = Candidat({.noMot = 999, .debut = 3, .fin = 5});
    // The call has two separate effects, an answer and a change of score. Here the answer is false
    // and the score still drops from 0 to -30, so a caller cannot take false to mean that nothing
    // happened.
    EXPECT_FALSE(ExclutCoArgument(dedans, lien));
    EXPECT_EQ(dedans->score, -30);

    // The child itself (its word) is excluded, and loses the 30 as well.
    Anaphore* lui = Candidat({.de = s52, .debut = 3, .fin = 5});
    EXPECT_TRUE(ExclutCoArgument(lui, lien));
    EXPECT_EQ(lui->score, -30);

    // A candidate of an earlier sentence keeps its score.
    Anaphore* avant = Candidat({.noMot = 999, .debut = 3, .fin = 5, .distance = 1});
    EXPECT_FALSE(ExclutCoArgument(avant, lien));
    EXPECT_EQ(avant->score, 0);
    // So does one outside the child, and a subject pronoun's candidate
    // counts too.
    Anaphore* dehors = Candidat({.noMot = 999, .debut = 8, .fin = 9});
    EXPECT_FALSE(ExclutCoArgument(dehors, lien));
    EXPECT_EQ(dehors->score, 0);
    EXPECT_FALSE(ExclutCoArgument(nullptr, lien));
    EXPECT_FALSE(ExclutCoArgument(dedans, nullptr));

    // A child of the verb whose word has trait 2050 lifts both.
    Avec(p, N({.categorie = 35, .traits = {T(2050)}, .debut = 7}), 59, 2);
    Anaphore* libre = Candidat({.de = s52, .debut = 3, .fin = 5});
    EXPECT_FALSE(ExclutCoArgument(libre, lien));
    EXPECT_EQ(libre->score, 0);
}

TEST_F(DesignationAnaphoreTest, CoArgumentsOfThePronounAreExcluded)
{
    // Subject at token 0, verb at 1 (trait 2090 when `bloquant`), the
    // pronoun at 2 under the function given.
    struct Ligne {
        const char* quoi;
        uint16_t fonction, categoriePronom, genrePronom;
        bool bloquant;
        Decrit candidat;  // `de` = 1 puts it on the subject's word
        bool attendu;
    };
    // A marker compared by address and never put in the tree. The subject is made anew for every
    // row inside the loop, so the table cannot name it; a row that wants the candidate on the
    // subject's word points here, and the loop swaps in the real node.
    SArbre* marque = F();
    // The clause rows follow the same condition as BloqueParCoordination above: trait 2090 with a
    // masculine singular object. Where that function blocks, the clause is not excluded here; a
    // feminine object or a verb without the trait leaves it excluded. In the last three rows the
    // pronoun covers 2 to 3. A span of 2 to 4 goes round it and is excluded if bit 33 is set,
    // while an equal span of 2 to 3 is not, so the containment has to be strict.
    for (const Ligne& l : std::vector<Ligne>{
             {"an object pronoun and its verb's subject", 74, 148, 1, false, {.de = marque, .debut = 0}, true},
             {"the subject, from an earlier sentence",
              74,
              148,
              1,
              false,
              {.noMot = 999, .debut = 0, .distance = 1},
              false},
             {"a clause for a reflexive pronoun", 74, 113, 1, false, {.drapeaux = 0x10}, true},
             {"a clause for a feminine object pronoun", 74, 148, 2, true, {.drapeaux = 0x10}, true},
             {"a clause for an object the verb does not read as a clause", 74, 148, 1, false, {.drapeaux = 0x10}, true},
             {"a clause for an object the verb reads as a clause", 74, 148, 1, true, {.drapeaux = 0x10}, false},
             {"a candidate strictly around the pronoun, bit 33",
              74,
              148,
              1,
              false,
              {.drapeaux = Bit(33), .noMot = 999, .debut = 2, .fin = 4},
              true},
             {"a candidate on the pronoun's span, bit 33",
              74,
              148,
              1,
              false,
              {.drapeaux = Bit(33), .noMot = 999, .debut = 2, .fin = 3},
              false},
             {"a candidate around the pronoun without bit 33",
              74,
              148,
              1,
              false,
              {.noMot = 999, .debut = 2, .fin = 4},
              false},
         }) {
        std::vector<TraitLexie> traits;
        if (l.bloquant) traits.push_back(T(2090));
        SArbre* p = N({.categorie = 151, .traits = traits, .debut = 1});
        SArbre* sujet = N({.categorie = 45, .lexie = 30, .debut = 0, .genre = 1, .nombre = 1});
        SArbre* n = N({.categorie = l.categoriePronom, .debut = 2, .genre = l.genrePronom, .nombre = 1});
        Avec(p, n, l.fonction, 2);
        Avec(p, sujet, 270, 1);
        const MaillonParcours* lien = Lien(Lien(nullptr, p), n, l.fonction);
        Decrit d = l.candidat;
        // Works on a copy of the row's description, since the row is const. It must happen before
        // the candidate is built, or the candidate would stand on the marker's word instead of the
        // subject's.
        if (d.de == marque) d.de = sujet;
        EXPECT_EQ(ExclutCoArgument(Candidat(d), lien), l.attendu) << l.quoi;
    }
}

TEST_F(DesignationAnaphoreTest, TheVerbsOtherDependantsAreExcluded)
{
    // Pronoun at 1 under the row's function, verb at 2, a dependant of the
    // verb over tokens 3-5 (or 0 for a clause before the verb); the
    // candidate lies inside that dependant, or stands on its word.
    struct Ligne {
        const char* quoi;
        uint16_t fonctionPronom;
        uint16_t fonctionDependant;
        uint16_t categorieMot, categorieArbre;
        bool introduit;
        bool surSonMot;
        uint16_t fonctionCandidat;
        bool attendu;
    };
    // With a subject pronoun, function 57 on the candidate saves it when it lies inside the
    // object, but not when it stands on the object's very word: compare the second and third rows.
    // With an object pronoun, the group after the verb is excluded if it has an introducer and
    // kept if it has none.
    for (const Ligne& l : std::vector<Ligne>{
             {"a subject and the object's inside", 270, 74, 45, 0, false, false, 0, true},
             {"a subject and the object's inside, a candidate of function 57", 270, 74, 45, 0, false, false, 57, false},
             {"a subject and the object's word", 270, 74, 45, 0, false, true, 57, true},
             {"a subject and a pronoun object of category 108", 270, 74, 108, 0, false, true, 0, false},
             {"a subject and a clause of category 280 before the verb", 270, 57, 45, 280, false, false, 0, true},
             {"a subject and a clause of category 316 before the verb", 270, 57, 45, 316, false, false, 0, true},
             {"a subject and a group before the verb", 270, 57, 45, 45, false, false, 0, false},
             {"an object and an introduced group after it", 74, 57, 45, 0, true, true, 0, true},
             {"an object and a group after it without introducer", 74, 57, 45, 0, false, true, 0, false},
         }) {
        // The tree category also chooses the layout: 280, 316 and 45 put the dependant before the
        // verb over 0 to 1, and 0 leaves it after the verb. The row with 45 shows that the place
        // alone does not exclude; the group must be a clause of category 280 or 316.
        const bool avant = l.categorieArbre == 280 || l.categorieArbre == 316 || l.categorieArbre == 45;
        SArbre* p = N({.categorie = 151, .debut = 2});
        SArbre* n = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1});
        SArbre* x =
            Sur({.categorie = l.categorieMot, .lexie = 80, .debut = avant ? 0 : 4, .categorieArbre = l.categorieArbre},
                avant ? 1 : 6);
        if (l.introduit) Avec(x, N({.categorie = 5, .debut = 3}), 223, 1);
        // An introducer widens the group to token 3.
        if (!avant) x->MetsEtendue(3, 6);
        Avec(p, x, l.fonctionDependant, avant ? 1 : 2);
        Avec(p, n, l.fonctionPronom, 1);
        const MaillonParcours* lien = Lien(Lien(nullptr, p), n, l.fonctionPronom);
        // A candidate inside gets word 999, so that its span is all that can tie it to the
        // dependant: 5 to 6 within 3 to 6, or 0 to 1 on the whole group before the verb.
        Decrit d{.noMot = l.surSonMot ? NoMot(x) : 999,
                 .debut = avant ? 0 : 5,
                 .fin = avant ? 1 : 6,
                 .fonction = l.fonctionCandidat};
        EXPECT_EQ(ExclutCoArgument(Candidat(d), lien), l.attendu) << l.quoi;
    }
}

TEST_F(DesignationAnaphoreTest, TheSubjectsComplementIsExcludedWhenThePronounDisagreesWithIt)
{
    // Subject at 0 with a complement of function 85 at 1, object pronoun at
    // 2 (masculine singular), verb at 3; the candidate, of the previous
    // sentence, stands on the complement's word.
    struct Ligne {
        const char* quoi;
        uint16_t genreComplement;
        bool attendu;
        int32_t score;
    };
    // Exclusion and penalty are alternatives: a complement of the pronoun's own gender is kept and
    // loses 5 points, one of gender 2 is excluded and its score stays at 0. Checking the score in
    // both rows guards against a change that would do both.
    for (const Ligne& l : std::vector<Ligne>{
             {"a complement the pronoun agrees with: 5 points less", 1, false, -5},
             {"a complement the pronoun disagrees with", 2, true, 0},
         }) {
        SArbre* p = N({.categorie = 151, .debut = 3});
        SArbre* sujet = N({.categorie = 45, .lexie = 31, .debut = 0, .genre = 1, .nombre = 1});
        SArbre* h = Accordable({.categorie = 45, .lexie = 32, .debut = 1, .genre = l.genreComplement, .nombre = 1});
        Avec(sujet, h, 85, 2);
        SArbre* n = Accordable({.categorie = 148, .debut = 2, .genre = 1, .nombre = 1});
        Avec(p, n, 74, 1);
        Avec(p, sujet, 270, 1);
        const MaillonParcours* lien = Lien(Lien(nullptr, p), n, 74);
        // Distance 1 and start 5 keep the candidate from being found by its place in this
        // sentence; the complement's word is what ties it to the tree.
        Anaphore* c = Candidat({.de = h, .debut = 5, .fin = 6, .distance = 1});
        EXPECT_EQ(ExclutCoArgument(c, lien), l.attendu) << l.quoi;
        EXPECT_EQ(c->score, l.score) << l.quoi;
    }
}

TEST_F(DesignationAnaphoreTest, APronounInARelativeClauseDoesNotStandForTheNounItQualifies)
{
    // Verb at 0, its object noun at 1 with a relative clause (verb at 3,
    // subject at 2, the object pronoun at 4).
    struct Ligne {
        const char* quoi;
        bool surLeNom;
        uint64_t drapeaux;
        uint8_t nombre;
        bool attendu;
    };
    // The first row is the exclusion, and each of the others removes one of its conditions: number
    // 0 instead of 1, bit 35 set, or a word that is not the noun's.
    for (const Ligne& l : std::vector<Ligne>{
             {"the noun the clause qualifies", true, 0, 1, true},
             {"the same without number", true, 0, 0, false},
             {"the same with bit 35", true, Bit(35), 1, false},
             {"another noun", false, 0, 1, false},
         }) {
        SArbre* racine = N({.categorie = 151, .debut = 0});
        SArbre* nom = N({.categorie = 45, .lexie = 30, .debut = 1, .genre = 1, .nombre = 1});
        SArbre* relative = N({.categorie = 151, .debut = 3});
        SArbre* n = N({.categorie = 148, .debut = 4, .genre = 1, .nombre = 1});
        Avec(relative, n, 74, 2);
        Avec(relative, N({.categorie = 45, .lexie = 31, .debut = 2}), 270, 1);
        Avec(nom, relative, 248, 2);
        Avec(racine, nom, 74, 2);
        // The noun is two links above the pronoun, so the chain has to hold all four nodes. The
        // rule recognises the qualified noun by climbing from the pronoun to the verb of the
        // clause, whose link has function 248, and from there to the noun.
        const MaillonParcours* lien = Lien(Lien(Lien(Lien(nullptr, racine), nom, 74), relative, 248), n, 74);
        Anaphore* c = Candidat({.drapeaux = l.drapeaux,
                                .noMot = l.surLeNom ? NoMot(nom) : 999,
                                .debut = 9,
                                .fin = 10,
                                .nombre = l.nombre});
        EXPECT_EQ(ExclutCoArgument(c, lien), l.attendu) << l.quoi;
    }
}

TEST_F(DesignationAnaphoreTest, ADislocatedGroupStartsBeforeTheVerbsHead)
{
    struct Ligne {
        const char* quoi;
        int debutGroupe;
        uint16_t categorieGroupe;
        bool trouve;
    };
    // The start has to be strictly smaller than that of the verb's head, which is at 3: 0 is
    // found, 3 and 5 are not. Among groups at 0, the categories 303, 228 and 511 are found and 45
    // is not.
    for (const Ligne& l : std::vector<Ligne>{
             {"a group at the start", 0, 303, true},
             {"a group of category 228 before a verb", 0, 228, true},
             {"a group of category 511", 0, 511, true},
             {"a group at the verb's head", 3, 303, false},
             {"a group after the verb", 5, 303, false},
             {"a group of another category", 0, 45, false},
         }) {
        SArbre* p = N({.categorie = 151, .debut = 3});
        SArbre* d = N({.categorie = 45,
                       .lexie = 90,
                       .debut = l.debutGroupe,
                       .genre = 1,
                       .nombre = 1,
                       .categorieArbre = l.categorieGroupe});
        SArbre* n = N({.categorie = 148, .debut = 2, .genre = 1, .nombre = 1});
        // Keeps the side in step with the order of the words: a group starting at 5 hangs on the
        // right. The one at 3 stays on the left, so that in this row the start and not the side is
        // what rules it out.
        if (l.debutGroupe > 3)
            Avec(p, d, 129, 2);
        else
            Avec(p, d, 129, 1);
        Avec(p, n, 74, 1);
        const MaillonParcours* lien = Lien(Lien(nullptr, p), n, 74);
        // Compares pointers: the function must return the very group node of the tree, or null
        // when there is none.
        EXPECT_EQ(DonneGroupeDisloque(lien, true), l.trouve ? d : nullptr) << l.quoi;
    }
    // The root's own link has no parent: no group.
    SArbre* p = N({.categorie = 151, .debut = 3});
    Avec(p, N({.categorie = 45, .debut = 0, .categorieArbre = 303}), 129, 1);
    EXPECT_EQ(DonneGroupeDisloque(Lien(nullptr, p), true), nullptr);
    EXPECT_EQ(DonneGroupeDisloque(nullptr, false), nullptr);
}

TEST_F(DesignationAnaphoreTest, WhatKeepsAGroupFromBeingDislocated)
{
    // Group of category 303 at 0 under function 129, object pronoun at 2,
    // verb at 3; each row changes one thing.
    struct Variante {
        // The defaults describe a group that is found, as the first row checks. A row names just
        // the fields it changes, so a new condition can be added as a field whose default leaves
        // the other rows as they are.
        int lexieGroupe = 0;
        int traitDeterminant = 0;  // -1: a determiner without trait, 0: none
        uint16_t traitGroupe = 0, traitVerbe = 0;
        uint16_t categorieGroupe = 303, categorieVerbe = 151;
        uint64_t secondeMarqueVerbe = 0;
        bool sujetADroite = false;
    };
    struct Ligne {
        const char* quoi;
        Variante v;
        bool trouve;
    };
    // Two conditions count only in combination. Lexeme 696 hides the group when its determiner has
    // trait 1080 or 1064, not with another determiner. Trait 1272 on the verb does so with mark
    // 0x4000 and no determiner, or with a subject on the right; alone it changes nothing. Category
    // 228 needs a verb above it, while 303 is found under a noun as well.
    for (const Ligne& l : std::vector<Ligne>{
             {"the plain group", {}, true},
             {"known lexeme 696 with a determiner of trait 1080",
              {.lexieGroupe = 696, .traitDeterminant = 1080},
              false},
             {"known lexeme 696 with a determiner of trait 1064",
              {.lexieGroupe = 696, .traitDeterminant = 1064},
              false},
             {"known lexeme 696 with another determiner", {.lexieGroupe = 696, .traitDeterminant = -1}, true},
             {"a group of trait 346", {.traitGroupe = 346}, false},
             {"category 228 under a noun", {.categorieGroupe = 228, .categorieVerbe = 45}, false},
             {"category 303 under a noun", {.categorieVerbe = 45}, true},
             {"a verb of trait 1272 with second mark 0x4000, no determiner",
              {.traitVerbe = 1272, .secondeMarqueVerbe = 0x4000},
              false},
             {"the same with a determiner",
              {.traitDeterminant = -1, .traitVerbe = 1272, .secondeMarqueVerbe = 0x4000},
              true},
             {"a verb of trait 1272 with its subject on the right", {.traitVerbe = 1272, .sujetADroite = true}, false},
             {"a verb of trait 1272", {.traitVerbe = 1272}, true},
         }) {
        const Variante& v = l.v;
        std::vector<TraitLexie> traitsVerbe;
        if (v.traitVerbe != 0) traitsVerbe.push_back(T(v.traitVerbe));
        SArbre* p = N({.categorie = v.categorieVerbe, .traits = traitsVerbe, .debut = 3});
        p->MetsMarquesEtat(v.secondeMarqueVerbe);
        std::vector<TraitLexie> traitsGroupe;
        if (v.traitGroupe != 0) traitsGroupe.push_back(T(v.traitGroupe));
        SArbre* d = N({.categorie = 45,
                       .lexie = v.lexieGroupe,
                       .traits = traitsGroupe,
                       .debut = 1,
                       .categorieArbre = v.categorieGroupe});
        // The head noun is at 1, but the group is made to cover 0 to 2 in every row, determiner or
        // not. Its start thus stays before the verb's, and the determiner rows do not change the
        // span by the way.
        d->MetsEtendue(0, 2);
        if (v.traitDeterminant != 0) {
            std::vector<TraitLexie> traits;
            // A value of -1 gets this far and adds no trait, which gives a determiner that is
            // present but unmarked. That is a different case from 0, where no determiner is made:
            // under trait 1272 with mark 0x4000 the first is found and the second is not.
            if (v.traitDeterminant > 0) traits.push_back(T(uint16_t(v.traitDeterminant)));
            Avec(d, N({.categorie = 53, .traits = traits, .debut = 0}), 110, 1);
        }
        SArbre* n = N({.categorie = 148, .debut = 2});
        if (v.sujetADroite) Avec(p, N({.categorie = 45, .debut = 4}), 270, 2);
        Avec(p, d, 129, 1);
        Avec(p, n, 74, 1);
        const MaillonParcours* lien = Lien(Lien(nullptr, p), n, 74);
        EXPECT_EQ(DonneGroupeDisloque(lien, true), l.trouve ? d : nullptr) << l.quoi;
    }
}

TEST_F(DesignationAnaphoreTest, ADislocatedGroupThePronounDisagreesWith)
{
    // Group at 0 (masculine or feminine), pronoun at 2 (masculine), verb at
    // 3; another pronoun of the sentence, feminine, when asked.
    const uint16_t pronom = CategorieDeClasse(613);
    // Stops the test at once, since with category 0 the row with another pronoun would no longer
    // test what it says.
    ASSERT_NE(pronom, 0);
    struct Ligne {
        const char* quoi;
        uint16_t genreGroupe;
        bool autrePronom;
        bool trouve;
    };
    // Disagreement does not discard the group by itself: in the third row a feminine group with a
    // masculine pronoun is still returned. It is discarded in the fourth, where a feminine pronoun
    // elsewhere in the sentence could take it up instead.
    for (const Ligne& l : std::vector<Ligne>{
             {"a group that agrees", 1, false, true},
             {"a group that agrees, another pronoun of the sentence", 1, true, true},
             {"a group that disagrees, nothing else to stand for", 2, false, true},
             {"a group that disagrees, another pronoun that agrees with it", 2, true, false},
         }) {
        SArbre* p = N({.categorie = 151, .debut = 3});
        // Number and `personnes` are the same on the group and on both pronouns, so gender is the
        // only feature on which they can disagree.
        SArbre* d = Accordable({.categorie = 45,
                                .lexie = 90,
                                .debut = 0,
                                .genre = l.genreGroupe,
                                .nombre = 1,
                                .personnes = 4,
                                .categorieArbre = 303});
        SArbre* n = Accordable({.categorie = 148, .debut = 2, .genre = 1, .nombre = 1, .personnes = 4});
        if (l.autrePronom)
            Avec(p, Accordable({.categorie = pronom, .debut = 4, .genre = 2, .nombre = 1, .personnes = 4}), 77, 2);
        Avec(p, d, 129, 1);
        Avec(p, n, 74, 1);
        const MaillonParcours* lien = Lien(Lien(nullptr, p), n, 74);
        EXPECT_EQ(DonneGroupeDisloque(lien, true), l.trouve ? d : nullptr) << l.quoi;
    }
}

TEST_F(DesignationAnaphoreTest, CooccurrenceWeightOf109IsFavourableAnd108Not)
{
    // The limit lies between 108 and 109; 0 and 255 are the ends of the 8-bit range.
    for (auto [poids, defavorable] :
         std::vector<std::pair<uint8_t, bool>>{{0, true}, {108, true}, {109, false}, {128, false}, {255, false}})
        EXPECT_EQ(PoidsCoocDefavorable(poids), defavorable) << int(poids);
}

TEST_F(DesignationAnaphoreTest, CooccurrenceAdjustmentWhenTheVerbDoesNotAcceptTheCandidate)
{
    // The verb's cooccurrence set has a dictionary without entries: it
    // accepts nothing. Without a set the verb has no data to refuse with.
    SArbre* n = N({.categorie = 148, .debut = 0});
    SArbre* a = N({.categorie = 45, .lexie = 30, .debut = 4});
    struct Ligne {
        const char* quoi;
        bool donnees;
        uint16_t fonction;
        bool avecCandidat;
        int32_t score;
    };
    // Three things must come together for the 20 points to be lost: a verb with a cooccurrence
    // set, a link function that has a relation (74 and 270 do, 2 does not) and a candidate node.
    // The last three rows remove one each and leave the score at 0.
    for (const Ligne& l : std::vector<Ligne>{
             {"an object not accepted", true, 74, true, -20},
             {"a subject not accepted", true, 270, true, -20},
             {"a function without relation", true, 2, true, 0},
             {"no candidate node", true, 74, false, 0},
             {"a verb without cooccurrence set", false, 74, true, 0},
         }) {
        // The verb is made anew for each row because it carries the set: one left over from an
        // earlier row would give data to the row that tests a verb without any.
        SArbre* p = N({.categorie = 151, .debut = 1});
        if (l.donnees) p->MetsCoocs(new (&tas) SCoocs(new (&tas) CoocDico(nullptr), &tas));
        const MaillonParcours* lien = Lien(Lien(nullptr, p), n, l.fonction);
        SArbre* candidat = l.avecCandidat ? a : nullptr;
        Anaphore* c = Candidat({.de = a, .debut = 4});
        AjusteCooccurrenceVerbe(c, lien, candidat);
        EXPECT_EQ(c->score, l.score) << l.quoi;
        // The refusal shows in the score alone; attribute 62 of the description must stay unset.
        EXPECT_FALSE(c->antecedent->ADrapeau(Bit(62))) << l.quoi;
        // Not accepted is not unfavourable.
        EXPECT_FALSE(CooccurrenceDefavorable(candidat, p, lien)) << l.quoi;
    }
    SArbre* p = N({.categorie = 151, .debut = 1});
    // Nothing is compared here: the check is that the call returns when there is no candidate to
    // adjust.
    AjusteCooccurrenceVerbe(nullptr, Lien(Lien(nullptr, p), n, 74), a);
    EXPECT_FALSE(CooccurrenceDefavorable(a, nullptr, Lien(Lien(nullptr, p), n, 74)));
}

TEST_F(DesignationAnaphoreTest, CooccurrenceAcceptedWithTheDictionarysFullWeight)
{
    // One dictionary entry admitting relation 2 besides relation 0: a
    // subject candidate is accepted with weight 128, an object one is not.
    EcrivainTablesCooc e;
    // The lists are written from the innermost outwards, because each call returns the number that
    // the next list stores: the condition goes into the relation list, and that one into the
    // record given to the dictionary.
    const uint32_t condition = e.ListeSorte4({{2536, 0}});
    e.Remplis(TablesCooc::kRelations, 40);
    const uint32_t relations = e.ListeRelations({{3, condition}});
    const uint32_t liste = e.ListeRecords({EcrivainTablesCooc::Entree(relations, 6)});
    // Comes after the lists are written and before the dictionary is built from them. The variable
    // is not used again, but it has to stay in scope until the last check.
    TablesCoocInstallees installees(e);
    SArbre* p = N({.categorie = 151, .debut = 1});
    p->MetsCoocs(new (&tas) SCoocs(CoocDico::ConstruisCoocDico(nullptr, &tas, 1, liste, 0, 0, 0), &tas));
    SArbre* n = N({.categorie = 148, .debut = 0});
    SArbre* a = N({.categorie = 45, .lexie = 30, .debut = 4});
    // Same verb, same dictionary and same candidate node: only the function changes. Function 270
    // finds its relation and costs nothing; 74 does not and costs 20. The accepted weight of 128
    // is above the limit of 108 checked earlier, so it is not unfavourable either.
    for (auto [fonction, score] : std::vector<std::pair<uint16_t, int32_t>>{{270, 0}, {74, -20}}) {
        const MaillonParcours* lien = Lien(Lien(nullptr, p), n, fonction);
        Anaphore* c = Candidat({.de = a, .debut = 4});
        AjusteCooccurrenceVerbe(c, lien, a);
        EXPECT_EQ(c->score, score) << fonction;
        EXPECT_FALSE(CooccurrenceDefavorable(a, p, lien)) << fonction;
    }
}

TEST_F(DesignationAnaphoreTest, VerbOfTheComplement)
{
    // One output variable serves all the calls, so each expected value also shows that the call
    // wrote it. The last call, for example, has a null verb and still turns the 270 left by the
    // one before into 74.
    uint16_t f = 0;
    SArbre* p = N({.categorie = 151, .debut = 1});
    // A verb without a complement of function 76 is its own answer, and the function given back is
    // the object's, 74.
    EXPECT_EQ(DonneVerbeDuComplement(p, nullptr, &f), p);
    EXPECT_EQ(f, 74);

    SArbre* r = N({.categorie = 151, .debut = 3});
    SArbre* faire = Avec(N({.categorie = 151, .lexie = 189, .debut = 1}), r, 76, 2);
    SArbre* a = N({.categorie = 45, .debut = 5});
    EXPECT_EQ(DonneVerbeDuComplement(faire, nullptr, &f), r);
    EXPECT_EQ(f, 270);
    // Known lexeme 189 with a candidate the complement verb does not
    // combine with: the object's function again.
    EXPECT_EQ(DonneVerbeDuComplement(faire, a, &f), r);
    EXPECT_EQ(f, 74);
    // Same sentence and same candidate as just before, but trait 2684 on the complement verb
    // brings 270 back. The case after it keeps the candidate and changes the lexeme from 189 to
    // 190, with the same result.
    SArbre* r2684 = N({.categorie = 151, .traits = {T(2684)}, .debut = 3});
    SArbre* faire2684 = Avec(N({.categorie = 151, .lexie = 189, .debut = 1}), r2684, 76, 2);
    EXPECT_EQ(DonneVerbeDuComplement(faire2684, a, &f), r2684);
    EXPECT_EQ(f, 270);
    SArbre* autre = Avec(N({.categorie = 151, .lexie = 190, .debut = 1}), N({.categorie = 151, .debut = 3}), 76, 2);
    DonneVerbeDuComplement(autre, a, &f);
    EXPECT_EQ(f, 270);
    EXPECT_EQ(DonneVerbeDuComplement(nullptr, a, &f), nullptr);
    EXPECT_EQ(f, 74);
}

TEST_F(DesignationAnaphoreTest, ClimbingVerbsThroughObjectAndComplementLinks)
{
    struct Ligne {
        const char* quoi;
        uint16_t fonctionMilieu;
        uint16_t categorieMilieu;
        uint16_t categorieArbreMilieu;
        bool trouve;
    };
    // root verb -248-> middle node -f-> verb -74-> pronoun; the search looks
    // for the verbal link of function 248.
    for (const Ligne& l : std::vector<Ligne>{
             {"through an object link", 74, 151, 0, true},
             {"through a function-76 link", 76, 151, 0, true},
             {"through a function-93 link", 93, 151, 0, true},
             {"not through an object link of category 469", 74, 151, 469, false},
             {"not through a function-57 link", 57, 151, 0, false},
         }) {
        SArbre* racine = N({.categorie = 45, .debut = 0});
        SArbre* relative = N({.categorie = 151, .debut = 2});
        SArbre* milieu = N({.categorie = l.categorieMilieu, .debut = 3, .categorieArbre = l.categorieArbreMilieu});
        SArbre* verbe = N({.categorie = 151, .debut = 5});
        const MaillonParcours* l248 = Lien(Lien(nullptr, racine), relative, 248);
        const MaillonParcours* lMilieu = Lien(l248, milieu, l.fonctionMilieu);
        const MaillonParcours* lVerbe = Lien(lMilieu, verbe, 74);
        const MaillonParcours* lien = Lien(lVerbe, N({.categorie = 148, .debut = 4}), 74);
        // The answer is the link itself and not its node, so the caller can go on climbing from
        // it. In the rows that find it, the search starts at the pronoun, asks the verb's link,
        // then the middle one, then reaches the link of function 248.
        EXPECT_EQ(RemonteVerbesLien(lien, EstLien248Verbal), l.trouve ? l248 : nullptr) << l.quoi;
    }
    // The first link asked is the parent's, whatever its function.
    SArbre* relative = N({.categorie = 151, .debut = 2});
    const MaillonParcours* l248 = Lien(Lien(nullptr, N({.categorie = 45})), relative, 248);
    // The pronoun's own link has function 57, which would stop a climb further up, yet the
    // parent's link is returned: the function of the starting link is not looked at.
    EXPECT_EQ(RemonteVerbesLien(Lien(l248, N({.categorie = 148, .debut = 1}), 57), EstLien248Verbal), l248);
    EXPECT_EQ(RemonteVerbesLien(nullptr, EstLien248Verbal), nullptr);

    // Both conditions are needed, a verbal node and function 248; a null node answers false.
    EXPECT_TRUE(EstLien248Verbal(relative, 248));
    EXPECT_FALSE(EstLien248Verbal(relative, 74));
    EXPECT_FALSE(EstLien248Verbal(N({.categorie = 45}), 248));
    EXPECT_FALSE(EstLien248Verbal(nullptr, 248));
}

TEST_F(DesignationAnaphoreTest, DeterminedAntecedentAfterThePronoun)
{
    struct Ligne {
        const char* quoi;
        int debutA;
        uint16_t categorieA;
        int traitDeterminant;  // 0: no determiner, -1: one without trait
        bool attribut45, pronomPluriel;
        bool attendu;
    };
    // The pronoun is at 1, so a noun at 4 comes after it and one at 0 before it. The first row is
    // the accepted case; the next five each remove one condition: the order, the determiner, a
    // determiner free of traits 1068 and 1072, or the noun's category. The last row shows that an
    // attribute beside a plural pronoun does not refuse a noun that is not coordinated.
    for (const Ligne& l : std::vector<Ligne>{
             {"a determined noun after the pronoun", 4, 45, -1, false, false, true},
             {"before the pronoun's end", 0, 45, -1, false, false, false},
             {"without determiner", 4, 45, 0, false, false, false},
             {"a determiner of trait 1068", 4, 45, 1068, false, false, false},
             {"a determiner of trait 1072", 4, 45, 1072, false, false, false},
             {"a proper noun", 4, 68, -1, false, false, false},
             {"an attribute beside a plural pronoun, the noun not coordinated", 4, 45, -1, true, true, true},
         }) {
        SArbre* p = N({.categorie = 151, .debut = 2});
        // The cast is required: the conditional gives an int that is not a constant, and braces do
        // not allow it to narrow to 16 bits.
        SArbre* n = N({.categorie = 148, .debut = 1, .nombre = uint16_t(l.pronomPluriel ? 2 : 1)});
        if (l.attribut45) Avec(p, N({.categorie = 51, .debut = 6}), 45, 2);
        SArbre* a = N({.categorie = l.categorieA, .debut = l.debutA});
        if (l.traitDeterminant != 0) {
            std::vector<TraitLexie> traits;
            if (l.traitDeterminant > 0) traits.push_back(T(uint16_t(l.traitDeterminant)));
            Avec(a, N({.categorie = 53, .traits = traits, .debut = l.debutA}), 110, 1);
        }
        const MaillonParcours* lien = Lien(Lien(nullptr, p), n, 270);
        EXPECT_EQ(AntecedentPostposeDetermine(a, lien), l.attendu) << l.quoi;
    }
    // The link is the root's and has no parent, so there is no verb above to work with; the answer
    // is false, as it is for a null noun.
    EXPECT_FALSE(AntecedentPostposeDetermine(N({.categorie = 45, .debut = 4}), Lien(nullptr, F())));
    EXPECT_FALSE(AntecedentPostposeDetermine(nullptr, Lien(nullptr, F())));
}

TEST_F(DesignationAnaphoreTest, VerbTraitTests)
{
    struct Ligne {
        uint16_t categorie;
        uint16_t trait;
        bool a2088, a2088Ou2089Ou1276, parmi;
    };
    // The three tests nest: 2088 satisfies all of them, 2089 and 1276 the last two, 1272 and 2057
    // the last alone, and 2090 none. The category is checked as well: 151 and 205 count as verbs,
    // while 45 with trait 2088 and 51 with trait 1272 fail in spite of the trait.
    for (const Ligne& l : std::vector<Ligne>{
             {151, 2088, true, true, true},
             {205, 2088, true, true, true},
             {205, 2089, false, true, true},
             {151, 1276, false, true, true},
             {151, 1272, false, false, true},
             {151, 2057, false, false, true},
             {151, 2090, false, false, false},
             {45, 2088, false, false, false},
             {51, 1272, false, false, false},
         }) {
        SArbre* n = N({.categorie = l.categorie, .traits = {T(l.trait)}});
        EXPECT_EQ(VerbeATrait2088(n), l.a2088) << l.categorie << " " << l.trait;
        EXPECT_EQ(VerbeATrait2088Ou2089Ou1276(n), l.a2088Ou2089Ou1276) << l.categorie << " " << l.trait;
        EXPECT_EQ(VerbeATraitParmi2088_2089_1276_1272_1277_1278_1279_2057(n), l.parmi) << l.categorie << " " << l.trait;
    }
    EXPECT_FALSE(VerbeATrait2088(nullptr));
    EXPECT_FALSE(VerbeATraitParmi2088_2089_1276_1272_1277_1278_1279_2057(nullptr));
}

}  // namespace
