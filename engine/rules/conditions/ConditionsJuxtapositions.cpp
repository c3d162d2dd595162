// The conditions of two nominal nodes side by side: juxtaposed nouns,
// names and identifiers (functions 36, 37, 40 and 43), the adverb after a
// noun (38) and the indirect apposition (39).
//
// The operations under their names here: "delimited" is SArbre::EstDetache,
// "neutral" SansMarques18F00000, SArbre::SansFilsHorsIgnores
// SArbre::SansFilsSignificatif, SArbre::SansFilsDroits
// SArbre::SansFilsDroit, SArbre::NoyauAIndicateurLexie2
// SArbre::DonneOctetLexie2() != 0, SArbre::DonneNombreForme
// SArbre::DonneNombreOctet, Mot::DonneNumero Mot::DonneNoLexieMemorise,
// Mot::CommenceParMajuscule Mot::FormeCommenceParMajuscule, the head's right
// edge SArbre::BordDroitSatisfaitAvecNoeud; "has no child entries" is a
// child count (SArbre::DonneNbFils) of 0.

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PronomsDetaches.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/Appositions.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::SansFilsHorsIgnores;

namespace {

using notation_conditions::AUnSens;
using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

// A null word answers false. Cond39ApposeeAuNomProche hands this test to its search through
// Rappel, so it must depend on the word alone.
bool MotEstNomOuPronom(const Mot* mot)
{
    if (mot == nullptr) return false;
    for (uint16_t c : {68, 45, 148, 149, 113, 109, 121, 129})
        if (mot->EstCategorie(c, false)) return true;
    return false;
}

// Search test for ChercheMotPrecedent. The second parameter is there for the callback's signature
// and is not read.
bool MotEstDeterminant53(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(53, false);
}

// Asked of other readings by Cond36NomLexie1087Nom, where a match refuses the pair.
bool MotASens1674(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->ATraitSemantiqueQualifie(1674, 0);
}

// The determiner lets its noun stand for several: a number above 1 (or any
// number of class 583 without `valeurRequise`), a plural determiner, a
// plural noun, or a noun without trait 1069 under a determiner of both
// numbers.
bool DeterminantPermetPluriel(SArbre* determinant, SArbre* noeud, bool valeurRequise)
{
    if (determinant == nullptr || noeud == nullptr) return false;
    // With `valeurRequise`, a class 583 determiner worth 3 is accepted here, while one worth 1 is
    // not yet refused: it goes on to the number tests below.
    if (outils_noeud::DeClasse(determinant, 583) && (!valeurRequise || determinant->DonneValeurNombre() > 1))
        return true;
    if (determinant->DonneNombre() == 2) return true;
    // The number is read as bits. A determiner of number 1 stops here (1 & 2 = 0); one of number 3
    // goes on (3 & 2 = 2), and the noun then decides.
    if ((determinant->DonneNombre() & 2) == 0) return false;
    if (noeud->DonneNombre() == 2) return true;
    return !ATrait(noeud, 1069);
}

// A node of the head's right edge that an indefinite pronoun may take up.
bool EstNoeudPermettantPronomIndefini(SArbre* noeud, SArbre* /*autre*/)
{
    // Has the signature BordDroitSatisfaitAvecNoeud expects; the second node is passed by
    // Cond36GroupeNomPronomIndefini but plays no part in the answer.
    if (noeud == nullptr) return false;
    if (noeud->DonneFilsDeFonction(fonction::montant) != nullptr || EstCategorie(noeud, 94)) return true;
    // `valeurRequise` is false here, so a class 583 determiner is enough whatever its value. A
    // noun without a determiner fails this step and can still pass by its complement below.
    if (ATraitSemantique(noeud, 1703) &&
        DeterminantPermetPluriel(FilsGauche(noeud, fonction::determinant), noeud, false))
        return true;
    // Last way in: the node itself lacks what the tests above want, but its right child 85 carries
    // semantic trait 1703 and is of category 405. The child may be null, hence the test before its
    // category is read.
    SArbre* complement = FilsDroit(noeud, 85);
    if (!ATrait(noeud, 1419) || complement == nullptr || !ATraitSemantique(complement, 1703)) return false;
    return complement->DonneCategorie() == 405;
}

// Looks at right children; an incise attached on the left does not count.
bool PasDeFils51(SArbre* a, SArbre* b)
{
    return FilsDroit(a, fonction::incise) == nullptr && FilsDroit(b, fonction::incise) == nullptr;
}

// Trait 1181 with a right child 193, or trait 1125 with a right child 41.
bool AComplementSelonTrait1181Ou1125(SArbre* noeud)
{
    // The pairs do not mix: trait 1181 with a child 41 but no child 193 fails, unless trait 1125
    // is there too.
    return (ATrait(noeud, 1181) && FilsDroit(noeud, 193) != nullptr) ||
           (ATrait(noeud, 1125) && FilsDroit(noeud, 41) != nullptr);
}

}  // namespace

