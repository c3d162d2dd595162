/*
 * Runs the dictionaries window: finds its views, wires them, and turns typed words, clicks,
 * dropped results and history moves into searches. These meet in lanceNouvelleRecherche, which
 * asks the library controller, rebuilds and sorts the near words and selects the chosen row, whose
 * callback redraws. Three switches quiet nested calls: monAffichageAuto drops redraws, the
 * history's own switch stops archiving, maSelectionParCode mutes selections made by code. The
 * first window() loads the interface, and the views are null before it. Printing, key equivalents
 * and the find panel go to the tab shown by the stack of works.
 */
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <algorithm>
#include <any>
#include <cmath>
#include <list>
#include <map>
#include <string>
#include <utility>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/ClientRechercheWeb.h"
#include "app/shell/CopieMenu.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/DPanneauRecherche.h"
#include "app/shell/DSelectionTableView.h"
#include "app/shell/PreferencesAlertes.h"
#include "app/shell/TexoSliderZoom.h"
#include "app/shell/TexteAttribueDeHTML.h"
#include "app/shell/UtilitairesImpression.h"
#include "connectors/core/AgentTexteur.h"
#include "controls/ChangementsAttributs.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/window/CtrlEtats.h"
#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/conjugaison/TabConjugaison.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/InterfaceDictionnaires.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "dictionaries/window/fenetre/PileOuvrages.h"
#include "dictionaries/window/onglets/TabDefinitions.h"
#include "dictionaries/window/onglets/VueDefinitions.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/BarreMenus.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/ChampCombine.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauMiseEnPage.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueOnglets.h"
#include "platform/web/VueWeb.h"
#include "settings/Prefs.h"

namespace {

using Fiche = InterfaceAnalexAbs::MotResultat;

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

UniChaine U(const std::string& s)
{
    return UniChaine(s.c_str(), UniChaine::kCodageUTF8);
}

// The arrows' menus are made with these titles, and menuNeedsUpdate tells them apart by title
// alone; a menu with another title is left as it is.
constexpr const char* kMenuArriere = "Arriere";
constexpr const char* kMenuAvant = "Avant";
// The height of the near words' header.
constexpr double kHauteurEntete = 17;
// The pane of the near words in the left column.
constexpr int kPanneauMots = 1;
// The settings group of the dictionaries and the zoom's key in it.
constexpr const char* kGroupeBibliotheque = "bibliotheque";
// The value under this key is the slider's position as a whole percentage of its range, not the
// zoom factor itself.
constexpr const char* kCleFacteur = "facteurDeAgrandissement";

// The key a column sorts on: the words' column sorts on their plain text.
std::string CleDeTri(const std::string& colonne)
{
    return colonne == FenDictionnairesCocoa::kCleMotsProches ? FenDictionnairesCocoa::kCleMotsProchesPourTri : colonne;
}

// Case-insensitive comparison of two UTF-8 texts.
int CompareSansCasse(const std::string& a, const std::string& b)
{
    const UniChaine ua = U(a), ub = U(b);
    const std::u16string_view va = ua.Vue(), vb = ub.Vue();
    UErrorCode erreur = U_ZERO_ERROR;
    const int r = u_strCaseCompare(reinterpret_cast<const UChar*>(va.data()), static_cast<int32_t>(va.size()),
                                   reinterpret_cast<const UChar*>(vb.data()), static_cast<int32_t>(vb.size()),
                                   U_FOLD_CASE_DEFAULT, &erreur);
    // The order is that of the case-folded UTF-16 units: "Abc" equals "abc", while "été" comes
    // after "zut", since é is 0xE9 and z is 0x7A. When ICU reports an error the bytes are compared
    // instead, so the sort still gets an answer.
    return U_SUCCESS(erreur) ? r : a.compare(b);
}

bool AlerteSonore()
{
    const Prefs* prefs = Prefs::DonneInstance();
    return prefs != nullptr && prefs->alerteSonoreSurMotInconnu != 0;
}

}  // namespace

std::string FenDictionnairesCocoa::LigneMotProche::Valeur(const std::string& cle) const
{
    if (cle == kCleMotsProches) return motsProches.Texte();
    if (cle == kCleMotsProchesPourTri) return motsProchesPourTri;
    if (cle == kCleCategorie) return categorie.Texte();
    // As text, "10" would come before "9"; TrieSelon therefore compares the sequence as a number
    // and does not use this string.
    if (cle == kCleSequence) return std::to_string(sequence);
    return {};
}

// Registers the interface description before loading it by name. The result is null when the
// window cannot be loaded, which the constructor of FenBibliotheque turns into an exception. The
// views are found and wired later, at the first window().
std::unique_ptr<FenDictionnairesCocoa> FenDictionnairesCocoa::init()
{
    interface_dictionnaires::Enregistre();
    // The note's XML passes the articles' style sheet.
    FenNote::InstalleAfficheurXML(&TabOuvrages::afficheXMLDansWebView);
    std::unique_ptr<plat::ui::Fenetre> fenetre = plat::ui::RegistreInterfaces::Charge(interface_dictionnaires::kNom);
    if (fenetre == nullptr) return nullptr;
    return std::unique_ptr<FenDictionnairesCocoa>(new FenDictionnairesCocoa(std::move(fenetre)));
}

FenDictionnairesCocoa::FenDictionnairesCocoa(std::unique_ptr<plat::ui::Fenetre> fenetre) : maFenetre(std::move(fenetre))
{
    maListeResultatsModele.reserve(6);
}

// The callbacks that awakeFromNib installed hold a plain pointer to this object, while the window
// and its views are destroyed only after this body. The ones below are emptied first, so that a
// view changing on its way out does not call into an object that is going away.
FenDictionnairesCocoa::~FenDictionnairesCocoa()
{
    maListeOuvrages.metsQuandOuvrageAffiche({});
    // The find panel outlives the window: it forgets the client made here.
    if (monClientRecherche != nullptr &&
        DPanneauRecherche::panneauRecherche().DonneClient() == monClientRecherche.get())
        DPanneauRecherche::panneauRecherche().initialisePourClient(nullptr);
    // The notification centre is shared and not owned by the window; an observer left in it would
    // run later with a dangling pointer to this object.
    for (auto id : mesObservations) plat::CentreNotifications::ParDefaut().RetireObservateur(id);
    if (monCtrlBibliotheque != nullptr) monCtrlBibliotheque->MetsReceveurPropositions(nullptr);
    maFenProposition.reset();
    if (monSliderZoom) monSliderZoom->SetAction({});
    // The sheet goes with its controls' actions: off the window first.
    if (feuilletEstOuvert()) monFeuilletRecherche->TermineFeuille(0);
    if (maFenetre != nullptr) {
        // The window refers to the bar by plain pointer. Only the bar made here is taken off;
        // another one put there since is left in place.
        if (maFenetre->BarreOutilsFenetre() == maBarre.get()) maFenetre->MetsBarreOutils(nullptr);
        maFenetre->MetsFiltreTouches(nullptr);
        maFenetre->MetsDelegue(nullptr);
        maFenetre->MetsPeutFermer(nullptr);
        maFenetre->MetsQuandFerme(nullptr);
    }
    if (monMotsProchesView != nullptr) {
        monMotsProchesView->setDataSource(nullptr);
        monMotsProchesView->MetsQuandSelection({});
        monMotsProchesView->MetsQuandClic({});
    }
    if (monSplit != nullptr) monSplit->MetsDelegue(nullptr);
    if (monListeSplit != nullptr) monListeSplit->MetsDelegue(nullptr);
    if (monVedette != nullptr) monVedette->MetsAction({});
    for (DMenuBouton* b : {monFlechesGauche, monFlechesDroite})
        if (b != nullptr) b->MetsAction({});
    if (monBoutonRemplacer != nullptr) monBoutonRemplacer->MetsAction({});
    if (monNoteView != nullptr) monNoteView->MetsEcouteur({});
}

plat::ui::Fenetre* FenDictionnairesCocoa::window()
{
    if (!estChargee) {
        // Set before the loading, so that a call to window() made while the interface loads
        // returns the window instead of loading it a second time.
        estChargee = true;
        awakeFromNib();
        windowDidLoad();
    }
    return maFenetre.get();
}

void FenDictionnairesCocoa::prendsFenBibliotheque(FenBibliotheque* fen)
{
    maFenBibliotheque = fen;
    monCtrlBibliotheque = fen != nullptr ? fen->DonneCtrlBibliotheque() : nullptr;
    // Before the loading the controller is only remembered, and windowDidLoad gives its works to
    // the list; after it, the list must be told here.
    if (estChargee && monCtrlBibliotheque != nullptr)
        maListeOuvrages.prendsCtrlOuvrages(&monCtrlBibliotheque->DonneOuvrages());
}

// A null stack falls back on the article stack that awakeFromNib made. A stack given before the
// loading stays in use, because awakeFromNib builds its own only when maPile is null. The stack
// taken receives monFacteurSansPile, the factor kept for the time without a stack.
void FenDictionnairesCocoa::prendsPileOuvrages(PileOuvrages* pile)
{
    maPile = pile != nullptr ? pile : maPileArticles.get();
    maListeOuvrages.prendsPileOuvrages(maPile);
    if (maPile != nullptr) maPile->metsFacteurTexte(monFacteurSansPile);
}

// ---- Loading

