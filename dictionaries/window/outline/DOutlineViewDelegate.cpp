/*
 * Turns a row's stored font and colour into what its cell shows, and turns clicks into changes of
 * the tree's open or truncated state. One text-size factor is shared by cell drawing and row
 * heights, and is applied to copies, so the rows keep their unscaled fonts. Changes to truncation
 * go through the parent row, and the view must reload before the selection is put back or a row
 * scrolled to.
 */
#include "dictionaries/window/outline/DOutlineViewDelegate.h"

#include <cmath>

#include "dictionaries/window/outline/DOutlineView.h"
#include "dictionaries/window/outline/LigneDOV.h"
#include "platform/ui/GeometrieTexte.h"

using plat::ui::Police;

namespace {

double HauteurDeLigne(const Police& police)
{
    return plat::ui::GeometrieTexte::Installee().HauteurLigne(police);
}

}  // namespace

DOutlineViewDelegate::DOutlineViewDelegate() = default;
DOutlineViewDelegate::~DOutlineViewDelegate() = default;

void DOutlineViewDelegate::awakeFromNib()
{
    textSizeMultiplier_ = 1.0f;
}

void DOutlineViewDelegate::outlineViewSetTextSizeMultiplier(DOutlineView& vue, float facteur)
{
    if (vue.permetLignesDeHauteursVariables()) {
        // The factor is stored before the view is told, because outlineViewHeightOfRowByItem reads
        // it when heights are asked again.
        textSizeMultiplier_ = facteur;
        vue.NoteHauteursLignesChangees();
        vue.reloadData();
    } else if (maFonteDefaut) {
        textSizeMultiplier_ = facteur;
        // A default font with a line height of 15 at factor 1.5 gives 22.5, rounded to 23.
        vue.setRowHeight(std::round(HauteurDeLigne(*maFonteDefaut) * facteur));
    }
}

void DOutlineViewDelegate::outlineViewWillDisplayCell(DOutlineView& vue, CelluleDOV& cellule, const ColonneDOV& colonne,
                                                      LigneDOV& item)
{
    const ValeurDOV& v = item.objectForKey(colonne.identifiant());
    if (std::holds_alternative<std::monostate>(v)) {
        // A null value clears both forms of content, so nothing stays from an earlier use of the
        // cell; font and colours are left as they came.
        cellule.valeur = std::monostate{};
        cellule.valeurAttribuee.reset();
        return;
    }
    std::optional<Police> f;
    if (const auto* p = std::get_if<Police>(&item.objectForKey(LigneDOV::kFonte))) f = *p;
    if (const auto* t = std::get_if<plat::ui::TexteAttribue>(&v)) {
        // The row's own text must stay unscaled: scaling it in place would multiply the factor in
        // again at each display.
        plat::ui::TexteAttribue copie = *t;
        const std::vector<plat::ui::PlageAttributs> plages = copie.Plages();
        // Without a row font, the largest run font becomes the cell's font. Runs of 10 and 14 at
        // factor 1.5 give a cell font of 21, the runs themselves becoming 15 and 21.
        if (!f)
            for (const auto& pl : plages)
                if (pl.Attributs().police && (!f || pl.Attributs().police->taille > f->taille))
                    f = pl.Attributs().police;
        for (const auto& pl : plages) {
            plat::ui::AttributsTexte a = pl.Attributs();
            Police p = a.police.value_or(Police{});
            p.taille *= textSizeMultiplier_;
            a.police = p;
            copie.MetsAttributs(pl.debut, pl.longueur, a);
        }
        cellule.valeurAttribuee = std::move(copie);
    }
    // Reached without a font by values that are not attributed, or whose runs carry none. If there
    // is no default either, the cell keeps the font it came with.
    if (!f) f = maFonteDefaut;
    if (f) {
        Police p = *f;
        p.taille *= textSizeMultiplier_;
        cellule.police = p;
    }
    if (cellule.prendCouleurTexte) {
        // A Fonce background counts as highlighted whether or not the row is selected; with Aucun
        // the selection decides; another style is never highlighted here. When the result is plain
        // black, attributed runs keep their own colours.
        const bool surbrillance = cellule.styleFond == CelluleDOV::StyleFond::Fonce ||
                                  (cellule.styleFond == CelluleDOV::StyleFond::Aucun &&
                                   vue.LignesChoisies().count(vue.rowForItem(&item)) != 0);
        if (surbrillance)
            cellule.couleurTexte = plat::ui::Couleur::Blanc();
        else if (const auto* c = std::get_if<plat::ui::Couleur>(&item.objectForKey(LigneDOV::kCouleur)))
            cellule.couleurTexte = *c;
        else
            cellule.couleurTexte = plat::ui::Couleur::Noir();
        // An attributed value takes the colour over its runs.
        if (cellule.valeurAttribuee && (surbrillance || cellule.couleurTexte != plat::ui::Couleur::Noir())) {
            plat::ui::AttributsTexte a;
            a.premierPlan = cellule.couleurTexte;
            // The mask limits the change to the foreground, so the run fonts scaled above survive.
            cellule.valeurAttribuee->AjouteAttributs(0, cellule.valeurAttribuee->Longueur(), a,
                                                     plat::ui::AttributPremierPlan);
        }
    }
}

