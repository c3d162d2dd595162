#pragma once
// What the request server asks of the application: the command of a
// request, the lookup of the host agents it owns, closing the corrector of a
// mail message, bringing the application forward and the visual
// dictionary's requests. The application installs its own at launch; until
// then the server reads requests and serves none.

#include <string>

#include "base/text/UniChaine.h"

class AgentTexteur;

class ServicesRequetes {
public:
    virtual ~ServicesRequetes();
    // The command (kind, number, word); the agent, when not null, is the
    // application's once it is handed over.
    virtual void ExecuteCommande(AgentTexteur* agent, int sorte, int numero, const UniChaine& mot) = 0;
    // The application's agent of that kind and key; null when none.
    virtual AgentTexteur* TrouveTexteur(int sorte, const char* nom, long identifiant, const char* connexion) = 0;
    virtual void FermeCorrecteurDuCourriel(const UniChaine& idCourriel) = 0;
    // Brings the application to the front.
    virtual void ActiveApplication() = 0;
    // The visual-dictionary bridge (made once) gets the request's text.
    virtual void RequeteDicoVisuel(const std::string& texte) = 0;
    // A dictionary request in one plain text (at most 2,048 bytes, the
    // sender's 8-bit text); nothing by default.
    virtual void RequeteTexteDico(const std::string& /*texte*/) {}
};
