#pragma once
// The personal dictionary's files in the support folder: which one is opened,
// its numbered backups, and the recovery of a damaged file from them.
//
// Names: "Dico perso v2" (the current format), "Dico perso" (the previous
// one, opened only when the first is missing), the backups "<name> ancien N"
// (N from 0 to 9) and the damaged copy "<name> corrompu". A backup is present
// when it opens as a block file with a whole header; backups are compared by
// their modification dates as unsigned 32-bit numbers of seconds.
//
// Recovery only answers structural damage (an engine error of group 39): an
// I/O error or a lack of memory leaves every file as it is and the personal
// dictionary closed for the session. A file is deleted only once its damaged
// copy exists, and a backup only once the copy restored from it has opened
// (or has been found damaged too).

#include <functional>
#include <string>

#include "platform/sys/URLFichier.h"

inline constexpr char kNomDicoPerso[] = "Dico perso v2";
inline constexpr char kNomDicoPersoAncienFormat[] = "Dico perso";

// Modes of DonneCopieDicoPerso.
inline constexpr int kCopiePlusAncienne = 0;  // the slot for a new backup
inline constexpr int kCopiePlusRecente = 1;   // the backup to restore

// The number of backups of a name.
inline constexpr int kNbCopiesDicoPerso = 10;

// "<nom> ancien <numero>" and "<nom> corrompu".
std::string NomCopieDicoPerso(const std::string& nom, int numero);
std::string NomDicoPersoCorrompu(const std::string& nom);

// Mode kCopiePlusRecente: the name of the present backup of nom with the
// latest date (the first found wins a tie), empty when none is present.
// Mode kCopiePlusAncienne: the first absent backup name; when all ten are
// present, the one with the earliest date (the first found wins a tie).
// Each examined file is opened and closed again; nothing is modified.
std::string DonneCopieDicoPerso(int mode, const plat::URLFichier& dossier, const std::string& nom);

// Puts the newest backup of nom in the place of the damaged file nom:
// on the first failure, the file is first copied to its damaged copy (an
// older damaged copy is replaced) and the copy is checked to be whole; the
// file is then deleted; when a backup is present it is copied to the file's
// name and its name goes to *sauvegarde (the backup itself stays: the caller
// deletes it once the restored copy has opened). Answers whether a backup was
// put in place. Throws an int (the file layer's error pair set) when a copy
// or a deletion fails; the file is then still there unless its damaged copy
// is whole.
bool RestaureDicoPerso(bool premierEchec, const plat::URLFichier& dossier, const std::string& nom,
                       std::string* sauvegarde);

// "Dico perso v2" when it exists in the folder, else "Dico perso" when that
// exists, else "Dico perso v2".
std::string ChoisisNomDicoPerso(const plat::URLFichier& dossier);

// Opens the personal dictionary of the folder: chooses the name, then calls
// ouvre(name) until it succeeds. When ouvre throws an engine error of group
// 39, ferme() releases the store's file, the newest backup is restored
// (RestaureDicoPerso) and ouvre is called again; once every backup is used,
// the file is deleted and the next ouvre finds no file. Any other failure,
// or a file that cannot be copied or deleted, calls ferme() and stops:
// false, the personal dictionary stays closed and no file is touched after
// that failure. After a success that followed a failure, the stored alert
// 167/169 is shown once, at level 2. Never throws.
bool OuvreDicoPersoAvecRecuperation(const plat::URLFichier& dossier, const std::function<void(const char*)>& ouvre,
                                    const std::function<void()>& ferme);
