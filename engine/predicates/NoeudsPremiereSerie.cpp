/*
 * Answers questions about a parse-tree node by reading its marks, moods, persons, children and
 * neighbouring words; a few functions return a gender or number mask, a child or a link instead.
 * The tests share one pattern: fetch a child by function code, compare its category or masks, and
 * let an absent child fall out as a plain no. Word neighbours are reached through the Avant and
 * Apres templates, which take the word test as a template argument. Two kinds of state lie outside
 * the node: the writer's skill and region in the settings, and a function pointer that must be
 * installed before quantity groups can be recognised. Further helpers climb the links of a tree
 * walk, where one rescales the root's weight, or run a predicate along a list.
 */
#include "engine/predicates/NoeudsPremiereSerie.h"

#include <iterator>

#include "base/containers/Liste.h"
#include "engine/lexicon/Installations.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/LecturesDistinctes.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "settings/_Reglages.h"

namespace {

using lectures_noeud::Apres;
using lectures_noeud::Avant;
using lectures_noeud::SurMot;
using outils_noeud::CommeCoordination;
using outils_noeud::DeCategorie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Parmi;

// The head word is checked for null before its category is read, so an absent child or a node
// without a head simply counts as a no for CoordinationAvecConjonction164.
bool NoyauDeCategorie164(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneNoyau() != nullptr && noeud->DonneNoyau()->DonneCategorie() == 164;
}

// Gives EstImperatifAvecPronomEtFils24Ou245 a local function whose address it can hand to the
// right-child search.
bool NoyauPronomPersonnel(SArbre* noeud)
{
    return NoyauEstPronomPersonnelTer(noeud);
}

// Shared by all the quantity-group tests below. While it is null, AnalyseGroupeDeQuantite clears
// the flags and answers false.
AnalyseurGroupeDeQuantite gAnalyseGroupe = nullptr;

}  // namespace

bool ArbreAMarque14OuFilsGaucheMarque11(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // Bit 14 settles the answer without looking at the children: marks 0x4800 return true here,
    // while 0x800 alone leaves the decision to the left children.
    if ((noeud->DonneMarques() & 0x4000) != 0) return true;
    if ((noeud->DonneMarques() & 0x800) != 0) return noeud->UnFilsGaucheSatisfait(&ArbreAMarque11);
    return false;
}

bool ArbreTailleEgale2(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    // Exactly two conjuncts: three belong to ArbreTailleSuperieureA2, and a coordination holding a
    // single conjunct satisfies neither test.
    return c != nullptr && c->DonneNbCoordonnes() == 2;
}

bool ArbreTailleSuperieureA2(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    return c != nullptr && c->DonneNbCoordonnes() > 2;
}

bool CoordinationPartageLeDernier(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    // The count is cast to int before 1 is subtracted, so a count of 0 gives -1 and not a huge
    // unsigned value. With three conjuncts the index must be 2.
    return c != nullptr && c->DonneIndiceCoordonne() == static_cast<int>(c->DonneNbCoordonnes()) - 1;
}

bool AvecFils3DeCategorie168(SArbre* noeud)
{
    return DeCategorie(FilsGauche(noeud, fonction::coordonnant), {168});
}

bool EstCoordinationDeSorte16TousFils3DeCategorie168(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    // AvecFils3DeCategorie168 is run on the conjuncts through its address, so one conjunct without
    // such a child is enough to refuse the coordination.
    return c != nullptr && noeud->EstCoordinationDeSorte16() && c->TousCoordonnesSatisfont(&AvecFils3DeCategorie168);
}

bool CoordinationAFlag5EtFilsGauche3Trait1365(SArbre* noeud)
{
    return noeud != nullptr && noeud->ADrapeauCoordination5() &&
           noeud->UnFilsGaucheSatisfaitCode(&FonctionEst3EtNoyauATrait1365);
}

bool CoordinationAvecConjonction164(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // A coordination is decided entirely inside this branch. When no child matches it answers
    // false and does not fall back on the last right child.
    if (noeud->EstCoordination()) {
        if (!CoordinationPartageLeDernier(noeud)) return false;
        for (int i = 0; i < noeud->DonneNbFils(); ++i)
            if (NoyauDeCategorie164(noeud->DonneEntrees()[i].monFils)) return true;
        return false;
    }
    bool marque = false;
    // The answer rests on the returned child alone; a null child is refused by
    // NoyauDeCategorie164.
    return NoyauDeCategorie164(noeud->DonneDernierFilsDroit(&marque));
}

