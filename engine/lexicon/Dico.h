#pragma once
// The main lexicon of one lexical analyser: the two levels through which the
// installed lexicon data is read and the level of the personal dictionary.
// The data itself (DonneesZaduzodu) is shared by every analyser.

#include <cstdint>

#include "engine/lexicon/DicoAgent.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/Niveau2DeTRIE.h"
#include "engine/lexicon/NiveauDeTRIE.h"

class DonneesZaduzodu;

class Dico : public DicoAgent {
public:
    // Ouvre's argument that takes the root position from the companion
    // tables.
    static constexpr int kRacineDesTables = -1;

    explicit Dico(ServicesAnalex* analex);
    ~Dico() override;

    // Opens the lexicon at a root position (kRacineDesTables: the tables'
    // own): makes sure of the four code tables, binds the levels to the
    // shared data (loading it on first use), creates the personal level,
    // opens the personal dictionary through it (recovering a damaged file
    // from its backups; a failure there never leaves Ouvre) and keeps the
    // root. 0, or a position outside the trie, leaves the lexicon closed. A
    // failure to load the data leaves by an engine error (an int thrown)
    // after alert 28; the next Ouvre tries again.
    void Ouvre(int racine) override;
    bool EstOuvert() const override { return maRacine != 0; }
    virtual int DonnePasse() const { return maPasse; }

    // The exact lookup of a form (no tolerance): every payload reached along
    // it, from the root. Nothing when the lexicon is closed or the form holds
    // the byte 0xFF.
    void ChercheExacte(const char* debut, const char* fin, RecepteurEntrees& recepteur) const;

    // Whether a lexeme number is one of entries 9 to 78 of the known-lexeme
    // table; its index there (-1 when not found).
    static bool ChercheLexieConnueParmi9a78(int32_t noLexie, int* index);

    NiveauDeTRIE& DonneNiveau1() { return monNiveau1; }
    Niveau2DeTRIE& DonneNiveau2() { return monNiveau2; }
    // Personal level i (-1: the first); null when absent.
    Niveau12DeTRIE* DonneNiveauUsager(int index) const;
    int32_t DonneRacine() const { return maRacine; }
    const DonneesZaduzodu* DonneDonnees() const { return mesDonnees; }

private:
    Niveau12DeTRIE* mesNiveauxUsager[2] = {nullptr, nullptr};
    NiveauDeTRIE monNiveau1;
    Niveau2DeTRIE monNiveau2;
    int32_t maRacine = 0;
    uint8_t estTolerant = 0;
    int32_t maPasse = 0;
    const DonneesZaduzodu* mesDonnees = nullptr;
};
