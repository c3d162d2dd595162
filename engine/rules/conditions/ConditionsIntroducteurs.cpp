// The conditions of the introducers: a preposition (word categories 4, 5,
// 6, 8, 9, 43), a subordinating conjunction (154) or a presentative (49)
// and the group it introduces (functions 224 to 231). In most rules the
// introduced group is the head on the right and the introducer the
// dependant before it; the rules of functions 225 and 228 have the head on
// the left.
//
// "Neutral" is SansMarques18F00000; a sense of a word with a semantic trait
// is Mot::ATraitSemantiqueQualifie(code, 0); Mot::ANiveau1A4 is the degree
// test of the enumerated prepositions; the head's flag 0x400 is
// SArbre::ADeterminant; "all children of functions ..." is
// SArbre::FonctionsFilsParmi (commas skipped only where said).

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using lectures_noeud::Apres;
using lectures_noeud::AutreEtendue;
using lectures_noeud::Avant;
using notation_conditions::AUnSens;

namespace {

// The conditions below open with this test because they then read DonneNoyau() of the head and of
// the introducer without testing it again. A new condition has to call it before any such read.
bool AvecDeuxNoyaux(SArbre* a, SArbre* b)
{
    return AvecNoyau(a) && AvecNoyau(b);
}

// Dereferences the word directly, so it fits only a search that hands over an existing word. The
// step for «fois» in function 224 uses it on the word before the preposition.
bool MotEstLexie205(const Mot* mot)
{
    return mot->EstLexie(lexie::jusque);
}

bool MotEstLexie434(const Mot* mot)
{
    return mot->EstLexie(434);
}

// The word is of the category, or another reading of its own category
// covers the same span.
bool DeCategorieOuAutreLectureMemeCategorie(SArbre* noeud, uint16_t categorie)
{
    return EstCategorie(noeud, categorie) ||
           noeud->AAutreLectureAvecMemeEtendue(&RappelRelatif<&EstMemeCategorieQue>, nullptr);
}

// The child exists and starts where the head word of `tete` ends.
bool CommenceApresNoyau(SArbre* fils, SArbre* tete)
{
    // Equality of the two positions means that nothing stands between the head word and the child.
    // A missing child answers false, so callers can pass the result of FilsDroit unchecked.
    return fils != nullptr && fils->DonneDebut() == tete->DonneFinNoyau();
}

// The prep word has a right child 23, it must have one of function 156.
bool Fils23SansFils156(SArbre* prep)
{
    // True is the refusing answer: both callers return false on it. A word with no right child 23
    // answers false here and so goes through, as does one that has a child 156 beside its child
    // 23.
    return FilsDroit(prep, 23) != nullptr && FilsDroit(prep, fonction::partieDeLocution) == nullptr;
}

// True when the noun group cannot take this introducer.
bool ComplementDeNomBloque(SArbre* tete, SArbre* prep)
{
    // Shared by functions 224 and 227. The tests tied to a preposition category or a lexeme come
    // first and apply whatever the marks of the head; the tests after them need a neutral head.
    // The word is read without a guard, so callers must have checked both head words.
    const Mot* mot = tete->DonneNoyau();
    const uint16_t c = prep->DonneCategorie();
    const bool sansFils = tete->SansFilsSignificatif(false);
    if (c == 6) {
        if (tete->DonneCategorie() == 45 && mot->ATraitSemantique(1664) && sansFils &&
            Apres<&MotEstLexie166AvantCardinal8Ou15>(tete))
            return true;
        if ((mot->EstLexie(505) || mot->EstLexie(828)) && tete->SansFilsGauche(false) &&
            (Avant<&MotATrait1009>(prep) || Avant<&MotEstLexie277Ou234>(prep)))
            return true;
    }
    if (c == 5 && mot->EstLexie(lexie::mois) && sansFils) return true;
    if (AutreEtendue<&MotEstLexie434>(tete) && Contigus(prep, tete)) return true;
    if (c == 5 && mot->EstLexie(190)) return true;
    // Numbers are bit masks, as the & in step 15 of function 224 shows, so == 1 asks for that
    // single value: a word of number 3 does not enter here. With category 6 the group is only
    // weighted at 85 and must still pass the tests below; any other introducer is refused at once.
    if (mot->EstLexie(271) && sansFils && tete->DonneNombre() == 1) {
        if (c != 6) return true;
        PondereCandidat(85, true);
    }
    if (c == 5 && mot->EstLexie(662) && tete->DonneNombre() == 1 && Contigus(prep, tete)) return true;
    // Only a neutral head can come out of this function unblocked: every path inside this block
    // returns, and any other head falls to the final true.
    if (SansMarques18F00000(tete)) {
        SArbre* f138 = FilsGauche(tete, 138);
        if (mot->EstLexie(658) || mot->EstLexie(208) || mot->ATraitSemantique(1711) || NoyauEstLexie825Ou832(tete) ||
            FilsGauche(tete, 290) != nullptr || Fils(tete, fonction::montant) != nullptr ||
            AutreEtendue<&MotEstAdverbeComparatifSansValeur530>(tete) ||
            EstNom45ATrait1703Ou2084AvecFilsGauche197(tete) || mot->ExisteLectureDeLexie(1019) ||
            (EstLexie(f138, lexie::autreAdjectif) && FilsGauche(f138, 30) != nullptr))
            return true;
        // Past the common refusals, an introducer outside category 5 is free. One of category 5
        // stays blocked only for lexeme 850 when the second reading test also holds.
        if (c != 5) return false;
        return mot->EstLexie(850) && AutreEtendue<&MotEstNomOuRegionFeminin>(tete);
    }
    return true;
}

bool PondereSelonComplement87SansTrait1128Ou2016(SArbre* tete)
{
    // The weight and the answer are independent: a right child 87 of category 424 sets 75, but the
    // result comes from the next line alone. The weight is therefore set even when the group is
    // then refused.
    if (DeCategorie(FilsDroit(tete, 87), {424})) PondereCandidat(75, true);
    return !NoyauATrait1128Ou2016OuFilsGauche197(tete);
}

bool PondereInfinitifIntroduit(SArbre* tete, SArbre* prep)
{
    // The weight comes before the two refusals, so it is set on the candidate whatever the answer.
    PondereCandidat(85, true);
    if (tete->EstEnFinDePhrase()) return false;
    // More than three tokens must precede the introducer: with 3 the rule refuses, with 4 it
    // accepts.
    return prep->CompteJetonsAvant() > 3;
}

// The two kinds of conjuncts of a coordination introduced by lexeme 642.
bool ConjointDeSorteA(SArbre* conjoint)
{
    // The two sorts call the same group test with its two flags swapped, and each adds its own
    // alternatives. A conjunct may satisfy both, which is why the order in which the caller tries
    // them matters.
    return EstGroupeIntroduitAdmis(conjoint, true, false) || AUnSens(conjoint, 1677);
}

bool ConjointDeSorteB(SArbre* conjoint)
{
    return EstGroupeIntroduitAdmis(conjoint, false, true) || (EstCategorie(conjoint, 35) && ATrait(conjoint, 1363)) ||
           EstGroupeIntroduitSeconde(conjoint);
}

}  // namespace

