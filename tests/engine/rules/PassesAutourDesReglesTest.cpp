// The node walks around the rules keyed by function, the root check and the
// number-node walk on fixture trees, and the small callbacks of the tree's
// searches: what each settles or reports, and the gates that close them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/typLien.h"
#include "engine/rules/RappelsRequetes.h"
#include "engine/rules/ReglesParFonction.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/regles/EntreeRegleFonction.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

// The services of the rules with the nodes handed to the pronoun
// dispatcher recorded (once per walk that reaches a node).
class PronomsEnregistres final : public ServicesReglesPhrase {
public:
    // Both flags are ignored and repeats are kept, so the vector holds the order of the visits as
    // well as the nodes.
    void VerifiePronomsRepresentants(const typLien* lien, bool, bool) override { noeuds.push_back(lien->monNoeud); }
    std::vector<SArbre*> noeuds;
};

// A verb reading of a flagged lexeme.
class MotVerbeMarque : public MotAccordEssai {
public:
    // The answer is fixed, whatever lexeme the fixture gives, so a test selects the flagged
    // reading by building the node with this class instead of the plain one.
    bool EstVerbeLexieA() const override { return true; }
};

// A reading of the class given.
class MotDeClasse : public MotAccordEssai {
public:
    // The argument is ignored. The class number is a plain field, set on the word after its node
    // has been built.
    int32_t DonneClasseLexie(bool) const override { return classe; }
    int32_t classe = 0;
};

// The rule table holds a bare function pointer, which carries no state of its own, so the test's
// vector reaches NoteGenre through this variable. While it is null, the rule records nothing.
thread_local std::vector<uint16_t>* tGenres = nullptr;

// The rule of function 270: the dependant's gender when it is reached.
void NoteGenre(const typCadreNoeud*, SArbre*, SArbre* dependant, uint8_t)
{
    // The value is read at the moment the rule runs, so a gender changed by an earlier step shows
    // up here and one changed later does not.
    if (tGenres != nullptr) tGenres->push_back(dependant->DonneGenre());
}

const EntreeRegleFonction kGroupeGenre[] = {{1, 270, 0, CoureurRegle::ParDependant, &NoteGenre, "NoteGenre"}};

void GroupeGenre(SArbre* racine, const uint8_t* presentes, bool passe)
{
    // The last argument matches the number of rows in kGroupeGenre and has to change along with
    // the table.
    AppliqueGroupeReglesDeFonctions(racine, presentes, passe, kGroupeGenre, 1);
}

// The passes given installed for the scope of a test.
class PassesDuTest {
public:
    // The passes in place are read in the initialiser list, before the body replaces them. What is
    // installed is the address of the member copy, so p must be complete by now: a field set on it
    // afterwards has no effect.
    explicit PassesDuTest(const PassesPhrase& p) : mesPasses(p), monAvant(&DonnePassesPhrase())
    {
        InstallePassesPhrase(&mesPasses);
    }
    // Runs on every way out of the test, including an ASSERT that returns early, so the next test
    // finds the earlier passes again. It also happens before the copy they replace is destroyed.
    ~PassesDuTest() { InstallePassesPhrase(monAvant); }

private:
    PassesPhrase mesPasses;
    const PassesPhrase* monAvant;
};

thread_local int tPremiersMots = 0;
void ComptePremierMot(Mot*, SArbre*, uint8_t)
{
    ++tPremiersMots;
}

class PassesAutourDesRegles : public PremierParcoursEssai {
protected:
    void Applique(SArbre* racine, bool complet = false)
    {
        // The rules receive the address of this pointer and may fill it. The antecedents are
        // emptied while the list still exists; the unique_ptr deletes the list itself on return.
        std::unique_ptr<Liste> anaphores;
        AppliqueReglesPhrase(racine, complet, &anaphores, nullptr);
        VideAntecedents(anaphores.get());
    }
};

