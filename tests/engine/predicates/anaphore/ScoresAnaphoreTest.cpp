// The score adjustments of candidate antecedents on fixture descriptions and
// nodes, and the cooccurrence checks against fixture combination data whose
// pairs of a verb with its object have the strengths of the bands.

#include "engine/predicates/anaphore/ScoresAnaphore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/containers/Liste.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/RequetesNoeud.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"
#include "tests/engine/predicates/anaphore/DescriptionsEssai.h"

namespace {

using descriptions_essai::Bit;
using descriptions_essai::Desc;

// Measures how many points single scoring rules add to or take from a candidate antecedent, each
// on a small tree built from bare category, function and lexeme numbers. The place of the pronoun
// is given as a chain of MaillonParcours links from the root down, and the result is read from the
// candidate's score or from an integer passed by address. Where a candidate serves several calls
// its score is put back to zero, so one call is measured alone. The cooccurrence tests also depend
// on combination data installed outside the fixture before the test body and withdrawn after it.
class Scores : public DescriptionsEssai {};

// A rival with the same word number brings 4 points when it is a different mention: in another
// sentence, as a secondary description, or at another start with another occurrence rank. The
// candidate is itself in the list and brings nothing.
TEST_F(Scores, AjusteConcurrents)
{
    Anaphore* c = C({.noMot = 3, .debut = 2});
    Liste liste;
    liste.AjouteFin(c);
    const Desc autres[] = {
        {.noMot = 3, .debut = 2, .distance = 1},                       // +4: another sentence
        {.noMot = 3, .debut = 2, .drapeaux = 0x20},                    // +4: the secondary description
        {.noMot = 3, .debut = 2},                                      // the same mention
        {.noMot = 4, .debut = 2, .distance = 1},                       // another word
        {.noMot = 3, .debut = 2, .drapeaux = Bit(36), .distance = 1},  // set aside
    };
    for (const Desc& d : autres) liste.AjouteFin(C(d));
    // Another start counts only with another occurrence rank.
    Anaphore* ailleurs = C({.noMot = 3, .debut = 5});
    liste.AjouteFin(ailleurs);
    // Only the first two rows count, so 4 + 4 = 8. The candidate starting at 5 still has the same
    // occurrence rank as the one at 2, so its different start is not enough.
    AjusteConcurrents(&liste, c, nullptr, true);
    EXPECT_EQ(c->score, 8);
    // With rank 1 the candidate starting at 5 becomes a third counting rival: 8 + 4 = 12.
    ailleurs->antecedent->rangOccurrence = 1;
    c->score = 0;
    AjusteConcurrents(&liste, c, nullptr, true);
    EXPECT_EQ(c->score, 12);
    // Both share word number 3 and have a nonzero distance, which would otherwise earn 4 points
    // each. An excluded or rejected rival is ignored, so the total stays 12 instead of reaching
    // 20.
    Anaphore* exclue = C({.noMot = 3, .distance = 2});
    exclue->Exclut();
    Anaphore* rejetee = C({.noMot = 3, .distance = 2});
    rejetee->Rejette();
    liste.AjouteFin(exclue);
    liste.AjouteFin(rejetee);
    c->score = 0;
    AjusteConcurrents(&liste, c, nullptr, true);
    EXPECT_EQ(c->score, 12);
    c->score = 0;
    // A false last argument turns the count off, even with three counting rivals in the list.
    AjusteConcurrents(&liste, c, nullptr, false);
    EXPECT_EQ(c->score, 0);
}

// The index by word number gives every candidate the score of the plain
// walk of the list, on lists mixing words, sentences, starts, ranks,
// secondary descriptions and set-aside candidates.
TEST_F(Scores, AjusteConcurrentsParMotCommeLaListe)
{
    // A fixed seed keeps the draws repeatable when a failure has to be replayed. The product wraps
    // as unsigned arithmetic, which is well defined, and the upper bits are used because the low
    // bits of such a generator repeat with short periods.
    unsigned graine = 11;
    const auto tire = [&graine](unsigned n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) % n;
    };
    for (int essai = 0; essai < 20; ++essai) {
        Liste liste;
        const int nb = 1 + static_cast<int>(tire(60));
        for (int i = 0; i < nb; ++i) {
            // The ranges are kept tiny on purpose: five words, four starts, three distances and
            // two ranks over up to 60 candidates give many near-duplicates, which is where the two
            // forms could disagree.
            Anaphore* x = C({.noMot = 1 + tire(5),
                             .debut = static_cast<int32_t>(tire(4)),
                             .drapeaux = (tire(4) == 0 ? 0x20 : 0) | (tire(8) == 0 ? Bit(36) : 0),
                             .distance = static_cast<int32_t>(tire(3))});
            x->antecedent->rangOccurrence = static_cast<int32_t>(tire(2));
            if (tire(6) == 0) x->Exclut();
            if (tire(6) == 0) x->Rejette();
            liste.AjouteFin(x);
            // A candidate listed twice counts twice in both forms.
            if (tire(10) == 0) liste.AjouteFin(x);
        }
        // An empty cell at the end checks that both the walk and the index tolerate a null entry;
        // the loop below has to skip it too.
        liste.AjouteFin(nullptr);
        // The index is built after the last addition, since the walk it is compared with sees the
        // complete list. One index then serves all candidates of the list, including the excluded
        // and rejected ones.
        const ConcurrentsParMot index = RangeParMot(&liste);
        for (Cellule* k = liste.Debut; k != nullptr; k = k->suivant) {
            auto* x = static_cast<Anaphore*>(k->donnee);
            if (x == nullptr) continue;
            x->score = 0;
            AjusteConcurrents(&liste, x, nullptr, true);
            const int32_t attendu = x->score;
            // The score is cleared between the two forms; otherwise the second result would be
            // added to the first.
            x->score = 0;
            AjusteConcurrents(index, x, true);
            EXPECT_EQ(x->score, attendu) << "essai " << essai;
            x->score = 0;
            AjusteConcurrents(index, x, false);
            EXPECT_EQ(x->score, 0);
        }
    }
    EXPECT_TRUE(RangeParMot(nullptr).empty());
}

