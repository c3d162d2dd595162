// Cooccurrence attempts and re-attachments of the analyser.

#include "engine/parse/AnalyseurCoocs.h"

#include <bit>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typFils.h"

namespace {

// Builds alternative attachments for a head and a dependant, and recognises combinations that
// already exist. The builders share one mutable candidate reached through DonneCandidatCourant, so
// they snapshot it with SauveCandidat and put it back between attempts; otherwise one attempt's
// factor, marks or category would leak into the next. Results are either filed directly with
// InsereNoeud or gathered in a Liste that RemonteRattachementsDansTableau files later, which is
// how RattacheFilsDroits uses EssaieCooccurrences. The comparison and edge searches at the end
// build nothing and leave the candidate alone.
constexpr uint8_t kFacteurSatisfaction = 96;

// Kind 3 gives bit 8, while kind 12 gives 64 rather than 4096, the same bit as kind 6. Kinds 6, 12
// and 13 therefore cannot be told apart once marked satisfied.
uint16_t BitSorte(int sorte)
{
    return sorte == 6 || sorte == 12 || sorte == 13 ? 64 : static_cast<uint16_t>(1u << sorte);
}

}  // namespace

int EssaieCooccurrences(SArbre* h, SArbre* d, const RegleBinaire* regle, Tas* tas, uint8_t sorteAttachement,
                        Liste* liste)
{
    if (h == nullptr || d == nullptr || h->DonneCoocs() == nullptr) return 0;
    if (liste == nullptr) {
        if (regle != nullptr && regle->condition != nullptr && !h->VerifieConditionRegle(regle, d)) return 0;
        // The condition may have changed the head's set.
        if (h->DonneCoocs() == nullptr) return 0;
    }
    Analyseur* a = DonneAnalyseurCourant();
    CandidatArbre* cand = DonneCandidatCourant();
    EtatCandidat sauve;
    // Taken after the rule's condition has run, so whatever the condition wrote in the candidate
    // is part of the state each kind starts from.
    SauveCandidat(&sauve);
    // Read once, after the condition: a later change to the head's set does not alter which kinds
    // this call tries.
    const uint16_t masque = DonneSortesPermisesCoocs(h->DonneCoocs());
    int construits = 0;
    // The permitted kinds in ascending order, one per set bit.
    for (uint32_t reste = masque; reste != 0; reste &= reste - 1) {
        const int i = std::countr_zero(reste);
        // Every kind starts from the same candidate state.
        if (i != 0) RestaureCandidat(&sauve);
        SArbre* n = h->AttacheParCooccurrenceSelonRegle(d, i, regle, tas, sorteAttachement, liste == nullptr ? 1 : 0);
        if (n == nullptr) continue;
        ++construits;
        if (liste == nullptr) {
            if (a != nullptr) a->InsereNoeud(n, nullptr, true, 0, d, nullptr);
        } else {
            if (a != nullptr) a->RendNoeudUnique(n, nullptr);
            liste->AjouteFin(n);
        }
        // The factor is the one this attempt left in the candidate, so it must be read before the
        // next turn restores the snapshot.
        if (a != nullptr && cand->facteurPoids >= kFacteurSatisfaction)
            a->AjouteSortesSatisfaites(BitSorte(i), cand->octetMarqueEntree != 0);
    }
    return construits;
}

void RemonteRattachements(SArbre* noeud, SArbre* fils, Tas* tas, Liste* nouveaux, Liste* sortie)
{
    if (noeud == nullptr || fils == nullptr || nouveaux == nullptr || sortie == nullptr) return;
    Analyseur* a = DonneAnalyseurCourant();
    for (Cellule* c = nouveaux->Debut; c != nullptr; c = c->suivant) {
        auto* nouveau = static_cast<SArbre*>(c->donnee);
        if (nouveau == nullptr) continue;
        // Each replacement works on its own duplicate, so `noeud` keeps `fils` and can serve the
        // next entry. A copy that fails, or in which `fils` cannot be replaced, is skipped without
        // ending the loop.
        SArbre* copie = noeud->Duplique(tas);
        if (copie == nullptr || !copie->RemplaceFils(fils, nouveau)) continue;
        if (a != nullptr) a->RendNoeudUnique(copie, nullptr);
        sortie->AjouteFin(copie);
    }
}

