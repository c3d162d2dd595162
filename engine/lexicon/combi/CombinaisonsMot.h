#pragma once
// The combinations of one word as the dictionaries' combinations work asks
// for them, under that work's names. Each is a thin call over the data's
// own lookup (DonneesCombi) or the records' texts (TexteCombi.h): the work
// and the engine share one implementation.

#include <string>

#include "base/text/UniChaine.h"
#include "engine/lexicon/combi/Combi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/GroupesCombi.h"

class Analex;
class Mot;
class Tas;

namespace combi2 {

// One combination record as the work holds it; its number (monNoCombi)
// names it in a consultation state.
using FicheCombinaison = Combi;

// The number of combinations the data announces for the word; 0 for null
// data, a null word or a word the data does not know.
int DonneNbCombinaisons(const DonneesCombi* donnees, const Mot* mot);
// The word's combinations by sense, then by group, as prototypes with their
// variants (the map owns the records); the words the records need are built
// in `tas`, which must outlive the map. `plusGrande` receives the largest
// record score (0 when none). Null data or word: an empty map and 0.
void CalculeCombinaisons(const DonneesCombi* donnees, Analex* analex, ResultatCombisMot& carte, Tas* tas, Mot* mot,
                         float* plusGrande);

// The plain display text of a record, made once per record.
const UniChaine& DonneTexteCombinaison(FicheCombinaison& combi, Tas* tas, Mot* mot);
// The record's display text for its group, the one kept for sorting (remade
// when the group changes).
const UniChaine& PrepareTexteTri(FicheCombinaison& combi, Tas* tas, Mot* mot, const GroupeCombi& groupe);

// The headings of a sense row and of a group row: the label and the count
// in parentheses (8-bit Mac Roman, with the data's markup).
std::string DonneTexteSens(const SensCombi& sens);
std::string DonneTexteGroupe(const GroupeCombi& groupe);

// The other word of the record for that group (the word the group names
// beside the consulted one), built in `tas`; null when the record has none.
Mot* DonneAutreMot(FicheCombinaison& combi, Tas* tas, const GroupeCombi& groupe);
// Its written form; empty without one.
UniChaine DonneTexteAutreMot(FicheCombinaison& combi, Tas* tas, const GroupeCombi& groupe);

}  // namespace combi2