bool ArbreSansFils(SArbre* noeud)
{
    return noeud != nullptr && noeud->SansFilsSignificatif(false);
}

bool NoyauAAutreLectureDistincte(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    // Adapts the two-word test to the three-argument callback of the search. It captures nothing,
    // which lets it convert to a plain function pointer.
    const auto distincte = [](Mot* candidat, Mot* reference, void*) {
        return EstAutreLectureDistincte(candidat, reference);
    };
    return ChercheAutreLectureRelativeSelon(noeud->DonneNoyau(), distincte, false) != nullptr;
}

// The number is a bit mask: 1 singular, 2 plural, 3 for a form that can be either. A determiner
// with mask 3 therefore passes both this test and DeterminantPeutEtreSingulier.
bool DeterminantPeutEtrePluriel(SArbre* noeud)
{
    const SArbre* d = FilsGauche(noeud, fonction::determinant);
    return d != nullptr && (const_cast<SArbre*>(d)->DonneNombre() & 2) != 0;
}

bool DeterminantPeutEtreSingulier(SArbre* noeud)
{
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    return d != nullptr && (d->DonneNombre() & 1) != 0;
}

bool DeterminantEstCategorieArbre255(SArbre* noeud)
{
    return DeCategorie(FilsGauche(noeud, fonction::determinant), {255});
}

// A child of function montant is enough whatever it contains; the determiner is examined only
// without one. DeterminantDeClasse583OuCoordinationSorte4Ou8 also passes this function by address
// to test conjuncts, so its one-argument signature matters.
bool AvecFils184OuDeterminantCardinal(SArbre* noeud)
{
    if (Fils(noeud, fonction::montant) != nullptr) return true;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    return d != nullptr && d->EstCardinalEnLettres();
}

bool EstNombreDeJourArbre(SArbre* noeud)
{
    if (!DeCategorie(noeud, {71})) return false;
    const int64_t v = noeud->DonneValeurCardinal();
    // Both bounds are included: 1 and 31 pass, 0 and 32 do not. The category test above keeps
    // other numbers in that range out.
    return v >= 1 && v <= 31;
}

bool EstVerbalInfinitifOuCategorieArbre456_464_469_494(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstVerbe()) return false;
    // The mood mask is compared whole. A verb whose mask holds 16 together with another mood, such
    // as 17, passes only through its category.
    return DeCategorie(noeud, {469, 464, 456, 494}) || noeud->DonneModes() == 16;
}

bool EstVerbalAvecMarque2(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstVerbe() && (noeud->DonneMarques() & 0x2) != 0;
}

bool EstInfinitifAvecFilsGauche66DeCategorie41(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstVerbe() && noeud->DonneModes() == 16 &&
           DeCategorie(FilsGauche(noeud, 66), {41});
}

// Mood 8 must be the whole mask, so a form that could also be another mood is refused. The pronoun
// child and the child of function 24 or 245 are looked up independently and may be the same child
// or two different ones.
bool EstImperatifAvecPronomEtFils24Ou245(SArbre* noeud)
{
    if (noeud == nullptr || (noeud->DonneMarques() & 0x100) == 0 || noeud->DonneModes() != 8) return false;
    if (!noeud->UnFilsDroitSatisfait(&NoyauPronomPersonnel)) return false;
    return FilsDroit(noeud, 24) != nullptr || FilsDroit(noeud, 245) != nullptr;
}

bool EstInfinitifSousMarque17AvecFils245(SArbre* noeud, SArbre* autre)
{
    // The mark is read on the second node, not on the infinitive, so both nodes have to exist.
    if (noeud == nullptr || autre == nullptr || (autre->DonneMarques() & 0x20000) == 0) return false;
    if (!noeud->EstVerbe() || noeud->DonneModes() != 16 || Fils(noeud, 245) == nullptr) return false;
    // A left child of function 187 makes the test stricter: without it the child of function 245
    // found above is enough, with it a child of function 24 is needed as well.
    if (FilsGauche(noeud, 187) == nullptr) return true;
    return Fils(noeud, 24) != nullptr;
}

