#pragma once
// A real sentence analysed by the lexical stage on the compiled lexicon, for
// the benchmarks that run word tests or lexical steps on its readings.

#include <memory>
#include <string>
#include <vector>

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "settings/_Reglages.h"

// A real sentence analysed by the lexical stage on the compiled lexicon;
// its readings stay in the analyser's lists while the benchmarks run.
struct PhraseReelle {
    std::unique_ptr<Analex> analex;
    std::unique_ptr<CellulePhrase> cellule;
    _Reglages reglages;
    std::string erreur;

    explicit PhraseReelle(const char* texte)
    {
        if (!cellules_reference::OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "no compiled lexicon";
            return;
        }
        analex = std::make_unique<Analex>();
        if (!analex->Initialise()) {
            erreur = "the analyser is not ready";
            return;
        }
        MetsReglagesParDefaut(reglages);
        analex->MetsReglages(&reglages);
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        analex->AnalysePhrase(cellule.get());
    }
    // The retained readings that start at the token.
    std::vector<Mot*> Lectures(int jeton) const
    {
        std::vector<Mot*> mots;
        Liste* l = analex->DonneMotsParDebut(jeton);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            if (static_cast<Mot*>(c->donnee)->EstRetenu()) mots.push_back(static_cast<Mot*>(c->donnee));
        return mots;
    }
    // The retained readings of the first `nbJetons` tokens, token by token.
    std::vector<Mot*> LecturesJusquA(int nbJetons) const
    {
        std::vector<Mot*> mots;
        for (int j = 0; j < nbJetons; ++j)
            for (Mot* m : Lectures(j)) mots.push_back(m);
        return mots;
    }
};
