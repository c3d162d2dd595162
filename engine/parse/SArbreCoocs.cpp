// Cooccurrence queries of a node, the attachments a cooccurrence makes, the
// re-attachment of a dependant under a verbal right child, and the search of
// the chart for a node equal to a combination about to be built.

#include <atomic>
#include <cstdint>
#include <typeinfo>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RechercheCoocFils.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typFils.h"
#include "engine/words/Analex.h"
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

bool SArbre::ACooccurrence(uint16_t code, int relation, int lequel, bool exact, bool sousRecherche) const
{
    return mesCoocs != nullptr && mesCoocs->ACooccurrence(relation, code, lequel, exact, sousRecherche);
}

bool SArbre::ACooccurrenceAvec(int relation, typLien* cellule, SArbre* noeud, uint8_t* poids) const
{
    return mesCoocs != nullptr && noeud != nullptr && mesCoocs->PoidsRelationPourNoeud(relation, cellule, noeud, poids);
}

bool SArbre::InterrogeCoocs(SArbre* autre, uint16_t code, ValeurArbre valeur)
{
    // The other node's set is asked about this node under the relation
    // code; the value is the link record of the question (0: none).
    return autre != nullptr && autre->ACooccurrenceAvec(code, reinterpret_cast<typLien*>(valeur), this, nullptr);
}

bool ASorteCoocsSans(const SArbre* noeud, uint16_t masque)
{
    return noeud != nullptr && (DonneSortesPermisesCoocs(noeud->DonneCoocs()) & masque) != 0;
}

// ---------------------------------------------------------------------------
// Attachments made from a cooccurrence

namespace {

std::atomic<bool> gDicoAvantFiltre{true};
thread_local uint64_t tNbRefusDicoAvantFiltre = 0;
std::atomic<bool> gRefusPremierConjointDependant{true};
thread_local uint64_t tNbRefusPremierConjointDependant = 0;

// Whether the search of coordinated dependant `d` (Coordonnant's own,
// which searches the set once per conjunct under the focus and ends at the
// first conjunct whose search answers null) would end at its first
// conjunct because the tests of RefuseCooccurrenceAvantRecherche refuse
// it there. Only that step of the search's walk is made: `d` focused on
// its first conjunct (the first child of the conjunct function), the tests
// asked, the conjunct written back and the focus released, as the walk
// does when that conjunct's search fails. A coordination without a
// conjunct, which the walk does not focus, answers false.
bool RefusePremierConjointDependant(SCoocs* coocs, SArbre* tete, Coordonnant* d, int sorte, uint8_t mode)
{
    const typFils* entrees = d->DonneEntrees();
    bool conjoint = false;
    for (int e = 0; e < d->DonneNbFils() && !conjoint; ++e)
        conjoint = entrees[e].maFonction == Coordonnant::kFonctionConjoint;
    if (!conjoint || d->DonneNbCoordonnes() == 0) return false;
    d->Focalise(0);
    bool refus = false;
    try {
        refus = RefuseCooccurrenceAvantRecherche(coocs, tete, d, sorte, mode);
    } catch (...) {
        d->Reecrit();
        d->Relache();
        throw;
    }
    d->Reecrit();
    d->Relache();
    return refus;
}

}  // namespace

void MetsRefusPremierConjointDependant(bool actif)
{
    gRefusPremierConjointDependant.store(actif, std::memory_order_relaxed);
}

uint64_t DonneNbRefusPremierConjointDependant()
{
    return tNbRefusPremierConjointDependant;
}

void MetsDicoAvantFiltre(bool actif)
{
    gDicoAvantFiltre.store(actif, std::memory_order_relaxed);
}

uint64_t DonneNbRefusDicoAvantFiltre()
{
    return tNbRefusDicoAvantFiltre;
}

bool RefuseCooccurrenceAvantRecherche(SCoocs* coocs, SArbre* tete, SArbre* d, int sorte, uint8_t mode)
{
    if (coocs->RefuseRelationDEmblee(sorte)) return true;
    if (mode != 1) return false;
    // The relation the dictionary is asked, read once for the three tests.
    const int e = coocs->RelationDicoPour(d, sorte);
    if (coocs->RefuseApresFiltreSansTest(d, d->DonneCategorie(), sorte, e)) return true;
    if (!gDicoAvantFiltre.load(std::memory_order_relaxed) || !coocs->TestDicoSansEffetHorsCandidat(d, sorte, e))
        return false;
    EtatCandidat avant;
    SauveCandidat(&avant);
    const bool tient = coocs->TesteRelationDico(d, tete, sorte, e);
    RestaureCandidat(&avant);
    if (tient) return false;
    ++tNbRefusDicoAvantFiltre;
    return true;
}

