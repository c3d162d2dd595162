/*
 * Turns either form of the spreadsheet's answer into a block of cells that DonneValeur reads by
 * row and column. Lis chooses the request by the link's generation and hands the answer to
 * LisListe or LisReponse, which both empty the previous block first. A text reply is kept whole
 * and indexed by offsets in one pass, so a cell's text is cut out only when asked for; a list
 * reply is kept as a descriptor and converted cell by cell. estListe tells DonneValeur which
 * storage holds the block.
 */
#include "connectors/office/ValeursExcel.h"

#include <algorithm>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/LienExcel.h"
#include "connectors/office/RefExcel.h"
#include "platform/appleevents/CodesAE.h"

namespace {

constexpr char kDebutRangee = 7;
constexpr char kDebutCellule = 8;
constexpr std::size_t kChiffresMax = 9;

// The decimal number at i (1 to 9 digits), i left after it; -1 when none.
long LisNombre(const std::string& t, std::size_t& i)
{
    std::size_t n = 0;
    long valeur = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        // Stopping at the tenth digit keeps the value at 999999999 or less, which fits even a
        // 32-bit long.
        if (++n > kChiffresMax) return -1;
        valeur = valeur * 10 + (t[i] - '0');
        ++i;
    }
    return n == 0 ? -1 : valeur;
}

}  // namespace

void ValeursExcel::Vide()
{
    monTexte.clear();
    mesDebutsRangees.clear();
    mesDebutsCellules.clear();
    mesFinsCellules.clear();
    mesPremieresCellules.clear();
    maListe = AEDesc();
    estListe = false;
    mesRangees = 0;
    mesColonnes = 0;
}

int ValeursExcel::Lis(const RefExcel& plage)
{
    Vide();
    if (!plage.EstLie()) return 0;
    try {
        if (LienExcel::sGeneration == LienExcel::kGenerationObjets) {
            AEDesc liste;
            UtilAE::DonnePropriete(*plage.Cible(), plage.Spec(), liste, plat::CodeQuatreCar("DPVu"), plat::typeAEList);
            LisListe(liste);
        } else {
            std::string adresse = plage.DonneNomPlage();
            // The address is used only when the range gives no name.
            if (adresse.empty()) adresse = plage.DonneAdresse();
            StAppleEvent evenement(plat::CodeQuatreCar("smXL"), plat::CodeQuatreCar("1186"), *plage.Cible());
            AEDesc nom, argument;
            UtilAE::CreeDescTexte("DonneValeurs", nom);
            UtilAE::CreeDescTexte(adresse.c_str(), argument);
            evenement.AjouteParametre(plat::keyDirectObject, nom);
            evenement.AjouteParametre(plat::CodeQuatreCar("5040"), argument);
            AEDesc reponse;
            evenement.EnvoieEtLisReponse(plat::typeChar, reponse);
            LisReponse(std::string(reponse.Donnees().begin(), reponse.Donnees().end()));
        }
    } catch (...) {
        // Drops whatever was stored before the failure, so the row count returned is 0.
        Vide();
    }
    return mesRangees;
}

