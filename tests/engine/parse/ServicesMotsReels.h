/*
 * Answers the combinations engine from the reading passed in, keeping no state. Category, lexeme
 * number and trait queries are forwarded to the Mot, which must therefore not be null; the other
 * methods ignore their arguments and return a constant or do nothing. No call changes a reading or
 * depends on an earlier one.
 */
#pragma once
// The combinations engine's word services over the parse's own readings,
// for the tests and benchmarks of the combination analysis: every question
// goes to the reading itself; forms, senses and conjugation are empty.

#include <string>
#include <vector>

#include "engine/lexicon/combi/ServicesCombi.h"
#include "engine/words/Mot.h"

namespace essai_combinaisons {

class ServicesMotsReels : public combi2::ServicesMotCombi {
public:
    // Null for every lexeme, so the Tas is never allocated from.
    Mot* DonneMotDeLexie(Analex*, uint32_t, int, Tas*) override { return nullptr; }
    int DonneCategorie(const Mot* m) override { return m->DonneCategorie(); }
    int DonneCategorieCombi(const Mot* m) override { return m->DonneCategorie(); }
    uint32_t DonneNoLexie(const Mot* m) override { return static_cast<uint32_t>(m->DonneNoLexie()); }
    // Same number as DonneNoLexie: a reading counts as its own base lexeme.
    uint32_t DonneNoLexieBase(const Mot* m) override { return static_cast<uint32_t>(m->DonneNoLexie()); }
    bool EstLexie(const Mot*, int) override { return false; }
    // The cast keeps the low 16 bits, so t must lie in 0 to 65535; 65537 would ask about trait 1.
    bool ATrait(const Mot* m, int t) override { return m->ATrait(static_cast<uint16_t>(t)); }
    int DonneRang(const Mot*) override { return 1; }
    std::string DonneForme(const Mot*) override { return {}; }
    std::string DonneFormeCanonique(const Mot*) override { return {}; }
    std::string DonneFormeVerbale(Mot*, int, int, int, int) override { return {}; }
    std::string DonneFormeFlechie(Mot*, int, int, int) override { return {}; }
    bool EstNomOuAdjectifVariable(const Mot*) override { return false; }
    void MetsFormeVariante(Mot*) override {}
    bool AFormesAlternatives(const Mot*) override { return false; }
    Mot* DonneLectureConjugaison(Mot*) override { return nullptr; }
    bool SeConjugueAvecAvoir(const Mot*) override { return true; }
    int DonneOptionsGraphie(const Mot*) override { return 0; }
    void AppliqueOptionsGraphie(Mot*, int) override {}
    std::vector<int> DonneListeSens(const Mot*) override { return {}; }
    std::string DonneGloseSens(const Mot*, int, int) override { return {}; }
    // Has to stay in step with DonneLectureApparentee, which returns null.
    bool ALectureApparentee(const Mot*) override { return false; }
    Mot* DonneLectureApparentee(Mot*) override { return nullptr; }
    std::string DonneLibelle(const Mot*, int) override { return {}; }
};

}  // namespace essai_combinaisons
