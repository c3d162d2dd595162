/*
 * Shows a list of objects as a grid in which just the rows near the visible area have item views,
 * taken from a circular pool and reused as the view scrolls. Layout starts from the item size, the
 * spacing and the frame's width, which give the columns, then the rows and the content height;
 * ajusteContenu then binds views to objects and records the displayed range. Selection by mouse or
 * keyboard goes through setSelection, which scrolls and notifies. The item class must be set
 * before the data. Printing repeats the same layout in a separate copy of the view.
 */
#include "controls/QCCollectionView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

#include "controls/DateFrancaise.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/VueDefilement.h"

using namespace plat::ui;

namespace {

// The left margin of the grid and the room a width keeps around it.
constexpr double kMarge = 10;

std::mutex gMutexReglages;
std::string gLigneEditeur;
std::function<double()> gHorloge;

std::string DateDuJour()
{
    std::function<double()> horloge;
    {
        std::lock_guard<std::mutex> verrou(gMutexReglages);
        // The clock is copied under the lock and called after it, since a clock that set a new one
        // would otherwise deadlock on this non-recursive mutex.
        horloge = gHorloge;
    }
    const double ms = horloge ? horloge()
                              : static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::system_clock::now().time_since_epoch())
                                                        .count());
    return DateLongueFrancaise(ms);
}

}  // namespace

// One element of the pool: an item nib's copy and its main view, which the
// collection view takes as its own child on first use.
struct QCCollectionView::ElementVue {
    std::unique_ptr<QCNibHelper> nib;
    std::unique_ptr<Vue> vueDetachee;
    Vue* vue = nullptr;

    static std::unique_ptr<ElementVue> Avec(std::unique_ptr<QCNibHelper> n)
    {
        if (!n) return nullptr;
        auto e = std::make_unique<ElementVue>();
        e->vue = n->preteVuePrincipale();
        e->nib = std::move(n);
        return e;
    }
    std::unique_ptr<ElementVue> Copie() const { return nib ? Avec(nib->Copie()) : nullptr; }
};

QCCollectionView::QCCollectionView(Rect cadre) : Vue(cadre, "collection")
{
    // Flipped coordinates put row 0 at the top and make y grow downwards, as the row computations
    // expect.
    MetsInversee(true);
}

QCCollectionView::~QCCollectionView()
{
    // The item views are children of this view: they go with it, before the
    // nib copies of the pool.
    while (!SousVues().empty()) (void)SousVues().back()->RetireDeSuperVue();
}

void QCCollectionView::setDonnees(Donnees d)
{
    // Without an item class that follows the protocol the call changes nothing, so
    // setClasseVueItem comes first.
    if (!maClasseVueItem || !maClasseVueItem->suitLeProtocole) return;
    mesDonnees = std::move(d);
    maSelection = -1;
    if (VueDefilement* defil = VueDefilement::Englobante(*this)) defil->DefileVers(Point{0, 0});
    resizeSubviewsWithOldSize();
    MetsBesoinAffichage();
}

void QCCollectionView::setClasseVueItem(QCClasseVueItem c)
{
    maClasseVueItem = std::move(c);
}

void QCCollectionView::setEspacement(Taille e)
{
    monEspacement = e;
    MetsBesoinAffichage();
}

int QCCollectionView::nbObjetsEnLargeur() const
{
    if (!maClasseVueItem) return 0;
    const double w = maClasseVueItem->taille.largeur;
    const double largeur = Cadre().largeur;
    // Returns 0 when not even one item fits between the margins; callers must test it before
    // dividing.
    if (largeur - 2 * kMarge < w) return 0;
    const double pas = w + monEspacement.largeur;
    if (pas <= 0) return 0;
    // The first column needs w and each further one pas: a width of 320, items of 100 and a
    // spacing of 10 give floor(200 / 110) + 1 = 2.
    return static_cast<int>(std::floor((largeur - 2 * kMarge - w) / pas)) + 1;
}

int QCCollectionView::nbObjetsEnHauteur(int colonnes) const
{
    if (colonnes <= 0) return 0;
    const long n = static_cast<long>(mesDonnees.size());
    // Rounds up, so a partly filled last row counts: 7 objects in 3 columns give 9 / 3 = 3.
    return static_cast<int>((n + colonnes - 1) / colonnes);
}

