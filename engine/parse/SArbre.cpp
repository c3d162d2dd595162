/*
 * Implements the parse tree node: a head word, a span of tokens, marks, a weight and an array of
 * child entries that carry a function and flags. Builders join a head and a dependant into a fresh
 * node, reading side settings from the shared current candidate, then compose marks, cooccurrence
 * set and weight. Queries and walks scan the entries of the node named by PorteurDesFils, starting
 * from the side they need. An entry that keeps the span is a link to a node placed elsewhere, so
 * edge walks pass over it. Walk frames and links live on the stack and last only for the call.
 */
#include "engine/parse/SArbre.h"

#include <climits>
#include <cstring>
#include <type_traits>

#include "base/containers/Liste.h"
#include "base/text/Contrat.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typLien.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The child entries are copied by blocks (memcpy) between nodes.
static_assert(std::is_trivially_copyable_v<typFils>, "child entries are copied by blocks");
// On 64-bit platforms a new field that makes the entry larger stops the build here; with other
// pointer sizes the layout is not checked.
static_assert(sizeof(void*) != 8 || sizeof(typFils) == 16, "a child entry is 16 bytes");

namespace {

// Functions 2 and 3 (conjuncts) carry no side bit.
bool EstFonctionConjoint(uint16_t f)
{
    return f == 2 || f == 3;
}

// Weights fit in one byte, so a product is clamped instead of being allowed to wrap: 300 gives
// 255, where a plain cast would give 44.
uint8_t Sature(uint32_t v)
{
    return static_cast<uint8_t>(v > 255 ? 255 : v);
}

// A frame for the child of entry `e` under `cadre`.
typCadreNoeud CadreFils(const typCadreNoeud* cadre, const typFils& e)
{
    // The new frame points to its parent's frame and both are locals of the walk, so a callback
    // that wants to keep something must copy it out of the frame before it returns.
    return typCadreNoeud{cadre, e.monFils, e.maFonction, e.mesDrapeaux};
}

// The byte of a walk below a node: 0 from a node with mark bit 33 down.
uint8_t OctetSous(const SArbre* n, uint8_t octet)
{
    // The walks hand the returned value on to the children, so once a node has turned the byte
    // into 0 it stays 0 for the whole subtree, the marked node included.
    return (n->DonneMarques() & SArbre::kMarqueSansOctet) ? 0 : octet;
}

// Number of leading left entries and first right entry.
int FinGauches(const typFils* f, int n)
{
    // Counts stop at the first entry without the side bit. With entries left, conjunct, right, the
    // leading left ones end at index 1 and DebutDroits answers 2; the conjunct between them
    // belongs to neither side.
    int i = 0;
    while (i < n && f[i].A(typFils::kGauche)) ++i;
    return i;
}
int DebutDroits(const typFils* f, int n)
{
    int i = n;
    while (i > 0 && f[i - 1].A(typFils::kDroite)) --i;
    return i;
}

// Gauche and Droite scan a run that starts at one end of the array and stop at the first entry
// without the side bit. DroiteToutes also reaches a right entry that stands elsewhere, such as one
// that AjouteFilsEnTete has put at the front.
enum class Cote { Tous, Gauche, Droite, DroiteToutes };

// The first entry of the node's children, in the scan order of the side,
// that passes `test`: all in array order; left from the left (leading 0x800
// entries); right from the right (trailing 0x1000 entries); every right
// entry in array order.
template <typename Test>
const typFils* PremiereEntree(SArbre* noeud, Cote cote, Test test)
{
    // The array belongs to the node PorteurDesFils names, which need not be the node asked. The
    // returned pointer leads into that array, so it must not be kept once the node's entries are
    // replaced. Some callers pass a test that counts or notes things, so the number and order of
    // calls to `test` matter too.
    SArbre* porteur = noeud->PorteurDesFils();
    const int n = porteur->DonneNbFils();
    const typFils* f = porteur->DonneEntrees();
    switch (cote) {
        case Cote::Tous:
            for (int i = 0; i < n; ++i)
                if (test(f[i])) return &f[i];
            break;
        case Cote::Gauche:
            for (int i = 0; i < n && f[i].A(typFils::kGauche); ++i)
                if (test(f[i])) return &f[i];
            break;
        case Cote::Droite:
            for (int i = n - 1; i >= 0 && f[i].A(typFils::kDroite); --i)
                if (test(f[i])) return &f[i];
            break;
        case Cote::DroiteToutes:
            for (int i = 0; i < n; ++i)
                if (f[i].A(typFils::kDroite) && test(f[i])) return &f[i];
            break;
    }
    return nullptr;
}

// The child of that entry, or null.
template <typename Test>
SArbre* PremierFils(SArbre* noeud, Cote cote, Test test)
{
    const typFils* e = PremiereEntree(noeud, cote, test);
    return e != nullptr ? e->monFils : nullptr;
}

// Some non-ignorable child of the side passes `test`.
template <typename Test>
bool UnFils(SArbre* noeud, Cote cote, Test test)
{
    // The ignorable flag is checked first, so a test that keeps a state, such as the `premier`
    // switch in FilsDroitsSatisfont, is not run for an ignorable child and does not change because
    // of one.
    return PremiereEntree(noeud, cote, [&](const typFils& e) { return !e.A(typFils::kIgnorable) && test(e); }) !=
           nullptr;
}

// The child of function `f` reached first on the side, its entry given to
// `note`.
template <typename Note>
SArbre* FilsDeFonction(SArbre* noeud, Cote cote, uint16_t f, Note note)
{
    // `note` runs only on a match. The methods that report flags through pointers therefore leave
    // those variables as they were when no child has the function, and the caller must give them a
    // starting value.
    const typFils* e = PremiereEntree(noeud, cote, [f](const typFils& x) { return x.maFonction == f; });
    if (e == nullptr) return nullptr;
    note(*e);
    return e->monFils;
}
inline void SansNote(const typFils&) {}

}  // namespace

// A left child with one of these functions does not stop the tests on admitted left children, such
// as FilsGauchesAdmisSelon, from answering true even when its entry carries no mark.
bool EstFonctionGaucheAdmise(uint16_t f)
{
    return f == 23 || f == 110 || f == 223 || f == 224 || f == 227 || f == 295;
}

bool EstFonctionIgnorable(uint16_t f)
{
    return EstFonctionDeLaListe51_274(f);
}

// ---------------------------------------------------------------------------
// Construction

SArbre::SArbre(Mot* mot, Tas* tas) : monNoyau(mot)
{
    ELVORIN_CONTRAT(mot != nullptr);
    const uint16_t categorie = mot->DonneCategorie();
    maCategorieAnterieure = categorie;
    // The whole packed field is assigned here, with the category in its low ten bits. The span
    // must come after: MetsEtendue keeps the low twelve bits and rewrites the rest, while this
    // assignment would wipe a span set earlier.
    monPaquet = categorie & 0x3FFu;
    MetsEtendue(static_cast<uint32_t>(mot->DonneDebut()), static_cast<uint32_t>(mot->DonneFin()));
    mesMarques = mot->DonneProprietesLexicales();
    mesMarquesEtat = mot->DonneProprietesEtat();
    monPoids = mot->DonnePoids();
    // Without an arena, or without a dictionary entry for the word's auxiliary lexeme, the leaf
    // gets no cooccurrence set. InitialiseCoocs is called only once the set is in place, since it
    // works on the node itself.
    if (tas != nullptr) {
        Lexie* lexie = mot->DonneLexieAuxiliaire();
        CoocDico* dico = lexie != nullptr ? lexie->DonneCoocDico() : nullptr;
        if (dico != nullptr) {
            mesCoocs = new (tas) SCoocs(dico, tas);
            InitialiseCoocs();
        }
    }
}

// The copy shares the head word, the cooccurrence set and the child nodes with its source; only
// the entry array is new. Changing an entry of the copy leaves the source alone, but changing a
// child or the shared set is seen from both.
SArbre::SArbre(const SArbre& s, Tas* tas)
    : monNoyau(s.monNoyau),
      mesCoocs(s.mesCoocs),
      mesPartenairesPermis(s.mesPartenairesPermis),
      mesMarques(s.mesMarques),
      mesMarquesEtat(s.mesMarquesEtat),
      monPaquet(s.monPaquet),
      maCategorieAnterieure(s.maCategorieAnterieure),
      monPoids(s.monPoids),
      monNbFils(s.monNbFils),
      mesIndicateursNoeud(s.mesIndicateursNoeud)
{
    // A leaf can be copied without an arena because nothing has to be allocated for it; a node
    // with children cannot.
    ELVORIN_CONTRAT(s.monNbFils == 0 || tas != nullptr);
    if (s.monNbFils != 0) {
        mesFils = static_cast<typFils*>(tas->Alloue(sizeof(typFils) * s.monNbFils));
        std::memcpy(mesFils, s.mesFils, sizeof(typFils) * s.monNbFils);
    }
}

// Adds dependant `d` under function `f` to a new node built on head `h`. The kind `sorte` settles
// side and span: 0 takes the side from the positions and widens the span, 1 forces the left, 2
// forces the right, and 3 takes the side from the positions while keeping the head's category.
// Kinds other than 0 leave the span as it was.
SArbre::SArbre(SArbre* h, SArbre* d, uint16_t f, uint8_t sorte, bool a, bool b, bool c, bool dd, Tas* tas)
{
    ELVORIN_CONTRAT(h != nullptr && d != nullptr && tas != nullptr);
    // The count of children is stored in one byte, and the new node holds one more than the head:
    // at 255 it would wrap to 0.
    ELVORIN_CONTRAT(h->monNbFils < 255);
    ELVORIN_CONTRAT(sorte <= 3);
    CandidatArbre* cand = DonneCandidatCourant();
    // 1. Side of the dependant.
    bool gauche;
    // With no side imposed, a dependant that starts before the head's end goes to the left. For a
    // head spanning 3 to 5, a dependant at 1 to 3 is a left child and one that starts at 5 is a
    // right child.
    if (sorte == 1)
        gauche = true;
    else if (sorte == 2)
        gauche = false;
    else
        gauche = d->DonneDebut() < h->DonneFin();
    // 2. Head, span and inherited fields.
    monNoyau = h->monNoyau;
    // The span and the form bits come along with the head's packed field; only the category is
    // cleared, to be set in step 3. The bits below are added to the inherited ones, so a
    // determiner or compound form recorded earlier on the head is kept.
    monPaquet = h->monPaquet & ~0x3FFu;
    if (f == 110 || f == 116) monPaquet |= kDeterminant;
    if (f == 47) monPaquet |= kComposee;
    mesPartenairesPermis = h->mesPartenairesPermis;
    // 3. Category.
    if (sorte == 3) {
        MetsCategorie(h->DonneCategorie());
        maCategorieAnterieure = h->maCategorieAnterieure;
    } else {
        // Category 34 in the candidate means that the head's category is kept. The previous
        // category changes only when the category does: a head of category 205 that becomes 276
        // records 205, while one that stays 205 passes on what it had already recorded.
        uint16_t categorie = cand->categorie == 34 ? h->DonneCategorie() : cand->categorie;
        MetsCategorie(categorie);
        maCategorieAnterieure =
            DonneCategorie() == h->DonneCategorie() ? h->maCategorieAnterieure : h->DonneCategorie();
    }
    // 4. Category 276 marks the candidate.
    if (DonneCategorie() == 276) cand->marquesAAjouter |= kMarqueCategorie276;
    // 5. Children, widening the span for kind 0.
    const int n = h->monNbFils;
    // The head keeps its own array untouched, so it can still be combined with other dependants
    // after this node is built.
    mesFils = static_cast<typFils*>(tas->Alloue(sizeof(typFils) * (n + 1)));
    // Only the edge on the dependant's side moves: a head at 3 to 5 with a left dependant at 1 to
    // 3 gives 1 to 5. For the other kinds the entry gets kSansEtendue in step 6, which tells the
    // edge walks that the child does not lie at the node's edge.
    if (sorte == 0) {
        if (gauche)
            MetsEtendue(d->DonneDebut(), DonneFin());
        else
            MetsEtendue(DonneDebut(), d->DonneFin());
    }
    typFils* nouvelle;
    // A left dependant goes before the existing entries and a right one after them, so the
    // outermost children stand at the two ends of the array. The side scans and edge walks depend
    // on this order.
    if (gauche) {
        if (n) std::memcpy(mesFils + 1, h->mesFils, sizeof(typFils) * n);
        nouvelle = mesFils;
    } else {
        if (n) std::memcpy(mesFils, h->mesFils, sizeof(typFils) * n);
        nouvelle = mesFils + n;
    }
    // 6. The new entry.
    uint16_t drapeaux = cand->octetMarqueEntree == 1 ? typFils::kMarque : 0;
    if (a) drapeaux |= typFils::kParCooccurrence;
    if (b) drapeaux |= typFils::kCombinaison;
    if (c) drapeaux |= typFils::kCombinaisonSecondaire;
    if (dd) drapeaux |= typFils::kQuatriemeDrapeau;
    if (sorte != 0) drapeaux |= typFils::kSansEtendue;
    if (EstFonctionIgnorable(f)) drapeaux |= typFils::kIgnorable;
    if (f == 1) drapeaux |= typFils::kFonction1;
    // Conjuncts get no side bit, which is why the left and right scans stop when they meet one.
    if (!EstFonctionConjoint(f)) drapeaux |= gauche ? typFils::kGauche : typFils::kDroite;
    drapeaux |= cand->drapeauxEntree;
    nouvelle->maFonction = f;
    nouvelle->mesDrapeaux = drapeaux;
    nouvelle->monFils = d;
    // The indicators the conditions gave the candidate.
    mesIndicateursNoeud = cand->drapeauxAnalyseur;
    // 7-8. Weight.
    monPoids = h->monPoids;
    // The head's weight must already be in place, because the dependant's weight is applied to it
    // as a factor out of 128.
    AppliquePoidsDependant(h, d);
    // The candidate's factor can only lower the weight: 128 and above are left out. An entry built
    // as a recognised combination, or with the fourth flag, does not take this factor.
    if (!b && !dd && cand->facteurPoids < 128) AppliqueFacteurPoids(cand->facteurPoids);
    // 9.
    monNbFils = static_cast<uint8_t>(n + 1);
}

void SArbre::AppliquePoidsDependant(SArbre* /*tete*/, SArbre* d)
{
    uint32_t facteur;
    const uint16_t cd = d->DonneCategorie();
    // For these categories the dependant's weight counts in proportion to the share of the
    // sentence it covers. For other categories it is the factor as it stands.
    if ((cd >= 265 && cd <= 269) || cd == 276) {
        const int32_t nbJetons = DonneCandidatCourant()->nbJetons;
        // A sentence of no token: the dependant covers all of it.
        const uint32_t couverture = static_cast<uint32_t>(d->DonneFin() - d->DonneDebut()) * 128u;
        // With 10 tokens and a dependant of 5, the coverage is 640 / 10 = 64. A weight of 64 then
        // gives q = 32 + 128 = 160 and a factor of 96, where full coverage would give 64. A
        // neutral weight of 128 gives 192 - 64 = 128 and changes nothing.
        const auto p = static_cast<uint8_t>(nbJetons > 0 ? couverture / static_cast<uint32_t>(nbJetons) : 128u);
        const auto q = static_cast<uint8_t>(p * d->monPoids / 128u + 128u);
        facteur = p < q ? static_cast<uint32_t>(q - p) : 0u;
    } else {
        facteur = d->monPoids;
    }
    AppliqueFacteurPoids(facteur);
}

// Packs the span above the low twelve bits, which hold the category and form bits and are kept.
// The start has 9 bits (0 to 511) and the end 11 bits (0 to 2047); higher bits of either value are
// cut off.
void SArbre::MetsEtendue(uint32_t debut, uint32_t fin)
{
    monPaquet = (monPaquet & 0xFFFu) | ((debut & 0x1FFu) << 12) | ((fin & 0x7FFu) << 21);
}

void SArbre::AppliqueFacteurPoids(uint32_t facteur)
{
    // 128 is the neutral factor: 100 with factor 64 gives 50, and 200 with factor 192 gives 300,
    // clamped to 255. The division rounds down, so a series of factors can lose a little at each
    // step.
    monPoids = Sature(monPoids * facteur / 128u);
}

// The node only points to its word, children and set; destroying it releases none of them.
SArbre::~SArbre() = default;

// ---------------------------------------------------------------------------
// Builders

bool SArbre::TesteCombinaisonReconnue(SArbre* tete, SArbre* dependant, const RegleBinaire* regle, bool* secondaire)
{
    *secondaire = false;
    // The head's word and the rule's function are tested first, and only then is the dependant
    // asked. `secondaire` has been set to false before the first return, so the caller can read it
    // whatever the answer.
    if (tete->monNoyau == nullptr || tete->monNoyau->DonneOctetLexie0() == 0) return false;
    if (!EstFonctionCombinable(regle->fonction)) return false;
    return dependant->EstCombinaisonValide(tete, regle, secondaire);
}

// Runs on the dependant, with the head as parameter: EstCombinaisonValide is the step between the
// two. Here the dependant's word must carry its own lexeme byte before the pair of words is
// compared.
bool SArbre::VerifieCombinaison(SArbre* tete, const RegleBinaire* regle, bool* secondaire)
{
    *secondaire = false;
    if (monNoyau == nullptr || monNoyau->DonneOctetLexie1() == 0) return false;
    return VerifieCombinaisonMots(tete, this, regle, secondaire);
}

SArbre* SArbre::CombineSelonRegle(SArbre* d, const RegleBinaire* regle, Tas* tas, bool* reconnue, uint8_t sorte,
                                  uint8_t octet)
{
    if (reconnue != nullptr) *reconnue = false;
    // Function 3 builds a coordination, which has its own builder. It leaves before the limit on
    // children and the combination test below, and `reconnue` stays false for it.
    if (regle->fonction == 3) return Coordonnant::Construit(this, d, regle, tas);
    // Both counts are tested because DonneNoeudDesFils can name another node than this one. Null
    // tells the caller that there was no room and that nothing was built.
    if (DonneNoeudDesFils()->monNbFils >= kMaxFils || monNbFils >= kMaxFils) return nullptr;
    bool secondaire = false;
    const bool teste = TesteCombinaisonReconnue(this, d, regle, &secondaire);
    // This has to be written before the constructor runs, since the constructor reads the byte to
    // decide whether the new entry carries the mark flag.
    if (teste) DonneCandidatCourant()->octetMarqueEntree = 1;
    if (reconnue != nullptr) *reconnue = teste;
    auto* n = new (tas) SArbre(this, d, regle->fonction, sorte, false, teste, secondaire, false, tas);
    n->FinitCombinaison(this, d, regle, tas, octet);
    return n;
}

