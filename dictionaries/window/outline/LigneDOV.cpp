/*
 * Holds a tree of outline rows in which a parent owns its children and each child points back
 * without owning. The list of children is kept whole: truncation is a pair of flags and one extra
 * row outside the list, so counting and indexing translate between shown and stored rows, while
 * sorting, searching, printing and saving recurse through the stored ones. Whether a row is open
 * is not kept here but asked of the view.
 */
#include "dictionaries/window/outline/LigneDOV.h"

#include <algorithm>

#include "app/shell/DPanneauRecherche.h"
#include "base/text/UniChaine.h"
#include "dictionaries/window/outline/DOutlineView.h"
#include "dictionaries/window/outline/DOutlineViewDataSource.h"
#include "platform/foundation/Paquet.h"

namespace {

const ValeurDOV kRien{};

// The system's gray, the truncation rows' text colour.
constexpr plat::ui::Couleur kGris{0.5, 0.5, 0.5, 1};

std::string Formate(std::string modele, long nombre)
{
    const std::string n = std::to_string(nombre);
    for (size_t i = modele.find("%ld"); i != std::string::npos; i = modele.find("%ld", i + n.size()))
        modele.replace(i, 3, n);
    return modele;
}

}  // namespace

LigneDOV::LigneDOV(std::optional<Dic> dic, std::optional<Enfants> enfants, bool tronque)
    : monDic(std::move(dic)), mesEnfants(std::move(enfants))
{
    if (mesEnfants)
        for (auto& e : *mesEnfants)
            if (e) e->prendsParent(this);
    // Null children go before the count below, so only real rows decide on truncation, and the
    // other methods can dereference every child without a test.
    if (mesEnfants) std::erase(*mesEnfants, nullptr);
    // Six children stay whole, since five and a truncation row would take six lines too. Seven are
    // cut to five and «et 2 autres…».
    if (tronque && mesEnfants && static_cast<long>(mesEnfants->size()) > kEnfantsSansTroncage) {
        jeTronque = true;
        maLigneTroncage = std::make_unique<LigneDOV>(Dic{{kTroncage, 1.0}});
        maLigneTroncage->prendsParent(this);
        // Comes last because it does nothing until jeTronque is set, and it writes its text into
        // maLigneTroncage, which must exist.
        this->tronque();
    }
}

std::unique_ptr<LigneDOV> LigneDOV::ligneDOVAvecDic(std::optional<Dic> dic)
{
    return ligneDOVAvecDic(std::move(dic), std::nullopt, false);
}

std::unique_ptr<LigneDOV> LigneDOV::ligneDOVAvecDic(std::optional<Dic> dic, std::optional<Enfants> enfants)
{
    return ligneDOVAvecDic(std::move(dic), std::move(enfants), false);
}

std::unique_ptr<LigneDOV> LigneDOV::ligneDOVAvecDic(std::optional<Dic> dic, std::optional<Enfants> enfants,
                                                    bool tronque)
{
    return std::make_unique<LigneDOV>(std::move(dic), std::move(enfants), tronque);
}

const ValeurDOV& LigneDOV::objectForKey(const std::string& cle) const
{
    if (!monDic) return kRien;
    auto it = monDic->find(cle);
    return it == monDic->end() ? kRien : it->second;
}

void LigneDOV::setObject(ValeurDOV valeur, const std::string& cle)
{
    if (!monDic) monDic.emplace();
    (*monDic)[cle] = std::move(valeur);
}

void LigneDOV::removeObjectForKey(const std::string& cle)
{
    if (monDic) monDic->erase(cle);
}

bool LigneDOV::estLigneTroncage() const
{
    return monDic && monDic->count(kTroncage) != 0;
}

bool LigneDOV::estParentNonSelectionnable(const DOutlineView& vue) const
{
    return vue.isItemExpandable(this) && !jePermetsSelMemeSiParent;
}

long LigneDOV::nbDEnfants() const
{
    if (!mesEnfants) return -1;
    // With 8 children this gives 6 while truncated and 9 once shown whole, the truncation row
    // being the last in both cases. It must agree with enfantALIndex, which then answers indices 0
    // to 5 or 0 to 8.
    if (jeSuisTronque) return kEnfantsMontres + 1;
    return static_cast<long>(mesEnfants->size()) + (jeTronque ? 1 : 0);
}

