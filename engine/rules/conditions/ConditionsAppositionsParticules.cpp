// The conditions of functions 191 to 222: appositions of names, years and
// titles, the parts of an address, coordinated modifiers, interpolations
// between brackets, parentheses and dashes, present-participle complements,
// negations of nouns, comparative and correlative constructions, emotive
// punctuation, sentence ends and the elements placed before a word.
//
// The operations under their names here: "has no children" and "has no
// right children" SArbre::SansFilsSignificatif and SArbre::SansFilsDroit
// (false: pauses count), "neutral" SansMarques18F00000, Mot::EstMarque303
// Mot::EstOuvrant, Mot::CommenceParMajuscule Mot::FormeCommenceParMajuscule,
// Mot::CommenceParMinusculeAdmise Mot::CommenceParMinusculeEnTete,
// Mot::LexieContientTiret Mot::FormeLexieContientTrait,
// Mot::ATrait337_338_339Ou345 Mot::ATrait337A339Ou345, "another reading of
// category c" Mot::ExisteAutreLectureDeCategorie, "another reading that is
// lexeme n" Mot::ExisteLectureDeLexie, SArbre::AIndicateur156 to 158
// SArbre::AIndicateur34 to 36, SArbre::DonneTempsRelatif SArbre::DonneTemps,
// NoyauPasseTest364 SArbre::AMajusculeSignificative, the coordination of
// type 16 SArbre::EstCoordinationDeSorte16, the saved
// candidate state SauveCandidat and RestaureCandidat.
//
// The street-name rules read their switch from the sentence's settings
// (_Reglages::reglesNomsDeVoies).

#include <cstdint>
#include <cstring>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/ConditionsFonctions162a188.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

using notation_conditions::SansFilsHorsIgnores;

namespace {

using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

// Conditions 191 to 194, 206, 208, 215 and 216 ask this of the head or of the dependant. Any
// change to the marks it rejects therefore moves the refusals of all of them at once.
bool Neutre(SArbre* n)
{
    return SansMarques18F00000(n);
}

// Only left children are searched. The result may be null, so a caller that reads a trait, number
// or gender of the determiner tests it first.
SArbre* Determinant(SArbre* n)
{
    return n->DonneFilsGaucheDeFonction(fonction::determinant);
}

// The setting is read again at each call, so nothing is kept between two sentences. When it is
// zero, Cond198NomGeneriqueVoie refuses every pair and Cond194NomPropreAppose skips its refusal of
// generic street nouns.
bool NomsDeVoiesActifs()
{
    return DonneReglagesPredicats().reglesNomsDeVoies != 0;
}

// The category chosen for a plain sign, and for an opening sign matched
// by its closing one, by the sign's word category; 0 for no change.
uint16_t CategorieSigneSimple(uint16_t categorie)
{
    // The keys are categories of the sign, the results categories for the candidate: a sign of
    // category 178 gives 265. A sign outside the four keys gives 0, which ChoisitCategorieSigne
    // takes as leaving the candidate's category alone.
    switch (categorie) {
        case 179: return 268;
        case 178: return 265;
        case 177: return 267;
        case 189: return 266;
        default: return 0;
    }
}
uint16_t CategorieSigneOuvrant(uint16_t categorie)
{
    // The keys are those of CategorieSigneSimple but the results differ: 177 gives 540 here and
    // 267 there. Cond203SigneOuvrantAssorti uses this table, once it has seen the closing sign
    // after the head.
    switch (categorie) {
        case 177: return 540;
        case 178: return 538;
        case 179: return 543;
        case 189: return 539;
        default: return 0;
    }
}
void ChoisitCategorieSigne(uint16_t categorie)
{
    // Zero means that the tables have no entry. Without this test an unlisted sign would set the
    // candidate's category to 0.
    if (categorie != 0) MetsCategorieCandidat(categorie);
}

// ---- Word tests. ----

bool MotEstAdjectifTrait998(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(51) && mot->ATrait(998);
}

// An auxiliary as the text writes it (no distance): «est» after a colour
// epithet is the clause's verb, not the noun of a shade («Une robe bleue
// est en vitrine.»).
bool MotEstAuxiliaireEcrit(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(206) && mot->DonneEcart() == 0;
}

bool MotEstNomAvantCouleur(const Mot* mot)
{
    // Cond192AdjectifNom applies this to the word before the head, together with
    // MotEstAuxiliaireEcrit on the dependant. Neither test refuses without the other.
    return mot != nullptr && mot->EstCategorie(45);
}

bool MotEstNomGeneriqueSansTrait1181(const Mot* mot)
{
    return mot != nullptr && mot->ATrait337A339Ou345() && MotEstNom1183Ou1184(mot) && mot->ATrait(1181);
}

bool MotEstNomHorsTraitsPlats(const Mot* mot)
{
    // The null test stands outside the negation, so a missing word answers false and is not
    // counted as a noun outside the flat traits.
    return mot != nullptr && !MotEstNom45HorsTraits1223a1227EtLexie926(mot);
}

bool MotEstParentheseFermante178(const Mot* mot)
{
    // An opening and a closing sign can share the same category, so the category alone does not
    // tell the side. EstOuvrant decides it, here and in the two tests that follow.
    return mot != nullptr && mot->EstCategorie(178) && !mot->EstOuvrant();
}
bool MotEstCrochetFermant(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(177) && !mot->EstOuvrant();
}
bool MotEstSigneFermant189(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(189) && !mot->EstOuvrant();
}

// ---- Node tests. ----

// A comparative adverb (category 35 of trait 992, or 36 or 37) without
// trait 1047.
bool EstAdverbeComparatifSans1047(SArbre* n)
{
    const uint16_t c = n->DonneCategorie();
    if (!((c == 35 && ATrait(n, 992)) || c == 36 || c == 37)) return false;
    return !ATrait(n, 1047);
}

// Unless the dependant is a coordination of type 16, its mark 0x80 is not
// inherited.
void PondereCoordination16(SArbre* dependant)
{
    if (!dependant->EstCoordinationDeSorte16()) AjouteMarquesNonHeritees(0x80);
}

bool ParticipePresentComplementAdmis(SArbre* tete, SArbre* dependant)
{
    // Plain refusals come first. The first weighing must then accept before the second one runs,
    // and the answer of the second is the result.
    if (!EstParticipePresentPlausible(dependant, false) || EstLexie(tete, 1020)) return false;
    if (PondereComplementAdjectif206(tete, dependant)) return PondereSelonComplements248_206_87(tete, dependant);
    return false;
}

bool ComparatifCorrelatifAdmis(SArbre* tete, SArbre* dependant, bool classe633)
{
    // All refusals are grouped before the first mark is written, so a refused pair gets no mark or
    // category from the body of this function. A new refusal belongs above the call that adds mark
    // 0x20000.
    if (!Neutre(tete) || AMarque(tete, 0x10000)) return false;
    for (uint16_t lexie : {813, 226, 532, 639})
        if (EstLexie(tete, lexie)) return false;
    const uint16_t categorie = tete->DonneCategorie();
    // 324 is also a category that the end of this function can choose, so a head that already has
    // it does not take this construction again. One listed trait, a left child 259, or an incident
    // element on the dependant's right is enough to refuse.
    if (categorie == 324 || ATrait(tete, 1417) || ATrait(tete, 2151) || ATrait(tete, 996) ||
        tete->DonneFilsGaucheDeFonction(259) != nullptr ||
        dependant->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr)
        return false;
    if (EstCategorie(tete, 45) && (AutreLecture<&MotEstLexie468>(tete) || AutreLecture<&MotEstLexie189>(tete)))
        return false;
    // A head of category 21 passes by one route, with every part required: the childless lexeme
    // 752 as head word, and a dependant of category 36 with trait 1056 or 1033.
    if (categorie == 21 && !(NoyauEstLexie752SansFils(tete) && EstCategorie(dependant, 36) &&
                             (ATrait(dependant, 1056) || ATrait(dependant, 1033))))
        return false;
    // The modes are compared for equality, not tested as a bit. A head whose modes are 16 passes,
    // while one that also holds 32, so 48 in all, is refused.
    if (categorie == 151 && tete->DonneModes() != 16) return false;
    if (EstLexie185SubjonctifSujetLexie118(tete, true) || EstNoeud469AvecFils96Et131(tete)) return false;
    // From here on the answer is true; what remains is to write the marks and to choose the
    // category.
    AjouteMarquesNonHeritees(0x20000);
    PondereCoordination16(dependant);
    // With classe633 true, a head of that class leaves before the choice below and the candidate's
    // category is not changed here. With false, the same head goes through the choice like the
    // others.
    if (EstCategorieDeClasse(categorie, 633) && classe633) return true;
    // The order of the tests sets the priority: 205 gives 325 before class 632 is looked at, that
    // class gives 324, and whatever remains gives 327.
    if (categorie == 205)
        MetsCategorieCandidat(325);
    else if (EstCategorieDeClasse(categorie, 632))
        MetsCategorieCandidat(324);
    else
        MetsCategorieCandidat(327);
    return true;
}

}  // namespace