void SArbre::FinitCombinaison(SArbre* tete, SArbre* dependant, const RegleBinaire* regle, Tas* tas, uint8_t octet)
{
    // The set is shared with the head at first. ComposeMarques later compares the two pointers to
    // learn whether this node already owns a copy, so this assignment must come before the call.
    mesCoocs = tete->mesCoocs;
    ComposeMarques(tete, dependant, regle->fonction, regle->marquesRequises, regle->marquesAjoutees, tas, octet);
    // A factor of 0 in the rule means that the rule gives no factor; applying it would bring the
    // weight down to 0.
    if (regle->facteurPoids != 0) AppliqueFacteurPoids(regle->facteurPoids);
}

// Same finish as CombineSelonRegle, but without a combination test, a coordination branch or a
// choice of kind: the dependant widens the span and its side follows from the positions.
SArbre* SArbre::AttacheSelonRegle(SArbre* d, const RegleBinaire* regle, Tas* tas, uint8_t octet)
{
    if (monNbFils >= kMaxFils) return nullptr;
    auto* n = new (tas) SArbre(this, d, regle->fonction, 0, false, false, false, false, tas);
    n->FinitCombinaison(this, d, regle, tas, octet);
    return n;
}

SArbre* SArbre::AttacheAvecFonction(SArbre* d, uint16_t f, Tas* tas)
{
    if (monNbFils >= kMaxFils) return nullptr;
    CandidatArbre* cand = DonneCandidatCourant();
    // The constructor reads the candidate, so it is reset first to keep the settings of an earlier
    // rule out of this entry. The category is then given explicitly, and the marks below are
    // copied from the head rather than composed.
    cand->Reinitialise();
    cand->categorie = DonneCategorie();
    auto* n = new (tas) SArbre(this, d, f, 0, false, false, false, false, tas);
    n->mesCoocs = mesCoocs;
    n->mesMarques = mesMarques;
    n->mesMarquesEtat = mesMarquesEtat;
    return n;
}

SArbre* SArbre::AttacheSansEtendre(SArbre* d, uint16_t f, Tas* tas)
{
    return AttacheSansEtendreSiPlace(d, f, tas);
}

SArbre* SArbre::AttacheSansEtendreSiPlace(SArbre* d, uint16_t f, Tas* tas)
{
    if (monNbFils >= kMaxFils) return nullptr;
    // Kind 3 keeps the head's span and category. The candidate is not reset here, so its current
    // flags, factor and marks still apply to the new node.
    auto* n = new (tas) SArbre(this, d, f, 3, false, false, false, false, tas);
    n->mesCoocs = mesCoocs;
    n->ComposeMarques(this, d, f, 0, 0, tas, 0);
    return n;
}

void SArbre::ComposeMarques(SArbre* h, SArbre* d, uint16_t f, uint64_t requises, uint64_t ajoutees, Tas* tas,
                            uint8_t /*octet*/)
{
    // Both preparations run before the candidate's masks are read below. In the sums that follow,
    // removal comes last: a bit that the head, the rule or the dependant brings is still cleared
    // when the candidate asks for its removal.
    PrepareMarquesSelonNoyau(h, d, f);
    PrepareMarquesSelonDependant(d, h, f);
    const CandidatArbre* cand = DonneCandidatCourant();
    mesMarques =
        (h->mesMarques | cand->marquesAAjouter | requises | d->DonneMarquesTransmises()) & ~cand->marquesARetirer;
    mesMarquesEtat = (h->mesMarquesEtat | cand->marquesEtatAAjouter | ajoutees | d->DonneMarquesEtatTransmises()) &
                     ~cand->marquesEtatARetirer;
    // Added after the candidate's removal mask, so that mask does not clear it. It needs a
    // coordination of kind 1 that starts after the head's start and has category 511.
    if (d->EstCoordinationDeSorte1() && d->DonneDebut() > h->DonneDebut() && d->DonneCategorie() == 511)
        mesMarques |= kMarqueCoordinationSorte1;
    // The cooccurrence set of a verb or lone participle reacts to marks it has just gained. Only
    // the new bits are passed on: head marks 0x40 and composed marks 0x60 give 0x20. When nothing
    // is new, the adjustment is not called at all.
    if (EstVerbe() || EstParticipePasseSeul()) {
        const uint64_t nouvelles = mesMarques & ~h->mesMarques;
        const uint64_t nouvellesEtat = mesMarquesEtat & ~h->mesMarquesEtat;
        if (nouvelles != 0 || nouvellesEtat != 0)
            AjusteCoocsSelonMarques(this, nouvelles, nouvellesEtat, mesCoocs != h->mesCoocs, tas,
                                    d->DonneDebut() < h->DonneDebut());
        // The auxiliary is noted after the adjustment above. The comparison of set pointers is
        // made again because the set may have changed hands in the meantime.
        if (f == 47) NoteAuxiliaire(d, mesCoocs != h->mesCoocs, tas);
    }
    // Marks that contradict each other do not remove the node but leave it almost no weight: 128
    // becomes 6.
    if (SontMarquesIncompatibles(mesMarques, mesMarques)) monPoids = static_cast<uint8_t>(monPoids * 3u / 64u);
}

void SArbre::ComposeMarquesSansRegle(SArbre* tete, SArbre* dependant, uint16_t fonction, Tas* tas)
{
    mesCoocs = tete->mesCoocs;
    ComposeMarques(tete, dependant, fonction, 0, 0, tas, 0);
}

uint64_t SArbre::DonneMarquesTransmises()
{
    // Marks go up to the head through three filters: the fixed mask, the candidate's block, then
    // what the node holds back. That last question is asked only while a bit is still left.
    uint64_t m = mesMarques & 0x5000F0A80ULL & ~DonneCandidatCourant()->blocageTransmission;
    if (m != 0) m &= ~DonneMarquesRetenues();
    return m;
}

uint64_t SArbre::DonneMarquesEtatTransmises()
{
    // State marks go through the fixed mask and the candidate's block only; there is no step for
    // marks held back as there is for the ordinary ones.
    return mesMarquesEtat & 0xC000280ULL & ~DonneCandidatCourant()->blocageTransmissionEtat;
}

uint64_t SArbre::DonneMarquesRetenues()
{
    return DonneMarquesRetenuesNoeud(this);
}

void SArbre::InitialiseCoocs()
{
    InitialiseCoocsFeuille(this);
}

void SArbre::NoteAuxiliaire(SArbre* auxiliaire, bool copie, Tas* tas)
{
    // Mark 0x20 passes from the auxiliary to the compound form, and DonneModes then answers the
    // imperative (8) for the whole form.
    if (auxiliaire->mesMarques & 0x20) mesMarques |= 0x20;
    NoteAuxiliaireCoocs(this, auxiliaire, copie, tas);
}

// The set may be shared by many nodes, since builders copy the pointer. Call this before writing
// to it, as AjouteFilsEnTete does; a node without a set is left as it is.
void SArbre::PrivatiseCoocs(Tas* tas)
{
    if (mesCoocs != nullptr) mesCoocs = mesCoocs->Duplique(tas);
}

SArbre* SArbre::Duplique(Tas* tas)
{
    return new (tas) SArbre(*this, tas);
}

SArbre* SArbre::DupliqueEnFeuille(Tas* tas, bool sansLien)
{
    auto* n = new (tas) SArbre(*this, tas);
    // The children copied by the constructor are dropped here. The number and turn that this call
    // brings over from the source are then cleared, so the leaf starts with neither.
    n->DevientFeuilleDe(this);
    n->monNumero = 0;
    n->monTour = 0;
    if (monNoyau != nullptr) {
        // The leaf gets its own word so that its analysis link can be cleared without touching the
        // source. If no copy is made, the leaf goes on sharing the source's word and the link is
        // left alone.
        Mot* copie = monNoyau->CopieDans(false, tas, nullptr, false, false);
        if (copie != nullptr) {
            if (sansLien) copie->MetsLienAnalyse(nullptr);
            n->monNoyau = copie;
        }
    }
    return n;
}

SArbre* SArbre::CopieDetachee(Tas* tas)
{
    if (tas == nullptr) return nullptr;
    Mot* mot = nullptr;
    // The word is copied before the node, so a failed copy returns null without building a node.
    // DupliqueEnFeuille, by contrast, falls back on the shared word.
    if (monNoyau != nullptr && (mot = monNoyau->CopieDetachee(tas)) == nullptr) return nullptr;
    auto* n = new (tas) SArbre(*this, tas);
    n->DevientFeuilleDe(this);
    n->monNoyau = mot;
    // The detached leaf also gives up the list of permitted partners, which DevientFeuilleDe has
    // just copied from the source.
    n->mesPartenairesPermis = nullptr;
    n->monNumero = 0;
    n->monTour = 0;
    return n;
}

// Turns this node into a childless stand for `autre`: same word, span, marks and weight, but no
// cooccurrence set and category 511. Number and turn are copied too, and callers that want a new
// identity clear them afterwards.
void SArbre::DevientFeuilleDe(const SArbre* autre)
{
    monNoyau = autre->monNoyau;
    mesCoocs = nullptr;
    mesPartenairesPermis = autre->mesPartenairesPermis;
    mesMarques = autre->mesMarques;
    mesMarquesEtat = autre->mesMarquesEtat;
    // The packed field brings the span along with the category, so the category has to be replaced
    // after it. The two form bits go because the children that gave rise to them are dropped.
    monPaquet = autre->monPaquet & ~(kDeterminant | kComposee);
    MetsCategorie(511);
    monNumero = autre->monNumero;
    maCategorieAnterieure = autre->maCategorieAnterieure;
    monPoids = autre->monPoids;
    monTour = autre->monTour;
    mesFils = nullptr;
    monNbFils = 0;
}

SArbre* SArbre::DupliqueSurEtendue(Tas* tas, void* lien, SArbre* autre)
{
    // The array that the copy constructor makes is put aside just below for the original one. Both
    // nodes then read the same entries, and a flag written through one of them shows in the other.
    auto* n = new (tas) SArbre(*this, tas);
    // Children shared.
    n->mesFils = mesFils;
    n->MetsEtendue(autre->DonneDebut(), autre->DonneFin());
    // The head word is moved together with the span, onto the place of the other node's head word,
    // so that tests comparing the two stay coherent. The position is set on a copy because the
    // original word still belongs to this node.
    if (monNoyau != nullptr) {
        Mot* copie = monNoyau->CopieDans(false, tas, nullptr, false, false);
        if (copie != nullptr) {
            copie->MetsLienAnalyse(lien);
            copie->MetsDebut(autre->DonneDebutNoyau());
            copie->MetsFin(autre->DonneFinNoyau());
            n->monNoyau = copie;
        }
    }
    return n;
}

SArbre* SArbre::DupliqueAvecCategorie(Tas* tas, uint16_t categorie, uint8_t facteur)
{
    SArbre* n = Duplique(tas);
    n->MetsCategorie(categorie);
    // A factor of 128 leaves the weight unchanged. The copy shares the cooccurrence set and the
    // children with this node.
    n->AppliqueFacteurPoids(facteur);
    if (categorie == 276) n->mesMarques |= kMarqueCategorie276;
    return n;
}

// Changes this node in place: other nodes built on the same word keep the original. The copy is
// attached to that original before it takes its place, and a failed copy leaves the node as it
// was.
void SArbre::RemplaceNoyauParCopie(Tas* tas)
{
    if (monNoyau == nullptr) return;
    Mot* copie = monNoyau->CopieDans(false, tas, nullptr, false, false);
    if (copie == nullptr) return;
    copie->AttacheA(monNoyau);
    monNoyau = copie;
}

// The set is taken over by pointer, so both nodes use the same one until one of them calls
// PrivatiseCoocs. Weight, category and children are not touched.
void SArbre::CopieCoocsEtMarques(const SArbre* source)
{
    mesCoocs = source->mesCoocs;
    mesMarques = source->mesMarques;
    mesMarquesEtat = source->mesMarquesEtat;
}

bool SArbre::AjouteFilsEnTete(SArbre* fils, uint16_t fonction, Tas* tas, uint8_t sorte, uint16_t valeur)
{
    if (monNbFils >= kMaxFils) return false;
    // A new array is filled instead of writing into the present one, which another node may share
    // (see DupliqueSurEtendue). The span, category and weight of the node stay as they are, which
    // is why the entry carries kSansEtendue.
    auto* tableau = static_cast<typFils*>(tas->Alloue(sizeof(typFils) * (monNbFils + 1)));
    if (monNbFils) std::memcpy(tableau + 1, mesFils, sizeof(typFils) * monNbFils);
    uint16_t drapeaux = typFils::kSansEtendue;
    // Kinds other than 1 and 2 give an entry without a side, which the left and right scans do not
    // return.
    if (sorte == 1) drapeaux |= typFils::kGauche;
    if (sorte == 2) drapeaux |= typFils::kDroite;
    if (DonneCandidatCourant()->octetMarqueEntree) drapeaux |= typFils::kMarque;
    tableau[0] = typFils{fonction, drapeaux, fils};
    mesFils = tableau;
    ++monNbFils;
    // The set may be shared with other nodes: this node takes its own copy
    // before it is told.
    if (mesCoocs != nullptr) {
        PrivatiseCoocs(tas);
        // Only a node that has a set is told that the relation `valeur` is filled. The entry is
        // already in place at this point.
        mesCoocs->RelationRemplie(valeur);
    }
    return true;
}

// Swaps a child and carries the change of weight over to the node. It answers false, with nothing
// changed, when `ancien` is not a child or when the entries belong to another node.
bool SArbre::RemplaceFils(const SArbre* ancien, SArbre* nouveau)
{
    const int i = IndiceFils(ancien);
    if (i < 0) return false;
    // Only this node's own array is changed (a fresh copy).
    if (DonneNoeudDesFils() != this) return false;
    mesFils[i].monFils = nouveau;
    // Multiplying by the new weight and then dividing by the old one undoes the earlier factor: a
    // node of weight 64 whose child goes from 64 to 96 becomes 48, then 96. Each step rounds down
    // and is clamped at 255, so the result can differ slightly from a fresh build.
    AppliqueFacteurPoids(nouveau->monPoids);
    // A child of weight 0 gave nothing to divide back.
    if (ancien->monPoids != 0) monPoids = Sature(monPoids * 128u / ancien->monPoids);
    return true;
}

// ---------------------------------------------------------------------------
// Family 2: predicates on the node itself

bool SArbre::Satisfait(PredicatNoeud p)
{
    // These tests ask the node alone; no child is visited. The walks further down call them on
    // each child in turn and pass the child's function as the code where the predicate wants one.
    return p(this);
}
bool SArbre::SatisfaitCode(PredicatCode p, uint16_t code)
{
    return p(this, code);
}
bool SArbre::SatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    return p(this, v);
}
bool SArbre::SatisfaitAvecCode(PredicatAvecCode p, ValeurArbre v, uint16_t code)
{
    return p(this, v, code);
}
bool SArbre::SatisfaitAvecBis(PredicatAvec p, ValeurArbre v)
{
    // Does the same as SatisfaitAvec on this node. The separate name serves the walks of the Bis
    // family, which call this one at one level and their own recursion below.
    return p(this, v);
}
bool SArbre::SatisfaitAvecCodeBis(PredicatAvecCode p, ValeurArbre v, uint16_t code)
{
    return p(this, v, code);
}
bool SArbre::SatisfaitAvecCodeEtNombre(PredicatAvecCodeEtNombre p, ValeurArbre v, uint16_t code, int32_t nombre)
{
    return p(this, v, code, nombre);
}
bool SArbre::NoeudSatisfait(PredicatNoeud p)
{
    return p(this);
}
bool SArbre::NoeudSatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    return p(this, v);
}
uint8_t SArbre::NoeudApplique(FonctionNoeudApplique f, uint8_t octet, ValeurArbre a, ValeurArbre b, ValeurArbre c)
{
    return static_cast<uint8_t>(f(this, octet, a, b, c));
}
ValeurArbre SArbre::Applique(FonctionApplique f, ValeurArbre a, ValeurArbre b, ValeurArbre c, ValeurArbre d)
{
    return f(this, a, b, c, d);
}

// ---------------------------------------------------------------------------
// Family 3: marks

bool SArbre::AMarqueCoordination(uint64_t m)
{
    // One common bit is enough here and in the five tests that follow, so a mask of several marks
    // asks whether at least one is present. A mask of 0 answers false.
    return (mesMarques & m) != 0;
}
bool SArbre::AMarqueAuDebut(uint64_t m)
{
    return (mesMarques & m) != 0;
}
bool SArbre::AMarquePropre(uint64_t m)
{
    return (mesMarques & m) != 0;
}
bool SArbre::AMarqueEtatCoordination(uint64_t m)
{
    return (mesMarquesEtat & m) != 0;
}
bool SArbre::AMarqueEtatUnElement(uint64_t m)
{
    return (mesMarquesEtat & m) != 0;
}
bool SArbre::AMarqueEtatPropre(uint64_t m)
{
    return (mesMarquesEtat & m) != 0;
}
bool SArbre::EstCompatibleAvecMarques(uint64_t m)
{
    return !SontMarquesIncompatibles(mesMarques, m);
}

