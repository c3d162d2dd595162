#include "app/corrector/window/TexoTooltipBulle.h"

#include <algorithm>
#include <cmath>

#include "app/corrector/window/TexoTextAttachmentCell.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TexoTooltipLayoutManager.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "app/shell/RemplisTexteAttribueDeFlux.h"

using plat::ui::Point;

using plat::ui::Rect;

namespace {

plat::ui::Police PoliceDeTaille(double taille)
{
    return plat::ui::Police{"system", taille, false, false};
}

bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

TexoTooltipBulle::TexoTooltipBulle(TexoTooltip& tooltip, Rect cadre) : Vue(cadre, "bulle"), monTooltip(tooltip) {}

TexoTooltipBulle::MiseEnPage TexoTooltipBulle::Dispose(const plat::ui::TexteAttribue& texte,
                                                       const StyleParagrapheTT& style, double taille, double largeur)
{
    MiseEnPage m;
    if (texte.Longueur() == 0) return m;
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    const plat::ui::Police police = PoliceDeTaille(taille);
    std::string lignes = texte.Texte();
    std::replace(lignes.begin(), lignes.end(), '\r', '\n');
    m.lignes = g.FragmentsLignes(lignes, police, std::max(1.0, largeur));
    const double hauteur = g.HauteurLigne(police) * style.interligne;
    long paragraphes = 1;
    for (char c : lignes)
        if (c == '\n') ++paragraphes;
    double y = 0;
    for (plat::ui::FragmentLigne& f : m.lignes) {
        if (f.debut > 0 && lignes[static_cast<std::size_t>(f.debut) - 1] == '\n') y += style.espaceAvant;
        f.rect.y = y;
        f.rect.hauteur = hauteur;
        y += hauteur;
        m.plusLarge = std::max(m.plusLarge, f.rect.x + f.rect.largeur);
    }
    m.plusLarge = std::ceil(m.plusLarge);
    m.largeurUtilisee = m.plusLarge;
    m.hauteurUtilisee = y + (paragraphes > 1 ? 0 : 0);
    return m;
}

plat::ui::Taille TexoTooltipBulle::textContainerInset() const
{
    return plat::ui::Taille{TexoTooltip::kMargeTexteX, TexoTooltip::kMargeTexteY};
}

const plat::ui::TexteAttribue& TexoTooltipBulle::texte() const
{
    static const plat::ui::TexteAttribue vide;
    const TooltipCocoa* tt = monTooltip.tooltipCocoa();
    return tt != nullptr ? tt->DonneBulle() : vide;
}

double TexoTooltipBulle::Taille() const
{
    return kTaillePetitePoliceSysteme * monTooltip.textSizeMultiplier();
}

std::vector<Rect> TexoTooltipBulle::Rectangles(long debut, long longueur) const
{
    std::string lignes = texte().Texte();
    std::replace(lignes.begin(), lignes.end(), '\r', '\n');
    const double largeur = Limites().largeur - 2 * textContainerInset().largeur;
    std::vector<Rect> r = plat::ui::GeometrieTexte::Installee().RectanglesGlyphes(
        lignes, PoliceDeTaille(Taille()), std::max(1.0, largeur), debut, longueur);
    for (Rect& x : r) {
        x.x += textContainerInset().largeur;
        x.y += textContainerInset().hauteur;
    }
    return r;
}

long TexoTooltipBulle::indexEnPoint(Point p) const
{
    std::string lignes = texte().Texte();
    std::replace(lignes.begin(), lignes.end(), '\r', '\n');
    const double largeur = Limites().largeur - 2 * textContainerInset().largeur;
    return plat::ui::GeometrieTexte::Installee().IndexEnPoint(
        lignes, PoliceDeTaille(Taille()), std::max(1.0, largeur),
        Point{p.x - textContainerInset().largeur, p.y - textContainerInset().hauteur});
}

void TexoTooltipBulle::mouseDown(Point p, int nbClics)
{
    const plat::ui::TexteAttribue& t = texte();
    TooltipCocoa* tt = monTooltip.tooltipCocoa();
    if (tt == nullptr || t.Longueur() == 0) return;
    const long i = std::clamp(indexEnPoint(p), 0L, t.Longueur() - 1);
    if (nbClics == 2) {
        // The word under the point, then the lookup.
        const std::string& s = t.Texte();
        long debut = i, fin = i;
        while (debut > 0 && !EstBlanc(s[static_cast<std::size_t>(debut) - 1])) --debut;
        while (fin < t.Longueur() && !EstBlanc(s[static_cast<std::size_t>(fin)])) ++fin;
        tt->MetsSelectionBulle(debut, fin - debut);
        monTooltip.texoTooltipBulleDoubleClic();
        return;
    }
    if (nbClics != 1) return;
    if (const TexoTextAttachmentCell* cellule = tt->IconeA(t.AttributsA(i).debut)) {
        if (monTooltip.celluleEstBoutonPlus(cellule)) monTooltip.textViewClickedOnCell(*cellule);
        return;
    }
    const std::string& lien = t.AttributsA(i).Attributs().lien;
    if (!lien.empty()) monTooltip.textViewClickedOnLink(lien);
}

bool TexoTooltipBulle::SourisEnfoncee(Point p)
{
    mouseDown(p, 1);
    return true;
}

void TexoTooltipBulle::detruisTrackingRects()
{
    mesTrackingRectTags.clear();
    mesZones.clear();
}

void TexoTooltipBulle::resetCursorRects()
{
    detruisTrackingRects();
    const plat::ui::TexteAttribue& t = texte();
    const TooltipCocoa* tt = monTooltip.tooltipCocoa();
    if (tt == nullptr) return;
    const Rect visible = Limites();
    for (const plat::ui::PlageAttributs& p : t.Plages()) {
        std::optional<std::uint16_t> numero;
        bool suivie = false;
        if (p.Attributs().pieceJointe.has_value()) {
            const TexoTextAttachmentCell* cellule = tt->IconeA(p.debut);
            if (cellule == nullptr || !monTooltip.celluleEstBoutonPlus(cellule)) continue;
            numero = cellule->representedObject();
            suivie = true;
        } else if (!p.Attributs().lien.empty()) {
            if (TexoTooltipLayoutManager::estLienNumerique(p.Attributs().lien))
                numero = static_cast<std::uint16_t>(std::stoul(p.Attributs().lien) & 0xFFFF);
            suivie = true;
        }
        if (!suivie) continue;
        for (const Rect& r : Rectangles(p.debut, p.longueur)) {
            const double x0 = std::max(r.x - 1, visible.x), y0 = std::max(r.y - 1, visible.y);
            const double x1 = std::min(r.x - 1 + r.largeur, visible.x + visible.largeur);
            const double y1 = std::min(r.y - 1 + r.hauteur, visible.y + visible.hauteur);
            if (x1 <= x0 || y1 <= y0) continue;
            mesZones.push_back(Zone{Rect{x0, y0, x1 - x0, y1 - y0}, numero, p.debut});
            ajouteTrackingRectTag(monProchainTag++);
        }
    }
}

void TexoTooltipBulle::Dessine(plat::ui::ContexteDessin& c, const Rect& rect)
{
    const plat::ui::TexteAttribue& t = texte();
    const TooltipCocoa* tt = monTooltip.tooltipCocoa();
    if (tt == nullptr || t.Longueur() == 0) return;
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    const double taille = Taille();
    const MiseEnPage m =
        Dispose(t, tt->DonneStyleBulle(), taille, Limites().largeur - 2 * textContainerInset().largeur);
    const std::string& s = t.Texte();
    for (const plat::ui::FragmentLigne& f : m.lignes) {
        double x = rect.x + textContainerInset().largeur + f.rect.x;
        const double y = rect.y + textContainerInset().hauteur + f.rect.y;
        long i = f.debut;
        const long fin = f.debut + f.longueur;
        while (i < fin) {
            const plat::ui::PlageAttributs& p = t.AttributsA(i);
            const long bout = std::min(fin, p.debut + p.longueur);
            const plat::ui::AttributsTexte a = TexoTooltipLayoutManager::attributsDeDessin(p.Attributs());
            const plat::ui::Police police = a.police.value_or(PoliceDeTaille(taille));
            if (a.pieceJointe.has_value()) {
                if (const TexoTextAttachmentCell* cellule = tt->IconeA(p.debut)) {
                    const Rect cadre = cellule->cellFrameForTextContainer(true, &police);
                    const double base = g.LigneDeBase(police);
                    cellule->dessine(c, Rect{x, y + base - cadre.hauteur - cadre.y, cadre.largeur, cadre.hauteur});
                    x += cadre.largeur;
                }
            } else {
                std::string morceau = s.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(bout - i));
                morceau.erase(std::remove(morceau.begin(), morceau.end(), '\r'), morceau.end());
                const double l = g.TailleTexte(morceau, police).largeur;
                c.DessineTexte(morceau, Rect{x, y, l + 1, f.rect.hauteur}, police,
                               a.premierPlan.value_or(plat::ui::Couleur::Noir()));
                if (a.soulignement != plat::ui::StyleSoulignement::Aucun) {
                    plat::ui::Chemin trait;
                    const double yb = y + g.LigneDeBase(police) + 1;
                    trait.DeplaceVers(Point{x, yb});
                    trait.LigneVers(Point{x + l, yb});
                    c.Trace(trait, a.premierPlan.value_or(plat::ui::Couleur::Noir()), 1);
                }
                x += l;
            }
            i = bout;
        }
    }
}

std::string TexoTooltipBulle::ValeurArbre() const
{
    return std::to_string(texte().Longueur()) + " octets";
}
