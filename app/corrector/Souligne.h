#pragma once
// The underline record of one detection shown in a sentence: the sentence's
// display record, the count of identical cases the record stands for, the
// index of the underlined token, and two bytes of state.
//
// Byte 1 holds the kind (bits 0-3), the detection's state (bits 4-5: 0
// active, 1 ignored, 2 corrected, 3 drawn as ignored), the accent (bit 6)
// and a spare bit (7); byte 2 the flags erased (bit 0), changed (bit 1),
// listed (bit 2) and highlighted for the moment (bit 3).
//
// Records are made in a pool (Tas) of the controller and never freed one by
// one: the owner of the pool runs the destructor, then drops the pool.

#include <cstdint>

class Affichage;

class Souligne {
public:
    // The record of a new detection: count 0, state 0, listed and erased
    // until its first drawing.
    Souligne(int sorte, Affichage* affichage, std::int16_t index);
    virtual ~Souligne() = default;
    Souligne(const Souligne&) = delete;
    Souligne& operator=(const Souligne&) = delete;

    // Marks the record erased.
    virtual void Efface();
    // Kind and state: a new value is stored, marks the record changed and
    // redraws it; an unchanged value does nothing.
    virtual void MetsEtat(int etat);
    virtual void MetsSorte(int sorte);
    // A new accent is stored and redrawn, without marking the record changed.
    virtual void MetsAccent(bool accent);
    // The list flags and the count are stored, nothing else.
    virtual void MetsListe(bool liste);
    virtual void MetsEfface(bool efface);
    virtual void MetsNbDetectionsMultiples(std::uint32_t nb);
    virtual void MetsSurligneTemporairement(bool oui);
    // Draws the underline again; nothing without a window.
    virtual void Redessine() {}
    // Forgets how the underline was drawn: erased and changed, to be drawn
    // again.
    virtual void ReinitialiseAffichage()
    {
        MetsDrapeau(0x01, true);
        MetsDrapeau(0x02, true);
    }
    // Whether an inspection filter is on: nothing without a window.
    virtual void MetsFiltreInspection(bool /*actif*/) {}

    Affichage* DonneAffichage() const { return monAffichage; }
    std::uint32_t DonneNbDetectionsMultiples() const { return monNbDetectionsMultiples; }
    std::int16_t DonneIndex() const { return monIndex; }
    int DonneSorte() const { return monOctetEtat & 0x0F; }
    int DonneEtat() const { return (monOctetEtat >> 4) & 0x03; }
    bool DonneAccent() const { return (monOctetEtat & 0x40) != 0; }
    bool EstEfface() const { return (mesDrapeaux & 0x01) != 0; }
    bool EstModifie() const { return (mesDrapeaux & 0x02) != 0; }
    bool EstListe() const { return (mesDrapeaux & 0x04) != 0; }
    bool EstSurligneTemporairement() const { return (mesDrapeaux & 0x08) != 0; }
    // Clears the changed mark (the list of corrections, when it refreshes
    // the record's row).
    void OublieModification() { MetsDrapeau(0x02, false); }
    // Marks the record changed, to be redrawn.
    void MarqueModifie() { MetsDrapeau(0x02, true); }
    // The two state bytes as stored.
    std::uint8_t DonneOctetEtat() const { return monOctetEtat; }
    std::uint8_t DonneOctetDrapeaux() const { return mesDrapeaux; }

protected:
    void MetsDrapeau(std::uint8_t masque, bool oui)
    {
        mesDrapeaux = static_cast<std::uint8_t>(oui ? mesDrapeaux | masque : mesDrapeaux & ~masque);
    }

    Affichage* monAffichage;
    std::uint32_t monNbDetectionsMultiples = 0;
    std::int16_t monIndex;
    std::uint8_t monOctetEtat;
    std::uint8_t mesDrapeaux;
};

// The underline record of a controller without a window.
class SouligneLib : public Souligne {
public:
    using Souligne::Souligne;
    ~SouligneLib() override = default;
};
