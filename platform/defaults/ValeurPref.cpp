/*
 * Implements a value whose kind, maSorte, says which member counts; the factories fill that member
 * and leave the others at their defaults. Reads of another kind give a neutral result instead of
 * failing. Arrays and dictionaries sit behind owning pointers, so copying is written by hand, and
 * a dictionary keeps its key order in a separate list that DonneEntreesOrdonnees reconciles with
 * the map.
 */
#include "platform/defaults/ValeurPref.h"

#include <cmath>
#include <limits>
#include <set>
#include <string_view>

namespace plat {

// A unique_ptr cannot be copied, so new containers are made from the old contents; copying their
// elements comes back here for each nested value.
ValeurPref::ValeurPref(const ValeurPref& autre)
    : maSorte(autre.maSorte),
      monBooleen(autre.monBooleen),
      monEntier(autre.monEntier),
      monReel(autre.monReel),
      monTexte(autre.monTexte),
      mesOctets(autre.mesOctets),
      monTableau(autre.monTableau ? std::make_unique<Tableau>(*autre.monTableau) : nullptr),
      monDictionnaire(autre.monDictionnaire ? std::make_unique<Dictionnaire>(*autre.monDictionnaire) : nullptr),
      mesClesOrdonnees(autre.mesClesOrdonnees)
{}

ValeurPref& ValeurPref::operator=(const ValeurPref& autre)
{
    if (this != &autre) {
        // The full copy is made before anything is replaced. This keeps the value intact if
        // copying throws, and allows assigning a value from one nested inside it, which the move
        // would otherwise destroy first.
        ValeurPref copie(autre);
        *this = std::move(copie);
    }
    return *this;
}

ValeurPref::~ValeurPref() = default;

ValeurPref ValeurPref::Booleen(bool valeur)
{
    ValeurPref v;
    v.maSorte = Sorte::kBooleen;
    v.monBooleen = valeur;
    return v;
}

ValeurPref ValeurPref::Entier(std::int64_t valeur)
{
    ValeurPref v;
    v.maSorte = Sorte::kEntier;
    v.monEntier = valeur;
    return v;
}

ValeurPref ValeurPref::Reel(double valeur)
{
    ValeurPref v;
    v.maSorte = Sorte::kReel;
    v.monReel = valeur;
    return v;
}

// The text is not checked here; invalid UTF-8 is refused when the property list is written.
ValeurPref ValeurPref::Chaine(std::string utf8)
{
    ValeurPref v;
    v.maSorte = Sorte::kChaine;
    v.monTexte = std::move(utf8);
    return v;
}

ValeurPref ValeurPref::Donnees(std::vector<std::uint8_t> octets)
{
    ValeurPref v;
    v.maSorte = Sorte::kDonnees;
    v.mesOctets = std::move(octets);
    return v;
}

ValeurPref ValeurPref::DeTableau(Tableau elements)
{
    ValeurPref v;
    v.maSorte = Sorte::kTableau;
    v.monTableau = std::make_unique<Tableau>(std::move(elements));
    return v;
}

// Leaves the key order empty, so the entries are walked sorted until an order is given.
ValeurPref ValeurPref::DeDictionnaire(Dictionnaire entrees)
{
    ValeurPref v;
    v.maSorte = Sorte::kDictionnaire;
    v.monDictionnaire = std::make_unique<Dictionnaire>(std::move(entrees));
    return v;
}

std::int64_t ValeurPref::DonneEntier() const
{
    switch (maSorte) {
        case Sorte::kBooleen: return monBooleen ? 1 : 0;
        case Sorte::kEntier: return monEntier;
        case Sorte::kReel: {
            if (std::isnan(monReel)) return 0;
            // As a double this literal rounds to 2^63, the first value too large for the integer.
            // Casting a NaN or an out-of-range real is undefined, so those are handled first:
            // 1e300 gives the maximum, while -2.9 is cast to -2.
            constexpr double kMax = 9223372036854775807.0;
            if (monReel >= kMax) return std::numeric_limits<std::int64_t>::max();
            if (monReel <= -kMax) return std::numeric_limits<std::int64_t>::min();
            return static_cast<std::int64_t>(monReel);
        }
        default: return 0;
    }
}

double ValeurPref::DonneReel() const
{
    switch (maSorte) {
        case Sorte::kBooleen: return monBooleen ? 1.0 : 0.0;
        // Beyond 2^53 an integer may be rounded: 9007199254740993 becomes 9007199254740992.
        case Sorte::kEntier: return static_cast<double>(monEntier);
        case Sorte::kReel: return monReel;
        default: return 0.0;
    }
}

const ValeurPref::Tableau& ValeurPref::DonneTableau() const
{
    // One shared empty array, so that a reference can be returned even when there is no content.
    static const Tableau kVide;
    return monTableau ? *monTableau : kVide;
}

const ValeurPref::Dictionnaire& ValeurPref::DonneDictionnaire() const
{
    static const Dictionnaire kVide;
    return monDictionnaire ? *monDictionnaire : kVide;
}

ValeurPref::Tableau& ValeurPref::ModifieTableau()
{
    // Tests the pointer, not the kind: a moved-from array keeps its kind but has lost its content.
    // A value of another kind is replaced by an empty array.
    if (!monTableau) {
        *this = DeTableau();
    }
    return *monTableau;
}

ValeurPref::Dictionnaire& ValeurPref::ModifieDictionnaire()
{
    if (!monDictionnaire) {
        *this = DeDictionnaire();
    }
    return *monDictionnaire;
}

const ValeurPref* ValeurPref::Cherche(const std::string& cle) const
{
    if (!monDictionnaire) return nullptr;
    auto it = monDictionnaire->find(cle);
    return it == monDictionnaire->end() ? nullptr : &it->second;
}

ValeurPref& ValeurPref::Ajoute(const std::string& cle, ValeurPref valeur)
{
    auto [it, nouvelle] = ModifieDictionnaire().insert_or_assign(cle, std::move(valeur));
    (void)it;
    // Only an inserted key is added to the order; replacing a value keeps the key's place.
    if (nouvelle) mesClesOrdonnees.push_back(cle);
    return *this;
}

void ValeurPref::FixeOrdreCles(std::vector<std::string> cles)
{
    mesClesOrdonnees = std::move(cles);
}

// With entries a, b, c and the order c, x, c, the first loop takes c once and skips x, then the
// second adds a and b. The pointers lead into the dictionary and last only as long as their
// entries.
std::vector<const ValeurPref::Dictionnaire::value_type*> ValeurPref::DonneEntreesOrdonnees() const
{
    std::vector<const Dictionnaire::value_type*> entrees;
    if (!monDictionnaire) return entrees;
    entrees.reserve(monDictionnaire->size());
    // A key given twice in the order, or removed since, is walked at most
    // once and only while present.
    std::set<std::string_view> vues;
    for (const std::string& cle : mesClesOrdonnees) {
        auto it = monDictionnaire->find(cle);
        if (it == monDictionnaire->end() || !vues.insert(it->first).second) continue;
        entrees.push_back(&*it);
    }
    // Each entry was taken at most once, so equal sizes mean that none is left.
    if (entrees.size() == monDictionnaire->size()) return entrees;
    for (const auto& entree : *monDictionnaire)
        if (vues.count(entree.first) == 0) entrees.push_back(&entree);
    return entrees;
}

bool ValeurPref::operator==(const ValeurPref& autre) const
{
    if (maSorte != autre.maSorte) return false;
    switch (maSorte) {
        case Sorte::kRien: return true;
        case Sorte::kBooleen: return monBooleen == autre.monBooleen;
        case Sorte::kEntier: return monEntier == autre.monEntier;
        // A value is the same as itself: two NaN reals (which the property
        // list carries as "nan") are the same value.
        case Sorte::kReel: return monReel == autre.monReel || (std::isnan(monReel) && std::isnan(autre.monReel));
        case Sorte::kChaine: return monTexte == autre.monTexte;
        case Sorte::kDonnees: return mesOctets == autre.mesOctets;
        // Compares through the accessors, so a missing container equals an empty one; the elements
        // are compared by this same operator.
        case Sorte::kTableau: return DonneTableau() == autre.DonneTableau();
        case Sorte::kDictionnaire: return DonneDictionnaire() == autre.DonneDictionnaire();
    }
    return false;
}

}  // namespace plat
