/*
 * Tests whether the pronoun on a path link can take a candidate antecedent, and excludes the
 * candidate when they clash. AccordDiscordant is the core: by the category of the pronoun's head
 * word it compares the pronoun with the candidate's description, or has the agreement rules rerun
 * as if the pronoun had the candidate's gender and number. The exclusion tests call it and add
 * conditions of their own, and VerifieResultatFinal uses it on the chosen candidate and on its
 * rival. Trials change words in place, so guards must put them back before an answer leaves. Tree
 * walks carry their context as the address of a Recherche.
 */
#include "engine/predicates/anaphore/ConflitsAnaphore.h"

#include "base/containers/Liste.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/predicates/anaphore/ScoresAnaphore.h"
#include "engine/predicates/anaphore/StructuresAnaphore.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations of the word under their names here: the gender and number
// masks of the written form are the reading's own (Mot::DonneGenre,
// Mot::DonneNombre); the agreement gender is Mot::DonneGenreOctet, fixed by
// Mot::ImposeGenreOctet; the masks are written as given by
// Mot::MetsGenreCourant and Mot::MetsNombreBrut; the case code is
// Mot::DonneCasse; a semantic trait in some sense is
// Mot::ATraitSemantiqueQualifie with qualifier 0; a shared semantic trait is
// Mot::PartageSemantiqueAvec.

using namespace outils_noeud;

namespace {

using outils_anaphore::Bit;
using outils_anaphore::Description;
using outils_anaphore::kDeterminantFeminin;
using outils_anaphore::kDeterminantMasculin;
using outils_anaphore::kGenreNonCompare;
using outils_anaphore::kNombreNonCompare;
using outils_anaphore::NoeudDe;
using outils_anaphore::Parent;
using outils_anaphore::Recherche;

// A node with this bit is refused as another referent, and as the second node of
// ExclutCoordination it settles that test at once.
constexpr uint64_t kMarqueSpeciale = 0x10;

bool AMarque10(SArbre* n)
{
    return (n->DonneMarques() & kMarqueSpeciale) != 0;
}

// The head word's category belongs to class 613 or 617 (nominal heads).
bool NoyauDeClasse613Ou617(SArbre* n)
{
    const uint16_t c = n->DonneNoyau()->DonneCategorie();
    return EstCategorieDeClasse(c, 613) || EstCategorieDeClasse(c, 617);
}

// Keeps the number of a word and puts it back when it goes (also when the
// check run meanwhile throws). The number of the written form is the
// reading's own mask, which the word carries already.
class GardeNombre {
public:
    // The number is read here, so the guard must be created before the check that may change it,
    // and the word must outlive the guard.
    explicit GardeNombre(Mot* mot) : monMot(mot), monNombre(mot->DonneNombre()) {}
    ~GardeNombre() { monMot->MetsNombreBrut(monNombre); }
    // A copy would write the saved number back a second time, over whatever had been set in
    // between.
    GardeNombre(const GardeNombre&) = delete;
    GardeNombre& operator=(const GardeNombre&) = delete;

private:
    Mot* monMot;
    uint16_t monNombre;
};

// Keeps the gender mask, agreement gender and number of a word and puts
// them back when it goes, on every path out of the test.
class GardeAccords {
public:
    // The three values are read before any trial agreement starts; a guard created after
    // AccordeEnGenre would save the trial values instead.
    explicit GardeAccords(Mot* mot)
        : monMot(mot),
          monGenre(mot->DonneGenre()),
          monGenreAccord(mot->DonneGenreOctet()),
          monNombre(mot->DonneNombre())
    {}
    ~GardeAccords()
    {
        monMot->MetsGenreCourant(monGenre);
        monMot->ImposeGenreOctet(monGenreAccord);
        monMot->MetsNombreBrut(monNombre);
    }
    GardeAccords(const GardeAccords&) = delete;
    GardeAccords& operator=(const GardeAccords&) = delete;

private:
    Mot* monMot;
    uint16_t monGenre;
    uint8_t monGenreAccord;
    uint16_t monNombre;
};

// Adapter for the walks, which hand a predicate a single opaque value. It must be the address of a
// Recherche that lives until the walk ends; the callers keep it on their stack.
bool EstAutreReferentPourPronom(SArbre* x, ValeurArbre valeur)
{
    const auto* r = reinterpret_cast<const Recherche*>(valeur);
    return AutreReferentPourPronom(x, r->pronom, r->parent);
}

bool EstAutreReferentDuCandidat(SArbre* x, ValeurArbre valeur)
{
    const auto* r = reinterpret_cast<const Recherche*>(valeur);
    return AutreReferentDuCandidat(x, r->pronom, r->candidat);
}

// Unlike the two adapters above it writes into the search: the walk answers only yes or no, so the
// accepted node reaches the caller through trouve.
bool NoteIntroducteurLexie458(SArbre* x, ValeurArbre valeur)
{
    if (!IntroducteurLexie458(x)) return false;
    reinterpret_cast<Recherche*>(valeur)->trouve = x;
    return true;
}

// Searches from the top of the link's chain, so the whole tree above the pronoun is covered and
// not just its parent's subtree. A missing root counts as nothing found.
bool SousRacine(const MaillonParcours* lien, PredicatAvec test, Recherche* r)
{
    const MaillonParcours* racine = DonneMaillonRacine(lien);
    return racine != nullptr && racine->noeud != nullptr &&
           racine->noeud->UnFilsSatisfaitAvecDansSousArbre(test, reinterpret_cast<ValeurArbre>(r));
}

bool EstDiscordantSimple(SArbre* n, const MaillonParcours* lien, SArbre* p, Anaphore* c)
{
    bool genre = false, nombre = false;
    return AccordDiscordant(n, lien, p, c, &genre, &nombre);
}

// A marked child left of the head that passes the test (the first left
// child passing it).
bool AFilsGaucheMarque(SArbre* n, PredicatNoeud test)
{
    // One child is examined: if the first that passes the test is unmarked, the answer is false
    // even when another one further on is marked.
    SArbre* fils = n->DonneFilsGaucheSatisfaisant(test);
    return fils != nullptr && n->EstFilsMarque(fils);
}

}  // namespace

