// The hand-out of the cells, the per-sentence pipeline and the controller's
// questions, on one thread.

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/Souligne.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/words/typMarquePaire.h"
#include "tests/app/corrector/ControleurEssai.h"

namespace {

std::string Mots(int n)
{
    std::string t;
    for (int i = 1; i < n; ++i) t += "a ";
    return t + "a.";
}

}  // namespace

TEST(Distribution, TexteVide)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({});
    EXPECT_FALSE(ctrl.RestePhrasesADistribuer());
    EXPECT_FALSE(ctrl.AnalyseProchainePhrase());
    EXPECT_EQ(ctrl.DonneNbPhrasesDistribuees(), 0);
    CellulePhrase* c = reinterpret_cast<CellulePhrase*>(&ctrl);
    IterListe curseur(nullptr);
    EXPECT_FALSE(ctrl.DonneProchainePhrase(&c, &curseur));
    EXPECT_EQ(c, nullptr);
}

TEST(Distribution, ToutAnalyseUnSeulPassage)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Un.", "Deux.", "Trois."});
    for (CellulePhrase* c : ctrl.mesCellules) c->SignaleAnalyseFinie();
    EXPECT_TRUE(ctrl.RestePhrasesADistribuer());
    EXPECT_FALSE(ctrl.AnalyseProchainePhrase());
    EXPECT_EQ(ctrl.DonneNbPhrasesDistribuees(), 3);
    EXPECT_FALSE(ctrl.RestePhrasesADistribuer());
    for (auto& n : ctrl.mesPreparations) EXPECT_EQ(n.load(), 0);
}

TEST(Distribution, OrdreEtCurseurSurLaCellule)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Un.", "Deux.", "Trois."});
    ctrl.mesCellules[1]->SignaleAnalyseFinie();  // skipped in the same pass
    std::vector<CellulePhrase*> donnees;
    CellulePhrase* c = nullptr;
    IterListe curseur(nullptr);
    while (ctrl.DonneProchainePhrase(&c, &curseur)) {
        EXPECT_EQ(curseur.DonneCourant(), c);
        donnees.push_back(c);
    }
    EXPECT_EQ(donnees, (std::vector<CellulePhrase*>{ctrl.mesCellules[0], ctrl.mesCellules[2]}));
    EXPECT_EQ(ctrl.DonneNbPhrasesDistribuees(), 3);
    // The caller's copy walks back from its cell.
    void* v = nullptr;
    ASSERT_TRUE(curseur.Precedent(&v));
    EXPECT_EQ(v, ctrl.mesCellules[1]);
    // A restart hands out from the first cell again.
    ctrl.RecommenceDistribution();
    EXPECT_EQ(ctrl.DonneNbPhrasesDistribuees(), 0);
    ASSERT_TRUE(ctrl.DonneProchainePhrase(&c, &curseur));
    EXPECT_EQ(c, ctrl.mesCellules[0]);
}

TEST(Distribution, PhraseAnalyseeEtCompletee)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Il vient.", "Oui."});
    EXPECT_TRUE(ctrl.AnalyseProchainePhrase());
    CellulePhrase* c = ctrl.mesCellules[0];
    EXPECT_TRUE(c->EstAnalysee());
    EXPECT_EQ(c->EstAnalyseeBis(), 0);  // taken up at once by the base
    Affichage* a = CtrlCorr::DonneAffichage(c);
    ASSERT_NE(a, nullptr);
    // Nothing is recorded yet: complete, without analysis.
    EXPECT_EQ(a->mesEtats & (Affichage::kAnalyseComplete | Affichage::kSansAnalyse),
              Affichage::kAnalyseComplete | Affichage::kSansAnalyse);
    EXPECT_EQ(std::string(a->monTexte, static_cast<std::size_t>(a->maLongueur)), "Il vient. ");
    EXPECT_EQ(a->monTasAnalyse, nullptr);
    EXPECT_TRUE(ctrl.AnalyseProchainePhrase());
    EXPECT_FALSE(ctrl.AnalyseProchainePhrase());
    EXPECT_EQ(ctrl.mesPreparations[0].load(), 1);
    EXPECT_EQ(ctrl.mesPreparations[1].load(), 1);
}

