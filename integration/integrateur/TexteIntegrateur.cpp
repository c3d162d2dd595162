#include "integration/integrateur/TexteIntegrateur.h"

#include "platform/foundation/Paquet.h"

namespace integ {

std::string TexteIntegrateur(const std::string& cle, const std::string& defaut)
{
    return plat::Paquet::Principal().ChaineLocalisee(cle, defaut, "Integrateur");
}

std::string TexteAvecNombre(const std::string& modele, long n)
{
    // «%d» then «%s», in that order, as the table's texts hold them.
    std::string texte = modele;
    if (const auto d = texte.find("%d"); d != std::string::npos) texte.replace(d, 2, std::to_string(n));
    if (const auto s = texte.find("%s"); s != std::string::npos) texte.replace(s, 2, n >= 2 ? "s" : "");
    return texte;
}

}  // namespace integ
