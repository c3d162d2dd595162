/*
 * Runs the correction tooltip's panel: two columns of rows, spelling and message, with an
 * explanation bubble below. The columns hold no rows of their own but read them from monTT, so
 * setNbItems must come before afficheItem, and sizeToFit after both, to lay the panel out before
 * showAtPoint places it. Clicks and links go to the controller, fetched through monControleur at
 * each use because it may be null. The text multiplier is shared by the icon cells, the columns'
 * zoom and the bubble's fonts, and setTextSizeMultiplier changes them together. Pointer entry sets
 * the cursor through a short timer.
 */
#include "app/corrector/window/TexoTooltip.h"

#include <algorithm>
#include <cmath>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/ImagesCorrecteur.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "app/corrector/window/TexoMatrix.h"
#include "app/corrector/window/TexoTextAttachmentCell.h"
#include "app/corrector/window/TexoTooltipBulle.h"
#include "app/corrector/window/TexoTooltipPanel.h"
#include "app/corrector/window/TexoTooltipView.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "app/shell/RemplisTexteAttribueDeFlux.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Minuteur.h"
#include "platform/ui/VueTable.h"

namespace {

using plat::ui::Couleur;

using plat::ui::Rect;
using plat::ui::Taille;

plat::ui::Police PetitePolice(bool gras = false)
{
    return plat::ui::Police{"system", kTaillePetitePoliceSysteme, gras, false};
}

double HauteurLigneParDefaut()
{
    return plat::ui::GeometrieTexte::Installee().HauteurLigne(PetitePolice());
}

// The red and green of the styles, from 16-bit components.
constexpr Couleur kRouge{0xEE13 / 65535.0, 0, 0, 1};
// 0x7851 is 30801, which over 65535 gives a green of about 0.47.
constexpr Couleur kVert{0, 0x7851 / 65535.0, 0, 1};

}  // namespace

// ---- Building the panel (the layout of "CorrTooltip")

TexoTooltip::TexoTooltip(plat::ui::Fenetre* parent, TexoCorrTextView* vueTexte,
                         std::function<CtrlCorrecteur*()> controleur)
    : monParent(parent),
      monTagView(vueTexte),
      monControleur(std::move(controleur)),
      monPanneau(std::make_unique<TexoTooltipPanel>(Rect{0, 0, 8, 8}))
{
    InscritImagesCorrecteur();
    plat::ui::Vue& contenu = monPanneau->VueContenu();
    maVueFond = &contenu.AjouteNouvelle<TexoTooltipView>(Rect{0, 0, 8, 8});
    // Makes either column; `graphie` chooses which text of the item its rows show. The frame
    // starts empty and is set by sizeToFit.
    auto colonne = [this](const char* identifiant, bool graphie) -> TexoMatrix& {
        auto& t = maVueFond->AjouteNouvelle<TexoMatrix>(Rect{});
        t.MetsIdentifiant(identifiant);
        t.MetsHauteurLigne(kHauteurLigne);
        t.setTexoModeSouris(true);
        t.setAction([this](TexoMatrix& m, long ligne, int nbClics, unsigned mods) { clic(m, ligne, nbClics, mods); });
        // The count is asked for through this function, so a change of monNbLignes must be
        // followed by Recharge, as in setNbItems.
        t.MetsSource([this] { return static_cast<long>(monNbLignes); },
                     [this, graphie](long ligne, int) -> std::string {
                         // With no tooltip, or no item at this row, the cell reads as empty.
                         const sDonneesTT* d = monTT != nullptr ? monTT->DonneItem(static_cast<int>(ligne)) : nullptr;
                         if (d == nullptr) return {};
                         return graphie ? d->graphie : d->message;
                     });
        // The message's bold words and colours, its markup read.
        if (!graphie)
            t.MetsSourceAttribuee([this](long ligne) -> const plat::ui::TexteAttribue* {
                const sDonneesTT* d = monTT != nullptr ? monTT->DonneItem(static_cast<int>(ligne)) : nullptr;
                // The pointer leads into the tooltip's own item, not to a copy: it holds only as
                // long as monTT keeps that item. Null makes the row show its plain text.
                return d != nullptr ? &d->messageAttribue : nullptr;
            });
        return t;
    };
    maMatriceGraphie = &colonne("maMatriceGraphie", true);
    maMatriceMessage = &colonne("maMatriceMessage", false);
    // The triangle and the case counter belong to the message column, the double action to the
    // spelling column alone.
    maMatriceMessage->setMontreTriangle(true);
    maMatriceMessage->setCibleNbCas([this](TexoMatrix&) { cliqueSurNbCas(); });
    maMatriceGraphie->setDoubleAction(
        [this](TexoMatrix& m, long ligne, int, unsigned mods) { doubleClic(m, ligne, mods); });
    monScrollerView =
        &maVueFond->AjouteNouvelle<plat::ui::Vue>(Rect{kBordScroller, 4 + kBordScroller, 0, 0}, "defilement");
    // Hidden until sizeToFit finds that an explanation was asked for.
    monScrollerView->MetsCachee(true);
    monEditeur = &monScrollerView->AjouteNouvelle<TexoTooltipBulle>(*this, Rect{});
    monEditeur->MetsIdentifiant("monEditeur");
    // awakeFromNib: the scroll view's inset as laid out.
    clippedBorderWidth_ = monScrollerView->Cadre().x;
}

