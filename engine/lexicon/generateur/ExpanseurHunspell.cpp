/*
 * Applies the affix rules of a dictionary reader to its entries and hands each resulting form to a
 * callback. Expanse builds a root state from the entry; every applied rule then works on its own
 * copy of a state, with the new word, the rule's fields appended and its flags read again.
 * Applique builds the word, and Emets decides whether the state is reported. Counters add up over
 * all calls on one object, which keeps just a reference to the reader, so the reader must outlive
 * it.
 */
#include "engine/lexicon/generateur/ExpanseurHunspell.h"

struct ExpanseurHunspell::Etat {
    std::u32string mot;
    std::u32string lemme;
    std::vector<std::string> morpho;
    int ligne = 0;
    bool garderCasse = false;
    bool besoinAffixe = false;  // the form is not a word without a further affix
    int circonfixes = 0;        // affixes applied that carry the CIRCUMFIX flag
    bool prefixe = false;
    std::size_t nbMorphoEntree = 0;
};

namespace {

bool EstElision(const RegleAffixe& r)
{
    return r.AChamp("dp");
}

}  // namespace

bool ExpanseurHunspell::Applique(const ClasseAffixe& classe, const RegleAffixe& regle, const std::u32string& mot,
                                 std::u32string& resultat) const
{
    const std::size_t n = mot.size();
    const std::size_t r = regle.retire.size();
    // A rule may strip the whole word only if the reader allows it. Refusing r > n here also keeps
    // the unsigned n - r below from wrapping.
    if (r > n || (r == n && !monLecteur.DonneRetraitComplet())) return false;
    // The condition is tested on the word before stripping: its first k letters for a prefix, its
    // last k for a suffix. It may be longer than the stripped part, and an empty one accepts any
    // word.
    const std::size_t k = regle.condition.size();
    if (k > n) return false;
    if (classe.prefixe) {
        if (mot.compare(0, r, regle.retire) != 0) return false;
        for (std::size_t i = 0; i < k; ++i)
            if (!regle.condition[i].Accepte(mot[i])) return false;
        resultat = regle.ajoute + mot.substr(r);
    } else {
        if (mot.compare(n - r, r, regle.retire) != 0) return false;
        for (std::size_t i = 0; i < k; ++i)
            if (!regle.condition[i].Accepte(mot[n - k + i])) return false;
        // With "er" stripped from "parler" and "ons" added, n = 6 and r = 2, so "parl" + "ons"
        // gives "parlons".
        resultat = mot.substr(0, n - r) + regle.ajoute;
    }
    return !resultat.empty();
}

void ExpanseurHunspell::Emets(const Etat& etat, const std::function<void(const FormeExpansee&)>& recois)
{
    // Returning here drops this form alone. The callers still extend the same state, which is how
    // a form that needs an affix gets completed.
    if (etat.besoinAffixe) return;
    // One flagged affix is half of a circumfix. A flagged suffix gives 1 and is held back; a
    // flagged prefix from its continuation then makes 2 and the form passes.
    if (etat.circonfixes == 1) {
        ++mesCompteurs.circonfixesIncomplets;
        return;
    }
    for (const std::string& m : etat.morpho) {
        if (m.compare(0, 3, "ds:") == 0) {
            ++mesCompteurs.pronomsAttaches;
            return;
        }
    }
    FormeExpansee f;
    f.forme = etat.mot;
    f.lemme = etat.lemme;
    f.morpho = etat.morpho;
    f.nbMorphoEntree = etat.nbMorphoEntree;
    f.ligne = etat.ligne;
    f.garderCasse = etat.garderCasse;
    ++mesCompteurs.formes;
    recois(f);
}

// Tries every suffix class among the flags, skipping unknown flags and prefix classes. With
// exigeCroise, classes that do not combine with a prefix are skipped too. A depth of 0 permits one
// more suffix from the rule's continuation; a depth of 1 ends the recursion.
void ExpanseurHunspell::Suffixes(const Etat& etat, const std::vector<Drapeau>& drapeaux, bool exigeCroise,
                                 int profondeur, const std::function<void(const FormeExpansee&)>& recois)
{
    for (Drapeau d : drapeaux) {
        const ClasseAffixe* classe = monLecteur.DonneClasse(d);
        if (classe == nullptr || classe->prefixe || (exigeCroise && !classe->croise)) continue;
        for (const RegleAffixe& regle : classe->regles) {
            Etat suite = etat;
            if (!Applique(*classe, regle, etat.mot, suite.mot)) continue;
            suite.morpho.insert(suite.morpho.end(), regle.morpho.begin(), regle.morpho.end());
            // The flag comes from the latest rule alone, so a root that needs an affix can be
            // reported once a rule without that flag applies.
            suite.besoinAffixe = regle.ADrapeau(monLecteur.DonneBesoinAffixe());
            if (regle.ADrapeau(monLecteur.DonneCirconfixe())) ++suite.circonfixes;
            Emets(suite, recois);
            // A second suffix allowed by the first one's continuation.
            if (profondeur == 0) Suffixes(suite, regle.continuation, false, 1, recois);
            // Prefixes allowed by the suffix's continuation.
            if (!etat.prefixe) PrefixesDeContinuation(suite, regle.continuation, recois);
        }
    }
}

