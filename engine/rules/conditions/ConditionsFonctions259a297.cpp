// The conditions of the single-function rules of 259-297: exclusivity
// (259), noun complements (260, 277), adjective modifiers (265, 280, 286,
// 287, 289), the complement chosen by its category (267), comparative
// phrases (275), conformity (278), detached epithets (279), simultaneity
// (288), uniqueness (291), provinces (292), the noun after a proper noun
// (293) and precisions (297).
//
// The operations under their names here: a neutral node is
// SansMarques18F00000, "no children" SArbre::SansFilsSignificatif(false),
// "no right children" SArbre::SansFilsDroit(false), "set apart by commas"
// SArbre::EstDetache, the numeric value SArbre::DonneValeurNombre, "a word
// ending where the node starts" SArbre::ChercheMotPrecedent.

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/PredicatsSurAdmissions.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::SansFilsHorsIgnores;

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

// The dependant's left child 19 is a preposition of category 43.
bool APreposition43EnTete(SArbre* dependant)
{
    SArbre* fils = FilsGauche(dependant, 19);
    // A dependant without left child 19 answers false, so the two conditions of 297 that refuse on
    // this test let it through.
    return fils != nullptr && fils->DonneCategorie() == 43;
}

// Adapts the word test to the callback form that ChercheMotPrecedent takes; the second parameter
// goes unused, which is why the search below passes nullptr for it.
bool SurPreposition5(Mot* mot, void* /*argument*/)
{
    return MotEstPreposition5(mot);
}

// A feminine determiner of trait 1066 itself preceded by a preposition 5.
bool MotDeterminantFemininApresPreposition(const Mot* mot)
{
    // The determiner is tested on the word itself, the preposition on a word before it, so the
    // pattern reads preposition, determiner, then the node whose preceding word is examined. The
    // const_cast is there because the search is called on a non-const word while the predicate
    // receives a const one.
    return MotEstDeterminant1066Feminin(mot) &&
           const_cast<Mot*>(mot)->ChercheMotPrecedent(&SurPreposition5, nullptr) != nullptr;
}

// The lexeme number is a template parameter so that an instance such as MotEstLexieConnue<1112>
// can itself be handed to lectures_noeud::Avant as a predicate. A null word answers false.
template <uint16_t L>
bool MotEstLexieConnue(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(L);
}

}  // namespace

bool Cond259Exclusivite(SArbre* tete, SArbre* dependant)
{
    return EstAdjectifAdmisParNoeud(tete, dependant, true);
}

// Never refuses: the predicate on the dependant only sets the flag of the weighting, and the head
// is not consulted.
bool Cond260ComplementNom500(SArbre* /*tete*/, SArbre* dependant)
{
    PondereCandidat(90, ATrait2013OuNoeud521OuParticipe270(dependant, nullptr));
    return true;
}

// The refusals come first, then the category of the head selects at most one weighting. A head
// that matches none of the listed categories is accepted without any.
bool Cond265ModifieurAdjectif(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie(dependant, 1064) && !EstLexie(dependant, 813)) return false;
    const uint16_t categorie = tete->DonneCategorie();
    // The range is inclusive at both ends: a head of category 89 or 94 is refused here, while 88
    // and 95 go on to the next tests.
    if (categorie == 44 || categorie == 84 || categorie == 87 || (categorie >= 89 && categorie <= 94) ||
        categorie == 478)
        return false;
    if (EstLexie(tete, 1020) || !SansFilsHorsIgnores(dependant)) return false;
    if (!SansMarques18F00000(tete)) return false;
    // Being a cardinal is not enough to refuse the head; it must also have a left child 232 or
    // 259.
    if (NoyauEstCardinalHorsLexie1137NonUn(tete) &&
        (FilsGauche(tete, 232) != nullptr || FilsGauche(tete, 259) != nullptr))
        return false;
    if (EstEnsemble583AvecMotSuivant195(tete)) return false;
    if (categorie == 69) {
        PondereCandidat(50, true);
        return true;
    }
    if (EstCategorie(tete, 124) || categorie == 71 || categorie == 456 || categorie == 494) {
        PondereCandidat(25, true);
        return true;
    }
    // Only heads of category 129 reach the lines below. Trait 377 accepts them at once; failing
    // that, trait 378 accepts them only if they have a right child; with neither trait they are
    // refused.
    if (!EstCategorie(tete, 129)) return true;
    if (ATrait(tete, 377)) return true;
    if (!ATrait(tete, 378)) return false;
    return !tete->SansFilsDroit(false);
}

