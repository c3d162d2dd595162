// The conditions of the apostrophe, of the indirect apposition and of the
// subject taken up by a pronoun (functions 35, 39 and 258).
//
// The operations under their names here: EstBloqueApostrophe is
// RefuseAppositionApresPause; VerifieIsolementApostrophe is
// EstComplementCirconstanciel; EstIncisePonctuee is SArbre::EstDetache;
// EstEnDebutOuPrecedeDeVirgule is EstEnDebutOuApresVirgule;
// SArbre::NAPasDeDependantGauche is SansFilsGauche(false);
// SArbre::ARelationCooc is ADrapeauCoocs; MemeLexieQueAutre is MemeLexie;
// AccordeDeterminants is PondereDeterminantsDiscordants;
// VerifieModeSansAuxiliaire is EstVerbeFiniSimpleSansFilsDroit;
// EstFilsDroitApres is EstFilsApresAutreNonPronomNiNegation (through
// UnFilsDroitSatisfaitAvecCode); Pronom120AvecFils234 is
// EstDemonstratif120AvecFils234; Mot::EstMarqueB is AEtatBit2; the region
// is the one of the sentence's copy of the settings
// (DonneReglagesPredicats), never the live block.

#include "engine/rules/conditions/ApostrophesEtReprises.h"

#include <atomic>
#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/conditions/AppositionApresPause.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "engine/rules/conditions/ConditionsAppositions.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;

namespace {

int Region()
{
    return DonneReglagesPredicats().auteur.region;
}

// The test that dismisses a verbal apposition (the element set in relief
// before the head, with its head test and the apposable exceptions) is not
// written: it would rest on the position test of the element set in relief,
// which its own conditions keep; no pair is dismissed by it (see the seam
// list).
bool ExclutAppositionVerbale(SArbre* /*tete*/, SArbre* /*autre*/)
{
    return false;
}

// The pairing of a subject, its verb and the pronoun that takes it up after
// the verb: the inverted question on a noun subject («Paul viendra-t-il ?»,
// «Les fichiers sont-ils copiés ?»). It holds when the subject's head word
// is a noun or a proper noun (45, 68) of the third person before the verb,
// and the pronoun, a third-person subject pronoun (lexeme 200: «il»,
// «elle», «ils», «elles»), comes after the verb. The caller then marks the
// verb as asked and lowers the pair when the pronoun's number or gender
// disagrees with the subject's («Paul viendra-t-elle ?»). A pronoun subject
// («il viendra-t-il») or a pronoun before the verb is no such pairing.
bool SujetVerbeEtRepriseCompatibles(SArbre* sujet, SArbre* verbe, SArbre* complement)
{
    const Mot* s = Noyau(sujet);
    const Mot* p = Noyau(complement);
    if (s == nullptr || p == nullptr || verbe == nullptr) return false;
    if (!(s->EstCategorie(45, false) || s->EstCategorie(68, false)) || (sujet->DonnePersonnes() & 4) == 0) return false;
    if (!p->EstLexie(lexie::il)) return false;
    return SArbre::Precede(sujet, verbe) && SArbre::Precede(verbe, complement);
}

bool UnSens(SArbre* n, uint16_t trait)
{
    const Mot* m = Noyau(n);
    return m != nullptr && m->ATraitSemantiqueQualifie(trait, 0);
}

bool AutreMemeLexie(SArbre* n, ValeurArbre autre)
{
    return MemeLexie(n, reinterpret_cast<SArbre*>(autre));
}

bool CommenceParGuillemet(SArbre* n)
{
    return MotEstGuillemetOuvrant(Noyau(n));
}

bool MotEstLexie110Categorie206(const Mot* m)
{
    return m != nullptr && m->EstLexie(lexie::avoir) && m->EstCategorie(206, false);
}

bool ConjonctionCoordination(const Mot* m)
{
    return m != nullptr && (m->EstCategorie(157, false) || m->EstCategorie(164, false) || m->EstCategorie(167, false));
}

std::atomic<bool> gNomRefuseAvantEtapes303{true};
thread_local uint64_t tNbNomsRefusesAvantEtapes303 = 0;

}  // namespace

void MetsNomRefuseAvantEtapes303(bool actif)
{
    gNomRefuseAvantEtapes303.store(actif, std::memory_order_relaxed);
}

uint64_t DonneNbNomsRefusesAvantEtapes303()
{
    return tNbNomsRefusesAvantEtapes303;
}

bool VerifieApostrophe(SArbre* tete, SArbre* autre)
{
    return VerifieApostropheSelon(tete, autre, false);
}

