// The collection of antecedents on fixture trees: which nodes may be an
// antecedent, the record built for one (coordination bit, a proper noun
// recorded as the node it is the attribute of, pronoun mode), the nodes of
// negative salience left out, the determiner tests, the identity of two
// nodes' referents, and the entry on the walk's frames against the
// collection on the whole path.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/anaphore/CollecteAntecedents.h"
#include "engine/predicates/anaphore/PasseAnaphore.h"
#include "tests/engine/predicates/anaphore/AntecedentsEssai.h"

namespace {

// Checks the collection of antecedents on small hand-built trees, from the tests that admit a node
// to the fields of the record made for it. EstAntecedentPossible answers for a link,
// CreeAntecedent builds one record, and CollecteAntecedent joins the two and appends to a list
// unless the base score is negative. The last test feeds the same links as walk frames to
// RecenseAntecedentCadre and expects the same records. Records made in collection mode belong to
// the test, which deletes them; those made in pronoun mode stay with the analyser.
constexpr uint64_t Bit(int n)
{
    // Built from a 64-bit one because the tests go up to bit 36, past the width of an int. n has
    // to stay within 0 to 63.
    return uint64_t{1} << n;
}

// Adds to the base fixture the trees these tests share: a noun with its determiner, a verb to
// serve as root, and the pair of an attribute and a coordination that two of the comparison tests
// use.
class Collecte : public AntecedentsEssai {
protected:
    // A noun at token `debut` with a determiner before it (a child that
    // widens the span).
    SArbre* NomDetermine(int debut = 1, std::vector<TraitLexie> traits = {})
    {
        SArbre* nom = N({.categorie = 45, .traits = std::move(traits), .debut = debut, .genre = 1, .nombre = 1});
        // The determiner takes the token just before the noun, so `debut` has to be at least 1;
        // the default puts the determiner at token 0.
        return Reel(nom, N({.categorie = 37, .debut = debut - 1}), 110);
    }
    // «devient» (lexeme 271) with its proper-noun attribute «Pierre»
    // (function 85), and a coordination of two determined nouns (tokens 1
    // to 5, the second with a child of function 110 before it).
    struct AttributEtCoordonnes {
        // Keeps the verb beside the noun and the coordination, because the caller builds the links
        // itself and needs the verb as the parent of the proper noun.
        SArbre* verbe;
        SArbre* propre;
        Coordonnant* coordination;
    };
    AttributEtCoordonnes AttributEtCoordination()
    {
        SArbre* p = N({.categorie = 151, .lexie = 271, .debut = 0, .genre = 1, .nombre = 1, .forme = "devient"});
        // Its gender, 2, differs from the verb's 1 on purpose: the record made for this pair then
        // also carries the flag for differing genders.
        SArbre* propre = N({.categorie = 68, .lexie = 12, .debut = 2, .genre = 2, .nombre = 1, .forme = "Pierre"});
        Avec(p, propre, 85, 2);
        // This tree is separate from the one above, so the first conjunct and the proper noun can
        // both stand at token 2. The conjuncts take tokens 2 and 5, their determiners 1 and 4, and
        // the coordinator 3.
        SArbre* a = NomDetermine(2);
        SArbre* b =
            Reel(N({.categorie = 45, .debut = 5, .genre = 1, .nombre = 1}), N({.categorie = 37, .debut = 4}), 110);
        return {p, propre, noeuds_essai::CoordinationConstruite(tas, a, N({.categorie = 157, .debut = 3}), b)};
    }
    SArbre* Verbe(int debut = 0) { return N({.categorie = 151, .debut = debut}); }
    // The records collected for the link.
    int Collectes(const MaillonParcours* lien)
    {
        // The list hands over records the caller has to delete, so each is freed while it is
        // counted. The loop can still advance afterwards because the next pointer is in the cell,
        // not in the record. Only the count survives the call.
        Liste liste;
        CollecteAntecedent(lien, &liste, nullptr);
        int n = 0;
        for (Cellule* c = liste.Debut; c != nullptr; c = c->suivant, ++n) delete static_cast<Antecedent*>(c->donnee);
        return n;
    }
};

// ---------------------------------------------------------------------------
// Which nodes may be an antecedent

TEST_F(Collecte, SomeFunctionsAndTrait346NeverGiveAnAntecedent)
{
    struct Cas {
        const char* quoi;
        uint16_t fonction;
        std::vector<TraitLexie> traits;
        bool attendu;
    };
    // The first case is the reference that is accepted; each of the others changes one thing, the
    // function or the trait, so a refusal can be put down to that change.
    const std::vector<Cas> cas = {
        {"a determined object", 74, {}, true},
        {"function 135", 135, {}, false},
        {"function 268", 268, {}, false},
        {"function 106", 106, {}, false},
        {"an object of trait 346", 74, {T(346)}, false},
    };
    for (const Cas& c : cas) {
        const MaillonParcours* verbe = Lien(Verbe());
        EXPECT_EQ(EstAntecedentPossible(Lien(NomDetermine(2, c.traits), c.fonction, verbe)), c.attendu) << c.quoi;
    }
}

TEST_F(Collecte, ANounInFunction39NeedsAChild)
{
    const MaillonParcours* verbe = Lien(Verbe());
    EXPECT_FALSE(EstAntecedentPossible(Lien(N({.categorie = 45, .debut = 2}), 39, verbe)));
    // A bare noun under function 129 is refused in the same way as under 39. The determiner is the
    // only difference between the first check and the last one, which succeeds.
    EXPECT_FALSE(EstAntecedentPossible(Lien(N({.categorie = 45, .debut = 2}), 129, verbe)));
    EXPECT_TRUE(EstAntecedentPossible(Lien(NomDetermine(2), 39, verbe)));
}

TEST_F(Collecte, ACoordinationIsAnAntecedentOnlyOfKind4_8Or1WithEveryConjunctDetermined)
{
    struct Cas {
        const char* quoi;
        uint16_t coordonnant;  // the coordinator's category gives the kind
        uint16_t categorieSecond;
        bool attendu;
    };
    // The coordinator's category decides the kind: 157 gives 4, 164 gives 8, 184 gives 1 and 155
    // gives 2, the one refused. The last case has an accepted kind, so its refusal comes from the
    // second conjunct being a verb.
    const std::vector<Cas> cas = {
        {"kind 4, two nouns", 157, 45, true},           {"kind 8, two nouns", 164, 45, true},
        {"kind 1, two nouns", 184, 45, true},           {"kind 2, two nouns", 155, 45, false},
        {"kind 4, a noun and a verb", 157, 151, false},
    };
    for (const Cas& c : cas) {
        SArbre* a = NomDetermine(2);
        // The second conjunct gets a child of function 110 even when it is a verb, so that its
        // category alone makes the last case fail.
        SArbre* b = Reel(N({.categorie = c.categorieSecond, .debut = 5, .genre = 1, .nombre = 1}),
                         N({.categorie = 37, .debut = 4}), 110);
        Coordonnant* x = noeuds_essai::CoordinationConstruite(tas, a, N({.categorie = c.coordonnant, .debut = 3}), b);
        // Checked first because the cases are meant for coordinations whose conjuncts all stay
        // apart from the head; an index of 0 or more would mean the tree is not the one intended.
        ASSERT_EQ(x->DonneIndiceCoordonne(), -1) << "no conjunct shares the head";
        const MaillonParcours* lien = Lien(x, 74, Lien(Verbe()));
        EXPECT_EQ(EstAntecedentPossible(lien), c.attendu) << c.quoi;
        // A refused coordination has no record to look at.
        if (!c.attendu) continue;
        Liste liste;
        CollecteAntecedent(lien, &liste, nullptr);
        ASSERT_NE(liste.Debut, nullptr) << c.quoi;
        std::unique_ptr<Antecedent> record(static_cast<Antecedent*>(liste.Debut->donnee));
        // The collection sets bit 0 by itself here, as the test passes no coordination argument.
        EXPECT_EQ(record->drapeaux & 1, 1u) << c.quoi;
    }
}

TEST_F(Collecte, NoLinkOrNoNodeIsNoAntecedent)
{
    EXPECT_FALSE(EstAntecedentPossible(nullptr));
    EXPECT_FALSE(EstAntecedentPossible(Lien(nullptr, 74)));
    // A link without a node gives no record even when CreeAntecedent is called directly, without
    // going through EstAntecedentPossible first.
    EXPECT_EQ(CreeAntecedent(Lien(nullptr, 74), nullptr, true, false), nullptr);
    Liste liste;
    CollecteAntecedent(nullptr, &liste, nullptr);
    EXPECT_EQ(liste.Debut, nullptr);
}

// ---------------------------------------------------------------------------
// The record

TEST_F(Collecte, TheCoordinationFlagIsRecordBit0)
{
    const MaillonParcours* lien = Lien(NomDetermine(2), 74, Lien(Verbe()));
    // The node is a plain noun in both rounds, so bit 0 follows the argument and not the kind of
    // node.
    for (bool coordination : {true, false}) {
        std::unique_ptr<Antecedent> a(CreeAntecedent(lien, nullptr, true, coordination));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->drapeaux & 1, coordination ? 1u : 0u);
    }
}

