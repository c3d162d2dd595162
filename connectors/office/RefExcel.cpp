/*
 * Reads and drives spreadsheet objects over Apple events: a request starts from monSpec, wraps it
 * in further specifiers where needed, sends events to *maCible and decodes the reply. Designating
 * methods hand back a new reference sharing the same maCible pointer, so references chain from
 * workbook to sheet to range, chart or axis. Building a specifier only describes an object; a
 * later event, such as an existence test or a property read, finds out whether it is there. The
 * writers that answer bool send their change, then call the matching reader to judge the result.
 */
#include "connectors/office/RefExcel.h"

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/LienExcel.h"
#include "connectors/office/RefGraphique.h"
#include "platform/appleevents/CodesAE.h"
#include "platform/appleevents/CoercionsAE.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

// Room for a name or an address in bytes; the buffers add one for the terminating null.
constexpr std::size_t kTailleNom = 255;

// The title '1108' of the object's property `conteneur`: only a Unicode
// text counts.
bool LisTitre(const AEDesc* cible, const AEDesc& objet, plat::OSType conteneur, std::string& titre)
{
    titre.clear();
    if (cible == nullptr) return false;
    try {
        AEDesc valeur;
        // The wildcard leaves the reply in the program's own type. Asking for text here could
        // coerce some other answer into text, and the type test below could no longer tell a real
        // title from it.
        UtilAE::DonneProprieteDeProp(*cible, objet, valeur, conteneur, C("1108"), plat::typeWildCard);
        if (valeur.Type() != plat::typeUnicodeText) return false;
        titre = RefExcel::OctetsTexte(valeur);
    } catch (...) {
        titre.clear();
    }
    return !titre.empty();
}

// Sending the change does not show that the program accepted it, so the title is read again and
// compared byte for byte. The reader gives Mac Roman bytes, so `titre` has to be Mac Roman too for
// the comparison to hold.
bool EcrisTitre(const AEDesc* cible, const AEDesc& objet, plat::OSType conteneur, const std::string& titre)
{
    if (cible == nullptr) return false;
    try {
        AEDesc propriete, texte;
        UtilAE::CreeSpecPropriete(conteneur, objet, propriete);
        UtilAE::CreeDescTexte(titre.c_str(), texte);
        UtilAE::MetsPropriete(*cible, propriete, texte, C("1108"));
    } catch (...) {
        return false;
    }
    std::string relu;
    LisTitre(cible, objet, conteneur, relu);
    return relu == titre;
}

}  // namespace

// Plain text is copied by length, embedded nulls included. Unicode text goes through a C string
// and therefore ends at its first null. Types outside these get one coercion to plain text before
// the answer falls back to empty.
std::string RefExcel::OctetsTexte(const AEDesc& desc)
{
    if (desc.Type() == plat::typeChar) return std::string(desc.Donnees().begin(), desc.Donnees().end());
    try {
        if (desc.Type() == plat::typeUnicodeText || desc.Type() == plat::typeUTF16ExternalRepresentation ||
            desc.Type() == plat::typeUTF8Text) {
            UniChaine texte;
            UtilAE::LisUniChaineDesc(desc, texte);
            const char* octets = texte.PreteCString(UniChaine::kCodageMacRoman);
            return octets != nullptr ? std::string(octets) : std::string();
        }
        AEDesc c;
        if (plat::CoercionsAE::Coerce(desc, plat::typeChar, c) != plat::noErr) return {};
        return std::string(c.Donnees().begin(), c.Donnees().end());
    } catch (...) {
        // A text that does not decode (an odd UTF-16 length, invalid UTF-8)
        // is none.
        return {};
    }
}

// Zero covers an unbound reference, a failed request and an unlisted code alike, so a caller
// cannot tell them apart by the result.
int RefExcel::DonneSorteFeuille() const
{
    if (maCible == nullptr) return 0;
    try {
        AEDesc valeur;
        UtilAE::DonnePropriete(*maCible, monSpec, valeur, C("1755"), plat::typeEnumerated);
        switch (plat::CodeDesDonnees(valeur.Donnees())) {
            case 0x0226EFF3: return 1;
            case 0x0226EFEC: return 2;
            case 0x02270004: return 3;
            case 0x02270003: return 4;
            case 0x0226EFB9: return kFeuilleDeCalcul;
            default: return 0;
        }
    } catch (...) {
        return 0;
    }
}

