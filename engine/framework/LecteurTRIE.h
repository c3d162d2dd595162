#pragma once
// The word-tree reader of the English lexicon: walks the tree of
// DonneesZaduzoduA over a text, exactly or tolerantly, and reports every
// terminal entry reached to a callback.
//
// The exact walk starts at the root; at each node reached it reports the
// node's terminals (bytes 0 to 8), then follows the edge of the next text
// byte (the scan of the edges stops at the first byte above it; byte 255
// ends the node). The tolerant walk also lets one difference through per
// word: a byte replaced, missing, added or two bytes swapped; each word
// found is reported once, with its fewest differences, and the kind of the
// last search becomes 4. A text holding the byte 255 finds nothing.
//
// The tree comes from a file: a node or edge that leads outside the entries
// ends the walk there, and the walks never read past the entries.

#include <cstdint>
#include <string>

#include "engine/framework/DonneesZaduzoduA.h"

// A terminal reached by a walk.
struct MotTrouveTRIE {
    uint32_t noeud = 0;   // the node that holds the terminal
    uint32_t valeur = 0;  // the terminal's value
    uint8_t octet = 0;    // the terminal's byte (0 to 8)
    int differences = 0;
    // The word reached: in the text for the exact walk, in the reader's own
    // buffer (valid during the call) for the tolerant one.
    const char* debutMot = nullptr;
    const char* finMot = nullptr;
    const char* finTexte = nullptr;
    // The span of the text that a tolerant match stands for; null for the
    // exact walk (the word is its own span).
    const char* debutEcrit = nullptr;
    const char* finEcrit = nullptr;
};

class LecteurTRIE {
public:
    static constexpr int kRechercheExacte = 0;
    static constexpr int kRechercheApproximative = 4;
    static constexpr int kMaxDifferences = 1;
    // Words longer than this are not followed by the tolerant walk.
    static constexpr int kLongueurMaxMot = 255;

    using Receveur = void (*)(void* contexte, const MotTrouveTRIE& mot);

    explicit LecteurTRIE(void* contexte) : monContexte(contexte) {}

    void DefinisArbre(uint32_t racine, const EntreeArbreAnglais* entrees, uint32_t nombre);
    void DefinisReceveur(Receveur receveur) { monReceveur = receveur; }

    void Cherche(const char* texte, int longueur);
    void ChercheApproximatif(const char* texte, int longueur);
    // 0 before any search and after an exact one, 4 after a tolerant one.
    int DonneModeRecherche() const { return monMode; }

private:
    void Signale(const MotTrouveTRIE& mot) const;
    // The node an edge of value v leads to; false outside the entries.
    bool Cible(uint32_t valeur, uint32_t* noeud) const;
    void MarcheTolerante(uint32_t noeud, int position, int differences);

    void* monContexte;
    Receveur monReceveur = nullptr;
    uint32_t maRacine = 0;
    const EntreeArbreAnglais* mesEntrees = nullptr;
    uint32_t monNombre = 0;
    int monMode = kRechercheExacte;
    // The tolerant walk under way.
    const char* monTexte = nullptr;
    int maLongueur = 0;
    std::string monMot;
    struct Trouve;
    void* mesTrouves = nullptr;
};
