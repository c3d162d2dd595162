#pragma once
// Where a partial analysis breaks: each boundary between two pieces of the
// cover of a sentence without a complete analysis, the nodes on either side,
// and, for each rule of the installed table that the pair's categories
// select, the step of the rule check that refuses it
// (Analyseur::ExpliquePaire); then the boundaries of many sentences grouped
// by pair of categories and by refusal.
//
// A refusal is written as the system's report says it:
//   "aucune règle"                      no rule of the table for the pair's
//                                       categories (a category pair no rule
//                                       names: a missing rule category);
//   "paire refusée avant ses règles"    the pair step tries none of its rules
//                                       (a run of identical signs, a
//                                       coordination list);
//   "budget"                            the sentence spent its analysis
//                                       budget: the pair may never have been
//                                       tried (the rules' refusals are still
//                                       given in the detail);
//   "couture NOM"                       the rule's condition NOM is not
//                                       written yet and refuses every rule;
//   "condition NOM étape ?"             the rule's written condition refused
//                                       (conditions are asked whole: no step
//                                       of theirs is named);
//   "étape 1 fonction unique", "étape 2 veto NOM", "étape 3 marques",
//   "étape 3 veto NOM", "étape 4 marques requises", "étape 6 coordination",
//   "étape 7 veto NOM", "étape 8 combinaison existante"
//                                       a step of the check before or after
//                                       the condition;
//   "constructeur de la fonction N"     every step passed: the function's
//                                       own builder decides (not run);
//   "acceptée"                          every step passed: the rule joins the
//                                       pair, the break lies beyond it (the
//                                       node was outweighed or led nowhere).
// Condition names are those of the rule list (the rule base); with another
// table a condition is named "?".

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/parse/RefusRegle.h"

class Analyseur;
class SArbre;

class CoupuresAnalyse {
public:
    // One boundary of a cover.
    struct Coupure {
        uint16_t categorieGauche = 0;
        uint16_t categorieDroite = 0;
        std::string teteGauche;  // head words in UTF-8 ("?" without one)
        std::string teteDroite;
        bool budget = false;
        // The first refusal of each rule selected, "N refus" (N the rule's
        // number), in the order the rules are tried; alone "aucune règle" or
        // "paire refusée avant ses règles" when no rule is tried.
        std::vector<std::string> regles;
        // The distinct refusals of the boundary, the rule numbers left out
        // ("budget" alone when the budget was spent): its groups.
        std::vector<std::string> refus;
    };

    // The boundaries of a partial analysis's cover (the root the analyser
    // hands: its first piece chained to the others under function 1), asked
    // of the analyser that built it while its chart lives. `budget`: the
    // sentence spent its budget.
    static std::vector<Coupure> Explique(Analyseur* analyseur, SArbre* racine, bool budget);

    // A rule's refusal as written above; its number apart.
    static std::string DecrisRefus(const RefusRegle& refus);

    // Boundaries of many sentences grouped by (left category, right
    // category, refusal): the count of boundaries and the first two
    // examples of each group, largest first (then by key).
    struct Groupe {
        uint16_t categorieGauche = 0;
        uint16_t categorieDroite = 0;
        std::string refus;
        int64_t nombre = 0;
        std::vector<std::string> exemples;  // at most two: "«tête» | «tête» : sentence"
    };
    class Regroupement {
    public:
        void Ajoute(const Coupure& coupure, const std::string& phrase);
        std::vector<Groupe> DonneGroupes() const;

    private:
        std::map<std::pair<uint32_t, std::string>, Groupe> mesGroupes;
    };
};
