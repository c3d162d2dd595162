/*
 * Gives the outline its cell values and reorders its rows when a column's sort changes. The base
 * class answers first, and the controller is asked only for a combination row whose cell is still
 * null; the answer is written into the row, so later requests and other columns find it there.
 * Sorting works on the tree of rows itself, through a comparison handed to the root. Both paths
 * stop while the tab reports its data as out of date, because the rows may then point into a
 * result that is being replaced.
 */
#include "dictionaries/window/combinatoire/CombiDataSource.h"

#include "dictionaries/window/CtrlCombinatoire.h"
#include "dictionaries/window/combinatoire/TabCombinatoire.h"
#include "dictionaries/window/outline/DOutlineView.h"

namespace {

struct ContexteTri {
    int critere;
    int sens;
    CtrlCombinatoire* ctrl;
};

// Two combinations in the controller's order; rows without a combination
// (headings) are equal, so that they keep their order.
int CompareLignes(const LigneDOV& a, const LigneDOV& b, void* contexte)
{
    auto* c = static_cast<ContexteTri*>(contexte);
    combi2::FicheCombinaison* ca = TabCombinatoire::CombiDe(&a);
    combi2::FicheCombinaison* cb = TabCombinatoire::CombiDe(&b);
    if (ca == nullptr || cb == nullptr || c->ctrl == nullptr) return 0;
    const int r = c->ctrl->CompareCombis(ca, cb, c->critere, c->sens, TabCombinatoire::GroupeDe(&a),
                                         TabCombinatoire::GroupeDe(&b));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace

// Text and strength are stored together, since one controller call yields both: drawing the first
// column also fills the strength column. Headings carry no combination, so the value found by the
// base class is returned as it is.
ValeurDOV CombiDataSource::outlineViewObjectValueForTableColumn(DOutlineView& vue, const ColonneDOV& colonne,
                                                                LigneDOV& item)
{
    if (monTab != nullptr && monTab->donneesSontDesuetes()) return {};
    ValeurDOV v = DOutlineViewDataSource::outlineViewObjectValueForTableColumn(vue, colonne, item);
    combi2::FicheCombinaison* combi = TabCombinatoire::CombiDe(&item);
    CtrlCombinatoire* ctrl = monTab ? monTab->controleur() : nullptr;
    if (!std::holds_alternative<NulDOV>(v) || combi == nullptr || ctrl == nullptr) return v;
    UniChaine texte;
    float force = 0;
    ctrl->DonneTexteEtForce(combi, texte, force);
    item.setObject(std::string(texte.PreteCString(UniChaine::kCodageUTF8)), LigneDOV::kPremiere);
    item.setObject(static_cast<double>(force), TabCombinatoire::kForce);
    return item.objectForKey(colonne.identifiant());
}

void CombiDataSource::outlineViewSortDescriptorsDidChange(DOutlineView& vue, const std::vector<DescripteurTri>&)
{
    // An empty descriptor list sorts nothing, so the tab can clear the descriptors before it sets
    // new ones.
    if ((monTab != nullptr && monTab->donneesSontDesuetes()) || vue.sortDescriptors().empty()) return;
    const DescripteurTri& d = vue.sortDescriptors().front();
    ContexteTri contexte{
        d.cle == LigneDOV::kPremiere ? CtrlCombinatoire::kCritereTexte : CtrlCombinatoire::kCritereForce,
        d.ascendant ? 1 : CtrlCombinatoire::kDescendant, monTab ? monTab->controleur() : nullptr};
    // The selection is held as a row pointer and not as an index, because the sort moves the row
    // to another index.
    LigneDOV* selection = vue.donneItemSelectionne();
    if (LigneDOV* racine = donneRacine()) racine->sortUsingFunction(CompareLignes, &contexte);
    vue.reloadData();
    vue.remetsSelection(selection);
}
