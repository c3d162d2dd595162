#pragma once
// The answers of the predicate library to the lexical stage, besides the
// analyser's own: the checks of each token position before parsing and the
// tests of the prepositional locutions 12 and 14, and the variant readings
// of confusable verb forms. Installed by
// InstallePredicats in the place of the analyser's object.

#include "engine/parse/ServicesEtapesAnalyseur.h"

class ServicesEtapesPredicats : public ServicesEtapesAnalyseur {
public:
    void VerifieMotLocalement(Analex& analex, int32_t jeton) override;
    // The variant readings of confusable verb forms.
    void VerifieParticipes(Analex& analex) override;
    bool EstPreposition5(Mot* mot) override;
    bool EstPreposition6SansValeur529(Mot* mot) override;
    bool EstGuillemetSansMarque303(Mot* mot) override;
};

// Installs one process-wide object (the analyser's start-up keeps it).
void InstalleServicesEtapesPredicats();