// Masks are compared for equality, so an ambiguous form is refused: number 3, singular or plural,
// fails. Persons are bits too, which is why the third person is 4 and not 3.
bool EstPresentIndicatif3eSingulierArbre(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonnePersonnes() == 4 && noeud->DonneNombre() == 1 && noeud->DonneTemps() == 1 &&
           noeud->DonneModes() == 1;
}

// Unlike EstPresentIndicatif3eSingulierArbre, this tests single bits, so a form that has other
// possible tenses, moods or numbers still passes when the wanted one is among them.
bool EstPasseSimpleAccordable(SArbre* noeud)
{
    if (noeud == nullptr || (noeud->DonneTemps() & 8) == 0) return false;
    const uint16_t personnes = noeud->DonnePersonnes();
    // The third person (4) qualifies for every writer, the second (2) only when the skill is 0. A
    // persons mask of 6 passes at any skill, because it contains the 4.
    if ((personnes & 4) == 0 && !(DonneReglagesPredicats().auteur.habilete == 0 && (personnes & 2) != 0)) return false;
    if ((noeud->DonneModes() & 1) == 0) return false;
    return (noeud->DonneNombre() & 1) != 0;
}

bool EstConditionnelOuFuturRegional(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // Mood 4 is answered before the settings are read, so it holds in any region.
    if (noeud->DonneModes() == 4) return true;
    if (DonneReglagesPredicats().auteur.region != 2) return false;
    // Region 2 also admits the first person singular. Person and number must match exactly, while
    // mood and tense only need the bit to be present.
    return noeud->DonnePersonnes() == 1 && noeud->DonneNombre() == 1 && (noeud->DonneModes() & 1) != 0 &&
           (noeud->DonneTemps() & 4) != 0;
}

bool SujetEstPronom113PremierePersonneSingulier(SArbre* noeud)
{
    SArbre* s = Fils(noeud, fonction::sujet);
    // The category test also rules out a missing subject, so it has to stay ahead of the two reads
    // on s.
    return DeCategorie(s, {113}) && s->DonnePersonnes() == 1 && s->DonneNombre() == 1;
}

bool SujetSatisfaitTest1718(SArbre* noeud)
{
    // A node without a verbal node of its own (a compound form's
    // participle node) has no verb for its subject to follow.
    SArbre* s = Fils(noeud, fonction::sujet);
    SArbre* verbal = noeud->DonneNoeudVerbal();
    // The verb is the first argument, so this asks for a subject placed after its verb; swapping
    // the arguments would ask the opposite.
    return s != nullptr && verbal != nullptr && SArbre::Precede(verbal, s);
}

uint16_t DonneGenreSujet(SArbre* noeud)
{
    if (noeud == nullptr) return 3;
    // Decided before the subject is looked up: an infinitive answers masculine (1) even if its
    // subject is feminine. The 3 returned elsewhere has both gender bits set, meaning that nothing
    // restricts the gender.
    if (noeud->DonneModes() == 16 || DeCategorie(noeud, {469, 464})) return 1;
    SArbre* s = FilsGauche(noeud, fonction::sujet);
    return s != nullptr ? s->DonneGenre() : 3;
}

// The values are built in locals and copied out at the end, so either output pointer may be null.
// DonneGenreAccordFixe and DonneNombreAccordFixe rely on this to ask for one half each.
void DonneAccordFixe(SArbre* noeud, uint16_t* genre, uint16_t* nombre)
{
    uint16_t g = 0;
    uint16_t n = 0;
    if (noeud != nullptr) {
        const uint16_t k = noeud->DonneCategorie();
        // Category 374 has fixed agreement only when the node's earlier category was 276; any
        // other 374 keeps its own gender and number.
        if (Parmi(k, {84, 87, 90, 91, 93, 276, 89}) || (k == 374 && noeud->DonneCategorieAnterieure() == 276)) {
            g = 1;
            n = noeud->EstCoordination() ? 2 : 1;
        } else {
            g = noeud->DonneGenre();
            n = noeud->DonneNombre();
        }
    }
    if (genre != nullptr) *genre = g;
    if (nombre != nullptr) *nombre = n;
}

// No node gives 0 here, where DonneGenreSujet gives 3. The two results therefore behave
// differently in a bit test: (0 & 2) fails and (3 & 2) succeeds.
uint16_t DonneGenreAccordFixe(SArbre* noeud)
{
    uint16_t g = 0;
    DonneAccordFixe(noeud, &g, nullptr);
    return g;
}

