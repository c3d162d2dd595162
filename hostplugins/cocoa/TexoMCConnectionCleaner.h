#pragma once
// The delegate of every adapter the module vends: when the adapter that
// shuts down is the current one, the module forgets it (its connection
// stays registered until the next examination, answering failures).

#include "hostplugins/cocoa/TexoInterfaceTexteur.h"

class TexoMCConnectionCleaner : public DelegueInterfaceTexteur {
public:
    static TexoMCConnectionCleaner& Donne();
    void interfaceTexteurWillShutDownForResponder(TexoInterfaceTexteur& interface,
                                                  const plat::ui::Vue* repondeur) override;
    // The same for an adapter of another frame (a document's).
    void AdaptateurArrete(const TexoProtoTexteur& adaptateur);
};
