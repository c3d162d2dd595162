/*
 * Builds and queries the parse-tree node of a coordination, whose child entries mix conjuncts,
 * coordinators and dependants shared by the conjuncts. Marks, state marks and cooccurrence sets
 * are kept per conjunct in arrays; focusing a conjunct loads its slot into the node's ordinary
 * fields, so that the plain SArbre operations, called with explicit qualification, work on that
 * conjunct. Changed marks must be written back before the focus moves, and the focus released at
 * the end. Attaching a child wraps the node in a new, larger one. Searches usually read the shared
 * children first, then the current or focused conjunct, while released property tests walk the
 * conjuncts.
 */
#include "engine/parse/Coordonnant.h"

#include <cstring>
#include <memory>

#include "base/containers/Tas.h"
#include "base/containers/TranstypageParClasse.h"
#include "base/text/Contrat.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/CoordonnantMarches.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

// Function codes of child entries: 2 marks a conjunct, 3 a coordinator. Entries with other codes
// are dependants attached to the coordination as a whole.
constexpr uint16_t kConjoint = 2;
constexpr uint16_t kCoordonnant = 3;

bool EstPartage(const typFils& e)
{
    // A coordinator counts as shared here, so a walk that must leave coordinators out has to test
    // kCoordonnant itself, as ADependantPartageAGauche does.
    return e.maFonction != kConjoint;
}

// The class asked through the thread's last virtual table met: the border
// walks ask it of one plain node after another, the same class each time,
// and the cached cast answers as dynamic_cast does.
bool EstUneCoordination(SArbre* n)
{
    return n->EstCoordination() || TranstypageParClasse<Coordonnant>(n) != nullptr;
}

// Length of the longest prefix of `texte` within `place` bytes: the text is
// 8-bit Mac Roman, one byte per character, so any cut keeps whole characters.
size_t CoupeEntiere(size_t longueur, size_t place)
{
    // Callers pass the room left without the final zero. When the buffer is already full, place is
    // 0 and the cut length is 0, so nothing more is copied.
    return longueur <= place ? longueur : place;
}

}  // namespace

// ---------------------------------------------------------------------------
// Kinds and conjunct storage

uint16_t Coordonnant::SorteDeCoordonnant(const SArbre* c)
{
    // Each listed category gets its own bit, so that the kinds met in one coordination can be
    // joined with OR in mesSortesCoordonnants. Categories 184 and 164, for instance, give 1 and 8,
    // together 9.
    switch (c->DonneCategorie()) {
        case 184: return 1;
        case 155: return 2;
        case 157: return 4;
        case 164: return 8;
        case 168: return 16;
        case 167: return 32;
        case 154: return 64;
        case 172: return 128;
        case 173: return 256;
        case 156: return 512;
        case 165: return 1024;
        default: return kSorteAutre;
    }
}

// Gives the node fresh, zeroed mark arrays and resets the coordination fields: no set array, comma
// kind, no focus, no coordinator kinds. Constructors and DupliqueEnFeuille must therefore copy any
// of these values after this call, or they are lost. The arrays come from the pool and are not
// freed one by one.
void Coordonnant::AlloueCoordonnes(uint16_t nombre, Tas* tas)
{
    monNbCoordonnes = nombre;
    mesMarquesCoordonnes = static_cast<uint64_t*>(tas->Alloue(sizeof(uint64_t) * nombre));
    mesMarquesEtatCoordonnes = static_cast<uint64_t*>(tas->Alloue(sizeof(uint64_t) * nombre));
    for (uint16_t i = 0; i < nombre; ++i) mesMarquesCoordonnes[i] = mesMarquesEtatCoordonnes[i] = 0;
    mesCoocsCoordonnes = nullptr;
    maSorteCoordination = kSorteVirgule;
    monIndiceCoordonne = -1;
    mesSortesCoordonnants = 0;
    Mets(kPossedeCoocs, false);
    Mets(kNombreCalcule, false);
}

// Counts conjunct entries only: the index goes down just when the function matches, because the
// second test is skipped otherwise. With entries shared, conjunct, coordinator, conjunct, index 1
// finds the fourth entry. A negative or too large index gives null.
SArbre* Coordonnant::Coordonne(int indice) const
{
    if (indice < 0) return nullptr;
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && indice-- == 0) return mesFils[e].monFils;
    return nullptr;
}

// Answers monNbFils when there is no conjunct. A scan of the left shared children, which stops
// before this index, then covers the whole array.
int Coordonnant::PremiereEntreeCoordonne() const
{
    int e = 0;
    while (e < monNbFils && mesFils[e].maFonction != kConjoint) ++e;
    return e;
}

// Answers -1 when there is no conjunct, so scans that stop above this index, or start just after
// it, then cover the whole array.
int Coordonnant::DerniereEntreeCoordonne() const
{
    int e = monNbFils - 1;
    while (e >= 0 && mesFils[e].maFonction != kConjoint) --e;
    return e;
}

// ---------------------------------------------------------------------------
// Focus

void Coordonnant::Focalise(int indice)
{
    // Coordonne already refuses a negative index. The comparison with monNbCoordonnes protects the
    // mark arrays, which have that many slots whatever the child entries hold. When the index is
    // refused, the focus stays as it was.
    SArbre* c = Coordonne(indice);
    if (c != nullptr && indice < monNbCoordonnes) Focalise(indice, c);
}

void Coordonnant::Focalise(int i, SArbre* c)
{
    // Loads slot i into the node's ordinary fields, where the SArbre operations read and write.
    // The marks are copies: a change made under focus reaches the arrays only through Reecrit. The
    // caller must pass the conjunct that really has index i, since this is not checked.
    monIndiceCoordonne = static_cast<int16_t>(i);
    monCoordonneCourant = c;
    mesMarques = mesMarquesCoordonnes[i];
    mesMarquesEtat = mesMarquesEtatCoordonnes[i];
    if (mesCoocsCoordonnes != nullptr) mesCoocs = mesCoocsCoordonnes[i];
    // A determiner or compound form belongs to the focused conjunct either because the whole
    // coordination has it or because the conjunct has its own. Both bits are recomputed at each
    // focus, so nothing stays from the conjunct focused before.
    const bool determinant = A(kDeterminantCommun) || c->ADeterminant();
    const bool composee = A(kComposeeCommune) || c->EstFormeComposee();
    monPaquet =
        (monPaquet & ~(kDeterminant | kComposee)) | (determinant ? kDeterminant : 0u) | (composee ? kComposee : 0u);
    monNoyau = c->DonneNoyau();
}

void Coordonnant::Reecrit()
{
    // Without a valid focus there is no slot to write to, so the call does nothing. The
    // cooccurrence set is not written back here; SauveEtatArbre and RestaureEtatArbre store it
    // themselves. The head word goes back to the conjunct node, since an operation may have
    // replaced it.
    if (monIndiceCoordonne < 0 || monIndiceCoordonne >= monNbCoordonnes) return;
    mesMarquesCoordonnes[monIndiceCoordonne] = mesMarques;
    mesMarquesEtatCoordonnes[monIndiceCoordonne] = mesMarquesEtat;
    if (monCoordonneCourant != nullptr) monCoordonneCourant->MetsNoyau(monNoyau);
}

void Coordonnant::Relache()
{
    // Clears the loaded marks without saving them, so Reecrit must come first when they were
    // changed. The determiner and compound bits fall back to what is common to the coordination.
    // The current conjunct, its head word and its set stay in place, and later searches rely on
    // that.
    mesMarques = 0;
    mesMarquesEtat = 0;
    monPaquet = (monPaquet & ~(kDeterminant | kComposee)) | (A(kDeterminantCommun) ? kDeterminant : 0u) |
                (A(kComposeeCommune) ? kComposee : 0u);
    monIndiceCoordonne = -1;
}

void Coordonnant::MetsCoordonneCourant(SArbre* c, int j)
{
    // Makes c the current conjunct without focusing it: the index and the determiner and compound
    // bits are left alone. The builders call it with the last conjunct, so that an unfocused
    // coordination shows that conjunct's head word, set and marks. The slot j must already be
    // filled, since its marks are read here.
    monCoordonneCourant = c;
    monNoyau = c->DonneNoyau();
    mesCoocs = mesCoocsCoordonnes != nullptr ? mesCoocsCoordonnes[j] : nullptr;
    mesMarques = mesMarquesCoordonnes[j];
    mesMarquesEtat = mesMarquesEtatCoordonnes[j];
}

SArbre* Coordonnant::DonneNoeudDesFils()
{
    return EstFocalise() && monCoordonneCourant != nullptr ? monCoordonneCourant : this;
}

// ---------------------------------------------------------------------------
// Construction

Coordonnant::Coordonnant(SArbre* x, SArbre* c, Tas* tas)
{
    // Starts a coordination from one conjunct x and one coordinator c. Its weight, marks, kinds
    // and sets are still provisional on return; Construit fills them in.
    ELVORIN_CONTRAT(x != nullptr && c != nullptr && tas != nullptr);
    estCoordonnant = true;
    monPoids = 128;
    AlloueCoordonnes(1, tas);
    mesFils = static_cast<typFils*>(tas->Alloue(sizeof(typFils) * 2));
    const typFils ex{kConjoint, 0, x};
    const typFils ec{kCoordonnant, 0, c};
    // The entries must follow text order, because the edge walks and the left and right scans rely
    // on their positions. A coordinator may come first, as in "et Paul", or after the conjunct, as
    // in "Paul et"; the span runs from the first start to the second end.
    if (x->DonneDebut() < c->DonneDebut()) {
        MetsEtendue(x->DonneDebut(), c->DonneFin());
        mesFils[0] = ex;
        mesFils[1] = ec;
    } else {
        MetsEtendue(c->DonneDebut(), x->DonneFin());
        mesFils[0] = ec;
        mesFils[1] = ex;
    }
    MetsCategorie(DonneCandidatCourant()->categorie);
    // The node takes the candidate's category, so the conjunct's own category is kept here, where
    // later wrapping can still compare it.
    maCategorieAnterieure = x->DonneCategorie();
    mesPartenairesPermis = nullptr;
    monNumero = 0;
    monNbFils = 2;
    monCoordonneCourant = x;
    monNoyau = x->DonneNoyau();
}

Coordonnant* Coordonnant::Construit(SArbre* x, SArbre* c, const RegleBinaire* regle, Tas* tas)
{
    auto* n = new (tas) Coordonnant(x, c, tas);
    // The single slot joins the conjunct's marks with those the coordinator transmits. State bit
    // 0x80 is removed, as it is when a coordinator is attached later. The slot is written before
    // MetsCoordonneCourant at the end, which loads it into the node's fields.
    n->mesMarquesCoordonnes[0] = x->DonneMarques() | c->SArbre::DonneMarquesTransmises();
    n->mesMarquesEtatCoordonnes[0] = (x->DonneMarquesEtat() | c->SArbre::DonneMarquesEtatTransmises()) & ~0x80ULL;
    // Without a set on the conjunct no array is allocated; a null mesCoocsCoordonnes means that no
    // conjunct has a set. kPossedeCoocs records that the array allocated here belongs to this node
    // and is not borrowed from a source node.
    if (x->DonneCoocs() != nullptr) {
        n->mesCoocsCoordonnes = static_cast<SCoocs**>(tas->Alloue(sizeof(SCoocs*)));
        n->mesCoocsCoordonnes[0] = x->DonneCoocs();
        n->Mets(kPossedeCoocs, true);
    }
    n->maSorteCoordination = n->mesSortesCoordonnants = SorteDeCoordonnant(c);
    // The weight starts from the conjunct's and is scaled by the coordinator's, then by the
    // candidate's factor if it is below 128, then by the rule's if there is one. A rule factor of
    // 0 means that none is given and is passed over, not applied.
    n->monPoids = x->DonnePoids();
    n->AppliqueFacteurPoids(c->DonnePoids());
    const uint8_t candidat = DonneCandidatCourant()->facteurPoids;
    if (candidat < 128) n->AppliqueFacteurPoids(candidat);
    if (regle != nullptr && regle->facteurPoids != 0) n->AppliqueFacteurPoids(regle->facteurPoids);
    n->mesIndicateursNoeud = DonneCandidatCourant()->drapeauxAnalyseur;
    n->MetsCoordonneCourant(x, 0);
    return n;
}

