#pragma once
// Puts an extension package into every profile a «profiles.ini» lists
// (ProfilsMozilla: only folders inside the file's folder), as
// «<profile>/extensions/<name>», the packed form a Mozilla-family program
// reads from a profile; or removes that file from every profile. Only the
// file of that name is touched: other extensions and the «extensions»
// folder (the program's own) stay. An «extensions» that is a link or no
// folder, or a link at the package's name, is not written through (the
// step fails). A copy is written whole or not at all.
//
// Putting succeeds when every listed profile holds the package afterwards
// and there is at least one profile; removing succeeds when none holds it.
#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionPaquetMozilla : public IAAction {
public:
    static std::unique_ptr<IAActionPaquetMozilla> ActionPlace(std::string profilsIni, std::string paquet,
                                                              std::string nom);
    static std::unique_ptr<IAActionPaquetMozilla> ActionRetire(std::string profilsIni, std::string nom);
    IAActionPaquetMozilla(std::string profilsIni, std::string paquet, std::string nom, bool place);

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionPaquetMozilla"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);

    // The packages of that name the profiles hold now.
    static std::vector<std::string> PaquetsInstalles(const std::string& profilsIni, const std::string& nom);

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;

private:
    std::string monProfilsIni;  // both paths take variables, «~» expanded
    std::string monPaquet;
    std::string monNom;  // a file name, no folder
    bool monPlace;
};

}  // namespace integ
