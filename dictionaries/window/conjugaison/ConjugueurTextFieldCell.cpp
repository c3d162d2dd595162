/*
 * Draws one conjugated form with its markings and its euphonic label, and gives the text to
 * consult. The setters only store the markings; drawInteriorWithFrame applies them to a copy of
 * the text, so the stored value keeps its own attributes. That drawing also updates state that
 * others read: whether the cell is enabled and selectable, its frames, and the rectangles
 * registered with the host. Ranges arrive in UTF-16 units while the text is UTF-8, so they are
 * checked in units and converted to bytes before use.
 */
#include "dictionaries/window/conjugaison/ConjugueurTextFieldCell.h"

#include <algorithm>
#include <utility>

#include "base/text/UniChaine.h"
#include "dictionaries/window/CtrlConjugaison.h"
#include "dictionaries/window/conjugaison/GestionnaireFormesEuphoniques.h"
#include "platform/ui/DessinTexteAttribue.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Menu.h"
#include "settings/Prefs.h"
#include "settings/PrefsMacCocoa.h"

using plat::ui::AttributsTexte;
using plat::ui::Couleur;
using plat::ui::Rect;
using plat::ui::TexteAttribue;

namespace {

// The UTF-16 length of a UTF-8 text (a character above U+FFFF counts two).
long UnitesUtf16(const std::string& s)
{
    long n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Continuation bytes are skipped, so a character is counted at its first byte: «é» takes
        // two bytes but one unit. A first byte from 0xF0 up opens a four-byte character, which is
        // two units in UTF-16.
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

// The byte where the UTF-16 unit `u` starts (the text's length past it).
long OctetDeUnite(const std::string& s, long u)
{
    long n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) == 0x80) continue;
        // In «été», unit 1 starts at byte 2 and unit 2 at byte 3. A unit in the middle of a
        // two-unit character gives the start of the next character.
        if (n >= u) return static_cast<long>(i);
        n += c >= 0xF0 ? 2 : 1;
    }
    return static_cast<long>(s.size());
}

// Whether a range of units lies inside a text of `longueur` units.
bool DansTexte(long debut, long longueur, long total)
{
    // The subtraction avoids the overflow that debut + longueur could have. With a total of 5, a
    // range of 2 from 3 fits and one of 3 does not; a location of kNonTrouve fails the first test.
    return debut >= 0 && longueur > 0 && debut <= total && longueur <= total - debut;
}

// Gives a range of units of the text the foreground or background colour.
void Colore(TexteAttribue& s, long debut, long longueur, Couleur couleur, unsigned cle)
{
    const long o0 = OctetDeUnite(s.Texte(), debut);
    const long o1 = OctetDeUnite(s.Texte(), debut + longueur);
    // Both colours are filled in, and `cle` selects the one that is applied.
    AttributsTexte a;
    a.premierPlan = couleur;
    a.arrierePlan = couleur;
    s.AjouteAttributs(o0, o1 - o0, a, cle);
}

// The backgrounds of a text drawn from the top left of `r`: each run that
// has one is filled behind its characters (the attributed drawing shows the
// characters only).
void DessineFonds(plat::ui::ContexteDessin& c, const TexteAttribue& s, const Rect& r, const plat::ui::Police& police)
{
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    for (const plat::ui::PlageAttributs& p : s.Plages()) {
        if (!p.Attributs().arrierePlan.has_value()) continue;
        // A run without a font of its own is measured in the cell's font.
        const plat::ui::Police pp = p.Attributs().police.value_or(police);
        for (const Rect& q : g.RectanglesGlyphes(s.Texte(), pp, 0, p.debut, p.longueur))
            c.Remplis(plat::ui::Chemin::Rectangle(Rect{r.x + q.x, r.y + q.y, q.largeur, q.hauteur}),
                      *p.Attributs().arrierePlan);
    }
}

}  // namespace

ConjugueurTextFieldCell::ConjugueurTextFieldCell()
{
    lastAttributes_.exposant = 0;
    lastAttributes_.coupure = plat::ui::ModeCoupure::TronqueMilieu;
    lastAttributes_.police = police_;
    selectable_ = selectionnable_;
}

ConjugueurTextFieldCell::~ConjugueurTextFieldCell()
{
    // The registry knows the cell by its address, so the cell must leave it before it goes.
    GestionnaireFormesEuphoniques::retire(this);
    RetireRectangles();
}

void ConjugueurTextFieldCell::setStringValue(std::string utf8)
{
    AttributsTexte a;
    a.police = police_;
    // The markings live in other fields and survive a new value: whoever changes the form has to
    // set its ranges and ending length again.
    texte_ = TexteAttribue(std::move(utf8), a);
}

