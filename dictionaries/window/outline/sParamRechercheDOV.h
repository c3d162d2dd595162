#pragma once
// The parameters and running state of one search through an outline's
// rows: by text in the first column (the find panel), by a matching
// function, or every data row (keyboard moves); forward or backward, with
// or without the wrap-around pass, which stops when it comes back to the
// row the search started from.

#include <cstdint>
#include <string>

class LigneDOV;
class DOutlineView;
class DOutlineViewDataSource;
struct ColonneDOV;

struct sParamRechercheDOV {
    using Fonction = bool (*)(LigneDOV& ligne, void* contexte);

    std::string chaine;
    Fonction fonction = nullptr;
    void* contexte = nullptr;
    bool direction = true;
    bool respecterCasse = false;
    bool boucle = false;
    // The find panel's type: 0 anywhere, 1 at the start of a word, 2 a
    // whole word, 3 the whole value.
    std::uint8_t typeRecherche = 0;
    bool troncageDefait = false;
    DOutlineView* outlineView = nullptr;
    DOutlineViewDataSource* dataSource = nullptr;
    const ColonneDOV* colonne = nullptr;
    LigneDOV* itemDepart = nullptr;
    bool departAtteint = false;
    bool secondPassage = false;
    bool arret = false;
    bool toutesLignes = false;
    bool inclureFermees = false;
};