void FenDictionnairesCocoa::awakeFromNib()
{
    using interface_dictionnaires::Trouve;
    plat::ui::Vue& contenu = maFenetre->VueContenu();
    // Off until the end of this method, so that a refresh asked while the views are being wired is
    // dropped instead of drawing a half-built window.
    monAffichageAuto = false;
    // The casts give null when the view found is of another type, so these pointers may stay null
    // and are tested before use throughout.
    monSplit = dynamic_cast<plat::ui::VueScindee*>(Trouve(contenu, "maSplitView"));
    monListeSplit = dynamic_cast<plat::ui::VueScindee*>(Trouve(contenu, "listeSplit"));
    monDragView = Trouve(contenu, "dragView");
    monVedette = dynamic_cast<TexoSearchField*>(Trouve(contenu, "vedette"));
    monMotsProchesView = dynamic_cast<TexoTableView*>(Trouve(contenu, "motsProchesView"));
    monListeOuvragesView = dynamic_cast<DSelectionTableView*>(Trouve(contenu, "listeOuvragesView"));
    monFlechesGauche = dynamic_cast<DMenuBouton*>(Trouve(contenu, "flechesGauche"));
    monFlechesDroite = dynamic_cast<DMenuBouton*>(Trouve(contenu, "flechesDroite"));
    monJoker = dynamic_cast<DMenuBouton*>(Trouve(contenu, "joker"));
    monNoteView = dynamic_cast<plat::web::VueWeb*>(Trouve(contenu, "noteView"));
    monChampRemplacer = dynamic_cast<plat::ui::ChampCombine*>(Trouve(contenu, "champRemplacer"));
    monBoutonRemplacer = dynamic_cast<plat::ui::Controle*>(Trouve(contenu, "boutonRemplacer"));
    if (maPile == nullptr)
        if (auto* onglets = dynamic_cast<plat::ui::VueOnglets*>(Trouve(contenu, "pileOuvragesCocoa")); onglets) {
            maPileArticles = std::make_unique<PileOngletsArticles>(onglets, monNoteView, &contenu);
            maPile = maPileArticles.get();
            // The conjugation tab, its panels built once the stack holds it.
            maPileArticles->pile().prendsTab(FenPileOuvrages::kTabConj, std::make_unique<TabConjugaison>());
            maPileArticles->pile().awakeFromNib();
        }

    if (maPileArticles != nullptr) maPileArticles->metsFenetre(this);
    // The visual module's shortcut while the definitions have the focus.
    if (maPileArticles != nullptr)
        if (auto* defs = dynamic_cast<TabDefinitions*>(maPileArticles->pile().tabDefs()); defs != nullptr)
            defs->vueDefinitions()->MetsTestEquivalent(
                [this](const plat::ui::EvenementClavier& e) { return testeBasculeModuleVisuel(e); });
    if (monSplit != nullptr) monSplit->MetsDelegue(this);
    if (monListeSplit != nullptr) monListeSplit->MetsDelegue(this);

    // The items every article's context menu ends with: the history moves.
    monMenuCtxlWebView = std::make_unique<plat::ui::Menu>("menuCtxlWebView");
    for (const auto& [titre, tag] : {std::pair<const char*, long>{"Recherche précédente", kTagPrecedent},
                                     std::pair<const char*, long>{"Recherche suivante", kTagSuivant}})
        monMenuCtxlWebView->AjouteElement(titre, tag).MetsAction([this](plat::ui::ElementMenu& e) { cmdNaviguer(e); });

    // The near words: this controller is their source; a double click
    // consults the row; letters typed in the list select nothing.
    if (monMotsProchesView != nullptr) {
        monMotsProchesView->setDataSource(this);
        monMotsProchesView->MetsSelectionParFrappe(false);
        monMotsProchesView->MetsQuandSelection([this] { tableViewSelectionDidChange(); });
        monMotsProchesView->MetsQuandClic([this](long, int nbClics, unsigned modificateurs) {
            if (nbClics == 2) doubleCliqueLigne(modificateurs);
        });
        // Keeps the column's bare title, to which titreColonneMotsProches adds the count: a title
        // T with three words becomes "T (3)".
        for (const ColonneTable& c : monMotsProchesView->colonnes())
            if (c.identifiant == kCleMotsProches) monTitreMotsProches = c.titre;
    }
    // mesDescTri is the order in use; mesDescTriMotsProches is the default one, brought back by a
    // new search or by the third click on a column header.
    mesDescTri = mesDescTriMotsProches;

    // The search field: its action searches, a dropped result too; the
    // proposals pop-up under it.
    if (monVedette != nullptr) {
        monVedette->MetsAction([this](plat::ui::Controle&) { vedetteChangee(); });
        // The keys "Forme" and "Categ" must match those that changePropositionsTerminay fills. Its
        // other values, "Info" and "Freq", have no column here; "Info" serves to find the proposal
        // again when a row is chosen.
        maFenProposition = std::make_unique<FenProposition>(
            *monVedette,
            std::vector<AttributsColonneProposition>{{"Forme", 0.85, 1, std::nullopt},
                                                     {"Categ", 0.15, 0, plat::ui::Police{"system", 11}}},
            std::nullopt);
        maFenProposition->metsDeleguay(this);
    }

    // The arrows: disabled, each with its menu.
    if (monFlechesGauche != nullptr) {
        monFlechesGauche->MetsAction([this](plat::ui::Controle&) { cmdNaviguerBouton(true); });
        monFlechesGauche->MetsMenu(std::make_unique<plat::ui::Menu>(kMenuArriere));
        monFlechesGauche->MetsActif(false);
    }
    if (monFlechesDroite != nullptr) {
        monFlechesDroite->MetsAction([this](plat::ui::Controle&) { cmdNaviguerBouton(false); });
        monFlechesDroite->MetsMenu(std::make_unique<plat::ui::Menu>(kMenuAvant));
        monFlechesDroite->MetsActif(false);
    }

    // The zoom slider in the bottom bar.
    monSliderZoom = TexoSliderZoom::Cree();
    if (monSliderZoom && monSliderZoom->View() != nullptr) {
        monSliderZoom->SetAction([this](TexoSliderZoom&) { changerTaille(); });
        // In the bottom bar, 20 points from its left edge.
        if (std::unique_ptr<plat::ui::Vue> vue = monSliderZoom->View()->RetireDeSuperVue()) {
            plat::ui::Vue* pied = Trouve(contenu, "pied");
            plat::ui::Rect r = vue->Cadre();
            r.x = 20;
            // Centred in the bar's height: a bar of 30 and a slider of 20 give y = 5. Without a
            // bar the slider goes into the content view and keeps its own y.
            r.y = pied != nullptr ? (pied->Cadre().hauteur - r.hauteur) / 2 : r.y;
            (pied != nullptr ? *pied : contenu).AjouteSousVue(std::move(vue)).MetsCadre(r);
        }
    } else {
        // A slider without a view is dropped, so a null monSliderZoom means there is no zoom; the
        // zoom methods test for just that.
        monSliderZoom.reset();
    }
    if (monBoutonRemplacer != nullptr)
        monBoutonRemplacer->MetsAction([this](plat::ui::Controle&) { remplaceDansTexteur(); });

    creeMenus();
    creeBarreOutils();
    // The toolbar is the window's from now on: the back end shows it above
    // the content, its items validated as the window's state changes.
    maFenetre->MetsBarreOutils(maBarre.get());
    maBarre->ValideElements();
    // Made once and kept for the window's life; commenceFeuilletRecherche attaches this same sheet
    // each time, so its controls are wired here only.
    monFeuilletRecherche = interface_dictionnaires::ConstruisFeuilletRecherche();
    plat::ui::Vue& feuillet = monFeuilletRecherche->VueContenu();
    monVedetteFeuillet = dynamic_cast<TexoSearchField*>(interface_dictionnaires::Trouve(feuillet, "vedetteFeuillet"));
    if (auto* fin = dynamic_cast<plat::ui::Controle*>(interface_dictionnaires::Trouve(feuillet, "finFeuillet")))
        fin->MetsAction([this](plat::ui::Controle&) { finFeuillet(); });
    if (auto* annule = dynamic_cast<plat::ui::Controle*>(interface_dictionnaires::Trouve(feuillet, "annuleFeuillet")))
        annule->MetsAction([this](plat::ui::Controle&) { annuleFeuillet(); });
    // Return in the sheet's field searches as its button does.
    if (monVedetteFeuillet != nullptr) monVedetteFeuillet->MetsAction([this](plat::ui::Controle&) { finFeuillet(); });

    maFenetre->MetsDelegue(this);
    maFenetre->MetsPeutFermer([this] { return windowShouldClose(); });
    maFenetre->MetsQuandFerme([this] { windowWillClose(); });
    maFenetre->MetsFiltreTouches([this](const plat::ui::EvenementClavier& e) { return filtreTouches(e); });
    maFenetre->MetsPropriete("cadre.nomSauvegarde", "Dictionnaires");
    if (monCtrlBibliotheque != nullptr) metsTitre(Utf8(monCtrlBibliotheque->DonneTitreFenetre()));

    maListeOuvrages.awakeFromNib(monListeOuvragesView);
    // A work shown may print where the one before could not (or the other
    // way): the toolbar's print item follows the tab shown.
    maListeOuvrages.metsQuandOuvrageAffiche([this] {
        if (maBarre != nullptr) maBarre->ValideElements();
    });
    if (monNoteView != nullptr) monNoteView->MetsIdentifiantPreferences(kPreferencesNote);
    maNote.awakeFromNib(monNoteView);
    // A note that changes height changes the room left to the articles, so the stack is told to
    // fit its tab again.
    maNote.metsQuandHauteurChange([this] {
        if (maPile != nullptr) maPile->espaceDisponibleChange();
    });
    monAffichageAuto = true;
}

void FenDictionnairesCocoa::windowDidLoad()
{
    maListeOuvrages.prendsPileOuvrages(maPile);
    if (monCtrlBibliotheque != nullptr) maListeOuvrages.prendsCtrlOuvrages(&monCtrlBibliotheque->DonneOuvrages());
    // The zoom saved as a position of the slider's range.
    if (monSliderZoom) {
        // Position 0 is a factor of 1 and stands when no number has been saved.
        double v = 0;
        if (const plat::PreferencesUtilisateur* prefs = PreferencesAlertes::Installees(); prefs != nullptr)
            if (const auto* groupe = prefs->DonneDictionnaire(kGroupeBibliotheque); groupe != nullptr)
                if (const auto it = groupe->find(kCleFacteur); it != groupe->end() && it->second.EstNombre()) {
                    const double min = monSliderZoom->MinValue(), max = monSliderZoom->MaxValue();
                    // The inverse of the percentage written by enregistreFacteur: on a range from
                    // -1 to 1, a saved 75 gives 2 / 100 * 75 - 1 = 0.5.
                    v = (max - min) / 100 * static_cast<double>(it->second.DonneEntier()) + min;
                }
        monSliderZoom->SetDoubleValue(v);
        changerTaille();
    }
    auto& centre = plat::CentreNotifications::ParDefaut();
    // The first three observations name no sender, so a post by the module window or by a work
    // counts. The last two name maFenetre, so that another window taking or losing the keyboard
    // changes nothing here. The ids are kept for the destructor to withdraw.
    mesObservations.push_back(centre.AjouteObservateur(kNotificationArchive, nullptr,
                                                       [this](const plat::Notification&) { archiveTonEtat(); }));
    mesObservations.push_back(centre.AjouteObservateur(kNotificationRafraichir, nullptr,
                                                       [this](const plat::Notification&) { rafraichisToi(); }));
    mesObservations.push_back(centre.AjouteObservateur(kNotificationMotsRemplacement, nullptr,
                                                       [this](const plat::Notification& n) { motsRemplacement(n); }));
    mesObservations.push_back(centre.AjouteObservateur(plat::ui::Fenetre::kNotificationDevientCle, maFenetre.get(),
                                                       [this](const plat::Notification&) { windowDidBecomeKey(); }));
    mesObservations.push_back(centre.AjouteObservateur(plat::ui::Fenetre::kNotificationQuitteCle, maFenetre.get(),
                                                       [this](const plat::Notification&) { windowDidResignKey(); }));
    ajustePoliceCaracteresDictionnaires();
}

