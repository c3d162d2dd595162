#pragma once
// The detailed-analysis window as the corrector holds it: each operation
// goes to one operation of its window controller (owned; deleting the
// FenAnaDet closes the window).
#include <cstdint>
#include <memory>

class ControleurAnaDet;
class FenetreAnaDet;
class oSTstream;

class FenAnaDet {
public:
    // Shows the window in front, with no controller yet. A null window
    // makes an object whose operations do nothing.
    explicit FenAnaDet(std::unique_ptr<FenetreAnaDet> fenetre);
    virtual ~FenAnaDet();
    FenAnaDet(const FenAnaDet&) = delete;
    FenAnaDet& operator=(const FenAnaDet&) = delete;

    void AssocieControleur(ControleurAnaDet* ctrl);
    // The stream's text as HTML, to show (or to print).
    void AfficheResultats(oSTstream& flux, bool impression);
    // Mac Roman texts; nothing while printing.
    void AfficheStatistiques(const char* mots, const char* erreurs, const char* alertes, const char* ambiguites,
                             bool impression);
    void AfficheNoEtNbDAnalyses(std::int16_t no, std::int16_t nb);
    void SelectionneRangees(long premiere, long nb);
    void EnleveSelection();
    void Montre();
    void Cache();
    bool EstVisible() const;
    void ActiveImpression();
    void DesactiveImpression();
    void ImprimeArbreCourant();
    // The printed sentence's title is not used by the printed pages.
    void MetsTitreImpression(oSTstream&) {}

    FenetreAnaDet* Fenetre() const { return maFenetre.get(); }

private:
    std::unique_ptr<FenetreAnaDet> maFenetre;
};