// ---- Function 224: complements of nouns, pronouns and determiners. ----

bool Cond224ComplementDeNom(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    // The refusals come before the weight of 50 below, so a refused group does not receive it. The
    // helper for child 87 gives the last word and can still refuse.
    if (ComplementDeNomBloque(tete, prep) || AComplement138SansLexie946(tete)) return false;
    // A head that can also be read as an infinitive is left to this rule only when the preposition
    // passes the degree test. Otherwise the group is refused here.
    if (!prep->DonneNoyau()->ANiveau1A4() && EstSansTrait2126AvecLectureInfinitive(tete)) return false;
    SArbre* r85 = FilsDroit(tete, 85);
    // A coordination on the right that already has its own introducer, a left child 224, keeps the
    // head from taking another one.
    if (r85 != nullptr && r85->EstCoordination() && FilsGauche(r85, 224) != nullptr) return false;
    // The weight needs both the other reading and a child whose function is not 224. A head with
    // no children passes the children test and so gets no weight.
    if (AutreEtendue<&MotEstLexie850Masculin>(tete) && !tete->FonctionsFilsParmi(nullptr, nullptr, true, 224))
        PondereCandidat(50, true);
    return PondereSelonComplement87SansTrait1128Ou2016(tete);
}

// A narrower entry to the rule above: the head must carry trait 1127 and have at least one right
// child. The head-word test is repeated because the children are read before the general rule is
// called.
bool Cond224ComplementDeNomTrait1127(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    if (!ATrait(tete, 1127) || tete->SansFilsDroit(false)) return false;
    return Cond224ComplementDeNom(tete, prep);
}

