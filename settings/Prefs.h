#pragma once
// The settings store of the process: the corrector settings (current and
// base blocks) and every other setting of the corrector, the windows, the
// dictionaries, the guides, the mail check and the encyclopedia access.
//
// One store exists per process, installed by the application at start and
// reached through Prefs::DonneInstance. Prefs is abstract: reading and
// writing the stored values, fonts and colours belong to the derived class.
// Objects that must react when the corrector settings change subscribe to
// the store (Abonneur); it notifies them with code 200 and value 0.
//
// Settings change on the main thread only, but may change while sentences
// are analysed: MetsReglages, ChangeReglages and ValideReglages replace
// mesReglages under a lock, and the analysis workers take a copy of it
// under the same lock when a sentence starts (CopieReglages), so a change
// applies from the next sentence. The workers also read mesReglagesDeBase.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

#include "base/containers/ListeTDePtr.h"
#include "base/styled/Abonneur.h"
#include "base/text/UniChaine.h"
#include "settings/InfoMenuElvorin.h"
#include "settings/PoliceEtCouleur.h"
#include "settings/_Reglages.h"

// The code of the notification sent when the corrector settings change.
inline constexpr unsigned int kAvisReglagesChanges = 200;

// The per-sentence analysis time limit, in sixtieths of a second (also called
// BudgetTempsPhrase or the analyser's time budget elsewhere: the same value):
// the current limit and its calibrated default (the application calibrates
// both at start). Temporary settings save and restore the current one; the
// analyser reads it at each time check. Stores are release, loads acquire.
extern std::atomic<std::int32_t> gTempsMaxParPhrase;
extern std::atomic<std::int32_t> gTempsMaxParPhraseParDefaut;
// A limit set by hand that the start-up calibration never replaces.
inline constexpr std::int32_t kTempsMaxParPhraseFixe = 9000000;
// The start-up calibration's result: becomes the default, and the current
// limit unless that is kTempsMaxParPhraseFixe (a compare-and-swap, so a limit
// set by hand meanwhile is never overwritten). Answers the current limit.
std::int32_t CalibreTempsMaxParPhrase(std::int32_t calibre);

// Quick settings of the documents or of the mail: which detections show.
struct _ReglagesRapides {
    std::uint8_t afficherAlertesTypographie = 0;
    std::uint8_t afficherAlertes = 0;
    std::uint8_t afficherAmbiguites = 0;
    std::uint8_t afficherHiatus = 0;
    bool operator==(const _ReglagesRapides&) const = default;
};

// Settings of the prism (the style statistics of the corrector).
struct _ReglagesPrisme {
    std::uint16_t repetitionsEmpan = 0;   // span for repetitions
    std::uint8_t repetitionsFamille = 0;  // repetitions count word families
    std::uint16_t longueurPhrases = 0;    // sentence length threshold
    std::uint8_t phrVerbeNonPrinc = 0;
    std::uint8_t sigles = 0;
    std::uint8_t argent = 0;
    std::uint8_t pourcentages = 0;
    std::uint8_t quantitesPrecises = 0;
    std::uint8_t quantitesFloues = 0;
    std::uint8_t quandDates = 0;
    std::uint8_t quandDeictiques = 0;
    std::uint8_t quandAutres = 0;
    std::uint8_t coordonnees = 0;
    std::uint8_t nomsDeLieux = 0;
    std::uint8_t ouDeictiques = 0;
    std::uint8_t ouAutres = 0;
    std::uint8_t motEntier = 0;       // whole words only
    std::uint8_t respecterCasse = 0;  // case-sensitive
    std::uint8_t flexions = 0;        // inflected forms included
    std::uint8_t mesures = 0;
    std::uint16_t sensibiliteSemantique = 0;
    std::uint8_t exclureCitRepetitions = 0;  // quotations excluded from each statistic
    std::uint8_t exclureCitVerbesTernes = 0;
    std::uint8_t exclureCitTournuresPassives = 0;
    std::uint8_t exclureCitTournuresNegatives = 0;
    std::uint8_t exclureCitTournuresImpersonnelles = 0;
    std::uint8_t exclureCitTournuresParticipiales = 0;
    std::uint8_t exclureCitLocuteurs = 0;
    std::uint8_t sensibiliteMotsRares = 0;
    bool operator==(const _ReglagesPrisme&) const = default;
};

// Encyclopedia access of the current user.
struct _AccesWikipedia {
    std::uint8_t codeReserve = 0;  // read and kept, never used
    std::uint8_t accesPermis = 0;
    std::uint8_t filtrerContenuAdulte = 0;
    bool operator==(const _AccesWikipedia&) const = default;
};

