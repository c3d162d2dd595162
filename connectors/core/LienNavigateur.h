#pragma once
// What the request server asks of a browser or mail-client agent that is
// built only when its request is served: the title of its page or message
// (the agent's document name), the opening of its link to the host's peer
// and the request's host values. The family's agent derives from
// AgentTexteur and from this.

#include <string>

#include "base/text/UniChaine.h"
#include "platform/sys/Processus.h"

class LienNavigateur {
public:
    // Like the agents it goes with, it may fail as it goes.
    virtual ~LienNavigateur() noexcept(false);
    // The title of the host's page or message; empty when unknown.
    virtual std::string DonneTitre() = 0;
    // Opens the link for the protocol version (decimal text); `pourOutils`
    // when the command is a tool's. False when the host cannot be reached.
    virtual bool OuvreLien(const UniChaine& version, bool pourOutils) = 0;
    // The host process, title and host name of the request.
    virtual void MetsInfosRequete(const plat::ProcessSerialNumber& psn, const std::string& titre,
                                  const std::string& nomHote) = 0;
};
