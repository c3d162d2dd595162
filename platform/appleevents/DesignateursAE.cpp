/*
 * Assembles object specifiers and ranges as keyed records; the container and key are copied in
 * whole, so a specifier can serve as the container of another and the chain nests inward.
 */
#include "platform/appleevents/DesignateursAE.h"

namespace plat {

DescripteurAE DesignateursAE::CreeSpecObjet(OSType classe, const DescripteurAE& conteneur, OSType forme,
                                            const DescripteurAE& cle)
{
    DescripteurAE spec = DescripteurAE::Enregistrement(typeObjectSpecifier);
    spec.MetsParametre(keyAEDesiredClass, DescripteurAE::Code(typeType, classe));
    spec.MetsParametre(keyAEContainer, conteneur);
    spec.MetsParametre(keyAEKeyForm, DescripteurAE::Code(typeEnumerated, forme));
    spec.MetsParametre(keyAEKeyData, cle);
    return spec;
}

DescripteurAE DesignateursAE::CreeIntervalle(const DescripteurAE& debut, const DescripteurAE& fin)
{
    DescripteurAE r = DescripteurAE::Enregistrement(typeRangeDescriptor);
    // Both bounds are stored as given, with no check of their types or order.
    r.MetsParametre(keyAERangeStart, debut);
    r.MetsParametre(keyAERangeStop, fin);
    return r;
}

}  // namespace plat
