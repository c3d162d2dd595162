#pragma once
// A mail-client peer: a peer text that also gives the message's identifier
// and its whole text, which the host agent records with the agent
// application.

#include "base/text/UniChaine.h"
#include "connectors/peers/InterfaceAgentTexteur.h"

class InterfaceAgentCourrielleur : public virtual InterfaceAgentTexteur {
public:
    ~InterfaceAgentCourrielleur() override;
    InterfaceAgentCourrielleur* DonneAgentCourrielleur() override { return this; }
    virtual UniChaine DonneIdDocument() = 0;
    virtual UniChaine DonneTexteDuCourriel() = 0;
};
