// Rule conditions, cooccurrences, detections and forms of a coordination:
// what a rule requires of the coordination must hold for every conjunct,
// and a detection on it reaches every conjunct's word.

#include <atomic>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/CoordonnantMarches.h"
#include "engine/parse/RechercheCoocFils.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typFils.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"

namespace {

constexpr uint16_t kConjoint = Coordonnant::kFonctionConjoint;
constexpr uint16_t kCoordonnant = Coordonnant::kFonctionCoordonnant;
// The conjuncts whose narrowed sets an attachment by cooccurrence keeps on
// the stack; a longer coordination takes them from the heap.
constexpr int kConjointsSurPile = 16;

std::atomic<bool> gRefusDEmbleeSansRecherche{true};
thread_local uint64_t tNbRefusDEmbleeSansRecherche = 0;
std::atomic<bool> gRefusConjointTeteSansRecherche{true};
thread_local uint64_t tNbRefusConjointTeteSansRecherche = 0;

bool EstRegleDeCoordination(const RegleBinaire* regle)
{
    return regle->fonction == kConjoint || regle->fonction == kCoordonnant;
}

}  // namespace

// ---------------------------------------------------------------------------
// Rule conditions

bool Coordonnant::AppelleCondition(const RegleBinaire* regle, SArbre* tete)
{
    if (regle == nullptr) return false;
    if (EstRegleDeCoordination(regle)) return SArbre::AppelleCondition(regle, tete);
    CandidatArbre* candidat = DonneCandidatCourant();
    const uint8_t poids0 = candidat->facteurPoids;
    uint8_t minimum = 128;
    const bool refus = UnCoordonneFocalise([&] {
        candidat->facteurPoids = poids0;
        if (!SArbre::AppelleCondition(regle, tete)) return true;
        if (candidat->facteurPoids <= minimum) minimum = candidat->facteurPoids;
        return false;
    });
    if (refus) return false;
    candidat->facteurPoids = minimum;
    return true;
}

bool Coordonnant::VerifieConditionRegle(const RegleBinaire* regle, SArbre* autre)
{
    if (regle == nullptr || autre == nullptr) return false;
    if (EstRegleDeCoordination(regle)) return SArbre::VerifieConditionRegle(regle, autre);
    return VerifieConditionRegleParConjoint(regle, autre);
}

// Out of line: the conjunct rules, about half the calls, ask their
// condition without the walk's frame.
[[gnu::noinline]] bool Coordonnant::VerifieConditionRegleParConjoint(const RegleBinaire* regle, SArbre* autre)
{
    CandidatArbre* candidat = DonneCandidatCourant();
    if (candidat->DonneNbCandidatsSauves() < monNbCoordonnes) candidat->AssureCandidatsSauves(monNbCoordonnes);
    // Each conjunct starts from the candidate found on entry: the first finds
    // it so (focusing writes only the coordination), the others have it put
    // back. Most walks end at the first conjunct, refused.
    EtatCandidat entree;
    SauveCandidat(&entree);
    uint8_t minimum = 128;
    bool premier = true;
    const bool refus = UnCoordonneFocalise([&] {
        if (!premier) RestaureCandidat(&entree);
        premier = false;
        // A dependant coordination runs the condition once per conjunct of
        // its own.
        if (!autre->AppelleCondition(regle, this)) return true;
        if (candidat->facteurPoids <= minimum) minimum = candidat->facteurPoids;
        SauveCandidat(candidat->DonneCandidatSauve(static_cast<std::size_t>(monIndiceCoordonne)));
        return false;
    });
    if (refus) return false;
    candidat->facteurPoids = minimum;
    return true;
}

// ---------------------------------------------------------------------------
// Cooccurrences

