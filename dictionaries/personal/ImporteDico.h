#pragma once
// The import of a text file of words into the personal dictionary's store,
// line by line, with the report of what happened to every line:
// 1. the lines are read whatever their bytes (LecteurLignesImport); an empty
//    line is skipped, a line starting with "//" counts as a comment;
// 2. any other line is converted to Mac Roman, from UTF-8 once a byte-order
//    mark was read, else from the given encoding, and split at TAB
//    (DecoupeChamps);
// 3. a line of 1, 2 or 8 fields whose first field holds 1 to 99 bytes is read
//    into a word record (ImporteChampsMotDicoUsager); any other is an
//    unrecognised line (kind 2), and so is a refusal of the reading (kinds 4
//    to 6 as it answers);
// 4. forms that are not complete (FormesSontCompletes) are computed again
//    from the written form (a verb's becomes its normalised infinitive);
// 5. a written form that became empty is a kind-3 line; otherwise the state
//    is decided (the admission rule, asked to look the word up only when its
//    forms were kept): a refused word is a kind-0 line and is never written;
//    an accepted one gets state 4 when its forms were computed again, or
//    when it inflects and the line gave no forms, and is written as a new
//    word, quietly (no backup copies, no journal of the store's own); a word
//    whose forms were computed again is a kind-1 line, any other counts as
//    added and, when `marqueChangements` is set, its keys go to the journal
//    and the dictionary counts as changed.
// A word the store fails to write ends the import there (the store has shown
// its alert): the report then counts only the words that are in the file.
// Every refused or modified line is kept in the bytes it was read in.

#include <cstdint>
#include <functional>
#include <istream>

#include "base/text/UniChaine.h"
#include "dictionaries/personal/ResultatImportationDicoU.h"

class DicoUsagerDisque;
class JournalDicoUsager;
struct MotDicoUsager;

// The admission rule of the personal dictionary: the state of a record (1
// refuses it), the word looked up in the dictionaries when `cherche` is set.
using DecideEtatMot = std::function<std::uint8_t(const MotDicoUsager& mot, bool cherche)>;

struct ImportationDicoPerso {
    ResultatImportationDicoU resultat;
    // A word with its keys journaled was written (marqueChangements only).
    bool aEteModifie = false;
    // The import stopped at a word the store could not write.
    bool echecEcriture = false;
};

// `journal` may be null.
ImportationDicoPerso ImporteDico(std::istream& flux, UniChaine::eCodage codage, bool marqueChangements,
                                 DicoUsagerDisque& dico, const DecideEtatMot& decideEtat, JournalDicoUsager* journal);
