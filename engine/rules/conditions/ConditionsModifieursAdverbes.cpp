// The conditions of the modifiers of adjectives, adverbs, nouns, pronouns,
// verbs and prepositions (functions 21-33: adverbs, negation words and
// indefinite adjectives), of the incidental element (20) and of the clause
// complement of an adverb (26).
//
// The operations under their names here: "no children but comma pauses" is
// SArbre::SansFilsSignificatif(true); "ends with its head" and "begins with
// its head" are SArbre::SansFilsDroit(false) and SansFilsGauche(false);
// "neutral" is SansMarques18F00000; "the same lexeme" is
// Mot::MemeLexieHorsListeC; "another reading of category c" is
// Mot::ExisteAutreLectureDeCategorie; the marks the new node does not
// inherit are AjouteMarquesNonHeritees, the marks it loses
// AjouteMarquesARetirer. The adverb test of an adjective or adverb head is
// NoyauAdmisSurNoyau, the adverb that cannot modify ModifieurInadmissible.
// "A comma after X" is a reading after X that is a comma (MotEstVirgule),
// "a comma before X" the same before it.

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TestsMotsRappels.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;

namespace {

// ---- Word tests. ----

bool MotEstNomVirguleOuConjonction(const Mot* mot)
{
    // Nouns (45) count here with the comma and categories 157, 164 and 167, so one call answers
    // for the whole left context that the weightings of the negation words look at.
    return mot != nullptr && (mot->EstCategorie(45, false) || MotEstVirgule(mot) || mot->EstCategorie(157, false) ||
                              mot->EstCategorie(164, false) || mot->EstCategorie(167, false));
}

bool MotEstAdverbeTrait2131(const Mot* mot)
{
    // Category and trait must hold on the same reading: a word whose reading of category 35 lacks
    // trait 2131 is refused.
    return mot != nullptr && mot->EstCategorie(35, false) && mot->ATrait(2131);
}

bool MotEstPrepositionAdmiseOuDeterminant(const Mot* mot)
{
    return mot != nullptr && (MotEstPreposition6Ou5Admise(mot) || mot->EstCategorie(53, false));
}

bool MotNEstNiNomNiAdjectif(const Mot* mot)
{
    return mot != nullptr && !mot->EstCategorie(45, false) && !mot->EstCategorie(51, false);
}

bool MotEstNomSansAutreLectureNonNominale(const Mot* mot)
{
    // The search looks for a reading that is neither 45 nor 51, and finding none is the success
    // case. A noun that can also be an adjective (51) passes; a noun with another reading of
    // category 35 does not.
    return mot != nullptr && mot->EstCategorie(45, false) &&
           mot->ChercheAutreLecture(&Rappel<&MotNEstNiNomNiAdjectif>, nullptr) == nullptr;
}

bool MotEstCategorie126Simple(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(126, false);
}

bool MotEstDeterminant53(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(53, false);
}

// A word of category 45 after a determiner (53) of trait 1068 (whatever
// the noun's traits, unlike MotEstNomApresDeterminant1068).
bool MotEstCategorie45ApresDeterminant1068(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(45, false) &&
           mot->ChercheMotPrecedent(&Rappel<&MotEstDeterminantATrait1068>, nullptr) != nullptr;
}

// ---- Node tests. ----

bool EstEnDebutOuApresNomOuVirguleOuConjonction(SArbre* noeud)
{
    // The sentence start is tested first and is enough by itself, so a node with no word before it
    // still answers true.
    return noeud != nullptr && (noeud->EstEnDebutDePhrase() || MotAvant<&MotEstNomVirguleOuConjonction>(noeud));
}

// A left child that is no quantity word: its head word not of category 108
// or 146-150, its category none of 63, 131, 132, 133, 35, 176.
bool EstFilsGaucheNonQuantifiant(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    // Two levels are tested: the head word for the 108 and 146-150 group, then the category of the
    // node itself. A node without a head word answers false, so it does not count as a
    // non-quantity child in Cond24VerbeNegation.
    return m != nullptr && !m->EstCategorie108Ou146A150() &&
           !Parmi(noeud->DonneCategorie(), {63, 131, 132, 133, 35, 176});
}

bool Neutre(SArbre* noeud)
{
    return noeud != nullptr && SansMarques18F00000(noeud);
}

bool Lexies(SArbre* noeud, std::initializer_list<uint16_t> lexies)
{
    const Mot* m = Noyau(noeud);
    // A node without a head word matches no lexeme. Callers that negate the result, as in
    // !Lexies(dependant, ...), therefore refuse such a node too.
    if (m == nullptr) return false;
    for (uint16_t l : lexies)
        if (m->EstLexie(l)) return true;
    return false;
}

bool CategorieDuMotParmi(SArbre* noeud, std::initializer_list<uint16_t> categories)
{
    const Mot* m = Noyau(noeud);
    if (m == nullptr) return false;
    // The category comes from the head word, not from DonneCategorie of the node, which other
    // conditions in this file read directly.
    for (uint16_t c : categories)
        if (m->EstCategorie(c, false)) return true;
    return false;
}

bool AutreLectureDeCategorie(SArbre* noeud, std::initializer_list<uint16_t> categories)
{
    const Mot* m = Noyau(noeud);
    if (m == nullptr) return false;
    for (uint16_t c : categories)
        if (m->ExisteAutreLectureDeCategorie(c)) return true;
    return false;
}

// The node is at the sentence end or a comma follows it.
bool EnFinOuVirguleApres(SArbre* noeud)
{
    // The node must not be null, since it is dereferenced at once; both callers have put it
    // through AvecNoyau before.
    return noeud->EstEnFinDePhrase() || MotApres<&MotEstVirgule>(noeud);
}

}  // namespace

