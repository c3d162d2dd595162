#pragma once
// What the benchmarks on the compiled lexicon share: the lexicon of
// ELVORIN_DONNEES_BANC installed for the query interface, with the analogy
// index read from the same folder.

#include <memory>
#include <string>

#include "dictionaries/IndexAnalogies.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"

namespace lexique_banc {

// Installs the lexicon and reads its analogy index into `index`; false when
// the folder does not hold a readable lexicon.
inline bool InstalleLexique(std::unique_ptr<IndexAnalogies>& index)
{
    MetsDossierLexique(ELVORIN_DONNEES_BANC);
    try {
        InitialiseTablesHuff();
        index = std::make_unique<IndexAnalogies>(std::string(ELVORIN_DONNEES_BANC) + "/" + IndexAnalogies::kNomFichier);
    } catch (...) {
        return false;
    }
    ChargeTableLexiesConnuesInstallee();
    Analex::InstalleConstructeurMotsEternelsDepuisTable();
    return true;
}

}  // namespace lexique_banc
