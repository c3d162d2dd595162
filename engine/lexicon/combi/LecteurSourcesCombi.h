#pragma once
// The sources of the example sentences ("Combi.03.psi"): an indexed record
// file read through one stream, shared by every thread under a lock.
//
// Layout: a compact integer C (the record count); one byte W (1 to 8, the
// width of an index entry); a compact integer (not used); C index entries of
// W bytes, little-endian: each record's offset from the end of the index;
// the records. A record: the kind byte, four texts in the string code of
// the sources, two compact integers (the year, then a second number).

#include <cstdint>
#include <memory>
#include <mutex>

#include "base/io/Fichier.h"
#include "base/text/UniChemin.h"
#include "engine/lexicon/combi/CitationCombi.h"

namespace combi2 {

class LecteurSourcesCombi {
public:
    // Opens the file and reads its header; false when it cannot be opened
    // or its header is not consistent with its size.
    bool Ouvre(const UniChemin& chemin);
    uint64_t DonneNbSources() const { return monNbSources; }
    // Reads source s; false when s is not below the count or the record
    // cannot be decoded.
    bool LisSource(uint64_t s, SourceCitation& source) const;

private:
    mutable std::mutex monVerrou;
    mutable bdx::Fichier monFichier;
    UniChemin monChemin;
    uint64_t monNbSources = 0;
    unsigned monLargeur = 0;
    uint64_t monDebutIndex = 0;
    uint64_t monDebutEnregistrements = 0;
    uint64_t maTaille = 0;
};

}  // namespace combi2
