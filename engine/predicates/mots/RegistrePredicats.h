#pragma once
// The name registry of the predicate members: each generated library lists
// its members (name, shape, address) in a table sorted by name; the tables
// are inscribed here, and a member is found by its name, for the data files
// and tables that name predicates. The word tests' table is inscribed from
// the start; a higher library inscribes its own at start-up.

#include <cstddef>
#include <cstdint>
#include <string_view>

class Mot;

// The argument shapes of the members.
enum class FormePredicat : uint8_t {
    Mot,     // bool (const Mot*)
    MotMot,  // bool (const Mot* candidate, const Mot* reference)
    Code,    // bool (uint16_t code)
    Aucune,  // bool ()
    // The node tests (engine/predicates).
    Noeud,       // bool (SArbre*)
    NoeudCode,   // bool (SArbre*, uint16_t)
    CodeNoeud,   // bool (uint16_t, SArbre*)
    NoeudBool,   // bool (SArbre*, bool)
    NoeudNoeud,  // bool (SArbre*, SArbre*)
};

using TestMot = bool (*)(const Mot*);
using TestMotMot = bool (*)(const Mot*, const Mot*);
using TestCode = bool (*)(uint16_t);
using TestAucun = bool (*)();
// The address as stored; converted back to the type of its shape.
using AdressePredicat = void (*)();

struct MembrePredicat {
    const char* nom;
    FormePredicat forme;
    AdressePredicat adresse;
};

// A word member in the form that takes a modifiable word (the callers that
// hand a Mot*, such as the homophone table's conditions).
struct AppelMotPredicat {
    const char* nom;
    bool (*appel)(Mot*);
};
template <bool (*F)(const Mot*)>
bool AppelMot(Mot* mot)
{
    return F(mot);
}

// Adds a table (sorted by name, living as long as the program); a table
// already inscribed is not added twice. False when the registry is full.
bool InscritMembresPredicats(const MembrePredicat* membres, std::size_t nombre);

// The member of that name in the inscribed tables, or null.
const MembrePredicat* ChercheMembrePredicat(std::string_view nom);

// The member of that name when it has the shape; null otherwise.
TestMot ChercheMembreMot(std::string_view nom);
TestMotMot ChercheMembreMotMot(std::string_view nom);
TestCode ChercheMembreCode(std::string_view nom);
TestAucun ChercheMembreAucun(std::string_view nom);
