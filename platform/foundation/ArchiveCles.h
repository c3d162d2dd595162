#pragma once
// Keyed archiving of a model's settings: each value is stored under the
// name of the property it comes from (numbers, booleans, strings, colours,
// nested archives) and read back by the model through its setters. The
// archive is a property-list dictionary; its data form is the property
// list's text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/defaults/ValeurPref.h"

namespace plat {

// A colour as archived: red, green, blue and alpha from 0 to 1.
struct CouleurArchivee {
    double rouge = 0;
    double vert = 0;
    double bleu = 0;
    double alpha = 1;
    bool operator==(const CouleurArchivee&) const = default;
};

class ArchiveCles {
public:
    ArchiveCles();

    // Writing: a later value of the same key replaces the earlier one.
    void EcrisBooleen(const std::string& cle, bool valeur);
    void EcrisEntier(const std::string& cle, std::int64_t valeur);
    void EcrisReel(const std::string& cle, double valeur);
    // A 32-bit float: the value is narrowed to single precision.
    void EcrisReel32(const std::string& cle, double valeur);
    void EcrisChaine(const std::string& cle, std::string utf8);
    void EcrisCouleur(const std::string& cle, const CouleurArchivee& couleur);
    void EcrisArchive(const std::string& cle, const ArchiveCles& archive);
    // Any value of the defaults (a list of strings, a dictionary of them).
    void EcrisValeur(const std::string& cle, ValeurPref valeur);
    // An ordered list of nested archives.
    void EcrisTableauArchives(const std::string& cle, const std::vector<ArchiveCles>& archives);

    // Reading: none when the key is missing or holds another kind.
    bool Contient(const std::string& cle) const;
    std::optional<bool> LisBooleen(const std::string& cle) const;
    std::optional<std::int64_t> LisEntier(const std::string& cle) const;
    std::optional<double> LisReel(const std::string& cle) const;
    // A 32-bit float widened back to double.
    std::optional<double> LisReel32(const std::string& cle) const;
    std::optional<std::string> LisChaine(const std::string& cle) const;
    std::optional<CouleurArchivee> LisCouleur(const std::string& cle) const;
    std::optional<ArchiveCles> LisArchive(const std::string& cle) const;
    // The value of a key; null when missing.
    const ValeurPref* LisValeur(const std::string& cle) const { return Entree(cle); }
    // None when the key is missing, or holds anything but a list of
    // archives.
    std::optional<std::vector<ArchiveCles>> LisTableauArchives(const std::string& cle) const;

    // The archive as a property-list value, and back (none when the value
    // is no dictionary).
    const ValeurPref& Valeur() const { return maValeur; }
    static std::optional<ArchiveCles> DepuisValeur(ValeurPref valeur);
    // The archive as data (its property-list text; empty when a string holds
    // what XML cannot carry), and back (none when the data are no property
    // list of a dictionary).
    std::vector<std::uint8_t> EnDonnees() const;
    static std::optional<ArchiveCles> DepuisDonnees(const std::vector<std::uint8_t>& donnees);

private:
    const ValeurPref* Entree(const std::string& cle) const { return maValeur.Cherche(cle); }
    void Ecris(const std::string& cle, ValeurPref v) { maValeur.ModifieDictionnaire()[cle] = std::move(v); }

    ValeurPref maValeur;
};

}  // namespace plat
