/*
 * Stores the path from a root down to a node as links in one vector, each pointing to its parent
 * link in that same vector, and finds such a path by a depth-first search. The search pushes a
 * link on the way down and pops it on the way back, so at success the links left are the path
 * itself. Because parents are addresses inside the vector, whatever copies or moves its storage
 * must relink them.
 */
#include "engine/parse/CheminParcours.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"

CheminParcours::CheminParcours(const typCadreNoeud* cadre)
{
    int n = 0;
    for (const typCadreNoeud* c = cadre; c != nullptr; c = c->monPrecedent) ++n;
    mesMaillons.resize(static_cast<std::size_t>(n));
    // The chain runs from the node up to the root, so the slots are filled from the end: with
    // three frames, 2, 1, then 0 for the root.
    for (const typCadreNoeud* c = cadre; c != nullptr; c = c->monPrecedent)
        mesMaillons[static_cast<std::size_t>(--n)] =
            MaillonParcours{nullptr, c->monNoeud, c->maFonction, c->mesDrapeaux};
    Relie();
}

CheminParcours::CheminParcours(const MaillonParcours* lien)
{
    int n = 0;
    for (const MaillonParcours* m = lien; m != nullptr; m = m->parent) ++n;
    mesMaillons.resize(static_cast<std::size_t>(n));
    // The copied links still point to parents in the source chain until Relie runs.
    for (const MaillonParcours* m = lien; m != nullptr; m = m->parent) mesMaillons[static_cast<std::size_t>(--n)] = *m;
    Relie();
}

// A memberwise copy would leave the parents pointing into the storage of `autre`.
CheminParcours::CheminParcours(const CheminParcours& autre) : mesMaillons(autre.mesMaillons)
{
    Relie();
}

CheminParcours& CheminParcours::operator=(const CheminParcours& autre)
{
    if (this != &autre) {
        mesMaillons = autre.mesMaillons;
        Relie();
    }
    return *this;
}

void CheminParcours::Empile(SArbre* noeud, uint16_t fonction, uint16_t drapeaux)
{
    const MaillonParcours* avant = mesMaillons.empty() ? nullptr : mesMaillons.data();
    mesMaillons.push_back(MaillonParcours{nullptr, noeud, fonction, drapeaux});
    // A changed address means that the vector reallocated, or was empty before, and every parent
    // is set again. Otherwise only the new link needs its parent.
    if (mesMaillons.data() != avant) {
        Relie();
    } else if (mesMaillons.size() > 1) {
        mesMaillons.back().parent = &mesMaillons[mesMaillons.size() - 2];
    }
}

void CheminParcours::Depile()
{
    if (!mesMaillons.empty()) mesMaillons.pop_back();
}

void CheminParcours::Relie()
{
    for (std::size_t i = 0; i < mesMaillons.size(); ++i) mesMaillons[i].parent = i == 0 ? nullptr : &mesMaillons[i - 1];
}

namespace {

bool Cherche(SArbre* noeud, SArbre* cible, CheminParcours* chemin);

// The children of `porteur`'s entries, below the last link of `chemin`.
bool ChercheDansEntrees(SArbre* porteur, SArbre* cible, CheminParcours* chemin)
{
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, n = porteur->DonneNbFils(); i < n; ++i) {
        if (f[i].A(typFils::kSansEtendue) || f[i].monFils == nullptr) continue;
        chemin->Empile(f[i].monFils, f[i].maFonction, f[i].mesDrapeaux);
        // Returning without popping keeps the found path in `chemin`.
        if (Cherche(f[i].monFils, cible, chemin)) return true;
        chemin->Depile();
    }
    return false;
}

// `noeud` is the node of the last link of `chemin`.
bool Cherche(SArbre* noeud, SArbre* cible, CheminParcours* chemin)
{
    if (noeud == cible) return true;
    if (!noeud->EstCoordination()) return ChercheDansEntrees(noeud->DonneNoeudDesFils(), cible, chemin);
    auto* k = static_cast<Coordonnant*>(noeud);
    // Copied by value, since the link itself is popped and replaced in the loop below.
    const MaillonParcours lienK = *chemin->DonneMaillon();
    const typFils* f = k->DonneEntrees();
    int conjoint = -1;
    for (int e = 0, n = k->DonneNbFils(); e < n; ++e) {
        const bool estConjoint = f[e].maFonction == Coordonnant::kFonctionConjoint;
        // With two conjuncts, indices 0 and 1 pass and a third conjunct entry ends the whole loop.
        // The count advances even for a conjunct that the next test skips.
        if (estConjoint && ++conjoint >= k->DonneNbCoordonnes()) break;
        if (f[e].A(typFils::kSansEtendue) || f[e].monFils == nullptr) continue;
        if (estConjoint) {
            // A conjunct takes the coordination's place on the path, with its function and flags:
            // root, K becomes root, conjunct. K is put back if the target is not found there.
            chemin->Depile();
            chemin->Empile(f[e].monFils, lienK.fonction, lienK.drapeaux);
            if (f[e].monFils == cible || ChercheDansEntrees(f[e].monFils, cible, chemin)) return true;
            chemin->Depile();
            chemin->Empile(k, lienK.fonction, lienK.drapeaux);
        } else if (!f[e].A(typFils::kMarque)) {
            // Other entries hang below the coordination, which therefore stays on the path as
            // their parent.
            chemin->Empile(f[e].monFils, f[e].maFonction, f[e].mesDrapeaux);
            if (Cherche(f[e].monFils, cible, chemin)) return true;
            chemin->Depile();
        }
    }
    return false;
}

}  // namespace

// `lien` may be any link of a chain, as the search restarts from its root. It must not belong to
// `chemin`, which is emptied before `lien` is read. On failure `chemin` is left empty.
bool ChercheChemin(SArbre* cible, const MaillonParcours* lien, CheminParcours* chemin)
{
    if (chemin == nullptr) return false;
    *chemin = CheminParcours();
    if (cible == nullptr || lien == nullptr) return false;
    const MaillonParcours* racine = lien;
    while (racine->parent != nullptr) racine = racine->parent;
    if (racine->noeud == nullptr) return false;
    chemin->Empile(racine->noeud, racine->fonction, racine->drapeaux);
    if (Cherche(racine->noeud, cible, chemin)) return true;
    *chemin = CheminParcours();
    return false;
}