bool EstMotDeCandidat(SArbre* n, Anaphore* c)
{
    const Antecedent* d = Description(c);
    Mot* mot = Noyau(n);
    return d != nullptr && mot != nullptr && static_cast<uint32_t>(mot->DonneNoLexie()) == d->DonneNoMot();
}

// The masks are compared only when the description has both kGenreResoluValide and kSecondaire and
// a resolved gender other than 3; otherwise the gender is accepted unseen. In the comparison one
// shared bit is enough: node 3 with description 2 gives 2 and passes, node 1 with description 2
// gives 0 and fails.
bool GenreResoluAdmis(Anaphore* c, const MaillonParcours* lien)
{
    const Antecedent* d = Description(c);
    SArbre* n = NoeudDe(lien);
    if (d == nullptr || n == nullptr) return false;
    if (!(d->ADrapeau(Antecedent::kGenreResoluValide) && d->ADrapeau(Antecedent::kSecondaire)) || d->genreResolu == 3)
        return true;
    return (n->DonneGenre() & d->genre) != 0;
}

bool GenreDiscordantSelon(Anaphore* c, bool actif, const MaillonParcours* lien)
{
    const Antecedent* d = Description(c);
    SArbre* n = NoeudDe(lien);
    if (!actif || d == nullptr || n == nullptr) return false;
    const uint16_t genre = n->DonneGenre();
    if ((genre & d->DonneGenre()) == 0) return true;
    // Masks sharing a bit can still clash: with bit 39 set and a description of number 2, a node
    // whose gender is exactly 2 is discordant, while a node of gender 3 is not.
    return d->ADrapeau(Bit(39)) && d->nombre == 2 && genre == 2;
}

bool PersonneDiscordante(Anaphore* c, const MaillonParcours* lien)
{
    const Antecedent* d = Description(c);
    SArbre* n = NoeudDe(lien);
    if (d == nullptr || !AvecNoyau(n)) return false;
    const uint16_t personnes = n->DonnePersonnes();
    // This pairing is exempt whatever the candidate's person is, so it must be tested before the
    // comparison below.
    if (EstCategorie(n, 108) && personnes == 2) return false;
    // A vocative (apostrophe) is never excluded by its person.
    if (d->fonction == 35) return false;
    // Equality is required, not a shared bit: 6 against 4 is discordant although both contain 4.
    return d->personne != personnes;
}