double QCCollectionView::hauteurEntete()
{
    if (!monDelegate) return 0;
    return monDelegate->collectionViewTailleEntete(*this).value_or(0);
}

double QCCollectionView::hauteurPiedDePage()
{
    if (!monDelegate) return 0;
    return monDelegate->collectionViewTaillePiedDePage(*this).value_or(0);
}

double QCCollectionView::hauteurContenu()
{
    double h = hauteurEntete() + hauteurPiedDePage();
    const int r = nbObjetsEnHauteur(nbObjetsEnLargeur());
    if (r > 0 && maClasseVueItem) {
        const double hi = maClasseVueItem->taille.hauteur;
        h += hi + (r - 1) * (hi + monEspacement.hauteur);
    }
    return h;
}

void QCCollectionView::resizeSubviewsWithOldSize(Taille)
{
    if (mesDonnees.empty()) return;
    double h = hauteurContenu();
    if (VueDefilement* defil = VueDefilement::Englobante(*this)) h = std::max(h, defil->TailleClip().hauteur);
    const Rect c = Cadre();
    MetsCadre(Rect{c.x, c.y, c.largeur, h});
    ajusteContenu();
}

void QCCollectionView::ajusteContenu()
{
    if (mesDonnees.empty() || monNomNib.empty() || !maClasseVueItem) return;
    const int colonnes = nbObjetsEnLargeur();
    const long nombre = static_cast<long>(mesDonnees.size());
    const double pasY = maClasseVueItem->taille.hauteur + monEspacement.hauteur;
    const double entete = hauteurEntete();
    const Rect visible = VueDefilement::RectVisibleDe(*this);
    long n = 0, premier = 0;
    if (colonnes > 0 && pasY > 0) {
        // Enough rows to cover the visible height plus one, as the first may be partly cut: 250
        // visible with a step of 100 gives 3 + 1 rows, 12 views in 3 columns.
        n = std::min<long>(nombre, colonnes * (static_cast<long>(std::ceil(visible.hauteur / pasY)) + 1));
        premier = colonnes * static_cast<long>(std::floor((visible.y - entete) / pasY));
        // Keeps the window inside the data: for 50 objects and n 12, a computed start of 42
        // becomes 38. A visible top above the first row gives a negative start, raised to 0.
        premier = std::max<long>(0, std::min(premier, nombre - n));
    }
    if (!mesVues) {
        // The pool is made once, at the first layout that has data, a nib name and an item class;
        // a failed load is tried again at the next layout.
        auto nib = QCNibHelper::initAvecNomNib(monNomNib, monBundleNib, std::any(this), maClasseVueItem->classe);
        if (!nib) return;
        std::shared_ptr<const ElementVue> prototype = ElementVue::Avec(std::move(nib));
        mesVues = std::make_unique<BassinCirculaire<ElementVue>>(static_cast<uint32_t>(n == 0 ? 4 : n), prototype);
    }
    const long dernierNombre = static_cast<long>(mesVignettesAffichees[1]);
    // The pool grows here but does not shrink: with fewer views needed, all are hidden and the
    // loop below shows again those in use.
    if (n > dernierNombre)
        mesVues->setTaille(static_cast<uint32_t>(n));
    else if (n < dernierNombre)
        for (uint32_t k = 0; k < mesVues->NombreElements(); ++k)
            if (ElementVue* e = mesVues->preteElement(mesVues->premierNoElement() + k); e && e->vue)
                e->vue->MetsCachee(true);
    // Moves the pool by the change of first index, from 12 to 15 by +3, before the elements are
    // asked for by data index.
    mesVues->scroll(static_cast<int32_t>(premier - static_cast<long>(mesVignettesAffichees[0])));
    // With no column n is 0, so the loop body, with its divisions by colonnes, does not run.
    for (long k = 0; k < n; ++k) {
        const long i = premier + k;
        ElementVue* e = mesVues->preteElement(static_cast<uint32_t>(i));
        if (!e || !e->vue) continue;
        Vue& vue = *e->vue;
        vue.MetsCachee(false);
        auto* item = dynamic_cast<QCCollectionItemView*>(&vue);
        // On first use the view passes from its nib copy to this view's children; it learns its
        // collection view before being attached.
        if (vue.SuperVue() != this) {
            if (item) item->setCollectionView(this);
            auto detachee = e->nib->DetacheVuePrincipale();
            if (detachee) AjouteSousVue(std::move(detachee));
        }
        if (item && item->objetConnectay() != mesDonnees[static_cast<size_t>(i)])
            item->setObjetConnectay(mesDonnees[static_cast<size_t>(i)]);
        // The position comes from the data index, so a window that starts in mid-row, as 38 in 3
        // columns does, still lines up: row 12, column 2.
        setPositionDeLaVue(vue, static_cast<int>(i % colonnes), static_cast<int>(i / colonnes), entete);
    }
    // Stored last, since the comparisons above need the previous range; vueDeLIndex and the next
    // scroll step rely on it.
    mesVignettesAffichees[0] = static_cast<std::uint64_t>(premier);
    mesVignettesAffichees[1] = static_cast<std::uint64_t>(n);
}