bool VerifieApostropheSelon(SArbre* tete, SArbre* autre, bool refusFinal)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (EstCategorie(autre, 71)) return false;
    const uint16_t c = autre->DonneCategorie();
    switch (c) {
        case 512:
        case 307: return true;
        case 303:
            if (EstCategorie303Acceptable(autre, true)) return true;
            break;
        case 51:
            if (EstLexie(autre, lexie::cher)) return true;
            break;
        case 109: {
            if (EstLexie(autre, 1123) && autre->FonctionsFilsParmi(nullptr, nullptr, false, 248)) return true;
            if (EstLexie(autre, lexie::vousTonique) &&
                autre->FonctionsFilsParmi(nullptr, nullptr, false, 177, 248, 41)) {
                SArbre* fils = Fils(autre, 177);
                if (fils == nullptr || EstLexie(fils, lexie::autreAdjectif)) return true;
            }
            break;
        }
        case 391: {
            const bool debutFin = (autre->EstEnDebutDePhrase() && tete->EstEnFinDePhrase()) ||
                                  (tete->EstEnDebutDePhrase() && autre->EstEnFinDePhrase());
            if (!debutFin) return false;
            if (!autre->EstDetache()) {
                if (EstCategorie(tete, 1) && ATrait(tete, 2539)) return false;
                SArbre* modifieur = FilsGauche(tete, 138);
                if (!(modifieur != nullptr && EstPrecedeDeLexie475Ou755(tete, modifieur, false)))
                    PondereCandidat(50, true);
            }
            return UnSens(autre, 1645);
        }
        case 45:
            if ((EstPrecedeDeVirgule(autre) && EstEnFinOuSuiviDeVirgule(autre)) ||
                (EstSuiviDeVirgule(autre) && EstEnDebutOuPrecedeDeVirgule(autre)))
                return false;
            // A noun that the test of category 303 refuses whatever its
            // steps before its step 6 (Categorie303RefuseeSansLecture),
            // beside a head that is no interjection of trait 2150, is
            // refused: for a caller whose rule refuses with the apostrophe,
            // those steps are not asked. They read no reading list and walk
            // no coordination, and their one write, the weight of step 5,
            // goes with the refused rule.
            if (refusFinal && !(EstCategorie(tete, 1) && ATrait(tete, 2150)) &&
                gNomRefuseAvantEtapes303.load(std::memory_order_relaxed) && Categorie303RefuseeSansLecture(autre)) {
                ++tNbNomsRefusesAvantEtapes303;
                return false;
            }
            if (EstCategorie303Acceptable(autre, true)) return true;
            return EstCategorie(tete, 1) && ATrait(tete, 2150) && !EstPronomAccentuable(autre);
        default: break;
    }
    return AccepteApostropheParDefaut(tete, autre, 1);
}

bool VerifieApostropheVerbale(SArbre* tete, SArbre* autre, bool apresVirgule)
{
    return VerifieApostropheVerbaleSelon(tete, autre, apresVirgule, false);
}

bool VerifieApostropheVerbaleSelon(SArbre* tete, SArbre* autre, bool apresVirgule, bool refusFinal)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (RefuseAppositionApresPause(tete, autre, apresVirgule)) return false;
    const uint16_t c = tete->DonneCategorie();
    if (c == 222) {
        SArbre* f26 = FilsDroit(tete, 26);
        if (f26 != nullptr && f26->DonneCategorie() != 343) return false;
    } else if (c == 35) {
        if (FilsDroit(tete, 6) == nullptr) return false;
        if (!autre->EstEnFinDePhrase()) PondereCandidat(50, true);
    } else if (tete->EstVerbe()) {
        // a. The side of the apostrophe.
        if (tete->DonneDebut() < autre->DonneDebut()) {
            if (!VerifieVerbeFini(tete, autre)) return false;
        } else if (autre->DonneDebut() < tete->DonneDebut()) {
            if (!ADependant10OuParticipeCoordonne536(tete)) return false;
        }
        const uint16_t modes = tete->DonneModes();
        // b. A verb that reads as a noun at the start, before a lone proper
        // noun that ends the sentence.
        Mot* motAutre = Noyau(autre);
        if (tete->AAutreLectureMemeEtendue(&Rappel<&MotEstNom45HorsTraits1223a1227EtLexie926>, nullptr) &&
            tete->EstEnDebutDePhrase() && tete->SansFilsGauche(false) && autre->DonneCategorie() == 514 &&
            motAutre->EstCategorie(68, false) && autre->EstEnFinDePhrase()) {
            if (modes == 16 || AMarque(tete, 0x20) || ((modes & 8) != 0 && !tete->ADrapeauCoocs(1))) return false;
        }
        // c. The four tests only read (the walk of the other readings over
        // the word's span counts no reading): the head's category, a field,
        // is asked before that walk, which most pairs then never make.
        if (EstCategorie(tete, 205) && motAutre->ExisteAutreLectureDeCategorie(205) && tete->SansFilsDroit(false) &&
            autre->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 295))
            PondereCandidat(85, true);
        // d. The infinitive.
        if (modes == 16) {
            if (SArbre::Precede(autre, tete)) {
                if (!(AMarque(autre, 0x100000) && motAutre->EstCategorie(68, false) && ATraitSemantique(autre, 1783) &&
                      autre->SansFilsSignificatif(true) && autre->EstEnDebutDePhrase() && !Noyau(tete)->ANiveau3() &&
                      AjouteMarquesSecondaires(0x20000000, tete)))
                    return false;
            }
            PondereCandidat(85, true);
        } else if ((modes & 0xF) == 0) {
            return false;
        }
    }
    return VerifieApostropheSelon(tete, autre, refusFinal) &&
           EstComplementCirconstanciel(tete, autre, false, apresVirgule);
}

