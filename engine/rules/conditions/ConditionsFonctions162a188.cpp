// The conditions of the functions 162 to 188: interrogative and relative
// complements, the clitic pronouns standing for complements, incises that
// introduce reported speech, characterising noun groups, underlining
// elements and modifiers, the place of writing, distributive appositions,
// vocatives, the reinforcement of interjections, amounts of money, the
// element put in relief before «que» and the negation.
//
// The operations under their names here: SArbre::SansFilsHorsIgnores and SansFilsDroits
// are SansFilsSignificatif and SansFilsDroit (the bool: comma pauses passed
// over); SArbre::EstEntreVirgules is EstDetache; the numeric value is
// DonneValeurNombre, whose kSansValeur (too large to hold) is above every
// bound; Mot::AAutreLectureDeCategorie is ExisteAutreLectureDeCategorie;
// Mot::EstEnumere529 is ANiveau1A4; Mot::ATrait337_338_339Ou345 is
// ATrait337A339Ou345; Mot::EstCategorie108Ou146a150 is
// EstCategorie108Ou146A150; a sense with a semantic trait is
// ATraitSemantiqueQualifie(code, 0); "a word before/after X satisfies P" are
// the searches of MotsAutourDuNoeud.h; cooccurrencesPaire is the pair's
// cooccurrence kinds (NotationConditions.h).

#include "engine/rules/conditions/ConditionsFonctions162a188.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/PredicatsSurAdmissions.h"
#include "engine/rules/conditions/AidesSujetsEtAttributs.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::AutreLecture;
using notation_conditions::CooccurrencesPaire;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Parmi;

using notation_conditions::SansFilsHorsIgnores;

