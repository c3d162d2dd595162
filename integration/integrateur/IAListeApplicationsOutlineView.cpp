#include "integration/integrateur/IAListeApplicationsOutlineView.h"

#include <algorithm>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/PressePapiers.h"

namespace integ {

namespace {

// The widths of the columns, in order: the check box, the icon, the name,
// the version; the folder takes what is left.
constexpr double kLargeurs[] = {24, 24, 220, 80};

}  // namespace

IAListeApplicationsOutlineView::IAListeApplicationsOutlineView(plat::ui::Rect cadre) : VueArborescente(cadre)
{
    MetsIdentifiant("maListeApp");
}

const std::vector<std::string>& IAListeApplicationsOutlineView::Colonnes()
{
    static const std::vector<std::string> colonnes{"DoitIntegray", "icone", "Nom", "Version", "Emplacement"};
    return colonnes;
}

int IAListeApplicationsOutlineView::IndexColonne(const std::string& identifiant)
{
    const auto& c = Colonnes();
    const auto i = std::find(c.begin(), c.end(), identifiant);
    return i == c.end() ? -1 : static_cast<int>(i - c.begin());
}

bool IAListeApplicationsOutlineView::CliqueCoche(long ligne)
{
    if (ligne < 0 || ligne >= NombreLignes()) return false;
    const bool coche = TexteCellule(ligne, IndexColonne("DoitIntegray")) == kCoche;
    if (monEditeCoche) monEditeCoche(ligne, !coche);
    Recharge();
    return true;
}

bool IAListeApplicationsOutlineView::Copie()
{
    if (!PeutCopier()) return false;
    std::string texte;
    for (const long ligne : LignesChoisies()) {
        if (!texte.empty()) texte += "\n";
        texte += TexteCellule(ligne, IndexColonne("Emplacement"));
    }
    plat::ui::PressePapiers::General().MetsChaine(texte);
    return true;
}

std::vector<double> IAListeApplicationsOutlineView::LargeursColonnes() const
{
    std::vector<double> largeurs(std::begin(kLargeurs), std::end(kLargeurs));
    double prises = 0;
    for (double l : largeurs) prises += l;
    largeurs.push_back(std::max(40.0, Limites().largeur - prises));
    return largeurs;
}

bool IAListeApplicationsOutlineView::CliqueEnPoint(plat::ui::Point p, int nbClics, unsigned modificateurs)
{
    // A click in the first column switches the row's check box.
    const long ligne = LigneEnPoint(p);
    if (ligne >= 0 && p.x - Limites().x < kLargeurs[0]) {
        SelectionneLigne(ligne);
        return CliqueCoche(ligne);
    }
    return VueArborescente::CliqueEnPoint(p, nbClics, modificateurs);
}

void IAListeApplicationsOutlineView::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect&)
{
    const plat::ui::Police police;
    const std::vector<double> largeurs = LargeursColonnes();
    const int icone = IndexColonne("icone");
    for (long l = 0; l < NombreLignes(); ++l) {
        const plat::ui::Rect r = RectDeLigne(l);
        const plat::ui::Couleur couleur =
            LignesChoisies().count(l) ? plat::ui::Couleur::Blanc() : plat::ui::Couleur::Noir();
        double x = Limites().x;
        for (size_t col = 0; col < largeurs.size(); ++col) {
            if (static_cast<int>(col) != icone)
                c.DessineTexte(TexteCellule(l, static_cast<int>(col)),
                               plat::ui::Rect{x + 4, r.y, largeurs[col] - 4, r.hauteur}, police, couleur);
            x += largeurs[col];
        }
    }
}

}  // namespace integ