bool ApostrophePeutAccepter(SArbre* autre)
{
    // The test of the dependant alone, which the verbal apostrophe asks
    // first (ConditionApostropheRefuseDEmblee reads no head).
    return !ConditionApostropheRefuseDEmblee(nullptr, autre);
}

// The verbal apostrophe ends on VerifieApostrophe, which accepts only a
// dependant that ApostrophePeutAccepter lets through: that test, which only
// reads the dependant's word and category, is asked first. Every step of the
// verbal apostrophe before it only reads (the pause test, the finite verb,
// the other readings over the head's span) or writes the candidate's weight
// and second marks, which the rule loop clears when the condition refuses;
// the condition is a rule's alone. Its refusals are the same; the readings
// the pause test would have read are not read.
bool ConditionApostrophe(SArbre* tete, SArbre* autre)
{
    if (!ApostrophePeutAccepter(autre)) return false;
    return VerifieApostropheVerbaleSelon(tete, autre, false, true);
}

bool ConditionApostropheParticipe(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (RefuseAppositionApresPause(tete, autre, false)) return false;
    const Mot* mot = Noyau(tete);
    SArbre* det = FilsGauche(autre, fonction::determinant);
    if (mot->EstLexie(788) && (mot->DonneValeurDrapeau2() & 1) == 0 /* Mot::EstMarqueC */ &&
        (autre->DonneGenre() & 1) != 0 && !(det != nullptr && det->DonneNombre() == 2)) {
        if (autre->ChercheMotPrecedent(&Rappel<&MotEstLexie110Categorie206>, nullptr) == nullptr) return false;
    }
    if (!VerifieApostropheSelon(tete, autre, true)) return false;
    return EstComplementCirconstanciel(tete, autre, true, false);
}

bool ConditionApostropheNominale(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (Noyau(tete)->EstMemeLexieQue(Noyau(autre), 0) && tete->DonneGenre() == autre->DonneGenre() &&
        tete->DonneNombre() == autre->DonneNombre())
        return false;
    if (!VerifieApostropheVerbaleSelon(tete, autre, false, true)) return false;
    if (ExclutApostropheNominale(tete, autre)) return false;
    if (autre->DonneCategorie() == 514 && !EstApposable(autre, tete)) return false;
    if (tete->DonneCategorie() == 273 && !Pronom120AvecFils234(tete, true)) return false;
    if (tete->EstEnDebutDePhrase() && autre->EstEnFinDePhrase()) return true;
    if (autre->EstDetache() && !autre->EstEnFinDePhrase()) {
        AjouteMarquesSecondaires(0x400000, tete);
        PondereCandidat(70, true);
        return true;
    }
    return false;
}