namespace {

bool Neutre(SArbre* n)
{
    return SansMarques18F00000(n);
}

// The node's head word passes the word test.
template <bool (*F)(const Mot*)>
bool NoyauPasse(SArbre* n)
{
    const Mot* m = outils_noeud::Noyau(n);
    return m != nullptr && F(m);
}

// ---- Private predicates. ----

// The child is an adjective complement of trait 2539 (function 45 or 46).
bool AUnAdjectif45Trait2539(SArbre* fils, ValeurArbre, uint16_t fonction)
{
    return (fonction == fonction::attributDuSujet || fonction == 46) && EstCategorie(fils, 51) && ATrait(fils, 2539);
}

bool EstVerbeTrait2671Ou1281(SArbre* n)
{
    return ATrait(n, 2671) || ATrait(n, 1281);
}

bool MotEstDeterminantPlurielSuiviDe447(const Mot* m)
{
    if (m == nullptr || !MotEstDeterminant1066(m) || m->DonneNombre() != 2) return false;
    return m->ChercheMotSuivant(&Rappel<MotEstLexie447>, nullptr) != nullptr;
}

bool MotEstConjonction157PrecedeDeNomSemantique1717(const Mot* m)
{
    return m != nullptr && m->EstCategorie(157, false) &&
           m->ChercheMotPrecedent(&Rappel<MotEstNomSemantique1717>, nullptr) != nullptr;
}

// The clitic tests of the negated verb, `verbal` its verbal node.
bool CliticAvantVerbe(SArbre* fils, SArbre* verbal)
{
    if (EstCategorie(verbal, 206) && fils->DonneDebut() >= verbal->DonneFin()) return false;
    const Mot* m = fils->DonneNoyau();
    if (m == nullptr || m->EstCategorie(206, false) || m->EstCategorie108Ou146A150()) return false;
    return fils->DonneCategorie() != 176;
}

bool EstCliticAvantVerbe(SArbre* fils, ValeurArbre verbal, uint16_t)
{
    return CliticAvantVerbe(fils, reinterpret_cast<SArbre*>(verbal));
}

bool EstCliticAvantInfinitif(SArbre* fils, ValeurArbre verbal, uint16_t)
{
    return CliticAvantVerbe(fils, reinterpret_cast<SArbre*>(verbal)) &&
           !Parmi(fils->DonneCategorie(), {21, 35, 63, 131, 132, 133});
}

// The steps of the relative complements 162 on 399, 400 and 140.
bool Complement162(SArbre* tete, SArbre* dependant)
{
    return PondereDeterminant110EtDrapeaux(tete, dependant) && ConditionCoocPronomRelatif(tete, dependant) &&
           tete->UnFilsSatisfaitAvecCodeDansSousArbre(&AUnAdjectif45Trait2539, 0);
}

bool Complement164(SArbre* tete, SArbre* dependant)
{
    return PondereSelonCooccurrencesPaire(tete, dependant, true) && ConditionCoocPronomRelatif(tete, dependant) &&
           EstVerbalMarque2OuDescendantRelatif(tete, dependant);
}

// The shared steps of the object pronouns of function 165.
bool PronomObjet165(SArbre* tete, SArbre* dependant, bool (*admet)(SArbre*, SArbre*))
{
    if (EstVerbeTrait2671Ou1281(tete)) return false;
    if (ATrait(tete, 2166) || !admet(tete, dependant)) return false;
    const uint16_t paire = CooccurrencesPaire();
    if (EstLexie(tete, lexie::avoir)) PondereCandidat(40, true);
    if ((paire & 0x8) != 0) PondereCandidat(35, true);
    if ((paire & 0x20) != 0) PondereCandidat((paire & 0x8) != 0 ? 75 : 45, true);
    const Mot* m = dependant->DonneNoyau();
    if (m == nullptr || !m->ANiveau1A4()) return true;
    if (EstLexie(tete, lexie::etre)) return false;
    PondereCandidat(50, true);
    return true;
}

bool PronomEn165(SArbre* tete, SArbre* dependant, bool (*admet)(SArbre*, SArbre*))
{
    if (EstVerbeTrait2671Ou1281(tete) || !admet(tete, dependant)) return false;
    if (EstLexie(tete, lexie::avoir)) PondereCandidat(40, true);
    if ((CooccurrencesPaire() & 0x8) != 0) PondereCandidat(40, true);
    return true;
}

// The head of category 45 of a vocative: trait 337, 338, 339 or 345 and only
// right children of function 264 (comma pauses passed over).
bool NomApostropheAdmis(SArbre* tete)
{
    if (tete->DonneCategorie() != 45) return true;
    const Mot* m = tete->DonneNoyau();
    return m != nullptr && m->ATrait337A339Ou345() && tete->FonctionsFilsDroitsParmi(nullptr, nullptr, true, 264);
}

// A row of the modifiers of determiners and indefinite pronouns: the
// dependant's lexemes (0 ends the list, 0 alone means trait 1029) and the
// trait that the head must have.
struct RangeeModifieur {
    uint16_t lexies[2];
    uint16_t traitTete;
};

constexpr RangeeModifieur kRangeesModifieurs[] = {
    {{346, 1133}, 1084}, {{111, 0}, 1087},   {{702, 0}, 1088}, {{468, 0}, 1086},
    {{1170, 633}, 1085}, {{930, 425}, 1089}, {{0, 0}, 1083},
};

bool RangeeDependant(const RangeeModifieur& r, SArbre* dependant)
{
    if (r.lexies[0] == 0) return ATrait(dependant, 1029);
    return EstLexie(dependant, r.lexies[0]) || (r.lexies[1] != 0 && EstLexie(dependant, r.lexies[1]));
}

}  // namespace

bool TraitDeGroupeApresPronom(SArbre* dependant)
{
    return NoyauATrait1082(dependant);
}

// ---- Interrogative and relative complements (162, 164). ----

bool Cond162Complement400(SArbre* tete, SArbre* dependant)
{
    return Complement162(tete, dependant);
}

bool Cond162Complement399(SArbre* tete, SArbre* dependant)
{
    return Complement162(tete, dependant);
}

bool Cond162PronomRelatif140(SArbre* tete, SArbre* dependant)
{
    return Complement162(tete, dependant);
}

bool Cond164Complement416(SArbre* tete, SArbre* dependant)
{
    return Complement164(tete, dependant);
}

bool Cond164Complement415(SArbre* tete, SArbre* dependant)
{
    return Complement164(tete, dependant);
}

bool Cond164PronomRelatif138(SArbre* tete, SArbre* dependant)
{
    return PondereCooccurrencesEtComplementRelatif(tete, dependant, true);
}

bool Cond164PronomRelatif136(SArbre* tete, SArbre* dependant)
{
    return PondereCooccurrencesEtComplementRelatif(tete, dependant, true);
}

