#pragma once
// The tool requests a plug-in of the tests sends: this process stands as
// the running application of the current edition (a bundle laid out in a
// temporary folder), and each request 'TexQ'/'Modu' it receives is kept,
// with its codes, title, version and the host it names.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "connectors/core/RoutinesConnexionElvorin.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "tests/hostplugins/connexion/ApplicationEnCours.h"

namespace essai_publication {

namespace rce = RoutinesConnexionElvorin;
namespace fs = std::filesystem;

struct Requete {
    std::string objet;
    std::string ouvrage;
    std::string titre;
    std::int32_t version = 0;
    bool versHote = false;  // the host named by its process, not a texteur
};

inline std::string Code(plat::OSType c)
{
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((c >> (24 - 8 * i)) & 0xFF);
    return s;
}

class RequetesOutilEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-publication-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        monDossier = modele;
        essai_connexion::InstalleApplicationEnCours(monDossier, monProcessus);
        plat::TableGestionnairesAE::Installe(rce::kClasseRequete, rce::kIdRequeteOutil,
                                             [this](const AEDesc& e, AEDesc&) {
                                                 requetes.push_back(Lis(e));
                                                 return plat::noErr;
                                             });
    }
    void TearDown() override
    {
        plat::TableGestionnairesAE::Retire(rce::kClasseRequete, rce::kIdRequeteOutil);
        rce::Acces() = rce::AccesApplicationElvorin();
        std::error_code ec;
        fs::remove_all(monDossier, ec);
    }
    static Requete Lis(const AEDesc& e)
    {
        Requete r;
        if (const AEDesc* p = e.Parametre(plat::CodeQuatreCar("----"))) r.objet = Code(UtilAE::LisTypeDesc(*p));
        if (const AEDesc* p = e.Parametre(plat::CodeQuatreCar("Ouvr"))) r.ouvrage = Code(UtilAE::LisTypeDesc(*p));
        if (const AEDesc* p = e.Parametre(plat::CodeQuatreCar("Vers"))) r.version = UtilAE::LisEntierDesc(*p);
        if (const AEDesc* p = e.Parametre(plat::CodeQuatreCar("titr"))) {
            char tampon[300] = {};
            UtilAE::LisTexteDesc(*p, tampon, sizeof tampon);
            r.titre = tampon;
        }
        if (const AEDesc* p = e.Parametre(plat::CodeQuatreCar("txtr")))
            r.versHote = p->Type() == plat::CodeQuatreCar("psn ");
        return r;
    }

    fs::path monDossier;
    plat::DescriptionProcessus monProcessus;
    std::vector<Requete> requetes;
};

}  // namespace essai_publication
