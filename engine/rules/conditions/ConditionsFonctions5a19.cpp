// The conditions of the functions below 20 outside coordination: the town
// and the closing elements of an address (5), an adverb before a possessive
// pronoun (6), a group after a complement of category 391 (7), a determiner
// after an introduced group (8), the interrogative or relative element put
// before its verb (10), a noun or an adjective after a verb (13 and 54), the
// adverbs before an introducer, a verb or an adverb (16-18) and the
// incidental elements (19).
//
// The operations under their names here: "has no children" is
// SArbre::SansFilsSignificatif(false), "has no right children"
// SArbre::SansFilsDroit(false), "between commas" SArbre::EstDetache, the
// node's moods SArbre::DonneModes, the agreement value of a word
// Mot::DonnePersonnesLexie; "X stands before Y's head" is SArbre::Precede.
// The adverb-to-adjective test of a node (or of a coordination's first
// conjunct) is NoyauAdmisSurPremierElement.
//
// Functions 10 and 13/54 only decide and write the candidate state: the
// node classes' own builders make the nodes from it.

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/AdmissionComparatif.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using notation_conditions::AUnSens;
using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;
constexpr auto& SansFils = notation_conditions::SansFilsHorsIgnores;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::Contigus;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

constexpr uint64_t kMarques18F00000 = 0x18F00000;

// ---- Addresses. ----

// A word after `mot` passes the test.
template <bool (*F)(const Mot*)>
bool SuiviDe(const Mot* mot)
{
    return mot->ChercheMotSuivant(&Rappel<F>, nullptr) != nullptr;
}

// An opening parenthesis before a proper noun of trait 1415, after any run
// of commas.
bool MotOuvreParentheseAvantNom1415(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (mot->EstCategorie(179, false) && mot->EstOuvrant()) return SuiviDe<&MotEstNomPropreTrait1415>(mot);
    if (MotEstVirgule(mot)) return SuiviDe<&MotOuvreParentheseAvantNom1415>(mot);
    return false;
}

// The address goes on after the word: a postal code, a comma before a
// proper noun of trait 1415, a parenthesis opening before one, a proper
// noun of semantic trait 1524, or a comma before one.
bool MotPoursuitAdresse(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (MotEstCodePostal(mot)) return true;
    if (MotEstVirgule(mot) && SuiviDe<&MotEstNomPropreTrait1415>(mot)) return true;
    if (MotOuvreParentheseAvantNom1415(mot)) return true;
    if (MotEstNomPropreSemantique1524(mot)) return true;
    return MotEstVirgule(mot) && SuiviDe<&MotEstNomPropreSemantique1524>(mot);
}

// ---- Incidental elements. ----

// A comma, or a conjunction of category 157 or lexeme 813 after one (any
// run of such conjunctions).
bool MotEstVirguleOuConjonctionApresVirgule(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (MotEstVirgule(mot)) return true;
    if (MotEstConjonction157(mot) || mot->EstLexie(813))
        return mot->ChercheMotPrecedent(&Rappel<&MotEstVirguleOuConjonctionApresVirgule>, nullptr) != nullptr;
    return false;
}

// ---- Function 13: the right children of the verb that stand between it
// and the noun or adjective. ----

bool EstFilsDroitInterposeBloquant(SArbre* fils, uint16_t fonction)
{
    if (fils == nullptr || fils->DonneNoyau() == nullptr) return false;
    if (ATrait(fils, 1058)) return true;
    const uint16_t c = fils->DonneCategorie();
    if (c == 36) return EstLexie(fils, lexie::aussi);
    if (Parmi(c, {37, 35, 287, 113, 122, 32}) || fils->DonneNoyau()->EstCategorie108Ou146A150()) return false;
    if (c == 327 && EstCategorie(fils, 21) && FilsGauche(fils, 215) != nullptr) return false;
    if (Parmi(fonction, {24, 285, 283, 235, 268})) return false;
    if (fonction == 57 && (c == 437 || c == 328)) return false;
    return !fils->EstDetache();
}

bool NoyauATrait1299(SArbre* noeud)
{
    return ATrait(noeud, 1299);
}

}  // namespace

// ---- Function 5: addresses. ----

bool Cond5Ville218_219_269(SArbre* tete, SArbre* dependant)
{
    if (tete->DonneCategorie() == 45 && !EstLexie474_482_492_567_493_481AvecNombre41(tete) &&
        !tete->EstEnDebutDePhrase())
        return false;
    const uint16_t c = dependant->DonneCategorie();
    if (c == 218 && MotApres<&MotEstNomDeRegion>(dependant)) return false;
    if (c != 269) return true;
    return dependant->EstEnFinDePhrase() && FilsGauche(dependant, fonction::codePostal) != nullptr;
}

bool Cond5NomDevantAdresse(SArbre* tete, SArbre* dependant)
{
    return (ATrait(tete, 1184) || ATrait(tete, 1187)) && EstNomDeTitreAdmis(tete, false) &&
           tete->EstEnDebutDePhrase() && dependant->EstEnFinDePhrase();
}

