// The conditions of numbers, years, identifiers and ordinals joined to a
// noun, a pronoun or a symbol (functions 41 and 42) and of an ordinal and a
// number side by side (44).
//
// The operations under their names here: "neutral" is SansMarques18F00000,
// SArbre::SansFilsHorsIgnores SArbre::SansFilsSignificatif, SArbre::SansFilsDroits
// SArbre::SansFilsDroit, the rightmost descendant SArbre::DonneDernierNoeud,
// the numeric value SArbre::DonneValeurNombre (kSansValeur, a value too
// large to hold, is above no bound), Mot::EstNombreDeNChiffres
// Mot::EstNombreDeLongueur, Mot::EstNombreDe2Ou4Caracteres
// Mot::EstNombreDeLongueur4Ou2, Mot::LexieContientEspace
// Mot::FormeLexieContientEspace, Mot::AAutreLectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie, Mot::CommenceParMajuscule
// Mot::FormeCommenceParMajuscule; "has child entries" is a child count
// (SArbre::DonneNbFils) above 0.

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AdmissionsTetes.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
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

// Passed as a template argument to AutreLecture in Cond41NomNombre, so it takes a bare word and
// answers false for a null one.
bool MotASens1674(const Mot* mot)
{
    return mot != nullptr && mot->ATraitSemantiqueQualifie(1674, 0);
}

bool NoyauEstLexie825_832_833_231_726OuTrait1416(SArbre* noeud)
{
    return NoyauEstLexie825Ou832(noeud) || NoyauEstLexie726OuATrait1416(noeud) || NoyauEstLexie833Ou231(noeud);
}

// Two nodes without children, neither with a bracket on its right, the
// number not a set of class 583 before a word of category 195.
bool NombreSimple(SArbre* tete, SArbre* dependant)
{
    return DeuxNoeudsSansFils(tete, dependant) && FilsDroit(tete, fonction::incise) == nullptr &&
           FilsDroit(dependant, fonction::incise) == nullptr && !EstEnsemble583AvecMotSuivant195(dependant);
}

// A noun of trait 1185, with trait 1125 or 1186, and a simple number: an
// identifier such as «article 12».
bool NomTrait1185NombreSimple(SArbre* tete, SArbre* dependant)
{
    return NombreSimple(tete, dependant) && ATrait(tete, 1185) && (ATrait(tete, 1125) || ATrait(tete, 1186));
}

// Stops at the first lexeme that matches; an empty list gives false.
bool EstLexieParmi(SArbre* noeud, std::initializer_list<uint16_t> lexies)
{
    for (uint16_t l : lexies)
        if (EstLexie(noeud, l)) return true;
    return false;
}

bool EstCategorieParmi(SArbre* noeud, std::initializer_list<uint16_t> categories)
{
    for (uint16_t c : categories)
        if (EstCategorie(noeud, c)) return true;
    return false;
}

}  // namespace

// ---- Function 41: numbers and years joined to a noun, a pronoun, a symbol. ----

bool Cond41SymboleNombre(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return NombreSimple(tete, dependant);
}

// Cond41NomNombre refuses the pairs of this same test when they make up the whole sentence, so a
// change to NomTrait1185NombreSimple shifts both rules at once.
bool Cond41NomNombreIdentifiant(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return NomTrait1185NombreSimple(tete, dependant);
}

// The answer rests on the head's trait and on adjacency alone; the dependant's category plays no
// part in it.
bool Cond41AdjectifAnnee(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return ATrait(tete, 1120) && tete->EstImmediatementAvant(dependant);
}

bool Cond41NomSemantique1711Nombre(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* c = nullptr;
    // The number may have only children of functions 295 and 294, and must have one: c stays null
    // for a number without children, which is refused.
    if (!EstCategorie(dependant, 71) || !dependant->FonctionsFilsParmi(&c, nullptr, false, 295, 294) || c == nullptr ||
        !ATraitSemantique(tete, 1711))
        return false;
    // No word may stand between the two: a head word ending at position 3 needs a number that
    // begins at 3, and one beginning at 4 is refused.
    return tete->DonneFinNoyau() == dependant->DonneDebut();
}

bool Cond41PronomNombre(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!EstCardinalNonChiffreNonUn(dependant) || EstEnsemble583AvecMotSuivant195(dependant)) return false;
    PondereCandidat(50, dependant->DonneCategorie() == 71);
    const int64_t valeur = dependant->DonneValeurNombre();
    // The sentinel is ruled out before the comparison, so a number too large to hold never takes
    // this weight. A value of 12 takes it, 10 does not.
    PondereCandidat(75, valeur != SArbre::kSansValeur && valeur > 10);
    const Mot* pronom = tete->DonneNoyau();
    // The pronoun must be bare, while the number may keep children of functions 14 and 186, the
    // number words that add to or multiply their neighbour. A compound number therefore passes and
    // one with any other child does not.
    if (pronom == nullptr || pronom->EstMarque315() || tete->DonneNbFils() != 0 ||
        !dependant->FonctionsFilsParmi(nullptr, nullptr, false, 14, 186))
        return false;
    if (pronom->EstLexie(lexie::nousTonique) || pronom->EstLexie(lexie::vousTonique)) return true;
    // These are equalities, not bit tests: a pronoun of number 3 and gender 3 fails both, although
    // each value contains the bit 2.
    return pronom->EstLexie(217) && (tete->DonneNombre() == 2 || tete->DonneGenre() == 2);
}

