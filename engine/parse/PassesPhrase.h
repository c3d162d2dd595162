#pragma once
// The passes over the finished tree of a sentence. Once the analyser has
// chosen a tree, AppliqueReglesPhrase runs, from its root and in a fixed
// order, the node passes, the passes keyed by the syntactic functions present
// in the tree, the antecedent pass, the report of recognised combinations,
// the checks on the whole sentence, the numeral pass and the final word pass
// from right to left. The passes themselves belong to the rule base, which
// installs them at start-up (PassesPhrase); until then each one leaves the
// tree and its words as they are. The two acceptance checks of a candidate
// tree (ValideArbre, ValidePhrase) are here too.

#include <cstdint>
#include <memory>

class CellulePhrase;
class Liste;
class Mot;
class SArbre;
struct typCadreNoeud;

// Size of the array of functions present: one byte per function code.
constexpr int kNbFonctionsPresentes = 300;

// What the antecedent pass is handed on every node: the sentence cell being
// analysed (null outside a controller's analysis) and the flag the pass sets
// when it changed the gender or number of some node.
struct EnregistrementAntecedents {
    CellulePhrase* cellule = nullptr;
    bool change = false;
};

// The passes of the rule base. A null entry is neutral: a pass does nothing,
// a check holds, the numeral test fails, the relation code is 0, the
// quantity is 1 and the spelling-reform codes are those of the current
// analyser's settings (0 without one).
struct PassesPhrase {
    void (*noeudPremierePasse)(SArbre* noeud, const typCadreNoeud* cadre, bool passe) = nullptr;
    void (*noeudSecondePasse)(SArbre* noeud, const typCadreNoeud* cadre, bool passe) = nullptr;
    void (*noeudDernierePasse)(SArbre* noeud, const typCadreNoeud* cadre, bool passe) = nullptr;
    void (*reglesDeFonctions1)(SArbre* racine, const uint8_t* presentes, bool passe) = nullptr;
    void (*reglesDeFonctions2)(SArbre* racine, const uint8_t* presentes, bool passe) = nullptr;
    // The collection of antecedents on one node: appends the description of
    // the frame's node to `liste` when the node may be an antecedent.
    void (*recenseAntecedent)(const typCadreNoeud* cadre, Liste* liste, CellulePhrase* cellule) = nullptr;
    // The antecedent pass on one node; sets `antecedents->change` when it
    // changed something.
    void (*resoutAntecedents)(SArbre* noeud, const typCadreNoeud* cadre, bool passe,
                              EnregistrementAntecedents* antecedents) = nullptr;
    void (*phraseEntiere)(SArbre* racine) = nullptr;
    // The number-node walk's operation on one node (SArbre::VerifieLienFinal
    // answers through it), run after phraseEntiere.
    void (*verifieNombresNoeud)(SArbre* noeud, const typCadreNoeud* cadre, bool passe) = nullptr;
    // The check of the sentence's first word that SArbre::VerifiePremierMot
    // runs (none is written yet: neutral).
    void (*verifiePremierMot)(Mot* premier, SArbre* racine, uint8_t octet) = nullptr;
    // The relation code of a recognised combination, from the child and
    // whether its governor precedes it.
    uint16_t (*codeRelation)(SArbre* fils, bool gouverneurPrecede) = nullptr;
    // The explanation of a combination recognised with its secondary flag.
    void (*expliqueCombinaison)(SArbre* noeud, SArbre* fils) = nullptr;
    // The word-level combination check in its reporting mode.
    void (*verifieCombinaisonMots)(Mot* mot, SArbre* noeud, SArbre* fils, Mot* motFils, uint16_t code) = nullptr;
    // The numeral part test and the numeral detection (joined form or not).
    bool (*estNumeral)(SArbre* noeud) = nullptr;
    void (*signaleNumeral)(SArbre* noeud, bool joint) = nullptr;
    // The quantity of a numeral node (1 for one item).
    int (*quantite)(SArbre* noeud) = nullptr;
    // The first (rang 0) or second (rang 1) spelling-reform code.
    uint8_t (*codeReforme)(int rang) = nullptr;
    // The final checks of the word pass: on the word, then on its node.
    void (*verifieMotFinal)(Mot* mot, Mot* dernier, Mot* avantDernier) = nullptr;
    void (*verifieNoeudFinal)(const typCadreNoeud* cadre, Mot* mot, Mot* dernier, Mot* avantDernier,
                              uint8_t octet) = nullptr;
    // Acceptance of a tree in a cover: precondition on the node, then a test
    // on every node.
    bool (*preconditionArbre)(SArbre* noeud) = nullptr;
    bool (*accepteNoeud)(SArbre* noeud, const typCadreNoeud* cadre) = nullptr;
    // Acceptance of a sentence: precondition, then the checks A to F.
    bool (*preconditionPhrase)(SArbre* racine) = nullptr;
    bool (*verificationsPhrase[6])(SArbre* noeud, const typCadreNoeud* cadre, uint8_t octet) = {};
    // Set by passes that never make the root of the tree heavier (each
    // weighting of the root they make is a percentage of at most 100 or a
    // factor of at most 128): the analyser then does not run them on a
    // complete analysis already too light to be accepted.
    bool racineJamaisAlourdie = false;
};

