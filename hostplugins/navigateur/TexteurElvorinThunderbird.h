#pragma once
// The message the mail client is about to send, as the mail check sees
// it: made for one call from what the extension's script gave (the
// editor's identifier, the body, the number of attachments) and destroyed
// at its end. The body is the text compared between two checks too; the
// script already read the message, so the initialisation reads nothing.

#include <cstdint>
#include <string>

#include "hostplugins/courriel/ImplInterfaceCourrielleur.h"

namespace navigateur {

class TexteurElvorinThunderbird : public ImplInterfaceCourrielleur {
public:
    TexteurElvorinThunderbird(const std::string& identifiant, const UniChaine& texte, std::int32_t nombre);

    int DonneNombrePiecesJointes() const override { return monNombre; }
    UniChaine DonneTexteAComparer() const override { return monTexte; }
    UniChaine DonneTexteDuCourriel() const override { return monTexte; }
    void InitialiseInterfaceCourriel() override;

private:
    UniChaine monTexte;
    std::int32_t monNombre;
};

}  // namespace navigateur
