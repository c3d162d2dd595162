#pragma once
// The window controller of the detailed analysis: one table row per block
// of the analysis text, the rank and count of the analyses with the step
// buttons, the statistics of the sentence, the arrow keys, the guides and
// dictionaries commands and the printing of the current tree or of every
// tree, with a closing page that lays the printed tables one under the
// other.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/FenetreAnaDet.h"
#include "app/shell/TexoTableView.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/TexteAttribue.h"

class ControleurAnaDet;
class FenAnaDet;
class TableViewImpression;

namespace plat::ui {
class Controle;
class Fenetre;
class Vue;
}  // namespace plat::ui

class FenAnaDetCocoa final : public FenetreAnaDet, public SourceTexoTable, public DelegueTexoTable {
public:
    // The name of the interface file and of the frame autosave.
    static constexpr const char* kNomNib = "AnalyseDet";
    static constexpr const char* kNomAutosave = "AnalyseDetaillee";
    // The command of the corrector's guides.
    static constexpr std::uint32_t kCmdGuides = 0x200000;

    // Loads the window from its interface file.
    FenAnaDetCocoa();
    ~FenAnaDetCocoa() override;
    FenAnaDetCocoa(const FenAnaDetCocoa&) = delete;
    FenAnaDetCocoa& operator=(const FenAnaDetCocoa&) = delete;

    // FenetreAnaDet.
    void setCtrlCorr(ControleurAnaDet* ctrl) override { ctrlCorr_ = ctrl; }
    ControleurAnaDet* ctrlCorr() const override { return ctrlCorr_; }
    void afficheResultatsImpression(const std::string& html, bool impression) override;
    void afficheNoEtNbDAnalyses(std::int16_t no, std::int16_t nb) override;
    void afficheNbMotNbErreursNbAlertesNbAmbiguites(const std::string& mots, const std::string& erreurs,
                                                    const std::string& alertes, const std::string& ambiguites) override;
    void selectionneRangeesNb(long premiere, long nb) override;
    void enleveSelection() override;
    void montre() override;
    void cache() override;
    bool estVisible() const override;
    void setEtatDeLImpression(bool actif) override;
    void printArbreCourant() override;
    void ferme() override;

    // The pending display, run by the delayed request.
    void afficheResultats(const std::string& html, bool impression);
    void setListeDeResultatsDAnalyse(std::vector<plat::ui::TexteAttribue> liste);
    const std::vector<plat::ui::TexteAttribue>& listeDeResultatsDAnalyse() const { return liste_; }
    bool impressionEstActive() const { return impressionEstActive_; }
    void setImpressionEstActive(bool actif) { impressionEstActive_ = actif; }
    // Whether a display request waits for the next turn of the run loop.
    bool aUnAffichageEnAttente() const { return attente_ != 0; }

    // SourceTexoTable.
    long numberOfRowsInTableView(TexoTableView& table) override;
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView& table, const ColonneTable& colonne,
                                                 long rangee) override;
    // DelegueTexoTable: the vertical arrows go to the controller; the table
    // never moves its selection itself.
    std::optional<bool> texoTableViewRecoitLEvenementKeyDown(TexoTableView& table,
                                                             const plat::ui::EvenementClavier& e) override;

    // Actions.
    void cliqueLigne(long rangee);
    void analysePrecedente();
    void analyseSuivante();
    void doCmdGuides(int codeCommande);
    void doCmdDictionnaire(int codeCommande);
    void print();
    void printChoix(long tag);
    void printChoiceAppliquer(bool tousLesArbres);
    void printTousLesArbres();
    void printConclusion();
    // Menu validation by action name ("print:", "runPageLayout:", ...).
    bool validateMenuItem(const std::string& action) const;
    // The window's keys: the horizontal arrows click the step buttons; the
    // key then goes on (false: not taken).
    bool keyDown(const plat::ui::EvenementClavier& e);
    // The close box: the controller hides the window; never destroyed.
    bool windowShouldClose();

    // Outlets.
    plat::ui::Fenetre& fenetre() const { return *fenetre_; }
    TexoTableView& tableView() const { return *monTableView; }
    plat::ui::Controle& noAnalyse() const { return *monNoAnalyse; }
    plat::ui::Controle& nbAnalyses() const { return *monNbAnalyses; }
    plat::ui::Controle& texteStatsLocales() const { return *monTexteStatsLocales; }
    plat::ui::Controle& boutonImprimer() const { return *monBoutonImprimer; }
    plat::ui::Controle& boutonSuivant() const { return *monBoutonSuivant; }
    plat::ui::Controle& boutonPrecedent() const { return *monBoutonPrecedent; }
    plat::ui::Fenetre& panneauOptionImpression() const { return *monPanneauOptionImpression; }
    // Row 0 the current tree, row 1 all trees.
    plat::ui::Controle& optionImpression(int rangee) const { return *monOptionImpression[rangee == 1 ? 1 : 0]; }
    void choisisOptionImpression(int rangee);
    // The help tag of a control of the window ("imprimer", "suivant",
    // "precedent", "nbAnalyses", "stats", "noAnalyse"; empty for another).
    std::string bulle(const std::string& controle) const;
    // The printable tables of the pages under way.
    const std::vector<std::unique_ptr<TableViewImpression>>& analysesImprimees() const { return analysesImprimees_; }

private:
    void AwakeFromNib();
    void AnnuleAttente();
    int NoAffiche() const;

    ControleurAnaDet* ctrlCorr_ = nullptr;
    std::vector<plat::ui::TexteAttribue> liste_;
    bool aUneListe_ = false;
    std::vector<std::unique_ptr<TableViewImpression>> analysesImprimees_;
    // The rows each printable table reads (kept while printing).
    std::vector<std::shared_ptr<const std::vector<plat::ui::TexteAttribue>>> deleguesImpression_;
    std::string chaineHTMLEnCoursDAffichage_;
    std::uint64_t noRequete_ = 0;
    plat::Boucle::IdMinuterie attente_ = 0;
    std::int16_t nbDAnalyses_ = 0;
    bool impressionEstActive_ = false;
    std::map<std::string, std::string> bulles_;

    std::unique_ptr<plat::ui::Fenetre> fenetre_;
    std::unique_ptr<plat::ui::Fenetre> monPanneauOptionImpression;
    TexoTableView* monTableView = nullptr;
    plat::ui::Controle* monNoAnalyse = nullptr;
    plat::ui::Controle* monNbAnalyses = nullptr;
    plat::ui::Controle* monTexteStatsLocales = nullptr;
    plat::ui::Controle* monBoutonImprimer = nullptr;
    plat::ui::Controle* monBoutonSuivant = nullptr;
    plat::ui::Controle* monBoutonPrecedent = nullptr;
    plat::ui::Controle* monOptionImpression[2] = {nullptr, nullptr};
};

// A detailed-analysis window for a corrector, shown in front.
std::unique_ptr<FenAnaDet> CreeFenAnaDet();