bool Cond162PronomInterrogatifComplement(SArbre* tete, SArbre* dependant)
{
    AjouteMarque0x8000OuVerbe(tete, true);
    if (!PondereDeterminant110EtDrapeaux(tete, dependant)) return false;
    if (tete->DonneCategorie() == 469) return true;
    if (ADependant10OuParticipeCoordonne536(tete)) return PondereSujet469EtMarque64(tete);
    return false;
}

bool Cond164PronomInterrogatifObjet(SArbre* tete, SArbre* dependant)
{
    if (!PondereSelonCooccurrencesPaire(tete, dependant, true)) return false;
    if (tete->DonneCategorie() != 469 &&
        !(ADependant10OuParticipeCoordonne536(tete) && PondereSujet469EtMarque64(tete)))
        return false;
    AjouteMarque0x8000OuVerbe(tete, true);
    if (dependant->DonneCategorie() == 418 && EstLexie1043AvecSujetLexie200Singulier(tete))
        AjouteMarqueSiCompatible(16, tete);
    return true;
}

// ---- Clitic pronouns (163, 165). ----

bool Cond163PronomPersonnelApres(SArbre* tete, SArbre* dependant)
{
    const uint16_t paire = CooccurrencesPaire();
    if ((paire & 0x10) != 0) PondereCandidat(80, true);
    if ((paire & 0x840) != 0) PondereCandidat(85, true);
    return ConditionCoocImperatif146(tete, dependant);
}

bool Cond165PronomPersonnelObjetAvant(SArbre* tete, SArbre* dependant)
{
    return PronomObjet165(tete, dependant, &ConditionCoocPronom108);
}

bool Cond165PronomPersonnelObjetApres(SArbre* tete, SArbre* dependant)
{
    return PronomObjet165(tete, dependant, &ConditionCoocImperatif108);
}

bool Cond165PronomEnAvant(SArbre* tete, SArbre* dependant)
{
    return PronomEn165(tete, dependant, &ConditionCoocGauche149);
}

bool Cond165PronomEnApres(SArbre* tete, SArbre* dependant)
{
    return PronomEn165(tete, dependant, &ConditionCoocImperatif149);
}

// ---- Incises (166). ----

bool Cond166IncisePonctuee(SArbre* tete, SArbre* dependant)
{
    if (!tete->EstEnFinDePhrase()) PondereCandidat(50, true);
    if (!EstEnDebutOuPrecedeDeFrontiere(dependant, true)) return false;
    if (!EstLexie(dependant->DonneFilsGaucheDeFonction(95), 527)) return false;
    return !AMarque(dependant, 0x100000);
}

bool Cond166InciseVerbeFini(SArbre* tete, SArbre* dependant)
{
    if (dependant->DonneCategorie() == 208) PondereCandidat(70, true);
    if (dependant->EstDetache() || (AMarque(dependant, 0x1000000) && tete->EstEnDebutDePhrase()))
        return VerifieVerbeFini(tete, dependant);
    return false;
}

bool Cond166InciseParticipe(SArbre* tete, SArbre* dependant)
{
    return Cond57ComplementDuParticipe(tete, dependant);
}

// ---- Characterising noun group (167). ----

bool Cond167NomCaracterise(SArbre* tete, SArbre* dependant)
{
    SArbre* det = dependant->DonneFilsGaucheDeFonction(fonction::determinant);
    if (det == nullptr || !ATrait(det, 1066) ||
        det->DonneFilsGaucheDeFonction(fonction::determinantPartitif) != nullptr)
        return false;
    if ((det->DonneGenre() & tete->DonneGenre()) == 0) PondereCandidat(75, true);
    const bool propre = EstCategorie(tete, 68) && (notation_conditions::AUnSens(tete, 1783) || ATrait(tete, 1213)) &&
                        det->DonneNombre() == 1;
    if (!propre) {
        SArbre* detTete = tete->DonneFilsGaucheDeFonction(fonction::determinant);
        if (!EstCategorie(tete, 45) || !ATrait(detTete, 1072)) return false;
        if ((detTete->DonneNombre() & det->DonneNombre()) == 0) return false;
    }
    bool suite = false;
    if (EstCategorie(dependant, 45)) {
        const Mot* m = dependant->DonneNoyau();
        if (notation_conditions::AUnSens(dependant, 1466)) {
            suite = true;
        } else if (notation_conditions::AUnSens(dependant, 1645)) {
            if (ATrait(dependant, 372) || outils_noeud::ATraitSemantique(dependant, 1641) ||
                m->ExisteAutreLectureDeCategorie(51)) {
                suite = true;
            } else if (m->ExisteAutreLectureDeCategorie(208)) {
                PondereCandidat(75, true);
                suite = true;
            }
        }
    }
    if (!suite) {
        if (EstCategorie(dependant, 208))
            PondereCandidat(75, true);
        else if (!EstCategorie(dependant, 51))
            return false;
    }
    if (!dependant->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 138, 137, 85, 23, 30))
        return false;
    if (!dependant->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant)) PondereCandidat(75, true);
    return dependant->DonneFilsDroitDeFonction(23) == nullptr;
}

