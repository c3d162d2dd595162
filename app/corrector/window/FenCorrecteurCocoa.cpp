/*
 * Runs one corrector window: it builds the views, lists, buttons and timers, shows the text the
 * controller sends and hands the writer's edits, clicks and hovers back to the controller. The
 * first call of window() loads everything, and the later methods work on the pointers found then.
 * The text is stored in UTF-8 bytes while positions exchanged with the controller count UTF-16
 * units, so Octet converts between them through a table that the storage observer keeps or drops.
 * An edit goes through shouldChangeTextInRange, then textDidChange, then a timer that ends it once
 * typing pauses. Text awaiting its sentences stays at the end of the view, counted by
 * maLongueurEnAttente, until appendText replaces it or coupeTexte cuts it. Callbacks that could
 * outlive the window test monVivant, and the other timers are cancelled by annuleNotifications.
 */
#include "app/corrector/window/FenCorrecteurCocoa.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <cmath>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/OperationUndo.h"
#include "app/corrector/TraitementMultiple.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/ImagesCorrecteur.h"
#include "app/corrector/window/IndicateurProgres.h"
#include "app/corrector/window/InterfaceCorrecteur.h"
#include "app/corrector/window/OperationUndoObjC.h"
#include "app/corrector/window/PrismeDetectionsView.h"
#include "app/corrector/window/SouligneCocoa.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DGlissiere.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/TexoSliderZoom.h"
#include "app/shell/TextesBulles.h"
#include "controls/FenetreComplements.h"
#include "controls/FonctionsExportees.h"
#include "controls/QCNibHelper.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/ui/BarreMenus.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/Controle.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/NombreSVG.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueTable.h"
#include "settings/FenPreferences.h"
#include "settings/Prefs.h"
#include "settings/PrefsMacCocoa.h"

namespace {

using plat::ui::Couleur;
using plat::ui::Rect;

// Shared by the corrector windows (main thread): the open windows, the
// point where the next one goes, the windows loaded since none was open,
// and the top-left corner a move of the first one chose for the next.
int gNbFenetresOuvertes = 0;
plat::ui::Point gPointCascade{0, 0};
int gNbFenetresChargees = 0;
std::optional<plat::ui::Point> gCoinSuivant;

// Components are 16 bits wide, so 0xFFFF is the highest value and equal components give a grey.
Couleur Qd(std::uint16_t r, std::uint16_t v, std::uint16_t b)
{
    return QDtoNSColor(CouleurQD16{r, v, b});
}

// These constants may be built at program start through a call to QDtoNSColor, so that function
// must not depend on globals that another source file initialises.
const Couleur kGrisClair = Qd(0xCCCC, 0xCCCC, 0xCCCC);
const Couleur kGris = Qd(0xBBBB, 0xBBBB, 0xBBBB);
const Couleur kGrisFonce = Qd(0x4444, 0x4444, 0x4444);
const Couleur kNoir = Qd(0, 0, 0);
const Couleur kOrange = Qd(0xFFFF, 0x8888, 0);
const Couleur kRouge = Qd(0xDEDE, 0, 0);
const Couleur kBleu = Qd(0x3333, 0x3333, 0xFFFF);
const Couleur kVert = Qd(0x2A2A, 0xBFBF, 0x5555);

// Turns seconds into the clock's own unit, dropping what is finer than a tick: 0.2 becomes 200
// milliseconds. Zero is accepted and is used to put work off to a later turn of the event loop.
auto Delai(double secondes)
{
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(secondes));
}

// Smallest rectangle that covers them all. {0, 0, 10, 5} and {4, 5, 20, 5} give right and bottom
// edges of 24 and 10, hence {0, 0, 24, 10}.
Rect Union(const std::vector<Rect>& rects)
{
    // The first rectangle seeds the four edges below, so an empty list has to leave here; it
    // yields a rectangle of zeros.
    if (rects.empty()) return {};
    double x0 = rects[0].x, y0 = rects[0].y, x1 = rects[0].x + rects[0].largeur, y1 = rects[0].y + rects[0].hauteur;
    for (const Rect& r : rects) {
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.largeur);
        y1 = std::max(y1, r.y + r.hauteur);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Shared edges count as inside, so a rectangle contains itself.
bool Contient(const Rect& dehors, const Rect& r)
{
    return r.x >= dehors.x && r.y >= dehors.y && r.x + r.largeur <= dehors.x + dehors.largeur &&
           r.y + r.hauteur <= dehors.y + dehors.hauteur;
}

}  // namespace

// Empties the shared context menu when it holds this window's actions.
void OublieMenuPartageDe(FenCorrecteurCocoa* fenetre);

// ---- Creation and release

std::unique_ptr<FenCorrecteurCocoa> FenCorrecteurCocoa::initWithControleur(CtrlCorrecteur* ctrl)
{
    // Both registrations precede Charge, which looks the interface up by its name.
    InscritImagesCorrecteur();
    interface_correcteur::Enregistre();
    std::unique_ptr<plat::ui::Fenetre> fenetre = plat::ui::RegistreInterfaces::Charge(interface_correcteur::kNom);
    // A null result tells the caller that there is no window. On success nothing is wired yet:
    // that waits for the first call of window().
    if (fenetre == nullptr) return nullptr;
    return std::unique_ptr<FenCorrecteurCocoa>(new FenCorrecteurCocoa(ctrl, std::move(fenetre)));
}

// Takes ownership of the window but only borrows the controller and the preference values.
FenCorrecteurCocoa::FenCorrecteurCocoa(CtrlCorrecteur* ctrl, std::unique_ptr<plat::ui::Fenetre> fenetre)
    : monCtrlCorr(ctrl), maFenetre(std::move(fenetre))
{
    // The shared preferences window's values, when the window exists.
    try {
        if (FenPreferences* prefs = FenPreferences::donneFenPartageeSiExiste(); prefs != nullptr)
            monCtrlPrefs = &prefs->valeursUsagers();
    } catch (...) {
        // Without preference values the window still works: bindControle and
        // observeValueForKeyPath return at once on a null pointer.
        monCtrlPrefs = nullptr;
    }
}

// The flag falls first so that a callback set off by the steps below sees a dead window and
// returns. The hooks are then removed while the members they reach still exist, since members are
// destroyed after this body.
FenCorrecteurCocoa::~FenCorrecteurCocoa()
{
    *monVivant = false;
    // The batch and edit timers capture this without testing monVivant, so cancelling them here is
    // what keeps them from running on a deleted window.
    annuleNotifications();
    if (maFenetre != nullptr) {
        maFenetre->MetsFiltreTouches(nullptr);
        maFenetre->MetsBarreOutils(nullptr);
        maFenetre->MetsDelegue(nullptr);
        maFenetre->MetsPeutFermer(nullptr);
        maFenetre->MetsQuandFerme(nullptr);
        plat::ui::BarreMenus::Principale().MetsValidateurFenetre(maFenetre.get(), {});
    }
    if (textView_ != nullptr) {
        textView_->MetsDelegue(nullptr);
        textView_->MetsDelegueCorr(nullptr);
        // The undo actions were registered with this window as their target and capture it, so
        // they are taken out by that same target.
        textView_->undoManager().EnleveActionsDe(this);
    }
    // The tooltip may be gone already (the controller frees it first): it
    // is not touched; it sees the panel go through its weak reference.
    monLot.reset();
    OublieMenuPartageDe(this);
    // The toolbar's palette copies may keep the buttons: they act no more.
    maBarre.reset();
    for (plat::ui::Controle* b :
         {static_cast<plat::ui::Controle*>(monBoutonCorriger.get()),
          static_cast<plat::ui::Controle*>(monBoutonIgnorer.get()),
          static_cast<plat::ui::Controle*>(monBoutonAjouter.get()),
          static_cast<plat::ui::Controle*>(monBoutonReglages.get()),
          static_cast<plat::ui::Controle*>(monBoutonDico.get()), static_cast<plat::ui::Controle*>(monBoutonGram.get())})
        if (b != nullptr) b->MetsAction({});
    for (const auto& b : {monBoutonCorriger, monBoutonIgnorer, monBoutonReglages, monBoutonDico, monBoutonGram})
        if (b) b->setToolbarItem(nullptr);
    if (monBoutonAjouter) monBoutonAjouter->setToolbarItem(nullptr);
    if (monSliderZoom) monSliderZoom->SetAction({});
}