// ---- Appositions, years and titles (191 to 196). ----

bool Cond191AdverbeNom(SArbre* tete, SArbre* dependant)
{
    // The two nodes must touch, head first: a word between them refuses the pair. The dependant
    // must also stand without children of its own, apart from those that SansFilsHorsIgnores
    // passes over.
    return Neutre(dependant) && ATrait(dependant, 1107) && SansFilsHorsIgnores(dependant) &&
           tete->EstImmediatementAvant(dependant) && ATrait(tete, 1012);
}

bool Cond192AdjectifNom(SArbre* tete, SArbre* dependant)
{
    // The head is tested by a semantic trait and the dependant by a sense, through two different
    // calls that are not interchangeable.
    if (!ATraitSemantique(tete, 1547) || !notation_conditions::AUnSens(dependant, 1511)) return false;
    // The last pair of tests refuses only when both hold. In «Une robe bleue est en vitrine», with
    // «bleue» as head and «est» as dependant, the dependant can be read as a written auxiliary and
    // «robe» stands before the head, so the apposition is dropped.
    if (EstLexie(dependant, 658) || ATrait(dependant, 1178) || ATrait(tete, 1119) ||
        ATraitSemantique(dependant, 1717) || dependant->DonneFilsGaucheDeFonction(290) != nullptr ||
        tete->DonneFilsDroitDeFonction(23) != nullptr || AutreLecture<&MotEstAdjectifSemantique1547Simple>(dependant) ||
        AutreLecture<&MotEstAdjectifTrait998>(dependant) || !tete->SansFilsDroit(false) || !Neutre(dependant) ||
        (AutreLecture<&MotEstAuxiliaireEcrit>(dependant) && MotAvant<&MotEstNomAvantCouleur>(tete)))
        return false;
    // Without a right child 137 the pair is accepted. With one, trait 998 refuses, whether the
    // child itself has it or another reading of its word is an adjective of category 51 with that
    // trait.
    SArbre* epithete = dependant->DonneFilsDroitDeFonction(137);
    if (epithete == nullptr) return true;
    if (!ATrait(epithete, 998)) return !AutreLecture<&MotEstAdjectifTrait998>(epithete);
    return false;
}

bool Cond193NomPropreSemantique1783(SArbre* tete, SArbre* dependant)
{
    // With false, pauses count as children, so a head that already holds a pause on its right is
    // refused.
    return Neutre(dependant) && ATraitSemantique(tete, 1783) && tete->SansFilsDroit(false);
}

bool Cond193NomCategorieResultat(SArbre* tete, SArbre* /*dependant*/)
{
    if (!tete->SansFilsDroit(false)) return false;
    // This path chooses the fixed category 511 and accepts at once. The other path copies the
    // category of the head and needs trait 1206.
    if (NoyauATrait1177Et1127Ou1247(tete)) {
        MetsCategorieCandidat(511);
        return true;
    }
    // The category is written before trait 1206 is tested, so it is set even when the answer is
    // false. Code that goes on with the same candidate after a refusal must not expect the earlier
    // category.
    MetsCategorieCandidat(tete->DonneCategorie());
    return ATrait(tete, 1206);
}

