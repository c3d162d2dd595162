#include "integration/trousse/InfoHote.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "integration/trousse/ProcessusFils.h"
#include "platform/appleevents/RegistreApplications.h"
#include "platform/legacyfiles/FichierRessources.h"
#include "platform/sys/Dossiers.h"
#include "platform/sys/EntreeBureau.h"

namespace integ {

namespace {

namespace fs = std::filesystem;

constexpr size_t kTailleMaxEntree = 1024 * 1024;
constexpr size_t kSortieMaxVersion = 64 * 1024;

bool EstUTF8(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >= 0xC2 && c < 0xE0) ? 2 : (c >> 4) == 14 ? 3 : (c >= 0xF0 && c < 0xF5) ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        }
        i += n;
    }
    return true;
}

std::string_view Rogne(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The regular file a path names, its own symbolic links followed (at most
// 40, as the kernel allows; a relative link from the link's folder); the
// folders on the way are kept as written. Empty when it is no regular file.
std::string SuisLiens(std::string chemin)
{
    for (int liens = 0; liens <= 40; ++liens) {
        struct stat st {};
        if (::lstat(chemin.c_str(), &st) != 0) return {};
        if (S_ISREG(st.st_mode)) return fs::path(chemin).lexically_normal().string();
        if (!S_ISLNK(st.st_mode)) return {};
        char cible[PATH_MAX];
        const ssize_t n = ::readlink(chemin.c_str(), cible, sizeof cible - 1);
        if (n <= 0) return {};
        cible[n] = '\0';
        chemin = cible[0] == '/' ? std::string(cible) : (fs::path(chemin).parent_path() / cible).string();
    }
    return {};
}

// The program's real path: found on the PATH when it is a bare name, its
// links followed; empty when it is no regular file.
std::string ResousProgramme(const std::string& programme)
{
    if (programme.empty()) return {};
    std::vector<std::string> candidats;
    if (programme.find('/') != std::string::npos) {
        if (programme[0] != '/') return {};
        candidats.push_back(programme);
    } else {
        const char* path = std::getenv("PATH");
        std::stringstream dossiers(path != nullptr && *path != '\0' ? path : "/usr/local/bin:/usr/bin:/bin");
        for (std::string d; std::getline(dossiers, d, ':');) {
            if (!d.empty() && d[0] == '/') candidats.push_back(d + "/" + programme);
        }
    }
    for (const std::string& c : candidats) {
        const std::string reel = SuisLiens(c);
        if (!reel.empty()) return reel;
    }
    return {};
}

// The bundle folder a program lives in: «…/<nom>.app/Contents/MacOS/x».
std::string PaquetDuProgramme(const std::string& programme)
{
    const fs::path p(programme);
    const fs::path macos = p.parent_path();
    const fs::path contents = macos.parent_path();
    const fs::path paquet = contents.parent_path();
    if (macos.filename() == "MacOS" && contents.filename() == "Contents" && paquet.extension() == ".app") {
        return paquet.string();
    }
    return {};
}

// What the program prints with its arguments, at most 64 KiB, within the
// delay; none when it cannot be started.
std::optional<std::string> SortieBornee(const std::string& programme, const std::vector<std::string>& arguments)
{
    ProcessusFils fils;
    std::string raison;
    if (!fils.Lance({programme, arguments, std::nullopt, std::nullopt}, raison)) return std::nullopt;
    const auto limite = std::chrono::steady_clock::now() + kDelaiVersion;
    while (!fils.PipesFermes() && fils.sortie.size() < kSortieMaxVersion) {
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        if (reste.count() <= 0) break;
        pollfd fds[2] = {{fils.FdSortie(), POLLIN, 0}, {fils.FdErreur(), POLLIN, 0}};
        if (::poll(fds, 2, static_cast<int>(reste.count())) <= 0) continue;
        for (int q = 0; q < 2; ++q) {
            if (fds[q].fd >= 0 && (fds[q].revents & (POLLIN | POLLHUP | POLLERR))) fils.LisPret(q);
        }
    }
    // Past the delay or the size, the program is not waited for: the
    // destructor ends it.
    std::string sortie = fils.sortie.substr(0, kSortieMaxVersion);
    if (fils.PipesFermes()) fils.Termine(true);
    return sortie;
}

std::optional<std::string> ValeurChaine(const std::optional<plat::ValeurPref::Dictionnaire>& info,
                                        const std::string& cle)
{
    if (!info) return std::nullopt;
    const auto it = info->find(cle);
    if (it == info->end() || !it->second.EstChaine()) return std::nullopt;
    return it->second.DonneChaine();
}

// The bytes of a regular file of at most `taille` bytes; with `verifie`,
// only one owned by the user or the administrator and not writable by
// others.
bool LisFichierBorne(const std::string& chemin, size_t taille, bool verifie, std::string& octets)
{
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    bool bon = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= taille;
    if (bon && verifie) bon = (st.st_uid == 0 || st.st_uid == plat::UtilisateurReel()) && !(st.st_mode & S_IWOTH);
    if (bon) {
        octets.resize(static_cast<size_t>(st.st_size));
        size_t lu = 0;
        while (lu < octets.size()) {
            const ssize_t n = ::read(fd, octets.data() + lu, octets.size() - lu);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            lu += static_cast<size_t>(n);
        }
        octets.resize(lu);
    }
    ::close(fd);
    return bon;
}

}  // namespace

std::optional<InfoHote> InfoHote::Lis(const std::string& cheminEntree)
{
    // The checks are made on the file opened, so that it cannot be swapped
    // between them and the reading.
    std::string octets;
    if (!LisFichierBorne(cheminEntree, kTailleMaxEntree, true, octets)) return std::nullopt;
    return DepuisOctets(octets, cheminEntree);
}

std::optional<InfoHote> InfoHote::DepuisOctets(std::string_view octets, const std::string& cheminEntree)
{
    InfoHote hote;
    hote.entree = cheminEntree;
    std::string fichier = fs::path(cheminEntree).filename().string();
    if (fichier.size() <= 8 || fichier.compare(fichier.size() - 8, 8, ".desktop") != 0) return std::nullopt;
    hote.identifiant = fichier.substr(0, fichier.size() - 8);
    const auto entree = plat::EntreeBureau::DepuisOctets(octets);
    if (!entree || !entree->AGroupe(plat::EntreeBureau::kGroupePrincipal)) return std::nullopt;
    const auto valeur = [&](const char* cle) -> std::optional<std::string> {
        const std::string* v = entree->Valeur(plat::EntreeBureau::kGroupePrincipal, cle);
        if (v == nullptr) return std::string();
        if (!EstUTF8(*v)) return std::nullopt;
        return *v;
    };
    const auto nom = valeur("Name"), exec = valeur("Exec"), icone = valeur("Icon"), types = valeur("MimeType");
    if (!nom || !exec || !icone || !types) return std::nullopt;
    hote.nom = *nom;
    hote.icone = *icone;
    for (size_t debut = 0; debut < types->size();) {
        const size_t fin = std::min(types->find(';', debut), types->size());
        if (fin > debut) hote.typesMime.emplace_back(types->substr(debut, fin - debut));
        debut = fin + 1;
    }
    if (hote.nom.empty()) return std::nullopt;
    const auto arguments = plat::EntreeBureau::ArgumentsExec(*exec);
    if (!arguments || arguments->empty()) return std::nullopt;
    hote.programme = ResousProgramme(arguments->front());
    if (hote.programme.empty()) return std::nullopt;
    hote.paquet = PaquetDuProgramme(hote.programme);
    return hote;
}

std::string InfoHote::DossierProgramme() const
{
    return fs::path(programme).parent_path().string();
}

std::optional<std::string> CleINI(std::string_view texte, std::string_view section, std::string_view cle)
{
    bool dans = false;
    size_t pos = 0;
    while (pos < texte.size()) {
        size_t fin = texte.find('\n', pos);
        if (fin == std::string_view::npos) fin = texte.size();
        const std::string_view ligne = Rogne(texte.substr(pos, fin - pos));
        pos = fin + 1;
        if (ligne.empty() || ligne.front() == ';' || ligne.front() == '#') continue;
        if (ligne.front() == '[') {
            dans = ligne.size() >= 2 && ligne.back() == ']' && ligne.substr(1, ligne.size() - 2) == section;
            continue;
        }
        if (!dans) continue;
        const size_t egal = ligne.find('=');
        if (egal == std::string_view::npos || Rogne(ligne.substr(0, egal)) != cle) continue;
        return std::string(Rogne(ligne.substr(egal + 1)));
    }
    return std::nullopt;
}

std::optional<std::string> PremiereVersion(std::string_view texte)
{
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] < '0' || texte[i] > '9') continue;
        if (i > 0 && ((texte[i - 1] >= '0' && texte[i - 1] <= '9') || texte[i - 1] == '.')) continue;
        size_t j = i;
        while (j < texte.size() && ((texte[j] >= '0' && texte[j] <= '9') || texte[j] == '.')) ++j;
        std::string_view jeton = texte.substr(i, j - i);
        while (!jeton.empty() && jeton.back() == '.') jeton.remove_suffix(1);
        const size_t point = jeton.find('.');
        if (point != std::string_view::npos && point + 1 < jeton.size()) return std::string(jeton);
        i = j;
    }
    return std::nullopt;
}

