/*
 * Holds the process-wide state of the application and carries each request from a host agent to
 * the tool that serves it. A command enters through ExecuteCommande, which lists the agent, has
 * the engine loaded, then opens a corrector, a guide, the dictionaries or the personal dictionary.
 * Each agent has a mask of the tools using it, and a listed agent whose mask is found empty is
 * normally destroyed. Correctors, agents and windows sit in linked lists; loops whose calls may
 * alter a list walk a vector copy of it. Construis builds the settings and helpers, and Termine
 * takes everything down, users before what they use.
 */
#include "app/shell/AppliElvorin.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "app/shell/DAlerte.h"
#include "app/shell/DAlerteTranslucide.h"
#include "app/shell/DDialogue.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/shell/FenModule.h"
#include "app/shell/ITexoDocument.h"
#include "app/shell/InformationsPaquet.h"
#include "app/shell/ObjetProcessus.h"
#include "app/shell/PreferencesGenerales.h"
#include "app/shell/TextesBulles.h"
#include "base/text/ErreurGlobale.h"
#include "base/text/ServiceAlertes.h"
#include "base/text/UniCaractere.h"
#include "base/threads/DFil.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/TexteurPlugin.h"
#include "connectors/office/LanceurMenuServices.h"
#include "connectors/office/TexteurPowerPoint2008.h"
#include "connectors/office/UtilSystemEvents.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/TraceurTrie.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/words/Analex.h"
#include "guides/ArticleGuideCommande.h"
#include "guides/DonneesGuides.h"
#include "platform/sys/Journal.h"
#include "platform/ui/ElementMenu.h"
#include "settings/Prefs.h"
#include "settings/PrefsMacCocoa.h"
#include "settings/Profil.h"

ObjetAppli::~ObjetAppli() = default;
ITexoDocument::~ITexoDocument() = default;

namespace {

// Set by Construis. The destructor clears it only while it still points to the object being
// destroyed, so the end of an older instance does not unhook a newer one.
AppliElvorin* gAppliElvorin = nullptr;

// The alert's message when a work could not be made, from within the
// handler of what stopped it: memory named only when memory lacked (43),
// «Impossible d’ouvrir» (44) for any other cause.
int MessageOuvertureImpossible()
{
    // Rethrows the exception being handled in order to sort it by type, so this may only be called
    // from inside a catch block: a bare throw with no current exception ends the process. A
    // std::bad_alloc gives 43, the std::runtime_error thrown by PrepareAjoutDico gives 44.
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return 43;
    } catch (...) {
        return 44;
    }
}

// The explanation of a work whose window this program has not: 180 the
// dictionaries, 181 the guides, 182 the personal dictionary, 183 the
// settings.
int ExplicationSansFenetre(int sorte)
{
    // The last branch takes whatever the three tests leave, so a kind not named here also gets
    // 182.
    return sorte == FenModule::kDictionnaires ? 180
           : sorte == FenModule::kGuides      ? 181
           : sorte == AppliElvorin::kReglages ? 183
                                              : 182;
}

const char* const kCommandeEchouee = "La commande a échoué.";

// The answer of the preferences window's modal session when the user
// confirmed.
constexpr int kReponseArret = -1000;

UniChaine Utf8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

// A saved word of the settings (Mac Roman, zero-terminated within its room).
UniChaine MotSauve(const char* mot, std::size_t taille)
{
    // strnlen stops at the size of the field, so a word that fills its whole room without a
    // terminator is not read past the end. The std::string copy then supplies the terminator for
    // the conversion.
    const std::size_t n = strnlen(mot, taille);
    return UniChaine(std::string(mot, n).c_str(), UniChaine::kCodageMacRoman);
}

bool ChargeMoteurParDefaut()
{
    // The engine's start-up (tables, rules, calibration) once per process,
    // on the installed data folder; then a lexical analyser whose
    // initialisation opens the lexicon.
    // Without a lexicon nothing is opened: the failure is shown once the
    // launch is done.
    if (!DemarreMoteur("")) return false;
    bool pret = false;
    try {
        auto analex = std::make_unique<Analex>();
        pret = analex->Initialise();
        // The result is already in pret. An exception raised while the analyser is released is
        // swallowed here, otherwise the outer handler would turn a successful load into a failure.
        try {
            analex.reset();
        } catch (...) {
            // The data stay loaded.
        }
    } catch (...) {
        pret = false;
    }
    return pret;
}

void LibereDonneesMoteurParDefaut()
{
    // Termine calls this as its very last step, when the correctors, agents and workers that could
    // still query the engine are gone. A new reader of engine data has to be stopped before that
    // point too.
    combi2::LibereDonneesCombi();
    LibereTraceurTrie();
    // The engine's static tables and the dictionaries' data readers, once
    // no query is left: the dictionary interface's one release.
    InterfaceAnalex::LibereDonnees();
    LibereIndexAnalogies();
    // The guides data, with the dictionaries' readers.
    LibereGuides();
}

}  // namespace

FabriquesAppli& FabriquesInstallees()
{
    // The initialiser runs once, on the first call. The reference lets start-up code set further
    // makers, but the default constructor of AppliElvorin copies the whole set, so a maker changed
    // afterwards does not reach an existing instance.
    static FabriquesAppli fabriques = [] {
        FabriquesAppli f;
        f.utilSystemEvents = []() -> ObjetAppli* { return new ObjetProcessus<UtilSystemEvents>(); };
        f.lanceurMenuServices = []() -> ObjetAppli* { return new ObjetProcessus<LanceurMenuServices>(); };
        return f;
    }();
    return fabriques;
}

// ---- Life cycle

AppliElvorin::AppliElvorin() : AppliElvorin(FabriquesInstallees()) {}

AppliElvorin::AppliElvorin(FabriquesAppli fabriques) : mesFabriques(std::move(fabriques))
{
    Construis();
    // An agent handing the focus back to its host suspends everything here.
    AgentTexteur::MetsSuspensionGenerale([this] { SuspendsTout(); });
    // The presentation agent's alerts the user may ask not to see again.
    TexteurPowerPoint2008::MetsAlerteSelonPreference(
        [](const UniChaine& message, const UniChaine& information, const UniChaine& cle) {
            MessageAlerteChainesAffichaySelonPref(DDialogue::kNiveauAvertissement, message, information, cle);
        });
}

void AppliElvorin::Construis()
{
    // Only empty makers get a default; those already set are kept. Makers still empty after these
    // five lines, such as those of the windows, the preferences or the documents, mean that the
    // feature is absent, and the code that uses them tests for it before calling.
    if (!mesFabriques.prefs) mesFabriques.prefs = [] { return new PrefsMacCocoa; };
    if (!mesFabriques.profil) mesFabriques.profil = [] { return new Profil; };
    if (!mesFabriques.correcteur) mesFabriques.correcteur = [] { return new CtrlCorrecteur; };
    if (!mesFabriques.chargeMoteur) mesFabriques.chargeMoteur = ChargeMoteurParDefaut;
    if (!mesFabriques.libereDonneesMoteur) mesFabriques.libereDonneesMoteur = LibereDonneesMoteurParDefaut;

    // 1. The per-thread key of the worker threads is made once with the
    // first thread object; the global pointers.
    bdx::DFil::InitialiseFilCourant();
    gAppliElvorin = this;
    Appli::MetsInstance(this);

    // 2. The settings object.
    try {
        monPrefs = mesFabriques.prefs();
    } catch (...) {
        delete monPrefs;
        monPrefs = nullptr;
        TermineEtQuitte(kErreurMemoireLancement);
        return;
    }
    Prefs::MetsInstance(monPrefs);

    // 3. The helpers of the request server.
    try {
        if (mesFabriques.utilSystemEvents) monUtilSystemEvents = mesFabriques.utilSystemEvents();
        if (mesFabriques.lanceurMenuServices) monLanceurMenuServices = mesFabriques.lanceurMenuServices();
        if (mesFabriques.hoteScripts) monHoteScripts = mesFabriques.hoteScripts();
    } catch (...) {
        // 4. Nothing can go on; the helpers made go.
        delete monLanceurMenuServices;
        monLanceurMenuServices = nullptr;
        delete monUtilSystemEvents;
        monUtilSystemEvents = nullptr;
        // The process-wide pointer is cleared before the object is deleted, so that
        // Prefs::DonneInstance does not answer freed settings.
        Prefs::MetsInstance(nullptr);
        delete monPrefs;
        monPrefs = nullptr;
        delete monProfil;
        monProfil = nullptr;
        AlerteEtQuitte(kErreurMemoireLancement);
        return;
    }

    // 5. The character tables.
    UniCaractere::InitialiseLesTables();
}