// The node is not tested for null here; Cond36GroupeNomPronomIndefini does so before the call.
// Once the lexeme test passes, having no children or being delimited is enough.
bool EstPronomLexie122Detache(SArbre* noeud)
{
    return EstLexie122PondereAvantPreposition6(noeud) && (SansFilsHorsIgnores(noeud) || noeud->EstDetache());
}

// ---- Functions 36, 37, 40 and 43: juxtaposed nouns, names, identifiers. ----

bool Cond36IdentifiantsSansFils(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return SansFilsHorsIgnores(tete) && SansFilsHorsIgnores(dependant);
}

// An early refusal answers the reverse of its condition: true means the pair cannot pass. A null
// node therefore gives true here and false in the condition.
bool Cond37NomComplementMarque36RefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The whole condition, which only reads the head's children and the
    // dependant.
    if (tete == nullptr || dependant == nullptr) return true;
    // Both results start at the values that refuse, so the pair passes when the call has really
    // filled them in. They are read after the call in the same expression, so its place before
    // them matters.
    SArbre* c = nullptr;
    bool marque = false;
    return !tete->FonctionsFilsParmi(&c, &marque, false, 36) || c == nullptr || !marque ||
           !SansFilsHorsIgnores(dependant) || dependant->DonneOctetLexie2() == 0;
}

// A plain negation, so the two cannot disagree; a change to the rule belongs in the early refusal.
bool Cond37NomComplementMarque36(SArbre* tete, SArbre* dependant)
{
    return !Cond37NomComplementMarque36RefuseDEmblee(tete, dependant);
}

bool Cond43NomSemantique1664RefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The whole condition, which only reads.
    return tete == nullptr || dependant == nullptr || !EstNom1664SuiviDeNomTrait1107(tete, dependant);
}

// As with function 37 above, the early refusal holds the whole rule, null nodes included.
bool Cond43NomSemantique1664(SArbre* tete, SArbre* dependant)
{
    return !Cond43NomSemantique1664RefuseDEmblee(tete, dependant);
}

bool Cond36IdentifiantNomTrait1196(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return ATrait(dependant, 1196) && dependant->FonctionsFilsParmi(nullptr, nullptr, true, 41, 137);
}

bool Cond36NombreNomTrait2085(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The trait is asked of the dependant, while the value tested below is the head's.
    if (!ATrait(dependant, 2085)) return false;
    // A value too large to hold (kSansValeur) is no value: refused.
    const int64_t valeur = tete->DonneValeurNombre();
    // Both bounds are included: 200 and 4008 pass, 199 and 4009 are refused.
    return valeur != SArbre::kSansValeur && valeur >= 200 && valeur <= 4008;
}

bool Cond36NomPropreNom(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The two sides are not held to the same test: the head is checked for right children, the
    // dependant for children on either side.
    if (!tete->SansFilsDroit(false) || !SansFilsHorsIgnores(dependant)) return false;
    if (NoyauEstLexie230_688_689_941(dependant) || ATrait(dependant, 1417)) return true;
    return ATrait(dependant, 2151);
}

// This holds part of the rule. True settles the refusal, but false means that
// Cond40NomTrait2079Nom still has to check number and children.
bool Cond40NomTrait2079NomRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // A dependant of lexeme 1020, or a head without trait 2079.
    if (tete == nullptr || dependant == nullptr) return true;
    return EstLexie(dependant, 1020) || !ATrait(tete, 2079);
}

