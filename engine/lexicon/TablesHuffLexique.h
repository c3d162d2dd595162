#pragma once
// Set-up, once per process, of the lexicon's shared decoding tables: its
// eight Huffman decoders and its list of verb endings. The first lexical
// analyser that initialises itself (on any worker thread) builds them; every
// analyser shares them afterwards.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/DescriptionsHuff.h"

struct TablesZaduzodu;

// The shared decoders, owned by the process; null until built.
extern CodeHuff* gTablesHuff[kNbTablesHuff];

// Builds the shared decoders from the descriptions of the lexicon's companion
// file "Zaduzodu.tables" (in the data folder), publishes its paradigm tables
// and the ending list, once per process; later calls return at once. A
// missing or malformed companion file is a failure. When the set-up fails
// the user is warned (stored message 28, once per run of failures), no
// decoder is kept and the failure is thrown: no caller ever goes on with
// null decoders, and the next call tries again.
void InitialiseTablesHuff();

// The companion tables read by InitialiseTablesHuff (null before it, or when
// it failed). The lexicon data must come with tables of the same
// descriptions (DonneesZaduzodu checks it).
const TablesZaduzodu* DonneTablesInstallees();
// The same when `octets` are, byte for byte, those they were read from (null
// otherwise): what TablesZaduzodu::Lis makes of the bytes is a function of
// them, so the lexicon data share these instead of reading them again.
std::shared_ptr<const TablesZaduzodu> DonneTablesInstalleesLuesDe(const std::vector<uint8_t>& octets);

// Teardown: deletes the shared decoders and the companion tables read with
// them; the next InitialiseTablesHuff reads them again. Only when no lexicon
// is in use.
void LibereTablesHuff();

// Points the lexicon at its built-in table of 118 verb endings and has it
// build the list of their addresses.
void InitialiseTerminaisons();

// The once-only set-up behind InitialiseTablesHuff, on slots and
// descriptions given by the caller.
class MiseEnPlaceTablesHuff {
public:
    using Descriptions = const uint16_t* const (&)[kNbTablesHuff];

    // Runs the set-up until it succeeds once: creates the eight decoders
    // (storing each into its slot as soon as it exists, from the last slot to
    // the first), loads each from its description in slot order (a null
    // description is a failure), then runs etapeFinale. On failure: alert 28
    // at level 2 (not again while the failures follow one another), every
    // decoder deleted and its slot cleared, the failure thrown, and nothing
    // recorded: the next call runs the set-up again. After a success, calls
    // return at once. preparation, when given, runs first inside the same
    // guard (it may fill the descriptions).
    void Execute(CodeHuff* (&emplacements)[kNbTablesHuff], Descriptions descriptions, void (*etapeFinale)(),
                 void (*preparation)() = nullptr);

    // True once the set-up has succeeded.
    bool EstFaite() const { return monDrapeau.load(std::memory_order_acquire); }

    // Deletes the decoders and clears their slots, then runs liberation when
    // given, so that the next Execute sets everything up again. Only when no
    // reader is left.
    void Libere(CodeHuff* (&emplacements)[kNbTablesHuff], void (*liberation)() = nullptr);

private:
    std::atomic<bool> monDrapeau{false};  // set on success only
    std::mutex monMutex;                  // one attempt at a time
    bool estEchecSignale = false;         // under monMutex: alert 28 given since the last success
};