namespace {

// The pronoun «ce» right before an infinitive is no object of the
// preposition before it: the preposition introduces the infinitive, and
// «ce» there is that infinitive's object or the reflexive «se» mistyped
// («Il faut penser à ce connecter»). After a preposition «ce» heads a
// relative or a completive («Il pense à ce que tu dis», «Il tient à ce
// qui compte»).
bool CeDevantInfinitif(SArbre* tete)
{
    // Reads the head word unguarded, so it may be called only after AvecDeuxNoyaux has succeeded.
    return tete->DonneNoyau()->EstLexie(lexie::cePronom) && Apres<&MotEstVerbeInfinitif>(tete);
}

}  // namespace

// The steps run in three stages. Steps 1 to 8 only refuse. Steps 9 to 11 can end the rule early
// with a result category of their own, 344 or 392. Step 12 holds the last refusal; from step 13 on
// the group is accepted and only its weight can change. A new refusal belongs before step 13, and
// a new special category before the general choice made after step 12.
bool Cond224PronomOuDeterminant(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    const Mot* mot = tete->DonneNoyau();
    const Mot* motPrep = prep->DonneNoyau();
    const uint16_t categorie = tete->DonneCategorie();
    // 1.
    SArbre* r85 = FilsDroit(tete, 85);
    if (r85 != nullptr && r85->EstCoordination() && r85->IntroducteurEstDeCategorie(5)) return false;
    // 2.
    SArbre* d = FilsGauche(tete, fonction::determinant);
    // The determiner decides which readings are dangerous: without one, a word of category 45 is
    // refused as soon as it has another reading of category 36, while a head with a determiner
    // skips that test.
    if (d == nullptr) {
        if (mot->EstCategorie(45, false) &&
            (NoyauATrait1128Ou2016OuFilsGauche197(tete) || mot->ExisteAutreLectureDeCategorie(36)))
            return false;
        if (!motPrep->ANiveau1A4() && EstSansTrait2126AvecLectureInfinitive(tete)) return false;
    } else if (AvecNoyau(d) && AutreEtendue<&MotEstLexie234>(d)) {
        if (mot->ANiveau1A4() && AutreEtendue<&MotEstVerbeInfinitif>(tete)) return false;
    }
    // 3-5.
    if (EstLexie960DetermineTrait1066Sans(tete) || EstPronomIndefiniATrait1431_1433_1445(tete)) return false;
    // The category is that of the node, whereas trait 2212 is looked up on its word.
    if (categorie == 132 && !mot->ATrait(2212)) return false;
    if (ArbreValeur149EtTailleEgale2(tete)) return false;
    // 6.
    if (mot->EstLexie(lexie::fois) && motPrep->EstCategorie(5, false) && ATrait(d, 1066) && Contigus(d, tete)) {
        // For «fois» right after a determiner of trait 1066, each right child is checked only when
        // present. A child 137 must have one of the five listed lexemes, a child 248 must be of
        // category 454, and neither may have a left child 295. A child that fails is still
        // admitted when «jusque» stands before the preposition.
        SArbre* r137 = FilsDroit(tete, 137);
        SArbre* r248 = FilsDroit(tete, 248);
        if ((r137 != nullptr && (!NoyauEstLexie150_452_981_996_1092(r137) || FilsGauche(r137, 295) != nullptr)) ||
            (r248 != nullptr && (r248->DonneCategorie() != 454 || FilsGauche(r248, 295) != nullptr))) {
            if (!Avant<&MotEstLexie205>(prep)) return false;
        }
    }
    // 7, 8.
    if (categorie == 53 && NoyauPasLexie510OuSuiviDeCategorie45(tete)) return false;
    if (mot->EstLexie(190) && tete->SansFilsGauche(false)) return false;
    // The pronoun «ce» the infinitive after it takes.
    if (CeDevantInfinitif(tete)) return false;
    // 9.
    if (categorie == 511 && d != nullptr && EstGroupeDeQuantite(tete, true)) {
        // Determiner 510 is enough for category 344. Any other determiner needs a right child 234,
        // trait 1066 with number 2, and a head word that is neither «temps» nor of category 69 or
        // 71. A group that fails this is not refused: it goes on to the next steps.
        if (EstLexie(d, 510)) {
            MetsCategorieCandidat(344);
            return true;
        }
        if (FilsDroit(tete, 234) != nullptr && NoyauATrait1066EtNombre(d, 2) && !mot->EstLexie(lexie::temps) &&
            !mot->EstCategorie(69, false) && !mot->EstCategorie(71, false)) {
            MetsCategorieCandidat(344);
            return true;
        }
    }
    // 10.
    if (mot->EstCategorie(90, false)) {
        // This step looks at the category of the word, the next one at that of the node. Coming
        // first, it refuses a word of category 90 that has a child outside the three listed
        // functions, even if the node is of category 90 too. The result category is set before
        // that answer is known.
        MetsCategorieCandidat(392);
        return tete->FonctionsFilsParmi(nullptr, nullptr, false, 137, fonction::elementIncident,
                                        fonction::minutesDeLHeure);
    }
    // 11. The test of a group of category 511 whose determiner makes it an
    // hour or a quantity is not written yet: it answers no, and such a
    // group goes on to the general steps below.
    if (categorie == 90) {
        MetsCategorieCandidat(392);
        return true;
    }
    // 12.
    if (!PondereSelonDeterminantCoordonne(tete, prep, false)) return false;
    // Runs only for groups that did not leave in steps 9 to 11, so the categories 344 and 392 set
    // there are not replaced by the general choice.
    ChoisitCategorieResultatSelonPreposition(tete, prep);
    // 13.
    if (mot->EstCategorie(68, false)) {
        // A word of category 68 that meets the trait or child 197 test and has no determiner gets
        // 40 in the else branch. With a determiner, or without that trait and child, it enters
        // here and is weighted only if the stricter tests below hold.
        if (!NoyauATrait1128Ou2016OuFilsGauche197(tete) || tete->ADeterminant()) {
            SArbre* premier = nullptr;
            if (EstNomPropreAdmisSansComplement(tete, false, false) &&
                tete->FonctionsFilsGauchesParmi(&premier, nullptr, false, fonction::determinant,
                                                fonction::quantifieur) &&
                EstDeterminantATrait1066MasculinSingulierSansBit277(FilsGauche(tete, fonction::determinant))) {
                // The weight of 50 needs the whole pattern: only a determiner and a quantifier on
                // the left, a masculine singular determiner of trait 1066, and a quantifier of
                // category 71 that is a cardinal not written in digits. If one part is missing,
                // the group is accepted without this weight.
                SArbre* f197 = FilsGauche(tete, fonction::quantifieur);
                if (DeCategorie(f197, {71}) && EstCardinalNonChiffreSans1137(f197)) PondereCandidat(50, true);
            }
        } else {
            PondereCandidat(40, true);
        }
    }
    // 14.
    if (mot->EstLexie(lexie::unNombre)) PondereCandidat(85, true);
    // 15. Lexeme 776 with determiners only on its left, the first of which
    // disagrees with it in number (a determiner of trait 1066 of a flagged
    // entry is admitted as it is); each child is read only when it exists,
    // and a missing one ends the step.
    if (!mot->EstLexie(776)) return true;
    SArbre* premier = nullptr;
    if (!tete->FonctionsFilsGauchesParmi(&premier, nullptr, false, fonction::determinant)) return true;
    SArbre* d776 = FilsGauche(tete, fonction::determinant);
    if (!AvecNoyau(d776)) return true;
    if (d776->DonneNoyau()->ATrait(1066) && d776->DonneNoyau()->AFanionEntree0()) return true;
    // Agreement is a shared bit: numbers 1 and 3 give 1 and end the step without a weight, while 1
    // and 2 give 0 and go on.
    if ((tete->DonneNombre() & d776->DonneNombre()) != 0) return true;
    SArbre* c85 = FilsDroit(tete, 85);
    SArbre* c87 = FilsDroit(tete, 87);
    // A child 85 or 87 counts only when it starts exactly where the head word ends. Failing both,
    // a word of category 6 right after the head serves as well; with none of the three the step
    // ends without a weight.
    const bool mesure85 = DeCategorie(c85, {407, 405}) && CommenceApresNoyau(c85, tete);
    const bool mesure87 = DeCategorie(c87, {424}) && CommenceApresNoyau(c87, tete);
    if (!mesure85 && !mesure87 && !Apres<&MotEstPreposition6SansValeur529>(tete)) return true;
    // The || binds before the ?:, so either boundary before the preposition gives 35, and 50 is
    // used when both are absent.
    PondereCandidat(EstEnDebutOuPrecedeDeFrontiere(prep, true) || EstPrecedeDeVirgule(prep) ? 35 : 50, true);
    return true;
}

