#pragma once
// The Mac file class of the dictionary storage: a file named by a folder URL
// and a Mac Roman file name, opened through a file descriptor, created with
// Mac creator and type codes, optionally mapped into memory or locked.
//
// The file operations themselves are those of the base library's file layer
// (base/io/CoucheFichiers.cpp); the class, its flags and its closing belong
// to the storage layer. A Fichier is used by one thread at a time.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/sys/CodesQuatreCar.h"
#include "platform/sys/URLFichier.h"

class UniChaine;

class Fichier {
 public:
  Fichier() = default;
  // Closes the file when it is open (FermeSiOuvert).
  virtual ~Fichier();

  Fichier(const Fichier&) = delete;
  Fichier& operator=(const Fichier&) = delete;

  // ---- Opening and closing

  // Opens the named file: mode bits 1 read, 2 write, 3 both (update, no
  // truncation). Throws the int 0 when the file does not exist (the meaning
  // is in gNoErr). A file that exists but cannot be opened gets no
  // descriptor. Called on a closed file.
  virtual void Ouvre(int mode);
  // Closes and releases the descriptor (which also releases a lock), then
  // drops the URLs and the name: the object cannot be opened again.
  virtual void Ferme();
  // When the open flag is set, Ferme and clear the flag; else nothing.
  void FermeSiOuvert();

  // gNoErr 35 for the time of Ouvre with 1, 2 or 3; then the open flag is set.
  void OuvreEnLecture();
  void OuvreEnEcriture();
  void OuvreEnLectureEcriture();
  // Opens with 3 when the folder is writable by the user: 3 when a
  // descriptor was obtained, else 0.
  int OuvreSiModifiable();
  // Opens with 1 when the folder is readable by the user: true then.
  bool OuvreSiLisible();

  // ---- Path, existence, creation, deletion

  // The folder and a Mac Roman file name. Clears the file URL and the
  // descriptor.
  void MetsChemin(const plat::URLFichier& dossier, const char* nomMacRoman);
  // A POSIX path, cut at its last component. False (and no name) when the
  // name cannot be written in Mac Roman.
  bool MetsChemin(const UniChaine& chemin);
  // The same from a file URL.
  bool MetsChemin(const plat::URLFichier& url);
  // Rebuilds the file URL from the folder and the name; true when that path
  // exists and is not a folder.
  bool Existe();
  // Creates folder/name empty (an existing file is replaced by the empty
  // one) with the creator and type codes. False when it cannot be created.
  bool Cree();
  // gNoErr = noErr; when the file exists, closes it if open and removes it;
  // gNoErr back to 0. Nothing happens when the file does not exist. When the
  // file cannot be removed, throws the int 0 leaving noErr in gNoErr.
  void Supprime(int noErr);

  // ---- Reading, writing, positions

  // Reads up to n bytes at the file position (fewer at the end); answers the
  // count read (0 without a descriptor).
  long Lis(void* tampon, long n);
  // Writes n bytes at the file position; answers the count written.
  long Ecris(const void* octets, long n);
  // Sets the file position, from the start.
  void Positionne(long decalage);
  // The size of the file; the position is left where it was.
  long DonneTaille();
  // Cuts the file to the length; false on failure.
  bool Tronque(long longueur);
  // gNoErr 37 for the time of flushing the file to disk; false when the
  // system could not write it out.
  bool Synchronise();
  // The file descriptor (-1 when closed).
  int DonneDescripteur() const { return monDescripteur; }

  // ---- Dates, locks, mapping

  // The modification date of folder/name in seconds since 1 January 2001,
  // links followed; 0 when it cannot be read.
  double DonneDateModification();
  // An exclusive advisory lock, without waiting: false at once when another
  // holder has it.
  bool Verrouille();
  // Releases the lock; true (and the locked flag cleared) on success.
  bool Deverrouille();
  // Maps the whole file (its current size), private to the process, from
  // offset 0; protection bits 1 read, 2 write. Answers MAP_FAILED on failure.
  void* DonneProjection(int protection);
  // Unmaps an address given by DonneProjection (with the size it was mapped
  // with); a null or unknown address does nothing.
  void LibereProjection(void* adresse);

  // ---- Flags and codes

  bool EstOuvert() const { return monEstOuvert; }
  bool EstVerrouille() const { return monEstVerrouille; }
  void MetsCodes(plat::OSType type, plat::OSType createur) {
    monType = type;
    monCreateur = createur;
  }
  const plat::URLFichier& DonneURLDossier() const { return monURLDossier; }
  const plat::URLFichier& DonneURLFichier() const { return monURLFichier; }
  const std::string& DonneNom() const { return monNom; }  // Mac Roman

 protected:
  bool monEstOuvert = false;
  bool monDrapeauStockage1 = false;  // flags of the storage layer
  bool monDrapeauStockage2 = false;
  bool monEstVerrouille = false;
  plat::OSType monCreateur = 0;
  plat::OSType monType = 0;
  plat::URLFichier monURLDossier;
  plat::URLFichier monURLFichier;
  std::string monNom;        // Mac Roman
  int monDescripteur = -1;   // -1: no descriptor

 private:
  // The path folder/name in UTF-8 (empty without a folder).
  std::string CheminComplet() const;

  std::vector<std::pair<void*, size_t>> mesProjections;  // address, mapped size
};

// True when the URL's path exists and is a folder.
bool EstUnDossierExistant(const plat::URLFichier& url);
// Always true (asked before opening a block file).
bool DossierEstUtilisable(const plat::URLFichier& url);
