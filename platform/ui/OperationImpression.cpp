/*
 * Turns a view into a list of recorded pages, one drawing context and one view rectangle per page.
 * LanceFeuille asks the installed panel, paginates, then hands the operation to the installed
 * printer; Execute only paginates. Both go through Pagine, which takes the page range from a view
 * that knows its pages and otherwise cuts the view's bounds into rows and columns. The two hooks
 * are shared by the whole process, while the current operation is kept per thread.
 */
#include "platform/ui/OperationImpression.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/ui/Fenetre.h"
#include "platform/ui/Imprimable.h"
#include "platform/ui/Vue.h"

namespace plat::ui {

namespace {

// Beyond this many pages a print fails rather than fill the memory.
constexpr long kPagesAuPlus = 100000;

thread_local OperationImpression* gCourante = nullptr;

OperationImpression::Panneau& PanneauInstalle()
{
    static OperationImpression::Panneau panneau;
    return panneau;
}

OperationImpression::Imprimante& ImprimanteInstallee()
{
    static OperationImpression::Imprimante imprimante;
    return imprimante;
}

// Makes an operation current for a scope and puts the former one back on exit, exceptions
// included, so a print started while another is drawing does not lose the outer one.
class GardeCourante {
public:
    explicit GardeCourante(OperationImpression* op) : precedente_(std::exchange(gCourante, op)) {}
    ~GardeCourante() { gCourante = precedente_; }
    GardeCourante(const GardeCourante&) = delete;
    GardeCourante& operator=(const GardeCourante&) = delete;

private:
    OperationImpression* precedente_;
};

// The view's drawing of a rectangle and its overlay, then its subviews
// whole.
void DessineVue(Vue& v, ContexteDessin& c, const Rect& rect)
{
    v.Dessine(c, rect);
    v.DessineSurcouche(c, rect);
    for (const auto& sv : v.SousVues()) {
        if (sv->EstCachee()) continue;
        c.Sauve();
        // Maps the subview's bounds origin onto its frame origin: a frame at x 20 with bounds at x
        // 5 moves by 15.
        c.Translate(sv->Cadre().x - sv->Limites().x, sv->Cadre().y - sv->Limites().y);
        sv->DessineTout(c);
        c.Restaure();
    }
}

}  // namespace

OperationImpression::OperationImpression(Vue& vue, const InfoImpression& info) : vue_(vue), info_(info) {}

OperationImpression::~OperationImpression()
{
    if (feuille_) feuille_->TermineFeuille(0);
}

OperationImpression* OperationImpression::Courante()
{
    return gCourante;
}

std::string OperationImpression::TitreTravail() const
{
    if (auto* im = dynamic_cast<Imprimable*>(&vue_))
        if (auto titre = im->TitreTravail()) return *titre;
    if (Fenetre* f = vue_.FenetreDeVue()) return f->Titre();
    return {};
}

OperationImpression::Panneau OperationImpression::InstallePanneau(Panneau p)
{
    return std::exchange(PanneauInstalle(), std::move(p));
}

void OperationImpression::LanceFeuille(Fenetre& fenetre, Fin fin)
{
    feuille_ = std::make_unique<Fenetre>(Rect{0, 0, 440, 320}, "panneau-impression");
    bool succes = false;
    feuille_->CommenceFeuille(fenetre, [&succes](long code) { succes = code == 1; });
    bool imprime = true;
    try {
        if (const Panneau& panneau = PanneauInstalle()) imprime = panneau(*this);
    } catch (...) {
        imprime = false;
    }
    if (imprime) imprime = Pagine();
    // The printer runs after Pagine has returned, so Courante() no longer gives this operation
    // there. If it throws, the print counts as failed although its pages were made.
    if (imprime) try {
            if (const Imprimante& imprimante = ImprimanteInstallee()) imprimante(*this);
        } catch (...) {
            imprime = false;
        }
    feuille_->TermineFeuille(imprime ? 1 : 0);
    // Released before the callback, which therefore finds the operation without a sheet.
    feuille_.reset();
    if (fin) fin(*this, succes);
}

bool OperationImpression::Execute()
{
    return Pagine();
}

OperationImpression::Imprimante OperationImpression::InstalleImprimante(Imprimante i)
{
    return std::exchange(ImprimanteInstallee(), std::move(i));
}

std::string OperationImpression::PageSVG(size_t index) const
{
    return index < pages_.size() ? pages_[index].EcrisSVG(info_.papier) : std::string{};
}

bool OperationImpression::Pagine()
{
    pages_.clear();
    rectsPages_.clear();
    GardeCourante courante(this);
    try {
        int premiere = 1, derniere = 0;
        auto* im = dynamic_cast<Imprimable*>(&vue_);
        if (im != nullptr && im->ConnaitPages(premiere, derniere)) {
            // Both ends count: 1 to 100000 passes, 1 to 100001 throws. An empty range, such as 1
            // to 0, succeeds with no pages.
            if (static_cast<long>(derniere) - premiere >= kPagesAuPlus) throw std::length_error("pages");
            double echelle = info_.echelle > 0 ? info_.echelle : 1;
            for (int p = premiere; p <= derniere; ++p) DessinePage(p, im->RectPourPage(p), echelle);
        } else {
            PagineSysteme();
        }
    } catch (...) {
        // Pages finished before the failure stay in the list; only the return value tells.
        pageCourante_ = 0;
        return false;
    }
    pageCourante_ = 0;
    return true;
}

void OperationImpression::PagineSysteme()
{
    const Rect b = vue_.Limites();
    const Taille imp = info_.TailleImprimable();
    double s = info_.echelle > 0 ? info_.echelle : 1;
    // Fitting only shrinks. A view 1000 wide on 500 printable gets s = 0.5; if the height is
    // fitted too, 2800 on 700 then lowers it to 0.25.
    if (info_.paginationHorizontale == Pagination::Ajustee && b.largeur * s > imp.largeur && b.largeur > 0)
        s = imp.largeur / b.largeur;
    if (info_.paginationVerticale == Pagination::Ajustee && b.hauteur * s > imp.hauteur && b.hauteur > 0)
        s = std::min(s, imp.hauteur / b.hauteur);
    const double pageL = imp.largeur / s, pageH = imp.hauteur / s;
    // Written as a negation so that NaN is refused too: a printable width of 0 fitted to a view
    // gives s = 0, then 0 / 0.
    if (!(pageL > 0) || !(pageH > 0)) throw std::domain_error("papier");

    auto* im = dynamic_cast<Imprimable*>(&vue_);
    std::vector<std::pair<double, double>> bandes;  // top and bottom of each row of pages
    const double fin = b.y + b.hauteur;
    for (double haut = b.y; haut < fin;) {
        double bas = std::min(haut + pageH, fin);
        if (im != nullptr && info_.paginationVerticale == Pagination::Automatique && bas < fin) {
            double reponse = im->AjusteHauteurPage(haut, bas, haut);
            // The view may only shorten the page. An answer at or above the top would stop the
            // loop advancing, one below the proposed bottom would overflow the paper.
            if (reponse > haut && reponse <= bas) bas = reponse;
        }
        bandes.emplace_back(haut, bas);
        if (static_cast<long>(bandes.size()) > kPagesAuPlus) throw std::length_error("pages");
        haut = bas;
    }
    // A view without height still prints one page.
    if (bandes.empty()) bandes.emplace_back(b.y, b.y);
    std::vector<std::pair<double, double>> colonnes;
    const double droite = b.x + b.largeur;
    if (info_.paginationHorizontale == Pagination::Ajustee || b.largeur <= pageL) {
        colonnes.emplace_back(b.x, droite);
    } else {
        for (double gauche = b.x; gauche < droite; gauche += pageL) {
            colonnes.emplace_back(gauche, std::min(gauche + pageL, droite));
            // The bound is on the whole grid: with 300 rows, column 334 makes 100200 pages and
            // throws.
            if (static_cast<long>(colonnes.size() * bandes.size()) > kPagesAuPlus) throw std::length_error("pages");
        }
    }
    int numero = 0;
    for (const auto& [haut, bas] : bandes)
        for (const auto& [gauche, d] : colonnes) DessinePage(++numero, Rect{gauche, haut, d - gauche, bas - haut}, s);
}

void OperationImpression::DessinePage(int numero, const Rect& rect, double echelle)
{
    pageCourante_ = numero;
    ContexteDessin c;
    const Taille imp = info_.TailleImprimable();
    double ox = info_.margeGauche, oy = info_.margeHaut;
    if (info_.centreeHorizontalement && rect.largeur * echelle < imp.largeur)
        ox += (imp.largeur - rect.largeur * echelle) / 2;
    if (info_.centreeVerticalement && rect.hauteur * echelle < imp.hauteur)
        oy += (imp.hauteur - rect.hauteur * echelle) / 2;
    c.Sauve();
    c.Decoupe(Chemin::Rectangle(Rect{info_.margeGauche, info_.margeHaut, imp.largeur, imp.hauteur}));
    // A view point lands at offset + (x - rect.x) * scale: with rect.x 500, scale 0.5 and offset
    // 50, x 700 comes out at 150.
    c.Translate(ox, oy);
    if (echelle != 1) c.Echelle(echelle, echelle);
    c.Translate(-rect.x, -rect.y);
    c.Decoupe(Chemin::Rectangle(rect));
    DessineVue(vue_, c, rect);
    c.Restaure();
    if (auto* im = dynamic_cast<Imprimable*>(&vue_)) {
        c.Sauve();
        // Drawn with the page's transform and clips undone, so the border can reach into the
        // margins.
        im->DessineBordurePage(c, info_.papier);
        c.Restaure();
    }
    pages_.push_back(std::move(c));
    rectsPages_.push_back(rect);
}

}  // namespace plat::ui
