// The dependant's and the after-preposition vetoes on the pairs that the rule
// base's analysis of real sentences asks them about: their short tests
// answer as every step in order, on plain nodes and coordinations, and leave
// the nodes' head word, cooccurrences and current conjunct as every step
// does. Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/verifie/ProgrammeVerifie.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/VetosRattachement.h"

namespace {

std::string DonneesVetos()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

struct EtatNoeud {
    Mot* noyau;
    SCoocs* coocs;
    SArbre* courant;
    bool operator==(const EtatNoeud&) const = default;
};

EtatNoeud EtatDe(SArbre* n)
{
    if (n == nullptr) return {nullptr, nullptr, nullptr};
    Coordonnant* c = outils_noeud::CommeCoordination(n);
    return {n->DonneNoyau(), n->DonneCoocs(), c != nullptr ? c->DonneCoordonneCourant() : nullptr};
}

std::atomic<long> gAppels{0};
std::atomic<long> gCoordinations{0};
std::atomic<long> gRefus{0};
std::atomic<long> gDifferences{0};
std::atomic<long> gEtatsDifferents{0};

void Compare(bool rapide, bool pasAPas, SArbre* a, SArbre* b, const EtatNoeud& apresA, const EtatNoeud& apresB)
{
    ++gAppels;
    if (outils_noeud::CommeCoordination(a) != nullptr || outils_noeud::CommeCoordination(b) != nullptr)
        ++gCoordinations;
    if (rapide) ++gRefus;
    if (rapide != pasAPas) ++gDifferences;
    // Every step in order, asked after the short tests, finds the nodes as
    // the short tests left them and leaves them so.
    if (!(EtatDe(a) == apresA && EtatDe(b) == apresB)) ++gEtatsDifferents;
}

bool PourDependantCompare(SArbre* d, SArbre* h, uint16_t f, bool l)
{
    const bool rapide = RattachementInterditPourDependant(d, h, f, l);
    const EtatNoeud apresD = EtatDe(d);
    const EtatNoeud apresH = EtatDe(h);
    Compare(rapide, RattachementInterditPourDependantPasAPas(d, h, f, l), d, h, apresD, apresH);
    return rapide;
}

bool ApresPrepositionCompare(SArbre* h, SArbre* d, uint16_t f, bool dependantAGauche)
{
    const bool rapide = RattachementInterditApresPrepositionInverse(h, d, f, dependantAGauche);
    const EtatNoeud apresD = EtatDe(d);
    const EtatNoeud apresH = EtatDe(h);
    Compare(rapide, RattachementInterditApresPrepositionPasAPas(d, h, f, dependantAGauche), d, h, apresD, apresH);
    return rapide;
}

int Verifie(const std::string& texte, std::string* sortie)
{
    const std::vector<const char*> argv{"elvorin-verifie", "--tsv", "--base-regles", "-"};
    std::istringstream entree(texte);
    std::ostringstream out;
    std::ostringstream erreurs;
    const int code = ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), DonneesVetos(), out, erreurs, &entree);
    *sortie = out.str();
    return code;
}

}  // namespace

TEST(VetosCourtsBaseRegles, TheShortTestsAnswerAsEveryStepOnTheRuleBasesPairs)
{
    if (!std::ifstream(DonneesVetos() + "/Zaduzodu.psi").good()) GTEST_SKIP() << "lexique compilé absent";
    // The engine starts with the rule base and the installed services; the
    // two vetoes are then replaced by their comparisons.
    std::string avant;
    const int premier = Verifie("Le chat dort.\n", &avant);
    ASSERT_TRUE(premier == kSortieOk || premier == kSortieDetections) << premier;
    static ServicesAnalyseur compares;
    compares = DonneServicesAnalyseur();
    compares.rattachementInterditPourDependant = &PourDependantCompare;
    compares.rattachementInterditApresPrepositionInverse = &ApresPrepositionCompare;
    InstalleServicesAnalyseur(&compares);
    const std::string texte =
        "Le mot « root » signifie soit « utilisateur root », soit « répertoire root » Le contexte de son "
        "utilisation devrait permettre de les distinguer.\n"
        "Les fichiers et les répertoires de l’utilisateur sont copiés sur le disque, puis le système redémarre.\n"
        "Il a mangé des pommes et des poires avec son frère dans le jardin de sa grand-mère.\n"
        "Dois-je installer le paquet avant de lancer la commande ?\n"
        "La touche Entrée valide le choix, et la touche Échap l’annule.\n";
    std::string sortie;
    const int code = Verifie(texte, &sortie);
    InstalleServicesAnalyseur(nullptr);
    EXPECT_TRUE(code == kSortieOk || code == kSortieDetections) << code;
    EXPECT_EQ(gDifferences.load(), 0);
    EXPECT_EQ(gEtatsDifferents.load(), 0);
    // The first sentence alone asks them several hundred thousand times.
    EXPECT_GT(gAppels.load(), 100000);
    EXPECT_GT(gCoordinations.load(), 1000);
    EXPECT_GT(gRefus.load(), 1000);
    RecordProperty("appels", static_cast<int>(gAppels.load()));
    RecordProperty("coordinations", static_cast<int>(gCoordinations.load()));
    RecordProperty("refus", static_cast<int>(gRefus.load()));
    std::printf("%ld veto calls (%ld with a coordination), %ld refusals\n", gAppels.load(), gCoordinations.load(),
                gRefus.load());
}
