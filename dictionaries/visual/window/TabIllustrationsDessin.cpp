// The visual dictionary tab's drawing side: its titles, the logo of the
// module's presence, the thumbnails' header and footer, printing and the
// export of the plate shown.

#include <algorithm>

#include "app/shell/ImpressionView.h"
#include "base/text/UniChaine.h"
#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/window/TabIllustrations.h"
#include "dictionaries/window/CtrlIllustrations.h"
#include "engine/words/Mot.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Images.h"
#include "platform/ui/OperationImpression.h"

using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::Police;
using plat::ui::Rect;

namespace {

// The bytes are copied into a std::string of their own, so callers can cut, erase and append
// freely; an empty chain answers an empty string without any conversion.
std::string Utf8(const UniChaine& u)
{
    return u.EstVide() ? std::string() : std::string(u.PreteCString(UniChaine::kCodageUTF8));
}

// One line shared by every tab, built at the first call whichever of the setter and the getter
// comes first.
std::string& LigneCreditReglee()
{
    static std::string ligne;
    return ligne;
}

// The title set: the narrow light face at 20 points; the emphasis set the
// same face bold and italic.
Police PoliceTitre()
{
    Police p;
    p.nom = "HelveticaNeue-Light";
    p.taille = 20;
    return p;
}

Police PoliceEmphase()
{
    Police p = PoliceTitre();
    p.gras = true;
    p.italique = true;
    return p;
}

// Byte offset of the n-th UTF-8 character, counted from 0. A lead byte is stepped over, then its
// continuation bytes (10xxxxxx), so a cut made here never splits a character: in «été», n = 1
// gives 2. An n past the end gives the size.
size_t OctetDuCaractere(const std::string& s, size_t n)
{
    size_t i = 0, k = 0;
    while (i < s.size() && k < n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++k;
    }
    return i;
}

// Counts the bytes that are not continuation bytes: «été» is 5 bytes and gives 3.
size_t NbCaracteres(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Removes these four tags only; any other mark-up stays in the text. The search ends when a tag is
// no longer found.
std::string SansBalises(std::string s)
{
    for (const char* b : {"<b>", "</b>", "<i>", "</i>"})
        for (size_t p = s.find(b); p != std::string::npos; p = s.find(b)) s.erase(p, std::char_traits<char>::length(b));
    return s;
}

double Largeur(const std::string& texte, const Police& police)
{
    return plat::ui::GeometrieTexte::Installee().TailleTexte(texte, police).largeur;
}

}  // namespace

Couleur TabIllustrations::CouleurTexte()
{
    return plat::ui::OperationImpression::Courante() == nullptr ? Couleur::Blanc() : Couleur::Noir();
}

// Changes the line for all tabs but asks for no redraw: it appears when a footer is next drawn.
void TabIllustrations::MetsLigneCredit(std::string ligne)
{
    LigneCreditReglee() = std::move(ligne);
}

const std::string& TabIllustrations::LigneCredit()
{
    return LigneCreditReglee();
}

// monTitre keeps the mark-up as received, while the view gets the bare text.
void TabIllustrations::afficheTitre(const std::string& balise)
{
    monTitre = balise;
    titreOuvrageView->MetsTitre(SansBalises(balise));
    titreOuvrageView->MetsBesoinAffichage();
}

// The copy kept beside the control is what print() gives as the plate's printed title.
void TabIllustrations::setTitreEcran(const std::string& titre)
{
    monTitreEcranTexte = titre;
    monTitreEcran->MetsTitre(titre);
}

std::string TabIllustrations::titreVignettes() const
{
    if (monOuvrage == nullptr) return {};
    return SansBalises(Utf8(monOuvrage->DonneTexteResultat(UniChaine(), false)));
}

std::string TabIllustrations::nomLogo(bool module, bool impression)
{
    std::string nom = module ? "LogoPanorel" : "LogoPanorelNano";
    if (impression) nom += "Impr";
    return nom;
}

std::string TabIllustrations::donneLogo() const
{
    return nomLogo(possedeModule(), plat::ui::OperationImpression::Courante() != nullptr);
}

void TabIllustrations::rafraichirModule()
{
    monLogoPanorel = donneLogo();
    const double largeur = plat::ui::Images::Taille(monLogoPanorel).largeur;
    const Rect c = monLogoPanorelEcran->Cadre();
    // The right edge stays put when the width changes: at x 600, a logo going from 60 to 40 wide
    // moves to x 620 and still ends at 660.
    monLogoPanorelEcran->MetsCadre(Rect{c.x + c.largeur - largeur, c.y, largeur, c.hauteur});
    const bool module = possedeModule();
    // The plate page's bar is light: its logo is the dark one, of the same
    // size.
    monLogoPanorelEcran->MetsNomImage(nomLogo(module, true));
    monPanneauTitre = module ? 0 : 1;
    monEcranPanorel->setCopyrightEstAffichay(module);
    view()->MetsBesoinAffichage();
}

// Offsets in the answer are bytes, ready for substr, although the title is measured in characters.
// Without a controller the text is empty.
TabIllustrations::TexteEntete TabIllustrations::texteEntete() const
{
    TexteEntete t;
    if (monOuvrage == nullptr) return t;
    t.texte = titreVignettes();
    const std::int32_t n = monOuvrage->DonneNbResultats();
    // Number of characters before the emphasis, chosen by the count of results. It depends on the
    // controller's wording once the tags are gone: change that wording and these numbers must
    // follow. With one result, a title of 20 characters has its last 4 emphasised; a title of 16
    // or fewer has none.
    const size_t debut = n == 0 ? 25 : n == 1 ? 16 : 17;
    const size_t longueur = NbCaracteres(t.texte);
    if (longueur > debut) {
        t.debutEmphase = OctetDuCaractere(t.texte, debut);
        t.finEmphase = t.texte.size();
    }
    // The word's category in full as the engine writes it, with the
    // reading's gender and number where the category takes them («nom
    // masculin»), not the record's short label; never emphasised.
    const auto& fiche = monOuvrage->DonneMotResultat();
    // Appended after the range is set, so finEmphase still marks the end of the title. The
    // engine's Mac Roman bytes are converted before they join the UTF-8 text.
    if (fiche.EstRempli() && fiche.leMot != nullptr)
        if (const char* categorie = fiche.leMot->DonneEtiquetteCategorieLongue(1, 1, 0);
            categorie != nullptr && *categorie != '\0')
            t.texte += ", " + Utf8(UniChaine(categorie, UniChaine::kCodageMacRoman));
    return t;
}

void TabIllustrations::collectionViewDrawEntete(QCCollectionView& c, plat::ui::ContexteDessin& dc, const Rect& h)
{
    const Couleur k = CouleurTexte();
    const double logo = plat::ui::Images::Taille(monLogoPanorel).largeur;
    if (monOuvrage != nullptr) {
        const TexteEntete t = texteEntete();
        // The 30 is 10 of left margin, 15 at the logo's right and a gap of 5: in a width of 679
        // with a logo of 100, the text ends at 559 and the logo starts at 564. A view too narrow
        // gives a width of 0, and no text is drawn.
        const Rect boite{10, 10, std::max(0.0, c.Limites().largeur - logo - 30), 25};
        // The runs one after the other: the title, its emphasised end, the
        // category.
        const std::string avant = t.texte.substr(0, t.debutEmphase == t.finEmphase ? t.texte.size() : t.debutEmphase);
        double x = boite.x;
        // Draws one run and moves x past it. The run that reaches the box's end is given only the
        // width left, and those after it are dropped.
        auto run = [&](const std::string& s, const Police& p) {
            if (s.empty() || x >= boite.x + boite.largeur) return;
            const double l = std::min(Largeur(s, p), boite.x + boite.largeur - x);
            dc.DessineTexte(s, Rect{x, boite.y, l, boite.hauteur}, p, k);
            x += l;
        };
        if (t.debutEmphase == t.finEmphase) {
            run(avant, PoliceTitre());
        } else {
            run(avant, PoliceTitre());
            run(t.texte.substr(t.debutEmphase, t.finEmphase - t.debutEmphase), PoliceEmphase());
            run(t.texte.substr(t.finEmphase), PoliceTitre());
        }
    }
    plat::ui::Chemin filet;
    filet.DeplaceVers(Point{h.x + 10, 40.5}).LigneVers(Point{h.x + h.largeur - 10, 40.5});
    dc.Trace(filet, k, 1);
    // Asked again at each drawing, so the name follows printing, while the width reserved above
    // comes from the name rafraichirModule() stored.
    const std::string nom = donneLogo();
    const plat::ui::Taille t = plat::ui::Images::Taille(nom);
    // The logo's bottom rests at 37, just above the rule, whatever its height; an image without a
    // size is not drawn.
    if (t.largeur > 0 && t.hauteur > 0)
        dc.DessineImage(nom, Rect{c.Limites().largeur - logo - 15, 37 - t.hauteur, t.largeur, t.hauteur});
}

void TabIllustrations::collectionViewDrawPiedDePage(QCCollectionView&, plat::ui::ContexteDessin& dc, const Rect& f)
{
    const Couleur k = CouleurTexte();
    plat::ui::Chemin filet;
    filet.DeplaceVers(Point{f.x + 10, f.y + 5.5}).LigneVers(Point{f.x + f.largeur - 10, f.y + 5.5});
    dc.Trace(filet, k, 1);
    const std::string& ligne = LigneCredit();
    if (ligne.empty()) return;
    Police p;
    p.nom = "Lucida Grande";
    p.taille = 10;
    const Rect boite{f.x + 10, f.y + 10.5, f.largeur - 20, f.hauteur - 15.5};
    const double l = std::min(Largeur(ligne, p), boite.largeur);
    dc.DessineTexte(ligne, Rect{boite.x + boite.largeur - l, boite.y, l, boite.hauteur}, p, k);
}

// The thumbnails' collection prints itself; the plate goes through a print view taking a list of
// views and a list of titles, here one of each, and is given the window before printing starts.
void TabIllustrations::print()
{
    if (estModeVignettes()) {
        mesVignettes->print();
        return;
    }
    ImpressionView impression(std::vector<plat::ui::Vue*>{monEcranPanorel},
                              std::vector<std::string>{monTitreEcranTexte});
    impression.setFenetre(view()->FenetreDeVue());
    impression.print();
}
