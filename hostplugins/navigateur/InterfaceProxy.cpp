/*
 * Builds the relay's requests and passes them to monFluxSortie, the shared flag maReponseRecue
 * being lowered first when an answer is expected.
 */
#include "hostplugins/navigateur/InterfaceProxy.h"

namespace navigateur {

plat::ValeurPref InterfaceProxy::Requete(const char* code)
{
    plat::ValeurPref requete;
    requete.Ajoute("message", plat::ValeurPref::Chaine(code));
    return requete;
}

bool InterfaceProxy::Envoie(const plat::ValeurPref& requete) const
{
    return monFluxSortie && monFluxSortie(requete);
}

bool InterfaceProxy::EnvoieEnAttendantReponse(const plat::ValeurPref& requete)
{
    // Lowered before sending, so an answer arriving during Envoie is not erased.
    maReponseRecue = false;
    return Envoie(requete);
}

std::string InterfaceProxy::EnUtf8(const UniChaine& texte)
{
    const char* utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
    return utf8 != nullptr ? std::string(utf8) : std::string();
}

}  // namespace navigateur
