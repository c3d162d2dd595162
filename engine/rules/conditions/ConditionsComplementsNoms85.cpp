// The conditions of the complements of nouns, proper nouns and noun groups
// introduced by a preposition (function 85).
//
// "Neutral" is SansMarques18F00000 (none of the first-word marks
// 0x18F00000); "delimited" is SArbre::EstDetache; "ends with its head" is
// SArbre::SansFilsDroit(false); the second-word marks are the node's state
// marks (SArbre::DonneMarquesEtat); a word's sense with a semantic trait is
// Mot::ATraitSemantiqueQualifie(code, 0). The exclusion of a complement of
// category 407 by the head's right edge is ComplementAdmisParArbre407.

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/PredicatsComplementsNoms.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"

using namespace outils_noeud;
using lectures_noeud::Avant;
using lectures_noeud::SurMot;

namespace {

bool UnSens(SArbre* noeud, uint16_t trait)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATraitSemantiqueQualifie(trait, 0);
}

bool AFilsDroitDeCategorie(SArbre* noeud, uint16_t fonction, uint16_t categorie)
{
    SArbre* fils = FilsDroit(noeud, fonction);
    return fils != nullptr && fils->DonneCategorie() == categorie;
}

bool EstCategorieMot69Ou71(SArbre* noeud)
{
    return EstCategorie(noeud, 69) || EstCategorie(noeud, 71);
}

}  // namespace

// ---- Common-noun heads. ----

bool Cond85Nom404(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstLexie(tete, 658) || Fils(tete, 184) != nullptr || FilsDroit(tete, 38) != nullptr ||
        NoyauASemantique1711Ou1828AvecFilsDroit41(tete) || EstNomTrait1336SansQuantifiant(tete))
        return false;
    if (FilsGauche(dependant, 23) != nullptr || FilsGauche(dependant, 18) != nullptr) PondereCandidat(85, true);
    if (AComplementDroit206EtAutreNeutre(tete, dependant)) PondereCandidat(75, true);
    if (!PondereSelonComplementDroit87(tete, dependant)) return false;
    return SansMarques18F00000(dependant);
}

bool Cond85Nom390(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstLexie(tete, 658) || FilsGauche(tete, 290) != nullptr || Fils(tete, 184) != nullptr ||
        EstNom45ATrait1703Ou2084AvecFilsGauche197(tete) || NoyauASemantique1711Ou1828AvecFilsDroit41(tete))
        return false;
    const bool neutre = SansMarques18F00000(dependant);
    if (AFilsDroitDeCategorie(tete, 87, 406) && neutre) return false;
    if (EstNomTrait1336SansQuantifiant(tete) || AComplement137AccepteAutre(tete, dependant) ||
        MemeLexieQueApposition39(tete, dependant))
        return false;
    if (!neutre) PondereCandidat(85, true);
    if (EstSansTrait2126EtBordDroitNominal(dependant, tete)) PondereCandidat(75, true);
    return true;
}

bool Cond85Nom390Trait1202(SArbre* tete, SArbre* dependant)
{
    if (!NoyauATrait1202(tete) && !NoyauATrait1206Ou1207(tete)) return false;
    return Cond85Nom390(tete, dependant);
}

bool Cond85Nom250(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (AFilsDroitDeCategorie(tete, 87, 406)) return false;
    if (tete->DonneCategorie() == 73 && (FilsGauche(tete, 186) == nullptr || FilsDroit(tete, 134) != nullptr))
        return false;
    if ((EstLexie(dependant, 277) || EstLexie(dependant, 234)) &&
        dependant->FonctionsFilsParmi(nullptr, nullptr, false, 227) &&
        RelativeDuComplementJouxteDependant(tete, dependant))
        return false;
    if (EstNomTrait1336SansQuantifiant(tete) || !SansMarques18F00000(dependant)) return false;
    if (NoyauEstLexie277Ou234(dependant)) return true;
    return EstLexie(dependant, 826);
}

bool Cond85Nom392(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstComplementDuNomExclu(tete, dependant) ||
        !dependant->FonctionsFilsParmi(nullptr, nullptr, false, 224, 110, 161))
        return false;
    if (!ATrait(tete, 168) && !ATraitSemantique(tete, 1530)) return false;
    return SansMarques18F00000(dependant) && tete->FonctionsFilsParmi(nullptr, nullptr, false, 137, 85);
}

bool Cond85Nom287(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (FilsDroit(tete, 38) != nullptr) return false;
    SArbre* modifieur = FilsDroit(dependant, 25);
    if (EstLexie(modifieur, 387) || EstLexie(modifieur, 382)) return true;
    return FilsDroit(dependant, 169) != nullptr;
}