std::optional<IANumeroVersion> NumeroVersionAvecClef(const InfoHote& hote, const std::optional<std::string>& clef)
{
    if (clef && clef->compare(0, 10, "programme:") == 0) {
        std::vector<std::string> arguments;
        std::stringstream flux(clef->substr(10));
        for (std::string a; flux >> a;) arguments.push_back(a);
        const auto sortie = SortieBornee(hote.programme, arguments);
        if (!sortie) return std::nullopt;
        const auto version = PremiereVersion(*sortie);
        if (!version) return std::nullopt;
        return IANumeroVersion::VersionAvecChaine(*version);
    }
    if (clef) {
        std::string_view forme = *clef;
        if (forme.compare(0, 8, "fichier:") == 0) forme.remove_prefix(8);
        const size_t a = forme.find(':');
        const size_t b = a == std::string_view::npos ? a : forme.find(':', a + 1);
        if (b != std::string_view::npos) {
            const std::string nom(forme.substr(0, a));
            // Only a file of the program's own folder.
            if (nom.empty() || nom.find('/') != std::string::npos || nom == "." || nom == "..") return std::nullopt;
            std::string texte;
            if (!LisFichierBorne(hote.DossierProgramme() + "/" + nom, kTailleMaxEntree, false, texte))
                return std::nullopt;
            const auto valeur = CleINI(texte, forme.substr(a + 1, b - a - 1), forme.substr(b + 1));
            if (!valeur) return std::nullopt;
            return IANumeroVersion::VersionAvecChaine(*valeur);
        }
    }
    if (!hote.paquet.empty()) {
        const auto info = plat::RegistreApplications::InfoPaquet(hote.paquet);
        for (const std::string& cle : {clef.value_or("CFBundleVersion"), std::string("CFBundleShortVersionString"),
                                       std::string("CFBundleGetInfoString")}) {
            if (const auto v = ValeurChaine(info, cle)) return IANumeroVersion::VersionAvecChaine(*v);
        }
        return std::nullopt;
    }
    const std::int16_t ref = plat::OuvreFichierRessources(hote.programme, false);
    if (ref < 0) return std::nullopt;
    std::vector<std::uint8_t> record;
    const bool lu = plat::LisRessource(plat::CodeQuatreCar("vers"), 1, record);
    plat::FermeFichierRessources(ref);
    if (!lu) return std::nullopt;
    return IANumeroVersion::VersionAvecVersRec(record.data(), record.size());
}

std::optional<std::string> NumeroVersionCourteAvecClef(const InfoHote& hote, const std::optional<std::string>& clef)
{
    if (!hote.paquet.empty())
        return ValeurChaine(plat::RegistreApplications::InfoPaquet(hote.paquet), "CFBundleShortVersionString");
    const auto version = NumeroVersionAvecClef(hote, clef);
    if (!version) return std::nullopt;
    return version->Chaine();
}

}  // namespace integ
