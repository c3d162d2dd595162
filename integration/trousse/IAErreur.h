#pragma once
// A failure the integrator explains to the user, as a small number:
//   0  the application is running and must be quit first;
//   1  the application seems never to have been started (a folder it makes
//      at its first start is missing);
//   2  the installation or removal failed;
//   3  administrator rights are needed;
//   4  the condition cannot be satisfied.
// The number is kept on 8 bits (the interface passes 32). Archived under
// the key «no», and as one integer in the sequential form.
#include <cstdint>
#include <optional>

#include "platform/foundation/ArchiveCles.h"
#include "platform/foundation/ArchiveSequentielle.h"
#include "platform/foundation/LectureArchiveSequentielle.h"

namespace integ {

class IAErreur {
public:
    enum : std::int32_t {
        kApplicationOuverte = 0,
        kJamaisLancee = 1,
        kEchecInstallation = 2,
        kDroitsAdministrateur = 3,
        kConditionImpossible = 4,
    };

    static IAErreur ErreurAvecNo(std::int32_t no) { return IAErreur(no); }
    explicit IAErreur(std::int32_t no = 0) : monNo(static_cast<std::uint8_t>(no)) {}

    std::int32_t No() const { return monNo; }

    void Archive(plat::ArchiveCles& archive) const;
    static std::optional<IAErreur> DepuisArchive(const plat::ArchiveCles& archive);
    void EcrisSequentiel(plat::ArchiveSequentielle& archive) const;
    static std::optional<IAErreur> LisSequentiel(plat::LectureArchiveSequentielle& lecture);

    bool operator==(const IAErreur&) const = default;

private:
    std::uint8_t monNo;
};

}  // namespace integ