Coordonnant::Coordonnant(Coordonnant* s, SArbre* d, uint16_t f, uint8_t sorte, bool a, bool b, bool c, bool dd,
                         uint16_t nbCoordonnes, Tas* tas)
    : SArbre(s, d, f, sorte, a, b, c, dd, tas)
{
    estCoordonnant = true;
    // A further conjunct, or a coordinator that makes a coordination of
    // category 570 (or wraps one whose earlier category is 572), records the
    // head's earlier category that the rule's conditions saw.
    if (f == kConjoint || (f == kCoordonnant && (DonneCategorie() == 570 || maCategorieAnterieure == 572)))
        maCategorieAnterieure = DonneCandidatCourant()->categorieTete;
    // Only as many slots as the source has are copied. When a conjunct is being added, the extra
    // slot stays zero until CombineSelonRegle fills it. mesCoocsCoordonnes stays null here, so
    // each caller must set it, by sharing the source's array or by building a new one.
    AlloueCoordonnes(nbCoordonnes, tas);
    const uint16_t copies = s->monNbCoordonnes < nbCoordonnes ? s->monNbCoordonnes : nbCoordonnes;
    for (uint16_t i = 0; i < copies; ++i) {
        mesMarquesCoordonnes[i] = s->mesMarquesCoordonnes[i];
        mesMarquesEtatCoordonnes[i] = s->mesMarquesEtatCoordonnes[i];
    }
    // Copied after AlloueCoordonnes, which has just reset both fields.
    maSorteCoordination = s->maSorteCoordination;
    mesSortesCoordonnants = s->mesSortesCoordonnants;
    // A first coordinator replaces the comma kind and a repeated one keeps its kind, while a
    // different one makes the coordination mixed. After kind 1, a coordinator of category 155
    // (kind 2) gives kSorteMixte, and mesSortesCoordonnants becomes 1 | 2 = 3.
    if (f == kCoordonnant) {
        const uint16_t bit = SorteDeCoordonnant(d);
        maSorteCoordination =
            (s->maSorteCoordination == kSorteVirgule || s->maSorteCoordination == bit) ? bit : kSorteMixte;
        mesSortesCoordonnants = static_cast<uint16_t>(s->mesSortesCoordonnants | bit);
    }
    // Functions 110 and 116 bring a determiner, and function 47 a compound form, that holds for
    // all the conjuncts. Once set, these flags pass to every node wrapped around this one, and
    // Focalise and Relache read them back.
    const bool determinant = s->A(kDeterminantCommun) || f == 110 || f == 116;
    const bool composee = s->A(kComposeeCommune) || f == 47;
    Mets(kDeterminantCommun, determinant);
    Mets(kComposeeCommune, composee);
    monPaquet =
        (monPaquet & ~(kDeterminant | kComposee)) | (determinant ? kDeterminant : 0u) | (composee ? kComposee : 0u);
    mesPartenairesPermis = nullptr;
    // Once a conjunct has brought a list of permitted partners without the excluding mark, the
    // restriction stays for every later wrapping. DonneFilsGaucheCommun looks into the conjuncts
    // only when it is set.
    Mets(kCoordonneRestreint, s->A(kCoordonneRestreint) || (f == kConjoint && d->DonnePartenairesPermis() != nullptr &&
                                                            (d->DonneMarques() & kMarqueSansRappelSansEtendue) == 0));
    monCoordonneCourant = s->monCoordonneCourant;
}

Coordonnant::Coordonnant(const Coordonnant& s, Tas* tas) : SArbre(s, tas)
{
    estCoordonnant = true;
    // The copy gets its own mark arrays, and its own set array if the source has one, so writing a
    // slot in one node does not change the other. The sets themselves are still shared, as only
    // their pointers are copied. The focus index is copied too: a copy of a focused node starts
    // focused.
    AlloueCoordonnes(s.monNbCoordonnes, tas);
    for (uint16_t i = 0; i < monNbCoordonnes; ++i) {
        mesMarquesCoordonnes[i] = s.mesMarquesCoordonnes[i];
        mesMarquesEtatCoordonnes[i] = s.mesMarquesEtatCoordonnes[i];
    }
    if (s.mesCoocsCoordonnes != nullptr) {
        mesCoocsCoordonnes = static_cast<SCoocs**>(tas->Alloue(sizeof(SCoocs*) * monNbCoordonnes));
        for (uint16_t i = 0; i < monNbCoordonnes; ++i) mesCoocsCoordonnes[i] = s.mesCoocsCoordonnes[i];
        Mets(kPossedeCoocs, true);
    }
    monCoordonneCourant = s.monCoordonneCourant;
    maSorteCoordination = s.maSorteCoordination;
    monIndiceCoordonne = s.monIndiceCoordonne;
    mesSortesCoordonnants = s.mesSortesCoordonnants;
    Mets(kDeterminantCommun, s.A(kDeterminantCommun));
    Mets(kComposeeCommune, s.A(kComposeeCommune));
    Mets(kCoordonneRestreint, s.A(kCoordonneRestreint));
}

// Nodes die with their pool: nothing to free.
Coordonnant::~Coordonnant() = default;

Coordonnant* Coordonnant::Enveloppe(SArbre* d, uint16_t f, uint8_t sorte, uint16_t nbCoordonnes, Tas* tas,
                                    bool parCooccurrence)
{
    // A full node cannot take another child, so null is answered before anything is allocated.
    // This node is left as it is; the new node takes over its entries with d added, and the caller
    // still has to set the cooccurrence array and the current conjunct.
    if (monNbFils >= kMaxFils) return nullptr;
    return new (tas) Coordonnant(this, d, f, sorte, parCooccurrence, false, false, false, nbCoordonnes, tas);
}

// ---------------------------------------------------------------------------
// Builders

bool Coordonnant::CompatibiliseCoocs(const SArbre* d, Tas* tas, SCoocs** resultat)
{
    // Checks that the set of a new conjunct d agrees with the sets already present and writes the
    // adjusted sets into resultat, which must have monNbCoordonnes + 1 places. If d has no set,
    // the answer is true and resultat is not written; the caller must then not read it.
    SCoocs* coocsD = d->DonneCoocs();
    if (coocsD == nullptr) return true;
    const int n = monNbCoordonnes;
    // Copied places; owned here and freed on every path.
    std::unique_ptr<bool[]> copie(new bool[n + 1]());
    for (int i = 0; i < n; ++i) resultat[i] = mesCoocsCoordonnes != nullptr ? mesCoocsCoordonnes[i] : nullptr;
    resultat[n] = coocsD;
    // The first set found stands for the earlier conjuncts: its permitted kinds are compared with
    // d's. If no earlier conjunct has a set, there is nothing to reconcile.
    int k = 0;
    while (k < n && resultat[k] == nullptr) ++k;
    if (k == n) return true;
    const uint16_t ka = DonneSortesPermisesCoocs(resultat[k]);
    const uint16_t kd = DonneSortesPermisesCoocs(coocsD);
    const uint16_t c = ka & kd;
    // If the earlier sets permit nothing that d's does not, they need no narrowing and the last
    // loop starts at d. With ka = 6 and kd = 14, c = 6, so only d's set is cut down to 6. If both
    // are equal, k = n + 1 and the loop does not run.
    if (ka == c) {
        k = n;
        if (c == kd) k = n + 1;
    } else if ((kd & 1) == 0) {
        // Kind 1 is about to be removed because d does not permit it. Conjuncts that permit it and
        // have mode 0x100 get it marked as satisfied first, on a copy of their set. The loop ends
        // at the first conjunct that does not qualify, so the ones after it are not marked.
        for (int i = 0; i < n; ++i) {
            SArbre* conjoint = Coordonne(i);
            SCoocs* s = resultat[i];
            if (s == nullptr || conjoint == nullptr || (DonneSortesPermisesCoocs(s) & 1) == 0 ||
                (conjoint->DonneModes() & 0x100) == 0)
                break;
            resultat[i] = s->Duplique(tas);
            copie[i] = true;
            MarqueSortesSatisfaitesCoocs(resultat[i], 1);
        }
    }
    // The same in the other direction: d permits kind 1 but the common kinds do not. With mode
    // 0x100 it is marked as satisfied in a copy of d's set before the narrowing below takes it
    // away.
    if ((kd & 1) != 0 && (c & 1) == 0 && (const_cast<SArbre*>(d)->DonneModes() & 0x100) != 0) {
        resultat[n] = coocsD->Duplique(tas);
        copie[n] = true;
        MarqueSortesSatisfaitesCoocs(resultat[n], 1);
    }
    for (int i = k; i <= n; ++i) {
        if (resultat[i] == nullptr) continue;
        // A set is copied before its first change, because the original still belongs to the
        // conjunct and perhaps to other trees. Places already copied above are not copied again.
        if (!copie[i]) {
            resultat[i] = resultat[i]->Duplique(tas);
            copie[i] = true;
        }
        RestreintSortesCoocs(resultat[i], c);
        // A set with no possible kind left and none satisfied means that the conjuncts have no
        // common construction, so the combination is refused. For ka = 3 and kd = 6, the sets from
        // k on are narrowed to 2.
        if (resultat[i]->DonnePossibles() == 0 && resultat[i]->DonneSatisfaits() == 0) return false;
    }
    return true;
}

SArbre* Coordonnant::CombineSelonRegle(SArbre* d, const RegleBinaire* regle, Tas* tas, bool* /*reconnue*/,
                                       uint8_t sorte, uint8_t octet)
{
    // Checked before anything else, so that the Enveloppe call in the conjunct branch cannot fail
    // for lack of room.
    if (monNbFils >= kMaxFils) return nullptr;
    const uint16_t f = regle->fonction;
    if (f != kConjoint) {
        Coordonnant* n = Enveloppe(d, f, sorte, monNbCoordonnes, tas);
        if (n == nullptr) return nullptr;
        // The number of conjuncts does not change, so the new node borrows this node's set array
        // instead of copying it. The last conjunct becomes current before FinitCombinaison runs.
        n->mesCoocsCoordonnes = mesCoocsCoordonnes;
        n->MetsCoordonneCourant(monCoordonneCourant, monNbCoordonnes - 1);
        n->FinitCombinaison(this, d, regle, tas, octet);
        // Cleared after FinitCombinaison, so that nothing it does can leave the bit set in the
        // last conjunct's slot once a coordinator follows it.
        if (f == kCoordonnant) n->mesMarquesEtatCoordonnes[monNbCoordonnes - 1] &= ~0x80ULL;
        return n;
    }
    const int nb = monNbCoordonnes;
    // The temporary sets of the conjunct check, owned here.
    std::unique_ptr<SCoocs*[]> temporaire;
    const bool avecCoocsD = d->DonneCoocs() != nullptr;
    if (mesCoocsCoordonnes != nullptr) {
        temporaire.reset(new SCoocs*[nb + 1]());
        // The agreement of the sets is checked before the new node is built, so a refused conjunct
        // creates no node. With no sets on this side there is nothing to check, whatever d brings.
        if (!CompatibiliseCoocs(d, tas, temporaire.get())) return nullptr;
    }
    Coordonnant* n = Enveloppe(d, kConjoint, sorte, static_cast<uint16_t>(nb + 1), tas);
    const CandidatArbre* cand = DonneCandidatCourant();
    // Slot nb, the new last one, takes d's marks with the candidate's additions, then its
    // removals. As the removals come last, a mark found in both lists ends up absent. The slots
    // before it were copied by the constructor.
    n->mesMarquesCoordonnes[nb] = (d->DonneMarques() | cand->marquesAAjouter) & ~cand->marquesARetirer;
    n->mesMarquesEtatCoordonnes[nb] = (d->DonneMarquesEtat() | cand->marquesEtatAAjouter) & ~cand->marquesEtatARetirer;
    if (mesCoocsCoordonnes != nullptr || avecCoocsD) {
        n->mesCoocsCoordonnes = static_cast<SCoocs**>(tas->Alloue(sizeof(SCoocs*) * (nb + 1)));
        n->Mets(kPossedeCoocs, true);
        // If both sides have sets, the adjusted ones are taken. If only the earlier conjuncts have
        // some, theirs are kept and the new place is null. If only d has one, the earlier places
        // are null. The array is therefore always nb + 1 long when it exists.
        for (int i = 0; i <= nb; ++i) {
            if (mesCoocsCoordonnes != nullptr)
                n->mesCoocsCoordonnes[i] = avecCoocsD ? temporaire[i] : (i < nb ? mesCoocsCoordonnes[i] : nullptr);
            else
                n->mesCoocsCoordonnes[i] = i == nb ? d->DonneCoocs() : nullptr;
        }
    }
    // Comes after the marks and sets of slot nb are written, because it loads them into the node's
    // fields.
    n->MetsCoordonneCourant(d, nb);
    // One candidate snapshot per conjunct for the checks of later rules.
    DonneCandidatCourant()->AssureCandidatsSauves(static_cast<std::size_t>(nb) + 1);
    return n;
}

SArbre* Coordonnant::AttacheSelonRegle(SArbre* d, const RegleBinaire* regle, Tas* tas, uint8_t octet)
{
    // Like the non-conjunct branch of CombineSelonRegle, but with 0 as the kind passed to the node
    // constructor. The number of slots stays the same, so this path is not fit for adding a
    // conjunct.
    Coordonnant* n = Enveloppe(d, regle->fonction, 0, monNbCoordonnes, tas);
    if (n == nullptr) return nullptr;
    n->mesCoocsCoordonnes = mesCoocsCoordonnes;
    n->MetsCoordonneCourant(monCoordonneCourant, monNbCoordonnes - 1);
    n->FinitCombinaison(this, d, regle, tas, octet);
    if (regle->fonction == kCoordonnant) n->mesMarquesEtatCoordonnes[monNbCoordonnes - 1] &= ~0x80ULL;
    return n;
}