bool ConditionAppositionIndirecte(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (!VerifieVerbeFini(tete, autre)) return false;
    if (FilsDroit(autre, 122) != nullptr) return false;
    const Mot* motAutre = Noyau(autre);
    if (autre->DonneCategorie() != 514) {
        if (autre->DonneCategorie() != 224 && !EstProposition224Ou308Trait372(autre)) return false;
        SArbre* sujet = Fils(tete, fonction::sujet);
        if (sujet != nullptr) {
            if (!PondereDeterminantsDiscordants(autre, sujet)) return false;
            if (UnSens(sujet, 1645)) return true;
            return UnSens(sujet, 10191);
        }
        if (EstCategorie(tete, 205)) return true;
        if ((tete->DonneModes() & 8) != 0 && AjouteMarqueSiCompatible(32, tete)) return true;
        return tete->DonneModes() == 32;
    }
    // a. At the end of the sentence, or set apart before a conjunction.
    if (!autre->EstEnFinDePhrase() && !(autre->EstDetache() && MotApresSatisfait<&ConjonctionCoordination>(autre)))
        return false;
    // b-c.
    if (!motAutre->EstCategorie(45, false) || !autre->ADeterminant()) return false;
    if (autre->EstCoordination() || NoyauATrait1223Ou1224Ou1227(autre) || motAutre->EstLexie(273)) return false;
    if (Noyau(tete)->ANiveau1A4()) return false;
    if (AMarque(autre, 0x40000 | 0x20000 | 0x800 | 0x80) || FilsDroit(autre, fonction::elementIncident) != nullptr)
        return false;
    // d.
    if (tete->BordDroitSatisfait(&EstNomPropositionnel)) {
        if (DeCategorie(autre, {190, 191, 192, 193, 195, 197, 204}) || NoyauEstNom45ATrait1336(autre) ||
            motAutre->EstCategorie(71, false) ||
            !tete->UnFilsSatisfaitAvec(&AutreMemeLexie, reinterpret_cast<ValeurArbre>(autre)))
            return false;
    }
    // e.
    if (AccepteComplementTempsPostpose(tete, autre) || ExclutAppositionVerbale(tete, autre) ||
        VerifieApostropheVerbale(tete, autre, false) || AccepteComplementPostposeUnique(tete, autre) ||
        ConditionComplementAdverbial57(tete, autre))
        return false;
    // f-h.
    SArbre* sujet = FilsGauche(tete, fonction::sujet);
    if (sujet == nullptr || sujet->DonneCategorie() != 511) return false;
    if (!(UnSens(sujet, 1511) && UnSens(autre, 1511)) && !(UnSens(sujet, 1645) && UnSens(autre, 1645))) return false;
    if (!Noyau(sujet)->EstMemeLexieQue(motAutre, 0)) PondereCandidat(75, true);
    return true;
}

bool ConditionRepriseDuSujet(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    SArbre* sujet = FilsGauche(tete, fonction::sujet);
    if (sujet != nullptr && EstVerbeFiniSimpleSansFilsDroit(tete, autre) && VerifieRepriseDuSujet(sujet, autre, tete))
        return true;
    if (Region() != 3 || sujet != nullptr || !EstLexie(tete, lexie::falloir)) return false;
    return EstLexie(autre, lexie::tu);
}

bool VerifieRepriseDuSujet(SArbre* repris, SArbre* pronom, SArbre* gouverneur)
{
    if (!AvecNoyau(repris) || !AvecNoyau(pronom) || gouverneur == nullptr) return false;
    // 1. A quoted clause taken up.
    if (repris->DonneCategorie() == 374 && AMarque(repris, 0x400000) &&
        NoyauATraitParmi1272_1277_1278_1279_2057(gouverneur)) {
        if (repris->EstVerbe() && repris->PremierNoeudSatisfait(&CommenceParGuillemet)) return false;
        PondereCandidat(50, true);
    }
    // 2.
    if (SujetVerbeEtRepriseCompatibles(repris, gouverneur, pronom)) {
        AjouteMarqueSiCompatible(0x1000, gouverneur);
        // A mask left empty (a word without gender or number) tells no
        // disagreement.
        const auto disjoints = [](uint16_t a, uint16_t b) { return a != 0 && b != 0 && (a & b) == 0; };
        if (disjoints(pronom->DonneNombre(), repris->DonneNombre()) ||
            disjoints(pronom->DonneGenre(), repris->DonneGenre()))
            PondereCandidat(40, true);
    }
    // 3. Lexeme 200.
    const Mot* mot = Noyau(pronom);
    if (mot->EstLexie(lexie::il)) {
        if (repris->EstVerbe()) return true;
        if ((repris->DonnePersonnes() & 4) != 0 && !AMarque(repris, 0x800 | 0x10000) && !EstCategorie(repris, 113) &&
            !EstCategorie(repris, 122) && !EstCategorie(repris, 112) && !EstCategorie(repris, 109))
            return true;
    }
    // 4. Lexeme 79, in the region 3 only.
    if (!mot->EstLexie(lexie::tu) || mot->AEtatBit2() || Region() != 3) return false;
    PondereCandidat(85, true);
    // 5.
    if (EstLexie(repris, lexie::tu)) return true;
    if (AMarque(repris, 0x800 | 0x10000)) return false;
    if (DeCategorie(repris, {113, 119, 122})) return true;
    // 6. A right child of the verb after the subject.
    if (gouverneur->UnFilsDroitSatisfaitAvecCode(&EstFilsApresAutreNonPronomNiNegation,
                                                 reinterpret_cast<ValeurArbre>(repris)))
        return false;
    // 7.
    if ((gouverneur->DonnePersonnes() & 2) != 0 && VerifieApostropheVerbale(gouverneur, repris, true))
        PondereCandidat(40, true);
    if (!mot->EstMarqueF()) PondereCandidat(45, true);
    return true;
}
