#pragma once
// The shared work of the auto-height table and outline views: each row as
// high as its wrapped text in the first column (measured by the installed
// text geometry, the one that draws the cells, and cached by value for the
// column's width), and an enclosing view made as high as all the rows, so
// that the list shows whole inside a larger panel.
#include <map>
#include <optional>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/VueArborescente.h"
#include "platform/ui/VueTable.h"

class QCHauteurLigneAutoTableColumn;

class HauteurLigneAutoViewProxy {
public:
    // The view served (not owned: it owns the proxy) and its first column
    // (null: none).
    HauteurLigneAutoViewProxy(plat::ui::VueTable& table, QCHauteurLigneAutoTableColumn* colonne);
    // Makes the table ask its row heights of the proxy.
    void awakeFromNib();

    // The height of a row: by its item for an outline view (row −1), by its
    // row for a table view (item null).
    double heightOfRowByItem(plat::ui::VueArborescente::Item item, long row);
    // Resizes the enclosing view to the rows' total height.
    void ajusteHauteurAuContenu();
    void reloadData();
    void metsEstReloadData(bool oui) { estEnReloadData = oui; }
    // The shown values changed (the observed column's values).
    void valeursChangees();

    void setVueEnglobante(plat::ui::Vue* v) { vueEnglobante = v; }
    plat::ui::Vue* getVueEnglobante() const { return vueEnglobante; }
    void setAjusteAutoHauteurLigne(bool oui) { ajusteAutoHauteurLigne = oui; }
    bool getAjusteAutoHauteurLigne() const { return ajusteAutoHauteurLigne; }
    QCHauteurLigneAutoTableColumn* _colonneASurveiller() const { return colonne_; }
    double _hauteurLignePourAttributedString(const std::string& texte, const plat::ui::Police& police, double largeur);

    // What the cache holds (tests and measures).
    size_t tailleCache() const { return cacheHauteurLigne.size(); }
    double largeurColonneDansCache() const { return largeurDansCache; }
    long nbMesures() const { return nbMesures_; }

private:
    plat::ui::VueTable& maTable;
    QCHauteurLigneAutoTableColumn* colonne_;
    plat::ui::Vue* vueEnglobante = nullptr;
    bool ajusteAutoHauteurLigne = false;
    std::map<std::string, double> cacheHauteurLigne;
    double largeurDansCache = -1;
    bool estEnReloadData = false;
    long nbMesures_ = 0;
};
