#pragma once
// The values that the settings window shows: a dictionary from a key path
// (such as "reglages_pronoms_genreNous") to a value, with observers. The
// window's controls read and write it; the settings store fills it when the
// window opens and reads it back when the window is confirmed.
//
// Observers of a key are called after each Mets of that key, with the key
// and the new value; the general observer after every Mets. Main thread
// only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/defaults/ValeurPref.h"

class ValeursPreferences {
public:
    using Observateur = std::function<void(const std::string& cle, const plat::ValeurPref& valeur)>;

    ValeursPreferences() = default;
    ValeursPreferences(const ValeursPreferences&) = delete;
    ValeursPreferences& operator=(const ValeursPreferences&) = delete;

    // The value of the key; null when it has none.
    const plat::ValeurPref* Donne(const std::string& cle) const;
    // The value as an integer (0 when missing or not a number).
    long long DonneEntier(const std::string& cle) const;
    bool DonneBooleen(const std::string& cle) const { return DonneEntier(cle) != 0; }
    // Stores the value (nothing removes the key), then calls the observers.
    void Mets(const std::string& cle, plat::ValeurPref valeur);
    // Stores without calling any observer.
    void MetsSansAvis(const std::string& cle, plat::ValeurPref valeur);
    void Vide() { mesValeurs.clear(); }

    // Adds an observer of the key; returns its number.
    int Observe(const std::string& cle, Observateur observateur);
    void ArreteObservation(int numero);
    // The observer called after every Mets (null: none).
    void MetsObservateurGeneral(std::function<void(const std::string& cle)> observateur);

    const std::map<std::string, plat::ValeurPref>& DonneTout() const { return mesValeurs; }

private:
    struct Abonnement {
        int numero;
        std::string cle;
        Observateur observateur;
    };
    std::map<std::string, plat::ValeurPref> mesValeurs;
    std::vector<Abonnement> mesAbonnements;
    std::function<void(const std::string&)> monObservateurGeneral;
    int monProchainNumero = 1;
};
