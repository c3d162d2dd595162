/*
 * Shows the controller's error statistics as four texts, a gauge and a column of level cells. Each
 * refresh fetches one set of statistics and redraws all three from it. In the other direction, a
 * double click on a cell passes the cell's tag, which is its level, back to the controller.
 */
#include "app/corrector/window/StatistiquesPerformancesView.h"

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/CelluleNiveau.h"
#include "controls/QCRectangleArrierePlan.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"

using plat::ui::Controle;
using plat::ui::GenreControle;
using plat::ui::Rect;

namespace {

// The level cells' texts, top (5) first.
constexpr const char* kNiveaux[] = {"Quorel", "Maître", "Ovate", "Eubage", "Novice"};

// A null pointer becomes an empty string, because std::string must not be built from null.
std::string Utf8(const UniChaine& u)
{
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s != nullptr ? s : "";
}

}  // namespace

StatistiquesPerformancesView::StatistiquesPerformancesView(Rect cadre) : PanneauDetails(cadre)
{
    const double l = cadre.largeur;
    const double h = cadre.hauteur;
    const char* ids[] = {"nbErreursMotsSurNbMots", "nbErreursMotsParCentMots", "nbErreursMotsSurNbPhrases",
                         "nbErreursMotsParPhrase"};
    for (int i = 0; i < 4; ++i) {
        mesTextes[i] = &AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{10, h - 30 - 20.0 * i, l - 20, 17});
        mesTextes[i]->MetsIdentifiant(ids[i]);
    }
    // The gauge stands in a frame of its own, 2 points inside it, and grows
    // from the bottom.
    const double haut = 5 * 22 + 4;
    // The frame is 114 points high, leaving 110 for the gauge: five rows of 22, so its bottom
    // lines up with that of the lowest cell.
    monCadreOstimetre = &AjouteNouvelle<plat::ui::Vue>(Rect{10, h - 130 - haut, 30, haut}, "cadre-ostimetre");
    monOstimetre = &monCadreOstimetre->AjouteNouvelle<QCRectangleArrierePlan>(Rect{2, 2, 26, haut - 4});
    monOstimetre->MetsIdentifiant("monOstimetre");
    for (int i = 0; i < 5; ++i) {
        // Rows are made from the top down with tags 5 to 1, so the tag is the level itself.
        CelluleNiveau& c =
            AjouteNouvelle<CelluleNiveau>(Rect{50, h - 130 - 2 - 22.0 * (i + 1), 100, 20}, 5 - i, kNiveaux[i]);
        c.MetsActionNiveau([this](CelluleNiveau& cellule) { clicSurNiveauStats(cellule); });
        mesNiveaux.push_back(&c);
    }
}

void StatistiquesPerformancesView::awakeFromNib()
{
    monOstimetre->setCouleurArrierePlanDebut(plat::ui::Couleur{0.4, 0.663, 0.302, 1});
    monOstimetre->setCouleurArrierePlanFin(plat::ui::Couleur{1, 0.137, 0, 1});
    monOstimetre->setDegradayActivay(true);
}

bool StatistiquesPerformancesView::niveauEnBleu(int rangee) const
{
    return rangee >= 0 && rangee < static_cast<int>(mesNiveaux.size()) && mesNiveaux[rangee]->EstSurligne();
}

void StatistiquesPerformancesView::rafraichirAffichage()
{
    sStatsPerformances p;
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->DonneStatsPerformances(p);
    for (int i = 0; i < 4; ++i) mesTextes[i]->MetsTitre(Utf8(p.textes[i]));
    Rect r = monOstimetre->Cadre();
    // The full height comes from the frame, not from the gauge, whose own height is overwritten at
    // each refresh. A score of 0.5 gives 110 * 0.5 = 55 points.
    r.hauteur = (monCadreOstimetre->Limites().hauteur - 4) * p.score;
    monOstimetre->MetsCadre(r);
    const int n = static_cast<int>(mesNiveaux.size());
    // Row 0 answers to level 5 and row 4 to level 1. A level outside 1 to 5 leaves every cell
    // plain.
    for (int i = 0; i < n; ++i) mesNiveaux[i]->MetsSurligne(n - i == p.niveau);
    MetsBesoinAffichage();
}

void StatistiquesPerformancesView::consulteNiveau(long tag)
{
    // The range is checked before the cast, so the narrowing to 16 bits can't alter the value.
    if (tag < 1 || tag > 5 || monCtrlCorrecteur == nullptr) return;
    monCtrlCorrecteur->ConsulteNiveau(static_cast<std::int16_t>(tag));
}

void StatistiquesPerformancesView::clicSurNiveauStats(const Controle& cellule)
{
    // Only the release of a double click opens the level.
    const plat::ui::Fenetre* fenetre = FenetreDeVue();
    const plat::ui::Fenetre::EvenementClic* e = fenetre != nullptr ? fenetre->EvenementCourant() : nullptr;
    // The press, a single click and a third click are all ignored, as is a call made without a
    // window or a current event.
    if (e == nullptr || e->enfoncee || e->nbClics != 2) return;
    consulteNiveau(cellule.Tag());
}
