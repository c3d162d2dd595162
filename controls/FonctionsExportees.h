#pragma once
// The functions the application's window controllers call: toolbar items,
// the focus of a text field, the script that scrolls a page to an anchor,
// cleaning what a web page put on a pasteboard, light mark-up to styled
// text, 16-bit colours, moving a view under another parent.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/AttributsTexte.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/TexteAttribue.h"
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

// Cleans the RTF a copy from a web page put on the pasteboard (links and
// background colours removed, paragraphs aligned left); other types stay.
// Without RTF, or with RTF that cannot be read, nothing changes.
void NettoiePressePapierVenantDeWebView(plat::ui::PressePapiers& pressePapiers);

// Light mark-up to styled text: a tag is "<" up to the next ">" when no
// other "<" comes first (else "<" is text); tags are removed; outside a bold
// run a tag beginning with "b" or "B" opens one, inside it any tag beginning
// with "/" closes it; a run still open at the end stays plain. No entities.
// The font over the whole text, the bold runs in its bold face, the
// alignment and line-break mode as the window model's codes (an unknown code
// is the default).
plat::ui::TexteAttribue AttrStringPourHTMLRapideAvecFonte(const std::string& texte, uint64_t alignement,
                                                          uint64_t coupure, const plat::ui::Police& police);
// The same in the small system font, and in the menu font at size 14.
plat::ui::TexteAttribue AttrStringPourHTMLRapide(const std::string& texte, uint64_t alignement, uint64_t coupure);
plat::ui::TexteAttribue AttrStringPourHTMLMenuItemRapide(const std::string& texte, uint64_t alignement,
                                                         uint64_t coupure);
