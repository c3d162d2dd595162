/*
 * Sorts the keys and clicks of a window before the inherited dispatch sees them. A key is tried as
 * navigation, then by what the first responder is: a web view with a policy delegate, or a cell
 * editing a matrix. A click counts only when it is single, without Control and over a web view; it
 * is delivered first, and the selection it leaves decides whether a double click follows. What no
 * case claims goes to Fenetre.
 */
#include "app/shell/TexoFenModule.h"

#include <algorithm>
#include <cctype>

#include "app/shell/CelluleEnEdition.h"
#include "platform/web/VueWeb.h"

using namespace plat::ui;
using plat::web::VueWeb;

namespace {

bool EstFlecheHorizontale(const std::string& c)
{
    return c == kToucheGauche || c == kToucheDroite;
}

std::string EnMinuscules(std::string s)
{
    // The unsigned char parameter matters: std::tolower is undefined for the negative values that
    // bytes of accented UTF-8 letters can have as plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The first character of a key: its code, 0 for none; a function key's name
// is no character (above the control characters).
unsigned PremierCaractere(const std::string& caracteres)
{
    if (caracteres.empty()) return 0;
    // The length test keeps a typed capital apart from a key name: "A" gives 65, while "Up" gives
    // 0xF700.
    if (caracteres.size() > 1 && std::isupper(static_cast<unsigned char>(caracteres[0]))) return 0xF700;  // Up, Left...
    return static_cast<unsigned char>(caracteres[0]);
}

}  // namespace

bool TexoFenModule::sendEvent(const EvenementClavier& e)
{
    auto* delegue = dynamic_cast<DelegueTexoFenModule*>(Delegue());
    Vue* f = PremierRepondeur();
    // When the controller declines, the arrow is not lost: it goes on to the cases below, and in
    // an article still becomes a move command.
    if ((e.modificateurs & kModCommande) != 0 && EstFlecheHorizontale(e.caracteres) && delegue &&
        delegue->cmdNaviguer(e))
        return true;
    if (auto* web = dynamic_cast<VueWeb*>(f); web && web->DeleguePolitique()) {
        if (e.caracteres == kToucheGauche)
            return web->DeleguePolitique()->webViewDoCommandBySelector(*web, "moveLeft:");
        if (e.caracteres == kToucheDroite)
            return web->DeleguePolitique()->webViewDoCommandBySelector(*web, "moveRight:");
        // The qualified call is required: this class's own Touche leads back to sendEvent and
        // would recurse without end.
        return Fenetre::Touche(e.caracteres);
    }
    if (auto* cellule = dynamic_cast<CelluleEnEdition*>(f); cellule && cellule->EditeUneMatrice()) {
        const unsigned c = PremierCaractere(e.caracteres);
        if ((e.modificateurs & (kModCommande | kModControle)) != 0 || c < 32 || c == 0xF700)
            return Fenetre::Touche(e.caracteres);
        // The editing ends before the controller gets the key, and the key counts as taken
        // whatever the controller answers.
        cellule->TermineEdition();
        if (delegue) delegue->noResponderFor(kSelecteurKeyDown, e);
        return true;
    }
    return Fenetre::Touche(e.caracteres);
}

bool TexoFenModule::sendEvent(const EvenementSouris& e)
{
    auto herite = [&] { return e.enfoncee ? Fenetre::SourisEnfoncee(e.point) : Fenetre::SourisRelachee(e.point); };
    if ((e.modificateurs & kModControle) != 0) return herite();
    auto* web = dynamic_cast<VueWeb*>(VueContenu().TestePoint(e.point));
    if (!web) return herite();
    if (e.nbClics != 1) return herite();
    // The click in the view's own coordinates.
    const Rect r = web->VersFenetre(web->Limites());
    // With the view's rectangle at (20, 30) in the window and limits starting at (0, 100), a click
    // at (50, 70) becomes (30, 140).
    const Point local{e.point.x - r.x + web->Limites().x, e.point.y - r.y + web->Limites().y};
    if (e.enfoncee)
        web->SourisCliquee(local, 1);
    else
        herite();
    const plat::web::PlageDOM selection = web->Moteur().SelectionDOM();
    if (!selection.texte.empty()) return true;
    // A caret at the very end of a text node, such as offset 5 in a text of length 5, has no word
    // after it to select.
    if (selection.debut.nom == "#text" && selection.decalage == selection.longueurTexteDebut) return true;
    const auto noeuds = web->Moteur().NoeudsEnPoint(local);
    if (noeuds.empty()) return true;
    if (noeuds.front().nom == "img") return true;
    // Every node under the point is looked at, since the click may land on an element inside the
    // link; the image test above reads the first node only.
    for (const auto& n : noeuds)
        if (n.nom == "span" && EnMinuscules(n.Attribut("class")) == kClasseLienSynonyme) return true;
    // Dispatched again as a double click: the word is selected.
    web->SourisCliquee(local, 2);
    return true;
}
