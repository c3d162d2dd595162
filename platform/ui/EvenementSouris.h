#pragma once
// A mouse event of the model: what happened, where (in the receiving view's
// bounds), the click count and the modifiers held (ModificateurClavier).

#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {

struct EvenementSouris {
    enum Genre {
        Enfoncee,        // the left button went down
        Relachee,        // the left button went up
        Deplacee,        // the pointer moved over the view (button up or down)
        Sortie,          // the pointer left the view
        MenuContextuel,  // the right button, or Control with the left one
    };
    Genre genre = Enfoncee;
    Point point{};
    int nbClics = 1;
    unsigned modificateurs = 0;
    bool AvecMajuscule() const { return (modificateurs & kModMajuscule) != 0; }
    bool AvecOption() const { return (modificateurs & kModOption) != 0; }
};

}  // namespace plat::ui