SArbre* Coordonnant::AttacheSansEtendre(SArbre* d, uint16_t f, Tas* tas)
{
    // There is no rule here, so the marks are composed by ComposeMarquesSansRegle from the
    // function alone. The set array is borrowed from this node, and the last conjunct is made
    // current before that call.
    Coordonnant* n = Enveloppe(d, f, 3, monNbCoordonnes, tas);
    if (n == nullptr) return nullptr;
    n->mesCoocsCoordonnes = mesCoocsCoordonnes;
    n->MetsCoordonneCourant(monCoordonneCourant, monNbCoordonnes - 1);
    n->ComposeMarquesSansRegle(this, d, f, tas);
    return n;
}

SArbre* Coordonnant::AttacheAvecFonction(SArbre* d, uint16_t f, Tas* tas)
{
    // Tested before the candidate is reset, so that a refused attachment leaves the current
    // candidate as it was. Afterwards the candidate holds only this node's category, and the
    // conjuncts keep the marks copied from this node.
    if (monNbFils >= kMaxFils) return nullptr;
    CandidatArbre* cand = DonneCandidatCourant();
    cand->Reinitialise();
    cand->categorie = DonneCategorie();
    Coordonnant* n = Enveloppe(d, f, 0, monNbCoordonnes, tas);
    n->mesCoocsCoordonnes = mesCoocsCoordonnes;
    n->MetsCoordonneCourant(monCoordonneCourant, monNbCoordonnes - 1);
    return n;
}

void Coordonnant::ComposeMarques(SArbre* h, SArbre* d, uint16_t f, uint64_t requises, uint64_t ajoutees, Tas* tas,
                                 uint8_t octet)
{
    auto* hc = dynamic_cast<Coordonnant*>(h);
    // Attaching a conjunct or coordinator, or having a head that is no coordination, needs no walk
    // over the conjuncts, so the plain composition is enough.
    if (f == kConjoint || f == kCoordonnant || hc == nullptr) {
        SArbre::ComposeMarques(h, d, f, requises, ajoutees, tas, octet);
        return;
    }
    monIndiceCoordonne = -1;
    int i = -1;
    // A shared dependant affects every conjunct. The new node and its head h are therefore focused
    // on the same index, so that the plain composition reads conjunct i's marks in h and writes
    // them here. Reecrit must follow each step, since the next Focalise overwrites the loaded
    // marks.
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        if (++i >= monNbCoordonnes || i >= hc->monNbCoordonnes) break;
        Focalise(i, mesFils[e].monFils);
        SArbre* ch = hc->Coordonne(i);
        if (ch == nullptr) break;
        hc->Focalise(i, ch);
        // With the byte set, the marks of each conjunct are composed from the
        // candidate state its own rule check left.
        if (octet != 0) RestaureCandidat(DonneCandidatCourant()->DonneCandidatSauve(static_cast<std::size_t>(i)));
        SArbre::ComposeMarques(h, d, f, requises, ajoutees, tas, octet);
        Reecrit();
    }
    Relache();
    hc->monIndiceCoordonne = -1;
}

SArbre* Coordonnant::Duplique(Tas* tas)
{
    return new (tas) Coordonnant(*this, tas);
}

SArbre* Coordonnant::DupliqueEnFeuille(Tas* tas, bool sansLien)
{
    // With sansLien the last conjunct is left out of the copy, so a coordination with at most one
    // conjunct has nothing left to copy and answers null. A focused node asked without sansLien is
    // copied as the plain leaf of its conjunct.
    if (sansLien && monNbCoordonnes <= 1) return nullptr;
    if (EstFocalise() && !sansLien) return SArbre::DupliqueEnFeuille(tas, sansLien);
    auto* n = new (tas) Coordonnant(*this, tas);
    n->DevientFeuilleDe(this);
    const uint16_t m = static_cast<uint16_t>(sansLien ? monNbCoordonnes - 1 : monNbCoordonnes);
    // The copy constructor made arrays for all the conjuncts; they are replaced by arrays of m
    // slots. This also drops the copied set array, the coordinator kinds and the focus. The marks
    // are copied again just below.
    n->AlloueCoordonnes(m, tas);
    for (uint16_t i = 0; i < m; ++i) {
        n->mesMarquesCoordonnes[i] = mesMarquesCoordonnes[i];
        n->mesMarquesEtatCoordonnes[i] = mesMarquesEtatCoordonnes[i];
    }
    n->mesFils = static_cast<typFils*>(tas->Alloue(sizeof(typFils) * (m ? m : 1)));
    int j = 0;
    // The leaf keeps conjunct entries only, without coordinators or shared dependants. With three
    // conjuncts and sansLien, m = 2: the first two are copied and the second becomes current.
    for (int e = 0; e < monNbFils && j < m; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        SArbre* fils = mesFils[e].monFils;
        SArbre* copie = fils->DupliqueEnFeuille(tas, sansLien);
        // A single-slot coordination has no copy without its link: copied as a plain leaf.
        if (copie == nullptr) copie = fils->SArbre::DupliqueEnFeuille(tas, sansLien);
        n->mesFils[j++] = typFils{kConjoint, mesFils[e].mesDrapeaux, copie};
    }
    n->monNbFils = static_cast<uint8_t>(j);
    if (j > 0) n->MetsCoordonneCourant(n->mesFils[j - 1].monFils, j - 1);
    return n;
}

SArbre* Coordonnant::DupliqueSurEtendue(Tas* tas, void* lien, SArbre* autre)
{
    // The copy constructor allocates separate mark arrays, but the next lines put this node's
    // arrays back. From then on, marks written through either node are seen in both.
    auto* n = new (tas) Coordonnant(*this, tas);
    // The coordination's arrays are shared with this node.
    n->mesMarquesCoordonnes = mesMarquesCoordonnes;
    n->mesMarquesEtatCoordonnes = mesMarquesEtatCoordonnes;
    n->mesCoocsCoordonnes = mesCoocsCoordonnes;
    n->mesDrapeauxCoordination = mesDrapeauxCoordination;
    // The shared cooccurrence array is copied before this copy writes it.
    n->Mets(kPossedeCoocs, false);
    // The copy starts unfocused even if this node is focused. Its conjuncts are copied over the
    // span of autre as well, and coordinators and shared dependants are left out.
    n->monIndiceCoordonne = -1;
    n->MetsEtendue(autre->DonneDebut(), autre->DonneFin());
    n->mesFils = static_cast<typFils*>(tas->Alloue(sizeof(typFils) * (monNbCoordonnes ? monNbCoordonnes : 1)));
    int j = 0;
    for (int e = 0; e < monNbFils && j < monNbCoordonnes; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        n->mesFils[j++] =
            typFils{kConjoint, mesFils[e].mesDrapeaux, mesFils[e].monFils->DupliqueSurEtendue(tas, lien, autre)};
    }
    n->monNbFils = static_cast<uint8_t>(j);
    if (j > 0) n->MetsCoordonneCourant(n->mesFils[j - 1].monFils, j - 1);
    return n;
}

// ---------------------------------------------------------------------------
// Conjuncts and shared children

SArbre* Coordonnant::DonnePremierCoordonne() const
{
    return Coordonne(0);
}

SArbre* Coordonnant::DonneDernierCoordonne() const
{
    const int e = DerniereEntreeCoordonne();
    return e >= 0 ? mesFils[e].monFils : nullptr;
}

SArbre* Coordonnant::DonneAvantDernierCoordonne() const
{
    // With fewer than two conjuncts there is no last but one. The index counts conjuncts, not
    // entries, so coordinators between them do not matter.
    return monNbCoordonnes >= 2 ? Coordonne(monNbCoordonnes - 2) : nullptr;
}

SArbre* Coordonnant::DonneCoordonnePrecedent() const
{
    // Needs a focus on the second conjunct or a later one; the first conjunct has none before it.
    return monIndiceCoordonne >= 1 ? Coordonne(monIndiceCoordonne - 1) : nullptr;
}

SArbre* Coordonnant::DonneCoordonnantPrecedent() const
{
    if (!EstFocalise()) return nullptr;
    SArbre* trouve = nullptr;
    int i = -1;
    // Keeps the latest coordinator seen until the focused conjunct is reached. For entries
    // conjunct, coordinator, conjunct with the focus on index 1, the answer is the coordinator;
    // with the focus on index 0 it is null.
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction == kConjoint) {
            if (++i == monIndiceCoordonne) return trouve;
        } else if (mesFils[e].maFonction == kCoordonnant) {
            trouve = mesFils[e].monFils;
        }
    }
    return nullptr;
}

SArbre* Coordonnant::DonneFilsDeFonctionPartage(uint16_t f)
{
    // Shared entries on either side are searched first. If none has the function, a left child
    // that the conjuncts all have in common still counts as shared.
    for (int e = 0; e < monNbFils; ++e)
        if (EstPartage(mesFils[e]) && mesFils[e].maFonction == f) return mesFils[e].monFils;
    return DonneFilsGaucheCommun(f);
}

SArbre* Coordonnant::DonneFilsGaucheDeFonctionPartage(uint16_t f)
{
    for (int e = 0, fin = PremiereEntreeCoordonne(); e < fin; ++e)
        if (mesFils[e].maFonction == f) return mesFils[e].monFils;
    return DonneFilsGaucheCommun(f);
}

SArbre* Coordonnant::DonneFilsGaucheCommun(uint16_t f)
{
    // Looks for a left child that every conjunct reports for function f. The answers must be the
    // same node, not merely similar ones: a missing or different child in one conjunct gives null.
    // This is tried only for a restricted coordination with at least two conjuncts.
    if (!A(kCoordonneRestreint) || monNbCoordonnes < 2) return nullptr;
    SArbre* commun = nullptr;
    bool premier = true;
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        SArbre* r = mesFils[e].monFils->DonneFilsGaucheDeFonction(f);
        if (r == nullptr || (!premier && r != commun)) return nullptr;
        commun = r;
        premier = false;
    }
    return commun;
}

SArbre* Coordonnant::DonneIntroducteurPartage() const
{
    // Reads only the entries before the first conjunct, where a word introducing the whole
    // coordination stands. Ignorable entries are passed over.
    for (int e = 0, fin = PremiereEntreeCoordonne(); e < fin; ++e)
        if (!mesFils[e].A(typFils::kIgnorable) && EstFonctionIntroducteur(mesFils[e].maFonction))
            return mesFils[e].monFils;
    return nullptr;
}

bool Coordonnant::ADependantPartageAGauche(bool sansPause) const
{
    // Walks from the left edge and stops at the first conjunct. Ignorable entries and coordinators
    // do not count as dependants, nor do entries of function 295 when sansPause is set. "Et" alone
    // before the first conjunct therefore gives false.
    for (int e = 0; e < monNbFils; ++e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint) return false;
        if (x.A(typFils::kIgnorable) || x.maFonction == kCoordonnant || (sansPause && x.maFonction == 295)) continue;
        return true;
    }
    return false;
}

bool Coordonnant::ADependantPartageAGaucheOuRestreint(bool sansPause) const
{
    return A(kCoordonneRestreint) || ADependantPartageAGauche(sansPause);
}

bool Coordonnant::ADependantPartageADroite(bool sansPause) const
{
    // The mirror of the left test, from the last entry backwards; here the function that sansPause
    // leaves out is 294.
    for (int e = monNbFils - 1; e >= 0; --e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint) return false;
        if (x.A(typFils::kIgnorable) || x.maFonction == kCoordonnant || (sansPause && x.maFonction == 294)) continue;
        return true;
    }
    return false;
}

bool Coordonnant::UnCoordonneSatisfait(PredicatNoeud p) const
{
    // The predicate gets the conjunct nodes themselves, without focus, so it sees each conjunct's
    // own marks and not those kept in this node's arrays. That holds for the five tests that
    // follow this pattern.
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && p(mesFils[e].monFils)) return true;
    return false;
}

bool Coordonnant::UnCoordonneSatisfaitOption(bool (*p)(SArbre*, bool), bool option) const
{
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && p(mesFils[e].monFils, option)) return true;
    return false;
}

bool Coordonnant::UnCoordonneSatisfaitAvec(PredicatAvecNoeud p, SArbre* autre) const
{
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && p(mesFils[e].monFils, autre)) return true;
    return false;
}

bool Coordonnant::TousCoordonnesSatisfont(PredicatNoeud p) const
{
    // Without any conjunct the answer is true, as no entry can fail.
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && !p(mesFils[e].monFils)) return false;
    return true;
}

