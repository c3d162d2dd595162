/*
 * Finds the folders the application works with: the bundle that holds its data files, the
 * resources inside the main bundle, and the user's support folder. Bundles are resolved to real
 * paths first, then Ressources picks the folder inside them. The data folder and the support
 * folder are computed once and shared by all threads, while DonneCheminRessource looks on disk at
 * each call. A null URL or an empty UniChemin means that nothing was found.
 */
#include "base/io/DossiersApplication.h"

#include <dirent.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "base/text/ErreurGlobale.h"
#include "base/text/ServiceAlertes.h"
#include "platform/sys/Dossiers.h"

namespace {

bool EstDossier(const std::string& chemin)
{
    struct stat infos {};
    return ::stat(chemin.c_str(), &infos) == 0 && S_ISDIR(infos.st_mode);
}

// The resources folder of a bundle.
plat::URLFichier Ressources(const plat::URLFichier& bundle)
{
    // A bundle without Contents/Resources serves as its own resources folder.
    plat::URLFichier contenu = bundle.AvecComposant("Contents/Resources");
    return EstDossier(contenu.CheminPOSIX()) ? contenu : bundle;
}

// True when the folder holds at least one file of type "psi".
bool ContientDesPsi(const plat::URLFichier& dossier)
{
    DIR* d = ::opendir(dossier.CheminPOSIX().c_str());
    if (d == nullptr) return false;
    bool trouve = false;
    while (dirent* e = ::readdir(d)) {
        std::string nom = e->d_name;
        // The size test leaves out a file named just ".psi", which has no name before its type.
        if (nom.size() > 4 && nom.compare(nom.size() - 4, 4, ".psi") == 0) {
            trouve = true;
            break;
        }
    }
    ::closedir(d);
    return trouve;
}

// Opens a bundle: its folder, resolved (links and ".." components), when it
// exists.
bool OuvreBundle(const std::string& chemin, plat::URLFichier& bundle)
{
    // realpath allocates the result, which is freed once copied. It fails on a missing path, and
    // bundle then stays as the caller had it.
    char* reel = ::realpath(chemin.c_str(), nullptr);
    if (reel == nullptr) return false;
    std::string resolu = reel;
    std::free(reel);
    if (!EstDossier(resolu)) return false;
    bundle = plat::URLFichier::DepuisChemin(resolu);
    return true;
}

plat::URLFichier BundlePrincipal()
{
    plat::URLFichier bundle;
    OuvreBundle(plat::DossierDonneesInstallees(), bundle);
    return bundle;
}

}  // namespace

plat::URLFichier TrouveBundleDesDonnees(const plat::URLFichier& bundlePrincipal)
{
    plat::URLFichier bundle;
    if (bundlePrincipal.EstNulle() || !OuvreBundle(bundlePrincipal.CheminPOSIX(), bundle)) {
        return plat::URLFichier();
    }
    bool trouve = ContientDesPsi(Ressources(bundle));
    // Each try climbs three levels, the distance from a bundle nested in another one:
    // /A.app/Contents/Helpers/B.app gives /A.app. At most three climbs are made, and the first
    // bundle with data files wins.
    for (int essai = 0; essai < 3 && !trouve; ++essai) {
        plat::URLFichier plusHaut;
        if (!OuvreBundle(bundle.CheminPOSIX() + "/../../..", plusHaut)) break;
        bundle = plusHaut;
        trouve = ContientDesPsi(Ressources(bundle));
    }
    // No application registry can be asked by bundle identifier on this
    // platform: without data files the last bundle reached is used.
    return Ressources(bundle);
}

plat::URLFichier DonneBundleDesDonnees()
{
    static std::once_flag calcule;
    static plat::URLFichier dossier;
    std::call_once(calcule, [] { dossier = TrouveBundleDesDonnees(BundlePrincipal()); });
    return dossier;
}

