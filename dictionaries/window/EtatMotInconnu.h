#pragma once
// The state of the unknown-word work: the consulted text is the first of
// the article state's free texts, the results document the second.

#include "dictionaries/window/EtatOuvrageHTML.h"

class EtatMotInconnu : public EtatOuvrageHTML {
public:
    EtatMotInconnu(const UniChaine& texte, const UniChaine& document)
    {
        monTypeDictionnaire = TexoDefs::kMotInconnu;
        mesTextes[0] = texte;
        mesTextes[1] = document;
    }
    ~EtatMotInconnu() override = default;

    const UniChaine& DonneTexteConsulte() const { return mesTextes[0]; }
    const UniChaine& DonneDocument() const { return mesTextes[1]; }

    // The state shows the clipboard's results.
    bool estPressePapier = false;
};
