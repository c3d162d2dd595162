/*
 * Links the detailed-analysis window to the corrector's controller. HTML arrives through
 * afficheResultatsImpression, is cut into attributed rows held in liste_, and the table reads
 * those rows back through its data source calls. Clicks, arrows and step buttons go the other way,
 * to ctrlCorr_, which may be null; those calls are then skipped. Printing gathers tables in
 * analysesImprimees_, which printConclusion lays on a page and empties. The constructor builds the
 * window and the print panel, then AwakeFromNib wires the controls the other methods rely on.
 */
#include "app/shell/FenAnaDetCocoa.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "app/corrector/ControleurAnaDet.h"
#include "app/corrector/FenAnaDet.h"
#include "app/shell/PrintPaperView.h"
#include "app/shell/TableViewImpression.h"
#include "app/shell/TexteAttribueDeHTML.h"
#include "app/shell/TextesBulles.h"
#include "app/shell/UtilitairesImpression.h"
#include "guides/ArticleGuideCommande.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueDefilement.h"

using namespace plat::ui;
using plat::Boucle;
using plat::Horloge;

namespace {

// The separator of two blocks of the analysis text (an empty line).
constexpr const char* kSeparateurBlocs = "<br /><br />";

// The window of the analysis: its keys go to the controller first.
class FenetreAnalyse final : public Fenetre {
public:
    FenetreAnalyse() : Fenetre(Rect{0, 0, 420, 320}, "fenetre") {}
    FenAnaDetCocoa* controleur = nullptr;
    bool Touche(const std::string& touche) override
    {
        // The controller's keyDown answers false for each key, so the base class still handles the
        // arrows after the step buttons were clicked.
        if (controleur && controleur->keyDown(EvenementClavier{touche})) return true;
        return Fenetre::Touche(touche);
    }
};

// The table of the rows: a click reaches the controller's row action.
class TableAnalyse final : public TexoTableView {
public:
    using TexoTableView::TexoTableView;
    FenAnaDetCocoa* controleur = nullptr;
    bool SourisEnfoncee(Point p) override
    {
        // The base class handles the click first, so whatever the controller does in its row
        // action comes last. The action runs even when the base did not take the click.
        const bool pris = TexoTableView::SourisEnfoncee(p);
        if (controleur) controleur->cliqueLigne(LigneEnPoint(p));
        return pris;
    }
};

// The view takes ownership of the control; the reference returned is good only while the view
// keeps it.
Controle& AjouteControle(Vue& contenu, GenreControle genre, Rect cadre, const std::string& role,
                         const std::string& titre = {})
{
    auto c = std::make_unique<Controle>(genre, cadre);
    c->MetsTitre(titre);
    (void)role;
    return static_cast<Controle&>(contenu.AjouteSousVue(std::move(c)));
}

// The interface file: the window with its table, fields and buttons (the
// controller finds them by their tags).
enum TagsNib : long {
    kTagImprimer = 1,
    kTagSuivant = 2,
    kTagPrecedent = 3,
    kTagNoAnalyse = 4,
    kTagNbAnalyses = 5,
    kTagStats = 6,
};

// Sets no controller and no action: AwakeFromNib does both, so the same builder serves the
// registry and the constructor's fallback.
std::unique_ptr<Fenetre> ConstruisNib()
{
    auto f = std::make_unique<FenetreAnalyse>();
    f->MetsTitre("Analyse détaillée");
    Vue& contenu = f->VueContenu();
    auto defil = std::make_unique<VueDefilement>(Rect{0, 40, 420, 250});
    auto table = std::make_unique<TableAnalyse>(Rect{0, 0, 420, 250});
    table->ajouteColonne(ColonneTable{"analyse", "", 420, 10, 10000});
    defil->MetsVueDocument(std::move(table));
    contenu.AjouteSousVue(std::move(defil));
    AjouteControle(contenu, GenreControle::Bouton, Rect{8, 8, 24, 24}, "imprimer").MetsTag(kTagImprimer);
    AjouteControle(contenu, GenreControle::Bouton, Rect{40, 8, 24, 24}, "precedent", "<").MetsTag(kTagPrecedent);
    AjouteControle(contenu, GenreControle::Champ, Rect{66, 10, 30, 20}, "no").MetsTag(kTagNoAnalyse);
    AjouteControle(contenu, GenreControle::Bouton, Rect{98, 8, 24, 24}, "suivant", ">").MetsTag(kTagSuivant);
    AjouteControle(contenu, GenreControle::Etiquette, Rect{126, 10, 90, 20}, "nb").MetsTag(kTagNbAnalyses);
    AjouteControle(contenu, GenreControle::Etiquette, Rect{220, 10, 196, 20}, "stats").MetsTag(kTagStats);
    return f;
}

void EnregistreNib()
{
    // The registry is shared by all the controllers, so only the first one built registers the
    // builder.
    static std::once_flag fait;
    std::call_once(fait, [] { RegistreInterfaces::Enregistre(FenAnaDetCocoa::kNomNib, &ConstruisNib); });
}

// The panel that asks which trees to print: two radio rows, OK (tag 1) and
// Cancel (tag 0).
std::unique_ptr<Fenetre> ConstruisPanneauOptions(FenAnaDetCocoa& ctrl, Controle* (&rangees)[2])
{
    auto p = std::make_unique<Fenetre>(Rect{0, 0, 260, 120}, "panneau");
    Vue& contenu = p->VueContenu();
    rangees[0] = &AjouteControle(contenu, GenreControle::Case, Rect{20, 80, 220, 18}, "rangee", "Arbre courant");
    rangees[1] = &AjouteControle(contenu, GenreControle::Case, Rect{20, 58, 220, 18}, "rangee", "Tous les arbres");
    // The two boxes do not exclude each other by themselves; choisisOptionImpression sets both
    // states at each click. The actions hold a reference to the controller, so the panel must not
    // outlive it; the controller owns it.
    for (int i = 0; i < 2; ++i) rangees[i]->MetsAction([&ctrl, i](Controle&) { ctrl.choisisOptionImpression(i); });
    Controle& ok = AjouteControle(contenu, GenreControle::Bouton, Rect{170, 12, 70, 24}, "ok", "Imprimer");
    ok.MetsTag(1);
    ok.MetsEquivalentClavier("\r");
    // Both buttons share one handler, and the tag tells them apart: 1 prints, 0 only closes the
    // panel.
    ok.MetsAction([&ctrl](Controle& c) { ctrl.printChoix(c.Tag()); });
    Controle& annule = AjouteControle(contenu, GenreControle::Bouton, Rect{90, 12, 70, 24}, "annuler", "Annuler");
    annule.MetsTag(0);
    annule.MetsEquivalentClavier("\x1b");
    annule.MetsAction([&ctrl](Controle& c) { ctrl.printChoix(c.Tag()); });
    return p;
}

}  // namespace

