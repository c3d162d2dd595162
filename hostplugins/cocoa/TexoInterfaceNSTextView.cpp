#include "hostplugins/cocoa/TexoInterfaceNSTextView.h"

#include <algorithm>
#include <vector>

#include "app/shell/DTextView.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/foundation/Paquet.h"
#include "platform/strings/Casse.h"
#include "platform/strings/Formatage.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/VueDefilement.h"

namespace {

// How far above and below the selection's glyphs the view scrolls to show
// it, in points.
constexpr double kMargeVisible = 20;

}  // namespace

TexoInterfaceNSTextView::TexoInterfaceNSTextView(DTextView* vue) : TexoInterfaceTexteur(vue)
{
    mJeSuisNisus = vue != nullptr && vue->Role() == kClasseVueAutonome;
    mJeSuisElvorin = HoteEstApplication();
}

bool TexoInterfaceNSTextView::HoteEstApplication()
{
    try {
        return plat::Paquet::Principal().ChaineInfo("CFBundleIdentifier") == std::string(kIdentifiantApplication);
    } catch (...) {
        return false;
    }
}

DTextView& TexoInterfaceNSTextView::Vue(plat::ui::Vue& v)
{
    return static_cast<DTextView&>(v);
}

bool TexoInterfaceNSTextView::Borne(std::int32_t longueur, std::int32_t& debut, std::int32_t& fin)
{
    debut = std::clamp(debut, 0, longueur);
    fin = std::min(fin, longueur);
    return fin >= debut;
}

std::int32_t TexoInterfaceNSTextView::textLength()
{
    return Message<std::int32_t>(-1, [&](plat::ui::Vue& v) {
        finaliseEdition();
        return Vue(v).Longueur();
    });
}

bool TexoInterfaceNSTextView::selectionStart(std::int32_t& debut, std::int32_t& fin)
{
    return Message(false, [&](plat::ui::Vue& v) {
        finaliseEdition();
        DTextView& t = Vue(v);
        std::int32_t d = t.DebutSelection();
        std::int32_t f = d + t.LongueurSelection();
        // One white-space character or line end selected: the caret after
        // it (a double click on a space selects it, and the corrector then
        // works from there).
        if (f == d + 1) {
            const std::u16string texte = t.Texte();
            if (d >= 0 && d < static_cast<std::int32_t>(texte.size()) &&
                plat::EstBlancOuFinDeLigne(texte[static_cast<std::size_t>(d)]))
                d = f;
        }
        debut = d;
        fin = f;
        return true;
    });
}

bool TexoInterfaceNSTextView::textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte)
{
    return Message(false, [&](plat::ui::Vue& v) {
        finaliseEdition();
        const std::u16string tout = Vue(v).Texte();
        if (!Borne(static_cast<std::int32_t>(tout.size()), debut, fin)) return false;
        texte = tout.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
        return true;
    });
}

bool TexoInterfaceNSTextView::selectTextRangeFrom(std::int32_t debut, std::int32_t fin)
{
    return Message(false, [&](plat::ui::Vue& v) {
        finaliseEdition();
        DTextView& t = Vue(v);
        if (!Borne(t.Longueur(), debut, fin)) return false;
        t.MetsSelection(debut, fin - debut);
        return true;
    });
}

bool TexoInterfaceNSTextView::replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8)
{
    if (texteUtf8 == nullptr) return false;
    bool refuse = false;
    const bool fait = Message(false, [&](plat::ui::Vue& v) {
        DTextView& t = Vue(v);
        if (!Borne(t.Longueur(), debut, fin)) return false;
        std::u16string texte;
        plat::DecodeUTF8(texteUtf8, texte);
        if (mJeSuisNisus) {
            t.MetsSelection(debut, fin - debut);
            t.TapeTexte(texteUtf8);
            return true;
        }
        if (!mEnEdition) mEnEdition = t.shouldChangeTextInRange(debut, fin - debut, texte);
        if (!mEnEdition) {
            refuse = true;
            return false;
        }
        t.replaceCharactersInRange(debut, fin - debut, texte);
        return true;
    });
    // The host refused the change: its text is not ours to correct any
    // more.
    if (refuse) shutdown();
    return fait;
}

bool TexoInterfaceNSTextView::makeSelectionVisible()
{
    return Message(false, [&](plat::ui::Vue& v) {
        finaliseEdition();
        DTextView& t = Vue(v);
        plat::ui::VueDefilement* defilement = plat::ui::VueDefilement::Englobante(t);
        if (defilement == nullptr) return true;
        const std::string& utf8 = t.Stockage().Texte();
        const std::int32_t d = std::clamp(t.DebutSelection(), 0, t.Longueur());
        const std::int32_t f = std::clamp(d + t.LongueurSelection(), d, t.Longueur());
        const long od = OctetDeUnite(utf8, d);
        const long of = OctetDeUnite(utf8, f);
        const auto rects = plat::ui::GeometrieTexte::Installee().RectanglesGlyphes(
            utf8, t.Police(), t.LargeurConteneur(t.Limites()), od, std::max(of - od, 1L));
        if (rects.empty()) return true;
        double x0 = rects.front().x, y0 = rects.front().y;
        double x1 = x0 + rects.front().largeur, y1 = y0 + rects.front().hauteur;
        for (const auto& r : rects) {
            x0 = std::min(x0, r.x);
            y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.largeur);
            y1 = std::max(y1, r.y + r.hauteur);
        }
        const plat::ui::Taille marge = t.Marge();
        defilement->RendVisible(
            {x0 + marge.largeur, y0 + marge.hauteur - kMargeVisible, x1 - x0, y1 - y0 + 2 * kMargeVisible});
        return true;
    });
}

bool TexoInterfaceNSTextView::bringWindowToFront()
{
    return Message(false, [&](plat::ui::Vue&) {
        // The application's own window is the application's to order.
        if (mJeSuisElvorin) return true;
        plat::ui::Fenetre* fenetre = FenetreServie();
        const std::vector<plat::ui::Fenetre*> devant = plat::ui::Fenetre::FenetresVisibles();
        // Just above the host's front window: in front of it, the key
        // window unchanged.
        if (!devant.empty() && devant.front() != fenetre) fenetre->OrdonneDevant();
        return true;
    });
}

bool TexoInterfaceNSTextView::bringAppToFront()
{
    return Message(false, [&](plat::ui::Vue&) {
        plat::ui::Fenetre* fenetre = FenetreServie();
        fenetre->DevientCle();
        fenetre->OrdonneDevant();
        return true;
    });
}

void TexoInterfaceNSTextView::finaliseEdition()
{
    if (!mEnEdition) return;
    mEnEdition = false;
    Message(false, [&](plat::ui::Vue& v) {
        Vue(v).didChangeText();
        return true;
    });
}