SCoocs* SArbre::ChercheCooccurrenceAvec(SArbre* autre, SCoocs* coocs, uint16_t sorte, uint16_t categorie, uint8_t octet,
                                        Tas* tas, uint8_t /*mode*/)
{
    if (autre == nullptr || coocs == nullptr || sorte > 15) return nullptr;
    // The given set is not changed: the answer is a new set.
    SCoocs* r = coocs->Rattache(this, autre, sorte, categorie, octet, tas, false, false, nullptr);
    if (r != nullptr) DonneCandidatCourant()->facteurPoids = r->DonnePoidsMax();
    return r;
}

SCoocs* FiltreCoocsParEntree(SArbre* tete, const typFils& e, SCoocs* coocs, Tas* tas)
{
    if (coocs == nullptr || e.monFils == nullptr) return coocs;
    const uint16_t code = DonneRelationCoocDeFonction(e.maFonction);
    if (code == 15) return coocs;
    return e.monFils->ChercheCooccurrenceAvec(tete, coocs, code, e.monFils->DonneCategorie(),
                                              e.A(typFils::kDroite) ? 1 : 0, tas, 1);
}

SCoocs* SArbre::FiltreCoocsParFils(SCoocs* coocs, Tas* tas)
{
    SArbre* porteur = DonneNoeudDesFils();
    if (porteur == nullptr) porteur = this;
    for (int i = 0; i < porteur->monNbFils && coocs != nullptr; ++i)
        coocs = FiltreCoocsParEntree(this, porteur->mesFils[i], coocs, tas);
    return coocs;
}

namespace {

// The new node takes the narrowed set, the marks of the recognised kind, the
// composition of the two mark words and the rule's weight factor.
void FinitAttacheParCooccurrence(SArbre* n, SArbre* tete, SArbre* d, uint16_t fonction, SCoocs* coocs, uint64_t marques,
                                 uint64_t marquesEtat, bool reconnue, int sorte, const RegleBinaire* regle, Tas* tas,
                                 uint8_t mode)
{
    n->MetsCoocs(coocs);
    if (reconnue) marques |= DonneMarquesDeRelation(sorte);
    n->ComposeMarques(tete, d, fonction, marques, marquesEtat, tas, mode);
    if (regle != nullptr && regle->facteurPoids != 0) n->AppliqueFacteurPoids(regle->facteurPoids);
}

}  // namespace

SArbre* SArbre::AttacheParCooccurrence(SArbre* d, uint16_t fonction, CoocDico* entree, uint64_t marques,
                                       uint64_t marquesEtat, bool reconnue, int sorte, const RegleBinaire* regle,
                                       Tas* tas, uint8_t sorteAttachement)
{
    if (d == nullptr || entree == nullptr || tas == nullptr || monNbFils >= kMaxFils) return nullptr;
    SCoocs* coocs = FiltreCoocsParFils(new (tas) SCoocs(entree, tas), tas);
    if (coocs == nullptr) return nullptr;
    // The kinds this node already satisfied stay satisfied.
    if (mesCoocs != nullptr) coocs->ReporteRelations(*mesCoocs);
    if (reconnue && sorte >= 0 && sorte <= 15) MarqueSortesSatisfaitesCoocs(coocs, static_cast<uint16_t>(1u << sorte));
    auto* n = new (tas) SArbre(this, d, fonction, sorteAttachement, true, false, false, false, tas);
    n->AjouteDrapeauEntree(d, typFils::kParCooccurrenceDuDico);
    FinitAttacheParCooccurrence(n, this, d, fonction, coocs, marques, marquesEtat, reconnue, sorte, regle, tas, 0);
    return n;
}