// Null as long as no library controller is set; callers test the result, or have tested the
// controller before.
CtrlEtats* FenDictionnairesCocoa::historique() const
{
    return monCtrlBibliotheque != nullptr ? &monCtrlBibliotheque->DonneOuvrages().DonneCtrlEtats() : nullptr;
}

// ---- The consultation road

void FenDictionnairesCocoa::lanceNouvelleRecherche(const std::string& mot, const Fiche* resultat)
{
    // With a record, the record is searched and a word given with it only fills the field. With a
    // word alone, the word is checked first, and a refused one stops here, with an alert when the
    // check gives a message. With neither, nothing happens. The selection made near the end is
    // what leads to the redraw.
    if (monCtrlBibliotheque == nullptr) return;
    if (!mot.empty() && resultat != nullptr && monVedette != nullptr) monVedette->setStringValue(mot);
    const UniChaine texte = U(mot);
    if (!mot.empty() && resultat == nullptr) {
        int message = 0, detail = 0;
        if (!monCtrlBibliotheque->VerifieRecherche(texte, &message, &detail, false)) {
            if (message != 0) montreAlerteTropVariable();
            return;
        }
    }
    if (mot.empty() && resultat == nullptr) return;
    // The record may live in a line this search frees: a copy is searched.
    std::optional<Fiche> copie;
    if (resultat != nullptr) copie = *resultat;
    CtrlEtats* h = historique();
    // The state found is put back at the end rather than forced on, so a caller that switched
    // archiving off, as Consulte and retablisEtat do, still has it off afterwards.
    const bool archivage = h->EstArchivageActif();
    h->MetsArchivageActif(false);
    if (copie.has_value())
        monCtrlBibliotheque->LanceRechercheMot(*copie, 0);
    else
        monCtrlBibliotheque->LanceRechercheTexte(texte, 0);
    // After a typed word the field takes the headword the controller settled on; a text that
    // EstMotif recognises stays as it was typed, and so does one for which the headword is empty.
    if (!mot.empty() && copie == std::nullopt && monVedette != nullptr && !CtrlBibliotheque::EstMotif(texte) &&
        !monCtrlBibliotheque->DonneVedette().EstVide())
        monVedette->setStringValue(Utf8(monCtrlBibliotheque->DonneVedette()));
    envoieNotificationChangementVedette(mot, copie.has_value() ? &*copie : nullptr);

    // True as soon as one line has a record whose leMot is null and whose masqueFormat lacks the
    // bit 0x200; a line without a record does not count. It only serves the beep below.
    const bool inconnue = [this] {
        rempliMotsProches();
        bool u = false;
        for (const CtrlBibliotheque::MotResultat* l : monCtrlBibliotheque->DonneMotsProches())
            if (l->monMotResultat != nullptr && l->monMotResultat->leMot == nullptr &&
                (l->monMotResultat->masqueFormat & 0x200) == 0)
                u = true;
        return u;
    }();
    trie();
    // Without animation: the split view's animation turns the loop until it
    // ends, and a request or a key arriving then would consult again inside
    // this consultation (and a quit asked then would stop only that turn).
    ajusteVisibiliteMotsProchesAvecAnimation(false);
    // An order chosen by a header click does not survive a search: the default order comes back,
    // and the list is sorted and reloaded with it.
    mesDescTri = mesDescTriMotsProches;
    tableViewSortDescriptorsDidChange();

    // While a state is restored from a plain word, retablisEtat selects the row itself from the
    // index kept in the state; choosing here too would first consult another row. A state restored
    // from a record has its row selected here.
    if (!(jeRetablisUnEtat && !copie.has_value())) {
        const auto& lignes = monCtrlBibliotheque->DonneMotsProches();
        if (lignes.empty()) {
            // With no row there is no selection, hence no callback to redraw, so the redraw is
            // asked for directly.
            rafraichisToi();
        } else {
            const std::int32_t index = std::max<std::int32_t>(0, monCtrlBibliotheque->DonneIndexChoisi());
            const CtrlBibliotheque::MotResultat* choisie =
                static_cast<std::size_t>(index) < lignes.size() ? lignes[static_cast<std::size_t>(index)] : nullptr;
            if (monMotsProchesView != nullptr)
                for (std::size_t r = 0; r < maListeResultatsModele.size(); ++r)
                    if (maListeResultatsModele[r].objetMot == choisie) {
                        // Done without maSelectionParCode on purpose of its effect: the
                        // selection's callback tells the controller which line is chosen and
                        // redraws the works.
                        monMotsProchesView->SelectionneLigne(static_cast<long>(r));
                        monMotsProchesView->scrollRowToVisible(static_cast<long>(r));
                    }
            if (AlerteSonore() && (inconnue || (choisie != nullptr &&
                                                (choisie->mesDrapeaux & CtrlBibliotheque::MotResultat::kAlerteSonore))))
                ++monNbBips;
        }
    }
    // A search by record alone left the field untouched until now; it takes the text of the result
    // chosen.
    if (mot.empty() && monVedette != nullptr) monVedette->setStringValue(Utf8(monCtrlBibliotheque->DonneTexteChoisi()));
    premierRepondeurDeOnglet();
    if (h->MetsArchivageActif(archivage)) ajusteFleches();
}

// Rebuilds the rows from the controller's lines, in the controller's order; sorting comes after.
// Each row keeps a plain pointer to its line, so the rows hold only until the next search replaces
// the lines and must be refilled right after it.
void FenDictionnairesCocoa::rempliMotsProches()
{
    const auto& lignes = monCtrlBibliotheque->DonneMotsProches();
    // With a negative index the rows are still built, but ajusteVisibiliteMotsProchesAvecAnimation
    // keeps their pane folded.
    monListeMotsProchesInvisible = monCtrlBibliotheque->DonneIndexChoisi() < 0;
    if (monMotsProchesView != nullptr) {
        // The selection goes before the rows do, since a selected index would otherwise point into
        // an emptied list. The flag keeps the deselection from being taken for a choice of the
        // user.
        maSelectionParCode = true;
        monMotsProchesView->DeselectionneTout();
        maSelectionParCode = false;
    }
    maListeResultatsModele.clear();
    monNombreMotsProches = 0;
    plat::ui::Police police;
    unsigned sequence = 0;
    for (CtrlBibliotheque::MotResultat* l : lignes) {
        // Only lines whose record has a word are counted, so the number in the column's title can
        // be lower than the number of rows: five rows, two of them without a word, give 3.
        if (l->monMotResultat != nullptr && l->monMotResultat->leMot != nullptr) ++monNombreMotsProches;
        plat::ui::AttributsTexte a;
        using L = CtrlBibliotheque::MotResultat;
        // The first flag set wins, red before blue before green; a line with none of them is
        // black.
        a.premierPlan = (l->mesDrapeaux & L::kRouge)  ? plat::ui::Couleur{1, 0, 0, 1}
                        : (l->mesDrapeaux & L::kBleu) ? plat::ui::Couleur{0, 0, 1, 1}
                        : (l->mesDrapeaux & L::kVert) ? couleurVertMotsProches()
                                                      : plat::ui::Couleur::Noir();
        plat::ui::Police p = police;
        p.gras = (l->mesDrapeaux & L::kTrait1) != 0;
        p.italique = (l->mesDrapeaux & L::kTrait2) != 0;
        a.police = p;
        a.coupure = plat::ui::ModeCoupure::TronqueFin;
        LigneMotProche ligne;
        ligne.motsProches = plat::ui::TexteAttribue(Utf8(l->monTexte), a);
        if (!l->monEtiquette.EstVide()) {
            // The label keeps the line's font but is red whatever the colour of the line.
            plat::ui::AttributsTexte rouge = a;
            rouge.premierPlan = plat::ui::Couleur{1, 0, 0, 1};
            ligne.motsProches.Ajoute(plat::ui::TexteAttribue(" " + Utf8(l->monEtiquette), rouge));
        }
        ligne.categorie = plat::ui::TexteAttribue(Utf8(l->maCategorie), a);
        ligne.motsProchesPourTri = ligne.motsProches.Texte();
        // One leading star is left out of the sort text, so "*abc" is sorted as "abc" while the
        // list still shows the star. The label added above stays part of the sorted text.
        if (!ligne.motsProchesPourTri.empty() && ligne.motsProchesPourTri[0] == '*')
            ligne.motsProchesPourTri.erase(0, 1);
        ligne.objetMot = l;
        // The place in the controller's order; sorting on it brings that order back after any
        // other sort.
        ligne.sequence = sequence++;
        maListeResultatsModele.push_back(std::move(ligne));
    }
}

void FenDictionnairesCocoa::montreAlerteTropVariable()
{
    // The alert is recorded even when the window is hidden; only a visible window shows it as a
    // sheet. The end handler captures the shared pointer, which keeps the sheet alive after this
    // method returns.
    mesAlertes.emplace_back(kAlerteTropVariable, kDetailTropVariable);
    if (maFenetre == nullptr) return;
    auto feuille = std::make_shared<plat::ui::Fenetre>(plat::ui::Rect{0, 0, 420, 120}, "alerte");
    feuille->MetsTitre(kAlerteTropVariable);
    feuille->MetsPropriete("alerte.detail", kDetailTropVariable);
    feuille->MetsPropriete("alerte.bouton", "OK");
    if (maFenetre->EstVisible()) feuille->CommenceFeuille(*maFenetre, [feuille](long) {});
}

void FenDictionnairesCocoa::premierRepondeurDeOnglet()
{
    // The focus goes to the view that the shown tab names; without a tab or such a view it stays
    // where it is.
    if (maPile == nullptr || maFenetre == nullptr) return;
    if (OngletOuvrage* onglet = maPile->ongletChoisi(); onglet != nullptr)
        if (plat::ui::Vue* v = onglet->initialFirstResponder(); v != nullptr) maFenetre->PrendsPremierRepondeur(v);
}

