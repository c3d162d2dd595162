#include "engine/lexicon/FichBloc.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "app/shell/ErreurMoteur.h"
#include "base/io/ErreurGlobale.h"

FichBloc::FichBloc(const plat::URLFichier& dossier, const char* nomMacRoman) : Fichier(dossier, nomMacRoman) {}

void FichBloc::OuvreFichBloc(short& etat) {
  try {
    if (!EstUnDossierExistant(monURLDossier)) {
      etat = kEtatEchec;
      FermeFichBloc();
      return;
    }
    if (!Existe()) {
      etat = kEtatAbsent;
      return;
    }
    switch (OuvreSelonDroits()) {
      case 3: monEstModifiable = true; break;
      case 1: monEstModifiable = false; break;
      default: LeveException(kErrOuvertureFichier, 0);
    }
    monEstOuvert = true;
    ssize_t lu;
    do {
      lu = ::pread(monDescripteur, &monEntete, sizeof monEntete, 0);
    } while (lu < 0 && errno == EINTR);
    if (lu < 0) LeveException(kErrLectureFichier, errno);
    // A file without a whole header, or whose header counts no block, is not
    // a block file.
    if (lu != static_cast<ssize_t>(sizeof monEntete) || DonneNbBlocs() < 1) LeveException(kErrStructures, kErrLectureBloc);
    // A header that counts more blocks than the file holds (a file cut
    // short) counts only those: the missing ones cannot be read, and new
    // blocks then go at the file's end rather than far past it.
    long blocsPresents = DonneTaille() / kTailleBloc;
    if (DonneNbBlocs() > blocsPresents) MetsNbBlocs(static_cast<int>(blocsPresents));
    etat = kEtatOuvert;
  } catch (...) {
    etat = kEtatEchec;
    FermeFichBloc();
  }
}

void FichBloc::CreeFichBloc(short& etat) {
  try {
    std::memset(&monEntete, 0, sizeof monEntete);
    MetsNbBlocs(1);
    MetsPremierLibre(0);
    monCreateur = kCreateurFichiers;
    monType = kTypeDicoPerso;
    gNoErr = kErrCreationFichier;
    if (!CreeFichier()) throw 0;
    gNoErr = kErrOuvertureFichier;
    Ouvre(3);
    if (monDescripteur < 0) throw 0;
    gNoErr = 0;
    monEstOuvert = true;
    monEstModifiable = true;
    EcrisEntete();
    etat = kEtatOuvert;
  } catch (...) {
    etat = kEtatEchec;
  }
}

void FichBloc::FermeFichBloc() {
  if (monEstOuvert) {
    Ferme();
    monEstOuvert = false;
    monEstModifiable = false;
  }
}

void FichBloc::LisBloc(int no, typBloc* bloc) {
  if (no < 0 || (no == 0 && bloc != EnteteCommeBloc())) LeveException(kErrStructures, kErrLectureEnteteInterdite);
  auto refuse = [bloc]() {
    bloc->MetsSuivant(0);
    bloc->MetsLongueur(0);
    LeveException(kErrStructures, kErrLectureBloc);
  };
  if (!monEstOuvert || monDescripteur < 0 || no >= DonneNbBlocs()) refuse();
  typBloc lu;
  ssize_t n;
  do {
    n = ::pread(monDescripteur, &lu, sizeof lu, static_cast<off_t>(no) * kTailleBloc);
  } while (n < 0 && errno == EINTR);
  // A block that the header counts but the file does not hold (the file was
  // cut short) is not readable either.
  if (n != static_cast<ssize_t>(sizeof lu)) refuse();
  std::memcpy(bloc, &lu, sizeof lu);
}

void FichBloc::EcrisBloc(const void* source, int no, int taille) {
  if (no < 0 || (no == 0 && source != &monEntete)) LeveException(kErrStructures, kErrEcritureEnteteInterdite);
  if (!monEstOuvert || monDescripteur < 0 || no >= DonneNbBlocs() || taille < 0 || taille > kTailleBloc) {
    LeveException(kErrStructures, kErrEcritureBloc);
  }
  const char* p = static_cast<const char*>(source);
  off_t position = static_cast<off_t>(no) * kTailleBloc;
  while (taille > 0) {
    ssize_t n = ::pwrite(monDescripteur, p, static_cast<size_t>(taille), position);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) LeveException(kErrEcritureFichier, n < 0 ? errno : 0);
    p += n;
    position += n;
    taille -= static_cast<int>(n);
  }
}