plat::ui::Fenetre* FenCorrecteurCocoa::window()
{
    // The flag is set before loading, so a call of window() made during the load gets the window
    // back instead of loading it twice. awakeFromNib comes first because windowDidLoad empties the
    // editor, which needs the text view.
    if (!estChargee) {
        estChargee = true;
        awakeFromNib();
        windowDidLoad();
    }
    return maFenetre.get();
}

void FenCorrecteurCocoa::awakeFromNib()
{
    // A negative value means that no scroll position is remembered; rafraichisToi restores
    // positions from 0 up.
    maPosDefilement = -1;
    monModeListeDetections = 0;
    plat::ui::Vue& racine = maFenetre->VueContenu();
    // Views are looked up by identifier. A cast to the wrong class leaves a null pointer, which is
    // why the methods test these members before using them.
    auto trouve = [&](const char* id) { return interface_correcteur::Trouve(racine, id); };
    maSplitView = trouve("maSplitView");
    prismeSplit = trouve("prismeSplit");
    corrSplit = trouve("corrSplit");
    dragView = trouve("dragView");
    dragViewCentre = trouve("dragViewCentre");
    monArbrePrisme = trouve("monArbrePrisme");
    titrePrismeView = trouve("titrePrismeView");
    titreArbrePrismeView = trouve("titreArbrePrismeView");
    textView_ = dynamic_cast<TexoCorrTextView*>(trouve("textView"));
    monConteneurDePanneauxGlissants = trouve("monConteneurDePanneauxGlissants");
    monPanneauArborescence = trouve("monPanneauArborescence");
    monPanneauDetails = trouve("monPanneauDetails");
    monPanneauListe = trouve("monPanneauListe");
    fleches = trouve("fleches");
    monBoutonAnaDet = dynamic_cast<plat::ui::Controle*>(trouve("monBoutonAnaDet"));
    monTexteStats = dynamic_cast<plat::ui::Controle*>(trouve("monTexteStats"));
    monProgresCorrAuto = dynamic_cast<IndicateurProgres*>(trouve("monProgresCorrAuto"));
    monDefilement = textView_ != nullptr ? plat::ui::VueDefilement::Englobante(*textView_) : nullptr;

    // The three lists, each from its own file; a list that cannot be loaded
    // is missing and gets no rows.
    interface_correcteur::Enregistre();
    // Loads one list. The last argument is a null pointer that serves only to carry the list's
    // class, from which T is deduced. The view is detached from its loader and given to the panel,
    // which owns it from then on; the returned pointer is borrowed.
    auto charge = [this](const char* nom, std::unique_ptr<QCNibHelper>& nib, auto* type) -> decltype(type) {
        using T = std::remove_pointer_t<decltype(type)>;
        nib = QCNibHelper::initAvecNomNib(nom, nullptr, std::any(this), QCNibHelper::ClasseVue::De<T>(nom));
        if (nib == nullptr || monPanneauListe == nullptr) return nullptr;
        std::unique_ptr<plat::ui::Vue> vue = nib->DetacheVuePrincipale();
        auto* liste = dynamic_cast<T*>(vue.get());
        if (liste == nullptr) return nullptr;
        liste->setFenCorrecteur(this);
        liste->setCtrlCorrecteur(monCtrlCorr);
        const Rect& b = monPanneauListe->Limites();
        // One point higher and two points taller than the panel, so the list passes its top and
        // bottom edges by one: limits {0, 0, 200, 300} give {0, -1, 200, 302}.
        liste->MetsCadre(Rect{b.x, b.y - 1, b.largeur, b.hauteur + 2});
        monPanneauListe->AjouteSousVue(std::move(vue));
        return liste;
    };
    correctionDetectionsView_ = charge(interface_correcteur::kListeCorrections, nibCorrectionDetections,
                                       static_cast<CorrectionDetectionsView*>(nullptr));
    prismeDetectionsView =
        charge(interface_correcteur::kListePrisme, nibPrismeDetections, static_cast<PrismeDetectionsView*>(nullptr));
    prismeDetectionsContexteView = charge(interface_correcteur::kListePrismeContexte, nibPrismeDetectionsContexte,
                                          static_cast<PrismeDetectionsView*>(nullptr));
    // Matches mode 0, set above: the corrections list stays visible and the two prism lists wait
    // for changeDeModeDetections.
    if (prismeDetectionsView != nullptr) prismeDetectionsView->MetsCachee(true);
    if (prismeDetectionsContexteView != nullptr) prismeDetectionsContexteView->MetsCachee(true);

    monTitre = maFenetre->Titre();
    maFenetre->MetsDelegue(this);
    maFenetre->MetsPeutFermer([this] { return windowShouldClose(); });
    maFenetre->MetsQuandFerme([this] { windowWillClose(); });
    // Notification observers are kept as positive numbers and preference observers as negative
    // ones, in the same list. annuleNotifications relies on the sign to know where to unregister
    // each, so a new entry must follow this rule.
    mesObservations.push_back(static_cast<int>(plat::CentreNotifications::ParDefaut().AjouteObservateur(
        plat::ui::Fenetre::kNotificationDevientPrincipale, maFenetre.get(),
        [this](const plat::Notification&) { windowDidBecomeMain(); })));
    mesObservations.push_back(static_cast<int>(plat::CentreNotifications::ParDefaut().AjouteObservateur(
        plat::ui::Fenetre::kNotificationRedimensionnee, maFenetre.get(),
        [this](const plat::Notification&) { windowDidResize(); })));

    // The text: our delegate, the corrector font (number 3 of the
    // settings), an inset of 4 and lines 1.2 high.
    if (textView_ != nullptr) {
        textView_->MetsDelegue(this);
        textView_->MetsDelegueCorr(this);
        textView_->MetsMarge(plat::ui::Taille{4, 4});
        textView_->MetsRiche(true);
        // Observed before windowDidLoad empties the editor, so changes made through the storage
        // from here on keep the byte table and the height flag right.
        ObserveStockage();
        maFenetre->MetsPropriete("texte.marge", "4");
        maFenetre->MetsPropriete("texte.interligne", "1.2");
        if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) {
            maFenetre->MetsPropriete("texte.police", prefs->DonneNomPolice(3).PreteCString(UniChaine::kCodageUTF8));
            maFenetre->MetsPropriete("texte.taille", std::to_string(prefs->DonneTaillePolice(3)));
        }
    }
    // The indicator's container is hidden, not the indicator alone; commenceDetectionsMultiples
    // shows it and FinDuLot hides it again.
    if (monProgresCorrAuto != nullptr && monProgresCorrAuto->SuperVue() != nullptr)
        monProgresCorrAuto->SuperVue()->MetsCachee(true);
    monTexoTooltip = std::make_shared<TexoTooltip>(maFenetre.get(), textView_, [this] { return monCtrlCorr; });
    // The controller's tooltip can be handed over before the window is loaded, when monTexoTooltip
    // is still null. The link is then completed here; otherwise prendsTooltip makes it.
    if (monTooltip != nullptr) monTooltip->MetsTexoTooltip(monTexoTooltip);

    // The buttons and their menus, the toolbar, the arrows, the zoom.
    CreeBoutonsEtMenus();
    // Comes after the buttons are made and before the toolbar is given to the window.
    CreeBarreOutils();
    maFenetre->MetsBarreOutils(maBarre.get());
    // The window's keys, with their modifiers, through its routing.
    maFenetre->MetsFiltreTouches([this](const plat::ui::EvenementClavier& e) {
        sendEvent(e);
        return true;
    });
    // The arrows share one command, which receives the control that was pressed and can tell them
    // apart by it.
    if (fleches != nullptr)
        for (const auto& v : fleches->SousVues())
            if (auto* cellule = dynamic_cast<plat::ui::Controle*>(v.get()); cellule != nullptr)
                cellule->MetsAction([this](plat::ui::Controle& c) { cmdNavDetections(c); });
    if (monBoutonAnaDet != nullptr) {
        monBoutonAnaDet->MetsEquivalentClavier("3");
        monBoutonAnaDet->MetsAction([this](plat::ui::Controle&) { cmdAnalyseDetaillee(); });
    }
    useITunesTexture(*maFenetre);
    CreeZoom();
    // The menu is borrowed from the application, not owned, and a menu already set is kept.
    if (CtrlApp* app = CtrlApp::DonneInstance(); app != nullptr && monMenuCorrecteur == nullptr)
        monMenuCorrecteur = app->Menus().menuCorrecteur.get();
    // The context menus this window pops up are validated here when they
    // open.
    if (maFenetre != nullptr)
        plat::ui::BarreMenus::Principale().MetsValidateurFenetre(
            maFenetre.get(), [this](plat::ui::ElementMenu& e, plat::ui::Menu& m) { return validateMenuItem(e, &m); });
    // Run last, once the buttons, the toolbar and the menus exist.
    valideBarreOutils();
}