// Tells whether the verb, as it stands, agrees with the subject "il", which AccordDiscordant
// reports through its forme flag. Only parents of category 151 or 205 get as far as the check, and
// coordinated subjects are refused.
bool NombreFormeAccepteParVerbe(const MaillonParcours* lien)
{
    SArbre* n = NoeudDe(lien);
    SArbre* p = Parent(lien);
    if (!AvecNoyau(n) || !AvecNoyau(p) || lien->fonction != fonction::sujet) return false;
    if (EstCategorie(p, 151)) {
        if (p->DonnePersonnes() == 2 && n->DonnePersonnes() == 4 && n->DonneNombre() == 2) return false;
    } else if (!EstCategorie(p, 205)) {
        return false;
    }
    if (!EstLexie(n, lexie::il) || n->EstCoordination()) return false;
    // Without an installed check nothing ran: no answer.
    if (DonneServicesReglesAccord().accordSujetVerbeFautif == nullptr) return false;
    // Both words are guarded because the check may change either number. The guards go after the
    // return expression has been evaluated, so the verdict is taken first and the numbers come
    // back afterwards.
    GardeNombre pronom(n->DonneNoyau());
    GardeNombre verbe(p->DonneNoyau());
    return !AccordSujetVerbeFautif(n, p);
}

// The head word's category picks one of three routes, 113, 148, or 108 with person value 2; any
// other category answers false and leaves the flags as they were. The callers therefore start
// their flags at false. The forme flag is only ever raised, and only on the 113 route.
bool AccordDiscordant(SArbre* n, const MaillonParcours* lien, SArbre* p, Anaphore* c, bool* conflitGenre,
                      bool* conflitNombre, bool* forme)
{
    Mot* mot = Noyau(n);
    if (mot == nullptr || Description(c) == nullptr) return false;
    if (mot->EstCategorie(113, false)) {
        if (!AccordsIncompatibles(n, c, conflitGenre, conflitNombre)) return false;
        if (forme != nullptr && NombreFormeAccepteParVerbe(lien)) *forme = true;
        return true;
    }
    if (mot->EstCategorie(148, false)) {
        // The first test that finds a conflict ends the chain, so the flags describe that conflict
        // and not every one that exists.
        return AccordsIncompatibles(n, c, conflitGenre, conflitNombre) ||
               AccordParticipeDiscordant(p, n, lien, c, conflitGenre) ||
               AttributIncompatible(p, c, conflitGenre, conflitNombre);
    }
    if (mot->EstCategorie(108, false) && n->DonnePersonnes() == 2)
        return AccordParticipeDiscordant(p, n, lien, c, conflitGenre);
    return false;
}

