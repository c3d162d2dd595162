/*
 * Reads a mail program's windows, messages and properties by sending get-data requests through
 * UtilAE. An object pairs a target address with a specifier: the specifier says which object to
 * ask about, and an empty one stands for the application. A walk starts at the application, takes
 * the window list, then goes through items by number and on to a window's message. The reads catch
 * what UtilAE throws and turn it into a plain failure value.
 */
#include "connectors/core/ObjetAE.h"

#include "connectors/core/UtilAE.h"

using plat::CodeQuatreCar;
using plat::OSType;

ObjetAE::ObjetAE(const AEDesc& cible) : maCible(cible) {}

bool ObjetAE::DonneFenetres(AEDesc& liste) const
{
    try {
        AEDesc spec;
        UtilAE::CreeSpecAbsolu(CodeQuatreCar("all "), CodeQuatreCar("cwin"), monSpec, spec);
        UtilAE::DonneDonnees(maCible, spec, liste, CodeQuatreCar("list"));
        // The target chooses what it answers, so a reply that is not a list counts as a failure.
        return liste.EstListe();
    } catch (...) {
        liste = AEDesc();
        return false;
    }
}

long ObjetAE::Compte(const AEDesc& liste)
{
    try {
        return UtilAE::CompteElements(liste);
    } catch (...) {
        return 0;
    }
}

bool ObjetAE::DonneItem(const AEDesc& liste, long n, ObjetAE& item, OSType& classe) const
{
    classe = 0;
    try {
        AEDesc spec;
        UtilAE::DonneNiemeDesc(liste, n, spec, CodeQuatreCar("obj "));
        // The item is set before its class is asked for, so a false return can still leave it
        // changed, with the class at 0.
        item = ObjetAE(maCible, spec);
        AEDesc r;
        UtilAE::DonnePropriete(maCible, spec, r, CodeQuatreCar("pcls"), CodeQuatreCar("type"));
        classe = UtilAE::LisTypeDesc(r);
        return true;
    } catch (...) {
        return false;
    }
}

// False means either a false property or a failed read; callers cannot tell them apart.
bool ObjetAE::LisBooleen(OSType propriete) const
{
    try {
        AEDesc r;
        UtilAE::DonnePropriete(maCible, monSpec, r, propriete, CodeQuatreCar("bool"));
        return UtilAE::LisBooleenDesc(r);
    } catch (...) {
        return false;
    }
}

bool ObjetAE::EstFlottant() const
{
    return LisBooleen(CodeQuatreCar("isfl"));
}

bool ObjetAE::EstHTML() const
{
    return LisBooleen(CodeQuatreCar("pHtm"));
}

std::string ObjetAE::DonneNom() const
{
    try {
        AEDesc r;
        UtilAE::DonnePropriete(maCible, monSpec, r, CodeQuatreCar("pnam"), CodeQuatreCar("utxt"));
        UniChaine nom;
        UtilAE::LisUniChaineDesc(r, nom);
        const std::string texte = nom.PreteCString(UniChaine::kCodageUTF8);
        // An object whose real name is "msng" therefore reads as unnamed too.
        return texte == "msng" ? std::string() : texte;
    } catch (...) {
        return {};
    }
}

bool ObjetAE::DonneTexteSelectionne(UniChaine& texte) const
{
    texte = UniChaine();
    try {
        AEDesc r;
        UtilAE::DonnePropriete(maCible, monSpec, r, CodeQuatreCar("pusl"), CodeQuatreCar("utxt"));
        UtilAE::LisUniChaineDesc(r, texte);
        return true;
    } catch (...) {
        // Cleared again because the conversion may have begun to fill it before it threw.
        texte = UniChaine();
        return false;
    }
}

ObjetAE ObjetAE::DonneMessage() const
{
    AEDesc spec;
    try {
        UtilAE::CreeSpecPropriete(CodeQuatreCar("pMsg"), monSpec, spec);
    } catch (...) {
        spec = AEDesc();
    }
    // Building the specifier sends nothing, so a window without a message shows up only when a
    // property is read.
    return ObjetAE(maCible, spec);
}