bool Cond193NomNomPropre(SArbre* tete, SArbre* dependant)
{
    // An interpolated clause on the right of either node is enough to refuse. The head must be
    // bare, while the dependant may keep its other children.
    if (!SansFilsHorsIgnores(tete) || tete->DonneFilsDroitDeFonction(fonction::incise) != nullptr ||
        dependant->DonneFilsDroitDeFonction(fonction::incise) != nullptr || !Neutre(dependant) ||
        EstNomPropre68Trait1218(dependant))
        return false;
    if (ATrait(tete, 1185) || EstLexie(tete, 1087)) return true;
    return EstLexie(tete, 1086);
}

bool Cond194NomPropreAppose(SArbre* tete, SArbre* dependant)
{
    // Both head words are needed throughout, since the tests below read them directly and not
    // through their nodes.
    const Mot* mt = Noyau(tete);
    const Mot* md = Noyau(dependant);
    if (mt == nullptr || md == nullptr) return false;
    // A dependant of category 511 is judged by its determiner alone: it must be the sole kind of
    // child, have trait 1066 and number 1, and both it and the group must have a significant
    // capital. It skips the refusals of the other branch but not those placed after it.
    if (dependant->DonneCategorie() == 511) {
        SArbre* det = Determinant(dependant);
        if (!dependant->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant) || det == nullptr ||
            !NoyauATrait1066EtNombre(det, 1) || !det->AMajusculeSignificative(false) ||
            !dependant->AMajusculeSignificative(false))
            return false;
    } else {
        // The list bounds what the dependant may contain; a child of another function refuses. The
        // three branches below then examine one case each, in a fixed order: child 36, incident
        // element, neither.
        if (!dependant->FonctionsFilsParmi(nullptr, nullptr, false, 36, 85, 137, 41, fonction::elementIncident))
            return false;
        SArbre* c36 = dependant->DonneFilsDeFonction(36);
        SArbre* c134 = dependant->DonneFilsDroitDeFonction(fonction::elementIncident);
        // A child 36 is looked at first, so when an incident element is present too, that element
        // is not examined. Both of these branches also skip the weighings and lexical refusals of
        // the last one.
        if (c36 != nullptr) {
            if (!NoyauEstLexie230_688_689_941(c36) && !ATrait(c36, 1417) && !ATrait(c36, 2151)) return false;
        } else if (c134 != nullptr) {
            if (c134->DonneCategorie() != 350) return false;
        } else {
            // The weighings in this branch add to one another: a coordinated dependant with a
            // neutral right child 85 is weighed at 85 here and again at 80 below.
            if (dependant->EstCoordination()) {
                if (dependant->DonneFilsDroitDeFonction(194) != nullptr) return false;
                PondereCandidat(85, true);
            }
            if (SArbre* c85 = dependant->DonneFilsDroitDeFonction(85)) {
                if (!Neutre(c85)) return false;
                PondereCandidat(80, true);
            }
            // Both traits are needed to refuse; a word with only one of them goes on.
            if (md->ATrait(1218) && md->ATrait(990)) return false;
            if (tete->DonneCategorie() == 84 && mt->FormeLexieContientTrait() && md->ATrait(1183)) return false;
            SArbre* c137 = dependant->DonneFilsDroitDeFonction(137);
            if (c137 != nullptr && !ATrait(c137, 1417)) return false;
            if (!Neutre(dependant) || md->ATrait(996)) return false;
            // The indicator alone does not refuse: the word must also have another reading of
            // category 45.
            if (dependant->AIndicateur35() && md->ExisteAutreLectureDeCategorie(45)) return false;
            if (NomsDeVoiesActifs() && AutreLecture<&MotEstNomGeneriqueSansTrait1181>(dependant)) return false;
        }
    }
    // From here the tests apply to all three shapes of the dependant, the group of category 511
    // included.
    if (mt->ATrait(1210)) return false;
    // This block concerns a head with indicator 34 before a dependant without mark 315. A head
    // without a significant capital is refused if it has another reading of category 1, and
    // otherwise weighed at 75; trait 1183 then refuses with or without the capital.
    if (tete->AIndicateur34() && !md->EstMarque315()) {
        if (!tete->AMajusculeSignificative(false)) {
            if (mt->ExisteAutreLectureDeCategorie(1)) return false;
            PondereCandidat(75, true);
        }
        if (mt->ATrait(1183)) return false;
        if (!md->ATrait(1003) && (dependant->AIndicateur35() || dependant->AIndicateur36())) return false;
    }
    // A right child 137 weighs 50 and hides the other test, so a head with children 137 and 194 is
    // weighed once, at 50. Without 137, right children limited to functions 194 and 41 cost
    // nothing, and others weigh 70.
    if (!tete->SansFilsDroit(false)) {
        if (SArbre* c137 = tete->DonneFilsDroitDeFonction(137)) {
            if (ATrait(c137, 996)) return false;
            PondereCandidat(50, true);
        } else if (!tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 194, 41)) {
            PondereCandidat(70, true);
        }
    }
    // A head that already has a right child of function 39 takes no further apposition here.
    if (tete->DonneFilsDroitDeFonction(39) != nullptr) return false;
    if ((mt->EstLexie(1046) || mt->EstLexie(1047)) && md->EstMarque315()) return false;
    // The inner test depends on the outer one: a coordination refuses here only when the head has
    // a right child 194, whether that child or the head itself is the coordination.
    if (SArbre* c194 = tete->DonneFilsDroitDeFonction(194))
        if (c194->EstCoordination() || tete->EstCoordination()) return false;
    if (mt->ATraitSemantique(1783) && dependant->EstCoordination()) return false;
    return !EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(tete, dependant, false);
}

