#pragma once
// The state of the encyclopedia work: the page's address is the first of
// the article state's free texts; monTexte carries the menu label and
// maPositionDefilement the scroll position.

#include "dictionaries/window/EtatOuvrageHTML.h"

class EtatWikipedia : public EtatOuvrageHTML {
public:
    explicit EtatWikipedia(const UniChaine& adresse)
    {
        monTypeDictionnaire = TexoDefs::kWikipedia;
        mesTextes[0] = adresse;
    }
    ~EtatWikipedia() override = default;

    const UniChaine& DonneAdresse() const { return mesTextes[0]; }
};
