// The conditions of the indirect apposition and the complements of
// functions 122 to 124, of the colons, dashes and symbols that announce what
// follows (125, 126), of two numbers forming an approximate range (127), of
// reported speech and doubled words (130, 131), of the adjective before its
// noun (132), of the relative pronoun after a noun group (133), of the
// incidental clauses (134), of a leading enumerator (135) and of the epithet
// of possibility (136).
//
// The operations under their names here: "the mood" is SArbre::DonneModes,
// the numeric value SArbre::DonneValeurNombre (kSansValeur when too large to
// hold), the cooccurrence flags SArbre::ADrapeauCoocs, "D has no children"
// SArbre::SansFilsSignificatif, "at sentence start" SuitDebutOuMarque on the
// node (SArbre::EstEnDebutDePhrase), "between commas" SArbre::EstDetache,
// Mot::EstMarque303 Mot::EstOuvrant, Mot::LexieContientCaractere
// Mot::FormeLexieContient, Mot::LexieContientTiret
// Mot::FormeLexieContientTrait, Mot::CommenceParMajuscule
// Mot::FormeCommenceParMajuscule, Mot::EtatEgal5 Mot::ANiveau5, "another
// reading of category c" Mot::ExisteAutreLectureDeCategorie.

#include <cstdint>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::SansFilsHorsIgnores;

namespace {

using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

// The node ends with its head word.
bool FinitParSonNoyau(SArbre* n)
{
    return n->DonneFinNoyau() == n->DonneFin();
}

// A preposition of category 6 outside degrees 1 to 4, or lexeme 284.
bool MotEstPreposition6SansValeur529OuLexie284(const Mot* mot)
{
    return mot != nullptr && (MotEstPreposition6SansValeur529(mot) || mot->EstLexie(lexie::pour));
}

// A proper noun of trait 1212, or a noun or proper noun written with a
// capital.
bool MotEstNomCommunApresMajuscule(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (MotEstNomPropreTrait1212(mot)) return true;
    return mot->FormeCommenceParMajuscule() && (mot->EstCategorie(68) || mot->EstCategorie(45));
}

// A test that another condition answers, run on a copy of the candidate
// state: whatever it wrote there is undone, whether it holds or not.
bool EssaieSansTrace(bool (*condition)(SArbre*, SArbre*), SArbre* a, SArbre* b)
{
    EtatCandidat sauve;
    SauveCandidat(&sauve);
    const bool tient = condition(a, b);
    RestaureCandidat(&sauve);
    return tient;
}

}  // namespace

// ---- Functions 122 to 126. ----

bool Cond122AppositionDate(SArbre* tete, SArbre* dependant)
{
    SArbre* date = tete->DonneFilsDroitDeFonction(39);
    return date != nullptr && date->DonneFin() == dependant->DonneDebut() && EstCategorie(dependant, 91) &&
           dependant->SansFilsSignificatif(true);
}

bool Cond123Lexie816Ou818(SArbre* tete, SArbre* dependant)
{
    return (EstLexie(tete, 816) || EstLexie(tete, 818)) &&
           MotApres<&MotEstPreposition6SansValeur529OuLexie284>(dependant);
}

bool Cond125NombreDeuxPoints(SArbre* tete, SArbre* dependant)
{
    if (!SansFilsHorsIgnores(tete) || !MotApres<&MotEstNombre71>(dependant)) return false;
    const Mot* mt = Noyau(tete);
    if (mt != nullptr && mt->DonneCode459() != 0) return true;
    const Mot* md = Noyau(dependant);
    return md != nullptr && md->DonneCode459() != 0;
}

bool Cond125GuillemetPonctuation(SArbre* tete, SArbre* dependant)
{
    const Mot* mt = Noyau(tete);
    return mt != nullptr && mt->EstOuvrant() && SansFilsHorsIgnores(tete) && SansFilsHorsIgnores(dependant);
}

bool Cond125DeuxPointsApresNom(SArbre* tete, SArbre* dependant)
{
    return EstSemantique1645EnDebutAvantFin(tete, dependant);
}

bool Cond125FinDePhrase(SArbre* tete, SArbre* dependant)
{
    return !ATrait1233Ou1232SuiviDeMotChoisi(dependant) && AdmetFinDePhraseVerbale(tete, dependant) &&
           AdmetFinDePhrase219(tete, dependant);
}

