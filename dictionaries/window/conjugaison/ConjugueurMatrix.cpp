/*
 * Runs a column of conjugation cells: it draws them, moves editing between rows from the keyboard,
 * and turns pointer positions into tool tips and lit labels. Drawing feeds the pointer side, since
 * a cell withdraws its old rectangles and adds new ones through its host, and BulleEnPoint and
 * SourisDeplacee search those lists. Keys pass through the delegate's command, then tryToPerform,
 * which picks the row for editeCellule. The field editor and the paper flag are shared between
 * matrices.
 */
#include "dictionaries/window/conjugaison/ConjugueurMatrix.h"

#include <algorithm>

#include "dictionaries/window/conjugaison/TextViewSelectionTotale.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Menu.h"
#include "platform/ui/OperationImpression.h"

using plat::ui::Point;
using plat::ui::Rect;

namespace {

bool sDessinPapier = false;

bool Contient(const Rect& r, Point p)
{
    // The right and bottom edges are excluded, so a point on the border of two rows belongs to
    // one: with rows of 16, y = 16 is in the second.
    return p.x >= r.x && p.x < r.x + r.largeur && p.y >= r.y && p.y < r.y + r.hauteur;
}

}  // namespace

ConjugueurMatrix::ConjugueurMatrix(Rect cadre, long nbLignes, double hauteurLigne) : TexoMatrix(cadre)
{
    setTexoModeSouris(true);
    MetsHauteurLigne(hauteurLigne);
    for (long i = 0; i < std::max(0L, nbLignes); ++i) {
        auto c = std::make_unique<ConjugueurTextFieldCell>();
        c->setControlView(this);
        mesCellules.push_back(std::move(c));
    }
    // The rows are read from the cells at each question, so there is no second list of texts to
    // keep in step.
    MetsSource([this] { return numberOfRows(); },
               [this](long ligne, int) {
                   const ConjugueurTextFieldCell* c = cellAtRow(ligne);
                   return c != nullptr ? c->stringValue() : std::string{};
               });
    Recharge();
}

ConjugueurMatrix::~ConjugueurMatrix()
{
    // Editing ends while the cells still exist, because the shared editor outlives this matrix.
    termineEdition();
    // The cells go first, their rectangles with them; none reaches back.
    for (auto& c : mesCellules) c->setControlView(nullptr);
    mesCellules.clear();
}

ConjugueurTextFieldCell* ConjugueurMatrix::cellAtRow(long ligne) const
{
    if (ligne < 0 || ligne >= numberOfRows()) return nullptr;
    return mesCellules[static_cast<size_t>(ligne)].get();
}

TextViewSelectionTotale& ConjugueurMatrix::fieldEditor()
{
    static TextViewSelectionTotale editeur;
    return editeur;
}

void ConjugueurMatrix::editeCellule(long ligne)
{
    ConjugueurTextFieldCell* c = cellAtRow(ligne);
    if (c == nullptr || !c->isSelectable()) return;
    // The selection records the edited row: tryToPerform starts from LigneChoisie to find the next
    // one.
    SelectionneLigne(ligne);
    maCelluleEditee = c;
    fieldEditor().setUpFieldEditorAttributes(*c);
}

void ConjugueurMatrix::termineEdition()
{
    if (maCelluleEditee == nullptr) return;
    // Another matrix may have taken the shared editor since; its edit must not be ended from here.
    if (fieldEditor().celluleEditee() == maCelluleEditee) fieldEditor().endEditing();
    maCelluleEditee = nullptr;
}

bool ConjugueurMatrix::tryToPerform(const std::string& commande)
{
    const int sens = commande == "insertTab:" ? 1 : commande == "insertBacktab:" ? -1 : 0;
    if (sens == 0) return false;
    // Without an edited cell the search starts just outside the column: with 6 rows, Tab starts at
    // -1 and tries row 0, Shift-Tab starts at 6 and tries row 5. Empty or unselectable rows are
    // stepped over.
    long ligne = maCelluleEditee != nullptr ? LigneChoisie() : (sens > 0 ? -1 : numberOfRows());
    for (ligne += sens; ligne >= 0 && ligne < numberOfRows(); ligne += sens) {
        if (cellAtRow(ligne)->isSelectable() && !cellAtRow(ligne)->stringValue().empty()) {
            editeCellule(ligne);
            return true;
        }
    }
    termineEdition();
    // The hook runs once the edit is closed, so it can move the focus elsewhere. The command
    // counts as handled even without a hook.
    if (maSortie) maSortie(*this, sens);
    return true;
}

