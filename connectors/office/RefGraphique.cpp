/*
 * Finds a chart's display name, from its chart object or from its own name.
 */
#include "connectors/office/RefGraphique.h"

#include <vector>

#include "connectors/core/UtilAE.h"

namespace {

constexpr std::size_t kTailleNom = 65399;

}  // namespace

std::string RefGraphique::NomDepuisChart(const std::string& nom)
{
    // The last occurrence counts: "Chart1 Chart 3" gives "Chart 3".
    const std::size_t p = nom.rfind("Chart");
    return p == std::string::npos ? nom : nom.substr(p);
}

void RefGraphique::DonneNom(std::string& nom) const
{
    if (Cible() == nullptr) return;
    try {
        AEDesc objet = Spec();
        // `objet` is a copy because this call turns it into its container; the reference's own
        // specifier must keep designating the chart.
        if (estDansObjet && !UtilAE::DonneConteneurSpec(objet)) return;
        AEDesc valeur;
        UtilAE::DonnePropriete(*Cible(), objet, valeur, plat::CodeQuatreCar("pnam"), plat::typeChar);
        std::vector<char> tampon(kTailleNom + 1);
        UtilAE::LisTexteDesc(valeur, tampon.data(), tampon.size());
        const std::string lu = tampon.data();
        nom = estDansObjet ? lu : NomDepuisChart(lu);
    } catch (...) {
    }
}
