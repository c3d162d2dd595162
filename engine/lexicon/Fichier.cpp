/*
 * Implements a file handle whose folder and Mac Roman name are turned into a path only when an
 * operation needs one. Existe builds monURLFichier from the two, and Ouvre then opens that URL.
 * The wrappers that set the open flag do so even when the system refused the file, so the
 * descriptor, not the flag, tells whether reading and writing can work. Closing forgets the folder
 * and the name, hence the methods that rename or delete take their paths before they close. Lis
 * and Ecris report short counts, which the helpers LisTout and EcrisTout turn into throws.
 */
#include "engine/lexicon/Fichier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "base/io/AttributsChemin.h"
#include "base/text/ErreurGlobale.h"
#include "base/text/UniChaine.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "platform/sys/AttributsMac.h"
#include "platform/sys/Horloge.h"

namespace {

// Atomic so that the function can be installed or removed while another thread is writing.
std::atomic<PanneEcritureFichier> gPanneEcriture{nullptr};

// Size of the pieces moved by a copy.
constexpr long kTaillePieceCopie = 2048;

// Reads exactly n bytes at the file position; throws with gNoErr 38 when the
// system gives fewer.
void LisTout(Fichier& fichier, void* destination, long n)
{
    // The code is set before the read because the throw carries no detail: whoever catches the 0
    // finds the reason in gNoErr. A count of 0 passes, since Lis then answers 0 too, so an empty
    // file is no error.
    gNoErr = kErrLectureFichier;
    if (fichier.Lis(destination, n) != n) throw 0;
    gNoErr = 0;
}

// Writes exactly n bytes at the file position; throws with gNoErr 37 when the
// system takes fewer.
void EcrisTout(Fichier& fichier, const void* source, long n)
{
    gNoErr = kErrEcritureFichier;
    if (fichier.Ecris(source, n) != n) throw 0;
    gNoErr = 0;
}

long TaillePage()
{
    // sysconf answers -1 when it cannot tell. The fallback keeps a zero or negative page out of
    // the division in ProjetteEnMemoire.
    long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? page : 4096;
}

// The name of the file in UTF-8, from its Mac Roman form.
std::string NomUTF8(const std::string& nomMacRoman)
{
    return UniChaine(nomMacRoman, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

// The Mac Roman form of a name, when every character survives the way there
// and back.
bool NomMacRoman(const UniChaine& nom, std::string& macRoman)
{
    std::string octets = nom.PreteCString(UniChaine::kCodageMacRoman);
    // The conversion alone does not show whether a character was lost, so the bytes are converted
    // back and compared. On failure macRoman is left untouched, which lets MetsChemin end up with
    // an empty name.
    if (UniChaine(octets, UniChaine::kCodageMacRoman) != nom) return false;
    macRoman = std::move(octets);
    return true;
}

}  // namespace

Fichier::Fichier(const UniChemin& chemin)
{
    // The answer is not kept: a name without a Mac Roman form leaves monNom empty, and Existe then
    // answers false.
    MetsChemin(chemin);
}

Fichier::Fichier(const plat::URLFichier& dossier, const char* nomMacRoman)
    : monCreateur(kCreateurFichiers), monType(kTypeDicoPerso)
{
    MetsChemin(dossier, nomMacRoman);
}

Fichier::~Fichier()
{
    // Within this destructor a virtual call reaches this class's Ferme, not an override in a
    // derived class, whose part is already destroyed.
    FermeSiOuvert();
    // A file opened through Ouvre alone has no open flag: its descriptor is
    // closed all the same.
    if (monDescripteur >= 0) Fichier::Ferme();
}

void Fichier::FermeSiOuvert()
{
    if (monEstOuvert) {
        Ferme();
        monEstOuvert = false;
    }
}

void Fichier::Cree()
{
    gNoErr = kErrCreationFichier;
    if (!CreeFichier()) throw 0;
    gNoErr = 0;
}

int Fichier::OuvreSelonDroits()
{
    // A missing file does not reach the fallback below: Ouvre throws out of this call when the
    // folder is writable.
    if (OuvreSiDossierModifiable() == 3) return 3;
    // The update opening may have been refused by the file itself: that
    // attempt left the open flag without a descriptor.
    monEstOuvert = false;
    // The answer 1 only says that the folder was readable and an opening was tried, so the
    // descriptor is tested as well.
    if (OuvreSiDossierLisible() == 1 && monDescripteur >= 0) return 1;
    monEstOuvert = false;
    return 0;
}

void Fichier::OuvreOuCree(int mode)
{
    // Cree closes the file it makes, so a new file and an existing one go through the same opening
    // below.
    if (!Existe()) Cree();
    switch (mode) {
        case 1: OuvreEnLecture(); break;
        case 2: OuvreEnEcriture(); break;
        default: OuvreEnLectureEcriture(); break;
    }
}

void Fichier::EcrisTexte(const char* texte)
{
    if (texte == nullptr) return;
    long n = static_cast<long>(std::strlen(texte));
    // The ending NUL is not written. An empty text leaves both the file and gNoErr as they were.
    if (n > 0) EcrisTout(*this, texte, n);
}

void Fichier::EcrisOctet(unsigned char octet)
{
    EcrisTout(*this, &octet, 1);
}

char* Fichier::DonneToutLeFichier(char* tampon, long* taille)
{
    long n = DonneTaille();
    // One byte is kept for the NUL: a buffer of 100 bytes takes a file of 99 bytes and refuses one
    // of 100. This throw leaves gNoErr as it was, unlike a short read.
    if (tampon == nullptr || taille == nullptr || n > *taille - 1) throw 0;
    Positionne(0);
    LisTout(*this, tampon, n);
    tampon[n] = '\0';
    *taille = n;
    return tampon;
}

char* Fichier::DonneToutLeFichier(unsigned long* taille)
{
    long n = DonneTaille();
    // Owned here until the release at the end, so the array is freed when LisTout throws.
    std::unique_ptr<char[]> tampon(new char[static_cast<size_t>(n) + 1]);
    Positionne(0);
    LisTout(*this, tampon.get(), n);
    tampon[static_cast<size_t>(n)] = '\0';
    if (taille != nullptr) *taille = static_cast<unsigned long>(n);
    return tampon.release();
}

void Fichier::CopieVers(const char* nomMacRoman)
{
    Fichier copie(monURLDossier, nomMacRoman);
    copie.Cree();
    gNoErr = kErrOuvertureFichier;
    copie.OuvreEnLectureEcriture();
    if (copie.DonneDescripteur() < 0) throw 0;  // gNoErr 35
    gNoErr = kErrEcritureFichier;
    if (!copie.Tronque(0)) throw 0;
    gNoErr = 0;
    copie.Positionne(0);

    // A file opened here is closed again, after a failure too.
    bool ouvertIci = false;
    // Holds ouvertIci by reference, so its destructor sees the value at the time of leaving, by
    // return or by throw. A file that the caller had opened keeps the flag false and is not
    // closed.
    struct Fermeture {
        Fichier& fichier;
        bool& ouvertIci;
        ~Fermeture()
        {
            if (ouvertIci) fichier.FermeSiOuvert();
        }
    } fermeture{*this, ouvertIci};
    if (!monEstOuvert) {
        OuvreEnLecture();
        ouvertIci = true;
        if (monDescripteur < 0) {
            gNoErr = kErrOuvertureFichier;
            throw 0;
        }
    }
    Positionne(0);
    // DonneTaille puts the position back, so the loop still starts at byte 0. A file of 5000 bytes
    // moves as 2048, 2048 and 904.
    long reste = DonneTaille();
    char piece[kTaillePieceCopie];
    while (reste > 0) {
        long n = reste < kTaillePieceCopie ? reste : kTaillePieceCopie;
        LisTout(*this, piece, n);
        EcrisTout(copie, piece, n);
        reste -= n;
    }
    if (!copie.Synchronise()) {
        // Synchronise has already put gNoErr back to 0, so the code is set again before the throw.
        gNoErr = kErrEcritureFichier;
        throw 0;
    }
    copie.FermeSiOuvert();
}

void Fichier::RemplaceParRenommage(const char* nomMacRoman)
{
    gNoErr = kErrEcritureFichier;
    // All three paths are taken before FermeSiOuvert, because Ferme clears the folder and the name
    // they are built from.
    const std::string source = CheminComplet();
    Fichier destination(monURLDossier, nomMacRoman);
    const std::string cible = destination.CheminComplet();
    const std::string dossier = monURLDossier.EstNulle() ? std::string() : monURLDossier.CheminPOSIX();
    FermeSiOuvert();
    if (source.empty() || cible.empty()) throw 0;
    // The installed function is asked once for the rename and once for the folder flush, so a test
    // can make either one fail.
    if (int panne = DonnePanneEcritureFichier(); panne != 0) {
        errno = panne;
        throw 0;
    }
    if (::rename(source.c_str(), cible.c_str()) != 0) throw 0;
    // The folder's entry is flushed too: without it a crash may bring the
    // old name back.
    if (int panne = DonnePanneEcritureFichier(); panne != 0) {
        errno = panne;
        throw 0;
    }
    // From here on the rename has taken place: a throw means that its flush to disk is not
    // assured, not that the old file is still there.
    int descripteur = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descripteur < 0) throw 0;
    // The result is kept so that the descriptor is closed before any throw.
    const bool ok = ::fsync(descripteur) == 0;
    ::close(descripteur);
    if (!ok) throw 0;
    gNoErr = 0;
}

void* Fichier::ProjetteEnMemoire(int protection)
{
    if (monDescripteur < 0) return nullptr;
    long taille = DonneTaille();
    if (taille <= 0) return nullptr;
    long page = TaillePage();
    // Rounds up to whole pages. With pages of 4096, a file of 5000 bytes gives (5000 + 4095) /
    // 4096 * 4096 = 8192, and 12288 are reserved. A file of exactly 4096 bytes has no spare bytes
    // in its own page, so the extra page alone supplies the zeros.
    size_t couverte = static_cast<size_t>((taille + page - 1) / page * page);
    size_t reservee = couverte + static_cast<size_t>(page);
    int prot = ((protection & 1) ? PROT_READ : 0) | ((protection & 2) ? PROT_WRITE : 0);
    // A zero-filled reservation first, then the file over its start: the end
    // of the file's last page reads as zeros (the system's rule for mappings)
    // and the reserved page after it too.
    void* zone = ::mmap(nullptr, reservee, prot, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (zone == MAP_FAILED) return nullptr;
    // MAP_FIXED replaces the start of the reservation in place, which is harmless to other
    // mappings because that range already belongs to this call. MAP_PRIVATE keeps writes in
    // memory: they do not reach the file.
    void* adresse = ::mmap(zone, static_cast<size_t>(taille), prot, MAP_PRIVATE | MAP_FIXED, monDescripteur, 0);
    if (adresse == MAP_FAILED) {
        ::munmap(zone, reservee);
        return nullptr;
    }
    // The reserved size is recorded, not the file's, so that LibereProjection also gives back the
    // trailing page.
    mesProjections.emplace_back(zone, reservee);
    return zone;
}

UniChemin DonneCheminFichier(const plat::URLFichier& dossier, const char* nomUTF8)
{
    return UniChemin(plat::URLFichier::DepuisChemin(dossier.CheminPOSIX()),
                     UniChaine(nomUTF8 != nullptr ? nomUTF8 : "", UniChaine::kCodageUTF8));
}

// ---- Opening and closing

void Fichier::Ouvre(int mode)
{
    // Existe is needed for more than its answer: it rebuilds monURLFichier, which the open below
    // uses.
    if (!Existe()) throw 0;
    int drapeaux;
    switch (mode & 3) {
        case 3: drapeaux = O_RDWR; break;
        case 2: drapeaux = O_WRONLY; break;
        case 1: drapeaux = O_RDONLY; break;
        default: return;
    }
    monDescripteur = ::open(monURLFichier.CheminPOSIX().c_str(), drapeaux | O_CLOEXEC);
}

void Fichier::Ferme()
{
    // Sets the descriptor to -1 so that a second call does not close a number the system may have
    // given to another file. The open flag is left to FermeSiOuvert.
    if (monDescripteur >= 0) {
        ::close(monDescripteur);
        monDescripteur = -1;
    }
    monEstVerrouille = false;
    monURLFichier = plat::URLFichier();
    monURLDossier = plat::URLFichier();
    monNom.clear();
}

void Fichier::OuvreEnMode(int mode)
{
    gNoErr = kErrOuvertureFichier;
    // When Ouvre throws, the two lines after it are skipped: gNoErr stays at the opening code and
    // the flag stays clear. When the system merely refuses the file, Ouvre returns and the flag is
    // set without a descriptor.
    Ouvre(mode);
    gNoErr = 0;
    monEstOuvert = true;
}

void Fichier::OuvreEnLecture()
{
    OuvreEnMode(1);
}

void Fichier::OuvreEnEcriture()
{
    OuvreEnMode(2);
}

void Fichier::OuvreEnLectureEcriture()
{
    OuvreEnMode(3);
}

int Fichier::OuvreSiModifiable()
{
    // This tests the folder, not the file, which may still refuse writing; the descriptor
    // therefore decides the answer. When the folder is not writable nothing is opened and a
    // missing file causes no throw.
    if (::access(monURLDossier.CheminPOSIX().c_str(), W_OK) != 0) return 0;
    OuvreEnLectureEcriture();
    return monDescripteur >= 0 ? 3 : 0;
}

bool Fichier::OuvreSiLisible()
{
    if (::access(monURLDossier.CheminPOSIX().c_str(), R_OK) != 0) return false;
    OuvreEnLecture();
    return true;
}

// ---- Path, existence, creation, deletion

std::string Fichier::CheminComplet() const
{
    if (monURLDossier.EstNulle()) return std::string();
    return monURLDossier.AvecComposant(NomUTF8(monNom)).CheminPOSIX();
}

void Fichier::MetsChemin(const plat::URLFichier& dossier, const char* nomMacRoman)
{
    monURLDossier = dossier;
    monNom = nomMacRoman != nullptr ? nomMacRoman : "";
    monURLFichier = plat::URLFichier();
    // A descriptor still open is closed rather than lost.
    if (monDescripteur >= 0) ::close(monDescripteur);
    monDescripteur = -1;
    monEstVerrouille = false;
}

bool Fichier::MetsChemin(const UniChaine& chemin)
{
    std::u16string_view vue = chemin.Vue();
    size_t k = vue.rfind(u'/');
    UniChaine dossier =
        k == std::u16string_view::npos ? UniChaine(u".", 1) : UniChaine(vue.data(), static_cast<int>(k == 0 ? 1 : k));
    UniChaine nom =
        k == std::u16string_view::npos ? chemin : UniChaine(vue.data() + k + 1, static_cast<int>(vue.size() - k - 1));
    std::string macRoman;
    bool representable = NomMacRoman(nom, macRoman);
    MetsChemin(plat::URLFichier::DepuisChemin(dossier.PreteCString(UniChaine::kCodageUTF8)), macRoman.c_str());
    return representable;
}

bool Fichier::MetsChemin(const plat::URLFichier& url)
{
    if (url.EstNulle()) {
        MetsChemin(plat::URLFichier(), "");
        return false;
    }
    return MetsChemin(UniChaine(url.CheminPOSIX(), UniChaine::kCodageUTF8));
}

bool Fichier::Existe()
{
    std::string chemin = CheminComplet();
    // Done before the tests, so the URL follows the current folder and name even when the answer
    // is false.
    monURLFichier = plat::URLFichier::DepuisChemin(chemin);
    if (chemin.empty() || monNom.empty()) return false;
    struct stat infos {};
    // stat follows links, so a link whose target is missing counts as not existing.
    return ::stat(chemin.c_str(), &infos) == 0 && !S_ISDIR(infos.st_mode);
}

bool Fichier::CreeFichier()
{
    std::string chemin = CheminComplet();
    if (chemin.empty() || monNom.empty()) return false;
    // The descriptor serves only to create or empty the file and is closed at once; using the file
    // takes a separate opening. The process's umask may narrow the 0644 rights.
    int desc = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (desc < 0) return false;
    ::close(desc);
    // Where the file system keeps no extended attributes the codes are dropped.
    plat::MetsTypeCreateur(chemin, monType, monCreateur);
    return true;
}

void Fichier::Supprime(int noErr)
{
    gNoErr = noErr;
    if (Existe()) {
        // Copied first, since closing clears monURLFichier.
        std::string chemin = monURLFichier.CheminPOSIX();
        FermeSiOuvert();
        if (::unlink(chemin.c_str()) != 0) throw 0;
    }
    gNoErr = 0;
}

// ---- Reading, writing, positions

long Fichier::Lis(void* tampon, long n)
{
    if (monDescripteur < 0 || tampon == nullptr || n <= 0) return 0;
    char* p = static_cast<char*>(tampon);
    long total = 0;
    // read may give fewer bytes than asked before the end of the file, so the loop goes on until n
    // bytes, the end (0) or an error. An interrupted call moved nothing and is repeated. After an
    // error the bytes already read are still counted, and the caller sees a short count.
    while (total < n) {
        ssize_t k = ::read(monDescripteur, p + total, static_cast<size_t>(n - total));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) break;
        total += k;
    }
    return total;
}

long Fichier::Ecris(const void* octets, long n)
{
    if (monDescripteur < 0 || octets == nullptr || n <= 0) return 0;
    // Asked once per call, before the first byte, so an injected failure writes nothing at all.
    if (int panne = DonnePanneEcritureFichier(); panne != 0) {
        errno = panne;
        return 0;
    }
    const char* p = static_cast<const char*>(octets);
    long total = 0;
    while (total < n) {
        ssize_t k = ::write(monDescripteur, p + total, static_cast<size_t>(n - total));
        if (k < 0 && errno == EINTR) continue;
        // A result of 0 ends the loop too; otherwise a write that makes no progress would repeat
        // forever.
        if (k <= 0) break;
        total += k;
    }
    return total;
}

void Fichier::Positionne(long decalage)
{
    if (monDescripteur >= 0) ::lseek(monDescripteur, decalage, SEEK_SET);
}

long Fichier::DonneTaille()
{
    if (monDescripteur < 0) return 0;
    // The size comes from seeking to the end, so the position is saved and put back for a caller
    // in the middle of a read or write.
    off_t position = ::lseek(monDescripteur, 0, SEEK_CUR);
    off_t fin = ::lseek(monDescripteur, 0, SEEK_END);
    if (position >= 0) ::lseek(monDescripteur, position, SEEK_SET);
    return fin < 0 ? 0 : static_cast<long>(fin);
}

bool Fichier::Tronque(long longueur)
{
    // ftruncate leaves the file position alone, so callers set it themselves. A length beyond the
    // current size extends the file with zeros.
    return monDescripteur >= 0 && longueur >= 0 && ::ftruncate(monDescripteur, longueur) == 0;
}

bool Fichier::Synchronise()
{
    gNoErr = kErrEcritureFichier;
    int panne = DonnePanneEcritureFichier();
    if (panne != 0) errno = panne;
    bool ok = panne == 0 && monDescripteur >= 0 && ::fsync(monDescripteur) == 0;
    // Cleared on failure as well: the returned bool alone reports it, and a caller that throws
    // sets its own code.
    gNoErr = 0;
    return ok;
}

// ---- Dates, locks, mapping

double Fichier::DonneDateModification()
{
    std::string chemin = CheminComplet();
    struct stat infos {};
    // Works from the name and needs no descriptor, but after Ferme the path is empty and the
    // answer is 0.
    if (chemin.empty() || !DonneAttributsChemin(chemin, true, infos)) return 0;
    return plat::TempsAbsoluDepuisUnix(infos.st_mtim.tv_sec, infos.st_mtim.tv_nsec);
}

bool Fichier::Verrouille()
{
    if (monDescripteur < 0) return false;
    // LOCK_NB makes a held lock fail at once instead of waiting; only a call interrupted by a
    // signal is tried again. On failure the locked flag keeps its earlier value.
    while (::flock(monDescripteur, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return false;
    }
    monEstVerrouille = true;
    return true;
}

bool Fichier::Deverrouille()
{
    if (monDescripteur < 0) return false;
    while (::flock(monDescripteur, LOCK_UN | LOCK_NB) != 0) {
        if (errno != EINTR) return false;
    }
    monEstVerrouille = false;
    return true;
}

void* Fichier::DonneProjection(int protection)
{
    // Failure is MAP_FAILED here but null in ProjetteEnMemoire, so the two results need different
    // tests. LibereProjection accepts both values.
    if (monDescripteur < 0) return MAP_FAILED;
    long taille = DonneTaille();
    if (taille <= 0) return MAP_FAILED;
    int prot = ((protection & 1) ? PROT_READ : 0) | ((protection & 2) ? PROT_WRITE : 0);
    // No page is added after the data: when the size is an exact multiple of the page, the mapping
    // ends with the file's last byte.
    void* adresse = ::mmap(nullptr, static_cast<size_t>(taille), prot, MAP_PRIVATE, monDescripteur, 0);
    if (adresse != MAP_FAILED) mesProjections.emplace_back(adresse, static_cast<size_t>(taille));
    return adresse;
}

void Fichier::LibereProjection(void* adresse)
{
    if (adresse == nullptr || adresse == MAP_FAILED) return;
    for (auto it = mesProjections.begin(); it != mesProjections.end(); ++it) {
        if (it->first == adresse) {
            ::munmap(it->first, it->second);
            mesProjections.erase(it);
            // Returns at once because erase has made the iterator invalid.
            return;
        }
    }
}

bool EstUnDossierExistant(const plat::URLFichier& url)
{
    struct stat infos {};
    // The mode is looked at only after stat has succeeded and filled it in.
    return !url.EstNulle() && ::stat(url.CheminPOSIX().c_str(), &infos) == 0 && S_ISDIR(infos.st_mode);
}

bool DossierEstUtilisable(const plat::URLFichier&)
{
    return true;
}

void InstallePanneEcritureFichier(PanneEcritureFichier panne)
{
    gPanneEcriture.store(panne);
}

int DonnePanneEcritureFichier()
{
    // Loaded once into a local, so the pointer tested is the pointer called even if another thread
    // changes it in between.
    PanneEcritureFichier panne = gPanneEcriture.load();
    return panne != nullptr ? panne() : 0;
}
