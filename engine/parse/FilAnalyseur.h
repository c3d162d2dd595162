#pragma once
// The base of an analysis worker thread: its kind tag (1035) tells
// DonneAnalyseurCourant that the thread owns an analyser, which the worker
// makes, initialises on its own thread and keeps here.

#include "base/threads/DFil.h"

class Analyseur;

class FilAnalyseur : public bdx::DFil {
public:
    static constexpr int kIdentifiant = 1035;

    FilAnalyseur() : bdx::DFil(kIdentifiant) {}

    Analyseur* DonneAnalyseur() const { return monAnalyseur; }

protected:
    // Set by the worker's body on its own thread; the worker owns it.
    Analyseur* monAnalyseur = nullptr;
};
