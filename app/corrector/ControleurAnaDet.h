#pragma once
// What the detailed-analysis window asks of the corrector that holds it:
// the analysis to show, the word of a clicked row, printing of the trees,
// the close box, the rank and count of the current sentence's analyses, the
// moves of the arrow keys and the guides and dictionaries commands. Every
// operation does nothing by default, so a controller answers only what it
// serves.
#include <cstdint>

class ControleurAnaDet {
public:
    virtual ~ControleurAnaDet() = default;
    // Shows the analysis of the visible number (1 for the first).
    virtual void AnalyseVoisine(std::int16_t) {}
    // Selects in the text the word of a row of the analysis.
    virtual void CliqueLigneAnalyse(long) {}
    // Prints the current analysis, or every analysis of the sentence.
    virtual void ImprimeArbres(bool) {}
    // Hides the window and notes that it is no longer shown.
    virtual void FermeAnalyseDetaillee() {}
    // The rank (1 for the first) and the count of the analyses of the
    // current sentence; 0 and 0 without one.
    virtual void DonneNoEtNbAnalyses(std::int16_t& no, std::int16_t& nb)
    {
        no = 0;
        nb = 0;
    }
    // The next or previous move of the arrow keys, with Command and Option.
    virtual void DeplacementSuivant(bool, bool) {}
    virtual void DeplacementPrecedent(bool, bool) {}
    // A command of the corrector (the command bits).
    virtual void ExecuteCommande(std::uint32_t) {}
    // The dictionaries command with a menu command code.
    virtual void CommandeDictionnaires(int) {}
    // Opens the guides at an article.
    virtual void OuvreGuidesArticle(int) {}
};
