#pragma once
// The sense-degree table: for a lexeme number, a byte per sense number (255:
// the sense is not listed). One table per process, read from
// "Zaduzodu.01.psi" in the lexicon's data folder on first use (from any
// thread) and read-only afterwards. A missing or malformed file gives no
// table: every lexeme is then unlisted, and loading is not tried again.

#include <cstdint>

#include "base/io/Associations.h"

// The process-wide table; null when it could not be loaded.
const TableAssociations* DonneTableDegresSens();

// Teardown and test seam: forgets the table; the next DonneTableDegresSens
// loads the file again. Only when no reader is alive.
void LibereTableDegresSens();
