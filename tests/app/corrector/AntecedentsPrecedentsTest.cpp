// The candidates a sentence gets from the cells before it are copies made
// under each cell's mutex, and the cell links found by an analysis are made
// by the controller: a cell reset while a later sentence is analysed, or
// linked by two workers at once, leaves nothing pointing into it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/containers/BlocTas.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/app/corrector/ControleurEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

bool DansTas(const Tas* tas, const void* p)
{
    const auto* o = static_cast<const unsigned char*>(p);
    for (BlocTas* b = tas->DonnePremierBloc(); b != nullptr; b = b->blocSuivant)
        if (o >= b->octets() && o < b->fin()) return true;
    return false;
}

// Gives the cell a description of a noun over token `debut`, whose leaf
// node lives in a pool that dies right after: the cell keeps its own copy.
void Garde(CellulePhrase* cellule, const char* texte, int debut)
{
    Tas tas(4096, 4096);
    LexieEssaiMot lexie(&tas, 45, {}, {}, 120 + debut);
    SArbre* noeud = new (&tas) SArbre(NouveauMot(tas, lexie, texte, 0, debut, debut + 1), &tas);
    auto* a =
        new Antecedent(0, 45, static_cast<std::uint32_t>(120 + debut), 1, 1, 4, nullptr, texte, noeud, cellule, 0);
    a->debut = debut;
    cellule->AjouteAntecedent(a);
}

// The hand-out cursor standing on cell `i` of the controller.
IterListe CurseurSur(ControleurEssai& ctrl, std::size_t i)
{
    ctrl.RecommenceDistribution();
    CellulePhrase* c = nullptr;
    IterListe curseur(nullptr);
    while (ctrl.DonneProchainePhrase(&c, &curseur) && c != ctrl.mesCellules[i]) {
    }
    return curseur;
}

}  // namespace

TEST(AntecedentsPrecedents, CopiesPropresALaPhraseCourante)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Le chat dort.", "La souris court.", "Il la voit."});
    Garde(ctrl.mesCellules[0], "chat", 1);
    Garde(ctrl.mesCellules[1], "souris", 1);
    Garde(ctrl.mesCellules[1], "course", 2);
    for (int i = 0; i < 2; ++i) ctrl.mesCellules[static_cast<std::size_t>(i)]->SignaleAnalyseFinie();
    IterListe curseur = CurseurSur(ctrl, 2);

    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    ASSERT_TRUE(analyseur.PreparePhrase(&ctrl, ctrl.mesCellules[2], curseur, 3));
    Liste liste;
    analyseur.AnalysePhrasesSuivantes(2, &liste);
    ASSERT_EQ(liste.Grandeur, 3);
    const struct {
        const char* texte;
        std::int32_t distance;
    } attendus[] = {{"souris", 1}, {"course", 1}, {"chat", 2}};
    std::vector<Anaphore*> candidats;
    for (Cellule* c = liste.Debut; c; c = c->suivant) candidats.push_back(static_cast<Anaphore*>(c->donnee));
    for (std::size_t i = 0; i < candidats.size(); ++i) {
        Anaphore* a = candidats[i];
        EXPECT_STREQ(a->antecedent->DonneTexte(), attendus[i].texte);
        EXPECT_EQ(a->distance, attendus[i].distance);
        EXPECT_EQ(a->possede, 1);  // its own copy of the description
        ASSERT_NE(a->antecedent->arbre, nullptr);
        EXPECT_TRUE(DansTas(analyseur.DonneTas(), a->antecedent->arbre));
        EXPECT_TRUE(DansTas(analyseur.DonneTas(), a->antecedent->arbre->DonneNoyau()));
    }
    // The earlier cells reset: the candidates keep what they hold.
    ctrl.mesCellules[0]->Reinitialise(false, nullptr);
    ctrl.mesCellules[1]->Reinitialise(false, nullptr);
    for (std::size_t i = 0; i < candidats.size(); ++i) {
        EXPECT_STREQ(candidats[i]->antecedent->DonneTexte(), attendus[i].texte);
        SArbre* n = candidats[i]->DonneArbre();
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE(DansTas(analyseur.DonneTas(), n));
        EXPECT_STREQ(n->DonneNoyau()->DonneForme(), attendus[i].texte);
    }
    EXPECT_EQ(analyseur.DonneAnaphores()->Grandeur, 3);  // the analyser deletes them
    analyseur.TerminePhrase();
    liste.Vide();
}

