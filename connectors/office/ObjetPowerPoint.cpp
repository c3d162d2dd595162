#include "connectors/office/ObjetPowerPoint.h"

#include "base/text/UniChaine.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

// The view types' codes, 1 to 11, and the selection types', 0 to 3.
constexpr std::uint32_t kCodeVue = 0x00CA0000;
constexpr std::uint32_t kCodeSelection = 0x00CE0000;

}  // namespace

ObjetPowerPoint::ObjetPowerPoint(const AEDesc* cible) : maCible(cible), estApplication(cible != nullptr)
{
    UtilAE::CreeDescNul(monSpec);
}

bool ObjetPowerPoint::EstLie() const
{
    return maCible != nullptr && (estApplication || monSpec.mDesc.Type() != plat::typeNull);
}

ObjetPowerPoint ObjetPowerPoint::Propriete(const char* code) const
{
    if (!EstLie()) return ObjetPowerPoint();
    try {
        AEDesc spec;
        UtilAE::CreeSpecPropriete(C(code), monSpec, spec);
        return ObjetPowerPoint(maCible, spec);
    } catch (...) {
        return ObjetPowerPoint(maCible, AEDesc());
    }
}

ObjetPowerPoint ObjetPowerPoint::Element(plat::OSType classe, long index) const
{
    if (!EstLie()) return ObjetPowerPoint();
    try {
        AEDesc spec;
        UtilAE::CreeSpecIndex(index, classe, monSpec, spec);
        return ObjetPowerPoint(maCible, spec);
    } catch (...) {
        return ObjetPowerPoint(maCible, AEDesc());
    }
}

ObjetPowerPoint ObjetPowerPoint::Caracteres(long a, long b) const
{
    if (!EstLie()) return ObjetPowerPoint();
    try {
        AEDesc spec;
        UtilAE::CreeSpecIntervalle(a, b, C("cha "), monSpec, C("cha "), spec);
        return ObjetPowerPoint(maCible, spec);
    } catch (...) {
        return ObjetPowerPoint(maCible, AEDesc());
    }
}

long ObjetPowerPoint::Compte(plat::OSType classe) const
{
    if (!EstLie()) return 0;
    try {
        return UtilAE::CompteObjets(*maCible, classe, monSpec);
    } catch (...) {
        return 0;
    }
}

std::string ObjetPowerPoint::LisTexte(plat::OSType propriete) const
{
    if (!EstLie()) return {};
    try {
        AEDesc valeur;
        UtilAE::DonnePropriete(*maCible, monSpec, valeur, propriete, plat::typeUnicodeText);
        UniChaine texte;
        UtilAE::LisUniChaineDescOuVide(valeur, texte);
        return texte.PreteCString(UniChaine::kCodageMacRoman);
    } catch (...) {
        return {};
    }
}

long ObjetPowerPoint::LisEntier(plat::OSType propriete) const
{
    if (!EstLie()) return 0;
    try {
        AEDesc valeur;
        UtilAE::DonnePropriete(*maCible, monSpec, valeur, propriete, plat::typeSInt32);
        return UtilAE::LisEntierDesc(valeur);
    } catch (...) {
        return 0;
    }
}

bool ObjetPowerPoint::LisBooleen(plat::OSType propriete) const
{
    if (!EstLie()) return false;
    try {
        AEDesc valeur;
        UtilAE::DonnePropriete(*maCible, monSpec, valeur, propriete, plat::typeBoolean);
        return UtilAE::LisBooleenDesc(valeur);
    } catch (...) {
        return false;
    }
}

namespace {

// The enumeration's code less `base` when it lies in [base + premier,
// base + dernier]; `defaut` otherwise.
int CodeEnumere(const AEDesc* cible, const AEDesc& spec, plat::OSType propriete, std::uint32_t base, int premier,
                int dernier, int defaut)
{
    try {
        AEDesc valeur;
        UtilAE::DonnePropriete(*cible, spec, valeur, propriete, plat::typeEnumerated);
        const std::uint32_t code = UtilAE::LisTypeDesc(valeur);
        if (code >= base + static_cast<std::uint32_t>(premier) && code <= base + static_cast<std::uint32_t>(dernier))
            return static_cast<int>(code - base);
    } catch (...) {
    }
    return defaut;
}

}  // namespace

int ObjetPowerPoint::LisTypeVue(plat::OSType propriete) const
{
    return EstLie() ? CodeEnumere(maCible, monSpec, propriete, kCodeVue, 1, 11, 1) : 1;
}

int ObjetPowerPoint::LisTypeSelection() const
{
    return EstLie() ? CodeEnumere(maCible, monSpec, C("pSTy"), kCodeSelection, 0, 3, 0) : 0;
}

void ObjetPowerPoint::MetsTypeVue(int type) const
{
    if (!EstLie()) return;
    try {
        const std::uint32_t code = kCodeVue + static_cast<std::uint32_t>(type >= 1 && type <= 11 ? type : 1);
        AEDesc valeur;
        UtilAE::CreeDescEnum(code, valeur);
        UtilAE::MetsPropriete(*maCible, monSpec, valeur, kTypeVueFenetre);
    } catch (...) {
    }
}

void ObjetPowerPoint::MetsTexte(const char* texte) const
{
    if (!EstLie()) return;
    try {
        AEDesc valeur;
        UtilAE::CreeDescTexte(texte != nullptr ? texte : "", valeur);
        UtilAE::MetsPropriete(*maCible, monSpec, valeur, kContenu);
    } catch (...) {
    }
}

void ObjetPowerPoint::EnvoieSans(plat::OSType classe, plat::OSType id, const AEDesc& direct, plat::OSType cle,
                                 const AEDesc* valeur) const
{
    if (!EstLie()) return;
    try {
        StAppleEvent e(classe, id, *maCible);
        e.AjouteParametre(plat::keyDirectObject, direct);
        if (valeur != nullptr) e.AjouteParametre(cle, *valeur);
        e.Envoie();
    } catch (...) {
    }
}

void ObjetPowerPoint::Selectionne() const
{
    EnvoieSans(C("core"), C("slct"), monSpec);
}

void ObjetPowerPoint::SelectionneFormes() const
{
    if (!EstLie()) return;
    try {
        AEDesc toutes;
        UtilAE::CreeSpecAbsolu(C("all "), kFormes, monSpec, toutes);
        EnvoieSans(C("core"), C("slct"), toutes);
    } catch (...) {
    }
}

void ObjetPowerPoint::SelectionneCaracteres(long a, long b) const
{
    const ObjetPowerPoint plage = Caracteres(a, b - 1);
    if (plage.EstLie()) EnvoieSans(C("core"), C("slct"), plage.monSpec);
}

void ObjetPowerPoint::Deselectionne() const
{
    EnvoieSans(C("sPPT"), C("psUn"), monSpec);
}

void ObjetPowerPoint::VaADiapo(long n) const
{
    const AEDesc numero = AEDesc::Entier32(static_cast<int32_t>(n));
    EnvoieSans(C("sPPT"), C("DWGs"), monSpec, C("#SLd"), &numero);
}

AdressePowerPoint::AdressePowerPoint(const plat::ProcessSerialNumber& psn) : monPSN(psn)
{
    try {
        UtilAE::CreeAdresseClient(psn, monAdresse);
    } catch (...) {
        monAdresse.Vide();
    }
}

void DonneNomFenetreActive(const plat::ProcessSerialNumber& psn, std::string& nom)
{
    const AdressePowerPoint adresse(psn);
    nom = adresse.Application().FenetreActive().LisTexte(ObjetPowerPoint::kNom);
}