TexoTooltip::~TexoTooltip()
{
    *monVivant = false;
    // The timer's callback writes to this object, so a pending one must not fire after it is gone.
    if (monMinuteurCurseur != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurCurseur);
    // The panel is owned here and goes with this object; the parent must drop it first or it would
    // keep a dangling child. A panel attached elsewhere is left alone.
    if (monParent != nullptr && monPanneau->Parent() == monParent) monParent->RetireEnfant(*monPanneau);
}

const char* TexoTooltip::crochet()
{
    return TooltipCocoa::kCrochet;
}

plat::ui::Fenetre& TexoTooltip::window()
{
    return *monPanneau;
}

// The first tab doubles as the indent: t = 16 gives tabs at 16, 32 and 48, with a retrait of 16
// when indented and 0 otherwise.
StyleParagrapheTT TexoTooltip::paragraphStyleWithTabsAt(double t, bool indente, double espaceAvant)
{
    StyleParagrapheTT s;
    s.retrait = indente ? t : 0;
    s.tabulations = {t, 2 * t, 3 * t};
    s.espaceAvant = espaceAvant;
    return s;
}

// ---- Cells

std::shared_ptr<TexoTextAttachmentCell> TexoTooltip::CelluleDeBouton(int sorte, double multiplicateur)
{
    std::shared_ptr<TexoTextAttachmentCell> c;
    // Kind 0 has no image but the same 14 width and line height as the others, so that an inactive
    // button takes the same room. Any kind other than 0 and 1 gets the dictionary image.
    if (sorte == 0)
        c = std::make_shared<TexoTextAttachmentCell>(std::string(), Taille{14, HauteurLigneParDefaut()});
    else
        c = std::make_shared<TexoTextAttachmentCell>(sorte == 1 ? kImageGuide : kImageDictionnaire,
                                                     Taille{14, HauteurLigneParDefaut()});
    // Applied after construction, because the cell takes its base height from the size it is made
    // with.
    c->setTextSizeMultiplierValue(multiplicateur);
    return c;
}

std::shared_ptr<TexoTextAttachmentCell> TexoTooltip::CelluleDAnalysePartielle(double multiplicateur)
{
    // A square of 12/13 of the line height, rounded down: a line of 14 gives 12.92, so 12.
    const double cote = std::floor(HauteurLigneParDefaut() * 12 / 13);
    auto c = std::make_shared<TexoTextAttachmentCell>(kImageAnalysePartielle, Taille{cote, cote});
    c->setTextSizeMultiplierValue(multiplicateur);
    return c;
}

