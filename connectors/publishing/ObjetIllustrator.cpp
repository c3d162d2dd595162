/*
 * Builds object specifiers and exchanges Apple events about the object they name. ParIndex and
 * Propriete only nest one specifier in another and send nothing, so references can be chained
 * cheaply. The readers ask the program again at each call and keep no answer, so two calls may see
 * different states of the document. References share the target address through a pointer, so the
 * descriptor it points to must outlive them.
 */
#include "connectors/publishing/ObjetIllustrator.h"

#include <algorithm>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/CodesAE.h"

using plat::CodeQuatreCar;

namespace {

// Readings of the bounds and positions, as integers.
long EntierItem(const AEDesc& liste, long n)
{
    AEDesc item;
    UtilAE::DonneNiemeDesc(liste, n, item, plat::typeSInt32);
    return UtilAE::LisEntierDesc(item);
}

}  // namespace

const AEDesc& ObjetIllustrator::Adresse() const
{
    // A default-built reference has no address, yet a reference must be returned; the static
    // descriptor outlives the call.
    static const AEDesc vide;
    return monAdresse != nullptr ? *monAdresse : vide;
}

ObjetIllustrator ObjetIllustrator::ParIndex(long i, const char* classe) const
{
    AEDesc spec;
    // maSpec becomes the container, so calls chain: Document(1).Article(2) names story 2 of
    // document 1.
    UtilAE::CreeSpecIndex(i, CodeQuatreCar(classe), maSpec, spec);
    return {monAdresse, spec};
}

ObjetIllustrator ObjetIllustrator::Propriete(const char* code) const
{
    AEDesc spec;
    // The property is named as an object, not read, so the result can serve as a container in
    // turn, as in TexteDe().Compte("cha ").
    UtilAE::CreeSpecPropriete(CodeQuatreCar(code), maSpec, spec);
    return {monAdresse, spec};
}

long ObjetIllustrator::Compte(const char* classe) const
{
    return UtilAE::CompteObjets(Adresse(), CodeQuatreCar(classe), maSpec);
}

long ObjetIllustrator::Entier(const char* propriete, long defaut) const
{
    try {
        AEDesc r;
        // A failed event and an unreadable number both give defaut, so the caller cannot tell
        // either from a real value equal to it.
        UtilAE::DonnePropriete(Adresse(), maSpec, r, CodeQuatreCar(propriete), plat::typeSInt32);
        return UtilAE::LisEntierDesc(r);
    } catch (...) {
        return defaut;
    }
}

std::string ObjetIllustrator::Classe() const
{
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Adresse(), maSpec, r, CodeQuatreCar("pcls"), plat::typeChar);
        std::string t(r.Donnees().begin(), r.Donnees().end());
        if (t.size() > 65399) t.resize(65399);
        return t;
    } catch (...) {
        return "";
    }
}

bool ObjetIllustrator::EstListe() const
{
    try {
        AEDesc r;
        // Asks for no particular type, so that the reply keeps the form the program gave it;
        // asking for a list here could turn a single value into one.
        UtilAE::DonneDonnees(Adresse(), maSpec, r, plat::typeWildCard);
        return r.EstListe();
    } catch (...) {
        return false;
    }
}

long ObjetIllustrator::CompteItems() const
{
    try {
        AEDesc liste;
        UtilAE::DonneDonnees(Adresse(), maSpec, liste, plat::typeAEList);
        return UtilAE::CompteElements(liste);
    } catch (...) {
        return 0;
    }
}

ObjetIllustrator ObjetIllustrator::Item(long n) const
{
    try {
        AEDesc liste, item;
        // The whole list is fetched again at each call, so going through n items this way costs n
        // events.
        UtilAE::DonneDonnees(Adresse(), maSpec, liste, plat::typeAEList);
        UtilAE::DonneNiemeDesc(liste, n, item, plat::typeObjectSpecifier);
        return {monAdresse, item};
    } catch (...) {
        return {monAdresse, AEDesc()};
    }
}