// Gives the pronoun the candidate's gender and number for a moment and asks whether the participle
// then becomes wrong. The conditions gathered in admis decide whether the question makes sense at
// all; each later one is read only while the earlier ones hold, which also keeps the null nodes
// from being used.
bool AccordParticipeDiscordant(SArbre* p, SArbre* n, const MaillonParcours* /*lien*/, Anaphore* c, bool* conflitGenre)
{
    const Antecedent* d = Description(c);
    SArbre* a = p != nullptr && p->EstVerbe() ? p->DonneAuxiliaire() : nullptr;
    bool admis = AvecNoyau(a) && AvecNoyau(p) && AvecNoyau(n) && d != nullptr;
    if (admis)
        admis = SansFils49Lexie110(a, p) || EstCategorie(n, 108) ||
                AFilsGaucheMarque(p, &EstCategorieArbre108TroisiemePersonne);
    Mot* verbe = admis ? p->DonneNoyau() : nullptr;
    if (admis) admis = !verbe->EstParticipeAccordable(false);
    // A verb with trait 2091 goes on only if the description lacks bit 61 and the candidate's head
    // word has case code 1 or semantic trait 1783 or 1726. A candidate without a head word to read
    // is let through to the check.
    if (admis && verbe->ATrait(2091)) {
        SArbre* noeud = d->ADrapeau(Bit(61)) ? nullptr : c->DonneArbre();
        Mot* tete = Noyau(noeud);
        admis = !d->ADrapeau(Bit(61)) &&
                (tete == nullptr || tete->DonneCasse() == 1 || tete->ATraitSemantiqueQualifie(1783, 0) ||
                 tete->ATraitSemantiqueQualifie(1726, 0));
    }
    // The verb must already agree with its function-46 child, otherwise the trial is not made.
    if (admis) admis = !EstLexie189Ou767AvecFils76OuInfinitif74(p) && !AccordSujetVerbeFautif(Fils(p, 46), p);
    // Without the rules' participle check no error can be found.
    if (!admis || DonneServicesReglesAccord().accordParticipeFautif == nullptr) {
        if (conflitGenre != nullptr) *conflitGenre = false;
        return false;
    }
    SArbre* complement = FilsDroit(p, 76);
    // The participle is wrong with the pronoun as it stands, so a trial could prove nothing
    // against the candidate and the verdict is false. The gender flag may still go up: pronoun 3,
    // candidate 2 and participle 1 raise it. Otherwise the flag keeps the caller's value here.
    if (AccordParticipeFautif(a, p, n, complement)) {
        const uint8_t genreC = d->DonneGenre();
        if (n->DonneGenre() == 3 && genreC != 3 && p->DonneGenre() != genreC && conflitGenre != nullptr)
            *conflitGenre = true;
        return false;
    }
    bool faute = false;
    {
        // The inner block bounds the trial: the forced gender and number are undone at its closing
        // brace, before the flag is written and the answer returned.
        GardeAccords garde(n->DonneNoyau());
        AccordeEnGenre(n, GenreAAccorder(n, c), false);
        n->ImposeNombre(NombreAAccorder(n, c));
        faute = AccordParticipeFautif(a, p, n, complement);
    }
    if (conflitGenre != nullptr) *conflitGenre = faute;
    return faute;
}

// Combines the agreement verdict with the determiner flags of the description. The value and actif
// matter only for a conflict; the flags are then weighed whether or not actif is set.
bool ExclutParDeterminant(Anaphore* c, const MaillonParcours* lien, bool actif, uint8_t valeur)
{
    const Antecedent* d = Description(c);
    SArbre* n = NoeudDe(lien);
    if (d == nullptr || !AvecNoyau(n)) return false;
    bool genre = false, nombre = false;
    const bool conflit = AccordDiscordant(n, lien, Parent(lien), c, &genre, &nombre);
    if (actif && conflit) {
        const uint16_t nb = n->DonneNombre();
        // A gender clash pairs number 1 with value 4 and number 2 with value 32. A node of number
        // 2 with value 4 is not excluded here and goes on to the flags.
        if (genre && ((nb == 1 && valeur == 4) || (nb == 2 && valeur == 32))) return true;
        if (nombre && (valeur == 4 || valeur == 32) && n->DonnePersonnes() == 4) return true;
    }
    const bool masculin = d->ADrapeau(kDeterminantMasculin), feminin = d->ADrapeau(kDeterminantFeminin);
    // Without either determiner flag, even a conflict does not exclude at this point.
    if (!masculin && !feminin) return false;
    if (conflit) return true;
    const uint8_t g = d->DonneGenre();
    // Without a conflict, a flag spares the candidate only if its gender is exactly the other one:
    // feminine flag with gender 1, or masculine flag with gender 2. Gender 3 is excluded under
    // either flag.
    if (feminin && g == 1) return false;
    return !(masculin && g == 2);
}

bool ExclutParGenreDiscordant(Anaphore* c, const MaillonParcours* lien)
{
    const Antecedent* d = Description(c);
    if (d == nullptr || !d->ADrapeau(Bit(58))) return false;
    bool genre = false, nombre = false;
    // The return value is ignored because the gender flag alone counts; it can be up while the
    // answer is false, when the participle was already wrong before the trial.
    AccordDiscordant(NoeudDe(lien), lien, Parent(lien), c, &genre, &nombre);
    return genre;
}

bool ExclutSiDiscordantMarque(Anaphore* c, const MaillonParcours* lien)
{
    const Antecedent* d = Description(c);
    return d != nullptr && d->ADrapeau(Bit(46)) && EstDiscordantSimple(NoeudDe(lien), lien, Parent(lien), c);
}

bool EstDiscordant(SArbre* n, const MaillonParcours* lien, SArbre* p, Anaphore* c, bool* forme)
{
    bool genre = false, nombre = false;
    return AccordDiscordant(n, lien, p, c, &genre, &nombre, forme);
}

