// The readings of a list, reached by lexeme number in the list's order.
//
// The lexical stage asks, for every candidate reading, whether the list of
// the readings already made for the token holds one of the same lexeme; a
// misspelt token makes hundreds of candidates, and walking the whole list for
// each of them was the stage's main cost. The index follows a list that only
// grows at its end: it takes the cells added since its last call, and starts
// again when it is emptied, when the list is another one or when the list has
// fewer cells than it counted.

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class Liste;
struct Cellule;
class Mot;

class IndexLecturesLexie {
public:
    // Forgets every reading: to be called whenever the list followed is
    // emptied or made anew.
    void Vide();

    // Brings the index up to the end of the list.
    void Suis(const Liste* liste);

    // The position of the first reading of lexeme n, or -1; then the next
    // one of the same lexeme, or -1.
    int32_t Premiere(int32_t noLexie) const;
    int32_t Suivante(int32_t position) const { return mesSuivantes[static_cast<std::size_t>(position)]; }
    Mot* Lecture(int32_t position) const { return mesLectures[static_cast<std::size_t>(position)]; }

private:
    struct Bornes {
        int32_t premiere;
        int32_t derniere;
    };
    void Ajoute(Mot* lecture);

    const Liste* maListe = nullptr;
    const Cellule* maPremiereCellule = nullptr;
    const Cellule* maDerniereCellule = nullptr;
    int32_t monNbCellules = 0;
    std::vector<Mot*> mesLectures;
    std::vector<int32_t> mesSuivantes;
    std::unordered_map<int32_t, Bornes> mesBornes;
};