bool Coordonnant::TousCoordonnesSatisfontAvec(PredicatAvecNoeud p, SArbre* autre) const
{
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && !p(mesFils[e].monFils, autre)) return false;
    return true;
}

bool Coordonnant::PremierCoordonneSatisfait(PredicatNoeud p)
{
    // Runs the plain test on conjunct 0 through the focus, so the marks of the coordination's slot
    // are used. No write-back follows, so the test must not change marks that should last. The
    // node is left released, whatever focus it had before.
    SArbre* c = Coordonne(0);
    if (c == nullptr || monNbCoordonnes == 0) return false;
    Focalise(0, c);
    const bool r = SArbre::Satisfait(p);
    Relache();
    return r;
}

bool Coordonnant::PremierCoordonneOuDescendantSatisfait(PredicatNoeud p)
{
    SArbre* c = Coordonne(0);
    if (c == nullptr || monNbCoordonnes == 0) return false;
    Focalise(0, c);
    const bool r = SArbre::SatisfaitDansSousArbre(p);
    Relache();
    return r;
}

bool Coordonnant::DernierCoordonneAMarques(uint64_t masque) const
{
    // Reads the stored slot, so marks changed under focus are seen only after Reecrit. One common
    // bit is enough.
    return monNbCoordonnes > 0 && (mesMarquesCoordonnes[monNbCoordonnes - 1] & masque) != 0;
}

// ---------------------------------------------------------------------------
// Operations run on every conjunct under focus

#define ELVORIN_UN_COORDONNE(appel)          \
    if (EstFocalise()) return SArbre::appel; \
    return UnCoordonneFocalise([&] { return SArbre::appel; })

// In this group a focused node answers for its conjunct alone, as the loaded fields are that
// conjunct's. A released node focuses its conjuncts in turn and answers true at the first that
// passes. A caller that wants one conjunct must therefore focus it first.
bool Coordonnant::SatisfaitDansSousArbre(PredicatNoeud p)
{
    ELVORIN_UN_COORDONNE(SatisfaitDansSousArbre(p));
}
bool Coordonnant::SatisfaitCodeDansSousArbre(PredicatCode p, uint16_t code)
{
    ELVORIN_UN_COORDONNE(SatisfaitCodeDansSousArbre(p, code));
}
bool Coordonnant::SatisfaitAvecDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_UN_COORDONNE(SatisfaitAvecDansSousArbre(p, v));
}
bool Coordonnant::SatisfaitAvecCodeDansSousArbre(PredicatAvecCode p, ValeurArbre v, uint16_t code)
{
    ELVORIN_UN_COORDONNE(SatisfaitAvecCodeDansSousArbre(p, v, code));
}
bool Coordonnant::SatisfaitAvecBisDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_UN_COORDONNE(SatisfaitAvecBisDansSousArbre(p, v));
}
bool Coordonnant::Satisfait(PredicatNoeud p)
{
    ELVORIN_UN_COORDONNE(Satisfait(p));
}
bool Coordonnant::SatisfaitCode(PredicatCode p, uint16_t code)
{
    ELVORIN_UN_COORDONNE(SatisfaitCode(p, code));
}
bool Coordonnant::SatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_UN_COORDONNE(SatisfaitAvec(p, v));
}
bool Coordonnant::SatisfaitAvecCode(PredicatAvecCode p, ValeurArbre v, uint16_t code)
{
    ELVORIN_UN_COORDONNE(SatisfaitAvecCode(p, v, code));
}
bool Coordonnant::SatisfaitAvecBis(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_UN_COORDONNE(SatisfaitAvecBis(p, v));
}
bool Coordonnant::SatisfaitAvecCodeBis(PredicatAvecCode p, ValeurArbre v, uint16_t code)
{
    ELVORIN_UN_COORDONNE(SatisfaitAvecCodeBis(p, v, code));
}
bool Coordonnant::SatisfaitAvecCodeEtNombre(PredicatAvecCodeEtNombre p, ValeurArbre v, uint16_t code, int32_t nombre)
{
    ELVORIN_UN_COORDONNE(SatisfaitAvecCodeEtNombre(p, v, code, nombre));
}

#undef ELVORIN_UN_COORDONNE

void Coordonnant::InitialiseCoocs()
{
    ChaqueCoordonneFocalise([&] { SArbre::InitialiseCoocs(); });
}

bool Coordonnant::InterrogeCoocs(SArbre* autre, uint16_t code, ValeurArbre valeur)
{
    // The conjuncts are asked for the effect on their sets; their answers are dropped and the
    // result is false in every case.
    ChaqueCoordonneFocalise([&] { SArbre::InterrogeCoocs(autre, code, valeur); });
    return false;
}

uint16_t Coordonnant::ImposeGenre(uint16_t g)
{
    if (EstFocalise()) return SArbre::ImposeGenre(g);
    uint16_t r = 0;
    ChaqueCoordonneFocalise([&] {
        // A conjunct is narrowed only if it can have the gender asked for. With g = 1 and
        // conjuncts of gender 1 and 2, the second is left alone since 2 & 1 is 0, so a mixed
        // coordination keeps it. The answer comes from the last conjunct narrowed, or is 0 if
        // there was none.
        if (SArbre::DonneGenre() & g) r = SArbre::ImposeGenre(g);
    });
    return r;
}

uint16_t Coordonnant::ImposeGenreOctet(uint8_t g)
{
    if (EstFocalise()) return SArbre::ImposeGenreOctet(g);
    uint16_t r = 0;
    ChaqueCoordonneFocalise([&] { r = SArbre::ImposeGenreOctet(g); });
    return r;
}

uint16_t Coordonnant::ImposeNombre(uint16_t n)
{
    if (EstFocalise()) return SArbre::ImposeNombre(n);
    uint16_t r = 0;
    // Unlike the gender, the number is imposed on each conjunct without a test first, and the last
    // conjunct's answer is returned.
    ChaqueCoordonneFocalise([&] { r = SArbre::ImposeNombre(n); });
    return r;
}

uint16_t Coordonnant::ImposeNombreOctet(uint8_t n)
{
    if (EstFocalise()) {
        // Imposing a number on one conjunct makes the number stored for the whole coordination out
        // of date, so its flag is cleared.
        Mets(kNombreCalcule, false);
        return SArbre::ImposeNombreOctet(n);
    }
    uint16_t r = 0;
    ChaqueCoordonneFocalise([&] { r = SArbre::ImposeNombreOctet(n); });
    // The low two bits of n are kept in bits 4 and 5 of the coordination flags, after the old
    // value is cleared. For n = 2 the bits added are 0x20. kNombreCalcule then says that the
    // stored value can be used.
    mesDrapeauxCoordination = static_cast<uint16_t>((mesDrapeauxCoordination & ~(3u << 4)) | ((n & 3u) << 4));
    Mets(kNombreCalcule, true);
    return r;
}

uint64_t Coordonnant::DonneMarquesTransmises()
{
    uint64_t m = 0;
    // The marks of the conjuncts are joined with OR, so a mark carried by a single conjunct is
    // transmitted by the whole coordination.
    ChaqueCoordonneFocalise([&] { m |= SArbre::DonneMarquesTransmises(); });
    return m;
}

uint64_t Coordonnant::DonneMarquesEtatTransmises()
{
    uint64_t m = 0;
    ChaqueCoordonneFocalise([&] { m |= SArbre::DonneMarquesEtatTransmises(); });
    return m;
}

void Coordonnant::AppelleRappelDependant(const typCadreNoeud* cadre, uint16_t f, RappelDependant rappel,
                                         SArbre* gouverneur, uint8_t octet)
{
    // Function flag 0x0004 means that the dependant is taken as a whole: one call for the
    // coordination. Without it the callback runs once per conjunct. It receives this node each
    // time, and must read the current conjunct through the focus.
    if (DonneDrapeauxFonction(f) & 0x0004) {
        rappel(cadre, gouverneur, this, octet);
        return;
    }
    ChaqueCoordonneFocalise([&] { rappel(cadre, gouverneur, this, octet); });
}

void Coordonnant::AppelleRappelPartage(const typCadreNoeud* cadre, SArbre* d, uint16_t f, RappelDependant rappel,
                                       uint8_t octet)
{
    // Here this node is the governor. With flag 0x0004 the governor is split and d stays whole;
    // without it d decides and may be split instead. With two conjuncts here and three in d, the
    // callback runs twice or three times, not six.
    if (DonneDrapeauxFonction(f) & 0x0004)
        ChaqueCoordonneFocalise([&] { rappel(cadre, this, d, octet); });
    else
        d->AppelleRappelDependant(cadre, f, rappel, this, octet);
}

void Coordonnant::RestaureEtatArbre()
{
    // Shared children without a span are passed over. The operations answer true with a final
    // argument of false, so no entry ends the walk early. The restored set is stored by hand,
    // since Reecrit saves only the marks and head word.
    MarcheMixte([](const typFils& e) { return e.A(typFils::kSansEtendue); },
                [&] {
                    SArbre::RestaureEtatArbre();
                    if (mesCoocsCoordonnes != nullptr) mesCoocsCoordonnes[monIndiceCoordonne] = mesCoocs;
                    return true;
                },
                [](const typFils& e) {
                    e.monFils->RestaureEtatArbre();
                    return true;
                },
                false);
}

void Coordonnant::SauveEtatArbre(Tas* tas, bool accord)
{
    MarcheMixte([](const typFils& e) { return e.A(typFils::kSansEtendue); },
                [&] {
                    SArbre::SauveEtatArbre(tas, accord);
                    // Saving may replace the focused conjunct's set, so the pointer goes back into
                    // its slot before the focus moves on.
                    if (mesCoocsCoordonnes != nullptr) mesCoocsCoordonnes[monIndiceCoordonne] = mesCoocs;
                    return true;
                },
                [&](const typFils& e) {
                    e.monFils->SauveEtatArbre(tas, accord);
                    return true;
                },
                false);
}

bool Coordonnant::EvalueConditions(const LstCondCooc& liste, SArbre* autre, typLien* cellule, uint8_t* arret,
                                   int relation, PoidsCond* poids)
{
    // Every conjunct is judged from the same entry weight, on its own copy, so that one conjunct's
    // result does not become the starting point of the next. CombinePoids then merges the copies
    // into courant.
    const PoidsCond entree = poids != nullptr ? *poids : PoidsCond();
    PoidsCond courant = entree;
    bool reponse = true;
    const bool echec = UnCoordonneFocalise([&] {
        PoidsCond copie = entree;
        reponse = SArbre::EvalueConditions(liste, autre, cellule, arret, relation, &copie);
        // Answering true ends the walk, because here true means failure. One failing conjunct
        // refuses the conditions, and the caller's weight is then left unchanged.
        if (!reponse) return true;
        CombinePoids(courant, copie);
        return false;
    });
    if (echec) return false;
    if (poids != nullptr) *poids = courant;
    return reponse;
}

bool Coordonnant::EvalueConditionsAvec(const LstCondCooc& liste, SArbre* autre, uint16_t code, typLien* cellule,
                                       PoidsCond* poids)
{
    const PoidsCond entree = poids != nullptr ? *poids : PoidsCond();
    PoidsCond courant = entree;
    bool reponse = true;
    // The same scheme as EvalueConditions: separate copies of the entry weight, a stop at the
    // first conjunct that fails, and *poids written only when all of them passed.
    const bool echec = UnCoordonneFocalise([&] {
        PoidsCond copie = entree;
        reponse = SArbre::EvalueConditionsAvec(liste, autre, code, cellule, &copie);
        if (!reponse) return true;
        CombinePoids(courant, copie);
        return false;
    });
    if (echec) return false;
    if (poids != nullptr) *poids = courant;
    return reponse;
}

bool Coordonnant::EvalueConditionCooc(const LstCondCooc& liste, SArbre* autre, typLien* cellule, PoidsCond* poids)
{
    // Under focus the plain evaluation writes straight into poids; the copies and merging are
    // needed only when several conjuncts take part.
    if (EstFocalise()) return SArbre::EvalueConditionCooc(liste, autre, cellule, poids);
    const PoidsCond entree = poids != nullptr ? *poids : PoidsCond();
    PoidsCond courant = entree;
    const bool echec = UnCoordonneFocalise([&] {
        PoidsCond copie = entree;
        if (!SArbre::EvalueConditionCooc(liste, autre, cellule, &copie)) return true;
        CombinePoids(courant, copie);
        return false;
    });
    if (echec) return false;
    if (poids != nullptr) *poids = courant;
    return true;
}

// The mixed "any" walks: shared children asked `surAutre`, conjuncts the
// plain operation under focus; focused, the shared children then the plain
// operation.
#define ELVORIN_UN_FILS_MIXTE(plain, autre)                                                        \
    auto saute = [](const typFils& e) { return e.A(typFils::kIgnorable); };                        \
    auto surAutre = [&](const typFils& e) { return e.monFils->autre; };                            \
    if (EstFocalise()) {                                                                           \
        for (int e = 0; e < monNbFils; ++e)                                                        \
            if (EstPartage(mesFils[e]) && !saute(mesFils[e]) && surAutre(mesFils[e])) return true; \
        return SArbre::plain;                                                                      \
    }                                                                                              \
    return MarcheMixte(                                                                            \
        saute, [&] { return SArbre::plain; }, surAutre, true)