uint16_t DonneNombreAccordFixe(SArbre* noeud)
{
    uint16_t n = 0;
    DonneAccordFixe(noeud, nullptr, &n);
    return n;
}

bool EstCategorieArbre108TroisiemePersonne(SArbre* noeud)
{
    return DeCategorie(noeud, {108}) && noeud->DonnePersonnes() == 4;
}

bool EstCategorieArbre407SansMarques(SArbre* noeud)
{
    return DeCategorie(noeud, {407}) && SansMarques18F00000(noeud);
}

bool EstCategorieArbre35Ou36SansMarques(SArbre* noeud)
{
    return DeCategorie(noeud, {35, 36}) && SansMarques18F00000(noeud);
}

bool ArbreAMarquesDeDiscours(SArbre* noeud)
{
    // The null check is needed because the mark test is negated: a missing node must answer no,
    // not count as a node with marks.
    return noeud != nullptr && !SansMarques18F00000(noeud);
}

bool EstPropositionRelativeAvecMarques(SArbre* noeud)
{
    return EstPropositionRelative(noeud) && !SansMarques18F00000(noeud);
}

bool EstCategorieArbre511AvecDeterminant(SArbre* noeud, bool admet254)
{
    if (!DeCategorie(noeud, {511})) return false;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    // admet254 is passed through unchanged and only affects how the determiner is judged; a node
    // without a determiner is refused either way.
    return d != nullptr && EstCategorie255OuDeterminantPluriel(d, admet254);
}

// The node is looked at only for codes 284 and 285. Gender and number must each be exactly 1, so a
// form that may also be feminine (mask 3) is refused.
bool EstCategorieArbre63SansFilsMasculinSingulier(SArbre* noeud, uint16_t code)
{
    return (code == 284 || code == 285) && DeCategorie(noeud, {63}) && noeud->SansFilsSignificatif(false) &&
           noeud->DonneNombre() == 1 && noeud->DonneGenre() == 1;
}

bool FonctionAdmisePourCategorie(SArbre* noeud, uint16_t fonction)
{
    if (noeud == nullptr) return false;
    // Categories 35 to 37 are admitted for function 59 alone, and only when another reading over
    // the same extent has trait 2038.
    if (DeCategorie(noeud, {35, 36, 37}) && noeud->DonneNoyau() != nullptr &&
        noeud->AAutreLectureMemeEtendue(&SurMot<&MotATrait2038>, nullptr) && fonction == 59)
        return true;
    if (DeCategorie(noeud, {69, 109, 119, 120, 123, 131, 132, 133}))
        return fonction == 271 || fonction == fonction::objetDirect;
    return false;
}

// The code selects one of two questions. With 0, the node is searched for a child in one of the
// four functions; with any other value only the code is compared and the node is not read, so it
// may be null.
bool EstFonction248_206_85_87OuFilsDe(SArbre* noeud, uint16_t fonction)
{
    if (fonction == 0) {
        static const int32_t kFonctions[] = {248, 206, 85, 87};
        return noeud != nullptr &&
               noeud->DonneFilsParmiV(static_cast<int>(std::size(kFonctions)), kFonctions) != nullptr;
    }
    return Parmi(fonction, {206, 248, 85, 87});
}

// A child of function 165 counts whatever its category, while those of functions 162 and 77 must
// also have a listed category. The lists differ from those of the next function (399 and 401
// against 402 and 400, 149 against 150) and cannot be shared.
bool AvecFils165OuFils162DeCategorie139_140_399_401OuFils77DeCategorie149(SArbre* noeud)
{
    return Fils(noeud, 165) != nullptr || DeCategorie(Fils(noeud, 162), {139, 140, 399, 401}) ||
           DeCategorie(Fils(noeud, 77), {149});
}

bool AvecFils67Ou77DeCategorie150OuFils162DeCategorie139_140_402_400(SArbre* noeud)
{
    return DeCategorie(Fils(noeud, fonction::complementDeLieu), {150}) || DeCategorie(Fils(noeud, 77), {150}) ||
           DeCategorie(Fils(noeud, 162), {139, 140, 402, 400});
}

bool OntTousDeuxOuAucunFilsDeFonction(SArbre* noeud, SArbre* autre, uint16_t fonction)
{
    // Compares presence, not the children themselves: two children of different categories still
    // agree.
    return (Fils(noeud, fonction) != nullptr) == (Fils(autre, fonction) != nullptr);
}

