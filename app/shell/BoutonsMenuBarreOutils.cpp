/*
 * Builds a toolbar button from a bundled icon and gives it a copy of a submenu of the controller's
 * works menu. The functions without parameters lead to CreeBoutonMenu with fixed names. The
 * controller must exist and its menus be built first, or the button comes back without a menu.
 */
#include "app/shell/BoutonsMenuBarreOutils.h"

#include <set>

#include "app/shell/CopieMenu.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DMenuBouton.h"
#include "controls/ImagesPaquets.h"
#include "platform/foundation/Paquet.h"
#include "platform/sys/Journal.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"

std::unique_ptr<DMenuBouton> CreeBoutonMenu(const std::string& nomImage, const std::string& titreMenu)
{
    // The button keeps its own copy of the image's size.
    const std::optional<ImagePaquet> image = imageFromAnyBundleWithName(nomImage);
    // Stays at its default when the image is not found; the button is still made, with that
    // default size.
    ImageBouton copie;
    if (image) {
        copie = ImageBouton{image->nom, image->taille};
    } else {
        // Once per image (main thread only).
        static std::set<std::string> dites;
        if (dites.insert(nomImage).second) plat::JournalF("barre", "image %s introuvable", nomImage.c_str());
    }
    auto bouton = std::make_unique<DMenuBouton>(plat::ui::Rect{0, 0, copie.taille.largeur, copie.taille.hauteur});
    bouton->MetsIdentifiant(nomImage);
    bouton->MetsImage(copie);

    const std::string titre = plat::Paquet::Principal().ChaineLocalisee(titreMenu, titreMenu);
    CtrlApp* delegue = CtrlApp::DonneInstance();
    if (plat::ui::Menu* ouvrages = delegue != nullptr ? delegue->MenuOuvrages() : nullptr) {
        for (const auto& element : ouvrages->Elements()) {
            // The first item of the title ends the search, even one without a submenu.
            if (element->Titre() != titre) continue;
            // The copy is taken now, so items added later to the works menu do not reach the
            // button.
            if (element->SousMenu() != nullptr) bouton->MetsMenu(CopieMenu(*element->SousMenu()));
            break;
        }
    }
    return bouton;
}

std::unique_ptr<DMenuBouton> BoutonMenuCorrecteur()
{
    return CreeBoutonMenu("IconeCorrecteur", "Correcteur");
}

std::unique_ptr<DMenuBouton> BoutonMenuDictionnaires()
{
    return CreeBoutonMenu("IconeDictionnaire", "Dictionnaires");
}

std::unique_ptr<DMenuBouton> CreeBoutonGuidesBarreOutils()
{
    return CreeBoutonMenu("IconeGuide", "Guides");
}

std::unique_ptr<DMenuBouton> CreeBoutonMenuGuides()
{
    return CreeBoutonGuidesBarreOutils();
}
