#pragma once
// The spreadsheet's connector. So far its "A1" address arithmetic: the text
// of a block of cells the connector designates, and the decoding of the
// addresses the spreadsheet answers (with "$" before the column letters
// and the row number) into row and column bounds.
//
// Bounds: rows 1 to kRangeesMax, columns 1 to kColonnesMax (one or two
// letters, A to IV), a row number of at most 9 digits; anything else is
// refused rather than wrapped into another cell.
#include <functional>
#include <string>

class TexteurExcelCtrl {
public:
    static constexpr int kRangeesMax = 65536;
    static constexpr int kColonnesMax = 256;

    // The address of the block: its first cell, then, when the rows or the
    // columns differ, ":" and its last cell; a cell is its column letters
    // and its row, without "$" (column 26 is Z, 27 AA, 256 IV). Empty when
    // a bound lies outside the sheet.
    static std::string ConstruisAdresse(int premiereRangee, int derniereRangee, int premiereColonne,
                                        int derniereColonne);

    // One cell "$C$R" (whatever follows a ":" is dropped): one or two
    // capital letters between the two "$", the row's digits after the
    // second and nothing else. False when a "$" is missing, a part is empty
    // or a bound lies outside the sheet.
    static bool DecodeCellule(const char* texte, int& rangee, int& colonne);

    // The used range's address, read from the sheet when a whole-rows or
    // whole-columns address needs it; empty when it cannot be read.
    using LectureZoneUtilisee = std::function<std::string()>;

    // A range: one cell; two cells around ":"; else, with parDefautFeuille,
    // the whole sheet; else whole rows ("$3:$7": those rows over the used
    // range's columns, "$1:$65536" the used range itself) or whole columns
    // ("$B:$D": those columns over the used range's rows), the used range
    // read once through zoneUtilisee. False when a part does not decode or
    // the used range is needed and cannot be read.
    static bool DecodePlage(const char* texte, bool parDefautFeuille, int& premiereRangee, int& premiereColonne,
                            int& derniereRangee, int& derniereColonne, const LectureZoneUtilisee& zoneUtilisee = {});
};