TEST_F(PassesAutourDesRegles, AnExcludedHeadIsSkippedByBothEarlyWalksButNotItsChildren)
{
    PronomsEnregistres pronoms;
    InstalleServicesReglesPhrase(&pronoms);
    PassesPhrase p;
    p.noeudPremierePasse = &VerifieNoeudPremierePasse;
    p.noeudSecondePasse = &VerifieNoeudSecondePasse;
    const PassesDuTest passes(p);
    SArbre* dessous = A({.categorie = 45, .debut = 2});
    // The chain is racine, then exclu under function 270, then dessous under 137. Since dessous
    // hangs only from exclu, finding it in the record proves that skipping a node does not cut off
    // its subtree.
    SArbre* exclu = Reel(A({.categorie = 45, .debut = 1}), dessous, 137);
    // Only this bit separates exclu from dessous, which has the same category. The constant must
    // be 64 bits wide, because shifting a plain int by 34 is undefined.
    exclu->DonneNoyau()->MetsIndicateurs(uint64_t{1} << 34, true);
    SArbre* racine = Reel(A({.categorie = 151}), exclu, 270);
    Applique(racine);
    // The recorder is a local object, so other services take its place before it goes out of
    // scope.
    InstalleServicesRegles();
    // The root and the child below, in each walk; never the excluded head.
    const std::vector<SArbre*> attendu = {racine, dessous, racine, dessous};
    EXPECT_EQ(pronoms.noeuds, attendu);
}

TEST_F(PassesAutourDesRegles, JeIsFeminineBeforeTheRulesKeyedByFunction)
{
    PassesPhrase p;
    p.noeudPremierePasse = &VerifieNoeudPremierePasse;
    p.reglesDeFonctions1 = &GroupeGenre;
    const PassesDuTest passes(p);
    std::vector<uint16_t> genres;
    tGenres = &genres;
    // Starting from gender 3, setting 2 must give the rule a gender of 2, while setting 0 must
    // leave the 3 untouched.
    for (uint8_t choix : {2, 0}) {
        SCOPED_TRACE(static_cast<int>(choix));
        genres.clear();
        reglages.pronoms.genreJe = choix;
        SArbre* je = A({.categorie = 113, .lexie = 202, .debut = 0, .genre = 3, .nombre = 1}, 0, 0, true);
        Applique(Reel(A({.categorie = 151, .debut = 1}), je, 270));
        // Guards the index below, and shows that the rule ran exactly once for the single
        // dependant under function 270.
        ASSERT_EQ(genres.size(), 1u);
        EXPECT_EQ(genres[0], choix == 2 ? 2 : 3);
    }
    tGenres = nullptr;
}

TEST_F(PassesAutourDesRegles, APluralGovernorOfBothGendersTakesTheGenderOfItsDependant99)
{
    struct Cas {
        uint16_t fonction, nombreGouverneur, genreDependant;
        uint16_t attendu;
    } cas[] = {{99, 2, 2, 2}, {99, 2, 3, 3}, {99, 1, 2, 3}, {98, 2, 2, 3}};
    // Row one turns the governor's 3 into the dependant's 2. In row two the dependant is itself 3,
    // so nothing changes. The last two rows break one condition each, a singular governor and
    // function 98, and the 3 stays.
    for (const Cas& c : cas) {
        // Packs the row into one number for the failure message: 99, 2, 2 prints as 9922.
        SCOPED_TRACE(c.fonction * 100 + c.nombreGouverneur * 10 + c.genreDependant);
        SArbre* g = A({.categorie = 45, .genre = 3, .nombre = c.nombreGouverneur}, 0, 0, true);
        SArbre* n = A({.categorie = 45, .debut = 1, .genre = c.genreDependant, .nombre = 1});
        // The frames are built by hand so that the node check can be called without a whole walk.
        // The dependant's frame points to the governor's, so haut must outlive cadre.
        const typCadreNoeud haut{nullptr, g, 0, 0};
        const typCadreNoeud cadre{&haut, n, c.fonction, 0};
        VerifieNoeudPremierePasse(n, &cadre, false);
        EXPECT_EQ(g->DonneGenre(), c.attendu);
    }
}

