/*
 * Builds the message given to the mail check, fixing its text and attachment count at
 * construction.
 */
#include "hostplugins/mail/ImplMailInterfaceCourrielleur.h"

ImplMailInterfaceCourrielleur::ImplMailInterfaceCourrielleur()
    : InterfaceCourrielleur(std::string()), ImplInterfaceCourrielleur(std::string())
{}

// InterfaceCourrielleur is a virtual base, so the most derived class must pass it the identifier
// itself.
ImplMailInterfaceCourrielleur::ImplMailInterfaceCourrielleur(const std::string& identifiant, const UniChaine& texte,
                                                             std::int32_t nombrePiecesJointes)
    : InterfaceCourrielleur(identifiant),
      ImplInterfaceCourrielleur(identifiant),
      monTexte(texte),
      monNombrePiecesJointes(nombrePiecesJointes)
{}
