// The conditions of the detached complements of the subject (function 88),
// the noun and verb complements after the object (89, 90), the detached
// epithets (94), the words that introduce a clause (95, 96, 98) and the
// repeated coordinated word (99). Several choose the kind of subordinate
// clause as the new node's category.
//
// The operations under their names here: "neutral" is SansMarques18F00000;
// "delimited" is SArbre::EstDetache; "has no children" is
// SArbre::SansFilsSignificatif(false), "no child entries at all"
// SArbre::DonneNbFils() == 0; the tense class is SArbre::DonneTemps; the
// secondary category SArbre::DonneCategorieAnterieure; the cooccurrence
// flags SArbre::ADrapeauCoocs; a coordination that has seen a conjunction
// of type 32 SArbre::ADrapeauCoordination5; the second-word marks are
// SArbre::DonneMarquesEtat, those the new node loses
// AjouteMarquesSecondairesARetirer; the verb of an inverted subject with a
// sense of 1645 after a clause 154 is
// EstVerbeTrait1277AvecSujetInverseSemantique1645.

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;

namespace {

// The side code of the analyser's re-attachment pass: the analyser runs
// none that gives one to the conditions, so every rule is tried in the
// ordinary mode (0).
uint8_t ModeRattachement()
{
    return 0;
}

bool Neutre(SArbre* noeud)
{
    return noeud != nullptr && SansMarques18F00000(noeud);
}

// The subject (270) of the dependant's clause of function 80, if any.
SArbre* SujetDeLaRelative(SArbre* dependant)
{
    return Fils(FilsDroit(dependant, 80), fonction::sujet);
}

// A detached epithet D and the subject S of its verb: the subject of D's
// own clause must meet S's gender (the gender of a clause's subject for a
// clause); a nominal third person agrees, else only a proper noun with a
// D of another category than 472.
bool EpitheteAccordeeAvecSujet(SArbre* sujet, SArbre* dependant)
{
    if (sujet == nullptr || dependant == nullptr) return false;
    SArbre* sujetRelative = SujetDeLaRelative(dependant);
    const uint16_t genre = EstVerbalInfinitifOuCategorieArbre456_464_469_494(sujet) ? GenreDuSujetDeProposition(sujet)
                                                                                    : sujet->DonneGenre();
    if (sujetRelative != nullptr && (sujetRelative->DonneGenre() & genre) == 0) return false;
    if (EstTroisiemePersonneNominale(sujet)) return true;
    return dependant->DonneCategorie() != 472 && sujet->DonneCategorie() == 68;
}

// The weightings of a subordinating word before its verb, and the
// refusals of lexeme 298 after a conjunction of type 32 and of lexeme 314
// before a left child of function 139, 129 or 134 on a special node.
bool PondereSubordonnee(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (tete->EstCoordination()) {
        if (EstLexie(dependant, lexie::queConjonction) && tete->ADrapeauCoordination5()) return false;
        PondereCandidat(75, DernierCoordonneASujetNonMarque(tete));
    }
    PondereCandidat(40, dependant->EstEnDebutDePhrase() && tete->BordDroitSatisfait(&EstCategorieArbre342));
    if (EstLexie(dependant, lexie::quoique))
        return !tete->UnFilsGaucheSatisfaitAvecCodeDansSousArbre(&EstFonction139_129_134SurNoeudSpecial,
                                                                 reinterpret_cast<ValeurArbre>(tete));
    return true;
}

bool AutreLecture(SArbre* noeud, uint16_t categorie)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && m->ExisteAutreLectureDeCategorie(categorie);
}

}  // namespace

// ---- Function 88. ----

bool Cond88SujetTrait2532(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    PondereCandidat(80, ModeRattachement() != 0);
    SArbre* sujet = FilsGauche(tete, fonction::sujet);
    if (!AMarque(tete, 0x2) || sujet == nullptr) return false;
    return ATrait(sujet, 2532);
}

bool Cond88ComplementDetacheAvant(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (VerifieMarque0x10SiConjoint(tete, dependant) || EstLexie673Ou803AvecComplementOuTrait193(dependant) ||
        FilsGauche(tete, 139) != nullptr || !dependant->EstEnDebutDePhrase() || !tete->ADrapeauCoocs(1))
        return false;
    return FilsGauche(dependant, 138) != nullptr || FilsDroit(dependant, 137) != nullptr;
}

// ---- Function 89. ----

