/*
 * Runs the application's print jobs and draws the header, note and footer of printed pages. The
 * imprime functions differ mainly in the margins they choose; the ones given a view go straight to
 * one shared routine that sets the margins, prepares the view, starts the print sheet and reports
 * its end. The page settings live in a single shared object, so each run rewrites them before its
 * operation is made. The drawing functions work from the rectangle they are given and take a flag
 * for contexts whose y grows downwards. The printed date comes from a replaceable clock.
 */
#include "app/shell/UtilitairesImpression.h"

#include <chrono>
#include <utility>

#include "app/shell/ImpressionView.h"
#include "app/shell/InformationsPaquet.h"
#include "controls/ChangementsAttributs.h"
#include "controls/DateFrancaise.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/DessinTexteAttribue.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/Vue.h"
#include "platform/web/VueWeb.h"

using namespace plat::ui;

namespace {

// The clock that dateDImpression reads and MetsHorloge replaces. It starts empty, which means the
// system time, and being a local static it is built at the first call, whatever the initialisation
// order of other files.
std::function<double()>& Horloge()
{
    static std::function<double()> horloge;
    return horloge;
}

const Couleur kGrisFonce{1.0 / 3, 1.0 / 3, 1.0 / 3, 1};
const Couleur kGrisClair{2.0 / 3, 2.0 / 3, 2.0 / 3, 1};

std::string Localise(const std::string& cle, const std::string& defaut = {})
{
    return plat::Paquet::Principal().ChaineLocalisee(cle, defaut);
}

std::string Utf8(const UniChaine& s)
{
    // The result is copied into a std::string at once, and a null pointer becomes an empty text
    // because std::string can't be built from null.
    const char* c = s.PreteCString(UniChaine::kCodageUTF8);
    return c != nullptr ? std::string(c) : std::string();
}

// One text in the default attributes: its size and its drawing.
struct TexteSimple {
    std::string texte;
    Police police;
    Couleur couleur;
    Taille taille;
    // Measures the text at construction, so callers can align it before drawing. Both attributes
    // are dereferenced unchecked: donneAttributsDuTexteParDefaut must go on setting the font and
    // the foreground colour.
    explicit TexteSimple(std::string t) : texte(std::move(t))
    {
        AttributsTexte a = UtilitairesImpression::donneAttributsDuTexteParDefaut();
        police = *a.police;
        couleur = *a.premierPlan;
        taille = GeometrieTexte::Installee().TailleTexte(texte, police);
        // An empty text, such as a missing title, still gets the height of one line.
        taille.hauteur = std::max(taille.hauteur, GeometrieTexte::Installee().HauteurLigne(police));
    }
    void Dessine(ContexteDessin& c, double x, double y) const
    {
        c.DessineTexte(texte, Rect{x, y, taille.largeur, taille.hauteur}, police, couleur);
    }
};

void Ligne(ContexteDessin& c, double x0, double x1, double y, Couleur couleur)
{
    Chemin ligne;
    ligne.DeplaceVers(Point{x0, y}).LigneVers(Point{x1, y});
    c.Trace(ligne, couleur, 1);
}

// The core's run once the operation is made: through the relay when the
// view answers `finImpression`, else straight to the caller.
void Lance(Vue& vue, Fenetre& fenetre, RappelImpression* delegue, void* contexte, double margeSup, double margeInf)
{
    // The margins are written into the shared settings before initImpression runs, so a view that
    // reads them there sees the values of this run.
    InfoImpression& info = UtilitairesImpression::printInfoAvecMargeSup(margeSup, margeInf);
    if (auto* v = dynamic_cast<RecoitInitImpression*>(&vue)) v->initImpression();
    OperationImpression op(vue, info);
    op.AjouteOptionsPanneau(kOptionTaillePapier | kOptionOrientation | kOptionEchelle);
    // A view without this interface needs no relay: the delegate is then told directly.
    if (auto* cible = dynamic_cast<RecoitFinImpression*>(&vue)) {
        // Allocated here and released by _finImpression, which takes ownership. It must therefore
        // reach that function exactly once.
        auto* fin = new UtilitairesImpression::ContexteFin{cible, {}};
        // Without a delegate the invocation stays empty, and _finImpression tests for that before
        // calling it.
        if (delegue != nullptr)
            fin->invocation = [delegue, contexte, &op](bool succes) {
                delegue->printOperationDidRun(op, succes, contexte);
            };
        op.LanceFeuille(fenetre, [fin](OperationImpression& o, bool succes) {
            UtilitairesImpression::_finImpression(o, succes, fin);
        });
    } else {
        op.LanceFeuille(fenetre, [delegue, contexte](OperationImpression& o, bool succes) {
            if (delegue != nullptr) delegue->printOperationDidRun(o, succes, contexte);
        });
    }
}

// The text of a window with nothing to print, drawn once.
class VueTexteSimple : public Vue {
public:
    VueTexteSimple(Rect cadre, TexteAttribue texte) : Vue(cadre, "texte"), texte_(std::move(texte)) {}
    void Dessine(ContexteDessin& c, const Rect&) override { DessineTexteAttribue(c, texte_, Limites()); }

private:
    TexteAttribue texte_;
};

}  // namespace

