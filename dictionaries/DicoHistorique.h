#pragma once
// The word-history data of the dictionary queries: one instance a process, made on
// first use from "Zaduzodu.05.psi" of the framework's resources folder, and
// empty when the file is not there (the readers of the words' histories come with
// the dictionary queries).

#include "dictionaries/DonneesDicoBrutes.h"

class DicoHistorique : public DonneesDicoBrutes {
public:
    static constexpr const char* kNomFichier = "Zaduzodu.05.psi";

    // The instance, made on first call (thread-safe).
    static DicoHistorique& DonneInstance();

private:
    explicit DicoHistorique(const std::string& dossier) : DonneesDicoBrutes(dossier, kNomFichier) {}
};