void FenCorrecteurCocoa::CreeZoom()
{
    monSliderZoom = TexoSliderZoom::Cree();
    if (!monSliderZoom || monSliderZoom->View() == nullptr) {
        monSliderZoom.reset();
        return;
    }
    // A weak copy is captured so that the slider's action can tell whether the window is gone,
    // even if the slider itself is kept alive elsewhere.
    std::weak_ptr<bool> vivant = monVivant;
    monSliderZoom->SetAction([this, vivant](TexoSliderZoom&) {
        if (vivant.expired() || !*vivant.lock()) return;
        changerTaille();
    });
    if (DGlissiere* g = monSliderZoom->Slider(); g != nullptr)
        g->MetsAideAccessibilite(DonneTexteBulle(3).PreteCString(UniChaine::kCodageUTF8));
    // The slider's view goes to the window's bottom bar, 20 points from its
    // left edge.
    if (std::unique_ptr<plat::ui::Vue> vue = monSliderZoom->View()->RetireDeSuperVue())
        placeViewDansPiedVoisin(*maFenetre, std::move(vue), 20, nullptr);
}

void FenCorrecteurCocoa::windowDidLoad()
{
    // The frame saved under "Correcteur".
    maFenetre->MetsPropriete("cadre.nomSauvegarde", "Correcteur");
    // Each new window opens at the shared cascade point, which moves on;
    // after a move of the first window, at the corner that move chose.
    const Rect c = maFenetre->Cadre();
    // The stored point is a top-left corner while a frame starts at its bottom-left, hence the
    // subtraction of the height: corner (121, 677) with a height of 600 gives an origin of (121,
    // 77).
    if (gCoinSuivant) {
        maFenetre->MetsCadre(Rect{gCoinSuivant->x, gCoinSuivant->y - c.hauteur, c.largeur, c.hauteur});
        gPointCascade = plat::ui::Point{gCoinSuivant->x, gCoinSuivant->y - c.hauteur};
        // The corner serves once. Later windows go on from the cascade point just set, 20 points
        // further on both axes.
        gCoinSuivant.reset();
    } else {
        // From the initial point (0, 0) the first window opens at (20, 20), the second at (40,
        // 40).
        maFenetre->MetsCadre(Rect{gPointCascade.x + 20, gPointCascade.y + 20, c.largeur, c.hauteur});
        gPointCascade = plat::ui::Point{gPointCascade.x + 20, gPointCascade.y + 20};
    }
    // The first counter falls as windows close; the second keeps counting until the last one
    // closes, and windowDidMove depends on that difference.
    ++gNbFenetresOuvertes;
    ++gNbFenetresChargees;
    estOuverte = true;
    videEditeur();
    MetsEnPlaceArbrePrismes();
    RestaureZoom();
}

void FenCorrecteurCocoa::windowDidMove()
{
    // Only a window that is alone since none was open may choose the next corner. Once a second
    // one has been loaded, moves count for nothing until all are closed, even if one window
    // remains.
    if (gNbFenetresChargees != 1) return;
    const Rect c = maFenetre->Cadre();
    // 21 points to the right and 23 down, y growing upward. A frame {100, 100, 800, 600} becomes
    // {121, 77, 800, 600}, whose top-left corner is (121, 677).
    const Rect decale{c.x + 21, c.y - 23, c.largeur, c.hauteur};
    gCoinSuivant = plat::ui::Point{decale.x, decale.y + decale.hauteur};
}

// Positions received here are bytes: where the change starts, how many bytes it removed and how
// many it put in. The height is marked stale on each change; the byte table is extended or
// dropped.
void FenCorrecteurCocoa::ObserveStockage()
{
    std::weak_ptr<bool> vivant = monVivant;
    textView_->Stockage().AjouteObservateur([this, vivant](long debut, long avant, long apres) {
        if (vivant.expired() || !*vivant.lock()) return;
        maHauteurAJour = false;
        // A table already stale will be rebuilt whole by Octet, so there is nothing to extend.
        if (!mesOctetsAJour) return;
        const std::string& t = textView_->Stockage().Texte();
        // An append adds its units' bytes; any other edit rebuilds them,
        // even one that keeps the bytes' count («10 pm» and «22 h» with a
        // no-break space both take 5 bytes, not the same characters).
        const long ancienneTaille = static_cast<long>(t.size()) - (apres - avant);
        // The size before the change is worked out from the size after it. With 8 bytes now, 0
        // removed and 3 added, the old size was 5; a change starting at 5 is therefore an append,
        // and the entries before it still hold.
        if (avant == 0 && debut == ancienneTaille) {
            for (long i = debut; i < static_cast<long>(t.size()); ++i) {
                const auto c = static_cast<unsigned char>(t[static_cast<std::size_t>(i)]);
                // Bytes of the form 10xxxxxx continue a character and start no unit. The test and
                // the doubled entry below must stay the same as in Octet, or the table would
                // depend on how the text arrived.
                if ((c & 0xC0) == 0x80) continue;
                mesOctets.push_back(i);
                if ((c & 0xF8) == 0xF0) mesOctets.push_back(i);
            }
        } else {
            mesOctetsAJour = false;
        }
    });
}

void FenCorrecteurCocoa::close()
{
    annuleNotifications();
    if (maFenetre != nullptr && maFenetre->EstVisible()) {
        // The question hook is removed first so that closing from here does not go through
        // windowShouldClose, which would schedule another call of FermeCorrecteur.
        maFenetre->MetsPeutFermer(nullptr);
        maFenetre->Ferme();
    }
    // A window never shown closes too.
    windowWillClose();
}

// Gives the control the preference's present value and follows its changes. The control may be
// null, in which case the key is only observed. A control passed here must live until
// annuleNotifications, since the callback keeps its plain pointer.
void FenCorrecteurCocoa::bindControle(plat::ui::Controle* controle, const std::string& cle, bool observe)
{
    if (monCtrlPrefs == nullptr) return;
    if (controle != nullptr)
        if (const plat::ValeurPref* v = monCtrlPrefs->Donne(cle); v != nullptr)
            controle->MetsValeur(static_cast<double>(monCtrlPrefs->DonneEntier(cle)));
    std::weak_ptr<bool> vivant = monVivant;
    // Stored negated, as a preference observation; see the sign test in annuleNotifications.
    mesObservations.push_back(
        -monCtrlPrefs->Observe(cle, [this, vivant, controle, observe](const std::string& k, const plat::ValeurPref&) {
            if (vivant.expired() || !*vivant.lock()) return;
            if (controle != nullptr) controle->MetsValeur(static_cast<double>(monCtrlPrefs->DonneEntier(k)));
            if (observe) observeValueForKeyPath(k);
        }));
    if (observe) mesClesPrefsObservees.push_back(cle);
}

void FenCorrecteurCocoa::observeValueForKeyPath(const std::string& cle, bool duControleurReglages)
{
    if (monCtrlPrefs == nullptr) return;
    Prefs* reglages = Prefs::DonneInstance();
    // Copied before the update below, because the settings object is changed in place and the old
    // values would otherwise be lost to the comparison.
    const _ReglagesPrisme avant = reglages != nullptr ? reglages->mesReglagesPrisme : _ReglagesPrisme{};
    if (auto* prefs = dynamic_cast<PrefsMacCocoa*>(reglages); prefs != nullptr && duControleurReglages)
        prefs->MetsAJourReglageDeControleur(*monCtrlPrefs, cle);
    bool repetitions = false;
    // rfind with position 0 tests whether the key begins with that prefix. The controller is told
    // when the prism settings really differ, so writing the same value again sets off no new work.
    if (reglages != nullptr && cle.rfind("reglagesPrisme", 0) == 0 && monCtrlCorr != nullptr &&
        Prefs::ReglagesPrismeDifferent(avant, reglages->mesReglagesPrisme, repetitions))
        monCtrlCorr->ReglagesPrismeOntChange();
}

