#pragma once
// What the application object asks of one of the application's own
// documents: its connection identifier (the "!!local!!-" name under which
// the document's text host is registered), its display name and the host
// agent through which the tools reach it. The document's own code
// implements it.

#include <string>

class AgentTexteur;

class ITexoDocument {
public:
    virtual ~ITexoDocument();
    // UTF-8, empty when the document has no text host.
    virtual std::string DonneIdConnexion() const = 0;
    // The display name, UTF-8.
    virtual std::string DonneNomAffiche() const = 0;
    virtual void MetsTexteur(AgentTexteur* agent) = 0;
    virtual AgentTexteur* DonneTexteur() const = 0;
};