std::shared_ptr<TexoTextAttachmentCell> TexoTooltip::celluleBoutonPlus(int sorte)
{
    // Each call makes a new cell and keeps it in the list of its kind, for two later uses:
    // rescaling by setTextSizeMultiplier and recognition by celluleEstBoutonPlus.
    auto c = CelluleDeBouton(sorte == 1 ? 1 : 2, monMultiplicateur);
    (sorte == 1 ? mesCellulesBoutonPlus : mesCellulesBoutonDico).push_back(c);
    return c;
}

std::shared_ptr<TexoTextAttachmentCell> TexoTooltip::celluleBoutonPlusOff()
{
    // One cell serves all inactive buttons. It is made at scale 1 and brought to the current
    // multiplier at each request.
    if (maCelluleBoutonPlusOff == nullptr) maCelluleBoutonPlusOff = CelluleDeBouton(0, 1);
    maCelluleBoutonPlusOff->setTextSizeMultiplierValue(monMultiplicateur);
    return maCelluleBoutonPlusOff;
}

std::shared_ptr<TexoTextAttachmentCell> TexoTooltip::celluleAnalysePartBref()
{
    // Stays at scale 1: unlike the bubble's cell below, it does not follow the text multiplier.
    if (maCelluleAnalysePartBref == nullptr) maCelluleAnalysePartBref = CelluleDAnalysePartielle(1);
    return maCelluleAnalysePartBref;
}

std::shared_ptr<TexoTextAttachmentCell> TexoTooltip::celluleAnalysePartBulle()
{
    if (maCelluleAnalysePartBulle == nullptr) maCelluleAnalysePartBulle = CelluleDAnalysePartielle(1);
    maCelluleAnalysePartBulle->setTextSizeMultiplierValue(monMultiplicateur);
    return maCelluleAnalysePartBulle;
}

bool TexoTooltip::celluleEstBoutonPlus(const TexoTextAttachmentCell* cellule) const
{
    if (cellule == nullptr) return false;
    // Cells are compared by address, so an equal-looking cell made elsewhere does not match here.
    const auto est = [cellule](const std::shared_ptr<TexoTextAttachmentCell>& c) { return c.get() == cellule; };
    if (std::any_of(mesCellulesBoutonPlus.begin(), mesCellulesBoutonPlus.end(), est) ||
        std::any_of(mesCellulesBoutonDico.begin(), mesCellulesBoutonDico.end(), est))
        return true;
    // A cell made without this window (the tooltip came first): a button
    // by its image.
    return cellule->image() == kImageGuide || cellule->image() == kImageDictionnaire;
}

// Styles 0 to 4 fill both outputs. Any other returns false and leaves them as they were, so that
// afficheItem sets nothing and the row keeps the style it had.
bool TexoTooltip::appliqueFonte(int style, Couleur& couleur, plat::ui::Police& police)
{
    switch (style) {
        case 0: couleur = Couleur::Noir(), police = PetitePolice(); return true;
        case 1: couleur = Couleur::Noir(), police = PetitePolice(true); return true;
        case 2: couleur = kRouge, police = PetitePolice(); return true;
        case 3: couleur = kVert, police = PetitePolice(true); return true;
        case 4: couleur = kRouge, police = PetitePolice(true); return true;
        default: return false;
    }
}

// ---- Rows

void TexoTooltip::setNbItems(int n, TooltipCocoa* tooltip, int c)
{
    // sizeToFit hands this flag to the panel, so the resize that follows new rows is not animated.
    monAnimation = false;
    monTT = tooltip;
    // A negative count is taken as 0. This and monTT are set before the two reloads, since the
    // columns read both.
    monNbLignes = std::max(0, n);
    maMatriceGraphie->Recharge();
    maMatriceMessage->Recharge();
    maMatriceMessage->setIndexTriangleOuvrable(c);
}