// Cancels the timers, then the observers. It can run several times for one window, from close,
// windowShouldClose and the destructor: the zeroed identifiers and the emptied list make the later
// calls harmless.
void FenCorrecteurCocoa::annuleNotifications()
{
    plat::ui::Minuteur& minuteur = plat::ui::Minuteur::Installe();
    for (plat::ui::Minuteur::Id* id :
         {&monMinuteurEdition, &monMinuteurLot, &monMinuteurFermeture, &monMinuteurSurvol, &monMinuteurCacheTooltip}) {
        // Zero stands for no timer pending, which is why the callbacks reset their own identifier
        // when they run.
        if (*id != 0) minuteur.Annule(*id);
        *id = 0;
    }
    for (int id : mesObservations) {
        if (id > 0)
            plat::CentreNotifications::ParDefaut().RetireObservateur(
                static_cast<plat::CentreNotifications::IdObservateur>(id));
        else if (monCtrlPrefs != nullptr)
            monCtrlPrefs->ArreteObservation(-id);
    }
    mesObservations.clear();
}

// ---- Accessors

PrismeDetectionsView* FenCorrecteurCocoa::prismeDetections() const
{
    // Modes other than 2, the corrections mode included, give the ordinary prism list; use
    // detectionsView for the list of the present mode.
    return monModeListeDetections == 2 ? prismeDetectionsContexteView : prismeDetectionsView;
}

DetectionsView* FenCorrecteurCocoa::detectionsView() const
{
    switch (monModeListeDetections) {
        case 0: return correctionDetectionsView_;
        case 1: return prismeDetectionsView;
        case 2: return prismeDetectionsContexteView;
        default: return nullptr;
    }
}

bool FenCorrecteurCocoa::affichageAuto() const
{
    // Any value other than "0" counts as on.
    return maFenetre->Propriete("affichageAuto") != "0";
}

void FenCorrecteurCocoa::setAffichageAuto(bool oui)
{
    maFenetre->MetsPropriete("affichageAuto", oui ? "1" : "0");
}

// True when the controller has its window and allows refreshing. Callers use DonneFenetre()
// without another test after it.
bool FenCorrecteurCocoa::ControleurAffiche() const
{
    return monCtrlCorr != nullptr && monCtrlCorr->DonneFenetre() != nullptr && monCtrlCorr->jePeuxRafraichirFenetre;
}

// ---- Operations called through FenCorrecteur

void FenCorrecteurCocoa::setActifs(std::uint32_t actifs)
{
    // An unchanged set of commands costs no revalidation of the toolbar.
    if (actifs == mesActifs) return;
    mesActifs = actifs;
    ++monNbRevalidations;
    valideBarreOutils();
}

void FenCorrecteurCocoa::setImpressionActive(bool oui)
{
    monImpressionActive = oui;
    maFenetre->MetsPropriete("barreOutils.personnalisable", oui ? "1" : "0");
    ++monNbRevalidations;
    valideBarreOutils();
}

// Shows the list of the given mode and hides the two others. With a mode outside 0 to 2 all three
// are hidden and detectionsView returns null.
void FenCorrecteurCocoa::changeDeModeDetections(int mode)
{
    monModeListeDetections = mode;
    if (correctionDetectionsView_ != nullptr) correctionDetectionsView_->MetsCachee(mode != 0);
    if (prismeDetectionsView != nullptr) prismeDetectionsView->MetsCachee(mode != 1);
    if (prismeDetectionsContexteView != nullptr) prismeDetectionsContexteView->MetsCachee(mode != 2);
}

void FenCorrecteurCocoa::videEditeur()
{
    if (textView_ != nullptr) {
        // Written straight into the storage: emptying the editor is not an edit of the writer's
        // and does not ask shouldChangeTextInRange.
        textView_->Stockage().Remplace(0, static_cast<long>(textView_->Stockage().Texte().size()), std::string());
        textView_->MetsSelection(0, 0);
        maLongueurEnAttente = 0;
        mesOctetsAJour = false;
    }
    setActifs(0);
}

void FenCorrecteurCocoa::prendsPosDefilement()
{
    // Remembered for rafraichisToi, which restores it once the text has been rebuilt.
    maPosDefilement = monDefilement != nullptr ? monDefilement->Position().y : 0;
}

void FenCorrecteurCocoa::afficheTitre(const std::string& titre)
{
    maFenetre->MetsTitre(titre);
}

void FenCorrecteurCocoa::metsTitrePrisme(const std::string& titre)
{
    monEnteteTitrePrisme = titre;
    if (titrePrismeView != nullptr) titrePrismeView->MetsBesoinAffichage();
}

void FenCorrecteurCocoa::afficheStatsLocales(const std::string& texte)
{
    if (monTexteStats != nullptr) monTexteStats->MetsTitre(texte);
}

void FenCorrecteurCocoa::rafraichirAffichage()
{
    if (monPanneauDetailsAffichay) rafraichisPanneauDetails();
}

// Adds a sentence's text, first over the kept text at the end. With 100 units of which 30 wait,
// the sentence starts at 70: 12 units replace 70 to 82 and leave 18 waiting, while 40 units
// replace the last 30 and lengthen the text to 110.
void FenCorrecteurCocoa::appendText(const std::u16string& texte, const Couleur& couleur)
{
    if (textView_ == nullptr) return;
    const std::int32_t total = longueur();
    // The count is brought back within the text before any position is derived from it.
    maLongueurEnAttente = std::clamp(maLongueurEnAttente, 0, total);
    const std::int32_t debut = total - maLongueurEnAttente;
    const auto n = static_cast<std::int32_t>(texte.size());
    const std::int32_t remplaces = std::min(n, maLongueurEnAttente);
    // The sentence shown again over its own kept text only takes its
    // style: the text, the writer's selection and what follows the text's
    // changes (its units' bytes, the toolkit's buffer) stay as they are.
    const bool meme = remplaces > 0 && sousTexte(debut, debut + remplaces) == texte.substr(0, remplaces);
    // The shortcut needs the whole new text to be there already. When the kept text is merely its
    // beginning, the replacement below is still made, and the selection is put back afterwards.
    if (meme && remplaces == n) {
        maLongueurEnAttente -= n;
        MetsCouleurTexte(debut, debut + n, couleur);
        texteAttendRafraichissement = true;
        return;
    }
    const std::int32_t selDebut = textView_->DebutSelection(), selLongueur = textView_->LongueurSelection();
    textView_->replaceCharactersInRange(debut, remplaces, texte);
    maLongueurEnAttente -= remplaces;
    if (meme) textView_->MetsSelection(selDebut, selLongueur);
    MetsCouleurTexte(debut, debut + n, couleur);
    // The view is told of the change later, by rafraichisTexte, so several sentences can be added
    // for one refresh.
    texteAttendRafraichissement = true;
}

// Declares everything from this position to the end as waiting: with 100 units and a start of 70,
// 30 wait. The text stays on screen but loses its underlines and highlights, which belong to the
// former analysis.
void FenCorrecteurCocoa::gardeTexteEnAttente(std::int32_t debut)
{
    if (textView_ == nullptr) return;
    const std::int32_t total = longueur();
    const std::int32_t de = std::clamp(debut, 0, total);
    RetireAttributsTemporaires(de, total);
    maLongueurEnAttente = total - de;
}

void FenCorrecteurCocoa::oteTexteEnAttente()
{
    if (maLongueurEnAttente <= 0 || textView_ == nullptr) {
        maLongueurEnAttente = 0;
        return;
    }
    // What still waits was not claimed by any new sentence, so it is cut from the end.
    coupeTexte(longueur() - maLongueurEnAttente);
}

void FenCorrecteurCocoa::coupeTexte(std::int32_t debut)
{
    if (textView_ == nullptr) return;
    const std::int32_t total = longueur();
    // With 100 units of which 30 wait, the waiting part starts at 70. A cut at 80 leaves 10 of
    // them waiting; a cut at 60 gives -10, clamped to 0.
    const std::int32_t de = std::clamp(debut, 0, total);
    // What is kept before the cut stays kept.
    maLongueurEnAttente = std::clamp(de - (total - maLongueurEnAttente), 0, de);
    // Done before the replacement, while the range still exists in the storage.
    RetireAttributsTemporaires(de, total);
    textView_->replaceCharactersInRange(de, total - de, std::u16string());
}