// True means refusal, the reverse of the conditions around it. A false answer accepts nothing yet:
// Cond267Complement206 still has to choose the category.
bool Cond267Complement206RefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // A marked head, or one that is no present participle (no verb, or
    // another mode than 32), which the category's choice refuses at once;
    // a coordination goes on to the condition.
    if (!SansMarques18F00000(tete)) return true;
    if (Noyau(dependant) == nullptr || Noyau(tete) == nullptr) return true;
    if (tete->PeutEtreCoordination()) return false;
    // The mode is compared as a whole value, not as a bit: 32 passes, but 48, which also contains
    // bit 32, refuses. It is read only once the head is known to be a verb.
    return !tete->EstVerbe() || tete->DonneModes() != 32;
}

bool Cond267Complement206(SArbre* tete, SArbre* dependant)
{
    if (Cond267Complement206RefuseDEmblee(tete, dependant)) return false;
    // The arguments are swapped here: the dependant goes first and the head second, unlike in the
    // early refusal just above.
    return ChoisitCategorieSelonComplement206(dependant, tete, true);
}

bool Cond275LocutionComparative(SArbre* tete, SArbre* /*dependant*/)
{
    if (!EstLexie(tete, 1112)) return false;
    // A head that already has a right child is refused; the dependant plays no part in the
    // decision.
    return tete->SansFilsDroit(false);
}

bool Cond277AutreNeutre(SArbre* /*tete*/, SArbre* dependant)
{
    return SansMarques18F00000(dependant);
}

bool Cond277Participe208(SArbre* /*tete*/, SArbre* dependant)
{
    if (EstLexie(dependant, 1104)) return false;
    // The flag is raised only when the dependant lacks trait 1290 and its head word has none of
    // the five listed traits. The weighting does not decide acceptance: the neutral test on the
    // next line does, even for a dependant just weighted.
    PondereCandidat(85, !ATrait(dependant, 1290) && !NoyauATraitParmi1272_1277_1278_1279_2057(dependant));
    return SansMarques18F00000(dependant);
}

// A dependant that is detached or has the child 277 tested here is accepted without weighting.
// Otherwise only category 368 remains, with weighting 75. So a dependant of category 367 that
// passes the first test still needs the commas or that child, since it fails the comparison with
// 368.
bool Cond278Conformite(SArbre* tete, SArbre* dependant)
{
    if (dependant->DonneCategorie() == 367 && !EstNoeud368OuComplement84(dependant)) return false;
    if (!VerifieVerbeFini(tete, dependant)) return false;
    if (dependant->EstDetache() || AFils277Trait1290(dependant)) return true;
    if (dependant->DonneCategorie() != 368) return false;
    PondereCandidat(75, true);
    return true;
}

bool Cond279EpitheteDetacheeVerbe(SArbre* tete, SArbre* dependant)
{
    if (!VerifieVerbeFini(tete, dependant)) return false;
    if (AFils277Trait1290(dependant) || outils_noeud::AMarque(tete, 0x10)) return false;
    // Missing commas do not refuse the epithet, they only raise the flag of the weighting. Both
    // weightings are placed after the refusals.
    PondereCandidat(80, !dependant->EstDetache());
    PondereSelonSujet270(tete);
    return true;
}