// Returns c2 when its word number is listed among the positions of c1's description and it does
// not clash with the pronoun.
Anaphore* CandidatLieSansConflit(Anaphore* c1, Anaphore* c2, const MaillonParcours* lien)
{
    const Antecedent* d1 = Description(c1);
    const Antecedent* d2 = Description(c2);
    if (d1 == nullptr || d2 == nullptr || d1->positions == nullptr) return nullptr;
    const uint32_t noMot = d2->DonneNoMot();
    for (Cellule* cellule = d1->positions->Debut; cellule != nullptr; cellule = cellule->suivant) {
        const auto* item = static_cast<const NoMotEtPosition*>(cellule->donnee);
        // Empty entries are skipped, and the first entry with the right word number decides; later
        // ones with the same number are not looked at.
        if (item == nullptr || static_cast<uint32_t>(item->noMot) != noMot) continue;
        return EstDiscordantSimple(NoeudDe(lien), lien, Parent(lien), c2) ? nullptr : c2;
    }
    return nullptr;
}

// Acts only when the chosen candidate clashes with the pronoun; otherwise it returns null and
// leaves both flags alone. It looks first below the parent for a node fitting the candidate, then
// below the root for one fitting the pronoun.
Anaphore* VerifieResultatFinal(const MaillonParcours* lien, Anaphore* choisi, Anaphore* second, bool* veto,
                               bool* secondGagne)
{
    SArbre* n = NoeudDe(lien);
    SArbre* p = Parent(lien);
    if (p == nullptr || !EstDiscordantSimple(n, lien, p, choisi)) return nullptr;
    // The flags may come set from the caller.
    bool aVeto = veto != nullptr && *veto;
    bool gagne = secondGagne != nullptr && *secondGagne;
    Recherche r{n, p, choisi, nullptr};
    if (p->SatisfaitAvecDansSousArbre(&EstAutreReferentDuCandidat, reinterpret_cast<ValeurArbre>(&r))) {
        aVeto = true;
        if (veto != nullptr) *veto = true;
        if (second != nullptr) {
            // The second candidate is returned only from here: a rival node was found below the
            // parent and the second does not clash. If it clashes too, gagne cuts the rest short
            // and null is returned.
            if (!EstDiscordantSimple(n, lien, p, second)) return second;
            gagne = true;
            if (secondGagne != nullptr) *secondGagne = true;
        }
    }
    // A veto already known, from the caller or from the search below the parent, makes this wider
    // walk needless.
    if (!aVeto && SousRacine(lien, &EstAutreReferentPourPronom, &r)) {
        if (veto != nullptr) *veto = true;
    }
    if (second == nullptr || gagne) return nullptr;
    // A second candidate that clashes as well gets its flag when the wider search finds another
    // referent; the result stays null.
    if (EstDiscordantSimple(n, lien, p, second) && SousRacine(lien, &EstAutreReferentPourPronom, &r) &&
        secondGagne != nullptr)
        *secondGagne = true;
    return nullptr;
}

bool AutreReferentPourPronom(SArbre* x, SArbre* n, SArbre* p)
{
    if (!AvecNoyau(x) || !AvecNoyau(n) || x == n) return false;
    // Order in the text matters only when neither node has category 113: N must then precede X.
    if (!EstCategorie(n, 113) && !EstCategorie(x, 113) && !SArbre::Precede(n, x)) return false;
    if (!NoyauDeClasse613Ou617(x) || NoyauEstLexie252Ou212(x) || AMarque10(x)) return false;
    Mot* mx = x->DonneNoyau();
    Mot* mn = n->DonneNoyau();
    // First way to qualify: the same word, with equal person and category, and X's gender and
    // number being exactly those of its own head word.
    if (mx->DonneIdentifiant() == mn->DonneIdentifiant() && NoeudsCompatibles(n, x, false) &&
        x->DonnePersonnes() == n->DonnePersonnes() && mx->DonneCategorie() == mn->DonneCategorie() && !AMarque10(n) &&
        mx->DonneGenre() == x->DonneGenre() && mx->DonneNombre() == x->DonneNombre())
        return true;
    // Second way: N has a head of category 148 and gender 3 under a parent of category 205, and X
    // is a category 113 node of person value 4, not the parent's subject, whose gender equals the
    // parent's.
    return mn->EstCategorie(148, false) && n->DonneGenre() == 3 && EstCategorie(p, 205) &&
           mx->EstCategorie(113, false) && x->DonnePersonnes() == 4 && Fils(p, fonction::sujet) != x &&
           p->DonneGenre() == x->DonneGenre();
}