bool SArbre::TransmetMarquesSiCompatible(const SArbre* autre)
{
    // The marks go to the current candidate, not to either node, and reach the result when
    // ComposeMarques reads the candidate. The answer is true even when the marks were incompatible
    // and nothing was passed on.
    if (EstCompatibleAvecMarques(autre->mesMarques)) {
        CandidatArbre* cand = DonneCandidatCourant();
        cand->marquesAAjouter |= mesMarques;
        cand->marquesEtatAAjouter |= mesMarquesEtat;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Family 4: what only a coordination answers differently

SArbre* SArbre::DonnePremierElement()
{
    // A plain node behaves as a series of one element: it is its own first element, it holds its
    // own children, it is both first and last, and it belongs to no kind of coordination.
    return this;
}
SArbre* SArbre::DonneNoeudDesFils()
{
    return this;
}
bool SArbre::EstDernierElement()
{
    return true;
}
bool SArbre::EstPremierElement()
{
    return true;
}
bool SArbre::ADrapeauCoordination6()
{
    return false;
}
bool SArbre::ADrapeauCoordination5()
{
    return false;
}
bool SArbre::EstCoordinationDeSorte1()
{
    return false;
}
bool SArbre::EstCoordinationDeSorte2()
{
    return false;
}
bool SArbre::EstCoordinationDeSorte4()
{
    return false;
}
bool SArbre::EstCoordinationDeSorte8()
{
    return false;
}
bool SArbre::EstCoordinationDeSorte16()
{
    return false;
}
bool SArbre::EstCoordinationDeSorte64()
{
    return false;
}
bool SArbre::EstCoordinationDeSorte128()
{
    return false;
}
bool SArbre::EstCoordinationDeSorte256()
{
    return false;
}
bool SArbre::EstCoordinationDeSorte512()
{
    return false;
}
bool SArbre::EstCoordinationDeSorte1024()
{
    return false;
}
bool SArbre::EstCoordinationPartagee()
{
    return false;
}

// ---------------------------------------------------------------------------
// Family 5: forwarding to the head word

uint16_t SArbre::ImposePersonne(uint8_t p)
{
    // The methods of this family read the head word without testing it, so they may only be called
    // on a node that has one. DonneReferent, MetsReferent and NoyauATroisiemeMarque0 are the ones
    // here that accept a node without a word.
    return monNoyau->ImposePersonne(p);
}
uint16_t SArbre::ImposeMode(uint16_t m)
{
    return monNoyau->ImposeMode(static_cast<uint8_t>(m));
}
uint16_t SArbre::ImposeTemps(uint8_t t)
{
    return monNoyau->ImposeTemps(t);
}
uint16_t SArbre::ImposeGenre(uint16_t g)
{
    return monNoyau->ImposeGenre(g);
}
uint16_t SArbre::ImposeNombre(uint16_t n)
{
    return monNoyau->ImposeNombre(n);
}
uint16_t SArbre::ImposeGenreOctet(uint8_t g)
{
    const uint16_t r = monNoyau->ImposeGenreOctet(g);
    // In a compound form the auxiliary's word takes the same gender, so that the two stay in
    // agreement. The result returned is still the head word's; ImposeNombreOctet works the same
    // way for the number.
    if (EstFormeComposee())
        if (SArbre* aux = DonneAuxiliaire()) aux->monNoyau->ImposeGenreOctet(g);
    return r;
}
uint16_t SArbre::ImposeNombreOctet(uint8_t n)
{
    const uint16_t r = monNoyau->ImposeNombreOctet(n);
    if (EstFormeComposee())
        if (SArbre* aux = DonneAuxiliaire()) aux->monNoyau->ImposeNombreOctet(n);
    return r;
}
void SArbre::MetsIndicateur128()
{
    monNoyau->MetsIndicateur128();
}
void SArbre::MetsIndicateur64()
{
    monNoyau->MetsIndicateur64();
}
void SArbre::MetsIndicateur32()
{
    monNoyau->MetsIndicateur32();
}
bool SArbre::AIndicateurs(uint64_t m)
{
    return monNoyau->AIndicateurs(m);
}
bool SArbre::AIndicateursB(uint64_t m)
{
    return monNoyau->AIndicateurs(m);
}
bool SArbre::AIndicateursC(uint64_t m)
{
    return monNoyau->AIndicateurs(m);
}
bool SArbre::AIndicateur34()
{
    return monNoyau->AIndicateurs(0x400000000ULL);
}
bool SArbre::AIndicateur35()
{
    return monNoyau->AIndicateurs(0x800000000ULL);
}
bool SArbre::AIndicateur36()
{
    return monNoyau->AIndicateurs(0x1000000000ULL);
}
bool SArbre::EstHorsAnalyse()
{
    // One of the indicators 33 to 36 (one test of the four bits: the rule
    // walks ask it of every node).
    return monNoyau->AIndicateurs33A36();
}
void SArbre::MetsIndicateurs(uint64_t m, bool v)
{
    monNoyau->MetsIndicateurs(m, v);
}
uint8_t SArbre::DonneOctetLexie2()
{
    return monNoyau->DonneOctetLexie2();
}
int32_t SArbre::DonneValeurTraitEntierB(uint16_t t)
{
    return monNoyau->DonneValeurTraitEntierB(t);
}
int32_t SArbre::DonneValeurTraitEntierA(uint16_t t)
{
    return monNoyau->DonneValeurTraitEntierA(t);
}
uint8_t SArbre::DonneCasse()
{
    return monNoyau->DonneCasse();
}
char* SArbre::DonneFormeCanonique(char* tampon)
{
    return monNoyau->DonneFormeCanonique(0, tampon);
}
uint16_t SArbre::DonneDebutNoyau()
{
    return static_cast<uint16_t>(monNoyau->DonneDebut());
}
uint16_t SArbre::DonneFinNoyau()
{
    return static_cast<uint16_t>(monNoyau->DonneFin());
}
uint16_t SArbre::DonneDebutMotNoyau()
{
    return DonneDebutNoyau();
}
uint16_t SArbre::DonneFinMotNoyau()
{
    return DonneFinNoyau();
}
const char* SArbre::DonneForme()
{
    return monNoyau->DonneForme();
}
int32_t SArbre::DonneLongueurMot()
{
    return monNoyau->DonneLongueur();
}
uint8_t SArbre::DonneEcart()
{
    return monNoyau->DonneEcart();
}
bool SArbre::DonneObjetAssocie(void** objet)
{
    return monNoyau->DonneObjetAssocie(objet);
}
void SArbre::MetsObjetAssocie(void* objet)
{
    monNoyau->MetsDonneeAnalyse(objet);
}
bool SArbre::AMotAssocie()
{
    return monNoyau->DonneMotAssocie() != nullptr;
}
bool SArbre::EstMotModifie()
{
    // A modified word that carries indicator 0x40000 is not reported as modified.
    return monNoyau->EstModifie() && !monNoyau->AIndicateurs(0x40000);
}
void SArbre::MetsEtatBit2SiVerbe(bool v)
{
    if (monNoyau->EstVerbe()) monNoyau->MetsEtatBit2(v);
}
bool SArbre::PorteGenre()
{
    return monNoyau->PorteGenre();
}
bool SArbre::PorteNombre()
{
    return monNoyau->PorteNombre();
}
bool SArbre::PortePersonne()
{
    return monNoyau->PortePersonne();
}
bool SArbre::EstMorphoVariable()
{
    return monNoyau->EstMorphoVariable();
}
const char* SArbre::DonneFormeLexie()
{
    return monNoyau->DonneFormeLexie();
}
bool SArbre::EstGenreVariable()
{
    return monNoyau->EstGenreVariable();
}
bool SArbre::EstNombreVariable()
{
    return monNoyau->EstNombreVariable();
}
bool SArbre::AdmetPersonne(uint8_t personne, uint8_t nombre)
{
    return monNoyau->AdmetPersonneNombre(personne, nombre);
}
bool SArbre::ATraitSemantique(uint16_t t)
{
    return monNoyau->ATraitSemantique(t);
}
bool SArbre::ATrait(uint16_t t)
{
    return monNoyau->ATrait(t);
}
uint16_t SArbre::DonneCategorieLexie()
{
    return monNoyau->DonneCategorieLexie();
}
bool SArbre::FormeCommenceParVoyelle()
{
    return monNoyau->FormeCouranteCommenceParMajuscule();
}
bool SArbre::AEtatBit0()
{
    return monNoyau->AEtatBit0();
}
bool SArbre::AEtatBit1()
{
    return monNoyau->AEtatBit1();
}
bool SArbre::AEtatBit2()
{
    return monNoyau->AEtatBit2();
}
bool SArbre::AEtatBit4()
{
    return monNoyau->AEtatBit4();
}
bool SArbre::AEtatInitialBit4()
{
    return monNoyau->AEtatInitialBit4();
}
bool SArbre::ADrapeauAnalyse1()
{
    return monNoyau->ADrapeauAnalyse1();
}
bool SArbre::ADrapeauAnalyse2()
{
    return monNoyau->ADrapeauAnalyse2();
}
bool SArbre::ADrapeauAnalyse5()
{
    return monNoyau->ADrapeauAnalyse5();
}
bool SArbre::ADrapeauMorpho0()
{
    return monNoyau->ADrapeauMorpho0();
}
bool SArbre::AVariante64()
{
    return monNoyau->AVariante64();
}
bool SArbre::AVariante4096()
{
    return monNoyau->AVariante4096();
}
bool SArbre::AMajusculeInitiale()
{
    return monNoyau->AMajusculeInitiale();
}
uint16_t SArbre::DonneGenreCourant()
{
    return monNoyau->DonneGenreCourant();
}
uint16_t SArbre::DonneGenreInitial()
{
    return monNoyau->DonneGenreInitial();
}
uint8_t SArbre::DonneGenreFige()
{
    return monNoyau->DonneGenreFige();
}
uint16_t SArbre::DonneNombreCourant()
{
    return monNoyau->DonneNombreCourant();
}
uint16_t SArbre::DonneNombreInitial()
{
    return monNoyau->DonneNombreInitial();
}
uint8_t SArbre::DonneNombreFige()
{
    return monNoyau->DonneNombreFige();
}
uint16_t SArbre::DonneModesCourants()
{
    return monNoyau->DonneModesCourants();
}
uint16_t SArbre::DonnePersonnesCourantes()
{
    return monNoyau->DonnePersonnesCourantes();
}
uint16_t SArbre::DonneTempsCourants()
{
    return monNoyau->DonneTempsCourants();
}
int32_t SArbre::DonneNoLexie()
{
    return monNoyau->DonneNoLexie();
}
int32_t SArbre::CompteDetections(bool gravesSeules)
{
    return monNoyau->CompteDetections(gravesSeules);
}
void SArbre::SignaleDetectionListe0(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                    int32_t categorie, uint16_t drapeaux, uint8_t extra)
{
    // The four variants differ only in the list number they pass: 0 here, 1 for the plain
    // SignaleDetection, and 2 or 3 for the names ending in those digits.
    monNoyau->SignaleDetection(type, gravite, numero, contexte, categorie, 0, drapeaux, extra);
}
void SArbre::SignaleDetection(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte, int32_t categorie,
                              uint16_t drapeaux, uint8_t extra)
{
    monNoyau->SignaleDetection(type, gravite, numero, contexte, categorie, 1, drapeaux, extra);
}
void SArbre::SignaleDetectionListe3(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                    int32_t categorie, uint16_t drapeaux, uint8_t extra)
{
    monNoyau->SignaleDetection(type, gravite, numero, contexte, categorie, 3, drapeaux, extra);
}
void SArbre::SignaleDetectionListe2(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                    int32_t categorie, uint16_t drapeaux, uint8_t extra)
{
    monNoyau->SignaleDetection(type, gravite, numero, contexte, categorie, 2, drapeaux, extra);
}

// Node masks: with mark bit 36, gender and number are 0 unless the head word
// carries one.
uint16_t SArbre::DonneGenre()
{
    if ((mesMarques & kMarqueCategorie276) && !monNoyau->PorteGenre()) return 0;
    return monNoyau->DonneGenre();
}
uint8_t SArbre::DonneGenreOctet(bool /*sansFocus*/)
{
    if ((mesMarques & kMarqueCategorie276) && !monNoyau->PorteGenre()) return 0;
    return monNoyau->DonneGenreOctet();
}
// Known lexeme 506 or 356 answers its agreement number; a compound form
// its auxiliary's number.
uint16_t SArbre::DonneNombre()
{
    if (monNoyau->EstLexie(lexie::cent) || monNoyau->EstLexie(lexie::vingt)) return monNoyau->DonneNombreOctet();
    // When no auxiliary stands among the left children, the search gives null and the answer falls
    // through to the head word's own number.
    if (EstFormeComposee())
        if (SArbre* aux = DonneAuxiliaire()) return aux->monNoyau->DonneNombre();
    if ((mesMarques & kMarqueCategorie276) && !monNoyau->PorteNombre()) return 0;
    return monNoyau->DonneNombre();
}
// The agreement number (DonneNombreAccord): a compound form of any category
// but 276 takes its auxiliary's.
uint8_t SArbre::DonneNombreOctet(bool /*sansFocus*/)
{
    if (EstFormeComposee() && DonneCategorie() != 276)
        if (SArbre* aux = DonneAuxiliaire()) return aux->monNoyau->DonneNombreOctet();
    if ((mesMarques & kMarqueCategorie276) && !monNoyau->PorteNombre()) return 0;
    return monNoyau->DonneNombreOctet();
}
// Moods of the node: the verb's, read as an imperative with mark 0x20, and
// without the imperative (and infinitive) that a subject or mark 0x40 rule
// out.
uint16_t SArbre::DonneModes()
{
    const uint16_t m = DonneModesVerbe();
    // The mark turns the answer into the imperative whatever moods the verb has. A participle on
    // its own is left out, since only the auxiliary gives a participle a mood.
    if ((mesMarques & 0x20) && (monNoyau->DonneCategorie() != 205 || EstFormeComposee())) return 8;
    if ((m & (8 | 16)) == 0) return m;
    // The cheap flag is read before the children are searched, and both must hold. A subject
    // clears both bits, so moods 9 (1 with 8) become 1.
    if (ADrapeauCoocs(1) && DonneFilsDeFonction(fonction::sujet) != nullptr) return m & ~uint16_t{8 | 16};
    // Mark 0x40 clears the imperative but keeps the infinitive: 25 (1, 8 and 16) becomes 17.
    if (mesMarques & 0x40) return m & ~uint16_t{8};
    return m;
}
// Persons: 4 for node category 276, a compound form its auxiliary's; with
// mark bit 36, none unless the head word carries persons.
uint16_t SArbre::DonnePersonnes()
{
    if (DonneCategorie() == 276) return 4;
    if (EstFormeComposee())
        if (SArbre* aux = DonneAuxiliaire()) return aux->monNoyau->DonnePersonnes();
    if ((mesMarques & kMarqueCategorie276) && !monNoyau->PortePersonne()) return 0;
    return monNoyau->DonnePersonnes();
}

bool SArbre::EstVerbe()
{
    // A participle (205) with an auxiliary counts as a verb through the second test.
    // EstParticipePasseSeul takes the other case, so a node on a 205 word answers true to exactly
    // one of the two.
    return monNoyau->DonneCategorie() == 151 || EstFormeComposee();
}

SArbre* SArbre::DonneReferent() const
{
    return monNoyau != nullptr ? monNoyau->DonneReferent() : nullptr;
}

bool SArbre::NoyauATroisiemeMarque0() const
{
    return monNoyau != nullptr && monNoyau->ADrapeauMorpho0();
}

void SArbre::MetsReferent(SArbre* referent)
{
    if (monNoyau != nullptr) monNoyau->MetsReferent(referent);
}

bool SArbre::EstParticipePasseSeul()
{
    return monNoyau->DonneCategorie() == 205 && !EstFormeComposee();
}

SArbre* SArbre::DonneAuxiliaire()
{
    int n;
    const typFils* f = Entrees(&n);
    // Only the leading left entries are looked at, from the left edge inwards. Callers must expect
    // null even when the node is a compound form.
    for (int i = 0, fin = FinGauches(f, n); i < fin; ++i)
        if (f[i].maFonction == fonction::auxiliaire) return f[i].monFils;
    return nullptr;
}

SArbre* SArbre::DonneNoeudVerbal()
{
    const uint16_t c = monNoyau->DonneCategorie();
    // These words carry the verb themselves. For another head, such as a participle of category
    // 205, the verb is the auxiliary, and null means that there is none.
    if (c == 151 || c == 206 || c == 208) return this;
    return DonneAuxiliaire();
}

// ---------------------------------------------------------------------------
// Families 6-9

void SArbre::SauveEtatArbre(Tas* tas, bool accord)
{
    // The marks are stored in the head word, not in the node, so RestaureEtatArbre must later run
    // on a tree that still uses the same words.
    monNoyau->MetsMarquesSauvees(mesMarques, mesMarquesEtat);
    // With `accord`, the set is replaced by an SCoocsAccord built on it, so the work that follows
    // goes to the replacement. RestaureEtatArbre returns to the source through DonneSCoocsSource.
    if (accord && mesCoocs != nullptr) mesCoocs = new (tas) SCoocsAccord(*mesCoocs, tas);
    int n;
    const typFils* f = Entrees(&n);
    // Children that keep the span are left out, since they stand elsewhere in the tree. Saving and
    // restoring must skip the same entries, or a node would get back marks that were never saved
    // for it.
    for (int i = 0; i < n; ++i)
        if (!f[i].A(typFils::kSansEtendue)) f[i].monFils->SauveEtatArbre(tas, accord);
}

void SArbre::RestaureEtatArbre()
{
    monNoyau->RetablisEtatInitial();
    // Reads back what SauveEtatArbre stored, so it makes sense only after that call. Weight,
    // children and span are not saved and stay as the work in between left them.
    mesMarques = monNoyau->DonneMarquesSauvees();
    mesMarquesEtat = monNoyau->DonneMarquesEtatSauvees();
    if (mesCoocs != nullptr) mesCoocs = const_cast<SCoocs*>(mesCoocs->DonneSCoocsSource());
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i)
        if (!f[i].A(typFils::kSansEtendue)) f[i].monFils->RestaureEtatArbre();
}

bool SArbre::EstMemeNoeudQue(SArbre* autre)
{
    constexpr uint64_t kIgnorees = kMarqueRefuse | kMarqueCategorie276;
    if (autre == this) return true;
    // The cheapest tests come first. The packed field compares category, span and form bits in one
    // go, and the words must be the same object, not merely the same form.
    if (monPaquet != autre->monPaquet || monNbFils != autre->monNbFils || monNoyau != autre->monNoyau) return false;
    // The two excluded marks may differ between nodes that count as the same. The weight is not
    // compared anywhere in this method, so two such nodes can also differ in weight.
    if ((mesMarques & ~kIgnorees) != (autre->mesMarques & ~kIgnorees) || mesMarquesEtat != autre->mesMarquesEtat)
        return false;
    if (!MemesEntreesFils(mesFils, autre->mesFils, monNbFils)) return false;
    // Sharing one set settles the question at once; otherwise the contents of the two sets are
    // compared.
    return mesCoocs == autre->mesCoocs || SCoocs::SontEgaux(mesCoocs, autre->mesCoocs);
}

bool SArbre::MemesFilsQue(SArbre* autre)
{
    int n, m;
    const typFils* a = Entrees(&n);
    const typFils* b = autre->Entrees(&m);
    return n == m && MemesEntreesFils(a, b, n);
}

bool SArbre::VerifieConditionRegle(const RegleBinaire* regle, SArbre* autre)
{
    // This node is the head and `autre` the dependant. The call changes sides so that the
    // dependant runs the condition and hands the head back as first argument.
    return autre->AppelleCondition(regle, this);
}

bool SArbre::AppelleCondition(const RegleBinaire* regle, SArbre* tete)
{
    // A rule without a condition accepts any pair.
    if (regle->condition == nullptr) return true;
    return regle->condition(tete, regle, this);
}

bool SArbre::NoyauAdmisParCombinaisons()
{
    return NoyauAdmisParCombinaisonsAnalyseur(this);
}

// ---------------------------------------------------------------------------
// Children by function

int SArbre::IndiceFils(const SArbre* fils)
{
    // The child is looked up by identity: a copy with equal content is not found and gives -1. The
    // index is valid for the array that Entrees returns, which may belong to another node than
    // this one.
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i)
        if (f[i].monFils == fils) return i;
    return -1;
}