// ---- Underlining and modifiers (168 to 177). ----

bool Cond168Lexie761(SArbre*, SArbre* dependant)
{
    return EstLexie(dependant, 761);
}

bool Cond168Preposition7(SArbre* tete, SArbre*)
{
    if (tete->DonneFilsGaucheDeFonction(216) != nullptr || !Neutre(tete)) return false;
    if (EstCategorieDeClasse(tete->DonneCategorie(), 636) && NoyauEstLexie696DetermineSeulement(tete)) return false;
    SArbre* intro = tete->DonneIntroducteur();
    if (intro == nullptr) return false;
    if (ATrait(intro, 1254) || intro->DonneCategorie() == 6 || intro->DonneCategorie() == 5) return true;
    return tete->DonneCategorie() == 436 && EstLexie(intro, lexie::par);
}

bool Cond170GroupeApresPronom(SArbre*, SArbre* dependant)
{
    return TraitDeGroupeApresPronom(dependant);
}

bool Cond171PronomIndefiniApresConjonction(SArbre* tete, SArbre* dependant)
{
    return EstPronomIndefini134AvecQuantifiantPluriel(dependant) && MotApres<MotEstDeterminantPlurielSuiviDe447>(tete);
}

bool Cond172NomPropreLieu(SArbre* tete, SArbre* dependant)
{
    return EstDebutNomPropreSans134(tete, dependant);
}

bool Cond173PronomReciproque(SArbre* tete, SArbre* dependant)
{
    const bool determinant = EstCategorie(dependant, 53);
    if (determinant && !(EstDeterminantATrait1064Singulier(dependant) && dependant->DonneGenre() == 1)) return false;
    if (tete->DonneCategorie() == 391 && tete->DonneFilsDroitDeFonction(92) != nullptr) return false;
    if (!EstLexie(tete, lexie::autreNom) ||
        !tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 223, 224, 227))
        return false;
    SArbre* det = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    if (det == nullptr || !ATrait(det, 1066) || det->DonneNombre() != dependant->DonneNombre()) return false;
    if (!SansFilsHorsIgnores(dependant)) return false;
    if (EstPronomIndefini134AvecFilsGauche114(dependant)) return true;
    if (!determinant) return false;
    PondereCandidat(75, true);
    return true;
}

bool Cond175Distributif(SArbre* tete, SArbre* dependant)
{
    if (EstLexie(tete, 1020)) return false;
    if (tete->DonneCategorie() == 291) {
        if (!EstMot129OuNoeud511Trait1421SaufLexies447Et578(tete)) return false;
        PondereCandidat(75, true);
    }
    if (EstCategorie(dependant, 120)) return false;
    return PondereSiNominal583Ou292(tete, dependant);
}

bool Cond177PronomCaracterise(SArbre* tete, SArbre* dependant)
{
    return EstPronom109OuTrait1439_1437AvecLexie(tete, dependant, true);
}

// ---- Vocatives (176). ----

bool Cond176ApostropheApres(SArbre* tete, SArbre* dependant)
{
    if (!NoyauATrait1177Et1127Ou1247(tete) || !NoyauATrait1177Et1127Ou1247(dependant)) return false;
    if (!NomApostropheAdmis(tete)) return false;
    const uint16_t g = tete->DonneGenre();
    const uint16_t d = dependant->DonneGenre();
    if (g != d && (d == 1 || (d == 3 && g != 1))) return false;
    if (!AMarque(dependant, 0x10000000) && dependant->DonneFilsDroitDeFonction(264) == nullptr) return false;
    if (AMarque(tete, 0x100000)) return false;
    return tete->DonneFilsDroitDeFonction(176) == nullptr;
}

