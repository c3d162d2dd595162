// The completion of gapped coordinations: in "Pierre mange une pomme et Paul
// une poire" the second conjunct lacks its verb. What follows a verbal
// coordination is aligned with the children of its first conjunct's clause,
// a zero-width copy of the missing verb (or auxiliary) is put at the gap,
// and the pair step, in ellipsis mode, rebuilds the clause around it keeping
// only nodes whose new child has the function expected. The completed
// clause may then be taken as a conjunct by its own coordination only.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/containers/TranstypageParClasse.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

constexpr uint64_t kMarqueCopie = uint64_t{1} << 37;
constexpr uint64_t kMarquePause = uint64_t{1} << 28;
// Mark 3 of a result, handed to the candidate when a personal pronoun joins it.
constexpr uint64_t kMarque3 = uint64_t{1} << 3;
constexpr uint64_t kMarquesSansTete = 0x8a00000;
constexpr uint64_t kMarquesAvantTete = 0x10500000;
constexpr uint16_t kIgnorable = typFils::kSansEtendue | typFils::kIgnorable;

SArbre* Noeud(Cellule* c)
{
    return static_cast<SArbre*>(c->donnee);
}

bool EstVerbale(uint16_t categorie)
{
    return categorie == 563 || categorie == 570 || categorie == 571;
}

bool EstFeuille(const SArbre* n)
{
    return n->DonneNbFils() == 0;
}

bool CoordinationSimpleAchevee(Coordonnant* c)
{
    return c->DonneNbCoordonnes() > 1 && c->EstCoordinationDeSorte1() && c->DernierCoordonneAMarques(kMarqueCopie);
}

bool EstSimple(SArbre* n)
{
    return n->EstCoordinationDeSorte1();
}

bool NonAdmisEllipse(SArbre* n)
{
    return !FilsDroitAdmisEllipse(n);
}

void AjouteListe(Analyseur& analyseur, Liste* liste, Coordonnant* coordination)
{
    if (liste != nullptr && !analyseur.EstPartenairePermis(liste, coordination)) liste->AjouteFin(coordination);
}

}  // namespace

// One alignment of what follows a coordination with the children of its
// first conjunct's clause.
struct Analyseur::Alignement {
    Coordonnant* coordination;
    SArbre* proposition;
    const typFils* fils;
    int n;
    int h;
    std::vector<SArbre*> alignes;
    Liste* resultats;
};

std::size_t Analyseur::HachageEssaiEllipse::operator()(const EssaiEllipse& e) const
{
    uint64_t h = reinterpret_cast<uintptr_t>(e.x) * 0x9E3779B97F4A7C15ULL;
    const auto mele = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2); };
    mele(reinterpret_cast<uintptr_t>(e.p));
    mele(e.marquesX);
    mele(e.marquesP);
    mele(e.marquesEtatX ^ (e.marquesEtatP << 1));
    mele(e.blocageTransmission ^ (e.blocageTransmissionEtat << 1));
    mele(static_cast<uint64_t>(e.requise) | static_cast<uint64_t>(e.cote) << 16 | static_cast<uint64_t>(e.etape) << 24 |
         static_cast<uint64_t>(e.facteurPoids) << 32 | static_cast<uint64_t>(e.poidsX) << 40 |
         static_cast<uint64_t>(e.poidsP) << 48);
    mele(static_cast<uint64_t>(e.sortes0) | static_cast<uint64_t>(e.sortes1) << 16 |
         static_cast<uint64_t>(e.octetPaire) << 32);
    mele(static_cast<uint64_t>(static_cast<uint32_t>(e.listeX)) | static_cast<uint64_t>(static_cast<uint32_t>(e.listeP))
                                                                      << 32);
    return static_cast<std::size_t>(h);
}

uint8_t Analyseur::CompleteEllipse(SArbre* tete, SArbre* dependant, const RegleBinaire* regle)
{
    // The builders and the rule conditions read this analyser's candidate.
    std::unique_ptr<Courant> courant;
    if (DonneCandidatCourant() != &monCandidat) courant = std::make_unique<Courant>(this);
    if (tete == nullptr) return CompleteCoordinations();
    return CompleteEllipseCoordination(tete, dependant, regle);
}

// ---------------------------------------------------------------------------
// The pass over the chart

