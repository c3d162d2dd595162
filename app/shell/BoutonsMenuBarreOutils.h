#pragma once
// The toolbar menu buttons of the corrector, the dictionaries and the
// guides: a button of the tool's icon whose pull-down menu is a copy of the
// items of the tool's submenu in the works menu (none without that
// submenu).

#include <memory>
#include <string>

class DMenuBouton;

// The corrector's: "IconeCorrecteur", the submenu "Correcteur".
std::unique_ptr<DMenuBouton> BoutonMenuCorrecteur();
// The dictionaries': "IconeDictionnaire", the submenu "Dictionnaires".
std::unique_ptr<DMenuBouton> BoutonMenuDictionnaires();
// The guides' item of the document toolbar: "IconeGuide", "Guides".
std::unique_ptr<DMenuBouton> CreeBoutonGuidesBarreOutils();
// The same button for the toolbars of the corrector and the dictionaries.
std::unique_ptr<DMenuBouton> CreeBoutonMenuGuides();

// A button of the image (found in the bundles; a private copy of its size)
// with the copy of the works menu's submenu of the localised title.
std::unique_ptr<DMenuBouton> CreeBoutonMenu(const std::string& nomImage, const std::string& titreMenu);
