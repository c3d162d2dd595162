#pragma once
// One change of a model object, as its peer is told it.

#include <string>

#include "platform/ui/Geometrie.h"

namespace plat::ui {

enum class GenreEvenement {
    Propriete,           // a property took a new value (cle, valeur)
    BesoinAffichage,     // a rectangle needs display (rect)
    EditionTexte,        // text replaced in a range (debut, longueur, valeur: the new text)
    AttributTemporaire,  // a temporary attribute set or removed on a range (cle, valeur, debut, longueur)
    // Attributes of the text edited on a range (debut, longueur): cle "mets"
    // gives the range exactly the attributes listed in valeur (those not
    // listed at their defaults), "ajoute" changes only those listed.
    EditionAttributs,
    RechargementTable,  // a table reloaded its rows
    ValidationMenu,     // a menu item was validated (valeur: "1" enabled, "0" not)
    SousObjet,          // a child object was added (valeur: its identifier) or removed (cle "retire")
};

struct EvenementPair {
    EvenementPair(GenreEvenement g, std::string c = {}, std::string v = {}, Rect r = {}, long d = 0, long l = 0)
        : genre(g), cle(std::move(c)), valeur(std::move(v)), rect(r), debut(d), longueur(l)
    {}

    GenreEvenement genre;
    std::string cle;
    std::string valeur;
    Rect rect{};
    long debut = 0;
    long longueur = 0;
};

// A readable line for an event (test logs, the recording peer).
std::string DecrisEvenement(const EvenementPair& e);

}  // namespace plat::ui
