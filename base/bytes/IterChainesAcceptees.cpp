/*
 * Steps through a string list with a cursor kept between calls, asking the automaton compiler
 * about each entry until one is accepted.
 */
#include "base/bytes/IterChainesAcceptees.h"

#include "base/bytes/CAutomateDet.h"

IterChainesAcceptees::IterChainesAcceptees(const AutomateDeterministe& automate, CAutomateDet& compilateur, int etat,
                                           const char* const* chaines, bool jokers, bool pliage, bool separateurs)
    : monAutomate(automate),
      monCompilateur(compilateur),
      monEtat(etat),
      mesChaines(chaines),
      mesJokers(jokers),
      monPliage(pliage),
      mesSeparateurs(separateurs)
{}

bool IterChainesAcceptees::DonneSuivante(int& index)
{
    if (!mesChaines) return false;
    for (;;) {
        const char* chaine = mesChaines[maPosition];
        // Tested before the cursor moves, so calls after the end keep returning false.
        if (!chaine || chaine[0] == 'F') return false;
        // Advancing before the test skips rejected entries and lets the next call resume after an
        // accepted one.
        const int i = maPosition++;
        if (monCompilateur.AccepteChaine(monAutomate, monEtat, chaine, mesJokers, monPliage, mesSeparateurs)) {
            index = i;
            return true;
        }
    }
}