AppliElvorin::~AppliElvorin()
{
    // Both hooks are withdrawn first. The suspension closure captured this object and would
    // otherwise call SuspendsTout on a destroyed one.
    AgentTexteur::MetsSuspensionGenerale(nullptr);
    TexteurPowerPoint2008::MetsAlerteSelonPreference(nullptr);
    // Termine is the step that closes the correctors, destroys the agents and stops the workers.
    // The destructor does none of this itself, so an orderly end calls Termine before the object
    // goes.
    DetruisFenModules();
    mesCorrecteurs.Vide();
    mesTexteurs.Vide();
    mesFenModules.Vide();
    mesFenCorrecteurs.clear();
    // The settings object stays where Termine did not delete it, but is no
    // longer the process's.
    if (monPrefs != nullptr && Prefs::DonneInstance() == monPrefs) Prefs::MetsInstance(nullptr);
    if (gAppliElvorin == this) gAppliElvorin = nullptr;
    if (Appli::DonneInstance() == this) Appli::MetsInstance(nullptr);
}

AppliElvorin* AppliElvorin::DonneInstance()
{
    return gAppliElvorin;
}

bool AppliElvorin::InitialiseApresLancement()
{
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    // From here on ExecuteCommande accepts requests in its ordinary form; before, it drops them
    // without an alert. The engine is not loaded here but on the first call to ChargeMoteur.
    estInitialise = true;
    // The location record the older connectors read.
    if (PreferencesGenerales::DonneInstance() == nullptr) PreferencesGenerales::Assure();
    PreparePontPanorel();
    if (monGroupeErreur != 0) {
        // ChargeMoteur records a failure without showing it, and this is where it is shown. The
        // pair is copied and zeroed before the alert, so the same error is not shown twice even if
        // the alert leads back here.
        const int groupe = monGroupeErreur;
        const int code = monCodeErreur;
        monGroupeErreur = 0;
        monCodeErreur = 0;
        MessageErreurGlobale(groupe, code);
    }
    return true;
}

void AppliElvorin::Termine()
{
    // The order goes from users to what they use: correctors, module windows, agents, workers,
    // then settings, profile, helpers, character tables and engine data. Each member is set to
    // null once deleted, so the delete of a later call does nothing. Something new belongs after
    // its last user and before whatever it reads.
    FermeCorrecteurs();
    // The module windows go while what they observe is still there.
    DetruisFenModules();
    // The agents left (of module windows, or whose host went) go with the
    // tools: nothing outlives the application's teardown.
    for (AgentTexteur* agent : Texteurs()) DetruisTexteur(agent);
    // The workers stop before the settings go: a worker that is starting
    // reads them.
    DetruitTravailleurs();
    delete monAjoutDico;
    monAjoutDico = nullptr;
    delete maFenAjoutDico;
    maFenAjoutDico = nullptr;
    if (Prefs::DonneInstance() == monPrefs) Prefs::MetsInstance(nullptr);
    delete monPrefs;
    monPrefs = nullptr;
    // Withdrawn before the deletion, and only if the correctors still share this very profile;
    // another one set in the meantime keeps its place.
    if (CtrlCorrecteur::DonneProfilPartage() == monProfil) CtrlCorrecteur::MetsProfilPartage(nullptr);
    delete monProfil;
    monProfil = nullptr;
    delete monHoteScripts;
    monHoteScripts = nullptr;
    delete monLanceurMenuServices;
    monLanceurMenuServices = nullptr;
    delete monUtilSystemEvents;
    monUtilSystemEvents = nullptr;
    PreferencesGenerales::Detruis();
    delete monPontPanorel;
    monPontPanorel = nullptr;
    UniCaractere::LibereLesTables();
    // The display worker goes before the engine data its last results read.
    TravailleurAfficheur::Detruis();
    if (mesFabriques.libereDonneesMoteur) mesFabriques.libereDonneesMoteur();
}

void AppliElvorin::TermineEtQuitte(int groupe)
{
    Termine();
    AlerteEtQuitte(groupe);
}

// ---- Engine, profile and editors

bool AppliElvorin::ChargeMoteur()
{
    // A success is remembered and the loader is not run again; a failure leaves the flag false, so
    // the next call tries once more. An exception from the loader counts as a failure.
    if (!estMoteurCharge) {
        try {
            estMoteurCharge = mesFabriques.chargeMoteur();
        } catch (...) {
            estMoteurCharge = false;
        }
        if (!estMoteurCharge) {
            // The engine's own error pair is preferred to the general one. With gNoErr at 12 and
            // gNoSousErr at 3, group 12 and code 3 are recorded; with gNoErr at 0,
            // kErreurInitialisation and 0. The globals are then zeroed so that a later attempt
            // does not pick up an old cause.
            if (gNoErr != 0) {
                monGroupeErreur = gNoErr;
                monCodeErreur = gNoSousErr;
            } else {
                monGroupeErreur = kErreurInitialisation;
                monCodeErreur = 0;
            }
            gNoErr = 0;
            gNoSousErr = 0;
        }
    }
    // Asked for on every call, whether or not the engine loaded. A failure here does not change
    // the answer, which depends on estMoteurCharge alone.
    try {
        combi2::DonneDonneesCombi();
    } catch (...) {
        // The combinations stay unavailable; the rest works.
    }
    return estMoteurCharge;
}

bool AppliElvorin::PrepareProfil()
{
    if (monProfilEssaye) return true;
    // Set before the work starts, so an alert shown during it cannot bring a second attempt. A
    // profile already made by PrepareMoteur is reused and shared with the correctors.
    monProfilEssaye = true;
    try {
        if (monProfil == nullptr) monProfil = mesFabriques.profil();
        CtrlCorrecteur::MetsProfilPartage(monProfil);
        return ChargeMoteur();
    } catch (...) {
        MessageAlerte(TypesDialogue::kNiveauInformation, 43, 46);
        return false;
    }
}

void AppliElvorin::PrepareMoteur(int panneau)
{
    if (!ChargeMoteur()) return;
    // A profile that cannot be made is left null, and the preferences still open: only the engine
    // is required here.
    if (monProfil == nullptr) {
        try {
            monProfil = mesFabriques.profil();
        } catch (...) {
            monProfil = nullptr;
        }
        CtrlCorrecteur::MetsProfilPartage(monProfil);
    }
    if (!mesFabriques.preferences) return;
    // Only the answer kReponseArret, -1000, goes on to the settings; with any other, this method
    // neither applies nor writes anything. The changes are applied first so that what is written
    // includes them.
    if (mesFabriques.preferences(panneau) != kReponseArret || monPrefs == nullptr) return;
    monPrefs->AppliqueChangements();
    monPrefs->EcrisPrefsOuAlerte();
}

bool AppliElvorin::PrepareAjoutDico()
{
    // Ready only when both the dictionary and its window exist. Calls after a success return here,
    // before the engine is asked for.
    if (monAjoutDico != nullptr && maFenAjoutDico != nullptr) return true;
    if (!ChargeMoteur()) return false;
    try {
        // Makes only the missing half. If one is still lacking, the throw joins the path of a
        // maker that failed. With ajoutDico installed but fenAjoutDico empty, the dictionary is
        // made, the exception deletes it again, and the alert shows messages 44 and 51.
        if (monAjoutDico == nullptr && mesFabriques.ajoutDico) monAjoutDico = mesFabriques.ajoutDico();
        if (maFenAjoutDico == nullptr && mesFabriques.fenAjoutDico) maFenAjoutDico = mesFabriques.fenAjoutDico();
        if (monAjoutDico == nullptr || maFenAjoutDico == nullptr) throw std::runtime_error("no personal dictionary");
    } catch (...) {
        // Both halves go, so the next call starts from an empty pair. The alert must stay within
        // this handler, because MessageOuvertureImpossible rethrows the current exception.
        delete monAjoutDico;
        monAjoutDico = nullptr;
        delete maFenAjoutDico;
        maFenAjoutDico = nullptr;
        // Memory named only when memory is the cause: a maker that fails
        // otherwise, or none installed, cannot open it.
        MessageAlerte(TypesDialogue::kNiveauInformation, MessageOuvertureImpossible(), 51);
        return false;
    }
    return true;
}

