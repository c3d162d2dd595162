#include "connectors/office/FormesExcel.h"

#include <algorithm>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/LienExcel.h"
#include "platform/appleevents/CodesAE.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

}  // namespace

void FormesExcel::Prepare(const RefExcel& feuille)
{
    maCible = feuille.Cible();
    maFeuille = feuille.Spec();
}

long FormesExcel::Compte() const
{
    if (maCible == nullptr) return 0;
    return std::clamp(UtilAE::CompteObjets(*maCible, C("pShp"), maFeuille), 0L, kFormesMax);
}

void FormesExcel::DesigneForme(long n, RefExcel& forme) const
{
    try {
        AEDesc spec;
        UtilAE::CreeSpecIndex(n, C("pShp"), maFeuille, spec);
        forme = RefExcel(maCible, spec);
    } catch (...) {
    }
}

bool FormesExcel::EcrisTexteForme(long n, int debut, int fin, const std::string& texte) const
{
    if (maCible == nullptr) return false;
    try {
        RefExcel forme;
        DesigneForme(n, forme);
        std::string actuel;
        forme.LisTexteForme(actuel);
        if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > actuel.size()) return false;
        const std::string nouveau =
            actuel.substr(0, static_cast<std::size_t>(debut)) + texte + actuel.substr(static_cast<std::size_t>(fin));
        AEDesc cadre, caracteres, valeur;
        UtilAE::CreeSpecPropriete(C("X293"), forme.Spec(), cadre);
        UtilAE::CreeSpecAbsolu(plat::kAEAll, C("cha "), cadre, caracteres);
        UtilAE::CreeDescTexte(nouveau.c_str(), valeur);
        UtilAE::MetsPropriete(*maCible, caracteres, valeur, C("XtCt"));
        return true;
    } catch (...) {
        return false;
    }
}

void FormesExcel::MontreForme(long n) const
{
    if (maCible == nullptr) return;
    try {
        RefExcel forme;
        DesigneForme(n, forme);
        AEDesc montre;
        UtilAE::CreeSpecPropriete(C("1989"), forme.Spec(), montre);
        StAppleEvent evenement(C("sTBL"), C("1613"), *maCible);
        evenement.AjouteParametre(plat::keyDirectObject, montre);
        evenement.Envoie();
        UtilAE::MetsPropriete(*maCible, forme.Spec(), AEDesc::Booleen(true), C("pvis"));
    } catch (...) {
    }
}

void FormesExcel::CacheForme(long n) const
{
    if (maCible == nullptr || LienExcel::sGeneration != LienExcel::kGenerationObjets) return;
    RefExcel forme;
    DesigneForme(n, forme);
    UtilAE::MetsPropriete(*maCible, forme.Spec(), AEDesc::Booleen(false), C("pvis"));
}
