// The noun complement conditions (functions 85 and 91).
//
// The operations under their names here: EstComplementRepetantLexie is
// EstRepriseMemeLexie; NomSens1664SansDependant is
// EstNom1664OuLexie591_434AvantCardinal8Ou15; VerifieAdverbeEtTete is
// EstInterjectionAdmiseSelonAutre; DernierDependant39MemeLexie is
// MemeLexieQueApposition39; EstCoordinationSorte4Ou8 is
// EstCoordinationDeGenre8Ou4; VerifieComplementIntroduitDuNom is
// PondereComplementNom91; Mot::AAutreLectureDeCategorie is
// ExisteAutreLectureDeCategorie; SArbre::EstSansDependant is
// SansFilsSignificatif (its bool: comma pauses allowed).

#include "engine/rules/conditions/ComplementsDuNom.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/CorrespondancesIntroducteurs.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

namespace {

// A number, then «sur» and a number («trois sur quatre»): the two numbers
// make a ratio, not a number with its noun complement; refused here as the
// modifiers' condition of function 123 refuses it. Head words of category
// 69 or 71 on both sides; a noun before «sur» («deux personnes sur trois»)
// is not refused by it.
bool Lexie696AvecNombre(SArbre* tete, SArbre* autre)
{
    auto nombre = [](SArbre* n) {
        const Mot* m = Noyau(n);
        return m != nullptr && (m->DonneCategorie() == 69 || m->DonneCategorie() == 71);
    };
    SArbre* intro = autre->DonneIntroducteur();
    return intro != nullptr && EstLexie(intro, lexie::surPreposition) && nombre(tete) && nombre(autre);
}

// The word just before the identifier is a noun (45, any of its readings):
// the identifier names that noun («la cellule A1», «le port COM1»), and a
// complement after it belongs to the noun, which its own rules weigh.
bool IdentificateurNommeUnNom(SArbre* identificateur)
{
    auto nom = [](Mot* m, void*) -> bool { return m->DonneCategorie() == 45; };
    return identificateur->ChercheMotPrecedent(nom, nullptr) != nullptr;
}

// A complement of category 391 («à» with a noun or a name) after an
// identifier: the end of a range of identifiers («de A1 à C5», «F1 à F12»).
// Admitted when the complement's word is itself an identifier (84) without
// determiner, and the pair is not after a noun the identifier names; a
// number (69, 71) as the range's end is admitted at 85 %, and a complement
// bearing one of the first-word marks (0x18F00000) at 75 %. Any other «à»
// group («A1 à la place de B2») is no complement of the identifier.
bool VerifieComplement391DIdentificateur(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(autre) || IdentificateurNommeUnNom(tete)) return false;
    if (FilsGauche(autre, fonction::determinant) != nullptr) return false;
    const uint16_t c = Noyau(autre)->DonneCategorie();
    if (c != 84 && c != 69 && c != 71) return false;
    PondereCandidat(85, c != 84);
    PondereCandidat(75, !SansMarques18F00000(autre));
    return true;
}

// A complement of class 636 (a group of «de») after an identifier that
// stands alone («Copiez A1 de la feuille 2»): admitted as the identifier's
// complement, as a plain noun's, unless the identifier names the noun just
// before it («la cellule A1 de la feuille»: the complement is the noun's),
// the complement is a verbal node or a number of «de» alone. Lowered to 85 %
// when the complement bears one of the first-word marks (0x18F00000).
bool VerifieComplement636DIdentificateur(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(autre) || IdentificateurNommeUnNom(tete) || autre->EstVerbe()) return false;
    const uint16_t c = Noyau(autre)->DonneCategorie();
    if (c != 45 && c != 68 && c != 84) return false;
    PondereCandidat(85, !SansMarques18F00000(autre));
    return true;
}

}  // namespace