void FichBloc::EcrisEntete() {
  EcrisBloc(&monEntete, 0, kTailleBloc);
  if (!Synchronise()) LeveException(kErrEcritureFichier, errno);
}

void FichBloc::MetsDonneesEntete(const void* source, int taille, int position) {
  if (taille < 0 || position < 0 || taille > kTailleDonneesEntete - position) {
    LeveException(kErrStructures, kErrEcritureBloc);
  }
  if (taille > 0) std::memcpy(monEntete.mesDonnees + position, source, static_cast<size_t>(taille));
  EcrisEntete();
}

void FichBloc::DonneDonneesEntete(void* destination, int taille, int position) const {
  if (taille < 0 || position < 0 || taille > kTailleDonneesEntete - position) {
    LeveException(kErrStructures, kErrLectureBloc);
  }
  if (taille > 0) std::memcpy(destination, monEntete.mesDonnees + position, static_cast<size_t>(taille));
}

int FichBloc::EcrisChaine(const void* source, int taille) {
  const unsigned char* octets = static_cast<const unsigned char*>(source);
  const typEnteteFichBloc avant = monEntete;
  int suivant = 0;
  int dernier = 0;
  int bloc = 0;
  try {
    typBloc travail;
    // The chain is built from its end: each block taken holds the last bytes
    // not yet stored and links to the block taken before it.
    while (taille > 0) {
      int libre = DonnePremierLibre();
      if (libre != 0) {
        bloc = libre;
        LisBloc(bloc, &travail);
        MetsPremierLibre(travail.DonneSuivant());
      } else {
        int nb = DonneNbBlocs();
        if (nb < 1 || nb == INT_MAX) LeveException(kErrStructures, kErrEcritureBloc);
        // The file grows by this block when it is written below.
        bloc = nb;
        MetsNbBlocs(nb + 1);
        std::memset(&travail, 0, sizeof travail);
      }
      if (dernier == 0) dernier = bloc;
      int n = taille % kTailleCharge;
      if (n == 0) n = kTailleCharge;
      std::memcpy(travail.mesOctets, octets + (taille - n), static_cast<size_t>(n));
      travail.MetsSuivant(suivant);
      travail.MetsDernier(dernier);
      travail.MetsLongueur(n);
      EcrisBloc(&travail, bloc, kTailleBloc);
      taille -= n;
      suivant = bloc;
    }
    EcrisEntete();
  } catch (...) {
    // Block 0 on disk still holds the previous header: keep the one in memory
    // equal to it, so that no later write records this half-made chain.
    monEntete = avant;
    throw;
  }
  return bloc;
}

int FichBloc::LisChaine(void* destination, int capacite, int premier) {
  unsigned char* sortie = static_cast<unsigned char*>(destination);
  int total = 0;
  int bloc = premier;
  // A chain has fewer blocks than the file: more means that its links loop.
  long restants = static_cast<long>(DonneNbBlocs()) - 1;
  typBloc lu;
  while (bloc > 0) {
    if (restants-- <= 0) return 0;
    LisBloc(bloc, &lu);
    int longueur = lu.DonneLongueur();
    if (longueur < 1 || longueur > kTailleCharge) return 0;
    if (longueur > capacite - total) return 0;
    std::memcpy(sortie + total, lu.mesOctets, static_cast<size_t>(longueur));
    total += longueur;
    bloc = lu.DonneSuivant();
  }
  if (bloc < 0) return 0;
  return total;
}

void FichBloc::LibereChaine(int premier) {
  if (premier == 0) return;
  int ancien = DonnePremierLibre();
  if (premier == ancien) LeveException(kErrStructures, kErrChaineALiberer);
  typBloc lu;
  LisBloc(premier, &lu);
  int dernier = lu.DonneDernier();
  if (dernier != premier) LisBloc(dernier, &lu);
  // The last block of a chain in use ends it; one that already links
  // elsewhere was released before.
  if (lu.DonneSuivant() != 0) LeveException(kErrStructures, kErrChaineALiberer);
  lu.MetsSuivant(ancien);
  EcrisBloc(&lu, dernier, kTailleBloc);
  MetsPremierLibre(premier);
  EcrisEntete();
}