void SArbre::AjouteDrapeauEntree(const SArbre* fils, uint16_t drapeau)
{
    // Writes into this node's own array, not the one Entrees would give, and marks each entry that
    // points to the child if there are several. A node that shares the array sees the flag as
    // well.
    for (int i = 0; i < monNbFils; ++i)
        if (mesFils[i].monFils == fils) mesFils[i].mesDrapeaux |= drapeau;
}

SArbre* SArbre::DonneFilsDeFonctionCoordination(uint16_t fonction)
{
    return FilsDeFonction(this, Cote::Tous, fonction, SansNote);
}

SArbre* SArbre::DonneFilsDeFonctionEtMarques(uint16_t fonction, bool* marque, bool* sansEtendue)
{
    return FilsDeFonction(this, Cote::Tous, fonction, [=](const typFils& e) {
        // Each output is optional and is written only when a child is found; the caller sets the
        // starting values.
        if (marque) *marque = e.A(typFils::kMarque);
        if (sansEtendue) *sansEtendue = e.A(typFils::kSansEtendue);
    });
}

SArbre* SArbre::DonneFilsGaucheDeFonctionCoordination(uint16_t fonction)
{
    return FilsDeFonction(this, Cote::Gauche, fonction, SansNote);
}

SArbre* SArbre::DonneFilsGaucheDeFonctionEtMarques(uint16_t fonction, bool* marque, bool* sansEtendue,
                                                   bool* parCooccurrence)
{
    return FilsDeFonction(this, Cote::Gauche, fonction, [=](const typFils& e) {
        if (marque) *marque = e.A(typFils::kMarque);
        if (sansEtendue) *sansEtendue = e.A(typFils::kSansEtendue);
        if (parCooccurrence) *parCooccurrence = e.A(typFils::kParCooccurrence);
    });
}

SArbre* SArbre::DonneFilsGaucheDeFonctionEtDrapeaux(uint16_t fonction, bool* marque, bool* cooc)
{
    return FilsDeFonction(this, Cote::Gauche, fonction, [=](const typFils& e) {
        if (marque) *marque = e.A(typFils::kMarque);
        if (cooc) *cooc = e.A(typFils::kCooc);
    });
}

SArbre* SArbre::DonneFilsGaucheProcheDeFonction(uint16_t fonction)
{
    int n;
    const typFils* f = Entrees(&n);
    // Goes from the end of the array, so the left child closest to the head wins. With two left
    // children of the same function at indexes 0 and 1, this gives the one at 1 where
    // DonneFilsGaucheDeFonctionCoordination gives the one at 0.
    for (int i = n - 1; i >= 0; --i)
        if (f[i].A(typFils::kGauche) && f[i].maFonction == fonction) return f[i].monFils;
    return nullptr;
}

SArbre* SArbre::DonneFilsDroitDeFonctionCoordination(uint16_t fonction)
{
    // The right scan starts at the end of the array, so among several children of the function the
    // one furthest from the head is returned.
    return FilsDeFonction(this, Cote::Droite, fonction, SansNote);
}

SArbre* SArbre::DonneFilsDroitDeFonctionEtMarques(uint16_t fonction, bool* marque, bool* sansEtendue, bool* cooc,
                                                  bool* parCooccurrence)
{
    return FilsDeFonction(this, Cote::Droite, fonction, [=](const typFils& e) {
        if (marque) *marque = e.A(typFils::kMarque);
        if (sansEtendue) *sansEtendue = e.A(typFils::kSansEtendue);
        if (cooc) *cooc = e.A(typFils::kCooc);
        if (parCooccurrence) *parCooccurrence = e.A(typFils::kParCooccurrence);
    });
}

SArbre* SArbre::DonneFilsDroitDeFonctionMarque(uint16_t fonction)
{
    bool marque = false;
    SArbre* fils = FilsDeFonction(this, Cote::Droite, fonction,
                                  [&](const typFils& e) { marque = e.A(typFils::kMarque | typFils::kCooc); });
    // Only the first child found is judged. If the outermost one fails the flag test, the answer
    // is null, even when another child of the same function nearer the head would pass.
    return marque ? fils : nullptr;
}

SArbre* SArbre::DonneFilsDeFonctionMarque(uint16_t fonction)
{
    bool marque = false;
    SArbre* fils = FilsDeFonction(this, Cote::Tous, fonction,
                                  [&](const typFils& e) { marque = e.A(typFils::kMarque | typFils::kCooc); });
    return marque ? fils : nullptr;
}

SArbre* SArbre::DonneDernierFilsDroitSiFonction(uint16_t fonction)
{
    int n;
    const typFils* f = Entrees(&n);
    // Looks at the very last entry and no other: another right child further out hides the one
    // wanted, ignorable children included.
    if (n > 0 && f[n - 1].A(typFils::kDroite) && f[n - 1].maFonction == fonction) return f[n - 1].monFils;
    return nullptr;
}

SArbre* SArbre::DonneNiemeFilsDeFonction(uint16_t fonction, int* compteur)
{
    // The counter starts at the rank wanted, 1 being the first, and goes down with each match.
    // When the answer is null it holds what remains: rank 3 with two matches leaves 1, so the
    // count can go on in another node. A start of 0 or less finds nothing.
    return PremierFils(this, Cote::Tous,
                       [=](const typFils& e) { return e.maFonction == fonction && --*compteur == 0; });
}

bool SArbre::AFilsDeFonction(uint16_t fonction, typFils* entree)
{
    return FilsDeFonction(this, Cote::Tous, fonction, [=](const typFils& e) {
               // The entry is copied out, so the caller can go on using its function and flags
               // after the array has been replaced.
               if (entree) *entree = e;
           }) != nullptr;
}

bool SArbre::AFilsDeFonctionNonReconnu(uint16_t fonction)
{
    return PremiereEntree(this, Cote::Tous, [=](const typFils& e) {
               // True as soon as one child of the function lacks the combination flag, even if
               // others of the same function have it.
               return e.maFonction == fonction && !e.A(typFils::kCombinaison);
           }) != nullptr;
}

SArbre* SArbre::DonneIntroducteurCoordination()
{
    return PremierFils(this, Cote::Gauche, [](const typFils& e) {
        return !e.A(typFils::kIgnorable) && EstFonctionIntroducteur(e.maFonction);
    });
}

SArbre* SArbre::DonneFilsParmiV(int nombre, const int32_t* codes)
{
    return PremierFils(this, Cote::Tous, [=](const typFils& e) { return CodeDansListe(e.maFonction, nombre, codes); });
}

// Descendants by function: each child of the side in turn, then inside it.
namespace {

// Depth-first search: a child of the function is returned before its own descendants, but the
// whole subtree of one child is searched before the next sibling. `suite` is the calling method
// itself, so the choice of side holds at each level below.
SArbre* ChercheDescendant(SArbre* noeud, Cote cote, uint16_t fonction, SArbre* (SArbre::*suite)(uint16_t))
{
    SArbre* trouve = nullptr;
    // The scan is used only to stop at the first success; the node wanted may lie far below the
    // entry that ended it, which is why the result travels through `trouve`.
    PremiereEntree(noeud, cote, [&](const typFils& e) {
        trouve = e.maFonction == fonction ? e.monFils : (e.monFils->*suite)(fonction);
        return trouve != nullptr;
    });
    return trouve;
}

}  // namespace

SArbre* SArbre::ChercheDescendantDeFonction(uint16_t fonction)
{
    return ChercheDescendant(this, Cote::Tous, fonction, &SArbre::ChercheDescendantDeFonction);
}

SArbre* SArbre::ChercheDescendantDeFonctionB(uint16_t fonction)
{
    return ChercheDescendant(this, Cote::Tous, fonction, &SArbre::ChercheDescendantDeFonctionB);
}

SArbre* SArbre::ChercheDescendantDroitDeFonction(uint16_t fonction)
{
    return ChercheDescendant(this, Cote::Droite, fonction, &SArbre::ChercheDescendantDroitDeFonction);
}

SArbre* SArbre::ChercheDescendantGaucheDeFonction(uint16_t fonction)
{
    return ChercheDescendant(this, Cote::Gauche, fonction, &SArbre::ChercheDescendantGaucheDeFonction);
}

// ---------------------------------------------------------------------------
// Positional children and descendants

SArbre* SArbre::DonneDernierFilsDroitEtFonction(bool* marque, uint16_t* fonction)
{
    // The outermost right child that really extends the node. Outputs are written only when there
    // is one.
    const typFils* e = PremiereEntree(this, Cote::Droite, [](const typFils& x) { return !x.A(typFils::kSansEtendue); });
    if (e == nullptr) return nullptr;
    if (marque) *marque = e->A(typFils::kMarque);
    if (fonction) *fonction = e->maFonction;
    return e->monFils;
}

SArbre* SArbre::DonneDernierFilsDroit(bool* marque)
{
    return DonneDernierFilsDroitEtFonction(marque, nullptr);
}

SArbre* SArbre::DonnePremierFilsGauche(bool* marque)
{
    const typFils* e = PremiereEntree(this, Cote::Gauche, [](const typFils& x) { return !x.A(typFils::kSansEtendue); });
    if (e == nullptr) return nullptr;
    if (marque) *marque = e->A(typFils::kMarque);
    return e->monFils;
}

SArbre* SArbre::DonneFilsDroitParCooccurrence()
{
    return PremierFils(this, Cote::Droite, [](const typFils& e) { return e.A(typFils::kParCooccurrence); });
}

SArbre* SArbre::DonneFilsSansEtendue()
{
    return PremierFils(this, Cote::Tous, [](const typFils& e) { return e.A(typFils::kSansEtendue); });
}

SArbre* SArbre::DonneFilsDroitDeRang(int rang)
{
    int n;
    const typFils* f = Entrees(&n);
    const int debut = DebutDroits(f, n);
    // There cannot be a hit when the right entries are fewer than the rank, so the scan is spared.
    // Ranks go outwards from the head: 1 is the nearest right child, and children that keep the
    // span are not counted.
    if (rang < 1 || n - debut < rang) return nullptr;
    for (int i = debut; i < n; ++i)
        if (!f[i].A(typFils::kSansEtendue) && --rang == 0) return f[i].monFils;
    return nullptr;
}

SArbre* SArbre::DonneFilsGaucheDeRang(int rang)
{
    int n;
    const typFils* f = Entrees(&n);
    // Ranks go from the left edge towards the head, so 1 is the leftmost child, where the
    // right-hand version starts from the one nearest the head.
    if (rang < 1) return nullptr;
    for (int i = 0; i < n && f[i].A(typFils::kGauche); ++i)
        if (!f[i].A(typFils::kSansEtendue) && --rang == 0) return f[i].monFils;
    return nullptr;
}

namespace {

// One step down an edge: the outermost child of the side that does not keep
// the span (commas passed over with `virgules`).
// Written once per side and inlined in the edge walks, which take it at
// every level of the tree.
template <bool kDroite>
[[gnu::always_inline]] inline const typFils* EntreeBordCote(SArbre* noeud, bool virgules)
{
    // A child that keeps the span does not lie at the edge and is passed over, as is a comma (word
    // category 184) when asked. Null means that the head word itself is the edge on this side.
    SArbre* porteur = noeud->PorteurDesFils();
    const int n = porteur->DonneNbFils();
    const typFils* f = porteur->DonneEntrees();
    if constexpr (kDroite) {
        for (int i = n - 1; i >= 0 && f[i].A(typFils::kDroite); --i) {
            if (f[i].A(typFils::kSansEtendue)) continue;
            if (virgules && f[i].monFils->DonneNoyau()->DonneCategorie() == 184) continue;
            return &f[i];
        }
    } else {
        for (int i = 0; i < n && f[i].A(typFils::kGauche); ++i) {
            if (f[i].A(typFils::kSansEtendue)) continue;
            if (virgules && f[i].monFils->DonneNoyau()->DonneCategorie() == 184) continue;
            return &f[i];
        }
    }
    return nullptr;
}
[[gnu::always_inline]] inline const typFils* EntreeBord(SArbre* noeud, bool droite, bool virgules)
{
    return droite ? EntreeBordCote<true>(noeud, virgules) : EntreeBordCote<false>(noeud, virgules);
}

}  // namespace

SArbre* SArbre::DonneDernierNoeudEtFonction(uint16_t* fonction)
{
    SArbre* n = this;
    // Each step overwrites the function, so the last one kept is that of the final node in its
    // parent. A node without a right child on the edge returns itself and leaves `fonction`
    // unwritten.
    while (const typFils* e = EntreeBord(n, true, false)) {
        if (fonction) *fonction = e->maFonction;
        n = e->monFils;
    }
    return n;
}

SArbre* SArbre::DonneDernierNoeud()
{
    return DonneDernierNoeudEtFonction(nullptr);
}

SArbre* SArbre::DonnePremierNoeud()
{
    SArbre* n = this;
    while (const typFils* e = EntreeBord(n, false, false)) n = e->monFils;
    return n;
}

SArbre* SArbre::DonneDernierNoeudSignificatif()
{
    SArbre* n = this;
    for (;;) {
        // Same descent as DonneDernierNoeud, with ignorable children passed over too, so a final
        // ignorable child does not hide the node before it. It ends on the starting node at the
        // latest and does not return null.
        SArbre* porteur = n->PorteurDesFils();
        const int nb = porteur->monNbFils;
        const typFils* f = porteur->mesFils;
        SArbre* suivant = nullptr;
        for (int i = nb - 1; i >= 0 && f[i].A(typFils::kDroite); --i)
            if (!f[i].A(typFils::kSansEtendue | typFils::kIgnorable)) {
                suivant = f[i].monFils;
                break;
            }
        if (suivant == nullptr) return n;
        n = suivant;
    }
}

SArbre* SArbre::DonnePremierNoeudSignificatif()
{
    SArbre* n = this;
    for (;;) {
        // Mirror of the search for the last significant node, on the leading left entries.
        SArbre* porteur = n->PorteurDesFils();
        const int nb = porteur->monNbFils;
        const typFils* f = porteur->mesFils;
        SArbre* suivant = nullptr;
        for (int i = 0; i < nb && f[i].A(typFils::kGauche); ++i)
            if (!f[i].A(typFils::kSansEtendue | typFils::kIgnorable)) {
                suivant = f[i].monFils;
                break;
            }
        if (suivant == nullptr) return n;
        n = suivant;
    }
}

SArbre* SArbre::DonneNoeudSuivantDe(SArbre* fils)
{
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i) {
        if (f[i].monFils != fils || f[i].A(typFils::kSansEtendue)) continue;
        for (int j = i + 1; j < n; ++j) {
            if (f[j].A(typFils::kSansEtendue)) continue;
            // The node that follows is the first significant one of the next child that widens the
            // span, and only when that child starts exactly where `fils` ends.
            if (f[j].monFils->DonneDebut() == fils->DonneFin()) return f[j].monFils->DonnePremierNoeudSignificatif();
            return nullptr;
        }
        // With no further child, the follower can only be the head word. Left children at 0 to 2
        // and 2 to 3 with the head at 3 give the second child for the first, and this node for the
        // second.
        return fils->DonneFin() == DonneDebutNoyau() ? this : nullptr;
    }
    return nullptr;
}

void SArbre::DonneFonctionGaucheExtreme(uint16_t* fonction)
{
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n && f[i].A(typFils::kGauche); ++i) {
        if (f[i].A(typFils::kSansEtendue)) continue;
        // The recursion goes first so that the deepest leftmost dependant gives its function; this
        // level fills it in only when nothing was found below. `fonction` must hold 0 on entry,
        // otherwise the first child ends the search with the old value.
        f[i].monFils->DonneFonctionGaucheExtreme(fonction);
        if (*fonction == 0) *fonction = f[i].maFonction;
        if (*fonction != 0) return;
    }
}

uint16_t SArbre::DonneFonctionPremierDependant()
{
    uint16_t f = 0;
    DonneFonctionGaucheExtreme(&f);
    return f;
}

SArbre* SArbre::DonneFilsApresVerbeEtMarques(uint16_t fonction, uint16_t* drapeaux)
{
    SArbre* verbal = DonneNoeudVerbal();
    if (verbal == nullptr) return nullptr;
    // In a compound form the limit is the end of the auxiliary's word, so children between
    // auxiliary and participle are covered even though they are left children of the participle.
    const int32_t finVerbe = verbal->monNoyau->DonneFin();
    int n;
    const typFils* f = Entrees(&n);
    for (int i = n - 1; i >= 0; --i) {
        // The scan goes back from the last child and gives up at the first one that starts before
        // the end of the verb, without looking at the entries before it.
        if (f[i].monFils->DonneDebut() < finVerbe) return nullptr;
        if (f[i].maFonction == fonction) {
            if (drapeaux) *drapeaux = f[i].mesDrapeaux;
            return f[i].monFils;
        }
    }
    return nullptr;
}

SArbre* SArbre::DonneFilsApresVerbe(uint16_t fonction)
{
    return DonneFilsApresVerbeEtMarques(fonction, nullptr);
}

SArbre* SArbre::DonneDernierDescendantDroit(bool sauteVirgules)
{
    SArbre* n = this;
    SArbre* trouve = nullptr;
    while (const typFils* e = EntreeBord(n, true, sauteVirgules)) {
        trouve = e->monFils;
        // A coordination ends the descent and is returned whole instead of one of its conjuncts.
        // With no right child the answer is null, where DonneDernierNoeud would return the node
        // itself.
        if (trouve->EstCoordination()) return trouve;
        n = trouve;
    }
    return trouve;
}

// ---------------------------------------------------------------------------
// Edges

namespace {

template <typename Test>
SArbre* ChercheBord(SArbre* noeud, bool droite, bool virgules, bool traverseMarques, Test test)
{
    SArbre* n = noeud;
    // Tests each node down the edge below the start; the starting node itself is not tested. A
    // coordination, or a marked child with `traverseMarques`, is not tested either, but the walk
    // still goes on inside it.
    while (const typFils* e = EntreeBord(n, droite, virgules)) {
        SArbre* fils = e->monFils;
        const bool traverse = traverseMarques && e->A(typFils::kMarque);
        if (!traverse && !fils->EstCoordination() && test(fils, e->maFonction)) return fils;
        n = fils;
    }
    return nullptr;
}

}  // namespace