FenAnaDetCocoa::FenAnaDetCocoa()
{
    // Must come before Charge, which looks the interface up by this name.
    EnregistreNib();
    fenetre_ = RegistreInterfaces::Charge(kNomNib, std::any(this));
    // With no window from the registry, the same one is built directly, so AwakeFromNib has a
    // window to wire.
    if (!fenetre_) fenetre_ = ConstruisNib();
    monPanneauOptionImpression = ConstruisPanneauOptions(*this, monOptionImpression);
    AwakeFromNib();
}

FenAnaDetCocoa::~FenAnaDetCocoa()
{
    // A display still waiting must not run on a destroyed controller.
    AnnuleAttente();
    if (monPanneauOptionImpression && monPanneauOptionImpression->EstVisible()) monPanneauOptionImpression->Ferme();
    if (fenetre_) fenetre_->Ferme();
}

// Expects a scroll view directly under the content view with a TableAnalyse as its document, and a
// control for each tag of TagsNib: the pointers found here are used later without a test.
// ConstruisNib provides all of these, so a change there must be matched here.
void FenAnaDetCocoa::AwakeFromNib()
{
    if (auto* f = dynamic_cast<FenetreAnalyse*>(fenetre_.get())) f->controleur = this;
    fenetre_->MetsPropriete("frameAutosaveName", kNomAutosave);
    fenetre_->MetsNiveau(kNiveauNormal);
    for (const auto& v : fenetre_->VueContenu().SousVues()) {
        if (auto* d = dynamic_cast<VueDefilement*>(v.get()))
            if (auto* t = dynamic_cast<TableAnalyse*>(d->VueDocument())) {
                monTableView = t;
                t->controleur = this;
            }
    }
    monBoutonImprimer = fenetre_->ControleDeTag(kTagImprimer);
    monBoutonSuivant = fenetre_->ControleDeTag(kTagSuivant);
    monBoutonPrecedent = fenetre_->ControleDeTag(kTagPrecedent);
    monNoAnalyse = fenetre_->ControleDeTag(kTagNoAnalyse);
    monNbAnalyses = fenetre_->ControleDeTag(kTagNbAnalyses);
    monTexteStatsLocales = fenetre_->ControleDeTag(kTagStats);
    monBoutonImprimer->MetsAction([this](Controle&) { print(); });
    monBoutonSuivant->MetsAction([this](Controle&) { analyseSuivante(); });
    monBoutonPrecedent->MetsAction([this](Controle&) { analysePrecedente(); });
    monTableView->setDataSource(this);
    monTableView->setDelegate(this);
    // The answer is false each time, so the close box never closes the window itself; it stays
    // alive and can be shown again.
    fenetre_->MetsPeutFermer([this] { return windowShouldClose(); });
    // The help tags, from the help-text table.
    const std::pair<const char*, int> lignes[] = {{"imprimer", 0},    {"suivant", 82}, {"precedent", 83},
                                                  {"nbAnalyses", 84}, {"stats", 85},   {"noAnalyse", 86}};
    for (const auto& [nom, ligne] : lignes) bulles_[nom] = DonneTexteBulle(ligne).PreteCString(UniChaine::kCodageUTF8);
    // Needs monBoutonImprimer, so it comes after the lookup by tag. Printing stays off until the
    // corrector turns it on.
    setEtatDeLImpression(false);
}