// Known lexemes 119 and 499 cost 20 points. The cost is waived in the same sentence (distance 0)
// for a pronoun of kind 6, or of kind 3 without mark 0x4; a nonzero distance brings it back for
// kind 6.
TEST_F(Scores, PenaliseLexie119Ou499)
{
    struct Cas {
        const char* quoi;
        int lexie;
        int32_t distance;
        uint8_t sorte;
        uint8_t marques;
        int32_t attendu;
    };
    const Cas cas[] = {
        {"lexeme 119", 119, 1, 0, 0, -20},
        {"lexeme 499", 499, 0, 0, 0, -20},
        {"another lexeme", 120, 0, 0, 0, 0},
        {"near pronoun of kind 6", 119, 0, 6, 0, 0},
        {"near pronoun of kind 3", 499, 0, 3, 0, 0},
        {"pronoun of kind 3 with a mark", 499, 0, 3, 0x4, -20},
        {"pronoun of kind 6 of another sentence", 119, 1, 6, 0, -20},
        {"pronoun of kind 4", 119, 0, 4, 0, -20},
    };
    for (const Cas& k : cas) {
        Anaphore* c = C({.distance = k.distance, .noeud = N({.categorie = 121, .lexie = k.lexie})});
        c->sortePronom = k.sorte;
        c->marques = k.marques;
        PenaliseLexie119Ou499(c, nullptr);
        EXPECT_EQ(c->score, k.attendu) << k.quoi;
    }
    // A candidate without a node has no lexeme to compare and keeps its score.
    Anaphore* sansNoeud = C({});
    PenaliseLexie119Ou499(sansNoeud, nullptr);
    EXPECT_EQ(sansNoeud->score, 0);
}

TEST_F(Scores, AjusteTeteApresUneIncise)
{
    // "Hier, Pierre ...": the incise (97) ends where the candidate starts.
    SArbre* incise = F(35, 0);
    incise->MetsEtendue(0, 2);
    SArbre* pierre = F(68, 2);
    pierre->MetsEtendue(2, 3);
    SArbre* verbe = Avec(F(151, 3), incise, 97, 1);
    // A link holds its parent link, its node, the function of that node and some flags; the root
    // has a null parent and function 0. Links point to one another on the stack, so the root must
    // be declared first and outlive its children.
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    const MaillonParcours lien{&racine, pierre, 270, 0};
    int32_t score = 0;
    AjusteTete(&lien, &score);
    EXPECT_EQ(score, 4);
    // Moving the candidate to 3 leaves a gap after the incise, which ends at 2, and the 4 points
    // are lost.
    pierre->MetsEtendue(3, 4);
    score = 0;
    AjusteTete(&lien, &score);
    EXPECT_EQ(score, 0);  // no reading before it either
    AjusteTete(nullptr, &score);
    EXPECT_EQ(score, 0);
}

