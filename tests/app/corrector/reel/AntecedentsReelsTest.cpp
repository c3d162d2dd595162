// The candidates of earlier sentences through the pool's workers on the
// compiled lexicon: eight workers analyse sentences of the French Debian
// Reference, each analysed cell gets a description of its own besides those
// of its analysis, and earlier cells are reset while later ones are being
// analysed. Every sentence's candidates from the cells before it are copies
// of those cells' descriptions at their distance, with their nodes in the
// sentence's own pool.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/BlocTas.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/PhrasesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/ControleurEssai.h"

namespace {

std::string Donnees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

bool DansTas(const Tas* tas, const void* p)
{
    const auto* o = static_cast<const unsigned char*>(p);
    for (BlocTas* b = tas->DonnePremierBloc(); b != nullptr; b = b->blocSuivant)
        if (o >= b->octets() && o < b->fin()) return true;
    return false;
}

// The word number of the description each analysed cell gets, by index.
constexpr std::uint32_t kNoMotEssai = 900000;

// Cells of index 1, 4, 7... are reset once analysed.
bool EstRemise(std::size_t i)
{
    return i % 3 == 1;
}

struct ControleurAntecedents : ControleurEssai {
    explicit ControleurAntecedents(const std::vector<std::string>& phrases)
        : ControleurEssai(phrases), gardees(phrases.size()), controlees(phrases.size()), finies(phrases.size())
    {}

    // On the worker, the description's node is the first node of the
    // sentence's chart (a real reading of the lexicon), which the cell
    // copies before the analyser's pools are emptied.
    void Garde(CellulePhrase* cellule)
    {
        const std::size_t i = Index(cellule);
        SArbre* noeud = nullptr;
        if (Analyseur* analyseur = DonneAnalyseurCourant();
            analyseur != nullptr && analyseur->DonneCellule() == cellule)
            if (Liste* debuts = analyseur->DonneDebuts(0); debuts != nullptr && debuts->Debut != nullptr)
                noeud = static_cast<SArbre*>(debuts->Debut->donnee);
        auto* a = new Antecedent(0, 45, kNoMotEssai + static_cast<std::uint32_t>(i), 1, 1, 4, nullptr, "essai", noeud,
                                 cellule, 0);
        a->debut = -1;
        cellule->AjouteAntecedent(a);
        gardees[i].store(true);
    }

    void TermineAnalysePhrase(CellulePhrase* cellule) override
    {
        Garde(cellule);
        ControleurEssai::TermineAnalysePhrase(cellule);
    }

    void ApresAnalysePhrase(CellulePhrase* cellule) override
    {
        ControleurEssai::ApresAnalysePhrase(cellule);
        finies[Index(cellule)].store(true);
    }

    // The first analysis of each cell asks for the candidates of the two
    // cells before it, as a pronoun of the sentence would.
    void AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, std::int32_t partielle, Liste* detections,
                       std::uint8_t poids) override
    {
        Analyseur* analyseur = DonneAnalyseurCourant();
        const std::size_t i = Index(cellule);
        if (analyseur != nullptr && analyseur->DonneCellule() == cellule && !controlees[i].exchange(true))
            Controle(analyseur, i);
        ControleurEssai::AjouteAnalyse(cellule, racine, partielle, detections, poids);
    }

