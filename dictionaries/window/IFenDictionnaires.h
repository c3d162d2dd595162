#pragma once
// The dictionaries window's controller as the tabs of its works reach it:
// the titles of the consultation items, the items every article's context
// menu ends with, the consultation of a chosen word, the note under the
// tabs and the furniture of a printed page. The window's controller derives
// from it; the tabs never reach the window otherwise.

#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/TexteAttribue.h"
#include "platform/web/DelegueInterfaceWeb.h"

namespace plat::ui {
class ElementMenu;
}  // namespace plat::ui
namespace plat::web {
class VueWeb;
}  // namespace plat::web

class IFenDictionnaires {
public:
    virtual ~IFenDictionnaires() = default;
    // The title of the item that consults `mot` in the work of a type (0:
    // the active work), the word in bold.
    virtual plat::ui::TexteAttribue titrePourTypeDictionnaire(int type, const std::u16string& mot) = 0;
    // Appends the window's own items of an article's context menu.
    virtual void ajouteItemsMenuCtxlWebView(plat::web::ElementsMenuWeb& elements, plat::web::VueWeb& vue) = 0;
    // Consults the word an item carries (its represented object, a
    // std::u16string) in the definitions (tag 1) or the active work (tag 0).
    virtual void motCliquePourDef(plat::ui::ElementMenu& element) = 0;
    // Whether the note shows under the tabs, and the note to print.
    virtual bool uneNoteEstAffichee() = 0;
    virtual plat::ui::TexteAttribue notePourImpression() = 0;
    // A printed page's header (the title at the left, the page number at the
    // right) and its footer (the copyright line hidden or not), drawn
    // unflipped into the rectangle.
    virtual void dessineEnTeteImpression(plat::ui::ContexteDessin& c, const plat::ui::Rect& r,
                                         const std::string& titre) = 0;
    virtual void dessineNoteImpression(plat::ui::ContexteDessin& c, const plat::ui::TexteAttribue& note,
                                       const plat::ui::Rect& r) = 0;
    virtual void dessinePiedImpression(plat::ui::ContexteDessin& c, const plat::ui::Rect& r, bool cacheCopyright) = 0;
    // The key equivalent that switches the visual module off or on again,
    // as a tab's view offers it to the window: true when the key was that
    // one and the module switched.
    virtual bool testeBasculeModuleVisuel(const plat::ui::EvenementClavier& e) = 0;
};
