/*
 * Asks the program for its selection or its active chart. Each method builds a property specifier
 * on the null container, puts it in the caller's reference and answers whether the program finds
 * that object.
 */
#include "connectors/office/ApplicationExcel.h"

#include "connectors/core/UtilAE.h"
#include "connectors/office/RefGraphique.h"

bool ApplicationExcel::DonneSelection(RefExcel& selection) const
{
    if (maCible == nullptr) return false;
    try {
        AEDesc racine, spec;
        UtilAE::CreeDescNul(racine);
        UtilAE::CreeSpecPropriete(plat::CodeQuatreCar("sele"), racine, spec);
        // Assigned before the existence test, so an answer of false can leave the caller's
        // reference changed.
        selection = RefExcel(maCible, spec);
        return UtilAE::ObjetExiste(*maCible, spec);
    } catch (...) {
        return false;
    }
}

bool ApplicationExcel::DesigneGraphiqueActif(RefGraphique& graphique) const
{
    if (maCible == nullptr) return false;
    try {
        AEDesc racine, spec;
        UtilAE::CreeDescNul(racine);
        UtilAE::CreeSpecPropriete(plat::CodeQuatreCar("1105"), racine, spec);
        graphique = RefGraphique(maCible, spec, false);
        return UtilAE::ObjetExiste(*maCible, spec);
    } catch (...) {
        return false;
    }
}