std::string FenAnaDetCocoa::bulle(const std::string& controle) const
{
    auto it = bulles_.find(controle);
    return it == bulles_.end() ? std::string{} : it->second;
}

// Can be called with nothing waiting: 0 means no timer, and the reset makes a second call do
// nothing.
void FenAnaDetCocoa::AnnuleAttente()
{
    if (attente_ != 0) Boucle::Courante().AnnuleMinuterie(attente_);
    attente_ = 0;
}

void FenAnaDetCocoa::afficheResultatsImpression(const std::string& html, bool impression)
{
    // A new request replaces the waiting one, so several requests made before the loop runs again
    // give a single display, that of the last text.
    AnnuleAttente();
    chaineHTMLEnCoursDAffichage_ = html;
    if (impression) {
        // A refresh for printing is applied at once, so that the table
        // printed next shows the analysis chosen for it.
        afficheResultats(html, true);
        return;
    }
    // The text is captured by copy because the caller's string may be gone when the timer fires.
    attente_ = Boucle::Courante().ExecuteApres(Horloge::duration::zero(), [this, html] {
        // Cleared before the display, since this timer has already fired. A request queued during
        // the conversion then keeps its own number, which a later reset would erase.
        attente_ = 0;
        afficheResultats(html, false);
    });
}

// Converts the blocks one by one and replaces the list only once all are ready, so a dropped
// request leaves the old rows whole. The text must be the one last stored by
// afficheResultatsImpression, or the first check drops it.
void FenAnaDetCocoa::afficheResultats(const std::string& html, bool impression)
{
    // The number catches another display that ran during the conversion; the comparison of texts
    // in the loop also catches one that is only queued, which has not raised the number yet.
    const std::uint64_t requete = ++noRequete_;
    std::vector<TexteAttribue> rangees;
    size_t debut = 0;
    const std::string sep = kSeparateurBlocs;
    while (true) {
        const size_t fin = html.find(sep, debut);
        const std::string bloc = html.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        // "a<br /><br />b" gives two rows, "a" and "b". A text with no separator gives one row,
        // and an empty text still gives one, made from an empty block.
        rangees.push_back(TexteAttribueDeHTML(bloc, 0, 4));
        // A newer request arrived during the conversion: this one is dropped.
        if (requete != noRequete_ || chaineHTMLEnCoursDAffichage_ != html) return;
        if (fin == std::string::npos) break;
        debut = fin + sep.size();
    }
    setListeDeResultatsDAnalyse(std::move(rangees));
    // For printing, the table on screen is not reloaded; printArbreCourant takes its rows from
    // liste_, not from that table.
    if (!impression) monTableView->reloadData();
}