void AppliElvorin::AjouteMotAuDicoPerso(const char* mot, int a, int b, int c, int d, int e, int f)
{
    if (!PrepareAjoutDico()) return;
    // A null word opens the editor on an empty one rather than passing a null pointer on.
    monAjoutDico->OuvreEditeur(mot != nullptr ? mot : "", a, b, c, d, e, f, 50);
}

void AppliElvorin::ImporteDansDicoPerso(const std::string& texte)
{
    // The empty text is tested first, so it neither loads the engine nor makes a window nor raises
    // an alert.
    if (texte.empty() || !PrepareAjoutDico()) return;
    monAjoutDico->ImporteTexte(texte);
}

bool AppliElvorin::PreparePontPanorel()
{
    // The bridge is optional: a missing maker or one that throws leaves the pointer null and the
    // answer is still true. As nothing is remembered about the failure, a later call tries again.
    if (monPontPanorel == nullptr && mesFabriques.pontPanorel) {
        try {
            monPontPanorel = mesFabriques.pontPanorel(1);
        } catch (...) {
            monPontPanorel = nullptr;
        }
    }
    return true;
}

// ---- Module windows

namespace {

// Counts a step in progress for as long as it lasts, exceptions included.
class EnCours {
public:
    // Steps may nest. OuvreDictionnaires raises the counter to 1, and DonneFenModule to 2 while it
    // makes the window; each destructor takes its own step back, down to 0.
    explicit EnCours(int& nombre) : monNombre(nombre) { ++monNombre; }
    ~EnCours() { --monNombre; }
    // Not copyable, as a copy would decrement for an increment it never made.
    EnCours(const EnCours&) = delete;
    EnCours& operator=(const EnCours&) = delete;

private:
    int& monNombre;
};

}  // namespace

FenModule* AppliElvorin::DonneFenModule(int sorte)
{
    // An existing window of the kind is answered as it is, even if the engine could not be loaded
    // now; there is at most one making per kind as long as the first window stays listed.
    for (FenModule* f : FenModules())
        if (f->DonneSorte() == sorte) return f;
    if (!ChargeMoteur()) return nullptr;
    // Stays null if no maker is installed, if the maker answers null or if the kind is neither of
    // the two below, and none of these cases shows an alert here. Only an exception does. The
    // callers that open a work then call AlerteSansFenetre, which speaks only when the maker is
    // missing.
    FenModule* fenetre = nullptr;
    const EnCours enFabrication(monNbFabriquesEnCours);
    try {
        if (sorte == FenModule::kDictionnaires) {
            if (mesFabriques.fenDictionnaires) fenetre = mesFabriques.fenDictionnaires();
        } else if (sorte == FenModule::kGuides) {
            if (mesFabriques.fenGuides) fenetre = mesFabriques.fenGuides();
        }
    } catch (...) {
        MessageAlerte(TypesDialogue::kNiveauInformation, MessageOuvertureImpossible(),
                      sorte == FenModule::kDictionnaires ? 45 : 47);
        return nullptr;
    }
    if (fenetre != nullptr) AjouteFenModule(fenetre);
    return fenetre;
}

void AppliElvorin::AlerteSansFenetre(int sorte)
{
    // When a maker is installed the reason is empty and nothing is shown: the failure has had its
    // alert in DonneFenModule, or was recorded by ChargeMoteur. This avoids two alerts for one
    // cause.
    if (!RaisonOuvrageIndisponible(sorte).empty())
        MessageAlerte(TypesDialogue::kNiveauInformation, 44, ExplicationSansFenetre(sorte));
}

std::string AppliElvorin::RaisonOuvrageIndisponible(int sorte) const
{
    // The personal dictionary needs both of its makers; with only one, the sentence of message 182
    // is answered. A kind that is none of the four counts as available, since its test against
    // kAjoutDicoPerso is true.
    const bool fabrique = sorte == FenModule::kDictionnaires ? static_cast<bool>(mesFabriques.fenDictionnaires)
                          : sorte == FenModule::kGuides      ? static_cast<bool>(mesFabriques.fenGuides)
                          : sorte == kReglages
                              ? static_cast<bool>(mesFabriques.preferences)
                              : sorte != kAjoutDicoPerso || (mesFabriques.ajoutDico && mesFabriques.fenAjoutDico);
    if (fabrique) return {};
    return PhraseDExplication(ExplicationSansFenetre(sorte));
}

std::string AppliElvorin::PhraseDExplication(int explication)
{
    // «les» at the start becomes «Les». An empty sentence passes unchanged, and so does one that
    // opens with an accented letter, because the bytes of a multibyte UTF-8 character lie outside
    // a to z.
    std::string raison = DDialogue::MessageStocke(explication).PreteCString(UniChaine::kCodageUTF8);
    // The explanation follows «Impossible d’ouvrir»: alone, it opens with a
    // capital (its first letter is ASCII: «les», «le», «ce»).
    if (!raison.empty() && raison[0] >= 'a' && raison[0] <= 'z') raison[0] = static_cast<char>(raison[0] - 'a' + 'A');
    return raison;
}

void AppliElvorin::AjouteFenModule(FenModule* fenetre)
{
    // Listing a window makes the application responsible for deleting it, except for a corrector
    // window, which DetruisFenModules only takes out of the list. A null window is ignored.
    if (fenetre == nullptr) return;
    if (fenetre->DonneSorte() == FenModule::kGuides) fenetre->Montre();
    mesFenModules.AjouteFin(fenetre);
}

void AppliElvorin::DetruisFenModules()
{
    // The first of the list each time: a window's destructor takes it out
    // of the list (and releases its host), which may change the rest. A
    // corrector window is its controller's, only forgotten here.
    while (mesFenModules.Grandeur != 0) {
        auto* f = static_cast<FenModule*>(mesFenModules.Debut->donnee);
        // Enleve answers a no-value marker once the window is no longer in the list. Repeating it
        // also clears duplicates, so no pointer to the deleted window stays behind and the outer
        // loop comes to an end.
        while (!EstSansValeur(mesFenModules.Enleve(f))) {
        }
        // A window paired with a controller in mesFenCorrecteurs is spared even if its kind does
        // not say corrector, because deleting it here would leave its controller with a dangling
        // pointer.
        const bool aMoi = f != nullptr && f->DonneSorte() != FenModule::kCorrecteur &&
                          std::none_of(mesFenCorrecteurs.begin(), mesFenCorrecteurs.end(),
                                       [f](const auto& c) { return c.second == f; });
        if (aMoi) delete f;
    }
}

void AppliElvorin::EnregistreFenModule(FenModule* fenetre)
{
    if (fenetre == nullptr) return;
    // Takes the window out of the list and out of the corrector pairs, and adds it to neither. The
    // agent is released first, while the window is still listed; a corrector window leaves its
    // agent to its controller.
    if (fenetre->DonneSorte() != FenModule::kCorrecteur) fenetre->LibereTexteur();
    while (!EstSansValeur(mesFenModules.Enleve(fenetre))) {
    }
    // erase answers the position after the removed pair, so the walk neither skips a pair nor uses
    // an invalid iterator.
    for (auto it = mesFenCorrecteurs.begin(); it != mesFenCorrecteurs.end();)
        it = it->second == fenetre ? mesFenCorrecteurs.erase(it) : it + 1;
}

