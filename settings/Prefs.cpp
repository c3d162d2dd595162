/*
 * Holds the settings of the process and carries changes of the corrector block to the analysis
 * workers, the subscribers and the open correctors. ChangeReglages compares the new block with
 * mesReglages, notes the differences in the monChangement flags, then replaces the block, notifies
 * and writes; AppliqueChangements reads those flags, so it has to come after. The installed store,
 * the sentence time limit and the prism identifier function are atomics shared by the whole
 * process, while mesReglages is shared with the workers through monVerrouReglages.
 */
#include "settings/Prefs.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "base/text/ServiceAlertes.h"
#include "settings/Appli.h"
#include "settings/TableInfoDetections.h"

std::atomic<std::int32_t> gTempsMaxParPhrase{120};
std::atomic<std::int32_t> gTempsMaxParPhraseParDefaut{120};

// The weak exchange may fail even when nothing changed, hence the loop; each failure reloads
// actuel, so the fresh value is tested against the fixed limit again. With a current limit of 120
// and a calibre of 200, both limits become 200 and 200 is returned; with a current limit of
// 9000000, only the default becomes 200 and 9000000 is returned.
std::int32_t CalibreTempsMaxParPhrase(std::int32_t calibre)
{
    gTempsMaxParPhraseParDefaut.store(calibre, std::memory_order_release);
    std::int32_t actuel = gTempsMaxParPhrase.load(std::memory_order_acquire);
    while (actuel != kTempsMaxParPhraseFixe &&
           !gTempsMaxParPhrase.compare_exchange_weak(actuel, calibre, std::memory_order_acq_rel,
                                                     std::memory_order_acquire)) {
    }
    return gTempsMaxParPhrase.load(std::memory_order_acquire);
}

namespace {

// Not owned: MetsInstance stores the address and deletes nothing. The release store and the
// acquire load let a thread that sees the pointer also see the object as it was when installed.
std::atomic<Prefs*> gPrefs{nullptr};

// Answers of the restart question.
enum : std::uint16_t {
    kRepriseAnnulee = 1,
    kReprisePhraseCourante = Prefs::kRepriseDepuisPhraseCourante,
    kRepriseDebut = 3,
};

// Asks where to restart the analysis of a correction under way.
std::uint16_t DemandeReprise()
{
    const TypesDialogue::typBoutonDlg bouton =
        MessageAlerte(TypesDialogue::kNiveauInformation, 76, 75, UniChaine("Phrase Courante", UniChaine::kCodageUTF8),
                      UniChaine("Annuler", UniChaine::kCodageUTF8), UniChaine("Début", UniChaine::kCodageUTF8));
    switch (bouton) {
        case TypesDialogue::kBoutonAppelant1: return kReprisePhraseCourante;
        case TypesDialogue::kBoutonAppelant3: return kRepriseDebut;
        default: return kRepriseAnnulee;  // "Annuler", or the alert dismissed
    }
}

void ElargisNumeros(const std::vector<std::uint16_t>& numeros, std::vector<std::uint32_t>& cible)
{
    cible.assign(numeros.begin(), numeros.end());
}

}  // namespace

Prefs::Prefs() = default;

Prefs::~Prefs()
{
    motsExclus.EnleveTout();
}

Prefs* Prefs::DonneInstance()
{
    return gPrefs.load(std::memory_order_acquire);
}

void Prefs::MetsInstance(Prefs* prefs)
{
    gPrefs.store(prefs, std::memory_order_release);
}

void Prefs::MetsValeursParDefaut()
{
    MetsReglagesParDefaut(mesReglages);
    detectePiecesJointesManquantes = 1;
    correctionAutomatiqueCourriel = 1;
    // The base block starts as a copy of the defaults, so mesReglages must be filled before this
    // line; MetsReglagesDeBase then adjusts the copy alone.
    mesReglagesDeBase = mesReglages;
    MetsReglagesDeBase(mesReglagesDeBase);

    documents = {1, 1, 0, 1};
    courriels = {1, 1, 0, 1};
    delaiTooltip = 2;
    imprimeSurlignesNoirBlanc = 0;
    alerteSonoreSurMotInconnu = 1;
    couleurSoulignes = 0;
    detectionsMultiples = 1;
    couleurSurligneTemporaireListe = CouleurRVBA{1, 0.8666667, 0.4, 1, true};
    couleurCorrigesListe = 0;
    fermeSurRemplace = 1;
    fermeSurCorrecteur = 1;
    multiCorr = 1;
    demarrage = 1;

    _ReglagesPrisme& p = mesReglagesPrisme;
    p.repetitionsEmpan = 50;
    p.repetitionsFamille = 1;
    p.longueurPhrases = 45;
    p.phrVerbeNonPrinc = p.sigles = p.argent = p.pourcentages = p.quantitesPrecises = p.quantitesFloues = p.quandDates =
        p.quandDeictiques = p.quandAutres = p.coordonnees = p.nomsDeLieux = p.ouDeictiques = p.ouAutres = 1;
    p.motEntier = 0;
    p.respecterCasse = 0;
    p.flexions = 1;
    p.mesures = 1;
    p.sensibiliteSemantique = 2;
    p.exclureCitRepetitions = p.exclureCitVerbesTernes = p.exclureCitTournuresPassives =
        p.exclureCitTournuresNegatives = p.exclureCitTournuresImpersonnelles = p.exclureCitTournuresParticipiales =
            p.exclureCitLocuteurs = 1;
    p.sensibiliteMotsRares = 1;

    nePlusAlerterCopierFermer = 0;
    std::memset(motGuides, 0, sizeof motGuides);
    estSurRecherche = 0;
    numeroDeLArticle = 136;
    std::memset(motDictionnaires, 0, sizeof motDictionnaires);
    std::strcpy(motDictionnaires, "Elvorin");
    ouvrage = 0;
    accesWikipedia = {};
    monChangementRetourChariot = monChangementBalises = monChangementAnalyse = monChangementAlertes =
        monChangementRectification = false;
    monChoixReprise = 0;
}