TEST_F(Collecte, TheRecordDescribesTheNodeAndItsLink)
{
    SArbre* nom = NomDetermine(2);
    std::unique_ptr<Antecedent> a(CreeAntecedent(Lien(nom, 270, Lien(Verbe(4))), nullptr, true, false));
    ASSERT_NE(a, nullptr);
    // NomDetermine names no lexeme, so this word number comes from the default of the node
    // builder.
    EXPECT_EQ(a->noMot, 7u);
    EXPECT_EQ(a->categorieMot, 45);
    EXPECT_EQ(a->categorieNoeud, Antecedent::kSansCategorieNoeud);
    EXPECT_EQ(a->genre, 1);
    EXPECT_EQ(a->nombre, 1);
    EXPECT_EQ(a->fonction, 270);
    EXPECT_EQ(a->valeurSupplementaire, 1);
    // The span and the position differ: the determiner widens the span to start at token 1, while
    // the position is that of the noun's own head, token 2.
    EXPECT_EQ(a->debut, nom->DonneDebut());
    EXPECT_EQ(a->fin, nom->DonneFin());
    EXPECT_EQ(a->position, nom->DonneDebutNoyau());
    EXPECT_FALSE(a->ADrapeau(Bit(31))) << "it has a determiner";
    EXPECT_FALSE(a->ADrapeau(Bit(12))) << "collection mode";
}