bool Coordonnant::UnFilsSatisfaitDansSousArbre(PredicatNoeud p)
{
    // In this group ignorable shared children are passed over, and a remaining shared child is
    // asked about itself as well as its subtree, whereas for a conjunct the plain operation asks
    // about its children.
    ELVORIN_UN_FILS_MIXTE(UnFilsSatisfaitDansSousArbre(p), SatisfaitDansSousArbre(p));
}
bool Coordonnant::UnFilsSatisfaitCodeDansSousArbre(PredicatCode p)
{
    // The variants with a code give each shared child the function that attaches it to the
    // coordination; e in the macro argument is the entry handed to the lambda.
    ELVORIN_UN_FILS_MIXTE(UnFilsSatisfaitCodeDansSousArbre(p), SatisfaitCodeDansSousArbre(p, e.maFonction));
}
bool Coordonnant::UnFilsSatisfaitAvecDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_UN_FILS_MIXTE(UnFilsSatisfaitAvecDansSousArbre(p, v), SatisfaitAvecDansSousArbre(p, v));
}
bool Coordonnant::UnFilsSatisfaitAvecCodeDansSousArbre(PredicatAvecCode p, ValeurArbre v)
{
    ELVORIN_UN_FILS_MIXTE(UnFilsSatisfaitAvecCodeDansSousArbre(p, v),
                          SatisfaitAvecCodeDansSousArbre(p, v, e.maFonction));
}
bool Coordonnant::UnFilsSatisfaitAvecBisDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_UN_FILS_MIXTE(UnFilsSatisfaitAvecBisDansSousArbre(p, v), SatisfaitAvecBisDansSousArbre(p, v));
}

#undef ELVORIN_UN_FILS_MIXTE

bool Coordonnant::AutresFilsSatisfont(PredicatAvecCode p, SArbre* exclu, ValeurArbre v)
{
    // The excluded node is compared with the coordination's own shared children only. The children
    // of the conjuncts are asked through the plain operation, without an exclusion.
    auto saute = [exclu](const typFils& e) {
        return e.A(typFils::kIgnorable) || (EstPartage(e) && e.monFils == exclu);
    };
    auto surAutre = [&](const typFils& e) { return e.monFils->SatisfaitAvecCodeDansSousArbre(p, v, e.maFonction); };
    if (EstFocalise()) {
        for (int e = 0; e < monNbFils; ++e)
            if (EstPartage(mesFils[e]) && !saute(mesFils[e]) && surAutre(mesFils[e])) return true;
        return SArbre::UnFilsSatisfaitAvecCodeDansSousArbre(p, v);
    }
    return MarcheMixte(
        saute, [&] { return SArbre::UnFilsSatisfaitAvecCodeDansSousArbre(p, v); }, surAutre, true);
}

bool Coordonnant::FilsGauchesOuNoyauSatisfont(uint16_t code)
{
    // The conjuncts are tested with the code received, but a shared child with its own function,
    // since that is the link through which it is reached.
    return MarcheMixte([](const typFils& e) { return e.A(typFils::kSansEtendue); },
                       [&] { return SArbre::FilsGauchesOuNoyauSatisfont(code); },
                       [&](const typFils& e) { return e.monFils->FilsGauchesOuNoyauSatisfont(e.maFonction); }, true);
}

bool Coordonnant::EtatConserveDansSousArbre(uint8_t* facteur)
{
    // The final argument false makes this an "all" walk: one conjunct or shared child whose state
    // is not kept decides the answer.
    return MarcheMixte([](const typFils& e) { return e.A(typFils::kSansEtendue); },
                       [&] { return SArbre::EtatConserveDansSousArbre(facteur); },
                       [&](const typFils& e) { return e.monFils->EtatConserveDansSousArbre(facteur); }, false);
}

SArbre* Coordonnant::ChercheDescendantDeFonction(uint16_t f)
{
    if (EstFocalise()) return SArbre::ChercheDescendantDeFonction(f);
    SArbre* trouve = nullptr;
    // No entry is passed over, not even ignorable ones. A shared child with function f is itself
    // the answer; otherwise its subtree is searched. The walk ends at the first node found, and
    // under focus only the conjunct is searched.
    MarcheMixte([](const typFils&) { return false; },
                [&] {
                    trouve = SArbre::ChercheDescendantDeFonction(f);
                    return trouve != nullptr;
                },
                [&](const typFils& e) {
                    trouve = e.maFonction == f ? e.monFils : e.monFils->ChercheDescendantDeFonction(f);
                    return trouve != nullptr;
                },
                true);
    return trouve;
}

SArbre* Coordonnant::DonneFilsSansEtendue()
{
    // The focused conjunct has priority, but if it has no such child the search goes on through
    // the conjuncts from the first.
    if (EstFocalise()) {
        if (SArbre* r = SArbre::DonneFilsSansEtendue()) return r;
    }
    SArbre* trouve = nullptr;
    UnCoordonneFocalise([&] {
        trouve = SArbre::DonneFilsSansEtendue();
        return trouve != nullptr;
    });
    return trouve;
}

CadreRecherche* Coordonnant::CreeCadreRecherche(Liste* liste, SArbre* parent, ValeurArbre donnee, void* enregistrement,
                                                uint16_t codeA, uint16_t codeB, Tas* tas)
{
    // This node's own frame is made first, and nothing is made below it if that fails. The frames
    // of conjuncts and shared children get this node as parent. Both callbacks answer false so
    // that the walk reaches the end.
    CadreRecherche* propre = NouveauCadreRecherche(liste, this, parent, donnee, enregistrement, codeA, codeB, tas);
    if (propre == nullptr) return nullptr;
    MarcheMixte(
        SauteCadreRecherche,
        [&] {
            SArbre::CreeCadreRecherche(liste, this, donnee, enregistrement, codeA, codeB, tas);
            return false;
        },
        [&](const typFils& e) {
            e.monFils->CreeCadreRecherche(liste, this, donnee, enregistrement, codeA, codeB, tas);
            return false;
        },
        true);
    return propre;
}

// ---------------------------------------------------------------------------
// Features computed from the conjuncts

uint16_t Coordonnant::DonneGenre()
{
    if (EstFocalise()) return SArbre::DonneGenre();
    bool deux = false;
    // One conjunct that is only masculine (1) makes the whole masculine and ends the walk.
    // Otherwise one that can be both (3) gives 3, and the rest give 2. So 2 and 1 give 1, 2 and 3
    // give 3, 2 and 2 give 2.
    const bool masculin = UnCoordonneFocalise([&] {
        const uint16_t g = SArbre::DonneGenre();
        if (g == 3) deux = true;
        return g == 1;
    });
    return masculin ? 1 : deux ? 3 : 2;
}

bool Coordonnant::EstCoordinationPartagee()
{
    if (EstFocalise()) return false;
    // Starts with both gender bits and keeps those common to the conjuncts met. Genders 1 and 2
    // leave 0, so the answer is true: no single gender suits them all. Genders 1 and 3 leave 1, so
    // it is false.
    uint16_t commun = 3;
    return UnCoordonneFocalise([&] {
        commun &= SArbre::DonneGenre();
        return commun == 0;
    });
}

bool Coordonnant::EstVerbe()
{
    if (EstFocalise()) return SArbre::EstVerbe();
    if (A(kComposeeCommune)) return true;
    // The walk of UnCoordonneFocalise asking each conjunct SArbre::EstVerbe
    // until one is no verb, written out: a conjunct focused answers from its
    // head word and its own compound form (none is common here), the
    // write-back puts back what focusing read (the test writes nothing), and
    // the coordination is left released at the last conjunct asked, its
    // head word and set current, as the walk leaves it.
    monIndiceCoordonne = -1;
    // Stays true unless a conjunct has neither a head word of category 151 nor a compound form. A
    // coordination without conjuncts therefore answers true.
    bool verbe = true;
    int i = -1;
    int dernier = -1;
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        if (++i >= monNbCoordonnes) break;
        SArbre* c = mesFils[e].monFils;
        dernier = i;
        monCoordonneCourant = c;
        if (c->DonneNoyau()->DonneCategorie() != 151 && !c->EstFormeComposee()) {
            verbe = false;
            break;
        }
    }
    if (dernier >= 0) {
        monNoyau = monCoordonneCourant->DonneNoyau();
        if (mesCoocsCoordonnes != nullptr) mesCoocs = mesCoocsCoordonnes[dernier];
    }
    Relache();
    return verbe;
}

bool Coordonnant::EstCompatibleAvecMarques(uint64_t m)
{
    if (EstFocalise()) return SArbre::EstCompatibleAvecMarques(m);
    // Reads the stored marks of every conjunct without focusing; a single incompatible one
    // refuses. Marks changed under focus but not yet written back are not taken into account.
    for (uint16_t i = 0; i < monNbCoordonnes; ++i)
        if (SontMarquesIncompatibles(mesMarquesCoordonnes[i], m)) return false;
    return true;
}

bool Coordonnant::AMarqueEtatUnElement(uint64_t masque)
{
    for (uint16_t i = 0; i < monNbCoordonnes; ++i)
        if (mesMarquesEtatCoordonnes[i] & masque) return true;
    return false;
}

bool Coordonnant::AFilsDeFonction(uint16_t f, typFils* entree)
{
    // The coordination's own entries are asked first, then the conjuncts' in order, so a shared
    // child is the one reported when both have the function.
    if (SArbre::AFilsDeFonction(f, entree)) return true;
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && mesFils[e].monFils->AFilsDeFonction(f, entree)) return true;
    return false;
}

bool Coordonnant::AFilsDeFonctionNonReconnu(uint16_t f)
{
    if (SArbre::AFilsDeFonctionNonReconnu(f)) return true;
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && mesFils[e].monFils->AFilsDeFonctionNonReconnu(f)) return true;
    return false;
}

SArbre* Coordonnant::RelitNoyau(Analex* analex, Tas* tas)
{
    // Every conjunct in order; the first that finds nothing ends the walk.
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && mesFils[e].monFils->RelitNoyau(analex, tas) == nullptr)
            return nullptr;
    return this;
}

ValeurArbre Coordonnant::Applique(FonctionApplique fonction, ValeurArbre a, ValeurArbre b, ValeurArbre c, ValeurArbre d)
{
    // The byte of the plain operation is the last value.
    if (EstFocalise() && d == 0) return SArbre::Applique(fonction, a, b, c, d);
    // Each conjunct gets 0 as last value, so that it applies the operation in the plain way. A
    // nonzero d makes even a focused coordination pass the operation to all its conjuncts. Their
    // answers are dropped and 0 is returned.
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint) mesFils[e].monFils->Applique(fonction, a, b, c, 0);
    return 0;
}

bool Coordonnant::EstCombinaisonValide(SArbre* tete, const RegleBinaire* regle, bool* secondaire)
{
    // Asks whether some conjunct, taken alone, would combine with tete by this rule. The finding
    // is reported through *secondaire and the candidate's octetMarqueEntree; the return value is
    // false in either case. The first conjunct that matches ends the search.
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        bool s = false;
        if (mesFils[e].monFils->VerifieCombinaison(tete, regle, &s)) {
            if (secondaire != nullptr) *secondaire = true;
            DonneCandidatCourant()->octetMarqueEntree = 1;
            break;
        }
    }
    return false;
}

int Coordonnant::NonAnalyseDansSousArbre()
{
    // The node's head word is borrowed from a conjunct, so it is not a word of its own. If it is
    // not analysed, one is taken off the plain count, so that it counts only with its conjunct.
    const int propre = monNoyau != nullptr && !monNoyau->ADrapeauAnalyse3() ? 1 : 0;
    return SArbre::NonAnalyseDansSousArbre() - propre;
}

int Coordonnant::NonAnalyseDansSousArbreBis()
{
    const int propre = monNoyau != nullptr && !monNoyau->ADrapeauAnalyse3() ? 1 : 0;
    return SArbre::NonAnalyseDansSousArbreBis() - propre;
}