// Looser than AutreReferentPourPronom: the word and the order in the text play no part, only
// class, compatibility and equal person.
bool AutreReferentCompatible(SArbre* x, SArbre* y)
{
    if (!AvecNoyau(x) || !AvecNoyau(y) || x == y) return false;
    return NoyauDeClasse613Ou617(x) && !NoyauEstLexie252Ou212(x) && !AMarque10(x) && NoeudsCompatibles(y, x, false) &&
           x->DonnePersonnes() == y->DonnePersonnes();
}

// The same conditions as AutreReferentCompatible, with the candidate's description in place of the
// second node. The pronoun's own node is skipped, since the walk may meet it.
bool AutreReferentDuCandidat(SArbre* x, SArbre* noeud, Anaphore* c)
{
    const Antecedent* d = Description(c);
    if (d == nullptr || !AvecNoyau(x) || x == noeud) return false;
    return NoyauDeClasse613Ou617(x) && !NoyauEstLexie252Ou212(x) && !AMarque10(x) &&
           CandidatCompatibleAvecNoeud(c, x, false) && d->personne == x->DonnePersonnes();
}

bool ExclutParLien(Anaphore* c, const MaillonParcours* lien)
{
    SArbre* p = Parent(lien);
    if (Description(c) == nullptr || !AvecNoyau(p) || lien->fonction != fonction::sujet) return false;
    const bool verbeDeParole = NoyauATraitParmi1272_1277_1278_1279_2057(p);
    // The parent link is known to exist here, because the parent node was found through it. No
    // link above it means that the verb heads the whole chain.
    if (lien->parent->parent == nullptr && verbeDeParole && p->EstEnDebutDePhrase() &&
        p->FonctionsFilsDroitsParmi(nullptr, nullptr, false, fonction::sujet, 219))
        return true;
    if (p->DonneCategorie() == 283 ||
        ((p->DonneMarquesEtat() & 0x4000) != 0 && verbeDeParole && (p->DonneMarques() & 0x1000) == 0))
        return !CandidatCompatibleAvecNoeud(c, lien->noeud, false);
    return false;
}

bool ExclutParIntroducteur(Anaphore* c, const MaillonParcours* lien)
{
    const Antecedent* d = Description(c);
    SArbre* n = NoeudDe(lien);
    if (d == nullptr || !AvecNoyau(n)) return false;
    // A node of number 1 is excluded by an introducer only if numbers are compared and the
    // candidate's does not fit. Numbers 2 and 3 go straight to the search.
    if (n->DonneNombre() == 1 && (d->ADrapeau(kNombreNonCompare) || NombreCompatibleAvecNoeud(c, n))) return false;
    const MaillonParcours* racine = DonneMaillonRacine(lien);
    SArbre* tete = racine != nullptr ? racine->noeud : nullptr;
    if (tete == nullptr) return false;
    if (tete->UnFilsSatisfaitDansSousArbre(&EstCategorieArbre346)) return true;
    Recherche r{n, nullptr, c, nullptr};
    // Finding an introducer is not enough: the one left in r.trouve must also share a semantic
    // trait with the candidate's head word.
    if (!tete->UnFilsSatisfaitAvecDansSousArbre(&NoteIntroducteurLexie458, reinterpret_cast<ValeurArbre>(&r)))
        return false;
    Mot* referent = Noyau(c->DonneArbre());
    return referent != nullptr && AvecNoyau(r.trouve) && r.trouve->DonneNoyau()->PartageSemantiqueAvec(referent);
}