bool Cond40NomTrait2079Nom(SArbre* tete, SArbre* dependant)
{
    if (Cond40NomTrait2079NomRefuseDEmblee(tete, dependant)) return false;
    // The numbers are compared whole, not by bit, so a node of number 3, open to both, is refused
    // along with the plural.
    return ATrait(tete, 2079) && tete->DonneNombre() == 1 && dependant->DonneNombre() == 1 &&
           SansFilsHorsIgnores(tete) && SansFilsHorsIgnores(dependant);
}

bool Cond36NomLexie1087NomRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // Two nodes without children or incises, the head of lexeme 1087 or
    // 1086.
    if (tete == nullptr || dependant == nullptr) return true;
    if (!DeuxNoeudsSansFils(tete, dependant) || !PasDeFils51(tete, dependant)) return true;
    return !EstLexie(tete, 1087) && !EstLexie(tete, 1086);
}

bool Cond36NomLexie1087Nom(SArbre* tete, SArbre* dependant)
{
    if (Cond36NomLexie1087NomRefuseDEmblee(tete, dependant)) return false;
    // Sense 1674 on the dependant's current reading settles the matter; the capital below counts
    // when that sense is missing.
    if (AUnSens(dependant, 1674)) return true;
    const Mot* mot = dependant->DonneNoyau();
    // A capitalised dependant passes unless another reading of the same extent has semantic trait
    // 1674. One without a capital, or without a head word, is refused.
    if (mot != nullptr && mot->FormeCommenceParMajuscule())
        return !dependant->AAutreLectureMemeEtendue(&MotASens1674, nullptr);
    return false;
}

bool Cond36NomLexie583Nom1711RefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The head of lexeme 583 or 690, the dependant's head word of semantic
    // trait 1711.
    if (tete == nullptr || dependant == nullptr) return true;
    return !(EstLexie(tete, 583) || EstLexie(tete, 690)) || !NoyauASemantique1711(dependant);
}

bool Cond36NomLexie583Nom1711(SArbre* tete, SArbre* dependant)
{
    if (Cond36NomLexie583Nom1711RefuseDEmblee(tete, dependant)) return false;
    if (!dependant->FonctionsFilsParmi(nullptr, nullptr, true, 41)) return false;
    // The pair holds when the search back from the head finds no word of category 53; one such
    // word refuses it.
    return tete->ChercheMotPrecedent(&MotEstDeterminant53, nullptr) == nullptr;
}

bool Cond36GroupeNomLexie792(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!NoyauATrait1177Et1127Ou1247(tete) || !SansFilsHorsIgnores(tete) || tete->DonneNombre() != 1) return false;
    // Two families of lexeme pairs are allowed. A head 846 goes with 941, 689 or 706; the heads
    // 792 and 793 have their own list below.
    const bool lexie846 =
        EstLexie(tete, 846) && (EstLexie(dependant, 941) || EstLexie(dependant, 689) || EstLexie(dependant, 706));
    if (!lexie846) {
        if (!EstLexie(tete, 792) && !EstLexie(tete, 793)) return false;
        // Lexeme 230 goes with head 792 but not with 793, whereas 1072 and 688 go with both. So
        // 792 with 230 passes, 793 with 230 is refused and 793 with 688 passes.
        const bool lexie230 = EstLexie(dependant, 230) && !EstLexie(tete, 793);
        if (!lexie230 && !EstLexie(dependant, 1072) && !EstLexie(dependant, 688)) return false;
    }
    SArbre* d = nullptr;
    // The dependant must have a determiner: a successful call that leaves `d` null is still a
    // refusal, and the last test needs the node.
    if (!dependant->FonctionsFilsParmi(&d, nullptr, false, fonction::determinant) || d == nullptr) return false;
    return DeterminantTrait1072Valeur16Singulier(d);
}

bool Cond36GroupeNomDetermine(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // A head 1079 that could also be read as 1081 over the same extent does not take the two
    // lexemes named below; other dependants go on to the general tests.
    if (EstLexie(tete, 1079) &&
        tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m != nullptr && m->EstLexie(1081); }, nullptr)) {
        if (EstLexie(dependant, lexie::autreNom) || EstLexie(dependant, lexie::autreAdjectif)) return false;
    }
    if (tete->DonneFilsDeFonction(fonction::montant) == nullptr && tete->DonneCategorie() != 94) return false;
    if (!ATrait(FilsGauche(dependant, fonction::determinant), 1066)) return false;
    // Weighing comes after the last refusal, so a refused pair leaves this function without having
    // weighed the candidate.
    PondereCandidat(80, !tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, fonction::montant, 137));
    return true;
}