double DOutlineViewDelegate::outlineViewHeightOfRowByItem(DOutlineView& vue, LigneDOV& item)
{
    std::optional<Police> f;
    if (const auto* p = std::get_if<Police>(&item.objectForKey(LigneDOV::kFonte))) f = *p;
    if (!f) f = maFonteDefaut;
    if (!f) return vue.rowHeight();
    // The unscaled font is measured, then multiplied and rounded to a whole height. The fallback
    // above returns the view's row height without applying the factor.
    return std::round(HauteurDeLigne(*f) * textSizeMultiplier_);
}

bool DOutlineViewDelegate::outlineViewShouldSelectItem(DOutlineView& vue, LigneDOV& item)
{
    return !item.estLigneTroncage() && !item.estParentNonSelectionnable(vue);
}

void DOutlineViewDelegate::outlineViewSelectionDidChange(DOutlineView&) {}

void DOutlineViewDelegate::doubleCliqueLigne(DOutlineView&) {}

void DOutlineViewDelegate::outlineViewItemDidCollapse(DOutlineView&, LigneDOV& item)
{
    // Done on closing, so a list that was shown whole is short again the next time it opens.
    item.tronque();
}

void DOutlineViewDelegate::cliqueLigne(DOutlineView& vue)
{
    LigneDOV* item = vue.itemAtRow(vue.clickedRow());
    // A click outside the rows leaves clickedRow at -1 and ends here, with the container flag
    // untouched.
    if (item == nullptr) return;
    if (item->estParentNonSelectionnable(vue)) {
        vue.premierClicSurConteneur(true);
        vue.ouvreOuFermeLigne(item);
        return;
    }
    vue.premierClicSurConteneur(false);
    if (!item->estLigneTroncage()) return;
    LigneDOV* parent = item->parent();
    if (parent == nullptr) return;
    // Held as an item, not a row number: showing or hiding the rest of the list shifts the rows
    // below it, so the reload comes first and the item is then found again.
    LigneDOV* selection = vue.donneItemSelectionne();
    if (parent->estTronque()) {
        parent->detronque();
        vue.reloadData();
        vue.remetsSelection(selection);
    } else {
        parent->tronque();
        vue.reloadData();
        vue.remetsSelection(selection);
        // Hiding rows can move the list's heading out of view, so the view scrolls back to it.
        vue.scrolleJusquAItem(parent);
    }
}

std::optional<plat::ui::Menu*> DOutlineViewDelegate::outlineViewMenuForTableColumn(DOutlineView&, const ColonneDOV*,
                                                                                   LigneDOV*)
{
    // An empty optional means no answer, which differs from an optional holding a null menu
    // pointer.
    return std::nullopt;
}
