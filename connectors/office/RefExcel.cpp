#include "connectors/office/RefExcel.h"

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

constexpr std::size_t kTailleNom = 255;

}  // namespace

void RefExcel::DesigneFeuilleActive(RefExcel& feuille) const
{
    try {
        AEDesc nom;
        AEDesc active;
        UtilAE::CreeSpecPropriete(C("1107"), monSpec, active);
        UtilAE::DonnePropriete(*maCible, active, nom, C("pnam"), plat::typeChar);
        char tampon[kTailleNom + 1];
        UtilAE::LisTexteDesc(nom, tampon, sizeof tampon);
        AEDesc spec;
        UtilAE::CreeSpecNomSansConteneur(C("X128"), tampon, spec);
        feuille = RefExcel(maCible, spec);
    } catch (...) {
    }
}

bool RefExcel::DesigneZoneUtilisee(RefExcel& zone) const
{
    try {
        AEDesc spec;
        UtilAE::CreeSpecPropriete(C("1756"), monSpec, spec);
        zone = RefExcel(maCible, spec);
        return UtilAE::ObjetExiste(*maCible, spec);
    } catch (...) {
        return false;
    }
}

void RefExcel::DesignePlage(const std::string& adresse, RefExcel& plage) const
{
    try {
        AEDesc spec;
        UtilAE::CreeSpecNom(C("X117"), adresse.c_str(), monSpec, spec);
        plage = RefExcel(maCible, spec);
    } catch (...) {
    }
}

std::string RefExcel::DonneAdresse() const
{
    if (maCible == nullptr) return {};
    try {
        StAppleEvent evenement(C("sTBL"), C("1515"), *maCible);
        evenement.AjouteParametre(plat::keyDirectObject, monSpec);
        AEDesc reponse;
        evenement.EnvoieEtLisReponse(plat::typeChar, reponse);
        char tampon[kTailleNom + 1];
        UtilAE::LisTexteDesc(reponse, tampon, sizeof tampon);
        return tampon;
    } catch (...) {
        return {};
    }
}

std::string RefExcel::DonneNomPlage() const
{
    try {
        if (UtilAE::DonneFormeSpec(monSpec) != plat::formName || UtilAE::DonneClasseSpec(monSpec) != C("X117"))
            return {};
        AEDesc cle;
        UtilAE::DonneCleSpec(monSpec, cle);
        char tampon[kTailleNom + 1];
        UtilAE::LisTexteDesc(cle, tampon, sizeof tampon);
        return tampon;
    } catch (...) {
        return {};
    }
}

void RefExcel::ExecuteMacro(const char* nom, long n) const
{
    if (maCible == nullptr) return;
    try {
        StAppleEvent evenement(C("smXL"), C("1186"), *maCible);
        AEDesc texte;
        UtilAE::CreeDescTexte(nom, texte);
        evenement.AjouteParametre(plat::keyDirectObject, texte);
        evenement.AjouteParametre(C("5040"), AEDesc::Entier32(static_cast<std::int32_t>(n)));
        evenement.Envoie();
    } catch (...) {
    }
}