SCoocs* Coordonnant::ChercheCooccurrenceAvec(SArbre* autre, SCoocs* coocs, uint16_t sorte, uint16_t categorie,
                                             uint8_t octet, Tas* tas, uint8_t mode)
{
    if (autre == nullptr || coocs == nullptr || tas == nullptr) return nullptr;
    CandidatArbre* candidat = DonneCandidatCourant();
    const uint8_t poids0 = candidat->facteurPoids;
    // Every conjunct asks the same set under the same kind: a kind the set
    // refuses at once (RefuseRelationDEmblee, which reads only the set and
    // the kind) is refused by the first conjunct's search before it asks,
    // weighs or writes anything, and the walk stops there. Only that walk is
    // made, with nothing run under the focus, so that the coordination is
    // left as the search leaves it: released at its first conjunct (head
    // word, set and current conjunct).
    // (A coordination without a conjunct walks none and goes on.)
    if (gRefusDEmbleeSansRecherche.load(std::memory_order_relaxed) && coocs->RefuseRelationDEmblee(sorte) &&
        UnCoordonneFocalise([] { return true; })) {
        ++tNbRefusDEmbleeSansRecherche;
        return nullptr;
    }
    const int nb =
        coocs->DonneDico() != nullptr ? std::min<int>(coocs->DonneDico()->DonneNbEntrees(), CoocDico::kMaxEntrees) : 0;
    // The candidates merged over the conjuncts, copied into the pool only
    // for a set that is made.
    CandidatCooc resultat[CoocDico::kMaxEntrees];
    for (int k = 0; k < nb; ++k) resultat[k] = CandidatCooc{0, 128, 0};
    uint64_t possibles = 0;
    uint64_t satisfaits = 0;
    uint16_t attendues = 0;
    uint16_t remplies = 0;
    uint16_t code = 0;
    uint8_t poids = 128;
    const bool echec = UnCoordonneFocalise([&] {
        candidat->facteurPoids = poids0;
        SCoocs* trouve = SArbre::ChercheCooccurrenceAvec(autre, coocs, sorte, categorie, octet, tas, mode);
        if (trouve == nullptr) return true;
        const CandidatCooc* c = trouve->DonneCandidats();
        for (int k = 0; k < nb && c != nullptr; ++k) {
            if (c[k].monPoids < resultat[k].monPoids) resultat[k].monPoids = c[k].monPoids;
            resultat[k].mesMarques = static_cast<uint16_t>(resultat[k].mesMarques | c[k].mesMarques);
            resultat[k].mesCompteurs =
                static_cast<uint8_t>((resultat[k].mesCompteurs & 0xC0) | (c[k].mesCompteurs & 0x3F));
        }
        possibles |= trouve->DonnePossibles();
        satisfaits |= trouve->DonneSatisfaits();
        attendues = static_cast<uint16_t>(attendues | trouve->DonneAttendues());
        remplies = static_cast<uint16_t>(remplies | trouve->DonneRemplies());
        code = trouve->DonneCode();
        if (trouve->DonnePoidsMax() < poids) poids = trouve->DonnePoidsMax();
        return false;
    });
    if (echec) return nullptr;
    CandidatCooc* candidats = nullptr;
    if (nb > 0) {
        candidats = static_cast<CandidatCooc*>(tas->Alloue(sizeof(CandidatCooc) * nb));
        std::memcpy(candidats, resultat, sizeof(CandidatCooc) * static_cast<std::size_t>(nb));
    }
    auto* nouveau = new (tas) SCoocs(*coocs, possibles & ~satisfaits, satisfaits, attendues, remplies, code, candidats);
    // The weakest conjunct's weight is the candidate factor.
    candidat->facteurPoids = poids;
    return nouveau;
}

void MetsRefusDEmbleeSansRecherche(bool actif)
{
    gRefusDEmbleeSansRecherche.store(actif, std::memory_order_relaxed);
}

uint64_t DonneNbRefusDEmbleeSansRecherche()
{
    return tNbRefusDEmbleeSansRecherche;
}

void MetsRefusConjointTeteSansRecherche(bool actif)
{
    gRefusConjointTeteSansRecherche.store(actif, std::memory_order_relaxed);
}

