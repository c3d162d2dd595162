#pragma once
// The synonyms work: the synonyms article, with the hyponyms (relation 1)
// and the hyperonyms (relation 2) when the tab's boxes ask for them.

#include "dictionaries/window/CtrlSynonymesAntonymes.h"

class CtrlSynonymes : public CtrlSynonymesAntonymes {
public:
    CtrlSynonymes(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions);

    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    // The relations shown follow the two display flags.
    bool CalculeResultats() override;
    // The word's hyponyms and hyperonyms are noted.
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    // The display flags, the sense word, its number and the form to
    // highlight.
    EtatAbstrait* CreeEtat() override;
    void RestaureEtat(const EtatAbstrait* etat) override;
    // The synonyms proper, with the hyponyms and hyperonyms shown.
    void CompteTypes() override;

    // Set by the tab (monCalculRequis set when one changes).
    bool monAfficheHyponymes = true;
    bool monAfficheHyperonymes = true;
    // The word has hyponyms, hyperonyms (after each change of word).
    bool monAHyponymes = false;
    bool monAHyperonymes = false;
};