TEST(Distribution, Limite511Jetons)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({Mots(510), Mots(511)});
    // 510 words and the full stop: 511 tokens; one more word: 512.
    ctrl.mesCellules[0]->DecoupeEnJetons();
    ctrl.mesCellules[1]->DecoupeEnJetons();
    ASSERT_EQ(ctrl.mesCellules[0]->monNbJetons, 511);
    ASSERT_EQ(ctrl.mesCellules[1]->monNbJetons, 512);
    EXPECT_TRUE(ctrl.AnalyseProchainePhrase());
    EXPECT_EQ(ctrl.monNbAnalysables.load(), 1);
    EXPECT_TRUE(ctrl.AnalyseProchainePhrase());
    EXPECT_EQ(ctrl.monNbAnalysables.load(), 1);  // 512: completed only
    for (CellulePhrase* c : ctrl.mesCellules) {
        EXPECT_TRUE(c->EstAnalysee());
        Affichage* a = CtrlCorr::DonneAffichage(c);
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a->mesEtats & Affichage::kSansAnalyse, 0);
        EXPECT_NE(a->mesEtats & Affichage::kAnalyseComplete, 0);
    }
    // The 512-token sentence never had an analysis pool.
    EXPECT_EQ(CtrlCorr::DonneAffichage(ctrl.mesCellules[1])->monTasAnalyse, nullptr);
}

TEST(Distribution, ExceptionCompleteLaPhraseSansAnalyse)
{
    struct Cas {
        bool entier;
        int code;
        int memoire, erreurs, indefinies;
    };
    for (const Cas& k : {Cas{true, 3000, 1, 0, 0}, Cas{true, 17, 0, 1, 0}, Cas{false, 0, 0, 0, 1}}) {
        RemiseArretEssai remise;
        struct Lanceur : ControleurEssai {
            using ControleurEssai::ControleurEssai;
            bool entier = true;
            void PreparePhrase(CellulePhrase* cellule, bool analysable) override
            {
                if (!entier && Index(cellule) == 1) throw std::runtime_error("panne");
                ControleurEssai::PreparePhrase(cellule, analysable);
            }
        } ctrl({"Un.", "Deux trois.", "Quatre."});
        ctrl.entier = k.entier;
        if (k.entier) {
            ctrl.monIndexQuiLance = 1;
            ctrl.monErreur = k.code;
        }
        // A waiter of the throwing sentence is woken by its completion.
        auto attente = std::async(std::launch::async, [&] { ctrl.mesCellules[1]->AttendsAnalyse(); });
        while (ctrl.AnalyseProchainePhrase()) {
        }
        EXPECT_EQ(attente.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        for (CellulePhrase* c : ctrl.mesCellules) EXPECT_TRUE(c->EstAnalysee());
        Affichage* a = CtrlCorr::DonneAffichage(ctrl.mesCellules[1]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->mesEtats & (Affichage::kAnalyseComplete | Affichage::kSansAnalyse),
                  Affichage::kAnalyseComplete | Affichage::kSansAnalyse);
        EXPECT_EQ(std::string(a->monTexte, static_cast<std::size_t>(a->maLongueur)), "Deux trois. ");
        EXPECT_EQ(ctrl.monNbMemoire.load(), k.memoire) << k.code;
        EXPECT_EQ(ctrl.monNbErreurs.load(), k.erreurs) << k.code;
        EXPECT_EQ(ctrl.monNbIndefinies.load(), k.indefinies) << k.code;
        if (k.erreurs > 0) {
            EXPECT_EQ(ctrl.monDernierCode.load(), k.code);
        }
    }
}

TEST(Distribution, ArretAvantLaDistribution)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Un.", "Deux."});
    gArretAnalyse.store(true);
    EXPECT_FALSE(ctrl.AnalyseProchainePhrase());
    EXPECT_EQ(ctrl.DonneNbPhrasesDistribuees(), 0);
    EXPECT_FALSE(ctrl.mesCellules[0]->EstAnalysee());
}

