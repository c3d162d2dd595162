/*
 * Each test here turns away a null word first, then reads fields of the reading itself and, where
 * those do not settle it, searches the readings around it through a member wrapped in Rappel.
 * Nothing is stored between calls. The two-reading tests compare one reading with another that a
 * search proposes.
 */
#include "engine/predicates/mots/DerivesEtRelations.h"

#include "engine/lexicon/Lexie.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

// The dictionary entry of a reading (Mot::DonneEntreeLexie): its lexeme
// record, or the record's address with its dictionary and lexeme number.
bool MemeEntreeLexie(const Mot* a, const Mot* b)
{
    const Lexie* la = a->DonneLexieLecture();
    const Lexie* lb = b->DonneLexieLecture();
    if (la == nullptr || lb == nullptr) return false;
    if (la == lb) return true;
    // Address and lexeme number identify an entry only inside one dictionary, so equal pairs from
    // two dictionaries stay different.
    return la->DonneAdresse() == lb->DonneAdresse() && la->DonneNoLexie() == lb->DonneNoLexie() &&
           a->DonneDico() == b->DonneDico();
}

}  // namespace

bool AutreLectureMemeSourceEtCategorie(const Mot* autre, const Mot* mot)
{
    return autre != nullptr && mot != nullptr && MemeEntreeLexie(autre, mot) &&
           autre->DonneCategorie() == mot->DonneCategorie();
}

bool AutreLectureFinitApres(const Mot* autre, const Mot* mot)
{
    return autre != nullptr && mot != nullptr && autre->DonneFin() > mot->DonneFin();
}

bool MotEstLexie185Personne1PlurielPresentSansPronom(const Mot* mot)
{
    if (mot == nullptr || !mot->EstLexie(lexie::etre) || mot->DonnePersonnes() != 1 || mot->DonneNombre() != 2 ||
        mot->DonneModes() != 1 || mot->DonneTemps() != 1)
        return false;
    if (ChercheLecturePrecedente(mot, &Rappel<&MotEstLexie249Ou882Ou250>, false) != nullptr) return false;
    // The second search starts from the pronoun, not from the word. A reading that passes
    // MotEstLexie249Ou882Ou250 therefore refuses the word whether it stands before the word or
    // before that pronoun.
    const Mot* pronom = ChercheLecturePrecedente(mot, &Rappel<&MotEstPronomPersonnelOuCategorie108>, false);
    return pronom == nullptr || ChercheLecturePrecedente(pronom, &Rappel<&MotEstLexie249Ou882Ou250>, false) == nullptr;
}

bool MotEstNombreValeur5MarqueAccord1(const Mot* mot)
{
    // The agreement bit is asked of category 71 alone; another numeral of value 5 passes without
    // it.
    return mot != nullptr && MotEstNumeralCardinalOuNombre71(mot) && mot->DonneValeurNombre() == 5 &&
           (!mot->EstCategorie(71, false) || mot->AEtatBit1());
}

bool MotSorteJeton2AvecLectureAdjectif(const Mot* mot)
{
    return mot != nullptr && mot->DonneRang() == 2 &&
           ChercheAutreLectureSelon(mot, &Rappel<&MotEstAdjectifFrequentHorsSorte>, false) != nullptr;
}