// Derives the margins from the printable zone, measured from the bottom left of the paper, plus
// the caller's extra. With paper 595 by 842, a zone at (18, 18) of 559 by 806 and extras of 40
// above and 20 below, the bottom is 18 + 20 = 38, the top 842 - 18 - 806 + 40 = 58, the left 58
// and the right 28.
InfoImpression& UtilitairesImpression::printInfoAvecMargeSup(double margeSup, double margeInf)
{
    InfoImpression& info = InfoImpression::Partagee();
    info.paginationHorizontale = Pagination::Ajustee;
    info.centreeHorizontalement = false;
    info.centreeVerticalement = false;
    Rect z = info.zoneImprimable;
    const Taille p = info.papier;
    // A zone larger than the paper would make the opposite margin negative. It is cut to the paper
    // and its origin reset, so that only the fixed or requested extra remains on that axis.
    if (z.largeur > p.largeur) {
        z.largeur = p.largeur;
        z.x = 0;
    }
    if (z.hauteur > p.hauteur) {
        z.hauteur = p.hauteur;
        z.y = 0;
    }
    info.margeBas = z.y + margeInf;
    info.margeHaut = (p.hauteur - z.y - z.hauteur) + margeSup;
    info.margeGauche = z.x + 40;
    info.margeDroite = (p.largeur - z.x - z.largeur) + 10;
    return info;
}

void UtilitairesImpression::imprimeUneVue(Vue& vue, Fenetre& fenetre, RappelImpression* delegue, void* contexte,
                                          double margeSup, double margeInf)
{
    Lance(vue, fenetre, delegue, contexte, margeSup, margeInf);
}

void UtilitairesImpression::imprimeUneVue(Vue& vue, Fenetre& fenetre, double margeSup, double margeInf)
{
    Lance(vue, fenetre, nullptr, nullptr, margeSup, margeInf);
}

void UtilitairesImpression::imprimeLeWebView(plat::web::VueWeb& vue, Fenetre& fenetre, RappelImpression* delegue,
                                             void* contexte)
{
    Lance(vue, fenetre, delegue, contexte, 0, 0);
}

void UtilitairesImpression::imprimeLeWebView(plat::web::VueWeb& vue, Fenetre& fenetre)
{
    imprimeLeWebView(vue, fenetre, nullptr, nullptr);
}

// The bottom margin is the footer band, whose height depends on whether the window shows a note
// when printing starts.
void UtilitairesImpression::imprimeLeTableView(Vue& table, Fenetre& fenetre)
{
    Lance(table, fenetre, nullptr, nullptr, 40, bandePiedDePage(&fenetre));
}

void UtilitairesImpression::imprimeLeTextView(Vue& texte, Fenetre& fenetre, RappelImpression* delegue, void* contexte)
{
    Lance(texte, fenetre, delegue, contexte, 25, 20);
}

void UtilitairesImpression::imprimeLeTextView(Vue& texte, Fenetre& fenetre)
{
    Lance(texte, fenetre, nullptr, nullptr, 25, 20);
}