TEST_F(Scores, AjusteDeterminant)
{
    // A noun with a right complement 87 (and a determiner): not only the
    // children 110, 138, 137.
    auto Nom = [&](uint16_t categorieArbre = 0) {
        // Each call builds a new noun, so rows of the table do not share a tree.
        SArbre* n = Avec(N({.categorie = 45, .debut = 1, .categorieArbre = categorieArbre}), F(35, 2), 87, 2);
        return Avec(n, F(53, 0), 110, 1);
    };
    SArbre* lexie110 = N({.categorie = 151, .lexie = 110});
    struct Cas {
        const char* quoi;
        SArbre* n;
        SArbre* b;
        uint16_t code;
        bool actif;
        int32_t score;
        bool resultat;
    };
    // Complement 87 costs 3 points, or 10 when B has known lexeme 110 and the last argument is
    // true. If that argument is false, the score is untouched and the function returns true, the
    // one such row. Code 64 on a node 405 with that same B costs 10 by itself, and the two costs
    // add up: -10 - 10 = -20.
    const Cas cas[] = {
        {"without B", Nom(), nullptr, 0, true, -3, false},
        {"B of another lexeme", Nom(), F(151), 0, true, -3, false},
        {"B of known lexeme 110, active", Nom(), lexie110, 0, true, -10, false},
        {"B of known lexeme 110, not active", Nom(), lexie110, 0, false, 0, true},
        {"only a determiner", Avec(F(45, 1), F(53, 0), 110, 1), nullptr, 0, true, 0, false},
        {"no complement 87", Avec(F(45, 1), F(35, 2), 57, 2), nullptr, 0, true, 0, false},
        {"code 64 on a node 405", Avec(N({.categorie = 45, .categorieArbre = 405}), F(53), 110, 1), lexie110, 64, true,
         -10, false},
        {"code 64 and complement 87 on a node 405", Nom(405), lexie110, 64, true, -20, false},
        {"code 64 on a node 405 with another B", Avec(N({.categorie = 45, .categorieArbre = 405}), F(53), 110, 1),
         F(151), 64, true, 0, false},
    };
    for (const Cas& c : cas) {
        int32_t score = 0;
        EXPECT_EQ(AjusteDeterminant(c.n, &score, c.b, c.code, c.actif), c.resultat) << c.quoi;
        EXPECT_EQ(score, c.score) << c.quoi;
    }
}

TEST_F(Scores, AjusteSansDeterminant)
{
    // The parent has known lexeme 189 in all rows, and the row with flag 0x1 shows that this alone
    // costs nothing: the noun must also have lexeme 268.
    SArbre* verbe = N({.categorie = 151, .lexie = 189});
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    struct Cas {
        const char* quoi;
        SArbre* n;
        uint16_t drapeaux;
        int32_t attendu;
    };
    // The costs of flags 0x2 and 0x4 add up, so 0x6 gives -10 - 20 = -30. A determiner under the
    // noun cancels both, as the last row shows with the same flags.
    const Cas cas[] = {
        {"attached by a cooccurrence", F(45, 1), 0x2, -10},
        {"the combination checked", F(45, 1), 0x4, -20},
        {"both", F(45, 1), 0x6, -30},
        {"neither", F(45, 1), 0x1, 0},
        {"known lexeme 268 under known lexeme 189", N({.categorie = 45, .lexie = 268, .debut = 1}), 0, -10},
        {"with a determiner", Avec(F(45, 1), F(53), 110, 1), 0x6, 0},
    };
    for (const Cas& c : cas) {
        const MaillonParcours lien{&racine, c.n, 74, c.drapeaux};
        int32_t score = 0;
        AjusteSansDeterminant(c.n, &score, &lien);
        EXPECT_EQ(score, c.attendu) << c.quoi;
    }
}