TEST_F(PassesAutourDesRegles, TheHyphenToWriteIsClearedWhereTheHyphenRulesRun)
{
    for (uint8_t poids : {29, 28}) {
        SCOPED_TRACE(static_cast<int>(poids));
        SArbre* g = A({.categorie = 151});
        // 16 is 1 << 4, the bit that AEtatBit4 reads at the end. It starts set here, so weight 29
        // has to clear it and weight 28 has to leave it alone.
        SArbre* n = A({.categorie = 45, .debut = 1, .marquesMot = 16});
        n->MetsPoids(poids);
        const typCadreNoeud haut{nullptr, g, 0, 0};
        const typCadreNoeud cadre{&haut, n, 74, 0};
        VerifieNoeudPremierePasse(n, &cadre, false);
        EXPECT_EQ(n->DonneNoyau()->AEtatBit4(), poids == 28);
    }
}

TEST_F(PassesAutourDesRegles, TheNumberNodeWalkKeepsTheHyphenOfADependant127)
{
    struct Cas {
        uint16_t fonction;
        uint8_t poids;
        bool gouverneurAvecTrait, attendu;
    } cas[] = {{127, 29, true, true}, {127, 28, true, false}, {127, 29, false, false}, {74, 29, true, false}};
    // Only the first row meets all three conditions: function 127, weight 29 and a governor with
    // the mark. Each other row drops exactly one of them.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fonction * 1000 + c.poids * 10 + c.gouverneurAvecTrait);
        SArbre* g = A({.categorie = 45, .marquesMot = static_cast<uint8_t>(c.gouverneurAvecTrait ? 16 : 0)});
        // Typed with a hyphen: the marks as the lexical stage kept them.
        g->DonneNoyau()->MemoriseEtat();
        // The dependant is built without mark 16, so a true result can only come from the walk.
        SArbre* n = A({.categorie = 45, .debut = 1});
        n->MetsPoids(c.poids);
        const typCadreNoeud haut{nullptr, g, 0, 0};
        const typCadreNoeud cadre{&haut, n, c.fonction, 0};
        VerifieNombresNoeud(n, &cadre, false);
        EXPECT_EQ(n->DonneNoyau()->AEtatBit4(), c.attendu);
    }
}

TEST_F(PassesAutourDesRegles, AnInfinitiveInErWhoseSubjectSeemsToBeVous)
{
    SArbre* verbe = N<MotVerbeMarque>({.categorie = 151, .modes = 16, .forme = "placer"});
    SArbre* racine = Reel(verbe, A({.categorie = 119, .lexie = 117, .debut = 1, .forme = "ce"}), 74);
    VerifiePhraseEntiere(racine);
    const typDetection* d = detections_essai::PremiereDetection(racine->DonneNoyau(), 1);
    // Stops the test before the field checks would dereference a null detection.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 12);
    EXPECT_EQ(d->maGravite, 0);
    EXPECT_EQ(d->monNoDetection, 131);
    EXPECT_EQ(d->maCategorie, 149);
    EXPECT_EQ(d->mesIndicateurs, 1);
    // The expected text goes through _mr so that accents and guillemets are compared as Mac Roman
    // bytes.
    EXPECT_EQ(
        std::string(d->monMessage),
        "Si \vGvous\vg est le sujet de \x07\x01, celui-ci devrait se terminer par «-ez» plutôt que par «-er»."_mr);
    // Without the child of known lexeme 117, or conjugated: nothing.
    for (SArbre* n : {Reel(N<MotVerbeMarque>({.categorie = 151, .modes = 16}), A({.categorie = 45, .debut = 1}), 74),
                      Reel(N<MotVerbeMarque>({.categorie = 151, .modes = 1}), A({.categorie = 119, .lexie = 117}), 74),
                      Reel(A({.categorie = 151, .modes = 16}), A({.categorie = 119, .lexie = 117, .debut = 1}), 74)}) {
        VerifiePhraseEntiere(n);
        EXPECT_EQ(detections_essai::PremiereDetection(n->DonneNoyau(), 1), nullptr);
    }
}

