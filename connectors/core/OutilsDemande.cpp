/*
 * Holds the tool codes in two forms: a list of pairs read by row, and two look-up tables that turn
 * a sub-tool code into a number. Decoding first picks the kind from the tool code, then searches
 * that kind's table. The row of a pair and its decoded number are unrelated and must not be
 * swapped.
 */
#include "connectors/core/OutilsDemande.h"

namespace {

using plat::CodeQuatreCar;
using plat::OSType;

constexpr OSType kNul = CodeQuatreCar("null");
constexpr OSType kOCor = CodeQuatreCar("OCor");
constexpr OSType kODic = CodeQuatreCar("ODic");
constexpr OSType kOGui = CodeQuatreCar("OGui");

// Rows are addressed by position: 0, 1 and 12 are the ones the header's constants name, so a new
// pair must not shift them. Too many entries fail to compile, but too few leave zeroed rows at the
// end.
constexpr OutilDemande kOutils[kNbOutilsDemande] = {
    {kOCor, kNul},
    {kODic, kNul},
    {kODic, CodeQuatreCar("TDef")},
    {kODic, CodeQuatreCar("TLoc")},
    {kODic, CodeQuatreCar("TSyn")},
    {kODic, CodeQuatreCar("TAnt")},
    {kODic, CodeQuatreCar("TCom")},
    {kODic, CodeQuatreCar("TFam")},
    {kODic, CodeQuatreCar("TAlg")},
    {kODic, CodeQuatreCar("TCit")},
    {kODic, CodeQuatreCar("TAgr")},
    {kODic, CodeQuatreCar("TCjg")},
    {kOGui, kNul},
    {kOGui, CodeQuatreCar("TOrt")},
    {kOGui, CodeQuatreCar("TLex")},
    {kOGui, CodeQuatreCar("TGrm")},
    {kOGui, CodeQuatreCar("TStx")},
    {kOGui, CodeQuatreCar("TPon")},
    {kOGui, CodeQuatreCar("TSty")},
    {kOGui, CodeQuatreCar("TTyp")},
    {kOGui, CodeQuatreCar("TRed")},
    {kOGui, CodeQuatreCar("TPDL")},
    {kOGui, CodeQuatreCar("TRct")},
    {kODic, CodeQuatreCar("THis")},
    {kODic, CodeQuatreCar("TIll")},
    {kOGui, CodeQuatreCar("THis")},
    {kOGui, CodeQuatreCar("TFav")},
};

struct Numero {
    OSType sousOutil;
    int numero;
};

// Two codes, "THis" and "THst", share number 9, and no code gives 10.
constexpr Numero kDictionnaires[] = {
    {CodeQuatreCar("TDef"), 1},  {CodeQuatreCar("TSyn"), 2}, {CodeQuatreCar("TAnt"), 3},  {CodeQuatreCar("TLoc"), 4},
    {CodeQuatreCar("TCom"), 5},  {CodeQuatreCar("TFam"), 6}, {CodeQuatreCar("TAlg"), 7},  {CodeQuatreCar("TCit"), 8},
    {CodeQuatreCar("THis"), 9},  {CodeQuatreCar("THst"), 9}, {CodeQuatreCar("TAgr"), 11}, {CodeQuatreCar("TIll"), 12},
    {CodeQuatreCar("TCjg"), 13},
};

// Kept apart from the dictionaries because "THis" is in both tables: 9 there, 11 here. The numbers
// do not follow row order either: "TPon" comes before "TSty" in kOutils but is 6 against 5.
constexpr Numero kGuides[] = {
    {CodeQuatreCar("TOrt"), 1}, {CodeQuatreCar("TLex"), 2},  {CodeQuatreCar("TGrm"), 3},  {CodeQuatreCar("TStx"), 4},
    {CodeQuatreCar("TSty"), 5}, {CodeQuatreCar("TPon"), 6},  {CodeQuatreCar("TTyp"), 7},  {CodeQuatreCar("TRed"), 8},
    {CodeQuatreCar("TPDL"), 9}, {CodeQuatreCar("TRct"), 10}, {CodeQuatreCar("THis"), 11}, {CodeQuatreCar("TFav"), 12},
};

// Takes the table by reference so that its length is deduced. Without a match the number is not
// written, which is how DecodeOutilDemande keeps the caller's value.
template <std::size_t N>
void Cherche(const Numero (&table)[N], OSType sousOutil, int& numero)
{
    for (const Numero& n : table) {
        if (n.sousOutil == sousOutil) {
            numero = n.numero;
            return;
        }
    }
}

}  // namespace

const OutilDemande& DonneOutilDemande(std::size_t ligne)
{
    return kOutils[ligne < kNbOutilsDemande ? ligne : 0];
}

void DecodeOutilDemande(OSType outil, OSType sousOutil, int& sorte, int& numero)
{
    if (outil == kOCor) {
        sorte = 1;
        // With any other sub-tool, 'null' included, the kind becomes 1 and the number stays the
        // caller's, so both should be initialised before the call.
        if (sousOutil == CodeQuatreCar("TAut")) numero = 1;
    } else if (outil == kODic) {
        sorte = 2;
        Cherche(kDictionnaires, sousOutil, numero);
    } else if (outil == kOGui) {
        sorte = 3;
        Cherche(kGuides, sousOutil, numero);
    }
}
