/*
 * Builds the connection parameters from the kind of host, then passes them with the caller's
 * unchanged arguments to the shared connection routines, whose result LanceOutil returns.
 */
#include "hostplugins/connexion/ConnexionHote.h"

namespace ConnexionHote {

RoutinesConnexionElvorin::ParametresConnexion Parametres(int sorte)
{
    RoutinesConnexionElvorin::ParametresConnexion p;
    p.delaiTicks = RoutinesConnexionElvorin::kDelaiConnecteurs;
    p.connaitCorrecteurCourriel = sorte == eHoteCourrielEtTexteur;
    return p;
}

int LanceOutil(int sorte, const char* titre, std::int32_t version, const char* outil, const char* texteur)
{
    return RoutinesConnexionElvorin::LanceOutil(titre, version, outil, texteur, Parametres(sorte));
}

}  // namespace ConnexionHote