std::string ObjetIllustrator::Contenu(long n) const
{
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Adresse(), maSpec, r, CodeQuatreCar("pCNT"), plat::typeChar);
        std::string t(r.Donnees().begin(), r.Donnees().end());
        // A negative n gives an empty text; cast directly to an unsigned size it would become a
        // huge length.
        if (static_cast<long>(t.size()) > n) t.resize(static_cast<std::size_t>(std::max(0L, n)));
        return t;
    } catch (...) {
        return "";
    }
}

bool ObjetIllustrator::MetsContenuSelection(const std::string& octets) const
{
    try {
        AEDesc selection, valeur;
        UtilAE::CreeSpecPropriete(CodeQuatreCar("sele"), maSpec, selection);
        // The bytes are sent as they are, so the caller must have converted them to Mac Roman
        // first.
        valeur = AEDesc::Texte(plat::typeChar, octets);
        UtilAE::MetsPropriete(Adresse(), selection, valeur, CodeQuatreCar("pCNT"));
        return true;
    } catch (...) {
        return false;
    }
}

std::string ObjetIllustrator::Nom() const
{
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Adresse(), maSpec, r, CodeQuatreCar("pnam"), plat::typeUnicodeText);
        UniChaine u;
        UtilAE::LisUniChaineDescOuVide(r, u);
        std::string nom = u.PreteCString(UniChaine::kCodageMacRoman);
        // Names are cut alike for each document, so two results of this method can be compared
        // even when the full name is longer.
        if (nom.size() > 255) nom.resize(255);
        return nom;
    } catch (...) {
        return "";
    }
}

bool ObjetIllustrator::Bornes(long& gauche, long& haut, long& droite, long& bas) const
{
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Adresse(), maSpec, r, CodeQuatreCar("pbnd"), plat::typeAEList);
        // The list runs left, top, right, bottom. If one item fails, the catch clears all four, so
        // no half-read rectangle gets out.
        gauche = EntierItem(r, 1);
        haut = EntierItem(r, 2);
        droite = EntierItem(r, 3);
        bas = EntierItem(r, 4);
        return true;
    } catch (...) {
        gauche = haut = droite = bas = 0;
        return false;
    }
}

void ObjetIllustrator::Position(long& x, long& y) const
{
    x = y = 0;
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Adresse(), maSpec, r, CodeQuatreCar("paPs"), plat::typeAEList);
        x = EntierItem(r, 1);
        y = EntierItem(r, 2);
    } catch (...) {
        // x may already hold a value when reading y fails; both go back to 0 together.
        x = y = 0;
    }
}

void ObjetIllustrator::Centre(long x, long y) const
{
    try {
        AEDesc point = AEDesc::Liste();
        // Index 0 adds at the end of the list, as in AEPutDesc, so x must be put before y.
        point.MetsItem(0, AEDesc::Entier32(static_cast<std::int32_t>(x)));
        point.MetsItem(0, AEDesc::Entier32(static_cast<std::int32_t>(y)));
        UtilAE::MetsPropriete(Adresse(), maSpec, point, CodeQuatreCar("aiCT"));
    } catch (...) {
    }
}

void ObjetIllustrator::SelectionneCaracteres(long a, long b) const
{
    // Characters count from 1 and b is included, so an empty range arrives as b = a - 1. Nothing
    // is sent then, and the host keeps its selection.
    if (b < a) return;
    try {
        AEDesc spec;
        UtilAE::CreeSpecIntervalle(a, b, CodeQuatreCar("cha "), maSpec, CodeQuatreCar("ctxt"), spec);
        StAppleEvent ae(CodeQuatreCar("AiTX"), CodeQuatreCar("pTR0"), Adresse());
        ae.AjouteParametre(plat::keyDirectObject, spec);
        ae.AjouteParametre(CodeQuatreCar("pTR1"), AEDesc::Entier32(0));
        ae.Envoie(1);
    } catch (...) {
    }
}

void ObjetIllustrator::Redessine() const
{
    try {
        // Addressed to the program as a whole: maSpec takes no part, so the object it is called on
        // makes no difference.
        StAppleEvent ae(CodeQuatreCar("ART5"), CodeQuatreCar("REFR"), Adresse());
        ae.Envoie(1);
    } catch (...) {
    }
}
