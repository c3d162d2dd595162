#pragma once
// The builder of one diagnostic text. Literal fragments are appended as they
// come; a word or node can be designated and then written at once in a form
// code (`DesigneMot` then `EcrisMotDesigne`), through the writer of word
// forms that the diagnostics install (none installed: nothing is written).
//
// The text is not kept NUL-ended: `DonneTexte` ends it at its length, making
// room for the 0 first. The builder owns its text, never the words or nodes
// it designates.

#include <cstdint>

#include "base/text/TamponMemoire.h"

class typContexte;
struct EtatEcritureMots;

// Writes the designated reference (a word, a node, or null) in the form code,
// with or without emphasis, under the state.
using EcrivainMotDesigne = void (*)(bdx::TamponMemoire& sortie, uint8_t code, const void* reference, bool emphase,
                                    EtatEcritureMots& etat);

// The writer (null: none). Installing is atomic; the diagnostics install it
// once for the process.
void InstalleEcrivainMotDesigne(EcrivainMotDesigne ecrivain);
EcrivainMotDesigne DonneEcrivainMotDesigne();

class typContexteDirect {
public:
    static constexpr unsigned long kCapaciteInitiale = 256;

    typContexteDirect();
    virtual ~typContexteDirect();
    typContexteDirect(const typContexteDirect&) = delete;
    typContexteDirect& operator=(const typContexteDirect&) = delete;

    // Appends a text (8-bit, NUL-ended); null appends nothing.
    typContexteDirect& AjouteTexte(const char* texte);
    // The same, for the writers of word forms and function descriptions.
    typContexteDirect& AjouteChaine(const char* texte);
    // Appends one byte and cancels a pending designation (after a reference,
    // the byte is its form code).
    typContexteDirect& AjouteCode(uint8_t octet);
    // Designates a word or node to write later; writes nothing.
    typContexteDirect& DesigneMot(const void* reference);
    // Writes the pending designated object in the form code (emphasised when
    // `monEmphase` is set, under a fresh writing state) and clears it; does
    // nothing without a pending designation.
    typContexteDirect& EcrisMotDesigne(uint8_t code);
    // Appends the text of another builder (null: nothing).
    typContexteDirect& AjouteTexteDe(const typContexteDirect* autre);

    // The text ended at its length (room made for the 0); never null.
    const char* DonneTexte();
    long DonneLongueur() const { return monTampon.DonneTaille(); }
    bdx::TamponMemoire& DonneTampon() { return monTampon; }
    const bdx::TamponMemoire& DonneTampon() const { return monTampon; }

    bool AEmphase() const { return monEmphase; }
    void MetsEmphase(bool emphase) { monEmphase = emphase; }
    bool AMotEnAttente() const { return monMotEnAttente; }
    const void* DonneMotDesigne() const { return monMotDesigne; }

protected:
    // Appends `n` bytes of a text that may not be NUL-ended.
    void AjouteOctets(const char* octets, long n);

    bdx::TamponMemoire monTampon;
    bool monMotEnAttente = false;
    const void* monMotDesigne = nullptr;
    bool monEmphase = true;
};