// The buffer must hold Mot::kTailleTamponTexte bytes. The text is always ended with a zero, and
// what does not fit is cut without an error. A null buffer gives null.
char* Coordonnant::DonneFormeCanonique(char* tampon)
{
    if (tampon == nullptr) return nullptr;
    const size_t capacite = Mot::kTailleTamponTexte;
    size_t longueur = 0;
    tampon[0] = '\0';
    auto ajoute = [&](const char* texte) {
        if (texte == nullptr) return;
        // The room is the capacity less the final zero and the text already written, so length
        // plus n stays below the capacity.
        const size_t n = CoupeEntiere(std::strlen(texte), capacite - 1 - longueur);
        std::memcpy(tampon + longueur, texte, n);
        longueur += n;
        tampon[longueur] = '\0';
    };
    const int n = monNbCoordonnes;
    char temporaire[Mot::kTailleTamponTexte];
    int i = 0;
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        // With three conjuncts, i = 1 gives ", " and i = 2 gives " et ", hence "A, B et C"; with
        // two, the only separator is " et ". The coordinator really present in the tree is not
        // read.
        if (i > 0) ajoute(n > 2 && i < n - 1 ? ", " : " et ");
        temporaire[0] = '\0';
        const char* texte = mesFils[e].monFils->DonneFormeCanonique(temporaire);
        ajoute(texte);
        ++i;
    }
    return tampon;
}

// ---------------------------------------------------------------------------
// Child searches: shared children first

namespace {

// The scans over a coordination's own entries.
enum class Portee { Partages, Tete, Queue, Apres };

}  // namespace

// The bounds are walked for the scans that read them only: the head scan
// stops at the first conjunct, the tail scans start after the last one, and
// the scan of the shared children reads every entry (both walks only read).
#define ELVORIN_PORTEE_BOUCLE(portee, corps)                                                           \
    do {                                                                                               \
        switch (portee) {                                                                              \
            case Portee::Partages:                                                                     \
                for (int e = 0; e < monNbFils; ++e) {                                                  \
                    if (!EstPartage(mesFils[e])) continue;                                             \
                    const typFils& x = mesFils[e];                                                     \
                    corps                                                                              \
                }                                                                                      \
                break;                                                                                 \
            case Portee::Tete:                                                                         \
                for (int e = 0, premiere = PremiereEntreeCoordonne(); e < premiere; ++e) {             \
                    const typFils& x = mesFils[e];                                                     \
                    corps                                                                              \
                }                                                                                      \
                break;                                                                                 \
            case Portee::Queue:                                                                        \
                for (int e = monNbFils - 1, derniere = DerniereEntreeCoordonne(); e > derniere; --e) { \
                    const typFils& x = mesFils[e];                                                     \
                    corps                                                                              \
                }                                                                                      \
                break;                                                                                 \
            case Portee::Apres:                                                                        \
                for (int e = DerniereEntreeCoordonne() + 1; e < monNbFils; ++e) {                      \
                    const typFils& x = mesFils[e];                                                     \
                    corps                                                                              \
                }                                                                                      \
                break;                                                                                 \
        }                                                                                              \
    } while (0)

// S1: the first shared child of the scope with function f, else the current
// conjunct's answer.
#define ELVORIN_S1(portee, test, note, suite) \
    ELVORIN_PORTEE_BOUCLE(                    \
        portee, if (test) {                   \
            note;                             \
            return x.monFils;                 \
        });                                   \
    return monCoordonneCourant != nullptr ? monCoordonneCourant->suite : nullptr

SArbre* Coordonnant::DonneFilsDeFonctionCoordination(uint16_t f)
{
    // Searches of this group fall back on the current conjunct, which stays set after the focus is
    // released; after building it is the last one. The call goes through the conjunct's own
    // method, so a nested coordination searches its shared children in turn.
    ELVORIN_S1(Portee::Partages, x.maFonction == f, (void)0, DonneFilsDeFonction(f));
}
SArbre* Coordonnant::DonneFilsParmiV(int nombre, const int32_t* codes)
{
    ELVORIN_S1(Portee::Partages, CodeDansListe(x.maFonction, nombre, codes), (void)0, DonneFilsParmiV(nombre, codes));
}
SArbre* Coordonnant::DonneFilsDroitDeFonctionCoordination(uint16_t f)
{
    // The right side is read from the last entry inwards, so of two shared right children with
    // function f the outermost is found.
    ELVORIN_S1(Portee::Queue, x.maFonction == f, (void)0, DonneFilsDroitDeFonction(f));
}
SArbre* Coordonnant::DonneFilsApresVerbe(uint16_t f)
{
    ELVORIN_S1(Portee::Queue, x.maFonction == f, (void)0, DonneFilsApresVerbe(f));
}
SArbre* Coordonnant::DonneFilsDroitDeFonctionMarque(uint16_t f)
{
    // The outermost right shared child with function f decides alone: if it is neither marked nor
    // attached as a cooccurrence, the answer is null and the conjunct is not asked.
    ELVORIN_PORTEE_BOUCLE(
        Portee::Queue, if (x.maFonction == f) { return x.A(typFils::kMarque | typFils::kCooc) ? x.monFils : nullptr; });
    return monCoordonneCourant != nullptr ? monCoordonneCourant->DonneFilsDroitDeFonctionMarque(f) : nullptr;
}
SArbre* Coordonnant::DonneFilsDroitDeFonctionEtMarques(uint16_t f, bool* marque, bool* sansEtendue, bool* cooc,
                                                       bool* parCooccurrence)
{
    // The output flags describe the entry that links the child found. Each pointer may be null.
    // When no shared child matches, nothing is written here, and the conjunct's own search fills
    // them.
    ELVORIN_S1(
        Portee::Queue, x.maFonction == f,
        {
            if (marque) *marque = x.A(typFils::kMarque);
            if (sansEtendue) *sansEtendue = x.A(typFils::kSansEtendue);
            if (cooc) *cooc = x.A(typFils::kCooc);
            if (parCooccurrence) *parCooccurrence = x.A(typFils::kParCooccurrence);
        },
        DonneFilsDroitDeFonctionEtMarques(f, marque, sansEtendue, cooc, parCooccurrence));
}
SArbre* Coordonnant::DonneFilsApresVerbeEtMarques(uint16_t f, uint16_t* drapeaux)
{
    ELVORIN_S1(
        Portee::Queue, x.maFonction == f,
        {
            if (drapeaux) *drapeaux = x.mesDrapeaux & (typFils::kMarque | typFils::kSansEtendue);
        },
        DonneFilsApresVerbeEtMarques(f, drapeaux));
}
SArbre* Coordonnant::DonneFilsDroitParCooccurrence()
{
    ELVORIN_S1(Portee::Queue, x.A(typFils::kParCooccurrence), (void)0, DonneFilsDroitParCooccurrence());
}
SArbre* Coordonnant::DonneFilsGaucheDeFonctionCoordination(uint16_t f)
{
    // The left side is read from the first entry towards the first conjunct, so the outermost
    // match wins. DonneFilsGaucheProcheDeFonction searches in the opposite order.
    ELVORIN_S1(Portee::Tete, x.maFonction == f, (void)0, DonneFilsGaucheDeFonction(f));
}
SArbre* Coordonnant::DonneFilsGaucheDeFonctionEtMarques(uint16_t f, bool* marque, bool* sansEtendue,
                                                        bool* parCooccurrence)
{
    ELVORIN_S1(
        Portee::Tete, x.maFonction == f,
        {
            if (marque) *marque = x.A(typFils::kMarque);
            if (sansEtendue) *sansEtendue = x.A(typFils::kSansEtendue);
            if (parCooccurrence) *parCooccurrence = x.A(typFils::kParCooccurrence);
        },
        DonneFilsGaucheDeFonctionEtMarques(f, marque, sansEtendue, parCooccurrence));
}
SArbre* Coordonnant::DonneFilsGaucheDeFonctionEtDrapeaux(uint16_t f, bool* marque, bool* cooc)
{
    ELVORIN_S1(
        Portee::Tete, x.maFonction == f,
        {
            if (marque) *marque = x.A(typFils::kMarque);
            if (cooc) *cooc = x.A(typFils::kCooc);
        },
        DonneFilsGaucheDeFonctionEtDrapeaux(f, marque, cooc));
}

#undef ELVORIN_S1

SArbre* Coordonnant::DonneDernierFilsDroitSiFonction(uint16_t f)
{
    // If the last entry is a shared dependant, it is the last right child and its function alone
    // decides. If a conjunct or coordinator comes last, the question passes to the current
    // conjunct.
    if (monNbFils > 0) {
        const typFils& x = mesFils[monNbFils - 1];
        if (x.maFonction != kConjoint && x.maFonction != kCoordonnant) return x.maFonction == f ? x.monFils : nullptr;
    }
    return monCoordonneCourant != nullptr ? monCoordonneCourant->DonneDernierFilsDroitSiFonction(f) : nullptr;
}

SArbre* Coordonnant::DonneNoeudSuivantDe(SArbre* fils)
{
    for (int e = 0; e < monNbFils; ++e) {
        // For a shared child, the next entry that has a span holds the following node; if there is
        // none, the answer is null. A child that is not shared can only belong to a conjunct, so
        // it is looked for there, and only under focus.
        if (!EstPartage(mesFils[e]) || mesFils[e].monFils != fils || mesFils[e].A(typFils::kSansEtendue)) continue;
        for (int s = e + 1; s < monNbFils; ++s)
            if (!mesFils[s].A(typFils::kSansEtendue)) return mesFils[s].monFils->DonnePremierNoeudSignificatif();
        return nullptr;
    }
    if (!EstFocalise() || monCoordonneCourant == nullptr) return nullptr;
    return monCoordonneCourant->DonneNoeudSuivantDe(fils);
}

SArbre* Coordonnant::DonneNiemeFilsDeFonction(uint16_t f, int* compteur)
{
    if (compteur == nullptr) return nullptr;
    // The counter runs on through three stages in text order: left shared children, current
    // conjunct, right shared children. With *compteur = 2 and one match on the left, it falls to 1
    // and the conjunct's first match is the answer. The last stage reads forwards to keep this
    // order, and the counter stays lowered if nothing is found.
    ELVORIN_PORTEE_BOUCLE(Portee::Tete, if (x.maFonction == f && --*compteur == 0) return x.monFils;);
    if (monCoordonneCourant != nullptr)
        if (SArbre* r = monCoordonneCourant->DonneNiemeFilsDeFonction(f, compteur)) return r;
    ELVORIN_PORTEE_BOUCLE(Portee::Apres, if (x.maFonction == f && --*compteur == 0) return x.monFils;);
    return nullptr;
}

SArbre* Coordonnant::DonneFilsGaucheProcheDeFonction(uint16_t f)
{
    // Nearest to the head first: the focused conjunct's own left children lie closer than the
    // shared ones, which are then read from the first conjunct outwards.
    if (EstFocalise() && monCoordonneCourant != nullptr)
        if (SArbre* r = monCoordonneCourant->DonneFilsGaucheProcheDeFonction(f)) return r;
    for (int e = PremiereEntreeCoordonne() - 1; e >= 0; --e)
        if (mesFils[e].maFonction == f) return mesFils[e].monFils;
    return nullptr;
}

SCoocs* Coordonnant::FiltreCoocsParFils(SCoocs* coocs, Tas* tas)
{
    // Each shared child filters what the one before it left, and the current conjunct's children
    // filter the rest. The loop stops as soon as nothing remains, and null is then the answer.
    for (int e = 0; e < monNbFils && coocs != nullptr; ++e)
        if (EstPartage(mesFils[e])) coocs = FiltreCoocsParEntree(this, mesFils[e], coocs, tas);
    if (coocs == nullptr) return nullptr;
    return monCoordonneCourant != nullptr ? monCoordonneCourant->FiltreCoocsParFils(coocs, tas) : coocs;
}

SArbre* Coordonnant::ChercheCombinaisonExistante(SArbre* autre, SArbre* d, uint32_t facteur, uint16_t x, uint16_t y)
{
    // The first conjunct separates left shared children from the rest, so its entry index and
    // start position are handed to the search. The start is -1 when there is no conjunct.
    const int premiere = PremiereEntreeCoordonne();
    const int debutCoordonne =
        premiere < monNbFils && mesFils[premiere].monFils != nullptr ? mesFils[premiere].monFils->DonneDebut() : -1;
    return ChercheCombinaisonParDebuts(this, autre, d, facteur, x, y, nullptr, mesFils, monNbFils, premiere,
                                       debutCoordonne);
}

// S2: some non-ignorable shared child of the scope passes; focused, then the
// plain operation.
#define ELVORIN_S2(portee, test, plain)                                                   \
    ELVORIN_PORTEE_BOUCLE(portee, if (!x.A(typFils::kIgnorable) && (test)) return true;); \
    return EstFocalise() ? SArbre::plain : false

