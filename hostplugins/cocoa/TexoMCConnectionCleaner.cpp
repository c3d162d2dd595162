/*
 * Clears the module's current-adapter pointer when that adapter stops; the delegate callback and
 * the direct call both end in AdaptateurArrete.
 */
#include "hostplugins/cocoa/TexoMCConnectionCleaner.h"

#include "hostplugins/cocoa/ModuleContextuel.h"

TexoMCConnectionCleaner& TexoMCConnectionCleaner::Donne()
{
    static TexoMCConnectionCleaner c;
    return c;
}

void TexoMCConnectionCleaner::interfaceTexteurWillShutDownForResponder(TexoInterfaceTexteur& interface,
                                                                       const plat::ui::Vue*)
{
    AdaptateurArrete(interface);
}

void TexoMCConnectionCleaner::AdaptateurArrete(const TexoProtoTexteur& adaptateur)
{
    EtatModule& etat = EtatModule::Donne();
    // Only addresses are compared, so an adapter that is no longer current can stop without
    // disturbing its successor.
    if (etat.adaptateurCourant == &adaptateur) etat.adaptateurCourant = nullptr;
}
