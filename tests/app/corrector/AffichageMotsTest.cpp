// Finding one's way in a shown sentence: word steps, the walk over the
// words and the sentence mark, the next and previous underline to visit,
// the analysis to show for a word's choice and the queries on a word's
// detections.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "base/containers/Tas.h"

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/Souligne.h"
#include "base/containers/Liste.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "tests/app/corrector/AffichageBanc.h"

using namespace essai_affichage;

namespace {

// A shown sentence "aa bb cc dd ee ff." (tokens 0 to 6) with one word over
// tokens 2-4 and
// an underline on the words at 0 and 2; a sentence mark on the token given
// (none for -1).
struct Phrase {
    explicit Phrase(std::intptr_t marque) : b("aa bb cc dd ee ff.")
    {
        sAnalyseEnregistree* e = b.Enregistrement(30);
        b.Corrige(e, 0, "AA");
        b.Corrige(e, 3, "DD");
        b.affichage.FusionneMots(e, 2, 4, b.tas());
        if (marque >= 0) {
            e->mesListeArbre1 = new (b.tas()) Liste(b.tas());
            e->mesListeArbre1->AjouteFin(reinterpret_cast<void*>(marque));
        }
        Finalise(b, {e});
        RendsAffichable(b);
        b.ctrl.mesReglagesRapides[0] = {1, 1, 1, 1};
        b.affichage.AfficheApresAnalyse(false);
    }
    Souligne* mot(int t) { return b.affichage.mesChoixMots[t]->monSouligne; }
    Souligne* marque() { return b.affichage.DonneMarquePhrase(false); }

    Banc b;
};

// The positions of a walk, (token, on the mark).
using Pas = std::pair<int, bool>;

std::vector<Pas> Marche(const Affichage& a, const Souligne* marque)
{
    std::vector<Pas> v;
    std::int16_t t = -1;
    bool m = false;
    while (a.PasSuivant(t, m, marque)) v.emplace_back(t, m);
    return v;
}

}  // namespace

TEST(AffichageMots, PasDeMotEnMot)
{
    {
        // A one-token sentence.
        Banc b("Oui");
        ASSERT_EQ(b.affichage.monNbJetons, 1);
        Finalise(b, {b.Enregistrement(30)});
        RendsAffichable(b);
        std::int16_t t = -1;
        EXPECT_TRUE(b.affichage.MotSuivant(t, false));
        EXPECT_EQ(t, 0);
        EXPECT_FALSE(b.affichage.MotSuivant(t, false));
        t = 0;
        EXPECT_FALSE(b.affichage.MotPrecedent(t));
    }
    Phrase p(-1);
    const Affichage& a = p.b.affichage;
    struct Cas {
        std::int16_t depuis;
        bool avance;
        std::int16_t vers;
        bool trouve;
    };
    const Cas cas[] = {
        {-1, true, 0, true}, {2, true, 5, true},  {3, true, 5, true},  {5, true, 6, true},    {6, true, 7, false},
        {5, false, 2, true}, {4, false, 2, true}, {2, false, 1, true}, {0, false, -1, false}, {7, false, 6, true},
    };
    for (const Cas& c : cas) {
        std::int16_t t = c.depuis;
        const bool trouve = c.avance ? a.MotSuivant(t, false) : a.MotPrecedent(t);
        EXPECT_EQ(trouve, c.trouve) << c.depuis << c.avance;
        EXPECT_EQ(t, c.vers) << c.depuis << c.avance;
    }
    // Not displayable: one token at a time, unless the word walk is asked.
    p.b.ctrl.mesCellules[0]->MetsAnalyseeBis(1);
    std::int16_t t = 2;
    EXPECT_TRUE(a.MotSuivant(t, false));
    EXPECT_EQ(t, 3);
    t = 3;
    EXPECT_TRUE(a.MotPrecedent(t));
    EXPECT_EQ(t, 2);
    t = 0;
    EXPECT_FALSE(a.MotSuivant(t, true));  // no item is read: no word start after 0
}

TEST(AffichageMots, DeuxMotsVoisinsPareilsRestentDeuxMots)
{
    // Every token has an equal plain item (the same reading written twice
    // reads the same): the compact form still gives each its own word, in
    // every analysis, and measures what it builds.
    Banc b("le le le chat.");
    sAnalyseEnregistree* un = b.Enregistrement(20);
    sAnalyseEnregistree* deux = b.Enregistrement(25);
    b.affichage.FusionneMots(deux, 1, 2, b.tas());  // "le le" read as one word
    for (sAnalyseEnregistree* e : {un, deux}) b.affichage.InsereAnalyse(e);
    b.affichage.TermineAnalyse();
    b.affichage.mesEtats |= Affichage::kAnalyseComplete;
    b.affichage.ChoisitMeilleureAnalyse();
    const std::uint64_t mesure = b.affichage.Compacte(false);
    b.affichage.monTasAffichage = new Tas(mesure, 0);
    EXPECT_EQ(b.affichage.Compacte(true), mesure);
    b.affichage.ReconstruitTexte();
    RendsAffichable(b);
    Affiche* const* fort = b.affichage.mesAnalysesAffichees[0].mesAffiches;
    Affiche* const* faible = b.affichage.mesAnalysesAffichees[1].mesAffiches;
    for (int t = 1; t < b.affichage.monNbJetons; ++t) EXPECT_NE(faible[t], faible[t - 1]) << t;
    EXPECT_NE(fort[0], fort[1]);
    EXPECT_EQ(fort[1], fort[2]);
    EXPECT_NE(fort[2], fort[3]);
    EXPECT_EQ(faible[0], faible[2]);  // not neighbours: still shared
    std::int16_t premier = 0;
    std::int16_t dernier = 0;
    b.affichage.DonnePlageMot(1, premier, dernier, 1);
    EXPECT_EQ(premier, 1);
    EXPECT_EQ(dernier, 1);
}