TEST_F(PassesAutourDesRegles, TheFirstWordCheckIsInstallable)
{
    PassesPhrase p;
    p.verifiePremierMot = &ComptePremierMot;
    const PassesDuTest passes(p);
    tPremiersMots = 0;
    // The tree's rightmost node is a full stop (180).
    SArbre* racine = Reel(A({.categorie = 151}), A({.categorie = 180, .debut = 1}), 219);
    VerifiePhraseEntiere(racine);
    EXPECT_EQ(tPremiersMots, 1);
    // Not with a presentative in front (231), nor without final
    // punctuation.
    VerifiePhraseEntiere(Reel(racine, A({.categorie = 45, .debut = 0}), 231));
    VerifiePhraseEntiere(Reel(A({.categorie = 151}), A({.categorie = 45, .debut = 1}), 74));
    // The counter is not reset after the first tree, so a total still at 1 means that neither
    // later tree called the check.
    EXPECT_EQ(tPremiersMots, 1);
}

TEST_F(PassesAutourDesRegles, TheCallbacksOfTheTreeSearches)
{
    // The class against 50: 10 below is close enough, 11 below not, above
    // 59 always; only a reading of weight 128 and of the listed categories.
    struct Cas {
        uint16_t categorie;
        int32_t classe;
        uint8_t poids;
        bool attendu;
    } cas[] = {{45, 40, 128, true},  {45, 39, 128, false},  {68, 65, 128, true},
               {45, 50, 127, false}, {151, 60, 128, false}, {35, 45, 128, true}};
    auto* reference = static_cast<MotDeClasse*>(N<MotDeClasse>({.categorie = 45})->DonneNoyau());
    reference->classe = 50;
    // With the reference at 50, class 40 passes and 39 fails, while 65 passes although it is 15
    // away. Class 50 fails on weight 127 alone, and 60 fails under category 151.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.categorie * 1000 + c.classe);
        auto* m = static_cast<MotDeClasse*>(N<MotDeClasse>({.categorie = c.categorie})->DonneNoyau());
        m->classe = c.classe;
        m->MetsPoids(c.poids);
        EXPECT_EQ(MotFrequentProcheDe(m, reference), c.attendu);
    }
    SArbre* a = A({.categorie = 45});
    SArbre* b = A({.categorie = 45, .debut = 2});
    // A node compared with itself gets neither flag; 0x30000 covers both. This has to be checked
    // first, because the next call marks a.
    EXPECT_FALSE(MarqueSuppressionSelonPosition(a, a));
    EXPECT_FALSE(a->DonneNoyau()->AIndicateurs(0x30000));
    // Only the first argument is marked: 0x20000 when it stands before the other node, 0x10000
    // when it stands after. The result is false either way, so the effect shows only in the flags.
    EXPECT_FALSE(MarqueSuppressionSelonPosition(a, b));
    EXPECT_TRUE(a->DonneNoyau()->AIndicateurs(0x20000));
    EXPECT_FALSE(MarqueSuppressionSelonPosition(b, a));
    EXPECT_TRUE(b->DonneNoyau()->AIndicateurs(0x10000));
    EXPECT_FALSE(EstFonctionCoordonnable268(54));
    EXPECT_TRUE(EstFonctionCoordonnable268(268));
    EXPECT_TRUE(EstFonction52A55(54));
    EXPECT_FALSE(EstFonction52A55(56));
    // Both conditions are needed: the same node with value 2 fails, and so does value 1 with
    // different nodes.
    EXPECT_TRUE(MemeNoeudEtValeur1(a, a, 1));
    EXPECT_FALSE(MemeNoeudEtValeur1(a, a, 2));
    EXPECT_FALSE(MemeNoeudEtValeur1(a, b, 1));
    // Category 122, lexeme 340 or mark 16 is enough alone; the bare noun at the end has none of
    // them and is refused.
    EXPECT_TRUE(MotEstPronomOuLexie233_340(A({.categorie = 122})->DonneNoyau(), nullptr));
    EXPECT_TRUE(MotEstPronomOuLexie233_340(A({.categorie = 45, .lexie = 340})->DonneNoyau(), nullptr));
    EXPECT_TRUE(MotEstPronomOuLexie233_340(A({.categorie = 45, .marquesMot = 16})->DonneNoyau(), nullptr));
    EXPECT_FALSE(MotEstPronomOuLexie233_340(A({.categorie = 45})->DonneNoyau(), nullptr));
}

}  // namespace
