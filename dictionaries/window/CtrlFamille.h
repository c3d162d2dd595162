#pragma once
// The word-family work: the words built on the same root as the consulted
// word, one list a family, from the query interface's word families.
// Selecting a line shows its definition in the side pane.

#include <cstdint>
#include <memory>
#include <vector>

#include "dictionaries/window/CtrlDictionnaires.h"

class CtrlFamille : public CtrlDictionnaires {
public:
    CtrlFamille(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions);
    ~CtrlFamille() override;

    UniChaine DonneTitreResultats(std::int32_t nb) override;
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    bool CalculeResultats() override;
    // The number of words of the word's families.
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    void ChangeSelection(const Fiche* ligne, const UniChaine& texte) override;
    // A copy of the selected line's record, its engine word cleared.
    Fiche* DonneMotResultatSelectionne() override;
    // The first family (null for none); every family below.
    const ListeResultats* DonneListeResultats() override;
    const std::vector<ListeResultats*>* DonneListesResultats() override;
    EtatAbstrait* CreeEtat() override;

protected:
    void VideFamilles();

    std::vector<ListeResultats*> mesFamilles;
    std::unique_ptr<Fiche> monMotSelectionne;
};