uint8_t Analyseur::CompleteCoordinations()
{
    if (mesFeuilles == nullptr) return 0;
    for (int i = 0; i < monNbJetons; ++i) {
        Liste* debuts = mesDebuts[i];
        if (debuts == nullptr) continue;
        // 1. The furthest ends of the verb groups and of the verbal
        // coordinations starting here.
        int mv = -1;
        int ma = -1;
        std::vector<Coordonnant*> candidates;
        for (Cellule* c = debuts->Debut; c != nullptr; c = c->suivant) {
            // The class through the cast cached by virtual table: most
            // nodes of a start list are plain ones, one after another.
            auto* k = TranstypageParClasse<Coordonnant>(Noeud(c));
            if (k == nullptr) continue;
            const bool verbale = EstVerbale(k->DonneCategorie()) && k->EstVerbe();
            if (verbale) candidates.push_back(k);
            // A coordination of commas already completed does not move the
            // ends (it may still be completed further, below).
            if (CoordinationSimpleAchevee(k)) continue;
            if (k->DonneCategorie() == 151) mv = std::max<int>(mv, k->DonneFin());
            if (verbale) ma = std::max<int>(ma, k->DonneFin());
        }
        if (mv >= ma) continue;
        // 2. Each verbal coordination that ends after the verb groups.
        for (Coordonnant* c : candidates) {
            if (c->DonneFin() <= mv) continue;
            SArbre* f = c->DonnePremierCoordonne();
            if (f == nullptr) continue;
            if (c->DonneNbCoordonnes() > 1 && !c->DernierCoordonneAMarques(kMarqueCopie)) continue;
            SArbre* sujet = f->DonneFilsGaucheDeFonction(fonction::sujet);
            if ((sujet == nullptr || VerifieSujetCoordination(f, sujet)) && (f->DonneModes() & (8 | 16)) == 0) continue;
            if (f->UnFilsSatisfait(EstSimple)) continue;
            if (c->EstCoordinationDeSorte1() && f->UnFilsDroitSatisfait(NonAdmisEllipse)) continue;
            Alignement a{c, f, f->DonneEntrees(), f->DonneNbFils(), f->CompteFilsGauches(nullptr), {}, NouvelleListe()};
            a.alignes.assign(static_cast<std::size_t>(a.n), nullptr);
            try {
                ApparieConjoint(a, 0, c->DonneFin(), 0, 0, false, c->DonneNumero());
            } catch (const tErrAnalyse& e) {
                // The partial results are dropped with their list; the
                // ellipsis mode of an interrupted pair step is ended.
                a.resultats->Vide();
                maListeEllipse = nullptr;
                maFonctionRequise = 0;
                monModeEllipse = 0;
                return e.valeur;
            }
            // 5. File the completed clauses; each may be taken as a
            // conjunct by this coordination only.
            for (Cellule* r = a.resultats->Debut; r != nullptr; r = r->suivant) RangeConjointComplete(Noeud(r), c);
            a.resultats->Vide();
            // 6.
            if (const uint8_t t = VerifieTemps(); t != 0) return t;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The alignment

void Analyseur::ApparieConjoint(Alignement& a, int d0, int t, int gauches, int droits, bool pause, int32_t plusGrand)
{
    const int n = a.n;
    const int h = a.h;
    SArbre* finale = nullptr;
    // 1. The nodes starting at the token.
    if (t >= 0 && t < monNbJetons && mesDebuts[t] != nullptr) {
        for (Cellule* c = mesDebuts[t]->Debut; c != nullptr; c = c->suivant) {
            SArbre* x = Noeud(c);
            if ((x->DonneMarques() & kMarqueCopie) != 0) break;
            if (EstFeuille(x) && EstMotFinEllipse(x) && (finale == nullptr || x->DonneFin() > finale->DonneFin()))
                finale = x;
            if (d0 >= n) continue;
            // A comma pause after the last left child.
            if (d0 == h && h > 0 && EstFeuille(x) && x->DonneCategorie() == 184 && a.alignes[h - 1] != nullptr &&
                !pause) {
                SArbre* gauche = a.alignes[h - 1];
                SArbre* p = gauche->AttacheAvecFonction(x, 294, monTas.get());
                if (p == nullptr) continue;
                p->MetsMarques(p->DonneMarques() | kMarquePause);
                for (Cellule* v = mesCopiesVirgule->Debut; v != nullptr; v = v->suivant)
                    if (Noeud(v)->EstMemeNoeudQue(p)) {
                        p = Noeud(v);
                        break;
                    }
                if (!mesCopiesVirgule->Contient(p)) mesCopiesVirgule->AjouteFin(p);
                p->MetsNumero(gauche->DonneNumero());
                a.alignes[h - 1] = p;
                ApparieConjoint(a, d0, x->DonneFin(), gauches, droits, pause, plusGrand);
                a.alignes[h - 1] = gauche;
                continue;
            }
            for (int d = d0; d < n;) {
                const typFils& e = a.fils[d];
                if (e.A(kIgnorable)) {
                    ++d;
                    continue;
                }
                if (d >= h && droits == 0 && (x->DonneMarques() & kMarquesSansTete) != 0) break;
                if (d == h - 1 && (x->DonneMarques() & kMarquesAvantTete) != 0) {
                    if (pause) break;
                    d = h;
                    continue;
                }
                if (PeutRemplacerFils(e.monFils, x, a.proposition, e.maFonction)) {
                    a.alignes[static_cast<std::size_t>(d)] = x;
                    const bool gauche = d < h;
                    ApparieConjoint(a, d + 1, x->DonneFin(), gauches + (gauche ? 1 : 0), droits + (gauche ? 0 : 1),
                                    d < h - 1 && (x->DonneMarques() & kMarquesAvantTete) != 0,
                                    std::max(plusGrand, x->DonneNumero()));
                    a.alignes[static_cast<std::size_t>(d)] = nullptr;
                }
                if (droits > 0 || pause) break;
                d = d < h ? h : d + 1;
            }
        }
    }
    // 2. Is the alignment as it stands a completion?
    if (plusGrand <= monNbNoeudsCompletion || pause || (droits > 0 && d0 != n)) return;
    SArbre* auxiliaire = (a.proposition != nullptr ? a.proposition->DonneAuxiliaire206Lexie185() : nullptr);
    int l = 0;
    SArbre* premierGauche = nullptr;
    for (int d = 0; d < h; ++d) {
        SArbre* x = a.alignes[static_cast<std::size_t>(d)];
        if (x == nullptr) continue;
        const uint16_t c = x->DonneCategorie();
        // The leftmost aligned node other than one of category 21.
        if (c != 21 && premierGauche == nullptr) premierGauche = x;
        if (c != 21 && c != 170) ++l;
    }
    if (premierGauche != nullptr && premierGauche->DonneCategorie() == 170 && droits > 0) return;
    if (l == 0) {
        if (droits < 2) return;
        finale = nullptr;
    } else if (droits > 0) {
        finale = nullptr;
    } else if (finale == nullptr) {
        // Without a final word, every right child of the clause must be a
        // modifier (function 24).
        const bool modifieurs = a.proposition->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 24);
        if (!(modifieurs && auxiliaire == nullptr && !a.coordination->EstCoordinationDeSorte1())) return;
    }
    int hh = h;
    if (auxiliaire != nullptr && (h >= n || a.alignes[static_cast<std::size_t>(h)] == nullptr)) {
        hh = 0;
        while (hh < n && a.fils[hh].A(typFils::kGauche)) ++hh;
        auxiliaire = nullptr;
    }
    ConstruisConjointElliptique(a, hh, finale, auxiliaire);
    if (VerifieTemps() == kAnalyseTempsEcoule) throw tErrAnalyse{kAnalyseTempsEcoule};
}

// ---------------------------------------------------------------------------
// Building the completed clauses

void Analyseur::ConstruisConjointElliptique(Alignement& a, int h, SArbre* finale, SArbre* auxiliaire)
{
    const int n = a.n;
    // 1. The gap: after the rightmost aligned left node.
    int b = a.coordination->DonneFin();
    for (int d = h - 1; d >= 0; --d)
        if (SArbre* x = a.alignes[static_cast<std::size_t>(d)]) {
            b = x->DonneFin();
            break;
        }
    // 2. The copy of the verb (or of the auxiliary).
    Mot* source = auxiliaire != nullptr ? auxiliaire->DonneNoyau() : a.proposition->DonneNoyau();
    if (source == nullptr) return;
    const uint16_t categorie = auxiliaire != nullptr ? 151 : source->DonneCategorie();
    SArbre* verbe = CreeCopieMot(b, b, source->DonneNoLexie(), categorie, source);
    if (verbe == nullptr) return;
    // 3.
    Liste* partiels = NouvelleListe();
    partiels->AjouteFin(verbe);
    bool drapeau = false;
    for (int d = 0; d < n; ++d)
        if (a.fils[d].A(typFils::kDroite) && a.fils[d].maFonction == 24) {
            SArbre* x = a.alignes[static_cast<std::size_t>(d)];
            drapeau = x != nullptr && x->DonneCategorie() == 35;
            break;
        }
    // 4. Left children from the head outward (up to a child of function 96),
    // then the right ones.
    int d96 = -1;
    for (int d = h - 1; d >= 0 && partiels != nullptr; --d) {
        if (a.fils[d].maFonction == 96) {
            d96 = d;
            break;
        }
        partiels = AttacheEnfant(partiels, a, d, verbe, auxiliaire, 1, drapeau);
    }
    for (int d = h; d < n && partiels != nullptr; ++d)
        partiels = AttacheEnfant(partiels, a, d, verbe, auxiliaire, 2, drapeau);
    // 5. The final word.
    if (partiels != nullptr && finale != nullptr)
        partiels = EssaiePairesEllipse(finale, partiels, 0, 0, 1, a.coordination, a.proposition);
    // 6. The children left of a function-96 child.
    for (int d = d96; d >= 0 && partiels != nullptr; --d)
        partiels = AttacheEnfant(partiels, a, d, verbe, auxiliaire, 1, drapeau);
    if (partiels == nullptr) return;
    for (Cellule* c = partiels->Debut; c != nullptr; c = c->suivant) a.resultats->AjouteFin(c->donnee);
}

Liste* Analyseur::AttacheEnfant(Liste* partiels, Alignement& a, int i, SArbre* verbe, SArbre* auxiliaire, uint8_t cote,
                                bool drapeau)
{
    const typFils& e = a.fils[i];
    if (e.A(kIgnorable)) return partiels;
    ReinitialiseCandidat();
    uint16_t requise = e.maFonction;
    uint16_t fonction = e.maFonction;
    SArbre* modele = e.monFils;
    SArbre* x = a.alignes[static_cast<std::size_t>(i)];
    if (x != nullptr) {
        if (e.maFonction == fonction::auxiliaire) {
            requise = 45;
        } else if (e.maFonction == fonction::sujet && (x->DonneCategorie() == 109 || x->DonneCategorie() == 112)) {
            // An implicit pronoun is the subject; the aligned node follows it.
            SArbre* pronom = CreeSujetImplicite(x->DonneFin(), x->DonneFin(), Noeud(partiels->Debut));
            if (pronom == nullptr) return nullptr;
            partiels = AttacheAuxResultats(partiels, a, cote, pronom, true, 270, 270);
            if (partiels == nullptr) return nullptr;
            requise = fonction = 235;
        } else if (!PondereParallelisme(x, modele, requise)) {
            return nullptr;
        }
        const uint16_t cx = x->DonneCategorie();
        const uint16_t cm = modele->DonneCategorie();
        if (EstCategorieDeClasse(cx, 634) && !EstCategorieDeClasse(cm, 634))
            requise = 53;
        else if (EstCategorieDeClasse(cx, 636) && !EstCategorieDeClasse(cm, 636))
            requise = 55;
        else if (EstCategorieDeClasse(cx, 637) && !EstCategorieDeClasse(cm, 637))
            requise = 52;
        return AttacheAuxResultats(partiels, a, cote, x, false, fonction, requise);
    }
    // The child is taken from the first conjunct's clause itself.
    SArbre* noeud = modele;
    // A subject after a resumed one ("lui, il mange"): when the resumed one
    // was aligned, the subject is an implicit pronoun after it.
    int precedent = i - 1;
    while (precedent >= 0 && a.fils[precedent].A(kIgnorable)) --precedent;
    SArbre* x235 = e.maFonction == fonction::sujet && precedent >= 0 && a.fils[precedent].maFonction == 235
                       ? a.alignes[static_cast<std::size_t>(precedent)]
                       : nullptr;
    if (x235 != nullptr) {
        noeud = CreeSujetImplicite(x235->DonneFin(), x235->DonneFin(), Noeud(partiels->Debut));
        if (noeud == nullptr) return nullptr;
    } else if (e.maFonction == 187 && drapeau) {
        return partiels;
    } else if (e.maFonction == fonction::auxiliaire && modele != auxiliaire && modele->DonneNoyau() != nullptr) {
        Mot* m = modele->DonneNoyau();
        noeud = CreeCopieMot(verbe->DonneDebut(), verbe->DonneDebut(), m->DonneNoLexie(), m->DonneCategorie(), m);
        if (noeud == nullptr) return nullptr;
    }
    return AttacheAuxResultats(partiels, a, cote, noeud, true, e.maFonction, requise);
}

Liste* Analyseur::AttacheAuxResultats(Liste* partiels, Alignement& a, uint8_t cote, SArbre* noeud, bool copie,
                                      uint16_t fonction, uint16_t requise)
{
    if (partiels == nullptr || noeud == nullptr) return nullptr;
    if (fonction == 270 && partiels->Debut != nullptr) {
        // The copied verb agrees with its new subject.
        SArbre* verbal = Noeud(partiels->Debut)->DonneNoeudVerbal();
        Mot* mot = verbal != nullptr ? verbal->DonneNoyau() : nullptr;
        if (mot != nullptr) {
            const uint16_t personnes = noeud->DonnePersonnes();
            uint16_t nombre = noeud->DonneNombre();
            if (nombre == 3) nombre = noeud->DonneCategorie() == 113 ? 2 : 1;
            if (personnes != 0) mot->MetsPersonnesCourantes(personnes);
            if (nombre != 0) mot->MetsNombreCourant(nombre);
        }
    }
    return EssaiePairesEllipse(noeud, partiels, copie ? cote : 0, requise, 1, a.coordination, a.proposition);
}

Liste* Analyseur::EssaiePairesEllipse(SArbre* x, Liste* partiels, uint8_t cote, uint16_t requise, uint8_t mode,
                                      Coordonnant* coordination, SArbre* proposition)
{
    if (x == nullptr || partiels == nullptr) return nullptr;
    // A trial of x with a single node that filed nothing files nothing when
    // it is run again under the same facts, and is not run again. The same
    // nodes in the same step give the nodes of their first trial (the
    // argument the agenda rests on to try a further cell of a clause filed
    // again with its coordinations only, and the pair step on a pair tried
    // again with the same lists); what else of such a trial may change in the
    // sentence is in the key: both nodes' marks (both words), weights and
    // whether each has a coordination list and its length (the pair step and
    // the conditions read these), the side, the function required, the step
    // (a recovery step adds readings), and the whole candidate the trial
    // starts from (its factor and blocked marks are the ellipsis mode's). The
    // coordination and the clause of the call are not in the key: they are
    // read only by the subject and auxiliary tests below, which are asked
    // before the memo, and by the subject-agreement weighing of mode 1,
    // which keeps its trials. No node on either side is a coordination: a
    // coordination's conditions keep their conjuncts' candidates in the
    // analyser's snapshots, which the pair step reads back in ellipsis mode
    // and which a trial does not key. A trial that filed nothing left no
    // node anywhere (the ellipsis mode collects the nodes of the required
    // function only, in its own list, numbered when collected) and handed
    // the candidate back (RestaureCandidat below); of the pair step's own
    // state it leaves the pair's facts that the conditions of the pair under
    // way read after it (the cooccurrence kinds satisfied, the pair's
    // indicator: its pair step starts them afresh, unless the pair is not
    // admitted at all), which are in the key as the trial finds them and
    // are put back as it left them, with the last answer of the partner
    // list test (a cache of a list that only grows). Only the work it would
    // have counted is not counted (a step a pair, and the readings read).
    EssaiEllipse cle;
    bool memo = false;
    SArbre* seul = partiels->Debut != nullptr && partiels->Debut->suivant == nullptr ? Noeud(partiels->Debut) : nullptr;
    if (sontEssaisEllipseRetenus && mode == 0 && seul != nullptr && !x->PeutEtreCoordination() &&
        !seul->PeutEtreCoordination()) {
        if (requise == 270 && !VerifieSujetEllipse(x, coordination, seul)) return nullptr;
        if (requise == 47 && !VerifieAuxiliaireEllipse(x, coordination, seul, proposition)) return nullptr;
        const CandidatArbre& c = *DonneCandidatCourant();
        cle.x = x;
        cle.p = seul;
        cle.marquesX = x->DonneMarques();
        cle.marquesEtatX = x->DonneMarquesEtat();
        cle.marquesP = seul->DonneMarques();
        cle.marquesEtatP = seul->DonneMarquesEtat();
        cle.marquesAAjouter = c.marquesAAjouter;
        cle.marquesARetirer = c.marquesARetirer;
        cle.blocageTransmission = c.blocageTransmission;
        cle.marquesEtatAAjouter = c.marquesEtatAAjouter;
        cle.marquesEtatARetirer = c.marquesEtatARetirer;
        cle.blocageTransmissionEtat = c.blocageTransmissionEtat;
        cle.drapeauxAnalyseur = c.drapeauxAnalyseur;
        cle.listeX = x->DonnePartenairesPermis() != nullptr ? x->DonnePartenairesPermis()->Grandeur + 1 : 0;
        cle.listeP = seul->DonnePartenairesPermis() != nullptr ? seul->DonnePartenairesPermis()->Grandeur + 1 : 0;
        cle.requise = requise;
        cle.categorie = c.categorie;
        cle.categorieTete = c.categorieTete;
        cle.drapeauxEntree = c.drapeauxEntree;
        cle.indicateursRegle = c.indicateursRegle;
        cle.cote = cote;
        cle.etape = monEtape;
        cle.poidsX = x->DonnePoids();
        cle.poidsP = seul->DonnePoids();
        cle.octetMarqueEntree = c.octetMarqueEntree;
        cle.facteurPoids = c.facteurPoids;
        cle.sorteAttachement = c.sorteAttachement;
        cle.octetAnalyseur = c.octetAnalyseur;
        cle.octetCooc = c.octetCooc;
        cle.sortes0 = mesSortesSatisfaites[0];
        cle.sortes1 = mesSortesSatisfaites[1];
        cle.octetPaire = monOctetPaire;
        memo = true;
        if (const auto vu = mesEssaisEllipseVides.find(cle); vu != mesEssaisEllipseVides.end()) {
            // The pair's facts as the trial leaves them, for the rules of
            // the pair under way.
            mesSortesSatisfaites[0] = vu->second.sortes0;
            mesSortesSatisfaites[1] = vu->second.sortes1;
            monOctetPaire = vu->second.octetPaire;
            monPartenaireVu = vu->second.partenaireVu;
            ++monNbEssaisEllipseEvites;
            return nullptr;
        }
    }
    Liste* resultat = EssaiePairesEllipseTous(x, partiels, cote, requise, mode, coordination, proposition, memo);
    if (resultat == nullptr && memo)
        mesEssaisEllipseVides.emplace(
            cle, ApresEssaiEllipse{mesSortesSatisfaites[0], mesSortesSatisfaites[1], monOctetPaire, monPartenaireVu});
    return resultat;
}

Liste* Analyseur::EssaiePairesEllipseTous(SArbre* x, Liste* partiels, uint8_t cote, uint16_t requise, uint8_t mode,
                                          Coordonnant* coordination, SArbre* proposition, bool testsPasses)
{
    EtatCandidat sauve;
    SauveCandidat(&sauve);
    // The ellipsis state of the caller comes back on every exit, exceptions
    // included (a pool exhausted inside the pair step).
    struct Garde {
        Analyseur& a;
        Liste* liste = a.maListeEllipse;
        uint8_t mode = a.monModeEllipse;
        uint16_t requise = a.maFonctionRequise;
        uint8_t enCours = a.estEllipseEnCours;
        uint8_t poids = a.monPoidsEllipse;
        uint64_t blocage = a.monBlocageEllipse;
        uint64_t blocageEtat = a.monBlocageEtatEllipse;
        ~Garde()
        {
            a.maListeEllipse = liste;
            a.monModeEllipse = mode;
            a.maFonctionRequise = requise;
            a.estEllipseEnCours = enCours;
            a.monPoidsEllipse = poids;
            a.monBlocageEllipse = blocage;
            a.monBlocageEtatEllipse = blocageEtat;
        }
    } garde{*this};
    // 1. Ellipsis mode: the pair step files its nodes in a list of its own
    // and keeps only those whose new child has the required function.
    Liste* liste = NouvelleListe();
    maListeEllipse = liste;
    monModeEllipse = cote;
    maFonctionRequise = requise;
    const Mot* mot = x->DonneNoyau();
    const bool pronom = mot != nullptr && mot->DonneCategorie() == 108;
    // 2.
    for (Cellule* c = partiels->Debut; c != nullptr; c = c->suivant) {
        SArbre* p = Noeud(c);
        if (mode == 1 && requise == 270) PondereAccordSujetEllipse(x, coordination, p);
        // A personal pronoun joining a result that carries mark 3: the mark
        // leaves the result for the trials and goes to the marks the new
        // node does not inherit from its dependant.
        bool marqueRetiree = false;
        if (mode == 0) {
            // Asked already of the single node of a trial under the memo.
            if (!testsPasses) {
                if (requise == 270 && !VerifieSujetEllipse(x, coordination, p)) continue;
                if (requise == 47 && !VerifieAuxiliaireEllipse(x, coordination, p, proposition)) continue;
            }
            if (pronom && (p->DonneMarques() & kMarque3) != 0) {
                p->MetsMarques(p->DonneMarques() & ~kMarque3);
                monCandidat.blocageTransmission |= kMarque3;
                marqueRetiree = true;
            }
        }
        monPoidsEllipse = monCandidat.facteurPoids;
        monBlocageEllipse = monCandidat.blocageTransmission;
        monBlocageEtatEllipse = monCandidat.blocageTransmissionEtat;
        estEllipseEnCours = 1;
        const bool xAGauche = cote == 1 || (cote == 0 && x->DonneDebut() <= p->DonneDebut());
        struct RemetMarque {
            SArbre* p;
            bool retiree;
            ~RemetMarque()
            {
                if (retiree) p->MetsMarques(p->DonneMarques() | kMarque3);
            }
        } remet{p, marqueRetiree};
        if (xAGauche)
            EssaiePaire(x, p);
        else
            EssaiePaire(p, x);
        RestaureCandidat(&sauve);
    }
    // 3.
    RestaureCandidat(&sauve);
    return liste->Debut != nullptr ? liste : nullptr;
}

void Analyseur::RestaureCandidatEllipse()
{
    monCandidat.facteurPoids = monPoidsEllipse;
    monCandidat.blocageTransmission = monBlocageEllipse;
    monCandidat.blocageTransmissionEtat = monBlocageEtatEllipse;
}

SArbre* Analyseur::CreeCopieMot(int debut, int fin, int32_t lexie, uint16_t categorie, Mot* mot)
{
    if (mot == nullptr) return nullptr;
    if (SArbre* e = ChercheMotAjoute(debut, fin, lexie, categorie, 0, 0)) return e;
    Mot* copie = mot->Duplique(monTas.get());
    if (copie == nullptr) return nullptr;
    if (copie->DonneCategorie() != categorie) copie->MetsCategorie(categorie);
    SArbre* feuille = CreeFeuilleArtificielle(copie, debut, fin);
    if (feuille != nullptr) feuille->MetsMarques(feuille->DonneMarques() | kMarqueCopie);
    return feuille;
}

// ---------------------------------------------------------------------------
// The completion run by the pair step

bool Analyseur::CompletionEllipseSansEffet(SArbre* tete, SArbre* d) const
{
    // What the completion below returns at once on, without a change: only
    // a coordination completes, and once a pair.
    return estEllipseEnCours || d == nullptr || tete == nullptr || !tete->EstCoordination() || d->EstCoordination();
}

uint8_t Analyseur::CompleteEllipseCoordination(SArbre* tete, SArbre* d, const RegleBinaire* /*regle*/)
{
    if (CompletionEllipseSansEffet(tete, d)) return 0;
    // Only a coordination node answers EstCoordination.
    auto* h = static_cast<Coordonnant*>(tete);
    estEllipseEnCours = 1;
    // 1. The tests up to the dependant's list of coordinations (a walk that
    // counts work) only read: those of the coordination alone come first,
    // and most pairs stop there (a coordination without the cooccurrence
    // flag that is no participle after a verb admits no dependant).
    if (h->DonneNbCoordonnes() > 1 && !h->DernierCoordonneAMarques(kMarqueCopie)) return 0;
    if (h->EstCoordinationDeSorte1024()) return 0;
    // 2.
    const Mot* noyauH = h->DonneNoyau();
    const bool participeH = noyauH != nullptr && noyauH->DonneCategorie() == 205;
    const bool parCoocs = h->ADrapeauCoocs(1);
    const bool apresVerbe = participeH && h->DonneCategorieAnterieure() == 151;
    if (!parCoocs && !apresVerbe) return 0;
    SArbre* f = h->DonnePremierCoordonne();
    if (f == nullptr) return 0;
    bool admis = false;
    if (parCoocs && d->ASorteCoocs(1) &&
        ((d->EstVerbe() && (d->DonneModes() & (16 | 32 | 64)) == 0) || (participeH && d->EstParticipePasseSeul()))) {
        SArbre* sujet = f->DonneFilsGaucheDeFonction(fonction::sujet);
        admis = sujet != nullptr && !VerifieSujetCoordination(f, sujet);
    }
    // The coordination's modes (its last conjunct's) are asked last.
    if (!admis) admis = apresVerbe && d->EstParticipePasseSeul() && h->DonneModes() == 16;
    if (!admis) return 0;
    Liste* liste = d->DonnePartenairesPermis();
    if (liste != nullptr && !EstPartenairePermis(liste, h)) return 0;
    // 3.
    if (maCellule != nullptr && !maCellule->EstSansMarqueOuverteEntre(f->DonneDebutNoyau(), d->DonneDebutNoyau()))
        return 0;
    if (VerifieFilsCoordination(d, f)) return 0;

    Liste* r = NouvelleListe();
    r->AjouteFin(d);
    Liste* r2 = nullptr;
    bool echec = false;
    const bool participe = d->EstParticipePasseSeul();
    const bool auxiliaireD = d->EstFormeComposee();
    bool auxiliaireAttache = false;
    const bool permissif = participe && (!h->ADrapeauCoordination6() || d->DonneFilsGaucheDeFonction(24) != nullptr);
    // 2. The left children of the first conjunct from the head outward.
    const typFils* fils = f->DonneEntrees();
    int nbGauches = 0;
    while (nbGauches < f->DonneNbFils() && fils[nbGauches].A(typFils::kGauche)) ++nbGauches;
    for (int i = nbGauches - 1; i >= 0 && !echec; --i) {
        SArbre* x = fils[i].monFils;
        const uint16_t fonction = fils[i].maFonction;
        const bool sujet = fonction == 270;
        const bool auxiliaire = fonction == 47 || fonction == 48;
        const uint16_t cx = x->DonneCategorie();
        const bool relatif = cx == 128 || cx == 130 || cx == 142 || cx == 360 || cx == 457 || cx == 458 || cx == 461;
        bool libre = false;
        uint16_t requise = fonction;
        if ((!sujet || (auxiliaireAttache && relatif)) && (!participe || !(auxiliaire || fonction == 258))) {
            const bool motLibre = MotLibreEllipse(x->DonneNoyau());
            if (auxiliaireD || !motLibre) {
                const bool garde = permissif && (fonction == 24 || fonction == 187 || fonction == 245);
                if (!garde) {
                    if (sujet) break;
                    continue;
                }
            } else {
                libre = true;
                requise = 0;
            }
        }
        Liste* nouveaux = EssaiePairesEllipse(x, r, 1, requise, 0, h, f);
        if (!libre && r2 != nullptr) r2 = EssaiePairesEllipse(x, r2, 1, requise, 0, h, f);
        if (nouveaux != nullptr) {
            if (fonction == 47) auxiliaireAttache = true;
            if (libre && r2 == nullptr && !auxiliaireAttache) {
                for (Cellule* c = nouveaux->Debut; c != nullptr; c = c->suivant) Noeud(c)->AppliqueFacteurPoids(108);
                r2 = r;
            }
            r = nouveaux;
        } else if (auxiliaire || sujet || (libre && auxiliaireAttache)) {
            echec = true;
        }
    }
    if (echec) return 0;
    // 3. File the results; only h may take them as its conjunct.
    if (r2 != nullptr) r->AjouteFin(*r2);
    for (Cellule* c = r->Debut; c != nullptr; c = c->suivant) {
        SArbre* noeud = Noeud(c);
        if (noeud == d) continue;
        RangeConjointComplete(noeud, h);
    }
    return 0;
}

void Analyseur::RangeConjointComplete(SArbre* noeud, Coordonnant* coordination)
{
    // A result equal to a node of the chart is that node (the pair step's
    // ellipsis mode hands it back): filed again, it is numbered anew and gets
    // a further cell in its start list, which the agenda tries only with the
    // coordinations of its list (see Analyse). A coordination, whose pairs
    // may run this completion again, is not told apart.
    const int debut = noeud->DonneDebut();
    bool rerange = false;
    if (!noeud->EstCoordination() && debut >= 0 && debut < kNbPositions && mesDebuts[debut] != nullptr)
        for (const Cellule* c = mesDebuts[debut]->Debut; c != nullptr && !rerange; c = c->suivant)
            rerange = c->donnee == noeud;
    if (rerange && sontEssaisRerangesRestreints) monNoeudRerange = noeud;
    SArbre* existant = nullptr;
    const bool nouveau = InsereNoeud(noeud, nullptr, true, 0, nullptr, &existant) != 0 && !existant;
    monNoeudRerange = nullptr;
    SArbre* garde = existant != nullptr ? existant : noeud;
    if (nouveau && garde->DonnePartenairesPermis() == nullptr) garde->MetsPartenairesPermis(NouvelleListe());
    AjouteListe(*this, garde->DonnePartenairesPermis(), coordination);
}