void FenDictionnairesCocoa::envoieNotificationChangementVedette(const std::string& mot, const Fiche* resultat)
{
    // The record travels as a plain pointer, and lanceNouvelleRecherche passes the address of its
    // local copy. An observer that wants the record later has to copy it. It is null when the
    // search was made on a text.
    plat::CentreNotifications::ParDefaut().Poste(plat::Notification{
        kNotificationChangementVedette, this, std::map<std::string, std::any>{{"Chaine", mot}, {"Mot", resultat}}});
}

void FenDictionnairesCocoa::retablisEtat(const EtatAbstrait* etat)
{
    if (etat == nullptr || monCtrlBibliotheque == nullptr) return;
    // Display and archiving are saved and put back as found, so a restoration inside a larger
    // update stays silent: the rafraichisToi at the end then does nothing, and the outer caller
    // redraws.
    const bool affichage = monAffichageAuto;
    monAffichageAuto = false;
    CtrlEtats* h = historique();
    const bool archivage = h->EstArchivageActif();
    h->MetsArchivageActif(false);
    // Read in two places during the search: lanceNouvelleRecherche leaves the row of a plain word
    // to this method, and tableViewSelectionDidChange does not redraw at each selection.
    jeRetablisUnEtat = true;
    lanceNouvelleRecherche(Utf8(etat->monMot), etat->monMotResultat);
    if (etat->monMotResultat == nullptr && !etat->monMot.EstVide()) {
        // The state's index counts in the controller's order. A negative one takes the first line;
        // one past the end, when the search now gives fewer lines, selects nothing.
        const std::int32_t index = std::max<std::int32_t>(0, etat->monIndexProposition);
        const auto& lignes = monCtrlBibliotheque->DonneMotsProches();
        if (static_cast<std::size_t>(index) < lignes.size())
            selectionneLigneDeObjet(lignes[static_cast<std::size_t>(index)]);
    }
    jeRetablisUnEtat = false;
    // Comes after the search and the selection, so that the state is applied to the results just
    // made; the redraw then shows both.
    monCtrlBibliotheque->RetablisEtat(etat);
    if (h->MetsArchivageActif(archivage)) ajusteFleches();
    monAffichageAuto = affichage;
    rafraichisToi();
}

// Finds the row by the line's pointer, because the sorted list no longer follows the controller's
// indexes. A line without a row leaves the selection as it is.
void FenDictionnairesCocoa::selectionneLigneDeObjet(const CtrlBibliotheque::MotResultat* ligne)
{
    if (monMotsProchesView == nullptr) return;
    for (std::size_t r = 0; r < maListeResultatsModele.size(); ++r)
        if (maListeResultatsModele[r].objetMot == ligne) {
            monMotsProchesView->SelectionneLigne(static_cast<long>(r));
            monMotsProchesView->scrollRowToVisible(static_cast<long>(r));
            return;
        }
}

void FenDictionnairesCocoa::archiveTonEtat()
{
    if (monCtrlBibliotheque == nullptr) return;
    monCtrlBibliotheque->ArchiveEtatSource();
    ajusteFleches();
}

void FenDictionnairesCocoa::lanceEtat(const EtatAbstrait* etat)
{
    // A null state, when there is no step to go to, leaves the display alone and only updates the
    // arrows.
    if (etat != nullptr) retablisEtat(etat);
    ajusteFleches();
}

void FenDictionnairesCocoa::cmdNaviguerBouton(bool arriere)
{
    if (monCtrlBibliotheque == nullptr) return;
    lanceEtat(arriere ? monCtrlBibliotheque->Precedent() : monCtrlBibliotheque->Suivant());
}

void FenDictionnairesCocoa::cmdNaviguer(plat::ui::ElementMenu& element)
{
    if (monCtrlBibliotheque == nullptr) return;
    if (element.Tag() == kTagPrecedent || element.Tag() == kTagSuivant) {
        cmdNaviguerBouton(element.Tag() == kTagPrecedent);
        return;
    }
    // An entry of an arrow's menu: its place there.
    CtrlEtats* h = historique();
    for (DMenuBouton* b : {monFlechesGauche, monFlechesDroite}) {
        plat::ui::Menu* menu = b != nullptr ? b->MenuBouton() : nullptr;
        if (menu == nullptr) continue;
        const auto& elements = menu->Elements();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // Entries are told apart by identity, not by title: a word consulted twice gives two
            // entries with the same text.
            if (elements[i].get() != &element) continue;
            const std::int64_t k = h->DonneIndexEtatCourant();
            // The back menu lists the steps from the nearest to the oldest, the forward one from
            // the nearest to the latest. With step 5 current, entry 0 of the back menu is step 4
            // and entry 2 is step 2, while entry 0 of the forward menu is step 6. This must mirror
            // the order in menuNeedsUpdate.
            const std::int64_t cible =
                b == monFlechesGauche ? k - static_cast<std::int64_t>(i) - 1 : k + static_cast<std::int64_t>(i) + 1;
            if (cible < 0 || cible >= static_cast<std::int64_t>(h->DonneNbEtats())) return;
            lanceEtat(monCtrlBibliotheque->VaAEtat(static_cast<std::uint32_t>(cible)));
            return;
        }
    }
}

void FenDictionnairesCocoa::swipeWithEvent(double dx, double dy)
{
    // A movement at least as vertical as it is horizontal is no history move: (5, 5) is ignored,
    // (8, -3) goes back and (-8, 3) goes forward.
    if (std::fabs(dx) <= std::fabs(dy)) return;
    cmdNaviguerBouton(dx > 0);
}

void FenDictionnairesCocoa::ajusteFleches()
{
    CtrlEtats* h = historique();
    if (h == nullptr) return;
    if (monFlechesGauche != nullptr) monFlechesGauche->MetsActif(h->PeutReculer());
    // Forward needs a step after the current one: with three steps and index 2, 3 < 3 is false and
    // the arrow goes off.
    if (monFlechesDroite != nullptr) monFlechesDroite->MetsActif(h->DonneIndexEtatCourant() + 1 < h->DonneNbEtats());
    // Each display change may make the page printable or not.
    if (maBarre != nullptr) maBarre->ValideElements();
}

// Fills an arrow's menu from the history as it stands now. With four steps and step 2 current, the
// back menu gets steps 1 and 0 and the forward menu gets step 3; the current step is in neither.
void FenDictionnairesCocoa::menuNeedsUpdate(plat::ui::Menu& menu)
{
    const bool arriere = menu.Titre() == kMenuArriere;
    if (!arriere && menu.Titre() != kMenuAvant) return;
    CtrlEtats* h = historique();
    if (h == nullptr) return;
    std::vector<const UniChaine*> titres;
    h->DonneTitres(titres);
    const std::int64_t k = h->DonneIndexEtatCourant();
    const std::int64_t n = static_cast<std::int64_t>(titres.size());
    std::vector<std::string> noms;
    // A step without a title still gets an entry, an empty one: leaving it out would shift the
    // places by which cmdNaviguer finds the step.
    if (arriere)
        for (std::int64_t i = std::min(k, n) - 1; i >= 0; --i) noms.push_back(titres[i] ? Utf8(*titres[i]) : "");
    else
        for (std::int64_t i = k + 1; i < n; ++i) noms.push_back(titres[i] ? Utf8(*titres[i]) : "");
    while (menu.Elements().size() > noms.size()) menu.RetireElement(0);
    // Entries are reused from one filling to the next and only the missing ones are added. Their
    // action is the same for all, so the place in the menu is what says which step is meant.
    while (menu.Elements().size() < noms.size())
        menu.AjouteElement("").MetsAction([this](plat::ui::ElementMenu& e) { cmdNaviguer(e); });
    for (std::size_t i = 0; i < noms.size(); ++i) {
        plat::ui::ElementMenu& e = *menu.Elements()[i];
        e.MetsTitre(noms[i]);
        // Only the nearest step shows Alt with the arrow, the keys that filtreTouches handles; the
        // other entries are cleared, since a reused one may still carry them.
        e.MetsEquivalentClavier(i == 0 ? (arriere ? plat::ui::kToucheGauche : plat::ui::kToucheDroite) : "");
        e.MetsModificateursEquivalent(i == 0 ? static_cast<unsigned>(plat::ui::kModOption) : 0u);
    }
}

void FenDictionnairesCocoa::vedetteChangee()
{
    if (monVedette == nullptr) return;
    lanceNouvelleRecherche(monVedette->stringValue(), nullptr);
}

void FenDictionnairesCocoa::vedetteChangeeDepuisBarre()
{
    commenceFeuilletRecherche();
}

// Compares the attached sheet with the search sheet, so an alert on the window does not count as
// the search being open.
bool FenDictionnairesCocoa::feuilletEstOuvert() const
{
    return maFenetre != nullptr && monFeuilletRecherche != nullptr &&
           maFenetre->FeuilleAttachee() == monFeuilletRecherche.get();
}

bool FenDictionnairesCocoa::barreTexteSeul() const
{
    return maBarre != nullptr && maFenetre != nullptr && maFenetre->BarreOutilsFenetre() == maBarre.get() &&
           maBarre->ModeAffichage() == plat::ui::ModeAffichageBarre::TexteSeul;
}

// Answers whether the search sheet is open when it returns. One already open is left with the text
// typed in it; a new one starts with the text of the toolbar's field.
bool FenDictionnairesCocoa::commenceFeuilletRecherche()
{
    if (maFenetre == nullptr || monFeuilletRecherche == nullptr || monVedetteFeuillet == nullptr) return false;
    if (feuilletEstOuvert()) return true;
    // Another sheet (an alert) is on the window: it is answered first.
    if (maFenetre->FeuilleAttachee() != nullptr) return false;
    const std::string texte = monVedette != nullptr ? monVedette->stringValue() : std::string();
    monVedetteFeuillet->setStringValue(texte);
    // The whole text is selected, counted in bytes, so that the first key typed replaces it,
    // including the one that noResponderFor sends here after opening the sheet.
    monVedetteFeuillet->setSelection(PlageTexte{0, texte.size()});
    monFeuilletRecherche->CommenceFeuille(*maFenetre, [](long) {});
    monFeuilletRecherche->PrendsPremierRepondeur(monVedetteFeuillet);
    return true;
}

void FenDictionnairesCocoa::finFeuillet()
{
    if (!feuilletEstOuvert()) return;
    const std::string texte = monVedetteFeuillet != nullptr ? monVedetteFeuillet->stringValue() : std::string();
    // The sheet ends before the search starts: the search may have to show an alert, which is
    // itself a sheet on the same window. The text was read beforehand.
    monFeuilletRecherche->TermineFeuille(1);
    lanceNouvelleRecherche(texte, nullptr);
}

