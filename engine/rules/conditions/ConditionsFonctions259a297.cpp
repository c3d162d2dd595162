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
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

bool SansFils(SArbre* n)
{
    return n->SansFilsSignificatif(false);
}

// The dependant's left child 19 is a preposition of category 43.
bool APreposition43EnTete(SArbre* dependant)
{
    SArbre* fils = FilsGauche(dependant, 19);
    return fils != nullptr && fils->DonneCategorie() == 43;
}

bool SurPreposition5(Mot* mot, void* /*argument*/)
{
    return MotEstPreposition5(mot);
}

// A feminine determiner of trait 1066 itself preceded by a preposition 5.
bool MotDeterminantFemininApresPreposition(const Mot* mot)
{
    return MotEstDeterminant1066Feminin(mot) &&
           const_cast<Mot*>(mot)->ChercheMotPrecedent(&SurPreposition5, nullptr) != nullptr;
}

}  // namespace

bool Cond259Exclusivite(SArbre* tete, SArbre* dependant)
{
    return EstAdjectifAdmisParNoeud(tete, dependant, true);
}

bool Cond260ComplementNom500(SArbre* /*tete*/, SArbre* dependant)
{
    PondereCandidat(90, ATrait2013OuNoeud521OuParticipe270(dependant, nullptr));
    return true;
}

bool Cond265ModifieurAdjectif(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie(dependant, 1064) && !EstLexie(dependant, 813)) return false;
    const uint16_t categorie = tete->DonneCategorie();
    if (categorie == 44 || categorie == 84 || categorie == 87 || (categorie >= 89 && categorie <= 94) ||
        categorie == 478)
        return false;
    if (EstLexie(tete, 1020) || !SansFils(dependant)) return false;
    if (!SansMarques18F00000(tete)) return false;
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
    if (!EstCategorie(tete, 129)) return true;
    if (ATrait(tete, 377)) return true;
    if (!ATrait(tete, 378)) return false;
    return !tete->SansFilsDroit(false);
}

bool Cond267Complement206(SArbre* tete, SArbre* dependant)
{
    if (!SansMarques18F00000(tete)) return false;
    return ChoisitCategorieSelonComplement206(dependant, tete, true);
}

bool Cond275LocutionComparative(SArbre* tete, SArbre* /*dependant*/)
{
    if (!EstLexie(tete, 1112)) return false;
    return tete->SansFilsDroit(false);
}

bool Cond277AutreNeutre(SArbre* /*tete*/, SArbre* dependant)
{
    return SansMarques18F00000(dependant);
}

bool Cond277Participe208(SArbre* /*tete*/, SArbre* dependant)
{
    if (EstLexie(dependant, 1104)) return false;
    PondereCandidat(85, !ATrait(dependant, 1290) && !NoyauATraitParmi1272_1277_1278_1279_2057(dependant));
    return SansMarques18F00000(dependant);
}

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
    PondereCandidat(80, !dependant->EstDetache());
    PondereSelonSujet270(tete);
    return true;
}

bool Cond286AdjectifIndefiniNomPropre(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::ATraitSemantique(tete, 1524) || !SansFils(tete) || !outils_noeud::Contigus(dependant, tete))
        return false;
    const bool determinant = lectures_noeud::Avant<&MotDeterminant1066SingulierMasculinSans277>(dependant);
    const bool masculinSingulier = dependant->DonneNombre() == 1 && dependant->DonneGenre() == 1;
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
    return lectures_noeud::Avant<&MotDeterminantFemininApresPreposition>(dependant);
}

bool Cond288Simultaneite(SArbre* tete, SArbre* dependant)
{
    PondereCandidat(85, !EstEnDebutOuPrecedeDeVirgule(dependant));
    return SansFils(dependant) && SansMarques18F00000(tete) && FilsGauche(tete, 216) == nullptr;
}

bool Cond289PronomApresNombre(SArbre* tete, SArbre* dependant)
{
    if (EstEnsemble583AvecMotSuivant195(tete)) return false;
    if (!EstCardinalNonChiffreNonUn(tete) || !SansFils(tete)) return false;
    const int64_t valeur = tete->DonneValeurNombre();
    if (valeur < 2 || valeur > 9) return false;
    if (dependant->EstCoordinationDeSorte4() || FilsGauche(dependant, 232) != nullptr ||
        FilsDroit(dependant, 51) != nullptr || FilsGauche(tete, 232) != nullptr)
        return false;
    return FilsGauche(tete, 259) == nullptr;
}

bool Cond291Unicite(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie348SingulierOu1137OuUnSansFils(tete)) return false;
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
    if (fils == nullptr) return true;
    return !EstCategorieDeClasse(fils->DonneCategorie(), 632);
}

bool Cond297AdjectifPrecision(SArbre* /*tete*/, SArbre* dependant)
{
    if (APreposition43EnTete(dependant)) return false;
    PondereCandidat(85, !dependant->EstDetache());
    return true;
}