bool Cond36NomTrait1183Nom1185RefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The head of trait 1183, the dependant of trait 1185.
    if (tete == nullptr || dependant == nullptr) return true;
    return !ATrait(tete, 1183) || !ATrait(dependant, 1185);
}

bool Cond36NomTrait1183Nom1185(SArbre* tete, SArbre* dependant)
{
    if (Cond36NomTrait1183Nom1185RefuseDEmblee(tete, dependant)) return false;
    // Both nodes need their complement, but not by the same pair: the head may pass with trait
    // 1181 and a child 193, the dependant with trait 1125 and a child 41.
    if (!AComplementSelonTrait1181Ou1125(tete) || !AComplementSelonTrait1181Ou1125(dependant)) return false;
    PondereCandidat(75, !tete->EstEnDebutDePhrase());
    return true;
}

bool Cond36GroupeNomPronomIndefini(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!EstPronomLexie122Detache(dependant)) return false;
    if (!notation_conditions::GenresSeRencontrent(tete, dependant)) return false;
    // A head whose number lacks the plural bit can be rescued by its determiner. With a head of
    // number 1, a class 583 determiner worth 3 is enough; one worth 1 must pass the number tests
    // instead.
    if ((tete->DonneNombre() & 2) == 0 &&
        !DeterminantPermetPluriel(FilsGauche(tete, fonction::determinant), tete, true))
        return false;
    return tete->BordDroitSatisfaitAvecNoeud(&EstNoeudPermettantPronomIndefini, dependant, false);
}

// Covers the tests that read the dependant alone. The head's traits and children are left to
// Cond40NomTrait1177GroupeNom.
bool Cond40NomTrait1177GroupeNomRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // Not lexeme 1020, and determined by a determiner of trait 1066.
    return tete == nullptr || dependant == nullptr || EstLexie(dependant, 1020) ||
           !ATrait(FilsGauche(dependant, fonction::determinant), 1066);
}

bool Cond40NomTrait1177GroupeNom(SArbre* tete, SArbre* dependant)
{
    if (Cond40NomTrait1177GroupeNomRefuseDEmblee(tete, dependant)) return false;
    if (tete == nullptr || dependant == nullptr) return false;
    if (EstLexie(dependant, 1020)) return false;
    SArbre* d = nullptr;
    if (!ATrait(FilsGauche(dependant, fonction::determinant), 1066) || !NoyauATrait1177Et1127Ou1247(tete) ||
        !tete->FonctionsFilsGauchesParmi(&d, nullptr, false, fonction::determinant, 138))
        return false;
    // `d` may be null after a successful call, which makes the weighing condition false. The call
    // stands before the remaining refusals, so a pair turned down below has already gone through
    // it.
    PondereCandidat(85, d != nullptr && !ATrait(d, 1068));
    if (!AUnSens(dependant, 1645)) return false;
    if (FilsGauche(tete, 290) != nullptr || FilsDroit(tete, 193) != nullptr ||
        tete->AFilsDroitDeFonctionEtCategorie(87, 406))
        return false;
    SArbre* c = nullptr;
    if (!dependant->FonctionsFilsDroitsParmi(&c, nullptr, true, 36, 85, 193)) return false;
    // A null `c` means no child was reported, and the pair is accepted. Otherwise that child must
    // be a bare node whose head word passes EstMarque315.
    if (c == nullptr) return true;
    const Mot* m = c->DonneNoyau();
    if (m == nullptr || !m->EstMarque315()) return false;
    return SansFilsHorsIgnores(c);
}

// ---- Function 38: adverbs after a noun. ----

bool Cond38NomAdverbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return EstTrait1343Semantique1703OuAdverbe(tete, dependant);
}

// A quick filter on the dependant's lexeme; the head's children are examined in the condition
// itself.
bool Cond38NomAvecVirguleAdverbeRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The dependant is of lexeme 1135 or 732.
    if (tete == nullptr || dependant == nullptr) return true;
    return !EstLexie(dependant, 1135) && !EstLexie(dependant, 732);
}

