#pragma once
// One outgoing message of a mail host, as the mail check sees it: its
// identifier (UTF-8: it names the message to the agent application), its
// attachments, its text, and the attachment mention the check found. Each
// mail host implements it, mostly through ImplInterfaceCourrielleur; it is
// always a virtual base, so the most derived class gives the identifier.
//
// The check calls InitialiseInterfaceCourriel first, then asks any texts;
// the identifier may be read at any time.

#include <string>

#include "base/text/UniChaine.h"

class InterfaceCourrielleur {
public:
    explicit InterfaceCourrielleur(const std::string& identifiant) : monIdentifiant(identifiant) {}
    virtual ~InterfaceCourrielleur() = default;
    InterfaceCourrielleur(const InterfaceCourrielleur&) = delete;
    InterfaceCourrielleur& operator=(const InterfaceCourrielleur&) = delete;

    const std::string& DonneIdentifiant() const { return monIdentifiant; }

    // The files attached to the message (the host's).
    virtual int DonneNombrePiecesJointes() const = 0;
    // The text compared between two checks of the same message.
    virtual UniChaine DonneTexteAComparer() const = 0;
    // The whole body (the host's).
    virtual UniChaine DonneTexteDuCourriel() const = 0;
    // The body without quoted text, checked instead of the whole body when
    // the user leaves quoted text out of mail checks.
    virtual UniChaine DonneTexteDuCourrielFiltray() const = 0;
    // Once at the start of every check, before any text is asked: the host
    // reads its message here.
    virtual void InitialiseInterfaceCourriel() = 0;
    virtual void PrendsMentionPieceJointe(const UniChaine& mention) = 0;
    virtual UniChaine DonneMentionPieceJointe() const = 0;

private:
    std::string monIdentifiant;
};