void FenCorrecteurCocoa::rafraichisTexte(bool force)
{
    if (textView_ == nullptr) return;
    if (texteAttendRafraichissement || force) {
        // Set even when forced, so that a refresh the controller does not allow yet stays owed and
        // is made by a later call.
        texteAttendRafraichissement = true;
        if (monCtrlCorr == nullptr || monCtrlCorr->jePeuxRafraichirFenetre) {
            textView_->didChangeText();
            texteAttendRafraichissement = false;
        }
    }
}

void FenCorrecteurCocoa::rafraichisToi()
{
    // Nothing is refreshed while the controller holds the display back or an edit is still
    // pending; the remembered scroll position is then kept for the next call.
    if ((monCtrlCorr != nullptr && !monCtrlCorr->jePeuxRafraichirFenetre) || estEnAttenteEdition()) return;
    rafraichisTexte(false);
    if (maPosDefilement >= 0 && monDefilement != nullptr) {
        // The height must be current before the furthest scroll position is computed from it. A
        // remembered position of 900 in a text 1200 high, seen through 400, is brought back to
        // 800.
        AjusteHauteurTexte();
        const plat::ui::Vue* document = monDefilement->VueDocument();
        const double hauteurDocument = document != nullptr ? document->Cadre().hauteur : 0;
        const double yMax = std::max(0.0, hauteurDocument - monDefilement->TailleClip().hauteur);
        monDefilement->DefileVers(plat::ui::Point{0, std::min(yMax, maPosDefilement)});
        // Used once: later refreshes leave the scrolling to the writer.
        maPosDefilement = -1;
    }
    setAffichageAuto(true);
}

void FenCorrecteurCocoa::scrolleJusqua(std::int32_t debut, std::int32_t longueurRange, bool auMilieu)
{
    AjusteHauteurTexte();
    // An empty range has no width to show, so one character stands for it: the one that follows,
    // or the last one at the end of the text. In a text of 50 units, position 50 becomes 49. In an
    // empty text it becomes -1, which Octet takes as 0.
    if (longueurRange == 0) {
        longueurRange = 1;
        if (debut == longueur()) --debut;
    }
    Rect r = rectPourRange(debut, longueurRange);
    // Two points of air above and below the line.
    r.y -= 2;
    r.hauteur += 4;
    const Rect visible = rectVisible();
    if (Contient(visible, r)) return;
    if (auMilieu) {
        // Growing the rectangle on both sides brings the line away from the edge. With 400 points
        // visible and a line of 20, the margin is 140 and a rectangle 300 high is brought into
        // view.
        const double marge = 0.4 * visible.hauteur - r.hauteur;
        r.y -= marge;
        r.hauteur += 2 * marge;
    }
    if (monDefilement != nullptr) monDefilement->RendVisible(r);
}

void FenCorrecteurCocoa::AfficheProgression(TraitementMultiple* lot)
{
    if (monProgresCorrAuto != nullptr) {
        // A percentage: 3 done out of 12 shows 25. A null batch or a total of 0 shows 0 and avoids
        // the division.
        monProgresCorrAuto->MetsValeur(
            lot != nullptr && lot->monTotal > 0 ? static_cast<double>(lot->mesFaits) * 100.0 / lot->monTotal : 0.0);
        monProgresCorrAuto->Affiche();
    }
    if (monModeListeDetections == 0 && correctionDetectionsView_ != nullptr)
        correctionDetectionsView_->rafraichisTable();
}

void FenCorrecteurCocoa::commenceDetectionsMultiples(TraitementMultiple* lot)
{
    // The window owns the batch from here and frees the previous one if there was any.
    monLot.reset(lot);
    if (monTexteStats != nullptr) monTexteStats->MetsCachee(true);
    if (monProgresCorrAuto != nullptr && monProgresCorrAuto->SuperVue() != nullptr)
        monProgresCorrAuto->SuperVue()->MetsCachee(false);
    AfficheProgression(lot);
    if (monMinuteurLot != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurLot);
    // The first step waits for a later turn of the event loop, so the progress indicator can
    // appear before the work starts.
    monMinuteurLot = plat::ui::Minuteur::Installe().Programme(Delai(0), [this] { traiteDetections(); });
}

void FenCorrecteurCocoa::traiteDetections()
{
    // This timer has just fired, so its identifier must no longer be cancelled.
    monMinuteurLot = 0;
    if (monLot == nullptr) return;
    // A true result means that work remains. Scheduling another turn rather than looping lets the
    // window handle events between two steps; false, or no controller, ends the batch.
    if (monCtrlCorr != nullptr && monCtrlCorr->TraiteLotDetections(monLot.get())) {
        AfficheProgression(monLot.get());
        monMinuteurLot = plat::ui::Minuteur::Installe().Programme(Delai(0), [this] { traiteDetections(); });
        return;
    }
    FinDuLot();
}

void FenCorrecteurCocoa::FinDuLot()
{
    // Taken out of the member first: while the controller finishes, the window no longer has a
    // batch, yet the object lives until the controller is done with it.
    std::unique_ptr<TraitementMultiple> lot = std::move(monLot);
    if (monCtrlCorr != nullptr) monCtrlCorr->TermineLotDetections(lot.get());
    lot.reset();
    if (monProgresCorrAuto != nullptr && monProgresCorrAuto->SuperVue() != nullptr)
        monProgresCorrAuto->SuperVue()->MetsCachee(true);
    if (monTexteStats != nullptr) monTexteStats->MetsCachee(false);
}

// ---- The text

std::int32_t FenCorrecteurCocoa::longueur() const
{
    if (textView_ == nullptr) return 0;
    // Called for its effect, which is to bring the table up to date. The table has one entry a
    // UTF-16 unit, so its size is the length.
    Octet(0);
    return static_cast<std::int32_t>(mesOctets.size());
}

// Byte offset of a UTF-16 unit. For "aé😀b" the table is 0, 1, 3, 3, 7: the emoji takes four bytes
// and two units, both pointing at its first byte. Unit 4 is then byte 7, and unit 5, past the end,
// gives the size, 8.
long FenCorrecteurCocoa::Octet(std::int32_t unite) const
{
    if (textView_ == nullptr) return 0;
    const std::string& t = textView_->Stockage().Texte();
    if (!mesOctetsAJour) {
        mesOctets.clear();
        for (long i = 0; i < static_cast<long>(t.size()); ++i) {
            const auto c = static_cast<unsigned char>(t[static_cast<std::size_t>(i)]);
            if ((c & 0xC0) == 0x80) continue;
            mesOctets.push_back(i);
            // A character beyond the basic plane takes two units.
            if ((c & 0xF8) == 0xF0) mesOctets.push_back(i);
        }
        mesOctetsAJour = true;
    }
    // Out-of-range units are clamped rather than refused: zero and below give the start, the
    // length and beyond give the end. Callers can therefore pass the end of a range as it is.
    if (unite <= 0) return 0;
    if (static_cast<std::size_t>(unite) >= mesOctets.size()) return static_cast<long>(t.size());
    return mesOctets[static_cast<std::size_t>(unite)];
}

// Both halves of a two-unit character share one byte offset. A range that ends between them leaves
// the character out, and one that starts between them takes it whole, so the result may not have
// exactly fin - debut units.
std::u16string FenCorrecteurCocoa::sousTexte(std::int32_t debut, std::int32_t fin) const
{
    if (textView_ == nullptr || fin <= debut) return {};
    const long d = Octet(debut);
    const long f = Octet(fin);
    const UniChaine u(
        textView_->Stockage().Texte().substr(static_cast<std::size_t>(d), static_cast<std::size_t>(f - d)),
        UniChaine::kCodageUTF8);
    return std::u16string(u.Vue());
}

std::vector<Rect> FenCorrecteurCocoa::rectArrayForCharacterRange(std::int32_t debut, std::int32_t longueurRange) const
{
    if (textView_ == nullptr) return {};
    const long d = Octet(debut);
    const long f = Octet(debut + longueurRange);
    // One rectangle a line, in the view (the text container's inset added).
    std::vector<Rect> lignes = textView_->RectanglesLignes(d, f - d);
    const plat::ui::Taille marge = textView_->Marge();
    for (Rect& r : lignes) {
        r.x += marge.largeur;
        r.y += marge.hauteur;
    }
    return lignes;
}

// A range over several lines gives one box around them all, wider than the text it holds.
Rect FenCorrecteurCocoa::rectPourRange(std::int32_t debut, std::int32_t longueurRange) const
{
    return Union(rectArrayForCharacterRange(debut, longueurRange));
}

