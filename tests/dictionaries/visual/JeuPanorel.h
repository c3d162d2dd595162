#pragma once
// Test helper: a small set of visual-dictionary records written into a
// folder of its own (base and teaser in the data folder, the module in a
// module folder), removed with the object.

#include <filesystem>
#include <fstream>
#include <string>

#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"

namespace panorel::essai {

class DossierPanorel {
public:
    DossierPanorel()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "panorel-XXXXXX").string();
        monDossier = mkdtemp(modele.data());
        std::filesystem::create_directories(Donnees());
        std::filesystem::create_directories(Module());
    }
    ~DossierPanorel() { std::filesystem::remove_all(monDossier); }
    DossierPanorel(const DossierPanorel&) = delete;
    DossierPanorel& operator=(const DossierPanorel&) = delete;

    std::string Donnees() const { return monDossier + "/donnees"; }
    std::string Module() const { return monDossier + "/module"; }

    static void Ecris(const std::string& chemin, const Octets& octets)
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    }
    void EcrisBase(const Octets& o) const { Ecris(Donnees() + "/Illustrations.psi", o); }
    void EcrisIncitatif(const Octets& o) const { Ecris(Donnees() + "/IncitatifPanorel.psi", o); }
    void EcrisModule(const Octets& o) const { Ecris(Module() + "/ModulePanorel.psi", o); }

    SourcesPanorel Sources() const
    {
        SourcesPanorel s;
        s.dossierDonnees = UniChemin(Donnees().c_str());
        s.dossiersModule = {UniChemin((monDossier + "/absent").c_str()), UniChemin(Module().c_str())};
        s.substitutions = SourcesPanorel::SubstitutionsIntegrees();
        return s;
    }

private:
    std::string monDossier;
};

}  // namespace panorel::essai