bool Cond38NomAvecVirguleAdverbe(SArbre* tete, SArbre* dependant)
{
    if (Cond38NomAvecVirguleAdverbeRefuseDEmblee(tete, dependant)) return false;
    SArbre* c = nullptr;
    // The head must have a child of function montant. `c` stays null if no node is reported, and
    // then the semantic test below is skipped.
    if (tete->DonneFilsDeFonction(fonction::montant) == nullptr ||
        !tete->FonctionsFilsParmi(&c, nullptr, false, 137, fonction::montant))
        return false;
    if (c != nullptr && !ATraitSemantique(c, 1641)) return false;
    // This asks for no child entries, which is not the SansFilsHorsIgnores test used by most
    // conditions here; the two should not be swapped.
    return dependant->DonneNbFils() == 0;
}

bool Cond38GroupeNomAdverbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!EstAdverbe35Trait1016SansFils(dependant) || !EstNomDetermineOuNumeral(tete)) return false;
    // The tests that follow concern heads accepted by EstNomSemantique1664Ou1711Complete; another
    // head has already met the rule.
    if (!EstNomSemantique1664Ou1711Complete(tete)) return true;
    if (ATraitSemantique(tete, 1711) && !ATrait(FilsGauche(tete, fonction::determinant), 1066)) return false;
    // For these heads a right child 41 refuses the pair; without one, the adverb passes unless it
    // is lexeme 990.
    if (FilsDroit(tete, 41) == nullptr) return !EstLexie(dependant, 990);
    return false;
}

bool Cond38GroupeNomAdverbe1011RefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // A dependant of neither lexeme 763 nor trait 1011: the hour's step
    // needs the lexeme, the steps after it the trait, and the head's word
    // test between them only reads.
    if (tete == nullptr || dependant == nullptr) return true;
    return !EstLexie(dependant, 763) && !ATrait(dependant, 1011);
}

bool Cond38GroupeNomAdverbe1011(SArbre* tete, SArbre* dependant)
{
    if (Cond38GroupeNomAdverbe1011RefuseDEmblee(tete, dependant)) return false;
    // The hour comes first because it does not ask for trait 1011: a dependant 763 lacking that
    // trait would be refused further down. It also sets its own category, 511, where the later
    // paths set 384.
    if (EstLexie(tete, lexie::heure) && EstLexie(dependant, 763) && SansFilsHorsIgnores(dependant) &&
        EstCardinalNonChiffreSans1137(FilsGauche(tete, fonction::determinant))) {
        MetsCategorieCandidat(511);
        return true;
    }
    if (NoyauATrait1114OuSemantique1664Ou1828(tete)) return false;
    SArbre* c = nullptr;
    if (!ATrait(dependant, 1011) || !dependant->FonctionsFilsParmi(&c, nullptr, false, 18)) return false;
    // A child reported on the adverb must be the lexeme `plus`, and the adverb must then have
    // trait 1057 or be lexeme 781. A null `c` passes.
    if (c != nullptr && (!EstLexie(c, lexie::plus) || !(ATrait(dependant, 1057) || EstLexie(dependant, 781))))
        return false;
    SArbre* d = FilsGauche(tete, fonction::determinant);
    if (!SansMarques18F00000(dependant) || d == nullptr) return false;
    // A determiner of trait 1064 and number 1 settles it. With number 3 it does not, and the pair
    // has to qualify by the tests below.
    if (ATrait(d, 1064) && d->DonneNombre() == 1) {
        MetsCategorieCandidat(384);
        return true;
    }
    // A determiner of trait 1074 or a suitable cardinal needs nothing more. Failing both, the head
    // must qualify by its own trait and determiner, and also have a right child 85 of category
    // 405.
    if (!ATrait(d, 1074) && !NoyauEstCardinalHorsLexie1137NonUn(d)) {
        if (!EstTrait1419AvecDeterminant1064Ou1074(tete) && !EstTrait1421AvecDeterminant1064Singulier(tete))
            return false;
        if (!tete->AFilsDroitDeFonctionEtCategorie(85, 405)) return false;
    }
    MetsCategorieCandidat(384);
    return true;
}