uint64_t DonneNbRefusConjointTeteSansRecherche()
{
    return tNbRefusConjointTeteSansRecherche;
}

void Coordonnant::FinitAttacheParCooccurrence(Coordonnant* source, SArbre* d, uint16_t fonction, SCoocs** coocs,
                                              uint64_t marques, uint64_t marquesEtat, bool reconnue, int sorte,
                                              const RegleBinaire* regle, Tas* tas, uint8_t mode)
{
    const int n = monNbCoordonnes;
    mesCoocsCoordonnes = static_cast<SCoocs**>(tas->Alloue(sizeof(SCoocs*) * (n > 0 ? n : 1)));
    for (int i = 0; i < n; ++i) mesCoocsCoordonnes[i] = coocs[i];
    Mets(kPossedeCoocs, true);
    if (source->monCoordonneCourant != nullptr) MetsCoordonneCourant(source->monCoordonneCourant, n - 1);
    SCoocs* dernier = n > 0 ? coocs[n - 1] : nullptr;
    MetsCoocs(dernier);
    if (reconnue) marques |= DonneMarquesDeRelation(sorte);
    ComposeMarques(source, d, fonction, marques, marquesEtat, tas, mode);
    if (regle != nullptr && regle->facteurPoids != 0) AppliqueFacteurPoids(regle->facteurPoids);
}

SArbre* Coordonnant::AttacheParCooccurrence(SArbre* d, uint16_t fonction, CoocDico* entree, uint64_t marques,
                                            uint64_t marquesEtat, bool reconnue, int sorte, const RegleBinaire* regle,
                                            Tas* tas, uint8_t sorteAttachement)
{
    if (entree == nullptr || monNbCoordonnes == 0) return nullptr;
    std::unique_ptr<CoocDico*[]> entrees(new CoocDico*[monNbCoordonnes]);
    for (int i = 0; i < monNbCoordonnes; ++i) entrees[i] = entree;
    return AttacheParCooccurrenceEntrees(d, fonction, entrees.get(), marques, marquesEtat, reconnue, sorte, regle, tas,
                                         sorteAttachement);
}

SArbre* Coordonnant::AttacheParCooccurrenceEntrees(SArbre* d, uint16_t fonction, CoocDico* const* entrees,
                                                   uint64_t marques, uint64_t marquesEtat, bool reconnue, int sorte,
                                                   const RegleBinaire* regle, Tas* tas, uint8_t sorteAttachement)
{
    if (d == nullptr || entrees == nullptr || tas == nullptr || monNbFils >= kMaxFils || monNbCoordonnes == 0)
        return nullptr;
    // The per-conjunct sets, owned here until the new node copies them.
    std::unique_ptr<SCoocs*[]> resultats(new SCoocs*[monNbCoordonnes]());
    const bool echec = UnCoordonneFocalise([&] {
        CoocDico* entree = entrees[monIndiceCoordonne];
        if (entree == nullptr) return true;
        SCoocs* s = SArbre::FiltreCoocsParFils(new (tas) SCoocs(entree, tas), tas);
        if (s == nullptr) return true;
        if (mesCoocs != nullptr) s->ReporteRelations(*mesCoocs);
        if (reconnue && sorte >= 0 && sorte <= 15) MarqueSortesSatisfaitesCoocs(s, static_cast<uint16_t>(1u << sorte));
        resultats[monIndiceCoordonne] = s;
        return false;
    });
    if (echec) return nullptr;
    Coordonnant* n = Enveloppe(d, fonction, sorteAttachement, monNbCoordonnes, tas, true);
    if (n == nullptr) return nullptr;
    n->AjouteDrapeauEntree(d, typFils::kParCooccurrenceDuDico);
    n->FinitAttacheParCooccurrence(this, d, fonction, resultats.get(), marques, marquesEtat, reconnue, sorte, regle,
                                   tas, 0);
    return n;
}

