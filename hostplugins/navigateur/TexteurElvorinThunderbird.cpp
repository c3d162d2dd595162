#include "hostplugins/navigateur/TexteurElvorinThunderbird.h"

namespace navigateur {

TexteurElvorinThunderbird::TexteurElvorinThunderbird(const std::string& identifiant, const UniChaine& texte,
                                                     std::int32_t nombre)
    : InterfaceCourrielleur(identifiant), ImplInterfaceCourrielleur(identifiant), monTexte(texte), monNombre(nombre)
{}

void TexteurElvorinThunderbird::InitialiseInterfaceCourriel()
{
    // The script gave the message whole: nothing to read.
}

}  // namespace navigateur