TEST(Distribution, IntervalleEquilibre)
{
    struct Cas {
        std::int32_t a, b;  // the mark and its partner (-1: none)
        bool attendu;
    };
    const Cas cas[] = {{5, 15, false}, {12, 18, true}, {15, -1, true}, {2, 8, true}, {12, 25, false}, {25, 30, true}};
    for (const Cas& k : cas) {
        ControleurEssai ctrl({});
        Liste* l = ctrl.DonneListeDelimiteurs();
        typMarquePaire m1;
        typMarquePaire m2;
        m1.maPosition = k.a;
        m1.maPositionPartenaire = k.b;
        l->AjouteFin(&m1);
        if (k.b >= 0) {
            m2.maPosition = k.b;
            m2.maPositionPartenaire = k.a;
            l->AjouteFin(&m2);
        }
        EXPECT_EQ(ctrl.IntervalleEstEquilibre(10, 20), k.attendu) << k.a << "/" << k.b;
        EXPECT_EQ(ctrl.IntervalleEstEquilibre(20, 10), k.attendu) << k.a << "/" << k.b;
    }
    ControleurEssai vide({});
    EXPECT_TRUE(vide.IntervalleEstEquilibre(0, 100));
}

TEST(Distribution, SouligneSansFenetre)
{
    ControleurEssai ctrl({});
    Tas tas(256, 256);
    Affichage affichage(nullptr, &ctrl);
    Souligne* s = ctrl.CreeSouligne(0x13, &affichage, &tas, 7);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(dynamic_cast<SouligneLib*>(s), nullptr);
    EXPECT_EQ(s->DonneAffichage(), &affichage);
    EXPECT_EQ(s->DonneIndex(), 7);
    EXPECT_EQ(s->DonneSorte(), 3);  // the low four bits
    EXPECT_EQ(s->DonneEtat(), 0);
    EXPECT_EQ(s->DonneNbDetectionsMultiples(), 0u);
    EXPECT_TRUE(s->EstEfface());
    EXPECT_TRUE(s->EstListe());
    EXPECT_FALSE(s->EstModifie());
    EXPECT_EQ(ctrl.DonneTailleSouligne(), 24);
    EXPECT_EQ(ctrl.CreeSouligne(1, &affichage, nullptr, 0), nullptr);
    s->~Souligne();
}

TEST(Distribution, AntecedentsDesPhrasesPrecedentes)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Un chat.", "Il dort.", "Puis il part."}, 0);
    ctrl.mesCellules[0]->mesSautsApres = 1;
    ctrl.mesCellules[0]->AjouteAntecedent(new Antecedent("le chat"));
    ctrl.mesCellules[1]->AjouteAntecedent(new Antecedent("il"));
    for (int i = 0; i < 2; ++i) ctrl.mesCellules[static_cast<std::size_t>(i)]->SignaleAnalyseFinie();
    CellulePhrase* c = nullptr;
    IterListe curseur(nullptr);
    while (ctrl.DonneProchainePhrase(&c, &curseur) && c != ctrl.mesCellules[2]) {
    }
    ASSERT_EQ(c, ctrl.mesCellules[2]);
    Liste liste;
    EXPECT_EQ(ctrl.AjouteAntecedentsPrecedents(nullptr, &curseur, 3, &liste), 3);
    ASSERT_EQ(liste.Grandeur, 2);
    auto* premiere = static_cast<Anaphore*>(liste.DonneNieme(1));
    auto* seconde = static_cast<Anaphore*>(liste.DonneNieme(2));
    EXPECT_EQ(premiere->distance, 1);
    EXPECT_EQ(premiere->apresDetections, 0);
    EXPECT_EQ(seconde->distance, 2);
    EXPECT_EQ(seconde->apresDetections, 1);  // the first sentence is followed by a line break
    for (Cellule* k = liste.Debut; k; k = k->suivant) delete static_cast<Anaphore*>(k->donnee);
    liste.Vide();
    // The second sentence before: its candidates at distance 3.
    ctrl.mesCellules[0]->mesSautsApres = 0;
    EXPECT_EQ(ctrl.AjouteAntecedentsPhrase(nullptr, &curseur, 2, &liste, false), 2);
    ASSERT_EQ(liste.Grandeur, 1);
    EXPECT_EQ(static_cast<Anaphore*>(liste.DonnePremier())->distance, 3);
    EXPECT_EQ(static_cast<Anaphore*>(liste.DonnePremier())->apresDetections, 0);
    for (Cellule* k = liste.Debut; k; k = k->suivant) delete static_cast<Anaphore*>(k->donnee);
    liste.Vide();
    // A break after a final punctuation ends the walk unless everything is
    // asked for.
    ctrl.mesCellules[1]->mesSautsApres = 1;
    EXPECT_EQ(ctrl.AjouteAntecedentsPhrase(nullptr, &curseur, 2, &liste, false), 2);
    EXPECT_EQ(liste.Grandeur, 0);
    EXPECT_EQ(ctrl.AjouteAntecedentsPhrase(nullptr, &curseur, 2, &liste, true), 2);
    ASSERT_EQ(liste.Grandeur, 1);
    EXPECT_EQ(static_cast<Anaphore*>(liste.DonnePremier())->apresDetections, 1);
    for (Cellule* k = liste.Debut; k; k = k->suivant) delete static_cast<Anaphore*>(k->donnee);
}