bool ValeursExcel::LisReponse(std::string reponse)
{
    Vide();
    std::size_t i = 0;
    const long rangees = LisNombre(reponse, i);
    if (rangees < 0 || i >= reponse.size() || reponse[i] != ' ') return false;
    ++i;
    const long colonnes = LisNombre(reponse, i);
    // Checked before anything is stored: 65536 rows and 256 columns pass, one more of either gives
    // no values.
    if (colonnes < 0 || rangees > kRangeesMax || colonnes > kColonnesMax) return false;
    // i is an offset, not a pointer, so it still marks the end of the counts in monTexte after the
    // move.
    monTexte = std::move(reponse);
    // One pass: a row starts after each character 7 (up to the announced
    // count), a cell after each character 8 of a row (up to the column
    // count); a cell ends at the next character 7 or 8.
    const std::size_t maxRangees = static_cast<std::size_t>(rangees);
    const std::size_t maxColonnes = static_cast<std::size_t>(colonnes);
    std::size_t cellulesRangee = 0;
    bool dansRangee = false;
    for (std::size_t p = i; p < monTexte.size(); ++p) {
        const char c = monTexte[p];
        if (c != kDebutRangee && c != kDebutCellule) continue;
        // There are fewer ends than starts exactly while a cell is open, so either separator
        // closes it once. This comes before the row limit below, so the last cell is closed even
        // when an extra row stops the loop.
        if (!mesDebutsCellules.empty() && mesFinsCellules.size() < mesDebutsCellules.size())
            mesFinsCellules.push_back(p);
        if (c == kDebutRangee) {
            if (mesDebutsRangees.size() == maxRangees) break;
            mesDebutsRangees.push_back(p + 1);
            mesPremieresCellules.push_back(mesDebutsCellules.size());
            cellulesRangee = 0;
            // A character 8 met before the first row opens no cell.
            dansRangee = true;
        } else if (dansRangee && cellulesRangee < maxColonnes) {
            // Cells beyond the column count are not recorded; their text is skipped, since the
            // separator before them already closed the last kept cell.
            mesDebutsCellules.push_back(p + 1);
            ++cellulesRangee;
        }
    }
    if (mesFinsCellules.size() < mesDebutsCellules.size()) mesFinsCellules.push_back(monTexte.size());
    // Rows are counted as found, columns as announced; DonneValeur copes with rows that turn out
    // shorter.
    mesRangees = static_cast<int>(mesDebutsRangees.size());
    mesColonnes = static_cast<int>(colonnes);
    // A closing entry, so that row i's cells always run from entry i - 1 up to entry i. For "2 2",
    // then 7 8 A 8 B 7 8 C, the entries are 0, 2, 3: row 2, column 2 would be cell 2 + 1 = 3,
    // which is not below 3 and so is missing.
    mesPremieresCellules.push_back(mesDebutsCellules.size());
    return true;
}

bool ValeursExcel::LisListe(const AEDesc& liste)
{
    Vide();
    if (!liste.EstListe()) return false;
    maListe = liste;
    estListe = true;
    mesRangees = static_cast<int>(std::min<long>(maListe.Compte(), kRangeesMax));
    const AEDesc* premiere = maListe.Item(1);
    // When the first item is not a list the rows are still counted, but with 0 columns DonneValeur
    // refuses every cell.
    mesColonnes = premiere != nullptr && premiere->EstListe()
                      ? static_cast<int>(std::min<long>(premiere->Compte(), kColonnesMax))
                      : 0;
    return true;
}

bool ValeursExcel::DonneValeur(int i, int j, std::string& valeur) const
{
    valeur.clear();
    if (i < 1 || j < 1 || i > mesRangees || j > mesColonnes) return false;
    if (estListe) {
        const AEDesc* rangee = maListe.Item(i);
        // Row 1 set the column count, so another row may have no item j.
        const AEDesc* cellule = rangee != nullptr ? rangee->Item(j) : nullptr;
        if (cellule == nullptr || cellule->Type() != plat::typeUnicodeText) return false;
        try {
            UniChaine texte;
            UtilAE::LisUniChaineDesc(*cellule, texte);
            const char* octets = texte.PreteCString(UniChaine::kCodageMacRoman);
            // The characters are copied into valeur, which therefore does not depend on the local
            // texte. A null result leaves valeur empty and the cell without a value.
            if (octets != nullptr) valeur = octets;
        } catch (...) {
            valeur.clear();
        }
        return !valeur.empty();
    }
    const std::size_t premiere = mesPremieresCellules[static_cast<std::size_t>(i - 1)];
    const std::size_t cellule = premiere + static_cast<std::size_t>(j - 1);
    // Without this test a short row would read on into the next row's cells.
    if (cellule >= mesPremieresCellules[static_cast<std::size_t>(i)]) return false;
    const std::size_t p = mesDebutsCellules[cellule];
    valeur.assign(monTexte, p, mesFinsCellules[cellule] - p);
    return !valeur.empty();
}