bool Cond5VilleEnFinDAdresse(SArbre* /*tete*/, SArbre* dependant)
{
    if (!EstNomPropreOuNomSansDeterminant(dependant, true)) return false;
    if (MotApres<&MotPoursuitAdresse>(dependant)) return false;
    PondereCandidat(85, !dependant->EstDetache());
    return true;
}

// ---- Functions 6 to 8. ----

bool Cond6AdverbeDevantPossessif(SArbre* tete, SArbre* dependant)
{
    if (!Contigus(tete, dependant)) return false;
    if (ATrait(tete, 1344) || ATrait(tete, 337) || !ATrait(tete, 1037)) return false;
    if (!SansFils(dependant) || dependant->DonneNoyau() == nullptr) return false;
    const uint16_t accord = dependant->DonneNoyau()->DonnePersonnesLexie();
    if (accord != 2 && accord != 16) return false;
    if (!tete->EstEnDebutDePhrase() || !EstEnFinOuSuiviDeVirgule(dependant)) return false;
    SArbre* modifieur = nullptr;
    if (!tete->FonctionsFilsParmi(&modifieur, nullptr, false, 23)) return false;
    if (modifieur == nullptr) return true;
    if (!SArbre::Precede(modifieur, tete)) return false;
    return EstLexie(modifieur, lexie::tres) || EstLexie(modifieur, lexie::bien);
}

bool Cond7GroupeApresComplement391(SArbre* tete, SArbre* dependant)
{
    if (FilsDroit(tete, 92) != nullptr) return false;
    const uint16_t c = dependant->DonneCategorie();
    if (!SansMarques18F00000(tete)) {
        if (c == 424) return false;
        PondereCandidat(90, true);
    }
    if (c == 511) {
        SArbre* determinant = FilsGauche(dependant, fonction::determinant);
        if (determinant == nullptr || !EstDeterminantNumeral1066Ou1068(determinant)) return false;
        PondereCandidat(80, true);
    }
    if (!EstEnDebutOuPrecedeDeFrontiere(tete, true)) return false;
    if (EstCategorie(tete, 45) || EstCategorie(tete, 68)) {
        if (!AUnSens(tete, 1645) && !AUnSens(tete, 10191)) {
            if (!ATrait(tete, 1187)) return false;
            PondereCandidat(85, true);
        }
        return FilsDroit(tete, 248) == nullptr;
    }
    if (!EstCategorie(tete, 109) && !EstCategorie(tete, 112) && !EstCategorie(tete, 110)) return false;
    SArbre* quantite = nullptr;
    if (!tete->FonctionsFilsParmi(&quantite, nullptr, false, 29, 224, 177, 196, 41, fonction::elementIncident))
        return false;
    if (quantite != nullptr && !AdverbeDeQuantite108_751_457(quantite)) return false;
    if (SArbre* f177 = FilsDroit(tete, 177)) return EstLexie(f177, lexie::autreAdjectif);
    return true;
}

bool Cond8DeterminantApresGroupeIntroduit(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie(dependant, 432) || AMarque(tete, kMarques18F00000)) return false;
    AjouteMarquesNonHeritees(0x80);
    PondereCandidat(60, !tete->FonctionsFilsParmi(nullptr, nullptr, false, 223));
    SArbre* introducteur = Fils(tete, 223);
    if (introducteur == nullptr) introducteur = FilsGauche(tete, 223);
    return EstCategorie(tete, 45) && introducteur != nullptr && EstLexie(introducteur, lexie::sans);
}

// ---- Function 10: the element put before its verb. ----

bool Cond10ElementAnteposeRefuseDEmblee(SArbre* tete, SArbre* /*dependant*/)
{
    // A head without right children.
    return tete == nullptr || tete->SansFilsDroit(false);
}

bool Cond10ElementAntepose(SArbre* tete, SArbre* dependant)
{
    if (Cond10ElementAnteposeRefuseDEmblee(tete, dependant)) return false;
    if (IntroducteurEstLexie555Ou284AvecModifieur1022(dependant)) return false;
    const Mot* mot = Noyau(dependant);
    if (mot == nullptr) return false;
    const uint16_t c = dependant->DonneCategorie();
    const bool infinitif = tete->DonneModes() == 16;
    if (c == 131) return AdmetPronomIndefini131Antepose(tete, dependant);
    if (c == 133) return AdmetPronomIndefini133Antepose(tete, dependant);
    if (mot->AIndicateursOctet(0x10)) return ConditionCoocPronomRelatif(tete, dependant);
    if (c == 33) return AdmetSujetInverse(tete, dependant, false);
    if (c == 116) {
        if (infinitif || !AjouteMarqueSiCompatible(0x4000, tete)) return false;
    } else if (c == 125) {
        if (!infinitif && !VerifieSujetOuAjouteMarque64(tete)) return false;
    } else if (c == 65) {
        return EstVerbeFiniAvecSujetOuPremierPronom(tete);
    } else if (c == 60) {
        return AdmetAdjectifExclamatifLexie185(tete, dependant);
    } else if (EstCategorieDeClasse(c, 634) || EstCategorieDeClasse(c, 636) || EstCategorieDeClasse(c, 633) ||
               c == 437) {
        if (!AMarque(dependant, 0x800)) return false;
    }
    if (!AjouteMarque0x8000OuVerbe(tete, true)) return false;
    if (tete->DonneCategorie() == 469) return true;
    return PondereSujet469EtMarque64(tete);
}