bool Cond176ApostropheAvant(SArbre* tete, SArbre* dependant)
{
    if (!NoyauATrait1177Et1127Ou1247(tete) || !NoyauATrait1177Et1127Ou1247(dependant)) return false;
    const uint16_t g = tete->DonneGenre();
    const uint16_t d = dependant->DonneGenre();
    if (g == d) return false;
    if (!NomApostropheAdmis(tete)) return false;
    if (g == 1 || (g == 3 && d != 1)) {
        if (AMarque(dependant, 0x8000000) || dependant->DonneFilsGaucheDeFonction(264) != nullptr)
            return !AMarque(tete, 0x200000);
    }
    return false;
}

// ---- Emotive reinforcement (178) and following numbers (179). ----

bool Cond178InterjectionNumeral(SArbre* tete, SArbre* dependant)
{
    if (!NoyauEstLexie696AvecDeterminantNumeral(dependant, false, true, true, false) ||
        NoyauATrait1223Ou1224Ou1227(tete))
        return false;
    if (dependant->DonneDebut() >= tete->DonneDebut()) PondereCandidat(85, true);
    return true;
}

bool Cond178NomAdverbeEmotif(SArbre* tete, SArbre* dependant)
{
    if (!EstCategorie(dependant, 35)) return false;
    if (tete->EstEnDebutDePhrase() && tete->DonneFilsGaucheDeFonction(fonction::determinant) == nullptr) return false;
    return ATrait(dependant, 2071) && AutreLecture<MotEstInterjectionTrait1346>(tete);
}

bool Cond178InterjectionAdverbe(SArbre* tete, SArbre* dependant)
{
    if (!ATrait(dependant, 2071) || !ATrait(tete, 2070)) return false;
    if (dependant->DonneDebut() < tete->DonneDebut()) return SansFilsHorsIgnores(tete);
    return true;
}

bool Cond179CardinalSuivi(SArbre* tete, SArbre* dependant)
{
    if (tete->DonneCategorie() == 391 && tete->DonneFilsDroitDeFonction(92) != nullptr) return false;
    return EstCardinalSuiviDeCardinal(dependant, tete, true);
}

// ---- Element in relief (180). ----

bool Cond180MisEnRelief(SArbre* tete, SArbre* dependant)
{
    if (!dependant->UnFilsGaucheSatisfait(&NoyauPasse<MotEstPronomRelatif136NonEnumere>) ||
        !EstVerbeLexie185InfinitifOuSujet122(tete, dependant))
        return false;
    if (tete->DonneFilsDroitDeFonction(252) != nullptr || tete->DonneFilsDroitDeFonction(11) != nullptr) return false;
    PondereCandidat(95, true);
    if (SArbre* f45 = tete->DonneFilsDeFonction(fonction::attributDuSujet)) {
        if (!EstClasse633OuPronom(f45)) return false;
        if (!Neutre(dependant)) PondereCandidat(85, true);
        return true;
    }
    if (tete->DonneFilsDeFonction(55) == nullptr) return tete->DonneFilsDeFonction(64) != nullptr;
    return true;
}

// ---- Modifiers of determiners, nouns and adverbs (182). ----

bool Cond182DeterminantEnTete(SArbre* tete, SArbre* dependant)
{
    return EstDeterminantMasculinSingulierNonBit277(dependant) && dependant->EstImmediatementAvant(tete) &&
           MotApres<MotEstPreposition6SansValeur529>(tete);
}

bool Cond182Determinant61(SArbre* tete, SArbre* dependant)
{
    SArbre* det = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    if (det == nullptr || det->DonneCategorie() != 61) return false;
    if (dependant->EstVerbe() && !dependant->IntroducteurEstDeCategorie(6)) return false;
    return EstEnDebutOuPrecedeDeFrontiere(tete, true);
}

bool Cond182Adjectif242(SArbre* tete, SArbre* dependant)
{
    SArbre* f242 = tete->DonneFilsDroitDeFonction(fonction::correlatifComparatif);
    return f242 != nullptr && f242->DonneCategorie() == 288 &&
           (dependant->DonneNombre() == 2 || dependant->DonneGenre() == 2);
}