// The word before the dependant decides the category given to the candidate: 524 after the
// determiner tested here, 68 otherwise. The category is set only on the two accepting paths, after
// a coordinated head has been refused.
bool Cond286AdjectifIndefiniNomPropre(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::ATraitSemantique(tete, 1524) || !SansFilsHorsIgnores(tete) ||
        !outils_noeud::Contigus(dependant, tete))
        return false;
    const bool determinant = lectures_noeud::Avant<&MotDeterminant1066SingulierMasculinSans277>(dependant);
    const bool masculinSingulier = dependant->DonneNombre() == 1 && dependant->DonneGenre() == 1;
    // Without the determiner, a dependant that is not masculine singular raises this flag and, if
    // it is neither at the start nor after a comma, the 85 below as well. With the determiner
    // neither flag is raised.
    PondereCandidat(75, !masculinSingulier && !determinant);
    if (tete->EstCoordination()) return false;
    if (determinant) {
        MetsCategorieCandidat(524);
        return true;
    }
    PondereCandidat(85, !EstEnDebutOuPrecedeDeVirgule(dependant));
    MetsCategorieCandidat(68);
    return true;
}

bool Cond287AdjectifIndefiniNom(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie(tete, 690) || !tete->SansFilsDroit(false) || dependant->DonneGenre() != 2) return false;
    // Looks two words back from the dependant: first the feminine determiner, then the preposition
    // before it.
    return lectures_noeud::Avant<&MotDeterminantFemininApresPreposition>(dependant);
}

bool Cond288Simultaneite(SArbre* tete, SArbre* dependant)
{
    PondereCandidat(85, !EstEnDebutOuPrecedeDeVirgule(dependant));
    // A head that already has a left child 216 is refused, so it cannot take a second one through
    // this condition.
    return SansFilsHorsIgnores(dependant) && SansMarques18F00000(tete) && FilsGauche(tete, 216) == nullptr;
}

bool Cond289PronomApresNombre(SArbre* tete, SArbre* dependant)
{
    if (EstEnsemble583AvecMotSuivant195(tete)) return false;
    if (!EstCardinalNonChiffreNonUn(tete) || !SansFilsHorsIgnores(tete)) return false;
    const int64_t valeur = tete->DonneValeurNombre();
    // Both bounds are accepted: 2 and 9 pass, 1 and 10 are refused. The value is read only after
    // the head has passed the cardinal test.
    if (valeur < 2 || valeur > 9) return false;
    // Child 232 is looked for on both sides, because either the number or the pronoun may already
    // have it.
    if (dependant->EstCoordinationDeSorte4() || FilsGauche(dependant, 232) != nullptr ||
        FilsDroit(dependant, fonction::incise) != nullptr || FilsGauche(tete, 232) != nullptr)
        return false;
    return FilsGauche(tete, 259) == nullptr;
}

bool Cond291Unicite(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie348SingulierOu1137OuUnSansFils(tete)) return false;
    // A difference of gender does not refuse the pair. With genders 1 and 2 and no category 71 on
    // either side, the candidate is accepted with the flag of the 85 raised; if only the dependant
    // is of category 71, the flag stays down.
    if (tete->DonneGenre() == dependant->DonneGenre() || EstCategorie(tete, 71)) return true;
    PondereCandidat(85, !EstCategorie(dependant, 71));
    return true;
}

bool Cond292Province(SArbre* tete, SArbre* dependant)
{
    return EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(tete, dependant, true);
}

bool Cond293NomApresNomPropre(SArbre* tete, SArbre* dependant)
{
    return EstLexie1158SansFilsApresNomSansDeterminant(tete, dependant, true);
}

bool Cond297Rencherit225(SArbre* tete, SArbre* /*dependant*/)
{
    SArbre* fils = FilsDroit(tete, 137);
    // No right child 137 means acceptance; one that is present refuses only when its category
    // belongs to class 632.
    if (fils == nullptr) return true;
    return !EstCategorieDeClasse(fils->DonneCategorie(), 632);
}

