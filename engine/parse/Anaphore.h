#pragma once
// One candidate antecedent of an anaphoric word during the resolution of a
// sentence: the description it stands for, its distance in sentences, its
// score and the marks the resolution sets on it.

#include <cstdint>

class Antecedent;
class CellulePhrase;
class Liste;
class SArbre;

class Anaphore {
public:
    // A candidate on a description, owned when `possede`.
    Anaphore(Antecedent* antecedent, bool possede, std::int32_t distance, std::uint8_t apresDetections = 0,
             std::uint8_t regleGenre = 0, std::uint8_t regleNombre = 0, std::uint8_t exclue = 0,
             std::uint8_t rejetee = 0, std::uint8_t accordGenreVu = 0, std::uint8_t accordNombreVu = 0,
             std::uint8_t cooccurrence = 0, std::uint8_t nombreDuPronom = 0, std::uint8_t marqueSupplementaire = 0);
    // A candidate of the current sentence with a description of its own, made
    // from the word's values (Antecedent's second constructor).
    Anaphore(std::uint64_t drapeaux, std::uint16_t categorieMot, std::uint32_t noMot, std::uint8_t genre,
             std::uint8_t nombre, std::uint8_t personne, const char* texteSecond, const char* texte, SArbre* arbre,
             CellulePhrase* cellule, std::int32_t rangOccurrence);
    Anaphore(const Anaphore&) = delete;
    Anaphore& operator=(const Anaphore&) = delete;
    // Deletes the description when it owns it.
    virtual ~Anaphore();

    // Null for a special description; else the cached node; else a leaf
    // copy of the description's node in the current analyser's pool, cached
    // (null without an analyser or without a node).
    SArbre* DonneArbre();
    void Exclut() { exclue = 1; }
    void Rejette() { rejetee = 1; }
    bool ADrapeaux1A4() const { return (marques & 0x1E) != 0; }
    bool EstIncompatible() const { return (marques & 0x01) != 0; }
    // The cached cooccurrence test: true for 2, false for 1 (out set for
    // both), false with out untouched when not asked yet.
    bool CooccurrenceConnue(bool& trouvee) const;
    bool EstSorte(int sorte) const { return sortePronom == sorte; }
    bool EstSorte1Ou2() const { return sortePronom == 1 || sortePronom == 2; }
    bool EstSorte3Ou4() const { return sortePronom == 3 || sortePronom == 4; }
    bool EstSorte5Ou6() const { return sortePronom == 5 || sortePronom == 6; }
    bool EstSorte7Ou8() const { return sortePronom == 7 || sortePronom == 8; }
    bool EstSorte3A6() const { return sortePronom >= 3 && sortePronom <= 6; }
    bool EstSorte3Ou6() const { return sortePronom == 3 || sortePronom == 6; }

    std::uint8_t marques = 0;
    Antecedent* antecedent = nullptr;
    SArbre* noeud = nullptr;
    std::int32_t distance = 0;
    std::int32_t score = 0;
    std::uint8_t apresDetections = 0;
    std::uint8_t regleGenre = 0;
    std::uint8_t regleNombre = 0;
    std::uint8_t exclue = 0;
    std::uint8_t rejetee = 0;
    std::uint8_t accordGenreVu = 0;
    std::uint8_t accordNombreVu = 0;
    std::uint8_t cooccurrence = 0;
    std::uint8_t sortePronom = 0;
    std::uint8_t nombreDuPronom = 0;
    std::uint8_t marqueSupplementaire = 0;
    std::uint8_t possede = 0;
};

// Deletes every Anaphore of the list and empties it.
void VideAnaphores(Liste* liste);
// The words of the tree (every node, the ones without a span too) forget the
// candidates of the list they were attached to, before the list is emptied:
// a later analysis of the sentence must not read a freed candidate through a
// word. A word attached to another candidate keeps it.
void OublieAnaphoresDesMots(SArbre* arbre, const Liste& anaphores);

// Sets the candidate's pronoun kind (1 to 8, 0 for any other word) from the
// pronoun node.
void DetermineSorte(Anaphore* candidat, SArbre* pronom);
// The order of candidates: x before y (r the pronoun's position).
bool PrecedeCandidat(const Anaphore* x, const Anaphore* y, std::int32_t r);
// The same order by distance and position alone.
bool PrecedeParDistance(const Anaphore* x, const Anaphore* y, std::int32_t r);
// The node's text as a new string (delete[]): its head word's written form
// when `teteSeule`, else its words; *valeur receives the text's occurrence
// rank in the cell (0 without a cell). Null without a node.
char* DonneTexteNoeud(SArbre* noeud, CellulePhrase* cellule, std::int32_t* valeur, bool teteSeule);
// A new owning candidate for a node of the current sentence, registered
// with the current analyser (null without one).
Anaphore* CreeAnaphoreDeNoeud(SArbre* noeud, CellulePhrase* cellule);
// A new owning candidate for the coordination of two referents, registered
// with the current analyser (null without one).
Anaphore* CreeAnaphoreCoordonnee(Anaphore* a, Anaphore* b, CellulePhrase* cellule);