SArbre* Coordonnant::ChercheCooccurrenceDeFils(const RechercheCoocFils* r)
{
    if (r == nullptr) return nullptr;
    return ChercheCoocFilsParConjoint(*r, 0xFFFF, r->fonction, r->sorte);
}

SArbre* Coordonnant::ChercheCooccurrenceDeFilsCode(const RechercheCoocFils* r, uint16_t code)
{
    if (r == nullptr || r->dependant == nullptr || code > 15) return nullptr;
    const int fonction = DonneFonctionDeRelation(code, r->dependant);
    if (fonction <= 0) return nullptr;
    return ChercheCoocFilsParConjoint(*r, code, static_cast<uint16_t>(fonction), code);
}

SArbre* Coordonnant::ChercheCoocFilsParConjoint(const RechercheCoocFils& r, uint16_t code, uint16_t fonction, int sorte)
{
    Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr || r.dependant == nullptr || r.entree == nullptr || fonction == 0 || monNbCoordonnes == 0)
        return nullptr;
    CandidatArbre* candidat = DonneCandidatCourant();
    candidat->AssureCandidatsSauves(monNbCoordonnes);
    EtatCandidat depart;
    SauveCandidat(&depart);
    std::unique_ptr<CoocDico*[]> entrees(new CoocDico*[monNbCoordonnes]());
    const bool echec = UnCoordonneFocalise([&] {
        const auto i = static_cast<std::size_t>(monIndiceCoordonne);
        RestaureCandidat(&depart);
        // Coded: only a relation this conjunct's set still awaits.
        if (code != 0xFFFF && !SArbre::ASorteCoocs(static_cast<uint16_t>(1u << code))) return true;
        entrees[i] = r.entree(r.dependant, this, monNoyau, code, r.donnee);
        if (entrees[i] == nullptr) return true;
        SauveCandidat(candidat->DonneCandidatSauve(i));
        return false;
    });
    if (echec) return nullptr;
    // The analyser prepared as for a plain head: the entry mark, the
    // search's factor; the node built, its candidates set and filed.
    candidat->octetMarqueEntree = 1;
    if (r.facteur < 128) candidat->facteurPoids = static_cast<uint8_t>(candidat->facteurPoids * r.facteur / 128u);
    SArbre* n = AttacheParCooccurrenceEntrees(r.dependant, fonction, entrees.get(), r.marques, r.marquesEtat,
                                              sorte >= 0, sorte, r.regle, a->DonneTas(), r.sorteAttachement);
    if (n == nullptr) return nullptr;
    n->InitialiseCoocs();
    SArbre* existant = nullptr;
    a->InsereNoeud(n, nullptr, true, 0, r.dependant, &existant);
    return existant != nullptr ? existant : n;
}

