/*
 * Carries out Fichier's operations with POSIX calls on one descriptor, -1 when none is open.
 * MetsChemin stores the folder and the Mac Roman name; Existe builds monURLFichier from them, and
 * opening and deletion use that path, so a path must be set first. Reading, writing, locking and
 * mapping then work on the descriptor. Opening a missing file and a failed deletion throw 0, with
 * the error code left in gNoErr.
 */
#include "base/io/CoucheFichiers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "base/io/ErreurGlobale.h"
#include "base/text/UniChaine.h"
#include "platform/sys/AttributsMac.h"
#include "platform/sys/Horloge.h"

namespace {

// The name of the file in UTF-8, from its Mac Roman form.
std::string NomUTF8(const std::string& nomMacRoman) {
  return UniChaine(nomMacRoman, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

// The Mac Roman form of a name, when every character survives the way there
// and back.
bool NomMacRoman(const UniChaine& nom, std::string& macRoman) {
  // A character that Mac Roman lacks does not come back the same; macRoman is then left untouched.
  std::string octets = nom.PreteCString(UniChaine::kCodageMacRoman);
  if (UniChaine(octets, UniChaine::kCodageMacRoman) != nom) return false;
  macRoman = std::move(octets);
  return true;
}

}  // namespace

bool DonneAttributsChemin(const std::string& chemin, bool suisLiens, struct stat& attributs) {
  std::string courant = chemin;
  for (int sauts = 0;; ++sauts) {
    if (::lstat(courant.c_str(), &attributs) != 0) return false;
    if (!suisLiens || !S_ISLNK(attributs.st_mode)) return true;
    if (sauts >= kMaxSautsLiens) {
      errno = ELOOP;
      return false;
    }
    // One byte more than the announced length, so that a full buffer shows a target that may be
    // cut: 11 bytes announced give a buffer of 12, and an answer of 12 is refused. Some file
    // systems announce 0 for a link, hence PATH_MAX.
    std::vector<char> cible(static_cast<size_t>(attributs.st_size > 0 ? attributs.st_size : PATH_MAX) + 1);
    ssize_t n = ::readlink(courant.c_str(), cible.data(), cible.size());
    if (n < 0) return false;
    if (static_cast<size_t>(n) >= cible.size()) {  // the link changed meanwhile
      errno = ENAMETOOLONG;
      return false;
    }
    std::string destination(cible.data(), static_cast<size_t>(n));
    if (destination.empty()) {
      errno = ENOENT;
      return false;
    }
    // A relative target starts from the link's folder: /a/b/lien pointing to ../c gives /a/b/../c
    // for the next lstat.
    if (destination.front() != '/') {
      size_t k = courant.rfind('/');
      destination = (k == std::string::npos ? std::string() : courant.substr(0, k + 1)) + destination;
    }
    courant = destination;
  }
}

// ---- Opening and closing

void Fichier::Ouvre(int mode) {
  // Existe also builds monURLFichier, which open uses below, so this call must stay ahead of it.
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

// Forgets the folder and the name as well, so MetsChemin is needed before the object can be opened
// again. The mappings in mesProjections are left alone; they outlive the descriptor.
void Fichier::Ferme() {
  if (monDescripteur >= 0) {
    ::close(monDescripteur);
    monDescripteur = -1;
  }
  monEstVerrouille = false;
  monURLFichier = plat::URLFichier();
  monURLDossier = plat::URLFichier();
  monNom.clear();
}

void Fichier::OuvreEnMode(int mode) {
  // Set beforehand so that whoever catches the 0 thrown by Ouvre finds the reason in gNoErr; it is
  // cleared only once Ouvre returns.
  gNoErr = kErrOuvertureFichier;
  Ouvre(mode);
  gNoErr = 0;
  monEstOuvert = true;
}

void Fichier::OuvreEnLecture() { OuvreEnMode(1); }

void Fichier::OuvreEnEcriture() { OuvreEnMode(2); }

void Fichier::OuvreEnLectureEcriture() { OuvreEnMode(3); }

int Fichier::OuvreSiModifiable() {
  if (::access(monURLDossier.CheminPOSIX().c_str(), W_OK) != 0) return 0;
  OuvreEnLectureEcriture();
  // Ouvre throws on a missing file but not when open itself fails, so the descriptor decides.
  return monDescripteur >= 0 ? 3 : 0;
}

bool Fichier::OuvreSiLisible() {
  if (::access(monURLDossier.CheminPOSIX().c_str(), R_OK) != 0) return false;
  OuvreEnLecture();
  return true;
}

// ---- Path, existence, creation, deletion

std::string Fichier::CheminComplet() const {
  if (monURLDossier.EstNulle()) return std::string();
  return monURLDossier.AvecComposant(NomUTF8(monNom)).CheminPOSIX();
}

void Fichier::MetsChemin(const plat::URLFichier& dossier, const char* nomMacRoman) {
  monURLDossier = dossier;
  monNom = nomMacRoman != nullptr ? nomMacRoman : "";
  monURLFichier = plat::URLFichier();
  // A descriptor still open is closed rather than lost.
  if (monDescripteur >= 0) ::close(monDescripteur);
  monDescripteur = -1;
  monEstVerrouille = false;
}

// Cuts at the last slash: /a/b.txt gives /a and b.txt, /b keeps / as its folder, and b alone is
// taken from the current folder. A name that Mac Roman cannot hold is stored empty, so Existe then
// answers false.
bool Fichier::MetsChemin(const UniChaine& chemin) {
  std::u16string_view vue = chemin.Vue();
  size_t k = vue.rfind(u'/');
  UniChaine dossier = k == std::u16string_view::npos ? UniChaine(u".", 1) : UniChaine(vue.data(), static_cast<int>(k == 0 ? 1 : k));
  UniChaine nom = k == std::u16string_view::npos ? chemin
                                                 : UniChaine(vue.data() + k + 1, static_cast<int>(vue.size() - k - 1));
  std::string macRoman;
  bool representable = NomMacRoman(nom, macRoman);
  MetsChemin(plat::URLFichier::DepuisChemin(dossier.PreteCString(UniChaine::kCodageUTF8)), macRoman.c_str());
  return representable;
}

bool Fichier::MetsChemin(const plat::URLFichier& url) {
  if (url.EstNulle()) {
    MetsChemin(plat::URLFichier(), "");
    return false;
  }
  return MetsChemin(UniChaine(url.CheminPOSIX(), UniChaine::kCodageUTF8));
}

// Rebuilds monURLFichier on each call, even when the answer is false. Links are followed, and a
// folder does not count as a file.
bool Fichier::Existe() {
  std::string chemin = CheminComplet();
  monURLFichier = plat::URLFichier::DepuisChemin(chemin);
  if (chemin.empty() || monNom.empty()) return false;
  struct stat infos{};
  return ::stat(chemin.c_str(), &infos) == 0 && !S_ISDIR(infos.st_mode);
}

// Empties a file that already exists. The descriptor used here is closed again: the object itself
// is not opened.
bool Fichier::CreeFichier() {
  std::string chemin = CheminComplet();
  if (chemin.empty() || monNom.empty()) return false;
  int desc = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (desc < 0) return false;
  ::close(desc);
  // Where the file system keeps no extended attributes the codes are dropped.
  plat::MetsTypeCreateur(chemin, monType, monCreateur);
  return true;
}

// A missing file counts as deleted; when unlink fails, gNoErr keeps noErr for the catcher.
void Fichier::Supprime(int noErr) {
  gNoErr = noErr;
  if (Existe()) {
    // Copied before closing, because Ferme clears monURLFichier.
    std::string chemin = monURLFichier.CheminPOSIX();
    FermeSiOuvert();
    if (::unlink(chemin.c_str()) != 0) throw 0;
  }
  gNoErr = 0;
}

// ---- Reading, writing, positions

long Fichier::Lis(void* tampon, long n) {
  if (monDescripteur < 0 || tampon == nullptr || n <= 0) return 0;
  char* p = static_cast<char*>(tampon);
  long total = 0;
  // One read may give fewer bytes than asked, so the loop goes on until n bytes, the end or an
  // error; an interrupted call is retried. A total below n does not tell the end from an error.
  while (total < n) {
    ssize_t k = ::read(monDescripteur, p + total, static_cast<size_t>(n - total));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) break;
    total += k;
  }
  return total;
}

long Fichier::Ecris(const void* octets, long n) {
  if (monDescripteur < 0 || octets == nullptr || n <= 0) return 0;
  const char* p = static_cast<const char*>(octets);
  long total = 0;
  while (total < n) {
    ssize_t k = ::write(monDescripteur, p + total, static_cast<size_t>(n - total));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) break;
    total += k;
  }
  return total;
}

void Fichier::Positionne(long decalage) {
  if (monDescripteur >= 0) ::lseek(monDescripteur, decalage, SEEK_SET);
}

// Measures by seeking to the end, then restores the position so that the next read or write goes
// on where it was.
long Fichier::DonneTaille() {
  if (monDescripteur < 0) return 0;
  off_t position = ::lseek(monDescripteur, 0, SEEK_CUR);
  off_t fin = ::lseek(monDescripteur, 0, SEEK_END);
  if (position >= 0) ::lseek(monDescripteur, position, SEEK_SET);
  return fin < 0 ? 0 : static_cast<long>(fin);
}

bool Fichier::Tronque(long longueur) {
  return monDescripteur >= 0 && longueur >= 0 && ::ftruncate(monDescripteur, longueur) == 0;
}

bool Fichier::Synchronise() {
  gNoErr = kErrEcritureFichier;
  bool ok = monDescripteur >= 0 && ::fsync(monDescripteur) == 0;
  gNoErr = 0;
  return ok;
}

// ---- Dates, locks, mapping

double Fichier::DonneDateModification() {
  std::string chemin = CheminComplet();
  struct stat infos{};
  if (chemin.empty() || !DonneAttributsChemin(chemin, true, infos)) return 0;
  return plat::TempsAbsoluDepuisUnix(infos.st_mtim.tv_sec, infos.st_mtim.tv_nsec);
}

// LOCK_NB turns a lock held elsewhere into an immediate false instead of a wait. The lock is
// advisory: it holds back only those who also ask for it.
bool Fichier::Verrouille() {
  if (monDescripteur < 0) return false;
  while (::flock(monDescripteur, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  monEstVerrouille = true;
  return true;
}

bool Fichier::Deverrouille() {
  if (monDescripteur < 0) return false;
  while (::flock(monDescripteur, LOCK_UN | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  monEstVerrouille = false;
  return true;
}

// Bit 1 of protection allows reading and bit 2 writing. MAP_PRIVATE keeps writes in memory, so
// they never reach the file. Failure, which includes an empty file, is MAP_FAILED and not null.
// The size is recorded because LibereProjection must give it to munmap.
void* Fichier::DonneProjection(int protection) {
  if (monDescripteur < 0) return MAP_FAILED;
  long taille = DonneTaille();
  if (taille <= 0) return MAP_FAILED;
  int prot = ((protection & 1) ? PROT_READ : 0) | ((protection & 2) ? PROT_WRITE : 0);
  void* adresse = ::mmap(nullptr, static_cast<size_t>(taille), prot, MAP_PRIVATE, monDescripteur, 0);
  if (adresse != MAP_FAILED) mesProjections.emplace_back(adresse, static_cast<size_t>(taille));
  return adresse;
}

void Fichier::LibereProjection(void* adresse) {
  if (adresse == nullptr || adresse == MAP_FAILED) return;
  for (auto it = mesProjections.begin(); it != mesProjections.end(); ++it) {
    if (it->first == adresse) {
      ::munmap(it->first, it->second);
      mesProjections.erase(it);
      return;
    }
  }
}

bool EstUnDossierExistant(const plat::URLFichier& url) {
  struct stat infos{};
  return !url.EstNulle() && ::stat(url.CheminPOSIX().c_str(), &infos) == 0 && S_ISDIR(infos.st_mode);
}

bool DossierEstUtilisable(const plat::URLFichier&) { return true; }
