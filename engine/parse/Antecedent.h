#pragma once
// The description of one referent that the anaphora of a sentence or of a
// later sentence may point to. A sentence cell keeps the descriptions made by
// its analysis for the following sentences (through IAntecedentCellule).

#include <cstdint>
#include <memory>

#include "engine/words/IAntecedentCellule.h"

class CellulePhrase;
class Liste;
class SArbre;
class Tas;

class Antecedent : public IAntecedentCellule {
public:
    // Attribute bits read by the records themselves.
    static constexpr std::uint64_t kSpeciale = 0x10;    // no node: "une proposition"...
    static constexpr std::uint64_t kSecondaire = 0x20;  // the secondary description applies
    static constexpr std::uint64_t kGenreResoluValide = 0x8000;
    static constexpr std::uint16_t kSansCategorieNoeud = 511;

    // The special description: attributes kSpeciale, gender and number 1,
    // every other field 0 (node categories too), the label copied (null:
    // none).
    explicit Antecedent(const char* texte);
    // The description of a word: both word numbers and categories from the
    // word, node categories 511, the three genders and both numbers from the
    // given ones; the labels are copied (null: none).
    Antecedent(std::uint64_t drapeaux, std::uint16_t categorieMot, std::uint32_t noMot, std::uint8_t genre,
               std::uint8_t nombre, std::uint8_t personne, const char* texteSecond, const char* texte, SArbre* arbre,
               CellulePhrase* cellule, std::int32_t rangOccurrence);
    Antecedent(const Antecedent&) = delete;
    Antecedent& operator=(const Antecedent&) = delete;
    // Frees both labels and the positions list with its items.
    ~Antecedent() override;

    // Replaces the secondary label by a copy (null clears it).
    void DefinitTexteSecond(const char* texte);

    // The selection rule: the secondary description when kSecondaire is set
    // and kSpeciale is not.
    std::uint32_t DonneNoMot() const;
    std::uint16_t DonneCategorieMot() const;
    // The label follows kSecondaire alone.
    const char* DonneTexte() const;
    std::uint8_t DonneGenre() const;
    std::uint8_t DonneGenreSecond() const;
    // The current item of `positions` (0 when none).
    std::int32_t PremierePosition() const;
    std::int32_t PremierNoMot() const;
    // Appends a (word number, position) item to `positions`.
    void AjoutePosition(std::int32_t noMot, std::int32_t position);

    bool ADrapeau(std::uint64_t bits) const { return (drapeaux & bits) != 0; }

    // An independent copy: every field, the labels and the positions (with
    // their current item) copied; the node pointer is kept as it is, for
    // the caller to re-make where the copy lives.
    std::unique_ptr<Antecedent> Copie() const;
    // The same copy into `copie`, a special description just made with this
    // one's label (Antecedent(texte)): every other field, the secondary
    // label and the positions.
    void CopieVers(Antecedent& copie) const;

    // Equal descriptions: same word number and node category, gender,
    // function and start, and equal primary labels.
    bool EstEgal(const IAntecedentCellule& autre) const override;
    // Re-makes the node copy in the cell's pool through the installed copier;
    // without one the node is dropped, for it would not outlive the pools of
    // the sentence's analysis.
    void CopieDansTas(Tas* tas) override;
    // The node copier: SArbre::CopieDetachee, so that a kept description
    // keeps its node through the cell's pool (null: nodes dropped).
    static SArbre* (*ourCopieNoeud)(SArbre* arbre, Tas* tas);

    std::uint64_t drapeaux = 0;
    std::uint32_t noMot = 0;
    std::uint16_t categorieNoeud = kSansCategorieNoeud;
    std::uint16_t categorieMot = 0;
    std::uint8_t genre = 0;
    std::uint8_t genreSecond = 0;
    std::uint8_t genreResolu = 0;
    std::uint8_t nombre = 0;
    std::uint8_t nombreSecond = 0;
    std::uint8_t genreAutre = 0;
    std::uint8_t nombreAutre = 0;
    std::int32_t noMotLie = 0;
    std::int32_t valeurSupplementaire = 0;
    std::uint16_t fonction = 0;
    std::uint32_t scoreBase = 0;
    Liste* positions = nullptr;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    std::int32_t rangOccurrence = 0;
    char* texteSecond = nullptr;
    char* texte = nullptr;
    std::uint32_t noMotSecond = 0;
    std::uint16_t categorieMotSecond = 0;
    std::uint16_t categorieNoeudSecond = kSansCategorieNoeud;
    std::uint8_t genreSecondaire = 0;
    CellulePhrase* cellule = nullptr;
    SArbre* arbre = nullptr;
    std::uint32_t noMotAssocie = 0;
    std::uint8_t personne = 0;
    std::uint32_t position = 0;
};

// A word number and a position (the items of Antecedent::positions).
class NoMotEtPosition {
public:
    NoMotEtPosition(std::int32_t leNoMot, std::int32_t laPosition) : noMot(leNoMot), position(laPosition) {}
    virtual ~NoMotEtPosition() = default;
    std::int32_t noMot;
    std::int32_t position;
};