// ---- Negation words and adverbs of category 21 (functions 23, 24, 27, 28). ----

bool Cond23NegationLexie277(SArbre* tete, SArbre* dependant)
{
    return AvecNoyau(dependant) && NoyauEstLexie277Ou234(tete) && Lexies(dependant, {269, 196}) &&
           tete->SansFilsGauche(false);
}

bool Cond24ParticipeNegation(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant) || EstLexie(dependant, 876)) return false;
    return tete->SansFilsDroit(false);
}

bool Cond24VerbeNegationPostposee(SArbre* tete, SArbre* dependant)
{
    return PondereVerbeInfinitif59(tete, dependant, true);
}

bool Cond28ConjonctionNegation(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // The extra demand on the dependent concerns heads of category 168 alone; heads of other
    // categories go straight to the marks.
    if (tete->DonneCategorie() == 168 && !NoyauEstLexie269AvecFils23Lexie813(dependant)) return false;
    // Placed after the last refusal, so a rejected pair neither sets the mark nor reaches the
    // weighting.
    AjouteMarquesNonHeritees(0x80);
    PondereSiEnFinDePhrase(dependant);
    return true;
}

bool Cond23NegationIncise405(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!NoyauEstLexie269Ou278(dependant) || !dependant->SansFilsSignificatif(true) ||
        !tete->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 227))
        return false;
    // The negation word and its head must fill a stretch closed on both sides. On the left that is
    // the sentence start or a comma before the dependent, on the right the sentence end or a comma
    // after the head. With neither left limit the pair is refused.
    if (dependant->EstEnDebutDePhrase() && EnFinOuVirguleApres(tete)) return true;
    if (MotAvant<&MotEstVirgule>(dependant)) return EnFinOuVirguleApres(tete);
    return false;
}

bool Cond27NegationFinale(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!EstLexie(dependant, lexie::pas) || !tete->EstEnFinDePhrase() || !MotAvant<&MotEstVirgule>(dependant))
        return false;
    // Heads of class 633 are judged by the functions of their children. Other heads need category
    // 151 and modes equal to 16: the comparison is exact, so a value of 17, which also contains
    // 16, is refused.
    if (DeClasse(tete, 633)) {
        if (!tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 138, 137, 85)) return false;
    } else if (!EstCategorie(tete, 151) || tete->DonneModes() != 16) {
        return false;
    }
    AjouteMarquesARetirer(0x80);
    return true;
}