// A candidate that cannot agree with the pronoun loses 18 points, but only if it was recorded
// after detections and the sentence does not open with a word of category 135.
TEST_F(Scores, AjustePremierMot)
{
    SArbre* il = N({.categorie = 113, .debut = 1, .genre = 1, .nombre = 1});
    SArbre* phrase = Reel(F(151, 2), il, 270);
    const MaillonParcours racine{nullptr, phrase, 0, 0};
    const MaillonParcours lien{&racine, il, 270, 0};
    struct Cas {
        const char* quoi;
        uint8_t apresDetections;
        int32_t attendu;
    };
    // A feminine candidate never suits a masculine pronoun.
    const Cas cas[] = {{"after detections, incompatible", 1, -18}, {"no detection before", 0, 0}};
    for (const Cas& k : cas) {
        Anaphore* c = C({.genre = 2});
        c->apresDetections = k.apresDetections;
        AjustePremierMot(c, &lien);
        EXPECT_EQ(c->score, k.attendu) << k.quoi;
    }
    // A sentence whose first word is of category 135.
    SArbre* phrase135 = Reel(Reel(F(151, 2), il, 270), F(135, 0), 18);
    const MaillonParcours racine135{nullptr, phrase135, 0, 0};
    const MaillonParcours lien135{&racine135, il, 270, 0};
    Anaphore* c = C({.genre = 2});
    c->apresDetections = 1;
    AjustePremierMot(c, &lien135);
    EXPECT_EQ(c->score, 0);
}

// Without a conflict, bit 56 costs 3 points when the candidate lies in another sentence and the
// link has a parent; dropping any of these three conditions gives 0.
TEST_F(Scores, AjusteDiscordanceMarqueeSansConflit)
{
    // A noun is never in conflict with a candidate: only the distance counts.
    SArbre* nom = F(45, 1);
    const MaillonParcours racine{nullptr, F(151, 2), 0, 0};
    const MaillonParcours lien{&racine, nom, 74, 0};
    const MaillonParcours seul{nullptr, nom, 0, 0};
    struct Cas {
        const char* quoi;
        Desc d;
        const MaillonParcours* lien;
        int32_t attendu;
    };
    const Cas cas[] = {
        {"bit 56, another sentence", {.drapeaux = Bit(56), .distance = 1}, &lien, -3},
        {"bit 56, this sentence", {.drapeaux = Bit(56)}, &lien, 0},
        {"bit 56 without a parent", {.drapeaux = Bit(56), .distance = 1}, &seul, 0},
        {"no bit 56", {.distance = 1}, &lien, 0},
    };
    for (const Cas& k : cas) {
        Anaphore* c = C(k.d);
        AjusteDiscordanceMarquee(c, k.lien);
        EXPECT_EQ(c->score, k.attendu) << k.quoi;
    }
}

TEST_F(Scores, AjusteDiscordanceMarqueeEnConflit)
{
    // A masculine pronoun "il" and a feminine candidate.
    SArbre* il = N({.categorie = 113, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4});
    const MaillonParcours racine{nullptr, F(151, 2), 0, 0};
    const MaillonParcours lien{&racine, il, 270, 0};
    // The conflict costs 10 points at either distance. At distance 1 the 3 points for another
    // sentence are not added, otherwise the score would be -13.
    for (int32_t distance : {0, 1}) {
        Anaphore* c = C({.genre = 2, .drapeaux = Bit(56), .distance = distance});
        AjusteDiscordanceMarquee(c, &lien);
        EXPECT_EQ(c->score, -10) << distance;
    }
    // Same bit and distance with a matching gender: the rule falls back to the 3 points.
    Anaphore* accorde = C({.genre = 1, .drapeaux = Bit(56), .distance = 1});
    AjusteDiscordanceMarquee(accorde, &lien);
    EXPECT_EQ(accorde->score, -3);
}

// The cost moves in steps of 7: a candidate with sense 1557 loses 7 without a conflict, 14 with
// one, and 21 if the verb also has mark 0x800.
TEST_F(Scores, AjusteLieuEnConflit)
{
    SArbre* il = N({.categorie = 113, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4});
    struct Cas {
        const char* quoi;
        uint64_t marques;
        int32_t attendu;
    };
    const Cas cas[] = {{"a plain verb", 0, -14}, {"a verb of mark 0x800", 0x800, -21}};
    for (const Cas& k : cas) {
        SArbre* verbe = N({.categorie = 151, .debut = 2, .marques = k.marques});
        const MaillonParcours racine{nullptr, verbe, 0, 0};
        const MaillonParcours lien{&racine, il, 270, 0};
        Anaphore* lieu = C({.genre = 2, .noeud = N({.categorie = 45, .sens = {S(0, 1557)}})});
        AjusteLieu(lieu, il, verbe, &lien);
        EXPECT_EQ(lieu->score, k.attendu) << k.quoi;
    }
}