void QCCollectionView::setPositionDeLaVue(Vue& vue, int colonne, int rangee, double entete) const
{
    if (!maClasseVueItem) return;
    const Taille t = maClasseVueItem->taille;
    const Rect c = vue.Cadre();
    vue.MetsCadre(Rect{kMarge + colonne * (t.largeur + monEspacement.largeur),
                       entete + rangee * (t.hauteur + monEspacement.hauteur), c.largeur, c.hauteur});
}

// Gives a view just for an index in the displayed range, null otherwise. The pointer should not be
// kept: after a scroll the same view may show another object.
Vue* QCCollectionView::vueDeLIndex(long index) const
{
    if (!mesVues || index < static_cast<long>(mesVignettesAffichees[0]) ||
        index >= static_cast<long>(mesVignettesAffichees[0] + mesVignettesAffichees[1]))
        return nullptr;
    ElementVue* e = mesVues->preteElement(static_cast<uint32_t>(index));
    return e ? e->vue : nullptr;
}

void QCCollectionView::setElementVisible(long index)
{
    const int colonnes = nbObjetsEnLargeur();
    // Without a column nothing is laid out: nothing to scroll to.
    if (colonnes <= 0 || !maClasseVueItem || index < 0) return;
    VueDefilement* defil = VueDefilement::Englobante(*this);
    if (!defil) return;
    const Taille t = maClasseVueItem->taille;
    defil->RendVisible(Rect{kMarge + (index % colonnes) * (t.largeur + monEspacement.largeur),
                            hauteurEntete() + (index / colonnes) * (t.hauteur + monEspacement.hauteur), t.largeur,
                            t.hauteur});
}

void QCCollectionView::Notifie(bool avant)
{
    if (!monObservateur) return;
    if (avant) {
        monObservateur("aUnPrecedent", true);
        monObservateur("aUnSuivant", true);
    } else {
        monObservateur("aUnSuivant", false);
        monObservateur("aUnPrecedent", false);
    }
}

// Both properties are bracketed by notifications even when the index does not change. The old
// object is told first, while maSelection still designates it; an index outside the data clears
// the selection.
void QCCollectionView::setSelection(std::int32_t i)
{
    Notifie(true);
    if (auto ancien = selectedObject()) ancien->setSelected(false);
    if (i >= 0 && i < static_cast<std::int32_t>(mesDonnees.size())) {
        maSelection = i;
        setElementVisible(i);
        if (const auto& o = mesDonnees[static_cast<size_t>(i)]) o->setSelected(true);
        setElementVisible(i);
    } else {
        maSelection = -1;
    }
    Notifie(false);
}

// A null or unknown object clears the selection; if the same object occurs twice, the first
// occurrence is selected.
void QCCollectionView::setSelectedObject(const std::shared_ptr<QCObjetCollection>& o)
{
    auto it = std::find(mesDonnees.begin(), mesDonnees.end(), o);
    setSelection(o && it != mesDonnees.end() ? static_cast<std::int32_t>(it - mesDonnees.begin()) : -1);
}

std::shared_ptr<QCObjetCollection> QCCollectionView::selectedObject() const
{
    if (maSelection < 0 || maSelection >= static_cast<std::int32_t>(mesDonnees.size())) return nullptr;
    return mesDonnees[static_cast<size_t>(maSelection)];
}

bool QCCollectionView::aUnSuivant() const
{
    // True with no selection when there are objects, as -1 < 2 for three of them; moveRight then
    // takes the first.
    return maSelection < static_cast<std::int32_t>(mesDonnees.size()) - 1;
}