TEST_F(Collecte, AProperNounAttributeOfLexeme271IsRecordedAsItsParent)
{
    EcritLesFormes formes;
    // The verb has gender 1, so the first round has equal genders and the second has differing
    // ones; flag 0x400 is expected in the second round only.
    for (uint16_t genreNom : {1, 2}) {
        SArbre* p = N({.categorie = 151, .lexie = 271, .debut = 0, .genre = 1, .nombre = 1, .forme = "devient"});
        SArbre* nom = N({.categorie = 68, .lexie = 12, .debut = 2, .genre = genreNom, .nombre = 1, .forme = "Pierre"});
        Avec(p, nom, 85, 2);
        // The record mixes two nodes. Word and text stay the noun's, while span, function, linked
        // word and other gender are taken from the parent. The parent is the root, so its function
        // is 0 and the noun's own 85 does not appear.
        std::unique_ptr<Antecedent> a(CreeAntecedent(Lien(nom, 85, Lien(p)), nullptr, true, false));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->ADrapeau(Bit(2)));
        EXPECT_TRUE(a->ADrapeau(Bit(23)));
        EXPECT_EQ(a->ADrapeau(0x400), genreNom != 1) << "the genders differ";
        EXPECT_EQ(a->noMot, static_cast<uint32_t>(tetes_essai::L(12))) << "the word is still the noun's";
        EXPECT_EQ(a->noMotLie, tetes_essai::L(271));
        EXPECT_EQ(a->genreAutre, 1);
        EXPECT_EQ(a->debut, p->DonneDebut());
        EXPECT_EQ(a->fin, p->DonneFin());
        EXPECT_EQ(a->fonction, 0) << "the parent's link, the root";
        EXPECT_EQ(a->valeurSupplementaire, 0);
        ASSERT_NE(a->texte, nullptr);
        EXPECT_STREQ(a->texte, "Pierre") << "the text is still the noun's";
    }
}