TEST_F(Scores, AjusteLieuSansConflit)
{
    SArbre* nom = F(45, 1);
    SArbre* verbe = F(151, 2);
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    const MaillonParcours lien{&racine, nom, 74, 0};
    Anaphore* lieu = C({.noeud = N({.categorie = 45, .sens = {S(0, 1557)}})});
    AjusteLieu(lieu, nom, verbe, &lien);
    EXPECT_EQ(lieu->score, -7);
    // Without sense 1557 the rule does not apply, whatever the link.
    Anaphore* autre = C({.noeud = F(45)});
    AjusteLieu(autre, nom, verbe, &lien);
    EXPECT_EQ(autre->score, 0);
}

// Combination data of a verb (known lexeme 1) with objects 2 to 13, each of
// the strength of its row, installed for the test.
class Cooccurrences : public Scores {
protected:
    // The values go in pairs that touch the limits from both sides: 395 and 396, 795 and 796, 1195
    // and 1196, 1595 and 1596, 2395 and 2396. Shifting a limit by one breaks an expectation below.
    static constexpr float kForces[] = {390, 395, 396, 795, 796, 1195, 1196, 1595, 1596, 2395, 2396, 5000};

    void SetUp() override
    {
        Scores::SetUp();
        std::string planchers;
        // Row i pairs the verb with lexeme 2 + i, and its floor line carries the same i, so floors
        // follow the order in which combinations are pushed. Row 0, for example, gives lexeme 2
        // and "plancher 0 390".
        for (int i = 0; i < 12; ++i) {
            ecrivain_combi::CombiEcrite c;
            c.mantisse = 1;
            c.exposant = 2;  // 1: the floor gives the strength
            c.racine = ecrivain_combi::N(static_cast<uint32_t>(tetes_essai::L(1)), 2);
            c.racine.Lie(combi2::R_Combi_COD, 1, ecrivain_combi::N(static_cast<uint32_t>(tetes_essai::L(2 + i)), 0));
            e.combis.push_back(c);
            planchers += "plancher " + std::to_string(i) + " " + std::to_string(static_cast<int>(kForces[i])) + "\n";
        }
        e.exceptions = planchers;
        // The order matters: the combinations are indexed, then written to the folder, and only
        // then opened from it.
        e.IndexeCombis();
        e.Ecris(dossier.Chemin());
        donnees = std::make_unique<combi2::DonneesCombi>(dossier.URL());
        InstalleDonneesCombinaisons(donnees.get());
    }
    void TearDown() override
    {
        // The installed pointer is not owning, so it is withdrawn before the fixture destroys the
        // data it points to.
        InstalleDonneesCombinaisons(nullptr);
        Scores::TearDown();
    }

    SArbre* Verbe() { return N({.categorie = 151, .lexie = 1, .debut = 2}); }
    SArbre* Objet(int i) { return N({.categorie = 45, .lexie = 2 + i, .debut = 3}); }

    // Members are destroyed in reverse order, so the data opened from the folder goes away before
    // the folder does.
    outils_combi::DossierTemporaire dossier;
    ecrivain_combi::EcrivainFichiersCombi e;
    std::unique_ptr<combi2::DonneesCombi> donnees;
};

// A pair holds for one function and one direction: the verb first, its object second, under 74.
// Lexeme 40 is outside the objects 2 to 13, so it has no pair.
TEST_F(Cooccurrences, SontCombinables)
{
    EXPECT_TRUE(SontCombinables(Verbe(), Objet(0), 74));
    EXPECT_FALSE(SontCombinables(Verbe(), Objet(0), 270));
    EXPECT_FALSE(SontCombinables(Objet(0), Verbe(), 74));
    EXPECT_FALSE(SontCombinables(Verbe(), N({.categorie = 45, .lexie = 40}), 74));
    EXPECT_FALSE(SontCombinables(nullptr, Objet(0), 74));
}