TEST(AffichageMots, LongueurDeLaPlageDuMot)
{
    Phrase p(-1);
    std::int32_t sans = 0;
    // "cc dd ee " in the cell: three tokens of two bytes, each with a blank.
    EXPECT_EQ(p.b.affichage.DonneLongueurPlage(3, &sans), 9);
    EXPECT_EQ(sans, 8);
    EXPECT_EQ(p.b.affichage.DonneLongueurPlage(6, &sans), 2);  // "." and the blank after the sentence
    EXPECT_EQ(sans, 1);
    p.b.ctrl.mesCellules[0]->MetsAnalyseeBis(1);
    EXPECT_EQ(p.b.affichage.DonneLongueurPlage(3, &sans), 0);
    EXPECT_EQ(sans, 0);
}

TEST(AffichageMots, MarcheSurLesMotsEtLaMarque)
{
    const std::vector<Pas> mots = {{0, false}, {1, false}, {2, false}, {5, false}, {6, false}};
    {
        // A mark and a word on the same token: the mark, then the word.
        Phrase p(2);
        std::vector<Pas> attendu = mots;
        attendu.insert(attendu.begin() + 2, Pas{2, true});
        EXPECT_EQ(Marche(p.b.affichage, p.marque()), attendu);
    }
    {
        // A mark inside the word over 2-4: after that word.
        Phrase p(3);
        std::vector<Pas> attendu = mots;
        attendu.insert(attendu.begin() + 3, Pas{3, true});
        EXPECT_EQ(Marche(p.b.affichage, p.marque()), attendu);
    }
    {
        Phrase p(0);
        std::vector<Pas> attendu = mots;
        attendu.insert(attendu.begin(), Pas{0, true});
        EXPECT_EQ(Marche(p.b.affichage, p.marque()), attendu);
        EXPECT_EQ(Marche(p.b.affichage, nullptr), mots);
    }
}

TEST(AffichageMots, SouligneSuivantEtPrecedent)
{
    Phrase p(2);
    Affichage& a = p.b.affichage;
    // Underlines are erased until they are drawn: none to visit yet.
    std::int16_t t = -1;
    bool m = false;
    EXPECT_FALSE(a.SouligneSuivant(t, m, true));
    for (Souligne* s : {p.mot(0), p.mot(2), p.marque()}) s->MetsEfface(false);
    ASSERT_EQ(p.mot(0)->DonneSorte(), 7);
    // Forward: the word at 0, the mark on 2, the word at 2.
    std::vector<Pas> vus;
    for (t = -1, m = false; a.SouligneSuivant(t, m, false);) vus.emplace_back(t, m);
    EXPECT_EQ(vus, (std::vector<Pas>{{0, false}, {2, true}, {2, false}}));
    // Backward from the end: the same in reverse order.
    vus.clear();
    for (t = a.monNbJetons, m = false; a.SouligneSuivantArriere(t, m, false);) vus.emplace_back(t, m);
    EXPECT_EQ(vus, (std::vector<Pas>{{2, false}, {2, true}, {0, false}}));
    // An ignored word is passed over unless every underline is asked for;
    // so is one that is not listed.
    p.mot(2)->MetsEtat(1);
    p.mot(0)->MetsListe(false);
    vus.clear();
    for (t = -1, m = false; a.SouligneSuivant(t, m, false);) vus.emplace_back(t, m);
    EXPECT_EQ(vus, (std::vector<Pas>{{2, true}}));
    vus.clear();
    for (t = -1, m = false; a.SouligneSuivant(t, m, true);) vus.emplace_back(t, m);
    EXPECT_EQ(vus, (std::vector<Pas>{{0, false}, {2, true}, {2, false}}));
    // Without `hiatus` the mark is not visited.
    a.monCtrl->mesReglagesRapides[0].afficherHiatus = 0;
    vus.clear();
    for (t = -1, m = false; a.SouligneSuivant(t, m, true);) vus.emplace_back(t, m);
    EXPECT_EQ(vus, (std::vector<Pas>{{0, false}, {2, false}}));
    // Not displayable: nothing.
    p.b.ctrl.mesCellules[0]->MetsAnalyseeBis(1);
    t = -1;
    m = false;
    EXPECT_FALSE(a.SouligneSuivant(t, m, true));
    EXPECT_EQ(t, -1);
}

