#pragma once
// The host's page-layout document: a word-processing document whose boxes
// are the text views of one window, in order. The whole document is served
// unless the box in editing (the window's first responder) holds a
// selection: then that box alone. Making a box the editing target makes its
// view the first responder.

#include <memory>
#include <vector>

#include "hostplugins/cocoa/DocumentMiseEnPage.h"
#include "tests/hotes/hote-cocoa/ControleurBoite.h"

class DTextView;
namespace plat::ui {
class Fenetre;
}

class DocumentBoites : public DocumentMiseEnPage {
public:
    // The views belong to the window, which outlives the document in the
    // host (both live until the program ends); the document keeps their
    // addresses.
    DocumentBoites(plat::ui::Fenetre& fenetre, const std::vector<DTextView*>& vues);

    GenreDocumentMiseEnPage genre() override { return GenreDocumentMiseEnPage::TraitementDeTexte; }
    // The window is on screen and still holds the first box.
    bool canevasEnFenetre() override;
    void amenePremierPlan() override;
    std::shared_ptr<PositionRechercheMiseEnPage> activeSearchPosition() override { return nullptr; }
    bool allSelectedSearchPositions(std::vector<std::shared_ptr<PositionRechercheMiseEnPage>>&) override
    {
        return false;
    }
    std::vector<std::shared_ptr<ObjetTexteMiseEnPage>> textsToInspect() override { return {}; }
    std::shared_ptr<ControleurTexteMiseEnPage> controleurDuRepondeur() override;
    bool repondeurDeSelection() override { return controleurDuRepondeur() != nullptr; }
    bool aPositionsRecherche() override { return false; }
    std::vector<std::shared_ptr<ObjetTexteMiseEnPage>> toutesLesBoites() override;
    void rendCibleEdition(const std::shared_ptr<ControleurTexteMiseEnPage>& texte,
                          const std::shared_ptr<ControleurTableMiseEnPage>& table, std::int32_t position) override;

private:
    plat::ui::Fenetre& maFenetre;
    std::vector<std::shared_ptr<ControleurBoite>> mesBoites;
};