bool Cond195GroupeApresPronom(SArbre* tete, SArbre* dependant)
{
    const Mot* mt = Noyau(tete);
    // The refusals that need no determiner come first. The determiner is then required, with trait
    // 1066, because its number and gender are compared with those of the pronoun.
    if (mt == nullptr || TraitDeGroupeApresPronom(dependant) || mt->ATrait(1446)) return false;
    SArbre* det = Determinant(dependant);
    if (det == nullptr || !notation_conditions::AUnSens(dependant, 1645) || !ATrait(det, 1066)) return false;
    const uint16_t a = tete->DonneNombre();
    const uint16_t c = tete->DonneGenre();
    const uint16_t b = det->DonneNombre();
    const uint16_t d = det->DonneGenre();
    // Number is compared for equality, so a determiner whose number is neither exactly 1 nor
    // exactly 2, such as 3 for both, is refused. With 1, the head must not be the stressed «nous»,
    // nor lexeme 217 of gender 1 and number 2. With 2, the head must have number 2, or be lexeme
    // 217 of gender 2.
    if (b == 1) {
        if (mt->EstLexie(lexie::nousTonique) || (mt->EstLexie(217) && c == 1 && a == 2)) return false;
    } else {
        if (b != 2) return false;
        if (a != 2 && !(mt->EstLexie(217) && c == 2)) return false;
    }
    // Genders are bit sets and must share a bit only when the head is lexeme 217. Head 3 and
    // determiner 2 share 2 and pass; head 1 and determiner 2 share nothing, which refuses lexeme
    // 217 and lets the other pronouns through.
    return (c & d) != 0 || !mt->EstLexie(217);
}

bool Cond196PronomIndefiniApresPronom(SArbre* tete, SArbre* dependant)
{
    const Mot* mt = Noyau(tete);
    if (mt == nullptr) return false;
    if (dependant->DonneFilsGaucheDeFonction(232) != nullptr || !tete->SansFilsDroit(false) || mt->EstMarque315())
        return false;
    // These two pronouns are accepted without regard to number or gender. Lexeme 217 needs number
    // 2 or gender 2, so with number 1 and gender 1 it is refused.
    if (mt->EstLexie(lexie::nousTonique) || mt->EstLexie(lexie::vousTonique)) return true;
    return mt->EstLexie(217) && (tete->DonneNombre() == 2 || tete->DonneGenre() == 2);
}

// ---- Parts of an address (198, 199, 210, 217). ----

bool Cond198NomGeneriqueVoie(SArbre* tete, SArbre* dependant)
{
    // The switch is tested before any word is read: without the street-name rules this function
    // yields nothing.
    if (!NomsDeVoiesActifs()) return false;
    const Mot* md = Noyau(dependant);
    // The generic noun must stand alone, while the head may already have right children, provided
    // that their function is 194.
    return md != nullptr && md->ATrait(1183) && SansFilsHorsIgnores(dependant) && md->ATrait337A339Ou345() &&
           !md->ATrait(1125) && tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 194);
}

bool Cond199PrecisionAdresse(SArbre* tete, SArbre* dependant)
{
    // These refusals hold for both ways of accepting below. Mark 0x200000 is required on the
    // dependant in either case.
    if (dependant->DonneFilsDroitDeFonction(122) != nullptr || dependant->DonneFilsGaucheDeFonction(290) != nullptr ||
        !AMarque(dependant, 0x200000))
        return false;
    // The dependant counts as precise when it has a right child 36 or 193. The first way asks this
    // of the dependant, the second asks the same of the head.
    const bool precise =
        dependant->DonneFilsDroitDeFonction(36) != nullptr || dependant->DonneFilsDroitDeFonction(193) != nullptr;
    if (EstLexie474_482_492_567_493_481AvecNombre41(tete) && (EstLexie(dependant, 1087) || EstLexie(dependant, 1086)) &&
        precise)
        return true;
    // The second way is for a pair that fills the sentence from its start: the head begins at
    // position 0 with nothing on its left, and the dependant must end the sentence. It is weighed
    // at 85, while the first way has no weight.
    if (!ATrait(tete, 1185) || tete->DonneDebut() != 0 || !tete->SansFilsGauche(false)) return false;
    if (tete->DonneFilsDroitDeFonction(36) == nullptr && tete->DonneFilsDroitDeFonction(193) == nullptr) return false;
    if (!dependant->EstEnFinDePhrase()) return false;
    PondereCandidat(85, true);
    return true;
}

bool Cond210PaysSemantique1811(SArbre* /*tete*/, SArbre* dependant)
{
    return ATraitSemantique(dependant, 1811);
}

bool Cond217DirectionVoie(SArbre* tete, SArbre* dependant)
{
    // The number on the head side is checked with its own complements, whereas the dependant must
    // have none.
    return EstNumeroAvecComplementsAdmis(tete) && ATrait(dependant, 996) && SansFilsHorsIgnores(dependant);
}

// ---- Coordinated modifiers (200, 201). ----

bool Cond200AdverbeCoordonne(SArbre* tete, SArbre* /*dependant*/)
{
    // «non» and «pas» give category 314. A «pas» caught by the excluded pattern is not given it
    // and goes on to the test of lexeme 990, whose category is 315.
    if (EstLexie(tete, lexie::non) || (EstLexie(tete, lexie::pas) && !NoyauEstLexie269AvecFilsGauche23Lexie874(tete))) {
        MetsCategorieCandidat(314);
        return true;
    }
    if (!EstLexie(tete, 990)) return false;
    MetsCategorieCandidat(315);
    return true;
}

bool Cond200DeterminantCoordonne(SArbre* tete, SArbre* /*dependant*/)
{
    return EstDeterminantNumeral(tete);
}

