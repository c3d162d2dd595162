#include "tools/rustines/AppliqueurRustines.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "platform/sys/Dossiers.h"
#include "tools/rustines/Bsdiff40.h"
#include "tools/rustines/Empreintes.h"

namespace outils {

namespace {

constexpr int kUsage = -1;
constexpr int kEntree = -2;
constexpr int kRustine = -3;
constexpr int kIncorrect = -4;
constexpr int kAbsent = -5;

// The whole file, at most `limite` bytes; false with errno set (EFBIG when
// larger).
bool LisTout(const std::string& chemin, std::int64_t limite, std::vector<std::uint8_t>& octets)
{
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat etat {};
    bool bon = ::fstat(fd, &etat) == 0;
    if (bon && etat.st_size > limite) {
        errno = EFBIG;
        bon = false;
    }
    if (bon) {
        octets.resize(static_cast<std::size_t>(etat.st_size));
        std::size_t faits = 0;
        while (bon && faits < octets.size()) {
            const ssize_t n = ::read(fd, octets.data() + faits, octets.size() - faits);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n == 0) errno = EIO;
                bon = false;
            } else {
                faits += static_cast<std::size_t>(n);
            }
        }
    }
    const int garde = errno;
    ::close(fd);
    errno = garde;
    return bon;
}

std::string Dossier(const std::string& chemin)
{
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? "." : chemin.substr(0, std::max<std::size_t>(barre, 1));
}

std::string NomTemporaire(const std::string& cible)
{
    static std::mt19937_64 hasard{std::random_device{}()};
    const auto barre = cible.rfind('/');
    const std::string dossier = barre == std::string::npos ? "." : cible.substr(0, barre);
    const std::string nom = barre == std::string::npos ? cible : cible.substr(barre + 1);
    char suffixe[24];
    std::snprintf(suffixe, sizeof suffixe, "%016llx", static_cast<unsigned long long>(hasard()));
    return dossier + "/." + nom + "." + suffixe + ".tmp";
}

}  // namespace

bool SupprimeArbre(const std::string& chemin)
{
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) != 0) return errno == ENOENT;
    if (!S_ISDIR(etat.st_mode)) return ::unlink(chemin.c_str()) == 0;
    ::nftw(
        chemin.c_str(),
        [](const char* p, const struct stat* e, int, struct FTW*) {
            return S_ISDIR(e->st_mode) ? ::rmdir(p) : ::unlink(p);
        },
        32, FTW_DEPTH | FTW_PHYS);
    return ::lstat(chemin.c_str(), &etat) != 0;
}

bool AppliqueurRustines::AnalyseArguments(std::vector<std::string> arguments)
{
    if (arguments.empty()) return false;
    monProgramme = arguments.front();
    bool racineDonnee = false;
    bool manifesteDonne = false;
    for (std::size_t i = 1; i < arguments.size();) {
        const std::string& a = arguments[i];
        if (a == "--verifie" || a == "--nettoyage" || a == "--silencieux") {
            (a == "--verifie" ? monModeVerifie : a == "--nettoyage" ? monModeNettoyage : monModeSilencieux) = true;
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (a == "--infopatch" || a == "--racine") {
            if (i + 1 >= arguments.size()) return false;
            (a == "--infopatch" ? monManifeste : maRacine) = arguments[i + 1];
            (a == "--infopatch" ? manifesteDonne : racineDonnee) = true;
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                            arguments.begin() + static_cast<std::ptrdiff_t>(i + 2));
        } else {
            ++i;
        }
    }
    if (racineDonnee ? arguments.size() != 1 : arguments.size() != 2) return false;
    if (!racineDonnee) maRacine = arguments[1];
    if (!manifesteDonne) monManifeste = maRacine + "/" + kNomManifeste;
    return true;
}

int AppliqueurRustines::Rapporte(const std::string& message, int statut)
{
    mesErreurs << message << '\n';
    return statut;
}

int AppliqueurRustines::Execute(const std::vector<std::string>& arguments)
{
    if (!AnalyseArguments(arguments)) {
        mesErreurs << "Usage : " << (arguments.empty() ? std::string() : arguments.front()) << " dossier_source\n";
        return kUsage;
    }
    struct stat etat {};
    if (::stat(monManifeste.c_str(), &etat) != 0 && errno == ENOENT) return 0;
    // A manifest of a gigabyte is no manifest.
    constexpr std::int64_t kTailleMaxManifeste = std::int64_t{64} << 20;
    std::vector<std::uint8_t> octets;
    if (!LisTout(monManifeste, kTailleMaxManifeste, octets))
        return Rapporte("Impossible de lire : " + monManifeste, kUsage);
    std::vector<std::uint8_t> signature;
    std::vector<std::uint8_t> cle;
    const bool signe = LisTout(monManifeste + kSuffixeSignature, 4096, signature) &&
                       LisTout(plat::DossierDonneesInstallees() + "/" + kCleMaj, 64 << 10, cle) &&
                       SignatureValide(octets, signature, std::string(cle.begin(), cle.end()));
    if (!signe) return Rapporte("Signature invalide : " + monManifeste, kUsage);
    const auto entrees = LisManifeste(octets);
    if (!entrees) return Rapporte("Impossible de lire : " + monManifeste, kUsage);
    for (const EntreeRustine& entree : *entrees) {
        const int statut = TraiteEntree(entree);
        if (statut != 0 && !monModeSilencieux) return statut;
    }
    ::unlink(monManifeste.c_str());
    ::unlink((monManifeste + kSuffixeSignature).c_str());
    return 0;
}