// Works as a run of refusals, then a choice between two shapes of the head's right side (children
// of function 137 or of 85), then the weights. Cond41NomNombreSemantique ends by calling it, so
// every refusal added here also narrows that rule.
bool Cond41NomNombre(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const Mot* nom = tete->DonneNoyau();
    const Mot* nombre = dependant->DonneNoyau();
    if (nom == nullptr || nombre == nullptr) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    // The first call takes the number before the noun, the reverse of this function's own order: a
    // pair that fits the other way round is not joined here.
    if (AccepteComplementAntepose(dependant, tete, true) || EstEnsemble583AvecMotSuivant195(dependant)) return false;
    const bool parenthese = FilsDroit(tete, fonction::incise) != nullptr;
    // After a noun with a bracket on its right, a category 71 number needs a length of four: 1998
    // goes on, 12 is refused. Category 100 goes on whatever its length.
    if (parenthese && categorie != 100 && (categorie != 71 || !nombre->EstNombreDeLongueur(4))) return false;
    if (!(parenthese && categorie == 100) && categorie == 71 && nombre->EstMarque315() &&
        (AUnSens(tete, 1674) || notation_conditions::AutreLecture<&MotASens1674>(tete)))
        return false;
    // The last test looks at the rightmost descendant, not at the head, so a word deep in the
    // head's subtree can refuse the pair by itself.
    if (NoyauEstLexie825_832_833_231_726OuTrait1416(tete) ||
        tete->DonneFilsDeFonction(fonction::complementDuSuperieur) != nullptr ||
        EstLexie1097OuLexie336(tete->DonneDernierNoeud()))
        return false;
    // A head that can also be read as a verb or participle keeps the number only if the number
    // ends the sentence or has a comma after it.
    if (NoyauATrait1223Ou1224Ou1227(tete) && notation_conditions::AutreLecture<&MotEstVerbeOuParticipeRetenu>(tete) &&
        !EstEnFinOuSuiviDeVirgule(dependant))
        return false;
    // The refusal concerns the lower-case form only; the same noun written with a capital goes on
    // to the tests below.
    if (nom->ATrait(1212) && !nom->FormeCommenceParMajuscule() && nombre->EstCategorie(71, false)) return false;
    if (nom->ATrait(1119) && (nom->ExisteAutreLectureDeCategorie(4) || (nom->ATrait(1415) && nom->ATrait(346))))
        return false;
    if (categorie == 70 && DeuxNoyauxSemantique1674(tete, dependant)) return false;
    // A category 100 number of length 2 or 4 needs a head of semantic trait 1711 or of lexeme 407
    // or 410. Other lengths are not concerned.
    if (categorie == 100 && nombre->EstNombreDeLongueur4Ou2() && !nom->ATraitSemantique(1711) &&
        !NoyauEstLexie407Ou410(tete))
        return false;
    SArbre* c = nullptr;
    // This branch also takes a head with no right child: c then stays null and the tests on the
    // child are passed over.
    if (tete->FonctionsFilsDroitsParmi(&c, nullptr, false, 137)) {
        if (c != nullptr) {
            if (EstLexie(c, 659) || !SansFilsHorsIgnores(c)) return false;
            const Mot* relative = c->DonneNoyau();
            PondereCandidat(80, relative != nullptr && relative->FormeLexieContientEspace() && relative->ATrait(1103));
        }
        // A number that is not neutral is accepted only after a head of semantic trait 1711. Each
        // of the other four tests refuses alone, whatever the number.
        if (!(SansMarques18F00000(dependant) || NoyauASemantique1711(tete)) || FilsGauche(tete, 290) != nullptr ||
            NoyauEstNom45ASemantique1717Sans1703(tete) || EstLexieParmi(tete, {658, 505, 828, 827, 1139}) ||
            nom->ExisteAutreLectureDeCategorie(76))
            return false;
        // For a category 68 head, trait 1218 refuses whatever its children, while the other
        // reading counts only when nothing hangs on its right.
        if (nom->EstCategorie(68, false) &&
            ((tete->SansFilsDroit(false) && notation_conditions::AutreLecture<&MotEstNom45Semantique1711>(tete)) ||
             nom->ATrait(1218)))
            return false;
        // A sentence of just an identifier («article 12») is left to the
        // identifier's own rule.
        if (tete->EstEnDebutDePhrase() && dependant->EstEnFinDePhrase() && NomTrait1185NombreSimple(tete, dependant))
            return false;
    } else {
        bool marque = false;
        // Here a missing child is a refusal, unlike in the branch above, and the call must also
        // have set marque.
        if (!tete->FonctionsFilsDroitsParmi(&c, &marque, false, 85) || c == nullptr || !marque) return false;
    }
    // Returns ahead of the weights below, so a pair accepted here takes none of them.
    if (nom->ATraitSemantique(1711) && NoyauEstAnneeOuValeur314(dependant)) return true;
    PondereCandidat(40, nombre->EstLexie(lexie::unNombre) && dependant->DonneGenre() == 2);
    const bool tete1182Ou1120 = NoyauATrait1182Ou1120(tete);
    // A noun found after the number could claim it, hence the weight of 50. Categories 89 and 84
    // escape it, and so does 71 when the head has trait 1182 or 1120.
    if (dependant->ChercheMotSuivant(&Rappel<&MotEstNomSansAutreLectureCompatible>, nullptr) != nullptr) {
        if (categorie == 89 || categorie == 84 || (tete1182Ou1120 && categorie == 71)) return true;
        PondereCandidat(50, true);
        return true;
    }
    if (categorie != 69) return true;
    // Reached only by category 69 with no such noun after it: 90 if the head has trait 1182 or
    // 1120, otherwise 70. Other categories were accepted just above with no further weight.
    PondereCandidat(tete1182Ou1120 ? 90 : 70, true);
    return true;
}

