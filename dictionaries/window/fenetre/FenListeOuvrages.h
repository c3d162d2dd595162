#pragma once
// The list of works of the dictionaries window: one row per work the set
// lists for the current consultation, with its icon, its title and its
// count of results (a spinner in place of the encyclopedia's count while
// its page loads). Selecting a row makes its work active. The list is also
// the relay between the work controllers and the tabs: the operations that
// concern one work become calls on its tab. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/DSelectionTableView.h"
#include "dictionaries/window/TexoDefs.h"

class CtrlDictionnaires;
class CtrlOuvragesDictionnaires;
class DSelectionTableView;
class EtatAbstrait;
class OngletOuvrage;
class PileOuvrages;
class ViewCell;

namespace plat::ui {
class IndicateurAttente;
class PressePapiers;
}  // namespace plat::ui

class FenListeOuvrages : private DelegueDSelectionTable {
public:
    static constexpr const char* kNotificationRafraichir = "TexoDicoRafraichirFenetreNotification";
    static constexpr const char* kNotificationDicoPret = "NotificationOpDicosRecherche";
    static constexpr int kColonneOuvrages = 0;
    static constexpr int kColonneNombre = 1;

    FenListeOuvrages();
    ~FenListeOuvrages();
    FenListeOuvrages(const FenListeOuvrages&) = delete;
    FenListeOuvrages& operator=(const FenListeOuvrages&) = delete;

    // Takes the table (not owned): its source, its selection, the
    // encyclopedia's notification.
    void awakeFromNib(DSelectionTableView* table);
    void prendsPileOuvrages(PileOuvrages* pile) { maPile = pile; }
    // Each work's tab joins the stack; then the list is refreshed.
    void prendsCtrlOuvrages(CtrlOuvragesDictionnaires* ouvrages);
    DSelectionTableView* view() const { return listeOuvragesView; }
    double hauteurNecessaire() const { return maHauteurNecessaire; }
    // The row's type in a list of available works computed again; 0
    // outside it.
    TexoDefs::eTypeDictionnaire typeDicoAtRow(long ligne) const;

    // Reloads, shows the active work and selects its row without posting
    // the refresh notification.
    void rafraichisToi();
    // Called once a work's tab was chosen or shown again (the window
    // validates its commands then: what it can print changed).
    void metsQuandOuvrageAffiche(std::function<void()> f) { quandOuvrageAffiche = std::move(f); }
    void rafraichisOuvrage(CtrlDictionnaires* ctrl);
    void ouvrageInitialiseOptions(CtrlDictionnaires* ctrl);
    void ouvrageDemandeReaffichage(CtrlDictionnaires* ctrl);
    void ouvrageRetablitEtat(CtrlDictionnaires* ctrl, const EtatAbstrait* etat);
    void ouvrageProduitEtat(CtrlDictionnaires* ctrl, EtatAbstrait* etat);
    // The next row (tag 0) or the previous one (any other tag), going round.
    void cmdChangeOuvrage(long tag);
    // A row chosen by the user: its work active, then the refresh
    // notification.
    void tableViewSelectionDidChange();
    void notifDicoPret();

    long numberOfRowsInTableView();
    // "Ouvrages": the work's title; "Nombre": its count, empty for 0.
    std::string objectValue(int colonne, long ligne);
    // The name of the icon of the row's work; empty without one.
    std::string nomIcone(long ligne) const;
    // The "Nombre" cell of a row before it is drawn: for the encyclopedia
    // the spinner (started or stopped with its page's loading), nothing for
    // the others; spinners of works no longer listed stop.
    void willDisplayCell(ViewCell& cellule, int colonne, long ligne);
    // A drop on a row: a dictionary result ("DMotPBoardType") or a string
    // consulted in the row's work; refused on a row without a work.
    bool acceptDrop(plat::ui::PressePapiers& pressePapiers, long ligne);
    // The spinner of a work type; null until the row is drawn.
    plat::ui::IndicateurAttente* indicateur(TexoDefs::eTypeDictionnaire type) const;
    const std::vector<TexoDefs::eTypeDictionnaire>& ouvragesVisibles() const { return mesOuvragesVisibles; }

private:
    // The table's cells before they are drawn: the "Nombre" cell goes
    // through willDisplayCell, and a spinner it holds takes the cell's
    // square in the coordinates of the view the spinner was added to.
    void tableViewWillDisplayCell(DSelectionTableView& table, CelluleTable& cellule, int colonne, long ligne) override;
    OngletOuvrage* ongletDe(CtrlDictionnaires* ctrl) const;
    void calculeHauteur(long lignes);

    struct Indicateur {
        plat::ui::IndicateurAttente* vue = nullptr;
        bool anime = false;
    };

    DSelectionTableView* listeOuvragesView = nullptr;
    CtrlOuvragesDictionnaires* monCtrlOuvrages = nullptr;
    PileOuvrages* maPile = nullptr;
    std::function<void()> quandOuvrageAffiche;
    bool notificationDesactivee = false;
    double maHauteurNecessaire = 0;
    std::vector<TexoDefs::eTypeDictionnaire> mesOuvragesVisibles;
    std::map<int, Indicateur> mesProgressIndicators;
    std::uint64_t monObservation = 0;
};