void FenDictionnairesCocoa::annuleFeuillet()
{
    if (feuilletEstOuvert()) monFeuilletRecherche->TermineFeuille(0);
}

void FenDictionnairesCocoa::vedetteRecoitMotResultat(InterfaceAnalexMotResultatObjC& mot)
{
    const Fiche copie = mot.Resultat();
    // Without a word the field is filled at the end of the search with the text of the result
    // chosen.
    lanceNouvelleRecherche({}, &copie);
}

void FenDictionnairesCocoa::collerDansVedette()
{
    if (const std::optional<std::string> texte = plat::ui::PressePapiers::General().Chaine(); texte.has_value())
        lanceNouvelleRecherche(*texte, nullptr);
}

void FenDictionnairesCocoa::tableViewSelectionDidChange()
{
    if (maSelectionParCode || monMotsProchesView == nullptr || monCtrlBibliotheque == nullptr) return;
    // An empty selection or one of several rows is not a choice of a word, and the works keep what
    // they show.
    if (monMotsProchesView->LignesChoisies().size() != 1) return;
    // The step is filed before the new line is chosen; afterwards the works would no longer be in
    // the state the user is leaving.
    archiveTonEtat();
    const long r = monMotsProchesView->LigneChoisie();
    if (r < 0 || static_cast<std::size_t>(r) >= maListeResultatsModele.size()) return;
    CtrlBibliotheque::MotResultat* ligne = maListeResultatsModele[static_cast<std::size_t>(r)].objetMot;
    if (ligne == nullptr) return;
    envoieNotificationChangementVedette(Utf8(ligne->monTexte), ligne->monMotResultat);
    monCtrlBibliotheque->ChoisisMotProche(ligne);
    // During a restoration the redraw is left to retablisEtat, which does it once when everything
    // is back in place.
    if (!jeRetablisUnEtat) rafraichisToi();
}

void FenDictionnairesCocoa::doubleCliqueLigne(unsigned modificateurs)
{
    if (monMotsProchesView == nullptr) return;
    const long r = monMotsProchesView->LigneChoisie();
    if (r < 0 || static_cast<std::size_t>(r) >= maListeResultatsModele.size()) return;
    const CtrlBibliotheque::MotResultat* ligne = maListeResultatsModele[static_cast<std::size_t>(r)].objetMot;
    if (ligne == nullptr || ligne->monMotResultat == nullptr) return;
    // The double click is dressed as a menu item so that it takes the same road as the context
    // menus: tag 1, with Alt held, asks for the definitions, and tag 0 keeps the active work.
    plat::ui::ElementMenu element({}, (modificateurs & plat::ui::kModOption) != 0 ? 1 : 0);
    // The cast to a pointer to const matters: std::any_cast matches the exact type, and
    // motCliquePourDef looks for const Fiche*, so a plain Fiche* would not be found.
    element.MetsObjetRepresente(static_cast<const Fiche*>(ligne->monMotResultat));
    motCliquePourDef(element);
}

void FenDictionnairesCocoa::motCliquePourDef(const plat::ui::ElementMenu& element)
{
    if (maFenBibliotheque == nullptr) return;
    // The item may carry a record, a UTF-8 text or a UTF-16 text; with any other content, or a
    // null record, nothing is consulted.
    const std::any& objet = element.ObjetRepresente();
    const auto type = static_cast<TexoDefs::eTypeDictionnaire>(element.Tag() == 1 ? 1 : 0);
    if (const auto* m = std::any_cast<const Fiche*>(&objet); m != nullptr && *m != nullptr) {
        // The record may be a line the consultation frees.
        const Fiche copie = **m;
        maFenBibliotheque->Consulte(UniChaine(), &copie, type, false);
    } else if (const auto* s = std::any_cast<std::string>(&objet); s != nullptr) {
        maFenBibliotheque->Consulte(U(*s), nullptr, type, false);
    } else if (const auto* s16 = std::any_cast<std::u16string>(&objet); s16 != nullptr) {
        maFenBibliotheque->Consulte(
            UniChaine(reinterpret_cast<const UniChar*>(s16->data()), static_cast<int>(s16->size())), nullptr, type,
            false);
    }
}

void FenDictionnairesCocoa::motCliquePourDef(plat::ui::ElementMenu& element)
{
    // The cast selects the const overload; without it this method would call itself without end.
    motCliquePourDef(static_cast<const plat::ui::ElementMenu&>(element));
}

void FenDictionnairesCocoa::webViewDoubleClic(plat::web::VueWeb& vue, std::uint64_t numeroEvenement)
{
    // A double click reported twice with the same event number is consulted once.
    if (numeroEvenement == monDernierDoubleClic || maFenBibliotheque == nullptr) return;
    monDernierDoubleClic = numeroEvenement;
    if (vue.Selection().empty()) return;
    maFenBibliotheque->Consulte(U(vue.Selection()), nullptr, TexoDefs::kDefinitions, false);
}

void FenDictionnairesCocoa::choisirMotHasard(long tag)
{
    // A negative tag draws again with the kind used last; any other becomes the kind in use and is
    // ticked in the menu.
    if (tag >= 0) {
        monTypeMotHasard = static_cast<std::uint8_t>(tag);
        cocheMenuHasard();
    }
    if (monCtrlBibliotheque == nullptr || maFenBibliotheque == nullptr) return;
    // The record drawn belongs to this method and is freed when it returns; that is enough, as the
    // search works on its own copy.
    std::unique_ptr<Fiche> fiche(monCtrlBibliotheque->ChoisisMotHasard(monTypeMotHasard));
    if (fiche == nullptr) return;
    maFenBibliotheque->Consulte(UniChaine(), fiche.get(), TexoDefs::kDefinitions, false);
}

void FenDictionnairesCocoa::reanalyse()
{
    if (maFenetre == nullptr || !maFenetre->EstVisible() || monCtrlBibliotheque == nullptr) return;
    CtrlEtats* h = historique();
    const bool archivage = h->EstArchivageActif();
    // Searching the field's text again is no new consultation, so it files no step. An empty field
    // searches nothing.
    h->MetsArchivageActif(false);
    monCtrlBibliotheque->DonneOuvrages().MetsVedetteReutilisable(true);
    lanceNouvelleRecherche(monVedette != nullptr ? monVedette->stringValue() : std::string(), nullptr);
    h->MetsArchivageActif(archivage);
}

// ---- The near words

void FenDictionnairesCocoa::trie()
{
    // The rows move in the sort, so the selected line is remembered by its pointer and selected
    // again where it now stands. The flag keeps this from being taken for a new choice, which
    // would consult the word again.
    const CtrlBibliotheque::MotResultat* choisi = nullptr;
    if (monMotsProchesView != nullptr && monMotsProchesView->LignesChoisies().size() == 1) {
        const long r = monMotsProchesView->LigneChoisie();
        if (r >= 0 && static_cast<std::size_t>(r) < maListeResultatsModele.size())
            choisi = maListeResultatsModele[static_cast<std::size_t>(r)].objetMot;
    }
    TrieSelon(maListeResultatsModele, mesDescTri);
    if (choisi != nullptr && monMotsProchesView != nullptr) {
        maSelectionParCode = true;
        selectionneLigneDeObjet(choisi);
        maSelectionParCode = false;
    }
}

void FenDictionnairesCocoa::TrieSelon(std::vector<LigneMotProche>& lignes, const std::vector<DescripteurTri>& tri)
{
    // The keys are tried in turn and the first that differs decides. Rows equal on every key keep
    // the order they had before the sort, also when it is descending, because equality answers
    // false in both directions, as a strict ordering requires.
    std::stable_sort(lignes.begin(), lignes.end(), [&tri](const LigneMotProche& a, const LigneMotProche& b) {
        for (const DescripteurTri& d : tri) {
            int c = 0;
            if (d.cle == kCleSequence)
                c = a.sequence < b.sequence ? -1 : a.sequence > b.sequence ? 1 : 0;
            else
                c = CompareSansCasse(a.Valeur(d.cle), b.Valeur(d.cle));
            if (c != 0) return d.ascendant ? c < 0 : c > 0;
        }
        return false;
    });
}

// The press on a header comes before its click. On a column already sorted downwards it restores
// the default order and notes the column, so that the click which follows leaves that order alone.
// A column thus goes from ascending to descending and then back to the default.
void FenDictionnairesCocoa::tableViewMouseDownInHeaderOfTableColumn(const std::string& colonne)
{
    const std::string cle = CleDeTri(colonne);
    if (!mesDescTri.empty() && mesDescTri.front().cle == cle && !mesDescTri.front().ascendant) {
        mesDescTri = mesDescTriMotsProches;
        descProtoSuspendu = colonne;
    }
}

void FenDictionnairesCocoa::tableViewDidClickTableColumn(const std::string& colonne)
{
    if (descProtoSuspendu == colonne) {
        // The third click: the first order is back, the prototype too.
        descProtoSuspendu.reset();
    } else {
        const std::string cle = CleDeTri(colonne);
        // Descending only when the column is already the first key and ascending; otherwise
        // ascending. The list of keys is replaced, so after a click this column is the sole key.
        const bool descendant = !mesDescTri.empty() && mesDescTri.front().cle == cle && mesDescTri.front().ascendant;
        mesDescTri = {DescripteurTri{cle, !descendant}};
    }
    tableViewSortDescriptorsDidChange();
}

void FenDictionnairesCocoa::tableViewSortDescriptorsDidChange()
{
    // Sorted before the reload, so that the list reads rows already in place; the flag mutes any
    // change of selection that the reload causes.
    trie();
    if (monMotsProchesView != nullptr) {
        maSelectionParCode = true;
        monMotsProchesView->reloadData();
        maSelectionParCode = false;
    }
}

std::string FenDictionnairesCocoa::titreColonneMotsProches() const
{
    return monTitreMotsProches + " (" + std::to_string(monNombreMotsProches) + ")";
}