bool Cond41NomNombreSemantique(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const bool lexie583 = EstLexie(tete, 583) || EstLexie(tete, 690);
    if (!NoyauASemantique1664(tete) && !NoyauASemantique1711(tete) && !NoyauEstLexie825Ou832(tete) && !lexie583)
        return false;
    PondereCandidat(50, NoyauASemantique1664(tete));
    // Independent of the weight before it: a head that meets both conditions takes 50 twice, and
    // Cond41NomNombre may then add its own weights.
    PondereCandidat(50, lexie583 && !EstEnDebutOuPrecedeDeFrontiere(tete, true) &&
                            !notation_conditions::MotAvant<&MotEstPreposition4_5_6_8>(tete));
    return Cond41NomNombre(tete, dependant);
}

// ---- Function 42: an ordinal after a proper noun. ----

bool Cond42NomPropreOrdinal(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (FilsDroit(tete, fonction::incise) != nullptr || !SansFilsHorsIgnores(tete) || !SansFilsHorsIgnores(dependant))
        return false;
    // Trait 1211 accepts at once and without a weight. Semantic trait 1783 is the second way in,
    // and there an ordinal lacking trait 1082 takes 70.
    if (ATrait(tete, 1211)) return true;
    if (!ATraitSemantique(tete, 1783)) return false;
    PondereCandidat(70, !ATrait(dependant, 1082));
    return true;
}

// ---- Function 44: an ordinal and a number. ----

bool Cond44OrdinalNombre437(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // A category 73 head without a determiner skips this block and is judged on the dependant's
    // senses instead. Any other head needs a dependant that passes the cardinal test.
    if (!EstCategorie(tete, 73) || FilsGauche(tete, fonction::determinant) != nullptr) {
        if (!EstCardinalAvecIntroducteur555_284_263(dependant)) return false;
        // Only a category 71 head with a dependant of another category goes on to the weight of
        // 70.
        if (!EstCategorie(tete, 71) || EstCategorie(dependant, 71)) return true;
        PondereCandidat(70, true);
        return true;
    }
    if (!AUnSens(dependant, 1512) && !AUnSens(dependant, 1901) && !AUnSens(dependant, 1811)) return false;
    PondereCandidat(70, true);
    return true;
}

bool Cond44NombreOrdinal(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // A category 73 head pays a weight of 75 but is spared the whole list of refusals in the next
    // branch. For other heads, a pair that Cond91NombreComplement accepts is refused here.
    if (EstCategorie(tete, 73)) {
        PondereCandidat(75, true);
    } else if (notation_conditions::MotAvant<&MotEstNom45Semantique1711>(tete) ||
               EstCategorieParmi(dependant, {119, 120, 129, 110, 124}) || Cond91NombreComplement(tete, dependant) ||
               FilsGauche(dependant, fonction::montant) != nullptr ||
               EstNom45ASemantique1703AvecFils110_197_264(dependant) || ATrait(dependant, 1336)) {
        return false;
    }
    PondereCandidat(75,
                    !SansMarques18F00000(dependant) || EstCategorie(dependant, 68) || EstNombreOuTrait1082(dependant));
    SArbre* determinant = FilsGauche(dependant, fonction::determinant);
    // Returns before the last weight: a pair of these traits whose head passes the 1 to 31 test
    // takes neither 50 nor 85.
    if (ATrait(dependant, 1175) && ATrait(determinant, 1066) && EstNombreDe1a31OuCoordination89(tete)) return true;
    const bool chiffres = EstCategorieParmi(dependant, {69, 71}) || EstCategorieParmi(determinant, {69, 71});
    // Exactly one of the two weights applies, on top of the earlier ones. A category 73 head with
    // a category 68 dependant whose determiner is of category 71 gathers 75, 75 and 50.
    PondereCandidat(chiffres ? 50 : 85, true);
    return true;
}
