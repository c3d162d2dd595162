/*
 * Holds one preferences domain in memory as a dictionary, backed by a property list file. Changes
 * touch the memory alone and raise a flag; Synchronise then either writes the whole domain or,
 * with nothing changed, rereads the file if its date differs from the one remembered. Both reading
 * and writing record that date. A file that does not parse is remembered as damaged, so that the
 * next write moves it aside first.
 */
#include "platform/defaults/DomainePreferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/defaults/ListeProprietes.h"

namespace plat {

namespace {

bool EstNomSimple(const std::string& nom)
{
    return !nom.empty() && nom.find('/') == std::string::npos && nom != "." && nom != "..";
}

// For "/a/b" it makes "/a", then "/a/b". EEXIST also covers a plain file of that name, so the
// final stat checks that a folder is really there.
bool CreeDossiers(const std::string& chemin)
{
    if (chemin.empty() || chemin[0] != '/') return false;
    for (std::size_t fin = chemin.find('/', 1);; fin = chemin.find('/', fin + 1)) {
        const std::string partie = chemin.substr(0, fin);
        if (!partie.empty() && ::mkdir(partie.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (fin == std::string::npos) break;
    }
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode);
}

bool EcrisTout(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t e = ::write(fd, p, n);
        if (e < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += e;
        n -= static_cast<std::size_t>(e);
    }
    return true;
}

bool MemeDate(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

DomainePreferences::DomainePreferences(std::string nom, std::string dossier, bool lectureSeule)
    : monNom(std::move(nom)), monDossier(std::move(dossier)), maLectureSeule(lectureSeule)
{
    while (monDossier.size() > 1 && monDossier.back() == '/') monDossier.pop_back();
    // A name that could leave the folder gives no path: the domain then lives in memory only, and
    // Ecris fails.
    if (EstNomSimple(monNom) && !monDossier.empty())
        monChemin = monDossier + (monDossier == "/" ? "" : "/") + monNom + ".plist";
    Relis();
}

const ValeurPref* DomainePreferences::Donne(const std::string& cle) const
{
    return mesValeurs.Cherche(cle);
}

void DomainePreferences::Mets(const std::string& cle, ValeurPref valeur)
{
    // Storing the "nothing" value removes the key.
    if (valeur.EstRien()) {
        Enleve(cle);
        return;
    }
    mesValeurs.ModifieDictionnaire()[cle] = std::move(valeur);
    mesModifications = true;
}

void DomainePreferences::Enleve(const std::string& cle)
{
    if (mesValeurs.ModifieDictionnaire().erase(cle) != 0) mesModifications = true;
}

bool DomainePreferences::Relis()
{
    // Everything is reset first, so a failed read leaves an empty domain and drops unsaved
    // changes.
    mesValeurs = ValeurPref::DeDictionnaire();
    mesModifications = false;
    monFichierAbime = false;
    maDateLue = {};
    if (monChemin.empty()) return false;
    const int fd = ::open(monChemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat etat {};
    bool ok = false;
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode)) {
        // Taken from the open descriptor before the bytes are read, so a later change of the file
        // shows as a different date.
        maDateLue = etat.st_mtim;
        if (etat.st_size > 0 && static_cast<std::size_t>(etat.st_size) <= kTailleMaxDomaine) {
            std::vector<char> texte(static_cast<std::size_t>(etat.st_size));
            std::size_t lus = 0;
            while (lus < texte.size()) {
                const ssize_t n = ::read(fd, texte.data() + lus, texte.size() - lus);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                lus += static_cast<std::size_t>(n);
            }
            ValeurPref lue;
            if (lus == texte.size() && LisListeProprietes(texte.data(), lus, &lue) && lue.EstDictionnaire()) {
                mesValeurs = std::move(lue);
                ok = true;
            }
        }
        // An empty, oversized or partly read file counts as damaged too; one that is absent or not
        // regular does not.
        monFichierAbime = !ok;
    }
    ::close(fd);
    return ok;
}

bool DomainePreferences::Ecris()
{
    if (maLectureSeule || monChemin.empty()) return false;
    std::string texte;
    if (!EcrisListeProprietes(mesValeurs, texte)) return false;
    if (!CreeDossiers(monDossier)) return false;
    if (monFichierAbime) {
        // Keep the damaged file aside rather than overwrite it.
        if (std::rename(monChemin.c_str(), (monChemin + ".abime").c_str()) != 0 && errno != ENOENT) return false;
        monFichierAbime = false;
    }
    // The new text goes to a temporary file in the same folder, is flushed, then renamed over the
    // old one, so readers find either the old file or the new one, never half of it.
    std::string temporaire = monChemin + ".XXXXXX";
    const int fd = ::mkstemp(temporaire.data());
    if (fd < 0) return false;
    bool ok = EcrisTout(fd, texte.data(), texte.size()) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temporaire.c_str(), monChemin.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaire.c_str());
        return false;
    }
    struct stat etat {};
    // Remembering the date of our own write keeps the next Synchronise from rereading it.
    if (::stat(monChemin.c_str(), &etat) == 0) maDateLue = etat.st_mtim;
    return true;
}

bool DomainePreferences::Synchronise()
{
    if (mesModifications) {
        if (!Ecris()) return false;
        // Cleared only after a successful write, so a failed one is tried again at the next call.
        mesModifications = false;
        return true;
    }
    if (monChemin.empty()) return true;
    struct stat etat {};
    if (::stat(monChemin.c_str(), &etat) != 0) {
        // The file is gone: Relis empties the memory to match, unless there is nothing to forget.
        if (!mesValeurs.DonneDictionnaire().empty() || monFichierAbime) Relis();
        return true;
    }
    if (!MemeDate(etat.st_mtim, maDateLue)) Relis();
    return true;
}

}  // namespace plat
