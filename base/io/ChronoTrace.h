#pragma once
// A scope timer: on destruction it writes its label, " : " and the seconds
// elapsed since its construction, then a line end, to standard error.

#include "base/text/UniChaine.h"

class ChronoTrace {
public:
    explicit ChronoTrace(const UniChaine& libelle);
    ~ChronoTrace();

    ChronoTrace(const ChronoTrace&) = delete;
    ChronoTrace& operator=(const ChronoTrace&) = delete;

private:
    UniChaine monLibelle;
    double monDebut;  // absolute time, seconds
};
