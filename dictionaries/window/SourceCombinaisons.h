#pragma once
// Where the combinations work takes its data and its engine words: by
// default the process's combinations data and the engine's readings (the
// consulted record's reading, copied with Mot::Duplique; the record of a
// reading filled by the query interface). The work reaches words only
// through this object and the combinations engine, so that it can be run on
// other data and other words (the tests' written files and their words).

#include <cstdint>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"

class Mot;
class Tas;
namespace combi2 {
class DonneesCombi;
}

class SourceCombinaisons {
public:
    using Fiche = InterfaceAnalexAbs::MotResultat;

    // The process's data.
    SourceCombinaisons();
    // Given data (null: no combinations); not owned.
    explicit SourceCombinaisons(const combi2::DonneesCombi* donnees);
    virtual ~SourceCombinaisons();

    const combi2::DonneesCombi* DonneDonnees() const { return mesDonnees; }

    // The engine word of a record: its reading, null without one.
    virtual Mot* DonneMot(const Fiche& fiche);
    // A copy of the word in `tas`, freed with the pool; null for null.
    virtual Mot* CopieMot(Mot* mot, Tas* tas);
    // The word carries the trait (false for null).
    virtual bool ATrait(Mot* mot, int trait);
    // Its written form (Mac Roman); empty for null.
    virtual UniChaine DonneForme(Mot* mot);
    // A new record of the word (the caller owns it), filled from the word
    // alone and holding no engine word (the word's pool does not last);
    // null for null.
    virtual Fiche* CreeFiche(Mot* mot);

private:
    const combi2::DonneesCombi* mesDonnees;
};