SArbre* SArbre::AttacheParCooccurrenceSelonRegle(SArbre* d, int sorte, const RegleBinaire* regle, Tas* tas,
                                                 uint8_t sorteAttachement, uint8_t mode)
{
    if (d == nullptr || regle == nullptr || mesCoocs == nullptr || sorte < 0 || sorte > 15) return nullptr;
    if (monNbFils >= kMaxFils) return nullptr;
    // A second or third complement before the one it follows is refused by
    // the set at once, nothing asked nor written (nearly half the kinds the
    // pair step tries): the call is left out. Only for a dependant whose
    // search is this class's own, which asks the set at once: a coordinated
    // dependant's takes the conjuncts' candidates from the pool first.
    //
    // In the pair step (mode 1: EssaieCooccurrences for a rule of the
    // pair, the only caller), so is an attachment the head's dictionary
    // refuses without a test once the rule base's filter has passed (about
    // one in five of those the filter is asked about). The call would leave
    // nothing but the candidate's weight as the filter lowered it (the
    // filter writes nothing else, FiltreRattachementCooccurrence.h), and no
    // one reads that weight: EssaieCooccurrences restores the candidate
    // before the next kind; after the last one, the pair's rule loop reads
    // only the entry-mark byte (which the filter does not write) before the
    // next rule starts from a fresh candidate (ReinitialiseCandidat, the
    // completion of an ellipsis its own saved weight), and past the pair's
    // rules every builder starts from a fresh or restored candidate. The
    // readings the filter would have read are no longer counted.
    //
    // For the same reason, in the pair step the dictionary's own test is
    // asked first where it writes nothing but the candidate and reads
    // nothing the filter writes (SCoocs::TestDicoSansEffetHorsCandidat):
    // that test refuses about five in six of the attachments the filter
    // lets through, and the filter is not asked about those. The candidate
    // is put back after it; when it holds, the call runs as before (the
    // filter, then the same test again from the same state). A refusal
    // leaves the candidate as it was before the call instead of with the
    // filter's and the test's weights and flags, which no one reads.
    if (typeid(*d) == typeid(SArbre) && RefuseCooccurrenceAvantRecherche(mesCoocs, this, d, sorte, mode))
        return nullptr;
    // A coordinated dependant's search (Coordonnant::ChercheCooccurrenceAvec)
    // searches the set once per conjunct, focused on it, from the candidate
    // weight factor it had on entry, and ends at the first conjunct whose
    // search answers null, released there. Where the same tests refuse the
    // search in its first conjunct (the dependant read focused on it, as
    // the search reads it), that step of its walk alone is made and the
    // search is not: the coordination is left as the search would leave it,
    // the set untouched, and the candidate as it was before the call
    // instead of with the filter's and the dictionary's writes, which no
    // one reads (the reasons above). When they let it through, the search
    // runs as before: its walk starts again at the first conjunct, whose
    // focus sets everything the step before had set, written back
    // unchanged.
    // (A kind the set refuses at once is left to the search, which refuses
    // it so at its first conjunct without asking the set.)
    if (tas != nullptr && typeid(*d) == typeid(Coordonnant) && !mesCoocs->RefuseRelationDEmblee(sorte) &&
        gRefusPremierConjointDependant.load(std::memory_order_relaxed) &&
        RefusePremierConjointDependant(mesCoocs, this, static_cast<Coordonnant*>(d), sorte, mode)) {
        ++tNbRefusPremierConjointDependant;
        return nullptr;
    }
    // The set narrowed by the dependant under the kind (the dependant's
    // category field of the rule read as the attachment category).
    SCoocs* reduit = d->ChercheCooccurrenceAvec(this, mesCoocs, static_cast<uint16_t>(sorte),
                                                regle->DonneCategorieDependant(), regle->teteAGauche, tas, 0);
    if (reduit == nullptr) return nullptr;
    const int fonction = DonneFonctionDeRelation(sorte, d);
    if (fonction <= 0) return nullptr;
    auto* n =
        new (tas) SArbre(this, d, static_cast<uint16_t>(fonction), sorteAttachement, true, false, false, false, tas);
    MarqueSortesSatisfaitesCoocs(reduit, static_cast<uint16_t>(1u << sorte));
    FinitAttacheParCooccurrence(n, this, d, static_cast<uint16_t>(fonction), reduit, regle->marquesRequises,
                                regle->marquesAjoutees, true, sorte, regle, tas, mode);
    return n;
}

// ---------------------------------------------------------------------------
// Cooccurrences found through a rule's own dictionary

namespace {

// The step both searches end with: the analyser prepared (entry mark, the
// search's weight factor), the node built from the entry, its candidates
// initialised and filed in the chart.
SArbre* FinitChercheCooccurrenceDeFils(SArbre* tete, const RechercheCoocFils& r, CoocDico* entree, uint16_t fonction,
                                       int sorte)
{
    Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr || entree == nullptr || fonction == 0) return nullptr;
    CandidatArbre* cand = DonneCandidatCourant();
    cand->octetMarqueEntree = 1;
    if (r.facteur < 128) cand->facteurPoids = static_cast<uint8_t>(cand->facteurPoids * r.facteur / 128u);
    SArbre* n = tete->AttacheParCooccurrence(r.dependant, fonction, entree, r.marques, r.marquesEtat, sorte >= 0, sorte,
                                             r.regle, a->DonneTas(), r.sorteAttachement);
    if (n == nullptr) return nullptr;
    n->InitialiseCoocs();
    SArbre* existant = nullptr;
    a->InsereNoeud(n, nullptr, true, 0, r.dependant, &existant);
    return existant != nullptr ? existant : n;
}

}  // namespace

SArbre* SArbre::ChercheCooccurrenceDeFils(const RechercheCoocFils* r)
{
    if (r == nullptr || r->dependant == nullptr || r->entree == nullptr) return nullptr;
    CoocDico* entree = r->entree(r->dependant, this, monNoyau, 0xFFFF, r->donnee);
    return FinitChercheCooccurrenceDeFils(this, *r, entree, r->fonction, r->sorte);
}

