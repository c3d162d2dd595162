// Cooccurrence queries of a node, the attachments a cooccurrence makes, the
// re-attachment of a dependant under a verbal right child, and the search of
// the chart for a node equal to a combination about to be built.

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typFils.h"
#include "engine/words/Mot.h"

// ---------------------------------------------------------------------------
// Queries on the set

bool SArbre::ASorteCoocs(uint16_t masque)
{
    return mesCoocs != nullptr && (DonneSortesPermisesCoocs(mesCoocs) & masque) != 0;
}

bool SArbre::ADrapeauCoocs(uint16_t masque)
{
    return mesCoocs != nullptr && (mesCoocs->DonneRemplies() & masque) != 0;
}

uint16_t SArbre::DonneSorteCoocsEntiere()
{
    // A node without a set is never asked; 0 keeps a wrong call harmless.
    return mesCoocs != nullptr ? mesCoocs->DonneCode() : 0;
}

bool ASorteCoocsSans(const SArbre* noeud, uint16_t masque)
{
    return noeud != nullptr && (DonneSortesPermisesCoocs(noeud->DonneCoocs()) & masque) != 0;
}

// ---------------------------------------------------------------------------
// Attachment by a relation kind of this node's set

SArbre* SArbre::AttacheParCooccurrenceSelonRegle(SArbre* d, int sorte, const RegleBinaire* regle, Tas* tas,
                                                 uint8_t sorteAttachement, uint8_t mode)
{
    if (d == nullptr || regle == nullptr || mesCoocs == nullptr || sorte < 0 || sorte > 15) return nullptr;
    if (monNbFils >= kMaxFils) return nullptr;
    // The set narrowed by the dependant under the kind; its weight becomes
    // the candidate's factor.
    SCoocs* reduit = mesCoocs->Rattache(d, this, sorte, regle->DonneCategorieDependant(), regle->teteAGauche, tas,
                                        false, false, nullptr);
    if (reduit == nullptr) return nullptr;
    CandidatArbre* cand = DonneCandidatCourant();
    cand->facteurPoids = reduit->DonnePoidsMax();
    const int fonction = DonneFonctionDeRelation(sorte, this);
    if (fonction <= 0) return nullptr;
    auto* n =
        new (tas) SArbre(this, d, static_cast<uint16_t>(fonction), sorteAttachement, true, false, false, false, tas);
    // The relation is recognised: its kind is satisfied in the new set.
    MarqueSortesSatisfaitesCoocs(reduit, static_cast<uint16_t>(1u << sorte));
    n->mesCoocs = reduit;
    n->ComposeMarques(this, d, static_cast<uint16_t>(fonction), regle->marquesRequises, regle->marquesAjoutees, tas,
                      mode);
    if (regle->facteurPoids != 0) n->AppliqueFacteurPoids(regle->facteurPoids);
    return n;
}

// ---------------------------------------------------------------------------
// Re-attachment under verbal right children

bool SArbre::RechercheRattachements(SArbre* d, const RegleBinaire* regle, Tas* tas, Liste* liste)
{
    if (d == nullptr || liste == nullptr) return false;
    const int avant = liste->Grandeur;
    // From the outermost right child inward.
    for (int i = monNbFils - 1; i >= 0; --i) {
        const typFils e = mesFils[i];
        if (!e.A(typFils::kDroite) || e.A(typFils::kIgnorable) || e.monFils == nullptr) continue;
        SArbre* c = e.monFils;
        if (!PeutRattacherFils(c, e.maFonction, nullptr)) continue;
        if (c->EstVerbe()) {
            CandidatArbre* cand = DonneCandidatCourant();
            cand->Reinitialise();
            cand->categorie = c->DonneCategorie();
            Liste nouveaux;
            EssaieCooccurrences(c, d, regle, tas, 3, &nouveaux);
            RemonteRattachements(this, c, tas, &nouveaux, liste);
        }
        Liste plusBas;
        c->RechercheRattachements(d, regle, tas, &plusBas);
        RemonteRattachements(this, c, tas, &plusBas, liste);
    }
    return liste->Grandeur != avant;
}

// ---------------------------------------------------------------------------
// Existing combinations in the chart

namespace {

bool CompareCombinaisonPredicat(SArbre* noeud, void* donnee)
{
    return CompareCombinaison(noeud, static_cast<const CadreCombinaison*>(donnee));
}

}  // namespace

SArbre* SArbre::ChercheCombinaisonExistante(SArbre* autre, SArbre* d, uint32_t facteur, uint16_t x, uint16_t y)
{
    Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr || d == nullptr) return nullptr;
    SArbre* porteur = DonneNoeudDesFils();
    if (porteur == nullptr) porteur = this;
    CadreCombinaison cadre;
    cadre.dependant = d;
    cadre.fin = DonneFin();
    cadre.noyau = monNoyau;
    cadre.fils = porteur->mesFils;
    cadre.nbFils = porteur->monNbFils;
    cadre.poidsMin = static_cast<uint32_t>(monPoids) * facteur / 128u;
    cadre.x = x;
    cadre.y = y;
    cadre.autre = autre;
    cadre.droite = false;
    // The dependant takes the place of this node's left children up to one
    // of them (the record's array shrinking by one each time), then of all
    // of them at the head word's start.
    while (cadre.nbFils > 0 && cadre.fils[0].A(typFils::kGauche) && cadre.fils[0].monFils != nullptr) {
        const int debut = cadre.fils[0].monFils->DonneDebut();
        ++cadre.fils;
        --cadre.nbFils;
        if (SArbre* n = a->ChercheDansDebuts(debut, CompareCombinaisonPredicat, &cadre, false)) return n;
    }
    if (monNoyau != nullptr) {
        if (SArbre* n = a->ChercheDansDebuts(DonneDebutMotNoyau(), CompareCombinaisonPredicat, &cadre, false)) return n;
    }
    return ChercheCombinaisonSurBord(this, autre, d, facteur, x, y, false);
}

SArbre* SArbre::ChercheCombinaisonExistanteDroite(SArbre* autre, SArbre* d, uint32_t facteur, uint16_t x, uint16_t y)
{
    Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr || d == nullptr) return nullptr;
    SArbre* porteur = DonneNoeudDesFils();
    if (porteur == nullptr) porteur = this;
    CadreCombinaison cadre;
    cadre.dependant = d;
    cadre.fin = DonneFin();
    cadre.noyau = monNoyau;
    cadre.poidsMin = static_cast<uint32_t>(monPoids) * facteur / 128u;
    cadre.x = x;
    cadre.y = y;
    cadre.autre = autre;
    cadre.droite = true;
    cadre.fils = porteur->mesFils;
    // The node ends with the dependant: it starts at this node's start, found
    // at the dependant's start only for a bare head, else at the starts of
    // the right children from the outside, the array growing with them.
    int nbGauche = 0;
    while (nbGauche < porteur->monNbFils && porteur->mesFils[nbGauche].A(typFils::kGauche)) ++nbGauche;
    cadre.nbFils = nbGauche;
    if (SArbre* n = a->ChercheDansDebuts(d->DonneDebut(), CompareCombinaisonPredicat, &cadre, false)) return n;
    for (int i = porteur->monNbFils - 1; i >= nbGauche; --i) {
        cadre.nbFils = i + 1;
        const typFils& e = porteur->mesFils[i];
        if (e.monFils == nullptr) continue;
        if (SArbre* n = a->ChercheDansDebuts(e.monFils->DonneDebut(), CompareCombinaisonPredicat, &cadre, false))
            return n;
    }
    return nullptr;
}