bool Cond201Complement315(SArbre* tete, SArbre* /*dependant*/)
{
    // The test concerns a noun introduced by «sans». A bare noun, as in «sans pain», is accepted;
    // with a determiner, the determiner must have trait 1064 and number 1.
    SArbre* introducteur = tete->DonneIntroducteur();
    if (introducteur == nullptr || !EstLexie(introducteur, lexie::sans) || !EstCategorie(tete, 45)) return false;
    SArbre* det = Determinant(tete);
    if (det == nullptr) return true;
    return EstDeterminantATrait1064EtNombre(det, 1);
}

bool Cond201GroupeNominal315(SArbre* tete, SArbre* /*dependant*/)
{
    SArbre* det = Determinant(tete);
    // Three independent ways to accept: a trait or lexeme of the determiner, a left child 234, or
    // the cardinal below. The determiner's trait and lexeme are read only once it is known to
    // exist.
    if (det != nullptr && (ATrait(det, 1418) || EstLexie(det, 510))) return true;
    if (tete->DonneFilsGaucheDeFonction(234) != nullptr) return true;
    // The determiner is a cardinal not in digits.
    return EstCardinalNonChiffreSans1137(det);
}

bool Cond201Pronom315(SArbre* tete, SArbre* /*dependant*/)
{
    // The requirement of trait 1418 bears on category 129 alone; a head of another category passes
    // unconditionally.
    if (tete->DonneCategorie() != 129) return true;
    return ATrait(tete, 1418);
}

bool Cond201Adverbe315(SArbre* tete, SArbre* /*dependant*/)
{
    return ATrait(tete, 1006);
}

// ---- Brackets, parentheses and dashes (202, 203). ----

bool Cond202CrochetOuvrant(SArbre* /*tete*/, SArbre* dependant)
{
    const Mot* md = Noyau(dependant);
    // An opening sign is refused here. The word right after the sign must then be a verb or an
    // auxiliary.
    if (md == nullptr || md->EstOuvrant()) return false;
    return MotApres<&MotEstVerbeOuAuxiliaire>(dependant);
}

bool Cond202Intercale(SArbre* tete, SArbre* dependant)
{
    const Mot* md = Noyau(dependant);
    if (md == nullptr || md->EstOuvrant() || tete->DonneDebut() != 0) return false;
    // One combination refuses: a left child 203 without a right child 202. A head that has both,
    // neither, or only the right one goes on.
    if (tete->DonneFilsGaucheDeFonction(203) != nullptr && tete->DonneFilsDroitDeFonction(202) == nullptr) return false;
    ChoisitCategorieSigne(CategorieSigneSimple(md->DonneCategorie()));
    return true;
}

bool Cond203SigneFermantFinal(SArbre* tete, SArbre* dependant)
{
    ChoisitCategorieSigne(CategorieSigneSimple(dependant->DonneCategorie()));
    const Mot* md = Noyau(dependant);
    // The sign is an opening one and the head must reach the end of the sentence, so nothing is
    // left after it to close the pair.
    if (md == nullptr || !md->EstOuvrant() || !tete->FinitLaPhrase()) return false;
    if (tete->DonneFilsDroitDeFonction(202) == nullptr) return true;
    // The head already has a sign of function 202 on its right, so a sign of function 203 must
    // already be on its left.
    return tete->DonneFilsGaucheDeFonction(203) != nullptr;
}

bool Cond203CrochetEnDebut(SArbre* tete, SArbre* dependant)
{
    const Mot* md = Noyau(dependant);
    if (md == nullptr || !dependant->EstEnDebutDePhrase() || !md->EstOuvrant() ||
        !MotApres<&MotEstCrochetFermant>(tete))
        return false;
    // The capital is sought on the leftmost node of the group, not on its head word: in «[La
    // ville]» it is found on «La».
    SArbre* premier = tete->DonnePremierNoeud();
    const Mot* mp = Noyau(premier);
    return mp != nullptr && mp->FormeCommenceParMajuscule();
}

bool Cond203SigneOuvrantAssorti(SArbre* tete, SArbre* dependant)
{
    const uint16_t categorieTete = tete->DonneCategorie();
    if (EstCategorieDeClasse(categorieTete, 629) || (categorieTete == 45 && tete->EstCoordination())) return false;
    const Mot* md = Noyau(dependant);
    if (md == nullptr || !md->EstOuvrant()) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    // This stays false for a dependant outside the four categories, which is then refused. For the
    // others, the word after the head must be the closing sign of the same kind.
    bool fermant = false;
    switch (categorie) {
        case 179: fermant = MotApres<&MotEstParentheseNonMarquee303>(tete); break;
        case 178: fermant = MotApres<&MotEstParentheseFermante178>(tete); break;
        case 177: fermant = MotApres<&MotEstCrochetFermant>(tete); break;
        case 189: fermant = MotApres<&MotEstSigneFermant189>(tete); break;
        default: break;
    }
    if (!fermant) return false;
    // Only the four listed categories get this far and each has an entry in the table, so the
    // category is always replaced: 178 gives 538.
    ChoisitCategorieSigne(CategorieSigneOuvrant(categorie));
    return true;
}

bool Cond203SignesAssortis(SArbre* tete, SArbre* dependant)
{
    const Mot* mt = Noyau(tete);
    const Mot* md = Noyau(dependant);
    if (mt == nullptr || md == nullptr) return false;
    // Here the head is itself the closing sign and the dependant the opening one. Both must be
    // bare, so an empty pair is accepted and a sign that already holds something is not.
    if (!DelimiteursAssortis(dependant, tete) || mt->EstOuvrant() || !md->EstOuvrant() || !SansFilsHorsIgnores(tete) ||
        !SansFilsHorsIgnores(dependant))
        return false;
    ChoisitCategorieSigne(CategorieSigneSimple(md->DonneCategorie()));
    return true;
}

// ---- Present-participle complements (206). ----

bool Cond206ParticipePresentLexie502(SArbre* tete, SArbre* dependant)
{
    if (!EstParticipePresentPlausible(dependant, false) || !EstLexie(tete, lexie::celui) || !Neutre(dependant))
        return false;
    // This weighing returns no answer and runs only after the plain refusals. The next call both
    // weighs and decides.
    PondereSelonLecturesEtObjet74(dependant);
    return PondereSelonComplements248_206_87(tete, dependant);
}

