#include "app/corrector/window/PanneauDetails.h"

#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "platform/ui/Fenetre.h"

ValeursPreferences* PanneauDetails::ctrlPrefs() const
{
    return maFenCorrecteur != nullptr ? maFenCorrecteur->ctrlPrefs() : nullptr;
}

void PanneauDetails::panneauEstAffichay()
{
    if (plat::ui::Fenetre* f = FenetreDeVue(); f != nullptr) f->PrendsPremierRepondeur(this);
}
