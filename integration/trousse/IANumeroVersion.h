#pragma once
// A version of three numbers (major, minor, revision; a missing one is 0),
// read from a text («3.6.13», «Version 10.5», «3.0b2» gives 3.0.0) or from
// the classic version record of a resource file, compared component by
// component. The system's version is Debian's («VERSION_ID="12"» of
// /etc/os-release gives 12.0.0), read once.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/ArchiveCles.h"
#include "platform/foundation/ArchiveSequentielle.h"
#include "platform/foundation/LectureArchiveSequentielle.h"

namespace integ {

// The characters a version's text is trimmed of at both ends: every one but
// the ten decimal digits.
struct EnsembleToutSaufChiffres {
    bool Contient(char c) const { return c < '0' || c > '9'; }
};
inline constexpr EnsembleToutSaufChiffres kCharacterSetToutSaufNumeriqueEtPoint{};

class IANumeroVersion {
public:
    explicit IANumeroVersion(std::int32_t majeur = 0, std::int32_t mineur = 0, std::int32_t revision = 0)
        : monNoMajeur(majeur), monNoMineur(mineur), monNoRevision(revision)
    {}
    // The text trimmed of what is not a digit at both ends, split on «.»:
    // each of the first three parts read as a decimal integer from its start
    // (spaces and a sign allowed; no digit there gives 0).
    static IANumeroVersion VersionAvecChaine(std::string_view texte);
    // The classic version record: the first byte two binary-coded decimal
    // digits of the major number, the second byte's high and low halves the
    // minor number and the revision. None for fewer than two bytes.
    static std::optional<IANumeroVersion> VersionAvecVersRec(const std::uint8_t* octets, std::size_t taille);
    // The system's version, read once from /etc/os-release (its
    // «VERSION_ID»; a file without it gives 0.0.0, which is kept); none
    // while the file cannot be read, read again at the next call.
    static std::optional<IANumeroVersion> VersionSysteme();
    // The same reading from another file (the tests').
    static std::optional<IANumeroVersion> LisVersionSysteme(const std::string& fichier);

    std::int32_t Majeur() const { return monNoMajeur; }
    std::int32_t Mineur() const { return monNoMineur; }
    std::int32_t Revision() const { return monNoRevision; }

    // «10.5» when the revision is 0 or less, else «10.5.8».
    std::string Chaine() const;
    std::string Description() const;

    // The comparisons with another version or none: before it (none: false,
    // with a line in the log), after it (none: false), and their opposites.
    bool EstPlusPetit(const IANumeroVersion* autre) const;
    bool EstPlusGrand(const IANumeroVersion* autre) const;
    bool EstPlusPetitOuEgal(const IANumeroVersion* autre) const { return !EstPlusGrand(autre); }
    bool EstPlusGrandOuEgal(const IANumeroVersion* autre) const { return !EstPlusPetit(autre); }
    int Compare(const IANumeroVersion* autre) const;
    bool operator==(const IANumeroVersion&) const = default;

    // Archived under «majeur», «mineur», «revision»; the sequential form
    // holds the three numbers in that order.
    void Archive(plat::ArchiveCles& archive) const;
    static std::optional<IANumeroVersion> DepuisArchive(const plat::ArchiveCles& archive);
    void EcrisSequentiel(plat::ArchiveSequentielle& archive) const;
    static std::optional<IANumeroVersion> LisSequentiel(plat::LectureArchiveSequentielle& lecture);

private:
    std::int32_t monNoMajeur;
    std::int32_t monNoMineur;
    std::int32_t monNoRevision;
};

// A four-character code as its text (each byte, from the most significant,
// a Mac Roman character); none when a byte is 0.
std::optional<std::string> StringPourOSType(std::uint32_t code);
// The code of a text of exactly four characters, each of Mac Roman (read
// big-endian); 0 for any other text.
std::uint32_t OSTypeDeChaine(std::string_view utf8);

}  // namespace integ
