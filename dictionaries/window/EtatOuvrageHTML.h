#pragma once
// The state of a work that shows an article: four option flags whose
// meaning the derived class gives, the disclosure of the article view, the
// arrow positions of the view and free texts the derived classes name.

#include "dictionaries/window/EtatAbstrait.h"

class EtatOuvrageHTML : public EtatAbstrait {
public:
    static constexpr int kNbOptions = 4;
    static constexpr int kNbTextes = 3;

    EtatOuvrageHTML() = default;
    ~EtatOuvrageHTML() override = default;

    bool mesOptions[kNbOptions] = {false, false, false, false};
    // The disclosure button is closed.
    bool estDevoileurFerme = false;
    UniChaine monTexteArticle;
    // The arrow positions of the article view.
    UniChaine mesPositionsFleches;
    // Three texts the derived classes name.
    UniChaine mesTextes[kNbTextes];
    UniChaine monTexteSupplementaire;
};