bool Cond24VerbeNegation(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (NoyauEstLexie269AvecFilsGauche23Lexie874(dependant)) return false;
    if (!ADependant10OuParticipeCoordonne536(tete)) return false;
    // The modes choose the trait the negation word must have: 1042 when they equal exactly 16,
    // 1041 otherwise.
    if (tete->DonneModes() == 16) {
        if (EstInfinitifAvecFilsGauche66Categorie41(tete) || !ATrait(dependant, 1042)) return false;
        SArbre* verbal = tete->DonneNoeudVerbal();
        // A head without a verbal node counts as having no such left child, and trait 1042 is then
        // enough. When a left child that is no quantity word is found, the dependent must have
        // trait 1041 as well as 1042.
        const bool quantifie = verbal != nullptr && verbal->UnFilsGaucheSatisfait(&EstFilsGaucheNonQuantifiant);
        return !quantifie || ATrait(dependant, 1041);
    }
    return ATrait(dependant, 1041);
}

bool Cond23AdverbeNegation(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!Lexies(dependant, {269, 278, 752, 196})) return false;
    // Trait 374 overrides the two others: a head with 374 and 1044 goes on, a head with 1044 but
    // without 374 is refused.
    if (!ATrait(tete, 374) && (ATrait(tete, 1044) || ATrait(tete, 1045))) return false;
    if (!tete->SansFilsDroit(false) || !Neutre(dependant)) return false;
    const bool suiviModifiable =
        MotApres<&MotEstAdjectifOuParticipe208>(tete) || MotApres<&MotEstAdverbeTrait2131>(tete);
    // The condition is false in one case alone: a modifiable word follows the head and the
    // dependent also opens the sentence or comes after a noun, comma or conjunction. If either
    // half is missing, the condition is true.
    PondereCandidat(75, !suiviModifiable || !EstEnDebutOuApresNomOuVirguleOuConjonction(dependant));
    AjouteMarquesNonHeritees(0x80);
    return true;
}

bool Cond23AdjectifNegation(SArbre* tete, SArbre* dependant)
{
    if (!EstTrait374SansLexie1112(tete, dependant)) return false;
    // Both tests are negated and joined by "and", so one of them holding is enough to make the
    // condition false. The context after the head plays no part here, unlike in
    // Cond23AdverbeNegation.
    PondereCandidat(90, !NoyauEstLexie269AvecFilsGauche23Lexie874(dependant) &&
                            !EstEnDebutOuApresNomOuVirguleOuConjonction(dependant));
    AjouteMarquesNonHeritees(0x80);
    return true;
}

// ---- Adverbs modifying adjectives, adverbs and prepositions (18, 23, 27, 28, 33). ----

bool Cond23AdverbeDeAdjectif(SArbre* tete, SArbre* dependant)
{
    // «quelque» modifies an adjective in the concession alone, «que» right
    // after it («quelque grands qu’ils soient»); before a word that is also
    // a noun it is otherwise the determiner («quelque clients» is
    // «quelques clients» mistyped, not an adverb on the adjective «clients»).
    if (EstLexie(dependant, lexie::quelqueAdverbe) && !MotApres<&MotEstConjonction170OuPronomRelatif>(tete))
        return false;
    // Dependents other than «quelque» come straight here, and the shared adverb test alone decides
    // for them.
    return NoyauAdmisSurNoyau(tete, dependant, true);
}

bool Cond27AdverbeDeGroupeNom(SArbre* tete, SArbre* dependant)
{
    return AdverbeDeQuantiteApresNom(tete, dependant, true);
}

bool Cond27AdverbeTrait1018(SArbre* tete, SArbre* dependant)
{
    return EstTrait1018EtLexie813Ou108SansFils(tete, dependant);
}

bool Cond27GroupeNomAdverbe876(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !EstLexie(dependant, 876) || !Neutre(dependant) || !dependant->SansFilsDroit(false) ||
        !AdverbeApresNomSelonVirgule(tete, dependant))
        return false;
    // 128 is the mark written 0x80 elsewhere in this file. The result of the call is returned, so
    // this last step can still refuse a pair that passed the tests above.
    return AjouteMarqueSiCompatible(128, tete);
}