// ---- Function 225: a preposition after a noun group. ----

bool Cond225PrepositionApresNom(SArbre* tete, SArbre* prep)
{
    // Here the head is on the left, so the final test reads outwards from the pair: a boundary or
    // comma before the head and another after the preposition. Lexeme 623 is refused because the
    // next rule handles it and admits nothing else.
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    const Mot* motPrep = prep->DonneNoyau();
    if (!motPrep->ATrait(1263) || motPrep->EstLexie(623)) return false;
    if (Fils23SansFils156(prep)) return false;
    if (EstNomPropre68Trait1218(tete)) return false;
    if (motPrep->EstLexie(928) && EstNomSemantique1664Ou1711Complete(tete)) return false;
    if (tete->DonneCategorie() == 129 && tete->SansFilsSignificatif(false)) PondereCandidat(25, true);
    // A node of category 45 needs two traits on the preposition, 1264 here and 1263 above; other
    // heads need only 1263.
    if (tete->DonneCategorie() == 45 && !motPrep->ATrait(1264)) return false;
    return EstEnFinOuSuiviDeVirgule(prep) && EstEnDebutOuPrecedeDeVirgule(tete);
}

// The counterpart of the rule above for lexeme 623. The boundary after the preposition is not
// required here: its absence only sets a weight. Several of the weights can be set on the same
// candidate.
bool Cond225Preposition4ApresNom(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    SArbre* d = FilsGauche(tete, fonction::determinant);
    if (!prep->DonneNoyau()->EstLexie(623) || FilsDroit(prep, 23) != nullptr) return false;
    if (d != nullptr && !EstDeterminantNumeralOuCardinalNonChiffre(d)) PondereCandidat(75, true);
    if (!EstEnFinOuSuiviDeVirgule(prep)) PondereCandidat(85, true);
    if (!tete->SansFilsDroit(false)) PondereCandidat(75, true);
    // A determiner is mandatory, although its absence is only refused here. The test above has to
    // check for null because it reads the same pointer earlier.
    if (d == nullptr) return false;
    if (!AUnSens(tete, 1862)) return false;
    if (ATraitSemantique(tete, 1711)) PondereCandidat(75, true);
    return true;
}