bool Cond297AdjectifPrecision(SArbre* /*tete*/, SArbre* dependant)
{
    if (APreposition43EnTete(dependant)) return false;
    // A preposition 43 at the head has already refused the dependant; the lack of commas only
    // raises the flag of the weighting.
    PondereCandidat(85, !dependant->EstDetache());
    return true;
}

// ---- Appositions (261). ----

bool Cond261Apposition(SArbre* tete, SArbre* dependant)
{
    // Three stages follow: refusals that a pair passing EstNomAdjectivableFinal is spared,
    // weightings drawn from the traits of both words, and a decision that depends on the commas.
    // Each stage reads the head words, hence the refusal when either is null.
    const Mot* mt = Noyau(tete);
    const Mot* md = Noyau(dependant);
    if (mt == nullptr || md == nullptr) return false;
    const uint16_t categorieTete = tete->DonneCategorie();
    const uint16_t categorieDependant = dependant->DonneCategorie();
    if (!EstNomAdjectivableFinal(tete, dependant)) {
        if (mt->EstLexie(1020)) return false;
        // A dependant of category 384 needs either a right child 225 or a left child 223 of
        // category 43. With child 225 present, the introducer is not looked at.
        if (categorieDependant == 384 && FilsDroit(dependant, 225) == nullptr) {
            SArbre* introducteur = FilsGauche(dependant, 223);
            if (introducteur == nullptr || introducteur->DonneCategorie() != 43) return false;
        }
        // The call comes second in the test, so PondereSiNominal583Ou292 runs only for heads whose
        // category is in class 633; for them a false answer refuses the pair.
        if (EstCategorieDeClasse(categorieTete, 633) && !PondereSiNominal583Ou292(tete, dependant)) return false;
        if (categorieTete == 286 && (md->EstCategorie(51, false) || md->EstCategorie(208, false))) {
            SArbre* introducteur = FilsGauche(tete, 19);
            // The refusal needs all of these together: an introducer of category 175, a determiner
            // with trait 1066, and either a modifier accepted by the participle test or trait 993
            // on the dependant. If one is lacking, the pair goes on.
            if (introducteur != nullptr && introducteur->DonneCategorie() == 175 &&
                ATrait(FilsGauche(tete, fonction::determinant), 1066)) {
                SArbre* modifieur = FilsGauche(dependant, 18);
                if ((modifieur != nullptr && EstModifieur277_234Ou826Participe(modifieur, dependant)) ||
                    md->ATrait(993))
                    return false;
            }
        }
        if (categorieTete == 45 && !tete->EstEnDebutDePhrase()) return false;
    }
    // A head that can be plural skips this weighting. Any other head gets exactly one, 85 when
    // trait 1421 or semantic trait 10000 is present, 75 otherwise.
    if (!PeutEtrePluriel(tete)) {
        const bool sens = mt->ATrait(1421) || mt->ATraitSemantiqueQualifie(10000, 0);
        PondereCandidat(sens ? 85 : 75, true);
    }
    // Semantic trait 1862 on the head cancels the first part of the flag, even when the dependant
    // has 1664. Category 291 raises the flag whatever the traits are.
    PondereCandidat(50, ((md->ATraitSemantiqueQualifie(1664, 0) || md->ATraitSemantiqueQualifie(1862, 0)) &&
                         !mt->ATraitSemantiqueQualifie(1862, 0)) ||
                            categorieDependant == 291);
    if (categorieDependant == 260 && md->EstCategorie(109, false) && !mt->ATraitSemantiqueQualifie(1645, 0))
        PondereCandidat(dependant->EstDetache() ? 85 : 40, true);
    // Without commas, an apposition running from the start to the end of the sentence is accepted
    // at once. Elsewhere category 291 is refused, although it raised the flag of the 50 above, and
    // so is a determiner matched by the plural test. What is left is accepted with an 85.
    // Categories 260 and 384 skip this block.
    if (!dependant->EstDetache() && categorieDependant != 260 && categorieDependant != 384) {
        if (tete->EstEnDebutDePhrase() && dependant->EstEnFinDePhrase()) return true;
        if (EstCategorie255OuDeterminantPluriel(FilsGauche(dependant, fonction::determinant), true)) return false;
        if (categorieDependant == 291) return false;
        PondereCandidat(85, true);
        return true;
    }
    return true;
}