void UtilitairesImpression::imprimeFenetreSansContenu(Fenetre& fenetre, const TexteAttribue& chaine, bool noteAffichee)
{
    // The two line breaks push the text down and count in the measured height below.
    TexteAttribue texte("\n\n");
    texte.Ajoute(chaine);
    if (noteAffichee) {
        const std::string voir = ". Voir la note ci-dessous.";
        const long fin = texte.Longueur();
        texte.Remplace(fin, 0, Localise(voir));
    }
    // Applied after the note's sentence is added, so that it takes the same font as the rest; the
    // size is measured only after that.
    changeFontFace(texte, kNomPoliceSysteme, kTaillePoliceSysteme);
    const Taille t = TailleTexteAttribue(texte);
    // The view is as wide as the text and four times as high. The same size is given to the print
    // view, and the two must stay equal.
    VueTexteSimple vueTexte(Rect{0, 0, t.largeur, 4 * t.hauteur}, texte);
    ImpressionView vue({&vueTexte}, std::nullopt, std::nullopt, Taille{t.largeur, 4 * t.hauteur});
    vue.setFenetre(&fenetre);
    vue.print();
}

// Ends a run started with a relay: the view hears first, whatever the outcome, then the caller's
// delegate receives the success flag. The context is freed on return, so nothing may keep its
// pointer.
void UtilitairesImpression::_finImpression(OperationImpression&, bool succes, ContexteFin* contexte)
{
    std::unique_ptr<ContexteFin> garde(contexte);
    if (!garde) return;
    if (garde->targetFinImpression != nullptr) garde->targetFinImpression->finImpression();
    if (garde->invocation) garde->invocation(succes);
}

// Draws the title at the left, the page number at the right and a rule 4 units inside the edge
// opposite the text. For a rectangle at y 0 of height 30, the rule is at 4, or at 26 when y grows
// downwards.
void UtilitairesImpression::dessineEnTeteDansLeRect(ContexteDessin& c, const Rect& r,
                                                    const std::optional<std::string>& titre, bool enInversantCoord)
{
    OperationImpression* op = OperationImpression::Courante();
    // Outside a print operation the page number is 0 and the default title is empty.
    const std::string page = Localise("Page") + " " + std::to_string(op != nullptr ? op->PageCourante() : 0);
    const TexteSimple etiquette(page);
    // A title that is given wins even when it is empty; only an absent one falls back to the job's
    // title.
    const TexteSimple leTitre(titre ? *titre : (op != nullptr ? op->TitreTravail() : std::string()));
    const double xPage = r.x + r.largeur - etiquette.taille.largeur;
    double y, yRegle;
    if (enInversantCoord) {
        y = r.y;
        yRegle = r.y + r.hauteur - 4;
    } else {
        y = r.y + r.hauteur - etiquette.taille.hauteur;
        yRegle = r.y + 4;
    }
    etiquette.Dessine(c, xPage, y);
    leTitre.Dessine(c, r.x, y);
    Ligne(c, r.x, r.x + r.largeur, yRegle, kGrisFonce);
}

void UtilitairesImpression::dessineEnTeteDansLeRect(ContexteDessin& c, const Rect& r, bool enInversantCoord)
{
    dessineEnTeteDansLeRect(c, r, std::nullopt, enInversantCoord);
}

void UtilitairesImpression::dessineEnTeteDansLeRect(ContexteDessin& c, const Rect& r)
{
    dessineEnTeteDansLeRect(c, r, std::nullopt, false);
}

void UtilitairesImpression::dessineNote(ContexteDessin& c, const TexteAttribue& note, const Rect& r,
                                        bool enInversantCoord)
{
    DessineTexteAttribue(c, note, Rect{r.x, r.y + 2, r.largeur, r.hauteur - 4});
    // The rule runs along the top of the note, which is the low y when the coordinates are
    // inverted and the high y otherwise.
    Ligne(c, r.x, r.x + r.largeur, enInversantCoord ? r.y + 2 : r.y + r.hauteur - 2, kGrisClair);
}

void UtilitairesImpression::dessineNote(ContexteDessin& c, const TexteAttribue& note, const Rect& r)
{
    dessineNote(c, note, r, false);
}

// Puts three texts on the bottom edge: the first at the left, the second centred, the date at the
// right. The last flag hides only the centred one. In a rectangle 500 wide starting at 0, a
// centred text 100 wide begins at 250 - 50 = 200.
void UtilitairesImpression::dessinePiedDePageDansLeRect(ContexteDessin& c, const Rect& r, bool enInversantCoord,
                                                        bool enCachantCopyright)
{
    const TexteSimple mention(Utf8(DonneMentionDroits()));
    const TexteSimple titulaire(Utf8(DonneTitulaireDroits()));
    const TexteSimple date(Localise("Imprime le", "Imprimé le") + " " + dateDImpression());
    // Text is placed by its lowest y, so in inverted coordinates its own height is taken off to
    // make it rest on the bottom edge.
    auto y = [&](const TexteSimple& t) { return enInversantCoord ? r.y + r.hauteur - t.taille.hauteur : r.y; };
    mention.Dessine(c, r.x, y(mention));
    if (!enCachantCopyright) titulaire.Dessine(c, r.x + r.largeur / 2 - titulaire.taille.largeur / 2, y(titulaire));
    date.Dessine(c, r.x + r.largeur - date.taille.largeur, y(date));
}