// ---- Function 226: an introduced infinitive. ----

bool Cond226InfinitifIntroduit(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    if (!EstInfinitifSansFilsDroit11Ni252(tete, prep)) return false;
    return PondereInfinitifIntroduit(tete, prep);
}

// Differs from the rule before it only in the test of the infinitive. The weight of 85 and the
// test on the tokens before the introducer are shared, so a change to the helper affects both.
bool Cond226InfinitifIntroduitPreposition4(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    if (!EstInfinitifSansSujetNiLexie185(tete, prep)) return false;
    return PondereInfinitifIntroduit(tete, prep);
}

// ---- Function 227: groups introduced by a preposition. ----

bool Cond227PronomRelatifSansFils(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    return tete->SansFilsSignificatif(false);
}

bool Cond227Preposition9Accord(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    SArbre* f117 = FilsGauche(prep, 117);
    if (f117 == nullptr) return false;
    // Genders are compared as masks, so an ambiguous one agrees with each of its values: 3 & 2
    // gives 2 and passes, 1 & 2 gives 0 and refuses. The gender is read on the left child 117 of
    // the preposition, without which the rule refuses.
    return (tete->DonneGenre() & f117->DonneGenre()) != 0;
}

bool Cond227Tete556(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    return Apres<&MotEstPreposition6SansValeur529>(tete);
}

