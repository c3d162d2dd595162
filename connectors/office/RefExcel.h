#pragma once
// A reference to an object of the spreadsheet program: the target address
// of its process (owned by the link, which outlives its references) and
// the object's specifier. Each request builds its specifier, sends one
// event and reads the reply; every failure answers the stated default and
// nothing escapes, unless said.
#include <string>

#include "connectors/core/StAEDescriptor.h"

class RefExcel {
public:
    RefExcel() = default;
    RefExcel(const AEDesc* cible, AEDesc spec) : maCible(cible), monSpec(std::move(spec)) {}

    const AEDesc* Cible() const { return maCible; }
    const AEDesc& Spec() const { return monSpec; }
    bool EstLie() const { return maCible != nullptr; }

    // Of a workbook: its active sheet, designated by name without
    // container ('X128' named the name of its property '1107').
    void DesigneFeuilleActive(RefExcel& feuille) const;
    // Of a sheet: its used range (property '1756'); true when it exists.
    bool DesigneZoneUtilisee(RefExcel& zone) const;
    // Of a sheet: the range 'X117' named by its A1 address.
    void DesignePlage(const std::string& adresse, RefExcel& plage) const;
    // Of a range: its address with "$" ('sTBL'/'1515'); empty on error.
    std::string DonneAdresse() const;
    // The range's name when it was designated by its address, else empty.
    std::string DonneNomPlage() const;
    // Of a cell: it holds a formula ('1573'; false on error); its formula
    // ('1562', only a Unicode text counts, read as Mac Roman; true when not
    // empty); the formula written ('1562' as text, not waiting) and read
    // back: true when it reads as written.
    bool ContientFormule() const;
    bool LisFormule(std::string& formule) const;
    bool EcrisFormule(const std::string& formule) const;
    // Of the selection: more than one area ('1520' as a list); the whole
    // sheet selected ('XCcs' as a number is 2147483647; the object model
    // only, false otherwise and on error).
    bool ADesZonesMultiples() const;
    bool EstSelectionEntiere() const;
    // Selects the object (not waiting); errors ignored.
    void Selectionne() const;
    // Runs one of the add-in's macros with a number ('smXL'/'1186'), not
    // waiting for it.
    void ExecuteMacro(const char* nom, long n) const;

private:
    const AEDesc* maCible = nullptr;
    AEDesc monSpec;
};