bool Cond206ParticipePresentLexie185RefuseDEmblee(SArbre* /*tete*/, SArbre* dependant)
{
    // The dependant is a verb of lexeme 185 or a chain 154.
    return !EstVerbeAvecLexie185OuChaine154(dependant);
}

bool Cond206ParticipePresentLexie185(SArbre* tete, SArbre* dependant)
{
    // An early refusal that answers true must mean that the condition answers false. Calling it
    // first keeps the two in agreement; whoever changes one must check the other.
    if (Cond206ParticipePresentLexie185RefuseDEmblee(tete, dependant)) return false;
    if (!EstVerbeAvecLexie185OuChaine154(dependant)) return false;
    return ChoisitCategorieSelonComplement206(tete, dependant, false);
}

// False means undecided, not accepted. Coordinations and the lexemes 154, 285 and 1056 are left to
// the full test, because a quick look at the node does not settle them.
bool Cond206ParticipePresentAutreRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // A dependant that is no present participle (no verb, or another mode
    // than 32) is refused by the category's choice, or before it by the
    // chain of lexeme 185 or 154; of a node that is no coordination and
    // whose head word is of none of the lexemes 154, 285 and 1056, that
    // chain reads only the node, its fields and its children's head words.
    if (dependant == nullptr || dependant->PeutEtreCoordination()) return false;
    if (Noyau(dependant) == nullptr) return true;
    if (NoyauEstLexie154Ou285Ou1056(dependant)) return false;
    // The mode is compared for equality: a form whose modes are 32 and 1 together, 33, is refused
    // here like a form without 32.
    return Noyau(tete) == nullptr || !dependant->EstVerbe() || dependant->DonneModes() != 32;
}

bool Cond206ParticipePresentAutre(SArbre* tete, SArbre* dependant)
{
    if (Cond206ParticipePresentAutreRefuseDEmblee(tete, dependant)) return false;
    // These verbs belong to Cond206ParticipePresentLexie185, which requires what this line
    // refuses, so the two conditions do not accept the same dependant.
    if (EstVerbeAvecLexie185OuChaine154(dependant)) return false;
    return ChoisitCategorieSelonComplement206(tete, dependant, false);
}

bool Cond206ParticipePresentNom(SArbre* tete, SArbre* dependant)
{
    // A detached participle is refused only after a head of category 45 or a relative pronoun
    // group; other heads go on to the tests below.
    if (dependant->EstDetache() && (tete->DonneCategorie() == 45 || EstCategorieArbre370PronomRelatif145(tete)))
        return false;
    // A finite verb whose subject the sentence holds is not taken for a
    // misspelt participle of the noun before it.
    if (ParticipeLuDUneFormeFinieAvecSujet(dependant)) return false;
    // The same form twice in a row is a repeated word, not a noun and the
    // participle spelt as it («comme devant devant être effacés»).
    const Mot* nom = Noyau(tete);
    const Mot* participe = Noyau(dependant);
    // The positions ensure that the noun ends before the participle begins, so two separate words
    // are compared. In «comme devant devant» the first «devant» ends before the second starts and
    // the forms are equal, hence the refusal. Both forms are tested for null because strcmp
    // requires valid strings.
    if (nom != nullptr && participe != nullptr && nom->DonneFin() <= participe->DonneDebut() &&
        nom->DonneForme() != nullptr && participe->DonneForme() != nullptr &&
        std::strcmp(nom->DonneForme(), participe->DonneForme()) == 0)
        return false;
    return ParticipePresentComplementAdmis(tete, dependant);
}

bool Cond206ParticipePresentSuiviRefuseDEmblee(SArbre* /*tete*/, SArbre* dependant)
{
    // An adjective or a simple participle 208 follows the dependant.
    return !MotApres<&MotEstAdjectifOuParticipe208SimpleSansValeur529>(dependant);
}

bool Cond206ParticipePresentSuivi(SArbre* tete, SArbre* dependant)
{
    if (Cond206ParticipePresentSuiviRefuseDEmblee(tete, dependant)) return false;
    if (!MotApres<&MotEstAdjectifOuParticipe208SimpleSansValeur529>(dependant)) return false;
    // These verbs are refused although an adjective or a participle follows them. The test looks
    // at the dependant's own lexeme and trait, not at the word that follows.
    if (EstLexie(dependant, lexie::devoir) || EstLexie(dependant, lexie::maintenir) ||
        EstLexie(dependant, lexie::etre) || ATrait(dependant, 2658))
        return false;
    return ParticipePresentComplementAdmis(tete, dependant);
}

// ---- Negation, complements 208. ----

bool Cond207NegationNom(SArbre* tete, SArbre* dependant)
{
    // Both words must be bare, and the dependant must open the sentence or come after a boundary,
    // so the pair is not taken from the middle of a group.
    return ATrait(tete, 2135) && SansFilsHorsIgnores(tete) && ATrait(dependant, 379) &&
           SansFilsHorsIgnores(dependant) && EstEnDebutOuPrecedeDeFrontiere(dependant, true);
}

bool Cond208Complement317(SArbre* tete, SArbre* dependant)
{
    // The limit to categories 424 and 469 holds only for a head of lexeme 851. For other heads,
    // the neutrality of the dependant decides alone.
    if (EstLexie(tete, 851) && !outils_noeud::DeCategorie(dependant, {424, 469})) return false;
    return Neutre(dependant);
}

// ---- Comparative and correlative constructions (213 to 216). ----

bool Cond213LocutionComparative(SArbre* tete, SArbre* /*dependant*/)
{
    return EstAdverbeComparatifSans1047(tete);
}

bool Cond214Correlative(SArbre* tete, SArbre* dependant)
{
    // The marks are added before the two tests, so they are written whatever the answer.
    AjouteMarquesNonHeritees(0x60000);
    if (!EstAdverbeComparatifSans1047(dependant)) return false;
    return !EstLexie185SubjonctifSujetLexie118(tete, true);
}