bool Cond23PrepositionAdverbe813(SArbre* tete, SArbre* dependant)
{
    // The head is passed to Contigus first and the dependent second;
    // Cond33AdverbeAvantComplement166 passes them the other way round. The order of the arguments
    // has to be kept when either condition is changed.
    return AvecNoyau(tete) && EstLexie(dependant, 813) && ATrait(tete, 1251) && Contigus(tete, dependant) &&
           Neutre(dependant) && dependant->SansFilsSignificatif(false);
}

bool Cond33AdverbeAvantComplement166(SArbre* tete, SArbre* dependant)
{
    // The dependent is tested for null alone, with no demand on its head word; what the head must
    // be is left to the complement test.
    if (dependant == nullptr || !EstComplement223Lexie166AvecNom(tete)) return false;
    return Contigus(dependant, tete);
}

bool Cond28ConjonctionComparatif(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    AjouteMarquesNonHeritees(0x20000);
    PondereSiEnFinDePhrase(dependant);
    if (NoyauEstLexie277Ou234(dependant)) return false;
    return CategorieDuMotParmi(tete, {167, 157, 166, 164, 156, 154});
}

bool Cond27AdverbeAdverbe(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!ATrait(tete, 1030)) return false;
    // Two pairings are open: lexeme 813 or 108 on a head that has trait 1030, and «bien» on such a
    // head when it is also lexeme 276. «bien» on another adverb is refused here.
    if (!Lexies(dependant, {813, 108}) && !(EstLexie(dependant, lexie::bien) && EstLexie(tete, 276))) return false;
    if (!tete->EstEnDebutDePhrase() || !dependant->SansFilsSignificatif(true) ||
        !MotApres<&MotMeneAConjonction170>(dependant))
        return false;
    // The tests above let 813 in both as head and as dependent, so the word modifying itself has
    // to be excluded separately.
    if (EstLexie(tete, 813) && EstLexie(dependant, 813)) return false;
    // The mark is given only once every test has passed.
    if (EstLexie(dependant, lexie::aussi)) AjouteMarquesNonHeritees(0x20000);
    return true;
}

bool Cond23AdverbeAvantComplement166(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // Adjacency is read from positions: the end of the adverb's head must equal the start of the
    // whole complement, not of its head word. An end of 3 meets a start of 3; a start of 4 leaves
    // a gap and is refused.
    if (!tete->IntroducteurEstLexie(lexie::enPreposition) || !ATrait(tete, 218) ||
        dependant->DonneFinNoyau() != tete->DonneDebut())
        return false;
    return !ModifieurInadmissible(dependant, tete);
}

bool Cond23PrepositionAdverbe(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // First way in: a dependent with trait 1050 that passes the child test on function 22. It then
    // needs a head of lexeme 451 or 420, or must itself be 763 on a head with semantic trait 1677
    // or trait 1340.
    if (ATrait(dependant, 1050) && dependant->FonctionsFilsParmi(nullptr, nullptr, false, 22) &&
        (Lexies(tete, {451, 420}) ||
         (EstLexie(dependant, 763) && (ATraitSemantique(tete, 1677) || ATrait(tete, 1340))))) {
        // For lexeme 763 the condition is false wherever the word stands; for the others it is
        // false at the sentence start or after a comma.
        PondereCandidat(85, !EstEnDebutOuPrecedeDeVirgule(dependant) && !EstLexie(dependant, 763));
        return true;
    }
    // Second way in, also tried by dependents that have trait 1050 but failed the rest of the test
    // above. Here the condition of the weighting depends on «bien» alone.
    if (!EstLexie555Ou284AvecModifieur1022EnMilieu(tete, dependant)) return false;
    PondereCandidat(85, EstLexie(dependant, lexie::bien));
    return true;
}

