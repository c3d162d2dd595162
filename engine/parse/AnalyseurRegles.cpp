// The pair step of the analyser: the rules of a pair of adjacent nodes, the
// rule check, the filing of new nodes in the chart, leaves, artificial leaves
// and implicit subjects.

#include <algorithm>
#include <iterator>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

// Categories never tried against rules written for any category.
bool EstExclueDesToutesCategories(uint16_t c)
{
    return c == 134 || (c >= 529 && c <= 572);
}

// An installed veto of the rule check that refuses; none installed: no veto.
template <typename Veto, typename... Arguments>
bool Refuse(Veto veto, Arguments... arguments)
{
    return veto != nullptr && veto(arguments...);
}

// The installed weighing of the candidate by its dependant.
void PondereSelonDependant(uint16_t fonction, SArbre* tete, SArbre* dependant)
{
    const ServicesAnalyseur& s = DonneServicesAnalyseur();
    if (s.pondereSelonDependant != nullptr) s.pondereSelonDependant(fonction, tete, dependant);
}

void LibereTemporaire(Liste* temporaire)
{
    if (temporaire != nullptr) temporaire->Vide();
}

// The conjuncts of a coordination (its own entries of function 2).
template <typename Predicat>
bool UnConjoint(SArbre* c, Predicat p)
{
    const typFils* e = c->DonneEntrees();
    for (int i = 0; i < c->DonneNbFils(); ++i)
        if (e[i].maFonction == fonction::conjoint && e[i].monFils != nullptr && p(e[i].monFils)) return true;
    return false;
}

int NbConjoints(SArbre* c)
{
    int n = 0;
    const typFils* e = c->DonneEntrees();
    for (int i = 0; i < c->DonneNbFils(); ++i)
        if (e[i].maFonction == fonction::conjoint) ++n;
    return n;
}

bool AFilsPropreDeFonction(SArbre* n, uint16_t fonction)
{
    const typFils* e = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i)
        if (e[i].maFonction == fonction) return true;
    return false;
}

// Whether the kept answer of the vetoes' pair test is the one of these
// nodes with the memo's count of lost facts: of a plain head, the node; of
// a coordination, also what it shows of its conjunct.
[[gnu::always_inline]] inline bool EstVetoDe(const Analyseur::VetoPaire& v, const SArbre* h, const SArbre* d,
                                             uint32_t pertes)
{
    return v.tete == h && v.dependant == d && v.pertes == pertes &&
           (!h->PeutEtreCoordination() ||
            (v.noyauTete == h->DonneNoyau() && v.marquesTete == h->DonneMarques() &&
             v.marquesEtatTete == h->DonneMarquesEtat() && v.categorieTete == h->DonneCategorie()));
}

constexpr uint64_t Bit(int n)
{
    return uint64_t{1} << n;
}

// A pair of none of the marks Analyseur::TesteMarques looks at, which it
// passes (most pairs): asked inline before the test (forced: the loop of a
// pair's rules, where the check is inline, is past the compiler's budget).
[[gnu::always_inline]] inline bool SansMarquesTestees(SArbre* h, SArbre* d, bool teteAGauche)
{
    if (!teteAGauche) return !h->AMarque(0x200000) && !h->AMarqueEtat(256) && !d->AMarque(0x800000 | 0x400000);
    return !h->AMarque(0x100000 | 0x100000000ULL | 0x1000000) && !h->AMarqueEtat(128) &&
           !d->AMarque(0x400000 | 0x4000000);
}

// The key of a node's children under their functions, which two equal nodes
// share: the node indexes key it, the start-list one with the start token.
uint64_t CleFils(const typFils* fils, int nbFils)
{
    uint64_t h = static_cast<uint64_t>(nbFils) * 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < nbFils; ++i) {
        h ^= reinterpret_cast<std::uintptr_t>(fils[i].monFils) + (static_cast<uint64_t>(fils[i].maFonction) << 48);
        h *= 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
    }
    return h;
}

// The key of a node in the start-list index: its start token and its
// children's key (two starts never share it for the same children).
uint64_t CleDebut(int debut, uint64_t cleFils)
{
    return cleFils + static_cast<uint64_t>(static_cast<uint32_t>(debut) + 1) * 0xC2B2AE3D27D4EB4FULL;
}

// The key of a node in the last-child index: its start and end tokens and
// its last child (a leaf, which has none, is not indexed).
uint64_t CleDernierFils(int debut, int fin, const SArbre* dernier)
{
    uint64_t h = reinterpret_cast<std::uintptr_t>(dernier) * 0x9E3779B97F4A7C15ULL;
    h ^= (static_cast<uint64_t>(static_cast<uint32_t>(debut)) << 32 | static_cast<uint32_t>(fin)) +
         0xC2B2AE3D27D4EB4FULL;
    h *= 0xFF51AFD7ED558CCDULL;
    return h ^ (h >> 33);
}

