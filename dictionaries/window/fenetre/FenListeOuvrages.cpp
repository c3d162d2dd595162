/*
 * Fills a table with the visible works and their result counts, and turns the choice of a row into
 * the activation of a work. The text, icon and spinner methods read mesOuvragesVisibles, a copy of
 * the list taken each time the table asks for its number of rows, so their row numbers refer to
 * that copy. Requests that concern one work go through ongletDe, which finds its tab in maPile.
 * The table is attached by awakeFromNib, and tabs are filled by prendsCtrlOuvrages only if maPile
 * is already set. While notificationDesactivee is true, a selection made by code does not activate
 * a work.
 */
#include "dictionaries/window/fenetre/FenListeOuvrages.h"

#include <any>
#include <string>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "app/shell/DSelectionTableView.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/CtrlOuvragesDictionnaires.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/ImageCommune.h"
#include "dictionaries/window/fenetre/PileOuvrages.h"
#include "dictionaries/window/fenetre/ViewCell.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/ui/IndicateurAttente.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/VueScindee.h"

FenListeOuvrages::FenListeOuvrages() = default;

// The table's callbacks and the observer capture this, so they are detached before the object
// goes. A monObservation of 0 means nothing was registered.
FenListeOuvrages::~FenListeOuvrages()
{
    if (monObservation != 0) plat::CentreNotifications::ParDefaut().RetireObservateur(monObservation);
    if (listeOuvragesView != nullptr) {
        listeOuvragesView->MetsSource({}, {});
        listeOuvragesView->MetsQuandSelection({});
        listeOuvragesView->setDelegate(nullptr);
    }
}

void FenListeOuvrages::awakeFromNib(DSelectionTableView* table)
{
    notificationDesactivee = false;
    listeOuvragesView = table;
    if (listeOuvragesView != nullptr) {
        // The table passes the row first and objectValue takes the column first, hence the swapped
        // arguments in the second callback.
        listeOuvragesView->MetsSource([this] { return numberOfRowsInTableView(); },
                                      [this](long ligne, int colonne) { return objectValue(colonne, ligne); });
        listeOuvragesView->MetsQuandSelection([this] { tableViewSelectionDidChange(); });
        listeOuvragesView->MetsSelectionParFrappe(false);
        listeOuvragesView->setDelegate(this);
    }
    // Registered even without a table, since notifDicoPret tests for one. The number returned is
    // what the destructor needs to end the observation.
    monObservation = plat::CentreNotifications::ParDefaut().AjouteObservateur(
        kNotificationDicoPret, nullptr, [this](const plat::Notification&) { notifDicoPret(); });
}

// Can be called again with another controller or with null. The closing refresh then still reloads
// the table, which shows no rows when there is no controller.
void FenListeOuvrages::prendsCtrlOuvrages(CtrlOuvragesDictionnaires* ouvrages)
{
    monCtrlOuvrages = ouvrages;
    if (monCtrlOuvrages != nullptr && maPile != nullptr) {
        for (CtrlDictionnaires* ctrl : monCtrlOuvrages->DonneOuvrages()) {
            // The two secondary controllers get no tab of their own here. They are handed to the
            // tabs of the other works below.
            if (ctrl == monCtrlOuvrages->DonneCtrlDefSecondaire() || ctrl == monCtrlOuvrages->DonneCtrlLocSecondaire())
                continue;
            OngletOuvrage* onglet = maPile->afficheurPourTypeDico(ctrl->DonneTypeDictionnaire());
            if (onglet == nullptr) continue;
            // The test keeps a tab from being added twice, on a second call for instance.
            if (!maPile->contientOnglet(onglet)) maPile->ajouteOnglet(onglet);
            onglet->prendsCtrlDefSecondaire(monCtrlOuvrages->DonneCtrlDefSecondaire());
            if (ctrl->DonneTypeDictionnaire() == TexoDefs::kAnalogies)
                onglet->prendsCtrlLocSecondaire(monCtrlOuvrages->DonneCtrlLocSecondaire());
        }
    }
    rafraichisToi();
}

// Asks the controller for the current list instead of reading mesOuvragesVisibles. With three
// visible works, rows -1 and 3 both give kAucunDictionnaire.
TexoDefs::eTypeDictionnaire FenListeOuvrages::typeDicoAtRow(long ligne) const
{
    if (monCtrlOuvrages == nullptr || ligne < 0) return TexoDefs::kAucunDictionnaire;
    const std::vector<TexoDefs::eTypeDictionnaire> types = monCtrlOuvrages->DonneTypesOuvragesVisibles();
    return static_cast<std::size_t>(ligne) < types.size() ? types[static_cast<std::size_t>(ligne)]
                                                          : TexoDefs::kAucunDictionnaire;
}

