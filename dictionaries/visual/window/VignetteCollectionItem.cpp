/*
 * Loads a thumbnail's picture, label menu and clickable rectangles on first demand, and keeps its
 * chosen entry and selected state. image() and menu() both lead to lazyLoading, which reads the
 * data and goes through the setters. Changes of image, index or selected state go to the observer
 * through Notifie. A chosen index redraws the highlight through changerLaSelection, while
 * laSelectionAChange passes the entry on to the tab. The rectangles are keyed by the sub-image's
 * label in decimal, which ties a click, a menu entry and a highlight together.
 */
#include "dictionaries/visual/window/VignetteCollectionItem.h"

#include <algorithm>
#include <string>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/window/TabIllustrations.h"

using plat::ui::Point;
using plat::ui::Rect;

std::shared_ptr<VignetteCollectionItem> VignetteCollectionItem::initAvecTypIllustration(std::uint32_t typIllus,
                                                                                        TabIllustrations* tab)
{
    return std::make_shared<VignetteCollectionItem>(typIllus, tab);
}

VignetteCollectionItem::VignetteCollectionItem(std::uint32_t typIllus, TabIllustrations* tab)
    : monTab(tab), monTypIllus(typIllus)
{}

VignetteCollectionItem::~VignetteCollectionItem() = default;

const ImageVignette& VignetteCollectionItem::image()
{
    if (!monImageChargee) lazyLoading();
    return monImage;
}

std::shared_ptr<MenuVignette> VignetteCollectionItem::menu()
{
    if (!monMenu) lazyLoading();
    return monMenu;
}

void VignetteCollectionItem::setImage(ImageVignette image)
{
    monImage = std::move(image);
    // Set before the observer is told, because an observer that calls image() in reply would
    // otherwise start another load.
    monImageChargee = true;
    Notifie(Changement::Image);
}

void VignetteCollectionItem::setDonneesImage(std::string octets)
{
    mesDonneesImage = std::move(octets);
    mesDonneesChargees = true;
}

void VignetteCollectionItem::setVignetteSelectionnee(bool oui)
{
    if (maVignetteSelectionnee == oui) return;
    maVignetteSelectionnee = oui;
    Notifie(Changement::VignetteSelectionnee);
}

void VignetteCollectionItem::setSelectedIndex(long index)
{
    const long ancien = monSelectedIndex;
    monSelectedIndex = index;
    // An unchanged index neither redraws nor notifies, so a view may pass back the index it has
    // just read.
    if (index == ancien) return;
    if (monMenu)
        if (const MenuVignette::Entree* e = monMenu->EntreeA(index); e != nullptr && e->indentation <= 1)
            changerLaSelection(*e);
    Notifie(Changement::SelectedIndex);
}

std::vector<Rect> VignetteCollectionItem::rectanglesPermettantLaSelection() const
{
    std::vector<Rect> rects;
    for (const auto& [cle, r] : mesRectsSelection) rects.push_back(r);
    return rects;
}

std::uint32_t VignetteCollectionItem::sousImageAuxCoordonnees(Point f) const
{
    std::uint32_t trouvee = 0;
    double aire = 0;
    for (const auto& [cle, r] : mesRectsSelection) {
        if (!(r.x <= f.x && f.x < r.x + r.largeur && r.y <= f.y && f.y < r.y + r.hauteur)) continue;
        const std::uint32_t etiquette = static_cast<std::uint32_t>(std::stoul(cle));
        const double a = r.largeur * r.hauteur;
        // The first rectangle holding the point is taken, then a smaller one replaces it: 0.2 by
        // 0.2 (0.04) beats 0.5 by 0.5 (0.25). Equal areas need the label test because the map
        // sorts its keys as text, with "10" before "9".
        if (trouvee == 0 || a < aire || (a == aire && etiquette < trouvee)) {
            trouvee = etiquette;
            aire = a;
        }
    }
    return trouvee;
}

void VignetteCollectionItem::changerLaSelection(const MenuVignette::Entree& e)
{
    if (e.indentation == 1)
        if (auto it = mesRectsSelection.find(std::to_string(e.tag));
            it != mesRectsSelection.end() && it->second.largeur != 0 && it->second.hauteur != 0) {
            // The highlight is made from the stored bytes and not from monImage, so successive
            // choices do not pile up.
            setImage(VignettePanorel::DonneImageAvecDonnees(mesDonneesImage, it->second));
            return;
        }
    // Reached by the title, by other levels, and by a sub-image whose rectangle is missing or has
    // no size.
    setImage(VignettePanorel::ImageDeDonnees(mesDonneesImage));
}

void VignetteCollectionItem::laSelectionAChange(long index)
{
    if (!monMenu) return;
    const MenuVignette::Entree* e = monMenu->EntreeA(index);
    if (e == nullptr) return;
    panorel::DonneesPanorelFormatElvorin* d = DonneDonneesPanorel();
    // Only entries of indentation 2 reach the tab without the data source and its module being
    // there.
    if (e->indentation != 2 && (d == nullptr || !d->ModuleEstDisponible())) return;
    // A copy: the tab may rebuild the menus.
    const MenuVignette::Entree entree = *e;
    if (monTab != nullptr) monTab->afficherEtiquette(entree);
}