// ---- Functions 13 and 54: a noun or an adjective after a verb. ----

bool Cond13NomOuAdjectifApresVerbe(SArbre* tete, SArbre* dependant)
{
    if (AutreLecture<&MotEstAdverbeATrait1058>(FilsGauche(dependant, 138))) return false;
    if (DeClasse(dependant, 632)) {
        if (FilsDroit(dependant, 82) != nullptr || FilsDroit(dependant, 84) != nullptr) return false;
        for (uint16_t fonction : {59, 60}) {
            SArbre* adverbe = FilsDroit(tete, fonction);
            if (adverbe != nullptr && Contigus(adverbe, dependant) &&
                NoyauAdmisSurPremierElement(dependant, adverbe, false))
                return false;
        }
    }
    if (!VerifieVerbeFini(tete, dependant)) return false;
    return !tete->UnFilsDroitSatisfaitCode(&EstFilsDroitInterposeBloquant);
}

// ---- Functions 16 to 18. ----

bool Cond16AdverbeDevantIntroducteur1151(SArbre* tete, SArbre* dependant)
{
    SArbre* introducteur = tete->DonneIntroducteur();
    return introducteur != nullptr && EstLexie(introducteur, lexie::vers) && ATrait(dependant, 1016) &&
           SansFils(dependant) && Contigus(dependant, introducteur);
}

bool Cond17AdverbeComparatifDevantVerbe(SArbre* tete, SArbre* dependant)
{
    AjouteMarquesNonHeritees(0x20000);
    if (EstLexie(dependant, lexie::plus) && tete->PremierNoeudSatisfait(&NoyauATrait1299)) PondereCandidat(80, true);
    return ATrait(dependant, 1054) && SansFils(dependant) && Fils(tete, 65) == nullptr &&
           Cond95SubordonneeVerbe(tete, dependant);
}

bool Cond18AdverbeCorrelatifDevantAdverbe468(SArbre* tete, SArbre* dependant)
{
    return EstLexie(tete, lexie::bien) && SansFils(tete) && EstLexie(dependant, lexie::siAdverbe) &&
           SansFils(dependant) && MotApres<&MotEstConjonctionDeSubordination170>(tete) &&
           EstEnDebutOuPrecedeDeVirgule(dependant);
}

// ---- Function 19: incidental elements. ----

bool Cond19IncidentDevantAdjectif(SArbre* tete, SArbre* dependant)
{
    if (NoyauEstPreposition43(dependant) && (EstLexie(dependant, 1111) || EstLexie(dependant, 928))) return false;
    if (AMarque(tete, kMarques18F00000)) return false;
    if (EstPrecedeDeVirgule(dependant) && EstEnFinOuSuiviDeVirgule(tete)) return true;
    if (EstCategorie(dependant, 156)) return false;
    PondereCandidat(85, true);
    return true;
}

bool Cond19ElementIncident(SArbre* tete, SArbre* dependant)
{
    if (tete->DonneCategorie() == 45) {
        if (ATrait(tete, 2135) || dependant->EstEnDebutDePhrase()) return false;
        if (!EstCategorie(dependant, 21) && !EstLexie(dependant, lexie::non)) return false;
    }
    if (EstCategorie(dependant, 21)) {
        if (NoyauEstLexie269Ou278(dependant) && tete->EstEnFinDePhrase() && tete->EstVerbe() &&
            !dependant->EstEnDebutDePhrase() && MotAvant<&MotEstVirguleOuConjonctionApresVirgule>(dependant)) {
            if (dependant->FonctionsFilsParmi(nullptr, nullptr, true, 148)) {
                AjouteMarquesSecondaires(0x80000000, tete);
                return true;
            }
            SArbre* modifieur = nullptr;
            if (dependant->FonctionsFilsParmi(&modifieur, nullptr, true, 23, 148) && EstLexie(modifieur, 813)) {
                AjouteMarquesSecondaires(0x40000000, tete);
                return true;
            }
        }
        if (tete->DonneCategorie() == 436) return false;
    }
    return AdmetComparatif(tete, dependant, true);
}

bool Cond19ElementIncidentQuantite(SArbre* tete, SArbre* dependant)
{
    if (!AnalyseGroupeDeQuantite(tete, true, true, nullptr)) return false;
    return AdmetComparatif(tete, dependant, true);
}