// ---- Noun complements (277), detached epithets (279), adjective
// modifiers (280). ----

bool Cond277Nominal(SArbre* /*tete*/, SArbre* dependant)
{
    if (!SansMarques18F00000(dependant)) return false;
    if (EstLexie(dependant, lexie::unNombre) || EstLexie(dependant, 1020) || FilsGauche(dependant, 290) != nullptr)
        return false;
    // Stricter than the cardinal test of Cond265ModifieurAdjectif: a right child 44 refuses as
    // well.
    if (NoyauEstCardinalHorsLexie1137NonUn(dependant) &&
        (FilsGauche(dependant, 232) != nullptr || FilsGauche(dependant, 259) != nullptr ||
         FilsDroit(dependant, 44) != nullptr))
        return false;
    const uint16_t categorie = dependant->DonneCategorie();
    if (categorie == 456 || categorie == 494 || EstNomPropre68Trait1218(dependant) ||
        EstPronomIndefiniATrait1431_1433_1445(dependant) || EstEnsemble583AvecMotSuivant195(dependant))
        return false;
    // Category 129 is tested first, so a dependant gets at most one of the two weightings. Nothing
    // refuses from here on.
    if (EstCategorie(dependant, 129))
        PondereCandidat(80, true);
    else if (categorie == 69 || categorie == 71 || EstCategorie(dependant, 124))
        PondereCandidat(25, true);
    return true;
}

bool Cond279EpitheteDetacheeNom(SArbre* tete, SArbre* dependant)
{
    if (outils_noeud::Fils(tete, fonction::montant) != nullptr || AFils277Trait1290(dependant)) return false;
    SArbre* complement = FilsDroit(tete, 87);
    if (complement != nullptr && complement->DonneCategorie() == 406) return false;
    // Every head of another lexeme is accepted here without weighting. Lexeme 658 needs the
    // masculine singular determiner before it, and is then weighted with 25.
    if (!EstLexie(tete, 658)) return true;
    if (!lectures_noeud::Avant<&MotEstDeterminant1066MasculinSingulier>(tete)) return false;
    PondereCandidat(25, true);
    return true;
}

// Close to Cond265ModifieurAdjectif but for lexeme 1112, and the category lists differ: heads of
// categories 456 and 494 are refused here, whereas the other condition weights them with 25. A
// change to one list does not carry over to the other.
bool Cond280ModifieurAdjectif(SArbre* tete, SArbre* dependant)
{
    const uint16_t categorie = tete->DonneCategorie();
    if (categorie == 84 || categorie == 87 || (categorie >= 89 && categorie <= 94) || categorie == 478) return false;
    if (!EstLexie(dependant, 1112)) return false;
    if (!dependant->SansFilsDroit(false) || !SansMarques18F00000(tete)) return false;
    if (EstLexie(tete, lexie::unNombre) || EstLexie(tete, 1020)) return false;
    if (NoyauEstCardinalHorsLexie1137NonUn(tete) &&
        (FilsGauche(tete, 232) != nullptr || FilsGauche(tete, 259) != nullptr || FilsDroit(tete, 44) != nullptr))
        return false;
    if (categorie == 494 || categorie == 456) return false;
    if (outils_noeud::Fils(tete, fonction::montant) != nullptr || EstNom45ASemantique1703AvecFils110_197_264(tete) ||
        EstNomPropre68Trait1218(tete) || EstPronomIndefiniATrait1431_1433_1445(tete) ||
        EstEnsemble583AvecMotSuivant195(tete))
        return false;
    if (categorie == 109 && FilsDroit(tete, 195) != nullptr) return false;
    SArbre* complement = FilsDroit(tete, 39);
    // These two flags are independent: a head of category 69 whose right child 39 is of category
    // 514 raises both the 25 and the 50.
    PondereCandidat(25, complement != nullptr && complement->DonneCategorie() == 514);
    PondereCandidat(50, categorie == 69 || categorie == 71 || categorie == 119 || categorie == 124);
    return true;
}

