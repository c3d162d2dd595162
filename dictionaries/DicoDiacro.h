#pragma once
// The etymology data of the dictionary queries: one instance a process, made on
// first use from "Zaduzodu.02.psi" of the framework's resources folder, and
// empty when the file is not there (the readers of the etymologies come with
// the dictionary queries).

#include <cstdint>

#include "dictionaries/DonneesDicoBrutes.h"

class DicoDiacro : public DonneesDicoBrutes {
public:
    static constexpr const char* kNomFichier = "Zaduzodu.02.psi";

    // The instance, made on first call (thread-safe).
    static DicoDiacro& DonneInstance();
    // The name of a birth period of the words: 1 "Fonds primitif",
    // 2 "Emprunts", 4 "Créations", any other value an empty name (UTF-8).
    static const char* DonneNomPeriode(std::uint8_t periode);

private:
    explicit DicoDiacro(const std::string& dossier) : DonneesDicoBrutes(dossier, kNomFichier) {}
};
