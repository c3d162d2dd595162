#pragma once
// Resource files: a document's table of (type, identifier) → name and bytes,
// kept beside it as "<document>.rsrc", with the process's list of open
// resource files and the current one, as the callers of the old resource
// services expect them (each operation sets the last resource error; 0 is
// success). Main thread only; the list is guarded all the same.
//
// The file: "ELRS", a 16-bit version (1), a 32-bit count, then for each
// resource its 32-bit type, 16-bit identifier, 16-bit name length, the name,
// 32-bit data length and the data; integers big-endian. The resources come
// in the order of their (type, identifier) keys, so that a table has one
// file.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/sys/CodesQuatreCar.h"

namespace plat {

// The resource errors.
inline constexpr std::int16_t kErrEntreeSortie = -36;
inline constexpr std::int16_t kErrFichierAbsent = -43;
inline constexpr std::int16_t kErrPermissionEcriture = -61;
inline constexpr std::int16_t kErrRessourceAbsente = -192;
inline constexpr std::int16_t kErrFichierRessourcesAbsent = -193;
inline constexpr std::int16_t kErrCarteIllisible = -199;

// The table of one resource file.
class CarteRessources {
public:
    struct Ressource {
        std::string nom;
        std::vector<std::uint8_t> donnees;
    };
    using Cle = std::pair<OSType, std::int16_t>;

    // Reads the bytes of a file; false (the table left empty) for bytes that
    // are not a whole resource file: a wrong header, a length past the end,
    // resources out of the order of their keys (or one given twice) or bytes
    // left over.
    static bool Lis(const std::uint8_t* octets, std::size_t taille, CarteRessources& carte);
    std::vector<std::uint8_t> Ecris() const;

    const Ressource* Trouve(OSType type, std::int16_t id) const;
    Ressource* Trouve(OSType type, std::int16_t id);
    void Mets(OSType type, std::int16_t id, Ressource ressource);
    const std::map<Cle, Ressource>& Ressources() const { return mesRessources; }
    bool operator==(const CarteRessources& autre) const;

private:
    std::map<Cle, Ressource> mesRessources;
};

// The resource file of a document.
std::string CheminFichierRessources(const std::string& cheminDocument);

// Opens the resource file of a document (read-only unless `ecriture`; a
// missing file opened for writing is created empty) and makes it current;
// its reference number, or -1 (the error then says why).
std::int16_t OuvreFichierRessources(const std::string& cheminDocument, bool ecriture);
void FermeFichierRessources(std::int16_t ref);
// The current file, -1 when none is open.
std::int16_t FichierRessourcesCourant();
// Makes an open file current (another number: the error -193, nothing
// changes).
void UtiliseFichierRessources(std::int16_t ref);
// The error of the last operation.
std::int16_t ErreurRessources();

// In the current file.
bool LisRessource(OSType type, std::int16_t id, std::vector<std::uint8_t>& donnees);
// Adds a resource that is not there yet and writes the file.
std::int16_t AjouteRessource(OSType type, std::int16_t id, const std::vector<std::uint8_t>& donnees,
                             const std::string& nom);
// Replaces the data of a resource that is there and writes the file.
std::int16_t RemplaceRessource(OSType type, std::int16_t id, const std::vector<std::uint8_t>& donnees);

}  // namespace plat