void FenDictionnairesCocoa::ajusteVisibiliteMotsProchesAvecAnimation(bool anime)
{
    if (monListeSplit == nullptr || monMotsProchesView == nullptr) return;
    const std::size_t n = monListeMotsProchesInvisible ? 0 : maListeResultatsModele.size();
    // The header and the rows, limited to what the list of works leaves. With rows of 20, four
    // rows need 17 + 80 = 97; in a split of 300 where the works need 220, the pane gets 80.
    double h = kHauteurEntete + static_cast<double>(n) * monMotsProchesView->HauteurLigne();
    h = std::min(h, monListeSplit->Cadre().hauteur - maListeOuvrages.hauteurNecessaire());
    // When the works leave no room at all the pane is still unfolded, with a height of 1. An empty
    // list, or one marked invisible, is folded.
    if (!maListeResultatsModele.empty() && !monListeMotsProchesInvisible)
        monListeSplit->Deplie(kPanneauMots, std::max(1.0, h), anime);
    else
        monListeSplit->Replie(kPanneauMots, anime);
}

long FenDictionnairesCocoa::numberOfRowsInTableView(TexoTableView&)
{
    return static_cast<long>(maListeResultatsModele.size());
}

plat::ui::TexteAttribue FenDictionnairesCocoa::tableViewObjectValue(TexoTableView&, const ColonneTable& colonne,
                                                                    long rangee)
{
    // A row outside the list gives an empty text. Columns other than the word and the category get
    // plain text without attributes.
    if (rangee < 0 || static_cast<std::size_t>(rangee) >= maListeResultatsModele.size()) return {};
    const LigneMotProche& l = maListeResultatsModele[static_cast<std::size_t>(rangee)];
    if (colonne.identifiant == kCleMotsProches) return l.motsProches;
    if (colonne.identifiant == kCleCategorie) return l.categorie;
    return plat::ui::TexteAttribue(l.Valeur(colonne.identifiant));
}

// ---- Proposals

bool FenDictionnairesCocoa::fenPropositionDemandeDesPropositionsPour(FenProposition& fen, const std::string& texte)
{
    if (&fen != maFenProposition.get() || monCtrlBibliotheque == nullptr || maFenBibliotheque == nullptr) return false;
    // The module window is set as receiver at each request; its ChangePropositions hands the lines
    // to changePropositionsTerminay. Returning true only says that the request was made, and the
    // rows arrive by that other road.
    monCtrlBibliotheque->MetsReceveurPropositions(maFenBibliotheque);
    monCtrlBibliotheque->DemandePropositions(U(texte));
    return true;
}

void FenDictionnairesCocoa::changePropositionsTerminay(const LignesPropositionsDico& lignes)
{
    mesPropositions.clear();
    std::vector<Proposition> rangees;
    plat::ui::AttributsTexte gris;
    gris.premierPlan = plat::ui::Couleur{0.33, 0.33, 0.33, 1};
    for (const auto& l : lignes) {
        if (l == nullptr) continue;
        Proposition p;
        const std::string forme = Utf8(l->mesTextes[0]);
        plat::ui::TexteAttribue texte(forme);
        if (!l->mesTextes[1].EstVide()) texte.Ajoute(plat::ui::TexteAttribue(Utf8(l->mesTextes[1]), gris));
        p.valeurs["Forme"] = texte;
        p.valeurs["Categ"] = plat::ui::TexteAttribue(Utf8(l->mesTextes[2]));
        // The row's place in mesPropositions, read before the push below, so the first row gets
        // "0". Null lines were skipped for both lists, and a line without a proposal pushes an
        // empty one, which keeps the places in step.
        p.valeurs["Info"] = plat::ui::TexteAttribue(std::to_string(mesPropositions.size()));
        if (l->maProposition != nullptr)
            p.valeurs["Freq"] = plat::ui::TexteAttribue(std::to_string(l->maProposition->maFreq));
        p.vedette = forme;
        // Kind 2 is shown in blue and kind 1 in red; the other kinds keep the default colour.
        if (l->maSorte == 2)
            p.couleur = plat::ui::Couleur{0, 0, 1, 1};
        else if (l->maSorte == 1)
            p.couleur = plat::ui::Couleur{1, 0, 0, 1};
        mesPropositions.push_back(l->maProposition != nullptr ? *l->maProposition : bdx::Proposition{});
        rangees.push_back(std::move(p));
    }
    if (maFenProposition != nullptr) maFenProposition->metsPropositions(std::move(rangees));
}

bool FenDictionnairesCocoa::fenPropositionAChoisitProposition(FenProposition& fen, const Proposition& p, bool&)
{
    if (&fen != maFenProposition.get()) return false;
    std::unique_ptr<Fiche> fiche;
    std::string mot;
    const std::string info = p.Valeur("Info");
    if (!info.empty()) {
        // std::stoul throws on a text that is not a number; "Info" is written by
        // changePropositionsTerminay as digits, or is empty and does not get here. A place past
        // the end, or a proposal with monNoMot at 0, falls back on the text of the row.
        const std::size_t i = std::stoul(info);
        if (i < mesPropositions.size() && mesPropositions[i].monNoMot != 0) {
            fiche.reset(InterfaceAnalex::PropositionVersMotResultat(mesPropositions[i]));
            if (fiche != nullptr) mot = Utf8(fiche->FormeAvecAffixes());
        }
    }
    if (fiche == nullptr) mot = p.Valeur("Forme");
    // The choice comes without its modifiers, so they are read from the window's current event; no
    // event counts as no modifier. With Alt the word opens in the definitions.
    const unsigned mods = maFenetre != nullptr && maFenetre->EvenementCourant() != nullptr
                              ? maFenetre->EvenementCourant()->modificateurs
                              : 0;
    plat::ui::ElementMenu element({}, (mods & plat::ui::kModOption) != 0 ? 1 : 0);
    if (fiche != nullptr)
        element.MetsObjetRepresente(static_cast<const Fiche*>(fiche.get()));
    else
        element.MetsObjetRepresente(mot);
    // The item holds only a plain pointer to the record. This is enough because motCliquePourDef
    // copies it before consulting, and the record lives until this method returns.
    motCliquePourDef(element);
    return true;
}

// ---- Split views

int FenDictionnairesCocoa::SeparateurAuPoint(const plat::ui::VueScindee& vue, plat::ui::Point p,
                                             const plat::ui::Vue& panneau, int propose)
{
    static_cast<void>(propose);
    // Answers 0 when the point drags the main split's divider and -1 when it does not. The split
    // of the left column gets -1 wherever the point is.
    if (&vue != monSplit) return -1;
    if (monDragView != nullptr) {
        const plat::ui::Rect r = monDragView->VersFenetre(monDragView->Limites());
        const plat::ui::Rect s = vue.VersFenetre(vue.Limites());
        // The point is relative to the split view and the rectangle to the window, so the view's
        // origin is added first: a view at x = 10 and a point at 190 give 200.
        if (r.Contient({p.x + s.x, p.y + s.y})) return 0;
    }
    // The one-point column at the right edge of the left column.
    if (&panneau == vue.Panneau(0)) {
        const plat::ui::Rect c = panneau.Cadre();
        // For a column at 0 and 200 wide this holds from 199 up to but not including 200.
        if (p.x >= c.x + c.largeur - 1 && p.x < c.x + c.largeur) return 0;
    }
    return -1;
}

void FenDictionnairesCocoa::RectsCurseur(const plat::ui::VueScindee& vue, int separateur,
                                         std::vector<plat::ui::Rect>& rects)
{
    if (&vue != monSplit) {
        // No resize cursor over the split of the left column, in keeping with SeparateurAuPoint,
        // which lets nothing drag it.
        rects.clear();
        return;
    }
    for (plat::ui::Rect& r : rects) {
        // One more point on the left, the same one that SeparateurAuPoint accepts: a rectangle at
        // 200 and 1 wide becomes one at 199 and 2 wide, so the cursor shows wherever a drag can
        // start.
        r.x -= 1;
        r.largeur += 1;
    }
    if (separateur == 0 && monDragView != nullptr) {
        const plat::ui::Rect d = monDragView->VersFenetre(monDragView->Limites());
        const plat::ui::Rect s = vue.VersFenetre(vue.Limites());
        // Back from window coordinates to those of the split view, the reverse of the sum made in
        // SeparateurAuPoint.
        rects.push_back({d.x - s.x, d.y - s.y, d.largeur, d.hauteur});
    }
}

double FenDictionnairesCocoa::DureeAnimation(const plat::ui::VueScindee& vue, const plat::ui::Vue& panneau,
                                             double dimension)
{
    // In proportion to the distance but held between 0.3 and 0.6: 100 points give 0.2, raised to
    // 0.3; 200 give 0.4; 400 give 0.8, cut to 0.6.
    if (&vue == monListeSplit && &panneau == vue.Panneau(kPanneauMots)) return std::clamp(dimension * 0.002, 0.3, 0.6);
    // The other panes have no limits: 300 points give 0.4.
    return dimension * 0.0013333333333333335;
}

// ---- Zoom

double FenDictionnairesCocoa::facteurTexte() const
{
    // The stack holds the factor once there is one; monFacteurSansPile serves only without it.
    return maPile != nullptr ? maPile->facteurTexte() : monFacteurSansPile;
}

void FenDictionnairesCocoa::changerTaille()
{
    if (!monSliderZoom) return;
    // The slider's position is the natural logarithm of the factor: 0 gives 1, 0.2 about 1.22 and
    // -0.2 about 0.82. Equal moves of the slider thus multiply the text size by the same ratio.
    const double v = monSliderZoom->DoubleValue();
    const double facteur = std::exp(v);
    // A change of 0.01 or less is dropped, neither saved nor shown, so setting the slider to the
    // factor already in use costs no new layout.
    if (std::fabs(facteur - facteurTexte()) <= 0.01) return;
    enregistreFacteur(v);
    maNote.setTextSizeMultiplier(facteur);
    if (maPile != nullptr)
        maPile->metsFacteurTexte(facteur);
    else
        monFacteurSansPile = facteur;
}

void FenDictionnairesCocoa::enregistreFacteur(double v)
{
    plat::PreferencesUtilisateur* prefs = PreferencesAlertes::Installees();
    if (prefs == nullptr || !monSliderZoom) return;
    const double min = monSliderZoom->MinValue(), max = monSliderZoom->MaxValue();
    // An empty range would make the percentage below divide by zero.
    if (max <= min) return;
    plat::ValeurPref::Dictionnaire groupe;
    // The group is written back as a whole, so it starts as a copy of the saved one; otherwise its
    // other settings would be lost.
    if (const auto* ancien = prefs->DonneDictionnaire(kGroupeBibliotheque); ancien != nullptr) groupe = *ancien;
    // On a range from -1 to 1, a position of 0.2 gives 1.2 * 100 / 2 = 60, which windowDidLoad
    // turns back into 0.2. Rounding to a whole percentage means that the position restored can be
    // off by up to half a percent of the range.
    groupe[kCleFacteur] = plat::ValeurPref::Entier(static_cast<std::int64_t>(std::rint((v - min) * 100 / (max - min))));
    prefs->Mets(kGroupeBibliotheque, plat::ValeurPref::DeDictionnaire(std::move(groupe)));
}

