#include "engine/lexicon/Fichier.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "app/shell/ErreurMoteur.h"
#include "base/io/ErreurGlobale.h"

namespace {

// Size of the pieces moved by a copy.
constexpr long kTaillePieceCopie = 2048;

// Reads exactly n bytes at the file position; throws with gNoErr 38 when the
// system gives fewer.
void LisTout(Fichier& fichier, void* destination, long n) {
  gNoErr = kErrLectureFichier;
  if (fichier.Lis(destination, n) != n) throw 0;
  gNoErr = 0;
}

// Writes exactly n bytes at the file position; throws with gNoErr 37 when the
// system takes fewer.
void EcrisTout(Fichier& fichier, const void* source, long n) {
  gNoErr = kErrEcritureFichier;
  if (fichier.Ecris(source, n) != n) throw 0;
  gNoErr = 0;
}

long TaillePage() {
  long page = ::sysconf(_SC_PAGESIZE);
  return page > 0 ? page : 4096;
}

}  // namespace

Fichier::Fichier(const UniChemin& chemin) { MetsChemin(chemin); }

Fichier::Fichier(const plat::URLFichier& dossier, const char* nomMacRoman)
    : monCreateur(kCreateurFichiers), monType(kTypeDicoPerso) {
  MetsChemin(dossier, nomMacRoman);
}

Fichier::~Fichier() {
  FermeSiOuvert();
  // A file opened through Ouvre alone has no open flag: its descriptor is
  // closed all the same.
  if (monDescripteur >= 0) Fichier::Ferme();
}

void Fichier::FermeSiOuvert() {
  if (monEstOuvert) {
    Ferme();
    monEstOuvert = false;
  }
}

void Fichier::Cree() {
  gNoErr = kErrCreationFichier;
  if (!CreeFichier()) throw 0;
  gNoErr = 0;
}

int Fichier::OuvreSelonDroits() {
  if (OuvreSiDossierModifiable() == 3) return 3;
  // The update opening may have been refused by the file itself: that
  // attempt left the open flag without a descriptor.
  monEstOuvert = false;
  if (OuvreSiDossierLisible() == 1 && monDescripteur >= 0) return 1;
  monEstOuvert = false;
  return 0;
}

void Fichier::OuvreOuCree(int mode) {
  if (!Existe()) Cree();
  switch (mode) {
    case 1: OuvreEnLecture(); break;
    case 2: OuvreEnEcriture(); break;
    default: OuvreEnLectureEcriture(); break;
  }
}

void Fichier::EcrisTexte(const char* texte) {
  if (texte == nullptr) return;
  long n = static_cast<long>(std::strlen(texte));
  if (n > 0) EcrisTout(*this, texte, n);
}

void Fichier::EcrisOctet(unsigned char octet) { EcrisTout(*this, &octet, 1); }

char* Fichier::DonneToutLeFichier(char* tampon, long* taille) {
  long n = DonneTaille();
  if (tampon == nullptr || taille == nullptr || n > *taille - 1) throw 0;
  Positionne(0);
  LisTout(*this, tampon, n);
  tampon[n] = '\0';
  *taille = n;
  return tampon;
}

char* Fichier::DonneToutLeFichier(unsigned long* taille) {
  long n = DonneTaille();
  std::unique_ptr<char[]> tampon(new char[static_cast<size_t>(n) + 1]);
  Positionne(0);
  LisTout(*this, tampon.get(), n);
  tampon[static_cast<size_t>(n)] = '\0';
  if (taille != nullptr) *taille = static_cast<unsigned long>(n);
  return tampon.release();
}

void Fichier::CopieVers(const char* nomMacRoman) {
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
  struct Fermeture {
    Fichier& fichier;
    bool& ouvertIci;
    ~Fermeture() {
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
  long reste = DonneTaille();
  char piece[kTaillePieceCopie];
  while (reste > 0) {
    long n = reste < kTaillePieceCopie ? reste : kTaillePieceCopie;
    LisTout(*this, piece, n);
    EcrisTout(copie, piece, n);
    reste -= n;
  }
  if (!copie.Synchronise()) {
    gNoErr = kErrEcritureFichier;
    throw 0;
  }
  copie.FermeSiOuvert();
}

void* Fichier::ProjetteEnMemoire(int protection) {
  if (monDescripteur < 0) return nullptr;
  long taille = DonneTaille();
  if (taille <= 0) return nullptr;
  long page = TaillePage();
  size_t couverte = static_cast<size_t>((taille + page - 1) / page * page);
  size_t reservee = couverte + static_cast<size_t>(page);
  int prot = ((protection & 1) ? PROT_READ : 0) | ((protection & 2) ? PROT_WRITE : 0);
  // A zero-filled reservation first, then the file over its start: the end
  // of the file's last page reads as zeros (the system's rule for mappings)
  // and the reserved page after it too.
  void* zone = ::mmap(nullptr, reservee, prot, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (zone == MAP_FAILED) return nullptr;
  void* adresse = ::mmap(zone, static_cast<size_t>(taille), prot, MAP_PRIVATE | MAP_FIXED, monDescripteur, 0);
  if (adresse == MAP_FAILED) {
    ::munmap(zone, reservee);
    return nullptr;
  }
  mesProjections.emplace_back(zone, reservee);
  return zone;
}

UniChemin DonneCheminFichier(const plat::URLFichier& dossier, const char* nomUTF8) {
  return UniChemin(plat::URLFichier::DepuisChemin(dossier.CheminPOSIX()),
                   UniChaine(nomUTF8 != nullptr ? nomUTF8 : "", UniChaine::kCodageUTF8));
}
