/*
 * Moves keyboard focus to the tree when the pane appears, provided the tree is set and in a
 * window.
 */
#include "app/corrector/window/PanneauArborescence.h"

#include "app/corrector/window/ArborescenceDesPrismes.h"
#include "platform/ui/Fenetre.h"

void PanneauArborescence::panneauEstAffichay()
{
    if (monArborescence == nullptr) return;
    if (plat::ui::Fenetre* f = monArborescence->FenetreDeVue(); f != nullptr)
        f->PrendsPremierRepondeur(monArborescence);
}
