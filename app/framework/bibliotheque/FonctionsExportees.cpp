// The functions that the engine framework's library exports, and the
// library's life cycle behind them: one preference object, one correction
// controller, one writing profile, the analysis workers and the engine's
// data, started by the first call that needs them, refreshed on every call
// and torn down by ATermine. No function lets an exception out.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/framework/LibCorr.h"
#include "app/framework/OptionsLib.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/RequetesMotsLib.h"
#include "app/framework/StatsLib.h"
#include "app/framework/bibliotheque/EntreesInternes.h"
#include "app/framework/bibliotheque/PrefsLib.h"
// The header declares the functions with the records above.
#define ELVORIN_RECORDS_INTERNES
#include "app/framework/bibliotheque/elvorin.h"
#include "app/shell/DemarrageMoteur.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/DicoHistorique.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/framework/DossierRessourcesFramework.h"
#include "engine/framework/MotsVides.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/parse/Analyseur.h"
#include "engine/rules/VarianteRegles.h"
#include "platform/sys/Dossiers.h"
#include "settings/Profil.h"

#ifndef ELVORIN_DONNEES_INSTALLEES
#define ELVORIN_DONNEES_INSTALLEES "../share/elvorin"
#endif

namespace {

// The library's state: all null while it is not started.
PrefsLib* gPrefs = nullptr;
LibCorr* gCtrl = nullptr;
Profil* gProfil = nullptr;

constexpr const char* kLigneEchec = "\r *** ERREUR A L'INITIALISATION DU CORRECTEUR *** \r";

// Why the last start failed (empty when it succeeded), and whether a failed
// start is written on the error stream.
std::string gRaison;
bool gEcritEchecs = false;

// The start failed: its reason kept, written when asked (a start that
// could not even make its settings writes nothing).
int Echec(int code, const std::string& raison, bool ecrire = true)
{
    gRaison = raison;
    if (ecrire && gEcritEchecs) {
        std::fputs(kLigneEchec, stderr);
        std::fprintf(stderr, "\nelvorin : %s\n", raison.c_str());
        std::fflush(stderr);
    }
    return code;
}

// The installed data folder beside this library: ELVORIN_DONNEES_INSTALLEES
// is the path from the library's folder to the prefix's share/elvorin.
// Empty when the library's own file cannot be found.
std::string DossierDonneesPresDeLaBibliotheque()
{
    Dl_info infos{};
    if (::dladdr(reinterpret_cast<const void*>(&DossierDonneesPresDeLaBibliotheque), &infos) == 0 ||
        infos.dli_fname == nullptr)
        return {};
    const std::string fichier = infos.dli_fname;
    const std::size_t barre = fichier.rfind('/');
    if (barre == std::string::npos) return {};
    return fichier.substr(0, barre) + "/" + ELVORIN_DONNEES_INSTALLEES;
}

// Where the lexicon is read from, chosen again at each start: $ELVORIN_DATA
// when it is set and not empty; else the prefix's share/elvorin beside this
// library when it holds a lexicon; else that of the prefix it was built for.
// The folder chosen and how it was chosen, for the reason of a failure.
std::string ChoisisDossierDonnees(std::string& origine)
{
    const char* variable = std::getenv("ELVORIN_DATA");
    std::string choisi;
    if (variable != nullptr && variable[0] != '\0') {
        origine = "ELVORIN_DATA";
    } else if (const std::string pres = DossierDonneesPresDeLaBibliotheque();
               !pres.empty() && std::ifstream(pres + "/Zaduzodu.psi").good()) {
        origine = "dossier installé";
        choisi = pres;
    } else {
        origine = "dossier installé";
    }
    // The platform's folder: the one chosen, else its own answer
    // ($ELVORIN_DATA, else the build's prefix).
    plat::MetsDossierDonneesInstallees(choisi);
    return plat::DossierDonneesInstallees();
}

// The preference object, made and read on first use, read again when its
// file changed. False when it cannot be made.
bool DonnePrefsLib()
{
    if (gPrefs == nullptr) {
        try {
            gPrefs = new PrefsLib();
        } catch (...) {
            gPrefs = nullptr;
            return false;
        }
        Prefs::MetsInstance(gPrefs);
        return true;
    }
    gPrefs->RelisSiModifie();
    return true;
}

// Starts the library on first use, refreshes it on every later call;
// ELVORIN_OK, or the code of a failed start (its reason kept), which
// nothing else remembers: the next call tries again.
int InitialiseLibrairie()
{
    if (!DonnePrefsLib()) return Echec(ELVORIN_ERREUR_DEMARRAGE, "les réglages ne peuvent être créés", false);
    if (gCtrl != nullptr) {
        gPrefs->CopieOptionsCorrecteur(gCtrl->mesReglagesRapides);
        if (DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance(); dico != nullptr) dico->RechargeSiModifie();
        // The writing profile read again (absent without the support folder).
        if (gProfil != nullptr) gProfil->Lis();
        return ELVORIN_OK;
    }
    int code = ELVORIN_ERREUR_DEMARRAGE;
    std::string raison;
    try {
        // The framework's rules, before any analysis.
        ChoisisVarianteRegles(VarianteRegles::Cadriciel);
        // The lexicon, the time budget calibrated on the machine. The
        // engine starts once per process: not before its lexicon is there,
        // so that a start that failed for want of it succeeds once it is.
        std::string origine;
        const std::string donnees = ChoisisDossierDonnees(origine);
        const std::string dossier = DonneDossierRessourcesFramework().CheminPOSIX();
        if (!std::ifstream(dossier + "/Zaduzodu.psi").good()) {
            code = ELVORIN_ERREUR_LEXIQUE;
            raison = "aucun lexique (Zaduzodu.psi) dans « " + donnees + " » (" + origine + ")";
            throw std::runtime_error(raison);
        }
        if (!DemarreMoteur(dossier)) {
            raison = "le lexique de « " + dossier + " » ne s’ouvre pas";
            throw std::runtime_error(raison);
        }
        combi2::DonneDonneesCombi();
        gCtrl = new LibCorr();
        gPrefs->CopieOptionsCorrecteur(gCtrl->mesReglagesRapides);
        CreeTablesMotsVides();
        if (gProfil == nullptr) gProfil = new Profil();
        gRaison.clear();
        return ELVORIN_OK;
    } catch (const std::exception& e) {
        if (raison.empty()) raison = std::string("démarrage impossible : ") + e.what();
    } catch (...) {
        if (raison.empty()) raison = "démarrage impossible";
    }
    delete gCtrl;
    gCtrl = nullptr;
    delete gProfil;
    gProfil = nullptr;
    return Echec(code, raison);
}

}  // namespace