// Accepts null and can return null, so callers may pass a controller untested but must test the
// tab.
OngletOuvrage* FenListeOuvrages::ongletDe(CtrlDictionnaires* ctrl) const
{
    if (maPile == nullptr || ctrl == nullptr) return nullptr;
    TexoDefs::eTypeDictionnaire type = ctrl->DonneTypeDictionnaire();
    // A side pane's definitions show in the tab of the active work.
    if (type == TexoDefs::kDefinitionsSecondaires && monCtrlOuvrages != nullptr)
        type = monCtrlOuvrages->DonneTypeOuvrageActif();
    return maPile->afficheurPourTypeDico(type);
}

void FenListeOuvrages::rafraichisToi()
{
    if (listeOuvragesView == nullptr) return;
    listeOuvragesView->Recharge();
    if (monCtrlOuvrages == nullptr) return;
    rafraichisOuvrage(monCtrlOuvrages->DonneOuvrageActif());
    // The former value is restored at the end instead of false, so a refresh that runs inside
    // another silent stretch does not end it early.
    const bool avant = notificationDesactivee;
    notificationDesactivee = true;
    const TexoDefs::eTypeDictionnaire actif = monCtrlOuvrages->DonneTypeOuvrageActif();
    // Stays -1 when the active work is not among the listed ones, and the selection is then
    // cleared so that no wrong row looks active.
    long ligne = -1;
    for (std::size_t i = 0; i < mesOuvragesVisibles.size(); ++i)
        if (mesOuvragesVisibles[i] == actif) ligne = static_cast<long>(i);
    if (ligne >= 0)
        listeOuvragesView->SelectionneLigne(ligne);
    else
        listeOuvragesView->DeselectionneTout();
    notificationDesactivee = avant;
}

// A null controller stops at the first test, because ongletDe then gives no tab. The tab is
// selected and given the work before the results are computed, so a redisplay asked for during the
// computation finds it ready.
void FenListeOuvrages::rafraichisOuvrage(CtrlDictionnaires* ctrl)
{
    OngletOuvrage* onglet = ongletDe(ctrl);
    if (onglet == nullptr) return;
    maPile->selectionneOnglet(onglet);
    onglet->prendsOuvrage(ctrl);
    ctrl->CalculeResultats();
    if (quandOuvrageAffiche) quandOuvrageAffiche();
}

void FenListeOuvrages::ouvrageInitialiseOptions(CtrlDictionnaires* ctrl)
{
    if (OngletOuvrage* onglet = ongletDe(ctrl); onglet != nullptr) onglet->ajusteOptionsDansControleur(ctrl);
}

// Calls quandOuvrageAffiche even when the work has no tab, which rafraichisOuvrage does not do.
void FenListeOuvrages::ouvrageDemandeReaffichage(CtrlDictionnaires* ctrl)
{
    if (OngletOuvrage* onglet = ongletDe(ctrl); onglet != nullptr) onglet->afficheToi(ctrl);
    if (quandOuvrageAffiche) quandOuvrageAffiche();
}

void FenListeOuvrages::ouvrageRetablitEtat(CtrlDictionnaires* ctrl, const EtatAbstrait* etat)
{
    if (OngletOuvrage* onglet = ongletDe(ctrl); onglet != nullptr) onglet->retablisEtat(etat, ctrl);
}

void FenListeOuvrages::ouvrageProduitEtat(CtrlDictionnaires* ctrl, EtatAbstrait* etat)
{
    if (OngletOuvrage* onglet = ongletDe(ctrl); onglet != nullptr) onglet->remplisEtat(etat, ctrl);
}

// Tag 0 goes to the next row and any other tag to the previous one, wrapping at both ends. With
// five rows, next from 4 gives 0 and previous from 0 gives 4. Without a selection (-1), next gives
// 0 and previous gives 4.
void FenListeOuvrages::cmdChangeOuvrage(long tag)
{
    if (listeOuvragesView == nullptr) return;
    const long n = listeOuvragesView->NombreLignes();
    if (n <= 0) return;
    const long courante = listeOuvragesView->LigneChoisie();
    long ligne = 0;
    if (tag == 0)
        ligne = courante < 0 || courante + 1 >= n ? 0 : courante + 1;
    else
        ligne = courante <= 0 ? n - 1 : courante - 1;
    // notificationDesactivee is left alone here, unlike in rafraichisToi, so that the new
    // selection can activate the work.
    listeOuvragesView->SelectionneLigne(ligne);
}