void TexoTooltip::oublieTooltip(const TooltipCocoa* tooltip)
{
    // Only the tooltip on show may clear the columns: one that goes after another has replaced it
    // must not empty its successor's rows.
    if (monTT != tooltip) return;
    monTT = nullptr;
    monNbLignes = 0;
    maMatriceGraphie->Recharge();
    maMatriceMessage->Recharge();
}

void TexoTooltip::afficheItem(const sDonneesTT& item, int ligne)
{
    // Rows are checked against the count given to setNbItems, so an item sent before it is
    // dropped.
    if (ligne < 0 || ligne >= monNbLignes) return;
    // The columns' zoom gives the text size: the fonts stay the small ones.
    Couleur couleur = Couleur::Noir();
    plat::ui::Police police = PetitePolice();
    if (appliqueFonte(item.styleGraphie, couleur, police)) maMatriceGraphie->setStyleLigne(ligne, couleur, police);
    // Both are put back to plain black, so that nothing of the spelling's style carries over to
    // the message.
    couleur = Couleur::Noir();
    police = PetitePolice();
    if (appliqueFonte(item.styleMessage, couleur, police)) maMatriceMessage->setStyleLigne(ligne, couleur, police);
    // The count belongs to the column, not the row: with several items the last one wins, but the
    // counter shows only on a column of one row.
    maMatriceMessage->setNbCas(item.nbCas);
}

// ---- Layout

Rect TexoTooltip::maximize(const Rect& r, Taille taille, int a)
{
    // The gaps between the area and the four edges, with y going up: {4, 4, 100, 50} in 120 × 70
    // leaves 4 at left and bottom, 16 at right and top.
    const double gauche = r.x, bas = r.y, droite = taille.largeur - (r.x + r.largeur),
                 haut = taille.hauteur - (r.y + r.hauteur);
    bool g = true, b = true, d = true, h = true;
    // Each case names the sides that stay put; the others are pushed to the edge. With the area
    // above, 1 keeps the top and gives {0, 0, 120, 54}; 7 keeps right and bottom and gives {0, 4,
    // 104, 66}.
    switch (a) {
        case 1: h = false; break;
        case 2: g = h = false; break;
        case 3: d = h = false; break;
        case 4: g = false; break;
        case 5: b = false; break;
        case 6: g = b = false; break;
        case 7: d = b = false; break;
        case 8: d = false; break;
        default: break;
    }
    Rect s = r;
    // Moving the origin alone would shift the far edge too, so the size grows by the same amount.
    if (g) s.x -= gauche, s.largeur += gauche;
    if (b) s.y -= bas, s.hauteur += bas;
    if (d) s.largeur += droite;
    if (h) s.hauteur += haut;
    return s;
}