bool Cond182ComparatifNom(SArbre* tete, SArbre* dependant)
{
    const bool lexie234 = EstLexie(dependant, lexie::moins);
    if (dependant->DonneCategorie() == 36 && !lexie234) return false;
    if (lexie234) AjouteMarquesNonHeritees(0x20000);
    if (!tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant)) return false;
    if (EstLexie(tete, 1008)) {
        SArbre* det = tete->DonneFilsGaucheDeFonction(fonction::determinant);
        if (det == nullptr) return SansFilsHorsIgnores(dependant);
        if (NoyauATrait1066EtNombre(det, 1) && lexie234) return SansFilsHorsIgnores(dependant);
    }
    if (!EstLexie(tete, 1131)) return false;
    if (!lexie234) return SansFilsHorsIgnores(dependant);
    return false;
}

bool Cond182AdverbePreposition(SArbre* tete, SArbre* dependant)
{
    return EstAdverbeAdmisApresPreposition(tete, dependant, true);
}

bool Cond182AdverbeNom825(SArbre* tete, SArbre* dependant)
{
    if (!NoyauEstLexie825Ou832(tete) || !tete->SansFilsDroit(false)) return false;
    if (ATrait(dependant, 1016) && Neutre(dependant)) return dependant->DonneFilsDroitDeFonction(6) == nullptr;
    return false;
}

bool Cond182AdverbeDeterminant(SArbre* tete, SArbre* dependant)
{
    if (ATrait(dependant, 1039)) {
        if (!Neutre(dependant) || !dependant->SansFilsDroit(false)) return false;
        for (const RangeeModifieur& r : kRangeesModifieurs)
            if (RangeeDependant(r, dependant) && ATrait(tete, r.traitTete)) return true;
        if (EstLexie(dependant, lexie::plusNegation) && ATrait(tete, 1299) && AjouteMarqueSiCompatible(128, tete))
            return true;
        // The last row: a dependant of lexeme 269 needs a head of trait
        // 2049; without it, no row holds and the modifier is refused.
        if (EstLexie(dependant, lexie::pas) && ATrait(tete, 2049)) {
            PondereCandidat(75, true);
            return true;
        }
        return false;
    }
    if (!Parmi(tete->DonneCategorie(), {129, 131}) || !ATrait(tete, 2134) || !ATrait(dependant, 2133)) return false;
    if (!MotAvant<MotEstPreposition4_5_6_8>(dependant)) PondereCandidat(85, true);
    return true;
}

bool Cond182PrepositionLexie458(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie(tete, 458)) return false;
    if (dependant->DonneCategorie() == 407 && EstIntroduitMemeDebutDetermine1066(dependant)) PondereCandidat(50, true);
    return SansFilsHorsIgnores(tete);
}

// ---- Comma pause before a finite verb (183). ----

bool Cond183Virgule295(SArbre* tete, SArbre* dependant)
{
    if (!VerifieVerbeFini(tete, dependant) || !dependant->EstDetache()) return false;
    if (SArbre* sujet = tete->DonneFilsDeFonction(fonction::sujet)) {
        const uint16_t personnes = sujet->DonnePersonnes();
        return (personnes & 4) != 0 ||
               ((sujet->DonneNombre() & 2) != 0 && ((personnes & 2) == 0 || dependant->DonnePersonnes() != 1));
    }
    if ((tete->DonneModes() & 8) != 0 && (tete->DonneNombre() & 2) != 0 &&
        tete->DonnePersonnes() == dependant->DonnePersonnes())
        return AjouteMarqueSiCompatible(32, tete);
    return false;
}

// ---- Amounts of money (184) and compound numbers (186, with the numbers). ----

bool Cond184MontantNom(SArbre* tete, SArbre*)
{
    return NoyauEstNom45ASemantique1717Sans1703(tete);
}

bool Cond184MontantNombre(SArbre* tete, SArbre* dependant)
{
    if (!NoyauEstNom45ASemantique1717Sans1703(tete)) return false;
    if (dependant->DonneCategorie() == 467 && !ATrait(tete, 346)) return false;
    if (AComplementDroitParmi44_106_248_39(dependant, false)) return false;
    if (EstLexie(tete, 505)) {
        // A value too large to hold counts as above 999.
        const int64_t v = dependant->DonneValeurNombre();
        const bool grand = v == SArbre::kSansValeur || v > 999;
        if (v < 1 || v > 99 || !MotAvant<MotEstConjonction157PrecedeDeNomSemantique1717>(dependant)) {
            if (v == 5 || (v >= 11 && v <= 19))
                PondereCandidat(75, true);
            else if ((v >= 2 && v <= 9) || grand)
                PondereCandidat(60, true);
        }
    }
    if (SArbre::Precede(dependant, tete)) return true;
    return ATrait(tete, 346);
}