// Installs the passes (atomic; the table must outlive its use). Null: neutral.
void InstallePassesPhrase(const PassesPhrase* passes);
const PassesPhrase& DonnePassesPhrase();

// Runs the passes over the tree of root `racine` (see the file comment); the
// installed second node pass runs the combination check of every node's head
// word (VerifieCombinaisonsNoeud) itself; without one the second walk runs
// that check alone.
// `complet`: the analysis covers the sentence. The antecedent list made for
// the sentence (its Antecedent descriptions, which the caller owns from then
// on) is handed to the caller through `anaphores` (always set on return).
// While the antecedent pass runs, the list is also the current analyser's
// list of the sentence's antecedents.
// The antecedent pass walks the tree in its own way: children whose entry
// has 0x100 are never entered, not even below a coordination, and the flag
// is cleared on a node whose second mark word (SArbre::DonneMarquesEtat) has
// bit 1 and below it, whatever mark bit 33; a coordination is visited once
// for each of its conjuncts, standing for it.
void AppliqueReglesPhrase(SArbre* racine, bool complet, std::unique_ptr<Liste>* anaphores,
                          EnregistrementAntecedents* antecedents);
// The antecedent list of the sentence whose antecedent pass is running on
// this thread (null otherwise).
Liste* DonneAnaphoresPasseCourante();
// Deletes the Antecedent descriptions of the list and empties it.
void VideAntecedents(Liste* liste);

// Sets the byte of the function of every link below `noeud`, every child
// entered; codes from 300 up are ignored.
void MarqueFonctionsPresentes(SArbre* noeud, uint8_t* presentes);
// The report of the combinations recognised when the links were made.
void VerifieCombinaisonsReconnues(SArbre* noeud, const typCadreNoeud* cadre);
// The head-word step of the final word pass. `curseurs` holds the word just
// visited (to the right), the last significant word and the one before it.
struct CurseursMots {
    Mot* precedent = nullptr;
    Mot* dernier = nullptr;
    Mot* avantDernier = nullptr;
    uint8_t octet = 0;
};
void TraiteMotEnFin(const typCadreNoeud* cadre, Mot* mot, CurseursMots* curseurs);

// A node usable in the best cover of a sentence.
bool ValideArbre(SArbre* noeud);
// A tree acceptable as an analysis of the sentence (`complet`: all checks).
bool ValidePhrase(SArbre* racine, bool complet);

// The analyser's calls: the installed replacement of its services when there
// is one, else the functions above. The antecedent list of the analysis is
// kept on the thread until the next analysis or until
// RemetAntecedentsAnalyse.
bool ValidePhraseAnalyse(SArbre* racine, bool complet);
void AppliqueReglesAnalyse(SArbre* racine, bool complet, Liste* detections);
// The analysis last run on this thread by AppliqueReglesAnalyse is reported
// for `cellule`: the cell receives a copy of each of its descriptions (equal
// ones dropped) for the following sentences, once (null cell: nothing).
void RemetAntecedentsAnalyse(CellulePhrase* cellule);
// The number of descriptions the last analysis run on this thread collected
// and has not handed out yet.
int DonneNbAntecedentsAnalyse();