bool ConjugueurMatrix::ToucheEnfoncee(const plat::ui::EvenementClavier& e)
{
    std::string commande;
    if (e.caracteres == plat::ui::kToucheBas)
        commande = "moveDown:";
    else if (e.caracteres == plat::ui::kToucheHaut)
        commande = "moveUp:";
    else if (e.caracteres == "Tab")
        commande = (e.modificateurs & plat::ui::kModMajuscule) ? "insertBacktab:" : "insertTab:";
    else if (e.caracteres == "ISO_Left_Tab")
        commande = "insertBacktab:";
    if (commande.empty()) {
        // Typing goes through the editor, which changes nothing.
        if (maCelluleEditee != nullptr) fieldEditor().insertText(e.caracteres);
        return maCelluleEditee != nullptr;
    }
    if (!maCommande) return TexoMatrix::ToucheEnfoncee(e);
    // The delegate can answer insertTab: to moveDown:, which makes the arrow change row. A command
    // still named moveDown: or moveUp: is refused by tryToPerform.
    const std::string faite = maCommande(*this, commande);
    return !faite.empty() && tryToPerform(faite);
}

bool ConjugueurMatrix::Touche(const std::string& touche)
{
    return ToucheEnfoncee(plat::ui::EvenementClavier{touche});
}

plat::ui::Menu* ConjugueurMatrix::MenuContextuelEnPoint(Point p)
{
    const long ligne = LigneEnPoint(p);
    ConjugueurTextFieldCell* c = cellAtRow(ligne);
    if (c == nullptr) return nullptr;
    SelectionneLigne(ligne);
    // The matrix keeps the menu, so the pointer returned stays good only until the next context
    // click on a row replaces it.
    monMenu = c->menu();
    if (maPreparation) monMenu = maPreparation(*monMenu);
    return monMenu.get();
}

long ConjugueurMatrix::ajouteBulle(const Rect& rect, ConjugueurTextFieldCell* proprietaire)
{
    // Both lists draw their tags from one counter whose first value is 1, which keeps 0 free for
    // none.
    mesBulles.push_back(Rectangle{Suivant(), rect, proprietaire, 0});
    return mesBulles.back().tag;
}

void ConjugueurMatrix::retireBulle(long tag)
{
    std::erase_if(mesBulles, [tag](const Rectangle& r) { return r.tag == tag; });
}

long ConjugueurMatrix::ajouteSuivi(const Rect& rect, ConjugueurTextFieldCell* proprietaire, int donnee)
{
    mesSuivis.push_back(Rectangle{Suivant(), rect, proprietaire, donnee});
    return mesSuivis.back().tag;
}

void ConjugueurMatrix::retireSuivi(long tag)
{
    std::erase_if(mesSuivis, [tag](const Rectangle& r) { return r.tag == tag; });
}

std::string ConjugueurMatrix::BulleEnPoint(Point p) const
{
    for (const Rectangle& r : mesBulles)
        if (Contient(r.rect, p)) return r.cellule->stringForToolTip();
    return {};
}

void ConjugueurMatrix::SourisDeplacee(Point p)
{
    ConjugueurTextFieldCell* dedans = nullptr;
    for (const Rectangle& r : mesSuivis)
        if (Contient(r.rect, p)) {
            dedans = r.cellule;
            break;
        }
    if (dedans == maCelluleDedans) return;
    // The cell left, when still one of ours (each drawing replaces its
    // rectangle: the pointer stays inside the label it was in).
    ConjugueurTextFieldCell* quittee = maCelluleDedans;
    maCelluleDedans = dedans;
    for (const auto& c : mesCellules)
        if (c.get() == quittee) c->mouseExited();
    // The exit comes before the entry: going straight from one «e1» label to its twin dims number
    // 1, then lights it. The reverse order would leave both dark.
    if (dedans != nullptr) dedans->mouseEntered();
}

std::string ConjugueurMatrix::Curseur(Point p) const
{
    // The window asks the view under the pointer for its cursor at each
    // move: that is where the labels' rectangles are entered and left.
    const_cast<ConjugueurMatrix*>(this)->SourisDeplacee(p);
    return TexoMatrix::Curseur(p);
}

void ConjugueurMatrix::MetsDessinPapier(bool oui)
{
    sDessinPapier = oui;
}

bool ConjugueurMatrix::DessinPapier()
{
    // A running print operation counts as paper even when the flag is not set.
    return sDessinPapier || plat::ui::OperationImpression::Courante() != nullptr;
}

void ConjugueurMatrix::Dessine(plat::ui::ContexteDessin& c, const Rect& rect)
{
    const bool ecran = !DessinPapier();
    for (long l = 0; l < numberOfRows(); ++l) {
        const Rect rl = RectDeLigne(l);
        mesCellules[static_cast<size_t>(l)]->drawInteriorWithFrame(
            c, Rect{rect.x, rect.y + rl.y, Limites().largeur, rl.hauteur}, ecran);
    }
}

std::string ConjugueurMatrix::ValeurArbre() const
{
    std::string s;
    for (const auto& c : mesCellules) {
        if (!s.empty()) s += " | ";
        s += c->stringValue();
        // A form «peux» with the euphonic number 1 reads «peux e1».
        if (c->formeEuphonique() > 0) s += " e" + std::to_string(c->formeEuphonique());
    }
    return s;
}