bool Coordonnant::UnFilsSatisfait(PredicatNoeud p)
{
    // In this group an ignorable shared child is passed over, and one that passes is enough. A
    // released coordination answers for its shared children alone; the conjuncts' own children are
    // asked only under focus, for the focused conjunct.
    ELVORIN_S2(Portee::Partages, x.monFils->Satisfait(p), UnFilsSatisfait(p));
}
bool Coordonnant::UnFilsSatisfaitCode(PredicatCode p)
{
    ELVORIN_S2(Portee::Partages, x.monFils->SatisfaitCode(p, x.maFonction), UnFilsSatisfaitCode(p));
}
bool Coordonnant::UnFilsSatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Partages, x.monFils->SatisfaitAvec(p, v), UnFilsSatisfaitAvec(p, v));
}
bool Coordonnant::UnFilsSatisfaitAvecCode(PredicatAvecCode p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Partages, x.monFils->SatisfaitAvecCode(p, v, x.maFonction), UnFilsSatisfaitAvecCode(p, v));
}
bool Coordonnant::UnFilsSatisfaitAvecBis(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Partages, x.monFils->SatisfaitAvecBis(p, v), UnFilsSatisfaitAvecBis(p, v));
}
bool Coordonnant::UnFilsSatisfaitAvecCodeBis(PredicatAvecCode p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Partages, x.monFils->SatisfaitAvecCodeBis(p, v, x.maFonction), UnFilsSatisfaitAvecCodeBis(p, v));
}
bool Coordonnant::UnFilsDroitSatisfait(PredicatNoeud p)
{
    ELVORIN_S2(Portee::Queue, x.monFils->Satisfait(p), UnFilsDroitSatisfait(p));
}
bool Coordonnant::UnFilsDroitSatisfaitCode(PredicatCode p)
{
    ELVORIN_S2(Portee::Queue, x.monFils->SatisfaitCode(p, x.maFonction), UnFilsDroitSatisfaitCode(p));
}
bool Coordonnant::UnFilsDroitSatisfaitAvecCode(PredicatAvecCode p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Queue, x.monFils->SatisfaitAvecCode(p, v, x.maFonction), UnFilsDroitSatisfaitAvecCode(p, v));
}
bool Coordonnant::UnFilsGaucheSatisfait(PredicatNoeud p)
{
    ELVORIN_S2(Portee::Tete, x.monFils->Satisfait(p), UnFilsGaucheSatisfait(p));
}
bool Coordonnant::UnFilsGaucheSatisfaitCode(PredicatCode p)
{
    ELVORIN_S2(Portee::Tete, x.monFils->SatisfaitCode(p, x.maFonction), UnFilsGaucheSatisfaitCode(p));
}
bool Coordonnant::UnFilsGaucheSatisfaitAvecCode(PredicatAvecCode p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Tete, x.monFils->SatisfaitAvecCode(p, v, x.maFonction), UnFilsGaucheSatisfaitAvecCode(p, v));
}
bool Coordonnant::UnFilsGaucheSatisfaitAvecCodeBis(PredicatAvecCode p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Tete, x.monFils->SatisfaitAvecCodeBis(p, v, x.maFonction),
               UnFilsGaucheSatisfaitAvecCodeBis(p, v));
}
bool Coordonnant::UnFilsDroitSatisfaitDansSousArbre(PredicatNoeud p)
{
    ELVORIN_S2(Portee::Queue, x.monFils->SatisfaitDansSousArbre(p), UnFilsDroitSatisfaitDansSousArbre(p));
}
bool Coordonnant::UnFilsDroitSatisfaitCodeDansSousArbre(PredicatCode p)
{
    ELVORIN_S2(Portee::Queue, x.monFils->SatisfaitCodeDansSousArbre(p, x.maFonction),
               UnFilsDroitSatisfaitCodeDansSousArbre(p));
}
bool Coordonnant::UnFilsDroitSatisfaitAvecDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Queue, x.monFils->SatisfaitAvecDansSousArbre(p, v), UnFilsDroitSatisfaitAvecDansSousArbre(p, v));
}
bool Coordonnant::UnFilsDroitSatisfaitAvecCodeDansSousArbre(PredicatAvecCode p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Queue, x.monFils->SatisfaitAvecCodeDansSousArbre(p, v, x.maFonction),
               UnFilsDroitSatisfaitAvecCodeDansSousArbre(p, v));
}
bool Coordonnant::UnFilsDroitSatisfaitAvecBisDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Queue, x.monFils->SatisfaitAvecBisDansSousArbre(p, v),
               UnFilsDroitSatisfaitAvecBisDansSousArbre(p, v));
}
bool Coordonnant::UnFilsDroitSatisfaitAvecTerDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    // Reads the right shared children forwards, from the one nearest the last conjunct, where the
    // other right-hand tests start from the outer edge. The answer is the same unless the
    // predicate depends on the order of calls.
    ELVORIN_S2(Portee::Apres, x.monFils->SatisfaitAvecBisDansSousArbre(p, v),
               UnFilsDroitSatisfaitAvecTerDansSousArbre(p, v));
}
bool Coordonnant::UnFilsGaucheSatisfaitAvecDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Tete, x.monFils->SatisfaitAvecDansSousArbre(p, v), UnFilsGaucheSatisfaitAvecDansSousArbre(p, v));
}
bool Coordonnant::UnFilsGaucheSatisfaitAvecBisDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_S2(Portee::Tete, x.monFils->SatisfaitAvecBisDansSousArbre(p, v),
               UnFilsGaucheSatisfaitAvecBisDansSousArbre(p, v));
}

#undef ELVORIN_S2

// The DonneFils...Satisfaisant searches: the shared child is the answer;
// focused, then the plain operation.
#define ELVORIN_SATISFAISANT(portee, test, plain)               \
    ELVORIN_PORTEE_BOUCLE(portee, if (test) return x.monFils;); \
    return EstFocalise() ? SArbre::plain : nullptr

SArbre* Coordonnant::DonneFilsSatisfaisant(PredicatNoeud p)
{
    // Unlike the yes-or-no tests above, these searches do not pass over ignorable children, so
    // such a child can be the answer. Released, they look at shared children only.
    ELVORIN_SATISFAISANT(Portee::Partages, x.monFils->Satisfait(p), DonneFilsSatisfaisant(p));
}
SArbre* Coordonnant::DonneFilsSatisfaisantCode(PredicatCode p)
{
    ELVORIN_SATISFAISANT(Portee::Partages, x.monFils->SatisfaitCode(p, x.maFonction), DonneFilsSatisfaisantCode(p));
}
SArbre* Coordonnant::DonneFilsDroitSatisfaisant(PredicatNoeud p)
{
    ELVORIN_SATISFAISANT(Portee::Queue, x.monFils->Satisfait(p), DonneFilsDroitSatisfaisant(p));
}
SArbre* Coordonnant::DonneFilsDroitSatisfaisantCode(PredicatCode p)
{
    ELVORIN_SATISFAISANT(Portee::Queue, x.monFils->SatisfaitCode(p, x.maFonction), DonneFilsDroitSatisfaisantCode(p));
}
SArbre* Coordonnant::DonneFilsGaucheSatisfaisant(PredicatNoeud p)
{
    ELVORIN_SATISFAISANT(Portee::Tete, x.monFils->Satisfait(p), DonneFilsGaucheSatisfaisant(p));
}
SArbre* Coordonnant::DonneFilsGaucheSatisfaisantCode(PredicatCode p)
{
    ELVORIN_SATISFAISANT(Portee::Tete, x.monFils->SatisfaitCode(p, x.maFonction), DonneFilsGaucheSatisfaisantCode(p));
}
SArbre* Coordonnant::DonneFilsGaucheSatisfaisantAvecCode(PredicatAvecCode p, ValeurArbre v)
{
    ELVORIN_SATISFAISANT(Portee::Tete, x.monFils->SatisfaitAvecCode(p, v, x.maFonction),
                         DonneFilsGaucheSatisfaisantAvecCode(p, v));
}

#undef ELVORIN_SATISFAISANT

bool Coordonnant::FilsGauchesSatisfont(PredicatAvecCode p, ValeurArbre v)
{
    // The first left child that is not ignorable is passed over; the others are tested with their
    // whole subtrees. With three such children, only the second and third are asked.
    bool premier = true;
    ELVORIN_PORTEE_BOUCLE(Portee::Tete, {
        if (x.A(typFils::kIgnorable)) continue;
        if (premier) {
            premier = false;
            continue;
        }
        if (x.monFils->SatisfaitAvecCodeDansSousArbre(p, v, x.maFonction)) return true;
    });
    if (!EstFocalise()) return false;
    // The focused conjunct's left children, its first one included.
    int n;
    const typFils* f = Entrees(&n);
    // Left children come first among the entries, so the loop ends at the first one without
    // kGauche.
    for (int i = 0; i < n && f[i].A(typFils::kGauche); ++i)
        if (!f[i].A(typFils::kIgnorable) && f[i].monFils->SatisfaitAvecCodeDansSousArbre(p, v, f[i].maFonction))
            return true;
    return false;
}

bool Coordonnant::FilsDroitsSatisfont(ValeurArbre v, ValeurArbre donnee, bool drapeau, PredicatFilsFonction predicat,
                                      PredicatAvec predicatSousArbre)
{
    // The outermost right child gets special treatment: only its left children are asked, and only
    // when drapeau is set. Those nearer the conjunct must first be admitted by predicat for their
    // function, and their whole subtree is then tested.
    bool premier = true;
    ELVORIN_PORTEE_BOUCLE(Portee::Queue, {
        if (x.A(typFils::kIgnorable)) continue;
        if (premier) {
            premier = false;
            if (drapeau && x.monFils->UnFilsGaucheSatisfaitAvecBisDansSousArbre(predicatSousArbre, v)) return true;
            continue;
        }
        if (predicat(x.monFils, x.maFonction) && x.monFils->SatisfaitAvecBisDansSousArbre(predicatSousArbre, v))
            return true;
    });
    (void)donnee;
    return EstFocalise() ? SArbre::UnFilsDroitSatisfaitAvecBisDansSousArbre(predicatSousArbre, v) : false;
}

SArbre* Coordonnant::DonneNiemeFilsSatisfaisant(PredicatCode p, int* compteur)
{
    if (compteur == nullptr) return nullptr;
    // Counts matches in the same order as DonneNiemeFilsDeFonction, but the conjunct's children
    // take part only under focus. The predicate comes before the decrement, so children that fail
    // do not use up the count.
    ELVORIN_PORTEE_BOUCLE(Portee::Tete,
                          if (x.monFils->SatisfaitCode(p, x.maFonction) && --*compteur == 0) return x.monFils;);
    if (EstFocalise())
        if (SArbre* r = SArbre::DonneNiemeFilsSatisfaisant(p, compteur)) return r;
    ELVORIN_PORTEE_BOUCLE(Portee::Apres,
                          if (x.monFils->SatisfaitCode(p, x.maFonction) && --*compteur == 0) return x.monFils;);
    return nullptr;
}

bool Coordonnant::EstFilsMarque(const SArbre* fils)
{
    // The child is recognised by identity, and the flag is read from the entry that links it,
    // since it belongs to the link and not to the node.
    ELVORIN_PORTEE_BOUCLE(Portee::Partages, if (x.monFils == fils) return x.A(typFils::kMarque););
    return EstFocalise() ? SArbre::EstFilsMarque(fils) : false;
}

bool Coordonnant::EstFilsDrapeau7(const SArbre* fils)
{
    ELVORIN_PORTEE_BOUCLE(Portee::Partages, if (x.monFils == fils) return x.A(typFils::kDrapeau7););
    return EstFocalise() ? SArbre::EstFilsDrapeau7(fils) : false;
}

// S3: every shared child of the side passes, then the focused conjunct's
// plain operation, else every conjunct's.
#define ELVORIN_S3(portee, saute, test, plain)                                             \
    ELVORIN_PORTEE_BOUCLE(portee, {                                                        \
        if (x.maFonction == kCoordonnant && portee != Portee::Partages) break;             \
        if (x.maFonction == kCoordonnant || x.A(typFils::kIgnorable) || (saute)) continue; \
        if (!(test)) return false;                                                         \
    });                                                                                    \
    if (EstFocalise()) return SArbre::plain;                                               \
    return !UnCoordonneFocalise([&] { return !SArbre::plain; })

bool Coordonnant::CategoriesFilsDroitsParmiV(int nombre, const int32_t* codes)
{
    // Each shared child on the side must be in the list. The scan ends at a coordinator and passes
    // over ignorable entries. Then the focused conjunct, or when released every conjunct, must
    // pass too; the double negation turns the "one passes" walk into an "all pass" walk.
    ELVORIN_S3(Portee::Queue, false, CodeDansListe(x.monFils->DonneCategorie(), nombre, codes),
               CategoriesFilsDroitsParmiV(nombre, codes));
}
bool Coordonnant::CategoriesFilsGauchesParmiV(int nombre, const int32_t* codes)
{
    ELVORIN_S3(Portee::Tete, false, CodeDansListe(x.monFils->DonneCategorie(), nombre, codes),
               CategoriesFilsGauchesParmiV(nombre, codes));
}
bool Coordonnant::CategoriesFilsGauchesVerbeParmiV(int nombre, const int32_t* codes)
{
    if (!EstVerbe()) return false;
    for (int e = 0, fin = PremiereEntreeCoordonne(); e < fin; ++e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kCoordonnant) break;
        if (x.A(typFils::kIgnorable)) continue;
        // An auxiliary among the left children settles the question with true at once, so children
        // after it are not checked against the list.
        if (x.maFonction == fonction::auxiliaire) return true;
        if (!CodeDansListe(x.monFils->DonneCategorie(), nombre, codes)) return false;
    }
    if (EstFocalise()) return SArbre::CategoriesFilsGauchesVerbeParmiV(nombre, codes);
    return !UnCoordonneFocalise([&] { return !SArbre::CategoriesFilsGauchesVerbeParmiV(nombre, codes); });
}