void TexoTooltip::dimensionneEditeurLargeurMin(double minimum)
{
    const TooltipCocoa* tt = monTT;
    // Without text the bubble takes no room, and the scroller flag is cleared so that a former one
    // does not narrow the next layout.
    if (tt == nullptr || tt->DonneBulle().Longueur() == 0) {
        monScrollerView->MetsCadre(Rect{monScrollerView->Cadre().x, monScrollerView->Cadre().y, 0, 0});
        defileurVertical = false;
        return;
    }
    const double s = 1;  // the window's user-space scale factor
    // The limits grow with the logarithm, more slowly than the text: a multiplier of 2 doubles the
    // font but widens the bubble's limits by about 1.69.
    const double k = s * (1 + std::log(monMultiplicateur));
    const double pas = std::rint(-kPasBulle * k) / s;
    const double largeurMax = std::ceil(kLargeurMaxBulle * k);
    const double hauteurMax = std::floor(kHauteurMaxBulle * k);
    const plat::ui::TexteAttribue& texte = tt->DonneBulle();
    const StyleParagrapheTT& style = tt->DonneStyleBulle();
    const double taille = kTaillePetitePoliceSysteme * monMultiplicateur;
    const double marge = 2 * kMargeTexteX;
    // Measured as the bubble draws it: its icons at their cells' widths.
    const TexoTooltipBulle::LargeurIcone icones = TexoTooltipBulle::LargeursIcones(*this);
    // The first layout uses the full width allowed; the branches below either cap its height or
    // try narrower ones.
    TexoTooltipBulle::MiseEnPage m = TexoTooltipBulle::Dispose(texte, style, taille, largeurMax - marge, icones);
    double largeur = 0, hauteur = 0;
    bool defile = false;
    // Too tall even at full width: narrowing would only add lines, so the height is capped and the
    // text scrolls.
    if (m.hauteurUtilisee > hauteurMax) {
        defile = true;
        hauteur = hauteurMax;
        largeur = std::min(m.plusLarge, m.largeurUtilisee);
    } else {
        double plusLarge = m.plusLarge;
        // A height of 0 gives a ratio of 0, which avoids the division and skips the loop.
        double rapport = m.hauteurUtilisee > 0 ? plusLarge / m.hauteurUtilisee : 0;
        bool retreci = false;
        double precedente = largeurMax - marge;
        double courante = precedente;
        // Narrows the text step by step while it is too flat, laying it out again each time
        // because the line breaks change. It stops before going under `minimum`, the room the
        // columns already impose on the panel.
        while (rapport > kRapportBulle) {
            const double candidate = plusLarge + pas;
            if (candidate < minimum) break;
            precedente = courante;
            courante = candidate;
            m = TexoTooltipBulle::Dispose(texte, style, taille, courante, icones);
            retreci = true;
            plusLarge = m.plusLarge;
            rapport = m.hauteurUtilisee > 0 ? plusLarge / m.hauteurUtilisee : 0;
        }
        // The last step may have gone too far, so the width before it is used again. With a limit
        // of 3.5, ratios of 6, 4 then 3 end on the layout of 4.
        if (retreci && rapport < kRapportBulle) m = TexoTooltipBulle::Dispose(texte, style, taille, precedente, icones);
        largeur = m.largeurUtilisee;
        hauteur = m.hauteurUtilisee;
    }
    defileurVertical = defile;
    // The scroller's strip is added outside the text, so the lines keep the width they were
    // measured at; sizeToFit takes it off again for the editor.
    if (defile) largeur += kLargeurDefileur;
    const Rect& c = monScrollerView->Cadre();
    monScrollerView->MetsCadre(
        Rect{c.x, c.y, std::ceil(largeur + 2 * kMargeTexteX), std::ceil(hauteur + 2 * kMargeTexteY + 1)});
}

