#pragma once
// The record of one thumbnail of the visual dictionary's tab: an
// illustration of the consulted word. It loads itself the first time its
// image or its menu is asked for (when its view is first drawn): the
// thumbnail's bytes (read once, kept), its image, the plate the
// illustration lies on, the menu of that plate's labels and the rectangles
// of the sub-images a click in the thumbnail can pick (fractions of the
// image, x from the left, y from the top). Picking a sub-image highlights
// it in the thumbnail; choosing a label asks the tab to open its plate.
//
// The menu's outline: the plate's title label (indentation 0), each
// sub-image's naming label (1) and that sub-image's other labels (2). A
// sub-image named by the title label alone gets no entry of its own; one
// named by a label already seen adds its labels under that label's entry;
// a sub-image named by no label adds nothing; labels the work never shows
// (CtrlIllustrations::EstEtiquetteAffichable) and labels without a term
// get no entry (nothing could name them). A plate without sub-images gives
// no menu: the next request loads again.
//
// What a view shows of the item (its image, the chosen entry, whether it is
// the selected thumbnail) is told to one observer, the connected view.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/VignettePanorel.h"
#include "controls/QCCollectionItemView.h"
#include "dictionaries/visual/IdEcran.h"
#include "dictionaries/visual/window/MenuVignette.h"
#include "platform/ui/Geometrie.h"

class TabIllustrations;

class VignetteCollectionItem : public QCObjetCollection, public std::enable_shared_from_this<VignetteCollectionItem> {
public:
    // What changed, for the observer.
    enum class Changement { Image, SelectedIndex, VignetteSelectionnee };
    using Observateur = std::function<void(Changement)>;

    // The item of an illustration in a tab (may be null: the menu then
    // leaves out the labels every tab leaves out).
    static std::shared_ptr<VignetteCollectionItem> initAvecTypIllustration(std::uint32_t typIllus,
                                                                           TabIllustrations* tab);
    VignetteCollectionItem(std::uint32_t typIllus, TabIllustrations* tab);
    ~VignetteCollectionItem() override;

    std::uint32_t typIllus() const { return monTypIllus; }
    // The tab (null: none; the tab going tells its items).
    void setTab(TabIllustrations* tab) { monTab = tab; }
    // The illustration's label; 0 until the item is loaded with a menu.
    std::uint32_t etiquette() const { return monEtiquette; }
    void setEtiquette(std::uint32_t etiquette) { monEtiquette = etiquette; }

    // Loaded first when needed.
    const ImageVignette& image();
    std::shared_ptr<MenuVignette> menu();
    bool imageEstChargee() const { return monImageChargee; }
    void setImage(ImageVignette image);
    void setMenu(std::shared_ptr<MenuVignette> menu) { monMenu = std::move(menu); }
    const std::string& donneesImage() const { return mesDonneesImage; }
    void setDonneesImage(std::string octets);
    void setRectsSelection(std::map<std::string, plat::ui::Rect> rects) { mesRectsSelection = std::move(rects); }
    const std::map<std::string, plat::ui::Rect>& rectsSelection() const { return mesRectsSelection; }
    // How many times the item was loaded (the thumbnail's bytes are read
    // only at the first).
    int nbChargements() const { return monNbChargements; }

    panorel::IdEcran idEcran() const { return panorel::IdEcran(monNoEcran, monNoSousEcran); }

    bool selected() const { return maVignetteSelectionnee; }
    void setSelected(bool oui) override { setVignetteSelectionnee(oui); }
    bool vignetteSelectionnee() const { return maVignetteSelectionnee; }
    void setVignetteSelectionnee(bool oui);

    long selectedIndex() const { return monSelectedIndex; }
    // Stores the index; when it changed and its entry has indentation 0 or
    // 1, that entry is highlighted (2 leaves the image as it is).
    void setSelectedIndex(long index);

    bool permetLaSelection() const { return mesRectsSelection.size() > 1; }
    std::vector<plat::ui::Rect> rectanglesPermettantLaSelection() const;
    // The label of the sub-image rectangle holding the point (fractions;
    // x <= px < x + w, y <= py < y + h); of two, the smaller one (a
    // sub-image drawn inside another is the one aimed at), then the lower
    // label; 0 for none.
    std::uint32_t sousImageAuxCoordonnees(plat::ui::Point fractions) const;
    // The image becomes the thumbnail with the entry's sub-image veiled
    // around (an entry of indentation 1 whose rectangle has a width and a
    // height), or the plain thumbnail.
    void changerLaSelection(const MenuVignette::Entree& entree);
    // The pop-up's action with its chosen index: an entry of indentation 2,
    // or any entry while the visual module is there, goes to the tab.
    void laSelectionAChange(long index);
    // Entries of indentation 0 and 1 are enabled; one of 2 when its
    // label's plate is in the installed data.
    bool validateMenuItem(const MenuVignette::Entree& entree) const;
    void lazyLoading();

    // One observer, by its owner: a view connected later takes the item
    // over, and the earlier view's removal then leaves it in place.
    void setObservateur(Observateur o, const void* proprietaire)
    {
        monObservateur = std::move(o);
        monProprietaire = proprietaire;
    }
    void retireObservateur(const void* proprietaire)
    {
        if (proprietaire != monProprietaire) return;
        monObservateur = {};
        monProprietaire = nullptr;
    }
    bool aUnObservateur() const { return static_cast<bool>(monObservateur); }

private:
    void Ajoute(MenuVignette& menu, std::uint32_t etiquette, int indentation, std::uint32_t parent);
    void Notifie(Changement c)
    {
        if (monObservateur) monObservateur(c);
    }

    ImageVignette monImage;
    std::string mesDonneesImage;
    std::uint32_t monEtiquette = 0;
    std::shared_ptr<MenuVignette> monMenu;
    std::uint32_t monNoEcran = 0;
    std::int32_t monNoSousEcran = 0;
    std::map<std::string, plat::ui::Rect> mesRectsSelection;
    long monSelectedIndex = 0;
    bool maVignetteSelectionnee = false;
    TabIllustrations* monTab = nullptr;
    std::uint32_t monTypIllus = 0;
    bool monImageChargee = false;
    bool mesDonneesChargees = false;
    int monNbChargements = 0;
    Observateur monObservateur;
    const void* monProprietaire = nullptr;
};
