/*
 * Passes the shared tables of the lexical stage to their own release functions, one after another,
 * and touches no table itself.
 */
#include "engine/words/TablesLexicales.h"

#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EnteteZaduzodu.h"
#include "engine/lexicon/TableDegresSens.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/TableMotsEternels.h"

// Takes no lock itself, so callers must not run it concurrently.
void LibereTablesLexicales()
{
    LibereTablesHuff();
    LibereDonneesLexique();
    LibereEnteteZaduzodu();
    OublieTableLexiesConnues();
    TableMotsEternels::Libere();
    LibereTablesCooc();
    LibereTableDegresSens();
}
