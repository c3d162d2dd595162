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
    EtatModule& etat = EtatModule::Donne();
    if (etat.adaptateurCourant == &interface) etat.adaptateurCourant = nullptr;
}
