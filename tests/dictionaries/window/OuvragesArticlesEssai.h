#pragma once
// The works of the controller tests, made in the order the set of works of
// the dictionaries window makes them: the side-pane pair (definitions, then
// locutions borrowing their generator), the listed definitions and
// locutions, the synonyms and antonyms, and the list works.

#include <vector>

#include "dictionaries/window/CtrlAnagrammes.h"
#include "dictionaries/window/CtrlAnalogies.h"
#include "dictionaries/window/CtrlAntonymes.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/CtrlFamille.h"
#include "dictionaries/window/CtrlJokers.h"
#include "dictionaries/window/CtrlOuvrages.h"
#include "dictionaries/window/CtrlSynonymes.h"

namespace ouvrages_essai {

class OuvragesArticles : public CtrlOuvrages {
public:
    explicit OuvragesArticles(IFenOuvrages* fen) : CtrlOuvrages(fen, nullptr)
    {
        panneau = new CtrlDefinitionsLocutions(this, TexoDefs::kDefinitions, nullptr);
        panneau->MetsSecondaire(true);
        panneauLocutions = new CtrlDefinitionsLocutions(this, panneau, TexoDefs::kLocutions, nullptr);
        panneauLocutions->MetsSecondaire(true);
        definitions = new CtrlDefinitionsLocutions(this, TexoDefs::kDefinitions, panneau);
        locutions = new CtrlDefinitionsLocutions(this, definitions, TexoDefs::kLocutions, panneau);
        synonymes = new CtrlSynonymes(this, panneau);
        antonymes = new CtrlAntonymes(this, panneau);
        anagrammes = new CtrlAnagrammes(this, panneau);
        jokers = new CtrlJokers(this, panneau);
        analogies = new CtrlAnalogies(this, panneau, panneauLocutions);
        famille = new CtrlFamille(this, panneau);
        for (CtrlDictionnaires* c :
             std::vector<CtrlDictionnaires*>{panneau, panneauLocutions, definitions, locutions, synonymes, antonymes,
                                             famille, analogies, anagrammes, jokers})
            AjouteOuvrage(c);
    }
    // Makes the work of that type active without archiving.
    void Active(CtrlDictionnaires* ctrl) { monOuvrageActif = ctrl; }

    CtrlDefinitionsLocutions* panneau;
    CtrlDefinitionsLocutions* panneauLocutions;
    CtrlDefinitionsLocutions* definitions;
    CtrlDefinitionsLocutions* locutions;
    CtrlSynonymes* synonymes;
    CtrlAntonymes* antonymes;
    CtrlAnagrammes* anagrammes;
    CtrlJokers* jokers;
    CtrlAnalogies* analogies;
    CtrlFamille* famille;
};

}  // namespace ouvrages_essai
