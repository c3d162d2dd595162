#pragma once
// The visual-dictionary bridge as the delegate hands it the module's
// requests: the bridge the application object makes implements it.

#include <string>

#include "app/shell/FabriquesAppli.h"

class IPontDicoVisuel : public ObjetAppli {
public:
    // The request's text (at most 2048 bytes).
    virtual void RecoisRequete(const std::string& texte) = 0;
};
