#pragma once
// A period of a word's history: consecutive centuries attesting the same
// set of spellings, from its first century to its last (0 for a period of
// one century), its spellings in order of appearance, each with the
// attested text behind a normalised spelling, and its centuries with their
// quotations.

#include <vector>

#include "dictionaries/DicoHistorique.h"

struct FormePeriode {
    DicoHistorique::Forme forme;
    UniChaine graphieAttestee;
};

struct PeriodeHistorique {
    int monDebut = 0;
    int maFin = 0;
    std::vector<FormePeriode> mesFormes;
    std::vector<DicoHistorique::Siecle> mesSiecles;
};