// The runs of rules a pair of categories selects, in the order they are
// tried: the pair's own, then the rules for any category on the left, then
// those for any category on the right; `f` gets each run's offset.
template <typename Fonction>
[[gnu::always_inline]] inline void PourSeriesDeLaPaire(const IndexReglesParPaire& index, uint16_t cl, uint16_t cr,
                                                       Fonction f)
{
    constexpr uint16_t kTout = RegleBinaire::kToutesCategories;
    uint32_t offset = index.Cherche(cl, cr);
    if (offset != IndexReglesParPaire::kAucuneSerie) f(offset);
    if (!EstExclueDesToutesCategories(cl) && cl != kTout) {
        offset = index.Cherche(kTout, cr);
        if (offset != IndexReglesParPaire::kAucuneSerie) f(offset);
    }
    if (!EstExclueDesToutesCategories(cr) && cr != kTout) {
        offset = index.Cherche(cl, kTout);
        if (offset != IndexReglesParPaire::kAucuneSerie) f(offset);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Pair step

[[gnu::always_inline]] inline bool Analyseur::EstHorsDeLaListeDroite(SArbre* gauche, SArbre* droite)
{
    return !EstEnModeEllipse() && sontEssaisRerangesRestreints && droite->DonnePartenairesPermis() != nullptr &&
           (!gauche->PeutEtreCoordination() || !ContientPartenaire(droite->DonnePartenairesPermis(), gauche));
}

uint8_t Analyseur::EssaiePaire(SArbre* gauche, SArbre* droite)
{
    if (gauche == nullptr || droite == nullptr) return 0;
    CompteTravail();
    if (!EstPaireAdmiseDansSuite(gauche, droite)) return 0;
    const IndexReglesParPaire* index = DonneListesReglesParPaire();
    if (index == nullptr) return 0;
    // The builders read the candidate of the current thread: this one's.
    std::unique_ptr<Courant> courant;
    if (DonneCandidatCourant() != &monCandidat) courant = std::make_unique<Courant>(this);
    // The kinds of cooccurrence node built for the pair are the pair's own:
    // left from an earlier pair (or sentence), they would weigh this one.
    monOctetPaire = 0;
    monPartenaireVu = PartenaireVu{};
    VideSortesSatisfaites();
    if (!EstEnModeEllipse()) estEllipseEnCours = 0;
    // A right node on a coordination list that does not hold the left one
    // takes no dependant but as the conjunct of a coordination on its list,
    // and as a head none on its left (TesteCoordination): the pair's rules
    // are refused at step 3 by steps that only read, but the conjunct rules
    // of a left coordination, whose completion of a gapped conjunct comes
    // first and returns at once on that list, changing nothing (the flag of
    // the pair's completion aside). The pair files nothing, its rules not
    // tried; it still counts its step, not the readings and list cells
    // those steps would have read.
    if (EstHorsDeLaListeDroite(gauche, droite)) {
        ++monNbPairesSansRegle;
        return 0;
    }
    // A pair is noted tried once its trial is over (a trial the end of the
    // time interrupts is none). A list holds coordinations only
    // (RangeConjointComplete): most pairs, whose right node has no list or
    // whose left one is no coordination, are answered inline.
    PairesEssayees* essayees = nullptr;
    PaireEssayee cle;
    const bool repetee = !EstEnModeEllipse() && droite->DonnePartenairesPermis() != nullptr &&
                         gauche->PeutEtreCoordination() && EstPaireListeDejaEssayee(gauche, droite, &essayees, &cle);
    uint8_t resultat = 0;
    VetosDeLaPaire vetos;
    PourSeriesDeLaPaire(*index, gauche->DonneCategorie(), droite->DonneCategorie(), [&](uint32_t offset) {
        resultat = AppliqueListeRegles(gauche, droite, offset, repetee, &vetos);
    });
    if (essayees != nullptr) essayees->insert(cle);
    return resultat;
}

bool Analyseur::ContientPartenaire(Liste* liste, const SArbre* noeud)
{
    PartenairesLus& lus = LusDe(liste);
    if (lus.grandeur != liste->Grandeur || lus.premiere != liste->Debut) LisPartenaires(liste, lus);
    return lus.places.find(noeud) != lus.places.end();
}

bool Analyseur::EstPaireListeDejaEssayee(SArbre* gauche, SArbre* droite, PairesEssayees** paires, PaireEssayee* cle)
{
    *paires = nullptr;
    // A completed clause filed again for a coordination gets a further cell
    // in its start list, tried with the coordinations of the clause's list
    // (see Analyse), and a clause is filed again for each coordination that
    // completes it: each further cell tries every coordination of the list
    // once more, the pairs tried at the cells before with the same lists
    // among them (about half the pairs of a sentence such as «Si vous avez
    // utilisé…, vous connaissez…»).
    //
    // Of such a pair, a coordination on the left on the list of the node on
    // its right, only the conjunct rules with the head on the left pass
    // TesteCoordination (the right node's list refuses the others); the
    // others are refused at step 3, after steps that only read. The same
    // nodes under the same lists, in the same step, give the nodes of their
    // first trial, found equal and not filed: the argument the agenda
    // already rests on to try a further cell with the coordinations of the
    // list only. The completion of a gapped conjunct, which walks the chart
    // and may file what the chart built since lets it, still runs: the
    // rules stop after it, before their conditions (VerifieRegleAvec<true>).
    //
    // What of the trial depends on the lists: TesteCoordination reads
    // whether each node has a list and whether the dependant's holds the
    // head; the completion whether its dependant's list holds the
    // coordination; the rule conditions whether a dependant has a list; the
    // new node's coordination whether the dependant has one. The key holds
    // those facts. The step is part of it: a recovery step may add readings
    // to the sentence, which the conditions read. Outside the agenda's
    // restricted trials (the tests' full trials) nothing is repeated.
    if (EstEnModeEllipse() || !sontEssaisRerangesRestreints) return false;
    Liste* listeG = gauche->DonnePartenairesPermis();
    Liste* listeD = droite->DonnePartenairesPermis();
    if (listeD == nullptr || !ContientPartenaire(listeD, gauche)) return false;
    const bool droiteDansG = listeG != nullptr && ContientPartenaire(listeG, droite);
    const uint32_t etat =
        (listeG != nullptr ? 1u : 0u) | (droiteDansG ? 2u : 0u) | static_cast<uint32_t>(monEtape) << 2;
    PartenairesLus& lus = LusDe(listeD);
    *cle = PaireEssayee{gauche, droite, etat};
    if (lus.paires.count(*cle) != 0) {
        ++monNbPairesRepetees;
        return true;
    }
    *paires = &lus.paires;
    return false;
}

// Inline in the loop of a pair's rules, where most of its calls are: the
// pair's nodes and the installed services stay in registers from one rule to
// the next (about 25 instructions a rule tried fewer). With `kExplique`, the
// query of ExpliquePaire: each refusal writes its step to `refus`, the
// completion of step 5 and the builders of step 9 are left out (nothing is
// built or filed); the check's own instantiations compile none of it.
template <bool kRepetee, bool kExplique>
[[gnu::always_inline]] inline uint8_t Analyseur::VerifieRegleAvec(const RegleBinaire* r, SArbre* h, SArbre* d,
                                                                  bool* condition, const ServicesAnalyseur& s,
                                                                  const TableDrapeauxFonctions* drapeaux,
                                                                  RefusRegle* refus, VetosDeLaPaire* vetos)
{
    using Sorte = RefusRegle::Sorte;
    // A refusal: 0, and in the query its step.
    const auto refuse = [refus]([[maybe_unused]] Sorte sorte, [[maybe_unused]] const char* nom = nullptr) {
        if constexpr (kExplique) {
            refus->sorte = sorte;
            refus->nom = nom;
        }
        return uint8_t{0};
    };
    if (condition != nullptr) *condition = false;
    const uint16_t f = r->fonction;
    const bool gauche = r->teteAGauche != 0;
    // A repeated pair (EstPaireListeDejaEssayee, never in ellipsis mode)
    // keeps only the completion of step 5; the steps up to it only read.
    if constexpr (kRepetee)
        if (f != 2 || !gauche || CompletionEllipseSansEffet(h, d)) return 0;
    // 1. A unique function is taken once.
    if ((DrapeauxFonctionDansTable(drapeaux, f) & 1u) != 0 && h->AFilsDeFonctionNonReconnu(f))
        return refuse(Sorte::FonctionUnique);
    // 2-3. Vetoes around the mark test.
    // The vetoes that let a pair whose dependant is no coordination through
    // under every function (their short tests, which only read) are left
    // out: the steps between them only read. A coordination head's word and
    // marks follow the conjunct it shows (walks over its conjuncts move it):
    // of the head the other two read the category alone, and whether it has
    // a head word (to answer false without one). In the loop of a pair's
    // rules, the answer is kept for its other rules (VetosDeLaPaire).
    uint8_t permis = 0;
    if (s.vetosPermettantPaire != nullptr && !d->PeutEtreCoordination()) {
        if (vetos == nullptr) {
            permis = s.vetosPermettantPaire(h, d, gauche);
        } else {
            VetoPaire& v = vetos->cotes[gauche ? 1 : 0];
            permis =
                EstVetoDe(v, h, d, monMemoFaitsMots.DonnePertes()) ? v.permis : DemandeVetosPaire(h, d, gauche, &v);
        }
    }
    if ((permis & 1u) == 0 && Refuse(s.rattachementInterdit, h, d, f, gauche))
        return refuse(Sorte::Veto, "rattachementInterdit");
    // 6, asked first. Unless the completion of step 5 has work to do before
    // it, the coordination test reads nothing the steps between change, and
    // those steps only read: a pair it refuses is refused here, without them.
    const bool completeEllipse = !EstEnModeEllipse() && f == 2 && gauche && !CompletionEllipseSansEffet(h, d);
    // Neither node on a coordination list, for another function than the
    // conjunct's, the test has nothing to refuse.
    const bool sansCoordination =
        f != 2 && d->DonnePartenairesPermis() == nullptr && h->DonnePartenairesPermis() == nullptr;
    if (!completeEllipse && !sansCoordination && !TesteCoordination(h, d, r)) return refuse(Sorte::Coordination);
    if ((permis & 2u) == 0 && Refuse(s.rattachementInterditPourDependant, d, h, f, gauche))
        return refuse(Sorte::Veto, "rattachementInterditPourDependant");
    if (!SansMarquesTestees(h, d, gauche) && !TesteMarques(h, d, r)) return refuse(Sorte::Marques);
    if ((permis & 4u) == 0 && Refuse(s.rattachementInterditApresPrepositionInverse, h, d, f, !gauche))
        return refuse(Sorte::Veto, "rattachementInterditApresPrepositionInverse");
    // 4. Required marks.
    if (r->marquesRequises != 0 && !h->EstCompatibleAvecMarques(r->marquesRequises))
        return refuse(Sorte::MarquesRequises);
    // 5. A further conjunct may complete the gapped ones first.
    if (completeEllipse) {
        if constexpr (!kExplique) CompleteEllipse(h, d, r);
        if constexpr (kRepetee) return 0;
        // 6. Coordinations.
        if (!TesteCoordination(h, d, r)) return refuse(Sorte::Coordination);
    }
    // 7. Last veto and the rule's condition. The pair test's bit of the
    // pronoun veto holds unless the completion of step 5 ran, which may
    // walk a coordination head's conjuncts (what it shows: its marks).
    if (f != 9) {
        if (((permis & 8u) == 0 || completeEllipse) && Refuse(s.rattachementInterditPronomIndefini, h, d, gauche, f))
            return refuse(Sorte::Veto, "rattachementInterditPronomIndefini");
        const bool aCondition = r->condition != nullptr;
        if (condition != nullptr) *condition = aCondition;
        if (aCondition && !h->VerifieConditionRegle(r, d)) return refuse(Sorte::Condition);
    }
    // 8. Extra weight check: an existing combination of the pair refuses.
    if (r->AVerificationPoids() && !EstEnModeEllipse()) {
        uint32_t w = static_cast<uint32_t>(d->DonnePoids()) * monCandidat.facteurPoids / 128u;
        if (r->facteurPoids != 0) w = w * r->facteurPoids / 128u;
        const uint8_t poids = static_cast<uint8_t>(w > 255 ? 255 : w);
        SArbre* existant = gauche ? ChercheCombinaisonSurBord(h, h, d, poids, 1, f, true)
                                  : ChercheCombinaisonExistanteGauche(h, h, d, poids, 1, f);
        if (existant != nullptr) return refuse(Sorte::CombinaisonExistante);
    }
    // 9. Functions with builders of their own.
    if constexpr (kExplique) {
        const bool constructeur = f == 9 || f == 10 || f == 11 || f == 13 || f == 54;
        refuse(constructeur ? Sorte::Constructeur : Sorte::Acceptee);
        return constructeur ? 0 : 1;
    }
    const uint8_t avecCondition = condition != nullptr && *condition ? 1 : 0;
    switch (f) {
        // The head's cooccurrences with the dependant, each open kind tried.
        case 9: EssaieCooccurrences(h, d, r, monTas.get(), monModeEllipse, nullptr); return 0;
        // The head's right children re-attached to the dependant.
        case 10: RattacheFilsDroits(h, d, r, monTas.get(), avecCondition); return 0;
        // The dependant re-attached under the head's verbal right children.
        case 11: AppliqueRattachements(h, d, r, monTas.get(), avecCondition); return 0;
        case 13: ConstruitFonction13(h, d, r, monTas.get(), monModeEllipse); return 0;
        case 54: {
            if (s.construitSpecial != nullptr) s.construitSpecial(f, h, d, r, monTas.get(), avecCondition);
            return 0;
        }
        default: return 1;
    }
}

[[gnu::noinline]] uint8_t Analyseur::DemandeVetosPaire(SArbre* h, SArbre* d, bool gauche, VetoPaire* v)
{
    const uint8_t permis = DonneServicesAnalyseur().vetosPermettantPaire(h, d, gauche);
    if ((permis & kVetosPaireGardable) != 0)
        *v = VetoPaire{h,
                       d,
                       h->DonneNoyau(),
                       h->DonneMarques(),
                       h->DonneMarquesEtat(),
                       monMemoFaitsMots.DonnePertes(),
                       h->DonneCategorie(),
                       permis};
    else
        v->tete = nullptr;
    return permis;
}

uint8_t Analyseur::AppliqueListeRegles(SArbre* gauche, SArbre* droite, uint32_t offset, bool repetee,
                                       VetosDeLaPaire* vetos)
{
    return repetee ? AppliqueListeReglesSelon<true>(gauche, droite, offset, vetos)
                   : AppliqueListeReglesSelon<false>(gauche, droite, offset, vetos);
}

// 1-3. A fresh candidate (the completion of an ellipsis keeps its weight and
// its marks not to inherit) and the category of the new node.
[[gnu::always_inline]] inline void Analyseur::PrepareCandidat(const RegleBinaire* r, SArbre* h, SArbre* d)
{
    ReinitialiseCandidat();
    if (EstEnModeEllipse()) RestaureCandidatEllipse();
    switch (const uint16_t c = r->DonneCategorieResultat()) {
        case RegleBinaire::kResultatCategorieTete: monCandidat.categorie = h->DonneCategorie(); break;
        case RegleBinaire::kResultatSecondaireTete: monCandidat.categorie = h->DonneCategorieAnterieure(); break;
        case RegleBinaire::kResultatCategorieDependant: monCandidat.categorie = d->DonneCategorie(); break;
        case RegleBinaire::kResultatSecondaireDependant: monCandidat.categorie = d->DonneCategorieAnterieure(); break;
        default: monCandidat.categorie = c; break;
    }
    monCandidat.categorieTete = h->DonneCategorieAnterieure();
}

template <bool kRepetee>
uint8_t Analyseur::AppliqueListeReglesSelon(SArbre* gauche, SArbre* droite, uint32_t offset, VetosDeLaPaire* vetos)
{
    const IndexReglesParPaire* index = DonneListesReglesParPaire();
    if (index == nullptr) return 0;
    // The index is built before the analysis and never changed during it.
    const std::size_t tailleSeries = index->DonneTailleSeries();
    if (offset >= tailleSeries) return 0;
    std::size_t nbRegles = 0;
    const RefusDEmbleeRegle* refusDEmblee = nullptr;
    const RegleBinaire* regles = DonneReglesBinaires(&nbRegles, &refusDEmblee);
    const uint16_t* series = index->DonneSeries();
    // Installed before the analysis and never during it: taken once a list.
    const ServicesAnalyseur& services = DonneServicesAnalyseur();
    // The table's words are read once a list too (the loop's calls leave
    // them as they are, which the compiler cannot know).
    const TableDrapeauxFonctions* installee = DonneTableDrapeauxFonctions();
    const TableDrapeauxFonctions table = installee != nullptr ? *installee : TableDrapeauxFonctions{nullptr, 0};
    const TableDrapeauxFonctions* drapeaux = &table;
    // The vetoes of the checks read the facts of the pair's words kept for
    // the analysis.
    const MemoFaitsMotsCourant memo(&monMemoFaitsMots);
    const uint16_t refusee = index->DonneMasqueRefusees(regles);
    uint8_t resultat = 0;
    // The last rule tried, when it was refused before its candidate was
    // made (below): the candidate is made for it after the loop, as its trial
    // would have left it, unless a rule after it makes its own.
    const RegleBinaire* sansCandidat = nullptr;
    for (std::size_t i = offset; i < tailleSeries; ++i) {
        const uint16_t v = series[i];
        if (i != offset && (v & IndexReglesParPaire::kDebutSerie) != 0) break;
        const std::size_t numero = v & IndexReglesParPaire::kNumeroRegle;
        // The index was built from the installed table; a table installed
        // since with fewer rules is not read past its end.
        if (numero >= nbRegles) break;
        const RegleBinaire* r = &regles[numero];
        // Head and dependant.
        SArbre* h = r->teteAGauche ? gauche : droite;
        SArbre* d = r->teteAGauche ? droite : gauche;
        // 4. Check, weight of the dependant, build and file. A rule whose
        // check can end only on its condition's refusal (the condition
        // refuses every rule) is refused without its check when the pair's
        // nodes are plain ones (a coordination runs the condition once a
        // conjunct, none for no conjunct) and the dependant has no mark 45:
        // the steps before the condition then write nothing (the first
        // veto's weighing and marks of the candidate are for mark 45 only),
        // the coordination test reads no list for another function than the
        // conjunct's, and what the vetoes read and keep is kept for the
        // analysis only (the word facts); the work the vetoes would count is
        // not done.
        //
        // So is a rule whose condition's first test, asked alone, refuses
        // the pair (RefusDEmbleeRegle: it reads only, counts no work, and the
        // condition asks it first): on such a pair the steps before the
        // condition write nothing it reads, and the condition would refuse
        // at that test. For a rule of function 9 the check skips the
        // condition and ends on the cooccurrence attempts
        // (EssaieCooccurrences), which return at once without the head's
        // set and else ask the condition first: its refusal ends them with
        // nothing built. Not for a repeated pair, whose check of a rule of
        // another function than the conjunct's ends at once; no test is
        // installed for function 2, nor for function 9 with the extra weight
        // check (a search of the chart that counts its work).
        //
        // Neither refusal reads the candidate, and the next rule makes its
        // own: a rule so refused makes none but when it is the last (its
        // fresh candidate has no mark byte, which step 5 reads).
        RefusDEmbleeRegle refus = nullptr;
        if constexpr (!kRepetee)
            if (refusDEmblee != nullptr) refus = refusDEmblee[numero];
        const bool sansIssue = (v & refusee) != 0;
        if ((sansIssue || refus != nullptr) && !h->PeutEtreCoordination() && !d->PeutEtreCoordination() &&
            (d->DonneMarques() & Bit(45)) == 0 && (sansIssue || refus(h, d))) {
            if (sansIssue)
                ++monNbReglesSansIssue;
            else
                ++monNbReglesRefuseesDEmblee;
            sansCandidat = r;
            continue;
        }
        sansCandidat = nullptr;
        PrepareCandidat(r, h, d);
        bool condition = false;
        if (VerifieRegleAvec<kRepetee>(r, h, d, &condition, services, drapeaux, nullptr, vetos) == 1) {
            PondereSelonDependant(r->fonction, h, d);
            SArbre* n = h->CombineSelonRegle(d, r, monTas.get(), nullptr, monModeEllipse, condition ? 1 : 0);
            if (n != nullptr && InsereNoeud(n, nullptr, true, 0, d, nullptr) != 0) resultat = 1;
        }
        // 5.
        if (monCandidat.octetMarqueEntree != 0) monOctetPaire = 1;
    }
    if (sansCandidat != nullptr)
        PrepareCandidat(sansCandidat, sansCandidat->teteAGauche ? gauche : droite,
                        sansCandidat->teteAGauche ? droite : gauche);
    return resultat;
}

// ---------------------------------------------------------------------------
// The query of a pair's rules

Analyseur::ExplicationPaire Analyseur::ExpliquePaire(SArbre* gauche, SArbre* droite)
{
    ExplicationPaire explication;
    if (gauche == nullptr || droite == nullptr) return explication;
    const IndexReglesParPaire* index = DonneListesReglesParPaire();
    if (index == nullptr) return explication;
    if (!EstPaireAdmiseDansSuite(gauche, droite) || EstHorsDeLaListeDroite(gauche, droite)) {
        explication.admise = false;
        return explication;
    }
    std::unique_ptr<Courant> courant;
    if (DonneCandidatCourant() != &monCandidat) courant = std::make_unique<Courant>(this);
    // What the steps may write and the analysis keeps: put back at the end.
    const CandidatArbre candidat = monCandidat;
    const uint8_t octetPaire = monOctetPaire;
    const PartenaireVu partenaire = monPartenaireVu;
    const uint16_t sortes[2] = {mesSortesSatisfaites[0], mesSortesSatisfaites[1]};
    {
        std::size_t nbRegles = 0;
        const RegleBinaire* regles = DonneReglesBinaires(&nbRegles);
        const ServicesAnalyseur& services = DonneServicesAnalyseur();
        const TableDrapeauxFonctions* drapeaux = DonneTableDrapeauxFonctions();
        const MemoFaitsMotsCourant memo(&monMemoFaitsMots);
        const uint16_t* series = index->DonneSeries();
        const std::size_t tailleSeries = index->DonneTailleSeries();
        PourSeriesDeLaPaire(*index, gauche->DonneCategorie(), droite->DonneCategorie(), [&](uint32_t offset) {
            for (std::size_t i = offset; i < tailleSeries; ++i) {
                const uint16_t v = series[i];
                if (i != offset && (v & IndexReglesParPaire::kDebutSerie) != 0) break;
                const std::size_t numero = v & IndexReglesParPaire::kNumeroRegle;
                if (numero >= nbRegles) break;
                RefusRegle refus;
                refus.numero = static_cast<uint16_t>(numero);
                refus.regle = &regles[numero];
                SArbre* h = refus.regle->teteAGauche ? gauche : droite;
                SArbre* d = refus.regle->teteAGauche ? droite : gauche;
                PrepareCandidat(refus.regle, h, d);
                VerifieRegleAvec<false, true>(refus.regle, h, d, nullptr, services, drapeaux, &refus);
                explication.regles.push_back(refus);
            }
        });
    }
    monCandidat = candidat;
    monOctetPaire = octetPaire;
    monPartenaireVu = partenaire;
    mesSortesSatisfaites[0] = sortes[0];
    mesSortesSatisfaites[1] = sortes[1];
    return explication;
}

SArbre* Analyseur::ChercheNoeudDuGraphe(int debut, int fin, uint16_t categorie, const Mot* noyau) const
{
    const Liste* debuts = DonneDebuts(debut);
    for (Cellule* c = debuts != nullptr ? debuts->Debut : nullptr; c != nullptr; c = c->suivant) {
        SArbre* n = static_cast<SArbre*>(c->donnee);
        if (n != nullptr && n->DonneFin() == fin && n->DonneCategorie() == categorie && n->DonneNoyau() == noyau)
            return n;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Rule check

bool Analyseur::TesteMarques(SArbre* h, SArbre* d, const RegleBinaire* r)
{
    // A node has one of several marks exactly when it has their union (a
    // coordination's are those of its last conjunct, for each mark as for
    // their union): a pair of none of the marks looked at passes with one
    // question a set, the others are asked in turn.
    if (!r->teteAGauche) {
        if (h->AMarque(0x200000) || (h->AMarqueEtat(256) && r->fonction != 130)) return false;
        if (!d->AMarque(0x800000 | 0x400000)) return true;
        if (d->AMarque(0x800000)) return false;
        const ServicesAnalyseur& s = DonneServicesAnalyseur();
        if (d->AMarque(0x400000) && s.testeArbreTeteADroite != nullptr && s.testeArbreTeteADroite(h)) return false;
        return true;
    }
    if (!h->AMarque(0x100000 | 0x100000000ULL | 0x1000000) && !h->AMarqueEtat(128) && !d->AMarque(0x400000 | 0x4000000))
        return true;
    const ServicesAnalyseur& s = DonneServicesAnalyseur();
    if (h->AMarque(0x100000) || d->AMarque(0x400000)) return false;
    if (h->AMarque(0x100000000ULL) && s.testeDependantTeteAGauche != nullptr && s.testeDependantTeteAGauche(d))
        return false;
    if (h->AMarque(0x1000000)) return false;
    if (h->AMarqueEtat(128) && !(d->DonneCategorie() == 184 && (r->fonction == 294 || r->fonction == 3))) return false;
    if (d->AMarque(0x4000000) && r->fonction != 28 && r->fonction != 35 && r->fonction != 297 &&
        d->DonneCategorie() != 512 && d->DonneCategorie() != 342)
        return false;
    return true;
}

bool Analyseur::TesteCoordination(SArbre* h, SArbre* d, const RegleBinaire* r)
{
    // The coordination lists: a node completed for a coordination lists the
    // only coordinations that may take it as their conjunct.
    const uint16_t f = r->fonction;
    Liste* listeD = d->DonnePartenairesPermis();
    if (listeD != nullptr) {
        if (!r->teteAGauche || f != 2 || !EstPartenairePermis(listeD, h)) return false;
    }
    if (h->DonnePartenairesPermis() != nullptr && !EstEnModeEllipse()) {
        if (!r->teteAGauche || f == 3 || h->AMarque(Bit(37))) return false;
    }
    if (f == 2 && listeD == nullptr && h->EstCoordination()) {
        if (UnConjoint(h, [](SArbre* c) { return AFilsPropreDeFonction(c, fonction::sujet); })) return false;
        if (NbConjoints(h) > 1 && h->EstCoordinationPartagee() &&
            UnConjoint(h, [](SArbre* c) { return (c->DonneMarques() & Bit(37)) != 0; }))
            return false;
        if (UnConjoint(h, [](SArbre* c) { return (c->DonneMarques() & Bit(38)) != 0; })) return false;
    }
    return true;
}

bool Analyseur::EstPartenairePermis(Liste* liste, const SArbre* coordination)
{
    PartenaireVu& vu = monPartenaireVu;
    if (vu.liste == liste && vu.coordination == coordination && vu.grandeur == liste->Grandeur) return vu.present;
    // The walk of the list up to the coordination (or to its end, or to a
    // no-value cell) reads the cells of the values before it and its own:
    // the places read once answer for the walk, its work counted the same.
    PartenairesLus& lus = LusDe(liste);
    if (lus.grandeur != liste->Grandeur || lus.premiere != liste->Debut) LisPartenaires(liste, lus);
    const auto place = lus.places.find(coordination);
    const bool present = place != lus.places.end();
    const uint32_t lues = present ? place->second + 1 : lus.nombre;
    CompteTravail((lues + 3) / 4);
    vu = PartenaireVu{liste, coordination, liste->Grandeur, present};
    return present;
}

void Analyseur::LisPartenaires(const Liste* liste, PartenairesLus& lus)
{
    // The lists only grow: the cells after the last one read are the new
    // ones. A list shorter than when read, or with another first cell, is
    // read again from its start.
    if (lus.grandeur > liste->Grandeur || lus.premiere != liste->Debut || lus.derniere == nullptr) {
        lus.places.clear();
        lus.nombre = 0;
        lus.arretee = false;
        lus.derniere = nullptr;
    }
    lus.premiere = liste->Debut;
    lus.grandeur = liste->Grandeur;
    for (const Cellule* c = lus.derniere != nullptr ? lus.derniere->suivant : liste->Debut;
         c != nullptr && !lus.arretee; c = c->suivant) {
        if (EstSansValeur(c->donnee)) {
            lus.arretee = true;
            break;
        }
        lus.places.emplace(c->donnee, lus.nombre);
        ++lus.nombre;
        lus.derniere = c;
    }
}

uint8_t Analyseur::VerifieRegle(const RegleBinaire* r, SArbre* h, SArbre* d, bool* condition)
{
    return VerifieRegleAvec(r, h, d, condition, DonneServicesAnalyseur(), DonneTableDrapeauxFonctions());
}

// ---------------------------------------------------------------------------
// Filing

SArbre* Analyseur::ChercheNoeudEgal(SArbre* n)
{
    return ChercheNoeudEgal(n, CleFils(n->DonneEntrees(), n->DonneNbFils()));
}

SArbre* Analyseur::ChercheNoeudEgal(SArbre* n, uint64_t cleFils)
{
    // Every kind of node is equal to another only with the same children
    // under the same functions (EstMemeNoeudQue, of each kind, compares
    // them): the nodes filed under other children are never looked at.
    const int nbFils = n->DonneNbFils();
    const typFils* fils = n->DonneEntrees();
    auto cherche = [n, nbFils, fils](Liste* l) -> SArbre* {
        if (l == nullptr) return nullptr;
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            auto* x = static_cast<SArbre*>(c->donnee);
            if (x == nullptr || x == n || x->DonneNbFils() != nbFils) continue;
            if (!SArbre::MemesEntreesFils(fils, x->DonneEntrees(), nbFils)) continue;
            if (n->EstMemeNoeudQue(x)) return x;
        }
        return nullptr;
    };
    SArbre* e = nullptr;
    const bool complet = n->DonneDebut() == 0 && n->DonneFin() >= monNbJetons;
    if (!complet) {
        // A node enters its start list only through InsereDansDebuts, which
        // indexes it, and leaves it only for the refused nodes: one equal
        // node in the index is the one the walk of the list would find.
        // Several (the list may hold equal nodes) are told apart by their
        // order in the list. The nodes of a key share their children but for
        // a collision of keys, which the comparison tells apart.
        int trouves = 0;
        monIndexDebuts.PourChaque(CleDebut(n->DonneDebut(), cleFils), [&](SArbre* x) {
            if (x == n || x->DonneDebut() != n->DonneDebut() || x->DonneNbFils() != nbFils) return false;
            // A node put back after a refusal is indexed once more.
            if (x == e || !n->EstMemeNoeudQue(x)) return false;
            if (++trouves == 1) e = x;
            return trouves > 1;
        });
        if (trouves > 1) e = cherche(DonneDebuts(n->DonneDebut()));
    } else {
        e = ChercheIndexe(mesAnalysesCompletes, monIndexCompletes, n, cleFils);
        if (e == nullptr) e = ChercheIndexe(mesAnalysesRejetees, monIndexRejetees, n, cleFils);
    }
    if (e == nullptr) e = ChercheIndexe(mesNoeudsRefuses, monIndexRefuses, n, cleFils);
    return e;
}

void Analyseur::VideIndex(IndexNoeuds& index)
{
    index.noeuds.Vide();
    index.nb = 0;
    index.aJour = false;
}

void Analyseur::AjouteIndexe(Liste* liste, IndexNoeuds& index, SArbre* noeud)
{
    liste->AjouteFin(noeud);
    if (index.aJour && index.nb + 1 == liste->Grandeur) {
        index.noeuds.Ajoute(CleFils(noeud->DonneEntrees(), noeud->DonneNbFils()), noeud);
        ++index.nb;
    } else {
        index.aJour = false;
    }
}

SArbre* Analyseur::ChercheIndexe(const Liste* liste, IndexNoeuds& index, SArbre* n, uint64_t cleFils)
{
    // An empty list holds no equal node (its stale index, if any, is rebuilt
    // by the next search of a list that has nodes: AjouteIndexe leaves it
    // stale when its count is not the list's).
    if (liste == nullptr || liste->Grandeur == 0) return nullptr;
    if (!index.aJour || index.nb != liste->Grandeur) {
        VideIndex(index);
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            auto* x = static_cast<SArbre*>(c->donnee);
            if (x != nullptr) index.noeuds.Ajoute(CleFils(x->DonneEntrees(), x->DonneNbFils()), x);
            ++index.nb;
        }
        index.aJour = true;
    }
    const int nbFils = n->DonneNbFils();
    SArbre* trouve = nullptr;
    index.noeuds.PourChaque(cleFils, [&](SArbre* x) {
        if (x == n || x->DonneNbFils() != nbFils) return false;
        if (n->EstMemeNoeudQue(x)) trouve = x;
        return trouve != nullptr;
    });
    return trouve;
}

void Analyseur::RendNoeudUnique(SArbre*& noeud, Liste* temporaire)
{
    if (noeud == nullptr || mesNoeudsUniques == nullptr) return;
    for (Cellule* c = mesNoeudsUniques->Debut; c != nullptr; c = c->suivant) {
        auto* x = static_cast<SArbre*>(c->donnee);
        if (x != nullptr && noeud->EstMemeNoeudQue(x)) {
            noeud = x;
            LibereTemporaire(temporaire);
            return;
        }
    }
    mesNoeudsUniques->AjouteFin(noeud);
}

uint8_t Analyseur::InsereNoeud(SArbre* n, Liste* temporaire, bool doublons, uint8_t validation, SArbre* d,
                               SArbre** existant)
{
    if (existant != nullptr) *existant = nullptr;
    if (n == nullptr) {
        LibereTemporaire(temporaire);
        return 0;
    }
    // A node outside the sentence (a damaged span) has no place in the chart.
    if (mesFeuilles == nullptr || n->DonneDebut() > monNbJetons || n->DonneFin() > monNbJetons ||
        n->DonneDebut() > n->DonneFin())
        return 0;
    // 1. Duplicates.
    // The children's key, shared by the searches and the start-list index:
    // the node's children stay as they are until it is filed (the checks
    // in between read them).
    const uint64_t cleFils = CleFils(n->DonneEntrees(), n->DonneNbFils());
    SArbre* e = nullptr;
    if (doublons) {
        e = ChercheNoeudEgal(n, cleFils);
        if (e != nullptr) {
            if (existant != nullptr) *existant = e;
            LibereTemporaire(temporaire);
        }
    }
    // 2. Ellipsis mode: collect, numbered apart.
    if (maListeEllipse != nullptr) {
        SArbre* m = e != nullptr ? e : n;
        if (maFonctionRequise != 0) {
            const int nb = m->DonneNbFils();
            if (nb == 0) return 1;
            const typFils* entrees = m->DonneEntrees();
            const uint16_t g = entrees[0].monFils == d ? entrees[0].maFonction : entrees[nb - 1].maFonction;
            const uint16_t f = maFonctionRequise;
            static constexpr uint16_t kPaires[][2] = {{24, 59}, {52, 57}, {52, 66}, {53, 58},
                                                      {55, 64}, {57, 52}, {58, 53}, {64, 55}};
            bool admis = g == f;
            for (const auto& p : kPaires) admis = admis || (p[0] == f && p[1] == g);
            if (!admis) return 1;
        }
        maListeEllipse->AjouteFin(m);
        m->MetsNumero(static_cast<int32_t>(~monCompteurEllipse));
        ++monCompteurEllipse;
        return 1;
    }
    // 3.
    if (e != nullptr) return 0;
    // 4. Numbering.
    n->MetsTour(monEtape);
    n->MetsNumero(++monNbNoeuds);
    const bool complet = n->DonneDebut() == 0 && n->DonneFin() >= monNbJetons;
    // 5. The combination check keeps refused nodes for a later retry.
    if (monEtape <= 7) {
        bool admis = true;
        if (d != nullptr)
            admis = VerifieNouveauNoeud(n, validation, d) != 0;
        else if (monEtape >= 1 && n->DonneNbFils() == 0)
            admis = n->NoyauAdmisParCombinaisons();
        if (!admis) {
            AjouteIndexe(mesNoeudsRefuses, monIndexRefuses, n);
            n->MetsMarques(n->DonneMarques() | SArbre::kMarqueRefuse);
            return 1;
        }
    }
    // 6. Complete analyses apart; the others wait in their start list.
    if (complet)
        TraiteAnalyseComplete(n);
    else
        InsereDansDebuts(n, cleFils);
    // 7. A clause without its subject gets an implicit one (once).
    if (DemandeSujetImplicite(n) && !AFilsPropreDeFonction(n, fonction::sujet)) AjouteSujetImplicite(n);
    return 1;
}

void Analyseur::InsereDansDebuts(SArbre* noeud)
{
    InsereDansDebuts(noeud, CleFils(noeud->DonneEntrees(), noeud->DonneNbFils()));
}

void Analyseur::InsereDansDebuts(SArbre* noeud, uint64_t cleFils)
{
    const int debut = noeud->DonneDebut();
    monIndexDebuts.Ajoute(CleDebut(debut, cleFils), noeud);
    if (const int nb = noeud->DonneNbFils(); nb > 0)
        monIndexDerniersFils.Ajoute(CleDernierFils(debut, noeud->DonneFin(), noeud->DonneEntrees()[nb - 1].monFils),
                                    noeud);
    if (noeud->DonneNbFils() == 0) sontJetonsExactsAJour = false;
    Cellule* cellule = InsereSelonPoids(mesDebuts[debut], noeud, mesDerniersTraites[debut], mesAttentesDebuts[debut]);
    if (noeud == monNoeudRerange) mesCellulesRerangees.insert(cellule);
}

SArbre* Analyseur::ChercheCombinaisonDansDebuts(int debut, PredicatNoeudArg predicat, const CadreCombinaison* cadre,
                                                bool enAttente)
{
    // The redundancy check of a rule asks, for the pair it judges, whether
    // the chart already holds the combination: a node of the start list
    // that ends at the frame's end with the frame's dependant as its last
    // child (CompareCombinaison on a right-side frame), the other children
    // and the head word those of the frame, heavy enough. Asked of every
    // pair that reaches that step under such a rule, the walk of the whole
    // start list was the largest cost the verb's complement rules add to
    // the chart: most of the walks find nothing, in lists of hundreds of
    // nodes.
    //
    // Every node of a start list entered it through InsereDansDebuts, which
    // files it here too under its start, end and last child, the children a
    // node keeps once filed (the equal-node index rests on it as well): a
    // node the walk would accept is among the nodes of the frame's key. So
    // when none of them passes the predicate (the node may have left the
    // list since, for a refusal, and come back: it is then filed twice),
    // the walk from the list's start finds nothing, and the answer is none,
    // with the work the walk counts, a step for every four cells of the
    // list. When one passes, the walk itself answers (the first node of the
    // list that passes, and the work up to it). A walk from the first
    // waiting cell is the walk's own.
    Liste* l = DonneDebuts(debut);
    if (l == nullptr || predicat == nullptr || cadre == nullptr) return nullptr;
    void* donnee = const_cast<CadreCombinaison*>(cadre);
    const bool depuisDebut = !enAttente || mesDerniersTraites[debut] == nullptr;
    if (!depuisDebut || cadre->dependant == nullptr) return ChercheDansDebuts(debut, predicat, donnee, enAttente);
    bool candidat = false;
    monIndexDerniersFils.PourChaque(CleDernierFils(debut, cadre->fin, cadre->dependant), [&](SArbre* x) {
        candidat = predicat(x, donnee);
        return candidat;
    });
    if (candidat) return ChercheDansDebuts(debut, predicat, donnee, enAttente);
    CompteTravail((static_cast<uint32_t>(l->Grandeur) + 3) / 4);
    return nullptr;
}

namespace {

// The order of the waiting cells: heaviest first, then shortest first.
uint32_t CleAttente(const SArbre* n)
{
    return static_cast<uint32_t>(255 - n->DonnePoids()) << 16 |
           static_cast<uint32_t>(static_cast<uint16_t>(n->DonneFin() - n->DonneDebut()));
}

}  // namespace

void Analyseur::ReindexeAttente(const Liste* liste, Cellule* dernierTraite, IndexAttente& index)
{
    index.derniers.clear();
    index.aJour = true;
    if (liste == nullptr) return;
    for (Cellule* c = dernierTraite != nullptr ? dernierTraite->suivant : liste->Debut; c != nullptr; c = c->suivant) {
        const uint32_t cle = CleAttente(static_cast<SArbre*>(c->donnee));
        if (!index.derniers.empty() && index.derniers.back().first == cle)
            index.derniers.back().second = c;
        else
            index.derniers.emplace_back(cle, c);
    }
}

Cellule* Analyseur::InsereSelonPoids(Liste*& liste, SArbre* noeud, Cellule* dernierTraite, IndexAttente& index)
{
    CompteTravail();
    if (liste == nullptr) liste = NouvelleListe();
    if (!index.aJour) ReindexeAttente(liste, dernierTraite, index);
    // Before the first waiting cell that is lighter, or as heavy and
    // longer: after the last one of a key that is not greater.
    const uint32_t cle = CleAttente(noeud);
    auto& derniers = index.derniers;
    // The keys are in increasing order: a node of the last key or past it
    // (a node found last of its kind, most of them) goes at the end.
    auto it = !derniers.empty() && cle < derniers.back().first
                  ? std::upper_bound(derniers.begin(), derniers.end(), cle,
                                     [](uint32_t k, const std::pair<uint32_t, Cellule*>& e) { return k < e.first; })
                  : derniers.end();
    Cellule* prec = it != derniers.begin() ? std::prev(it)->second : dernierTraite;
    Cellule* nouvelle = liste->InsereCellule(prec, noeud, prec != nullptr ? prec->suivant : liste->Debut);
    if (it != derniers.begin() && std::prev(it)->first == cle)
        std::prev(it)->second = nouvelle;
    else
        derniers.insert(it, {cle, nouvelle});
    return nouvelle;
}

void Analyseur::MarqueTraite(int jeton, Cellule* cellule)
{
    ++mesNbTraites[jeton];
    mesDerniersTraites[jeton] = cellule;
    // The first waiting cell holds the first key: the key leaves the index
    // when the cell was its last.
    IndexAttente& index = mesAttentesDebuts[jeton];
    if (index.aJour && !index.derniers.empty() && index.derniers.front().second == cellule)
        index.derniers.erase(index.derniers.begin());
}

void Analyseur::ReindexeListes()
{
    for (int t = 0; t <= monNbJetons && t < kNbPositions; ++t) {
        Cellule* c = nullptr;
        if (mesDebuts[t] != nullptr) {
            c = mesDebuts[t]->Debut;
            for (int i = 1; i < mesNbTraites[t] && c != nullptr; ++i) c = c->suivant;
        }
        mesDerniersTraites[t] = mesNbTraites[t] > 0 ? c : nullptr;
        mesAttentesDebuts[t].aJour = false;
        mesAttentesFins[t].aJour = false;
    }
    sontJetonsExactsAJour = false;
}

// ---------------------------------------------------------------------------
// Leaves

SArbre* Analyseur::AjouteFeuille(Mot* mot)
{
    if (mot == nullptr || mesFeuilles == nullptr) return nullptr;
    // Readings outside the sentence's tokens cannot enter the chart.
    if (mot->DonneDebut() < 0 || mot->DonneFin() > monNbJetons || mot->DonneDebut() > mot->DonneFin()) return nullptr;
    CompteTravail();
    auto* feuille = new (monTas.get()) SArbre(mot, monTas.get());
    if (mot->ADrapeauMorpho0() && mot->DonneCategorie() != 68) estRecuperationBloquee = 1;
    // The leaves stay sorted by start token, a new leaf before those of its
    // token already there: it follows the last leaf of the nearest earlier
    // token (the list's head when there is none).
    const int debut = feuille->DonneDebut();
    Cellule* prec = nullptr;
    for (int t = debut - 1; t >= 0 && prec == nullptr; --t) prec = mesDernieresFeuilles[t];
    Cellule* c = prec != nullptr ? prec->suivant : mesFeuilles->Debut;
    Cellule* nouvelle = mesFeuilles->InsereCellule(prec, feuille, c);
    if (mesDernieresFeuilles[debut] == nullptr) mesDernieresFeuilles[debut] = nouvelle;
    InsereNoeud(feuille, nullptr, false, 0, nullptr, nullptr);
    return TraiteNouvelleFeuille(feuille, monTas.get());
}

SArbre* Analyseur::CreeFeuilleArtificielle(Mot* mot, int debut, int fin)
{
    if (mot == nullptr || mesMotsAjoutes == nullptr) return nullptr;
    mot->MetsDebut(debut);
    mot->MetsFin(fin);
    mot->MetsEtatBit1(true);
    mot->MetsIndicateurs(0x40000, true);
    mot->MetsFige(false);
    mot->Fige();
    auto* feuille = new (monTas.get()) SArbre(mot, monTas.get());
    mesMotsAjoutes->AjouteFin(feuille);
    return feuille;
}

SArbre* Analyseur::ChercheMotAjoute(int debut, int fin, int32_t lexie, uint16_t categorie, uint16_t genre,
                                    uint16_t nombre)
{
    if (mesMotsAjoutes == nullptr) return nullptr;
    for (Cellule* c = mesMotsAjoutes->Debut; c != nullptr; c = c->suivant) {
        auto* n = static_cast<SArbre*>(c->donnee);
        Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
        if (m == nullptr || n->DonneDebut() != debut || n->DonneFin() != fin) continue;
        if (m->DonneNoLexie() != lexie || m->DonneCategorie() != categorie) continue;
        if (genre != 0 && m->DonneGenre() != genre) continue;
        if (nombre != 0 && m->DonneNombre() != nombre) continue;
        return n;
    }
    return nullptr;
}

SArbre* Analyseur::CreeSujetImplicite(int debut, int fin, SArbre* n)
{
    if (n == nullptr || monAnalex == nullptr) return nullptr;
    // 1. The pronoun's fixed reading, from the person and the number.
    const uint16_t p = n->DonnePersonnes();
    const uint16_t v = n->DonneNombre();
    int entree;
    if (p & 4u)
        entree = 200;
    else if (v == 1)
        entree = (p & 2u) ? 79 : 202;
    else
        entree = (p & 2u) ? 366 : 250;
    const uint16_t genre = n->EstVerbe() && !n->EstFormeComposee() ? 1 : n->DonneGenre();
    Mot* modele = monAnalex->DonneEntreeMotEternel(entree);
    if (modele != nullptr) {
        if (SArbre* e = ChercheMotAjoute(debut, fin, modele->DonneNoLexie(), modele->DonneCategorie(), genre, v))
            return e;
    }
    Mot* pronom = monAnalex->DonneMotEternel(entree, monTas.get());
    if (pronom == nullptr) return nullptr;
    pronom->ImposeGenre(genre);
    pronom->ImposeNombre(v);
    return CreeFeuilleArtificielle(pronom, debut, fin);
}

void Analyseur::AjouteSujetImplicite(SArbre* n)
{
    if (n == nullptr) return;
    SArbre* pronom = CreeSujetImplicite(0, 0, n);
    if (pronom == nullptr) return;
    // 2. A copy of the clause with the pronoun as its subject; the copy keeps
    // the clause's span.
    SArbre* copie = n->DupliqueAvecCategorie(monTas.get(), n->DonneCategorie(), 128);
    SArbre* avecSujet = copie->AttacheSansEtendreSiPlace(pronom, 270, monTas.get());
    if (avecSujet != nullptr) InsereNoeud(avecSujet, nullptr, true, 0, pronom, nullptr);
}
