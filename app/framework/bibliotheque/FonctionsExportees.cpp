// The functions that the engine framework's library exports, and the
// library's life cycle behind them: one preference object, one correction
// controller, one writing profile, the analysis workers and the engine's
// data, started by the first call that needs them, refreshed on every call
// and torn down by ATermine. No function lets an exception out.

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/framework/LibCorr.h"
#include "app/framework/RequetesMotsLib.h"
#include "app/framework/bibliotheque/EntreesInternes.h"
#include "app/framework/bibliotheque/PrefsLib.h"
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
#include "settings/Profil.h"

namespace {

// The library's state: all null while it is not started.
PrefsLib* gPrefs = nullptr;
LibCorr* gCtrl = nullptr;
Profil* gProfil = nullptr;

constexpr const char* kLigneEchec = "\r *** ERREUR A L'INITIALISATION DU CORRECTEUR *** \r";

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

// Starts the library on first use, refreshes it on every later call; false
// (the line written on the error stream) when the start fails, which
// nothing remembers.
bool InitialiseLibrairie()
{
    if (!DonnePrefsLib()) return false;
    if (gCtrl != nullptr) {
        gPrefs->CopieOptionsCorrecteur(gCtrl->mesReglagesRapides);
        if (DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance(); dico != nullptr) dico->RechargeSiModifie();
        // The writing profile read again (absent without the support folder).
        if (gProfil != nullptr) gProfil->Lis();
        return true;
    }
    try {
        // The framework's rules, before any analysis.
        ChoisisVarianteRegles(VarianteRegles::Cadriciel);
        // The lexicon, the time budget calibrated on the machine. The
        // engine starts once per process: not before its lexicon is there,
        // so that a start that failed for want of it succeeds once it is.
        const std::string dossier = DonneDossierRessourcesFramework().CheminPOSIX();
        if (!std::ifstream(dossier + "/Zaduzodu.psi").good() || !DemarreMoteur(dossier))
            throw std::runtime_error("the lexicon could not be opened");
        combi2::DonneDonneesCombi();
        gCtrl = new LibCorr();
        gPrefs->CopieOptionsCorrecteur(gCtrl->mesReglagesRapides);
        CreeTablesMotsVides();
        if (gProfil == nullptr) gProfil = new Profil();
        return true;
    } catch (...) {
        std::fputs(kLigneEchec, stderr);
        std::fflush(stderr);
        delete gCtrl;
        gCtrl = nullptr;
        delete gProfil;
        gProfil = nullptr;
        return false;
    }
}

}  // namespace

bool DemarreLibrairieInterne()
{
    return InitialiseLibrairie();
}

LibCorr* DonneCtrlLibrairie()
{
    return gCtrl;
}

extern "C" {

void ADecoupeEtCorrige(const char* texte, PhraseLib*** phrases, int* nombre, const OptionsLib* options,
                       void* /*reserve*/, StatsLib* stats)
{
    try {
        if (!InitialiseLibrairie() || phrases == nullptr || nombre == nullptr) return;
        PhraseLib** tableau = *phrases;
        std::int32_t n = *nombre;
        gCtrl->DecoupeEtCorrige(texte, tableau, n, options, true, stats);
        *phrases = tableau;
        *nombre = n;
    } catch (const tErrAnalyse&) {
        // An analysis failure the controller did not handle: the caller's
        // records stay as they were.
    } catch (...) {
    }
}

void ASupprimePhrase(PhraseLib* phrase)
{
    try {
        if (phrase == nullptr || !InitialiseLibrairie()) return;
        LibCorr::SupprimePhrase(phrase);
    } catch (...) {
    }
}

void ALibereStats(StatsLib* stats)
{
    try {
        if (stats == nullptr || !InitialiseLibrairie()) return;
        LibCorr::LibereStats(stats);
    } catch (...) {
    }
}

bool AContientLangueTraitee(const char* texte)
{
    try {
        return InitialiseLibrairie() && gCtrl->ContientLangueTraitee(texte);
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
