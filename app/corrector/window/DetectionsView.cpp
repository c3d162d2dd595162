#include "app/corrector/window/DetectionsView.h"

#include <chrono>

#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/TableViewCorr.h"
#include "platform/ui/AnimationDeVues.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/VueDefilement.h"

using plat::ui::Rect;

DetectionsView::DetectionsView(Rect cadre, std::string role) : PanneauDetails(cadre, std::move(role))
{
    const double h = cadre.hauteur > kHauteurEntete ? cadre.hauteur - kHauteurEntete : cadre.hauteur;
    auto table = std::make_unique<TableViewCorr>(Rect{0, 0, cadre.largeur, h});
    table->MetsIdentifiant("maTableDetections");
    maTableDetections = table.get();
    AjouteSousVue(std::move(table));
    maTableDetections->setDataSource(this);
    maTableDetections->setDelegate(this);
    maTableDetections->MetsQuandSelection([this] { setSelectionIndexes(maTableDetections->LignesChoisies()); });
    maTableDetections->metsDoubleAction([this] { doubleClicDetection(); });
    auto barre = std::make_unique<plat::ui::Vue>(Rect{0, h, cadre.largeur, maHauteurBarreRecherche}, "barre-recherche");
    barre->MetsIdentifiant("maBarreRecherche");
    barre->MetsCachee(true);
    maBarreRecherche = barre.get();
    AjouteSousVue(std::move(barre));
}

DetectionsView::~DetectionsView()
{
    if (monMinuteurBarre != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurBarre);
    maTableDetections->MetsQuandSelection(nullptr);
    maTableDetections->setDataSource(nullptr);
}

void DetectionsView::rafraichisListeDetections()
{
    Note("rafraichisListeDetections");
    if (!mesDetectionsModifiees) return;
    {
        Drapeau d(monIgnoreChgmtSel);
        donneContenu();
    }
    mesDetectionsModifiees = false;
}

void DetectionsView::initScroll()
{
    Note("initScroll");
    maTableDetections->scrollRowToVisible(0);
}

void DetectionsView::centreSelectionDansListe()
{
    Note("centreSelectionDansListe");
    maTableDetections->scrollSelectionToVisibleAndCenter();
}

void DetectionsView::rechargeTable()
{
    Drapeau d(monIgnoreChgmtSel);
    maTableDetections->reloadData();
    prendsSelection(maSelection);
}

void DetectionsView::prendsSelection(const std::set<long>& lignes)
{
    std::set<long> s;
    for (long l : lignes)
        if (l >= 0 && l < nombreRangeesArrangees()) s.insert(l);
    maSelection = s;
    Drapeau d(monIgnoreChgmtSel);
    if (maTableDetections->LignesChoisies() == s) return;
    maTableDetections->DeselectionneTout();
    for (long l : s) maTableDetections->SelectionneLigne(l, true);
}

void DetectionsView::setSelectionIndexes(const std::set<long>& lignes)
{
    if (monIgnoreChgmtSel) {
        // The list's own change: taken without a word.
        std::set<long> s;
        for (long l : lignes)
            if (l >= 0 && l < nombreRangeesArrangees()) s.insert(l);
        maSelection = s;
        return;
    }
    const std::set<long> avant = maSelection;
    prendsSelection(lignes);
    if (maSelection != avant) selectionAChange();
}

// ---- Search bar

void DetectionsView::actionPanneauRecherche()
{
    afficheBarreRecherche();
}

bool DetectionsView::barreRechercheEstAffichee() const
{
    return maBarreAffichee;
}

void DetectionsView::ajusteLargeurMin(double largeur)
{
    maLargeurMin = largeur;
}

void DetectionsView::afficheBarreRecherche()
{
    if (maBarreAffichee || monMinuteurBarre != 0) return;
    // The list's split subview keeps room for the done button.
    ajusteLargeurMin(kLargeurBoutonTermine + 60);
    monMinuteurBarre = plat::ui::Minuteur::Installe().Programme(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kDelaiBarre)),
        [this] {
            monMinuteurBarre = 0;
            maBarreAffichee = true;
            maBarreRecherche->MetsCachee(false);
            const Rect t = maTableDetections->Cadre();
            const double h = maHauteurBarreRecherche;
            // The bar grows below the header strip; the list gives up its
            // height.
            std::vector<plat::ui::AnimationDeVues::Description> d{
                {maBarreRecherche, Rect{t.x, t.y + t.hauteur, t.largeur, 0},
                 Rect{t.x, t.y + t.hauteur - h, t.largeur, h}},
                {maTableDetections, t, Rect{t.x, t.y, t.largeur, t.hauteur - h}}};
            monAnimation = std::make_unique<plat::ui::AnimationDeVues>(
                std::move(d), std::chrono::duration<double>(kDureeAnimationBarre));
            monAnimation->MetsBloquante(false);
            monAnimation->Demarre();
        });
}

void DetectionsView::cacheBarreRecherche()
{
    if (monMinuteurBarre != 0) {
        plat::ui::Minuteur::Installe().Annule(monMinuteurBarre);
        monMinuteurBarre = 0;
    }
    if (!maBarreAffichee) return;
    maBarreAffichee = false;
    const Rect b = maBarreRecherche->Cadre();
    const Rect t = maTableDetections->Cadre();
    std::vector<plat::ui::AnimationDeVues::Description> d{
        {maBarreRecherche, b, Rect{b.x, b.y + b.hauteur, b.largeur, 0}},
        {maTableDetections, t, Rect{t.x, t.y, t.largeur, t.hauteur + b.hauteur}}};
    monAnimation = std::make_unique<plat::ui::AnimationDeVues>(
        std::move(d), std::chrono::duration<double>(kDureeAnimationBarre), [this] {
            maBarreRecherche->MetsCachee(true);
            ajusteLargeurMin(-1);
        });
    monAnimation->MetsBloquante(false);
    monAnimation->Demarre();
}

void DetectionsView::clicSurTermineRecherche()
{
    cacheBarreRecherche();
    if (plat::ui::Fenetre* f = FenetreDeVue(); f != nullptr) f->PrendsPremierRepondeur(maTableDetections);
    centreSelectionDansListe();
}

std::optional<plat::ui::Menu*> DetectionsView::tableViewMenuForTableColumn(TexoTableView&, const ColonneTable*, long)
{
    if (plat::ui::Fenetre* f = FenetreDeVue(); f != nullptr) f->PrendsPremierRepondeur(maTableDetections);
    Note("menuContextuel1");
    FenCorrecteurCocoa* fen = fenCorrecteur();
    return fen != nullptr ? fen->donneMenuContextuel(1) : nullptr;
}

std::optional<plat::ui::Menu*> DetectionsView::tableViewMenuPourAucuneRangee(TexoTableView&)
{
    if (plat::ui::Fenetre* f = FenetreDeVue(); f != nullptr) f->PrendsPremierRepondeur(maTableDetections);
    Note("menuContextuel3");
    FenCorrecteurCocoa* fen = fenCorrecteur();
    return fen != nullptr ? fen->donneMenuContextuel(3) : nullptr;
}
