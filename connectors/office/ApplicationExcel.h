#pragma once
// The spreadsheet program's application as a container: a pointer to the
// link's target address (the application itself is the "null" container).
#include "connectors/office/RefExcel.h"

class RefGraphique;

class ApplicationExcel {
public:
    explicit ApplicationExcel(const AEDesc* cible = nullptr) : maCible(cible) {}
    // Its selection (property 'sele'); true when it exists.
    bool DonneSelection(RefExcel& selection) const;
    // Its active chart (property '1105'); true when it exists.
    bool DesigneGraphiqueActif(RefGraphique& graphique) const;

private:
    const AEDesc* maCible;
};
