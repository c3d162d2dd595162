#include "app/shell/RoutinesGeneralesMac.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/times.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "base/io/DatesEtProcessus.h"
#include "platform/foundation/Paquet.h"
#include "platform/legacyfiles/FichierRessources.h"
#include "platform/sys/Dossiers.h"
#include "platform/sys/Horloge.h"
#include "platform/sys/Navigateur.h"

namespace {

// A path into the caller's buffer: whole with its end, or the empty text
// when it does not fit (a cut path names another item).
bool EcrisChemin(const std::string& chemin, char* tampon, int taille)
{
    if (tampon == nullptr || taille <= 0) return false;
    if (chemin.size() >= static_cast<std::size_t>(taille)) {
        tampon[0] = '\0';
        return false;
    }
    std::memcpy(tampon, chemin.c_str(), chemin.size() + 1);
    return true;
}

std::string SansBarreFinale(std::string chemin)
{
    while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
    return chemin;
}

std::string AvecBarre(std::string chemin)
{
    if (chemin.empty() || chemin.back() != '/') chemin += '/';
    return chemin;
}

bool Existe(const std::string& chemin)
{
    struct stat s {};
    return !chemin.empty() && lstat(chemin.c_str(), &s) == 0;
}

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

int StatutErrno(int e)
{
    return e == ENOENT || e == ENOTDIR ? kErrFichierAbsent : kErrEntreeSortie;
}

// The thread's processor clock.
bool LisTempsFilSysteme(std::int64_t& secondes, std::int64_t& microsecondes)
{
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return false;
    secondes = t.tv_sec;
    microsecondes = t.tv_nsec / 1000;
    return true;
}

std::atomic<LecteurTempsFil> gLecteurTempsFil{LisTempsFilSysteme};

// A value of /proc/self/status in kB, as bytes; 0 when it cannot be read.
std::uint64_t ValeurStatut(const char* cle)
{
    std::ifstream f("/proc/self/status");
    std::string ligne;
    const std::size_t n = std::strlen(cle);
    while (std::getline(f, ligne)) {
        if (ligne.compare(0, n, cle) != 0 || ligne.size() <= n || ligne[n] != ':') continue;
        return std::strtoull(ligne.c_str() + n + 1, nullptr, 10) * 1024;
    }
    return 0;
}

// The bundle of an executable: the nearest folder above it whose
// "Contents/Info.plist" names it as its executable.
std::string BundleDeExecutable(const std::string& executable)
{
    const std::size_t barre = executable.rfind('/');
    if (barre == std::string::npos) return std::string();
    const std::string nom = executable.substr(barre + 1);
    std::string dossier = executable.substr(0, barre);
    while (!dossier.empty()) {
        const plat::Paquet paquet(dossier + "/Contents");
        if (paquet.ChaineInfo("CFBundleExecutable") == nom) return dossier;
        const std::size_t b = dossier.rfind('/');
        if (b == std::string::npos || b == 0) break;
        dossier.resize(b);
    }
    return std::string();
}

}  // namespace

// ---- Resource files

GardeFichierRessources::GardeFichierRessources(std::int16_t ref) : monAncien(plat::FichierRessourcesCourant())
{
    if (ref != -1) plat::UtiliseFichierRessources(ref);
}

GardeFichierRessources::~GardeFichierRessources()
{
    if (monAncien != -1) plat::UtiliseFichierRessources(monAncien);
}