void FenDictionnairesCocoa::zoomAugmenter()
{
    if (!monSliderZoom) return;
    // One step multiplies the factor by about 1.22, and zoomDiminuer divides by the same ratio, so
    // a step in and a step out cancel each other within the slider's range.
    monSliderZoom->SetDoubleValue(monSliderZoom->DoubleValue() + 0.2);
    changerTaille();
}

void FenDictionnairesCocoa::zoomDiminuer()
{
    if (!monSliderZoom) return;
    monSliderZoom->SetDoubleValue(monSliderZoom->DoubleValue() - 0.2);
    changerTaille();
}

void FenDictionnairesCocoa::zoomDefaut()
{
    if (!monSliderZoom) return;
    monSliderZoom->SetDoubleValue(0);
    changerTaille();
}

void FenDictionnairesCocoa::magnifyWithEvent(double grossissement)
{
    if (!monSliderZoom) return;
    // The pinch is added to the logarithm, hence it multiplies the factor: 0.1 enlarges the text
    // by about 10.5 percent.
    monSliderZoom->SetDoubleValue(monSliderZoom->DoubleValue() + grossissement);
    changerTaille();
}

// ---- Replacement

void FenDictionnairesCocoa::motsRemplacement(const plat::Notification& n)
{
    if (monCtrlBibliotheque == nullptr) return;
    // A string in the notification becomes the selection before the forms are read, since they
    // depend on it. Any other content leaves the selection alone and the list is just filled
    // again.
    if (const auto* texte = std::any_cast<std::string>(&n.infos); texte != nullptr)
        monCtrlBibliotheque->ChangeSelection(U(*texte));
    std::int32_t index = -1;
    std::list<UniChaine> formes;
    monCtrlBibliotheque->DonneMotsRemplacement(&index, formes);
    // With one form or none there is nothing to choose from, and the tint is the light one.
    maTeinteClaire = formes.size() < 2;
    if (monChampRemplacer == nullptr) return;
    monChampRemplacer->RetireTousLesElements();
    for (const UniChaine& f : formes) monChampRemplacer->AjouteElement(Utf8(f));
    if (index >= 0) monChampRemplacer->ChoisisElement(index);
}

void FenDictionnairesCocoa::remplaceDansTexteur()
{
    AgentTexteur* agent = maFenBibliotheque != nullptr ? maFenBibliotheque->DonneTexteur() : nullptr;
    const std::string texte = monChampRemplacer != nullptr ? monChampRemplacer->Texte() : std::string();
    if (agent != nullptr && !texte.empty()) {
        const UniChaine u = U(texte);
        agent->RemplaceMot(u);
        // The length is in UTF-16 units, not in bytes: "été" counts 3, though it takes 5 bytes in
        // UTF-8. It is read from the converted text for that reason.
        agent->SelectionneApresRemplace(static_cast<std::int32_t>(u.Vue().size()));
        agent->FinaliseEdition();
        agent->RendsLaMainAuTexteur(FenModule::kDictionnaires);
    }
    const Prefs* prefs = Prefs::DonneInstance();
    // The window is hidden, not closed, so its works and its history are there at the next
    // consultation.
    if (prefs != nullptr && prefs->fermeSurRemplace != 0 && maFenetre != nullptr) maFenetre->Cache();
}

void FenDictionnairesCocoa::activeBoutonRemplacer(bool oui)
{
    if (monBoutonRemplacer != nullptr) monBoutonRemplacer->MetsActif(oui);
}

// ---- Keys

bool FenDictionnairesCocoa::filtreTouches(const plat::ui::EvenementClavier& e)
{
    using namespace plat::ui;
    // Only these four modifiers are kept, so that any other bit of the event does not spoil the
    // exact comparison with Alt below. The tests go from the history keys to the shown tab's key
    // equivalents and last to typing in an article; true means that the key has been used.
    const unsigned mods = e.modificateurs & (kModMajuscule | kModControle | kModOption | kModCommande);
    // Alt+Left and Alt+Right walk the history (Control+Left moves by word).
    if (mods == kModOption && (e.caracteres == kToucheGauche || e.caracteres == kToucheDroite)) {
        cmdNaviguerBouton(e.caracteres == kToucheGauche);
        return true;
    }
    // A key equivalent goes to the shown tab's views, which answer it
    // themselves (the article view and the thumbnails page offer the
    // visual module's switch; the plate page does not).
    if ((mods & kModCommande) != 0 && maPile != nullptr)
        if (OngletOuvrage* onglet = maPile->ongletChoisi(); onglet != nullptr && onglet->performKeyEquivalent(e))
            return true;
    // Keys typed in an article go to the search; its moving keys stay.
    if (maFenetre != nullptr && dynamic_cast<plat::web::VueWeb*>(maFenetre->PremierRepondeur()) != nullptr)
        return noResponderFor(e);
    return false;
}

bool FenDictionnairesCocoa::noResponderFor(const plat::ui::EvenementClavier& e)
{
    using namespace plat::ui;
    // A view that does not use the key may send it back here while it is being handed over. The
    // flag makes such an inner call answer false at once instead of going round without end.
    static bool renvoi = false;
    if (renvoi || maFenetre == nullptr) return false;
    // Commands and Return are no text for the search field and are given back to the window.
    if ((e.modificateurs & kModCommande) != 0 || e.caracteres == "\r" || e.caracteres == "Return") return false;
    static const char* const kDeplacements[] = {kToucheHaut, kToucheBas, kToucheDebut,
                                                kToucheFin,  "Page_Up",  "Page_Down"};
    for (const char* t : kDeplacements)
        if (e.caracteres == t) {
            // A moving key is meant for the article: the tab's own view takes the focus first and
            // then gets the key, and its answer is passed on.
            premierRepondeurDeOnglet();
            Vue* v = maFenetre->PremierRepondeur();
            if (v == nullptr) return false;
            renvoi = true;
            const bool pris = v->Touche(e.caracteres);
            renvoi = false;
            return pris;
        }
    // At most four bytes, the longest UTF-8 character, starting at 0x20 or above: "é" with its two
    // bytes passes, "Page_Up" and the control characters do not. The cast is needed where char is
    // signed, as the first byte of an accented letter would be negative and fail the test.
    const bool imprimable =
        !e.caracteres.empty() && static_cast<unsigned char>(e.caracteres[0]) >= 0x20 && e.caracteres.size() <= 4;
    // A toolbar of labels only shows no search field: the sheet takes the
    // key.
    if (barreTexteSeul()) {
        if (!commenceFeuilletRecherche()) return false;
        if (imprimable) monVedetteFeuillet->tapeTexte(e.caracteres);
        return true;
    }
    if (monVedette == nullptr) return false;
    // Any key that gets this far moves the focus to the search field, but only a printable one is
    // typed there.
    maFenetre->PrendsPremierRepondeur(monVedette);
    // A printable key types into the search field.
    if (imprimable) monVedette->tapeTexte(e.caracteres);
    return true;
}

bool FenDictionnairesCocoa::testeBasculeModuleVisuel(const plat::ui::EvenementClavier& e)
{
    using namespace plat::ui;
    const unsigned voulus = kModCommande | kModOption | kModMajuscule;
    // The three modifiers must be down together, and others may be too. Both cases of the letter
    // are accepted, because Shift is among the keys held.
    if ((e.modificateurs & voulus) != voulus || (e.caracteres != "v" && e.caracteres != "V")) return false;
    // The module switched, its data read again under the new switch (their
    // alerts shown again where they call for them), then the window shows
    // the works as they now are.
    ModuleVisuelAbsent() = !ModuleVisuelAbsent();
    panorel::RechargeDonneesPanorel();
    if (maFenBibliotheque != nullptr) maFenBibliotheque->AppliqueReglages();
    return true;
}

bool& FenDictionnairesCocoa::ModuleVisuelAbsent()
{
    // A reference to the data module's own switch, so writing through it changes the setting for
    // the whole process, not for this window only.
    return panorel::ModuleForceAbsent;
}

bool FenDictionnairesCocoa::validateMenuItem(plat::ui::ElementMenu& element)
{
    CtrlEtats* h = historique();
    switch (element.Tag()) {
        case kTagPrecedent: return h != nullptr && h->PeutReculer();
        case kTagSuivant: return h != nullptr && h->DonneIndexEtatCourant() + 1 < h->DonneNbEtats();
        case kTagColler: return plat::ui::PressePapiers::General().Chaine().has_value();
        // An item whose tag is not one of these stays enabled.
        default: return true;
    }
}

bool FenDictionnairesCocoa::validateMenuItem(const std::string& action, plat::ui::ElementMenu& element)
{
    OngletOuvrage* onglet = maPile != nullptr ? maPile->ongletChoisi() : nullptr;
    if (action == "print:" || action == "runPageLayout:") {
        // The shown tab decides when it has an opinion; with no answer from it, a result or a note
        // to print is enough.
        if (onglet != nullptr)
            if (std::optional<bool> r = onglet->valideImpression(&element, {})) return *r;
        return impressionEstActive();
    }
    if (action == "actionPanneauRecherche:") return peutChercher();
    if (action == "choisirMotHasard:") {
        element.MetsCoche(element.Tag() == monTypeMotHasard);
        return true;
    }
    if (action == "masquerOuDevoilerTout:") {
        bool ouvert = false;
        // The item is off for a tab that has nothing to unfold. Otherwise its title names what the
        // next click will do, so it depends on whether the tab is unfolded now.
        if (onglet == nullptr || !onglet->devoileurActif(&ouvert)) return false;
        element.MetsTitre(ouvert ? "Masquer tout" : "Dévoiler tout");
        return true;
    }
    return validateMenuItem(element);
}

bool FenDictionnairesCocoa::masquerOuDevoilerTout()
{
    OngletOuvrage* onglet = maPile != nullptr ? maPile->ongletChoisi() : nullptr;
    return onglet != nullptr && onglet->basculeDevoileur();
}

bool FenDictionnairesCocoa::uneNoteEstAffichee()
{
    return monCtrlBibliotheque != nullptr && monCtrlBibliotheque->DonneNote().DonneNombreNotes() != 0;
}

