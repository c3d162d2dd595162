// The analyser's calls into the lexical stage of its worker.

#include "engine/parse/Analyseur.h"
#include "engine/words/Analex.h"

uint8_t Analyseur::LanceEtapeLexicale()
{
    // The stage answers 0, or an engine error it caught; it feeds the chart
    // through the services the analyser installed.
    if (!monAnalex || maCellule == nullptr) return 0;
    return static_cast<uint8_t>(monAnalex->AnalysePhrase(maCellule));
}

uint8_t Analyseur::RecupereAutour(int jeton)
{
    return monAnalex ? static_cast<uint8_t>(monAnalex->RecupereAutour(jeton) != 0) : 0;
}

uint8_t Analyseur::AjouteReserve(int liste)
{
    if (!monAnalex) return 0;
    return liste == 0 ? monAnalex->AlimenteAnalyseurElimines() : monAnalex->AlimenteAnalyseurNiveau3();
}
