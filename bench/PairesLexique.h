#pragma once
// The fixture pairs of the condition benches: readings of hand-written
// categories, traits and genders filed in the lists of an analyser on the
// compiled lexicon (so that the searches of other and neighbouring readings
// run), and the measure of one condition on one pair with an analyser
// current (so that the weights and marks are written), skipped with an
// error when the lexicon is missing or the pair does not give the expected
// answer.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Analex.h"
#include "tests/engine/words/MotEssai.h"

struct PairesLexique {
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    std::deque<std::unique_ptr<Analex>> analyseurs;
    std::string erreur;

    // Opens the compiled lexicon; false, with the error written, without it.
    bool Ouvre()
    {
        if (!cellules_reference::OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "no compiled lexicon";
            return false;
        }
        return true;
    }
    // A lexical analyser ready for a sentence of two tokens (null, with the
    // error written, when it is not).
    Analex* NouvellePhrase()
    {
        analyseurs.push_back(std::make_unique<Analex>());
        Analex* a = analyseurs.back().get();
        if (!a->Initialise() || !a->PreparePhrase(nullptr, 2)) {
            erreur = "the analyser is not ready";
            return nullptr;
        }
        return a;
    }
    // A singular reading at the token, filed in the analyser's lists, and
    // its leaf.
    SArbre* Lu(Analex& analex, uint16_t categorie, std::vector<TraitLexie> traits, int32_t debut, uint16_t genre,
               const char* forme)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits));
        lexies.back().MetsAnalex(&analex);
        auto* m = new (&tas) MasquesEssai<Mot>();
        const auto n = static_cast<int32_t>(std::char_traits<char>::length(forme));
        m->Initialise(debut, debut + 1, forme, forme, n, 0, &lexies.back());
        m->MetsPoids(128);
        m->genre = genre;
        m->nombre = 1;
        analex.AjouteMotAuxListes(m);
        return new (&tas) SArbre(m, &tas);
    }
};

// The condition on (h, d), the candidate state reset before each call.
template <bool (*Condition)(SArbre*, SArbre*)>
void MesureCondition(benchmark::State& etat, const std::string& erreur, SArbre* h, SArbre* d, bool attendu)
{
    if (!erreur.empty()) {
        etat.SkipWithError(erreur.c_str());
        return;
    }
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* candidat = DonneCandidatCourant();
    candidat->Reinitialise();
    if (Condition(h, d) != attendu) {
        etat.SkipWithError("the pair does not give the expected answer");
        return;
    }
    for (auto _ : etat) {
        candidat->Reinitialise();
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(Condition(h, d));
    }
    etat.SetItemsProcessed(etat.iterations());
}