plat::ui::TexteAttribue FenDictionnairesCocoa::notePourImpression()
{
    if (monCtrlBibliotheque == nullptr) return {};
    return NotePourImpression(Utf8(monCtrlBibliotheque->DonneNote().DonneNote()));
}

plat::ui::TexteAttribue FenDictionnairesCocoa::NotePourImpression(const std::string& html)
{
    // Searched in an ASCII-lowered copy: the offsets are the text's own.
    std::string bas = html;
    for (char& c : bas)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    static constexpr std::string_view kDebut = "<zonenote", kFin = "</zonenote>";
    std::string extrait = html;
    // The extract runs from the first opening mark to the end of the last closing one: an opening
    // at 1 and a closing mark of 11 characters at 12 give 22 characters from 1. When a mark is
    // missing, or the closing one comes before the opening, the whole text is converted.
    if (const size_t debut = bas.find(kDebut); debut != std::string::npos)
        if (const size_t fin = bas.rfind(kFin); fin != std::string::npos && fin >= debut + kDebut.size())
            extrait = html.substr(debut, fin + kFin.size() - debut);
    plat::ui::TexteAttribue texte = TexteAttribueDeHTML(extrait, 0, 0);
    changeFontFace(texte, kNomPoliceSysteme, 8);
    return texte;
}

plat::ui::TexteAttribue FenDictionnairesCocoa::titrePourTypeDictionnaire(int type, const std::u16string& mot)
{
    if (monCtrlBibliotheque == nullptr) return {};
    CtrlOuvragesDictionnaires& ouvrages = monCtrlBibliotheque->DonneOuvrages();
    // Type 0 stands for the active work, as it does in a consultation.
    const auto t = type == 0 ? ouvrages.DonneTypeOuvrageActif() : static_cast<TexoDefs::eTypeDictionnaire>(type);
    const UniChaine titre = ouvrages.DonneTexteResultatOuvrage(
        t, UniChaine(reinterpret_cast<const UniChar*>(mot.data()), static_cast<int>(mot.size())));
    return AttrStringPourHTMLMenuItemRapide(Utf8(titre), 0, 0);
}

void FenDictionnairesCocoa::ajouteItemsMenuCtxlWebView(plat::web::ElementsMenuWeb& elements, plat::web::VueWeb&)
{
    if (monMenuCtxlWebView == nullptr) return;
    // Each context menu gets copies, because the list owns the items put into it, while the
    // originals must remain for the next menu.
    for (const auto& e : monMenuCtxlWebView->Elements()) {
        auto copie = std::make_unique<plat::ui::ElementMenu>();
        CopieElementMenu(*e, *copie);
        elements.push_back(std::move(copie));
    }
}

void FenDictionnairesCocoa::dessineEnTeteImpression(plat::ui::ContexteDessin& c, const plat::ui::Rect& r,
                                                    const std::string& titre)
{
    UtilitairesImpression::dessineEnTeteDansLeRect(c, r, titre, false);
}

void FenDictionnairesCocoa::dessineNoteImpression(plat::ui::ContexteDessin& c, const plat::ui::TexteAttribue& note,
                                                  const plat::ui::Rect& r)
{
    UtilitairesImpression::dessineNote(c, note, r, false);
}

void FenDictionnairesCocoa::dessinePiedImpression(plat::ui::ContexteDessin& c, const plat::ui::Rect& r,
                                                  bool cacheCopyright)
{
    UtilitairesImpression::dessinePiedDePageDansLeRect(c, r, false, cacheCopyright);
}

// A tab with its own find client is used directly; a tab that only offers a web view gets a client
// made here for that view. With neither, the panel forgets the client made here, but a client that
// something else gave it is left in place.
void FenDictionnairesCocoa::reinitialisePanneauRecherche(OngletOuvrage* onglet)
{
    monItemPourRecherche = onglet;
    auto* vue = dynamic_cast<plat::web::VueWeb*>(onglet != nullptr ? onglet->clientRecherche() : nullptr);
    DPanneauRecherche& panneau = DPanneauRecherche::panneauRecherche();
    if (ClientRecherche* propre = onglet != nullptr ? onglet->clientPanneauRecherche() : nullptr; propre != nullptr) {
        monClientRecherche.reset();
        panneau.initialisePourClient(propre);
        return;
    }
    if (vue == nullptr) {
        if (monClientRecherche != nullptr && panneau.DonneClient() == monClientRecherche.get())
            panneau.initialisePourClient(nullptr);
        monClientRecherche.reset();
        return;
    }
    auto client = std::make_unique<ClientRechercheWeb>(*vue);
    // The panel takes the new client before the assignment below frees the old one, so it is not
    // left pointing to a freed client in between.
    panneau.initialisePourClient(client.get());
    monClientRecherche = std::move(client);
}

void FenDictionnairesCocoa::actionPanneauRecherche(long tag)
{
    // The shown tab may have changed since the panel was last set, so its client is renewed before
    // the command runs.
    reinitialisePanneauRecherche(maPile != nullptr ? maPile->ongletChoisi() : nullptr);
    DPanneauRecherche::panneauRecherche().actionPanneauRecherche(DPanneauRecherche::Expediteur{tag, false, false});
}

bool FenDictionnairesCocoa::peutChercher()
{
    // Answers for the tab last given to reinitialisePanneauRecherche, which happens when the
    // window takes the keyboard and at each find command.
    return monItemPourRecherche != nullptr && monItemPourRecherche->clientRecherche() != nullptr;
}

plat::ui::Menu* FenDictionnairesCocoa::menuOuvrages()
{
    // The menu is recognised by its title in the application's main menu bar; null when there is
    // none, and the shortcuts are then left alone.
    for (const auto& m : plat::ui::BarreMenus::Principale().Menus())
        if (m != nullptr && m->Titre() == "Ouvrages") return m.get();
    return nullptr;
}

void FenDictionnairesCocoa::windowDidBecomeKey()
{
    if (AppliElvorin* appli = AppliElvorin::DonneInstance(); appli != nullptr && maFenBibliotheque != nullptr)
        appli->ReprendsTexteurDuModule(maFenBibliotheque);
    reinitialisePanneauRecherche(maPile != nullptr ? maPile->ongletChoisi() : nullptr);
    if (plat::ui::Menu* ouvrages = menuOuvrages(); ouvrages != nullptr)
        for (const auto& e : ouvrages->Elements()) {
            const auto* action = std::any_cast<std::string>(&e->ObjetRepresente());
            if (action == nullptr || *action != "cmdNaviguer:") continue;
            // Alt with the arrows is set on these items only while this window has the keyboard.
            // windowDidResignKey removes it, so that in another window these keys do not walk this
            // history.
            e->MetsEquivalentClavier(e->Tag() == kTagPrecedent ? plat::ui::kToucheGauche : plat::ui::kToucheDroite);
            e->MetsModificateursEquivalent(plat::ui::kModOption);
        }
}

void FenDictionnairesCocoa::windowDidResignKey()
{
    // Here the items are found by their key and not by their command, so every item of this menu
    // bound to the left or right arrow loses it.
    if (plat::ui::Menu* ouvrages = menuOuvrages(); ouvrages != nullptr)
        for (const auto& e : ouvrages->Elements())
            if (e->EquivalentClavier() == plat::ui::kToucheGauche ||
                e->EquivalentClavier() == plat::ui::kToucheDroite) {
                e->MetsEquivalentClavier("");
                e->MetsModificateursEquivalent(0);
            }
}

void FenDictionnairesCocoa::runPageLayout()
{
    plat::ui::PanneauMiseEnPage::Montre(plat::ui::InfoImpression::Partagee(), maFenetre.get());
}

void FenDictionnairesCocoa::ajustePoliceCaracteresDictionnaires()
{
    Prefs* prefs = Prefs::DonneInstance();
    if (prefs == nullptr) return;
    const std::string nom = Utf8(prefs->DonneNomPoliceDictionnaires());
    const int taille = prefs->DonneTaillePolice(0);
    plat::web::PreferencesWeb& defs = plat::web::PreferencesWeb::PourIdentifiant(kPreferencesDefinitions);
    if (!nom.empty()) defs.policeStandard = nom;
    defs.policeSansEmpattement = "Lucida Grande";
    // From points to the pixels of web pages, 4/3 of a pixel to the point, in whole numbers: 12
    // gives 16, and 13 gives 17. A size of 0 or less keeps the one in place, as an empty font name
    // does above.
    if (taille > 0) defs.taillePolice = taille * 4 / 3;
    plat::web::PreferencesWeb::Publie(defs);
    plat::web::PreferencesWeb& note = plat::web::PreferencesWeb::PourIdentifiant(kPreferencesNote);
    note.policeSansEmpattement = "Lucida Grande";
    plat::web::PreferencesWeb::Publie(note);
}

bool FenDictionnairesCocoa::print()
{
    OngletOuvrage* onglet = maPile != nullptr ? maPile->ongletChoisi() : nullptr;
    return onglet != nullptr && onglet->imprime();
}

bool FenDictionnairesCocoa::impressionEstActive()
{
    return monCtrlBibliotheque != nullptr && (monCtrlBibliotheque->DonneNbResultats() > 0 || uneNoteEstAffichee());
}

void FenDictionnairesCocoa::rafraichisToi()
{
    // A request made while the display is off is dropped, not put aside: whoever switches it back
    // on has to ask for the redraw, as Consulte and retablisEtat do.
    if (!monAffichageAuto) return;
    ++monNbRafraichissements;
    maListeOuvrages.rafraichisToi();
    if (monCtrlBibliotheque != nullptr) maNote.rafraichisToi(monCtrlBibliotheque->DonneNote());
}

void FenDictionnairesCocoa::metsTitre(const std::string& titre)
{
    if (maFenetre != nullptr) maFenetre->MetsTitre(titre);
}

// ---- Closing

bool FenDictionnairesCocoa::windowShouldClose()
{
    if (maFenetre != nullptr) maFenetre->Cache();
    if (maFenBibliotheque != nullptr) maFenBibliotheque->DetacheTexteur();
    // False refuses the close: the window has only been hidden, and the controllers stay for the
    // next time it is shown.
    return false;
}

void FenDictionnairesCocoa::windowWillClose()
{
    // A real close (by code): the module window goes, and this with it.
    FenBibliotheque* fen = maFenBibliotheque;
    // Cleared first, so that whatever runs during the destruction finds no module window to call.
    maFenBibliotheque = nullptr;
    // The module window owns this controller, so this object is destroyed inside the delete. No
    // member may be touched after it, and it has to stay the last statement.
    delete fen;
}
