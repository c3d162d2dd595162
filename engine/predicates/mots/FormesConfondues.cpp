/*
 * Two of these tests depend on what stands before the word, so they recurse leftwards: Memorise
 * calls a Calcule function, which searches the previous readings with a Rappel callback, which
 * enters Memorise again. The memo travels through the search as its untyped argument, and each
 * test has its own map in it. The keys are addresses of readings, so a memo must not outlive the
 * readings it was filled from.
 */
#include "engine/predicates/mots/FormesConfondues.h"

#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

using Reponses = std::unordered_map<const Mot*, bool>;

// The answer of the test for the word, kept in the memo. A reading asked
// again while its own answer is computed is taken as failing: a search never
// comes back to the reading it left.
template <bool (*Calcul)(const Mot*, MemoFormesConfondues&)>
bool Memorise(const Mot* mot, MemoFormesConfondues& memo, Reponses& reponses)
{
    // Null stops here, which lets both Calcule functions use the word without a test.
    if (mot == nullptr) return false;
    const auto it = reponses.find(mot);
    if (it != reponses.end()) return it->second;
    // This provisional answer ends any cycle; it must be stored before Calcul runs, and the line
    // after the call replaces it.
    reponses[mot] = false;
    const bool r = Calcul(mot, memo);
    reponses[mot] = r;
    return r;
}

bool CalculeImperatif(const Mot* mot, MemoFormesConfondues& memo);
bool CalculeSujet(const Mot* mot, MemoFormesConfondues& memo);

bool RappelImperatif(Mot* candidat, void* memo)
{
    auto& m = *static_cast<MemoFormesConfondues*>(memo);
    return Memorise<&CalculeImperatif>(candidat, m, m.imperatifs);
}

bool RappelSujet(Mot* candidat, void* memo)
{
    auto& m = *static_cast<MemoFormesConfondues*>(memo);
    return Memorise<&CalculeSujet>(candidat, m, m.sujets);
}

bool CalculeImperatif(const Mot* mot, MemoFormesConfondues& memo)
{
    if (mot->EstVerbe() && (mot->DonneModes() & 8) != 0 && mot->DonneNombre() == 2 && mot->DonnePersonnes() == 2)
        return true;
    return mot->EstLexie(365) && ChercheLecturePrecedenteAvec(mot, &RappelImperatif, &memo, false) != nullptr;
}

bool CalculeSujet(const Mot* mot, MemoFormesConfondues& memo)
{
    if (mot->EstLexie(lexie::vousSujet)) return true;
    // Lexeme 1123 settles the answer by the category before it and never continues the chain.
    if (mot->EstLexie(1123))
        return ChercheLecturePrecedente(mot, &Rappel<&EstCategorie157Ou164Ou168>, false) != nullptr;
    // A relay passes on the answer of what precedes it. With lexeme 366, then lexie::ne, then a
    // pronoun, asking the pronoun goes back to 366, and all three are stored as true. lexie::se
    // breaks the chain.
    const bool relais = (mot->EstCategorie108Ou146A150() && !mot->EstLexie(lexie::se)) || mot->EstLexie(lexie::ne) ||
                        mot->EstCategorie(128, false);
    return relais && ChercheLecturePrecedenteAvec(mot, &RappelSujet, &memo, false) != nullptr;
}

}  // namespace

bool EstSansCodeProvenance(const Mot* mot)
{
    return mot != nullptr && mot->DonneEcart() == 0;
}

bool EstImperatifPluriel2eOuLexie365AvecMemo(const Mot* mot, MemoFormesConfondues& memo)
{
    return Memorise<&CalculeImperatif>(mot, memo, memo.imperatifs);
}

bool EstImperatifPluriel2eOuLexie365(const Mot* mot)
{
    MemoFormesConfondues memo;
    return EstImperatifPluriel2eOuLexie365AvecMemo(mot, memo);
}

bool EstSujetDeuxiemePersonnePlurielAvecMemo(const Mot* mot, MemoFormesConfondues& memo)
{
    return Memorise<&CalculeSujet>(mot, memo, memo.sujets);
}

bool EstSujetDeuxiemePersonnePluriel(const Mot* mot)
{
    MemoFormesConfondues memo;
    return EstSujetDeuxiemePersonnePlurielAvecMemo(mot, memo);
}

bool EstAuxiliaireOuListeLexie255(const Mot* mot, const Mot* autre)
{
    if (mot == nullptr) return false;
    // The excepted capitalised form is not refused here: it falls through and can still pass by
    // trait 255.
    if (mot->EstCategorie(206, false) &&
        !(mot->EstLexie(lexie::etre) && mot->FormeCommenceParMajuscule() && MotEstIndicatifPresent3eSingulier(mot)))
        return true;
    if (mot->EstCategorie(207, false) && mot->EstLexie(lexie::avoir)) return true;
    return autre != nullptr && mot->TraitContientLexieDe(autre, 255);
}