void RemonteRattachementsDansTableau(Liste* liste, const EtatCandidat* sauve)
{
    Analyseur* a = DonneAnalyseurCourant();
    if (liste == nullptr || a == nullptr) return;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        if (sauve != nullptr) RestaureCandidat(sauve);
        a->InsereNoeud(static_cast<SArbre*>(c->donnee), nullptr, true, 0, nullptr, nullptr);
    }
}

void RattacheFilsDroits(SArbre* n, SArbre* o, const RegleBinaire* regle, Tas* tas, uint8_t octet)
{
    if (n == nullptr || o == nullptr || n->EstCoordination()) return;
    Analyseur* a = DonneAnalyseurCourant();
    CandidatArbre* cand = DonneCandidatCourant();
    EtatCandidat sauve;
    SauveCandidat(&sauve);
    // The child array is read from a copy: the builders below may not change
    // it, but the copy keeps the walk safe whatever they do.
    const int nb = n->DonneNbFils();
    const typFils* entrees = n->DonneEntrees();
    // From the last child inward, so the outermost right child is tried first.
    for (int i = nb - 1; i >= 0; --i) {
        const typFils e = entrees[i];
        if (!e.A(typFils::kDroite) || e.A(typFils::kIgnorable) || e.monFils == nullptr) continue;
        SArbre* c = e.monFils;
        if (EcarteRattachementPaire(n, e.maFonction) || EcarteRattachementFils(c)) continue;
        uint16_t fonction = e.maFonction;
        // 1. Re-attachment by cooccurrence.
        if ((DonneDrapeauxFonction(fonction) & kFonctionCooccurrence) != 0) {
            cand->Reinitialise();
            cand->categorie = o->DonneCategorie();
            PrepareRattachement(n, c);
            EtatCandidat avant;
            // Both cooccurrence passes below, and each node they file, start from this prepared
            // state, not from the one saved on entry.
            SauveCandidat(&avant);
            Liste trouves;
            // Passing a list skips the rule's condition and defers the filing, so each node can be
            // inserted from `avant` instead of from the state the last kind left.
            EssaieCooccurrences(o, c, regle, tas, 3, &trouves);
            RemonteRattachementsDansTableau(&trouves, &avant);
            RestaureCandidat(&avant);
            cand->categorie = o->DonneCategorie();
            // Counted after the direct attachments to `o` are filed, so they do not end the walk;
            // only nodes added from the deeper search of RechercheRattachements do. Without an
            // analyser both counts are out of play and the walk goes on.
            const int32_t nbNoeuds = a != nullptr ? a->DonneNbNoeuds() : 0;
            Liste rattaches;
            o->RechercheRattachements(c, regle, tas, &rattaches);
            RemonteRattachementsDansTableau(&rattaches, &avant);
            if (a != nullptr && a->DonneNbNoeuds() != nbNoeuds) break;
        }
        // 2. A function the child may not keep under `o` gives way to its
        // alternative.
        if (!PeutRattacherFils(c, fonction, o)) {
            // Zero means there is no alternative, and the child is skipped. An alternative that is
            // found is used without asking PeutRattacherFils again.
            fonction = DonneFonctionAlternative(fonction);
            if (fonction == 0) continue;
        }
        // 3. The child under `o`, then the rule on the result.
        cand->categorie = o->DonneCategorie();
        SArbre* nouveau = o->AttacheSansEtendre(c, fonction, tas);
        // The category of `o` was needed only to build the inner node. The rule on `n` must start
        // from the entry state, and the restore comes before the null test so that a failed build
        // does not leave that category behind.
        RestaureCandidat(&sauve);
        if (nouveau == nullptr) continue;
        SArbre* r = n->AttacheSelonRegle(nouveau, regle, tas, octet);
        if (r != nullptr && a != nullptr) a->InsereNoeud(r, nullptr, true, 0, c, nullptr);
    }
}

