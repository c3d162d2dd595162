#pragma once
// One token of a sentence cell: where its bytes lie in the cell's own copy of
// the sentence and in the token text, how it is followed (spaces, line break,
// skipped material) and how it takes part in the pairing of quotation marks,
// brackets and dashes. A plain record of 14 bytes.

#include <cstdint>

struct JetonPhrase {
    // Start and length in the cell's copy of the sentence (the raw text).
    std::int16_t debut = 0;
    std::int16_t longueur = 0;
    // Start and length in the token text.
    std::int16_t debutCopie = 0;
    std::int16_t longueurCopie = 0;
    // Bits 0-2: token kind (4 for every token the cell builds); bit 3: clear;
    // bit 4: a line break follows; bits 5-6: kind of the first space after the
    // token (0 ordinary, 1 non-breaking, 2 narrow); bit 7: skipped material
    // (control bytes, hidden spans, masked text) follows.
    std::uint8_t espacement = 0;
    // White-space characters after the token.
    std::uint8_t espacesApres = 0;
    // Bits 0-1: nesting code of a mark (0 not a mark, 1 outermost, 2 depth 1,
    // 3 deeper; dashes, spaced slashes and colons get 1); bits 2-3: pairing
    // state (0 unpaired, 1 partner in this sentence, 2 partner before it, 3
    // partner after it); bits 4-5: role (0 opening, 1 neither, 2 closing);
    // bit 6: inside a double quotation.
    std::uint8_t marques = 0;
    // Bits 0-10: index of the partner token when the state is 1; bits 11-15
    // belong to other users and are kept as they are.
    std::uint16_t partenaire = 0;

    // Pairing states.
    static constexpr int kNonApparie = 0;
    static constexpr int kPartenaireIci = 1;
    static constexpr int kPartenaireAvant = 2;
    static constexpr int kPartenaireApres = 3;
    // Roles.
    static constexpr int kRoleOuvrant = 0;
    static constexpr int kRoleNeutre = 1;
    static constexpr int kRoleFermant = 2;
    // The largest partner index the 11-bit field holds.
    static constexpr int kPartenaireMax = 0x7FF;

    int DonneSorte() const { return espacement & 0x07; }
    bool EstSuiviSaut() const { return (espacement & 0x10) != 0; }
    int DonneSorteEspace() const { return (espacement >> 5) & 0x03; }
    bool EstSuiviAutre() const { return (espacement & 0x80) != 0; }
    int DonneImbrication() const { return marques & 0x03; }
    int DonneEtatPaire() const { return (marques >> 2) & 0x03; }
    int DonneRole() const { return (marques >> 4) & 0x03; }
    bool EstEntreGuillemets() const { return (marques & 0x40) != 0; }
    // The 11-bit partner field; meaningful only in state 1.
    int DonnePartenaire() const { return partenaire & 0x07FF; }
    // The token begins the inverted subject of the verb before it (bit 3 of
    // the spacing byte), and that subject is this token alone (bit 12 of the
    // partner word; else it ends with the next token). The cutter sets
    // neither: a stage that recognises the inversion does.
    bool EstPartieInversee() const { return (espacement & 0x08) != 0; }
    bool EstPartieInverseeSeule() const { return (partenaire & 0x1000) != 0; }
    void MetsPartieInversee(bool oui, bool seule)
    {
        espacement = static_cast<std::uint8_t>(oui ? espacement | 0x08 : espacement & ~0x08);
        partenaire = static_cast<std::uint16_t>(seule ? partenaire | 0x1000 : partenaire & ~0x1000);
    }

    void MetsSuiviSaut(bool oui)
    {
        espacement = static_cast<std::uint8_t>(oui ? espacement | 0x10 : espacement & ~0x10);
    }
    void MetsSorteEspace(int sorte)
    {
        espacement = static_cast<std::uint8_t>((espacement & ~0x60) | ((sorte & 0x03) << 5));
    }
    void MetsSuiviAutre(bool oui)
    {
        espacement = static_cast<std::uint8_t>(oui ? espacement | 0x80 : espacement & ~0x80);
    }
    void MetsImbrication(int code) { marques = static_cast<std::uint8_t>((marques & ~0x03) | (code & 0x03)); }
    void MetsEtatPaire(int etat) { marques = static_cast<std::uint8_t>((marques & ~0x0C) | ((etat & 0x03) << 2)); }
    void MetsRole(int role) { marques = static_cast<std::uint8_t>((marques & ~0x30) | ((role & 0x03) << 4)); }
    void MetsEntreGuillemets(bool oui) { marques = static_cast<std::uint8_t>(oui ? marques | 0x40 : marques & ~0x40); }
    // Stores an index of 0 to kPartenaireMax; -1 is stored as all 11 bits
    // set. The caller never hands a larger index: it would be cut.
    void MetsPartenaire(int index)
    {
        partenaire = static_cast<std::uint16_t>((partenaire & 0xF800) | (index & 0x07FF));
    }
};
