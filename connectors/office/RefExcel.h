#pragma once
// A reference to an object of the spreadsheet program: the target address
// of its process (owned by the link, which outlives its references) and
// the object's specifier. Each request builds its specifier, sends one
// event and reads the reply; every failure answers the stated default and
// nothing escapes, unless said.
#include <string>

#include "connectors/core/StAEDescriptor.h"

class RefGraphique;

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

    // Of a sheet: its kind ('1755'): 1 to 5 (kFeuilleDeCalcul a
    // worksheet), 0 for any other answer or an error.
    static constexpr int kFeuilleDeCalcul = 5;
    int DonneSorteFeuille() const;

    // Of a shape: its type ('2361') is one of the three that hold text; its
    // name ('pnam'; a missing value is empty); its visibility ('pvis';
    // errors escape); its text ('XtCt' of every character of its 'X293',
    // Mac Roman; errors escape).
    bool EstFormeTexte() const;
    void DonneNom(std::string& nom) const;
    bool EstVisible() const;
    bool LisTexteForme(std::string& texte) const;

    // Of a sheet: the number of its chart objects ('X221'); the chart of
    // chart object n or of the one of that name (their 'X119'; the latter
    // true when it exists); the chart object of that name shown
    // ('sTBL'/'1613' of its '1989', not waiting).
    long CompteGraphiques() const;
    void DesigneGraphique(long n, RefGraphique& graphique) const;
    bool DesigneGraphiqueNomme(const std::string& nom, RefGraphique& graphique) const;
    void MontreGraphique(const std::string& nom) const;

    // Of a chart: its title ('1108' of its 'X256'; only a Unicode text
    // counts, read as Mac Roman; true when not empty); the title written
    // (not waiting) and read back: true when it reads as written.
    bool LisTitreGraphique(std::string& titre) const;
    bool EcrisTitreGraphique(const std::string& titre) const;
    // Of a chart: its axis of type 1, 2 or 3 (any other is 3) and group 1
    // or 2 (any other is 1), asked of the program ('sCRT'/'XGAx') and taken
    // inside this chart; true when it exists, false on any error.
    bool DesigneAxe(int type, int groupe, RefExcel& axe) const;
    // Of an axis: its title ('1108' of its 'X257'), as the chart's.
    bool LisTitreAxe(std::string& titre) const;
    bool EcrisTitreAxe(const std::string& titre) const;

    // The Mac Roman bytes of a text answered (any text type); empty when it
    // is none or does not decode. Never throws.
    static std::string OctetsTexte(const AEDesc& desc);

private:
    const AEDesc* maCible = nullptr;
    AEDesc monSpec;
};
