#pragma once
// The values of a block of the spreadsheet's cells, as either generation of
// the spreadsheet answers them:
// - the object model's list of rows, each a list of the row's values (the
//   column count is row 1's length); only a Unicode text is a value, read
//   as Mac Roman (a number, a date, a missing cell is none);
// - the add-in's «DonneValeurs» reply: the row count in decimal, a space,
//   the column count, then for each row the character 7 followed, for each
//   column, by the character 8 and the cell's text.
//
// The reply is the spreadsheet's own bytes: counts of more than 9 digits,
// more than kRangeesMax rows or kColonnesMax columns give no values; a
// reply that holds fewer rows than it announces gives the rows it holds;
// a row that holds fewer cells than announced gives its missing cells as
// none. A value never runs past its row.
#include <cstddef>
#include <string>
#include <vector>

#include "connectors/core/StAEDescriptor.h"

class RefExcel;

class ValeursExcel {
public:
    static constexpr int kRangeesMax = 65536;
    static constexpr int kColonnesMax = 256;

    // Reads the values of a range in the link's generation: the object
    // model's property 'DPVu' as a list, or the add-in's «DonneValeurs» of
    // the range's address (its name when it was designated by its
    // address). The rows and columns read; 0 and 0 on error.
    int Lis(const RefExcel& plage);
    // Takes the add-in's reply; false (no values) when it has no counts.
    bool LisReponse(std::string reponse);
    // Takes the object model's reply; false (no values) when it is not a
    // list.
    bool LisListe(const AEDesc& liste);

    int Rangees() const { return mesRangees; }
    int Colonnes() const { return mesColonnes; }

    // The value of row i, column j (from 1), Mac Roman; false when the cell
    // lies outside the block, is not a text or is empty.
    bool DonneValeur(int i, int j, std::string& valeur) const;

private:
    void Vide();

    std::string monTexte;
    std::vector<std::size_t> mesDebutsRangees;
    // The bounds of the cells the reply holds, row after row (at most the
    // column count a row), and where each row's begin among them.
    std::vector<std::size_t> mesDebutsCellules;
    std::vector<std::size_t> mesFinsCellules;
    std::vector<std::size_t> mesPremieresCellules;
    AEDesc maListe;
    bool estListe = false;
    int mesRangees = 0;
    int mesColonnes = 0;
};