bool Cond227NomPropre(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    return EstComplementNomPropreAdmis(tete, prep, true);
}

bool Cond227PronomIndefini133(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    if (!Contigus(prep, tete)) return false;
    // Exact equality, not a mask test: a pronoun whose number or gender holds several bits, such
    // as 3, is refused.
    if (tete->DonneNombre() != 1 || tete->DonneGenre() != 1) return false;
    if (!tete->FonctionsFilsParmi(nullptr, nullptr, false, 232)) return false;
    // A definite determiner after the pronoun refuses outright here, whereas the general rule for
    // indefinite pronouns below may accept it with a weight.
    return !Apres<&MotEstDeterminantDefiniOuSingulier1064>(tete);
}

bool Cond227Nom76(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    if (!prep->SansFilsSignificatif(false)) return false;
    return tete->FonctionsFilsParmi(nullptr, nullptr, false, 105);
}

bool Cond227Tete338(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    SArbre* p = FilsGauche(tete, 95);
    // Set before the subordinating word is examined, so a coordination carries this weight even
    // when the lines below refuse it.
    if (tete->EstCoordination()) PondereCandidat(90, true);
    if (p == nullptr) return false;
    if (!EstLexie(p, lexie::lorsque) && !EstLexie(p, 293)) return false;
    return SansMarques18F00000(tete) && FilsGauche(tete, 216) == nullptr;
}

bool Cond227Tete386(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    const Mot* mot = tete->DonneNoyau();
    if (tete->DonneCategorie() == 388 && !mot->EstCategorie(35, false)) return false;
    SArbre* p = nullptr;
    // Two patterns are possible: semantic trait 1664 with children of function 85 only, or lexeme
    // 434 or 591 with children of function 91 only. Both must leave in p the child that the last
    // line examines.
    if (!(mot->ATraitSemantique(1664) && tete->FonctionsFilsParmi(&p, nullptr, false, 85))) {
        // Cleared so that a child written by the first search, which did not succeed, cannot be
        // taken for the result of the second.
        p = nullptr;
        if (!(mot->EstLexie(434) || mot->EstLexie(591)) || !tete->FonctionsFilsParmi(&p, nullptr, false, 91))
            return false;
    }
    // The children test can succeed on a head with no children and leave p null; that case is
    // refused here.
    return p != nullptr && EstCardinalHuitOuQuinzeIntroduitLexie166(p);
}

bool Cond227AdverbeComparatif(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    if (EstLexie(tete, 826)) return true;
    return NoyauEstLexie277Ou234(tete);
}

bool Cond227PronomIndefini(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    const Mot* motPrep = prep->DonneNoyau();
    const bool de133 = tete->DonneCategorie() == 133;
    // «en» is refused only before a node of category 133; other pronouns go on to the tests below.
    if (motPrep->EstLexie(lexie::enPreposition) && de133) return false;
    if (motPrep->EstLexie(458) && FilsDroit(prep, 182) != nullptr) return false;
    if (de133) {
        if (!tete->FonctionsFilsParmi(nullptr, nullptr, false, 232)) return false;
        if (Fils23SansFils156(prep)) return false;
    }
    if (!SansMarques18F00000(tete)) return false;
    // At the end of the sentence or before a comma the group is accepted without a weight. The 90
    // or 85 below applies only when something else follows.
    if (tete->EstEnFinDePhrase() || EstSuiviDeVirgule(tete)) return true;
    int p = 90;
    if (de133 && Apres<&MotEstDeterminantDefiniOuSingulier1064>(tete)) {
        // For category 133 before a definite determiner, another reading of the preposition
        // decides between a refusal and the weight of 85 instead of 90.
        if (AutreEtendue<&MotEstLexie938Ou936MasculinSingulier>(prep)) return false;
        p = 85;
    }
    PondereCandidat(p, true);
    return true;
}

