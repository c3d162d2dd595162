#pragma once
// What the copy and the link share: a source and a destination, archived
// destination first, and their resolution (the destination, then the
// source; an action without source, or one whose paths name nothing, does
// nothing).
#include <optional>

#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionDeuxChemins : public IAAction {
protected:
    IAActionDeuxChemins(std::optional<std::string> source, std::optional<std::string> destination)
        : monFichierDst(std::move(destination)), monFichierSrc(std::move(source))
    {}
    // False when the action has no source or a path names nothing.
    bool Resous(const plat::ValeurPref& variables, std::string& source, std::string& destination) const;
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;
    static bool LisCheminsCles(const plat::ArchiveCles& archive, std::optional<std::string>& source,
                               std::optional<std::string>& destination);
    static bool LisChemins(plat::LectureArchiveSequentielle& lecture, std::optional<std::string>& source,
                           std::optional<std::string>& destination);

    std::optional<std::string> monFichierDst;
    std::optional<std::string> monFichierSrc;
};

}  // namespace integ