bool Cond23AdjectifAdverbe(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (FilsDroit(dependant, 6) != nullptr || FilsDroit(dependant, 22) != nullptr || EstLexie863Modifie(tete) ||
        ATrait(tete, 1003))
        return false;
    // This layout needs the head at the left limit (start or comma) and the dependent at the right
    // limit (end or comma). It accepts at once, without the demand on the head's children that the
    // three cases below share.
    if (dependant->DonneCategorie() == 314 && EstEnFinOuSuiviDeVirgule(dependant) &&
        EstEnDebutOuPrecedeDeVirgule(tete) && tete->FonctionsFilsParmi(nullptr, nullptr, false, 84, 82))
        return true;
    // Any one of the three cases suffices: trait 1013, the empty dependent enclosed by commas
    // together with its head, or category 30 on a head with trait 974. The head's children are
    // then tested, whichever case applied.
    if (ATrait(dependant, 1013) ||
        (EstVideAvecTrait1037Ou1017(dependant) && EstPrecedeDeVirgule(tete) && EstSuiviDeVirgule(dependant)) ||
        (dependant->DonneCategorie() == 30 && ATrait(tete, 974)))
        return tete->SansFilsSignificatif(false);
    return false;
}

bool Cond23AdjectifAdverbe31(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!tete->SansFilsSignificatif(false) || EstLexie(tete, 1112) || EstLexie863Modifie(tete)) return false;
    PondereCandidat(25, MotAvant<&MotEstDeterminantPluriel>(dependant));
    // A following word of category 126 skips this whole block. Otherwise the next word matters: a
    // noun whose other readings are at most nouns or adjectives refuses the pair, while a noun
    // that can also be of category 35 lets it go on with the weighting of 75.
    if (!MotApres<&MotEstCategorie126Simple>(tete)) {
        if (MotApres<&MotEstNomSansAutreLectureNonNominale>(tete)) return false;
        PondereCandidat(75, true);
    }
    if (NoyauEstLexie532Ou639Ou1115(tete)) return false;
    return Neutre(dependant);
}

// ---- Adverbs and repeated words after nouns and pronouns (21, 22, 29). ----

bool Cond21NomAdverbe31(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // Nouns with semantic trait 1717 are refused when they already have a child of function
    // montant; the trait without the child is no obstacle.
    if ((ATraitSemantique(tete, 1717) && Fils(tete, fonction::montant) != nullptr) ||
        EstNom45ATrait1703Ou2084AvecFilsGauche197(tete))
        return false;
    PondereCandidat(50, MotAvant<&MotEstDeterminantPluriel>(dependant));
    PondereCandidat(75, !MotApres<&MotEstCategorie126Simple>(tete));
    if (!Neutre(dependant)) return false;
    // A left child of function 138 settles the matter when nothing follows the noun's head. If
    // something does follow it, the right children are examined below.
    if (FilsGauche(tete, 138) != nullptr && tete->SansFilsDroit(false)) return true;
    SArbre* relative = nullptr;
    bool marque = false;
    // Two outputs are read: the child found and the flag. The flag starts as false, so a child
    // found without the flag being set still refuses the pair.
    if (tete->FonctionsFilsDroitsParmi(&relative, &marque, false, 137) && relative != nullptr) return marque;
    return false;
}

bool Cond21NomAdverbeAntepose(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!Lexies(dependant, {990, 1009, 874}) || !Neutre(dependant)) return false;
    if (EstLexie(tete, 658) || NoyauEstLexie825Ou832(tete) || Fils(tete, fonction::montant) != nullptr ||
        EstNom45ASemantique1703AvecFils110_197_264(tete) || !tete->SansFilsDroit(false) || !Contigus(dependant, tete))
        return false;
    const Mot* m = tete->DonneNoyau();
    // Lexemes 990 and 1009 go through extra tests that 874 skips: another reading of category 63
    // refuses the noun, and the word before the dependent and the noun's other readings feed two
    // weightings.
    if (Lexies(dependant, {990, 1009})) {
        if (m->ExisteAutreLectureDeCategorie(63)) return false;
        PondereCandidat(70, !MotAvant<&MotEstPrepositionAdmiseOuDeterminant>(dependant));
        PondereCandidat(50, AutreLectureDeCategorie(tete, {129, 131, 53, 71, 69}));
    }
    // A noun that can be neither an adjective (51) nor of category 208 is accepted without further
    // weighting. The lines below deal with the ambiguous nouns.
    if (!m->ExisteAutreLectureDeCategorie(51) && !m->ExisteAutreLectureDeCategorie(208)) return true;
    if (m->ATrait(372)) return true;
    if (EstLexie(dependant, lexie::non) && (m->EstMarque315() || MotAvant<&MotEstDeterminant53>(dependant)))
        return true;
    // Ambiguity is weighted, not refused. A noun with another reading of category 51, no trait 372
    // and a dependent other than «non» gets the weighting of 20 and is still accepted.
    PondereCandidat(20, true);
    return true;
}

