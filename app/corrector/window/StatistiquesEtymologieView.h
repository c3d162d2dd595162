#pragma once
// The statistics panel of the words' origins: a pie of the three birth
// periods (inherited stock, creations, borrowings) and the table of the
// source languages sorted by frequency. A slice chosen filters the table
// by its period; the languages selected in the table are chosen in the
// controller, which highlights their words.

#include <cstdint>
#include <string>
#include <vector>

#include "app/corrector/sStatsPanneaux.h"
#include "app/corrector/window/PanneauDetails.h"
#include "app/shell/TexoTableView.h"
#include "platform/foundation/CentreNotifications.h"

class QCTarte;

class StatistiquesEtymologieView : public PanneauDetails, public SourceTexoTable {
public:
    explicit StatistiquesEtymologieView(plat::ui::Rect cadre = {});
    ~StatistiquesEtymologieView() override;

    static const char* preteNomNib() { return "StatistiquesEtymologie"; }
    void awakeFromNib();

    // One row of the table.
    struct Frequence {
        std::string langue;
        unsigned int frequence = 0;
        std::uint8_t noLangue = 0;
        long tag = 0;
    };

    // The birth period of the chosen slice: 1, 4, 2 for slices 0, 1, 2,
    // else 0 (no filter).
    std::uint8_t filtreNaissanceMot() const;
    void rafraichirAffichage() override;
    // The table's selection changed.
    void selectionAChange();
    // The pie's selection changed to `index`.
    void tarteSelectionDidChange(std::int64_t index);
    void setFiltreSelectionnay(std::int64_t index);
    // Selects the rows of those tags in the table.
    void selectionneTags(const std::vector<long>& tags);

    QCTarte* tarte() const { return maTarte; }
    TexoTableView* tableau() const { return monTableauFrequences; }
    // The rows as the table shows them: by frequency, highest first.
    const std::vector<Frequence>& frequences() const { return mesFrequences; }
    std::int64_t filtreSelectionnay() const { return monFiltreSelectionnay; }

    long numberOfRowsInTableView(TexoTableView& table) override;
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView& table, const ColonneTable& colonne,
                                                 long rangee) override;

private:
    QCTarte* maTarte = nullptr;
    TexoTableView* monTableauFrequences = nullptr;
    plat::ui::Vue* monConteneurTableau = nullptr;
    plat::ui::Vue* monConteneurTarte = nullptr;
    std::int64_t monFiltreSelectionnay = -1;
    std::vector<Frequence> mesFrequences;
    std::vector<plat::ui::Couleur> mesCouleurs;
    bool maLangueNeDoitPasChanger = false;
    plat::CentreNotifications::IdObservateur monObservateur = 0;
};