bool Cond89ComplementDuNomObjet(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (ModeRattachement() != 0 || !VerifieVerbeFini(tete, dependant)) return false;
    SArbre* objet = FilsDroit(tete, fonction::objetDirect);
    if (!EstCategorie(objet, 45) || FilsDroit(objet, 248) != nullptr) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    const bool complementDuNom = (categorie == 424 && Cond87NomTrait2532(objet, dependant)) ||
                                 ((categorie == 469 || categorie == 343) && ATrait(objet, 2481) &&
                                  Cond87GroupeNomProposition(objet, dependant)) ||
                                 (categorie == 451 && Cond87NomTrait2482(objet, dependant));
    if (!complementDuNom) return false;
    SArbre* milieu = FilsDroit(tete, 59);
    if (milieu == nullptr) milieu = FilsDroit(tete, 57);
    if (milieu == nullptr) milieu = FilsDroit(tete, fonction::complementDeTemps);
    if (milieu == nullptr) return false;
    // Contiguity by the nodes' own spans: the object, the node between and
    // the dependant follow each other token for token.
    return FinitOuCommence(milieu, dependant) && FinitOuCommence(objet, milieu);
}

// ---- Function 90. ----

bool Cond90ComplementDuComplement(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (tete->ADrapeauCoocs(512) || tete->ADrapeauCoocs(1024)) return false;
    if (FilsDroit(dependant, 248) != nullptr) return false;
    PondereCandidat(80, ModeRattachement() != 0);
    return DonneComplementRepris(tete, nullptr, dependant, nullptr, true);
}

// ---- Function 94 (detached epithets). ----

bool Cond94EpitheteDetacheeVerbe(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (AMarque(tete, 0x10) || !dependant->EstDetache() || !ADependant10OuParticipeCoordonne536(tete)) return false;
    SArbre* sujet = Fils(tete, fonction::sujet);
    if (sujet == nullptr) return true;
    return EpitheteAccordeeAvecSujet(sujet, dependant);
}

bool Cond94EpitheteDetacheeApresNom(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    SArbre* sujet = SujetDeLaRelative(dependant);
    if (EstCategorie(dependant, 45) || EstLexie(tete, 1020) || !dependant->EstDetache() || sujet == nullptr)
        return false;
    if (!notation_conditions::GenresSeRencontrent(sujet, tete)) return false;
    if (tete->DonneCategorie() != 370) return true;
    return !EstCategorie(tete, 145);
}

bool Cond94EpitheteDetacheeProposition(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!VerifieVerbeFini(tete, dependant) || (tete->DonneModes() & 7) == 0 || AMarque(tete, 0x10)) return false;
    const bool finitParSonNoyau = tete->SansFilsDroit(false);
    PondereCandidat(85, !finitParSonNoyau);
    if (Neutre(dependant)) {
        if (EstLexie(tete, lexie::etre) && dependant->DonneCategorie() != 472)
            PondereCandidat(finitParSonNoyau ? 50 : 75, true);
        const bool quantifie =
            FilsGauche(dependant, 30) != nullptr ||
            (EstCategorie(dependant, 45) && (DeCategorie(FilsGauche(dependant, fonction::determinant), {63}) ||
                                             FilsGauche(FilsGauche(dependant, 138), 30) != nullptr));
        PondereCandidat(quantifie ? 70 : 85, true);
    }
    SArbre* sujet = Fils(tete, fonction::sujet);
    if (sujet == nullptr) return true;
    return EpitheteAccordeeAvecSujet(sujet, dependant);
}

// ---- Functions 95 and 96 (subordinating words before a verb or adverb). ----

bool Cond95SubordonneeVerbe(SArbre* tete, SArbre* dependant)
{
    return VerbeImperatifAdmis(tete, dependant, false, true) && PondereSubordonnee(tete, dependant);
}

bool Cond95SubordonneeLexie373(SArbre* tete, SArbre* dependant)
{
    if (!Cond95SubordonneeVerbe(tete, dependant)) return false;
    if (EstLexie(dependant, 373)) {
        MetsCategorieCandidat(451);
    } else if (EstLexie(dependant, 585)) {
        MetsCategorieCandidat(452);
    } else {
        return false;
    }
    return true;
}

bool Cond95SubordonneeIncise(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return EstVerbeAvecPronomsConjointsAdmis(tete, true) &&
           (EstEnDebutOuPrecedeDeVirgule(dependant) || EstEnFinOuSuiviDeVirgule(tete)) && EstVerbeParticipeAdmis(tete);
}