SArbre* Coordonnant::AttacheParCooccurrenceSelonRegle(SArbre* d, int sorte, const RegleBinaire* regle, Tas* tas,
                                                      uint8_t sorteAttachement, uint8_t mode)
{
    if (d == nullptr || regle == nullptr || tas == nullptr || sorte < 0 || sorte > 15) return nullptr;
    if (monNbFils >= kMaxFils || monNbCoordonnes == 0) return nullptr;
    CandidatArbre* candidat = DonneCandidatCourant();
    candidat->AssureCandidatsSauves(monNbCoordonnes);
    // Each conjunct's narrowed set, all null to start with: on the stack for
    // the usual few conjuncts (the node copies them into its pool).
    SCoocs* resultatsPile[kConjointsSurPile] = {};
    std::unique_ptr<SCoocs*[]> resultatsTas;
    if (monNbCoordonnes > kConjointsSurPile) resultatsTas.reset(new SCoocs*[monNbCoordonnes]());
    SCoocs** resultats = resultatsTas != nullptr ? resultatsTas.get() : resultatsPile;
    uint8_t minimum = 128;
    uint16_t communes = 0xFFFF;
    // A plain dependant's search under a conjunct (SArbre's own, which asks
    // the conjunct's set at once) is refused before it is made where the
    // head's own attachment refuses it (SArbre::AttacheParCooccurrenceSelonRegle,
    // the same tests in the same order on the same nodes): a kind the set
    // refuses at once; in the pair step (mode 1, EssaieCooccurrences) a
    // relation the dictionary refuses without a test once past the filter,
    // or that its own test refuses where it may be asked before the filter.
    // The search would leave nothing but the candidate's weight and flags
    // as the filter and the test wrote them, and a refusal ends the walk at
    // this conjunct either way, released there: the conjuncts after it are
    // not asked, no set is kept, the snapshots stay as they were, and the
    // pair step reads no field of the candidate the filter or the test
    // writes before it puts the candidate back (the reasons given at
    // SArbre::AttacheParCooccurrenceSelonRegle). The readings the filter
    // would have read are no longer counted.
    const bool refusAvant =
        gRefusConjointTeteSansRecherche.load(std::memory_order_relaxed) && typeid(*d) == typeid(SArbre);
    const bool echec = UnCoordonneFocalise([&] {
        const auto i = static_cast<std::size_t>(monIndiceCoordonne);
        if (mode != 0) RestaureCandidat(candidat->DonneCandidatSauve(i));
        if (mesCoocs == nullptr) return true;
        if (refusAvant && RefuseCooccurrenceAvantRecherche(mesCoocs, this, d, sorte, mode)) {
            ++tNbRefusConjointTeteSansRecherche;
            return true;
        }
        SCoocs* s = d->ChercheCooccurrenceAvec(this, mesCoocs, static_cast<uint16_t>(sorte),
                                               regle->DonneCategorieDependant(), regle->teteAGauche, tas, 0);
        if (s == nullptr) return true;
        resultats[i] = s;
        if (candidat->facteurPoids < minimum) minimum = candidat->facteurPoids;
        SauveCandidat(candidat->DonneCandidatSauve(i));
        communes &= DonneSortesPermisesCoocs(s);
        return false;
    });
    if (echec) return nullptr;
    for (int i = 0; i < monNbCoordonnes; ++i) {
        RestreintSortesCoocs(resultats[i], communes);
        if (resultats[i]->DonnePossibles() == 0 && resultats[i]->DonneSatisfaits() == 0) return nullptr;
    }
    candidat->facteurPoids = minimum;
    const int fonction = DonneFonctionDeRelation(sorte, this);
    if (fonction <= 0) return nullptr;
    Coordonnant* n = Enveloppe(d, static_cast<uint16_t>(fonction), sorteAttachement, monNbCoordonnes, tas);
    if (n == nullptr) return nullptr;
    for (int i = 0; i < monNbCoordonnes; ++i)
        MarqueSortesSatisfaitesCoocs(resultats[i], static_cast<uint16_t>(1u << sorte));
    n->FinitAttacheParCooccurrence(this, d, static_cast<uint16_t>(fonction), resultats, regle->marquesRequises,
                                   regle->marquesAjoutees, true, sorte, regle, tas, mode);
    return n;
}

void Coordonnant::PrivatiseCoocs(Tas* tas)
{
    if (tas == nullptr) return;
    if (mesCoocsCoordonnes != nullptr && !A(kPossedeCoocs)) {
        auto* propres = static_cast<SCoocs**>(tas->Alloue(sizeof(SCoocs*) * (monNbCoordonnes ? monNbCoordonnes : 1)));
        for (int i = 0; i < monNbCoordonnes; ++i) propres[i] = mesCoocsCoordonnes[i];
        mesCoocsCoordonnes = propres;
        Mets(kPossedeCoocs, true);
    }
    SArbre::PrivatiseCoocs(tas);
    if (EstFocalise() && mesCoocsCoordonnes != nullptr) mesCoocsCoordonnes[monIndiceCoordonne] = mesCoocs;
}