void TexoTooltip::sizeToFit()
{
    // 1. The columns to their rows, in whole units.
    maMatriceGraphie->sizeToFit();
    maMatriceMessage->sizeToFit();
    // Rounded once here, so that the sums below start from whole units.
    const double gw = std::round(maMatriceGraphie->Cadre().largeur);
    double gh = std::round(maMatriceGraphie->Cadre().hauteur);
    const double mw = std::round(maMatriceMessage->Cadre().largeur);
    double mh = std::round(maMatriceMessage->Cadre().hauteur);
    const double H = std::max(gh, mh);
    const double W = gw + mw;
    // 2. The bubble with any request of an explanation.
    const bool bulle = monTT != nullptr && (monTT->mesDrapeaux & (2 | 4 | 8)) != 0;
    // The bubble's visibility follows the request flags at each layout, and a hidden one is left
    // out of the size.
    monScrollerView->MetsCachee(!bulle);
    double C = 0, D = 0;
    Rect r3{};  // y up from the content's bottom
    const double b = clippedBorderWidth_;
    if (!bulle) {
        C = H;
        D = W;
    } else {
        // Given the columns' width less both borders, as a narrower bubble would not make the
        // panel any narrower.
        dimensionneEditeurLargeurMin(W - 2 * b);
        const double sw = monScrollerView->Cadre().largeur, sh = monScrollerView->Cadre().hauteur;
        D = std::max(W, sw + 2 * b);
        // With no row above, the bubble still gets its border at the top.
        const double E = H == 0 ? b : H;
        // For b = 3, H = 20 and sh = 50, F is 73 and the columns keep 20. C is 77, then 81 with
        // messages, so the bubble runs from 7 to 57 and the columns start at 57, without a gap.
        const double F = std::round(sh + b + E);
        gh = std::max(F - b - sh, gh);
        // Both columns take the same height, so their backgrounds end on one line.
        mh = gh;
        C = 4 + F;
        r3 = Rect{b, 4 + b, sw, sh};
    }
    const bool messages = monNbLignes > 0 && mw > 0;
    if (messages) C += 4;
    const double k = 1;
    const double Ht = std::ceil(C * k) / k;
    const double Wt = std::ceil((D + 8) * k) / k;
    // 7. The frames (y up in the computation, down in the views).
    const Rect g{4, Ht - gh - 4, gw, gh};
    const double xm = 4 + gw + 3;
    const Rect mm{xm, Ht - mh - 4, std::max(0.0, Wt - xm - 4), mh};
    // Turns a rectangle measured from the bottom into one measured from the top: in a height of
    // 81, y 57 and height 20 become y 4.
    const auto versBas = [Ht](const Rect& r) { return Rect{r.x, Ht - (r.y + r.hauteur), r.largeur, r.hauteur}; };
    maMatriceGraphie->MetsCadre(versBas(g));
    maMatriceMessage->MetsCadre(versBas(mm));
    // The cells follow the new frame's width; their height stays the one measured by the column's
    // own sizeToFit.
    maMatriceMessage->setCellSize(Taille{mm.largeur, maMatriceMessage->cellSize().hauteur});
    // 8. The areas stretched to the panel's edges.
    const Taille contenu{Wt, Ht};
    Rect r1 = gw > 0 && monNbLignes > 0 ? g : Rect{};
    Rect r2 = messages ? mm : Rect{};
    if (messages) {
        if (!r1.EstVide())
            r1 = maximize(r1, contenu, 7);
        else
            r2 = maximize(r2, contenu, 7);
        // The message area always reaches the top right here. Without a spelling area it was first
        // stretched to the left too, so it covers the whole top.
        r2 = maximize(r2, contenu, 6);
        // The triangle shows open exactly when a bubble area is laid out below.
        maMatriceMessage->setTriangleState(r3.EstVide() ? 0 : 1);
    }
    // With no bubble beneath them, the areas run down to the panel's bottom edge as well.
    if (r3.EstVide()) {
        if (!r1.EstVide()) r1 = maximize(r1, contenu, 3);
        if (!r2.EstVide()) r2 = maximize(r2, contenu, 2);
    } else {
        // The bubble's area takes the left, bottom and right edges; its top stays against the
        // columns.
        r3 = maximize(r3, contenu, 1);
    }
    // 9. The background gets the areas.
    maVueFond->MetsCadre(Rect{0, 0, Wt, Ht});
    maVueFond->MetsLimites(Rect{0, 0, Wt, Ht});
    // An empty area is passed as it is, because versBas would give it a y of Ht.
    maVueFond->setRectGraphie(r1.EstVide() ? Rect{} : versBas(r1), r2.EstVide() ? Rect{} : versBas(r2),
                              r3.EstVide() ? Rect{} : versBas(r3));
    if (bulle) {
        const Rect sc = monScrollerView->Cadre();
        monScrollerView->MetsCadre(Rect{b, Ht - (4 + b) - sc.hauteur, sc.largeur, sc.hauteur});
        // The text view leaves the scroller's strip free, in line with the width added when the
        // bubble was measured.
        monEditeur->MetsCadre(Rect{0, 0, sc.largeur - (defileurVertical ? kLargeurDefileur : 0), sc.hauteur});
    }
    // 10. The panel to its content, its top-left corner kept.
    monPanneau->setFrameForContentSizeMaintainingOrigin(contenu, monAnimation);
    // 11. The cursor rectangles again.
    maMatriceMessage->resetCursorRects();
    // Done last, since the cursor zones depend on the frames just set.
    if (bulle) monEditeur->resetCursorRects();
}

