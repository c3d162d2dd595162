#include "engine/rules/BaseRegles.h"

#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"

void InstalleBaseRegles()
{
    InstalleReglesBinaires(DonneReglesBinairesGenerees());
    InitialiseReglesPhrase();
    if (DonneListesReglesParPaire() != nullptr) ConstruisListesReglesParPaire();
}
