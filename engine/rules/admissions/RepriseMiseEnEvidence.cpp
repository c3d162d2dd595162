#include "engine/rules/admissions/RepriseMiseEnEvidence.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

// The word categories of the neutral pronouns: «ce» (119), «c’» subject
// (122), «en» (146), «y» (150); «cela» is known by its lexeme.
bool EstPronomNeutre(const Mot* mot)
{
    const uint16_t c = mot->DonneCategorie();
    return c == 119 || c == 122 || c == 146 || c == 150 || mot->EstLexie(lexie::cela);
}

bool Definis(uint16_t a, uint16_t b)
{
    return (a == 1 || a == 2) && (b == 1 || b == 2);
}

// A comma, or the element's own detachment, between the element and the
// clause the pronoun belongs to.
bool EstMisAPart(SArbre* pronom, SArbre* detache)
{
    if (detache->EstDetache()) return true;
    if (detache->DonneDebut() < pronom->DonneDebut()) return detache->FinitParVirgule() || EstSuiviDeVirgule(detache);
    return EstPrecedeDeVirgule(detache);
}

}  // namespace

bool PronomReprendElementDetache(SArbre* pronom, SArbre* detache, uint16_t /*fonction*/)
{
    if (pronom == nullptr || detache == nullptr) return false;
    const Mot* mot = pronom->DonneNoyau();
    if (mot == nullptr || detache->DonneNoyau() == nullptr) return false;
    if (pronom->DonneDebut() >= detache->DonneDebut() && pronom->DonneFin() <= detache->DonneFin()) return false;
    if (!EstMisAPart(pronom, detache)) return false;
    const uint16_t personnesPronom = pronom->DonnePersonnes();
    // A noun group or a clause, without persons of its own, is of the
    // third person.
    const uint16_t personnesDetache = detache->DonnePersonnes() != 0 ? detache->DonnePersonnes() : 4;
    if (personnesPronom != 0 && (personnesPronom & personnesDetache) == 0) return false;
    if (EstPronomNeutre(mot)) return true;
    if (detache->EstVerbe()) return mot->EstLexie(lexie::lePronom);
    const uint16_t genre = pronom->DonneGenre();
    const uint16_t genreDetache = detache->DonneGenre();
    if (Definis(genre, genreDetache) && genre != genreDetache) return false;
    const uint16_t nombre = pronom->DonneNombre();
    const uint16_t nombreDetache = detache->DonneNombre();
    return !(Definis(nombre, nombreDetache) && nombre != nombreDetache);
}