bool SArbre::BordDroitSatisfait(PredicatNoeud p)
{
    return ChercheBord(this, true, false, false, [p](SArbre* n, uint16_t) { return p(n); }) != nullptr;
}
bool SArbre::BordDroitSatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    return ChercheBord(this, true, false, false, [p, v](SArbre* n, uint16_t) { return p(n, v); }) != nullptr;
}
bool SArbre::BordDroitSatisfaitAvecNoeud(PredicatAvecNoeud p, SArbre* autre, bool virgules)
{
    return ChercheBord(this, true, virgules, false, [p, autre](SArbre* n, uint16_t) { return p(n, autre); }) != nullptr;
}
bool SArbre::BordDroitSatisfaitAvecNoeudEtCode(PredicatAvecNoeudEtCode p, SArbre* autre, uint8_t octet, bool virgules)
{
    return ChercheBord(this, true, virgules, false,
                       [p, autre, octet](SArbre* n, uint16_t) { return p(n, autre, octet); }) != nullptr;
}
bool SArbre::BordDroitSatisfaitCode(PredicatCode p)
{
    // The code the predicate receives is the function of the tested node in its own parent, so it
    // changes at each level.
    return ChercheBord(this, true, false, false, [p](SArbre* n, uint16_t f) { return p(n, f); }) != nullptr;
}
bool SArbre::BordDroitNonMarqueSatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    // A marked child on the edge is crossed without being offered to the predicate, while its own
    // edge is still explored.
    return ChercheBord(this, true, false, true, [p, v](SArbre* n, uint16_t) { return p(n, v); }) != nullptr;
}
bool SArbre::BordGaucheSatisfait(PredicatNoeud p)
{
    return ChercheBord(this, false, false, false, [p](SArbre* n, uint16_t) { return p(n); }) != nullptr;
}
bool SArbre::BordGaucheSatisfaitAvecNoeud(PredicatAvecNoeud p, SArbre* autre, bool virgules)
{
    return ChercheBord(this, false, virgules, false, [p, autre](SArbre* n, uint16_t) { return p(n, autre); }) !=
           nullptr;
}
bool SArbre::BordGaucheSatisfaitAvecNoeudEtCode(PredicatAvecNoeudEtCode p, SArbre* autre, uint8_t octet, bool virgules)
{
    return ChercheBord(this, false, virgules, false,
                       [p, autre, octet](SArbre* n, uint16_t) { return p(n, autre, octet); }) != nullptr;
}
bool SArbre::BordGaucheSatisfaitCode(PredicatCode p)
{
    return ChercheBord(this, false, false, false, [p](SArbre* n, uint16_t f) { return p(n, f); }) != nullptr;
}
SArbre* SArbre::ChercheBordDroitSatisfaisant(PredicatNoeud p, bool virgules)
{
    // Returns the node itself where the other edge tests give yes or no: the one nearest the start
    // when several satisfy the predicate.
    return ChercheBord(this, true, virgules, false, [p](SArbre* n, uint16_t) { return p(n); });
}

// ---------------------------------------------------------------------------
// Sub-tree families

bool SArbre::SatisfaitDansSousArbre(PredicatNoeud p)
{
    // The node is tested before its children, and the walk ends at the first success. The step
    // below goes through UnFils, so an ignorable child is left out together with its whole
    // subtree.
    return p(this) || UnFilsSatisfaitDansSousArbre(p);
}
bool SArbre::SatisfaitCodeDansSousArbre(PredicatCode p, uint16_t code)
{
    // `code` serves for this node only. Below it each child is tested with its own function, so
    // the caller's code does not travel down the tree.
    return p(this, code) || UnFilsSatisfaitCodeDansSousArbre(p);
}
bool SArbre::SatisfaitAvecDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return p(this, v) || UnFilsSatisfaitAvecDansSousArbre(p, v);
}
bool SArbre::SatisfaitAvecCodeDansSousArbre(PredicatAvecCode p, ValeurArbre v, uint16_t code)
{
    return p(this, v, code) || UnFilsSatisfaitAvecCodeDansSousArbre(p, v);
}
bool SArbre::SatisfaitAvecBisDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return p(this, v) || UnFilsSatisfaitAvecBisDansSousArbre(p, v);
}
bool SArbre::SatisfaitAvecTerDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return p(this, v) || UnFilsSatisfaitAvecTerDansSousArbre(p, v);
}

bool SArbre::UnFilsSatisfaitDansSousArbre(PredicatNoeud p)
{
    return UnFils(this, Cote::Tous, [p](const typFils& e) { return e.monFils->SatisfaitDansSousArbre(p); });
}
bool SArbre::UnFilsSatisfaitAvecDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return UnFils(this, Cote::Tous, [p, v](const typFils& e) { return e.monFils->SatisfaitAvecDansSousArbre(p, v); });
}
bool SArbre::UnFilsSatisfaitCodeDansSousArbre(PredicatCode p)
{
    return UnFils(this, Cote::Tous,
                  [p](const typFils& e) { return e.monFils->SatisfaitCodeDansSousArbre(p, e.maFonction); });
}
bool SArbre::UnFilsSatisfaitAvecCodeDansSousArbre(PredicatAvecCode p, ValeurArbre v)
{
    return UnFils(this, Cote::Tous,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecCodeDansSousArbre(p, v, e.maFonction); });
}
bool SArbre::UnFilsSatisfaitAvecBisDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return UnFils(this, Cote::Tous,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecBisDansSousArbre(p, v); });
}
bool SArbre::UnFilsSatisfaitAvecTerDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return UnFils(this, Cote::Tous,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecTerDansSousArbre(p, v); });
}
bool SArbre::UnFilsDroitSatisfaitDansSousArbre(PredicatNoeud p)
{
    return UnFils(this, Cote::Droite, [p](const typFils& e) { return e.monFils->SatisfaitDansSousArbre(p); });
}
bool SArbre::UnFilsDroitSatisfaitCodeDansSousArbre(PredicatCode p)
{
    return UnFils(this, Cote::Droite,
                  [p](const typFils& e) { return e.monFils->SatisfaitCodeDansSousArbre(p, e.maFonction); });
}
bool SArbre::UnFilsDroitSatisfaitAvecDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return UnFils(this, Cote::Droite, [p, v](const typFils& e) { return e.monFils->SatisfaitAvecDansSousArbre(p, v); });
}
bool SArbre::UnFilsDroitSatisfaitAvecCodeDansSousArbre(PredicatAvecCode p, ValeurArbre v)
{
    return UnFils(this, Cote::Droite,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecCodeDansSousArbre(p, v, e.maFonction); });
}
bool SArbre::UnFilsDroitSatisfaitAvecBisDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return UnFils(this, Cote::Droite,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecBisDansSousArbre(p, v); });
}
bool SArbre::UnFilsDroitSatisfaitAvecTerDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    // This one takes right entries wherever they stand, in array order. The other right-hand tests
    // go from the outermost child inwards and stop at the first entry without the right bit.
    return UnFils(this, Cote::DroiteToutes,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecTerDansSousArbre(p, v); });
}
bool SArbre::UnFilsGaucheSatisfaitAvecDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return UnFils(this, Cote::Gauche, [p, v](const typFils& e) { return e.monFils->SatisfaitAvecDansSousArbre(p, v); });
}
bool SArbre::UnFilsGaucheSatisfaitAvecBisDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return UnFils(this, Cote::Gauche,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecBisDansSousArbre(p, v); });
}

// One level.
bool SArbre::UnFilsSatisfait(PredicatNoeud p)
{
    // Goes through Satisfait and not the predicate directly, so the child decides how it is
    // tested. Ignorable children do not count, which sets these tests apart from the
    // DonneFils...Satisfaisant searches.
    return UnFils(this, Cote::Tous, [p](const typFils& e) { return e.monFils->Satisfait(p); });
}
bool SArbre::UnFilsSatisfaitCode(PredicatCode p)
{
    return UnFils(this, Cote::Tous, [p](const typFils& e) { return e.monFils->SatisfaitCode(p, e.maFonction); });
}
bool SArbre::UnFilsSatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    return UnFils(this, Cote::Tous, [p, v](const typFils& e) { return e.monFils->SatisfaitAvec(p, v); });
}
bool SArbre::UnFilsSatisfaitAvecCode(PredicatAvecCode p, ValeurArbre v)
{
    return UnFils(this, Cote::Tous,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecCode(p, v, e.maFonction); });
}
bool SArbre::UnFilsSatisfaitAvecBis(PredicatAvec p, ValeurArbre v)
{
    return UnFils(this, Cote::Tous, [p, v](const typFils& e) { return e.monFils->SatisfaitAvecBis(p, v); });
}
bool SArbre::UnFilsSatisfaitAvecCodeBis(PredicatAvecCode p, ValeurArbre v)
{
    return UnFils(this, Cote::Tous,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecCodeBis(p, v, e.maFonction); });
}
bool SArbre::UnFilsDroitSatisfait(PredicatNoeud p)
{
    return UnFils(this, Cote::Droite, [p](const typFils& e) { return e.monFils->Satisfait(p); });
}
bool SArbre::UnFilsDroitSatisfaitCode(PredicatCode p)
{
    return UnFils(this, Cote::Droite, [p](const typFils& e) { return e.monFils->SatisfaitCode(p, e.maFonction); });
}
bool SArbre::UnFilsDroitSatisfaitAvecCode(PredicatAvecCode p, ValeurArbre v)
{
    return UnFils(this, Cote::Droite,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecCode(p, v, e.maFonction); });
}
bool SArbre::UnFilsGaucheSatisfait(PredicatNoeud p)
{
    return UnFils(this, Cote::Gauche, [p](const typFils& e) { return e.monFils->Satisfait(p); });
}
bool SArbre::UnFilsGaucheSatisfaitAvecCode(PredicatAvecCode p, ValeurArbre v)
{
    return UnFils(this, Cote::Gauche,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecCode(p, v, e.maFonction); });
}
bool SArbre::UnFilsGaucheSatisfaitCode(PredicatCode p)
{
    return UnFils(this, Cote::Gauche, [p](const typFils& e) { return e.monFils->SatisfaitCode(p, e.maFonction); });
}
bool SArbre::UnFilsGaucheSatisfaitAvecCodeBis(PredicatAvecCode p, ValeurArbre v)
{
    return UnFils(this, Cote::Gauche,
                  [p, v](const typFils& e) { return e.monFils->SatisfaitAvecCodeBis(p, v, e.maFonction); });
}

// First child that answers (no entry skipped).

SArbre* SArbre::DonneFilsSatisfaisant(PredicatNoeud p)
{
    return PremierFils(this, Cote::Tous, [p](const typFils& e) { return e.monFils->Satisfait(p); });
}
SArbre* SArbre::DonneFilsSatisfaisantCode(PredicatCode p)
{
    return PremierFils(this, Cote::Tous, [p](const typFils& e) { return e.monFils->SatisfaitCode(p, e.maFonction); });
}
SArbre* SArbre::DonneFilsDroitSatisfaisant(PredicatNoeud p)
{
    return PremierFils(this, Cote::Droite, [p](const typFils& e) { return e.monFils->Satisfait(p); });
}
SArbre* SArbre::DonneFilsDroitSatisfaisantCode(PredicatCode p)
{
    return PremierFils(this, Cote::Droite, [p](const typFils& e) { return e.monFils->SatisfaitCode(p, e.maFonction); });
}
SArbre* SArbre::DonneFilsGaucheSatisfaisant(PredicatNoeud p)
{
    return PremierFils(this, Cote::Gauche, [p](const typFils& e) { return e.monFils->Satisfait(p); });
}
SArbre* SArbre::DonneFilsGaucheSatisfaisantCode(PredicatCode p)
{
    return PremierFils(this, Cote::Gauche, [p](const typFils& e) { return e.monFils->SatisfaitCode(p, e.maFonction); });
}
SArbre* SArbre::DonneFilsGaucheSatisfaisantAvecCode(PredicatAvecCode p, ValeurArbre v)
{
    return PremierFils(this, Cote::Gauche,
                       [p, v](const typFils& e) { return e.monFils->SatisfaitAvecCode(p, v, e.maFonction); });
}
SArbre* SArbre::DonneNiemeFilsSatisfaisant(PredicatCode p, int* compteur)
{
    return PremierFils(this, Cote::Tous, [p, compteur](const typFils& e) {
        // The counter goes down only for children that satisfy the predicate, starting from a rank
        // of 1 for the first. It keeps the remainder when the rank is not reached.
        return e.monFils->SatisfaitCode(p, e.maFonction) && --*compteur == 0;
    });
}

SArbre* SArbre::ChercheADroite(PredicatNoeud p)
{
    int n;
    const typFils* f = Entrees(&n);
    // From the right edge inwards, each child is tested before its own right descendants, so the
    // first hit is the outermost and highest. The node itself is not tested.
    for (int i = n - 1; i >= 0 && f[i].A(typFils::kDroite); --i) {
        if (p(f[i].monFils)) return f[i].monFils;
        if (SArbre* r = f[i].monFils->ChercheADroite(p)) return r;
    }
    return nullptr;
}

bool SArbre::ChercheSurEtendue(PredicatNoeud p, int32_t a, int32_t b)
{
    // The head word must lie strictly within the bounds, while the children are filtered by
    // overlap.
    if (monNoyau->EstStrictementDans(a, b) && p(this)) return true;
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i) {
        SArbre* fils = f[i].monFils;
        // A child whose span does not overlap the range is not entered: for a range of 4 to 6, a
        // child at 2 to 4 is skipped because 4 < 4 is false. Sentences are thus searched without
        // visiting the whole tree.
        if (fils->DonneDebut() < b && a < fils->DonneFin() && fils->ChercheSurEtendue(p, a, b)) return true;
    }
    return false;
}

bool SArbre::FilsDroitsSatisfont(ValeurArbre valeur, ValeurArbre /*donnee*/, bool drapeau,
                                 PredicatFilsFonction predicat, PredicatAvec predicatSousArbre)
{
    bool premier = true;
    return UnFils(this, Cote::Droite, [&](const typFils& e) {
        // The first child offered is the outermost right one that is not ignorable. It is not
        // tested itself: only the subtrees of its left children are, and only with `drapeau`. The
        // others must pass `predicat` with their function and then contain a node that satisfies
        // the second predicate.
        if (premier) {
            premier = false;
            return drapeau && e.monFils->UnFilsGaucheSatisfaitAvecBisDansSousArbre(predicatSousArbre, valeur);
        }
        return predicat(e.monFils, e.maFonction) && e.monFils->SatisfaitAvecBisDansSousArbre(predicatSousArbre, valeur);
    });
}

bool SArbre::FilsGauchesSatisfont(PredicatAvecCode p, ValeurArbre v)
{
    bool premier = true;
    return UnFils(this, Cote::Gauche, [&](const typFils& e) {
        // The leftmost child that is not ignorable is passed over; the search covers the subtrees
        // of those after it.
        if (premier) {
            premier = false;
            return false;
        }
        return e.monFils->SatisfaitAvecCodeDansSousArbre(p, v, e.maFonction);
    });
}

bool SArbre::AutresFilsSatisfont(PredicatAvecCode p, SArbre* exclu, ValeurArbre v)
{
    int n;
    const typFils* f = Entrees(&n);
    // Apart from the excluded child and those attached by cooccurrence, the entries are searched
    // whatever their side, ignorable ones included.
    for (int i = 0; i < n; ++i)
        if (f[i].monFils != exclu && !f[i].A(typFils::kParCooccurrence) &&
            f[i].monFils->SatisfaitAvecCodeDansSousArbre(p, v, f[i].maFonction))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// Tests on all children (true when the scanned set is empty)

namespace {

// Every scanned entry that `saute` does not pass over satisfies `test`.
template <typename Saute, typename Test>
bool TousFils(SArbre* noeud, Cote cote, Saute saute, Test test)
{
    // Looks for a child that fails and denies it, so an empty side answers true. Ignorable
    // children are left out by UnFils and cannot make the test fail.
    return !UnFils(noeud, cote, [&](const typFils& e) { return !saute(e) && !test(e); });
}

void NoteFils(const typFils& e, int nombre, const int32_t* codes, SArbre** fils, bool* marque)
{
    // Only the first code of the list is reported, and only while `*fils` is still null, so the
    // first child met is kept. Without `fils`, the mark is not written either.
    if (nombre > 0 && e.maFonction == codes[0] && fils != nullptr && *fils == nullptr) {
        *fils = e.monFils;
        if (marque) *marque = e.A(typFils::kMarque);
    }
}

}  // namespace

namespace {

// Every non-ignorable child of the side, apart from the commas of the given
// functions when `sauteVirgules`, has a listed function; the first child of
// the first listed function is reported with its mark bit.
bool FonctionsParmi(SArbre* noeud, Cote cote, bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules,
                    uint16_t virgule, uint16_t autreVirgule, int nombre, const int32_t* codes)
{
    // Without the reset, a child found by an earlier call stays in place, which lets calls on
    // several sides share one result. A child can be reported even when the answer is false, since
    // the refusal may come from an entry further on.
    if (reinitialise) {
        if (fils) *fils = nullptr;
        if (marque) *marque = false;
    }
    return TousFils(
        noeud, cote,
        [=](const typFils& e) { return sauteVirgules && (e.maFonction == virgule || e.maFonction == autreVirgule); },
        [&](const typFils& e) {
            NoteFils(e, nombre, codes, fils, marque);
            return CodeDansListe(e.maFonction, nombre, codes);
        });
}

}  // namespace

bool SArbre::FonctionsFilsParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules, int nombre,
                                 const int32_t* codes)
{
    // Commas have function 294 among right children and 295 among left ones, so a test on all the
    // children has to pass over both. The one-sided versions below give the same function twice.
    return FonctionsParmi(this, Cote::Tous, reinitialise, fils, marque, sauteVirgules, 294, 295, nombre, codes);
}

bool SArbre::FonctionsFilsDroitsParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules, int nombre,
                                       const int32_t* codes)
{
    return FonctionsParmi(this, Cote::Droite, reinitialise, fils, marque, sauteVirgules, 294, 294, nombre, codes);
}

bool SArbre::FonctionsFilsGauchesParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules, int nombre,
                                        const int32_t* codes)
{
    return FonctionsParmi(this, Cote::Gauche, reinitialise, fils, marque, sauteVirgules, 295, 295, nombre, codes);
}

bool SArbre::CategoriesFilsDroitsParmiV(int nombre, const int32_t* codes)
{
    // No entry is excused here beyond the ignorable ones: a comma passes only if the category of
    // its node is in the list.
    return TousFils(
        this, Cote::Droite, [](const typFils&) { return false; },
        [&](const typFils& e) { return CodeDansListe(e.monFils->DonneCategorie(), nombre, codes); });
}

bool SArbre::CategoriesFilsGauchesParmiV(int nombre, const int32_t* codes)
{
    return TousFils(
        this, Cote::Gauche, [](const typFils&) { return false; },
        [&](const typFils& e) { return CodeDansListe(e.monFils->DonneCategorie(), nombre, codes); });
}

bool SArbre::CategoriesFilsGauchesVerbeParmiV(int nombre, const int32_t* codes)
{
    if (!EstVerbe()) return false;
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n && f[i].A(typFils::kGauche); ++i) {
        // The check covers only what stands before the auxiliary; children between it and the
        // participle may have other categories. A simple verb has no auxiliary, so its whole left
        // side is checked. A node that is no verb answers false, even without children.
        if (f[i].maFonction == fonction::auxiliaire) break;
        if (f[i].A(typFils::kIgnorable)) continue;
        if (!CodeDansListe(f[i].monFils->DonneCategorie(), nombre, codes)) return false;
    }
    return true;
}

