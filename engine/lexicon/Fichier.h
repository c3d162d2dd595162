#pragma once
// The Mac file class of the dictionary storage: a file named by a folder URL
// and a Mac Roman file name, opened through a file descriptor, created with
// Mac creator and type codes, optionally mapped into memory or locked.
//
// The class holds its file operations (POSIX descriptors, flock, mmap), its
// constructors, its flags, its creation and opening by access rights, its
// whole-file reads and copies, all in engine/lexicon/Fichier.cpp. A Fichier
// is used by one thread at a time.
//
// Failures are reported through the engine's error pair
// (engine/lexicon/ErreurMoteur.h): around each system operation gNoErr names the operation
// (34 creation, 35 opening, 37 writing, 38 reading) and goes back to 0 when it
// ends normally; on failure an int is thrown and the group is left set for the
// caller to report.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/text/UniChemin.h"
#include "platform/sys/CodesQuatreCar.h"
#include "platform/sys/URLFichier.h"

class UniChaine;

// Creator and types of the files that the engine creates.
inline constexpr plat::OSType kCreateurFichiers = plat::CodeQuatreCar("TeQX");
inline constexpr plat::OSType kTypeDicoPerso = plat::CodeQuatreCar("DiPe");
inline constexpr plat::OSType kTypeTexte = plat::CodeQuatreCar("TEXT");

class Fichier {
public:
    // No folder, no name, no descriptor, no codes.
    Fichier() = default;
    // The folder of the path and its last component (converted to Mac Roman)
    // as the name; no creator or type codes.
    explicit Fichier(const UniChemin& chemin);
    // The folder and the Mac Roman name; creator "TeQX", type "DiPe".
    Fichier(const plat::URLFichier& dossier, const char* nomMacRoman);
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
    // The same two under the storage layer's names; the second answers 1 or 0.
    int OuvreSiDossierModifiable() { return OuvreSiModifiable(); }
    int OuvreSiDossierLisible() { return OuvreSiLisible() ? 1 : 0; }
    // Opens for update when the folder is writable and the file can be opened
    // so (3), else for reading when the folder is readable and the file can be
    // read (1), else 0 with the file left closed. Throws as Ouvre does when the
    // file does not exist.
    int OuvreSelonDroits();
    // Creates the file when it does not exist, then opens it: mode 1 for
    // reading, 2 for writing, any other value for update. An existing file
    // keeps its content.
    void OuvreOuCree(int mode);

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
    bool CreeFichier();
    // gNoErr 34 for the time of CreeFichier, then 0. When the file cannot be
    // created, throws the int 0 leaving 34 in gNoErr.
    void Cree();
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
    // Writes the characters of a NUL-terminated text (nothing for a null
    // pointer), or one byte; throws with gNoErr 37 when the system writes
    // fewer bytes.
    void EcrisTexte(const char* texte);
    void EcrisOctet(unsigned char octet);
    Fichier& operator<<(unsigned char octet)
    {
        EcrisOctet(octet);
        return *this;
    }
    Fichier& operator<<(const char* texte)
    {
        EcrisTexte(texte);
        return *this;
    }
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

    // ---- Whole-file reads and copies