bool Cond215CorrelatifLexie277(SArbre* tete, SArbre* dependant)
{
    if (!NoyauEstLexie277Ou234(dependant)) return false;
    // Passing true lets a head of class 633 keep its category. Cond215Correlatif passes false, so
    // the same head receives 325, 324 or 327 there.
    return ComparatifCorrelatifAdmis(tete, dependant, true);
}

bool Cond215Correlatif(SArbre* tete, SArbre* dependant)
{
    return ComparatifCorrelatifAdmis(tete, dependant, false);
}

bool Cond216Correlatif(SArbre* tete, SArbre* dependant)
{
    if (!dependant->SansFilsDroit(false) || ATrait(dependant, 1040) || tete->DonneCategorie() == 44) return false;
    if (EstNomPropre68Trait1218(tete) || AMarque(tete, 0x10000) || tete->DonneFilsGaucheDeFonction(259) != nullptr ||
        !Neutre(tete) || EstCategorie405Lexie237Introduit(tete) || EstNombreIntroduitApresLexie277(tete, dependant) ||
        EstPronomIndefiniATrait1431_1433_1445(tete))
        return false;
    // A group of category 511 is refused when its determiner already has one of the listed traits
    // or categories, or when it has a left child 234. Without a determiner, only that child is
    // checked.
    if (tete->DonneCategorie() == 511) {
        if (SArbre* det = Determinant(tete)) {
            const uint16_t c = det->DonneCategorie();
            if (ATrait(det, 992) || ATrait(det, 994) || c == 63 || c == 257 || EstCategorieDeClasse(c, 583))
                return false;
        }
        if (tete->DonneFilsGaucheDeFonction(234) != nullptr) return false;
    }
    // The correlative adverb tried as a coordination: whatever that test
    // writes in the candidate state is undone on every path.
    {
        EtatCandidat sauve;
        SauveCandidat(&sauve);
        const bool coordination = Cond3AdverbeCorrelatif(tete, dependant);
        RestaureCandidat(&sauve);
        // The answer was saved before the state was restored. If the pair can be read as a
        // coordination, it is not taken as a correlative too.
        if (coordination) return false;
    }
    PondereCoordination16(dependant);
    if (dependant->DonneCategorie() == 37) {
        // A dependant of category 37 needs mark 0x20000 to be compatible with the head; mark
        // 0x40000 is added only after that succeeds. Other categories add neither mark here.
        if (!AjouteMarqueSiCompatible(0x20000, tete)) return false;
        AjouteMarquesNonHeritees(0x40000);
    }
    if (tete->DonneCategorie() != 405) return true;
    const Mot* md = Noyau(dependant);
    // The weight of 70 applies only to a head of category 405 whose dependant has another reading
    // of category 55. A missing dependant word leaves the candidate unweighed and still accepted.
    PondereCandidat(70, md != nullptr && md->ExisteAutreLectureDeCategorie(55));
    return true;
}

bool Cond216CorrelatifAdverbe(SArbre* tete, SArbre* dependant)
{
    const uint16_t c = tete->DonneCategorie();
    // These refusals are added to those of Cond216Correlatif, which still decides. An adverb of
    // category 35 must have trait 1046 to go further.
    if (EstCategorieDeClasse(c, 635) || EstCategorieDeClasse(c, 612) ||
        tete->DonneFilsGaucheDeFonction(259) != nullptr || tete->DonneFilsDroitDeFonction(6) != nullptr ||
        (c == 35 && !ATrait(tete, 1046)))
        return false;
    return Cond216Correlatif(tete, dependant);
}

bool Cond216CorrelatifConjonction(SArbre* tete, SArbre* dependant)
{
    if (!MotApres<&MotEstConjonctionDeSubordination170>(tete)) return false;
    return Cond216Correlatif(tete, dependant);
}

// ---- Emotion and sentence ends (218 to 221). ----

bool Cond218Emotion(SArbre* tete, SArbre* dependant)
{
    if (ATrait(dependant, 1231)) return false;
    // Children of the dependant cost a weighing at 50 but do not refuse. A dependant that ends the
    // sentence does refuse, just below.
    PondereCandidat(50, !SansFilsHorsIgnores(dependant));
    if (dependant->EstEnFinDePhrase()) return false;
    if (tete->DonneCategorie() != 35) return true;
    // Only heads of category 35 are restricted: they need trait 1368 or must be «non», and in both
    // cases they must be bare.
    if (!ATrait(tete, 1368) && !EstLexie(tete, lexie::non)) return false;
    return SansFilsHorsIgnores(tete);
}

bool Cond219FinDePhrase(SArbre* tete, SArbre* dependant)
{
    // The tests run from left to right and stop at the first failure, so the two admission tests
    // see only a dependant that passed the first.
    return ATrait1233Ou1232SuiviDeMotChoisi(dependant) && AdmetFinDePhraseVerbale(tete, dependant) &&
           AdmetFinDePhrase219(tete, dependant);
}

bool Cond220FinDePhrase(SArbre* tete, SArbre* dependant)
{
    if (tete->DonneFilsGaucheDeFonction(231) == nullptr) return false;
    // When the analyser's state is favourable, the left child 231 is enough. Otherwise the pair
    // must cover the sentence from its start to its end, and it is then weighed at 85.
    if (!EtatAnalyseurFavorable()) {
        if (!tete->EstEnDebutDePhrase() || !dependant->EstEnFinDePhrase()) return false;
        PondereCandidat(85, true);
    }
    return true;
}

bool Cond221Ponctuation(SArbre* tete, SArbre* dependant)
{
    // One combination refuses: trait 1231 on the head with a dependant of category 185. Either one
    // alone passes.
    return !(ATrait(tete, 1231) && dependant->DonneCategorie() == 185);
}

// ---- Elements placed before a word (222). ----