// ---- Precisions (297). ----

bool Cond297Rencherit466(SArbre* tete, SArbre* dependant)
{
    // The right edge is tested first, so a head that satisfies it is refused even if it already
    // has child 138 or 137, which would otherwise accept it on the next line.
    if (tete->BordDroitSatisfait(&EstCategorieArbreDeClasse632)) return false;
    if (FilsGauche(tete, 138) != nullptr || FilsDroit(tete, 137) != nullptr) return true;
    // With neither child on the head, the only way left is a dependant whose left edge has
    // preposition 43 and which directly follows a comma.
    if (dependant->BordGaucheSatisfait(&NoyauEstPreposition43)) return lectures_noeud::Avant<&MotEstVirgule>(dependant);
    return false;
}

bool Cond297VerbePrecision(SArbre* tete, SArbre* dependant)
{
    if (!VerifieVerbeFini(tete, dependant)) return false;
    if (APreposition43EnTete(dependant)) return false;
    // The same edge test that refuses in Cond297Rencherit466 only raises a flag here.
    PondereCandidat(75, tete->BordDroitSatisfait(&EstCategorieArbreDeClasse632));
    SArbre* a = outils_noeud::Fils(tete, fonction::attributDuSujet);
    // Child 46 is a fallback for a missing subject attribute. An attribute that is present but of
    // an unsuitable category refuses on its own, without child 46 being tried.
    if (a == nullptr) a = outils_noeud::Fils(tete, 46);
    if (a == nullptr) return false;
    // Category 286 is admitted only when the dependant has a determiner; categories of class 632
    // need none.
    if (!EstCategorieDeClasse(a->DonneCategorie(), 632) && !(a->DonneCategorie() == 286 && dependant->ADeterminant()))
        return false;
    PondereCandidat(85, !dependant->EstDetache());
    return true;
}

// ---- Time complements (268) and attributes (276). ----

bool Cond268RelatifTemps(SArbre* tete, SArbre* dependant)
{
    if (dependant->DonneCategorie() == 126 && lectures_noeud::Avant<&MotEstLexieConnue<1112>>(dependant)) return false;
    // Tests one bit of the mask: 0x41 raises the flag, 0x20 does not. The mask is obtained without
    // naming the pair, so it depends on state held outside this call.
    PondereCandidat(85, (notation_conditions::CooccurrencesPaire() & 0x40) != 0);
    if (tete->DonneModes() == 16) return false;
    return ConditionCoocPronomRelatif(tete, dependant);
}

bool Cond276AttributRefuseDEmblee(SArbre* verbe, SArbre* adjectif)
{
    // An adjective of another lexeme than 1115; the children the condition
    // looks up before that test are read in place of a verb that is no
    // coordination.
    return verbe != nullptr && !verbe->PeutEtreCoordination() && !EstLexie(adjectif, 1115);
}