TEST_F(Collecte, APronounModeRecordIsWrappedInACandidateOfTheAnalyser)
{
    const MaillonParcours* lien = Lien(NomDetermine(2), 74, Lien(Verbe()));
    Anaphore* candidat = nullptr;
    // The third argument selects the mode, false being the one for pronouns. The record is not
    // held by a unique_ptr as elsewhere, because it belongs to the analyser through the candidate;
    // deleting it here would free it twice.
    Antecedent* a = CreeAntecedent(lien, nullptr, false, false, &candidat);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(candidat, nullptr);
    EXPECT_EQ(candidat->antecedent, a);
    // The candidate owns this record, which was made for it.
    EXPECT_EQ(candidat->possede, 1);
    EXPECT_EQ(candidat->distance, 0);
    EXPECT_EQ(candidat->score, 0);
    // Bit 12 tells the two modes apart: it is set here and clear on a record made for the
    // collection. The base score is 0 in this mode.
    EXPECT_TRUE(a->ADrapeau(Bit(12)));
    EXPECT_EQ(a->scoreBase, 0u);
    ASSERT_NE(analyseur.DonneAnaphores()->Debut, nullptr);
    EXPECT_EQ(analyseur.DonneAnaphores()->Debut->donnee, candidat) << "the analyser owns it";
}

// Uses TEST and not TEST_F so that the fixture, and the analyser it brings, does not exist.
TEST(CollecteSansAnalyseur, APronounModeRecordNeedsAnAnalyser)
{
    MaillonParcours lien{nullptr, nullptr, 74, 0};
    // A non-null marker that is never dereferenced: finding null afterwards proves that the
    // function wrote to its output even though it made no record.
    Anaphore* candidat = reinterpret_cast<Anaphore*>(1);
    EXPECT_EQ(CreeAntecedent(&lien, nullptr, false, false, &candidat), nullptr);
    EXPECT_EQ(candidat, nullptr);
}

// ---------------------------------------------------------------------------
// Negative salience

TEST_F(Collecte, ANodeOfNegativeBaseScoreIsBuiltAndLeftOut)
{
    // A bare noun under function 193 loses 10 twice; a determined subject
    // of its verb gains.
    SArbre* nu = N({.categorie = 45, .debut = 2, .genre = 1, .nombre = 1});
    const MaillonParcours* negatif = Lien(nu, 193, Lien(Verbe()));
    // The node passes the admission tests, so its absence from the list below is due to the score
    // and not to an earlier refusal.
    ASSERT_TRUE(EstAntecedentPossible(negatif));
    std::unique_ptr<Antecedent> a(CreeAntecedent(negatif, nullptr, true, false));
    ASSERT_NE(a, nullptr);
    // Bit 36 records that the base score was negative. CreeAntecedent still returns the record; it
    // is the collection that leaves it out.
    EXPECT_TRUE(a->ADrapeau(Bit(36)));
    EXPECT_EQ(Collectes(negatif), 0);

    const MaillonParcours* sujet = Lien(NomDetermine(2), 270, Lien(Verbe(4)));
    // Makes sure the counterexample really has a score of zero or more before expecting it to be
    // collected.
    ASSERT_GE(CalculeScoreBase(sujet, 0, nullptr), 0);
    EXPECT_EQ(Collectes(sujet), 1);
}