void TexoTooltip::setTextSizeMultiplier(double m)
{
    // Written so that a NaN is refused along with 0 and negatives; an unchanged value stops here
    // and spares the fonts a needless pass.
    if (!(m > 0) || m == monMultiplicateur) return;
    // Cells take the absolute multiplier, as they start from their base height, but bounds and
    // fonts already carry the old one and need the ratio: going from 2 to 3 multiplies them by
    // 1.5.
    const double rapport = m / monMultiplicateur;
    monMultiplicateur = m;
    if (maCelluleAnalysePartBulle) maCelluleAnalysePartBulle->setTextSizeMultiplierValue(m);
    for (auto& c : mesCellulesBoutonPlus) c->setTextSizeMultiplierValue(m);
    for (auto& c : mesCellulesBoutonDico) c->setTextSizeMultiplierValue(m);
    if (maCelluleBoutonPlusOff) maCelluleBoutonPlusOff->setTextSizeMultiplierValue(m);
    for (TexoMatrix* colonne : {maMatriceGraphie, maMatriceMessage}) {
        const Rect& l = colonne->Limites();
        // Smaller bounds under an unchanged frame enlarge what is drawn: from 1 to 2, a column 100
        // wide keeps its frame and gets bounds of 50.
        colonne->MetsLimites(Rect{l.x, l.y, l.largeur / rapport, l.hauteur / rapport});
        colonne->MetsBesoinAffichage();
    }
    if (monTT != nullptr) {
        MultipliePolicesBulle(monTT->Bulle(), rapport);
        const bool indente = !maMatriceMessage->Cadre().EstVide();
        // Tabs and spacing are computed afresh from the multiplier: 1.5 gives tabs at 24, 48 and
        // 72 and a space of 12. The indent and the space apply only when the message column has a
        // frame.
        monTT->MetsStyleBulle(paragraphStyleWithTabsAt(16 * m, indente, indente ? 8 * m : 0));
        monTT->Rafraichis();
    }
}

// ---- Showing

void TexoTooltip::showAtPoint(plat::ui::Point p)
{
    // The point is relative to the parent's frame; without a parent it is taken as the panel's
    // position itself.
    const Rect parent = monParent != nullptr ? monParent->Cadre() : Rect{};
    const Rect& c = monPanneau->Cadre();
    monPanneau->MetsCadre(Rect{parent.x + p.x, parent.y + p.y, c.largeur, c.hauteur});
    show();
    // The text view's rectangles rebuilt: the bridge zone with them.
    if (monTagView != nullptr) {
        // The delegate, when there is one, is asked instead of the view, not in addition to it.
        if (DelegueCorrTextView* d = monTagView->delegueCorr(); d != nullptr)
            d->invalidateCursorRects();
        else
            monTagView->invalideRectsCurseur();
    }
}

void TexoTooltip::show()
{
    // Attached only if it is not already this parent's child, so repeated showing does not add it
    // twice.
    if (monParent != nullptr && monPanneau->Parent() != monParent) monParent->AjouteEnfant(*monPanneau);
    monPanneau->OrdonneDevant();
}

void TexoTooltip::hide()
{
    // Done before the visibility test, so that the zone between underline and tooltip goes even if
    // the panel is already hidden.
    if (monTagView != nullptr) monTagView->cacheRegionEntreSouligneEtInfobulle();
    if (!monPanneau->EstVisible()) return;
    monPanneau->orderOut();
}

bool TexoTooltip::isVisible() const
{
    return monPanneau->EstVisible();
}

bool TexoTooltip::isChildOf(const plat::ui::Fenetre* fenetre) const
{
    // A null window is refused first: a panel without a parent would otherwise count as its child.
    return fenetre != nullptr && monPanneau->Parent() == fenetre;
}