bool Cond85NomTrait1185(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (ComplementAdmisParArbre407(tete, dependant) || !tete->SansFilsSignificatif(false) ||
        FilsDroit(tete, 51) != nullptr || FilsDroit(dependant, 51) != nullptr || !SansMarques18F00000(dependant) ||
        FilsGauche(dependant, 216) != nullptr)
        return false;
    if (!ATrait(tete, 1185) || !ATrait(FilsGauche(dependant, 110), 1066)) return false;
    return !AFilsDroitDeCategorie(dependant, 87, 406);
}

bool Cond85NomCoordinationLexie642(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (FilsDroit(tete, 38) != nullptr) return false;
    return ATrait(tete, 2553) && dependant->EstCoordination() && EstLexie(dependant->DonneIntroducteur(), 642);
}

bool Cond85GroupeNom424(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (tete->DonneCategorie() == 511 && (tete->DonneMarquesEtat() & 0x400000) == 0) return false;
    return Cond87NomTrait2532(tete, dependant);
}

// The number complements of lexeme 696 (the shared tail of its rules).
bool Cond85Lexie696Nombre(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!EstLexie(tete, 696)) return false;
    if (EstComplementIntroduitLexie166(dependant)) return true;
    if (!EstLexie(dependant->DonneIntroducteur(), 335) || !dependant->FonctionsFilsParmi(nullptr, nullptr, true, 223))
        return false;
    if (!EstCategorieMot69Ou71(dependant)) return false;
    SArbre* determinant = FilsGauche(tete, 110);
    return determinant != nullptr && EstCategorieMot69Ou71(determinant);
}

// ---- Proper-noun heads. ----

bool Cond85NomPropre404(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstNomPropre68Trait1218(tete)) return false;
    if (!UnSens(tete, 1677) && !ATraitSemantique(dependant, 1862) && !ATrait(dependant, 1017))
        PondereCandidat(50, true);
    if (!EstPrecedeDeDeterminant1066(tete) || !SansMarques18F00000(dependant)) PondereCandidat(25, true);
    return true;
}

bool Cond85NomPropre391(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstNomPropre68Trait1218(tete) || !SansMarques18F00000(dependant)) return false;
    if (!EstCategorie(dependant, 45) && !EstCategorie(dependant, 68)) return false;
    SArbre* complement91 = FilsDroit(dependant, 91);
    if (complement91 != nullptr && complement91->EstVerbe()) return false;
    if (!UnSens(tete, 1677) && !UnSens(tete, 1645) && !UnSens(dependant, 1511)) PondereCandidat(50, true);
    if (AComplementDroit206EtAutreNeutre(tete, dependant)) PondereCandidat(75, true);
    if (EstPrecedeDeDeterminant1066(tete) || (tete->EstEnDebutDePhrase() && dependant->EstEnFinDePhrase())) return true;
    PondereCandidat(85, true);
    return true;
}

bool Cond85NomPropre437(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    const bool sens1677 = UnSens(tete, 1677);
    const bool semantique1677 = ATraitSemantique(tete, 1677);
    const bool semantique1692 = ATraitSemantique(tete, 1692);
    if (!sens1677 && !semantique1692) return false;
    if (!SansMarques18F00000(dependant)) PondereCandidat(85, true);
    if (semantique1677 || (semantique1692 && !Avant<&MotEstDeterminant>(tete))) {
        const auto sansDeterminantEnDebut = [tete] {
            if (Avant<&MotEstDeterminant1066EnDebut>(tete)) return false;
            const Mot* indefini = tete->ChercheMotPrecedent(&SurMot<&MotEstAdjectifIndefini>, nullptr);
            return indefini == nullptr ||
                   indefini->ChercheMotPrecedent(&SurMot<&MotEstDeterminant1066MasculinSingulierEnDebut>, nullptr) ==
                       nullptr;
        };
        const bool horsDebut =
            !tete->EstEnDebutDePhrase() &&
            (!semantique1677 || (!ATrait(tete, 1128) && !ATrait(tete, 2016)) || sansDeterminantEnDebut());
        if (horsDebut || !dependant->EstEnFinDePhrase()) PondereCandidat(85, true);
    }
    if (AComplementDroit206EtAutreNeutre(tete, dependant)) PondereCandidat(75, true);
    return true;
}

bool Cond85NomPropreSemantique1645(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!UnSens(tete, 1645)) {
        if (!UnSens(tete, 1677)) return false;
        if (ATraitSemantique(tete, 1811) && !EstPrecedeDeDeterminant1066(tete)) return false;
    }
    if (!dependant->EstDetache() || !EstCategorie(dependant, 45)) return false;
    return FilsDroit(dependant, 137) != nullptr || FilsGauche(dependant, 138) != nullptr;
}