bool Cond227Cardinal389(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    if (!tete->EstCardinal()) return false;
    SArbre* r91 = FilsDroit(tete, 91);
    return r91 != nullptr && EstCardinalAvecIntroducteur555_284_263(r91);
}

bool Cond227ComplementDeNom(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    SArbre* r85 = FilsDroit(tete, 85);
    if (DeCategorie(r85, {405}) && EstCoordinationMarquee(r85)) return false;
    if (EstComplementParticipeDeSingulier(tete, prep)) PondereCandidat(75, true);
    // The same blocking test and the same final helper as in function 224, but without that rule's
    // tests on complement 138 and on the infinitive reading. A change in either helper reaches
    // both functions.
    if (ComplementDeNomBloque(tete, prep)) return false;
    return PondereSelonComplement87SansTrait1128Ou2016(tete);
}

bool Cond227ComplementNominal276(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    const Mot* mot = tete->DonneNoyau();
    if (prep->DonneNoyau()->CommenceParMinusculeEnTete() || mot->CommenceParMinusculeEnTete()) return false;
    if (!SansMarques18F00000(tete)) return false;
    if (mot->EstLexie(1020) || mot->ATrait(346)) return false;
    if (EstNomPropre68Trait1218(tete) || EstPronomIndefiniATrait1431_1433_1445(tete)) return false;
    if (tete->DonneCategorie() == 109 && FilsDroit(tete, 195) != nullptr) return false;
    // From here on the group is accepted and only the weights vary. At the start of the sentence a
    // node of category 68 gets 15 and any other 50.
    if (prep->EstEnDebutDePhrase()) PondereCandidat(tete->DonneCategorie() == 68 ? 15 : 50, true);
    if (!mot->EstCategorie(45, false)) return true;
    SArbre* r85 = FilsDroit(tete, 85);
    // A word of category 45 avoids the weight of 75 only if it has no right child 87 and its child
    // 85 is absent, of class 636 or of category 405. A child 87 brings the weight whatever the
    // child 85 is.
    if (FilsDroit(tete, 87) == nullptr && (r85 == nullptr || DeClasse(r85, 636) || r85->DonneCategorie() == 405))
        return true;
    PondereCandidat(75, true);
    return true;
}

// ---- Functions 228 to 231. ----

bool Cond228Enumeration(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    // The head is on the left, so the two together must reach from the start of the sentence to
    // its end.
    if (!prep->EstEnFinDePhrase() || !tete->EstEnDebutDePhrase()) return false;
    if (!prep->SansFilsSignificatif(false)) return false;
    const Mot* mot = tete->DonneNoyau();
    // Lexemes 451 and 420 are refused after three kinds of head: trait 547, semantic trait 1664,
    // or lexeme 942. After any other head they go on to the last tests.
    if (!mot->ATrait(547) && !mot->ATraitSemantique(1664)) {
        if (mot->EstLexie(942) && EstLexie451Ou420(prep)) return false;
    } else if (EstLexie451Ou420(prep)) {
        return false;
    }
    // The preposition must end the sentence and yet be followed by a word of category 185 or by
    // the symbol tested below; without either the rule refuses.
    if (Apres<&MotEstCategorie185>(prep)) return true;
    return Apres<&MotEstSymbole1234>(prep);
}

