/*
 * Answers questions about a single word reading, or about two readings compared by written form or
 * lexeme string, without looking at neighbouring words. Null words are turned away before the
 * direct calls, and the adjective tests apply their category and trait exclusions before comparing
 * strings.
 */
#include "engine/rules/predicates/TestsMotsRappels.h"

#include <cstdint>
#include <cstring>

#include "engine/predicates/mots/FormesMemeEcriture.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

// Both readings have a lexeme string and the strings are the same bytes.
bool MemeChaineLexie(const Mot* mot, const Mot* autre)
{
    const char* a = mot->DonneFormeLexie();
    const char* b = autre->DonneFormeLexie();
    // Two readings that both lack a string do not count as equal, and strcmp needs both pointers
    // to be real.
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

}  // namespace

bool MotEstCardinalDeValeur8Ou15(const Mot* mot)
{
    if (mot == nullptr || !(mot->EstCategorie(69, false) || mot->EstCategorie(71, false))) return false;
    const int64_t valeur = mot->DonneValeurNombre();
    return valeur == 8 || valeur == 15;
}

bool MotEstConjonction170OuPronomRelatif(const Mot* mot)
{
    return mot != nullptr && (mot->EstCategorie(170, false) || EstCategoriePronomRelatif(mot->DonneCategorie()));
}

bool MotAIndicateurLexie2(const Mot* mot)
{
    return mot != nullptr && mot->DonneOctetLexie2() != 0;
}

bool MotDeMemeFormeCompatible(const Mot* mot, const Mot* autre)
{
    return mot != nullptr && autre != nullptr && MotsDeMemeFormeCompatibles(mot, autre, 0, 0, 1, 1);
}

bool MotEstAdjectifMemeLemme(const Mot* mot, const Mot* autre)
{
    return mot != nullptr && autre != nullptr && MotEstAdjectifSansTrait1003(mot) && MemeChaineLexie(mot, autre);
}

bool MotEstAdjectifQualificatifMemeLemme(const Mot* mot, const Mot* autre)
{
    if (mot == nullptr || autre == nullptr || !mot->EstCategorie(51, false)) return false;
    if (MotATrait1223_1227OuValeur219Faible(mot)) return false;
    // One trait of the list is enough to refuse the word, even when the lexeme strings match.
    for (uint16_t trait : {990, 980, 985, 981, 986, 982, 983, 984, 1002, 1003})
        if (mot->ATrait(trait)) return false;
    return MemeChaineLexie(mot, autre);
}

bool MotEstAdjectifSansTrait1004NiValeur59(Mot* mot, void* argument)
{
    if (!MotEstAdjectifSansTrait1004(mot)) return false;
    // The argument serves as a switch: its presence is tested and what it points to is not read. A
    // null argument skips the search for the other lexeme.
    return argument == nullptr || !mot->ExisteLectureDeLexie(lexie::pour);
}
