#pragma once
// The statistics panel of the text's sizes: paragraphs, sentences, words,
// characters without and with spaces, the three averages, and a cost
// calculator (an amount per unit of a chosen count, and the total in a
// currency). The amount, the unit and the currency are user defaults
// ("calculTauxHoraire", "calculFrequenceIndex", "calculDevise").

#include <string>
#include <vector>

#include "app/corrector/sStatsPanneaux.h"
#include "app/corrector/window/PanneauDetails.h"

namespace plat {
class PreferencesUtilisateur;
}

namespace plat::ui {
class BoutonDeroulant;
class Controle;
}  // namespace plat::ui

class StatistiquesContenuView : public PanneauDetails {
public:
    explicit StatistiquesContenuView(plat::ui::Rect cadre = {});

    static const char* preteNomNib() { return "StatistiquesContenu"; }
    // The calculator's defaults checked and mended, the amount shown.
    void awakeFromNib();

    // The total: the amount read from its field (stored as the default),
    // times the count of the chosen unit, with the currency.
    void calculeTotal();
    // The amount field's text changed.
    void controlTextDidChange() { calculeTotal(); }
    void rafraichirAffichage() override;

    // The unit of the amount (an item of monChampFrequence: characters,
    // characters without spaces, words, sentences, paragraphs), and the
    // currency (an item of monChampDevise), as the two pop-ups choose them.
    void choisisFrequence(int index);
    void choisisDevise(const std::string& devise);
    const std::vector<std::string>& itemsFrequence() const { return mesItemsFrequence; }
    static const std::vector<std::string>& devises();

    // The store of the user defaults: the application's (installed when it
    // starts), else one of the panel's own, in memory.
    plat::PreferencesUtilisateur* defauts() const;
    static void MetsDefauts(plat::PreferencesUtilisateur* defauts);

    // "1 234,50": at least one integer digit, two fraction digits, a comma
    // and spaces between thousands.
    static std::string FormateMontant(double montant);
    // A decimal number as typed (comma or point, blanks and no-break spaces
    // ignored); 0 for a text that is none.
    static double LisMontant(const std::string& texte);
    // The panel's control of that identifier, or null.
    plat::ui::Controle* champ(const std::string& identifiant) const;

    const sStatsContenu& statsContenu() const { return mesStatsContenu; }
    plat::ui::Controle* champMontant() const { return monChampMontant; }
    plat::ui::Controle* champTotal() const { return monChampTotal; }
    plat::ui::BoutonDeroulant* champFrequence() const { return monChampFrequence; }
    plat::ui::BoutonDeroulant* champDevise() const { return monChampDevise; }

private:
    plat::ui::Controle& Etiquette(const char* identifiant, plat::ui::Rect cadre);

    plat::ui::Controle* monNbParagraphes = nullptr;
    plat::ui::Controle* monNbPhrases = nullptr;
    plat::ui::Controle* monNbMots = nullptr;
    plat::ui::Controle* monNbCarSansEspaces = nullptr;
    plat::ui::Controle* monNbCar = nullptr;
    plat::ui::Controle* monNbPhrasesParParagraphe = nullptr;
    plat::ui::Controle* monNbMotsParPhrase = nullptr;
    plat::ui::Controle* monNbCarParMot = nullptr;
    plat::ui::Controle* monTexteParagraphes = nullptr;
    plat::ui::Controle* monTextePhrases = nullptr;
    plat::ui::Controle* monTexteMots = nullptr;
    plat::ui::Controle* monTexteCarSansEspaces = nullptr;
    plat::ui::Controle* monTexteCar = nullptr;
    plat::ui::Controle* monTextePhrasesParParagraphe = nullptr;
    plat::ui::Controle* monTexteMotsParPhrase = nullptr;
    plat::ui::Controle* monTexteCarParMot = nullptr;
    plat::ui::Controle* monChampMontant = nullptr;
    plat::ui::Controle* monChampTotal = nullptr;
    plat::ui::BoutonDeroulant* monChampDevise = nullptr;
    plat::ui::BoutonDeroulant* monChampFrequence = nullptr;
    std::vector<std::string> mesItemsFrequence;
    sStatsContenu mesStatsContenu;
};
