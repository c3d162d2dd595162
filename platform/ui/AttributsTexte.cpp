/*
 * Copies, compares and describes text attributes under a mask with one bit for each attribute.
 * Prends, Differences and Decris use the same bits, so the result of one can feed another:
 * a.Prends(b, a.Differences(b)) copies just the attributes that differ. An attribute added to the
 * structure needs its own line in all three.
 */
#include "platform/ui/AttributsTexte.h"

#include "platform/ui/NombreSVG.h"

namespace plat::ui {

namespace {

// The order is red, green, blue, alpha; the shadow's description ends with the same four numbers.
std::string DecrisCouleur(const Couleur& c)
{
    return NombreSVG(c.rouge) + "," + NombreSVG(c.vert) + "," + NombreSVG(c.bleu) + "," + NombreSVG(c.alpha);
}

// Neither this switch nor the two below has a default case, so a compiler's switch warning can
// point out an enumerator left without a name. The final return serves a value outside the
// enumeration.
const char* NomSoulignement(StyleSoulignement s)
{
    switch (s) {
        case StyleSoulignement::Aucun: return "aucun";
        case StyleSoulignement::Simple: return "simple";
        case StyleSoulignement::Epais: return "epais";
        case StyleSoulignement::Double: return "double";
    }
    return "";
}

const char* NomAlignement(AlignementParagraphe a)
{
    switch (a) {
        case AlignementParagraphe::Gauche: return "gauche";
        case AlignementParagraphe::Droite: return "droite";
        case AlignementParagraphe::Centre: return "centre";
        case AlignementParagraphe::Justifie: return "justifie";
        case AlignementParagraphe::Naturel: return "naturel";
    }
    return "";
}

const char* NomCoupure(ModeCoupure m)
{
    switch (m) {
        case ModeCoupure::MotsEntiers: return "mots";
        case ModeCoupure::Caracteres: return "caracteres";
        case ModeCoupure::Coupe: return "coupe";
        case ModeCoupure::TronqueDebut: return "tronque-debut";
        case ModeCoupure::TronqueFin: return "tronque-fin";
        case ModeCoupure::TronqueMilieu: return "tronque-milieu";
    }
    return "";
}

// Assigns only when the values differ and tells whether it did, which is how Prends knows that
// something really changed.
template <class T>
bool Copie(T& vers, const T& de)
{
    if (vers == de) return false;
    vers = de;
    return true;
}

}  // namespace

const std::string& PieceJointe::Octets() const
{
    // Static, so the reference returned for a piece without bytes stays valid after the call.
    static const std::string vide;
    return octets ? *octets : vide;
}

bool PieceJointe::operator==(const PieceJointe& autre) const
{
    // Comparing the pointers first spares reading the bytes when two pieces share them or both
    // have none. Otherwise the contents decide, and a piece with null octets equals one of the
    // same name whose bytes are empty.
    return nom == autre.nom && (octets == autre.octets || Octets() == autre.Octets());
}

// An attribute whose bit is clear keeps its value. A selected one is taken even when it is unset
// in the source, which then unsets it here. Returns true only when at least one value changed.
bool AttributsTexte::Prends(const AttributsTexte& de, unsigned cles)
{
    bool change = false;
    // The |= operator always evaluates its right side, so the later attributes are still copied
    // once change is true. A short-circuit || with change on the left would skip them.
    if (cles & AttributPolice) change |= Copie(police, de.police);
    if (cles & AttributPremierPlan) change |= Copie(premierPlan, de.premierPlan);
    if (cles & AttributArrierePlan) change |= Copie(arrierePlan, de.arrierePlan);
    if (cles & AttributSoulignement) change |= Copie(soulignement, de.soulignement);
    if (cles & AttributExposant) change |= Copie(exposant, de.exposant);
    if (cles & AttributOmbre) change |= Copie(ombre, de.ombre);
    if (cles & AttributAlignement) change |= Copie(alignement, de.alignement);
    if (cles & AttributCoupure) change |= Copie(coupure, de.coupure);
    if (cles & AttributLien) change |= Copie(lien, de.lien);
    if (cles & AttributPieceJointe) change |= Copie(pieceJointe, de.pieceJointe);
    return change;
}

// When only the underline and the link differ, the result is AttributSoulignement | AttributLien;
// 0 means that all the attributes compared here are equal.
unsigned AttributsTexte::Differences(const AttributsTexte& autre) const
{
    unsigned cles = 0;
    if (police != autre.police) cles |= AttributPolice;
    if (premierPlan != autre.premierPlan) cles |= AttributPremierPlan;
    if (arrierePlan != autre.arrierePlan) cles |= AttributArrierePlan;
    if (soulignement != autre.soulignement) cles |= AttributSoulignement;
    if (exposant != autre.exposant) cles |= AttributExposant;
    if (ombre != autre.ombre) cles |= AttributOmbre;
    if (alignement != autre.alignement) cles |= AttributAlignement;
    if (coupure != autre.coupure) cles |= AttributCoupure;
    if (lien != autre.lien) cles |= AttributLien;
    if (pieceJointe != autre.pieceJointe) cles |= AttributPieceJointe;
    return cles;
}

// Writes key=value pairs in the fixed order of the tests below, whatever the mask, so equal
// attributes under the same mask give equal text, for example
// "souligne=simple;exposant=0;alignement=gauche". A selected attribute that is unset still appears
// with an empty value ("fond="), which tells it from one that was not asked for.
std::string AttributsTexte::Decris(unsigned cles) const
{
    std::string s;
    auto ajoute = [&](const char* cle, const std::string& valeur) {
        // The separator goes in front of each pair but the first, so none trails at the end.
        if (!s.empty()) s += ';';
        s += cle;
        s += '=';
        s += valeur;
    };
    if (cles & AttributPolice) {
        std::string v;
        if (police) {
            v = police->nom + "," + NombreSVG(police->taille);
            // The style words appear only when set, and always in this order: a bold italic font
            // ends in ",gras,italique", a plain one in its size.
            if (police->gras) v += ",gras";
            if (police->italique) v += ",italique";
        }
        ajoute("police", v);
    }
    if (cles & AttributPremierPlan) ajoute("couleur", premierPlan ? DecrisCouleur(*premierPlan) : "");
    if (cles & AttributArrierePlan) ajoute("fond", arrierePlan ? DecrisCouleur(*arrierePlan) : "");
    if (cles & AttributSoulignement) ajoute("souligne", NomSoulignement(soulignement));
    if (cles & AttributExposant) ajoute("exposant", std::to_string(exposant));
    if (cles & AttributOmbre) {
        // Seven numbers in all: the two offsets, the blur, then the colour's four.
        ajoute("ombre", ombre ? NombreSVG(ombre->dx) + "," + NombreSVG(ombre->dy) + "," + NombreSVG(ombre->flou) + "," +
                                    DecrisCouleur(ombre->couleur)
                              : "");
    }
    if (cles & AttributAlignement) ajoute("alignement", NomAlignement(alignement));
    if (cles & AttributCoupure) ajoute("coupure", NomCoupure(coupure));
    if (cles & AttributLien) ajoute("lien", lien);
    // Only the name and the byte count are written, not the bytes. Two pieces of the same name and
    // size therefore read alike here, although operator== can tell them apart.
    if (cles & AttributPieceJointe)
        ajoute("piece", pieceJointe ? pieceJointe->nom + "," + std::to_string(pieceJointe->Octets().size()) : "");
    return s;
}

}  // namespace plat::ui