// The option can only turn a no into a yes, since a right child of function 87 passes before it is
// read.
bool AvecFilsDroit87OuSelonBool(SArbre* noeud, bool option)
{
    if (FilsDroit(noeud, 87) != nullptr) return true;
    if (!option) return false;
    return FilsGauche(noeud, 234) != nullptr || DeCategorie(FilsDroit(noeud, 248), {455});
}

// The order of lookups is a preference: a node with left children of functions 58 and 53 yields
// the 58 one, and 55 is tried only when 64 is absent.
void DonneFilsGauche58Ou53Et64Ou55(SArbre* noeud, SArbre** premier, SArbre** second)
{
    SArbre* a = FilsGauche(noeud, 58);
    if (a == nullptr) a = FilsGauche(noeud, 53);
    SArbre* b = FilsGauche(noeud, 64);
    if (b == nullptr) b = FilsGauche(noeud, 55);
    if (premier != nullptr) *premier = a;
    if (second != nullptr) *second = b;
}

SArbre* DonneFilsGauche184Ou197Ou110(SArbre* noeud)
{
    // The order of the list is the priority: a child of function 184 hides one of 197, which hides
    // one of 110.
    for (uint16_t f : {184, 197, 110})
        if (SArbre* fils = FilsGauche(noeud, f)) return fils;
    return nullptr;
}

SArbre* DonneFilsGauche138Ou137(SArbre* noeud)
{
    SArbre* fils = FilsGauche(noeud, 138);
    return fils != nullptr ? fils : FilsGauche(noeud, 137);
}

bool EstEncadreParPonctuation159Et160(SArbre* noeud)
{
    SArbre* gauche = FilsGauche(noeud, 159);
    SArbre* droit = FilsDroit(noeud, 160);
    // Having both children is not enough; each must stand directly against the node on its own
    // side.
    return gauche != nullptr && droit != nullptr && gauche->EstImmediatementAvant(noeud) &&
           noeud->EstImmediatementAvant(droit);
}

bool EstPrecedeDeVirgule(SArbre* noeud)
{
    return Avant<&MotEstVirgule>(noeud);
}

bool EstEnDebutOuApresVirgule(SArbre* noeud)
{
    return noeud != nullptr && (noeud->EstEnDebutDePhrase() || EstPrecedeDeVirgule(noeud));
}

bool EstEntreVirgules(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const bool avant = EstPrecedeDeVirgule(noeud);
    // Bit 21 can stand in for the comma before, but at least one real comma is still required: a
    // node with bits 20 and 21 set and no comma on either side gets past this line and ends at
    // false.
    if (!avant && (noeud->DonneMarques() & 0x200000) == 0) return false;
    if (EstSuiviDeVirgule(noeud)) return true;
    if (avant) return (noeud->DonneMarques() & 0x100000) != 0;
    return false;
}

bool EstSuiviDeVirgule(SArbre* noeud)
{
    return Apres<&MotEstVirgule>(noeud);
}

bool EstSuiviDeVirguleFinale(SArbre* noeud)
{
    return Apres<&MotEstVirguleSansMotSuivant>(noeud);
}

// The value works like a number mask: 1 asks for a singular, 2 for a plural, and anything else
// accepts a masculine of either number. Each case also accepts word 242 when word 200 stands
// before it.
bool EstPrecedeDeMotDeSorte(SArbre* noeud, uint16_t sorte)
{
    if (sorte == 1)
        return Avant<&MotEstLexie200MasculinSingulierTer>(noeud) ||
               Avant<&MotEstLexie242PrecedeDe200MasculinSingulier>(noeud);
    if (sorte == 2)
        return Avant<&MotEstLexie200MasculinPluriel>(noeud) || Avant<&MotEstLexie242PrecedeDe200MasculinPluriel>(noeud);
    return Avant<&MotEstLexie200Masculin>(noeud) || Avant<&MotEstLexie242PrecedeDe200Masculin>(noeud);
}

// Uses the same values as EstPrecedeDeMotDeSorte but tests word 200 alone, with no counterpart for
// word 242 on this side.
bool EstSuiviDeMotDeSorte(SArbre* noeud, uint16_t sorte)
{
    if (sorte == 1) return Apres<&MotEstLexie200MasculinSingulierTer>(noeud);
    if (sorte == 2) return Apres<&MotEstLexie200MasculinPluriel>(noeud);
    return Apres<&MotEstLexie200Masculin>(noeud);
}