void ExpanseurHunspell::PrefixesDeContinuation(const Etat& etat, const std::vector<Drapeau>& drapeaux,
                                               const std::function<void(const FormeExpansee&)>& recois)
{
    for (Drapeau d : drapeaux) {
        const ClasseAffixe* classe = monLecteur.DonneClasse(d);
        if (classe == nullptr || !classe->prefixe) continue;
        for (const RegleAffixe& regle : classe->regles) {
            if (EstElision(regle)) {
                ++mesCompteurs.elisionsIgnorees;
                continue;
            }
            Etat suite = etat;
            if (!Applique(*classe, regle, etat.mot, suite.mot)) continue;
            // No further affix is tried from this state, and the lemma stays that of the suffixed
            // form.
            suite.prefixe = true;
            suite.morpho.insert(suite.morpho.end(), regle.morpho.begin(), regle.morpho.end());
            suite.besoinAffixe = regle.ADrapeau(monLecteur.DonneBesoinAffixe());
            if (regle.ADrapeau(monLecteur.DonneCirconfixe())) ++suite.circonfixes;
            Emets(suite, recois);
        }
    }
}

void ExpanseurHunspell::Expanse(const EntreeDictionnaire& entree,
                                const std::function<void(const FormeExpansee&)>& recois)
{
    ++mesCompteurs.entrees;
    if (entree.ADrapeau(monLecteur.DonneMotInterdit())) {
        ++mesCompteurs.interdites;
        return;
    }
    Etat racine;
    racine.mot = entree.mot;
    racine.lemme = entree.mot;
    racine.ligne = entree.ligne;
    racine.garderCasse = entree.ADrapeau(monLecteur.DonneGardeCasse());
    racine.morpho = entree.morpho;
    racine.nbMorphoEntree = entree.morpho.size();
    // The last "st:" field that decodes to a non-empty text wins; otherwise the entry's own word
    // stays the lemma.
    for (const std::string& m : entree.morpho) {
        if (m.compare(0, 3, "st:") == 0) {
            std::u32string st;
            if (DecodeUtf8(m.substr(3), st) && !st.empty()) racine.lemme = st;
        }
    }
    racine.besoinAffixe = entree.ADrapeau(monLecteur.DonneBesoinAffixe());
    Emets(racine, recois);
    Suffixes(racine, entree.drapeaux, false, 0, recois);

    for (Drapeau d : entree.drapeaux) {
        const ClasseAffixe* classe = monLecteur.DonneClasse(d);
        if (classe == nullptr || !classe->prefixe) continue;
        for (const RegleAffixe& regle : classe->regles) {
            if (EstElision(regle)) {
                ++mesCompteurs.elisionsIgnorees;
                continue;
            }
            Etat suite = racine;
            if (!Applique(*classe, regle, racine.mot, suite.mot)) continue;
            // The prefixed word is a lexeme of its own (kilo + mètre).
            suite.lemme = racine.lemme == racine.mot ? suite.mot : racine.lemme;
            // Set before the Suffixes calls below, so that they do not put a second prefix in
            // front through a continuation.
            suite.prefixe = true;
            suite.morpho.insert(suite.morpho.end(), regle.morpho.begin(), regle.morpho.end());
            suite.besoinAffixe = regle.ADrapeau(monLecteur.DonneBesoinAffixe());
            if (regle.ADrapeau(monLecteur.DonneCirconfixe())) ++suite.circonfixes;
            Emets(suite, recois);
            // Suffixes that the prefix rule allows, then those of the entry
            // when both classes combine.
            Suffixes(suite, regle.continuation, false, 0, recois);
            if (classe->croise) Suffixes(suite, entree.drapeaux, true, 0, recois);
        }
    }
}

void ExpanseurHunspell::ExpanseTout(const std::function<void(const FormeExpansee&)>& recois)
{
    for (const EntreeDictionnaire& e : monLecteur.DonneEntrees()) Expanse(e, recois);
}
