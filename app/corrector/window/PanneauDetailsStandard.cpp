/*
 * Builds a tree of rows from a stretch of the prism table and passes the rows' choices to the
 * controller. setPrisme rebuilds the tree from nothing and keeps initialisationFinie false
 * meanwhile, so a choice reported by a row under construction is recorded but not sent on. clique
 * leaves the mouse state in two members for the length of one matrix click, and selectionnePrisme
 * reads them if it is called during that click.
 */
#include "app/corrector/window/PanneauDetailsStandard.h"

#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/LignePrisme.h"
#include "app/corrector/window/MatriceCellules.h"
#include "engine/parse/TableInfoPrismes.h"
#include "platform/ui/EvenementClavier.h"

PanneauDetailsStandard::PanneauDetailsStandard(plat::ui::Rect cadre) : PanneauDetails(cadre) {}

PanneauDetailsStandard::~PanneauDetailsStandard()
{
    // The rows take their views out of the panel before it goes.
    monPrismeRacine.reset();
}

void PanneauDetailsStandard::setPrisme(std::uint16_t prisme)
{
    PanneauDetails::setPrisme(prisme);
    initialisationFinie = false;
    monPrismeRacine.reset();
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    if (info == nullptr) return;
    const int niveau = info->niveau;
    monPrismeRacine = std::make_unique<LignePrisme>(prisme, nullptr, this);
    int courant = niveau;
    LignePrisme* derniere = monPrismeRacine.get();
    std::vector<LignePrisme*> boites;
    LignePrisme* parent = nullptr;
    // The subtree is the run of deeper entries right after the prism. With levels 2 (root), 3, 4,
    // 3, 2, the first 3 opens the root's box, the 4 opens a box in that row, the second 3 pops
    // back to the root's box, and the last 2 ends the loop.
    for (int p = prisme + 1; p < kNbPrismes && TableInfoPrismes[p].niveau > niveau; ++p) {
        const int m = TableInfoPrismes[p].niveau;
        if (m == courant + 1) {
            derniere->creeBoite();
            boites.push_back(derniere);
            parent = derniere;
            courant = m;
        }
        while (courant > m && !boites.empty()) {
            boites.pop_back();
            parent = boites.empty() ? nullptr : boites.back();
            --courant;
        }
        // No box is open when, for example, the first entry lies two levels below the root; the
        // rows stop there.
        if (parent == nullptr) break;
        auto ligne = std::make_unique<LignePrisme>(static_cast<std::uint16_t>(p), parent, this);
        // The pointer is kept before the move gives the row to its parent, since the next entry
        // may open a box in it.
        derniere = ligne.get();
        parent->ajouteLigne(std::move(ligne));
        courant = m;
    }
    monPrismeRacine->finalise();
    initialisationFinie = true;
}

void PanneauDetailsStandard::rafraichirAffichage()
{
    if (monPrismeRacine != nullptr) monPrismeRacine->ajusteStatsPrisme();
    MetsBesoinAffichage();
}

void PanneauDetailsStandard::panneauEstAffichay()
{
    PanneauDetails::panneauEstAffichay();
    if (monPrismeRacine != nullptr) monPrismeRacine->panneauEstAffichay();
}

void PanneauDetailsStandard::clique(MatriceCellules& matrice, long rangee, unsigned modificateurs)
{
    monEvenementSouris = true;
    mesModificateurs = modificateurs;
    matrice.clique(rangee);
    monEvenementSouris = false;
    mesModificateurs = 0;
}

void PanneauDetailsStandard::selectionnePrisme(std::uint16_t prisme)
{
    // Counted and stored before the test below, so choices made during construction show up here
    // too.
    ++monNbSelections;
    monDernierPrismeSelectionne = prisme;
    if (!initialisationFinie || monCtrlCorrecteur == nullptr) return;
    if (monEvenementSouris)
        monCtrlCorrecteur->ClicSurPrisme(prisme, (mesModificateurs & plat::ui::kModCommande) != 0,
                                         (mesModificateurs & plat::ui::kModOption) != 0,
                                         (mesModificateurs & plat::ui::kModMajuscule) != 0, false);
    else
        monCtrlCorrecteur->ClicSurPrisme(prisme, false, false, false, false);
}