// Looks in the main bundle only, not in the one DonneBundleDesDonnees may have climbed to. The
// name and the type must hold no slash. The result may be a file or a folder, as long as it
// exists.
UniChemin DonneCheminRessource(const UniChaine& nom, const UniChaine& type, const UniChaine& sousDossier)
{
    std::string n = nom.PreteCString(UniChaine::kCodageUTF8);
    std::string t = type.PreteCString(UniChaine::kCodageUTF8);
    std::string s = sousDossier.PreteCString(UniChaine::kCodageUTF8);
    if (n.empty() || n.find('/') != std::string::npos || n == "." || n == "..") return UniChemin();
    if (t.find('/') != std::string::npos) return UniChemin();
    // The subfolder stays inside the resources folder.
    for (size_t i = 0; i <= s.size();) {
        size_t j = s.find('/', i);
        if (j == std::string::npos) j = s.size();
        // Whole components are compared: a/../b is refused, while a..b passes. An empty subfolder
        // goes through one round and is accepted.
        if (s.compare(i, j - i, "..") == 0) return UniChemin();
        i = j + 1;
    }
    plat::URLFichier principal = BundlePrincipal();
    if (principal.EstNulle()) return UniChemin();
    plat::URLFichier url = Ressources(principal);
    if (!s.empty()) url = url.AvecComposant(s);
    url = url.AvecComposant(t.empty() ? n : n + "." + t);
    struct stat infos {};
    if (::stat(url.CheminPOSIX().c_str(), &infos) != 0) return UniChemin();
    return UniChemin(url);
}

UniChemin DonneCheminGrammaire()
{
    return DonneCheminRessource(UniChaine("Grammaire", UniChaine::kCodageUTF8), UniChaine(), UniChaine());
}

// Answers 0 when the folder exists at the end, 1 otherwise. url is null when no base folder is
// known or a plain file takes the name, but it receives the path even when the folder could not be
// made.
int CreeDossierSupport(plat::URLFichier* url)
{
    if (url != nullptr) *url = plat::URLFichier();
    std::string base = plat::DossierDonneesUtilisateur();
    if (base.empty()) return 1;
    plat::URLFichier dossier = plat::URLFichier::DepuisChemin(base).AvecComposant("Quorel");
    const std::string& chemin = dossier.CheminPOSIX();
    struct stat infos {};
    if (::stat(chemin.c_str(), &infos) != 0) {
        // Makes one level only, so the base folder must exist already. The result of mkdir is not
        // needed: EstDossier decides below, and also accepts a folder that another process made
        // meanwhile.
        if (errno == ENOENT) ::mkdir(chemin.c_str(), 0700);
    } else if (!S_ISDIR(infos.st_mode)) {
        return 1;
    }
    if (url != nullptr) *url = dossier;
    return EstDossier(chemin) ? 0 : 1;
}

namespace {

std::mutex gMutexSupport;
// Set only after gDossierSupport has its final value. The release store and the acquire load let
// other threads read the folder without the mutex.
std::atomic<bool> gSupportCalcule{false};
plat::URLFichier gDossierSupport;

}  // namespace

plat::URLFichier CreeDossierSupportUtilisateur()
{
    if (gSupportCalcule.load(std::memory_order_acquire)) return gDossierSupport;
    std::lock_guard<std::mutex> verrou(gMutexSupport);
    // Asked again under the mutex, as another thread may have finished while this one waited. The
    // mutex stays held during the alert, so nothing run from there on this thread may call this
    // function again.
    if (gSupportCalcule.load(std::memory_order_relaxed)) return gDossierSupport;
    try {
        gNoErr = kErrInitialisation;
        gNoSousErr = 0;
        plat::URLFichier url;
        int reponse = CreeDossierSupport(&url);
        // Stored before the alert, so the folder is kept even if showing the alert throws.
        gDossierSupport = url;
        if (reponse == 1 || reponse == 3) {
            MessageAlerteChaines(
                TypesDialogue::kNiveauAvertissement,
                UniChaine("Le dossier Quorel est introuvable ou n’a pu être créé. Il sera impossible de modifier "
                          "votre dictionnaire personnel et votre profil.",
                          UniChaine::kCodageUTF8),
                UniChaine("Le dossier Quorel doit se trouver dans le dossier Application Support du dossier "
                          "Bibliothèque de l’utilisateur courant. Vérifiez que ces dossiers existent et que vous "
                          "avez les autorisations nécessaires pour y lire et y écrire.",
                          UniChaine::kCodageUTF8),
                TypesDialogue::kSorteOK);
        }
    } catch (...) {
        if (gNoErr != 0) MessageErreurGlobale(gNoErr, 0);
        // Marked as computed despite the failure: later calls get the stored folder without a new
        // attempt or a second alert.
        gSupportCalcule.store(true, std::memory_order_release);
        throw;
    }
    gNoErr = 0;
    gSupportCalcule.store(true, std::memory_order_release);
    return gDossierSupport;
}

plat::URLFichier DonneDossierSupportUtilisateur()
{
    static std::once_flag calcule;
    static plat::URLFichier dossier;
    // If the call throws, the once flag stays unset and the next call runs it again;
    // gSupportCalcule is then set, so it gets the stored folder without throwing.
    std::call_once(calcule, [] { dossier = CreeDossierSupportUtilisateur(); });
    return dossier;
}
