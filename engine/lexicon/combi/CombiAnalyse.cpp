/*
 * Copies a weighed word pair into a pool and rescales its score, always from scoreBrut so that
 * successive factors do not accumulate.
 */
#include "engine/lexicon/combi/CombiAnalyse.h"

#include <cstring>

#include "base/containers/Tas.h"

namespace combi2 {

CombiAnalyse::CombiAnalyse(const CombiAnalyse& s, Tas* tas)
    : ObjetSysto(),
      identifiant1(s.identifiant1),
      identifiant2(s.identifiant2),
      debut1(s.debut1),
      fin1(s.fin1),
      debut2(s.debut2),
      fin2(s.fin2),
      marqueur1(s.marqueur1),
      marqueur2(s.marqueur2),
      categorie1(s.categorie1),
      categorie2(s.categorie2),
      lexie1(s.lexie1),
      lexie2(s.lexie2),
      valeur1(s.valeur1),
      valeur2(s.valeur2),
      fonction(s.fonction),
      score(s.score),
      scoreBrut(s.scoreBrut),
      drapeaux(s.drapeaux)
{
    // A null linking word is read as an empty text, so the copy always goes through the pool.
    const char* p = s.preposition ? s.preposition : "";
    preposition = tas->CopieChaine(p, std::strlen(p));
}

CombiAnalyse::~CombiAnalyse() = default;

bool CombiAnalyse::AjusteScore(float facteur, bool seulementHausse)
{
    float n = facteur * scoreBrut;
    // With scoreBrut 50, factor 0.6 gives 30, which becomes 0; a stored 20 with factor 1 stays 20.
    if (facteur != 1.0f && n < 32.0f) n = 0.0f;
    if (n > score || (!seulementHausse && n < score)) {
        score = n;
        return true;
    }
    return false;
}

}  // namespace combi2