void Prefs::AppliqueReglagesPredefinis(std::uint16_t niveau)
{
    // Works on a copy because ChangeReglages needs the old block still in mesReglages to find the
    // differences. If the user cancels there, every change flag is false and AppliqueChangements
    // does nothing, so the answer needs no test here.
    _Reglages copie = mesReglages;
    AppliqueJeuPredefini(copie, niveau);
    ChangeReglages(copie, false);
    AppliqueChangements();
}

void Prefs::ActiveBundlesCourrielleur() {}

int Prefs::DonneValeurReservee()
{
    return 0;
}

UniChaine Prefs::DonneNomPoliceDictionnaires()
{
    return DonneNomPolice(0);
}

int Prefs::DonneTaillePoliceDefaut()
{
    return 12;
}

void Prefs::CopieReglages(_Reglages& copie) const
{
    std::lock_guard<std::mutex> verrou(monVerrouReglages);
    copie = mesReglages;
}

void Prefs::MetsReglages(const _Reglages& reglages)
{
    {
        // The lock ends before the notification: a subscriber may call CopieReglages, which takes
        // the same non-recursive mutex and would block if it were still held.
        std::lock_guard<std::mutex> verrou(monVerrouReglages);
        mesReglages = reglages;
    }
    Notifie(kAvisReglagesChanges, 0);
}

bool Prefs::ChangeReglages(const _Reglages& nouveaux, bool alertes)
{
    // The flags of an earlier change are dropped first, so that AppliqueChangements passes on this
    // change only. Without an active corrector, just the caller's alertes and the spelling-reform
    // comparison below can set one.
    monChangementRetourChariot = monChangementBalises = monChangementAnalyse = monChangementRectification = false;
    monChangementAlertes = alertes;
    monChoixReprise = 0;

    Appli* appli = Appli::DonneInstance();
    if (appli != nullptr && appli->CorrecteurEstActif()) {
        // The line breaks end sentences otherwise, or are shown otherwise
        // in the corrector's text: the correctors read their text again.
        monChangementRetourChariot =
            mesReglages.general.retourDeChariotEstFinDePhrase != nouveaux.general.retourDeChariotEstFinDePhrase ||
            mesReglages.doublerRetoursDeChariot != nouveaux.doublerRetoursDeChariot;
        monChangementBalises = BalisesDifferent(mesReglages, nouveaux);
        // The question comes before the block is replaced, so that cancelling leaves mesReglages,
        // the subscribers and the stored values untouched. With no correction under way nothing is
        // asked and the choice is 2, the current sentence.
        if (ReglagesAnalyseDifferent(mesReglages, nouveaux)) {
            if (appli->CorrectionEnCours()) {
                monChoixReprise = DemandeReprise();
                if (monChoixReprise == kRepriseAnnulee) {
                    // Nothing changed: a later AppliqueChangements must not
                    // re-apply what was noted before the question.
                    monChangementRetourChariot = monChangementBalises = monChangementAlertes = false;
                    return false;
                }
            } else {
                monChoixReprise = kReprisePhraseCourante;
            }
            monChangementAnalyse = true;
        }
        if (ReglagesAlertesDifferent(mesReglages, nouveaux)) monChangementAlertes = true;
    }

    // The ambiguity choice counts only while the spelling choice stays 2: going from 1 to 2 is a
    // change by itself, whereas with 1 before and after, a different ambiguity choice is ignored.
    const _Reforme& avant = mesReglages.rectification;
    const _Reforme& apres = nouveaux.rectification;
    if (avant.choixRectificationOrthographe != apres.choixRectificationOrthographe ||
        (avant.choixRectificationOrthographe == 2 &&
         avant.choixAmbiguiteRectification != apres.choixAmbiguiteRectification))
        monChangementRectification = true;

    {
        // A correction may be under way: its workers copy the block at each
        // sentence start, under this lock.
        std::lock_guard<std::mutex> verrou(monVerrouReglages);
        mesReglages = nouveaux;
    }
    Notifie(kAvisReglagesChanges, 0);
    EcrisPrefsOuAlerte();
    return true;
}