void FenListeOuvrages::tableViewSelectionDidChange()
{
    if (notificationDesactivee || listeOuvragesView == nullptr || monCtrlOuvrages == nullptr) return;
    // An empty or multiple selection names no single work and leaves the active one in place.
    if (listeOuvragesView->LignesChoisies().size() != 1) return;
    const TexoDefs::eTypeDictionnaire type = typeDicoAtRow(listeOuvragesView->LigneChoisie());
    if (type == TexoDefs::kAucunDictionnaire) return;
    monCtrlOuvrages->ActiveOuvrageOuRetablis(type);
    // Posted after the activation, so that observers who read the active work find the new one.
    plat::CentreNotifications::ParDefaut().Poste(kNotificationRafraichir, this);
}

void FenListeOuvrages::notifDicoPret()
{
    if (listeOuvragesView != nullptr) listeOuvragesView->Recharge();
}

// With 5 rows of height 20 and a table 30 below the top of its pane, the result is 5 * 20 + 30 + 2
// = 132. The field keeps its earlier value when the method returns early.
void FenListeOuvrages::calculeHauteur(long lignes)
{
    if (listeOuvragesView == nullptr || lignes <= 0) return;
    // The nearest pane of a split view that holds the table.
    const plat::ui::Vue* panneau = listeOuvragesView;
    while (panneau->SuperVue() != nullptr && dynamic_cast<const plat::ui::VueScindee*>(panneau->SuperVue()) == nullptr)
        panneau = panneau->SuperVue();
    // Gives up when no split view lies above the table, or when the table is itself the pane.
    if (panneau->SuperVue() == nullptr || panneau == listeOuvragesView) return;
    double haut = 0;
    // Adds the offsets from the table up to the pane, the pane's own excluded, since its place in
    // the split view does not affect the height it needs.
    for (const plat::ui::Vue* v = listeOuvragesView; v != panneau; v = v->SuperVue()) haut += v->Cadre().y;
    maHauteurNecessaire = static_cast<double>(lignes) * listeOuvragesView->HauteurLigne() + haut + 2;
}

// More than a count: it renews the list that the cell methods index and the height the pane needs.
long FenListeOuvrages::numberOfRowsInTableView()
{
    if (monCtrlOuvrages == nullptr) {
        mesOuvragesVisibles.clear();
        return 0;
    }
    mesOuvragesVisibles = monCtrlOuvrages->DonneTypesOuvragesVisibles();
    const long n = static_cast<long>(mesOuvragesVisibles.size());
    calculeHauteur(n);
    return n;
}

std::string FenListeOuvrages::objectValue(int colonne, long ligne)
{
    if (monCtrlOuvrages == nullptr || ligne < 0 || static_cast<std::size_t>(ligne) >= mesOuvragesVisibles.size())
        return {};
    const TexoDefs::eTypeDictionnaire type = mesOuvragesVisibles[static_cast<std::size_t>(ligne)];
    if (colonne == kColonneOuvrages)
        return monCtrlOuvrages->DonneTitreOuvrage(type).PreteCString(UniChaine::kCodageUTF8);
    const std::int32_t nb = monCtrlOuvrages->DonneNbResultatsOuvrage(type);
    // A count of zero or less leaves the cell blank: 12 shows "12", 0 shows nothing.
    return nb > 0 ? std::to_string(nb) : std::string();
}

std::string FenListeOuvrages::nomIcone(long ligne) const
{
    if (monCtrlOuvrages == nullptr || ligne < 0 || static_cast<std::size_t>(ligne) >= mesOuvragesVisibles.size())
        return {};
    const ImageCommune* image =
        monCtrlOuvrages->DonneImageOuvrage(mesOuvragesVisibles[static_cast<std::size_t>(ligne)]);
    return image != nullptr ? image->DonneNom() : std::string();
}

// Uses find because the map's operator[] would add an entry for a work that has no spinner.
plat::ui::IndicateurAttente* FenListeOuvrages::indicateur(TexoDefs::eTypeDictionnaire type) const
{
    const auto it = mesProgressIndicators.find(type);
    return it != mesProgressIndicators.end() ? it->second.vue : nullptr;
}