SArbre* SArbre::ChercheCooccurrenceDeFilsCode(const RechercheCoocFils* r, uint16_t code)
{
    if (r == nullptr || r->dependant == nullptr || r->entree == nullptr || code > 15) return nullptr;
    // Only a relation this node's set still awaits is sought.
    if (!ASorteCoocs(static_cast<uint16_t>(1u << code))) return nullptr;
    const int fonction = DonneFonctionDeRelation(code, r->dependant);
    if (fonction <= 0) return nullptr;
    CoocDico* entree = r->entree(r->dependant, this, monNoyau, code, r->donnee);
    return FinitChercheCooccurrenceDeFils(this, *r, entree, static_cast<uint16_t>(fonction), code);
}

// ---------------------------------------------------------------------------
// The head word read again

SArbre* SArbre::RelitNoyau(Analex* analex, Tas* tas)
{
    if (analex == nullptr || monNoyau == nullptr) return nullptr;
    const int32_t lexie = monNoyau->DonneNoLexieOrigine();
    // A fixed reading first, else the form analysed again for the number.
    Mot* trouve = analex->DonneMotEternelDeLexie(lexie, tas);
    if (trouve == nullptr) {
        const char* forme = monNoyau->DonneForme();
        if (forme == nullptr || *forme == 0) return nullptr;
        Analex::ArgumentDonneMot argument;
        argument.noLexie = lexie;
        argument.aNoLexie = true;
        trouve = analex->DonneMot(forme, -1, 1, &argument, 10, tas);
    }
    if (trouve == nullptr || trouve == monNoyau) return nullptr;
    // The found reading takes the head word's place, span and state.
    monNoyau->ReprendsDe(trouve);
    monNoyau = trouve;
    return this;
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

SArbre* ChercheCombinaisonParDebuts(SArbre* noeud, SArbre* autre, SArbre* d, uint32_t facteur, uint16_t x, uint16_t y,
                                    Mot* noyau, const typFils* fils, int nbFils, int nbTete, int debutNoyau)
{
    Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr || noeud == nullptr || d == nullptr || nbFils < 0 || (fils == nullptr && nbFils > 0))
        return nullptr;
    CadreCombinaison cadre;
    cadre.dependant = d;
    cadre.fin = noeud->DonneFin();
    cadre.noyau = noyau;
    cadre.fils = fils;
    cadre.nbFils = nbFils;
    cadre.poidsMin = static_cast<uint32_t>(noeud->DonnePoids()) * facteur / 128u;
    cadre.x = x;
    cadre.y = y;
    cadre.autre = autre;
    cadre.droite = false;
    // The dependant takes the place of the leading entries up to one of them
    // (the record's array shrinking by one each time), then of all of them
    // at the head's start.
    for (int k = 0; k < nbTete && k < nbFils; ++k) {
        if (cadre.fils[0].monFils == nullptr) break;
        const int debut = cadre.fils[0].monFils->DonneDebut();
        ++cadre.fils;
        --cadre.nbFils;
        if (SArbre* n = a->ChercheDansDebuts(debut, CompareCombinaisonPredicat, &cadre, false)) return n;
    }
    if (debutNoyau >= 0) {
        if (SArbre* n = a->ChercheDansDebuts(debutNoyau, CompareCombinaisonPredicat, &cadre, false)) return n;
    }
    return ChercheCombinaisonSurBord(noeud, autre, d, facteur, x, y, false);
}

SArbre* SArbre::ChercheCombinaisonExistante(SArbre* autre, SArbre* d, uint32_t facteur, uint16_t x, uint16_t y)
{
    SArbre* porteur = DonneNoeudDesFils();
    if (porteur == nullptr) porteur = this;
    int nbGauche = 0;
    while (nbGauche < porteur->monNbFils && porteur->mesFils[nbGauche].A(typFils::kGauche)) ++nbGauche;
    const int debutNoyau = monNoyau != nullptr ? DonneDebutMotNoyau() : -1;
    return ChercheCombinaisonParDebuts(this, autre, d, facteur, x, y, monNoyau, porteur->mesFils, porteur->monNbFils,
                                       nbGauche, debutNoyau);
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
    if (SArbre* n = a->ChercheCombinaisonDansDebuts(d->DonneDebut(), CompareCombinaisonPredicat, &cadre, false))
        return n;
    for (int i = porteur->monNbFils - 1; i >= nbGauche; --i) {
        cadre.nbFils = i + 1;
        const typFils& e = porteur->mesFils[i];
        if (e.monFils == nullptr) continue;
        if (SArbre* n =
                a->ChercheCombinaisonDansDebuts(e.monFils->DonneDebut(), CompareCombinaisonPredicat, &cadre, false))
            return n;
    }
    return nullptr;
}
