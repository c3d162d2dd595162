#pragma once
// The statistics panel of the recurring words: the table of the words by
// frequency, filtered by coarse category, and a histogram of the ten most
// frequent with a label button beside each bar. A row, a bar or a label
// chosen selects the same word everywhere; the words selected are chosen
// in the controller, which highlights them. A disclosure triangle shows or
// hides the histogram.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/sStatsPanneaux.h"
#include "app/corrector/window/PanneauDetails.h"
#include "app/shell/TexoTableView.h"

class QCHistogramme;

namespace plat::ui {
class AnimationDeVues;
class Controle;
}  // namespace plat::ui

class StatistiquesMotsRecurrentsView : public PanneauDetails, public SourceTexoTable {
public:
    explicit StatistiquesMotsRecurrentsView(plat::ui::Rect cadre = {});
    ~StatistiquesMotsRecurrentsView() override;

    static const char* preteNomNib() { return "StatistiquesMotsRecurrents"; }
    static constexpr int kNbEtiquettes = 10;
    static constexpr double kDureeDevoilement = 0.5;
    void awakeFromNib();

    // One row of the table.
    struct Frequence {
        std::string mot;
        std::string categorie;
        unsigned int frequence = 0;
        sNoMotCateg cle;
        long tag = 0;
    };

    void rafraichirAffichage() override;
    // The histogram and its labels from the rows shown (filtered, by
    // frequency).
    void afficherHistogramme();
    // The filter of the pop-up item of that tag: 1 every word but those of
    // coarse category 0, 2 to 6 only those of coarse category 2, 1, 4, 3, 5;
    // any other tag none.
    void changerFiltre(long tag);
    void selectionHistogrammeAChange();
    void setTagSelectionne(long tag);
    void etiquetteSelectionnee(plat::ui::Controle& bouton);
    void ajusteSelectionDansGraphique();
    // The table's selection changed.
    void selectionAChange();
    // The disclosure triangle: the histogram shown (true) or hidden.
    void devoileHistogramme(bool devoile);

    // The rows the table shows, in its order.
    const std::vector<const Frequence*>& lignesAffichees() const { return mesLignesAffichees; }
    const std::vector<Frequence>& frequences() const { return mesFrequences; }
    QCHistogramme* histogramme() const { return monHistogramme; }
    TexoTableView* tableau() const { return monTableauFrequences; }
    const std::vector<plat::ui::Controle*>& etiquettes() const { return mesEtiquettes; }
    plat::ui::Vue* conteneurHistogramme() const { return monConteneurHistogramme; }
    plat::ui::Vue* conteneurTableau() const { return monConteneurTableau; }
    plat::ui::AnimationDeVues* animation() const { return monAnimation.get(); }
    long tagSelectionne() const { return monTagSelectionne; }

    long numberOfRowsInTableView(TexoTableView& table) override;
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView& table, const ColonneTable& colonne,
                                                 long rangee) override;

private:
    // The rows kept by the filter, by frequency (highest first, then table
    // order).
    void arrange();
    std::vector<long> tagsChoisis() const;
    void selectionneTags(const std::vector<long>& tags);

    QCHistogramme* monHistogramme = nullptr;
    TexoTableView* monTableauFrequences = nullptr;
    plat::ui::Controle* monTriangleDevoilementHistogramme = nullptr;
    plat::ui::Vue* monConteneurHistogramme = nullptr;
    plat::ui::Vue* monConteneurTableau = nullptr;
    std::vector<plat::ui::Controle*> mesEtiquettes;
    std::vector<Frequence> mesFrequences;
    std::vector<const Frequence*> mesLignesAffichees;
    std::optional<std::pair<bool, std::uint8_t>> monFiltre;  // (different, coarse category)
    long monTagSelectionne = 0;
    bool monMotNeDoitPasChanger = false;
    std::unique_ptr<plat::ui::AnimationDeVues> monAnimation;
};