int EcrisRessource(const std::vector<std::uint8_t>& donnees, std::int32_t longueur, plat::OSType type, std::int16_t id)
{
    const std::size_t n = longueur < 0 ? 0 : std::min(donnees.size(), static_cast<std::size_t>(longueur));
    const std::vector<std::uint8_t> octets(donnees.begin(), donnees.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<std::uint8_t> stockees;
    if (!plat::LisRessource(type, id, stockees)) {
        if (plat::ErreurRessources() != plat::kErrRessourceAbsente) return plat::ErreurRessources();
        return plat::AjouteRessource(type, id, octets, std::string());
    }
    if (stockees != octets) plat::RemplaceRessource(type, id, octets);
    return 0;
}

// ---- Folders and paths

void DonneCheminDossierSupportUtilisateur(char* tampon, const char* sousDossier, int taille)
{
    const std::string support = plat::DossierDonneesUtilisateur();
    if (support.empty()) {
        EcrisChemin(std::string(), tampon, taille);
        return;
    }
    EcrisChemin(AvecBarre(SansBarreFinale(support)) + (sousDossier != nullptr ? sousDossier : "") + "/", tampon,
                taille);
}

void DonneCheminDossierPrefLocal(char* tampon, const char* sousDossier, int taille)
{
    const std::string preferences = plat::DossierConfigurationUtilisateur();
    if (preferences.empty()) {
        EcrisChemin(std::string(), tampon, taille);
        return;
    }
    std::string chemin = SansBarreFinale(preferences);
    if (sousDossier != nullptr) chemin = AvecBarre(chemin) + sousDossier;
    EcrisChemin(AvecBarre(chemin), tampon, taille);
}

void DonneCheminRessources(char* tampon, int taille)
{
    const std::string chemin = SansBarreFinale(plat::Paquet::Principal().Dossier()) + "/Resources";
    if (!EcrisChemin(chemin, tampon, taille)) return;
    const std::size_t n = std::strlen(tampon);
    if ((n == 0 || tampon[n - 1] != '/') && n + 2 <= static_cast<std::size_t>(taille)) {
        tampon[n] = '/';
        tampon[n + 1] = '\0';
    }
}

int CreeAliasExecutable(std::string& alias, std::int32_t& taille)
{
    alias.clear();
    taille = 0;
    char chemin[PATH_MAX + 1];
    const ssize_t n = readlink("/proc/self/exe", chemin, PATH_MAX);
    if (n <= 0) return kErrFichierAbsent;
    alias.assign(chemin, static_cast<std::size_t>(n));
    taille = static_cast<std::int32_t>(alias.size());
    return 0;
}

bool CreeURLDeChemin(plat::URLFichier& url, const UniChaine& chemin)
{
    const std::string c = Utf8(chemin);
    if (c.empty()) return false;
    url = plat::URLFichier::DepuisChemin(c);
    return true;
}

bool DonneFSRefDeChemin(FSRef& ref, const char* cheminUtf8)
{
    if (cheminUtf8 == nullptr) return false;
    const std::string c = SansBarreFinale(cheminUtf8);
    if (!Existe(c)) return false;
    ref.chemin = c;
    return true;
}

bool DonneFSRefDeUniChaine(const UniChaine& chemin, FSRef& ref)
{
    return DonneFSRefDeChemin(ref, Utf8(chemin).c_str());
}

int DonneCheminDeFSRef(const FSRef& ref, char* tampon, int taille, bool sansBarre)
{
    if (tampon == nullptr || taille <= 0) return kErrParametre;
    if (!Existe(ref.chemin)) {
        tampon[0] = '\0';
        return kErrFichierAbsent;
    }
    const std::string chemin = sansBarre ? ref.chemin : AvecBarre(ref.chemin);
    return EcrisChemin(chemin, tampon, taille) ? 0 : kErrParametre;
}

void DonneCheminFichierDansDossier(const FSRef& dossier, const char* nom, char* tampon)
{
    EcrisChemin(SansBarreFinale(dossier.chemin) + "/" + (nom != nullptr ? nom : ""), tampon, 1024);
}

void DonneUniCheminDeFSRef(UniChemin& chemin, const FSRef& ref)
{
    char tampon[1024];
    if (DonneCheminDeFSRef(ref, tampon, sizeof tampon, true) != 0) tampon[0] = '\0';
    chemin = UniChemin(tampon);
}

int DonneNomDeFSRef(const FSRef& ref, char* tampon, int taille)
{
    FSRef parent;
    return DonneNomDeFSRef(ref, tampon, taille, parent);
}

int DonneNomDeFSRef(const FSRef& ref, char* tampon, int taille, FSRef& parent)
{
    if (tampon == nullptr || taille <= 0) return kErrParametre;
    if (!Existe(ref.chemin)) {
        tampon[0] = '\0';
        return kErrFichierAbsent;
    }
    const std::string c = SansBarreFinale(ref.chemin);
    const std::size_t barre = c.rfind('/');
    const std::string nom = barre == std::string::npos ? c : c.substr(barre + 1);
    parent.chemin =
        barre == std::string::npos ? std::string(".") : (barre == 0 ? std::string("/") : c.substr(0, barre));
    return EcrisChemin(nom, tampon, taille) ? 0 : kErrParametre;
}

int ResousAlias(char* cheminUtf8, int taille)
{
    if (cheminUtf8 == nullptr || taille <= 0) return kErrParametre;
    const std::string chemin(cheminUtf8, strnlen(cheminUtf8, static_cast<std::size_t>(taille)));
    std::memset(cheminUtf8, 0, static_cast<std::size_t>(taille));
    char* resolu = realpath(chemin.c_str(), nullptr);
    if (resolu == nullptr) return StatutErrno(errno);
    const std::string r(resolu);
    std::free(resolu);
    return EcrisChemin(r, cheminUtf8, taille) ? 0 : kErrParametre;
}

// ---- Walking a folder

int ParcoursDossier(const FSRef& dossier, const VisiteurDossier& visiteur, const FiltreDossier& filtre, void* contexte,
                    bool* arrete, bool recursif, int profondeur, int profondeurMax)
{
    // 1.
    if (arrete != nullptr) *arrete = false;
    DIR* iterateur = opendir(dossier.chemin.c_str());
    if (iterateur == nullptr) return StatutErrno(errno);
    // 2.
    struct Element {
        FSRef ref;
        bool estDossier;
    };
    std::vector<Element> lot;
    lot.reserve(kLotParcours);
    const std::string base = AvecBarre(dossier.chemin);
    bool stoppe = false;
    int statut = 0;
    bool fini = false;
    // 3. Batch after batch.
    while (!fini && !stoppe) {
        lot.clear();
        while (static_cast<int>(lot.size()) < kLotParcours) {
            errno = 0;
            dirent* e = readdir(iterateur);
            if (e == nullptr) {
                if (errno != 0) statut = StatutErrno(errno);
                fini = true;
                break;
            }
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
            Element el{FSRef{base + e->d_name}, false};
            if (e->d_type == DT_DIR) {
                el.estDossier = true;
            } else if (e->d_type == DT_UNKNOWN) {
                struct stat s {};
                el.estDossier = lstat(el.ref.chemin.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
            }
            lot.push_back(std::move(el));
        }
        if (statut != 0) break;
        // 4.
        for (const Element& el : lot) {
            if (recursif && el.estDossier) {
                if (filtre && !filtre(el.ref, contexte)) continue;
                if (profondeurMax != -1 && profondeur >= profondeurMax) continue;
                bool sousArrete = false;
                const int s = ParcoursDossier(el.ref, visiteur, filtre, contexte, &sousArrete, true, profondeur + 1,
                                              profondeurMax);
                if (sousArrete) {
                    stoppe = true;
                    break;
                }
                (void)s;
            } else if (visiteur && !visiteur(el.ref, el.estDossier, contexte)) {
                stoppe = true;
                break;
            }
        }
    }
    // 5.
    closedir(iterateur);
    if (arrete != nullptr && stoppe) *arrete = true;
    return statut;
}

int ParcoursDossierURL(const plat::URLFichier& dossier, const VisiteurDossierURL& visiteur,
                       const FiltreDossierURL& filtre, void* contexte, bool* arrete, bool recursif, int profondeur,
                       int profondeurMax)
{
    VisiteurDossier v;
    if (visiteur)
        v = [&](const FSRef& ref, bool estDossier, void* c) {
            return visiteur(plat::URLFichier::DepuisChemin(ref.chemin), estDossier, c);
        };
    FiltreDossier f;
    if (filtre) f = [&](const FSRef& ref, void* c) { return filtre(plat::URLFichier::DepuisChemin(ref.chemin), c); };
    return ParcoursDossier(FSRef{dossier.CheminPOSIX()}, v, f, contexte, arrete, recursif, profondeur, profondeurMax);
}

// ---- Processes and launching

InfoProcessus DonneInfoProcessus(const plat::DescriptionProcessus& d)
{
    InfoProcessus info;
    info["pid"] = std::to_string(d.pid);
    info["PPID"] = std::to_string(d.ppid);
    info["CFBundleName"] = d.nom;
    info["CFBundleExecutable"] = d.cheminExecutable;
    if (!d.cheminExecutable.empty()) {
        const std::string bundle = BundleDeExecutable(d.cheminExecutable);
        if (!bundle.empty()) {
            info["BundlePath"] = bundle;
            if (auto id = plat::Paquet(bundle + "/Contents").ChaineInfo("CFBundleIdentifier"))
                info["CFBundleIdentifier"] = *id;
        }
    }
    return info;
}

void ParcoursProcessus(const std::function<bool(const InfoProcessus&)>& test,
                       const std::function<void(const plat::ProcessSerialNumber&)>& action)
{
    for (pid_t pid : plat::ListeProcessus()) {
        plat::DescriptionProcessus d;
        if (!plat::DecrisProcessus(pid, d, false)) continue;
        if (test && test(DonneInfoProcessus(d)) && action) {
            plat::ProcessSerialNumber psn;
            psn.lowLongOfPSN = static_cast<std::uint32_t>(pid);
            action(psn);
        }
    }
}

int TueProcessus(const plat::ProcessSerialNumber& psn)
{
    const auto pid = static_cast<pid_t>(psn.lowLongOfPSN);
    if (pid <= 0) return kErrParametre;
    return kill(pid, SIGKILL) == 0 ? 0 : -errno;
}

std::optional<std::string> DonneVersionBundle(const std::string& cheminBundle)
{
    try {
        if (cheminBundle.empty()) return std::nullopt;
        if (auto v = plat::Paquet(SansBarreFinale(cheminBundle) + "/Contents").ChaineInfo("CFBundleShortVersionString"))
            return v;
        // The 'vers' resource 1: its short version is the counted text 6
        // bytes in.
        const std::int16_t ref = plat::OuvreFichierRessources(SansBarreFinale(cheminBundle), false);
        if (ref == -1) return std::nullopt;
        std::optional<std::string> version;
        {
            GardeFichierRessources garde(ref);
            std::vector<std::uint8_t> vers;
            if (plat::LisRessource(plat::CodeQuatreCar("vers"), 1, vers) && vers.size() > 6 &&
                vers.size() >= 7u + vers[6])
                version = std::string(reinterpret_cast<const char*>(vers.data()) + 7, vers[6]);
        }
        plat::FermeFichierRessources(ref);
        return version;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> DonneVersionProcessus(const plat::ProcessSerialNumber& psn)
{
    plat::DescriptionProcessus d;
    if (!plat::DecrisProcessus(static_cast<pid_t>(psn.lowLongOfPSN), d, false)) return std::nullopt;
    const InfoProcessus info = DonneInfoProcessus(d);
    auto it = info.find("BundlePath");
    if (it == info.end()) return std::nullopt;
    return DonneVersionBundle(it->second);
}

int OuvreDocuments(int nombre, const FSRef* refs)
{
    if (nombre < 0 || (nombre > 0 && refs == nullptr)) return kErrParametre;
    int statut = 0;
    for (int i = 0; i < nombre; ++i) {
        if (!Existe(refs[i].chemin)) {
            statut = kErrFichierAbsent;
            continue;
        }
        if (!plat::OuvreURL("file://" + refs[i].chemin)) statut = kErrEntreeSortie;
    }
    return statut;
}

int OuvreURL(const UniChaine& url)
{
    return OuvreURL(Utf8(url).c_str());
}

int OuvreURL(const char* urlUtf8)
{
    if (urlUtf8 == nullptr || *urlUtf8 == 0) return kErrParametre;
    return plat::OuvreURL(urlUtf8) ? 0 : kErrEntreeSortie;
}

// ---- Time and memory

std::uint64_t DonneTicks()
{
    return plat::DonneTicks();
}

double DonneTicksSecondes()
{
    return static_cast<double>(plat::DonneTicks()) / 60.0;
}

std::uint64_t DonneTempsProcessus(std::uint32_t a)
{
    tms t{};
    if (times(&t) == static_cast<clock_t>(-1)) return 0;
    const long hz = sysconf(_SC_CLK_TCK);
    if (hz <= 0) return 0;
    const auto utilisateur = static_cast<std::uint64_t>(t.tms_utime);
    const auto h = static_cast<std::uint64_t>(hz);
    return (utilisateur / h) * a + (utilisateur % h) * a / h;
}

std::uint64_t DonneTempsFil(std::uint32_t a)
{
    std::int64_t secondes = 0;
    std::int64_t microsecondes = 0;
    const LecteurTempsFil lecteur = gLecteurTempsFil.load(std::memory_order_acquire);
    if (lecteur != nullptr && lecteur(secondes, microsecondes) && secondes >= 0 && microsecondes >= 0) {
        const auto ms = static_cast<std::uint64_t>(secondes) * 1000 + static_cast<std::uint64_t>(microsecondes) / 1000;
        return ms * a / 1000;
    }
    return plat::DonneTicks() * a / 60;
}

void MetsLecteurTempsFil(LecteurTempsFil lecteur)
{
    gLecteurTempsFil.store(lecteur != nullptr ? lecteur : LisTempsFilSysteme, std::memory_order_release);
}

std::uint64_t DonneMemoireVirtuelle()
{
    return ValeurStatut("VmSize");
}

std::uint64_t DonneMemoireResidente()
{
    return ValeurStatut("VmRSS");
}

double DonneMemoireVirtuelleGo()
{
    return static_cast<double>(DonneMemoireVirtuelle()) / static_cast<double>(1ull << 30);
}

double DonneMemoireResidenteGo()
{
    return static_cast<double>(DonneMemoireResidente()) / static_cast<double>(1ull << 30);
}

bool DateEstPassee(int annee, int mois, int jour)
{
    int a = 0;
    int m = 0;
    int j = 0;
    DonneDateActuelle(a, m, j);
    return CompareDates(annee, mois, jour, a, m, j) < 0;
}
