#pragma once
// A chart of the spreadsheet program: designated as the chart of a chart
// object of the sheet (its name is then the chart object's), or as the
// application's active chart (its own name, from its last «Chart» on).
#include <string>

#include "connectors/office/RefExcel.h"

class RefGraphique : public RefExcel {
public:
    RefGraphique() = default;
    RefGraphique(const AEDesc* cible, AEDesc spec, bool dansObjet)
        : RefExcel(cible, std::move(spec)), estDansObjet(dansObjet)
    {}

    // The chart's name: the chart object's 'pnam', or the chart's own cut
    // by NomDepuisChart; `nom` is left as it is on error.
    void DonneNom(std::string& nom) const;
    // The part of a name from its last «Chart» on; the whole name when it
    // holds none.
    static std::string NomDepuisChart(const std::string& nom);

    bool estDansObjet = false;
};