FenModuleDictionnaires* AppliElvorin::PrepareFenDictionnaires(AgentTexteur* agent)
{
    auto* fenetre = dynamic_cast<FenModuleDictionnaires*>(DonneFenModule(FenModule::kDictionnaires));
    if (fenetre == nullptr) {
        AlerteSansFenetre(FenModule::kDictionnaires);
        return nullptr;
    }
    if (agent != nullptr && agent != fenetre->DonneTexteur()) {
        // The former agent loses this window's bit and is destroyed if that was its last user.
        // OublieTexteur is still needed when another tool keeps that agent alive, since the window
        // would otherwise go on pointing to it.
        LibereTexteurDuModule(fenetre);
        fenetre->OublieTexteur();
        fenetre->AttacheTexteur(agent);
        // Marks the window as a user of the new agent. Without it ExecuteCommande would find an
        // empty mask after the opening and destroy the agent just attached.
        agent->AjouteModule(FenModule::kDictionnaires);
    }
    return fenetre;
}

void AppliElvorin::OuvreDictionnaires(int onglet, const UniChaine& mot, AgentTexteur* agent, EtatAbstrait* etat,
                                      int /*a*/, int b)
{
    const EnCours enOuverture(monNbFabriquesEnCours);
    FenModuleDictionnaires* fenetre = PrepareFenDictionnaires(agent);
    if (fenetre == nullptr) return;
    UniChaine leMot = mot;
    // The word saved in the settings serves only when there is neither a word nor a state to
    // restore; a given state must not be mixed with an old word.
    if (leMot.EstVide() && etat == nullptr && monPrefs != nullptr)
        leMot = MotSauve(monPrefs->motDictionnaires, sizeof monPrefs->motDictionnaires);
    // -1 becomes tab 0 and any other number passes unchanged, so the 13 sent by
    // OuvreFenetreDemarrage stays 13.
    const int tab = onglet == -1 ? 0 : onglet;
    fenetre->MontreMot(leMot, etat, tab, true, b);
    fenetre->Montre();
}

void AppliElvorin::OuvreDictionnaires(int type, const UniChaine& mot, IAgentTexteur* agent,
                                      const InterfaceAnalexAbs::MotResultat* resultat, int indexProposition,
                                      int drapeaux)
{
    const EnCours enOuverture(monNbFabriquesEnCours);
    // An agent that is not an AgentTexteur becomes null in the cast, and the window then keeps the
    // agent it already has.
    FenModuleDictionnaires* fenetre = PrepareFenDictionnaires(dynamic_cast<AgentTexteur*>(agent));
    if (fenetre == nullptr) return;
    UniChaine leMot = mot;
    if (leMot.EstVide() && resultat == nullptr && monPrefs != nullptr)
        leMot = MotSauve(monPrefs->motDictionnaires, sizeof monPrefs->motDictionnaires);
    fenetre->Consulte(type == -1 ? 0 : type, leMot, resultat, indexProposition, drapeaux);
    fenetre->Montre();
}

void AppliElvorin::AfficheEtatDictionnaires(EtatAbstrait* etat)
{
    RetablisEtatDictionnaires(etat);
}

UniChaine AppliElvorin::DonneNomCommande(int index) const
{
    return DonneTexteBulle(index);
}

UniChaine AppliElvorin::DonneNomApplication() const
{
    return ::DonneNomApplication(kNomAffiche);
}

void AppliElvorin::OuvreDictionnairesSurMot(int dictionnaire, const UniChaine& mot, IAgentTexteur* agent,
                                            const InterfaceAnalexAbs::MotResultat* resultat, int a, int b)
{
    UniChaine leMot = mot;
    // A missing word is taken from the analysis result. The length is bounded by the size of the
    // field, so the result's word need not be terminated.
    if (leMot.EstVide() && resultat != nullptr)
        leMot = UniChaine(resultat->mot, UniChaine::kCodageMacRoman,
                          static_cast<int>(strnlen(resultat->mot, sizeof resultat->mot)));
    OuvreDictionnaires(dictionnaire, leMot, dynamic_cast<AgentTexteur*>(agent), static_cast<EtatAbstrait*>(nullptr), a,
                       b);
}

void AppliElvorin::RetablisEtatDictionnaires(EtatAbstrait* etat)
{
    // A dictionary window that has no maker is passed over in silence here, unlike in
    // OuvreDictionnaires, because AlerteSansFenetre is not called.
    auto* fenetre = dynamic_cast<FenModuleDictionnaires*>(DonneFenModule(FenModule::kDictionnaires));
    if (fenetre == nullptr) return;
    fenetre->RetablisEtat(etat);
    fenetre->Montre();
}

void AppliElvorin::OuvreGuidesArticle(int article, int /*inutilise*/, const UniChaine& surlignage)
{
    // Article 0 asks for the last place saved. With no saved text and numeroDeLArticle at 120,
    // article becomes 120 and is shown below. With a saved text, OuvreGuidesTexte puts it in the
    // search and article stays 0, so no article replaces that search.
    if (article == 0 && monPrefs != nullptr) {
        const UniChaine texte = MotSauve(monPrefs->motGuides, sizeof monPrefs->motGuides);
        if (texte.EstVide())
            article = monPrefs->numeroDeLArticle;
        else
            OuvreGuidesTexte(0, texte);
    }
    auto* fenetre = dynamic_cast<FenModuleGuides*>(DonneFenModule(FenModule::kGuides));
    if (fenetre == nullptr) {
        AlerteSansFenetre(FenModule::kGuides);
        return;
    }
    if (!fenetre->EstUtilisable()) {
        MessageAlerte(TypesDialogue::kNiveauCritique, 3, 109);
        return;
    }
    if (article != 0) fenetre->MontreArticle(article, surlignage);
    fenetre->Montre();
}

void AppliElvorin::OuvreGuidesTexte(int guide, const UniChaine& texte)
{
    auto* fenetre = dynamic_cast<FenModuleGuides*>(DonneFenModule(FenModule::kGuides));
    if (fenetre == nullptr) {
        AlerteSansFenetre(FenModule::kGuides);
        return;
    }
    if (!fenetre->EstUtilisable()) {
        MessageAlerte(TypesDialogue::kNiveauCritique, 3, 109);
        return;
    }
    // Three cases. An empty text restores the last place: the saved words if estSurRecherche is
    // set, otherwise the saved article unless it is 0. A text with a guide number opens that guide
    // on it, so guide 3 with «accord» calls MontreGuide. A text with guide 0 goes to the search.
    if (texte.EstVide()) {
        if (monPrefs != nullptr) {
            const UniChaine sauve = MotSauve(monPrefs->motGuides, sizeof monPrefs->motGuides);
            if (monPrefs->estSurRecherche != 0) {
                if (!sauve.EstVide()) fenetre->MetsTexteRecherche(sauve);
            } else if (monPrefs->numeroDeLArticle != 0) {
                fenetre->MontreArticle(monPrefs->numeroDeLArticle, UniChaine());
            }
        }
    } else if (guide != 0) {
        fenetre->MontreGuide(guide, texte);
    } else {
        fenetre->MetsTexteRecherche(texte);
    }
    fenetre->Montre();
}

void AppliElvorin::RafraichisFenModules()
{
    for (FenModule* f : FenModules()) f->Rafraichis();
}

void AppliElvorin::FermeFenModulesAutres(int sorte)
{
    // Corrector windows stay open whatever kind is passed: they are closed through their
    // controllers, in FermeCorrecteurs.
    for (FenModule* f : FenModules()) {
        const int s = f->DonneSorte();
        if (s != sorte && s != FenModule::kCorrecteur && mesFenModules.Contient(f)) f->Ferme();
    }
}

bool AppliElvorin::FenModuleExiste(int sorte)
{
    for (FenModule* f : FenModules())
        if (f->DonneSorte() == sorte) return true;
    return false;
}

bool AppliElvorin::FenModuleEstPrincipale(int sorte)
{
    for (FenModule* f : FenModules())
        if (f->DonneSorte() == sorte && f->EstPrincipale()) return true;
    return false;
}

// ---- Commands