    // Reads the whole open file into tampon, which holds *taille bytes, and
    // adds a NUL; *taille receives the size. Throws the int 0 when the file
    // needs more than *taille - 1 bytes (nothing read then), and with gNoErr 38
    // when fewer bytes than the size could be read.
    char* DonneToutLeFichier(char* tampon, long* taille);
    // The whole open file in a new array of size + 1 bytes ending with a NUL
    // (the caller frees it with delete[]); the size in *taille when taille is
    // not null. Throws with gNoErr 38 when the file cannot be read whole.
    char* DonneToutLeFichier(unsigned long* taille);
    // Copies the file to a new file of that name in the same folder (creator
    // "TeQX", type "DiPe"), replacing any file of that name, in pieces of at
    // most 2048 bytes, and synchronises the copy. A file that was open stays
    // open, positioned after its last byte; a file that was closed is opened
    // for the copy and closed again (which drops its name, as every closing).
    void CopieVers(const char* nomMacRoman);
    // Puts this file (closed first when open) in the place of the file of
    // that name in the same folder by rename(2), which replaces it whole or
    // not at all, then flushes the folder so that the new name survives a
    // crash. The caller flushes the file's content before (CopieVers does).
    // Throws the int 0 with gNoErr 37 when the rename or the flush fails;
    // the object then names nothing, as after every closing.
    void RemplaceParRenommage(const char* nomMacRoman);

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
    // Unmaps an address given by DonneProjection or ProjetteEnMemoire (with
    // the size it was mapped with); a null or unknown address does nothing.
    void LibereProjection(void* adresse);
    // Maps the whole open file as DonneProjection does (protection 1 read-only,
    // 3 writable private copy), followed by at least one page of zero bytes
    // that belongs to the mapping: readers that fetch whole 32-bit words past
    // the last byte of the data (LisBits) never leave the mapping. Null on
    // failure or for an empty file.
    void* ProjetteEnMemoire(int protection);

    // ---- Flags and codes

    bool EstOuvert() const { return monEstOuvert; }
    // The lock is wanted and held.
    bool EstVerrouille() const { return monVerrouillageVoulu && monEstVerrouille; }
    bool EstModifiable() const { return monEstModifiable; }
    // Whether the owner wants the exclusive lock taken on the open file.
    void MetsVerrouillageVoulu(bool voulu) { monVerrouillageVoulu = voulu; }
    bool DonneVerrouillageVoulu() const { return monVerrouillageVoulu; }
    // Nothing to bring up to date in a plain file.
    void MetsAJour() {}
    void MetsCodes(plat::OSType type, plat::OSType createur)
    {
        monType = type;
        monCreateur = createur;
    }
    plat::OSType DonneType() const { return monType; }
    plat::OSType DonneCreateur() const { return monCreateur; }
    const plat::URLFichier& DonneURLDossier() const { return monURLDossier; }
    const plat::URLFichier& DonneURLFichier() const { return monURLFichier; }
    const std::string& DonneNom() const { return monNom; }  // Mac Roman

protected:
    bool monEstOuvert = false;
    bool monEstModifiable = false;      // opened with write access
    bool monVerrouillageVoulu = false;  // the exclusive lock is to be taken
    bool monEstVerrouille = false;
    plat::OSType monCreateur = 0;
    plat::OSType monType = 0;
    plat::URLFichier monURLDossier;
    plat::URLFichier monURLFichier;
    std::string monNom;       // Mac Roman
    int monDescripteur = -1;  // -1: no descriptor

private:
    // The path folder/name in UTF-8 (empty without a folder).
    std::string CheminComplet() const;
    // Ouvre(mode) under gNoErr 35, then sets the open flag.
    void OuvreEnMode(int mode);

    std::vector<std::pair<void*, size_t>> mesProjections;  // address, mapped size
};

// The disk's failures as a test makes them: when a function is installed,
// every write of the file layer (a write, a positioned write of a block, a
// flush, a rename) asks it first; a nonzero answer is the system error the
// write then fails with. Null (the default) lets every write go.
using PanneEcritureFichier = int (*)();
void InstallePanneEcritureFichier(PanneEcritureFichier panne);
// The installed function's answer; 0 when none is installed.
int DonnePanneEcritureFichier();

// True when the URL's path exists and is a folder.
bool EstUnDossierExistant(const plat::URLFichier& url);
// The POSIX path of the folder made absolute, "/" (not doubled) and the
// name read as UTF-8.
UniChemin DonneCheminFichier(const plat::URLFichier& dossier, const char* nomUTF8);
// Always true (asked before opening a block file).
bool DossierEstUtilisable(const plat::URLFichier& url);