bool EstPrecedeDeMotMarque2(SArbre* noeud)
{
    return Avant<&MotAMarque2>(noeud);
}

bool EstPrecedeDeDeuxPoints(SArbre* noeud)
{
    return Avant<&MotEstDeuxPoints185>(noeud);
}

bool EstPrecedeDeLexie117Ou118(SArbre* noeud)
{
    return Avant<&MotEstLexie117Ou118OuLexie116MasculinSingulier>(noeud);
}

bool EstPrecedeDeConjonction157Ou167EnDebut(SArbre* noeud)
{
    return Avant<&MotEstConjonction157Ou167EnDebut>(noeud);
}

bool EstPrecedeDe1280Et1289ApresPronom148(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // The second search starts from the word found here, not from the node. In the sentence the
    // order is the category 148 word, then the word with the two traits, then the node.
    Mot* mot = noeud->ChercheMotPrecedent(&SurMot<&MotATrait1280Et1289>, nullptr);
    if (mot == nullptr) return false;
    return mot->ChercheMotPrecedent([](Mot* m, void*) { return m->DonneCategorie() == 148; }, nullptr) != nullptr;
}

bool EstPrecedeDeRaisonSocialeOuSuiviDeNomPropre(SArbre* noeud)
{
    if (Avant<&MotNomPropreDeRaisonSocialeOuSansIndicateurs>(noeud)) return true;
    // The null check belongs to this direct member call; the neighbour test above already answers
    // false for no node.
    return noeud != nullptr && noeud->ChercheMotApres(&SurMot<&MotEstNomPropreIsole>, nullptr) != nullptr;
}

bool EstSuiviDeConjonction157Ou164(SArbre* noeud)
{
    return Apres<&MotEstConjonction157Ou164>(noeud);
}

bool EstParticipeSeulOuPrecede(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr) return false;
    // A participle standing alone passes without the second node, so a null there removes only the
    // second way to succeed.
    return noeud->EstParticipePasseSeul() || (autre != nullptr && SArbre::Precede(noeud, autre));
}

bool MemeNoeud(SArbre* noeud, SArbre* autre)
{
    return noeud == autre;
}

bool ArbreAMajusculeSignificative(SArbre* noeud)
{
    return noeud != nullptr && noeud->AMajusculeSignificative(false);
}

bool ToujoursVraiPointeur(void* /*quelconque*/)
{
    return true;
}

// The walk ends at a null link or at a datum that EstSansValeur recognises. That check comes
// before the cast, so such a datum is not read as a node; the list walkers below stop in the same
// way.
bool ListeAUnNoeudMarque7Ou8(Cellule* maillon, Cellule** trouve)
{
    for (Cellule* c = maillon; c != nullptr && !EstSansValeur(c->donnee); c = c->suivant)
        if (ArbreAMarque7Ou8(static_cast<SArbre*>(c->donnee))) {
            if (trouve != nullptr) *trouve = c;
            return true;
        }
    return false;
}

bool MaillonMarque40OuFilsMarque(SArbre* noeud, const MaillonParcours* maillon)
{
    // The link is consulted before the node, so a flagged link answers true even when the node is
    // null.
    if (maillon != nullptr && (maillon->drapeaux & typFils::kDrapeau40) != 0) return true;
    if (noeud == nullptr) return false;
    for (int i = 0; i < noeud->DonneNbFils(); ++i)
        if (noeud->DonneEntrees()[i].A(typFils::kDrapeau40)) return true;
    return false;
}

// The root of the walk has no parent link and therefore answers false.
bool ParentAIntroducteur(const MaillonParcours* maillon)
{
    if (maillon == nullptr || maillon->noeud == nullptr || maillon->parent == nullptr ||
        maillon->parent->noeud == nullptr)
        return false;
    return maillon->parent->noeud->DonneIntroducteur() != nullptr;
}

// The climb ends because the parent chain finishes in null at the root. A link that is already the
// root is returned itself.
const MaillonParcours* DonneMaillonRacine(const MaillonParcours* maillon)
{
    while (maillon != nullptr && maillon->parent != nullptr) maillon = maillon->parent;
    return maillon;
}