int AppliqueurRustines::TraiteEntree(const EntreeRustine& entree)
{
    const std::string& action = ValeurEntree(entree, "action");
    const std::string& chemin = ValeurEntree(entree, "chemin");
    if (action.empty()) return Rapporte("Action non disponible", kEntree);
    if (chemin.empty()) return Rapporte("Chemin non disponible", kEntree);
    const bool agit = action == "rustine_donnees" || action == "supprime_fichier" || action == "supprime_bundle";
    if (!agit) return 0;
    const auto cible = CheminDansRacine(maRacine, chemin);
    if (!cible) return Rapporte("Chemin hors du dossier : " + chemin, kEntree);
    if (action == "rustine_donnees") return RustineDonnees(entree, *cible);
    const bool supprime = action == "supprime_fichier" ? !monModeVerifie : monModeNettoyage;
    if (supprime && !SupprimeArbre(*cible)) return Rapporte(*cible + ": " + std::strerror(errno), kRustine);
    return 0;
}

int AppliqueurRustines::RustineDonnees(const EntreeRustine& entree, const std::string& cible)
{
    struct stat etat {};
    if (::lstat(cible.c_str(), &etat) != 0)
        return Rapporte("Erreur le fichier source n'est pas présent : " + cible, kAbsent);
    // A link or a folder is not the release's file: nothing is patched
    // through a link.
    const auto md5 = S_ISREG(etat.st_mode) ? EmpreinteFichier(SorteEmpreinte::kMD5, cible) : std::nullopt;
    if (!md5 || *md5 != ValeurEntree(entree, "md5"))
        return Rapporte("Erreur le fichier source est incorrect : " + cible, kIncorrect);
    if (monModeVerifie) return 0;
    const auto rustine = CheminDansRacine(maRacine, ValeurEntree(entree, "nom_fichier"));
    if (!rustine) return Rapporte("Chemin hors du dossier : " + ValeurEntree(entree, "nom_fichier"), kEntree);
    if (!RemplaceCible(entree, cible, *rustine)) return Rapporte("Erreur durant le traitement de la rustine", kRustine);
    return 0;
}

bool AppliqueurRustines::RemplaceCible(const EntreeRustine& entree, const std::string& cible,
                                       const std::string& rustine)
{
    const auto echec = [&](const std::string& cause) {
        mesErreurs << cause << '\n';
        return false;
    };
    const auto echecSysteme = [&](const std::string& chemin) { return echec(chemin + ": " + std::strerror(errno)); };
    std::vector<std::uint8_t> octetsRustine;
    if (!LisTout(rustine, kTailleMaxNouveau, octetsRustine)) return echec("fopen(" + rustine + ")");
    if (EmpreinteOctets(SorteEmpreinte::kSHA256, octetsRustine) != ValeurEntree(entree, "sha256_rustine"))
        return echec("Empreinte de la rustine incorrecte : " + rustine);
    std::vector<std::uint8_t> ancien;
    if (!LisTout(cible, kTailleMaxNouveau, ancien)) return echec("fread(" + cible + ")");
    struct stat etat {};
    if (::lstat(cible.c_str(), &etat) != 0) return echecSysteme(cible);
    // The new file must fit beside the old one until the rename.
    std::int64_t limite = kTailleMaxNouveau;
    struct statvfs disque {};
    if (::statvfs(Dossier(cible).c_str(), &disque) == 0)
        limite = std::min<std::int64_t>(
            limite, static_cast<std::int64_t>(disque.f_bavail) * static_cast<std::int64_t>(disque.f_frsize));
    std::vector<std::uint8_t> nouveau;
    std::string cause;
    if (!AppliqueBsdiff40(ancien, octetsRustine, nouveau, cause, limite)) {
        mesErreurs << cause;
        if (cause.empty() || cause.back() != '\n') mesErreurs << '\n';
        return false;
    }
    if (EmpreinteOctets(SorteEmpreinte::kSHA256, nouveau) != ValeurEntree(entree, "sha256_resultat"))
        return echec("Empreinte du résultat incorrecte : " + cible);

    const std::string temporaire = NomTemporaire(cible);
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return echecSysteme(temporaire);
    bool bon = true;
    for (std::size_t faits = 0; bon && faits < nouveau.size();) {
        const ssize_t n = ::write(fd, nouveau.data() + faits, nouveau.size() - faits);
        if (n < 0 && errno == EINTR) continue;
        bon = n > 0;
        if (bon) faits += static_cast<std::size_t>(n);
    }
    // The target's attributes given to the new file before it takes its
    // place: permissions, owner (where the process may), dates.
    if (bon && ::geteuid() == 0 && ::fchown(fd, etat.st_uid, etat.st_gid) != 0) bon = false;
    if (bon) bon = ::fchmod(fd, etat.st_mode & 07777) == 0;
    const struct timespec dates[2] = {etat.st_atim, etat.st_mtim};
    if (bon) bon = ::futimens(fd, dates) == 0 && ::fsync(fd) == 0;
    const int garde = errno;
    if (::close(fd) != 0 && bon) bon = false;
    if (bon) bon = ::rename(temporaire.c_str(), cible.c_str()) == 0;
    if (!bon) {
        errno = garde != 0 ? garde : errno;
        echecSysteme(temporaire);
        ::unlink(temporaire.c_str());
        return false;
    }
    ::unlink(rustine.c_str());
    return true;
}

}  // namespace outils
