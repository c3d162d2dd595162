#pragma once
// One row of the guides search results: the guide and article titles, the
// context extract, the headword, the article's rule number, file and guide
// index, whether it was opened, and the search's result (owned). Archives
// nothing: a decoded row is a plain one (rule 0, no result).

#include <memory>
#include <string>

#include "guides/RechercheGuidesPropositions.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/TexteAttribue.h"

class IFenResultatsGuides;

class ItemResultatRechercheGuide {
public:
    using Resultat = RechercheGuidesPropositions::Resultat;

    ItemResultatRechercheGuide() = default;
    // The article title (line feeds made blanks), the guide title, the
    // context, the headword, the result (owned from now on) and the window
    // (not owned; null: the small system font's size). The article of the
    // result in the guides data gives the rule number of its first rule
    // identifier, its file name, and the guide index among the outline's
    // roots (-1 when no root holds the rule).
    ItemResultatRechercheGuide(const std::string& regle, const std::string& guide, plat::ui::TexteAttribue contexte,
                               std::string vedette, std::unique_ptr<Resultat> resultat, IFenResultatsGuides* fen);
    static std::shared_ptr<ItemResultatRechercheGuide> itemAvecRegle(const std::string& regle, const std::string& guide,
                                                                     plat::ui::TexteAttribue contexte,
                                                                     std::string vedette,
                                                                     std::unique_ptr<Resultat> resultat,
                                                                     IFenResultatsGuides* fen);

    int noRegle() const { return monNoRegle; }
    int noGuide() const { return monNoGuide; }
    const std::string& vedetteTapay() const { return maVedette; }
    const std::string& fichier() const { return monFichier; }
    const std::string& regle() const { return maRegle; }
    const Resultat* resultat() const { return monResultat.get(); }
    // The article title without the characters outside the word characters
    // at its ends.
    std::string regleTrimmay() const;
    // The result found nothing (a row without result counts as such).
    bool estInvalide() const;
    bool estConsultay() const { return estConsultay_; }
    void metsEstConsultay(bool oui) { estConsultay_ = oui; }
    // The guide title and the context in the small system font at the
    // window's size, dark grey once opened.
    plat::ui::TexteAttribue guide() const;
    plat::ui::TexteAttribue contexte() const;
    // Grey once opened, else black.
    plat::ui::Couleur couleur() const;
    // The context as plain text (the sort key of its column).
    const std::string& contexteTrie() const { return monContexte.Texte(); }
    // The result's relevance (0 without result).
    float pertinence() const;

    static plat::ui::Couleur GrisFonce() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1}; }
    static plat::ui::Couleur Gris() { return {0.5, 0.5, 0.5, 1}; }

private:
    plat::ui::TexteAttribue EnPoliceRecherche(const plat::ui::TexteAttribue& texte) const;

    plat::ui::TexteAttribue monGuide;
    std::string maRegle;
    plat::ui::TexteAttribue monContexte;
    std::unique_ptr<Resultat> monResultat;
    bool estConsultay_ = false;
    int monNoRegle = 0;
    int monNoGuide = 0;
    std::string maVedette;
    std::string monFichier;
    IFenResultatsGuides* maFen = nullptr;
};