bool SArbre::SansFilsSignificatif(bool virgules)
{
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i) {
        // Stricter about what counts as a child than the one-sided tests below: children that keep
        // the span are passed over here as well as ignorable ones.
        if (f[i].A(typFils::kIgnorable | typFils::kSansEtendue)) continue;
        if (virgules && (f[i].maFonction == 294 || f[i].maFonction == 295)) continue;
        return false;
    }
    return true;
}

bool SArbre::SansFilsDroit(bool virgules)
{
    // When the node ends with its head word, nothing stands to its right, and right entries that
    // keep the span are not held against it. Past this test such an entry counts like any other.
    // SansFilsGauche does the same with the starts.
    if (DonneFin() == DonneFinNoyau()) return true;
    return TousFils(
        this, Cote::Droite, [virgules](const typFils& e) { return virgules && e.maFonction == 294; },
        [](const typFils&) { return false; });
}

bool SArbre::SansFilsGauche(bool virgules)
{
    if (DonneDebut() == DonneDebutNoyau()) return true;
    return TousFils(
        this, Cote::Gauche, [virgules](const typFils& e) { return virgules && e.maFonction == 295; },
        [](const typFils&) { return false; });
}

bool SArbre::FilsDroitsTousMarques()
{
    // Same shortcut as in SansFilsDroit. Past it, each right child that is not ignorable must be
    // marked or be a comma (294).
    if (DonneFin() == DonneFinNoyau()) return true;
    return TousFils(
        this, Cote::Droite, [](const typFils&) { return false; },
        [](const typFils& e) { return e.A(typFils::kMarque) || e.maFonction == 294; });
}

bool SArbre::FilsDroitsTousAdmis()
{
    if (DonneFin() == DonneFinNoyau()) return true;
    return TousFils(
        this, Cote::Droite, [](const typFils&) { return false; },
        [](const typFils& e) { return e.A(typFils::kMarque | typFils::kCooc) || e.maFonction == 294; });
}

bool SArbre::FilsGauchesAdmisSelon()
{
    // A marked left child is accepted whatever its function; an unmarked one needs a function that
    // EstFonctionGaucheAdmise lists. The right side is looked at only when the left one passes.
    const bool gauches = TousFils(
        this, Cote::Gauche, [](const typFils& e) { return e.A(typFils::kMarque); },
        [](const typFils& e) { return EstFonctionGaucheAdmise(e.maFonction); });
    return gauches && FilsDroitsTousMarques();
}

bool SArbre::FilsGauchesAdmisSelonBis()
{
    // Differs from FilsGauchesAdmisSelon in the flags it asks about: kCooc joins kMarque here, and
    // in FilsDroitsTousAdmis for the right side.
    const bool gauches = TousFils(
        this, Cote::Gauche, [](const typFils& e) { return e.A(typFils::kMarque | typFils::kCooc); },
        [](const typFils& e) { return EstFonctionGaucheAdmise(e.maFonction); });
    return gauches && FilsDroitsTousAdmis();
}

bool SArbre::AdmetFilsGauchesSelon()
{
    // A positive answer for the node ends the matter before any child is looked at.
    if (AdmetFilsGauchesNoeud(this)) return true;
    const bool gauches = TousFils(
        this, Cote::Gauche, [](const typFils& e) { return e.A(typFils::kMarque); },
        [](const typFils& e) { return EstFonctionGaucheAdmise(e.maFonction); });
    if (!gauches) return false;
    // Asked once before the scan because the answer is the same for each child. It lets an
    // unmarked right child of function 41 through in addition to marked ones and commas.
    const bool admet41 = AdmetFonction41Noeud(this);
    return TousFils(
        this, Cote::Droite, [](const typFils&) { return false; },
        [admet41](const typFils& e) {
            return e.A(typFils::kMarque) || e.maFonction == 294 || (admet41 && e.maFonction == 41);
        });
}

bool SArbre::EtatConserveDansSousArbre(uint8_t* facteur)
{
    // A word with state bit 1 needs no preparation. For the others a failed preparation stops the
    // whole walk, so `facteur` then covers only part of the tree and AppliqueFacteurSousArbre
    // drops it.
    if (!monNoyau->AEtatBit1() && !PrepareMessagesNoeud(this, facteur)) return false;
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i)
        if (!f[i].A(typFils::kSansEtendue) && !f[i].monFils->EtatConserveDansSousArbre(facteur)) return false;
    return true;
}

int SArbre::NonAnalyseDansSousArbre()
{
    // Counts the head words without analysis flag 3, this node's own included. Children that keep
    // the span are left out so that a word placed elsewhere is not counted here.
    int total = monNoyau->ADrapeauAnalyse3() ? 0 : 1;
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i)
        if (!f[i].A(typFils::kSansEtendue)) total += f[i].monFils->NonAnalyseDansSousArbre();
    return total;
}

int SArbre::NonAnalyseDansSousArbreBis()
{
    int total = monNoyau->ADrapeauAnalyse3() ? 0 : 1;
    int n;
    const typFils* f = Entrees(&n);
    // Leaves out ignorable children as well, which is the one difference from
    // NonAnalyseDansSousArbre.
    for (int i = 0; i < n; ++i)
        if (!f[i].A(typFils::kSansEtendue | typFils::kIgnorable)) total += f[i].monFils->NonAnalyseDansSousArbreBis();
    return total;
}

// Tests on one given child.
bool SArbre::EstFilsMarque(const SArbre* fils)
{
    int n;
    const typFils* f = Entrees(&n);
    const int i = IndiceFils(fils);
    // A node that is not a child has index -1 and answers false, as in the two tests that follow.
    return i >= 0 && i < n && f[i].A(typFils::kMarque);
}
bool SArbre::EstFilsMarqueOuCooc(const SArbre* fils)
{
    int n;
    const typFils* f = Entrees(&n);
    const int i = IndiceFils(fils);
    return i >= 0 && i < n && f[i].A(typFils::kMarque | typFils::kCooc);
}
bool SArbre::EstFilsDrapeau7(const SArbre* fils)
{
    int n;
    const typFils* f = Entrees(&n);
    const int i = IndiceFils(fils);
    return i >= 0 && i < n && f[i].A(typFils::kDrapeau7);
}

bool SArbre::FilsGauchesOuNoyauSatisfont(uint16_t code)
{
    int n;
    const typFils* f = Entrees(&n);
    // The index runs on across the two loops, so the words are tried in sentence order: left
    // children, head word, then the rest. Entries without a side fall into the second loop.
    int i = 0;
    for (; i < n && f[i].A(typFils::kGauche); ++i)
        if (!f[i].A(typFils::kSansEtendue) && f[i].monFils->FilsGauchesOuNoyauSatisfont(code)) return true;
    // A word with state bit 1 is not tested, unless indicator 0x20000 brings it back in.
    if ((!monNoyau->AEtatBit1() || monNoyau->AIndicateurs(0x20000)) && TesteMotPourCode(this, monNoyau, code))
        return true;
    for (; i < n; ++i)
        if (!f[i].A(typFils::kSansEtendue) && f[i].monFils->FilsGauchesOuNoyauSatisfont(code)) return true;
    return false;
}

void SArbre::AppliqueAuxFilsGauches(int32_t* position, uint16_t code, uint8_t drapeau, ValeurArbre donnee,
                                    ValeurArbre valeur)
{
    int n;
    const typFils* f = Entrees(&n);
    // Moves `position` inwards from the left edge. Each child refused by the test pushes it to
    // that child's end; the first one accepted is entered with the code the test may have changed,
    // and the rest are left alone. With children at 0 to 1 and 1 to 3, refusing only the first
    // gives 1 and refusing both gives 3.
    for (int i = 0; i < n && f[i].A(typFils::kGauche); ++i) {
        if (f[i].A(typFils::kSansEtendue)) continue;
        uint16_t nouveau = code;
        if (TesteExplicationFils(this, f[i].monFils, f[i].maFonction, code, drapeau, f[i].A(typFils::kMarque), donnee,
                                 valeur, &nouveau)) {
            f[i].monFils->AppliqueAuxFilsGauches(position, nouveau, drapeau, donnee, valeur);
            return;
        }
        *position = f[i].monFils->DonneFin();
    }
}

void SArbre::AppliqueAuxFilsDroits(int32_t* position, uint16_t code, uint8_t drapeau, ValeurArbre donnee,
                                   ValeurArbre valeur)
{
    int n;
    const typFils* f = Entrees(&n);
    // Mirror for the right edge: the scan starts at the last child, and each one refused pulls
    // `position` back to its start.
    for (int i = n - 1; i >= 0 && f[i].A(typFils::kDroite); --i) {
        if (f[i].A(typFils::kSansEtendue)) continue;
        uint16_t nouveau = code;
        if (TesteExplicationFils(this, f[i].monFils, f[i].maFonction, code, drapeau, f[i].A(typFils::kMarque), donnee,
                                 valeur, &nouveau)) {
            f[i].monFils->AppliqueAuxFilsDroits(position, nouveau, drapeau, donnee, valeur);
            return;
        }
        *position = f[i].monFils->DonneDebut();
    }
}

bool SArbre::AppliqueAuPremierFilsSatisfaisant(const typCadreNoeud* cadre, PredicatFilsFonction predicat,
                                               FonctionCadreFils fonction, ValeurArbre valeur)
{
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i)
        if (predicat(f[i].monFils, f[i].maFonction)) {
            // The frame is built only for the child chosen and lasts for the call. Just one child
            // is handled, and false means that none satisfied the predicate.
            const typCadreNoeud c = CadreFils(cadre, f[i]);
            fonction(&c, valeur, 0, f[i].A(typFils::kMarque));
            return true;
        }
    return false;
}

bool SArbre::AppliqueAuxFilsSatisfaisants(const typCadreNoeud* cadre, PredicatFilsFonction predicat,
                                          FonctionCadreFils fonction, ValeurArbre valeur)
{
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i) {
        const typCadreNoeud c = CadreFils(cadre, f[i]);
        // The predicate is put only to children that keep the span; the others are entered in
        // search of such links. The first success ends the search at all levels.
        if (f[i].A(typFils::kSansEtendue)) {
            if (predicat(f[i].monFils, f[i].maFonction)) {
                fonction(&c, valeur, 0, true);
                return true;
            }
            continue;
        }
        if (f[i].monFils->AppliqueAuxFilsSatisfaisants(&c, predicat, fonction, valeur)) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Walks

void SArbre::ParcourtDependantsDeFonction(const typCadreNoeud* cadre, uint16_t fonction, RappelDependant rappel,
                                          uint8_t octet)
{
    // Each node makes this test on itself, so a child outside the analysis can still be reported
    // by its parent below, but nothing underneath it is.
    if (EstHorsAnalyse()) return;
    octet = OctetSous(this, octet);
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i) {
        const typCadreNoeud c = CadreFils(cadre, f[i]);
        const bool sansEtendue = f[i].A(typFils::kSansEtendue);
        // The callback comes before the descent, so a dependant is reported before its own
        // dependants. With this mark on the governor, children that keep the span are not
        // reported. Those that are reported are not entered.
        if (f[i].maFonction == fonction && !((mesMarques & kMarqueSansRappelSansEtendue) && sansEtendue))
            f[i].monFils->AppelleRappelDependant(&c, fonction, rappel, this, octet);
        if (!sansEtendue) f[i].monFils->ParcourtDependantsDeFonction(&c, fonction, rappel, octet);
    }
}

void SArbre::ParcourtLiensDeFonction(const typCadreNoeud* cadre, uint16_t fonction, RappelDependant rappel,
                                     uint8_t octet)
{
    if (EstHorsAnalyse()) return;
    octet = OctetSous(this, octet);
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i) {
        const typCadreNoeud c = CadreFils(cadre, f[i]);
        const bool sansEtendue = f[i].A(typFils::kSansEtendue);
        // Same walk as ParcourtDependantsDeFonction, except that the callback is called directly
        // with governor and child, without going through the child's AppelleRappelDependant.
        if (f[i].maFonction == fonction && !((mesMarques & kMarqueSansRappelSansEtendue) && sansEtendue))
            rappel(&c, this, f[i].monFils, octet);
        if (!sansEtendue) f[i].monFils->ParcourtLiensDeFonction(&c, fonction, rappel, octet);
    }
}

void SArbre::AppelleRappelDependant(const typCadreNoeud* cadre, uint16_t /*fonction*/, RappelDependant rappel,
                                    SArbre* gouverneur, uint8_t octet)
{
    // The node called is the dependant, and it hands itself over in third place after its
    // governor.
    rappel(cadre, gouverneur, this, octet);
}

namespace {

// The walks' step into the children: `visite` (child, its frame) for every
// entry that does not keep the span, in array order; false as soon as one
// visit answers false.
template <typename Visite>
bool VisiteFilsEntres(SArbre* noeud, const typCadreNoeud* cadre, Visite visite)
{
    SArbre* porteur = noeud->PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, n = porteur->DonneNbFils(); i < n; ++i) {
        // A child that keeps the span is reached through the place where it really stands, so
        // entering it from here would visit some nodes twice.
        if (f[i].A(typFils::kSansEtendue)) continue;
        const typCadreNoeud c = CadreFils(cadre, f[i]);
        if (!visite(f[i].monFils, &c)) return false;
    }
    return true;
}

}  // namespace

bool SArbre::TousNoeudsSatisfontMethode(const typCadreNoeud* cadre, MethodeCadre methode)
{
    // The node comes before its children, and a failure stops the whole walk at once: nodes after
    // it are not visited. That matters when `methode` does work as well as answering.
    return (this->*methode)(cadre) && VisiteFilsEntres(this, cadre, [=](SArbre* fils, const typCadreNoeud* c) {
               return fils->TousNoeudsSatisfontMethode(c, methode);
           });
}

bool SArbre::TousNoeudsSatisfontMethodeOctet(const typCadreNoeud* cadre, uint8_t octet, MethodeCadreOctet methode)
{
    // The byte is settled before the method is called, so a node with mark bit 33 already sees 0
    // itself.
    octet = OctetSous(this, octet);
    return (this->*methode)(cadre, octet) && VisiteFilsEntres(this, cadre, [=](SArbre* fils, const typCadreNoeud* c) {
               return fils->TousNoeudsSatisfontMethodeOctet(c, octet, methode);
           });
}

bool SArbre::TousNoeudsSatisfontMethodeValeur(const typCadreNoeud* cadre, uint64_t valeur, MethodeCadreValeur methode)
{
    return (this->*methode)(cadre, valeur) && VisiteFilsEntres(this, cadre, [=](SArbre* fils, const typCadreNoeud* c) {
               return fils->TousNoeudsSatisfontMethodeValeur(c, valeur, methode);
           });
}

void SArbre::AppliqueMethodeATousNoeuds(const typCadreNoeud* cadre, uint8_t octet, OperationCadre methode)
{
    octet = OctetSous(this, octet);
    (this->*methode)(cadre, octet);
    // The visit answers true each time because the work has to reach the whole tree; the result of
    // VisiteFilsEntres has no meaning here.
    VisiteFilsEntres(this, cadre, [=](SArbre* fils, const typCadreNoeud* c) {
        fils->AppliqueMethodeATousNoeuds(c, octet, methode);
        return true;
    });
}

void SArbre::AppliqueMethodeATousNoeudsAvec(const typCadreNoeud* cadre, uint8_t octet, OperationCadreAvec methode,
                                            ValeurArbre donnee)
{
    octet = OctetSous(this, octet);
    (this->*methode)(cadre, octet, donnee);
    VisiteFilsEntres(this, cadre, [=](SArbre* fils, const typCadreNoeud* c) {
        fils->AppliqueMethodeATousNoeudsAvec(c, octet, methode, donnee);
        return true;
    });
}

void SArbre::RecenseAnaphores(const typCadreNoeud* cadre, Liste* liste, void* enregistrement)
{
    RecenseAnaphoresNoeud(cadre, liste, enregistrement);
    VisiteFilsEntres(this, cadre, [=](SArbre* fils, const typCadreNoeud* c) {
        fils->RecenseAnaphores(c, liste, enregistrement);
        return true;
    });
}

ValeurArbre SArbre::AppliqueAuCadreDe(SArbre* cible, const typCadreNoeud* cadre, FonctionCadre fonction,
                                      ValeurArbre valeur)
{
    // `cadre` must be the frame of this node, since it is the one compared with the target.
    if (cadre->monNoeud == cible) return fonction(cadre, valeur);
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i) {
        const typCadreNoeud c = CadreFils(cadre, f[i]);
        // A result of 0 looks the same as a target not found, so the search then goes on with the
        // next child. Children that keep the span are entered too, unlike in the walks above.
        if (ValeurArbre r = f[i].monFils->AppliqueAuCadreDe(cible, &c, fonction, valeur)) return r;
    }
    return 0;
}

void* SArbre::ChercheCadreDe(SArbre* cible, const typCadreNoeud* cadre, FonctionCadreSeule fonction)
{
    if (cadre->monNoeud == cible) return fonction(cadre);
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i) {
        const typCadreNoeud c = CadreFils(cadre, f[i]);
        // Null from `fonction` counts as not found, as 0 does in AppliqueAuCadreDe.
        if (void* r = f[i].monFils->ChercheCadreDe(cible, &c, fonction)) return r;
    }
    return nullptr;
}

void SArbre::AppliqueAuxMotsGauches(const typCadreNoeud* cadre, FonctionMot fonction, ValeurArbre valeur,
                                    ValeurArbre donnee)
{
    int n;
    const typFils* f = Entrees(&n);
    // Reaches the words of the left children and of their own left children, each child's word
    // first. Neither this node's head word nor any right child of a left child is visited.
    for (int i = 0; i < n && f[i].A(typFils::kGauche); ++i) {
        if (f[i].A(typFils::kSansEtendue)) continue;
        const typCadreNoeud c = CadreFils(cadre, f[i]);
        fonction(f[i].monFils->monNoyau, valeur, donnee);
        f[i].monFils->AppliqueAuxMotsGauches(&c, fonction, valeur, donnee);
    }
}

void SArbre::DecritFilsGauches(bdx::TamponMemoire* tampon, ValeurArbre valeurs, void* contexte)
{
    int n;
    const typFils* f = Entrees(&n);
    // Left children, head word, then the remaining entries: the text comes out in sentence order.
    // Children that keep the span are not written, as their words belong to another place.
    int i = 0;
    for (; i < n && f[i].A(typFils::kGauche); ++i)
        if (!f[i].A(typFils::kSansEtendue))
            DecritFilsNoeud(tampon, f[i].monFils, f[i].maFonction, f[i].A(typFils::kMarque), valeurs, contexte);
    monNoyau->EcrisExplication(tampon, monNoyau->DonneForme(), contexte);
    for (; i < n; ++i)
        if (!f[i].A(typFils::kSansEtendue))
            DecritFilsNoeud(tampon, f[i].monFils, f[i].maFonction, f[i].A(typFils::kMarque), valeurs, contexte);
}

