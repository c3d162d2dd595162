/*
 * Stateless yes/no tests on one word, which they only read. The tests that call members on the
 * word check the pointer first, so null gives false and the left-to-right && order must stay. The
 * last two also build on shared predicates declared elsewhere.
 */
#include "engine/predicates/mots/CategoriesEtFormes.h"

#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

bool MotEstNombre70LongueurSuperieure1(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(70, false) && mot->DonneLongueur() > 1;
}

bool MotEstNombre71Sorte1a6(const Mot* mot)
{
    if (mot == nullptr || !mot->EstCategorie(71, false)) return false;
    const int64_t valeur = mot->DonneValeurNombre();
    // Both bounds are inclusive: 6 passes, while 0 and 7 fail.
    return valeur >= 1 && valeur <= 6;
}

bool MotEstNumeralCardinal69Valeur7(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(69, false) && mot->DonneValeurNombre() == 7;
}

bool MotEstNombre71Valeur7MarqueAccord1(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(71, false) && mot->DonneValeurNombre() == 7 && mot->AEtatBit1();
}

bool MotEstVerbeSorteJeton6Personne2Pluriel(const Mot* mot)
{
    // Persons are a mask, so 6 (2 + 4) passes, but the number must equal 2 exactly.
    return mot != nullptr && mot->EstCategorie(151, false) && mot->DonneRang() == 6 &&
           (mot->DonnePersonnes() & 2) != 0 && mot->DonneNombre() == 2;
}

bool MotEstParticipe205Accordable(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(205, false) && mot->EstParticipeAccordable(false);
}

bool MotEstNombreNonUnOuNombre71(const Mot* mot)
{
    if (mot == nullptr) return false;
    const bool nombre = mot->EstCategorie(69, false) || mot->EstCategorie(71, false) || mot->EstCategorie(76, false);
    // Failing here is not final: a category 71 word with value 1 still reaches the category 71
    // test below, while a category 69 word with value 1 does not pass it.
    if (nombre && !mot->EstLexie(lexie::unNombre) && mot->DonneValeurNombre() != 1) return true;
    return MotEstNombre71(mot);
}

bool MotEstVirguleOuSigneFermant(const Mot* mot)
{
    return MotEstVirgule(mot) || (MotEstParentheseCrochetOuAccolade(mot) && !MotEstOuvrant(mot));
}
