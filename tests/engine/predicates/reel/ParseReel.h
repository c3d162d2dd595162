#pragma once
// The parse of real sentences by the analyser with its rule table, on the
// retained readings of the lexical stage: whether each sentence got an
// analysis, how many got a complete one, and what the charts held (nodes,
// mark bits and weights, added up).

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "tests/engine/predicates/reel/FeuillesReel.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace parse_reel {

// Whether the analyser reported an analysis of the sentence.
class ControleurCompteur : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override { rapportee = true; }
    bool rapportee = false;
};

struct Compte {
    int analysees = 0;
    int completes = 0;
    long noeuds = 0;
    long marques = 0;
    long poids = 0;
    std::vector<bool> analysee;
};

}  // namespace parse_reel

class ParseReelEssai : public essai_reel::PhraseReelEssai {
protected:
    parse_reel::Compte Parse(const std::vector<std::string>& phrases)
    {
        parse_reel::Compte compte;
        Analyseur analyseur;
        Analyseur::Courant courant(&analyseur);
        for (const std::string& phrase : phrases) {
            Analyse(phrase.c_str());
            const int jetons = cellule->monNbJetons;
            bool analysee = false;
            if (jetons > 0 && jetons < Analyseur::kNbPositions) {
                parse_reel::ControleurCompteur controleur;
                EXPECT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), jetons));
                feuilles_reel::AjouteFeuillesRetenues(analyseur, *analex, jetons);
                analyseur.Analyse();
                analyseur.ChoisitAnalyse();
                compte.noeuds += analyseur.DonneNbNoeuds();
                for (int j = 0; j < jetons; ++j) {
                    Liste* l = analyseur.DonneDebuts(j);
                    for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
                        SArbre* n = static_cast<SArbre*>(c->donnee);
                        compte.marques += std::popcount(n->DonneMarques()) + std::popcount(n->DonneMarquesEtat());
                        compte.poids += n->DonnePoids();
                    }
                }
                Liste* completes = analyseur.DonneAnalysesCompletes();
                if (completes != nullptr && completes->Grandeur > 0) ++compte.completes;
                analysee = controleur.rapportee;
                analyseur.TerminePhrase();
            }
            compte.analysees += analysee ? 1 : 0;
            compte.analysee.push_back(analysee);
        }
        return compte;
    }
};