TEST(Distribution, AntecedentsArretReveilleLAttente)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Un.", "Deux."});
    CellulePhrase* c = nullptr;
    IterListe curseur(nullptr);
    ASSERT_TRUE(ctrl.DonneProchainePhrase(&c, &curseur));
    ASSERT_TRUE(ctrl.DonneProchainePhrase(&c, &curseur));
    // The first sentence is never completed: only a stop ends the wait.
    auto attente = std::async(std::launch::async, [&] {
        Liste liste;
        return ctrl.AjouteAntecedentsPrecedents(nullptr, &curseur, 1, &liste);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ctrl.ArreteTravailleurs();
    ASSERT_EQ(attente.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(attente.get(), 1);
}

namespace {

// Five shown sentences of a controller's list, their records made by hand,
// of `mots` words each.
struct CinqPhrasesMontrees {
    explicit CinqPhrasesMontrees(std::int32_t mots)
    {
        for (int i = 0; i < 5; ++i) {
            cellules.push_back(std::make_unique<CellulePhrase>("Un mot.", 0, nullptr, 0, 0, false, nullptr));
            cellules.back()->SignaleAnalyseFinie();
            cellules.back()->MetsAnalyseeBis(0);
            affichages.push_back(std::make_unique<Affichage>(cellules.back().get(), &ctrl));
            affichages.back()->monNbMots = mots;
            liste.AjouteFin(affichages.back().get());
        }
    }
    // A cursor standing on the i-th record.
    IterListe curseurSur(int i)
    {
        IterListe c(&liste);
        void* v = nullptr;
        for (int k = 0; k <= i; ++k) c.Suivant(&v);
        return c;
    }

    ControleurEssai ctrl{std::vector<std::string>{}};
    std::vector<std::unique_ptr<CellulePhrase>> cellules;
    std::vector<std::unique_ptr<Affichage>> affichages;
    ListeD liste;
};

}  // namespace

TEST(Distribution, CollecteVoisines)
{
    // Five shown sentences of 20 words each.
    CinqPhrasesMontrees phrases(20);
    ControleurEssai& ctrl = phrases.ctrl;
    auto& affichages = phrases.affichages;
    const auto curseurSur = [&](int i) { return phrases.curseurSur(i); };
    // The distance (50 words) is reached on the third record after.
    Liste sortie;
    IterListe c = curseurSur(0);
    EXPECT_TRUE(ctrl.CollecteVoisines(&sortie, &c, true, false, nullptr));
    EXPECT_EQ(sortie.Grandeur, 3);
    EXPECT_EQ(sortie.DonnePremier(), affichages[1].get());
    // Backwards from the second: one record, then none left.
    sortie.Vide();
    c = curseurSur(1);
    EXPECT_FALSE(ctrl.CollecteVoisines(&sortie, &c, false, false, nullptr));
    EXPECT_EQ(sortie.Grandeur, 1);
    // A paragraph start stops the walk forwards unless crossing is asked.
    affichages[2]->mesEtats |= Affichage::kDebutParagraphe;
    sortie.Vide();
    c = curseurSur(0);
    EXPECT_FALSE(ctrl.CollecteVoisines(&sortie, &c, true, false, nullptr));
    EXPECT_EQ(sortie.Grandeur, 1);
    sortie.Vide();
    c = curseurSur(0);
    EXPECT_TRUE(ctrl.CollecteVoisines(&sortie, &c, true, true, nullptr));
    EXPECT_EQ(sortie.Grandeur, 3);
    // Records up to `depart` are passed over; a record without analysis is
    // not collected.
    affichages[3]->mesEtats |= Affichage::kSansAnalyse;
    sortie.Vide();
    c = curseurSur(0);
    EXPECT_TRUE(ctrl.CollecteVoisines(&sortie, &c, true, true, affichages[1].get()));
    EXPECT_EQ(sortie.Grandeur, 1);
    EXPECT_EQ(sortie.DonnePremier(), affichages[2].get());
    // The end of a block stops everything.
    affichages[0]->mesEtats |= Affichage::kFinDeBloc;
    c = curseurSur(0);
    EXPECT_FALSE(ctrl.CollecteVoisines(&sortie, &c, true, true, nullptr));
}

// A sentence that closes its block (the last one of a text, or one followed
// by something other than blanks) is its block's last: it is taken going
// forwards and ends the walk there, it looks backwards at the sentences of
// its block, and going backwards the walk stops before a sentence closing
// the block before.
TEST(Distribution, CollecteVoisinesAuBordDUnBloc)
{
    // Five shown sentences of 2 words each; the third and the fifth close
    // their blocks.
    CinqPhrasesMontrees phrases(2);
    auto& affichages = phrases.affichages;
    affichages[2]->mesEtats |= Affichage::kFinDeBloc;
    affichages[4]->mesEtats |= Affichage::kFinDeBloc;
    const auto collecte = [&](int i, bool versLAvant) {
        Liste sortie;
        IterListe c = phrases.curseurSur(i);
        const bool atteinte = phrases.ctrl.CollecteVoisines(&sortie, &c, versLAvant, true, nullptr);
        std::vector<Affichage*> v;
        for (const Cellule* k = sortie.Debut; k != nullptr; k = k->suivant)
            v.push_back(static_cast<Affichage*>(k->donnee));
        return std::pair{atteinte, v};
    };
    struct Cas {
        int depuis;
        bool versLAvant;
        std::vector<int> attendues;
    };
    const Cas cas[] = {
        {0, true, {1, 2}},   // forwards up to the block's last, taken
        {2, true, {}},       // nothing after a block's last in its block
        {2, false, {1, 0}},  // the block's last looks back at its block
        {4, false, {3}},     // the text's last: back to the previous block's border
        {3, false, {}},      // the previous block's last is not taken
        {3, true, {4}},      // the text's last is taken from the one before it
    };
    for (const Cas& k : cas) {
        const auto [atteinte, v] = collecte(k.depuis, k.versLAvant);
        std::vector<Affichage*> attendues;
        for (int i : k.attendues) attendues.push_back(affichages[static_cast<std::size_t>(i)].get());
        EXPECT_EQ(v, attendues) << k.depuis << " " << k.versLAvant;
        EXPECT_FALSE(atteinte) << k.depuis << " " << k.versLAvant;  // 50 words not reached
    }
    // The distance reached on the block's last sentence: true.
    affichages[1]->monNbMots = 25;
    affichages[2]->monNbMots = 25;
    EXPECT_TRUE(collecte(0, true).first);
}
