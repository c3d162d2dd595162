#pragma once
// Process-wide registry that gives word forms numbers by their text: the
// first form asked for gets 1000001, each new text the next number, and a
// text already seen its number again.

#include <cstdint>

#include "base/text/TableHache.h"
#include "base/text/UniChaine.h"
#include "base/threads/DMutex.h"

class TableNumerosFormes {
public:
    // The registry, created on first use (from any thread).
    static TableNumerosFormes* DonneInstance();
    // Destroys the registry (at shutdown, once no thread uses it).
    static void LibereInstance();

    // The number given to this exact text, or the next number, which is
    // recorded for the text.
    uint32_t DonneNumero(const UniChaine& forme);

    TableNumerosFormes(const TableNumerosFormes&) = delete;
    TableNumerosFormes& operator=(const TableNumerosFormes&) = delete;

private:
    TableNumerosFormes() = default;

    bdx::DMutex monMutex;
    bdx::TableHache<UniChaine, uint32_t> maTable{113, 0.8f};
    uint32_t monDernierNumero = 1000000;
};