bool Cond276Attribut(SArbre* verbe, SArbre* adjectif)
{
    if (Cond276AttributRefuseDEmblee(verbe, adjectif)) return false;
    SArbre* objet = outils_noeud::Fils(verbe, fonction::objetDirect);
    SArbre* sujet = outils_noeud::Fils(verbe, fonction::sujet);
    // Still needed after the early refusal, which lets a coordination through whatever the lexeme
    // of the adjective.
    if (!EstLexie(adjectif, 1115)) return false;
    if (verbe->ASorteCoocs(512)) return false;
    if (!ATrait(verbe, 2681)) return false;
    // With a direct object, the antecedent test can refuse the attribute; without one, only a verb
    // of category 208 goes on to the final check.
    if (objet != nullptr) {
        if (EstNoyauAdmettantAntecedent(verbe, adjectif, objet, sujet)) return false;
    } else if (verbe->DonneCategorie() != 208) {
        return false;
    }
    return VerifieVerbeFini(verbe, adjectif);
}

// ---- Real subjects (273). ----

bool Cond273SujetReelRefuseDEmblee(SArbre* verbe, SArbre* /*sujet*/)
{
    // Without the installed test of a verb taking a real subject, every
    // verb is refused it.
    return verbe == nullptr || !EstVerbeAdmetSujetReelInstalle();
}

// Beyond answering, this condition tries to add marks to the verb, so the order counts: every test
// that only reads comes before the first mark.
bool Cond273SujetReel(SArbre* verbe, SArbre* sujet)
{
    if (Cond273SujetReelRefuseDEmblee(verbe, sujet)) return false;
    if (!VerbeAdmetSujetReel(verbe) || !EstVerbeTroisiemeSingulierSujetLexie200(verbe)) return false;
    SArbre* c = FilsGauche(verbe, 263);
    // The direct object is looked up only when left child 263 is missing; with neither, the
    // subject is refused.
    if (c == nullptr) c = FilsGauche(verbe, fonction::objetDirect);
    if (c == nullptr) return false;
    // AjouteMarqueSiCompatible stands last in the chain so that mark 16 is attempted only once the
    // category, the person and the determiner have passed. The secondary marks come after it, and
    // their failure also makes the condition false.
    if (c->DonneCategorie() != 108 || c->DonnePersonnes() != 4 || !DeterminantTrait1064Ou1080OuNombre(sujet) ||
        !AjouteMarqueSiCompatible(16, verbe))
        return false;
    return AjouteMarquesSecondaires(0x200000, verbe);
}

// ---- The adverb after a noun (290). ----

namespace {

bool MotEstLexie110Ou189Ou1027(const Mot* mot)
{
    // The null test lets the caller pass the result of a word search directly, even when nothing
    // was found.
    return mot != nullptr && (mot->EstLexie(lexie::avoir) || mot->EstLexie(lexie::faire) || mot->EstLexie(1027));
}

bool SurLexie110Ou189Ou1027(Mot* mot, void* /*argument*/)
{
    return MotEstLexie110Ou189Ou1027(mot);
}

}  // namespace

bool Cond290AdverbeApresNom(SArbre* tete, SArbre* adverbe)
{
    const Mot* mt = Noyau(tete);
    const Mot* ma = Noyau(adverbe);
    if (mt == nullptr || ma == nullptr) return false;
    if (mt->EstLexie(658) || mt->ExisteLectureDeLexie(lexie::bien) ||
        outils_noeud::Fils(tete, fonction::montant) != nullptr || EstNom45ATrait1703Ou2084AvecFilsGauche197(tete))
        return false;
    if (ma->EstLexie(lexie::siAdverbe) && mt->ExisteLectureDeLexie(907)) return false;
    if (!ma->ATrait(1058)) return false;
    // Only a noun whose word can also be read as category 51, category 208 or an adverb is
    // weighted; an unambiguous one goes straight to the final test.
    if (mt->ExisteAutreLectureDeCategorie(51) || mt->ExisteAutreLectureDeCategorie(208) ||
        notation_conditions::AutreLecture<&MotEstAdverbeHorsTraits1223a1227>(tete)) {
        Mot* w = adverbe->ChercheMotPrecedent(&RappelTout, nullptr);
        // The 85 branch is taken when one of the three lexemes precedes the adverb, or when a word
        // of category 35, 36 or 21 stands between them. If no word is found, both parts are false
        // and the 60 applies.
        const bool pondere85 =
            MotEstLexie110Ou189Ou1027(w) ||
            (w != nullptr && (w->EstCategorie(35, false) || w->EstCategorie(36, false) || w->EstCategorie(21, false)) &&
             w->ChercheMotPrecedent(&SurLexie110Ou189Ou1027, nullptr) != nullptr);
        if (pondere85)
            PondereCandidat(85, !mt->ExisteLectureDeLexie(798));
        else
            PondereCandidat(60, true);
    }
    // Acceptance is settled here, after the weightings: the noun must have no children outside the
    // ignored ones, and the adverb must touch it.
    return SansFilsHorsIgnores(tete) && outils_noeud::Contigus(adverbe, tete);
}