void ConjugueurTextFieldCell::setFont(const plat::ui::Police& police)
{
    lastAttributes_.police = police;
    police_ = police;
    AttributsTexte a;
    a.police = police;
    // Only the font is replaced, over the whole text; its other attributes stay.
    texte_.AjouteAttributs(0, texte_.Longueur(), a, plat::ui::AttributPolice);
}

void ConjugueurTextFieldCell::setSelectable(bool oui)
{
    selectionnable_ = oui;
}

void ConjugueurTextFieldCell::Redessine()
{
    if (hote_ != nullptr) hote_->redessineCellules();
}

void ConjugueurTextFieldCell::setFormeEuphonique(int numero)
{
    const int avant = formeEuphonique_;
    formeEuphonique_ = numero;
    if (numero > 0) GestionnaireFormesEuphoniques::ajouterVue(this, numero);
    if (numero != avant) Redessine();
}

void ConjugueurTextFieldCell::setAfficherBackgroundEtiquette(bool oui)
{
    afficherBackgroundEtiquette_ = oui;
    Redessine();
}

void ConjugueurTextFieldCell::setLongueurTerminaison(unsigned n)
{
    if (n == longueurTerminaison_) return;
    longueurTerminaison_ = n;
    Redessine();
}

void ConjugueurTextFieldCell::setRangeCOD(Plage plage)
{
    if (plage == cod_) return;
    cod_ = plage;
    Redessine();
}

void ConjugueurTextFieldCell::RetireRectangles()
{
    // Without a host nobody can take the tags back, so they are just forgotten.
    if (hote_ == nullptr) {
        toolTipTag_ = etiquetteTrackingRect_ = 0;
        return;
    }
    if (toolTipTag_ != 0) hote_->retireBulle(toolTipTag_);
    if (etiquetteTrackingRect_ != 0) hote_->retireSuivi(etiquetteTrackingRect_);
    toolTipTag_ = etiquetteTrackingRect_ = 0;
}

Couleur ConjugueurTextFieldCell::couleurSurlignage()
{
    // The cast also gives null when there is no settings instance, which leads to the default
    // below.
    if (const auto* cocoa = dynamic_cast<const PrefsMacCocoa*>(Prefs::DonneInstance()); cocoa != nullptr) {
        const CouleurRVBA c = cocoa->DonneInterface().couleurSurlignes;
        if (c.definie) return Couleur{c.rouge, c.vert, c.bleu, c.alpha};
    }
    // The settings' registration default.
    return Couleur{1, 1, 0.61176470588, 1};
}