bool QCCollectionView::aUnPrecedent() const
{
    return maSelection > 0;
}

void QCCollectionView::itemAction(QCCollectionItemView& item)
{
    if (monDelegate) monDelegate->collectionViewDoubleCliqueSurObjet(*this, item.objetConnectay());
}

// With no selection it takes the first object; on the first object it does nothing, without going
// round to the last.
void QCCollectionView::moveLeft()
{
    if (mesDonnees.empty()) return;
    if (maSelection < 0)
        setSelection(0);
    else if (maSelection > 0)
        setSelection(maSelection - 1);
}

void QCCollectionView::moveRight()
{
    const auto n = static_cast<std::int32_t>(mesDonnees.size());
    if (n == 0) return;
    if (maSelection < 0)
        setSelection(0);
    else if (maSelection < n - 1)
        setSelection(maSelection + 1);
}

void QCCollectionView::moveUp()
{
    if (mesDonnees.empty()) return;
    const int c = nbObjetsEnLargeur();
    if (maSelection < 0)
        setSelection(0);
    else if (c > 0 && maSelection >= c)
        setSelection(maSelection - c);
}

// With 8 objects in 3 columns, 4 goes to 7, while 5 stays because nothing lies below it.
void QCCollectionView::moveDown()
{
    const auto n = static_cast<std::int32_t>(mesDonnees.size());
    if (n == 0) return;
    const int c = nbObjetsEnLargeur();
    if (maSelection < 0)
        setSelection(0);
    else if (c > 0 && maSelection < n - c)
        setSelection(maSelection + c);
}

void QCCollectionView::scrollPageUp()
{
    if (VueDefilement* d = VueDefilement::Englobante(*this)) {
        d->DefileVers(Point{d->Position().x, d->Position().y - d->TailleClip().hauteur});
        ajusteContenu();
    }
}

void QCCollectionView::scrollPageDown()
{
    if (VueDefilement* d = VueDefilement::Englobante(*this)) {
        d->DefileVers(Point{d->Position().x, d->Position().y + d->TailleClip().hauteur});
        ajusteContenu();
    }
}

void QCCollectionView::scrollToBeginningOfDocument()
{
    if (VueDefilement* d = VueDefilement::Englobante(*this)) {
        d->DefileVers(Point{0, 0});
        ajusteContenu();
    }
}

void QCCollectionView::scrollToEndOfDocument()
{
    if (VueDefilement* d = VueDefilement::Englobante(*this)) {
        d->DefileVers(Point{0, Cadre().hauteur});
        ajusteContenu();
    }
}

// Returns false for an unknown key, so the caller can pass it on. A known key counts as handled
// even when nothing moves.
bool QCCollectionView::Touche(const std::string& touche)
{
    if (touche == kToucheGauche)
        moveLeft();
    else if (touche == kToucheDroite)
        moveRight();
    else if (touche == kToucheHaut)
        moveUp();
    else if (touche == kToucheBas)
        moveDown();
    else if (touche == "PageUp")
        scrollPageUp();
    else if (touche == "PageDown")
        scrollPageDown();
    else if (touche == kToucheDebut)
        scrollToBeginningOfDocument();
    else if (touche == kToucheFin)
        scrollToEndOfDocument();
    else
        return false;
    return true;
}

void QCCollectionView::mouseDown(Point p, int nbClics)
{
    Vue* touchee = nullptr;
    for (auto it = SousVues().rbegin(); it != SousVues().rend() && !touchee; ++it) touchee = (*it)->TestePoint(p);
    QCCollectionItemView* item = nullptr;
    // The hit may be a control inside an item, so the search climbs until a view that is an item.
    for (Vue* v = touchee; v && v != this && !item; v = v->SuperVue()) item = dynamic_cast<QCCollectionItemView*>(v);
    if (item) {
        setSelectedObject(item->objetConnectay());
        if (nbClics == 2) itemAction(*item);
    } else {
        setSelection(-1);
    }
    if (Fenetre* f = FenetreDeVue()) f->PrendsPremierRepondeur(this);
    if (monDelegate) monDelegate->collectionViewSelectionDidChange(*this);
}

bool QCCollectionView::SourisEnfoncee(Point p)
{
    mouseDown(p, 1);
    return true;
}