TEST(AntecedentsPrecedents, LiensFaitsParLeControleur)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Le chat dort.", "Il rêve.", "Il ronronne."});
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    ASSERT_TRUE(analyseur.PreparePhrase(&ctrl, ctrl.mesCellules[2], IterListe(nullptr), 3));
    analyseur.RetientLienCellules(ctrl.mesCellules[2], ctrl.mesCellules[0]);
    analyseur.RetientLienCellules(ctrl.mesCellules[2], ctrl.mesCellules[1]);
    EXPECT_FALSE(ctrl.mesCellules[2]->mesSources->Contient(ctrl.mesCellules[0]));  // not from the analysis
    // Another cell's analysis hands over nothing of this one's links.
    ctrl.AjouteAnalyse(ctrl.mesCellules[1], nullptr, 0, nullptr, 128);
    EXPECT_EQ(ctrl.mesCellules[2]->mesSources->Grandeur, 0);
    ctrl.AjouteAnalyse(ctrl.mesCellules[2], nullptr, 0, nullptr, 128);
    EXPECT_TRUE(ctrl.mesCellules[2]->mesSources->Contient(ctrl.mesCellules[0]));
    EXPECT_TRUE(ctrl.mesCellules[2]->mesSources->Contient(ctrl.mesCellules[1]));
    EXPECT_TRUE(ctrl.mesCellules[0]->mesDependantes->Contient(ctrl.mesCellules[2]));
    EXPECT_TRUE(analyseur.PrendsLiensCellules().empty());  // made once
    // A new sentence starts without the links of the last one.
    analyseur.RetientLienCellules(ctrl.mesCellules[1], ctrl.mesCellules[0]);
    ASSERT_TRUE(analyseur.PreparePhrase(&ctrl, ctrl.mesCellules[1], IterListe(nullptr), 2));
    EXPECT_TRUE(analyseur.PrendsLiensCellules().empty());
    analyseur.TerminePhrase();
}

// Sentence n + 1 takes its candidates while the main thread resets sentence
// n and puts its description back, again and again.
TEST(AntecedentsPrecedents, PhraseSuivantePendantLaRemiseDeLaPrecedente)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Le chat dort.", "Il rêve."});
    CellulePhrase* precedente = ctrl.mesCellules[0];
    Garde(precedente, "chat", 1);
    precedente->SignaleAnalyseFinie();
    const IterListe curseur = CurseurSur(ctrl, 1);
    // The worker goes on until it has seen the description a number of
    // times (it may find the cell empty, just reset, as often as not).
    constexpr int kToursMax = 100000;
    constexpr int kVusVoulus = 50;
    std::atomic<bool> fini{false};
    std::atomic<int> vus{0};
    std::thread travailleur([&] {
        Analyseur analyseur;
        Analyseur::Courant courant(&analyseur);
        for (int t = 0; t < kToursMax && vus.load() < kVusVoulus; ++t) {
            if (!analyseur.PreparePhrase(&ctrl, ctrl.mesCellules[1], curseur, 2)) break;
            Liste liste;
            analyseur.AnalysePhrasesSuivantes(1, &liste);
            for (Cellule* c = liste.Debut; c; c = c->suivant) {
                auto* a = static_cast<Anaphore*>(c->donnee);
                EXPECT_EQ(a->possede, 1);
                EXPECT_STREQ(a->antecedent->DonneTexte(), "chat");
                SArbre* n = a->DonneArbre();
                if (n != nullptr && n->DonneNoyau() != nullptr) {
                    EXPECT_STREQ(n->DonneNoyau()->DonneForme(), "chat");
                }
                ++vus;
            }
            liste.Vide();
            analyseur.TerminePhrase();
        }
        fini = true;
    });
    while (!fini) {
        precedente->Reinitialise(false, nullptr);
        Garde(precedente, "chat", 1);
        precedente->SignaleAnalyseFinie();
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    travailleur.join();
    EXPECT_EQ(vus.load(), kVusVoulus);
}

// Two workers whose analyses resolved a pronoun to the same earlier cell:
// the links are made through the controller at once, and each dependant is
// recorded once.
TEST(AntecedentsPrecedents, DeuxTravailleursLientUneCellule)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Le chat dort.", "Il rêve.", "Il ronronne."});
    CellulePhrase* source = ctrl.mesCellules[0];
    constexpr int kTours = 300;
    const auto travail = [&](CellulePhrase* cellule) {
        Analyseur analyseur;
        Analyseur::Courant courant(&analyseur);
        for (int t = 0; t < kTours; ++t) {
            if (!analyseur.PreparePhrase(&ctrl, cellule, IterListe(nullptr), 2)) return;
            analyseur.RetientLienCellules(cellule, source);
            ctrl.AjouteAnalyse(cellule, nullptr, 0, nullptr, 128);
            analyseur.TerminePhrase();
        }
    };
    std::thread a(travail, ctrl.mesCellules[1]);
    std::thread b(travail, ctrl.mesCellules[2]);
    a.join();
    b.join();
    for (std::size_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(ctrl.mesCellules[i]->mesSources->Grandeur, 1) << i;
        EXPECT_TRUE(ctrl.mesCellules[i]->mesSources->Contient(source)) << i;
    }
    EXPECT_EQ(source->mesDependantes->Grandeur, 2);
    // A reset of a dependant leaves the source's list.
    ctrl.mesCellules[1]->Reinitialise(false, nullptr);
    EXPECT_EQ(source->mesDependantes->Grandeur, 1);
    EXPECT_EQ(ctrl.mesCellules[1]->mesSources->Grandeur, 0);
}