bool Cond125DeuxPointsEnDebut(SArbre* tete, SArbre* dependant)
{
    return AdmetFinDePhraseApresDebut(tete, dependant, true);
}

bool Cond125VerbeDeuxPoints(SArbre* tete, SArbre* dependant)
{
    const uint16_t modes = tete->DonneModes();
    if (!tete->ADrapeauCoocs(1) && modes != 16) {
        // An imperative takes the first-word mark 32 on the new node.
        if ((modes & 8) == 0 || !AjouteMarqueSiCompatible(32, tete)) return false;
    }
    if (dependant->EstEnFinDePhrase()) return false;
    if (EstInfinitifSansIntroducteur(tete)) {
        PondereCandidat(80, true);
        return true;
    }
    if (!AMarque(tete, 0x20) && tete->ADrapeauCoocs(1)) return true;
    if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(tete) &&
        tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, fonction::marqueDeListe))
        PondereCandidat(FinitParSonNoyau(tete) ? 75 : 85, true);
    return true;
}

bool Cond126NonEnDebut(SArbre* tete, SArbre* /*dependant*/)
{
    return !tete->EstEnDebutDePhrase();
}

// ---- Function 127: two numbers forming an approximate range. ----

bool Cond127IntervalleApproximatif(SArbre* tete, SArbre* dependant)
{
    const Mot* mt = Noyau(tete);
    const Mot* md = Noyau(dependant);
    if (mt == nullptr || md == nullptr) return false;
    if (!tete->EstCardinal() || !dependant->EstCardinal() || mt->DonneCategorie() != md->DonneCategorie()) return false;
    // The compound-number conditions only answer here: what they write in
    // the candidate state is not kept.
    if (EssaieSansTrace(&Cond186NombreCompose, tete, dependant) ||
        EssaieSansTrace(&Cond14NombreAjoute, dependant, tete))
        return false;
    // The values as non-negative integers; a value too large to hold, or a
    // negative one, makes no range.
    const int64_t valeurE = dependant->DonneValeurNombre();
    const int64_t valeurG = tete->DonneValeurNombre();
    if (valeurE < 0 || valeurG < 0) return false;
    uint64_t e = static_cast<uint64_t>(valeurE);
    uint64_t g = static_cast<uint64_t>(valeurG);
    if (mt->EstCategorie(69)) {
        if (g > 16) return false;
        if (dependant->DonneCategorie() != 514 && !md->EstMarque315()) return false;
    }
    if (!SansFilsHorsIgnores(tete) || !dependant->FonctionsFilsParmi(nullptr, nullptr, false, 294)) return false;
    if (e >= g) return false;
    if (md->EstCategorie(71)) {
        if (tete->DonneLongueurMot() != dependant->DonneLongueurMot()) return false;
        if (g - e == 1) {
            PondereCandidat(75, g > 10);
            return g < 100;
        }
    }
    // Both non-zero ends the loop (0 is a multiple of 10).
    while (e != 0 && g != 0 && e % 10 == 0 && g % 10 == 0) {
        e /= 10;
        g /= 10;
    }
    if (g - e == 1 || (e % 5 == 0 && g == e + 5)) return true;
    if (e % 10 != 0) return false;
    if (g == e + 2 || g == e + 5) return true;
    return g == e + 10;
}

// ---- Functions 130 to 133. ----

bool Cond130DiscoursRapporteRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // Under another head than a clause 151 (whose tests and marks come
    // first), the words said open the sentence and the head ends it.
    return tete->DonneCategorie() != 151 && (!dependant->EstEnDebutDePhrase() || !tete->EstEnFinDePhrase());
}