bool Cond222VerbeDevantNomRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The head word is no lexeme 1128 and has mark 315, the dependant's has
    // trait 2681 and comes right before the head.
    const Mot* mt = Noyau(tete);
    const Mot* md = Noyau(dependant);
    if (mt == nullptr || md == nullptr || mt->EstLexie(1128)) return true;
    return !md->ATrait(2681) || !mt->EstMarque315() || !dependant->EstImmediatementAvant(tete);
}

bool Cond222VerbeDevantNom(SArbre* tete, SArbre* dependant)
{
    // The early refusal covers the head words, lexeme 1128, the trait, the mark and the adjacency.
    // The same tests are repeated below, so a change to one of these rules has to be made in both
    // functions.
    if (Cond222VerbeDevantNomRefuseDEmblee(tete, dependant)) return false;
    const Mot* mt = Noyau(tete);
    const Mot* md = Noyau(dependant);
    if (mt == nullptr || md == nullptr) return false;
    if (mt->EstLexie(1128)) return false;
    if (!md->ATrait(2681) || !mt->EstMarque315() || !dependant->EstImmediatementAvant(tete)) return false;
    // Persons, number, tense and mode are bit sets, so an ambiguous form passes as long as it
    // holds the wanted bit: persons 5 contains 4 and passes, persons 3 does not.
    if (md->EstLexie(lexie::avoir) || (dependant->DonnePersonnes() & 4) == 0 || (dependant->DonneNombre() & 1) == 0 ||
        (dependant->DonneTemps() & 1) == 0 || (dependant->DonneModes() & 1) == 0)
        return false;
    if (AutreLecture<&MotEstCategorie108Ou146a150>(tete) || mt->ExisteAutreLectureDeCategorie(109) ||
        md->ExisteAutreLectureDeCategorie(2))
        return false;
    // Trait 2154 accepts without a weight and before the noun, category 4 and category 35 readings
    // of the dependant are examined. Without it those readings refuse, and what remains is weighed
    // at 50.
    if (md->ATrait(2154)) return true;
    if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(dependant) || md->ExisteAutreLectureDeCategorie(4) ||
        md->ExisteAutreLectureDeCategorie(35))
        return false;
    PondereCandidat(50, true);
    return true;
}

bool Cond222Prefixe(SArbre* tete, SArbre* dependant)
{
    const Mot* mt = Noyau(tete);
    const Mot* md = Noyau(dependant);
    if (mt == nullptr || md == nullptr) return false;
    if (md->ATrait(2183)) return false;
    // A head of category 4 passes only as lexeme 555 or «pour», and only with a dependant of trait
    // 2147.
    if (mt->EstCategorie(4) && !((mt->EstLexie(555) || mt->EstLexie(lexie::pour)) && md->ATrait(2147))) return false;
    if (!SansFilsHorsIgnores(tete) || !dependant->EstImmediatementAvant(tete)) return false;
    if (tete->DonneCategorie() == 68) {
        if (md->ATraitSemantique(1641)) return false;
        // A head of category 68 is weighed at 85 unless the dependant is lexeme 412 or can be read
        // as lexeme 993. This comes before the accepting tests, so the weight stays when one of
        // them answers true.
        PondereCandidat(85, !md->EstLexie(412) && !md->ExisteLectureDeLexie(993));
    }
    // Two capitalised words are refused before any of the accepting tests is tried.
    if (mt->FormeCommenceParMajuscule() && md->FormeCommenceParMajuscule()) return false;
    // Any one of four alternatives accepts at once. In the last two, a property of the dependant
    // must be matched by the category and semantic trait of the head, so neither word is enough
    // alone.
    if (mt->EstMarque315() || md->ATrait(2087) ||
        (md->ATraitSemantique(1641) && (mt->EstCategorie(45) || mt->EstCategorie(51)) && mt->ATraitSemantique(1641)) ||
        (md->ExisteLectureDeLexie(668) && mt->EstCategorie(45) && mt->ATraitSemantiqueQualifie(1645, 0)))
        return true;
    // The search goes back from the dependant to a determiner and gives null when it finds none.
    // The tests below rely on that determiner's trait and number.
    const Mot* det = dependant->ChercheMotPrecedent(&Rappel<MotEstDeterminant>, nullptr);
    const bool lexie451Ou420 = md->ExisteLectureDeLexie(lexie::avant) || md->ExisteLectureDeLexie(lexie::apres);
    if (lexie451Ou420 && det != nullptr) {
        if (mt->EstCategorie(68) && !tete->FonctionsFilsParmi(nullptr, nullptr, false, 194)) return false;
        if (det->ATrait(1066)) {
            // A determiner of trait 1066 needs mark 277 or number 2. One of number 1 with the mark
            // is accepted unweighed, while one of number 2 is accepted at 85.
            if (!det->EstMarque277() && det->DonneNombre() != 2) return false;
            PondereCandidat(85, det->DonneNombre() == 2);
            return true;
        }
        if (det->ATrait(1064)) {
            // The two weighings are independent: number 2 before a head that is not of category 68
            // is weighed at 85 twice, number 1 before a head of category 68 not at all. A
            // determiner with neither trait 1066 nor 1064 goes on to the test of lexeme 1081.
            PondereCandidat(85, det->DonneNombre() == 2);
            PondereCandidat(85, !mt->EstCategorie(68));
            return true;
        }
    } else if (!lexie451Ou420) {
        // For lexeme 444 before a verb, mark 4 must be compatible with the head. Success does not
        // accept the pair; it only lets it reach the last test.
        if (md->EstLexie(444) && tete->EstVerbe() && !AjouteMarqueSiCompatible(4, tete)) return false;
    }
    // This is the last way to accept. Once the noun readings of the head are ruled out, a
    // determiner found earlier in the sentence is enough; failing that, a preposition must stand
    // right before the dependant.
    if (md->ExisteLectureDeLexie(1081)) {
        if (mt->ExisteAutreLectureDeCategorie(1) && AutreLecture<&MotEstNomHorsTraitsPlats>(tete)) return false;
        if (det != nullptr) return true;
        return MotAvant<&MotEstPreposition4_5_6_8>(dependant);
    }
    return false;
}