bool VignetteCollectionItem::validateMenuItem(const MenuVignette::Entree& e) const
{
    if (e.indentation != 2) return true;
    panorel::DonneesPanorelFormatElvorin* d = DonneDonneesPanorel();
    if (d == nullptr) return false;
    return d->EcranEstDisponible(
        panorel::IdEcran(d->DonneNoEcran(e.tag), static_cast<std::int32_t>(d->DonneNoSousEcran(e.tag))));
}

void VignetteCollectionItem::Ajoute(MenuVignette& menu, std::uint32_t etiquette, int indentation, std::uint32_t parent)
{
    panorel::DonneesPanorelFormatElvorin* d = DonneDonneesPanorel();
    const panorel::TexteP terme = d != nullptr ? d->DonneTerme(etiquette) : nullptr;
    const std::string titre =
        terme && !terme->EstVide() ? std::string(terme->PreteCString(UniChaine::kCodageUTF8)) : std::string();
    if (titre.empty()) return;
    // Null for an item not held by a shared pointer: its entries then name
    // no item.
    const std::shared_ptr<VignetteCollectionItem> moi = weak_from_this().lock();
    if (parent == 0)
        TabIllustrations::ajouterMenuItemAvecTitre(monTab, titre, indentation, etiquette, moi, menu);
    else
        TabIllustrations::ajouterMenuItemAvecTitre(monTab, titre, indentation, etiquette, moi, menu, parent);
}

void VignetteCollectionItem::lazyLoading()
{
    ++monNbChargements;
    panorel::DonneesPanorelFormatElvorin* d = DonneDonneesPanorel();
    std::map<std::string, Rect> rects;
    // The thumbnail's bytes, read once.
    if (!mesDonneesChargees && d != nullptr) {
        const panorel::OctetsP octets = d->DonneImageIllustration(monTypIllus, false);
        std::string copie;
        if (octets && octets->DonneTaille() > 0)
            copie.assign(reinterpret_cast<const char*>(octets->DonneDonnees()),
                         static_cast<std::size_t>(octets->DonneTaille()));
        // This marks the bytes as read even when the copy is empty, so an illustration without a
        // picture is not read again. Without a data source the mark stays unset and a later load
        // tries again.
        setDonneesImage(std::move(copie));
    }
    // Bytes that are no picture give an empty image.
    setImage(VignettePanorel::ImageDeDonnees(mesDonneesImage));
    // The image is set by now but monMenu is still null, so a later menu() loads again while
    // image() does not.
    if (d == nullptr) return;
    const std::uint32_t b = d->DonneEtiquetteIllustration(monTypIllus);
    // Both numbers must be stored before idEcran() is used below, since it is built from them.
    monNoEcran = d->DonneNoEcran(b);
    monNoSousEcran = static_cast<std::int32_t>(d->DonneNoSousEcran(b));
    const panorel::SousImages sousImages = d->DonneSousImages(idEcran());
    if (sousImages.empty()) return;
    auto menu = std::make_shared<MenuVignette>();
    const std::uint32_t titre = d->DonneIdVignette(idEcran());
    Ajoute(*menu, titre, 0, 0);
    std::vector<std::uint32_t> vues;
    for (const panorel::SousImage& s : sousImages) {
        const std::uint32_t v = d->DonneEtiquetteSousImage(s.monNumero);
        // Take sub-images named 7, 7 and 9 under title 7. The first 7 and the 9 can get an entry
        // of their own; the second 7 is a repeat and only adds its other labels, with 7 as parent.
        const bool repetee = std::find(vues.begin(), vues.end(), v) != vues.end();
        vues.push_back(v);
        if (v == 0) continue;
        // A lone sub-image named by the title gets no rectangle and no entry, as it would only
        // repeat the title.
        if (!repetee && (sousImages.size() > 1 || v != titre)) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            bool boite = false;
            d->DonneRectangleVignette(v, x1, y1, x2, y2, boite);
            const Rect r = boite ? Rect{x1, y1, x2 - x1, y2 - y1} : Rect{};
            const bool zero = r.x == 0 && r.y == 0 && r.largeur == 0 && r.hauteur == 0;
            // A title label without a box is left out. Any other label keeps its entry with an
            // empty rectangle, which no click can hit and which shows the plain thumbnail when
            // chosen.
            if (!zero || v != titre) {
                rects[std::to_string(v)] = r;
                Ajoute(*menu, v, 1, 0);
            }
        }
        for (std::uint32_t a : s.mesEtiquettes)
            if (a != v) Ajoute(*menu, a, 2, repetee ? v : 0);
    }
    // Label, menu and rectangles are replaced together at the end, so the early returns above
    // leave the previous ones untouched.
    setEtiquette(b);
    setMenu(std::move(menu));
    setRectsSelection(std::move(rects));
}