bool DemarreLibrairieInterne()
{
    return InitialiseLibrairie() == ELVORIN_OK;
}

LibCorr* DonneCtrlLibrairie()
{
    return gCtrl;
}

extern "C" {

int ADecoupeEtCorrige(const char* texte, PhraseLib*** phrases, int* nombre, const OptionsLib* options,
                      void* /*reserve*/, StatsLib* stats)
{
    if (phrases == nullptr || nombre == nullptr) return ELVORIN_ERREUR_ARGUMENTS;
    // The array the controller holds: the caller's until it is replaced, so
    // that a check that fails half-way still hands back what is live (an
    // old record already freed is left null in its array).
    PhraseLib** tableau = *phrases;
    std::int32_t n = *nombre;
    try {
        if (const int code = InitialiseLibrairie(); code != ELVORIN_OK) return code;
        gCtrl->DecoupeEtCorrige(texte, tableau, n, options, true, stats);
        *phrases = tableau;
        *nombre = n;
        return ELVORIN_OK;
    } catch (const tErrAnalyse&) {
        // An analysis failure the controller did not handle.
    } catch (...) {
    }
    *phrases = tableau;
    *nombre = n;
    return ELVORIN_ERREUR_ANALYSE;
}

void ASupprimePhrase(PhraseLib* phrase)
{
    try {
        if (phrase == nullptr || InitialiseLibrairie() != ELVORIN_OK) return;
        LibCorr::SupprimePhrase(phrase);
    } catch (...) {
    }
}

void ALiberePhrases(PhraseLib** phrases, int nombre)
{
    // Memory only: no start, so that a library that can no longer start
    // still gives back what it handed out.
    if (phrases == nullptr) return;
    for (int i = 0; i < nombre; ++i) LibCorr::SupprimePhrase(phrases[i]);
    delete[] phrases;
}

void ALibereStats(StatsLib* stats)
{
    try {
        if (stats == nullptr || InitialiseLibrairie() != ELVORIN_OK) return;
        LibCorr::LibereStats(stats);
    } catch (...) {
    }
}

bool AContientLangueTraitee(const char* texte)
{
    try {
        return InitialiseLibrairie() == ELVORIN_OK && gCtrl->ContientLangueTraitee(texte);
    } catch (...) {
        return false;
    }
}

void ATermine(void)
{
    try {
        DetruitTravailleurs();
        DetruisRequetesMotsLib();
        delete gCtrl;
        gCtrl = nullptr;
        Prefs::MetsInstance(nullptr);
        delete gPrefs;
        gPrefs = nullptr;
        // The profile is made again at the next start.
        delete gProfil;
        gProfil = nullptr;
    } catch (...) {
    }
}

const char* ARaisonEchec(void)
{
    return gRaison.empty() ? nullptr : gRaison.c_str();
}

void AEcritEchecs(bool ecrire)
{
    gEcritEchecs = ecrire;
}

}  // extern "C"

int InitDicos()
{
    // The dictionary queries' etymology and word-history data, made once;
    // the library itself is not started.
    try {
        DicoDiacro::DonneInstance();
        DicoHistorique::DonneInstance();
    } catch (...) {
    }
    return 1;
}

InterfaceAnalex* DonnePtrOpaqueLibTexo()
{
    try {
        DonnePrefsLib();
        return new InterfaceAnalex();
    } catch (...) {
        return nullptr;
    }
}