bool TexoTooltip::mouseInWindow(plat::ui::Point ecran) const
{
    if (!isVisible()) return false;
    const Rect& c = monPanneau->Cadre();
    // A margin of 1 on each side keeps a pointer on the very edge inside: a panel from 10 to 110
    // answers from 9 to 111.
    return Rect{c.x - 1, c.y - 1, c.largeur + 2, c.hauteur + 2}.Contient(ecran);
}

std::string TexoTooltip::selection() const
{
    std::string s;
    if (monTT != nullptr) monTT->DonneSelection(s);
    return s;
}

// ---- Clicks

void TexoTooltip::clic(plat::ui::VueTable& colonne, long ligne, int nbClics, unsigned modificateurs)
{
    // A click that comes after the panel was hidden or its rows were replaced by fewer is dropped.
    if (monTT == nullptr || !isVisible() || ligne < 0 || ligne >= monNbLignes) return;
    CtrlCorrecteur* ctrl = controleur();
    if (ctrl == nullptr) return;
    // The column is known by its address, and the count is brought to 1 or 2: a triple click is
    // passed on as a double one.
    ctrl->ClicDansTooltip(monTT, &colonne == maMatriceGraphie, static_cast<std::int16_t>(ligne), nbClics >= 2 ? 2 : 1,
                          (modificateurs & plat::ui::kModOption) != 0, (modificateurs & plat::ui::kModMajuscule) != 0);
}

void TexoTooltip::textViewClickedOnCell(const TexoTextAttachmentCell& cellule)
{
    CtrlCorrecteur* ctrl = controleur();
    // An icon with no number is no link, and a click on it does nothing.
    if (ctrl != nullptr && cellule.representedObject().has_value()) ctrl->SuisLienTooltip(*cellule.representedObject());
}

bool TexoTooltip::textViewClickedOnLink(const std::string& lien)
{
    std::uint16_t numero = 0;
    // Only one to five digits are converted, which keeps std::stoul from throwing. Any other link
    // leaves the number at 0, and 0 is still passed to the controller.
    if (!lien.empty() && lien.size() <= 5 &&
        std::all_of(lien.begin(), lien.end(), [](char c) { return c >= '0' && c <= '9'; }))
        numero = static_cast<std::uint16_t>(std::stoul(lien) & 0xFFFF);
    if (CtrlCorrecteur* ctrl = controleur(); ctrl != nullptr) ctrl->SuisLienTooltip(numero);
    return true;
}

void TexoTooltip::texoTooltipBulleDoubleClic()
{
    if (CtrlCorrecteur* ctrl = controleur()) ctrl->ChercheSelectionTooltip();
}

void TexoTooltip::cliqueSurNbCas()
{
    if (monTT == nullptr) return;
    if (CtrlCorrecteur* ctrl = controleur()) ctrl->CliqueSurNbCas(monTT);
}

void TexoTooltip::mouseEntered(const std::string& curseur)
{
    plat::ui::Minuteur& minuteur = plat::ui::Minuteur::Installe();
    // A new entry cancels the waiting one, so of two quick entries only the last cursor is
    // applied, 50 ms after it.
    if (monMinuteurCurseur != 0) minuteur.Annule(monMinuteurCurseur);
    std::weak_ptr<bool> vivant = monVivant;
    monMinuteurCurseur = minuteur.Programme(std::chrono::milliseconds(50), [this, vivant, curseur] {
        if (vivant.expired()) return;
        // 0 means that no timer is waiting: without this, a later exit would cancel one that has
        // already fired.
        monMinuteurCurseur = 0;
        monCurseur = curseur;
    });
}

void TexoTooltip::mouseExited()
{
    // Leaving within the 50 ms drops the waiting cursor, and the arrow comes back at once, without
    // a delay.
    if (monMinuteurCurseur != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurCurseur);
    monMinuteurCurseur = 0;
    monCurseur = kCurseurFleche;
}