void UtilitairesImpression::dessinePiedDePageDansLeRect(ContexteDessin& c, const Rect& r, bool enInversantCoord)
{
    dessinePiedDePageDansLeRect(c, r, enInversantCoord, false);
}

void UtilitairesImpression::dessinePiedDePageDansLeRect(ContexteDessin& c, const Rect& r)
{
    dessinePiedDePageDansLeRect(c, r, false, false);
}

AttributsTexte UtilitairesImpression::donneAttributsDuTexteParDefaut()
{
    AttributsTexte a;
    a.police = Police{"Helvetica", 10, false, false};
    a.premierPlan = Couleur::Noir();
    return a;
}

// Draws the string into an image reduced by 72 / dpi. A string 100 wide with a height of 20 at 144
// dpi gives an image of 50 by 10, drawn at scale 0.5.
std::unique_ptr<ImageDessinee> UtilitairesImpression::donneImgDeLaChaine(const TexteAttribue& chaine, double hauteur,
                                                                         double dpi)
{
    const double largeur = TailleTexteAttribue(chaine).largeur;
    // Written as a negation so that NaN is caught along with zero and negative values; 72 makes
    // the scale 1.
    if (!(dpi > 0)) dpi = 72;
    // The string is drawn at its own size, and the image says the size its
    // pixels take at the resolution.
    auto image = std::make_unique<ImageDessinee>(Taille{largeur * 72 / dpi, hauteur * 72 / dpi});
    image->Contexte().Sauve();
    image->Contexte().Echelle(72 / dpi, 72 / dpi);
    // The rectangle is in unscaled units, since the context's scale already does the reduction.
    DessineTexteAttribue(image->Contexte(), chaine, Rect{0, 0, largeur, hauteur});
    image->Contexte().Restaure();
    return image;
}

std::unique_ptr<ImageDessinee> UtilitairesImpression::donneImgDeLaChaine(const TexteAttribue& chaine, double dpi)
{
    return donneImgDeLaChaine(chaine, TailleTexteAttribue(chaine).hauteur, dpi);
}

void UtilitairesImpression::traceRect(const Rect&) {}

// A null window, or a delegate that doesn't implement the interface, counts as showing no note.
bool UtilitairesImpression::uneNoteEstAffichee(const Fenetre* fenetre)
{
    if (fenetre == nullptr) return false;
    auto* d = dynamic_cast<RepondUneNoteEstAffichee*>(fenetre->Delegue());
    return d != nullptr && d->uneNoteEstAffichee();
}

std::optional<TexteAttribue> UtilitairesImpression::noteAImprimer(const Fenetre* fenetre)
{
    // This test also covers a null window, which is why the window can be dereferenced on the next
    // line.
    if (!uneNoteEstAffichee(fenetre)) return std::nullopt;
    // Showing a note and supplying its text are separate interfaces, so a delegate may have the
    // first without the second; there is then no note to print, though bandePiedDePage still
    // reserves the taller band.
    auto* d = dynamic_cast<RepondNotePourImpression*>(fenetre->Delegue());
    if (d == nullptr) return std::nullopt;
    return d->notePourImpression();
}

double UtilitairesImpression::bandePiedDePage(const Fenetre* fenetre)
{
    return uneNoteEstAffichee(fenetre) ? kBandeAvecNote : kBandeSansNote;
}

std::string UtilitairesImpression::dateDImpression()
{
    // A replacement clock must return milliseconds since the Unix epoch, like the system branch.
    // The first call fetches the function, the second runs it.
    double ms = Horloge() ? Horloge()()
                          : static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    std::chrono::system_clock::now().time_since_epoch())
                                                    .count());
    return DateLongueFrancaise(ms);
}

// Returns the previous clock so that the caller can put it back. Passing an empty function
// restores the system time.
std::function<double()> UtilitairesImpression::MetsHorloge(std::function<double()> horloge)
{
    return std::exchange(Horloge(), std::move(horloge));
}
