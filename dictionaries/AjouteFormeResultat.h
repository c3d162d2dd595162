#pragma once
// Adding a found record to a search's results. A gentilé (category 67) is
// added twice: as a noun (category 45, its form as stored, capitalised in
// the lexicon) and as an adjective (category 51, its form lowered).

#include "base/io/InfoPourFormeDico.h"
#include "base/text/ListePriorite.h"
#include "base/text/ListeT.h"
#include "dictionaries/CompareInfoPourFormeDico.h"

namespace bdx {

using ListeInfoPourFormeDico = ListeT<InfoPourFormeDico, 2, 1, unsigned long>;
using ListePrioriteFormes = ListePriorite<InfoPourFormeDico, CompareInfoPourFormeDico>;

// Appends the record (both readings of a gentilé) to the list.
void AjouteFormeResultat(ListeInfoPourFormeDico& liste, const InfoPourFormeDico& info);
// Inserts the record (both readings of a gentilé) in the list that keeps the
// n records that rank first.
void AjouteFormeResultat(ListePrioriteFormes& liste, const InfoPourFormeDico& info, unsigned long n);
// Empties the bounded list into the list, best first (the list is emptied
// first).
void VideDansListe(ListePrioriteFormes& source, ListeInfoPourFormeDico& destination);

}  // namespace bdx