// Size of the word fields of the guides and the dictionaries, terminator
// included: at most 100 Mac Roman characters.
inline constexpr int kTailleMotPrefs = 101;

class Prefs : public Abonneur {
public:
    // Values are all zero until MetsValeursParDefaut (the derived
    // constructor calls it).
    Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    // Frees the strings of motsExclus.
    ~Prefs() override;

    // ---- The process's store

    // The store installed by the application; null before.
    static Prefs* DonneInstance();
    // Installs the store (null removes it); the caller keeps it alive while
    // installed.
    static void MetsInstance(Prefs* prefs);

    // ---- Subscribers

    // The store's names for its subscription operations, the same as
    // Abonne, Desabonne and Notifie of the publisher base: append a
    // subscriber, remove its first subscription, tell every subscriber.
    void AjouteAbonne(Abonnay* abonne) { Abonne(abonne); }
    void EnleveAbonne(Abonnay* abonne) { Desabonne(abonne); }
    void AviseAbonnes(int code, long donnee) { Notifie(static_cast<unsigned int>(code), donnee); }
    // A setting chosen in a settings menu of the corrector window: its
    // number, its value and two values more (the corrector gives 0 and 0).
    // The subscribers are told (code 200) with the value.
    virtual void ChangeReglage(std::uint16_t numero, long valeur, long a, long b)
    {
        static_cast<void>(numero);
        static_cast<void>(a);
        static_cast<void>(b);
        AviseAbonnes(200, valeur);
    }

    // ---- Operations of the derived classes

    // Every default: the corrector settings and the mail options, the base
    // block (the defaults, then MetsReglagesDeBase), the other members (the
    // texts cleared). motsExclus, the favourites and choixFiltres are kept.
    virtual void MetsValeursParDefaut();
    // Applies a predefined set to a copy of mesReglages, ChangeReglages with
    // it, then AppliqueChangements.
    virtual void AppliqueReglagesPredefinis(std::uint16_t niveau);
    virtual bool LisPrefs() = 0;
    virtual bool EcrisPrefs() = 0;
    // Writes, and alerts the user when writing fails; the settings stay in
    // memory.
    virtual void EcrisPrefsOuAlerte() = 0;
    virtual void EnregistreAccesWikipedia() = 0;
    // Makes the mail application load the plug-ins; nothing in the base.
    virtual void ActiveBundlesCourrielleur();
    virtual int DonneValeurReservee();
    // The highlight colour as six hexadecimal digits.
    virtual UniChaine DonneCouleurSurlignesHex() = 0;
    virtual UniChaine DonneNomPoliceDictionnaires();
    virtual int DonneTaillePoliceDefaut();
    // Fonts: 0 dictionaries' main text, 1 their lists, 2 guides, 3 corrector.
    virtual UniChaine DonneNomPolice(std::uint8_t index) = 0;
    virtual int DonneTaillePolice(std::uint8_t index) = 0;

    // ---- Changing the corrector settings

    // A copy of mesReglages taken under the lock of its replacements.
    void CopieReglages(_Reglages& copie) const;

    // Replaces mesReglages and notifies the subscribers; no question, no
    // writing.
    void MetsReglages(const _Reglages& reglages);
    // The settings window's and the presets' way to change the corrector
    // settings: notes what changed, asks the user where to restart the
    // analysis when a correction under way would change, replaces the block,
    // notifies the subscribers and writes. False, with nothing changed, when
    // the user cancels.
    bool ChangeReglages(const _Reglages& nouveaux, bool alertes);
    // monChangementAlertes = alertes, then ChangeReglages.
    bool ChangeReglagesSelonFenetre(const _Reglages& nouveaux, bool alertes);
    // Passes what the last ChangeReglages changed to the application: the
    // correctors re-apply the settings (their answer is returned), or, for a
    // spelling-reform change only, the guides windows refresh (0).
    int AppliqueChangements();
    // demarrage outside {1, 4, 5, 6} becomes 1; a unit spacing of 0 becomes
    // 2. True.
    bool ValideReglages();

    // ---- Queries and setters of the windows

