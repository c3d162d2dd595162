#pragma once
// The controller of the guides window: the file of the article of a rule
// number, the article titles, the window title, the searches and the
// highlighted articles, and the user's favourite articles (the "Favoris"
// guide), kept in the setting "reglesFavorites". It works with rule numbers
// and rule identifiers as the guide-entry table defines them, on the guides
// data of the process (DonneGuides). Main thread only.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "guides/RechercheGuidesPropositions.h"

class InterfaceAnalex;
class Prefs;

// A favourite: the rule identifier of an entry (once in the list).
using sRegleFavori = uint16_t;

class CtrlGuides {
public:
    using Resultat = RechercheGuidesPropositions::Resultat;
    inline static constexpr int kLimiteRecherche = 15;

    // Reads the favourites from the settings (each integer's low 16 bits);
    // `prefs` null: the process's settings (Prefs::DonneInstance), none
    // without them. The history source is the window's (not read here).
    explicit CtrlGuides(void* sourceHistorique = nullptr, Prefs* prefs = nullptr);
    ~CtrlGuides();
    CtrlGuides(const CtrlGuides&) = delete;
    CtrlGuides& operator=(const CtrlGuides&) = delete;

    // For a number of 1-934 other than the one on show: it becomes the one
    // on show and, when its entry has an identifier, the result is its
    // article key followed by ".html" (kept in monNomFichierAffichay);
    // otherwise empty (already shown, or no article of its own).
    std::string DonneNomFichierArticle(int noRegle);
    // The first rule number of a file name (0 when none).
    int DonneRegleDeFichier(const std::string& nomFichier) const;
    std::vector<uint16_t> DonneReglesDeFichier(const std::string& nomFichier, bool premiereSeule) const;
    // The title of the article of a rule number (empty without guides data).
    std::string DonneTitreArticle(int noRegle) const;
    // The application's name followed by " - Guides".
    std::string DonneTitreFenetre() const;
    // A new search (the previous results deleted), the 15 best.
    void LanceRecherche(const std::string& texte);
    const std::list<Resultat*>& DonneResultats() const { return maListePropositions; }
    // The result's article with the last search's occurrences highlighted.
    std::string DonneArticleSurligne(const Resultat& resultat) const;
    std::string DonneArticleSurlignePourTexte(const std::string& texte, uint32_t article) const;

    const std::vector<sRegleFavori>& DonneFavoris() const { return reglesFavoris; }
    // The position of an identifier among the favourites, -1 when absent.
    int IndexFavori(uint16_t idUnique) const;
    int IndexFavoriPourRegle(int noRegle) const;
    // Inserts the identifier at the position (any position outside 0 to the
    // count: at the end) and saves; false, nothing saved, when it is already
    // a favourite.
    bool AjouteFavori(uint16_t idUnique, int16_t position);
    // Removes the identifier and saves; false when absent.
    bool EnleveFavori(uint16_t idUnique);
    // Moves the favourite at `de` just before the one that was at `vers`
    // (a move down to `vers` leaves it at `vers` - 1) and saves; true. Out
    // of range positions change nothing.
    bool DeplaceFavori(int de, int vers);
    // The favourites' count for the favourites root (115); else the
    // guide's article count.
    int NombreArticles(int racine) const;
    // Replaces the setting by the favourites in order and saves the
    // settings (a failure is the settings' concern).
    void EnregistreFavoris();

    std::string monNomFichierAffichay;
    int monNoRegleCourante = 0;

private:
    std::unique_ptr<InterfaceAnalex> monInterfaceAnalex;
    std::list<Resultat*> maListePropositions;
    Prefs* mesPrefs = nullptr;
    std::vector<sRegleFavori> reglesFavoris;
};