// Recomputes the view's height if the text changed since the last time. It is const because it
// only refreshes derived state, and code that reads scroll geometry calls it first.
void FenCorrecteurCocoa::AjusteHauteurTexte() const
{
    if (maHauteurAJour || textView_ == nullptr) return;
    // Set before the frame changes, so a call that comes back here through MetsCadre ends at once.
    maHauteurAJour = true;
    const double largeur = textView_->Cadre().largeur;
    const plat::ui::Taille marge = textView_->Marge();
    const plat::ui::Taille t = plat::ui::GeometrieTexte::Installee().TailleTexte(
        textView_->Stockage().Texte(), textView_->Police(), largeur - 2 * marge.largeur);
    const double clip = monDefilement != nullptr ? monDefilement->TailleClip().hauteur : 0;
    const Rect& c = textView_->Cadre();
    // The view is at least as high as the visible area. Text 120 high with margins of 4 needs 128;
    // in an area of 400 the view gets 400.
    textView_->MetsCadre(Rect{c.x, c.y, c.largeur, std::max(clip, t.hauteur + 2 * marge.hauteur)});
}

Rect FenCorrecteurCocoa::rectVisible() const
{
    AjusteHauteurTexte();
    return monDefilement != nullptr ? monDefilement->RectVisible() : Rect{};
}

void FenCorrecteurCocoa::MetsAttributTemporaire(std::int32_t debut, std::int32_t fin, const char* cle,
                                                const std::string& valeur)
{
    if (textView_ == nullptr || fin <= debut) return;
    const long d = Octet(debut);
    // The storage expects a start and a length in bytes, hence the difference of two offsets
    // rather than the count of units.
    textView_->Stockage().MetsAttributTemporaire(d, Octet(fin) - d, cle, valeur);
}

void FenCorrecteurCocoa::RetireAttributTemporaire(std::int32_t debut, std::int32_t fin, const char* cle)
{
    if (textView_ == nullptr || fin <= debut) return;
    const long d = Octet(debut);
    textView_->Stockage().RetireAttributsTemporaires(cle, d, Octet(fin) - d);
}

void FenCorrecteurCocoa::RetireAttributsTemporaires(std::int32_t debut, std::int32_t fin)
{
    if (textView_ == nullptr || fin <= debut) return;
    // These keys cover what donneAttributsSouligne can set, plus the highlight's background. A new
    // temporary attribute must be added here, or it would survive gardeTexteEnAttente and
    // coupeTexte.
    for (const char* cle : {kAttributObjetSouligne, kAttributSoulignement, kAttributCouleurSoulignement,
                            kAttributStyleSouligne, kAttributFond})
        RetireAttributTemporaire(debut, fin, cle);
}

// Unlike the underlines, this is a lasting attribute of the text. The mask names the foreground
// alone, so the other attributes of the range are kept.
void FenCorrecteurCocoa::MetsCouleurTexte(std::int32_t debut, std::int32_t fin, const Couleur& couleur)
{
    if (textView_ == nullptr || fin <= debut) return;
    plat::ui::AttributsTexte a;
    a.premierPlan = couleur;
    const long d = Octet(debut);
    textView_->Stockage().AjouteAttributs(d, Octet(fin) - d, a, plat::ui::AttributPremierPlan);
}

std::optional<Couleur> FenCorrecteurCocoa::CouleurTexteA(std::int32_t position) const
{
    // A position outside the text, its very end included, has no character and so no colour.
    if (textView_ == nullptr || position < 0 || position >= longueur()) return std::nullopt;
    return textView_->Stockage().AttributsA(Octet(position)).Attributs().premierPlan;
}

// Written as red, green, blue, alpha, separated by commas. The three colours go to a scale of
// 65535, so 0.8 gives 52428; alpha keeps its own scale.
std::string FenCorrecteurCocoa::Ecris(const Couleur& c)
{
    auto composante = [](double v) { return std::to_string(static_cast<long>(std::lround(v * 65535.0))); };
    return composante(c.rouge) + "," + composante(c.vert) + "," + composante(c.bleu) + "," +
           plat::ui::NombreSVG(c.alpha);
}

// Chooses the style and colour of an underline from its kind, its state and its accent, and
// returns them as text attributes. A null record gives an empty list.
std::vector<std::pair<std::string, std::string>> FenCorrecteurCocoa::donneAttributsSouligne(
    const SouligneCocoa* souligne)
{
    std::vector<std::pair<std::string, std::string>> attributs;
    if (souligne == nullptr) return attributs;
    const int k = souligne->DonneSorte();
    const int s = souligne->DonneEtat();
    const bool g = souligne->DonneAccent();
    // The lowest bit of the state marks an ignored detection, whatever the other bits: state 3 is
    // ignored, state 2 is not and selects the corrected colour for the last two branches.
    const bool ignore = (s & 1) != 0;
    const Prefs* prefs = Prefs::DonneInstance();
    const Couleur corrige = prefs != nullptr && prefs->couleurSoulignes == 1 ? kBleu : kVert;
    int style = 2;
    Couleur couleur = kRouge;
    int special = 0;
    // The order of the tests matters. Kind 1 comes before the ignored case, so it keeps its own
    // style and turns grey when ignored; the other kinds share one ignored look. The defaults
    // above remain for the kinds that set no style.
    if (k == 1) {
        style = 1;
        couleur = g ? kGrisClair : (ignore ? kGris : kOrange);
        special = 2;
    } else if (ignore) {
        style = 0x101;
        couleur = g ? kGrisFonce : kNoir;
    } else if (k == 3) {
        style = 1;
        couleur = g ? kGris : kOrange;
    } else if (k == 2) {
        style = 1;
        couleur = g ? kGris : kOrange;
        special = 1;
    } else if (k == 4) {
        style = 0x102;
        couleur = g ? kGrisClair : kRouge;
    } else if (k == 5) {
        couleur = g ? kGrisClair : (s == 2 ? corrige : kOrange);
    } else {
        couleur = g ? kGrisClair : (s == 2 ? corrige : kRouge);
    }
    // A sentence being rebuilt or changed since its analysis: half drawn.
    const Affichage* a = souligne->DonneAffichage();
    // The sentence must exist, be displayable and be marked as shown. If one of these fails, the
    // colour drops to half opacity, except for an accented underline, which is grey already.
    const bool aJour = a != nullptr && a->EstAffichable() && (a->mesEtats & Affichage::kAffichee) != 0;
    if (!g && !aJour) couleur = couleur.AvecAlpha(0.5);
    char pointeur[32];
    // The record's address identifies it in the text without keeping it alive, so the attribute
    // has to be removed before the record is freed.
    std::snprintf(pointeur, sizeof pointeur, "%p", static_cast<const void*>(souligne));
    attributs.emplace_back(kAttributObjetSouligne, pointeur);
    attributs.emplace_back(kAttributSoulignement, std::to_string(style));
    attributs.emplace_back(kAttributCouleurSoulignement, Ecris(couleur));
    if (special != 0) attributs.emplace_back(kAttributStyleSouligne, std::to_string(special));
    return attributs;
}

std::optional<Couleur> FenCorrecteurCocoa::couleurParPrisme(std::uint16_t prisme)
{
    struct Entree {
        std::uint16_t prisme;
        int r, v, b;
    };
    static const Entree kTable[] = {{180, 115, 169, 255}, {181, 66, 75, 255},  {182, 255, 64, 64},
                                    {183, 64, 160, 64},   {325, 35, 123, 162}, {326, 195, 50, 175},
                                    {328, 100, 148, 66},  {329, 220, 166, 39}};
    // The table holds components from 0 to 255, brought to the 0 to 1 scale here. A prism that is
    // not listed gives no colour and leaves the choice to the caller.
    for (const Entree& e : kTable)
        if (e.prisme == prisme) return Couleur{e.r / 255.0, e.v / 255.0, e.b / 255.0, 1};
    return std::nullopt;
}

// ---- Undo bridge

void FenCorrecteurCocoa::registerUndo(const std::shared_ptr<OperationUndoObjC>& operation)
{
    if (textView_ == nullptr || operation == nullptr) return;
    std::weak_ptr<bool> vivant = monVivant;
    // The window is the action's target, which lets the destructor remove it. The shared pointer
    // held by the callback keeps the operation alive for as long as the manager keeps the action.
    undoManager().EnregistreAction(this, [this, vivant, operation](plat::GestionnaireAnnulations&) {
        if (vivant.expired() || !*vivant.lock()) return;
        executeUndoRedo(operation);
    });
}

