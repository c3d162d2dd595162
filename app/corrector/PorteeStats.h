#pragma once
// The statistics scope of one shown sentence: takes the sentence's
// statistics when made and, when still armed at its end, adds the
// difference to the text's totals. Disarmed, it changes nothing.

#include <cstdint>

#include "app/corrector/sStats.h"
#include "base/containers/IterListe.h"

class Affichage;
class CtrlCorrecteur;

class PorteeStats {
public:
    PorteeStats(CtrlCorrecteur* ctrl, Affichage* affichage, const IterListe& curseur, std::int32_t rafraichis);
    ~PorteeStats();
    PorteeStats(const PorteeStats&) = delete;
    PorteeStats& operator=(const PorteeStats&) = delete;

    CtrlCorrecteur* monCtrl;
    bool estArme = true;
    sStats mesStatsAvant;
    Affichage* monAffichage;
    IterListe monCurseur;
    std::int32_t monRafraichis;
};