void SArbre::AttacheDescriptionsFonctions(const typLien* lien, Tas* tas, bool sansRecursion)
{
    // A word with state bit 1 gets no description, but its children are still visited below.
    if (monNoyau != nullptr && !monNoyau->AEtatBit1()) DecritFonctionNoeud(this, lien, tas);
    if (sansRecursion) return;
    // A coordination's own entries, whatever conjunct a query last focused.
    int n = DonneNbFils();
    const typFils* f = DonneEntrees();
    if (!EstCoordination()) f = Entrees(&n);
    for (int i = 0; i < n; ++i) {
        if (f[i].monFils == nullptr) continue;
        // Each link points to the parent's link on the stack, so the chain up to the root is
        // usable only during the call. A child that keeps the span is described at this place, but
        // its own children are not entered.
        const typLien fils{lien, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        f[i].monFils->AttacheDescriptionsFonctions(&fils, tas, f[i].A(typFils::kSansEtendue));
    }
}

// ---------------------------------------------------------------------------
// Slots whose work belongs to the cooccurrence, combination and final
// passes: they answer neutrally until those stages exist.

bool SArbre::EvalueConditions(const LstCondCooc& liste, SArbre* autre, typLien* cellule, uint8_t* arret, int relation,
                              PoidsCond* poids)
{
    return EvalueConditionsNoeud(this, liste, autre, cellule, arret, relation, poids);
}
bool SArbre::EvalueConditionsAvec(const LstCondCooc& liste, SArbre* autre, uint16_t code, typLien* cellule,
                                  PoidsCond* poids)
{
    // The stop signal ends here: a caller who needs it must use EvalueConditions and give its own
    // variable.
    uint8_t arret = 0;
    return EvalueConditionsNoeud(this, liste, autre, cellule, &arret, code, poids);
}
bool SArbre::EstCombinaisonValide(SArbre* tete, const RegleBinaire* regle, bool* secondaire)
{
    return VerifieCombinaison(tete, regle, secondaire);
}
bool SArbre::VerifieLienFinal(const typCadreNoeud* cadre, ValeurArbre valeur)
{
    // The check of numbers is optional and is called for what it does, not for an answer: the
    // result is true whether or not it ran.
    if (const auto f = DonnePassesPhrase().verifieNombresNoeud) f(this, cadre, valeur != 0);
    return true;
}
bool SArbre::ACoocsOuvertes()
{
    return mesCoocs != nullptr && mesCoocs->DonnePossibles() != 0;
}
bool SArbre::VerifieCoocsFinales(typLien* /*cellule*/)
{
    return true;
}
void SArbre::VerifieAlertesCooc(typLien* cellule)
{
    if (mesCoocs != nullptr) mesCoocs->VerifieAlertes(cellule);
}
bool SArbre::EvalueConditionCooc(const LstCondCooc& liste, SArbre* autre, typLien* cellule, PoidsCond* poids)
{
    uint8_t arret = 0;
    return EvalueConditions(liste, autre, cellule, &arret, 0, poids);
}
CadreRecherche* SArbre::NouveauCadreRecherche(Liste* liste, SArbre* noeud, SArbre* parent, ValeurArbre donnee,
                                              void* enregistrement, uint16_t codeA, uint16_t codeB, Tas* tas)
{
    // The record is placed in the arena and the list holds only a pointer to it, so the arena must
    // outlive the list's use. Without a list the record is still returned.
    if (tas == nullptr) return nullptr;
    auto* cadre = static_cast<CadreRecherche*>(tas->Alloue(sizeof(CadreRecherche)));
    *cadre = CadreRecherche{liste, noeud, donnee, parent, enregistrement, codeA, codeB};
    if (liste != nullptr) liste->AjouteFin(cadre);
    return cadre;
}
bool SArbre::SauteCadreRecherche(const typFils& e)
{
    // A child that keeps the span is skipped unless its word has indicator 0x40000. The indicator
    // is read from the child's head word, so the word must exist whenever the flag is set.
    return e.A(typFils::kSansEtendue) && !e.monFils->AIndicateursB(0x40000);
}
CadreRecherche* SArbre::CreeCadreRecherche(Liste* liste, SArbre* parent, ValeurArbre donnee, void* enregistrement,
                                           uint16_t codeA, uint16_t codeB, Tas* tas)
{
    // The record is added before those of the children, so the list runs from each parent to its
    // descendants. The node recorded is the holder of the children, while the children receive
    // this node as parent.
    CadreRecherche* cadre =
        NouveauCadreRecherche(liste, DonneNoeudDesFils(), parent, donnee, enregistrement, codeA, codeB, tas);
    if (cadre == nullptr) return nullptr;
    int n = 0;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i)
        if (!SauteCadreRecherche(f[i]))
            f[i].monFils->CreeCadreRecherche(liste, this, donnee, enregistrement, codeA, codeB, tas);
    return cadre;
}
bool SArbre::AElementAssocie()
{
    return false;
}
bool SArbre::VerifieFinAssociee()
{
    return false;
}

bool SArbre::AdmetNoyauSeul()
{
    // A head of category 68 cannot stand alone unless its word has trait 1297.
    if (DonneCategorie() == 68 && !monNoyau->ATrait(1297)) return false;
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n && f[i].A(typFils::kGauche); ++i) {
        if (f[i].maFonction == 231) return false;
        // An incise that opens the sentence and runs right up to the head word also rules it out.
        // When no left child objects, the word itself has the last say.
        if (f[i].maFonction == fonction::incise && f[i].monFils->DonneDebut() == 0 &&
            f[i].monFils->DonneFin() == DonneDebutNoyau())
            return false;
    }
    return AdmetNoyauSeulMot(monNoyau);
}

// ---------------------------------------------------------------------------
// Utilities on one node

bool SArbre::EstFils(const SArbre* n)
{
    // Direct children only, by identity; a deeper descendant answers false.
    return IndiceFils(n) >= 0;
}

bool SArbre::FilsDeFonctionSatisfait(uint16_t fonction, PredicatNoeud predicat)
{
    int n;
    const typFils* f = Entrees(&n);
    for (int i = 0; i < n; ++i)
        if (f[i].maFonction == fonction && predicat(f[i].monFils)) return true;
    return false;
}

bool SArbre::UnFilsGaucheSatisfaitFonction(FonctionFilsGauche fonction, ValeurArbre donnee)
{
    int n;
    const typFils* f = Entrees(&n);
    // Runs backwards over the array, so left children are offered from the one nearest the head to
    // the outermost, the reverse of the usual left scan.
    for (int i = n - 1; i >= 0; --i)
        if (f[i].A(typFils::kGauche) && !f[i].A(typFils::kIgnorable) &&
            fonction(this, f[i].monFils, f[i].maFonction, donnee))
            return true;
    return false;
}

namespace {

bool UneEntree(SArbre* noeud, uint16_t drapeau)
{
    // Looks at the entries as they stand, ignorable and span-keeping ones included, and does not
    // go below the first level.
    SArbre* porteur = noeud->PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, n = porteur->DonneNbFils(); i < n; ++i)
        if (f[i].A(drapeau)) return true;
    return false;
}

}  // namespace

bool SArbre::AFilsParCooccurrence()
{
    return UneEntree(this, typFils::kParCooccurrence);
}
bool SArbre::AFilsParCooccurrenceDuDico()
{
    return UneEntree(this, typFils::kParCooccurrenceDuDico);
}
bool SArbre::AUnFilsMarque()
{
    return UneEntree(this, typFils::kMarque);
}
bool SArbre::AFilsDrapeau40()
{
    return UneEntree(this, typFils::kDrapeau40);
}

bool SArbre::NombreFilsDroitsDeFonctionEgal(uint16_t fonction, int nombre)
{
    int n;
    const typFils* f = Entrees(&n);
    int compte = 0;
    for (int i = n - 1; i >= 0 && f[i].A(typFils::kDroite); --i)
        if (f[i].maFonction == fonction) ++compte;
    // Equality and not a minimum: with two children of the function a request for 1 answers false,
    // and a request for 0 asks that there be none.
    return compte == nombre;
}

bool SArbre::AFilsDroitDeFonctionEtCategorie(uint16_t fonction, uint16_t categorie)
{
    int n;
    const typFils* f = Entrees(&n);
    for (int i = n - 1; i >= 0 && f[i].A(typFils::kDroite); --i)
        if (f[i].maFonction == fonction && f[i].monFils->DonneCategorie() == categorie) return true;
    return false;
}

int SArbre::CompteFilsGauches(bool* arret)
{
    int n;
    const typFils* f = Entrees(&n);
    int compte = 0;
    if (arret) *arret = false;
    for (int i = 0; i < n && f[i].A(typFils::kGauche); ++i) {
        // The child that stops the count is not counted, and `arret` tells a count cut short from
        // one that reached the last left child.
        if (ArreteCompteFilsGauches(f[i].monFils)) {
            if (arret) *arret = true;
            break;
        }
        ++compte;
    }
    return compte;
}

int SArbre::CompteMotsApres(const SArbre* fils)
{
    int n;
    const typFils* f = Entrees(&n);
    int total = 0;
    bool apres = false;
    for (int i = 0; i < n; ++i) {
        // The switch is set after this test, so `fils` itself is not counted. A node that is not a
        // child leaves it off and gives 0. Marked children after `fils` add nothing.
        if (apres && !f[i].A(typFils::kMarque)) total += f[i].monFils->NonAnalyseDansSousArbre();
        if (f[i].monFils == fils) apres = true;
    }
    return total;
}

int SArbre::CompteMotsADroite()
{
    int n;
    const typFils* f = Entrees(&n);
    int total = 0;
    for (int i = n - 1; i >= 0 && f[i].A(typFils::kDroite); --i)
        if (!f[i].A(typFils::kSansEtendue)) total += f[i].monFils->NonAnalyseDansSousArbre();
    return total;
}

int SArbre::CompteNoeuds(int* liensFonction1)
{
    int n;
    const typFils* f = Entrees(&n);
    int total = 0;
    for (int i = 0; i < n; ++i) {
        if (f[i].maFonction == 1 && liensFonction1) ++*liensFonction1;
        // Counts links, so the node itself is not included: a head with two leaves gives 2. A
        // child that keeps the span counts for one but is not entered. `liensFonction1` is only
        // added to, so the caller must start it at 0.
        total += 1;
        if (!f[i].A(typFils::kSansEtendue)) total += f[i].monFils->CompteNoeuds(liensFonction1);
    }
    return total;
}

void SArbre::CollecteNoeuds(VisiteNoeud visite, void* donnee, SArbre* parent, uint16_t fonction,
                            uint16_t fonctionParent)
{
    if (visite == nullptr) return;
    visite(donnee, this, parent, fonction, fonctionParent);
    // The node's own entries: a coordination's are its conjuncts,
    // coordinators and shared dependants, whatever conjunct has the focus.
    // A span-keeping child without head word has no indicators to ask.
    const typFils* f = mesFils;
    for (int i = 0, n = monNbFils; i < n; ++i) {
        const typFils& e = f[i];
        if (e.monFils == nullptr) continue;
        if (e.A(typFils::kSansEtendue) && (e.monFils->DonneNoyau() == nullptr || SauteCadreRecherche(e))) continue;
        // What is this node's function becomes the child's parent function, so the visitor knows
        // two levels of functions without climbing.
        e.monFils->CollecteNoeuds(visite, donnee, this, e.maFonction, fonction);
    }
}

int32_t SArbre::DonneFinDernierMotSignificatif()
{
    int n;
    const typFils* f = Entrees(&n);
    if (n == 0) return DonneFin();
    // Goes down through the outermost right child that is not ignorable at each level. When there
    // are children but none of this sort, the end is that of the head word, even if an ignorable
    // child carries the span further.
    for (int i = n - 1; i >= 0 && f[i].A(typFils::kDroite); --i)
        if (!f[i].A(typFils::kIgnorable)) return f[i].monFils->DonneFinDernierMotSignificatif();
    return monNoyau->DonneFin();
}

void SArbre::DonneEtendueRestreinte(int32_t* debut, int32_t* fin, ValeurArbre valeur)
{
    *debut = DonneDebut();
    *fin = DonneFin();
    // Starts from the full span and lets each side shrink on its own: the left pass can move only
    // the start and the right pass only the end.
    AppliqueAuxFilsGauches(debut, static_cast<uint16_t>(valeur), 0, 0, 0);
    AppliqueAuxFilsDroits(fin, static_cast<uint16_t>(valeur), 0, 0, 0);
}

bool SArbre::AppliqueFacteurSousArbre()
{
    // 128 is neutral, so a walk that leaves it alone changes nothing and only a lower value is
    // applied. On a refusal the weight is not touched.
    uint8_t facteur = 128;
    if (!EtatConserveDansSousArbre(&facteur)) return false;
    if (facteur < 128) AppliqueFacteurPoids(facteur);
    return true;
}

bool SArbre::DemandeCooccurrenceA(SArbre* autre, uint16_t code, ValeurArbre valeur)
{
    // The sides change: the other node's cooccurrences are questioned about this one.
    return autre->InterrogeCoocs(this, code, valeur);
}

bool SArbre::PeutConstruireAvec(ValeurArbre valeur, uint16_t code)
{
    // The opaque value carries a node pointer; passing any other number here is an error of the
    // caller. A null pointer gives false in the method below.
    return PeutConstruireAvecNoeud(reinterpret_cast<SArbre*>(valeur), code);
}

bool SArbre::PeutConstruireAvecNoeud(SArbre* autre, uint16_t code)
{
    const Mot* mot = autre != nullptr ? autre->monNoyau : nullptr;
    return monNoyau != nullptr && mot != nullptr && monNoyau->PeutConstruireAvec(mot, static_cast<int>(code));
}

Mot* SArbre::CreeDoubleDe(SArbre* autre)
{
    return monNoyau->CreeDouble(autre->monNoyau);
}

Mot* SArbre::CreeDoublePremierMot(SArbre* autre)
{
    // The double is made from the word at the node's left edge, which is not the head word as soon
    // as there is a left child.
    return DonnePremierNoeud()->monNoyau->CreeDouble(autre->monNoyau);
}

void SArbre::MetsIndicateur17EtAccord(const typCadreNoeud* /*cadre*/, uint8_t /*octet*/)
{
    // Frame and byte are not used; they give the method the shape AppliqueMethodeATousNoeuds
    // expects, which is how MarqueMotsIndicateur17 calls it.
    monNoyau->MetsIndicateur17EtAccordBit1();
}

void SArbre::MetsIndicateur16EtAccord(const typCadreNoeud* /*cadre*/, uint8_t /*octet*/)
{
    monNoyau->MetsIndicateur16EtAccordBit1();
}

// Other readings and neighbouring words.
bool SArbre::AAutreLecture(PredicatMot predicat, void* argument)
{
    return monNoyau->ChercheAutreLecture(predicat, argument) != nullptr;
}

bool SArbre::AAutreLectureMemeEtendue(PredicatMot predicat, void* argument)
{
    Mot* m = monNoyau->ChercheAutreLecture(predicat, argument);
    // The reading the search returns must also end where the head word ends, so one that covers
    // more or fewer tokens is refused.
    return m != nullptr && m->DonneFin() == monNoyau->DonneFin();
}

namespace {

// A one-argument predicate with its argument, called from a search that
// hands over a reference reading as well.
struct PredicatAvecArgument {
    PredicatMot predicat;
    void* argument;
};

// Adapter for searches that hand over a reference word: it drops the reference and passes the
// argument that was packed with the predicate.
bool SansReference(Mot* candidat, Mot*, void* p)
{
    const auto* pa = static_cast<const PredicatAvecArgument*>(p);
    return pa->predicat(candidat, pa->argument);
}

// A predicate that takes the reference reading as its argument.
bool ReferenceEnArgument(Mot* candidat, Mot* reference, void* p)
{
    // `p` is the address of a variable that holds the predicate, not the predicate itself: a
    // function pointer cannot portably travel as a void*. The variable must stay alive for the
    // length of the search, as the callers' parameter does.
    return (*static_cast<const PredicatMot*>(p))(candidat, reference);
}

}  // namespace

bool SArbre::AAutreLectureRelativeMemeEtendue(PredicatMot predicat, void* argument)
{
    // The pair lives on the stack and is read only during the search.
    PredicatAvecArgument pa{predicat, argument};
    Mot* m = monNoyau->ChercheAutreLectureRelative(SansReference, &pa);
    return m != nullptr && m->DonneFin() == monNoyau->DonneFin();
}

bool SArbre::AAutreLectureAvecMemeEtendue(PredicatMotAvec predicat, void* valeur)
{
    if (predicat == nullptr) return false;
    Mot* m = monNoyau->ChercheAutreLectureAvec(monNoyau, predicat, valeur);
    return m != nullptr && m->DonneFin() == monNoyau->DonneFin();
}

bool SArbre::AAutreLectureAvecMotMemeEtendue(PredicatMotAvec predicat, SArbre* autre)
{
    if (predicat == nullptr || autre == nullptr) return false;
    // The other node's head word is the reference for the predicate, but the end is still compared
    // with this node's own head word.
    Mot* m = monNoyau->ChercheAutreLectureAvec(autre->monNoyau, predicat, nullptr);
    return m != nullptr && m->DonneFin() == monNoyau->DonneFin();
}

// The leftmost word starts at the node's start, the rightmost ends at its end.
Mot* SArbre::ChercheMotPrecedent(PredicatMot predicat, void* argument)
{
    return DonnePremierNoeud()->monNoyau->ChercheMotPrecedent(predicat, argument);
}
Mot* SArbre::ChercheMotSuivant(PredicatMot predicat, void* argument)
{
    return DonneDernierNoeud()->monNoyau->ChercheMotSuivant(predicat, argument);
}
Mot* SArbre::ChercheMotAvant(PredicatMot predicat, void* argument)
{
    return DonnePremierNoeud()->monNoyau->ChercheMotAvant(predicat, argument);
}
Mot* SArbre::ChercheMotApres(PredicatMot predicat, void* argument)
{
    return DonneDernierNoeud()->monNoyau->ChercheMotApres(predicat, argument);
}
Mot* SArbre::ChercheMotPrecedentRelatif(Mot* mot, PredicatMot predicat)
{
    if (predicat == nullptr) return nullptr;
    return DonnePremierNoeud()->monNoyau->ChercheMotPrecedentRelatif(mot, ReferenceEnArgument, &predicat, false);
}
Mot* SArbre::ChercheMotSuivantRelatif(Mot* mot, PredicatMot predicat)
{
    if (predicat == nullptr) return nullptr;
    return DonneDernierNoeud()->monNoyau->ChercheMotSuivantRelatif(mot, ReferenceEnArgument, &predicat, false);
}

