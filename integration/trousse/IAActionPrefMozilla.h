#pragma once
// Adds one preference line of ours to the «user.js» of every profile a
// «profiles.ini» lists (ProfilsMozilla: only folders inside the file's
// folder), or removes it. The line is marked as ours by the comment
// « // Elvorin» after it, and only a line exactly so marked is removed, so
// the user's own lines, even the same preference, stay as they are. A
// «user.js» the removal leaves empty is deleted (the profile holds no file
// of ours). Each file is replaced whole or not at all; a «user.js» that is a
// link or no plain file is left as it is (the step fails).
//
// Adding succeeds when every listed profile holds the line afterwards and
// there is at least one profile; removing succeeds when none holds it.
#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionPrefMozilla : public IAAction {
public:
    static constexpr const char* kMarque = " // Elvorin";

    static std::unique_ptr<IAActionPrefMozilla> ActionAjoute(std::string profilsIni, std::string ligne);
    static std::unique_ptr<IAActionPrefMozilla> ActionRetire(std::string profilsIni, std::string ligne);
    IAActionPrefMozilla(std::string profilsIni, std::string ligne, bool ajoute);

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionPrefMozilla"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);

    // The text of a «user.js» with the marked line added (once) or removed.
    static std::string TexteAvecLigne(const std::string& texte, const std::string& ligne, bool ajoute);

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;

private:
    std::string monProfilsIni;  // variables allowed, «~» expanded
    std::string maLigne;
    bool monAjoute;
};

}  // namespace integ
