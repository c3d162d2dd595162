#pragma once
// The detailed-analysis window of a corrector as its controller drives it:
// the analysis text of the current sentence, its four counts, the rank of
// the analysis shown, the rows of the current word, printing. The window
// made by the corrector window implements it; what it shows and how it
// prints are its own.

#include <cstdint>

#include "base/text/UniChaine.h"

class CtrlCorrecteur;
class oSTstream;

class FenAnaDet {
public:
    FenAnaDet() = default;
    virtual ~FenAnaDet();
    FenAnaDet(const FenAnaDet&) = delete;
    FenAnaDet& operator=(const FenAnaDet&) = delete;

    // The controller its clicks and keys go back to.
    virtual void AssocieControleur(CtrlCorrecteur* ctrl) = 0;
    // The analysis text (styled, Mac Roman); for printing when `imprimer`.
    virtual void AfficheResultats(oSTstream& flux, bool imprimer) = 0;
    // The counts of words, errors, alerts and ambiguities, as texts.
    virtual void AfficheStatistiques(const UniChaine& mots, const UniChaine& erreurs, const UniChaine& alertes,
                                     const UniChaine& ambiguites, bool imprimer) = 0;
    // The rank (1-based, 0 for none) and the count of the analyses shown.
    virtual void AfficheNoEtNbDAnalyses(std::int16_t rang, std::int16_t nombre) = 0;
    virtual void SelectionneRangees(std::int32_t premiere, std::int32_t nombre) = 0;
    virtual void EnleveSelection() = 0;
    virtual void Montre() = 0;
    virtual void Cache() = 0;
    virtual bool EstVisible() = 0;
    virtual void ActiveImpression() = 0;
    virtual void DesactiveImpression() = 0;
    virtual void ImprimeArbreCourant() = 0;
    // The title of the printed sentence.
    virtual void MetsTitreImpression(oSTstream& flux) = 0;
};