void FenAnaDetCocoa::setListeDeResultatsDAnalyse(std::vector<TexteAttribue> liste)
{
    liste_ = std::move(liste);
    aUneListe_ = true;
}

void FenAnaDetCocoa::afficheNoEtNbDAnalyses(std::int16_t no, std::int16_t nb)
{
    char texte[64];
    // The singular serves for 0 and 1, as in "0 analyse", "1 analyse", "2 analyses".
    std::snprintf(texte, sizeof texte, "%d %s", int{nb}, nb < 2 ? "analyse" : "analyses");
    monNbAnalyses->MetsTitre(texte);
    monNoAnalyse->MetsTitre(std::to_string(no));
    // The value must follow the title: NoAffiche reads the value, and the step buttons count from
    // it.
    monNoAnalyse->MetsValeur(no);
    nbDAnalyses_ = nb;
    if (nb < 2) {
        monBoutonPrecedent->MetsActif(false);
        monBoutonSuivant->MetsActif(false);
    } else {
        // With 3 analyses, rank 1 leaves only Next active, rank 2 both, and rank 3 only Previous.
        monBoutonPrecedent->MetsActif(no != 1);
        monBoutonSuivant->MetsActif(no != nb);
    }
}

void FenAnaDetCocoa::afficheNbMotNbErreursNbAlertesNbAmbiguites(const std::string& mots, const std::string& erreurs,
                                                                const std::string& alertes,
                                                                const std::string& ambiguites)
{
    monTexteStatsLocales->MetsTitre(mots + ", " + erreurs + ", " + alertes + ", " + ambiguites);
}

void FenAnaDetCocoa::selectionneRangeesNb(long premiere, long nb)
{
    monTableView->DeselectionneTout();
    // The first row replaces the selection and the others extend it: premiere 3 and nb 2 select
    // row 3 alone, then add row 4. With nb 0 nothing stays selected, yet the table still scrolls
    // to premiere.
    for (long r = premiere; r < premiere + nb; ++r) monTableView->SelectionneLigne(r, r != premiere);
    monTableView->scrollRowToVisible(premiere);
}

void FenAnaDetCocoa::enleveSelection()
{
    monTableView->DeselectionneTout();
}

void FenAnaDetCocoa::montre()
{
    fenetre_->OrdonneDevant();
    fenetre_->DevientCle();
}

void FenAnaDetCocoa::cache()
{
    fenetre_->Cache();
}

bool FenAnaDetCocoa::estVisible() const
{
    return fenetre_->EstVisible();
}

// Sets the button and the flag read by validateMenuItem together, so that button and menu agree;
// setImpressionEstActive changes the flag alone.
void FenAnaDetCocoa::setEtatDeLImpression(bool actif)
{
    monBoutonImprimer->MetsActif(actif);
    impressionEstActive_ = actif;
}

void FenAnaDetCocoa::ferme()
{
    // A waiting display would otherwise run after the window was closed; cache leaves it waiting.
    AnnuleAttente();
    fenetre_->Ferme();
}

long FenAnaDetCocoa::numberOfRowsInTableView(TexoTableView&)
{
    return aUneListe_ ? static_cast<long>(liste_.size()) : 0;
}

TexteAttribue FenAnaDetCocoa::tableViewObjectValue(TexoTableView&, const ColonneTable&, long rangee)
{
    // A row outside the list gives an empty text instead of an invalid access.
    if (!aUneListe_ || rangee < 0 || rangee >= static_cast<long>(liste_.size())) return TexteAttribue{};
    return liste_[static_cast<size_t>(rangee)];
}

std::optional<bool> FenAnaDetCocoa::texoTableViewRecoitLEvenementKeyDown(TexoTableView&, const EvenementClavier& e)
{
    const bool commande = (e.modificateurs & kModCommande) != 0;
    const bool option = (e.modificateurs & kModOption) != 0;
    if (ctrlCorr_) {
        if (e.caracteres == kToucheBas) ctrlCorr_->DeplacementSuivant(commande, option);
        if (e.caracteres == kToucheHaut) ctrlCorr_->DeplacementPrecedent(commande, option);
    }
    return false;
}