void ConjugueurTextFieldCell::drawInteriorWithFrame(plat::ui::ContexteDessin& c, const Rect& rect, bool ecran)
{
    // 1. The rectangles of the previous drawing go.
    RetireRectangles();

    // 2. The text in the one set of attributes, or the grey dash.
    TexteAttribue s = texte_;
    if (!texte_.Texte().empty() && texte_.Texte() != "-") {
        // A font carried by the first character becomes the cell's font, and the whole text is
        // then drawn with it.
        if (s.AttributsA(0).Attributs().police.has_value()) {
            police_ = *s.AttributsA(0).Attributs().police;
            lastAttributes_.police = police_;
        }
        s.MetsAttributs(0, s.Longueur(), lastAttributes_);
        // An earlier drawing as an empty cell turned both flags off; a form turns them on again
        // from selectable_.
        actif_ = selectable_;
        selectionnable_ = selectable_;
    } else {
        if (afficherTiretLorsqueVide_) {
            AttributsTexte a = lastAttributes_;
            a.premierPlan = kGris;
            s = TexteAttribue("-", a);
        } else {
            s = TexteAttribue();
        }
        // Matrices step over an unselectable cell, so Tab does not stop on a dash.
        actif_ = false;
        selectionnable_ = false;
    }
    // The markings apply to a form only (never to the dash).
    const bool aForme = !texte_.Texte().empty() && texte_.Texte() != "-";
    const long total = UnitesUtf16(s.Texte());

    // Order matters where ranges overlap: the object pronoun is coloured after the ending and
    // wins. The highlight changes only the background and leaves both colours visible. For
    // «mangeons», 8 units, an ending length of 3 colours from unit 5, «ons»; an ending longer than
    // the text colours nothing.
    if (aForme) {
        // 3. The ending.
        if (longueurTerminaison_ > 0 && total >= static_cast<long>(longueurTerminaison_))
            Colore(s, total - static_cast<long>(longueurTerminaison_), longueurTerminaison_, kCouleurTerminaison,
                   plat::ui::AttributPremierPlan);
        // 4. The object pronoun.
        if (DansTexte(cod_.location, cod_.length, total))
            Colore(s, cod_.location, cod_.length, kGrisFonce, plat::ui::AttributPremierPlan);
        // 5. The consulted word, or no background at all.
        if (estSurlignay() && DansTexte(surlignay_.location, surlignay_.length, total))
            Colore(s, surlignay_.location, surlignay_.length, couleurSurlignage(), plat::ui::AttributArrierePlan);
    }
    if (!estSurlignay() || !aForme) {
        // An empty value set under the background key removes a background that the attributes may
        // have brought.
        AttributsTexte sansFond;
        s.AjouteAttributs(0, s.Longueur(), sansFond, plat::ui::AttributArrierePlan);
    }

    // 6. The text's place.
    const double x = rect.x + 2, w = rect.largeur - 2;
    dernierDessin_ = s;
    cadreEtiquette_ = {};

    // 7. Without a label.
    if (formeEuphonique_ < 1) {
        cadreForme_ = Rect{x, rect.y, w, rect.hauteur};
        // An inactive cell, such as one showing the dash, gets no tool tip.
        if (actif_ && hote_ != nullptr) toolTipTag_ = hote_->ajouteBulle(cadreForme_, this);
        DessineFonds(c, s, cadreForme_, police_);
        plat::ui::DessineTexteAttribue(c, s, cadreForme_);
        return;
    }

    // 8. With its label «eN», slanted (the model's fonts slant as italics).
    const bool allume = afficherBackgroundEtiquette_ && ecran;
    AttributsTexte ae;
    ae.police = lastAttributes_.police;
    // The font is present here: the constructor sets it and later changes always give it a value.
    ae.police->italique = true;
    ae.premierPlan = allume ? Couleur::Blanc() : kGris;
    const TexteAttribue etiquette("e" + std::to_string(formeEuphonique_), ae);
    const plat::ui::Taille te = plat::ui::TailleTexteAttribue(etiquette);
    // The 10 is the gap of 2 before the label plus its inner margins of 4 on each side. With w =
    // 100 and a label text 12 wide, a form 50 wide takes 51, while one 120 wide is held to 78, so
    // that the label ends exactly at the right edge.
    const double wForme = std::min(w - (10 + te.largeur), 1 + plat::ui::TailleTexteAttribue(s).largeur);
    cadreForme_ = Rect{x, rect.y, wForme, rect.hauteur};
    DessineFonds(c, s, cadreForme_, police_);
    plat::ui::DessineTexteAttribue(c, s, cadreForme_);
    const double lx = x + wForme + 2;
    cadreEtiquette_ = Rect{lx, rect.y, 8 + te.largeur, te.hauteur};
    if (allume) c.Remplis(plat::ui::Chemin::RectangleArrondi(cadreEtiquette_, 5), kGrisClair);
    plat::ui::DessineTexteAttribue(c, etiquette, Rect{lx + 4, rect.y, te.largeur, te.hauteur});
    if (hote_ != nullptr) {
        etiquetteTrackingRect_ = hote_->ajouteSuivi(cadreEtiquette_, this, formeEuphonique_);
        toolTipTag_ = hote_->ajouteBulle(cadreForme_, this);
    }
}

std::unique_ptr<plat::ui::Menu> ConjugueurTextFieldCell::menu() const
{
    // The copy can be altered by the delegate without touching the tab's shared menu. Without a
    // shared menu the result is an empty titled menu, never null.
    auto copie = std::make_unique<plat::ui::Menu>(stringValue());
    if (menu_ != nullptr)
        for (const auto& e : menu_->Elements()) {
            plat::ui::ElementMenu& n = copie->AjouteElement(e->Titre(), e->Tag());
            n.MetsAction(e->DonneAction());
            n.MetsObjetRepresente(e->ObjetRepresente());
        }
    return copie;
}

void ConjugueurTextFieldCell::mouseEntered()
{
    GestionnaireFormesEuphoniques::setAfficherBackgroundEtiquettes(true, formeEuphonique_);
}

void ConjugueurTextFieldCell::mouseExited()
{
    GestionnaireFormesEuphoniques::setAfficherBackgroundEtiquettes(false, formeEuphonique_);
}

std::string ConjugueurTextFieldCell::donneChaineSansContraction() const
{
    std::string s = stringValue();
    // The pronoun is cut first, while its range still matches the text: «les ai mangés» with
    // location 0 and length 4 becomes «ai mangés».
    if (cod_.length > 0 && DansTexte(cod_.location, cod_.length, UnitesUtf16(s))) {
        const long o0 = OctetDeUnite(s, cod_.location);
        const long o1 = OctetDeUnite(s, cod_.location + cod_.length);
        s.erase(static_cast<size_t>(o0), static_cast<size_t>(o1 - o0));
    }
    // Four units are the least that can hold «ns » or «vs » and one letter after it.
    if (UnitesUtf16(s) < 4) return s;
    const UniChaine sans = CtrlConjugaison::SansContraction(UniChaine(s, UniChaine::kCodageUTF8));
    return sans.PreteCString(UniChaine::kCodageUTF8);
}
