// The dependant's and the after-preposition vetoes on the pairs that the rule
// base's analysis of real sentences asks them about: their short tests
// answer as every step in order, on plain nodes and coordinations, and leave
// the nodes' head word, cooccurrences and current conjunct as every step
// does. Fails without the compiled lexicon.

#include <gtest/gtest.h>

#include <string>

#include "app/verifie/ProgrammeVerifie.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "tests/app/shell/baseregles/VerifieTexteEssai.h"
#include "tests/engine/predicates/reel/ComparaisonVetos.h"

namespace {

int Verifie(const std::string& texte, std::string* sortie)
{
    const verifie_texte_essai::Sortie s = verifie_texte_essai::Verifie(texte);
    *sortie = s.rapports;
    return s.code;
}

}  // namespace

TEST(VetosCourtsBaseRegles, TheShortTestsAnswerAsEveryStepOnTheRuleBasesPairs)
{
    // The compiled lexicon is built with the test program: without it the
    // comparison has nothing to compare.
    ASSERT_TRUE(verifie_texte_essai::LexiqueCompileLa());
    // The engine starts with the rule base and the installed services; the
    // two vetoes are then replaced by their comparisons.
    std::string avant;
    const int premier = Verifie("Le chat dort.\n", &avant);
    ASSERT_TRUE(premier == kSortieOk || premier == kSortieDetections) << premier;
    static ServicesAnalyseur compares;
    compares = comparaison_vetos::AvecVetosCompares(DonneServicesAnalyseur());
    comparaison_vetos::Comparaisons& comptes = comparaison_vetos::gComparaisons;
    comptes.Remets();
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
    EXPECT_EQ(comptes.differences.load(), 0);
    EXPECT_EQ(comptes.etatsDifferents.load(), 0);
    // The vetoes let through by a pair of plain nodes under every function
    // refuse under none of the functions of the rules tried.
    EXPECT_EQ(comptes.permisFaux.load(), 0);
    EXPECT_GT(comptes.permisVerifies.load(), 100000);
    // The first sentence alone asks them several hundred thousand times.
    EXPECT_GT(comptes.appels.load(), 100000);
    EXPECT_GT(comptes.coordinations.load(), 1000);
    EXPECT_GT(comptes.refus.load(), 1000);
    RecordProperty("appels", static_cast<int>(comptes.appels.load()));
    RecordProperty("coordinations", static_cast<int>(comptes.coordinations.load()));
    RecordProperty("refus", static_cast<int>(comptes.refus.load()));
    std::printf(
        "%ld veto calls (%ld with a coordination), %ld refusals; %ld pairs asked which vetoes let them "
        "through, %ld answers checked\n",
        comptes.appels.load(), comptes.coordinations.load(), comptes.refus.load(), comptes.permisDemandes.load(),
        comptes.permisVerifies.load());
}