bool Prefs::ChangeReglagesSelonFenetre(const _Reglages& nouveaux, bool alertes)
{
    monChangementAlertes = alertes;
    return ChangeReglages(nouveaux, alertes);
}

int Prefs::AppliqueChangements()
{
    Appli* appli = Appli::DonneInstance();
    if (appli == nullptr) return 0;
    if (monChangementRetourChariot || monChangementAnalyse || monChangementAlertes || monChangementBalises)
        return appli->AppliqueReglagesAuxCorrecteurs(monChangementRetourChariot, monChangementAnalyse,
                                                     monChangementAlertes, monChangementBalises, monChoixReprise);
    if (monChangementRectification) appli->RafraichisGuides();
    return 0;
}

bool Prefs::ValideReglages()
{
    if (demarrage != 1 && demarrage != 4 && demarrage != 5 && demarrage != 6) demarrage = 1;
    std::lock_guard<std::mutex> verrou(monVerrouReglages);
    if (mesReglages.espacements.espaceAvantUnitesDeMesure == 0) mesReglages.espacements.espaceAvantUnitesDeMesure = 2;
    return true;
}

void Prefs::DonneReglagesRapides(std::uint32_t sortie[2]) const
{
    // The copies below take exactly 4 bytes, so a field added to the set must stop the build here.
    // With the default {1, 1, 0, 1} the bytes are 01 01 00 01, which a little-endian machine reads
    // as 0x01000101.
    static_assert(sizeof(_ReglagesRapides) == sizeof(std::uint32_t));
    std::memcpy(&sortie[0], &documents, sizeof(std::uint32_t));
    std::memcpy(&sortie[1], &courriels, sizeof(std::uint32_t));
}

void Prefs::CopieOptionsCorrecteur(_ReglagesRapides (&destination)[2]) const
{
    destination[0] = documents;
    destination[1] = courriels;
}

namespace {

std::atomic<Prefs::IdUniqueDePrisme> gIdUniqueDePrisme{nullptr};

int IdUnique(std::uint16_t prisme)
{
    const Prefs::IdUniqueDePrisme f = gIdUniqueDePrisme.load();
    return f != nullptr ? f(prisme) : prisme;
}

}  // namespace

// To be installed before sub-prisms are chosen or queried: identifiers already in
// sousPrismesChoisis are not converted, so a prism inserted under its plain number could later be
// looked up under another value.
void Prefs::InstalleIdUniqueDePrisme(IdUniqueDePrisme f)
{
    gIdUniqueDePrisme.store(f);
}

void Prefs::MetsSousPrismeChoisi(std::uint16_t prisme, bool choisi)
{
    if (choisi)
        sousPrismesChoisis.insert(IdUnique(prisme));
    else
        sousPrismesChoisis.erase(IdUnique(prisme));
}

bool Prefs::SousPrismeEstChoisi(std::uint16_t prisme) const
{
    return sousPrismesChoisis.contains(IdUnique(prisme));
}

bool Prefs::FiltreEstChoisi(int ligne) const
{
    return choixFiltres.count(DonneNoFiltreDetection(ligne)) != 0;
}

void Prefs::ChoisisFiltre(int ligne, bool choisi)
{
    const int filtre = DonneNoFiltreDetection(ligne);
    if (choisi)
        choixFiltres.insert(filtre);
    else
        choixFiltres.erase(filtre);
}

bool Prefs::ReglagesPrismeDifferent(const _ReglagesPrisme& a, const _ReglagesPrisme& b, bool& repetitionsModifiees)
{
    // Written on every call, even when the answer is false. If only longueurPhrases goes from 45
    // to 40, the method answers true and repetitionsModifiees is false.
    repetitionsModifiees = a.repetitionsEmpan != b.repetitionsEmpan || a.repetitionsFamille != b.repetitionsFamille ||
                           a.exclureCitRepetitions != b.exclureCitRepetitions;
    return !(a == b);
}

void Prefs::MetsFiltresFavoris(const std::vector<std::uint16_t>& numeros)
{
    ElargisNumeros(numeros, filtresFavoris);
}

void Prefs::MetsReglesFavorites(const std::vector<std::uint16_t>& numeros)
{
    ElargisNumeros(numeros, reglesFavorites);
}

void Prefs::MetsOuvrage(int valeur)
{
    ouvrage = valeur;
}

void Prefs::MetsMotBibliotheque(const UniChaine& mot)
{
    // The whole field is zeroed first, so a short word leaves nothing of a longer one before it.
    std::memset(motDictionnaires, 0, sizeof motDictionnaires);
    mot.PreteCString(UniChaine::kCodageMacRoman, sizeof motDictionnaires, motDictionnaires);
}
