#include "connectors/office/RefExcel.h"

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/LienExcel.h"
#include "platform/appleevents/CodesAE.h"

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

bool RefExcel::ContientFormule() const
{
    if (maCible == nullptr) return false;
    try {
        AEDesc valeur;
        UtilAE::DonnePropriete(*maCible, monSpec, valeur, C("1573"), plat::typeBoolean);
        return UtilAE::LisBooleenDesc(valeur);
    } catch (...) {
        return false;
    }
}

bool RefExcel::LisFormule(std::string& formule) const
{
    formule.clear();
    if (maCible == nullptr) return false;
    try {
        AEDesc valeur;
        UtilAE::DonnePropriete(*maCible, monSpec, valeur, C("1562"), plat::typeWildCard);
        if (valeur.Type() != plat::typeUnicodeText) return false;
        UniChaine texte;
        UtilAE::LisUniChaineDesc(valeur, texte);
        const char* octets = texte.PreteCString(UniChaine::kCodageMacRoman);
        if (octets != nullptr) formule = octets;
    } catch (...) {
        formule.clear();
    }
    return !formule.empty();
}

bool RefExcel::EcrisFormule(const std::string& formule) const
{
    if (maCible == nullptr) return false;
    try {
        AEDesc propriete, texte;
        UtilAE::CreeSpecPropriete(C("1562"), monSpec, propriete);
        UtilAE::CreeDescTexte(formule.c_str(), texte);
        StAppleEvent evenement(C("core"), C("setd"), *maCible);
        evenement.AjouteParametre(plat::keyDirectObject, propriete);
        evenement.AjouteParametre(C("data"), texte);
        evenement.Envoie();
    } catch (...) {
        return false;
    }
    std::string relue;
    LisFormule(relue);
    return relue == formule;
}

void RefExcel::Selectionne() const
{
    if (maCible == nullptr) return;
    try {
        StAppleEvent evenement(C("misc"), C("slct"), *maCible);
        evenement.AjouteParametre(plat::keyDirectObject, monSpec);
        evenement.Envoie();
    } catch (...) {
    }
}

bool RefExcel::ADesZonesMultiples() const
{
    if (maCible == nullptr) return false;
    try {
        AEDesc zones;
        UtilAE::DonnePropriete(*maCible, monSpec, zones, C("1520"), plat::typeAEList);
        return zones.EstListe() && zones.Compte() > 1;
    } catch (...) {
        return false;
    }
}

bool RefExcel::EstSelectionEntiere() const
{
    if (maCible == nullptr || LienExcel::sGeneration != LienExcel::kGenerationObjets) return false;
    try {
        AEDesc n;
        UtilAE::DonnePropriete(*maCible, monSpec, n, C("XCcs"), plat::typeSInt32);
        return UtilAE::LisEntierDesc(n) == 0x7FFFFFFF;
    } catch (...) {
        return false;
    }
}