    // The four document flags as one 32-bit word (their bytes in order), then
    // the four mail flags.
    void DonneReglagesRapides(std::uint32_t sortie[2]) const;
    // The two sets of quick settings, the documents' then the mail's, copied
    // into a controller's pair of sets.
    void CopieOptionsCorrecteur(_ReglagesRapides (&destination)[2]) const;
    // Whether the filter number of the detection-kind row is chosen.
    bool FiltreEstChoisi(int ligne) const;
    // Inserts or erases the filter number of the detection-kind row.
    void ChoisisFiltre(int ligne, bool choisi);
    // True when any prism setting differs; repetitionsModifiees tells whether
    // one of the three that the repetition statistics depend on differs.
    static bool ReglagesPrismeDifferent(const _ReglagesPrisme& a, const _ReglagesPrisme& b, bool& repetitionsModifiees);
    // Adds (true) or removes the prism's unique identifier in the chosen
    // sub-prisms; whether they hold it.
    void MetsSousPrismeChoisi(std::uint16_t prisme, bool choisi);
    bool SousPrismeEstChoisi(std::uint16_t prisme) const;
    // The unique identifier of a prism number, installed by the layer that
    // knows the prism table (without one, the number stands for itself).
    using IdUniqueDePrisme = std::uint16_t (*)(std::uint16_t prisme);
    static void InstalleIdUniqueDePrisme(IdUniqueDePrisme f);
    void MetsFiltresFavoris(const std::vector<std::uint16_t>& numeros);
    void MetsReglesFavorites(const std::vector<std::uint16_t>& numeros);
    void MetsOuvrage(int ouvrage);
    // The word converted to Mac Roman and cut to 100 characters.
    void MetsMotBibliotheque(const UniChaine& mot);

    // ---- Members

    _Reglages mesReglages;
    // Held while mesReglages is replaced or copied for an analysis.
    mutable std::mutex monVerrouReglages;
    // The base block that the word-level engine queries to know which alert
    // kinds a word can raise.
    _Reglages mesReglagesDeBase;
    _ReglagesRapides documents;
    _ReglagesRapides courriels;
    std::uint8_t delaiTooltip = 0;
    std::uint8_t imprimeSurlignesNoirBlanc = 0;
    std::uint8_t alerteSonoreSurMotInconnu = 0;
    std::uint8_t couleurSoulignes = 0;
    std::uint8_t detectionsMultiples = 0;
    // The list of corrections: the background of its temporarily
    // highlighted rows, and the colour of its corrected rows (1 blue, any
    // other value green).
    CouleurRVBA couleurSurligneTemporaireListe;
    std::uint8_t couleurCorrigesListe = 0;
    std::uint8_t fermeSurRemplace = 0;
    std::uint8_t fermeSurCorrecteur = 0;
    std::uint8_t multiCorr = 0;
    // Window opened when the application starts without a request: 1, 4, 5
    // or 6.
    std::uint8_t demarrage = 0;
    // The tools menu that connectors add to their hosts, read from its
    // configuration file (or the defaults) when the store is built.
    InfoMenuElvorin monInfoMenu;
    _ReglagesPrisme mesReglagesPrisme;
    std::uint8_t nePlusAlerterCopierFermer = 0;
    // Guides: word last searched (Mac Roman), search shown, article shown.
    char motGuides[kTailleMotPrefs] = {};
    std::uint8_t estSurRecherche = 0;
    std::int32_t numeroDeLArticle = 0;
    // Dictionaries: word last looked up (Mac Roman), dictionary shown.
    char motDictionnaires[kTailleMotPrefs] = {};
    std::int32_t ouvrage = 0;
    std::vector<std::uint32_t> filtresFavoris;
    std::vector<std::uint32_t> reglesFavorites;
    // Mail check.
    std::uint8_t detectePiecesJointesManquantes = 0;
    std::uint8_t correctionAutomatiqueCourriel = 0;
    // Only the attachment mention of a text is sought: the framework's
    // controller records no detection of the parse trees and sets no error
    // flag. 0 at construction; the framework's controller sets it before
    // each check, while no sentence is analysed.
    std::uint8_t monModeMentionSeule = 0;
    // Strings ignored by the mail check (UniChaine objects, owned).
    bdx::ListeTDePtr motsExclus{16};
    _AccesWikipedia accesWikipedia;
    // Filter families of the corrector that the user selected.
    std::set<int> choixFiltres;
    // The sub-prisms chosen in the prism panels, by unique identifier.
    std::set<int> sousPrismesChoisis;
    // What the last ChangeReglages changed. Line breaks: whether they end
    // sentences or are doubled in the corrector's text.
    bool monChangementRetourChariot = false;
    bool monChangementBalises = false;
    bool monChangementAnalyse = false;
    bool monChangementAlertes = false;
    bool monChangementRectification = false;
    // Answer to the restart question: 1 cancel, 2 from the current sentence,
    // 3 from the start.
    std::uint16_t monChoixReprise = 0;
    // The answer of monChoixReprise that restarts the analysis from the
    // current sentence (the controller's re-analysis reads it).
    static constexpr std::uint16_t kRepriseDepuisPhraseCourante = 2;
};
