#include "app/corrector/window/TexoTooltip.h"

#include <algorithm>
#include <cmath>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/VueTable.h"

namespace {

using plat::ui::Rect;

}  // namespace

TexoTooltip::TexoTooltip(plat::ui::Fenetre* parent, TexoCorrTextView* vueTexte,
                         std::function<CtrlCorrecteur*()> controleur)
    : monParent(parent),
      monTagView(vueTexte),
      monControleur(std::move(controleur)),
      monPanneau(std::make_unique<plat::ui::Fenetre>(Rect{0, 0, 8, 8}, kRole))
{
    monPanneau->MetsAlpha(0.95);
    monPanneau->MetsNiveau(plat::ui::kNiveauFlottant);
    monPanneau->MetsPropriete("sansBordure", "1");
    auto colonne = [this](const char* identifiant, bool graphie) -> plat::ui::VueTable& {
        auto& t = monPanneau->VueContenu().AjouteNouvelle<plat::ui::VueTable>(Rect{});
        t.MetsIdentifiant(identifiant);
        t.MetsHauteurLigne(kHauteurLigne);
        t.MetsQuandClic([this, &t](long ligne, int nbClics, unsigned mods) { clic(t, ligne, nbClics, mods); });
        t.MetsSource([this] { return static_cast<long>(monNbLignes); },
                     [this, graphie](long ligne, int) -> std::string {
                         const sDonneesTT* d = monTT != nullptr ? monTT->DonneItem(static_cast<int>(ligne)) : nullptr;
                         if (d == nullptr) return {};
                         return graphie ? d->graphie : d->message;
                     });
        return t;
    };
    maMatriceGraphie = &colonne("maMatriceGraphie", true);
    maMatriceMessage = &colonne("maMatriceMessage", false);
}

TexoTooltip::~TexoTooltip()
{
    if (monParent != nullptr && monPanneau->Parent() == monParent) monParent->RetireEnfant(*monPanneau);
}

const char* TexoTooltip::crochet()
{
    return TooltipCocoa::kCrochet;
}

void TexoTooltip::setNbItems(int n, TooltipCocoa* tooltip, int c)
{
    monTT = tooltip;
    monNbLignes = std::max(0, n);
    maLigneTriangle = c;
    maMatriceGraphie->Recharge();
    maMatriceMessage->Recharge();
}

void TexoTooltip::oublieTooltip(const TooltipCocoa* tooltip)
{
    if (monTT != tooltip) return;
    monTT = nullptr;
    monNbLignes = 0;
    maMatriceGraphie->Recharge();
    maMatriceMessage->Recharge();
}

void TexoTooltip::afficheItem(const sDonneesTT&, int)
{
    // The cells read their row's record from the tooltip.
}

void TexoTooltip::sizeToFit()
{
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    const plat::ui::Police police{"system", 11};
    double gw = 0, mw = 0;
    for (int i = 0; i < monNbLignes; ++i) {
        gw = std::max(gw, g.TailleTexte(maMatriceGraphie->TexteCellule(i, 0), police).largeur);
        mw = std::max(mw, g.TailleTexte(maMatriceMessage->TexteCellule(i, 0), police).largeur);
    }
    gw = std::ceil(gw);
    mw = std::ceil(mw);
    const double h = monNbLignes * kHauteurLigne;
    // A margin of 4 around the columns, 3 between them.
    const double largeur = std::ceil(4 + gw + (mw > 0 ? 3 + mw : 0) + 4);
    const double hauteur = std::ceil(4 + h + 4);
    maMatriceGraphie->MetsCadre(Rect{4, 4, gw, h});
    maMatriceMessage->MetsCadre(Rect{4 + gw + 3, 4, mw, h});
    // The top edge stays where it is.
    const Rect& c = monPanneau->Cadre();
    monPanneau->MetsCadre(Rect{c.x, c.y, largeur, hauteur});
}

void TexoTooltip::showAtPoint(plat::ui::Point p)
{
    const Rect parent = monParent != nullptr ? monParent->Cadre() : Rect{};
    const Rect& c = monPanneau->Cadre();
    monPanneau->MetsCadre(Rect{parent.x + p.x, parent.y + p.y, c.largeur, c.hauteur});
    show();
    // The text view's rectangles rebuilt: the bridge zone with them.
    if (monTagView != nullptr) {
        if (DelegueCorrTextView* d = monTagView->delegueCorr(); d != nullptr)
            d->invalidateCursorRects();
        else
            monTagView->invalideRectsCurseur();
    }
}

void TexoTooltip::show()
{
    if (monParent != nullptr && monPanneau->Parent() != monParent) monParent->AjouteEnfant(*monPanneau);
    monPanneau->OrdonneDevant();
}

void TexoTooltip::hide()
{
    if (monTagView != nullptr) monTagView->cacheRegionEntreSouligneEtInfobulle();
    if (!monPanneau->EstVisible()) return;
    if (monParent != nullptr && monPanneau->Parent() == monParent) monParent->RetireEnfant(*monPanneau);
    monPanneau->Cache();
}

bool TexoTooltip::isVisible() const
{
    return monPanneau->EstVisible();
}

bool TexoTooltip::mouseInWindow(plat::ui::Point ecran) const
{
    if (!isVisible()) return false;
    const Rect& c = monPanneau->Cadre();
    return Rect{c.x - 1, c.y - 1, c.largeur + 2, c.hauteur + 2}.Contient(ecran);
}

void TexoTooltip::clic(plat::ui::VueTable& colonne, long ligne, int nbClics, unsigned modificateurs)
{
    if (monTT == nullptr || !isVisible() || ligne < 0 || ligne >= monNbLignes) return;
    CtrlCorrecteur* ctrl = monControleur ? monControleur() : nullptr;
    if (ctrl == nullptr) return;
    ctrl->ClicDansTooltip(monTT, &colonne == maMatriceGraphie, static_cast<std::int16_t>(ligne), nbClics >= 2 ? 2 : 1,
                          (modificateurs & plat::ui::kModOption) != 0, (modificateurs & plat::ui::kModMajuscule) != 0);
}
