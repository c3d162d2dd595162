#pragma once
// A real sentence analysed on the compiled lexicon with the rules' services
// installed, whose readings the rule benchmarks take as the leaves of the
// trees they build by hand.

#include <cstdint>
#include <memory>

#include "base/containers/Tas.h"
#include "bench/PhraseReelle.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Mot.h"

struct FeuillesPhraseReelle {
    std::unique_ptr<PhraseReelle> phrase;
    Tas tas{1 << 16, 1 << 16};

    explicit FeuillesPhraseReelle(const char* texte)
    {
        InstallePredicats();
        InstalleServicesRegles();
        phrase = std::make_unique<PhraseReelle>(texte);
    }
    // A leaf of the reading of that form and category (null without one).
    SArbre* Feuille(const char* forme, uint16_t categorie, int jetons = 16)
    {
        if (!phrase->erreur.empty()) return nullptr;
        for (Mot* m : phrase->LecturesJusquA(jetons))
            if (m->EstForme(forme) && m->DonneCategorie() == categorie) return new (&tas) SArbre(m, &tas);
        return nullptr;
    }
};