bool Cond130DiscoursRapporte(SArbre* tete, SArbre* dependant)
{
    if (Cond130DiscoursRapporteRefuseDEmblee(tete, dependant)) return false;
    if (tete->DonneCategorie() == 151) {
        if (!EstVerbeAvecPronomsConjointsAdmis(tete, true) ||
            !(EstVerbeAvecMarque64Admis(tete, 283) || EstLexie(tete, lexie::dire)))
            return false;
        AjouteMarquesARetirer(0x1000);
    }
    if (!dependant->EstEnDebutDePhrase() || !tete->EstEnFinDePhrase()) return false;
    if (dependant->DonneCategorie() == 363) return true;
    SArbre* premier = dependant->DonnePremierNoeud();
    SArbre* dernier = dependant->DonneDernierNoeud();
    if ((premier != nullptr && NoeudEstGuillemetMarque303(premier) && dernier != nullptr &&
         NoyauEstGuillemetSansMarque303(dernier)) ||
        dependant->DonneCategorie() == 322) {
        PondereCandidat(85, true);
        return true;
    }
    return false;
}

bool Cond131Doublon(SArbre* tete, SArbre* dependant)
{
    const uint16_t categorie = tete->DonneCategorie();
    if ((categorie >= 176 && categorie <= 197) || ATrait(dependant, 1098)) return false;
    if (EstCategorie(tete, 45) && AutreLecture<&MotEstVerbeOuParticipeRetenu>(dependant)) PondereCandidat(85, true);
    if (!SansFilsHorsIgnores(tete) || tete->EstCoordination()) return false;
    const Mot* mt = Noyau(tete);
    const Mot* md = Noyau(dependant);
    if (mt == nullptr || md == nullptr) return false;
    if (mt->DonneCategorie() == md->DonneCategorie()) return true;
    if (md->DonneCategorie() == 170) return NoyauEstLexie787_291_314OuATrait1062(tete);
    return false;
}

bool Cond132AdjectifAvantNom(SArbre* tete, SArbre* dependant)
{
    if (dependant->DonneFin() != tete->DonneDebut()) return false;
    const Mot* mt = Noyau(tete);
    const Mot* md = Noyau(dependant);
    if (mt == nullptr || md == nullptr) return false;
    if (md->EstLexie(620)) {
        PondereCandidat(75, mt->EstCategorie(68));
        return true;
    }
    const Mot* w = dependant->ChercheMotPrecedent(&Rappel<MotEstDeterminant>, nullptr);
    if (w == nullptr) return false;
    if ((w->DonneGenre() & tete->DonneGenre()) == 0 || (w->DonneNombre() & tete->DonneNombre()) == 0) return false;
    if (md->EstCategorie(51)) {
        if (mt->EstCategorie(68)) return true;
        if (!mt->EstCategorie(45)) return false;
        if (mt->ATraitSemantiqueQualifie(1645, 0)) return true;
        return mt->ATraitSemantiqueQualifie(1466, 0);
    }
    if (mt->EstLexie(lexie::an)) return false;
    const bool t = md->ATrait(334);
    if (mt->EstCategorie(68)) {
        if (w->ATrait(1068)) return true;
        if (w->ATrait(1066)) {
            if (t && md->ATraitSemantique(1466)) return false;
            PondereCandidat(50, true);
            return true;
        }
        return !w->ATrait(1064);
    }
    if (!mt->ATraitSemantiqueQualifie(1645, 0) && !mt->ATraitSemantiqueQualifie(1466, 0)) return !t;
    if (!t || w->ATrait(1068) || !w->ATrait(1066)) return true;
    if (md->ATraitSemantique(1466)) return true;
    PondereCandidat(50, true);
    return true;
}

bool Cond133PronomRelatif(SArbre* tete, SArbre* /*dependant*/)
{
    return EstPrecedeDeVirgule(tete) || MotAvant<&MotEstPreposition4_5_6_8>(tete);
}

// ---- Function 134: incidental clauses. ----

namespace {

// The incidental clause that opens the sentence, its verb ending it.
bool EstIncidenteOuvrante(SArbre* tete, SArbre* dependant)
{
    return (AFilsGauche59NomPropre1301(dependant) || EstImperatif1PlurielLexie361(dependant) ||
            AFilsGauche59AvantLexie358Ou360(dependant)) &&
           dependant->FonctionsFilsParmi(nullptr, nullptr, true, 59, 35) && dependant->EstEnDebutDePhrase() &&
           tete->EstEnFinDePhrase() && tete->DonneFilsGaucheDeFonction(35) == nullptr;
}

// The dependant verb of lexeme 741 with its object, under a head that is
// no infinitive.
bool EstVerbe741SousTeteFinie(SArbre* tete, SArbre* dependant)
{
    return EstVerbeLexie741AvecObjet(dependant) && tete->DonneModes() != 16;
}

}  // namespace

