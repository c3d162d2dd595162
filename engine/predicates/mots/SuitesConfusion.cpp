/*
 * Answers three tests on a reading that may depend on the same test applied to a neighbouring
 * reading. A public test creates an empty answer map and enters Memorise, which runs the
 * calculation given as template argument. The calculation settles the answer from the reading
 * itself, or starts a neighbour search with RappelMemorise and the same map, so control comes back
 * to Memorise for the candidates. The map dies with the call, and nothing is carried to the next
 * one.
 */
#include "engine/predicates/mots/SuitesConfusion.h"

#include <unordered_map>

#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

// The answers of one call, by reading.
using Reponses = std::unordered_map<const Mot*, bool>;

template <bool (*Calcul)(const Mot*, Reponses&)>
bool Memorise(const Mot* mot, Reponses& reponses)
{
    if (mot == nullptr) return false;
    const auto it = reponses.find(mot);
    if (it != reponses.end()) return it->second;
    // A reading asked again while its own answer is computed is taken as
    // failing: a search never comes back to the reading it left.
    reponses[mot] = false;
    const bool r = Calcul(mot, reponses);
    // Stored by key again: the calculation may have added readings, and a rehash invalidates
    // iterators taken before it.
    reponses[mot] = r;
    return r;
}

// The search passes its argument back untyped, so it must be the address of the Reponses of the
// running call; another type would compile just as well.
template <bool (*Calcul)(const Mot*, Reponses&)>
bool RappelMemorise(Mot* candidat, void* argument)
{
    return Memorise<Calcul>(candidat, *static_cast<Reponses*>(argument));
}

bool EstIlMasculinSingulier(const Mot* m)
{
    return m->EstLexie(lexie::il) && m->DonneGenre() == 1 && m->DonneNombre() == 1;
}

bool EstEtreAuxiliaire(const Mot* m)
{
    return m->EstCategorie(206, false) && m->EstLexie(lexie::etre);
}

bool CalculeAux12(const Mot* mot, Reponses& reponses)
{
    // Failing here does not end the test, as the adverb rule below still applies. With number 2,
    // persons 4 and tense 4, both alternatives fail and the block is skipped.
    if (mot->EstLexie(lexie::aller) &&
        (mot->DonneNombre() == 1 || (mot->DonnePersonnes() == 4 && mot->DonneTemps() != 4))) {
        if (ChercheLecturePrecedente(mot, &Rappel<&EstIlMasculinSingulier>, false) != nullptr) return true;
        // The second search starts from the auxiliary, so «il» has to stand before «être» and not
        // before the word.
        const Mot* etre = ChercheLecturePrecedente(mot, &Rappel<&EstEtreAuxiliaire>, false);
        if (etre != nullptr && ChercheLecturePrecedente(etre, &Rappel<&EstIlMasculinSingulier>, false) != nullptr)
            return true;
    }
    // Steps back one adverb at a time until a reading passes by the «aller» rule; a reading that
    // is neither ends the run.
    return mot->EstCategorie(35, false) &&
           ChercheLecturePrecedenteAvec(mot, &RappelMemorise<&CalculeAux12>, &reponses, false) != nullptr;
}

bool CalculeAux84(const Mot* mot, Reponses& reponses)
{
    if (mot->ATrait(1114) || mot->ATraitSemantiqueQualifie(1862, 0) || mot->ATrait(246)) return true;
    if (mot->EstCategorie(51, false) &&
        ChercheLectureSuivanteAvec(mot, &RappelMemorise<&CalculeAux84>, &reponses, false) != nullptr)
        return true;
    for (uint16_t c : {69, 71, 73, 75, 74})
        if (mot->EstCategorie(c, false)) return true;
    return false;
}

bool CalculeAux95(const Mot* mot, Reponses& reponses)
{
    // Tested first, so this mark also stops a run of pronouns when a reading inside it carries it.
    if (mot->AMarqueB4()) return false;
    if (mot->EstLexie(lexie::tu) || mot->EstCategorie(150, false) || mot->EstCategorie(146, false) ||
        (mot->EstLexie(lexie::il) && mot->DonneGenre() == 1) || mot->EstLexie(lexie::on) || mot->EstLexie(lexie::lOn) ||
        (mot->EstCategorie(122, false) && mot->AEtatBit4()))
        return true;
    return mot->EstCategorie108Ou146A150() &&
           (mot->AEtatBit4() ||
            ChercheLecturePrecedenteAvec(mot, &RappelMemorise<&CalculeAux95>, &reponses, false) != nullptr);
}

}  // namespace

bool TesteConfusionAux12(const Mot* mot)
{
    Reponses reponses;
    return Memorise<&CalculeAux12>(mot, reponses);
}

bool TesteConfusionAux84(const Mot* mot)
{
    Reponses reponses;
    return Memorise<&CalculeAux84>(mot, reponses);
}

bool TesteConfusionAux95(const Mot* mot)
{
    Reponses reponses;
    return Memorise<&CalculeAux95>(mot, reponses);
}
