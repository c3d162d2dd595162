#pragma once
// The details panel of the free search: a search field, the three search
// options of the settings (whole words, case-sensitive, inflected forms)
// and the number of results. The search is the controller's.

#include <string>

#include "app/corrector/window/PanneauDetails.h"

class TexoSearchField;

namespace plat::ui {
class Controle;
}

class InspectionRechercheLibreView : public PanneauDetails {
public:
    explicit InspectionRechercheLibreView(plat::ui::Rect cadre = {});

    static const char* preteNomNib() { return "InspectionRechercheLibre"; }
    // The check boxes take the states of their options.
    void awakeFromNib();

    // The check boxes' action: the options written from them, the search
    // run again.
    void changementParametresRecherche();
    // The search field's action: its text to the controller, then the
    // search.
    void recherche();
    void effectuerRecherche();
    // The number of results of the free search.
    void rafraichirAffichage() override;
    // The search field takes the keyboard.
    void panneauEstAffichay() override;

    TexoSearchField* champRecherche() const { return monChampRecherche; }
    plat::ui::Controle* nombreResultats() const { return monNombreResultats; }
    plat::ui::Controle* optionMotEntier() const { return monOptionMotEntier; }
    plat::ui::Controle* optionSensibleALaCasse() const { return monOptionSensibleALaCasse; }
    plat::ui::Controle* optionFlexions() const { return monOptionFlexions; }

    static std::string TexteResultats(long n);

private:
    TexoSearchField* monChampRecherche = nullptr;
    plat::ui::Controle* monNombreResultats = nullptr;
    plat::ui::Controle* monOptionMotEntier = nullptr;
    plat::ui::Controle* monOptionSensibleALaCasse = nullptr;
    plat::ui::Controle* monOptionFlexions = nullptr;
};