void QCCollectionView::Dessine(ContexteDessin& c, const Rect& rect)
{
    const double entete = hauteurEntete();
    if (monDelegate && monDelegate->repondDrawEntete()) {
        // Just the part of the header inside the rectangle to redraw: a header of 40 and a
        // rectangle from y 10 to 110 give y 10 to 40.
        const double y0 = std::max(rect.y, 0.0), y1 = std::min(rect.y + rect.hauteur, entete);
        const double x0 = std::max(rect.x, 0.0), x1 = std::min(rect.x + rect.largeur, Cadre().largeur);
        if (y1 > y0 && x1 > x0) monDelegate->collectionViewDrawEntete(*this, c, Rect{x0, y0, x1 - x0, y1 - y0});
    }
    // In print, each page's rectangle is scrolled into view first, because ajusteContenu binds
    // views for the visible area and the page would otherwise lack its items.
    if (enImpression_)
        if (VueDefilement* d = VueDefilement::Englobante(*this)) d->RendVisible(rect);
    ajusteContenu();
    Vue::Dessine(c, rect);
    const double pied = hauteurPiedDePage();
    // On screen the footer sits at the bottom of the parent or of the content, whichever is lower;
    // in print DessineBordurePage draws it instead.
    if (!enImpression_ && monDelegate && monDelegate->repondDrawPiedDePage() && pied > 0) {
        const double parent = SuperVue() ? SuperVue()->Limites().hauteur : 0;
        const double y = std::max(parent - Limites().y, hauteurContenu());
        monDelegate->collectionViewDrawPiedDePage(*this, c, Rect{Limites().x, y - pied, Limites().largeur, pied});
    }
}

void QCCollectionView::MetsLigneEditeur(std::string ligne)
{
    std::lock_guard<std::mutex> verrou(gMutexReglages);
    gLigneEditeur = std::move(ligne);
}

std::function<double()> QCCollectionView::MetsHorloge(std::function<double()> horloge)
{
    std::lock_guard<std::mutex> verrou(gMutexReglages);
    // The swap returns the previous clock, so a caller can put it back; an empty function means
    // the system clock.
    std::swap(gHorloge, horloge);
    return horloge;
}

void QCCollectionView::print()
{
    InfoImpression& info = InfoImpression::Partagee();
    info.margeGauche = 30;
    info.margeDroite = 30;
    info.margeHaut = 45;
    info.margeBas = 30 + hauteurPiedDePage();
    info.centreeHorizontalement = false;
    info.centreeVerticalement = false;
    const Taille zone = info.TailleImprimable();
    Taille defil{zone.largeur, zone.hauteur};
    if (VueDefilement* d = VueDefilement::Englobante(*this)) defil = d->TailleClip();
    auto defilement = std::make_unique<VueDefilement>(Rect{0, 0, defil.largeur, defil.hauteur});
    // A separate view is laid out at the printable width, so the one on screen keeps its frame,
    // scroll position and item views.
    auto copie = std::make_unique<QCCollectionView>(Rect{0, 0, zone.largeur, zone.hauteur});
    QCCollectionView* c = copie.get();
    defilement->MetsVueDocument(std::move(copie));
    c->enImpression_ = true;
    // The class goes before the data, which setDonnees refuses without it.
    if (maClasseVueItem) c->setClasseVueItem(*maClasseVueItem);
    c->setNomNib(monNomNib);
    c->setBundleNib(monBundleNib);
    c->setDelegate(monDelegate);
    c->setDonnees(mesDonnees);
    // The new spacing changes the grid that setDonnees has just laid out, hence the second layout.
    c->setEspacement(Taille{-10, 0});
    c->resizeSubviewsWithOldSize();
    OperationImpression op(*c, info);
    op.AjouteOptionsPanneau(0x1C);
    // The print panel is a sheet on the view's window (a window of its own
    // for a view that is in none).
    Fenetre* fenetre = FenetreDeVue();
    std::unique_ptr<Fenetre> fenetrePropre;
    if (!fenetre) {
        fenetrePropre = std::make_unique<Fenetre>();
        fenetre = fenetrePropre.get();
    }
    op.LanceFeuille(*fenetre, nullptr);
}

