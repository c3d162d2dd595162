#pragma once
// The benches of the whole engine: the same 400 Debian Reference sentences
// on every run, spread over the text, with the engine started on the
// compiled lexicon, once per process; `erreur` says why there are none.

#include <string>
#include <vector>

#include "app/shell/DemarrageMoteur.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"

namespace phrases_moteur {

struct Phrases {
    std::vector<std::string> phrases;
    std::string erreur;
    Phrases()
    {
        cellules_reference::Banc& banc = cellules_reference::DonneBanc();
        if (!banc.erreur.empty()) {
            erreur = banc.erreur;
            return;
        }
        DemarreMoteur(phrases_reference::DossierDonnees());
        phrases = cellules_reference::TextesRepartis(banc, 400);
    }
};

inline const Phrases& DonnePhrases()
{
    static const Phrases phrases;
    return phrases;
}

}  // namespace phrases_moteur