TEST_F(Collecte, LeavingOutANegativeNodeBeforeItsRecordKeepsTheListAndTheRecordsOfTheOthers)
{
    struct Cas {
        const char* quoi;
        const MaillonParcours* lien;
        bool negatif;
    };
    const auto [p, propre, x] = AttributEtCoordination();
    // Two bare nouns end up with a negative score and four nodes do not. Those four cover the
    // different ways of making a record: plain noun, parent taken in place of the noun, and
    // coordination.
    const std::vector<Cas> cas = {
        {"a bare noun under function 193",
         Lien(N({.categorie = 45, .debut = 2, .genre = 1, .nombre = 1}), 193, Lien(Verbe())), true},
        {"a bare object", Lien(N({.categorie = 45, .debut = 2, .genre = 1, .nombre = 1}), 74, Lien(Verbe())), true},
        {"a determined subject", Lien(NomDetermine(2), 270, Lien(Verbe(4))), false},
        {"a determined object", Lien(NomDetermine(2), 74, Lien(Verbe())), false},
        {"a proper noun attribute of lexeme 271", Lien(propre, 85, Lien(p)), false},
        {"a coordination of two determined nouns", Lien(x, 74, Lien(Verbe())), false},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(EstAntecedentPossible(c.lien)) << c.quoi;
        // Built apart from the lists to read bit 36, which confirms that the case has the sign it
        // claims before the two routes are compared.
        std::unique_ptr<Antecedent> seul(CreeAntecedent(c.lien, nullptr, true, false));
        ASSERT_NE(seul, nullptr) << "the record is still made on its own: " << c.quoi;
        EXPECT_EQ(seul->ADrapeau(Bit(36)), c.negatif) << c.quoi;
        // Index 0 holds the records of the long route, index 1 those of the short one, which drops
        // a negative node before building its record.
        std::vector<std::unique_ptr<Antecedent>> listes[2];
        for (bool courte : {false, true}) {
            // The setting outlives the call, so it is chosen before each collection and put back
            // after the loop.
            MetsCollecteCourte(courte);
            Liste liste;
            CollecteAntecedent(c.lien, &liste, nullptr);
            for (Cellule* k = liste.Debut; k != nullptr; k = k->suivant)
                listes[courte ? 1 : 0].emplace_back(static_cast<Antecedent*>(k->donnee));
        }
        // Turns the short route on again for the tests that run later; nothing inside the loop can
        // leave the test before this line.
        MetsCollecteCourte(true);
        // Checking the long route against the expected count first matters: if both routes wrongly
        // dropped a node, comparing only their sizes would not notice.
        ASSERT_EQ(listes[0].size(), c.negatif ? 0u : 1u) << c.quoi;
        ASSERT_EQ(listes[1].size(), listes[0].size()) << c.quoi;
        if (c.negatif) continue;
        const Antecedent& e = *listes[0][0];
        const Antecedent& r = *listes[1][0];
        EXPECT_TRUE(r.EstEgal(e)) << c.quoi;
        // The fields are also compared one by one, so the result does not depend on which of them
        // EstEgal looks at.
        EXPECT_EQ(r.drapeaux, e.drapeaux) << c.quoi;
        EXPECT_EQ(r.scoreBase, e.scoreBase) << c.quoi;
        EXPECT_EQ(r.noMot, e.noMot) << c.quoi;
        EXPECT_EQ(r.noMotLie, e.noMotLie) << c.quoi;
        EXPECT_EQ(r.noMotSecond, e.noMotSecond) << c.quoi;
        EXPECT_EQ(r.genreAutre, e.genreAutre) << c.quoi;
        EXPECT_EQ(r.valeurSupplementaire, e.valeurSupplementaire) << c.quoi;
        EXPECT_EQ(r.fonction, e.fonction) << c.quoi;
        EXPECT_EQ(r.debut, e.debut) << c.quoi;
        EXPECT_EQ(r.fin, e.fin) << c.quoi;
        EXPECT_EQ(r.position, e.position) << c.quoi;
        EXPECT_EQ(r.rangOccurrence, e.rangOccurrence) << c.quoi;
        // A null text and an empty one count as equal here; EXPECT_STREQ on its own would tell
        // them apart.
        EXPECT_STREQ(r.texte != nullptr ? r.texte : "", e.texte != nullptr ? e.texte : "") << c.quoi;
        EXPECT_EQ(r.positions != nullptr, e.positions != nullptr) << c.quoi;
        // The check above does not stop the test when it fails, so both pointers have to be tested
        // again before they are read.
        if (r.positions != nullptr && e.positions != nullptr) {
            EXPECT_EQ(r.positions->Grandeur, e.positions->Grandeur) << c.quoi;
            EXPECT_EQ(r.PremierePosition(), e.PremierePosition()) << c.quoi;
            EXPECT_EQ(r.PremierNoMot(), e.PremierNoMot()) << c.quoi;
        }
    }
}

TEST_F(Collecte, TheBaseScoreWeighsTheFunctionAndTheDeterminer)
{
    struct Cas {
        const char* quoi;
        uint16_t fonction;
        bool determine;
        int32_t ecart;  // against the same node determined, under function 74
    };
    // The gaps are written relative to the reference below. Function 129 gives 5 - 3 = 2 points
    // more than function 74, and a missing determiner costs 10 under function 74. A bare noun
    // under function 46 ends only 3 below the reference.
    const std::vector<Cas> cas = {
        {"an attribute of function 129", 129, true, 5 - 3},
        {"a bare object", 74, false, -10},
        {"a bare object of function 46", 46, false, -3},
    };
    // Comparing with a reference cancels whatever all these nodes have in common in their score,
    // so the test holds even if that shared part changes.
    const int32_t reference = CalculeScoreBase(Lien(NomDetermine(2), 74, Lien(Verbe())), 0, nullptr);
    for (const Cas& c : cas) {
        SArbre* nom = c.determine ? NomDetermine(2) : N({.categorie = 45, .debut = 2, .genre = 1, .nombre = 1});
        EXPECT_EQ(CalculeScoreBase(Lien(nom, c.fonction, Lien(Verbe())), 0, nullptr) - reference, c.ecart) << c.quoi;
    }
    EXPECT_EQ(CalculeScoreBase(nullptr, 0, nullptr), 0);
}