LigneDOV* LigneDOV::enfantALIndex(long index) const
{
    if (!mesEnfants || index < 0) return nullptr;
    const long n = static_cast<long>(mesEnfants->size());
    if (jeSuisTronque) {
        if (index == kEnfantsMontres) return maLigneTroncage.get();
        return index < kEnfantsMontres ? (*mesEnfants)[static_cast<size_t>(index)].get() : nullptr;
    }
    if (jeTronque && index == n) return maLigneTroncage.get();
    return index < n ? (*mesEnfants)[static_cast<size_t>(index)].get() : nullptr;
}

void LigneDOV::MetsTexteTroncage(const std::string& cle, const std::string& defaut, long nombre)
{
    plat::ui::AttributsTexte a;
    a.premierPlan = kGris;
    const std::string modele = plat::Paquet::Principal().ChaineLocalisee(cle, defaut);
    maLigneTroncage->setObject(plat::ui::TexteAttribue(Formate(modele, nombre), a), kPremiere);
}

void LigneDOV::tronque()
{
    if (!jeTronque || jeSuisTronque || !mesEnfants) return;
    jeSuisTronque = true;
    MetsTexteTroncage("et %ld autres...", "et %ld autres\u2026",
                      static_cast<long>(mesEnfants->size()) - kEnfantsMontres);
}

void LigneDOV::detronque()
{
    if (!jeTronque || !jeSuisTronque) return;
    jeSuisTronque = false;
    MetsTexteTroncage("Montrer les %ld premiers...", "Montrer les %ld premiers\u2026", kEnfantsMontres);
}

void LigneDOV::sortUsingDescriptors(const std::vector<DescripteurTri>& descripteurs)
{
    if (!mesEnfants || mesEnfants->empty()) return;
    // The first row speaks for the whole list. The sort covers hidden rows as well, so in a
    // truncated list the five shown may change.
    if ((*mesEnfants)[0]->estLigneDonnee() && !descripteurs.empty())
        std::stable_sort(mesEnfants->begin(), mesEnfants->end(), [&](const auto& a, const auto& b) {
            for (const DescripteurTri& d : descripteurs)
                if (int r = CompareValeursDOV(a->valueForKey(d.cle), b->valueForKey(d.cle), d.ascendant); r != 0)
                    return r < 0;
            return false;
        });
    // Runs even when this level kept its order, as a list of headings can have data rows further
    // down to sort.
    for (auto& e : *mesEnfants) e->sortUsingDescriptors(descripteurs);
}

void LigneDOV::sortUsingFunction(FonctionTri fonction, void* contexte)
{
    if (!mesEnfants || mesEnfants->empty() || fonction == nullptr) return;
    if (jeTrieEnfants)
        std::stable_sort(mesEnfants->begin(), mesEnfants->end(),
                         [&](const auto& a, const auto& b) { return fonction(*a, *b, contexte) < 0; });
    for (auto& e : *mesEnfants) e->sortUsingFunction(fonction, contexte);
}

// Walks depth first: forward, a row comes before its children; backward, the children come from
// last to first and the row after them, which is the exact reverse. The state in p is shared by
// the whole recursion, so departAtteint, once set in one branch, lets rows in later branches
// match.
LigneDOV* LigneDOV::cherche(sParamRechercheDOV& p)
{
    if (p.direction)
        if (LigneDOV* r = chercheNoeudCourant(p)) return r;
    // Headings are entered even when closed. A data row with children is entered only if the view
    // shows it open or inclureFermees is set; without a view it counts as closed.
    const bool parcourir =
        mesEnfants && !mesEnfants->empty() &&
        (p.inclureFermees || !estLigneDonnee() || (p.outlineView != nullptr && p.outlineView->isItemExpanded(this)));
    if (parcourir) {
        const long n = static_cast<long>(mesEnfants->size());
        for (long k = 0; k < n; ++k) {
            const long index = p.direction ? k : n - k - 1;
            LigneDOV* r = (*mesEnfants)[static_cast<size_t>(index)]->cherche(p);
            if (r != nullptr) {
                // Index 5 and above is hidden while truncated, so a hit there shows the list
                // whole. This is checked at each level as the recursion returns, and
                // troncageDefait tells the caller that the shown rows have changed.
                if (jeSuisTronque && index >= kEnfantsMontres) {
                    detronque();
                    p.troncageDefait = true;
                }
                return r;
            }
            // Passes the stop up through the levels; otherwise the wrap-around pass would go on to
            // siblings beyond the start row.
            if (p.arret) return nullptr;
        }
    }
    return p.direction ? nullptr : chercheNoeudCourant(p);
}