uint8_t SArbre::DonneNombreMotNoyau()
{
    // Reads the head word alone: unlike DonneNombre, it does not turn to the auxiliary of a
    // compound form. EstParticipeFemininOuPluriel relies on this reading.
    if ((mesMarques & kMarqueCategorie276) && !monNoyau->PorteNombre()) return 0;
    return static_cast<uint8_t>(monNoyau->DonneNombre());
}

bool SArbre::EstOrdinal()
{
    if (DonneCategorie() == 73) return true;
    const uint16_t c = monNoyau->DonneCategorie();
    if (c == 73 || c == 74 || c == 75) return true;
    // In a compound numeral the right child of function 14 decides, and it decides in turn through
    // its own, down to the last part.
    SArbre* valeur = DonneFilsDroitDeFonction(14);
    return valeur != nullptr && valeur->EstOrdinal();
}

bool SArbre::EstCardinal()
{
    const uint16_t categorie = DonneCategorie();
    if (categorie == 69 || categorie == 467) return true;
    const uint16_t c = monNoyau->DonneCategorie();
    // A head word of category 69 is cardinal only if nothing makes the node ordinal, such as a
    // right child of function 14 that is ordinal itself.
    return c == 71 || c == 70 || (c == 69 && !EstOrdinal());
}

bool SArbre::EstImmediatementAvant(SArbre* autre)
{
    if (autre == nullptr) return false;
    // The head words are compared, not the spans, so children between the two nodes are not taken
    // into account.
    if (DonneFinNoyau() == autre->DonneDebutNoyau()) return true;
    // Across a framing punctuation that opens the other node.
    SArbre* cadre = autre->DonneFilsGaucheDeFonction(159);
    // With this head ending at 4, a punctuation at 4 to 5 and the other head at 5, both halves
    // hold and the nodes count as adjacent. The test against `this` keeps the punctuation from
    // being compared with itself.
    return cadre != nullptr && cadre != this && cadre->EstImmediatementAvant(autre) && EstImmediatementAvant(cadre);
}

bool SArbre::CommenceParVirgule()
{
    return DonnePremierNoeud()->monNoyau->DonneCategorie() == 184;
}

bool SArbre::IntroducteurEstDeCategorie(uint16_t categorie)
{
    SArbre* i = DonneIntroducteur();
    return i != nullptr && i->monNoyau->DonneCategorie() == categorie;
}

bool SArbre::IntroducteurEstLexie(uint16_t lexie)
{
    SArbre* i = DonneIntroducteur();
    return i != nullptr && i->monNoyau->EstLexie(lexie);
}

bool SArbre::IntroducteurATrait(uint16_t trait)
{
    SArbre* i = DonneIntroducteur();
    return i != nullptr && i->monNoyau->ATrait(trait);
}

bool SArbre::AMotEnglobant(PredicatMot predicat, void* argument)
{
    return monNoyau->ChercheMotEnglobantSi(predicat, argument) != nullptr;
}

int32_t SArbre::CompteJetonsAvant()
{
    // The word may come from another kind of analyser, or from none; the cast then gives null and
    // the count is 0.
    const Analex* analex = dynamic_cast<const Analex*>(monNoyau->DonneAnalex());
    return analex != nullptr ? analex->CompteJetonsAvecLectures(DonneDebut()) : 0;
}

bool SArbre::FinitLaPhrase()
{
    // The length comes from the current candidate, so the answer means something only while that
    // candidate belongs to this node's sentence.
    return DonneFin() == DonneCandidatCourant()->nbJetons;
}

// First and last nodes.
bool SArbre::PremierNoeudSatisfait(PredicatNoeud p)
{
    return p(DonnePremierNoeud());
}
bool SArbre::PremierNoeudSatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    return p(DonnePremierNoeud(), v);
}
bool SArbre::DernierNoeudSatisfait(PredicatNoeud p)
{
    return p(DonneDernierNoeud());
}
bool SArbre::DernierNoeudSatisfaitAvec(PredicatAvecNoeud p, SArbre* autre)
{
    return p(DonneDernierNoeud(), autre);
}
bool SArbre::DernierNoeudSatisfaitAvecFonction(PredicatCode p)
{
    // Starts at 0 because a node without a right child is its own last node, and the search then
    // writes no function.
    uint16_t fonction = 0;
    SArbre* n = DonneDernierNoeudEtFonction(&fonction);
    return p(n, fonction);
}
bool SArbre::PremierMotEstCategorie(uint16_t c)
{
    return DonnePremierNoeud()->monNoyau->EstCategorie(c);
}
bool SArbre::DernierMotEstCategorie(uint16_t c)
{
    return DonneDernierNoeud()->monNoyau->EstCategorie(c);
}
bool SArbre::DernierNoeudEstCategorie(uint16_t c)
{
    return DonneDernierNoeud()->DonneCategorie() == c;
}
bool SArbre::PremierNoeudDuFilsDroitSatisfait(PredicatNoeud p)
{
    // Takes the outermost right child that widens the span and tests the node at its left edge.
    // Without such a child the answer is false.
    SArbre* fils = DonneDernierFilsDroit(nullptr);
    return fils != nullptr && fils->PremierNoeudSatisfait(p);
}

namespace {

// State of one search for the nearest node. It travels beside the walk because the predicates of
// SatisfaitAvecTerDansSousArbre receive only a node and a value.
struct RechercheVoisin {
    PredicatNoeud predicat;
    int32_t reference;
    bool suivant;
    SArbre* meilleur;
    int32_t distance;
    bool exact;
};

// One pointer per thread, so searches on different threads do not meet. It is null outside a
// search.
thread_local RechercheVoisin* tRecherche = nullptr;

bool CompareVoisin(SArbre* n, ValeurArbre)
{
    RechercheVoisin& r = *tRecherche;
    if (!r.predicat(n)) return false;
    // Distance from the start of the origin's head word, forwards to the node's start or backwards
    // to its end. With a reference of 5, a node starting at 7 is at 2 and one starting at 6 is at
    // 1 and wins; a node on the wrong side comes out negative and is ignored.
    const int32_t d = r.suivant ? n->DonneDebut() - r.reference : r.reference - n->DonneFin();
    if (d == 0) {
        r.meilleur = n;
        r.exact = true;
        return true;  // ends the search
    }
    // The comparison is strict, so of two nodes at the same distance the first one met in the walk
    // stays.
    if (d > 0 && d < r.distance) {
        r.distance = d;
        r.meilleur = n;
    }
    return false;
}

SArbre* ChercheVoisin(SArbre* noeud, PredicatNoeud predicat, const typCadreNoeud* cadre, bool suivant)
{
    RechercheVoisin r{predicat, noeud->DonneDebutNoyau(), suivant, nullptr, INT_MAX, false};
    // The previous search is put back afterwards, because a predicate may itself start a search on
    // the same thread.
    RechercheVoisin* sauve = tRecherche;
    tRecherche = &r;
    // With a frame, the whole tree is searched from its root; without one, only the subtree of the
    // node. The result of the walk is not used, since a node that is near but not adjacent is
    // found without ending it.
    SArbre* racine = cadre != nullptr ? cadre->DonneRacine()->monNoeud : noeud;
    racine->SatisfaitAvecTerDansSousArbre(CompareVoisin, 0);
    tRecherche = sauve;
    return r.meilleur;
}

}  // namespace

SArbre* SArbre::ChercheNoeudSuivantSatisfaisant(PredicatNoeud predicat, const typCadreNoeud* cadre)
{
    return ChercheVoisin(this, predicat, cadre, true);
}

SArbre* SArbre::ChercheNoeudPrecedentSatisfaisant(PredicatNoeud predicat, const typCadreNoeud* cadre)
{
    return ChercheVoisin(this, predicat, cadre, false);
}

// ---------------------------------------------------------------------------
// Free functions

void AppliqueFacteurPoidsDernierNoeud(const typCadreNoeud* cadre, uint8_t facteur)
{
    if (cadre == nullptr) return;
    // The factor goes to the root of the frame chain, not to the node of the frame given.
    cadre->DonneRacine()->monNoeud->AppliqueFacteurPoids(facteur);
}

void AppliquePourcentagePoidsDernierNoeud(void* /*contexte*/, const typCadreNoeud* cadre, int pourcentage)
{
    // Percentages are turned into the scale where 128 is neutral: 100 gives 128, 75 gives 96 and
    // 50 gives 64.
    AppliqueFacteurPoidsDernierNoeud(cadre, static_cast<uint8_t>(pourcentage * 128 / 100));
}

void MarqueMotsIndicateur17(SArbre* racine)
{
    // A root frame has no parent, function or flags. It lives here for the whole walk, as the
    // frames below point back to it.
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    racine->AppliqueMethodeATousNoeuds(&cadre, 1, &SArbre::MetsIndicateur17EtAccord);
}

void MarqueMotsIndicateur16(SArbre* racine)
{
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    racine->AppliqueMethodeATousNoeuds(&cadre, 1, &SArbre::MetsIndicateur16EtAccord);
}

void RecenseAnaphoresArbre(SArbre* racine, Liste* liste, void* enregistrement)
{
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    racine->RecenseAnaphores(&cadre, liste, enregistrement);
}

void* ChercheCadreDepuisRacine(SArbre* cible, const typCadreNoeud* cadre, FonctionCadreSeule fonction)
{
    // Climbs to the root first, so the target can be anywhere in the tree and not only under the
    // given frame. The root's own frame is passed on, which keeps the chains complete.
    const typCadreNoeud* racine = cadre->DonneRacine();
    return racine->monNoeud->ChercheCadreDe(cible, racine, fonction);
}

ValeurArbre AppliqueAuCadreDepuisRacine(SArbre* cible, const typCadreNoeud* cadre, FonctionCadre fonction,
                                        ValeurArbre valeur)
{
    const typCadreNoeud* racine = cadre->DonneRacine();
    return racine->monNoeud->AppliqueAuCadreDe(cible, racine, fonction, valeur);
}

namespace {

// Collects the starts of clauses during a walk: `liste` receives the positions, and `premier`
// keeps the first opening word that was not accepted, for use when none is.
struct DebutsPropositions {
    Liste* liste;
    Mot* premier;
    bool trouve;
};
// The callback of the walk has no argument for user data, so the state is reached through this
// pointer, one for each thread.
thread_local DebutsPropositions* tDebuts = nullptr;

void NoteDebutProposition(const typCadreNoeud*, SArbre*, SArbre* dependant, uint8_t)
{
    DebutsPropositions& d = *tDebuts;
    // The word at the left edge of the dependant is the one that can introduce a clause, not its
    // head word.
    Mot* mot = dependant->DonnePremierNoeud()->DonneNoyau();
    // A final full stop alone is no clause.
    if (dependant->DonneNbFils() == 0 && mot->DonneCategorie() == 180 &&
        dependant->DonneFin() == DonneCandidatCourant()->nbJetons)
        return;
    // A word with state bit 1 cannot start a clause here, but it may still become the fallback.
    if (!mot->AEtatBit1() && EstCategorieDebutProposition(mot->DonneCategorie())) {
        // The list holds the position itself, cast to a pointer; a reader must cast it back to an
        // integer and not follow it.
        d.liste->AjouteFin(reinterpret_cast<void*>(static_cast<intptr_t>(mot->DonneDebut())));
        d.trouve = true;
    } else if (d.premier == nullptr) {
        d.premier = mot;
    }
}

void EvalueMots(const typCadreNoeud* cadre, void* valeurs)
{
    SArbre* n = cadre->monNoeud;
    // A word with state bit 1 is not labelled, yet its children are. Children that keep the span
    // are entered as well, so the same word can be labelled from more than one place.
    if (!n->DonneNoyau()->AEtatBit1()) EtiquetteMotInspection(cadre, valeurs);
    SArbre* porteur = n->PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        const typCadreNoeud c = CadreFils(cadre, f[i]);
        EvalueMots(&c, valeurs);
    }
}

}  // namespace

void AttacheDescriptionsFonctionsArbre(SArbre* racine, Tas* tas, Liste* liste)
{
    if (racine == nullptr) return;
    const typLien lien{nullptr, racine, 0, 0};
    // The descriptions are attached whether or not a list was given; the list only decides if the
    // clause starts are collected afterwards.
    racine->AttacheDescriptionsFonctions(&lien, tas, false);
    if (liste == nullptr) return;
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    DebutsPropositions d{liste, nullptr, false};
    DebutsPropositions* sauve = tDebuts;
    tDebuts = &d;
    // Clauses are the links of function 1. The state is set just before the walk and the earlier
    // one put back just after, so nested uses do not mix.
    racine->ParcourtLiensDeFonction(&cadre, 1, NoteDebutProposition, 0);
    tDebuts = sauve;
    // When no word qualifies as a clause start, the first one set aside gives a single position.
    // With no link of function 1, the list is left as it was.
    if (!d.trouve && d.premier != nullptr)
        liste->AjouteFin(reinterpret_cast<void*>(static_cast<intptr_t>(d.premier->DonneDebut())));
}

void EvalueConditionsMots(SArbre* noeud, const typCadreNoeud* cadre, void* valeurs)
{
    const typCadreNoeud racine{nullptr, noeud, 0, 0};
    // A frame, when given, decides where the walk starts: `noeud` is then not used, so the frame
    // must be the one of the node wanted.
    EvalueMots(cadre != nullptr ? cadre : &racine, valeurs);
}

uint16_t DonneCategorieDeGroupe(const Mot* mot)
{
    const uint16_t c = mot->DonneCategorie();
    // A noun or adjective of a people heads a gentilic group.
    if ((c == 45 || c == 51) && mot->ASemantique1641Ou321Sans1668()) return 67;
    // Participles 205 and 208 are grouped with the verbs, under 151.
    if (c == 205 || c == 208) return 151;
    return c;
}

bool EstLocutionDeSorte(const Mot* mot, int sorte)
{
    // Trait 59 rules a word out for all the kinds, including kind 0, which otherwise accepts any
    // category.
    if (mot->ATrait(59)) return false;
    const uint16_t c = mot->DonneCategorie();
    switch (sorte) {
        case 0: return true;
        case 1: return c == 12 || c == 13;
        case 2: return c == 14 || c == 15 || (c >= 54 && c <= 59);
        case 3: return c == 16;
        case 4: return c == 17;
        case 5: return c == 10;
        default: return false;
    }
}

bool EstNomAvecEcart(const Mot* mot)
{
    return mot->DonneCategorie() == 45 && mot->DonneEcart() != 0;
}
bool EstAdjectifAvecEcart(const Mot* mot)
{
    return mot->DonneCategorie() == 51 && mot->DonneEcart() != 0;
}
bool EstParticipeAvecEcart(const Mot* mot)
{
    return mot->DonneCategorie() == 208 && mot->DonneEcart() != 0;
}
bool EstVerbeAvecEcart(const Mot* mot)
{
    return mot->DonneCategorie() == 151 && mot->DonneEcart() != 0;
}

bool EstSegmentInfinitif(SArbre* n)
{
    // The mood must be the infinitive alone, and the node itself must have category 276; the head
    // word's category does not settle that.
    return n->EstVerbe() && n->DonneCategorie() == 276 && n->DonneModes() == 16;
}

// ---------------------------------------------------------------------------
// Walks and tests of the last rule conditions

namespace {

// Carries a predicate that wants a node through a search that passes words. It lives on the
// caller's stack for the length of the search.
struct AppelMotAvecNoeud {
    PredicatMotAvecNoeud predicat;
    SArbre* autre;
};

bool AppelleMotAvecNoeud(Mot* candidat, Mot* /*reference*/, void* p)
{
    const auto* appel = static_cast<const AppelMotAvecNoeud*>(p);
    return appel->predicat(candidat, appel->autre);
}

}  // namespace

Mot* SArbre::ChercheMotPrecedentAvec(SArbre* autre, PredicatMotAvecNoeud predicat, bool sansNiveau)
{
    if (predicat == nullptr) return nullptr;
    SArbre* premier = DonnePremierNoeud();
    Mot* mot = premier != nullptr ? premier->monNoyau : nullptr;
    if (mot == nullptr) return nullptr;
    AppelMotAvecNoeud appel{predicat, autre};
    // The word is its own reference here, and the adapter ignores the reference: what the
    // predicate compares with is `autre`.
    return mot->ChercheMotPrecedentRelatif(mot, AppelleMotAvecNoeud, &appel, sansNiveau);
}

SArbre* SArbre::ChercheNoeudDeRattachement(SArbre* /*origine*/, SArbre* /*autre*/, uint8_t /*drapeau1*/,
                                           uint8_t /*drapeau2*/, uint8_t /*drapeau3*/, bool /*refuseMarque*/)
{
    return nullptr;
}

SArbre* SArbre::DonneFilsDroitDrapeau2()
{
    return PremierFils(this, Cote::Droite, [](const typFils& e) { return e.A(typFils::kParCooccurrence); });
}

bool SArbre::NAQueDesFilsGauchesDeterminants()
{
    // The left side passes over marked children only, as in FilsGauchesAdmisSelon, while the right
    // side uses the wider test of FilsGauchesAdmisSelonBis.
    const bool gauches = TousFils(
        this, Cote::Gauche, [](const typFils& e) { return e.A(typFils::kMarque); },
        [](const typFils& e) { return EstFonctionGaucheAdmise(e.maFonction); });
    return gauches && FilsDroitsTousAdmis();
}

bool SArbre::NoyauEstMarqueG() const
{
    return monNoyau != nullptr && monNoyau->EstMarqueG();
}

CoocDico* SArbre::AccepteCooccurrenceDuNoyau(SArbre* dependant, SArbre* tete, Mot* noyau, uint16_t relation,
                                             void* /*poids*/)
{
    // The relation serves as a bit number in the test below, and this limit keeps it within 0 to
    // 15.
    if (dependant == nullptr || tete == nullptr || noyau == nullptr || relation > 15) return nullptr;
    const SCoocs* coocs = tete->DonneCoocs();
    // The head's set must allow the relation: relation 3 needs bit 8 of the permitted kinds. A
    // head without a set refuses them all.
    if (coocs == nullptr || (DonneSortesPermisesCoocs(coocs) & (1u << relation)) == 0) return nullptr;
    Lexie* lexie = noyau->DonneLexieAuxiliaire();
    CoocDico* dico = lexie != nullptr ? lexie->DonneCoocDico() : nullptr;
    if (dico == nullptr) return nullptr;
    ServicesReglesArbre* regles = DonneServicesReglesArbre();
    // Relations 12 and 13 follow the attachment rule of relation 6, but the permission above was
    // checked under their own number. The dictionary returned is the word's own and serves as the
    // yes; null is the refusal.
    const int r = relation == 12 || relation == 13 ? 6 : relation;
    if (regles == nullptr || !regles->PredicatRattachement(r, dependant, tete)) return nullptr;
    return dico;
}