bool Cond22NomRepete(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // Genders are compared for equality, not for a shared bit: a gender value of 3 against 1
    // refuses the repetition, although both contain 1.
    if (!tete->SansFilsSignificatif(false) || !tete->DonneNoyau()->MemeLexieHorsListeC(dependant->DonneNoyau()) ||
        tete->DonneGenre() != dependant->DonneGenre())
        return false;
    return MotAvant<&MotATrait1064Pluriel>(tete);
}

bool Cond22MotRepete517(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    const Mot* m = tete->DonneNoyau();
    const Mot* d = dependant->DonneNoyau();
    // The same lexeme is not enough: the two head words must also be read in the same category, so
    // a form repeated under two different readings is refused. The children of both nodes and mark
    // 0x8000000 on the dependent are required as well.
    if (!m->MemeLexieHorsListeC(d) || m->DonneCategorie() != d->DonneCategorie() ||
        !tete->FonctionsFilsParmi(nullptr, nullptr, false, 22) ||
        !dependant->FonctionsFilsParmi(nullptr, nullptr, false, 295, 23) || !AMarque(dependant, 0x8000000))
        return false;
    if (tete->DonneCategorie() == 21 && Lexies(tete, {269, 278})) return false;
    if (m->EstLexie(lexie::la) && MotAvant<&MotEstCategorie45ApresDeterminant1068>(tete)) return false;
    // Heads other than adjectives (51) are finished here. An adjective must go on to show that it
    // could also be an adverb.
    if (tete->DonneCategorie() != 51) return true;
    // Gender and number are tested by bit, so a form that allows several values passes as long as
    // bit 1 is among them: gender 3 with number 1 is accepted.
    const bool masculinsSinguliers = (tete->DonneGenre() & 1) != 0 && (dependant->DonneGenre() & 1) != 0 &&
                                     (tete->DonneNombre() & 1) != 0 && (dependant->DonneNombre() & 1) != 0;
    if (!m->ExisteAutreLectureDeCategorie(35) || !masculinsSinguliers) return false;
    // The answer is that of the marking call, so an adjective that passed the tests can still be
    // refused here.
    return AjouteMarquesSecondaires(0x800000, tete);
}

bool Cond29PronomAdverbe(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstLexie(dependant, lexie::aussi)) AjouteMarquesNonHeritees(0x20000);
    if (tete->DonneNoyau()->EstMarque315() || !AdverbeDeQuantite108_751_457(dependant)) return false;
    SArbre* complement = nullptr;
    if (!tete->FonctionsFilsDroitsParmi(&complement, nullptr, false, 177)) return false;
    // The complement is optional: left null by the search it is no obstacle, but one that is
    // returned must be «autre».
    if (complement != nullptr && !EstLexie(complement, lexie::autreAdjectif)) return false;
    return dependant->SansFilsDroit(false) && Neutre(dependant) && FilsGauche(tete, 259) == nullptr;
}

bool Cond29PronomAdverbe876(SArbre* tete, SArbre* dependant)
{
    // Unlike Cond27GroupeNomAdverbe876 there is no comma test; instead the pronoun must lack mark
    // 315 and, like the adverb, end with its head.
    if (!AvecNoyau(tete) || !EstLexie(dependant, 876) || !Neutre(dependant) || !dependant->SansFilsDroit(false) ||
        tete->DonneNoyau()->EstMarque315() || !tete->SansFilsDroit(false))
        return false;
    return AjouteMarqueSiCompatible(128, tete);
}