void PondereNoeudRacine(const MaillonParcours* maillon, int pourcentage)
{
    const MaillonParcours* racine = DonneMaillonRacine(maillon);
    // The scaling applies to the weight stored at that moment, so calling this again for the same
    // walk scales the weight again.
    if (racine != nullptr && racine->noeud != nullptr)
        racine->noeud->MetsPoids(PoidsPondere(racine->noeud->DonnePoids(), pourcentage));
}

bool ConditionLexicaleDuMaillonA(const MaillonParcours* maillon)
{
    return maillon != nullptr && EvalueConditionLexicaleA(maillon, nullptr);
}

bool ConditionLexicaleDuMaillonB(const MaillonParcours* maillon)
{
    return maillon != nullptr && EvalueConditionLexicaleB(maillon, nullptr);
}

// Each call replaces the former analysis. Passing null removes it and is recorded as such by
// NoteInstallation.
void InstalleAnalyseGroupeDeQuantite(AnalyseurGroupeDeQuantite analyse)
{
    NoteInstallation("InstalleAnalyseGroupeDeQuantite", analyse != nullptr);
    gAnalyseGroupe = analyse;
}

bool AnalyseGroupeDeQuantite(SArbre* noeud, bool etendu, bool option, bool sorties[5])
{
    // Gives the analysis five writable flags even when the caller wants none of them.
    bool local[5];
    bool* s = sorties != nullptr ? sorties : local;
    // The flags are cleared before the early return, so a caller reads false in all five when
    // there is no node or no analysis.
    for (int i = 0; i < 5; ++i) s[i] = false;
    if (noeud == nullptr || gAnalyseGroupe == nullptr) return false;
    return gAnalyseGroupe(noeud, etendu, option, s);
}

bool EstGroupeDeQuantite(SArbre* noeud, bool etendu)
{
    return AnalyseGroupeDeQuantite(noeud, etendu, false, nullptr);
}

// Fixing the switch leaves a one-argument test that can be used as a PredicatNoeudSeul;
// EstGroupeDeQuantiteEtendu does the same for the extended form.
bool EstGroupeDeQuantiteSimple(SArbre* noeud)
{
    return EstGroupeDeQuantite(noeud, false);
}

bool EstGroupeDeQuantiteEtendu(SArbre* noeud)
{
    return EstGroupeDeQuantite(noeud, true);
}

bool EstGroupeDeQuantiteSelon(SArbre* noeud, bool etendu)
{
    return EstGroupeDeQuantite(noeud, etendu);
}

// An empty list answers false, unlike the usual "for all", so a false result does not prove that
// some node failed.
bool TousLesNoeudsSatisfontAvec(const Liste* liste, PredicatNoeudAvec predicat, void* extra)
{
    if (liste == nullptr || predicat == nullptr || liste->Debut == nullptr) return false;
    for (const Cellule* c = liste->Debut; c != nullptr && !EstSansValeur(c->donnee); c = c->suivant)
        if (!predicat(static_cast<SArbre*>(c->donnee), extra)) return false;
    return true;
}

bool UnNoeudSatisfaitAvec(const Liste* liste, PredicatNoeudAvec predicat, void* extra)
{
    if (liste == nullptr || predicat == nullptr) return false;
    for (const Cellule* c = liste->Debut; c != nullptr && !EstSansValeur(c->donnee); c = c->suivant)
        if (predicat(static_cast<SArbre*>(c->donnee), extra)) return true;
    return false;
}

// Null has two meanings here: every node passed, or there was no list or predicate to work with.
SArbre* PremierNoeudNeSatisfaisantPas(const Liste* liste, PredicatNoeudSeul predicat)
{
    if (liste == nullptr || predicat == nullptr) return nullptr;
    for (const Cellule* c = liste->Debut; c != nullptr && !EstSansValeur(c->donnee); c = c->suivant)
        if (!predicat(static_cast<SArbre*>(c->donnee))) return static_cast<SArbre*>(c->donnee);
    return nullptr;
}

// The datum is handed over without a cast to a node, so this walker also suits lists of other
// elements.
bool UnElementSatisfait(const Liste* liste, PredicatElement predicat)
{
    if (liste == nullptr || predicat == nullptr) return false;
    for (const Cellule* c = liste->Debut; c != nullptr && !EstSansValeur(c->donnee); c = c->suivant)
        if (predicat(c->donnee)) return true;
    return false;
}