// Prepares the count column only, and puts a spinner in the cell of the kWikipedia row.
void FenListeOuvrages::willDisplayCell(ViewCell& cellule, int colonne, long ligne)
{
    if (colonne != kColonneNombre) return;
    // Cleared first, so a cell used before for another row does not keep its spinner.
    cellule.setRepresentedObject({});
    if (ligne >= 0 && static_cast<std::size_t>(ligne) < mesOuvragesVisibles.size() &&
        mesOuvragesVisibles[static_cast<std::size_t>(ligne)] == TexoDefs::kWikipedia) {
        Indicateur& ind = mesProgressIndicators[TexoDefs::kWikipedia];
        // The spinner is made once, at the first display of the row. The parent view then owns it,
        // and ind.vue is only a borrowed pointer.
        if (ind.vue == nullptr && listeOuvragesView != nullptr) {
            auto spinner = std::make_unique<plat::ui::IndicateurAttente>();
            spinner->MetsAfficheQuandArrete(false);
            plat::ui::Vue* parent =
                listeOuvragesView->SuperVue() != nullptr ? listeOuvragesView->SuperVue() : listeOuvragesView;
            ind.vue = static_cast<plat::ui::IndicateurAttente*>(&parent->AjouteSousVue(std::move(spinner)));
        }
        CtrlDictionnaires* encyclopedie =
            monCtrlOuvrages != nullptr ? monCtrlOuvrages->TrouveOuvrage(TexoDefs::kWikipedia) : nullptr;
        OngletOuvrage* onglet = encyclopedie != nullptr && maPile != nullptr
                                    ? maPile->afficheurPourTypeDico(TexoDefs::kWikipedia)
                                    : nullptr;
        const bool charge = onglet != nullptr && onglet->estEnTrainDeCharger();
        if (ind.vue != nullptr) {
            // This runs at each display of the cell, so the spinner is started or stopped only
            // when the loading state differs from the one kept in anime.
            if (charge && !ind.anime) ind.vue->Demarre();
            if (!charge && ind.anime) ind.vue->Arrete();
            ind.anime = charge;
            cellule.setRepresentedObject(ind.vue);
        }
    }
    // Spinners of works no longer listed stop.
    for (auto& [type, ind] : mesProgressIndicators) {
        CtrlDictionnaires* ctrl = monCtrlOuvrages != nullptr
                                      ? monCtrlOuvrages->TrouveOuvrage(static_cast<TexoDefs::eTypeDictionnaire>(type))
                                      : nullptr;
        // The order of the tests matters: a ctrl that is not null proves that monCtrlOuvrages is
        // not null either, which makes the second call valid.
        if ((ctrl == nullptr || !monCtrlOuvrages->EstOuvrageVisible(ctrl)) && ind.vue != nullptr) {
            ind.vue->Arrete();
            ind.anime = false;
        }
    }
}

// Tries the typed word first, then plain text. Typed data that cannot be read ends the drop with
// false, without falling back on the text.
bool FenListeOuvrages::acceptDrop(plat::ui::PressePapiers& pressePapiers, long ligne)
{
    const TexoDefs::eTypeDictionnaire type = typeDicoAtRow(ligne);
    if (type == TexoDefs::kAucunDictionnaire) return false;
    IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance();
    if (appli == nullptr) return false;
    if (const std::optional<std::string> donnees =
            pressePapiers.Donnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers);
        donnees.has_value()) {
        // Another program's bytes: the typed reader refuses a malformed one.
        std::unique_ptr<InterfaceAnalexMotResultatObjC> mot = InterfaceAnalexMotResultatObjC::Desarchive(*donnees);
        if (mot == nullptr) return false;
        // The result is passed by pointer from mot, which is destroyed at the end of this block.
        appli->OuvreDictionnaires(type, UniChaine(), nullptr, &mot->Resultat(), -1, 0);
        return true;
    }
    const std::optional<std::string> chaine = pressePapiers.Chaine();
    if (!chaine.has_value() || chaine->empty()) return false;
    appli->OuvreDictionnaires(type, UniChaine(chaine->c_str(), UniChaine::kCodageUTF8), nullptr, nullptr, -1, 0);
    return true;
}

void FenListeOuvrages::tableViewWillDisplayCell(DSelectionTableView& table, CelluleTable& cellule, int colonne,
                                                long ligne)
{
    if (colonne != kColonneNombre) return;
    // A temporary cell that only serves to carry the spinner out of willDisplayCell. For a row
    // without one, the table's own cell is left unchanged.
    ViewCell cellulePreparee;
    willDisplayCell(cellulePreparee, colonne, ligne);
    plat::ui::IndicateurAttente* spinner = cellulePreparee.indicateur();
    if (spinner == nullptr) return;
    // The table draws in its bounds; the spinner lives in its parent's.
    const plat::ui::Vue* parent = spinner->SuperVue();
    // Runs when the cell is drawn, so the spinner follows the row to wherever it is then. The
    // spinner, its parent and the table are captured without ownership and must still exist at
    // that moment.
    cellule.dessin = [spinner, &table, parent](plat::ui::ContexteDessin&, const plat::ui::Rect& cadre) {
        plat::ui::Rect r = table.VersFenetre(ViewCell::CadreIndicateur(cadre));
        if (parent != nullptr) {
            // Window coordinates link the two views. A frame at (110, 70) in the window, with the
            // parent's origin at (100, 20), becomes (10, 50) in the parent.
            const plat::ui::Rect origine = parent->VersFenetre({});
            r.x -= origine.x;
            r.y -= origine.y;
        }
        spinner->MetsCadre(r);
    };
}
