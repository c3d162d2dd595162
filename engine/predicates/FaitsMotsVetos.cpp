#include "engine/predicates/FaitsMotsVetos.h"

#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableLexiesConnues.h"

namespace faits_vetos {

uint32_t CalculeFaits(const Mot* mot)
{
    // Every fact is read from the word's lexeme entry (its traits, its
    // number) and its category: none from the word's state.
    uint32_t faits = 0;
    if (mot->DonneCategorie() == 45 && mot->ATrait(1197)) faits |= kNom1197;
    if (mot->ATrait(1417)) faits |= kTrait1417;
    if (mot->ATrait(974)) faits |= kTrait974;
    if (mot->EstLexie(lexie::yPronom) || mot->EstLexie(lexie::ySujet)) faits |= kLexieY;
    const int32_t* connues = DonneTableLexiesConnues();
    if (connues == nullptr || mot->DonneNoLexie() == connues[469] || mot->DonneNoLexie() == connues[467])
        faits |= kLexie469Ou467;
    if (mot->EstLexie(lexie::la)) faits |= kLexieLa;
    if (mot->ATrait(1212)) faits |= kTrait1212;
    if (mot->ATrait(2165) || mot->ATrait(2658)) faits |= kTrait2165Ou2658;
    return faits;
}

uint32_t CalculeEtGardeFaits(MemoFaitsMots* memo, const Mot* mot)
{
    const uint32_t faits = CalculeFaits(mot);
    if (memo != nullptr) memo->Garde(mot, mot->DonneCategorie(), faits);
    return faits;
}

}  // namespace faits_vetos
