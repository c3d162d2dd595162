#pragma once
// The message a mail plug-in hands to the mail check: the identifier (the
// UTF-8 form of the compose view's connection name), the text read through
// the compose view's adapter, and the attachment count the host reports.
// The text compared between two checks is that same raw text: the
// plug-in reads the body once, before the check, and the check never asks
// the host again (InitialiseInterfaceCourriel does nothing).

#include <cstdint>
#include <string>

#include "hostplugins/courriel/ImplInterfaceCourrielleur.h"

class ImplMailInterfaceCourrielleur : public ImplInterfaceCourrielleur {
public:
    // An empty text and no attachment.
    ImplMailInterfaceCourrielleur();
    ImplMailInterfaceCourrielleur(const std::string& identifiant, const UniChaine& texte,
                                  std::int32_t nombrePiecesJointes);
    ~ImplMailInterfaceCourrielleur() override = default;

    UniChaine DonneTexteAComparer() const override { return monTexte; }
    int DonneNombrePiecesJointes() const override { return monNombrePiecesJointes; }
    UniChaine DonneTexteDuCourriel() const override { return monTexte; }
    void InitialiseInterfaceCourriel() override {}

private:
    UniChaine monTexte;
    int monNombrePiecesJointes = 0;
};
