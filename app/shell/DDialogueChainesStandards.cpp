#include "app/shell/DDialogueChainesStandards.h"

#include <map>

const char* DDialogueChainesStandards::ChaineAvecBouton(unsigned int bouton)
{
    static const std::map<unsigned int, const char*> kTitres = {
        {1, "Ok"},         {2, "Annuler"},       {4, "Appliquer"},
        {8, "Fermer"},     {16, "Sauvegarder"},  {32, "Sauvegarder tout"},
        {64, "Aide"},      {128, "Oui"},         {256, "Oui à tous"},
        {512, "Non"},      {1024, "Non à tous"}, {2048, "Réessayer"},
        {4096, "Ignorer"},
    };
    auto it = kTitres.find(bouton);
    return it == kTitres.end() ? nullptr : it->second;
}