int DonneCommandeDeTag(long tag)
{
    // Only the last two digits count: tag 113 leaves 13 and gives command 1, as tag 2 does, while
    // 200 leaves 0 and gives 0. A negative tag keeps a negative remainder, matches no case and
    // also gives 0.
    switch (static_cast<int>(tag % 100)) {
        case 2:
        case 13: return 1;
        case 4:
        case 14: return 2;
        case 5:
        case 15: return 3;
        case 3:
        case 16: return 4;
        case 6:
        case 18: return 5;
        case 7:
        case 17: return 6;
        case 8:
        case 19: return 7;
        case 9:
        case 20: return 8;
        case 21:
        case 23: return 9;
        case 22: return 10;
        case 10:
        case 25: return 11;
        case 24:
        case 26: return 12;
        case 11: return 13;
        default: return 0;
    }
}

int DonneCommandeDeMenu(const plat::ui::ObjetUI* sender)
{
    // The cast gives null for a null sender as well as for one that is not a menu item; both
    // answer 0, the value of an unknown tag.
    const auto* element = dynamic_cast<const plat::ui::ElementMenu*>(sender);
    return element != nullptr ? DonneCommandeDeTag(element->Tag()) : 0;
}

void AppliElvorin::ExecuteCommande(AgentTexteur* agent, int sorte, int a, int b, int c, bool direct,
                                   const UniChaine& mot)
{
    // 1. The direct form: the dictionaries at once.
    if (direct) {
        // This form passes over the launch test below, and the engine is loaded by DonneFenModule.
        // The agent is listed before it is prepared, so it belongs to the application even if the
        // preparation throws.
        if (agent != nullptr) {
            AjouteTexteur(agent);
            try {
                agent->PrepareRequete(sorte, a, b, c);
                if (sorte != kAjoutDicoPerso) agent->InitPourOutils();
            } catch (...) {
                AfficheCommandeEchouee();
                if (agent->DonneUtilisateurs() == 0) DetruisTexteur(agent);
                return;
            }
        }
        OuvreDictionnaires(a, mot, agent, nullptr);
        if (agent != nullptr && agent->DonneUtilisateurs() == 0 && TexteurExiste(agent)) DetruisTexteur(agent);
        return;
    }
    // 2. Nothing before the launch initialisation, nor without a kind, nor a
    // correction without a host.
    if (!estInitialise || sorte == 0 || (sorte == FenModule::kCorrecteur && agent == nullptr)) return;
    // 3. The agent joins the list (the application's from now on).
    if (agent != nullptr) AjouteTexteur(agent);
    // Nothing opens without the engine: an agent no tool uses goes.
    if (!ChargeMoteur()) {
        // Here the agent is already listed, thus owned, and may be destroyed. The refusals just
        // above return before the listing and leave the agent with the caller. After a request
        // that went further, the caller has to ask TexteurExiste before using its pointer again.
        if (agent != nullptr && agent->DonneUtilisateurs() == 0) DetruisTexteur(agent);
        return;
    }
    // 4. The host is prepared; the word.
    UniChaine leMot;
    if (agent != nullptr) {
        try {
            // Prepared before the word is read or the corrector attached, as both draw on the
            // host. Both stay inside the try, so a host that fails halfway shows one alert and its
            // unused agent goes.
            agent->PrepareRequete(sorte, a, b, c);
            if (sorte == FenModule::kCorrecteur) {
                // For a correction, a equal to 1 asks for the whole document. For the other tools
                // the same argument is the guide or the dictionary tab.
                agent->MetsModeDocumentEntier(a == 1);
                LanceCorrecteur(agent);
                // A corrector that could not be made or attached leaves an
                // agent no tool uses.
                if (TexteurExiste(agent) && agent->DonneUtilisateurs() == 0) DetruisTexteur(agent);
                return;
            }
            if (sorte != kAjoutDicoPerso) agent->InitPourOutils();
        } catch (...) {
            AfficheCommandeEchouee();
            // An agent no tool uses goes.
            if (agent->DonneUtilisateurs() == 0) DetruisTexteur(agent);
            return;
        }
        // Called for the word it makes available, which DonneDernierMot gives next as UTF-8. With
        // an agent, the parameter mot is not used.
        agent->DonneMotSelectionne();
        leMot = Utf8(agent->DonneDernierMot().c_str());
    } else {
        // Without an agent the word is the caller's, and the tool in front lends its agent. That
        // may be null, hence the tests below.
        leMot = mot;
        agent = DonneTexteurActif();
    }
    // 5. The tool.
    if (sorte == FenModule::kGuides) {
        // Without a word, a is a guide command, narrowed to one byte and turned into an article
        // number: 300 would become 44. With a word, a is the guide to open on it.
        if (leMot.EstVide())
            OuvreGuidesArticle(DonneArticleGuideDeCommande(static_cast<std::uint8_t>(a)), 0, UniChaine());
        else
            OuvreGuidesTexte(a, leMot);
    } else if (sorte == kAjoutDicoPerso) {
        AjouteMotAuDicoPerso(leMot.PreteCString(UniChaine::kCodageMacRoman), 0, 0, 0, 0, 4, 0);
    } else if (sorte == FenModule::kDictionnaires) {
        OuvreDictionnaires(a, leMot, agent, nullptr);
    }
    // The agent of a request that opened nothing goes.
    if (agent != nullptr && agent->DonneUtilisateurs() == 0 && TexteurExiste(agent)) DetruisTexteur(agent);
}

void AppliElvorin::OuvreFenetreDemarrage()
{
    // Without settings the value is 0, which like 1 opens the dictionaries on tab 1. The
    // availability test covers 0 to 4 only, since 5 opens a new document and other values open
    // nothing. The empty words let OuvreDictionnaires fall back on the saved one.
    const int valeur = monPrefs != nullptr ? monPrefs->demarrage : 0;
    // A start-up work whose window this program has not opens nothing,
    // without an alert: nobody asked for it.
    if (valeur >= 0 && valeur <= 4 &&
        !RaisonOuvrageIndisponible(valeur == 4 ? FenModule::kGuides : FenModule::kDictionnaires).empty())
        return;
    switch (valeur) {
        case 0:
        case 1: OuvreDictionnaires(1, UniChaine(), nullptr, nullptr); break;
        case 2: OuvreDictionnaires(2, UniChaine(), nullptr, nullptr); break;
        case 3: OuvreDictionnaires(13, UniChaine(), nullptr, nullptr); break;
        case 4: OuvreGuidesArticle(DonneArticleGuideDeCommande(0), 0, UniChaine()); break;
        case 5: OuvreNouveauDocument(); break;
        default: break;
    }
}

void AppliElvorin::AfficheCommandeEchouee()
{
    DAlerteTranslucide::AlerteAvecTitre(kCommandeEchouee, "", "", std::monostate{}, false);
}

unsigned int AppliElvorin::ConfirmeEnvoiDonnees(const UniChaine& cle)
{
    DDialogue dialogue(nullptr, DDialogue::kDialogueInformation, Utf8("Confidentialité"),
                       Utf8("Certaines données concernant votre système d'exploitation ainsi que votre licence "
                            "d'Elvorin seront automatiquement envoyées à Quorel. Souhaitez-vous continuer?"));
    dialogue.AjouteBoutonMaison(DDialogue::kOk, Utf8("Continuer"), 1, DDialogue::kRoleAucun);
    dialogue.AjouteBoutonStandard(DDialogue::kAnnuler, DDialogue::kRoleAnnuler);
    dialogue.PrendsStockeurDeReponse(cle);
    return dialogue.Affiche();
}

// ---- Correctors