#define ELVORIN_FONCTIONS(portee, pause, plain)                                                                       \
    if (reinitialise) {                                                                                               \
        if (fils) *fils = nullptr;                                                                                    \
        if (marque) *marque = false;                                                                                  \
    }                                                                                                                 \
    ELVORIN_S3(portee, sauteVirgules && (pause),                                                                      \
               (nombre > 0 && x.maFonction == codes[0] ? ((fils ? (*fils = x.monFils) : nullptr),                     \
                                                          (marque ? (*marque = x.A(typFils::kMarque)) : false), true) \
                                                       : true) &&                                                     \
                   CodeDansListe(x.maFonction, nombre, codes),                                                        \
               plain)

bool Coordonnant::FonctionsFilsParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules, int nombre,
                                      const int32_t* codes)
{
    // A child whose function is codes[0] is also reported through fils and marque. The outputs are
    // reset once, at the outer call; the plain calls get false for reinitialise, or they would
    // erase what a shared child had reported. With nombre = 0, codes[0] is not read.
    ELVORIN_FONCTIONS(Portee::Partages, x.maFonction == 294 || x.maFonction == 295,
                      FonctionsFilsParmiV(false, fils, marque, sauteVirgules, nombre, codes));
}
bool Coordonnant::FonctionsFilsDroitsParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules,
                                            int nombre, const int32_t* codes)
{
    ELVORIN_FONCTIONS(Portee::Queue, x.maFonction == 294,
                      FonctionsFilsDroitsParmiV(false, fils, marque, sauteVirgules, nombre, codes));
}
bool Coordonnant::FonctionsFilsGauchesParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules,
                                             int nombre, const int32_t* codes)
{
    ELVORIN_FONCTIONS(Portee::Tete, x.maFonction == 295,
                      FonctionsFilsGauchesParmiV(false, fils, marque, sauteVirgules, nombre, codes));
}

#undef ELVORIN_FONCTIONS
#undef ELVORIN_S3

namespace {

bool AdmisAGauche(const typFils& x, bool cooc)
{
    // A left child is admitted if its link is marked, if its function is one allowed on the left,
    // or, when cooc is set, if it was attached as a cooccurrence. On the right, 294 is the only
    // function admitted by itself.
    return x.A(typFils::kMarque) || EstFonctionGaucheAdmise(x.maFonction) || (cooc && x.A(typFils::kCooc));
}
bool AdmisADroite(const typFils& x, bool cooc)
{
    return x.A(typFils::kMarque) || x.maFonction == 294 || (cooc && x.A(typFils::kCooc));
}

}  // namespace

// S4: every shared child of the sides admitted, then the plain operation
// when focused, else true.
#define ELVORIN_S4(gauche, droite, cooc, plain)       \
    if (gauche)                                       \
        ELVORIN_PORTEE_BOUCLE(Portee::Tete, {         \
            if (x.maFonction == kCoordonnant) break;  \
            if (x.A(typFils::kIgnorable)) continue;   \
            if (!AdmisAGauche(x, cooc)) return false; \
        });                                           \
    if (droite)                                       \
        ELVORIN_PORTEE_BOUCLE(Portee::Queue, {        \
            if (x.maFonction == kCoordonnant) break;  \
            if (x.A(typFils::kIgnorable)) continue;   \
            if (!AdmisADroite(x, cooc)) return false; \
        });                                           \
    return EstFocalise() ? SArbre::plain : true

bool Coordonnant::FilsGauchesAdmisSelon()
{
    // Shared children on both sides must be admitted, each side being read from its outer edge up
    // to a coordinator. Released, the answer is then true without asking the conjuncts; under
    // focus the conjunct's own test decides.
    ELVORIN_S4(true, true, false, FilsGauchesAdmisSelon());
}
bool Coordonnant::FilsGauchesAdmisSelonBis()
{
    ELVORIN_S4(true, true, true, FilsGauchesAdmisSelonBis());
}
bool Coordonnant::AdmetFilsGauchesSelon()
{
    ELVORIN_S4(true, true, false, AdmetFilsGauchesSelon());
}
bool Coordonnant::FilsDroitsTousMarques()
{
    // Checks the right side only, and cooccurrence links do not count here; FilsDroitsTousAdmis
    // admits them as well.
    ELVORIN_S4(false, true, false, FilsDroitsTousMarques());
}
bool Coordonnant::FilsDroitsTousAdmis()
{
    ELVORIN_S4(false, true, true, FilsDroitsTousAdmis());
}

#undef ELVORIN_S4
#undef ELVORIN_PORTEE_BOUCLE

// ---------------------------------------------------------------------------
// S5: the coordination's own first or last entry

namespace {

// Index of the first (or last) entry without any of the flags, passing over
// function `passe` (0: none); -1 when none.
int EntreeBord(const typFils* f, int n, bool dernier, uint16_t sans, uint16_t passe)
{
    // An entry is usable if it has none of the flags in sans and its function is not passe. With
    // entries 295, conjunct, coordinator and passe = 295, the first usable index is 1; with passe
    // = 0 it is 0.
    if (dernier) {
        for (int e = n - 1; e >= 0; --e)
            if (!(f[e].mesDrapeaux & sans) && !(passe != 0 && f[e].maFonction == passe)) return e;
    } else {
        for (int e = 0; e < n; ++e)
            if (!(f[e].mesDrapeaux & sans) && !(passe != 0 && f[e].maFonction == passe)) return e;
    }
    return -1;
}

}  // namespace

SArbre* Coordonnant::DonnePremierNoeud()
{
    const int e = EntreeBord(mesFils, monNbFils, false, typFils::kSansEtendue, 0);
    // Goes down through the edge entry, whether it is a conjunct, a coordinator or a shared child.
    // When no entry has a span, the coordination itself is the edge.
    return e < 0 ? this : mesFils[e].monFils->DonnePremierNoeud();
}

SArbre* Coordonnant::DonnePremierNoeudSignificatif()
{
    const int e = EntreeBord(mesFils, monNbFils, false, typFils::kSansEtendue | typFils::kIgnorable, 0);
    return e < 0 ? this : mesFils[e].monFils->DonnePremierNoeudSignificatif();
}

SArbre* Coordonnant::DonneDernierNoeud()
{
    const int e = EntreeBord(mesFils, monNbFils, true, typFils::kSansEtendue, 0);
    return e < 0 ? this : mesFils[e].monFils->DonneDernierNoeud();
}

SArbre* Coordonnant::DonneDernierNoeudEtFonction(uint16_t* fonction)
{
    const int e = EntreeBord(mesFils, monNbFils, true, typFils::kSansEtendue, 0);
    if (e < 0) return this;
    // Written before going down, so that a deeper level can replace it with the function of its
    // own last child.
    if (fonction != nullptr) *fonction = mesFils[e].maFonction;
    return mesFils[e].monFils->DonneDernierNoeudEtFonction(fonction);
}

SArbre* Coordonnant::DonneDernierNoeudSignificatif()
{
    const int e = EntreeBord(mesFils, monNbFils, true, typFils::kSansEtendue | typFils::kIgnorable, 0);
    return e < 0 ? this : mesFils[e].monFils->DonneDernierNoeudSignificatif();
}

void Coordonnant::DonneFonctionGaucheExtreme(uint16_t* fonction)
{
    if (fonction == nullptr) return;
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].A(typFils::kSansEtendue)) continue;
        // The child is asked before this level's function is used, so a deeper function has
        // priority; the value here is filled in only while it is still 0. The caller should
        // therefore start with 0.
        mesFils[e].monFils->DonneFonctionGaucheExtreme(fonction);
        if (*fonction == 0) *fonction = mesFils[e].maFonction;
    }
}

#define ELVORIN_BORD(dernier, passe, test, meme)                                         \
    const int e = EntreeBord(mesFils, monNbFils, dernier, typFils::kSansEtendue, passe); \
    if (e < 0) return false;                                                             \
    SArbre* x = mesFils[e].monFils;                                                      \
    if (EstUneCoordination(x) || !(test)) return x->meme;                                \
    return true

bool Coordonnant::BordGaucheSatisfait(PredicatNoeud p)
{
    // In this group a coordination at the edge is not given to the predicate: its own edge entry
    // is asked instead. A plain node that fails is not the end either, since the question goes on
    // to its own edge. Without an entry that has a span, the answer is false.
    ELVORIN_BORD(false, 0, p(x), BordGaucheSatisfait(p));
}
bool Coordonnant::BordGaucheSatisfaitAvecNoeud(PredicatAvecNoeud p, SArbre* autre, bool sauteVirgules)
{
    ELVORIN_BORD(false, sauteVirgules ? 295 : 0, p(x, autre), BordGaucheSatisfaitAvecNoeud(p, autre, sauteVirgules));
}
bool Coordonnant::BordGaucheSatisfaitAvecNoeudEtCode(PredicatAvecNoeudEtCode p, SArbre* autre, uint8_t octet,
                                                     bool sauteVirgules)
{
    ELVORIN_BORD(false, sauteVirgules ? 295 : 0, p(x, autre, octet),
                 BordGaucheSatisfaitAvecNoeudEtCode(p, autre, octet, sauteVirgules));
}
bool Coordonnant::BordGaucheSatisfaitCode(PredicatCode p)
{
    // The predicate needs the function of the edge entry, so the entry is found here with the same
    // arguments the macro uses, giving the same index.
    const int e0 = EntreeBord(mesFils, monNbFils, false, typFils::kSansEtendue, 0);
    const uint16_t f = e0 >= 0 ? mesFils[e0].maFonction : 0;
    ELVORIN_BORD(false, 0, p(x, f), BordGaucheSatisfaitCode(p));
}
bool Coordonnant::BordDroitSatisfait(PredicatNoeud p)
{
    ELVORIN_BORD(true, 0, p(x), BordDroitSatisfait(p));
}
bool Coordonnant::BordDroitSatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    ELVORIN_BORD(true, 0, p(x, v), BordDroitSatisfaitAvec(p, v));
}
bool Coordonnant::BordDroitSatisfaitAvecNoeudEtCode(PredicatAvecNoeudEtCode p, SArbre* autre, uint8_t octet,
                                                    bool sauteVirgules)
{
    ELVORIN_BORD(true, 0, p(x, autre, octet), BordDroitSatisfaitAvecNoeudEtCode(p, autre, octet, sauteVirgules));
}
bool Coordonnant::BordDroitSatisfaitCode(PredicatCode p)
{
    const int e0 = EntreeBord(mesFils, monNbFils, true, typFils::kSansEtendue, 0);
    const uint16_t f = e0 >= 0 ? mesFils[e0].maFonction : 0;
    ELVORIN_BORD(true, 0, p(x, f), BordDroitSatisfaitCode(p));
}
bool Coordonnant::BordDroitNonMarqueSatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    const int e0 = EntreeBord(mesFils, monNbFils, true, typFils::kSansEtendue, 0);
    // A marked link keeps the predicate from being asked about this edge child, but the walk still
    // goes down into it, where an unmarked node may pass.
    const bool marque = e0 >= 0 && mesFils[e0].A(typFils::kMarque);
    ELVORIN_BORD(true, 0, !marque && p(x, v), BordDroitNonMarqueSatisfaitAvec(p, v));
}

#undef ELVORIN_BORD

SArbre* Coordonnant::ChercheBordDroitSatisfaisant(PredicatNoeud p, bool sauteVirgules)
{
    const int e = EntreeBord(mesFils, monNbFils, true, typFils::kSansEtendue, sauteVirgules ? 295 : 0);
    if (e < 0) return nullptr;
    SArbre* x = mesFils[e].monFils;
    // The walk of the edge tests, answering the node itself: a coordination or a node that fails
    // passes the search on to its own right edge, and null means that none passed.
    if (EstUneCoordination(x) || !p(x)) return x->ChercheBordDroitSatisfaisant(p, sauteVirgules);
    return x;
}

SArbre* Coordonnant::DonneDernierDescendantDroit(bool sauteVirgules)
{
    const int e = EntreeBord(mesFils, monNbFils, true, typFils::kSansEtendue, sauteVirgules ? 295 : 0);
    if (e < 0) return nullptr;
    SArbre* x = mesFils[e].monFils;
    // Goes down only while the edge child is a coordination, so the first plain node met is the
    // answer, without looking at that node's own children.
    return EstUneCoordination(x) ? x->DonneDernierDescendantDroit(sauteVirgules) : x;
}