void AppliqueRattachements(SArbre* n, SArbre* d, const RegleBinaire* regle, Tas* tas, uint8_t octet)
{
    if (n == nullptr || d == nullptr) return;
    Analyseur* a = DonneAnalyseurCourant();
    EtatCandidat sauve;
    SauveCandidat(&sauve);
    Liste liste;
    n->RechercheRattachements(d, regle, tas, &liste);
    for (Cellule* c = liste.Debut; c != nullptr; c = c->suivant) {
        // Each result found gets the rule from the same state, so the outcome for one does not
        // depend on those tried before it.
        RestaureCandidat(&sauve);
        auto* p = static_cast<SArbre*>(c->donnee);
        SArbre* r = p != nullptr ? p->AttacheSelonRegle(d, regle, tas, octet) : nullptr;
        if (r != nullptr && a != nullptr) a->InsereNoeud(r, nullptr, true, 0, d, nullptr);
    }
}

bool CompareCombinaison(SArbre* n, const CadreCombinaison* cadre)
{
    if (n == nullptr || cadre == nullptr) return false;
    if (n->DonneFin() != cadre->fin) return false;
    if (cadre->noyau != nullptr && n->DonneNoyau() != cadre->noyau) return false;
    const int nb = n->DonneNbFils();
    // The record leaves the dependant out of `fils`, hence the extra one. With a count of zero or
    // more this also guarantees that the entry read for the dependant exists.
    if (nb != cadre->nbFils + 1) return false;
    const typFils* e = n->DonneEntrees();
    // The dependant on its side, the other children as in the record.
    const int indiceDependant = cadre->droite ? nb - 1 : 0;
    if (e[indiceDependant].monFils != cadre->dependant) return false;
    const int decalage = cadre->droite ? 0 : 1;
    for (int i = 0; i < cadre->nbFils; ++i) {
        const typFils& x = e[i + decalage];
        // Children match by pointer, so an equal but distinct child node counts as a difference.
        if (x.monFils != cadre->fils[i].monFils || x.maFonction != cadre->fils[i].maFonction) return false;
    }
    if (n->DonnePoids() < cadre->poidsMin) return false;
    // On the right side the tests above suffice; on the left CompareCombinaisonGauche must also
    // accept the node.
    return cadre->droite || CompareCombinaisonGauche(n, cadre->x, cadre->autre);
}

SArbre* ChercheCombinaisonSurBord(SArbre* noeud, SArbre* /*autre*/, SArbre* /*dependant*/, uint32_t /*facteur*/,
                                  uint16_t /*x*/, uint16_t /*y*/, bool strict)
{
    // Down the right edge, one child per level: the depth is the tree's.
    for (SArbre* n = noeud; n != nullptr; strict = false) {
        bool marque = false;
        uint16_t fonction = 0;
        SArbre* c = n->DonneDernierFilsDroitEtFonction(&marque, &fonction);
        if (c == nullptr || (strict && marque)) return nullptr;
        // The answer is the child at which the descent stops, not its parent. If the edge runs out
        // of right children first, the answer is null.
        if (!ContinueSurBord(c, fonction, nullptr)) return c;
        n = c;
    }
    return nullptr;
}

SArbre* ChercheCombinaisonExistanteGauche(SArbre* noeud, SArbre* autre, SArbre* d, uint32_t facteur, uint16_t x,
                                          uint16_t y)
{
    if (noeud == nullptr) return nullptr;
    // Filled by the call but not consulted: a marked left child is searched like another, unlike
    // in the strict walk down the right edge.
    bool marque = false;
    SArbre* g = noeud->DonnePremierFilsGauche(&marque);
    return g != nullptr ? g->ChercheCombinaisonExistanteDroite(autre, d, facteur, x, y) : nullptr;
}