// ---------------------------------------------------------------------------
// Determiner tests

TEST_F(Collecte, TheDeterminerValueOfTrait1072)
{
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint16_t valeur442;
        bool trouve;
        uint8_t valeur;
    };
    // Both the trait and the value are needed: 4 and 32 are accepted with trait 1072, 8 is refused
    // despite the trait, and 4 is refused without it.
    const std::vector<Cas> cas = {
        {"trait 1072, value 4", {T(1072)}, 4, true, 4},
        {"trait 1072, value 32", {T(1072)}, 32, true, 32},
        {"trait 1072, another value", {T(1072)}, 8, false, 99},
        {"value 4 without the trait", {}, 4, false, 99},
    };
    for (const Cas& c : cas) {
        SArbre* det = N<MotValeur442>({.categorie = 37, .traits = c.traits, .debut = 0});
        // The cast is valid only because the determiner was built just above with MotValeur442 as
        // the type of its head; on an ordinary node it would be undefined.
        static_cast<MotValeur442*>(det->DonneNoyau())->valeur442 = c.valeur442;
        SArbre* nom = Avec(N({.categorie = 45, .debut = 1}), det, 110);
        // 99 is none of the values used in the cases, so finding it unchanged shows that the
        // output is left alone when nothing is found.
        uint8_t valeur = 99;
        EXPECT_EQ(ValeurDeterminantTrait1072(nom, &valeur), c.trouve) << c.quoi;
        EXPECT_EQ(valeur, c.valeur) << c.quoi;
        // The two narrower tests have to agree with the general one: each is true for its own
        // value and false for the other.
        EXPECT_EQ(DeterminantTrait1072Valeur4(nom), c.trouve && c.valeur == 4) << c.quoi;
        EXPECT_EQ(DeterminantTrait1072Valeur32(nom), c.trouve && c.valeur == 32) << c.quoi;
    }
    // The output pointer may be null, at least on a node that has no determiner.
    EXPECT_FALSE(ValeurDeterminantTrait1072(N({.categorie = 45}), nullptr));
    EXPECT_FALSE(DeterminantATrait1068(nullptr));
}

TEST_F(Collecte, TheDeterminerOfTrait1068AndTheLeftEpithetOfTrait2050)
{
    EXPECT_TRUE(DeterminantATrait1068(Avec(N({.debut = 1}), N({.categorie = 37, .traits = {T(1068)}}), 110)));
    EXPECT_FALSE(DeterminantATrait1068(Avec(N({.debut = 1}), N({.categorie = 37}), 110)));
    EXPECT_TRUE(EpitheteGaucheATrait2050(Avec(N({.debut = 1}), N({.categorie = 51, .traits = {T(2050)}}), 138)));
    // Functions 137 and 138 both count as a left epithet; the trait is what decides, as the next
    // check shows.
    EXPECT_TRUE(EpitheteGaucheATrait2050(Avec(N({.debut = 1}), N({.categorie = 51, .traits = {T(2050)}}), 137)));
    EXPECT_FALSE(EpitheteGaucheATrait2050(Avec(N({.debut = 1}), N({.categorie = 51}), 138)));
    EXPECT_FALSE(EpitheteGaucheATrait2050(nullptr));
}

// ---------------------------------------------------------------------------
// Referent identity

