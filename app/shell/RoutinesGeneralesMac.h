#pragma once
// Small stateless functions over the platform's files, folders, resource
// files, processes, launching and clocks, behind C strings, UniChaine and
// UniChemin values. Paths are POSIX paths (UTF-8, the file system's own
// bytes); a file reference is the path of an item that exists; folder paths
// end with "/". Paths are written into the caller's buffer within its size,
// always terminated, and nothing is written past it. A function that can fail
// answers a status (0: success) or a boolean, and never throws.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/text/UniChaine.h"
#include "base/text/UniChemin.h"
#include "platform/sys/Processus.h"
#include "platform/sys/URLFichier.h"

// The statuses.
inline constexpr int kErrParametre = -50;
inline constexpr int kErrFichierAbsent = -43;
inline constexpr int kErrPlusDElements = -1417;
inline constexpr int kErrEntreeSortie = -36;

// A file reference: the path of an existing item.
struct FSRef {
    std::string chemin;
};

// ---- Resource files

// Makes a resource file current for its life and the one current before
// current again at its end (-1: the current one stays).
class GardeFichierRessources {
public:
    explicit GardeFichierRessources(std::int16_t ref = -1);
    ~GardeFichierRessources();
    GardeFichierRessources(const GardeFichierRessources&) = delete;
    GardeFichierRessources& operator=(const GardeFichierRessources&) = delete;

private:
    std::int16_t monAncien;
};

// In the current resource file: adds the first `longueur` bytes as a new
// resource with an empty name when none of that type and identifier exists
// (answering the resource error), else replaces the stored data when they
// differ and writes the file (answering 0).
int EcrisRessource(const std::vector<std::uint8_t>& donnees, std::int32_t longueur, plat::OSType type, std::int16_t id);

// ---- Folders and paths

// The user's application-support folder, "/", the sub-folder and "/".
void DonneCheminDossierSupportUtilisateur(char* tampon, const char* sousDossier, int taille);
// The user's preferences folder, then "/" and the sub-folder when one is
// given, then "/".
void DonneCheminDossierPrefLocal(char* tampon, const char* sousDossier, int taille);
// The main bundle's resources folder; "/" is appended when it does not end
// with one and the buffer has room.
void DonneCheminRessources(char* tampon, int taille);
// The alias record of the program's executable (its absolute path) and its
// size; -43 when the executable cannot be found (the record stays empty).
int CreeAliasExecutable(std::string& alias, std::int32_t& taille);
// The file URL of a POSIX path.
bool CreeURLDeChemin(plat::URLFichier& url, const UniChaine& chemin);
// The reference of a path (a folder URL's path or a path in UTF-8); false
// when nothing is there.
bool DonneFSRefDeChemin(FSRef& ref, const char* cheminUtf8);
bool DonneFSRefDeUniChaine(const UniChaine& chemin, FSRef& ref);
// The path of a reference, "/" appended unless `sansBarre`.
int DonneCheminDeFSRef(const FSRef& ref, char* tampon, int taille, bool sansBarre);
// The folder's path, "/" and the name, in a buffer of 1024 bytes.
void DonneCheminFichierDansDossier(const FSRef& dossier, const char* nom, char* tampon);
void DonneUniCheminDeFSRef(UniChemin& chemin, const FSRef& ref);
// The item's name; the second form also gives the reference of its folder.
int DonneNomDeFSRef(const FSRef& ref, char* tampon, int taille);
int DonneNomDeFSRef(const FSRef& ref, char* tampon, int taille, FSRef& parent);
// Resolves the path in place, following symbolic links to their end.
int ResousAlias(char* cheminUtf8, int taille);

// ---- Walking a folder

// The visitor gets each item, whether it is a folder, and the context; false
// stops the walk. The filter decides whether a folder is walked.
using VisiteurDossier = std::function<bool(const FSRef& element, bool estDossier, void* contexte)>;
using FiltreDossier = std::function<bool(const FSRef& dossier, void* contexte)>;
using VisiteurDossierURL = std::function<bool(const plat::URLFichier& element, bool estDossier, void* contexte)>;
using FiltreDossierURL = std::function<bool(const plat::URLFichier& dossier, void* contexte)>;

// The items are read in batches of kLotParcours. In a recursive walk the
// folders go to the filter, never to the visitor, and a folder at the
// maximum depth (-1: none) is not walked. The stop flag tells whether a
// visitor stopped the walk. 0 when the walk ended, else the error.
inline constexpr int kLotParcours = 204;
int ParcoursDossier(const FSRef& dossier, const VisiteurDossier& visiteur, const FiltreDossier& filtre, void* contexte,
                    bool* arrete, bool recursif, int profondeur, int profondeurMax);
int ParcoursDossierURL(const plat::URLFichier& dossier, const VisiteurDossierURL& visiteur,
                       const FiltreDossierURL& filtre, void* contexte, bool* arrete, bool recursif, int profondeur,
                       int profondeurMax);

// ---- Processes and launching

// The information dictionary of a process: "pid", "PPID", "CFBundleName"
// (its command name), "CFBundleExecutable" (its executable's path), and,
// when its executable lives in a bundle, "BundlePath" and
// "CFBundleIdentifier".
using InfoProcessus = std::map<std::string, std::string>;
InfoProcessus DonneInfoProcessus(const plat::DescriptionProcessus& description);
// For every running process, the test gets its dictionary; when it answers
// true the action gets the process.
void ParcoursProcessus(const std::function<bool(const InfoProcessus&)>& test,
                       const std::function<void(const plat::ProcessSerialNumber&)>& action);
// Kills the process; 0 or the system's error.
int TueProcessus(const plat::ProcessSerialNumber& psn);
// The bundle's short version: its "CFBundleShortVersionString", else the
// short version of its 'vers' resource 1 (in "<bundle>.rsrc"); none when
// there is neither.
std::optional<std::string> DonneVersionBundle(const std::string& cheminBundle);
std::optional<std::string> DonneVersionProcessus(const plat::ProcessSerialNumber& psn);
// Opens documents with their default applications.
int OuvreDocuments(int nombre, const FSRef* refs);
int OuvreURL(const UniChaine& url);
int OuvreURL(const char* urlUtf8);

// ---- Time and memory

// Ticks (1/60 s) since the system started, and the same in seconds.
std::uint64_t DonneTicks();
double DonneTicksSecondes();
// The process's user processor time in units of 1/a second.
std::uint64_t DonneTempsProcessus(std::uint32_t a);
// The calling thread's user processor time in units of 1/a second; the ticks
// stand in when the thread's time cannot be read.
std::uint64_t DonneTempsFil(std::uint32_t a);
// How the thread's processor time is read (seconds and microseconds; false
// when it cannot be): the thread clock by default; tests install another
// (null restores the default).
using LecteurTempsFil = bool (*)(std::int64_t& secondes, std::int64_t& microsecondes);
void MetsLecteurTempsFil(LecteurTempsFil lecteur);
// The process's virtual and resident sizes in bytes, and in units of 2^30
// bytes; 0 when they cannot be read.
std::uint64_t DonneMemoireVirtuelle();
std::uint64_t DonneMemoireResidente();
double DonneMemoireVirtuelleGo();
double DonneMemoireResidenteGo();
// The date is strictly before today (local time).
bool DateEstPassee(int annee, int mois, int jour);