void AppliElvorin::LanceCorrecteur(AgentTexteur* agent)
{
    // 1.
    if (!PrepareProfil() || agent == nullptr) return;
    // The agent's pointer is looked up in the list before it is used. If the list does not have
    // it, the agent is treated as one without a corrector.
    CtrlCorrecteur* ctrl = agent->DonneCorrecteur();
    if (ctrl != nullptr && CorrecteurExiste(ctrl)) {
        // 2. The agent's corrector comes forward; it is already attached.
        MetsCorrecteurCourant(ctrl);
        if (ctrl->FenetreEstPrincipale())
            ctrl->Reprends();
        else
            ctrl->AmeneAuPremierPlan();
        // Coming forward may run code that closes this corrector or makes another one current.
        // Both are checked again before work is given to it.
        if (CorrecteurExiste(ctrl) && ctrl == monCorrecteurCourant) LanceTravail(ctrl);
    } else {
        // 3. The current corrector stops; the last one is reused unless
        // every request has its own corrector.
        if (monCorrecteurCourant != nullptr) monCorrecteurCourant->ArreteAnalyse();
        // With multiCorr at 0 and two correctors listed, the second is reused; with multiCorr at
        // 1, or an empty list, a new one is made.
        const bool nouveau = (monPrefs != nullptr && monPrefs->multiCorr != 0) || mesCorrecteurs.Grandeur == 0;
        if (nouveau) {
            ctrl = CreeCorrecteur();
            if (ctrl == nullptr) return;
        } else {
            // Cannot be null here: this branch is taken only when the list holds at least one
            // corrector.
            ctrl = DonneDernierCorrecteur();
            ctrl->Desactive();
            ctrl->DetacheTexteur(false, agent);
        }
        // 4. No worker may step into the corrector while it reads its host
        // text: it is served once attached.
        if (DonneCtrlCourant() == ctrl || monCorrecteurCourant == ctrl) MetsCorrecteurCourant(nullptr);
        // A refusal leaves the corrector listed without this agent, where a later request may
        // reuse it, and ExecuteCommande destroys the agent if nothing else uses it. The corrector
        // becomes current only once attached.
        if (!ctrl->AttacheTexteur(agent)) return;
        monCorrecteurCourant = ctrl;
        LanceTravail(ctrl);
    }
    // 5.
    if (monPrefs != nullptr && monPrefs->fermeSurCorrecteur != 0) FermeFenModulesAutres(0);
}

CtrlCorrecteur* AppliElvorin::CreeCorrecteur()
{
    CreeTravailleurs();
    TravailleurAfficheur::Cree();
    // The callback asks for the instance each time it runs instead of capturing this, so a result
    // that arrives after the application object has gone does nothing.
    TravailleurAfficheur::InstalleAppele([] {
        if (AppliElvorin* appli = AppliElvorin::DonneInstance(); appli != nullptr) appli->AfficheResultatsCourants();
    });
    CtrlCorrecteur* ctrl = nullptr;
    try {
        ctrl = mesFabriques.correcteur();
    } catch (...) {
        ctrl = nullptr;
    }
    if (ctrl == nullptr) {
        MessageAlerte(TypesDialogue::kNiveauInformation, 43, 46);
        return nullptr;
    }
    ctrl->MetsNomApplication(DonneNomCourtApplication(kNomAffiche));
    mesCorrecteurs.AjouteFin(ctrl);
    FenModule* fenetre = nullptr;
    try {
        // A missing maker and a null window are turned into exceptions, so that one handler undoes
        // the corrector for these causes and for a maker that throws.
        if (!mesFabriques.fenCorrecteur) throw std::runtime_error("no corrector window");
        fenetre = mesFabriques.fenCorrecteur(*ctrl);
        if (fenetre == nullptr) throw std::runtime_error("no corrector window");
    } catch (...) {
        // Taken out of the list first, so that no walk meets a corrector being deleted, and parted
        // from the workers before its memory goes.
        mesCorrecteurs.Enleve(ctrl);
        ctrl->LibereTravailleurs();
        delete ctrl;
        MessageAlerte(TypesDialogue::kNiveauInformation, 43, 46);
        return nullptr;
    }
    // The pair lets DonneFenCorrecteur find the window from its controller, and tells
    // DetruisFenModules that this window is not its to delete.
    mesFenCorrecteurs.emplace_back(ctrl, fenetre);
    AjouteFenModule(fenetre);
    return ctrl;
}

void AppliElvorin::EnleveCorrecteur(CtrlCorrecteur* ctrl)
{
    // Only forgets the corrector: deleting it is left to the caller.
    mesCorrecteurs.Enleve(ctrl);
    // A removed corrector is no longer served.
    if (monCorrecteurCourant == ctrl) monCorrecteurCourant = nullptr;
    // An agent whose host went while this corrector used it was forgotten by
    // the corrector but keeps its bit: no corrector uses it any more.
    for (AgentTexteur* agent : Texteurs()) {
        // Tests the corrector's bit in the mask of tools. Were that kind 2, the bit would be 4: a
        // mask of 6 has it, a mask of 3 does not and the agent is passed over.
        if ((agent->DonneUtilisateurs() & (1u << FenModule::kCorrecteur)) == 0) continue;
        CtrlCorrecteur* sien = agent->DonneCorrecteur();
        // An agent served by another corrector keeps its bit. One with no corrector, or still tied
        // to the removed one, loses it and is destroyed if no other tool uses it.
        if (sien != nullptr && sien != ctrl) continue;
        agent->EnleveModule(FenModule::kCorrecteur);
        if (agent->DonneUtilisateurs() == 0) DetruisTexteur(agent);
    }
}

bool AppliElvorin::CorrecteurExiste(CtrlCorrecteur* ctrl)
{
    return ctrl != nullptr && mesCorrecteurs.Contient(ctrl);
}

void AppliElvorin::ChoisisCorrecteurCourant()
{
    // One walk over the list (nothing in it changes the list): among the
    // correctors whose window is visible and that have work, the first whose
    // window is the main window, else the current one, else the last.
    CtrlCorrecteur* principal = nullptr;
    CtrlCorrecteur* dernier = nullptr;
    bool courantParmi = false;
    for (Cellule* cellule = mesCorrecteurs.Debut; cellule != nullptr && principal == nullptr;
         cellule = cellule->suivant) {
        auto* c = static_cast<CtrlCorrecteur*>(cellule->donnee);
        // Take A, current, and B, both visible and with work. If B's window is the main one, B is
        // chosen and A's analysis stops. If neither is main, A stays. If A has no work left, it is
        // skipped here and B, the last, is chosen.
        if (!c->FenetreEstVisible() || !c->ATravailEnCours()) continue;
        if (c->FenetreEstPrincipale()) principal = c;
        courantParmi = courantParmi || c == monCorrecteurCourant;
        dernier = c;
    }
    // The walk ends at the first main window, so it may not have reached the current corrector;
    // that does no harm, because principal is preferred anyway.
    CtrlCorrecteur* choix = principal != nullptr ? principal : (courantParmi ? monCorrecteurCourant : dernier);
    if (monCorrecteurCourant != nullptr && monCorrecteurCourant != choix) monCorrecteurCourant->ArreteAnalyse();
    // choix is null when no visible corrector has work. The current corrector is then cleared for
    // the workers too, and nothing is started.
    MetsCorrecteurCourant(choix);
    if (choix != nullptr) LanceTravail(choix);
}

CtrlCorrecteur* AppliElvorin::DonneDernierCorrecteur()
{
    void* dernier = mesCorrecteurs.DonneDernier();
    // The list marks an absent element with a value of its own; it is turned into nullptr here so
    // that callers need only one test.
    return EstSansValeur(dernier) ? nullptr : static_cast<CtrlCorrecteur*>(dernier);
}

void AppliElvorin::FermeCorrecteurs()
{
    // Closing one corrector may take others out of the list. The walk goes over a copy, and
    // Contient skips those that have gone since without touching them.
    for (CtrlCorrecteur* c : Correcteurs())
        if (mesCorrecteurs.Contient(c)) c->FermeCorrecteur(false);
    mesCorrecteurs.Vide();
    monCorrecteurCourant = nullptr;
    MetsCtrlCourant(nullptr);
}

bool AppliElvorin::UnCorrecteurEstVisible()
{
    for (CtrlCorrecteur* c : Correcteurs())
        if (c->FenetreEstVisible()) return true;
    return false;
}

bool AppliElvorin::UnCorrecteurAPlusieursPhrases()
{
    // A visible corrector with a single sentence does not count; CorrectionEnCours answers with
    // this test.
    for (CtrlCorrecteur* c : Correcteurs())
        if (c->FenetreEstVisible() && c->monNbPhrases > 1) return true;
    return false;
}

CtrlCorrecteur* AppliElvorin::DonneCorrecteurPrincipal()
{
    for (CtrlCorrecteur* c : Correcteurs())
        if (c->FenetreEstPrincipale()) return c;
    return nullptr;
}