bool Cond134IncidenteVerbeRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // Neither of the condition's two cases: its tests, read in its order.
    return !EstIncidenteOuvrante(tete, dependant) && !EstVerbe741SousTeteFinie(tete, dependant);
}

bool Cond134IncidenteVerbe(SArbre* tete, SArbre* dependant)
{
    if (EstIncidenteOuvrante(tete, dependant)) return true;
    if (EstVerbe741SousTeteFinie(tete, dependant)) return ADependant10OuParticipeCoordonne536(tete);
    return false;
}

bool Cond134Incidente(SArbre* tete, SArbre* dependant)
{
    const uint16_t categorieD = dependant->DonneCategorie();
    if (!ADependant10OuParticipeCoordonne536(tete)) return false;
    if (categorieD == 464 && !PondereSelonSubjonctifSujet(dependant)) return false;
    if (categorieD == 264 && !EstLexie519AvecComplement137Ou248(dependant) && EstCategorieArbre319(dependant))
        return false;
    const bool enDebut = dependant->EstEnDebutDePhrase();
    if (categorieD == 342) {
        if ((EstLexie895AvecSujet(dependant) && !enDebut) || EstVerbeTrait2189(tete, nullptr)) return false;
        SArbre* c17 = tete->DonneFilsGaucheDeFonction(17);
        if (c17 != nullptr && dependant->DonnePremierNoeud() == c17) return false;
        SArbre* c77 = dependant->DonneFilsDroitDeFonction(77);
        const bool pasPremierePersonne = !EstLexie(dependant, lexie::dire) || !AMarque(dependant, 0x20) ||
                                         (dependant->DonnePersonnes() & 2) == 0 || c77 == nullptr ||
                                         c77->DonneCategorie() != 108 || (c77->DonnePersonnes() & 1) == 0;
        if (pasPremierePersonne && !EstLexie613PersonneAvecFils59Lexie162(dependant) &&
            !EstLexie613Ou820ImperatifAvecFils239(dependant) &&
            !EstVerbeLexie741AvecComplement52(dependant, false, false) && !EstLexie895AvecSujet(dependant) &&
            !EstVerbeLexie320(dependant) && !EstCategorieArbre319(dependant) &&
            !AFilsGauche59AvantLexie358Ou360(dependant) && !EstLexie402AvecFils123EtVirgules(dependant) &&
            (!EstVerbeEnBordDePhrase(dependant) || !AMarque(tete, 0x40))) {
            PondereCandidat(50, true);
            if (enDebut) {
                PondereCandidat(85, true);
                const Mot* mt = Noyau(tete);
                PondereCandidat(85, mt != nullptr && mt->ANiveau5());
            }
        }
    }
    if ((categorieD == 283 || categorieD == 284) && enDebut) return false;
    PondereCandidat(85, !enDebut);
    if ((tete->DonneModes() & 7) != 0) return dependant->EstDetache();
    return false;
}

bool Cond134IncidenteParticipe(SArbre* tete, SArbre* dependant)
{
    if (NoyauEstLexie206AvecValeur529(dependant) || !dependant->EstDetache() ||
        !Cond57ComplementDuParticipe(tete, dependant))
        return false;
    if (AMarque(dependant, 0x80)) AjouteMarquesNonHeritees(0x80);
    return true;
}

// ---- Function 135: a leading enumerator. ----