bool RefExcel::EstFormeTexte() const
{
    if (maCible == nullptr) return false;
    try {
        AEDesc valeur;
        UtilAE::DonnePropriete(*maCible, monSpec, valeur, C("2361"), plat::typeEnumerated);
        const plat::OSType type = plat::CodeDesDonnees(valeur.Donnees());
        return type == 0x008C0011 || type == 0x008C0001 || type == 0x008C0008;
    } catch (...) {
        return false;
    }
}

// Clears `nom` before asking, so a failure gives an empty name, where RefGraphique::DonneNom keeps
// the old one. Neither is virtual: a chart handled as a RefExcel runs this version, which asks the
// object itself and not its container.
void RefExcel::DonneNom(std::string& nom) const
{
    nom.clear();
    if (maCible == nullptr) return;
    try {
        AEDesc valeur;
        UtilAE::DonnePropriete(*maCible, monSpec, valeur, C("pnam"), plat::typeChar);
        nom = OctetsTexte(valeur);
    } catch (...) {
        nom.clear();
    }
}

// Throws on an unbound reference, as on a failed request, because false would read as a hidden
// shape. Callers need their own handler.
bool RefExcel::EstVisible() const
{
    if (maCible == nullptr) throw UtilAE::kErrMauvaisType;
    AEDesc valeur;
    UtilAE::DonnePropriete(*maCible, monSpec, valeur, C("pvis"), plat::typeBoolean);
    return UtilAE::LisBooleenDesc(valeur);
}

bool RefExcel::LisTexteForme(std::string& texte) const
{
    if (maCible == nullptr) throw UtilAE::kErrMauvaisType;
    AEDesc cadre, caracteres, valeur;
    // Three levels are nested here: the shape's 'X293', then all its characters, then their
    // 'XtCt'. The absolute position kAEAll makes it one request for the whole text instead of one
    // per character.
    UtilAE::CreeSpecPropriete(C("X293"), monSpec, cadre);
    UtilAE::CreeSpecAbsolu(plat::kAEAll, C("cha "), cadre, caracteres);
    UtilAE::DonnePropriete(*maCible, caracteres, valeur, C("XtCt"), plat::typeChar);
    texte = OctetsTexte(valeur);
    return true;
}

// The cast keeps the low 16 bits with their sign, so a reply of 0xFFFF reads as -1.
long RefExcel::CompteGraphiques() const
{
    if (maCible == nullptr) return 0;
    // The program counts them in 16 bits.
    return static_cast<std::int16_t>(UtilAE::CompteObjets(*maCible, C("X221"), monSpec));
}

// Only builds the specifier: nothing is asked of the program, so an `n` beyond the last chart
// object still yields a bound reference. If building throws, `graphique` stays as it was.
void RefExcel::DesigneGraphique(long n, RefGraphique& graphique) const
{
    try {
        AEDesc objet, spec;
        UtilAE::CreeSpecIndex(n, C("X221"), monSpec, objet);
        UtilAE::CreeSpecPropriete(C("X119"), objet, spec);
        // The final true records that the chart sits in a chart object; RefGraphique::DonneNom
        // then takes the name from the container.
        graphique = RefGraphique(maCible, spec, true);
    } catch (...) {
    }
}

bool RefExcel::DesigneGraphiqueNomme(const std::string& nom, RefGraphique& graphique) const
{
    if (maCible == nullptr) return false;
    try {
        AEDesc objet, spec;
        UtilAE::CreeSpecNom(C("X221"), nom.c_str(), monSpec, objet);
        UtilAE::CreeSpecPropriete(C("X119"), objet, spec);
        // Assigned before the existence test, so a false answer can still have replaced the
        // caller's reference.
        graphique = RefGraphique(maCible, spec, true);
        return UtilAE::ObjetExiste(*maCible, spec);
    } catch (...) {
        return false;
    }
}

void RefExcel::MontreGraphique(const std::string& nom) const
{
    if (maCible == nullptr) return;
    try {
        AEDesc objet, montre;
        UtilAE::CreeSpecNom(C("X221"), nom.c_str(), monSpec, objet);
        // The event's direct object is the chart object's '1989' property, not the chart object
        // itself.
        UtilAE::CreeSpecPropriete(C("1989"), objet, montre);
        StAppleEvent evenement(C("sTBL"), C("1613"), *maCible);
        evenement.AjouteParametre(plat::keyDirectObject, montre);
        evenement.Envoie();
    } catch (...) {
    }
}

