#pragma once
// One step of an installation or removal script: performed with the
// variables of the application at hand, it answers success or failure. A
// step that writes where only the administrator may is flagged; the
// dispatcher installed by the executor's side (IARepartiteurExecuteurAction)
// then performs it in the privileged executor.
//
// An action crosses to the executor by copy, as its sequential archive: the
// class's name, then its values in the order of its archive keys. The flag
// is neither archived nor copied: what the executor receives runs there
// directly.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "integration/trousse/ValeursArchivees.h"
#include "platform/defaults/ValeurPref.h"
#include "platform/foundation/ArchiveCles.h"
#include "platform/foundation/ArchiveSequentielle.h"
#include "platform/foundation/LectureArchiveSequentielle.h"

namespace integ {

class IAAction {
public:
    virtual ~IAAction() = default;
    IAAction& operator=(const IAAction&) = delete;

    bool EstPrivilegeRootNecessaire() const { return monPrivilegeRootNecessaire; }
    void MetsPrivilegeRootNecessaire(bool oui) { monPrivilegeRootNecessaire = oui; }

    // Performs the step in the calling process.
    virtual bool ExecuteAvecVariables(const plat::ValeurPref& variables) const = 0;
    // Performs it here when not flagged; hands it and the variables to the
    // installed dispatcher when flagged (with no dispatcher installed, the
    // step fails with a line in the log).
    bool ExecuteEtVerifiePrivilegesAvecVariables(const plat::ValeurPref& variables) const;

    // A new action of the same class and values, its flag cleared.
    virtual std::unique_ptr<IAAction> Copie() const = 0;
    virtual const char* NomClasse() const = 0;

    // The sequential archive of the action alone, and the action read back
    // from one: none when the bytes are not exactly one action of the
    // framework's classes.
    std::string EnArchiveSequentielle() const;
    static std::unique_ptr<IAAction> DepuisArchiveSequentielle(const std::string& donnees);

    // Within a larger archive: the class's name and the values.
    void Ecris(plat::ArchiveSequentielle& archive) const;
    // Actions nest (the logical ones hold others) at most kProfondeurMax
    // deep; deeper ones are refused.
    static std::unique_ptr<IAAction> Lis(plat::LectureArchiveSequentielle& lecture, int profondeur = 0);
    static constexpr int kProfondeurMax = 64;

    // The keyed archive: «$classe», the class's name, then its keys; read
    // back only as one of the framework's classes.
    plat::ArchiveCles Archive() const;
    static std::unique_ptr<IAAction> DepuisArchive(const plat::ArchiveCles& archive, int profondeur = 0);

protected:
    IAAction() = default;
    // A copy never carries the flag.
    IAAction(const IAAction&) : monPrivilegeRootNecessaire(false) {}

    virtual void EcrisValeurs(plat::ArchiveSequentielle& archive) const = 0;
    virtual void ArchiveValeurs(plat::ArchiveCles& archive) const = 0;

private:
    bool monPrivilegeRootNecessaire = false;
};

}  // namespace integ
