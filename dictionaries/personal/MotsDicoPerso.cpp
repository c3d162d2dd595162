/*
 * Lists the user words through the analyser's lexicon, then copies each engine word into a
 * standalone record.
 */
#include "dictionaries/personal/MotsDicoPerso.h"

#include "dictionaries/DicoUsagerDisque.h"
#include "engine/lexicon/Dico.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

std::vector<MotDicoUsager> LisMotsDicoPerso(Analex& analex, DicoUsagerDisque& dico, const LisChaqueMotPerso& chaque)
{
    std::vector<Mot*> trouves;
    // An analyser without a lexicon gives an empty result.
    if (analex.DonneDico() != nullptr) analex.DonneDico()->ListeDicoUsager("", -1, trouves);
    std::vector<MotDicoUsager> mots;
    mots.reserve(trouves.size());
    for (Mot* m : trouves) {
        MotDicoUsager mot;
        m->DonneLemmeAffichage(mot.maGraphie, static_cast<std::int32_t>(sizeof mot.maGraphie));
        dico.RempliMotDicoUsager(m, mot, m->DonneCategorie(), 3, 3, 4, MotDicoUsager::kModeleACalculer);
        if (chaque) chaque(*m, mot);
        // Cleared last, after the fill and the callback, so that neither can leave an engine
        // pointer in the returned record.
        mot.monMot = nullptr;
        mots.push_back(std::move(mot));
    }
    return mots;
}