TEST_F(Collecte, TwoNodesDesignateOneReferent)
{
    struct Cas {
        const char* quoi;
        tetes_essai::Tete a, b;
        bool rapide;
        bool attendu;
    };
    // An equal start is enough even when the lexemes differ (3 and 4). Otherwise the same lexeme
    // at tokens 1 and 4 counts as one referent, in quick mode or not. Pronouns of categories 148
    // and 113 are the exception: repeating the same one proves nothing, since each may stand for
    // something else.
    const std::vector<Cas> cas = {
        {"the same start", {.lexie = 3, .debut = 1}, {.lexie = 4, .debut = 1}, false, true},
        {"two words", {.lexie = 3, .debut = 1}, {.lexie = 4, .debut = 4}, true, false},
        {"one word, quick", {.lexie = 3, .debut = 1}, {.lexie = 3, .debut = 4}, true, true},
        {"one word, without a link", {.lexie = 3, .debut = 1}, {.lexie = 3, .debut = 4}, false, true},
        {"two pronouns 148 of one word",
         {.categorie = 148, .lexie = 3, .debut = 1},
         {.categorie = 148, .lexie = 3, .debut = 4},
         false,
         false},
        {"two pronouns 113 of one word",
         {.categorie = 113, .lexie = 3, .debut = 1},
         {.categorie = 113, .lexie = 3, .debut = 4},
         false,
         false},
    };
    for (const Cas& c : cas) EXPECT_EQ(DesignentMemeReferent(N(c.a), N(c.b), c.rapide, nullptr), c.attendu) << c.quoi;
    // A null node gives true here but false in the comparison by position, so a true answer does
    // not mean that both nodes exist.
    EXPECT_TRUE(DesignentMemeReferent(nullptr, N({}), false, nullptr));
    EXPECT_FALSE(SontCoreferentsParPosition(nullptr, N({}), nullptr));
    // The two functions also differ on an equal start: two distinct nodes at token 2 are not
    // coreferent by position, while DesignentMemeReferent accepts an equal start.
    EXPECT_FALSE(SontCoreferentsParPosition(N({.debut = 2}), N({.debut = 2}), nullptr));
}

}  // namespace

// ---------------------------------------------------------------------------
// The entry on the walk's frames

namespace {

// The frames of a link's path, root first, each one's previous the one
// before it, as the walk of the pass hands them.
const typCadreNoeud* CadresDu(const MaillonParcours* lien, std::deque<typCadreNoeud>& cadres)
{
    // A link leads from the node up to the root, while frames are made from the root down, so the
    // links are gathered first and then read backwards.
    std::vector<const MaillonParcours*> chaine;
    for (const MaillonParcours* l = lien; l != nullptr; l = l->parent) chaine.push_back(l);
    // Each frame points at the one before it, which is why `cadres` is a deque: push_back leaves
    // the addresses of its elements valid, where a vector could move them. The deque has to be
    // empty on entry, or the root would be chained to an old frame.
    for (auto l = chaine.rbegin(); l != chaine.rend(); ++l)
        cadres.push_back(
            typCadreNoeud{cadres.empty() ? nullptr : &cadres.back(), (*l)->noeud, (*l)->fonction, (*l)->drapeaux});
    // The last frame is the visited node's. The pointer is valid only as long as the caller's
    // deque.
    return cadres.empty() ? nullptr : &cadres.back();
}

}  // namespace