// ---- Function 39: indirect apposition. ----

bool Cond39HeureDependant308(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!NoyauEstLexie726OuATrait1416(dependant) || !dependant->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 295))
        return false;
    return ComplementDeLieuOuRelatifMarque(dependant);
}

bool Cond39InterjectionOuNom305(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!tete->EstEnDebutDePhrase()) return false;
    // Category 45 is the restricted case: such a head needs trait 1115 and no children. A head of
    // another category passes on its place at the start of the sentence.
    if (tete->DonneCategorie() != 45) return true;
    if (ATrait(tete, 1115)) return SansFilsHorsIgnores(tete);
    return false;
}

bool Cond39ParticipeApposition308(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!VerifieVerbeFini(tete, dependant)) return false;
    if (FilsDroit(dependant, 122) != nullptr || FilsGauche(dependant, fonction::montant) != nullptr ||
        EstNom45ASemantique1703AvecFils110_197_264(dependant))
        return false;
    // A left child 98 is enough. Without it, a left child 223 must be present and have trait 1410.
    if (FilsGauche(dependant, 98) != nullptr) return true;
    SArbre* introducteur = FilsGauche(dependant, 223);
    if (introducteur == nullptr) return false;
    return ATrait(introducteur, 1410);
}

bool Cond39PronomApposition(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // AdmetApposition39 is asked with the two nodes in reverse order, the dependant first; a pair
    // it admits that way round is refused here.
    if (!EstLexie202AvecPersonneCommune(tete, dependant) || AdmetApposition39(dependant, tete)) return false;
    PondereCandidat(80, FilsDroit(tete, 137) == nullptr);
    // The condition holds when the two numbers share no bit: 1 and 2 give 0, while 3 and 2 give 2.
    // It is independent of the weighing above, so both conditions can hold for one pair.
    PondereCandidat(50, (tete->DonneNombreOctet() & dependant->DonneNombreOctet()) == 0);
    return true;
}

bool Cond39NomPropreApposition(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // A head of category 511 is let through when EstCategorie also answers for 68.
    if (tete->DonneCategorie() == 511 && !EstCategorie(tete, 68)) return false;
    // The head must open the sentence and the dependant close it, both with sense 1677. Another
    // reading of the dependant as a verb, by the test named here, refuses the pair.
    const bool admis = tete->EstEnDebutDePhrase() && dependant->EstEnFinDePhrase() &&
                       tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant) &&
                       AUnSens(tete, 1677) && AUnSens(dependant, 1677) &&
                       !notation_conditions::AutreLecture<&MotEstVerbeSimpleHorsTraits1223a1227>(dependant);
    // A dependant without children is refused with the rest.
    if (!admis || SansFilsHorsIgnores(dependant)) return false;
    return dependant->FonctionsFilsParmi(nullptr, nullptr, false, 85, 137, 138, 248);
}

bool Cond39ApposeeAuNomProche(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* nom = tete->ChercheNoeudPrecedentProche(&Rappel<&MotEstNomOuPronom>, nullptr, dependant->DonneDebut());
    if (nom == nullptr) return false;
    // The noun may not start before the head's core, and at least one position must separate it
    // from the dependant. If it ends at 5, a dependant starting at 6 is refused and one starting
    // at 7 goes on.
    if (nom->DonneDebut() < tete->DonneDebutNoyau() || dependant->DonneDebut() <= nom->DonneFin() + 1) return false;
    const Mot* motNom = nom->DonneNoyau();
    const Mot* motDependant = dependant->DonneNoyau();
    if (motNom == nullptr || motDependant == nullptr) return false;
    // Repeating the same lexeme is enough, unless the noun's word has trait 346; the pair is then
    // not refused but judged by the traits below.
    if (motNom->DonneNoLexieMemorise() == motDependant->DonneNoLexieMemorise() && !motNom->ATrait(346)) return true;
    uint16_t trait = 0;
    // The dependant's word chooses the sense required of the noun. Lexeme 1018 is tested first, so
    // a word that also has trait 1432 still asks for 1645, not 1511.
    if (motDependant->EstLexie(1018))
        trait = 1645;
    else if (motDependant->ATrait(1432))
        trait = 1511;
    else
        return false;
    return AUnSens(nom, trait);
}