// ---- Negation (187, 188). ----

namespace {

// A word that completes «ne» after it: a negation word of category 21
// («pas», «plus», «jamais», «point»; «non» apart, which negates no verb),
// the word the verb then takes as its negation's completion (function 24)
// and the check reads beside «ne». «rien», «personne», «aucun» complete it
// as the verb's subject or object, which that check does not read: left
// out, such a «ne» stays off the verb as before.
bool CompleteLaNegation(Mot* m, void* /*argument*/)
{
    return m->EstCategorie(21, false) && !m->EstLexie(lexie::non);
}

// A word that ends the clause of «ne» before its completion could come: a
// sign of punctuation (180 to 197), a conjunction (154 to 174), a relative
// pronoun (126, 128, 136, 143).
bool FermeLaProposition(Mot* m, void* /*argument*/)
{
    const uint16_t c = m->DonneCategorie();
    return (c >= 180 && c <= 197) || (c >= 154 && c <= 174) || c == 126 || c == 128 || c == 136 || c == 143;
}

}  // namespace

// Whether a word after «ne», in its clause and within eight words, completes
// the negation («Il ne la voit jamais.», «Il n’y a plus de place.»). Without
// one the «ne» is an expletive («avant qu’il ne parte»), a restriction
// whose «que» the lexicon reads as the conjunction («Il ne lit que des
// romans.»), or a negation carried by the subject («Aucun fichier ne
// s’ouvre.»): the verb takes it in none of them, the check reading a «ne»
// on the verb without its completion as superfluous. A word copied out of
// its sentence (no analyser's lists to read) shows nothing missing.
bool NegationCompleteeApres(const Mot* ne)
{
    if (ne == nullptr) return false;
    if (AnalexDe(ne) == nullptr) return true;
    const Mot* m = ne;
    for (int i = 0; m != nullptr && i < 8; ++i) {
        if (ChercheLectureSuivante(m, &CompleteLaNegation, false) != nullptr) return true;
        if (ChercheLectureSuivante(m, &FermeLaProposition, false) != nullptr) return false;
        m = ChercheLectureSuivante(m, &RappelTout, false);
    }
    return false;
}

bool Cond187NegationVerbe(SArbre* tete, SArbre* dependant)
{
    if (dependant == nullptr || dependant->DonneNoyau() == nullptr || !NegationCompleteeApres(dependant->DonneNoyau()))
        return false;
    if (!ADependant10OuParticipeCoordonne536(tete)) return false;
    if (EstLexie(tete->DonneFilsDeFonction(60), lexie::plus) && tete->DonneFilsDeFonction(24) == nullptr)
        PondereCandidat(50, true);
    SArbre* verbal = tete->DonneNoeudVerbal();
    const PredicatAvecCode clitic = tete->DonneModes() == 16 ? &EstCliticAvantInfinitif : &EstCliticAvantVerbe;
    return !tete->UnFilsGaucheSatisfaitAvecCode(clitic, reinterpret_cast<ValeurArbre>(verbal));
}

namespace {

// A present participle (mood 32) right after «ne»: «en ne … -ant» is the
// gerund, whose «en» is the preposition and no pronoun before «ne» («tout
// en ne regardant que la route»).
bool EstParticipePresent(Mot* m, void* /*argument*/)
{
    return m->EstCategorie(151, false) && m->DonneModes() == 32;
}

}  // namespace

bool Cond188NegationPronom(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr || dependant->DonneNoyau() == nullptr) return false;
    if (tete->DonneNoyau() != nullptr && (tete->DonneNoyau()->EstForme("en") || tete->DonneNoyau()->EstForme("En")) &&
        ChercheLectureSuivante(dependant->DonneNoyau(), &EstParticipePresent, false) != nullptr)
        return false;
    const Mot* m = dependant->DonneNoyau();
    if (m == nullptr || !m->EstMarque277()) PondereCandidat(80, true);
    return true;
}