    void Controle(Analyseur* analyseur, std::size_t i)
    {
        bool vues[3] = {false, false, false};
        Liste liste;
        analyseur->AnalysePhrasesSuivantes(2, &liste);
        // The cells before were waited for: one that is never reset keeps
        // the description it was given.
        const auto attendue = [&](std::size_t d) { return i >= d && !EstRemise(i - d) && gardees[i - d].load(); };
        const bool attendues[3] = {false, attendue(1), attendue(2)};
        for (Cellule* c = liste.Debut; c; c = c->suivant) {
            auto* a = static_cast<Anaphore*>(c->donnee);
            if (a->distance == 0) continue;
            ++candidats;
            const bool bonneDistance =
                a->distance >= 1 && a->distance <= 2 && static_cast<std::size_t>(a->distance) <= i;
            if (!bonneDistance || a->possede == 0 || a->antecedent == nullptr) {
                ++fautes;
                continue;
            }
            const std::size_t source = i - static_cast<std::size_t>(a->distance);
            if (a->antecedent->cellule != mesCellules[source]) ++fautes;
            if (a->antecedent->arbre != nullptr) {
                ++noeuds;
                if (!DansTas(analyseur->DonneTas(), a->antecedent->arbre) ||
                    !DansTas(analyseur->DonneTas(), a->antecedent->arbre->DonneNoyau()))
                    ++fautes;
                // The candidate's node in this sentence answers from its copy.
                SArbre* n = a->DonneArbre();
                if (n == nullptr || n->DonneNoyau() == nullptr || n->DonneCategorie() != 511 ||
                    !DansTas(analyseur->DonneTas(), n))
                    ++fautes;
                else if (n->DonneNoyau()->DonneForme() == nullptr)
                    ++fautes;
            }
            if (a->antecedent->noMot == kNoMotEssai + source) vues[a->distance] = true;
            if (a->antecedent->noMot >= kNoMotEssai && a->antecedent->noMot != kNoMotEssai + source) ++fautes;
        }
        for (int d = 1; d <= 2; ++d)
            if (attendues[d] && !vues[d]) ++manquantes;
        liste.Vide();  // the analyser deletes the candidates
    }

    std::vector<std::atomic<bool>> gardees;
    std::vector<std::atomic<bool>> controlees;
    std::vector<std::atomic<bool>> finies;
    std::atomic<int> candidats{0};
    std::atomic<int> noeuds{0};
    std::atomic<int> fautes{0};
    std::atomic<int> manquantes{0};
};

}  // namespace

TEST(AntecedentsReels, CopiesDesPhrasesPrecedentesAvecHuitTravailleurs)
{
    if (!std::ifstream(Donnees() + "/Zaduzodu.psi").good()) GTEST_FAIL() << "lexique compilé absent";
    std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.size() < 200) GTEST_FAIL() << "texte de la Debian Reference absent";
    phrases.resize(200);
    ASSERT_TRUE(DemarreMoteur(Donnees()));
    plat::MetsNbProcesseursEssai(8);
    CreeTravailleurs();
    ControleurAntecedents ctrl(phrases);
    LanceTravail(&ctrl);
    // The main thread resets the cells it may once their worker is done
    // with them, and gives them their description back, as a new analysis
    // would.
    std::vector<bool> remises(phrases.size(), false);
    std::size_t restantes = 0;
    for (std::size_t i = 0; i < phrases.size(); ++i) restantes += EstRemise(i) ? 1 : 0;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (restantes > 0 && std::chrono::steady_clock::now() < limite) {
        for (std::size_t i = 0; i < phrases.size(); ++i) {
            if (!EstRemise(i) || remises[i] || !ctrl.finies[i].load()) continue;
            CellulePhrase* c = ctrl.mesCellules[i];
            c->Reinitialise(false, nullptr);
            ctrl.Garde(c);
            c->SignaleAnalyseFinie();
            remises[i] = true;
            --restantes;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    AttendsFinTravail();
    EXPECT_EQ(restantes, 0u);
    int controlees = 0;
    for (std::size_t i = 0; i < phrases.size(); ++i) controlees += ctrl.controlees[i].load() ? 1 : 0;
    EXPECT_GT(controlees, 150);
    EXPECT_GT(ctrl.candidats.load(), controlees);
    EXPECT_EQ(ctrl.fautes.load(), 0);
    EXPECT_EQ(ctrl.manquantes.load(), 0);
    EXPECT_GT(ctrl.noeuds.load(), 100);
    std::printf("%d sentences checked, %d earlier candidates, %d with a node\n", controlees, ctrl.candidats.load(),
                ctrl.noeuds.load());
    MetsCtrlCourant(nullptr);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}
