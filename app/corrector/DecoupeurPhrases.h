#pragma once
// The cut of an 8-bit text into sentence cells, shared by the controllers
// that read a text (a plain text, a host document): each sentence the
// segmentation finds becomes a cell, several for a sentence too long for the
// analyser (whose start is then recorded), chained to the one before.
// The text's marks must be paired before the cut.

#include <cstdint>
#include <functional>
#include <vector>

class Analex;
class CellulePhrase;
class ICtrlCellules;
class Liste;

class DecoupeurPhrases {
public:
    // A sentence is copied into a buffer of this size; no sentence is longer.
    static constexpr std::int32_t kTamponPhrase = 65400;

    // One sentence cut from the text, before its cells are made: its copy
    // in the buffer, offsets in the text cut.
    struct Coupe {
        std::int32_t longueur = 0;
        std::int32_t debut = 0;
        std::int16_t espacesApres = 0;
        std::int16_t sautsApres = 0;
        std::uint8_t finAutre = 0;
    };
    // Told of each new cell as soon as it is listed.
    using ApresCellule = std::function<void(CellulePhrase& cellule)>;

    // The cells made belong to `ctrl`'s text.
    explicit DecoupeurPhrases(ICtrlCellules* ctrl) : monCtrl(ctrl) {}

    // Cuts the sentence of texte[0, n) at `position` (in/out: after it).
    Coupe CoupePhrase(Analex* analex, const char* texte, std::int32_t n, std::int32_t& position);
    // The copy of the last sentence cut (its Coupe::longueur bytes).
    const char* DonneCopie() const { return monTampon.data(); }
    // The cells of a sentence cut (several for a sentence too long for the
    // analyser), appended to `liste` and chained after `precedente` (in/out);
    // `position` is where the cut stopped; `base` the offset of texte[0] in
    // the whole text.
    void AjouteCoupe(const char* texte, std::int32_t base, std::int32_t position, const Coupe& coupe,
                     CellulePhrase*& precedente, Liste& liste, const ApresCellule& apres = {});
    // Cuts sentences of texte[0, n) from `position` (in/out) into `liste`,
    // at most `nombre` of them (no limit when 0), chained after `precedente`
    // (in/out: the last cell made).
    void DecoupeSuite(Analex* analex, const char* texte, std::int32_t n, std::int32_t& position,
                      CellulePhrase*& precedente, std::int32_t nombre, Liste& liste, const ApresCellule& apres = {});
    // Nothing but blanks, line ends and 0 bytes from `position` on.
    static bool FinDuTexte(const char* texte, std::int32_t n, std::int32_t position);

    // The start offsets of the sentences cut that were too long for the
    // analyser, in text order (emptied by the caller before a new text).
    std::vector<std::int32_t> mesPhrasesCoupees;

private:
    // The cells of the sentence copied at `phrase`, cut from texte[0, ..).
    void AjouteCopie(const char* phrase, const char* texte, std::int32_t base, std::int32_t position,
                     const Coupe& coupe, CellulePhrase*& precedente, Liste& liste, const ApresCellule& apres);

    ICtrlCellules* monCtrl;
    std::vector<char> monTampon;
};
