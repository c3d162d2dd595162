/*
 * Searches, compares and marks the nodes of a combination tree. MarqueMot flags the nodes that
 * stand for the queried word; the group searches then start from flagged nodes and ask DonneGroupe
 * about the links around them, so marking must come first. Contient compares two trees from their
 * roots and does not depend on the marks. Words are looked up on demand and cached in the node.
 */
#include "engine/lexicon/combi/NoeudCombi.h"

#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/Combi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/GroupesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"

namespace combi2 {

NoeudCombi::NoeudCombi() = default;
NoeudCombi::~NoeudCombi() = default;

bool NoeudCombi::ALienTete() const
{
    for (const auto& l : mesLiens)
        if (l->monNoeud->A(kBitTete)) return true;
    return false;
}

NoeudCombi* NoeudCombi::DonneCoordonneAvant() const
{
    for (const auto& l : mesLiens)
        if (l->maRelation == R_Combi_Coord && l->maPosition < 0) return l->monNoeud.get();
    return nullptr;
}

// Empty when the node has no linking word or is not tied to a record with data.
std::string NoeudCombi::DonneLiaison() const
{
    if (monMotLiaison == 0 || !maCombi || !maCombi->mesDonnees) return {};
    return maCombi->mesDonnees->DonneChaine(monMotLiaison);
}

Mot* NoeudCombi::DonneMot(Mot* indice, Tas* tas)
{
    if (monMot) return monMot;
    ServicesMotCombi* s = DonneServicesMotCombi();
    if (!s) return nullptr;
    // The hint is used only if both lexeme and class agree, since the node may stand for another
    // word.
    if (indice && s->DonneNoLexie(indice) == maLexie && ClasseDeCategorie(s->DonneCategorieCombi(indice)) == maClasse) {
        monMot = indice;
    } else if (tas) {
        // With no matching hint and no pool nothing is cached, so a later call with a pool can
        // still succeed.
        monMot = s->DonneMotDeLexie(maCombi ? maCombi->monAnalex : nullptr, maLexie, CategorieDeClasse(maClasse), tas);
    }
    return monMot;
}

// Prefers a word the caller already has to building one; null candidates are skipped.
Mot* NoeudCombi::DonneMotParmi(const std::vector<Mot*>& candidats, Tas* tas)
{
    if (monMot) return monMot;
    ServicesMotCombi* s = DonneServicesMotCombi();
    if (s) {
        for (Mot* m : candidats) {
            if (m && s->DonneNoLexie(m) == maLexie && ClasseDeCategorie(s->DonneCategorieCombi(m)) == maClasse) {
                monMot = m;
                return m;
            }
        }
    }
    return DonneMot(nullptr, tas);
}

int NoeudCombi::MarqueMot(uint32_t base, uint32_t alternative, uint32_t propre, uint8_t classe, uint64_t& masque,
                          bool garde, const std::string* liaisonRequise)
{
    // Cleared before the mask is collected below, so a node found through the alternative adds no
    // senses.
    if (alternative != 0 && maLexie == alternative) monMasqueSens = 0;
    int nb = 0;
    // A node already marked is not counted again, so repeated calls add up only new matches.
    if (!estMarque && (maLexie == base || (alternative != 0 && maLexie == alternative))) {
        // The test against 0 keeps a node without a linking word from matching an empty required
        // text.
        const bool accepte = !liaisonRequise || (monMotLiaison != 0 && DonneLiaison() == *liaisonRequise);
        if (accepte) {
            estMarque = true;
            ++nb;
            if (!garde && maLexie != propre) {
                maLexie = propre;
                maClasse = classe;
                // The cached word belongs to the old lexeme and must be looked up again.
                monMot = nullptr;
            }
            masque |= monMasqueSens;
        }
    }
    for (auto& l : mesLiens)
        nb += l->monNoeud->MarqueMot(base, alternative, propre, classe, masque, garde, liaisonRequise);
    return nb;
}

void NoeudCombi::EffaceMarques()
{
    // Resets the flags only; a lexeme replaced by MarqueMot stays replaced.
    estMarque = estApparie = estExclu = false;
    for (auto& l : mesLiens) l->monNoeud->EffaceMarques();
}

// True when b's tree can be laid over this one from the root, extra links here being allowed. The
// roots' own linking words are not compared.
bool NoeudCombi::Contient(const NoeudCombi& b) const
{
    if (maLexie != b.maLexie || maClasse != b.maClasse || monNbNoeudsDessous < b.monNbNoeudsDessous) return false;
    const bool teteA = EstVerbe() && ALienTete();
    const bool teteB = b.EstVerbe() && b.ALienTete();
    // When only one of the two verbs has a dependent with kBitTete, the other must have a link of
    // the same relation to the same lexeme. lienTete is then never null, as ALienTete found such a
    // link.
    if (teteA != teteB) {
        const NoeudCombi& avecTete = teteA ? *this : b;
        const NoeudCombi& autre = teteA ? b : *this;
        const LienCombi* lienTete = nullptr;
        for (const auto& l : avecTete.mesLiens)
            if (l->monNoeud->A(kBitTete)) {
                lienTete = l.get();
                break;
            }
        bool trouve = false;
        for (const auto& l : autre.mesLiens)
            if (l->maRelation == lienTete->maRelation && l->monNoeud->maLexie == lienTete->monNoeud->maLexie)
                trouve = true;
        if (!trouve) return false;
    }
    // Each link here can serve only once, so two equal links in b need two here.
    std::vector<bool> pris(mesLiens.size(), false);
    for (const auto& lb : b.mesLiens) {
        bool apparie = false;
        for (size_t i = 0; i < mesLiens.size() && !apparie; ++i) {
            const LienCombi& la = *mesLiens[i];
            // Relation and linking word are checked here because the recursive call sees only the
            // nodes.
            if (pris[i] || la.maRelation != lb->maRelation || la.monNoeud->monMotLiaison != lb->monNoeud->monMotLiaison)
                continue;
            if (la.monNoeud->Contient(*lb->monNoeud)) pris[i] = apparie = true;
        }
        if (!apparie) return false;
    }
    return true;
}

bool NoeudCombi::ContientQuelquePart(const NoeudCombi& b) const
{
    if (Contient(b)) return true;
    // A subtree with fewer nodes than b cannot contain it, so it is not searched.
    for (const auto& l : mesLiens)
        if (l->monNoeud->monNbNoeudsDessous >= b.monNbNoeudsDessous && l->monNoeud->ContientQuelquePart(b)) return true;
    return false;
}

// Returns the other end of the first link of group g, trying the head before the dependents. Only
// a marked node can answer.
NoeudCombi* NoeudCombi::ChercheGroupe(int g, NoeudCombi* parent, bool validation, bool option1, bool option2, Tas* tas)
{
    if (!estMarque) return nullptr;
    if (parent && monLienParent && DonneGroupe(*monLienParent, 0, *this, *parent, validation, tas) == g) return parent;
    for (auto& l : mesLiens) {
        NoeudCombi* c = l->monNoeud.get();
        // Excluded dependents are skipped only in validation mode with both options set.
        if (validation && option1 && option2 && c->estExclu) continue;
        if (DonneGroupe(*l, 1, *this, *c, validation, tas) != g) continue;
        // For a coordination, the member standing before c is returned, although the group was
        // tested on c.
        if (NoeudCombi* coord = c->DonneCoordonneAvant()) return coord;
        return c;
    }
    return nullptr;
}

// Depth first: the first marked node with a link of that group decides, and unmarked nodes are
// only passed through.
NoeudCombi* NoeudCombi::ChercheGroupeDansArbre(int g, bool validation, Tas* tas)
{
    if (NoeudCombi* r = ChercheGroupe(g, monParent, validation, false, false, tas)) return r;
    for (auto& l : mesLiens)
        if (NoeudCombi* r = l->monNoeud->ChercheGroupeDansArbre(g, validation, tas)) return r;
    return nullptr;
}

// The reverse search: starts from the other end and returns the marked neighbour. The code is
// still computed from the marked node, hence side 1 when it is the head and 0 when it is a
// dependent.
NoeudCombi* NoeudCombi::ChercheGroupeAutour(int g, NoeudCombi* marque, bool validation, Tas* tas)
{
    if (marque && marque->estMarque && monLienParent && monParent == marque &&
        DonneGroupe(*monLienParent, 1, *marque, *this, validation, tas) == g)
        return marque;
    for (auto& l : mesLiens) {
        NoeudCombi* c = l->monNoeud.get();
        if (c->estMarque && DonneGroupe(*l, 0, *c, *this, validation, tas) == g) return c;
    }
    return nullptr;
}

// The link itself counts too when its dependent is marked, as that search also looks up at the
// parent. Gives the first such index, or -1.
int NoeudCombi::IndexLienVersGroupe(int g, bool validation, Tas* tas)
{
    for (size_t i = 0; i < mesLiens.size(); ++i)
        if (mesLiens[i]->monNoeud->ChercheGroupeDansArbre(g, validation, tas)) return static_cast<int>(i);
    return -1;
}

}  // namespace combi2