// ---- Time complements of participles and adjectives (268). ----

namespace {

// The quantity-group analysis without its out flags.
bool EstGroupeDeQuantiteSansSorties(SArbre* noeud, bool etendu, bool option)
{
    // The analysis needs somewhere to write its flags; they are dropped on return because the two
    // callers below use only its answer.
    bool sorties[5];
    return AnalyseGroupeDeQuantite(noeud, etendu, option, sorties);
}

}  // namespace

bool Cond268ParticipeTemps(SArbre* tete, SArbre* dependant)
{
    // Tested before category 386, so that a dependant of that category can still be refused here.
    // Once past this line it is accepted without the quantity analysis.
    if (EstLexie696NumeralOuSemantique1664(dependant, tete, false)) return false;
    if (dependant->DonneCategorie() == 386) return true;
    // How the participle stands with its dependant sets the extended mode of the analysis, which
    // the adjective condition below always requests.
    return EstGroupeDeQuantiteSansSorties(dependant, EstParticipeSeulOuPrecede(tete, dependant), true);
}

bool Cond268AdjectifTemps(SArbre* tete, SArbre* dependant)
{
    if (!EstGroupeDeQuantiteSansSorties(dependant, true, true)) return false;
    if (EstLexie696NumeralOuSemantique1664(dependant, tete, true) || !SansMarques18F00000(dependant)) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    if (categorie == 69 || categorie == 45) return false;
    if (EstDateOuSemantique1711Ou1664(dependant)) return false;
    const Mot* md = Noyau(dependant);
    const Mot* mt = Noyau(tete);
    if (md == nullptr || mt == nullptr) return false;
    // Semantic trait 1664 alone does not refuse: the dependant must also have no children outside
    // the ignored ones, or the head must be lexeme 1046.
    if (md->ATraitSemantiqueQualifie(1664, 0) && (SansFilsHorsIgnores(dependant) || mt->EstLexie(1046))) return false;
    if (NoyauParmiLexies536a718(tete)) return false;
    if (md->EstLexie(lexie::heure) && mt->ATrait(2033)) return false;
    // A single right child under one of these functions is enough to refuse the dependant.
    for (uint16_t fonction : {85, 87, 91, 38, 41, 248})
        if (FilsDroit(dependant, fonction) != nullptr) return false;
    if (tete->DonneCategorie() == 208 && mt->ANiveau1A4()) return false;
    // No refusal remains from here on. The last tests only spare the candidate the 85: a head
    // outside category 51, a modified lexeme 863, or trait 975 with «fois» and a determiner that
    // passes the singular test.
    if (!mt->EstCategorie(51, false)) return true;
    if (EstLexie863Modifie(tete)) return true;
    if (mt->ATrait(975) && md->EstLexie(lexie::fois) &&
        EstCardinalOuTrait1064Singulier(FilsGauche(dependant, fonction::determinant)))
        return true;
    PondereCandidat(85, true);
    return true;
}
