/*
 * Stores values by key and passes each notified change on to the observers. A write updates the
 * map first, then calls the observers of that key, then the general one, so an observer that reads
 * the store sees the new value.
 */
#include "settings/ValeursPreferences.h"

#include <algorithm>

const plat::ValeurPref* ValeursPreferences::Donne(const std::string& cle) const
{
    auto it = mesValeurs.find(cle);
    return it == mesValeurs.end() ? nullptr : &it->second;
}

long long ValeursPreferences::DonneEntier(const std::string& cle) const
{
    const plat::ValeurPref* v = Donne(cle);
    return v != nullptr && v->EstNombre() ? v->DonneEntier() : 0;
}

void ValeursPreferences::MetsSansAvis(const std::string& cle, plat::ValeurPref valeur)
{
    if (valeur.EstRien())
        mesValeurs.erase(cle);
    else
        mesValeurs[cle] = std::move(valeur);
}

void ValeursPreferences::Mets(const std::string& cle, plat::ValeurPref valeur)
{
    // Taken before the move empties valeur; it also stays valid if an observer changes or removes
    // the key.
    const plat::ValeurPref copie = valeur;
    MetsSansAvis(cle, std::move(valeur));
    // A copy of the list: an observer may add or remove observers.
    const std::vector<Abonnement> abonnements = mesAbonnements;
    // An observer stopped during this loop is still called this time, and one added waits for the
    // next Mets.
    for (const Abonnement& a : abonnements)
        if (a.cle == cle) a.observateur(cle, copie);
    if (monObservateurGeneral) monObservateurGeneral(cle);
}

int ValeursPreferences::Observe(const std::string& cle, Observateur observateur)
{
    const int numero = monProchainNumero++;
    mesAbonnements.push_back({numero, cle, std::move(observateur)});
    return numero;
}

void ValeursPreferences::ArreteObservation(int numero)
{
    std::erase_if(mesAbonnements, [numero](const Abonnement& a) { return a.numero == numero; });
}

void ValeursPreferences::MetsObservateurGeneral(std::function<void(const std::string&)> observateur)
{
    monObservateurGeneral = std::move(observateur);
}