bool ConditionComplementDuNom(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    // 1-3.
    if (EstRepriseMemeLexie(tete, autre, true, true) || EstNom1664OuLexie591_434AvantCardinal8Ou15(tete, autre))
        return false;
    if (!PondereSelonComplementDroit87(tete, autre)) return false;
    if (EstInterjectionAdmiseSelonAutre(tete, autre) || EstNomTrait1336SansQuantifiant(tete) ||
        NoyauASemantique1711Ou1828AvecFilsDroit41(tete) || MemeLexieQueApposition39(tete, autre) ||
        Lexie696AvecNombre(tete, autre))
        return false;
    // 4-6.
    if (FilsGauche(tete, 290) != nullptr || EstLexie(tete, 658)) return false;
    SArbre* intro = autre->DonneIntroducteur();
    if (EstLexie(tete, 165) && EstLexie(intro, lexie::pour)) return false;
    if (IntroducteurEstLexie555Ou284AvecModifieur1022(autre) || FilsDroit(tete, 38) != nullptr) return false;
    // 7. A complement introduced by lexeme 642 under a head of trait 2553.
    if (EstLexie(intro, lexie::entre) && ATrait(tete, 2553) && !EstCoordinationDeGenre8Ou4(autre) &&
        !autre->EstCardinal() && FilsGauche(autre, fonction::quantifieur) == nullptr) {
        if (SArbre* det = FilsGauche(autre, fonction::determinant)) {
            if (!EstDeterminantDeQuantite(det)) PondereCandidat(70, true);
        } else {
            if (EstCategorie(autre, 68)) return false;
            PondereCandidat(70, true);
        }
    }
    // 8.
    return PondereComplementNom91(tete, autre, true);
}

bool ConditionComplementIdentificateur(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || autre == nullptr) return false;
    if (Noyau(tete)->ExisteAutreLectureDeCategorie(68)) return false;
    const uint16_t c = autre->DonneCategorie();
    if (c == 391) return VerifieComplement391DIdentificateur(tete, autre);
    if (DeClasse(autre, 636)) return VerifieComplement636DIdentificateur(tete, autre);
    if (c == 405) return VerifieComplementDuNom(tete, autre);
    if (c == 437) return ConditionComplementDuNom(tete, autre);
    return false;
}

bool ConditionComplementDuNomApres289(SArbre* tete, SArbre* autre)
{
    if (FilsGauche(tete, 289) == nullptr) return false;
    return ConditionComplementDuNom(tete, autre);
}

bool ConditionComplementDuNomCategorise(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || autre == nullptr) return false;
    SArbre* intro = autre->DonneIntroducteur();
    // 1. A complement repeating the head's lexeme.
    if (EstRepriseMemeLexie(tete, autre, true, false)) {
        if (intro == nullptr) return false;
        if (ATrait(tete, 552)) {
            if (!EstLexie(intro, lexie::apres)) return false;
            MetsCategorieCandidat(386);
        } else {
            MetsCategorieCandidat(EstLexie(intro, lexie::par) ? 384 : 387);
        }
        return true;
    }
    // 2.
    if (EstNom1664OuLexie591_434AvantCardinal8Ou15(tete, autre)) {
        MetsCategorieCandidat(386);
        return true;
    }
    // 3.
    if (!NoyauATrait1202(tete) && !NoyauATrait1206Ou1207(tete)) return false;
    MetsCategorieCandidat(512);
    PondereCandidat(50, true);
    return ConditionComplementDuNom(tete, autre);
}

bool ConditionPronomIndefini91(SArbre* tete, SArbre* /*autre*/)
{
    if (!AvecNoyau(tete)) return false;
    if (tete->DonneCategorie() == 132 && !ATrait(tete, 2212)) return false;
    return tete->SansFilsSignificatif(false);
}

bool AccepteComplement85Semantique(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (!mot->ATraitSemantiqueQualifie(1457, 0) && !mot->ATraitSemantiqueQualifie(1507, 0)) return false;
    if (mot->ATraitSemantiqueQualifie(1738, 0)) return false;
    return ConditionComplementDuNom(noeud, autre);
}