void FenAnaDetCocoa::cliqueLigne(long rangee)
{
    // A negative row, from a click that falls on no row, is ignored.
    if (rangee >= 0 && ctrlCorr_) ctrlCorr_->CliqueLigneAnalyse(rangee);
}

int FenAnaDetCocoa::NoAffiche() const
{
    return static_cast<int>(monNoAnalyse->Valeur());
}

// AnalyseVoisine takes an index one below the rank shown. From 2 of 3, the field goes to 3, index
// 2 is asked for, and Next goes off because the last rank is reached. The rank is read once into
// r, so the last test does not depend on what the corrector changed meanwhile.
void FenAnaDetCocoa::analyseSuivante()
{
    const int r = NoAffiche();
    if (r == 1) monBoutonPrecedent->MetsActif(true);
    monNoAnalyse->MetsValeur(r + 1);
    monNoAnalyse->MetsTitre(std::to_string(r + 1));
    if (ctrlCorr_) ctrlCorr_->AnalyseVoisine(static_cast<std::int16_t>(r));
    if (r + 1 == nbDAnalyses_) monBoutonSuivant->MetsActif(false);
}

// Mirror of analyseSuivante: from 3 of 3, Next comes back on, the field goes to 2 and index 1 is
// asked for. From 2, the field goes to 1, index 0 is asked for and Previous goes off.
void FenAnaDetCocoa::analysePrecedente()
{
    const int r = NoAffiche();
    if (r == nbDAnalyses_) monBoutonSuivant->MetsActif(true);
    monNoAnalyse->MetsValeur(r - 1);
    monNoAnalyse->MetsTitre(std::to_string(r - 1));
    if (ctrlCorr_) ctrlCorr_->AnalyseVoisine(static_cast<std::int16_t>(r - 2));
    if (r == 2) monBoutonPrecedent->MetsActif(false);
}

void FenAnaDetCocoa::doCmdGuides(int codeCommande)
{
    if (!ctrlCorr_) return;
    // Code 0 stands for no particular article and runs the general guides command.
    if (codeCommande != 0)
        ctrlCorr_->OuvreGuidesArticle(DonneArticleGuideDeCommande(static_cast<std::uint8_t>(codeCommande)));
    else
        ctrlCorr_->ExecuteCommande(kCmdGuides);
}

void FenAnaDetCocoa::doCmdDictionnaire(int codeCommande)
{
    if (ctrlCorr_) ctrlCorr_->CommandeDictionnaires(codeCommande);
}

bool FenAnaDetCocoa::validateMenuItem(const std::string& action) const
{
    // Only the two printing actions depend on the print state; any other name is accepted.
    if (action == "print:" || action == "runPageLayout:") return impressionEstActive_;
    return true;
}

bool FenAnaDetCocoa::keyDown(const EvenementClavier& e)
{
    // The platform then handles the key too: it is never taken here.
    if (e.caracteres == kToucheGauche) monBoutonPrecedent->Clique();
    if (e.caracteres == kToucheDroite) monBoutonSuivant->Clique();
    return false;
}

bool FenAnaDetCocoa::windowShouldClose()
{
    if (ctrlCorr_)
        ctrlCorr_->FermeAnalyseDetaillee();
    else
        fenetre_->Cache();
    return false;
}

void FenAnaDetCocoa::choisisOptionImpression(int rangee)
{
    for (int i = 0; i < 2; ++i)
        monOptionImpression[i]->MetsEtat(i == rangee ? EtatControle::Allume : EtatControle::Eteint);
}

void FenAnaDetCocoa::print()
{
    // Tables left from an earlier run would otherwise be printed again with the new ones.
    analysesImprimees_.clear();
    deleguesImpression_.clear();
    std::int16_t no = 0, nb = 0;
    if (ctrlCorr_) ctrlCorr_->DonneNoEtNbAnalyses(no, nb);
    // The counts start at 0, so with no corrector, as with a single analysis, the current tree is
    // printed without asking.
    if (nb < 2) {
        printArbreCourant();
        printConclusion();
        return;
    }
    choisisOptionImpression(0);
    // The sheet's end callback is empty because the panel's buttons already report through
    // printChoix.
    monPanneauOptionImpression->CommenceFeuille(*fenetre_, [](long) {});
}