bool Coordonnant::RechercheRattachements(SArbre* d, const RegleBinaire* regle, Tas* tas, Liste* liste)
{
    if (d == nullptr || liste == nullptr) return false;
    Liste courante(static_cast<void*>(this));
    bool resultat = false;
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        SArbre* x = mesFils[e].monFils;
        Liste trouves;
        x->RechercheRattachements(d, regle, tas, &trouves);
        if (trouves.Debut == nullptr) return false;
        Liste suivante;
        for (Cellule* c = courante.Debut; c != nullptr; c = c->suivant)
            RemonteRattachements(static_cast<SArbre*>(c->donnee), x, tas, &trouves, &suivante);
        if (suivante.Debut != nullptr) {
            courante = suivante;
            resultat = true;
        }
    }
    if (!resultat) return false;
    liste->AjouteFin(courante);
    return true;
}

namespace {

bool CompareCombinaisonDroite(SArbre* noeud, void* donnee)
{
    return CompareCombinaison(noeud, static_cast<const CadreCombinaison*>(donnee));
}

}  // namespace

SArbre* Coordonnant::ChercheCombinaisonExistanteDroite(SArbre* autre, SArbre* d, uint32_t facteur, uint16_t x,
                                                       uint16_t y)
{
    Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr || d == nullptr) return nullptr;
    CadreCombinaison cadre;
    cadre.dependant = d;
    cadre.fin = DonneFin();
    cadre.noyau = nullptr;
    cadre.fils = mesFils;
    cadre.nbFils = monNbFils;
    cadre.poidsMin = static_cast<uint32_t>(monPoids) * facteur / 128u;
    cadre.x = x;
    cadre.y = y;
    cadre.autre = autre;
    cadre.droite = true;
    // The trailing shared children are dropped one by one (the node sought
    // then ends where the dropped one started) until a conjunct ends the
    // array.
    bool premiere = true;
    for (;;) {
        if (SArbre* n = a->ChercheCombinaisonDansDebuts(d->DonneDebut(), CompareCombinaisonDroite, &cadre, !premiere))
            return n;
        premiere = false;
        if (cadre.nbFils == 0 || cadre.fils[cadre.nbFils - 1].maFonction == kConjoint) break;
        --cadre.nbFils;
        cadre.fin = cadre.fils[cadre.nbFils].monFils->DonneDebut();
    }
    return SArbre::ChercheCombinaisonExistanteDroite(autre, d, facteur, x, y);
}

// ---------------------------------------------------------------------------
// Detections and forms

void Coordonnant::SignaleDetection(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                   int32_t categorie, uint16_t drapeaux, uint8_t extra)
{
    if (EstFocalise()) {
        SArbre::SignaleDetection(type, gravite, numero, contexte, categorie, drapeaux, extra);
        return;
    }
    ChaqueCoordonneFocalise([&] {
        if (contexte == nullptr) {
            SArbre::SignaleDetection(type, gravite, numero, nullptr, categorie, drapeaux, extra);
            return;
        }
        typContexte copie;
        CopieContexte(copie, contexte);
        SArbre::SignaleDetection(type, gravite, numero, &copie, categorie, drapeaux, extra);
    });
    if (contexte != nullptr) contexte->Vide();
}

std::string Coordonnant::DonneFormeJointe()
{
    std::string forme;
    bool premier = true;
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        if (!premier) forme += ", ";
        premier = false;
        const char* texte = mesFils[e].monFils->DonneForme();
        if (texte != nullptr) forme += texte;
    }
    return forme;
}

const char* Coordonnant::DonneForme()
{
    const std::string forme = DonneFormeJointe();
    Analyseur* a = DonneAnalyseurCourant();
    if (a != nullptr && a->DonneTas() != nullptr) return a->DonneTas()->CopieChaine(forme.c_str(), forme.size());
    thread_local std::string tTampon;
    tTampon = forme;
    return tTampon.c_str();
}