void AppliElvorin::MetsCorrecteurCourant(CtrlCorrecteur* ctrl)
{
    // The member serves this class and the shared pointer the workers. Setting both here keeps
    // them in step, and null stops the serving of any corrector.
    monCorrecteurCourant = ctrl;
    MetsCtrlCourant(ctrl);
}

void AppliElvorin::AfficheResultatsCourants()
{
    // Reached through the callback that CreeCorrecteur installs. Results that come in when no
    // corrector is current are not shown.
    if (monCorrecteurCourant != nullptr) monCorrecteurCourant->AfficheResultats(false, 0);
}

bool AppliElvorin::UnOutilEstOuvert()
{
    // CreeCorrecteur puts corrector windows in this list too, so a hidden one still counts as open
    // until it is taken out.
    return UnCorrecteurEstVisible() || mesFenModules.Grandeur != 0;
}

FenModule* AppliElvorin::DonneFenCorrecteur(CtrlCorrecteur* ctrl)
{
    for (const auto& [c, f] : mesFenCorrecteurs)
        if (c == ctrl) return f;
    return nullptr;
}

// ---- Host agents

AgentTexteur* AppliElvorin::TrouveTexteur(int sorte, const char* nom, long identifiant, const char* connexion)
{
    // One key is chosen per search, and the others are ignored even if it finds nothing. For kind
    // 29 with connexion «c1» and identifiant 5, only the host name is compared, with «c1».
    // Otherwise a non-zero identifiant comes before the document name, and without any key the
    // first agent of the kind is answered.
    const bool avecConnexion = connexion != nullptr && *connexion != 0;
    const bool avecNom = nom != nullptr && *nom != 0;
    for (AgentTexteur* agent : Texteurs()) {
        if (agent->monCodeTexteur != sorte) continue;
        if (sorte == TexteurPlugin::kSorte && avecConnexion) {
            auto* plugin = dynamic_cast<TexteurPlugin*>(agent);
            if (plugin != nullptr && plugin->DonneIdentifiant() == connexion) return agent;
        } else if ((sorte == 29 || sorte == 30) && avecConnexion) {
            if (agent->DonneNomTexteur() == connexion) return agent;
        } else if (identifiant != 0) {
            if (agent->DonneIdentifiantNumerique() == identifiant) return agent;
        } else if (avecNom) {
            if (agent->monNomDocument == nom) return agent;
        } else {
            return agent;
        }
    }
    return nullptr;
}

void AppliElvorin::AjouteTexteur(AgentTexteur* agent)
{
    // Listing gives the agent to the application. It is listed only once, so the single Enleve in
    // DetruisTexteur leaves no pointer to it behind.
    if (agent != nullptr && !mesTexteurs.Contient(agent)) mesTexteurs.AjouteFin(agent);
}

bool AppliElvorin::TexteurExiste(const AgentTexteur* agent) const
{
    // Compares addresses and never follows the agent, so the question may be asked about a pointer
    // whose agent has already been destroyed.
    for (Cellule* c = mesTexteurs.Debut; c != nullptr; c = c->suivant)
        if (c->donnee == agent) return true;
    return false;
}

AgentTexteur* AppliElvorin::AgentDuListe(const IAgentTexteur* agent) const
{
    // Each listed agent is converted to the interface before the comparison, because the address
    // of a base part may differ from that of the whole object. The pointer passed in is not
    // followed.
    for (Cellule* c = mesTexteurs.Debut; c != nullptr; c = c->suivant) {
        auto* a = static_cast<AgentTexteur*>(c->donnee);
        if (static_cast<const IAgentTexteur*>(a) == agent) return a;
    }
    return nullptr;
}

void AppliElvorin::DetruisTexteur(AgentTexteur* agent)
{
    // Out of the list before the deletion, so TexteurExiste answers false from here on, even to
    // code run by the agent's destructor. The windows then forget it. Correctors are not told
    // here: a caller whose agent may still have one does that first, as OublieTexteur does.
    mesTexteurs.Enleve(agent);
    for (FenModule* f : FenModules())
        if (f->DonneTexteur() == agent) f->OublieTexteur();
    try {
        delete agent;
    } catch (...) {
        plat::JournalF("appli", "un agent de texteur a levé une exception en partant");
    }
}

void AppliElvorin::OublieTexteur(IAgentTexteur* agentI)
{
    AgentTexteur* agent = AgentDuListe(agentI);
    if (agent == nullptr) {
        // An agent the application does not own: only its corrector forgets it.
        if (agentI != nullptr && agentI->DonneCorrecteur() != nullptr) agentI->DonneCorrecteur()->OublieTexteur();
        return;
    }
    // The corrector is told while the agent still exists; afterwards it would hold a dangling
    // pointer. Module windows need nothing here, as DetruisTexteur sees to them.
    if ((agent->DonneUtilisateurs() & (1u << FenModule::kCorrecteur)) != 0 && agent->DonneCorrecteur() != nullptr)
        agent->DonneCorrecteur()->OublieTexteur();
    DetruisTexteur(agent);
}

void AppliElvorin::LibereTexteurDuModule(FenModule* fenetre)
{
    if (fenetre == nullptr || fenetre->DonneTexteur() == nullptr) return;
    AgentTexteur* agent = fenetre->DonneTexteur();
    // The window's own pointer is cleared only if the agent is destroyed. When another tool still
    // uses the agent, it is up to the caller to make the window forget it.
    agent->EnleveModule(fenetre->DonneSorte());
    if (agent->DonneUtilisateurs() == 0 && TexteurExiste(agent)) DetruisTexteur(agent);
}

void AppliElvorin::LibereTexteur(int sorte, IAgentTexteur* agentI, bool rendsLaMain)
{
    if (agentI == nullptr) return;
    // The bit is cleared even on an agent the application does not own, but only a listed one is
    // destroyed. While another tool uses the agent the method stops early, and rendsLaMain has no
    // effect.
    agentI->EnleveModule(sorte);
    if (agentI->DonneUtilisateurs() != 0) return;
    AgentTexteur* agent = AgentDuListe(agentI);
    if (agent == nullptr) return;
    if (rendsLaMain) {
        try {
            agent->RendsLaMainAuTexteur(sorte);
        } catch (...) {
            // The host keeps whatever focus it has.
        }
    }
    DetruisTexteur(agent);
}

void AppliElvorin::ReprendsTexteurDuModule(FenModule* fenetre)
{
    if (fenetre == nullptr || fenetre->DonneTexteur() == nullptr) return;
    AgentTexteur* agent = fenetre->DonneTexteur();
    // If the agent cannot resume, it is forgotten by its corrector and destroyed, so the return is
    // needed: the tests below would read a freed object.
    if (!agent->Reprends(fenetre->DonneSorte())) {
        OublieTexteur(agent);
        return;
    }
    // An agent that can no longer serve, or whose host asked its tools to
    // let it go, is detached from the window.
    if (agent->estHorsService || agent->estFermetureDemandee) fenetre->LibereTexteur();
}

AgentTexteur* AppliElvorin::DonneTexteurActif()
{
    // Correctors come before module windows, and a main corrector ends the search even without an
    // agent. Its agent is looked up in the list, so one the application does not own gives null.
    for (CtrlCorrecteur* c : Correcteurs())
        if (c->FenetreEstPrincipale()) {
            IAgentTexteur* agent = c->DonneTexteur();
            return agent != nullptr ? AgentDuListe(agent) : nullptr;
        }
    for (FenModule* f : FenModules())
        if (f->EstPrincipale()) return f->DonneTexteur();
    return nullptr;
}

void AppliElvorin::FermeCorrecteurDuCourriel(const UniChaine& idCourriel)
{
    // An empty identifier would match the first agent whose own identifier is empty and close the
    // wrong corrector.
    if (idCourriel.EstVide()) return;
    const std::string id = idCourriel.PreteCString(UniChaine::kCodageUTF8);
    for (AgentTexteur* agent : Texteurs())
        if (agent->DonneIdTexteur() == id) {
            agent->FermeCorrecteurVisible();
            return;
        }
}

