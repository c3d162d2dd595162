/*
 * Describes the tools menu and the application's state as messages for the extension.
 * DonneMessageMenu walks the inherited items in order, filters them and converts their texts;
 * DonneMessageEtat needs no menu and works from the version alone.
 */
#include "hostplugins/navigateur/InfoMenuElvorinNavigateur.h"

#include "base/text/UniChaine.h"
#include "hostplugins/navigateur/InterfaceProxy.h"

namespace navigateur {

namespace {

std::string DeMacRoman(const char* texte)
{
    return InterfaceProxy::EnUtf8(UniChaine(texte, UniChaine::kCodageMacRoman));
}

}  // namespace

plat::ValeurPref InfoMenuElvorinNavigateur::DonneMessageMenu() const
{
    plat::ValeurPref::Tableau elements;
    for (const InfoElementMenuElvorin& e : mesElements) {
        // An item without a command code is left out even when shown, as the extension would have
        // no code to send for it.
        if (!e.estAffiche || e.monCodeCommande[0] == 0) continue;
        plat::ValeurPref element = plat::ValeurPref::DeDictionnaire();
        // Levels are held to two values: 0 becomes 1, and 3 becomes 2.
        element.Ajoute("niveau", plat::ValeurPref::Entier(e.monNiveau >= 2 ? 2 : 1));
        element.Ajoute("nom", plat::ValeurPref::Chaine(DeMacRoman(e.monNomCourt)));
        element.Ajoute("code", plat::ValeurPref::Chaine(DeMacRoman(e.monCodeCommande)));
        // A level 1 item gets an empty group whatever its own field holds, so "groupe" is present
        // in each element.
        element.Ajoute("groupe", plat::ValeurPref::Chaine(e.monNiveau >= 2 ? DeMacRoman(e.monGroupe) : std::string()));
        elements.push_back(std::move(element));
    }
    plat::ValeurPref message = InterfaceProxy::Requete("menu");
    message.Ajoute("elements", plat::ValeurPref::DeTableau(std::move(elements)));
    return message;
}

plat::ValeurPref InfoMenuElvorinNavigateur::DonneMessageEtat(const std::string& version)
{
    plat::ValeurPref message = InterfaceProxy::Requete("etat");
    message.Ajoute("version", plat::ValeurPref::Chaine(version));
    message.Ajoute("application", plat::ValeurPref::Booleen(!version.empty()));
    return message;
}

}  // namespace navigateur