// Called for its side effect: within a print operation the view takes the printable width. The
// page numbers are left untouched.
bool QCCollectionView::ConnaitPages(int&, int&)
{
    if (OperationImpression* op = OperationImpression::Courante()) {
        const Taille zone = op->Info().TailleImprimable();
        const Rect c = Cadre();
        MetsCadre(Rect{c.x, c.y, zone.largeur, std::max(c.hauteur, hauteurContenu())});
    }
    return false;
}

// Moves a page break up to the bottom of a whole row, so that it does not cut one: with a header
// of 40, items of 100 and a spacing of 10, a break at 400 holds floor(260 / 110) + 1 = 3 rows and
// moves to 140 + 2 * 110 = 360. A break above the end of the first row is kept.
double QCCollectionView::AjusteHauteurPage(double, double bas, double)
{
    if (!maClasseVueItem) return bas;
    const double e = hauteurEntete();
    const double h = maClasseVueItem->taille.hauteur;
    const double pas = h + monEspacement.hauteur;
    if (pas <= 0 || bas < e + h) return bas;
    const double k = std::floor((bas - e - h) / pas) + 1;
    return e + h + (k - 1) * pas;
}

void QCCollectionView::DessineBordurePage(ContexteDessin& c, Taille taille)
{
    const double largeur = taille.largeur - 60;
    const Police police{"Helvetica", 10};
    const Couleur noir = Couleur::Noir();
    const GeometrieTexte& geo = GeometrieTexte::Installee();
    auto texte = [&](const std::string& t, double x, double y) {
        const Taille s = geo.TailleTexte(t, police);
        c.DessineTexte(t, Rect{x, y, s.largeur, s.hauteur}, police, noir);
    };
    auto largeurDe = [&](const std::string& t) { return geo.TailleTexte(t, police).largeur; };
    const double pied = hauteurPiedDePage();
    if (monDelegate && monDelegate->repondDrawPiedDePage())
        monDelegate->collectionViewDrawPiedDePage(*this, c, Rect{30, taille.hauteur - 25 - pied, largeur, pied});
    // The page's texts are placed from its bottom edge (the rights, credit
    // and date) and from its top (the title, page number and rule); the
    // paper of the model goes top-down.
    auto depuisLeBas = [&](const std::string& t, double y) {
        // Turns a distance from the bottom into a top coordinate: 20 on a page of 800 with text 12
        // high gives 768.
        return taille.hauteur - y - geo.TailleTexte(t, police).hauteur;
    };
    const plat::Paquet& paquet = plat::Paquet::Principal();
    std::string droits = paquet.ChaineInfo("NSHumanReadableCopyright").value_or("");
    // Keeps what comes before the first comma; without one, find returns npos and the whole text
    // stays.
    droits = droits.substr(0, droits.find(','));
    if (!droits.empty()) texte(droits, 30, depuisLeBas(droits, 20));
    std::string editeur;
    {
        std::lock_guard<std::mutex> verrou(gMutexReglages);
        editeur = gLigneEditeur;
    }
    if (!editeur.empty()) texte(editeur, 30 + largeur / 2 - largeurDe(editeur) / 2, depuisLeBas(editeur, 20));
    const std::string date = paquet.ChaineLocalisee("Imprime le", "Imprimé le") + " " + DateDuJour();
    texte(date, 30 + largeur - largeurDe(date), depuisLeBas(date, 20));
    int page = 1;
    if (OperationImpression* op = OperationImpression::Courante()) page = op->PageCourante();
    const std::string noPage = paquet.ChaineLocalisee("Page", "Page") + " " + std::to_string(page);
    texte(noPage, 30 + largeur - largeurDe(noPage), 20);
    texte("Elvorin - Dictionnaires", 30, 20);
    Chemin ligne;
    ligne.DeplaceVers(Point{30, 36}).LigneVers(Point{30 + largeur, 36});
    c.Trace(ligne, Couleur{0.333, 0.333, 0.333, 1}, 1);
}

// Reads for instance "50 objets, sélection 3, vues 12+12": the last pair is the first displayed
// index and the number of views.
std::string QCCollectionView::ValeurArbre() const
{
    return std::to_string(mesDonnees.size()) + " objets, sélection " + std::to_string(maSelection) + ", vues " +
           std::to_string(mesVignettesAffichees[0]) + "+" + std::to_string(mesVignettesAffichees[1]);
}
