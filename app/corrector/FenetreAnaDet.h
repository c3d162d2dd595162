#pragma once
// The window side of the detailed analysis: the operations the corrector's
// FenAnaDet forwards, one each, to the window controller that draws them.
#include <cstdint>
#include <string>

class ControleurAnaDet;

class FenetreAnaDet {
public:
    virtual ~FenetreAnaDet() = default;
    virtual void setCtrlCorr(ControleurAnaDet* ctrl) = 0;
    virtual ControleurAnaDet* ctrlCorr() const = 0;
    // The HTML of the analysis; shown one run-loop turn later (printing:
    // at once), a later request replacing a pending one.
    virtual void afficheResultatsImpression(const std::string& html, bool impression) = 0;
    virtual void afficheNoEtNbDAnalyses(std::int16_t no, std::int16_t nb) = 0;
    virtual void afficheNbMotNbErreursNbAlertesNbAmbiguites(const std::string& mots, const std::string& erreurs,
                                                            const std::string& alertes,
                                                            const std::string& ambiguites) = 0;
    virtual void selectionneRangeesNb(long premiere, long nb) = 0;
    virtual void enleveSelection() = 0;
    virtual void montre() = 0;
    virtual void cache() = 0;
    virtual bool estVisible() const = 0;
    virtual void setEtatDeLImpression(bool actif) = 0;
    virtual void printArbreCourant() = 0;
    virtual void ferme() = 0;
};