// ---- Indefinite adjectives (30, 31). ----

bool Cond30AdjectifIndefini(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstLexie(tete, 640) || NoyauEstLexie532Ou639Ou1115(tete) || EstLexie(tete, 1112) || !Neutre(dependant))
        return false;
    SArbre* complement = nullptr;
    // Children on the head are tolerated for lexeme 1154 alone, and a complement returned by the
    // test on function 78 must come before the head.
    if (!tete->SansFilsSignificatif(false)) {
        if (!EstLexie(tete, 1154) || !tete->FonctionsFilsParmi(&complement, nullptr, false, 78) ||
            (complement != nullptr && !SArbre::Precede(complement, tete)))
            return false;
    }
    // One of three things must link the two nodes: contact, the left child test on function 159,
    // or the complement found above. That complement therefore also lifts the demand for contact.
    if (!Contigus(dependant, tete) && !tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 159) &&
        complement == nullptr)
        return false;
    // Refuses a head that could be lexeme 1051 when its gender and number are exactly 1 and the
    // dependent agrees. The dependent's gender is tested by bit but its number exactly: gender 3
    // with number 1 is refused here, gender 3 with number 3 goes on.
    if (notation_conditions::AutreLecture<&MotEstLexie1051>(tete) && tete->DonneGenre() == 1 &&
        tete->DonneNombre() == 1 && (dependant->DonneGenre() & 1) != 0 && dependant->DonneNombre() == 1)
        return false;
    const Mot* d = dependant->DonneNoyau();
    // The weighting of 85 is for words of category 63 that have no other reading of category 42;
    // the rest are accepted without it.
    if (!d->EstCategorie(63, false) || d->ExisteAutreLectureDeCategorie(42)) return true;
    PondereCandidat(85, true);
    return true;
}

bool Cond30OrdinalAdjectifIndefini(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr) return false;
    PondereCandidat(50, tete->DonneCategorie() == 75 || tete->DonneCategorie() == 74);
    if (!NoyauATrait1082(tete)) return false;
    // The general condition makes the final decision, so its refusals and its own weighting of 85
    // apply to these heads too.
    return Cond30AdjectifIndefini(tete, dependant);
}

bool Cond31AdjectifIndefiniPlurielMasculin(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // The two sides are not tested alike. The head must merely allow bit 2 in number and bit 1 in
    // gender, while the dependent must be exactly 2 and 1: a head with number 3 passes, a
    // dependent with number 3 does not.
    if ((tete->DonneNombre() & 2) == 0 || dependant->DonneNombre() != 2 || (tete->DonneGenre() & 1) == 0 ||
        dependant->DonneGenre() != 1 || !dependant->SansFilsSignificatif(false))
        return false;
    return EnFinOuVirguleApres(tete);
}

// ---- Functions 20 and 26. ----

bool Cond20PropositionIncidente(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    SArbre* element = FilsGauche(tete, 19);
    // The head must already have a left child of function 19 that is not of category 21; without
    // it there is nothing for the incidental element to join and the pair is refused.
    if (element == nullptr || element->DonneCategorie() == 21 || EstMarqueOuCompletOuSansTrait1026Ni1027(dependant))
        return false;
    return EstEnFinOuSuiviDeVirgule(dependant);
}

bool Cond26AdverbeProposition(SArbre* tete, SArbre* dependant)
{
    // The clause needs to exist but not to have a head word, so AvecNoyau is asked of the adverb
    // alone.
    if (!AvecNoyau(tete) || dependant == nullptr) return false;
    // A right child of function 6 already on the adverb rules out the clause, and the adverb must
    // stand at the sentence start or after a boundary.
    if (!ATrait(tete, 1030) || FilsDroit(tete, 6) != nullptr || !EstEnDebutOuPrecedeDeFrontiere(tete, true))
        return false;
    // Lexeme 813 cannot take the clause by itself: it must pass the child test on function 27.
    // Other adverbs that reach this point are accepted as they are.
    if (EstLexie(tete, 813)) return tete->FonctionsFilsParmi(nullptr, nullptr, false, 27);
    return true;
}
