#pragma once
// What a rule asks when it looks for a cooccurrence between a head and a
// dependant through a dictionary of its own: the dependant, the question
// that finds the dictionary entry whose candidates the new node takes, and
// what the attachment carries (function, marks, recognised kind, rule,
// attachment kind, weight factor). Read by SArbre::ChercheCooccurrenceDeFils
// and SArbre::ChercheCooccurrenceDeFilsCode.

#include <cstdint>

class CoocDico;
class Mot;
class SArbre;
struct RegleBinaire;

struct RechercheCoocFils {
    // The entry question: the dictionary entry found for the dependant under
    // the head (and its head word) and the relation code (0xFFFF: any); null
    // when there is none.
    using QuestionEntree = CoocDico* (*)(SArbre* dependant, SArbre* tete, Mot* noyau, uint16_t code, void* donnee);

    SArbre* dependant = nullptr;
    QuestionEntree entree = nullptr;
    void* donnee = nullptr;
    // The dependant's function in the new node (the plain search; the coded
    // one takes the function of its relation code).
    uint16_t fonction = 0;
    uint64_t marques = 0;
    uint64_t marquesEtat = 0;
    // The relation kind the search recognises (-1: none; the coded search
    // recognises its code).
    int sorte = -1;
    const RegleBinaire* regle = nullptr;
    uint8_t sorteAttachement = 0;
    // Out of 128: lowers the candidate weight factor when below 128.
    uint8_t facteur = 128;
};