void FenAnaDetCocoa::printChoix(long tag)
{
    // The panel is ended as a sheet only if it is attached to this window; otherwise it is just
    // hidden.
    if (fenetre_->FeuilleAttachee() == monPanneauOptionImpression.get())
        monPanneauOptionImpression->TermineFeuille(tag);
    else
        monPanneauOptionImpression->Cache();
    if (tag == 0) return;
    const bool tous = monOptionImpression[1]->Etat() == EtatControle::Allume;
    // Posted instead of called, so that the printing does not start inside the click action of the
    // panel. The choice is read beforehand and travels by value.
    Boucle::Principale().Poste([this, tous] { printChoiceAppliquer(tous); });
}

void FenAnaDetCocoa::printChoiceAppliquer(bool tousLesArbres)
{
    if (tousLesArbres) {
        printTousLesArbres();
        return;
    }
    printArbreCourant();
    printConclusion();
}

void FenAnaDetCocoa::printTousLesArbres()
{
    // The controller can add a table for a tree by calling printArbreCourant, after refreshing the
    // rows with the printing flag set. If no table was added, printConclusion does nothing.
    if (ctrlCorr_) ctrlCorr_->ImprimeArbres(true);
    printConclusion();
}

void FenAnaDetCocoa::printArbreCourant()
{
    // A copy shared with the table's source: the refresh for the next tree replaces liste_, and a
    // table already prepared must keep its own rows.
    auto rangees = std::make_shared<const std::vector<TexteAttribue>>(liste_);
    auto table = std::make_unique<TableViewImpression>(monTableView->Cadre());
    table->MetsHauteurLigne(monTableView->HauteurLigne());
    table->MetsSource([rangees] { return static_cast<long>(rangees->size()); },
                      [rangees](long r, int) {
                          if (r < 0 || r >= static_cast<long>(rangees->size())) return std::string{};
                          return (*rangees)[static_cast<size_t>(r)].Texte();
                      });
    table->Recharge();
    const Rect c = table->Cadre();
    // The height is stretched to hold all the rows, not just those the scroll view shows: 30 rows
    // of 20 give 600.
    table->MetsCadre(Rect{c.x, c.y, c.largeur, table->NombreLignes() * table->HauteurLigne()});
    deleguesImpression_.push_back(std::move(rangees));
    analysesImprimees_.push_back(std::move(table));
}

void FenAnaDetCocoa::printConclusion()
{
    if (analysesImprimees_.empty()) return;
    double largeur = 400, hauteur = 0;
    for (const auto& t : analysesImprimees_) {
        largeur = std::max(largeur, t->Cadre().largeur);
        // The 40 covers the 20 of the label and the 20 of the gap below the table; it must match
        // the steps taken by y in the loop.
        hauteur += t->Cadre().hauteur + 40;
    }
    auto page = std::make_unique<PrintPaperView>(Rect{0, 0, largeur, hauteur});
    // Starts from the top edge and goes down as y decreases. Tables of 100 and 60 give a page of
    // 240: labels at 220 and 80, tables at 120 and 20, and y ends at 0.
    double y = hauteur;
    const bool seule = analysesImprimees_.size() == 1;
    for (size_t i = 0; i < analysesImprimees_.size(); ++i) {
        auto etiquette = std::make_unique<Controle>(GenreControle::Etiquette, Rect{0, y - 20, 400, 20});
        // A single table carries the rank shown in the window; several are numbered by their place
        // in the list, from 1.
        const int numero = seule ? NoAffiche() : static_cast<int>(i + 1);
        etiquette->MetsTitre("Analyse " + std::to_string(numero));
        page->AjouteSousVue(std::move(etiquette));
        auto table = std::move(analysesImprimees_[i]);
        const double h = table->Cadre().hauteur;
        table->MetsCadre(Rect{20, y - 20 - h, table->Cadre().largeur, h});
        y = y - 20 - h - 20;
        page->AjouteSousVue(std::move(table));
    }
    // The loop has moved the tables into the page, so only null pointers remain here.
    analysesImprimees_.clear();
    UtilitairesImpression::imprimeUneVue(*page, *fenetre_, 20, 20);
    deleguesImpression_.clear();
}

// The FenAnaDet returned receives ownership of the window controller.
std::unique_ptr<FenAnaDet> CreeFenAnaDet()
{
    return std::make_unique<FenAnaDet>(std::make_unique<FenAnaDetCocoa>());
}
