#pragma once
// A key event of the model: the key's characters ignoring the modifiers
// (a character, or the name of a function key) and the modifiers held.

#include <string>

namespace plat::ui {

enum ModificateurClavier : unsigned {
    kModMajuscule = 1u << 0,
    kModControle = 1u << 1,
    kModOption = 1u << 2,
    kModCommande = 1u << 3,
};

// The names of the function keys.
inline constexpr const char* kToucheHaut = "Up";
inline constexpr const char* kToucheBas = "Down";
inline constexpr const char* kToucheGauche = "Left";
inline constexpr const char* kToucheDroite = "Right";
inline constexpr const char* kToucheDebut = "Home";
inline constexpr const char* kToucheFin = "End";

struct EvenementClavier {
    std::string caracteres;
    unsigned modificateurs = 0;
    bool EstFlecheHautOuBas() const { return caracteres == kToucheHaut || caracteres == kToucheBas; }
    // Whether one of Shift, Control, Option and Command is held.
    bool AUnModificateur() const
    {
        return (modificateurs & (kModMajuscule | kModControle | kModOption | kModCommande)) != 0;
    }
};

}  // namespace plat::ui