// The entry copies a frame's path only for a coordination or a node that
// the first tests keep: on nodes refused by each first test, by a later
// test, at the root, kept plain nodes and coordinations, it appends the
// records (every field compared) that the collection on the whole path
// appends; and the first tests with the later ones answer as
// EstAntecedentPossible.
TEST_F(Collecte, TheEntryOnTheFramesCollectsAsTheWholePath)
{
    struct Cas {
        const char* quoi;
        const MaillonParcours* lien;
        bool attendu;
    };
    const auto [p, propre, x] = AttributEtCoordination();
    SArbre* c2 = NomDetermine(7);
    // The second conjunct is a verb with a child of function 110, so this coordination is refused
    // for its category. It uses tokens 6 to 10, after those of the other one.
    SArbre* d2 = Reel(N({.categorie = 151, .debut = 10}), N({.categorie = 37, .debut = 9}), 110);
    Coordonnant* y = noeuds_essai::CoordinationConstruite(tas, c2, N({.categorie = 157, .debut = 8}), d2);
    // The expected values are fixed except for the noun at the root, where the answer is taken
    // from EstAntecedentPossible itself; that case tests only that both entries collect the same
    // thing.
    const std::vector<Cas> cas = {
        {"a determined object", Lien(NomDetermine(2), 74, Lien(Verbe())), true},
        {"a determined subject", Lien(NomDetermine(2), 270, Lien(Verbe(4))), true},
        {"function 135", Lien(NomDetermine(2), 135, Lien(Verbe())), false},
        {"function 268", Lien(NomDetermine(2), 268, Lien(Verbe())), false},
        {"an object of trait 346", Lien(NomDetermine(2, {T(346)}), 74, Lien(Verbe())), false},
        {"a category of 180 to 187", Lien(N({.categorie = 182, .debut = 2}), 74, Lien(Verbe())), false},
        {"a noun in function 39 without a child", Lien(N({.categorie = 45, .debut = 2}), 39, Lien(Verbe())), false},
        {"a noun in function 39 with a child", Lien(NomDetermine(2), 39, Lien(Verbe())), true},
        {"a verb", Lien(N({.categorie = 151, .debut = 2}), 74, Lien(Verbe())), false},
        {"a noun at the root", Lien(NomDetermine(2)), EstAntecedentPossible(Lien(NomDetermine(2)))},
        {"a bare noun under function 193 (negative)",
         Lien(N({.categorie = 45, .debut = 2, .genre = 1, .nombre = 1}), 193, Lien(Verbe())), true},
        {"a proper noun attribute of lexeme 271", Lien(propre, 85, Lien(p)), true},
        {"a coordination of two determined nouns", Lien(x, 74, Lien(Verbe())), true},
        {"a coordination of a noun and a verb", Lien(y, 74, Lien(Verbe())), false},
    };
    int collectes = 0;
    // Counts the plain nodes refused by the first tests, to check at the end that this early way
    // out was really taken.
    int refusesDEmblee = 0;
    for (const Cas& c : cas) {
        ASSERT_EQ(EstAntecedentPossible(c.lien), c.attendu) << c.quoi;
        SArbre* n = c.lien->noeud;
        // Coordinations are left out because the entry copies their path without relying on the
        // first tests.
        if (!n->EstCoordination()) {
            // The first tests need only the node, its function and its parent's node, all of which
            // can be read from two frames without copying the path.
            const bool premiers = PremiersTestsAntecedent(n, c.lien->fonction,
                                                          c.lien->parent != nullptr ? c.lien->parent->noeud : nullptr);
            if (!premiers) {
                // The implication goes one way: a node refused early has to be refused by the full
                // test as well, but one that passes may still be refused later.
                EXPECT_FALSE(c.attendu) << c.quoi;
                ++refusesDEmblee;
            }
        }
        std::vector<std::unique_ptr<Antecedent>> listes[2];
        for (int cadres = 0; cadres < 2; ++cadres) {
            Liste liste;
            if (cadres == 1) {
                // The deque is declared next to the call because the frames have to stay alive
                // until it returns.
                std::deque<typCadreNoeud> chaine;
                RecenseAntecedentCadre(CadresDu(c.lien, chaine), &liste, nullptr);
            } else {
                CollecteAntecedent(c.lien, &liste, nullptr);
            }
            for (Cellule* k = liste.Debut; k != nullptr; k = k->suivant)
                listes[cadres].emplace_back(static_cast<Antecedent*>(k->donnee));
        }
        // Stops the test on unequal sizes, because the loop below uses one index for both lists.
        ASSERT_EQ(listes[1].size(), listes[0].size()) << c.quoi;
        collectes += static_cast<int>(listes[0].size());
        for (std::size_t i = 0; i < listes[0].size(); ++i) {
            const Antecedent& e = *listes[0][i];
            const Antecedent& r = *listes[1][i];
            EXPECT_TRUE(r.EstEgal(e)) << c.quoi;
            EXPECT_EQ(r.drapeaux, e.drapeaux) << c.quoi;
            EXPECT_EQ(r.scoreBase, e.scoreBase) << c.quoi;
            EXPECT_EQ(r.noMot, e.noMot) << c.quoi;
            EXPECT_EQ(r.fonction, e.fonction) << c.quoi;
            EXPECT_EQ(r.debut, e.debut) << c.quoi;
            EXPECT_EQ(r.fin, e.fin) << c.quoi;
            EXPECT_EQ(r.position, e.position) << c.quoi;
            EXPECT_EQ(r.rangOccurrence, e.rangOccurrence) << c.quoi;
            // Only the presence of `arbre` is compared, not its contents or address.
            EXPECT_EQ(r.arbre != nullptr, e.arbre != nullptr) << c.quoi;
        }
    }
    // Guards against a comparison of empty lists that would pass without testing anything. The
    // determined object, the determined subject, the proper noun and the coordination of two nouns
    // give one record each, which makes the 4.
    EXPECT_GE(collectes, 4) << "kept nodes give records";
    // Functions 135 and 268, trait 346, category 182, function 39 bare, the verb.
    EXPECT_GE(refusesDEmblee, 5) << "the first tests refuse nodes before the path is copied";
}
