#pragma once
// The underline record of a detection shown in a corrector window: drawn
// through the window of its sentence's corrector once the sentence is
// shown there. It holds in the 24 bytes the controller gives each record.
//
// It also turns its detection into a title and lines of proposals with the
// characters a proposal drops (red, in the title) or adds (green, or blue
// with the settings' blue underlines) coloured.

#include <cstdint>
#include <vector>

#include "app/corrector/Souligne.h"
#include "base/text/UniChaine.h"

class ListeFormatee;
class UniChaineFormatee;

class SouligneCocoa : public Souligne {
public:
    using Souligne::Souligne;
    ~SouligneCocoa() override = default;

    // Marked erased; a one-character mark also gives its place back to the
    // window (the mark's character there becomes a space).
    void Efface() override;
    // Draws the word's underline (the one position of a mark), or removes
    // it for kind 0; nothing while the sentence is not up to date.
    void Redessine() override;

    // The text position of the record (the mark's for kind 1).
    std::int32_t DonnePosition() const;
    // The first message number and the category of the detection's first
    // message; 0 for a mark, and 0 while the sentence is not up to date.
    std::uint32_t DonneNoMessage() const;
    std::uint16_t DonneCategorie() const;

    // One proposal of a detection.
    struct sProposition {
        UniChaine texte;
        UniChaine alternatif;
        bool preferee = false;
        bool entiere = false;
    };
    // The title and one line per proposal; `preferee` the index of the
    // proposal whose differences mark the title (0 when none).
    void DonneTitreEtPropositions(UniChaineFormatee& titre, ListeFormatee& liste, int& preferee) const;
    // The same from the detection's own texts: a kind, the title text (for
    // a mark: its description) and the proposals.
    static void TitreEtPropositions(int sorte, const UniChaine& texteTitre, const std::vector<sProposition>& props,
                                    UniChaineFormatee& titre, ListeFormatee& liste, int& preferee);
    // Colours in `ligne` the runs the proposal adds to the source and, with
    // `marque`, in `titre` the characters of the source it drops; a whole
    // replacement colours the whole line (and the whole title with
    // `marque`).
    static void MarqueDifferences(const UniChaine& source, const UniChaine& proposition, bool entiere,
                                  UniChaineFormatee& titre, UniChaineFormatee& ligne, bool marque);
    // For each unit of `b`, its index in `a` in a longest common
    // subsequence, or -1 when it is new.
    static std::vector<int> Correspondances(std::u16string_view a, std::u16string_view b);

private:
    bool EstAJour() const;
    bool EstMot() const;
};
