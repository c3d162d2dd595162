#pragma once
// A value of the user defaults: nothing, a boolean, an integer, a real, a
// string (UTF-8), data (bytes), an array or a dictionary (string keys, kept
// sorted). Values are copied deeply; arrays and dictionaries nest.
//
// A dictionary also remembers the order its keys were given in when they
// came through Ajoute or FixeOrdreCles (a message whose members are read or
// written in a set order); that order is only a view of the entries: it
// plays no part in equality, and keys given otherwise follow it, sorted.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class ValeurPref {
public:
    enum class Sorte : std::uint8_t { kRien, kBooleen, kEntier, kReel, kChaine, kDonnees, kTableau, kDictionnaire };
    using Tableau = std::vector<ValeurPref>;
    using Dictionnaire = std::map<std::string, ValeurPref>;

    ValeurPref() = default;
    ValeurPref(const ValeurPref& autre);
    ValeurPref(ValeurPref&& autre) noexcept = default;
    ValeurPref& operator=(const ValeurPref& autre);
    ValeurPref& operator=(ValeurPref&& autre) noexcept = default;
    ~ValeurPref();

    static ValeurPref Booleen(bool valeur);
    static ValeurPref Entier(std::int64_t valeur);
    static ValeurPref Reel(double valeur);
    static ValeurPref Chaine(std::string utf8);
    static ValeurPref Donnees(std::vector<std::uint8_t> octets);
    static ValeurPref DeTableau(Tableau elements = {});
    static ValeurPref DeDictionnaire(Dictionnaire entrees = {});

    Sorte DonneSorte() const { return maSorte; }
    bool EstRien() const { return maSorte == Sorte::kRien; }
    // Booleans, integers and reals are numbers.
    bool EstNombre() const
    {
        return maSorte == Sorte::kBooleen || maSorte == Sorte::kEntier || maSorte == Sorte::kReel;
    }
    bool EstChaine() const { return maSorte == Sorte::kChaine; }
    bool EstDonnees() const { return maSorte == Sorte::kDonnees; }
    bool EstTableau() const { return maSorte == Sorte::kTableau; }
    bool EstDictionnaire() const { return maSorte == Sorte::kDictionnaire; }

    // A number's value (a real is truncated toward zero and saturated); 0 for
    // anything else.
    std::int64_t DonneEntier() const;
    double DonneReel() const;
    // A number that is not 0.
    bool DonneBooleen() const { return DonneEntier() != 0 || (maSorte == Sorte::kReel && monReel != 0.0); }
    // The string or the data; empty for anything else.
    const std::string& DonneChaine() const { return monTexte; }
    const std::vector<std::uint8_t>& DonneDonnees() const { return mesOctets; }
    // The array's or dictionary's content; an empty one for anything else.
    const Tableau& DonneTableau() const;
    const Dictionnaire& DonneDictionnaire() const;
    // The content to change; the value must be of that kind.
    Tableau& ModifieTableau();
    Dictionnaire& ModifieDictionnaire();
    // The dictionary's entry for the key; null when missing or not a
    // dictionary.
    const ValeurPref* Cherche(const std::string& cle) const;
    // Sets the entry of the key (the value becomes a dictionary when it is
    // not one) and, for a new key, puts it last in the kept order.
    ValeurPref& Ajoute(const std::string& cle, ValeurPref valeur);
    // The order of the keys as a reader met them (keys not in the
    // dictionary are passed over when the entries are walked).
    void FixeOrdreCles(std::vector<std::string> cles);
    // The dictionary's entries in the kept order: the ordered keys still
    // present, then the others sorted; empty for anything else.
    std::vector<const Dictionnaire::value_type*> DonneEntreesOrdonnees() const;

    // Same kind and same content (integers and reals compare by kind; a
    // NaN real is the same as any NaN real, so that every value equals
    // itself).
    bool operator==(const ValeurPref& autre) const;

private:
    Sorte maSorte = Sorte::kRien;
    bool monBooleen = false;
    std::int64_t monEntier = 0;
    double monReel = 0.0;
    std::string monTexte;
    std::vector<std::uint8_t> mesOctets;
    std::unique_ptr<Tableau> monTableau;
    std::unique_ptr<Dictionnaire> monDictionnaire;
    std::vector<std::string> mesClesOrdonnees;
};

}  // namespace plat