void FenCorrecteurCocoa::executeUndoRedo(const std::shared_ptr<OperationUndoObjC>& operation)
{
    // Tells apresUndoRedo that an operation of the controller's ran, not just a change of the text
    // view's own.
    undoRedoParCtrlCorr = true;
    if (OperationUndo* op = operation->pointerValue(); op != nullptr) op->Execute();
    // The same operation is registered again once it has run, so the opposite command finds it and
    // one object serves both undo and redo.
    registerUndo(operation);
}

void FenCorrecteurCocoa::avantUndoRedo()
{
    // Typing still pending is closed first, so that undoing starts from a text the controller has
    // fully taken in.
    if (monCtrlCorr != nullptr) monCtrlCorr->TermineEditionEnCours();
}

void FenCorrecteurCocoa::apresUndoRedo()
{
    if (monCtrlCorr != nullptr) {
        // The controller has more to restore after one of its own operations. After a plain text
        // change, it is enough to end the edit that the change itself opened.
        if (undoRedoParCtrlCorr)
            monCtrlCorr->ApresUndoRedo();
        else
            monCtrlCorr->TermineEditionEnCours();
    }
    undoRedoParCtrlCorr = false;
}

bool FenCorrecteurCocoa::annule()
{
    // A batch keeps its group open until it ends.
    if (textView_ == nullptr || (monCtrlCorr != nullptr && monCtrlCorr->jeTraiteUnLot)) return false;
    avantUndoRedo();
    // Cleared before the manager runs, since executeUndoRedo may set it during the call, and
    // cleared again below in case nothing was undone.
    undoRedoParCtrlCorr = false;
    const bool fait = undoManager().Annule();
    if (fait) apresUndoRedo();
    undoRedoParCtrlCorr = false;
    return fait;
}

bool FenCorrecteurCocoa::retablit()
{
    if (textView_ == nullptr || (monCtrlCorr != nullptr && monCtrlCorr->jeTraiteUnLot)) return false;
    avantUndoRedo();
    undoRedoParCtrlCorr = false;
    const bool fait = undoManager().Retablit();
    if (fait) apresUndoRedo();
    undoRedoParCtrlCorr = false;
    return fait;
}

// ---- Text view delegate

bool FenCorrecteurCocoa::shouldChangeTextInRange(std::int32_t debut, std::int32_t longueurRange,
                                                 const std::u16string& texte)
{
    // The controller's own replacements pass unasked, and textDidChange ignores them too;
    // otherwise they would come back to it as edits of the writer's.
    if (remplacementParControleur) return true;
    // The text kept waiting for its sentences has no place in the host yet.
    if (maLongueurEnAttente > 0 && debut + longueurRange > longueur() - maLongueurEnAttente) {
        // With 100 units of which 30 wait, the limit is 70: replacing 68 to 72 is refused, while
        // inserting at 70 or replacing 68 to 70 is accepted.
        ++monNbBips;
        return false;
    }
    // A character typed and replaced by another before the change was told
    // is still an insertion there.
    if (monTexteEdition.has_value() && monTexteEdition->size() == 1 && maLongueurEdition == 0 && longueurRange == 1 &&
        debut == monDebutEdition && texte.size() == 1)
        longueurRange = 0;
    // If a character has just been inserted at 10 and is replaced at once, the view asks for the
    // range 10, 1. The controller has not heard of the first character, so it is asked for an
    // insertion at 10 with a length of 0.
    const UniChaine remplacement(reinterpret_cast<const UniChar*>(texte.data()), static_cast<int>(texte.size()));
    if (monCtrlCorr == nullptr || !monCtrlCorr->AccepteModification(debut, debut + longueurRange, remplacement)) {
        ++monNbBips;
        return false;
    }
    // Kept until textDidChange, which reports this range as it was before the change. Nothing is
    // stored for a refused edit.
    monDebutEdition = debut;
    maLongueurEdition = longueurRange;
    monTexteEdition = texte;
    return true;
}

void FenCorrecteurCocoa::textDidChange()
{
    // A change notice with no accepted edit behind it, such as a refresh of the display, has
    // nothing to report.
    if (remplacementParControleur || !monTexteEdition.has_value()) return;
    // Moved out and cleared before the controller is called, so a further notice raised during
    // that call does not apply the same edit twice.
    const std::u16string texte = std::move(*monTexteEdition);
    monTexteEdition.reset();
    if (monCtrlCorr != nullptr)
        monCtrlCorr->AppliqueModification(
            monDebutEdition, monDebutEdition + maLongueurEdition,
            UniChaine(reinterpret_cast<const UniChar*>(texte.data()), static_cast<int>(texte.size())));
    ProgrammeEdition();
}

void FenCorrecteurCocoa::ProgrammeEdition()
{
    plat::ui::Minuteur& minuteur = plat::ui::Minuteur::Installe();
    // Each change pushes the deadline back: the edit ends kDelaiEdition after the last one, not
    // after the first.
    if (monMinuteurEdition != 0) minuteur.Annule(monMinuteurEdition);
    monMinuteurEdition = minuteur.Programme(Delai(kDelaiEdition), [this] {
        monMinuteurEdition = 0;
        editionCallbackTimer();
    });
}

void FenCorrecteurCocoa::editionCallbackTimer()
{
    ++monNbTraitementsEdition;
    if (monCtrlCorr != nullptr) monCtrlCorr->TermineEditionEnCours();
}

// ---- Window delegate

bool FenCorrecteurCocoa::windowShouldClose()
{
    // Must come before the timer below, because it cancels monMinuteurFermeture along with the
    // others.
    annuleNotifications();
    // The controller deletes this window when it closes: on the next turn,
    // once the window's own close is over.
    CtrlCorrecteur* ctrl = monCtrlCorr;
    std::weak_ptr<bool> vivant = monVivant;
    monMinuteurFermeture = plat::ui::Minuteur::Installe().Programme(Delai(0), [this, ctrl, vivant] {
        if (vivant.expired() || !*vivant.lock()) return;
        // Reset before the controller is called, since FermeCorrecteur can delete this window and
        // no member may be touched afterwards. The controller's pointer is a captured copy for the
        // same reason.
        monMinuteurFermeture = 0;
        if (ctrl != nullptr) ctrl->FermeCorrecteur(true);
    });
    return true;
}

void FenCorrecteurCocoa::windowWillClose()
{
    // One closing can come here twice, through the window's hook and through close(); the flag
    // makes it count once.
    if (!estOuverte) return;
    estOuverte = false;
    // When the last open window closes, the cascade starts over and the next window may again
    // choose a corner by being moved.
    if (gNbFenetresOuvertes == 1) {
        gPointCascade = plat::ui::Point{0, 0};
        gNbFenetresChargees = 0;
        gCoinSuivant.reset();
    }
    if (gNbFenetresOuvertes > 0) --gNbFenetresOuvertes;
}

void FenCorrecteurCocoa::windowDidBecomeMain()
{
    if (monCtrlCorr != nullptr && monCtrlCorr->DonneFenetre() != nullptr) monCtrlCorr->FenetreActivee();
}

void FenCorrecteurCocoa::texteABouge()
{
    if (ControleurAffiche()) monCtrlCorr->DonneFenetre()->AfficheTooltipDetection(false);
}

// A new width wraps the lines differently, so the tooltip is placed again and the controller is
// told to follow.
void FenCorrecteurCocoa::largeurAChange()
{
    if (!ControleurAffiche()) return;
    monCtrlCorr->DonneFenetre()->AfficheTooltipDetection(false);
    monCtrlCorr->LargeurAChange();
}

void FenCorrecteurCocoa::afficheLesSurlignes()
{
    if (monCtrlCorr != nullptr) monCtrlCorr->RedessineSurlignes();
}

int FenCorrecteurCocoa::NbFenetresOuvertes()
{
    return gNbFenetresOuvertes;
}

plat::ui::Point FenCorrecteurCocoa::PointCascade()
{
    return gPointCascade;
}

// ---- The text view's delegate and its tracking rectangles

void FenCorrecteurCocoa::prendsTooltip(TooltipCocoa* tooltip)
{
    // The previous tooltip is not touched: the controller may have freed it.
    monTooltip = tooltip;
    if (monTooltip != nullptr) monTooltip->MetsTexoTooltip(monTexoTooltip);
}