bool Cond229GroupePrepositionnel(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    SArbre* i = tete->DonneIntroducteur();
    // The head must already be introduced: the rule sets one introducer before another, and most
    // of the tests below compare the two words.
    if (!AvecNoyau(i)) return false;
    const Mot* motPrep = prep->DonneNoyau();
    const Mot* motI = i->DonneNoyau();
    if (motPrep->ATrait(1246) || motPrep->ATrait(1256)) return false;
    if (!SansMarques18F00000(tete) || FilsGauche(tete, 216) != nullptr) return false;
    // The introducer already in place rules out certain kinds of new preposition. Category 6
    // excludes 14 in every case, and 15 when the head is of category 424; category 5 excludes 12,
    // and 13 when the head is of category 420.
    if (motI->EstCategorie(6, false)) {
        if (motPrep->EstCategorie(14, false) || motPrep->ExisteAutreLectureDeCategorie(14)) return false;
        if (tete->DonneCategorie() == 424 && DeCategorieOuAutreLectureMemeCategorie(prep, 15)) return false;
    } else if (motI->EstCategorie(5, false)) {
        if (DeCategorieOuAutreLectureMemeCategorie(prep, 12)) return false;
        if (tete->DonneCategorie() == 420 && DeCategorieOuAutreLectureMemeCategorie(prep, 13)) return false;
    }
    if (motPrep->EstCategorie(6, false) || motPrep->EstCategorie(5, false))
        ChoisitCategorieResultatSelonPreposition(tete, prep);
    PondereSiLexie265(prep);
    // The first test that applies decides and the later ones are not consulted, so their order
    // matters. A preposition of category 6 whose inner introducer lacks trait 1252 is refused,
    // even if that introducer is lexeme 518 and the preposition has trait 1255.
    if (prep->DonneCategorie() == 154) return true;
    if (motPrep->EstCategorie(6, false)) return motI->ATrait(1252);
    if (motPrep->EstLexie(761)) return motI->ATrait(1253);
    if (motPrep->ATrait(1259)) return motI->ATrait(1055);
    if (motI->EstLexie(518)) return motPrep->ATrait(1255);
    return motPrep->EstCategorie(5, false) && motI->EstLexie(145) && AUnSens(tete, 1862);
}

bool Cond230CoordinationIntroduite(SArbre* tete, SArbre* prep)
{
    if (!AvecDeuxNoyaux(tete, prep)) return false;
    Coordonnant* coordination = CommeCoordination(tete);
    if (coordination == nullptr || !prep->DonneNoyau()->EstLexie(lexie::entre)) return false;
    // The first conjunct fixes the kind (the first when it holds); every
    // later one must have it.
    bool (*sorte)(SArbre*) = nullptr;
    // Conjuncts are numbered from 1, and the first null ends the walk.
    for (int n = 1;; ++n) {
        SArbre* conjoint = coordination->DonneNiemeCoordonne(n);
        if (conjoint == nullptr) break;
        if (sorte == nullptr) {
            // Sort A is tried first, so a first conjunct that satisfies both sorts fixes A, and a
            // second one that is only of sort B then refuses the whole coordination.
            if (ConjointDeSorteA(conjoint))
                sorte = &ConjointDeSorteA;
            else if (ConjointDeSorteB(conjoint))
                sorte = &ConjointDeSorteB;
            else
                return false;
        } else if (!sorte(conjoint)) {
            return false;
        }
    }
    // Still null only when the coordination gave no conjunct at all, which is refused.
    return sorte != nullptr;
}

bool Cond231Presentatif(SArbre* tete, SArbre* presentatif)
{
    if (!AvecDeuxNoyaux(tete, presentatif)) return false;
    if (!presentatif->EstEnDebutDePhrase() || !tete->EstEnFinDePhrase()) return false;
    // A head of category 151 must also pass the stricter end test, beyond standing at the end of
    // the sentence.
    if (tete->DonneCategorie() == 151 && !tete->FinitLaPhrase()) return false;
    const Mot* mot = tete->DonneNoyau();
    if (FilsGauche(tete, 290) != nullptr || mot->EstLexie(1020) || EstPronomIndefiniATrait1431_1433_1445(tete))
        return false;
    if (EstNomEnDebutAvecFils138(presentatif)) return false;
    // Acceptance is the normal outcome at this point. Only lexeme 658, or «être» when the word
    // also has a reading of category 173, receives the weight of 25.
    if (!mot->EstLexie(658) && (!mot->EstLexie(lexie::etre) || !mot->ExisteAutreLectureDeCategorie(173))) return true;
    PondereCandidat(25, true);
    return true;
}
