/*
 * Turns the verb endings into a fixed-width Mac Roman table at compile time, and at run time
 * builds a null-terminated list of the addresses of its rows. The list is made from
 * gTerminaisonsVerbales rather than from the built-in table, so that pointer must be set before
 * ConstruisListeTerminaisons runs.
 */
#include "engine/lexicon/Terminaisons.h"

#include <mutex>

#include "base/bytes/LitteralMacRoman.h"

namespace {

struct TableNoms {
    char noms[kNbTerminaisonsVerbales][kTailleTerminaisonVerbale];
};

// The names are written in UTF-8 here and converted to Mac Roman while
// compiling; each must leave room for its NUL.
consteval TableNoms Construis(const char* const (&sources)[kNbTerminaisonsVerbales])
{
    // Starting from zeros gives each name its NUL and its padding, as the loop copies the
    // characters before the NUL and nothing else.
    TableNoms table{};
    for (int i = 0; i < kNbTerminaisonsVerbales; ++i) {
        int k = 0;
        for (; sources[i][k] != '\0'; ++k) {
            // With 12 bytes a name may hold 11 characters: at k = 11 the test 12 >= 12 throws,
            // which in a consteval function stops the compilation.
            if (k + 1 >= kTailleTerminaisonVerbale) throw "terminaison trop longue";
            table.noms[i][k] = sources[i][k];
        }
    }
    return table;
}

// The order carries meaning: the class of an ending is its index plus 5, from "assé" at 5 to
// "isses" at 122. Inserting or moving a name shifts the classes after it.
constexpr const char* kSources[kNbTerminaisonsVerbales] = {
    "assé"_mr,   "issé"_mr,     "ussé"_mr,   "é"_mr,     "assè"_mr,    "issè"_mr,   "ussè"_mr,    "è"_mr,
    "asse"_mr,   "isse"_mr,     "usse"_mr,   "e"_mr,     "rai"_mr,     "ras"_mr,    "ra"_mr,      "rons"_mr,
    "rez"_mr,    "ront"_mr,     "rais"_mr,   "rait"_mr,  "rions"_mr,   "riez"_mr,   "raient"_mr,  "erai"_mr,
    "eras"_mr,   "era"_mr,      "erons"_mr,  "erez"_mr,  "eront"_mr,   "erais"_mr,  "erait"_mr,   "erions"_mr,
    "eriez"_mr,  "eraient"_mr,  "te"_mr,     "tes"_mr,   ""_mr,        "s"_mr,      "ir"_mr,      "ent"_mr,
    "es"_mr,     "t"_mr,        "mes"_mr,    "ions"_mr,  "iez"_mr,     "ons"_mr,    "ez"_mr,      "ais"_mr,
    "ait"_mr,    "aient"_mr,    "ant"_mr,    "oir"_mr,   "rent"_mr,    "re"_mr,     "is"_mr,      "it"_mr,
    "ît"_mr,     "îmes"_mr,     "îtes"_mr,   "irent"_mr, "ts"_mr,      "x"_mr,      "du"_mr,      "ise"_mr,
    "ises"_mr,   "ont"_mr,      "ée"_mr,     "és"_mr,    "ées"_mr,     "er"_mr,     "ai"_mr,      "as"_mr,
    "a"_mr,      "âmes"_mr,     "âtes"_mr,   "èrent"_mr, "asses"_mr,   "ât"_mr,     "assions"_mr, "assiez"_mr,
    "assent"_mr, "u"_mr,        "us"_mr,     "ue"_mr,    "ues"_mr,     "usses"_mr,  "ût"_mr,      "ussions"_mr,
    "ussiez"_mr, "ussent"_mr,   "ut"_mr,     "ûmes"_mr,  "ûtes"_mr,    "urent"_mr,  "i"_mr,       "ie"_mr,
    "ies"_mr,    "issant"_mr,   "issons"_mr, "issez"_mr, "issent"_mr,  "issais"_mr, "issait"_mr,  "issions"_mr,
    "issiez"_mr, "issaient"_mr, "irai"_mr,   "iras"_mr,  "ira"_mr,     "irons"_mr,  "irez"_mr,    "iront"_mr,
    "irais"_mr,  "irait"_mr,    "irions"_mr, "iriez"_mr, "iraient"_mr, "isses"_mr,
};

constexpr TableNoms kTable = Construis(kSources);

std::once_flag gListeConstruite;

}  // namespace

const char (&kNomsTerminaisonsVerbales)[kNbTerminaisonsVerbales][kTailleTerminaisonVerbale] = kTable.noms;

const char (*gTerminaisonsVerbales)[kTailleTerminaisonVerbale] = nullptr;
const char* const* gListeTerminaisonsVerbales = nullptr;

void ConstruisListeTerminaisons()
{
    std::call_once(gListeConstruite, [] {
        // The list is not freed and lives as long as the process. Its entries point into the
        // table's rows without copying them, so the table must outlive it.
        auto* liste = new const char*[kNbTerminaisonsVerbales + 1];
        for (int i = 0; i < kNbTerminaisonsVerbales; ++i) liste[i] = gTerminaisonsVerbales[i];
        liste[kNbTerminaisonsVerbales] = nullptr;
        // Published last, once the list is filled; a thread returning from call_once sees it
        // complete.
        gListeTerminaisonsVerbales = liste;
    });
}