TEST(AffichageMots, DernierSouligne)
{
    {
        Phrase p(-1);
        EXPECT_EQ(p.b.affichage.DernierSouligne(), p.mot(2));
    }
    {
        // The mark on the last word, which has no choices record (the only
        // mark: navigable for want of another).
        Phrase p(6);
        EXPECT_EQ(p.b.affichage.DernierSouligne(), p.marque());
        p.b.ctrl.mesReglagesRapides[0].afficherHiatus = 0;
        EXPECT_EQ(p.b.affichage.DernierSouligne(), p.mot(2));
    }
}

TEST(AffichageMots, AnalysePourUnChoix)
{
    // Three analyses of "aa bb cc.": the weakest (index 2) and the best
    // (index 0) correct "aa", the weakest alone corrects "cc".
    Banc b("aa bb cc.");
    sAnalyseEnregistree* faible = b.Enregistrement(20);
    sAnalyseEnregistree* moyen = b.Enregistrement(25);
    sAnalyseEnregistree* fort = b.Enregistrement(30);
    b.Corrige(faible, 0, "AA");
    b.Corrige(fort, 0, "AA");
    b.Corrige(faible, 2, "CC");
    Finalise(b, {faible, moyen, fort});
    RendsAffichable(b);
    b.ctrl.mesReglagesRapides[0] = {1, 1, 1, 1};
    b.affichage.AfficheApresAnalyse(false);
    Affichage& a = b.affichage;
    ASSERT_EQ(a.monAnalyseCourante, 1);  // the one that corrects nothing
    EXPECT_EQ(Ensembles(a.mesChoixCourants[0]), (std::vector<std::vector<int>>{{1}, {2, 0}}));
    EXPECT_EQ(Ensembles(a.mesChoixCourants[2]), (std::vector<std::vector<int>>{{1, 0}, {2}}));
    // The analysis of a choice is the first of its set.
    EXPECT_EQ(a.DonneAnalyseDuChoix(a.mesChoixMots[0], 0, 0), 1);
    EXPECT_EQ(a.DonneAnalyseDuChoix(a.mesChoixMots[0], 1, 0), 2);
    // Choice 1 of "aa": 0 keeps "cc" on its current choice, 2 would not.
    std::int16_t analyse = -1;
    EXPECT_TRUE(a.ChoisitAnalysePourChoix(1, 0, analyse));
    EXPECT_EQ(analyse, 0);
    EXPECT_TRUE(a.ChoisitAnalysePourChoix(1, 2, analyse));
    EXPECT_EQ(analyse, 2);
    // Refused: the set holds the current analysis, a choice out of range,
    // a word without choices record.
    analyse = -1;
    EXPECT_FALSE(a.ChoisitAnalysePourChoix(0, 0, analyse));
    EXPECT_FALSE(a.ChoisitAnalysePourChoix(2, 0, analyse));
    EXPECT_FALSE(a.ChoisitAnalysePourChoix(-1, 0, analyse));
    EXPECT_FALSE(a.ChoisitAnalysePourChoix(0, 1, analyse));
    EXPECT_EQ(analyse, -1);
}

TEST(AffichageMots, RequetesSurLesDetectionsDuChoix)
{
    Banc b("Un chat dort.");
    b.ctrl.mesReglagesRapides[0] = {1, 1, 1, 1};
    sAnalyseEnregistree* e = b.Enregistrement(30);
    AfficheErr* chat = Signale(b, e, 1, {{314, 0}, {353, 2}});
    auto* premier = static_cast<typMessageDetection*>(chat->mesMessages->Debut->donnee);
    auto* second = static_cast<typMessageDetection*>(chat->mesMessages->Debut->suivant->donnee);
    premier->maCategorie = 120;  // outside 136-934
    second->maCategorie = 640;
    second->mesIndicateurs = 0x01;
    Signale(b, e, 2, {{321, 2}});
    Finalise(b, {e});
    RendsAffichable(b);
    b.affichage.AfficheApresAnalyse(false);
    const Affichage& a = b.affichage;
    EXPECT_EQ(a.DonneCategorieDetection(1), 640);
    EXPECT_TRUE(a.ADetection320Ou353(1));
    EXPECT_TRUE(a.ADetectionMarquee(1));
    EXPECT_FALSE(a.ADetection320Ou353(2));
    EXPECT_FALSE(a.ADetectionMarquee(2));
    EXPECT_EQ(a.DonneCategorieDetection(2), 0);
    // No detection table row gives a byte after its class yet.
    EXPECT_EQ(a.DonneSorteDetection(1), 0);
    // A word without detections, a sentence that is not displayable.
    EXPECT_EQ(a.DonneCategorieDetection(0), 0);
    b.ctrl.mesCellules[0]->MetsAnalyseeBis(1);
    EXPECT_FALSE(a.ADetection320Ou353(1));
    EXPECT_EQ(a.DonneCategorieDetection(1), 0);
}