bool RefExcel::LisTitreGraphique(std::string& titre) const
{
    return LisTitre(maCible, monSpec, C("X256"), titre);
}

bool RefExcel::EcrisTitreGraphique(const std::string& titre) const
{
    return EcrisTitre(maCible, monSpec, C("X256"), titre);
}

bool RefExcel::LisTitreAxe(std::string& titre) const
{
    return LisTitre(maCible, monSpec, C("X257"), titre);
}

bool RefExcel::EcrisTitreAxe(const std::string& titre) const
{
    return EcrisTitre(maCible, monSpec, C("X257"), titre);
}

bool RefExcel::DesigneAxe(int type, int groupe, RefExcel& axe) const
{
    if (maCible == nullptr) return false;
    try {
        StAppleEvent evenement(C("sCRT"), C("XGAx"), *maCible);
        evenement.AjouteParametre(plat::keyDirectObject, monSpec);
        AEDesc sorte, cote;
        // Out-of-range arguments fall to the last branch of each choice: type 7 with group 0 asks
        // for 0x02000003 and 0x01FD0001, the same as type 3 with group 1.
        UtilAE::CreeDescEnum(type == 1 ? 0x02000001 : type == 2 ? 0x02000002 : 0x02000003, sorte);
        UtilAE::CreeDescEnum(groupe == 2 ? 0x01FD0002 : 0x01FD0001, cote);
        evenement.AjouteParametre(C("XAty"), sorte);
        evenement.AjouteParametre(C("5251"), cote);
        AEDesc spec;
        evenement.EnvoieEtLisReponse(plat::typeObjectSpecifier, spec);
        if (spec.Type() != plat::typeObjectSpecifier) return false;
        // The program answers the axis without its chart.
        spec.MetsParametre(plat::keyAEContainer, monSpec);
        // The container has to be replaced before this copy is made; otherwise the new reference
        // and the existence test would not designate the axis of this particular chart.
        axe = RefExcel(maCible, spec);
        return UtilAE::ObjetExiste(*maCible, spec);
    } catch (...) {
        return false;
    }
}

// Takes the sheet's name now and designates the sheet by it. A reference to property '1107' itself
// would be resolved at each use and could move to another sheet once the user activates one. A
// sheet renamed afterwards no longer matches.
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
        // `zone` is set even when the test that follows answers false.
        zone = RefExcel(maCible, spec);
        return UtilAE::ObjetExiste(*maCible, spec);
    } catch (...) {
        return false;
    }
}

// No event is sent, so a malformed address goes unnoticed until the range is used. The address is
// stored as a name key, which is what DonneNomPlage later reads back.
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

// Works on the specifier alone, without asking the program. A range made by DesignePlage with
// "B2:C4" gives back "B2:C4" as it was passed, whereas DonneAdresse returns the program's own
// wording. Both form and class must match, since a sheet is designated by name too.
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
        // The number is narrowed to 32 bits whatever the width of long.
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
        // Left untyped for the same reason as in LisTitre: an answer that is not Unicode text
        // counts as no formula and is not coerced into one.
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

// False does not prove that nothing was written. If the program stores "=sum(a1)" as "=SUM(A1)",
// the cell has changed but the byte comparison fails.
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
        // An answer that is not a list counts as a single area, as does a list of one.
        return zones.EstListe() && zones.Compte() > 1;
    } catch (...) {
        return false;
    }
}

bool RefExcel::EstSelectionEntiere() const
{
    // The generation is tested first, so no event goes out when the link is not of the object
    // model generation.
    if (maCible == nullptr || LienExcel::sGeneration != LienExcel::kGenerationObjets) return false;
    try {
        AEDesc n;
        UtilAE::DonnePropriete(*maCible, monSpec, n, C("XCcs"), plat::typeSInt32);
        // This is the largest value a typeSInt32 can carry; a smaller count means a partial
        // selection.
        return UtilAE::LisEntierDesc(n) == 0x7FFFFFFF;
    } catch (...) {
        return false;
    }
}
