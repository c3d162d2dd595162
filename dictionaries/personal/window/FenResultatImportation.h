#pragma once
// The sheet of an import's full result: the three sentences (the words
// added, the lines not recognised, the forbidden words), and three tabs of
// the imported file's lines, modified, forbidden and not recognised, each
// with its explanation. «Fermer» ends the sheet; «Sauvegarder et fermer»
// first saves the report and ends the sheet only once it was written.
//
// The values shown are kept as named properties, set in one order by
// rempliAvecResultat (the layout's bindings made explicit updates); the
// controls show them. Texts are UTF-8 here; the result's are Mac Roman.
//
// Main thread only. Lives with the personal dictionary window.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dictionaries/personal/ResultatImportationDicoU.h"
#include "platform/ui/Fenetre.h"

namespace plat::ui {
class Controle;
class VueOnglets;
}  // namespace plat::ui
class DTextView;

class FenResultatImportation {
public:
    // Saves the report of the result; true once it was written (false: the
    // person cancelled or the write failed, the sheet stays).
    using Sauvegarde = std::function<bool(const ResultatImportationDicoU&)>;

    FenResultatImportation();
    ~FenResultatImportation();
    FenResultatImportation(const FenResultatImportation&) = delete;
    FenResultatImportation& operator=(const FenResultatImportation&) = delete;

    // A copy of the result kept, every property set in order, the controls
    // and the buttons updated: with a forbidden, a modified or an
    // unrecognised line the save button is the default (Return), else
    // «Fermer» is and the save button is off.
    void rempliAvecResultat(const ResultatImportationDicoU& resultat);
    // The property of that key ("" when none) and all of them in order.
    std::string propriete(const std::string& cle) const;
    const std::vector<std::pair<std::string, std::string>>& proprietes() const { return mesProprietes; }

    // The sheet over `parent` (one at a time).
    void Montre(plat::ui::Fenetre& parent);
    bool EstMontree() const { return estMontree; }
    void cliqueFermer();
    void cliqueSauvegarder();
    void MetsSauvegarde(Sauvegarde sauvegarde) { maSauvegarde = std::move(sauvegarde); }

    plat::ui::Fenetre& window() { return *maFenetre; }
    plat::ui::Controle& boutonFermer() { return *monBoutonFermer; }
    plat::ui::Controle& boutonFermerEtSauvegarder() { return *monBoutonFermerEtSauvegarder; }
    plat::ui::VueOnglets& onglets() { return *mesOnglets; }
    // The lines shown on a tab (0 modified, 1 forbidden, 2 unrecognised).
    std::string lignesOnglet(int onglet) const;

private:
    void Mets(const std::string& cle, std::string valeur);

    std::unique_ptr<plat::ui::Fenetre> maFenetre;
    std::vector<std::pair<std::string, std::string>> mesProprietes;
    std::unique_ptr<ResultatImportationDicoU> mesResultats;
    plat::ui::Controle* monBoutonFermer = nullptr;
    plat::ui::Controle* monBoutonFermerEtSauvegarder = nullptr;
    plat::ui::Controle* mesPhrases[3] = {};
    plat::ui::VueOnglets* mesOnglets = nullptr;
    plat::ui::Controle* mesExplications[3] = {};
    DTextView* mesLignes[3] = {};
    Sauvegarde maSauvegarde;
    bool estMontree = false;
};