TEST_F(Cooccurrences, AjusteCooccurrenceParBandeSansConflit)
{
    // The pronoun is a noun here: no conflict with the candidate.
    SArbre* verbe = Verbe();
    SArbre* pronom = F(45, 3);
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    const MaillonParcours lien{&racine, pronom, 74, 0};
    // One bonus for each band, two strengths per band: 390 and 395 give 10, 396 and 795 give 12.
    // Above 2395 the bonus drops to 0, yet the candidate is still marked as having a cooccurrence.
    const int32_t bonus[] = {10, 10, 12, 12, 14, 14, 17, 17, 20, 20, 0, 0};
    for (int i = 0; i < 12; ++i) {
        Anaphore* c = C({.noeud = Objet(i)});
        AjusteCooccurrence(&lien, c, pronom, verbe);
        EXPECT_EQ(c->score, bonus[i]) << kForces[i];
        EXPECT_EQ(c->cooccurrence, 2) << kForces[i];
    }
}

TEST_F(Cooccurrences, AjusteCooccurrenceParBandeAvecConflit)
{
    // A masculine pronoun "il" and a feminine candidate: a gender conflict.
    SArbre* verbe = Verbe();
    SArbre* il = N({.categorie = 113, .debut = 3, .genre = 1, .nombre = 1, .personnes = 4});
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    const MaillonParcours lien{&racine, il, 74, 0};
    // The bands are the same but a conflict lowers each nonzero bonus, for example from 10 to 6 at
    // 390 and from 20 to 18 at 2395.
    const int32_t bonus[] = {6, 6, 9, 9, 12, 12, 14, 14, 18, 18, 0, 0};
    for (int i = 0; i < 12; ++i) {
        Anaphore* c = C({.genre = 2, .noeud = Objet(i)});
        AjusteCooccurrence(&lien, c, il, verbe);
        EXPECT_EQ(c->score, bonus[i]) << kForces[i];
    }
}

// Finding no pair costs 2 points, but only from a score above 3: 4 becomes 2 while 3 stays 3. The
// cooccurrence field stays at 0 in all rows.
TEST_F(Cooccurrences, AjusteCooccurrenceSansCombinaison)
{
    SArbre* verbe = Verbe();
    SArbre* pronom = F(45, 3);
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    const MaillonParcours lien{&racine, pronom, 74, 0};
    const MaillonParcours sujet{&racine, pronom, 270, 0};
    struct Cas {
        const char* quoi;
        const MaillonParcours* lien;
        SArbre* noeud;
        int32_t avant, apres;
    };
    const Cas cas[] = {
        {"no pair, score above 3", &lien, N({.categorie = 45, .lexie = 40}), 4, 2},
        {"no pair, score 3", &lien, N({.categorie = 45, .lexie = 40}), 3, 3},
        {"the pair under another function", &sujet, Objet(0), 10, 8},
        {"no node", &lien, nullptr, 10, 8},
    };
    for (const Cas& k : cas) {
        Anaphore* c = C({.noeud = k.noeud});
        c->score = k.avant;
        AjusteCooccurrence(k.lien, c, pronom, verbe);
        EXPECT_EQ(c->score, k.apres) << k.quoi;
        EXPECT_EQ(c->cooccurrence, 0) << k.quoi;
    }
}

// The candidate's field acts as a memory of the answer: 2 means found, 1 means none, and 0 means
// that the data must be consulted.
TEST_F(Cooccurrences, CooccurrenceVerifiee)
{
    SArbre* verbe = Verbe();
    Anaphore* c = C({});
    EXPECT_TRUE(CooccurrenceVerifiee(c, verbe, Objet(0), 74));
    EXPECT_EQ(c->cooccurrence, 2);
    // Once found, the answer is kept.
    EXPECT_TRUE(CooccurrenceVerifiee(c, nullptr, nullptr, 0));
    Anaphore* aucune = C({});
    // The pair exists in the data, but the stored 1 answers before the data is looked at.
    aucune->cooccurrence = 1;
    EXPECT_FALSE(CooccurrenceVerifiee(aucune, verbe, Objet(0), 74));
    Anaphore* pasDemandee = C({});
    EXPECT_FALSE(CooccurrenceVerifiee(pasDemandee, verbe, N({.categorie = 45, .lexie = 40}), 74));
    // A failed search is not stored, so the field stays at 0 and a later call with another node
    // can still succeed.
    EXPECT_EQ(pasDemandee->cooccurrence, 0);
    EXPECT_FALSE(CooccurrenceVerifiee(pasDemandee, verbe, Objet(0), 0));
    // Without a candidate, the combinations test alone.
    EXPECT_TRUE(CooccurrenceVerifiee(nullptr, verbe, Objet(0), 74));
    EXPECT_FALSE(CooccurrenceVerifiee(nullptr, verbe, Objet(0), 270));
}

}  // namespace
