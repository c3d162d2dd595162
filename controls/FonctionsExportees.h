#pragma once
// The functions the application's window controllers call: toolbar items,
// the focus of a text field, the script that scrolls a page to an anchor,
// 16-bit colours, moving a view under another parent.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Couleur.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Vue.h"

namespace plat::ui {
class Controle;
}

// A colour of three 16-bit components, red, green, blue.
struct CouleurQD16 {
    uint16_t rouge = 0;
    uint16_t vert = 0;
    uint16_t bleu = 0;
};

// Each component ÷ 65535, alpha 1.
plat::ui::Couleur QDtoNSColor(CouleurQD16 couleur);

// The class of a toolbar item to make: builds an item of an identifier.
using FabriqueElementBarre = std::function<std::unique_ptr<plat::ui::ElementBarreOutils>(const std::string&)>;
template <class T>
FabriqueElementBarre ClasseElementBarre()
{
    return [](const std::string& identifiant) { return std::make_unique<T>(identifiant); };
}

// The message by which a new item receives its content.
enum class SetterContenu { Aucun, MetsVue, MetsNomImage };
// The content passed to it: a view or an image name.
struct ContenuElement {
    std::shared_ptr<plat::ui::Vue> vue;
    std::string image;
};

// A view that keeps the toolbar item showing it (told by MakeToolbarItem
// when the item is made for insertion).
class VueDElementBarre {
public:
    virtual ~VueDElementBarre() = default;
    virtual void setToolbarItem(plat::ui::ElementBarreOutils* element) = 0;
};

// A toolbar item for insertion into a toolbar (`pourInsertion`) or for the
// customisation palette. The target is given as its validation (empty when
// it has none) and the action bound to it. A palette request for an
// identifier whose view item was made before gets a copy of the cached
// palette copy (the factory is not called); a view item made without
// palette image is cached the first time.
std::unique_ptr<plat::ui::ElementBarreOutils> MakeToolbarItem(
    bool pourInsertion, const FabriqueElementBarre& classe, const std::string& identifiant, const std::string& libelle,
    const std::string& libellePalette, const std::string& bulle,
    plat::ui::ElementBarreOutils::Validateur validationCible, plat::ui::ElementBarreOutils::Action action,
    SetterContenu setter, const ContenuElement& contenu, const std::string& imagePalette,
    std::unique_ptr<plat::ui::Menu> menu);
// Forgets the cached palette copies (tests).
void OublieToolbarDict();
// The cached palette copy of an identifier; null.
const plat::ui::ElementBarreOutils* ElementDeToolbarDict(const std::string& identifiant);

// True when the field is its window's first responder, that is being
// edited (the model has no separate field editor).
bool TextFieldALeFocus(const plat::ui::Controle& champ);

// The script that scrolls a page to the anchor of the name (not escaped).
std::string FonctionJSPourDefilerAAncre(const std::string& ancre);

// Moves a view under a new parent (last child) keeping its place on screen.
// Refused (logged, nothing changes) for a view without parent, a parent
// inside the view itself, or views of two windows' trees that cannot be
// converted.
void ChangeSuperview(plat::ui::Vue& vue, plat::ui::Vue& nouveauParent);