bool FenCorrecteurCocoa::clicDansFenCorr(const plat::ui::EvenementSouris& e, bool* traiteApresDelai, bool pourMenuC)
{
    // Given a value before the early returns, so the caller can read it whatever happens.
    if (traiteApresDelai != nullptr) *traiteApresDelai = false;
    if (monCtrlCorr == nullptr || textView_ == nullptr) return false;
    const std::int32_t index = textView_->characterIndexForPoint(e.point);
    return monCtrlCorr->TraiteClic(index, e.nbClics, e.AvecOption(), (e.modificateurs & plat::ui::kModCommande) != 0,
                                   e.AvecMajuscule(), pourMenuC, traiteApresDelai);
}

// Tells whether the selection, or the insertion point when nothing is selected, meets the
// rectangle.
bool FenCorrecteurCocoa::selectionToucheRect(const Rect& r)
{
    if (textView_ == nullptr) return false;
    const std::int32_t debut = textView_->DebutSelection(), n = textView_->LongueurSelection();
    // An insertion point at the very start is treated as no selection.
    if (debut == 0 && n == 0) return false;
    std::vector<Rect> rects = rectArrayForCharacterRange(debut, n);
    if (n == 0) {
        // The insertion point: at the left of the character there, or at
        // the right of the last one.
        rects.clear();
        std::vector<Rect> c = rectArrayForCharacterRange(debut, 1);
        if (!c.empty()) {
            rects.push_back(Rect{c[0].x, c[0].y, 0, c[0].hauteur});
        } else if (debut > 0 && !(c = rectArrayForCharacterRange(debut - 1, 1)).empty()) {
            rects.push_back(Rect{c[0].x + c[0].largeur, c[0].y, 0, c[0].hauteur});
        }
    }
    for (Rect s : rects) {
        if (s.largeur == 0) {
            // An insertion point has no width, so it gets two points centred on it: at 50 it
            // covers 49 to 51, and touches a rectangle that starts at 50. The comparisons are
            // strict, so sharing an edge alone is not touching.
            s.largeur = 2;
            s.x -= 1;
        }
        const bool touche =
            s.x < r.x + r.largeur && r.x < s.x + s.largeur && s.y < r.y + r.hauteur && r.y < s.y + s.hauteur;
        if (touche) return true;
    }
    return false;
}

bool FenCorrecteurCocoa::tooltipVisible(Rect& cadreEcran, std::int32_t& debut, std::int32_t& fin)
{
    if (monTexoTooltip == nullptr || !monTexoTooltip->isVisible()) return false;
    // The outputs mean something only when the result is true: the frame may already be written
    // when the range cannot be found.
    cadreEcran = monTexoTooltip->window().Cadre();
    // The tooltip that the panel is showing comes first; the one last handed over stands in when
    // the panel names none.
    const TooltipCocoa* tt = monTexoTooltip->tooltipCocoa() != nullptr ? monTexoTooltip->tooltipCocoa() : monTooltip;
    if (tt == nullptr) return false;
    debut = tt->monDebut;
    fin = tt->maFin;
    return true;
}

void FenCorrecteurCocoa::layoutManagerDidCompleteLayoutForTextContainer(bool)
{
    // Layout also completes after changes that leave the width alone, and those need no new
    // placement.
    if (textView_ != nullptr && textView_->layoutManager().largeurAChange()) largeurAChange();
}

// Seconds to wait before a hovered underline shows its tooltip. No value means that hovering shows
// nothing, which differs from 0, shown without a wait. Missing settings count as choice 2.
std::optional<double> FenCorrecteurCocoa::DelaiTooltip()
{
    const Prefs* prefs = Prefs::DonneInstance();
    switch (prefs != nullptr ? prefs->delaiTooltip : 2) {
        case 2: return 0.2;
        case 3: return 0.5;
        case 4: return std::nullopt;
        default: return 0.0;
    }
}

bool FenCorrecteurCocoa::sourisDansTooltip() const
{
    if (monTexoTooltip == nullptr || textView_ == nullptr || !textView_->positionSouris().has_value()) return false;
    const plat::ui::Point p = *textView_->positionSouris();
    // The mouse goes from the view to the window, then to the screen by adding the window's
    // origin: (30, 40) in a window at (100, 200) is (130, 240).
    const Rect dansFenetre = textView_->VersFenetre(Rect{p.x, p.y, 0, 0});
    const Rect& fenetre = maFenetre->Cadre();
    return monTexoTooltip->mouseInWindow(plat::ui::Point{fenetre.x + dansFenetre.x, fenetre.y + dansFenetre.y});
}

void FenCorrecteurCocoa::mouseEntered(const EvenementSuivi& e)
{
    if (maFenetre == nullptr || !maFenetre->EstPrincipale()) return;
    plat::ui::Minuteur& minuteur = plat::ui::Minuteur::Installe();
    // Coming back over an underline before the delay is over keeps the tooltip from being hidden.
    if (monMinuteurCacheTooltip != 0) minuteur.Annule(monMinuteurCacheTooltip);
    monMinuteurCacheTooltip = 0;
    monSouligneCourant = e.donnee;
    const std::optional<double> delai = DelaiTooltip();
    if (monTooltip != nullptr && !monTooltip->estSurvole && delai.has_value()) {
        // Marks the tooltip as hovered when it belongs to this underline or the mouse is over it;
        // mouseExited schedules hiding only for a tooltip so marked.
        if ((monCtrlCorr != nullptr && monCtrlCorr->EstTooltipDuSouligne(e.donnee)) || sourisDansTooltip())
            monTooltip->estSurvole = true;
    }
    // The entry event is recast as a mouse move, the form that sourisDansZonePont takes.
    plat::ui::EvenementSouris souris;
    souris.genre = plat::ui::EvenementSouris::Deplacee;
    souris.point = e.point;
    if (monSouligneCourant == nullptr || textView_ == nullptr || textView_->sourisDansZonePont(souris) ||
        !delai.has_value())
        return;
    // One hover timer at a time: passing quickly over several underlines leaves the last one
    // waiting.
    if (monMinuteurSurvol != 0) minuteur.Annule(monMinuteurSurvol);
    Souligne* souligne = monSouligneCourant;
    std::weak_ptr<bool> vivant = monVivant;
    monMinuteurSurvol = minuteur.Programme(Delai(*delai), [this, vivant, souligne] {
        if (vivant.expired() || !*vivant.lock()) return;
        monMinuteurSurvol = 0;
        sourisSurSouligne(souligne);
    });
}

void FenCorrecteurCocoa::mouseExited(const EvenementSuivi& e)
{
    // When the mouse goes straight from one underline to another, the exit from the first can
    // arrive after the entry into the second. It is ignored, so the new underline stays current.
    if (e.donnee != nullptr && e.donnee != monSouligneCourant) return;
    if (monTooltip != nullptr && monTooltip->estSurvole) {
        plat::ui::Minuteur& minuteur = plat::ui::Minuteur::Installe();
        if (monMinuteurCacheTooltip != 0) minuteur.Annule(monMinuteurCacheTooltip);
        std::weak_ptr<bool> vivant = monVivant;
        // Hiding waits a moment so the mouse can travel from the underline to the tooltip;
        // cacheTooltip then looks at where it is.
        monMinuteurCacheTooltip = minuteur.Programme(Delai(kDelaiCacheTooltip), [this, vivant] {
            if (vivant.expired() || !*vivant.lock()) return;
            monMinuteurCacheTooltip = 0;
            cacheTooltip();
        });
    }
    monSouligneCourant = nullptr;
}

void FenCorrecteurCocoa::sourisSurSouligne(Souligne* souligne)
{
    if (souligne == nullptr || textView_ == nullptr) return;
    // Leaving an underline does not cancel the hover timer, so the mouse's place is checked again
    // here, and nothing shows if it has moved away.
    if (textView_->sourisDansZoneSouligne(souligne) && monCtrlCorr != nullptr)
        monCtrlCorr->AfficheTooltipSouligne(souligne);
}

void FenCorrecteurCocoa::cacheTooltip()
{
    // If the mouse reached the tooltip during the delay, the tooltip stays.
    if (sourisDansTooltip()) return;
    if (monCtrlCorr != nullptr) monCtrlCorr->CacheTooltip();
}