bool ExclutCoordination(Anaphore* c, const MaillonParcours* lien, SArbre* x, SArbre* y)
{
    if (y != nullptr && AMarque10(y)) return true;
    SArbre* n = NoeudDe(lien);
    if (!NoyauEstLexie200Masculin(n) || !AvecNoyau(x) || !x->EstVerbe() || x->DonneNombre() != 1 ||
        n->DonneNombre() != 1)
        return false;
    Mot* verbe = x->DonneNoyau();
    const bool sujetTroisieme = AFilsGaucheMarque(x, &EstCategorieArbre108TroisiemePersonne);
    // Without a second node there is no cooccurrence to look up, so the verb's traits decide
    // alone.
    if (y == nullptr) {
        if (verbe->ATrait(2670)) return true;
        return verbe->ATrait(2663) && sujetTroisieme;
    }
    if (verbe->EstLexie(1042)) return true;
    // The order counts: lexeme 1042 excludes even when the cooccurrence is attested, whereas an
    // attested cooccurrence outweighs the traits tested below.
    if (CooccurrenceVerifiee(c, x, y, lien->fonction)) return false;
    if (!(verbe->ATrait(2670) || verbe->ATrait(2663) || (verbe->ATrait(2099) && sujetTroisieme))) return false;
    return !verbe->ATrait(2053);
}

bool ExclutParObjet(const MaillonParcours* lien, SArbre* n, Anaphore* c)
{
    const Antecedent* d = Description(c);
    if (d == nullptr || !AvecNoyau(n)) return false;
    SArbre* r = RemonteVerbes(lien, &AFils59);
    if (r == nullptr || !ATrait(Fils(r, 59), 2052)) return false;
    SArbre* sujet = Fils(r, fonction::sujet);
    SArbre* objet = Fils(r, fonction::objetDirect);
    uint16_t v = 0;
    if (n == sujet) {
        v = objet != nullptr ? objet->DonneGenre() : 0;
    } else if (n == objet) {
        v = sujet != nullptr ? sujet->DonneNombre() : 0;
    } else {
        return false;
    }
    if ((v & 2) != 0) return false;
    return !GenreNoeudAdmis(c, n) && d->nombre != 3 && d->nombre != 2;
}

// Looks for a third node X tied to the same argument as the pronoun, then uses it as a witness:
// number when actif is set, gender when it is not.
bool ParticipeExclut(const MaillonParcours* lien, SArbre* n, Anaphore* c, bool actif)
{
    const Antecedent* d = Description(c);
    SArbre* p = Parent(lien);
    if (d == nullptr || !AvecNoyau(n) || p == nullptr) return false;
    if (actif && ExclutParObjet(lien, n, c)) return true;
    SArbre* x = nullptr;
    if (lien->fonction == fonction::sujet) {
        x = FilsDroit(p, fonction::insistanceSurLeSujet);
        if (x == nullptr) x = FilsDroit(p, 258);
        if (x == nullptr) x = FilsDroit(p, 235);
    } else if (lien->fonction == fonction::objetDirect) {
        x = FilsDroit(RemonteVerbes(lien, &AFilsGauche255), fonction::repriseObjetDirect);
    }
    if (x == nullptr) return false;
    if (actif) {
        // X counts only if it agrees with the pronoun itself; the candidate is then excluded if it
        // does not agree too. An X at odds with the pronoun proves nothing.
        if (NombresNoeudsCompatibles(x, n) && !d->ADrapeau(kNombreNonCompare)) return !NombreCompatibleAvecNoeud(c, n);
        return false;
    }
    if (GenresNoeudsCompatibles(x, n, false)) return !GenreCompatibleAvecNoeud(c, n, false);
    return false;
}

// The starting link's own function is not looked at. If a verb fails the test and hangs by
// function 76 from another verb, that one is tested next; a parent that is not a verb ends the
// climb with null.
SArbre* RemonteVerbes(const MaillonParcours* lien, bool (*test)(SArbre* noeud))
{
    if (test == nullptr) return nullptr;
    for (const MaillonParcours* m = lien; m != nullptr && m->parent != nullptr; m = m->parent) {
        SArbre* p = m->parent->noeud;
        if (p == nullptr || !p->EstVerbe()) return nullptr;
        if (test(p)) return p;
        // The climb goes on through the verb's own link.
        const MaillonParcours* haut = m->parent;
        if (haut->fonction == fonction::objetDirect || haut->fonction == 76) continue;
        // Function 93 is crossed only when the node above has no direct object of its own.
        if (haut->fonction == 93 && haut->parent != nullptr &&
            Fils(haut->parent->noeud, fonction::objetDirect) == nullptr)
            continue;
        return nullptr;
    }
    return nullptr;
}