void AppliElvorin::ReprendsOutilPrincipal()
{
    // Only the tool in front resumes, a corrector before a module window. The walk stops there, as
    // resuming may destroy agents or change the lists.
    for (CtrlCorrecteur* c : Correcteurs())
        if (c->FenetreEstPrincipale()) {
            c->Reprends();
            return;
        }
    for (FenModule* f : FenModules())
        if (f->EstPrincipale()) {
            ReprendsTexteurDuModule(f);
            return;
        }
}

void AppliElvorin::SuspendsTout()
{
    for (CtrlCorrecteur* c : Correcteurs()) c->Suspends();
    for (AgentTexteur* a : Texteurs()) a->Suspends();
    estSuspendu = true;
    // The release store publishes what was written before it to a thread that reads the flag with
    // acquire.
    gApplicationSuspendue.store(true, std::memory_order_release);
}

void AppliElvorin::FermeTout(FenModule* sauf)
{
    // Corrector windows are left to FermeCorrecteurs, which closes them through their controllers.
    // With sauf null, no module window is spared.
    for (FenModule* f : FenModules())
        if (f != sauf && f->DonneSorte() != FenModule::kCorrecteur && mesFenModules.Contient(f)) f->Ferme();
    FermeCorrecteurs();
}

// ---- Notifications

void AppliElvorin::ReglagesChanges(bool affichage, bool refiltre, bool redessine)
{
    // Correctors are bothered only if one of the three flags is set, while the module windows are
    // told every time.
    if (affichage || refiltre || redessine)
        for (CtrlCorrecteur* c : Correcteurs()) c->ReglagesChanges(affichage, refiltre, redessine);
    for (FenModule* f : FenModules()) f->ReglagesChanges();
}

void AppliElvorin::ReanalyseCorrecteurs(bool relire, bool toutes, bool alertes, bool option, std::int16_t mode)
{
    // Hidden correctors and those without sentences are passed over. The new analysis may give
    // work to correctors that had none, so the current one is chosen again afterwards.
    for (CtrlCorrecteur* c : Correcteurs())
        if (c->FenetreEstVisible() && c->monNbPhrases > 0) c->Reanalyse(relire, toutes, alertes, option, mode);
    ChoisisCorrecteurCourant();
}

void AppliElvorin::MotsDicoPersoChanges(Liste* mots, Liste* graphies, bool rafraichis)
{
    // Only the listed words are looked at again, in correctors that are visible and have
    // sentences; the current corrector is then chosen anew, as in ReanalyseCorrecteurs.
    for (CtrlCorrecteur* c : Correcteurs())
        if (c->FenetreEstVisible() && c->monNbPhrases > 0) c->ReanalyseMots(mots, graphies);
    if (rafraichis) RafraichisFenModules();
    ChoisisCorrecteurCourant();
}

bool AppliElvorin::CorrecteurEstActif()
{
    return UnCorrecteurEstVisible();
}

bool AppliElvorin::CorrectionEnCours()
{
    return UnCorrecteurAPlusieursPhrases();
}

int AppliElvorin::AppliqueReglagesAuxCorrecteurs(bool retourChariot, bool analyse, bool alertes, bool balises,
                                                 std::uint16_t choixReprise)
{
    // The correctors learn of the new settings before they analyse again. With alertes alone set,
    // refiltre is true here, and the analysis below gets alertes true and toutes false. The answer
    // is 0 in every case.
    ReglagesChanges(retourChariot, analyse || alertes, balises);
    ReanalyseCorrecteurs(retourChariot, analyse, alertes, balises, static_cast<std::int16_t>(choixReprise));
    return 0;
}

void AppliElvorin::RafraichisGuides()
{
    for (FenModule* f : FenModules())
        if (f->DonneSorte() == FenModule::kGuides) f->Rafraichis();
}

void AppliElvorin::AppliqueReglagesInterface(bool polices, bool couleurs, bool soulignement)
{
    ReglagesChanges(polices, couleurs, soulignement);
}

// ---- Document functions

ITexoDocument* AppliElvorin::OuvreDocumentAvecPressePapiers(const std::string& nom)
{
    return mesFabriques.ouvreDocumentPressePapiers ? mesFabriques.ouvreDocumentPressePapiers(nom) : nullptr;
}

ITexoDocument* AppliElvorin::OuvreDocumentAvecURL(const std::string& url, bool* ouvert)
{
    // Without a maker the answer is null and the variable behind ouvert keeps the value the caller
    // gave it.
    return mesFabriques.ouvreDocumentURL ? mesFabriques.ouvreDocumentURL(url, ouvert) : nullptr;
}

void AppliElvorin::OuvreNouveauDocument()
{
    if (mesFabriques.ouvreNouveauDocument) mesFabriques.ouvreNouveauDocument();
}

void AppliElvorin::ImprimeDocument(ITexoDocument* document)
{
    if (document != nullptr && mesFabriques.imprimeDocument) mesFabriques.imprimeDocument(document);
}

FenModule* AppliElvorin::DonneFenetreCorrecteurDuDocument(ITexoDocument* document)
{
    if (document == nullptr) return nullptr;
    AgentTexteur* agent = document->DonneTexteur();
    // The document may still hold the address of an agent that has been destroyed, so
    // TexteurExiste must come before DonneCorrecteur.
    if (agent == nullptr || !TexteurExiste(agent) || agent->DonneCorrecteur() == nullptr) return nullptr;
    return DonneFenCorrecteur(agent->DonneCorrecteur());
}

bool AppliElvorin::DonneIdConnexionDocument(ITexoDocument* document, int taille, char* tampon)
{
    if (document == nullptr || tampon == nullptr || taille <= 0) return false;
    const std::string id = document->DonneIdConnexion();
    // taille includes the terminator: a buffer of 64 takes up to 63 characters. A longer
    // identifier is refused rather than cut, since a cut one could match another connection, and
    // the buffer is left as it was.
    if (static_cast<int>(id.size()) >= taille) return false;
    std::memcpy(tampon, id.c_str(), id.size() + 1);
    return true;
}

void AppliElvorin::ExecuteCommandeSurDocument(ITexoDocument* document, int sorte, int code)
{
    char id[64] = {};
    if (!DonneIdConnexionDocument(document, sizeof id, id)) return;
    // Commands on a document whose connection already has a plugin agent share that agent.
    AgentTexteur* agent = TrouveTexteur(TexteurPlugin::kSorte, nullptr, 0, id);
    if (agent == nullptr) {
        auto* plugin = new TexteurPlugin(TexteurPlugin::kNomPlugin);
        plugin->Initialise(document->DonneNomAffiche().c_str());
        // This is the key TrouveTexteur compares, so the next command on the document finds this
        // agent instead of making another.
        plugin->MetsIdentifiant(id);
        agent = plugin;
    }
    // Given to the document before the command runs, as the command may destroy the agent if no
    // tool keeps it.
    document->MetsTexteur(agent);
    ExecuteCommande(agent, sorte, code, 0, 0, false, UniChaine());
}

// ---- Walks over copies of the lists

std::vector<CtrlCorrecteur*> AppliElvorin::Correcteurs() const
{
    // A copy of the list at this moment, in list order. Callers may remove correctors while they
    // walk it, but a removed one stays in the copy: a loop whose calls can delete must ask
    // Contient before following a pointer.
    std::vector<CtrlCorrecteur*> v;
    for (Cellule* c = mesCorrecteurs.Debut; c != nullptr; c = c->suivant)
        v.push_back(static_cast<CtrlCorrecteur*>(c->donnee));
    return v;
}

std::vector<AgentTexteur*> AppliElvorin::Texteurs() const
{
    // Termine relies on this copy, as each DetruisTexteur takes an agent out of the list being
    // emptied.
    std::vector<AgentTexteur*> v;
    for (Cellule* c = mesTexteurs.Debut; c != nullptr; c = c->suivant)
        v.push_back(static_cast<AgentTexteur*>(c->donnee));
    return v;
}

std::vector<FenModule*> AppliElvorin::FenModules() const
{
    std::vector<FenModule*> v;
    for (Cellule* c = mesFenModules.Debut; c != nullptr; c = c->suivant)
        v.push_back(static_cast<FenModule*>(c->donnee));
    return v;
}