LigneDOV* LigneDOV::chercheNoeudCourant(sParamRechercheDOV& p)
{
    if (!estLigneDonnee()) return nullptr;
    // Rows up to and including the start row are passed over. With a null itemDepart no row can
    // set departAtteint, so the caller has to set it beforehand to get a result.
    if (!p.departAtteint) {
        if (this == p.itemDepart) p.departAtteint = true;
        return nullptr;
    }
    if (p.secondPassage && this == p.itemDepart) {
        p.arret = true;
        return nullptr;
    }
    if (p.toutesLignes) return this;
    if (p.fonction != nullptr) return p.fonction(*this, p.contexte) ? this : nullptr;
    if (p.dataSource == nullptr || p.outlineView == nullptr || p.colonne == nullptr) return nullptr;
    const ValeurDOV v = p.dataSource->outlineViewObjectValueForTableColumn(*p.outlineView, *p.colonne, *this);
    if (!EstTexteDOV(v)) return nullptr;
    return ChaineContientMot(UniChaine(TexteDeValeurDOV(v), UniChaine::kCodageUTF8),
                             UniChaine(p.chaine, UniChaine::kCodageUTF8), p.respecterCasse, p.typeRecherche)
               ? this
               : nullptr;
}

std::vector<RangeeImprimee>& LigneDOV::extraitRangeesDuOutlineView(DOutlineView& vue,
                                                                   std::vector<RangeeImprimee>& rangees, long niveau)
{
    if (!estLaRacine()) {
        RangeeImprimee r;
        r.niveau = niveau;
        for (const ColonneDOV& c : vue.tableColumns()) {
            ValeurDOV v =
                vue.dataSource() ? vue.dataSource()->outlineViewObjectValueForTableColumn(vue, c, *this) : ValeurDOV{};
            if (std::holds_alternative<std::monostate>(v)) v = NulDOV{};
            r.colonnes.push_back(std::move(v));
        }
        rangees.push_back(std::move(r));
    }
    if (estFeuille() || (monParent != nullptr && !vue.isItemExpanded(this))) return rangees;
    for (auto& e : *mesEnfants) e->extraitRangeesDuOutlineView(vue, rangees, niveau + 1);
    return rangees;
}

void LigneDOV::donneEtat(EtatLigneDOV& etat, const DOutlineView& vue) const
{
    if (monParent != nullptr)
        etat.etat = !vue.isItemExpanded(this) ? EtatLigneDOV::kFermee
                    : jeSuisTronque           ? EtatLigneDOV::kOuverteTronquee
                                              : EtatLigneDOV::kOuverteEntiere;
    if (!mesEnfants) return;
    for (const auto& e : *mesEnfants) {
        // Leaves take no entry: for the children leaf, A, leaf, B the list holds A then B.
        // retablisEtat skips leaves in the same way, so the order of the other children must not
        // change between the two calls.
        if (e->estFeuille()) continue;
        e->donneEtat(etat.enfants.emplace_back(), vue);
    }
}

void LigneDOV::retablisEtat(const EtatLigneDOV& etat, DOutlineView& vue)
{
    if (monParent != nullptr) {
        if (etat.etat == EtatLigneDOV::kFermee) {
            if (vue.isItemExpanded(this)) vue.collapseItem(this);
        } else {
            if (!vue.isItemExpanded(this)) vue.expandItem(this);
            if (etat.etat == EtatLigneDOV::kOuverteTronquee && !jeSuisTronque) tronque();
            if (etat.etat == EtatLigneDOV::kOuverteEntiere && jeSuisTronque) detronque();
        }
    }
    if (!mesEnfants) return;
    auto entree = etat.enfants.begin();
    for (auto& e : *mesEnfants) {
        // With fewer entries than parents, the remaining rows stay as they are.
        if (entree == etat.enfants.end()) break;
        if (e->estFeuille()) continue;
        e->retablisEtat(*entree++, vue);
    }
}