bool Cond135Enumerateur(SArbre* tete, SArbre* dependant)
{
    // The enumerator opens the sentence: the start test (the first test,
    // Cond135EnumerateurRefuseDEmblee) refuses every other dependant. The
    // steps before it only read, and each refuses or goes on (the other
    // readings over the word's span, walked without counting, the nodes'
    // children and categories, the word's form, trait and senses), but for
    // the weights of a number (category 71): a dependant of another category
    // that does not start at token 0 gets that answer here, with nothing
    // weighted and no reading read, exactly as at the end of those steps.
    if (Cond135EnumerateurRefuseDEmblee(tete, dependant)) return false;
    const Mot* md = Noyau(dependant);
    const Mot* mt = Noyau(tete);
    const uint16_t categorieD = dependant->DonneCategorie();
    if (categorieD != 48 && md->ExisteAutreLectureDeCategorie(48)) return false;
    if (tete->EstCoordination() || outils_noeud::DeCategorie(tete, {184, 180, 48, 85})) return false;
    if (categorieD == 71) {
        SArbre* premier = tete->DonnePremierNoeud();
        if (premier != nullptr && (NoyauEstNom45ATrait1336(premier) || NoyauATrait346EtSemantique1717(premier)))
            return false;
        const bool sansPoint = !md->FormeLexieContient('.');
        if (mt->ATraitSemantique(1711) && EstNombreDe1a31(dependant) && sansPoint &&
            EstCardinalNonChiffreSans1137(dependant) && dependant->DonneValeurNombre() > 1)
            return false;
        if (sansPoint && !(premier != nullptr && NoyauCommenceParMajuscule(premier))) PondereCandidat(75, true);
        if (EstNumeroAvecComplementsAdmis(dependant) && mt->ATrait(1183) && dependant->EstImmediatementAvant(tete))
            PondereCandidat(50, true);
    }
    if (dependant->EstCoordination()) return false;
    // The one-character form of the fi ligature.
    const bool ligature = md->EstForme("\xDE");
    if (categorieD == 45 && !((md->ATraitSemantiqueQualifie(1674, 0) || ligature) && SansFilsHorsIgnores(dependant)))
        return false;
    if (categorieD == 89 && md->FormeLexieContientTrait()) return false;
    if (dependant->DonneDebut() != dependant->DonneDebutNoyau() ||
        !dependant->FonctionsFilsDroitsParmi(nullptr, nullptr, false, fonction::symbole))
        return false;
    if (categorieD == 180 && !md->ATrait(1234)) return false;
    if (dependant->DonneDebut() != 0) return false;
    if (AutreLecture<&MotATrait1177EtTrait337a345>(dependant)) return false;
    if (categorieD == 197 && md->ExisteAutreLectureDeCategorie(85)) return false;
    if (categorieD == 176 && (md->EstOuvrant() || !md->ATrait(1334))) return false;
    if (categorieD == 189 && md->EstOuvrant()) return false;
    if (!SansFilsHorsIgnores(tete)) return false;
    if (AutreLecture<&MotEstNomPropreTrait1212>(dependant) && md->FormeCommenceParMajuscule() &&
        MotApres<&MotEstNomCommunApresMajuscule>(dependant))
        PondereCandidat(70, true);
    if (categorieD == 45) {
        if (AutreLecture<&MotEstLexie110>(dependant))
            PondereCandidat(50, true);
        else if (ligature)
            return true;
        else
            PondereCandidat(70, true);
    }
    return true;
}

// ---- Function 136: the epithet of possibility. ----

bool Cond136EpitheteDePossibilite(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie(dependant, 973) || dependant->DonneDebut() != dependant->DonneDebutNoyau() ||
        !SansMarques18F00000(dependant))
        return false;
    if (EstLexie(tete, 658)) return false;
    const uint16_t categorie = tete->DonneCategorie();
    if (categorie == 45) {
        SArbre* c87 = tete->DonneFilsDroitDeFonction(87);
        if (c87 != nullptr && c87->DonneCategorie() == 406) return false;
    }
    if (categorie == 287 && (tete->EstVerbe() || !tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 25)))
        return false;
    if (categorie != 286) return true;
    SArbre* r = tete->DonneFilsDroitDeFonction(91);
    if (r != nullptr && r->IntroducteurEstDeCategorie(6)) {
        if (EstCategorie(r, 133)) return false;
        SArbre* q = r->DonneFilsGaucheDeFonction(fonction::determinant);
        if (q != nullptr && ATrait(q, 1066)) {
            if (r->EstImmediatementAvant(dependant)) return false;
            if (tete->CompteMotsApres(r) <= 3 && r->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 137, 85))
                return false;
            PondereCandidat(85, true);
        }
    }
    if (!AutreLecture<&MotEstAdverbe35>(tete)) return true;
    SArbre* q = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    if (q != nullptr && ATrait(q, 1066) && q->DonneGenre() == 1 && q->DonneNombre() == 1) PondereCandidat(60, true);
    return true;
}