bool Cond95Subordonnee(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!EstVerbeParticipeAdmis(tete) && !EstVerbeAvecLexie527SansFils(tete, dependant)) return false;
    if (EstCategorie(dependant, 172) && AMarque(dependant, 0x8000000)) return false;
    const uint16_t modes = tete->DonneModes();
    if (EstLexie(dependant, lexie::quoique) && EstLexie(tete, lexie::etre) && modes == 2 && tete->DonneTemps() == 1 &&
        tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::sujet) &&
        EstCategorie(Fils(tete, fonction::sujet), 122))
        return false;
    if (dependant->DonneCategorieAnterieure() == 554 && modes == 0) return false;
    // A present participle takes only a word of trait 1060, and always
    // makes a node of category 316.
    if (modes == 32) {
        if (!ATrait(dependant, 1060)) return false;
        PondereSubordonnee(tete, dependant);
        MetsCategorieCandidat(316);
        return true;
    }
    if ((dependant->DonneCategorie() == 154 && Cond95SubordonneeIncise(tete, dependant)) ||
        !Cond95SubordonneeVerbe(tete, dependant))
        return false;
    if (EstVerbeTrait1277AvecSujetInverseSemantique1645(tete, dependant)) {
        PondereCandidat(75, !EstEnDebutOuPrecedeDeVirgule(dependant) && !EstEnFinOuSuiviDeVirgule(tete));
        MetsCategorieCandidat(234);
    } else {
        const uint16_t categorie = dependant->DonneCategorie();
        if (categorie == 35 || categorie == 36) {
            if (!NoyauATrait1053Ou1010(dependant) || dependant->DonneNbFils() != 0) return false;
            if (EstLexie(dependant, 476) || AutreLecture(dependant, 174) || AutreLecture(dependant, 156) ||
                dependant->EstEnDebutDePhrase())
                return false;
            if (!MotAvant<&MotEstVirgule>(dependant)) {
                if (ATrait(dependant, 1010)) return false;
                PondereCandidat(60, true);
            }
            MetsCategorieCandidat(339);
        } else if (categorie == 167 || categorie == 172) {
            MetsCategorieCandidat(340);
        } else {
            MetsCategorieCandidat(338);
            PondereSiLexie265(dependant);
            if (EstLexie(dependant, lexie::quoique) && (EstLexie(tete, lexie::dire) || EstLexie(tete, lexie::penser)) &&
                tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::objetDirect, 78, fonction::sujet) &&
                Fils(tete, fonction::sujet) != nullptr) {
                SArbre* objet = Fils(tete, fonction::objetDirect);
                SArbre* indirect = Fils(tete, 78);
                const Mot* mi = Noyau(indirect);
                const bool faible = (objet == nullptr && indirect == nullptr) ||
                                    (objet != nullptr && indirect == nullptr && EstLexie(objet, lexie::enPronom)) ||
                                    (objet == nullptr && mi != nullptr &&
                                     (mi->EstCategorie108Ou146A150() || mi->EstLexie(lexie::enPronom)));
                PondereCandidat(50, faible);
            }
        }
    }
    if (EstLexie(dependant, 1049) && (tete->DonneMarquesEtat() & 0x4000000) != 0) {
        AjouteMarquesSecondairesARetirer(0x4000000);
        return AjouteMarqueSiCompatible(0x20000000000ULL, tete);
    }
    return true;
}

bool Cond95AdverbeLexie907(SArbre* tete, SArbre* dependant)
{
    return EstLexie(tete, 907) && EstLexie(dependant, lexie::siConjonction);
}

bool Cond95AdjectifConjonction(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!EstLexie(tete, lexie::necessaire) && !EstLexie(tete, 973)) return false;
    if (dependant->DonneCategorie() != 171 && !EstLexie(dependant, lexie::lorsque)) return false;
    if (!tete->SansFilsSignificatif(false)) return false;
    if (!EstLexie(tete, lexie::necessaire)) return true;
    PondereCandidat(90, MotApres<&MotEstPreposition5HorsEtat>(tete) ||
                            MotApres<&MotEstConjonctionDeSubordination170>(tete) || MotApres<&MotEstLexie284>(tete));
    PondereCandidat(85, tete->DonneNombre() == 2);
    return true;
}

bool Cond96AdverbeLexie2120(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || dependant == nullptr) return false;
    // Written before the refusals: candidate state only, cleared with it
    // before the next rule.
    if (EstLexie(tete, lexie::siAdverbe)) AjouteMarquesNonHeritees(0x40000);
    if (!ATrait(tete, 2120)) return false;
    return tete->SansFilsSignificatif(false);
}

// ---- Function 98. ----

bool Cond98SubordonneeDuNom(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (NoyauATrait1128Ou2016OuFilsGauche197(tete) || FilsGauche(tete, 290) != nullptr) return false;
    if (DeCategorie(FilsDroit(tete, 87), {406})) return false;
    if (!notation_conditions::AUnSens(tete, 1645)) return false;
    if (!ATrait(dependant, 1060) &&
        !(ATrait(dependant, 1410) && (tete->DonneCategorie() == 45 || tete->DonneCategorie() == 302)))
        return false;
    PondereSiLexie265(dependant);
    if (EstEnDebutOuPrecedeDeVirgule(dependant)) {
        MetsCategorieCandidat(299);
        return true;
    }
    MetsCategorieCandidat(224);
    return ATrait(dependant, 1410);
}

// ---- Function 99. ----

bool Cond99Coordonne(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    const Mot* m = tete->DonneNoyau();
    const Mot* d = dependant->DonneNoyau();
    if (!d->EstCategorie(tete->DonneCategorie(), false) || !m->MemeLexieHorsListeC(d)) return false;
    if (m->EstCategorie(113, false)) return m->EstLexie(lexie::il) && tete->DonneGenre() != dependant->DonneGenre();
    return tete->DonneNombre() != dependant->DonneNombre() || tete->DonneGenre() != dependant->DonneGenre();
}
