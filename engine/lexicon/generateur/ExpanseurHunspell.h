#pragma once
// Expansion of the entries of a Hunspell dictionary into their written
// forms: the word itself (unless it needs an affix), every suffix rule whose
// condition holds (and a second suffix allowed by the first one's
// continuation), every prefix rule that is not an elision (elisions carry a
// "dp:" field: l', d', qu'... the engine handles them), and the cross products
// that both classes allow. Each form carries its lemma (the "st:" field, else
// the entry's word, with the prefix applied when one was) and the fields of
// the entry and of the rules that made it.
//
// Entries flagged FORBIDDENWORD and forms of a CIRCUMFIX affix without its
// partner are not produced; imperatives with an attached pronoun ("ds:"
// fields, such as "vas-y") are left to the engine's own handling of hyphens.
// Each of these is counted.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/lexicon/generateur/LecteurHunspell.h"

struct FormeExpansee {
    std::u32string forme;
    std::u32string lemme;
    std::vector<std::string> morpho;  // the entry's fields, then the rules'
    std::size_t nbMorphoEntree = 0;   // how many of them are the entry's
    int ligne = 0;                    // line of the entry in the .dic
    bool garderCasse = false;         // the entry keeps its case (KEEPCASE)
};

struct CompteursExpansion {
    long entrees = 0;
    long interdites = 0;        // FORBIDDENWORD entries
    long elisionsIgnorees = 0;  // elision prefix rules not expanded
    long pronomsAttaches = 0;   // forms with a "ds:" field
    long circonfixesIncomplets = 0;
    long formes = 0;
};

class ExpanseurHunspell {
public:
    explicit ExpanseurHunspell(const LecteurHunspell& lecteur) : monLecteur(lecteur) {}

    // Calls `recois` for every form of the entry, in a fixed order (the
    // word, then its suffixes in rule order, then its prefixes).
    void Expanse(const EntreeDictionnaire& entree, const std::function<void(const FormeExpansee&)>& recois);

    // Every form of every entry of the reader.
    void ExpanseTout(const std::function<void(const FormeExpansee&)>& recois);

    const CompteursExpansion& DonneCompteurs() const { return mesCompteurs; }

    // Whether a suffix or prefix rule applies to a word, and the result.
    bool Applique(const ClasseAffixe& classe, const RegleAffixe& regle, const std::u32string& mot,
                  std::u32string& resultat) const;

private:
    struct Etat;
    void Emets(const Etat& etat, const std::function<void(const FormeExpansee&)>& recois);
    void Suffixes(const Etat& etat, const std::vector<Drapeau>& drapeaux, bool exigeCroise, int profondeur,
                  const std::function<void(const FormeExpansee&)>& recois);

    void PrefixesDeContinuation(const Etat& etat, const std::vector<Drapeau>& drapeaux,
                                const std::function<void(const FormeExpansee&)>& recois);

    const LecteurHunspell& monLecteur;
    CompteursExpansion mesCompteurs;
};
