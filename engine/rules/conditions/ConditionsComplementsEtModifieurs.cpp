// The conditions of the complements of a noun or an adjective (functions
// 82, 85 and 87), of an adverbial complement (61) and of the modifiers 15
// and 253. VerifieComplementDuNom is the shared core of the function-85
// conditions.
//
// Under their names here: EstSansMarques18F00000 is SansMarques18F00000,
// EstIncisePonctuee SArbre::EstDetache, SArbre::EstSansDependant
// SArbre::SansFilsSignificatif, NAPasDeDependantDroit SArbre::SansFilsDroit,
// SArbre::ALectureEnglobante SArbre::AMotEnglobant,
// SArbre::ChercheDependantDroitFinalDeFonction
// SArbre::ChercheDescendantDroitDeFonction, Mot::DonnePoidsTrait
// OctetTraitMot, Mot::ASensDeTraitSemantique
// Mot::ATraitSemantiqueQualifie(code, 0), Mot::AAutreLectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie, the lexeme flags 0 and 1
// Mot::DonneOctetLexie0 and 1, EpitheteDuComplementDesaccordee
// AComplement137AccepteAutre, DernierDependant39MemeLexie
// MemeLexieQueApposition39, AComplement137Ou248ApresLexie673Ou803
// EstLexie673Ou803AvecComplementOuTrait193,
// IntroducteurEstLexie555Ou284AvecFils23
// IntroducteurEstLexie555Ou284AvecModifieur1022,
// EstLexie1093AuPresent1reSingulier
// EstLexie1093PresentIndicatifPremierSingulier,
// MotEstPreposition6HorsNiveau1a4 MotEstPreposition6HorsSorte1a4,
// MotATrait1223Ou1224Ou1227OuOctetSous78
// MotATrait1223Ou1224Ou1227OuPoidsFaible, MotEstInfinitifApresNegation
// MotEstInfinitifApresPronomsOuNegation, EstLexie451Ou450SuiviDeLexie150
// EstLexie451Ou450AvantLexie150; Analyseur::maCategorieCandidat is the
// candidate's category, the pair's cooccurrence relations
// Analyseur::DonneSortesSatisfaites(0).

#include <algorithm>
#include <cstdint>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/conditions/ComplementsIntroduits.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using notation_conditions::AUnSens;
using notation_conditions::AutreLecture;
using notation_conditions::CooccurrencesPaire;

namespace {

void Poids(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

// The weight of a trait's byte: floor(d × 100 / 128), at most 100 % (a byte
// above 128 does not raise the weight).
int PourcentageDOctet(uint8_t octet)
{
    return std::min(octet * 100 / 128, 100);
}

bool MotEstLexie611Lu(Mot* mot, void*)
{
    return MotEstLexie611(mot);
}
bool MotEstLexie515Lu(Mot* mot, void*)
{
    return mot != nullptr && mot->EstLexie(lexie::cher);
}
bool MotEstLexie763Lu(Mot* mot, void*)
{
    return mot != nullptr && mot->EstLexie(763);
}
bool MotATrait2529Lu(Mot* mot, void*)
{
    return mot != nullptr && mot->ATrait(2529);
}
bool MotEstCategorie14Lu(Mot* mot, void*)
{
    return mot != nullptr && mot->EstCategorie(14, false);
}
// An infinitive verb of no word kind 1 to 5 that
// MotATrait1223Ou1224Ou1227OuPoidsFaible does not exclude.
bool MotEstInfinitifOrdinaire(Mot* mot, void*)
{
    return mot != nullptr && mot->EstCategorie(151, false) && (mot->DonneModes() & 16) != 0 && !mot->ANiveau1A5() &&
           !MotATrait1223Ou1224Ou1227OuPoidsFaible(mot);
}
bool MotEstParticipe208Trait2683(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(208, false) && mot->ATrait(2683);
}
bool MotEstPreposition4Ordinaire(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(4, false) && !MotATrait1223Ou1224Ou1227OuPoidsFaible(mot);
}
bool MotAdverbeATrait2525(const Mot* mot)
{
    return mot != nullptr && mot->ATrait(2525);
}

// The node is a singular adjective read also as lexeme 763.
bool EstAdjectifSingulierLexie763(SArbre* noeud)
{
    return EstCategorie(noeud, 51) && noeud->DonneNombre() == 1 && noeud->AAutreLecture(&MotEstLexie763Lu, nullptr);
}

// A retained reading that starts where the node ends passes the test.
template <bool (*F)(const Mot*)>
bool MotSuivant(SArbre* noeud)
{
    return noeud->ChercheMotSuivant(&Rappel<F>, nullptr) != nullptr;
}

// Step 14 of the complement of a noun.
bool ComplementDuNomFaible(SArbre* tete)
{
    if (ATrait(tete, 2532) && tete->AAutreLecture(&MotEstInfinitifOrdinaire, nullptr)) return true;
    SArbre* complement = tete->DonneFilsDroitDeFonction(85);
    SArbre* introducteur = complement != nullptr ? complement->DonneIntroducteur() : nullptr;
    return introducteur != nullptr && (EstLexie(introducteur, 145) || EstLexie(introducteur, lexie::surPreposition) ||
                                       EstLexie(introducteur, lexie::pour));
}

// Step 15: the weights after an epithet of the head.
void PondereSelonEpithete(SArbre* tete)
{
    SArbre* s = tete->DonneFilsDroitDeFonction(137);
    if (s == nullptr) return;
    if (s->DonneCategorie() == 51 && ATrait(s, 2536) && OctetTraitMot(s->DonneNoyau(), 2536) == 128) Poids(70);
    if ((s->DonneCategorie() == 208 && (CooccurrencesPaire() & 0x50) != 0) ||
        AutreLecture<&MotEstParticipe208Trait2683>(s))
        Poids(75);
    if (!s->SansFilsDroit(false)) Poids(25);
}

// «de» and a bare common noun written with a capital inside the sentence:
// the name of a program, a menu or a work («les options de Outils», «les
// raccourcis de Calculateur 3»), not a noun complement whose noun would
// then be told to lose its capital or to elide «de». Proper nouns are
// read as 407 and are not concerned; nor is a noun with its determiner.
bool NomCommunEnMajusculeSansDeterminant(SArbre* autre, const Mot* motAutre)
{
    return autre->DonneCategorie() == 405 && motAutre->FormeCommenceParMajuscule();
}

// The «de» group after a bare noun (45): «de» and a noun without its
// determiner (405, «la liste de paquets»), or a noun group opened by the
// contracted article «du» or «des» (511, «la description du paquet», «la
// liste des fichiers»: the lexicon reads them as determiners only). Such a
// group is the complement of the nearest noun before it and of no other:
// a noun that already has a «de» complement takes no second one, so that
// «la liste des fichiers de configuration» is built once («de
// configuration» under «fichiers») and not once per noun to its left. A
// noun group opened by any other determiner («la liste une fois»), or by
// the bare determiner «de» (the preposition's group 405 reads it), is no
// such complement.
bool ComplementEnDeRefuse(SArbre* tete, SArbre* autre)
{
    if (tete->DonneCategorie() != 45) return false;
    const uint16_t c = autre->DonneCategorie();
    if (c != 405 && c != 511) return false;
    if (tete->DonneFilsDroitDeFonction(85) != nullptr) return true;
    if (c == 405) return false;
    SArbre* premier = autre->DonnePremierNoeud();
    const Mot* article = premier != nullptr ? premier->DonneNoyau() : nullptr;
    return article == nullptr || !(article->EstForme("du") || article->EstForme("des"));
}

}  // namespace

bool VerifieComplementDuNom(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const Mot* motTete = tete->DonneNoyau();
    const Mot* motAutre = autre->DonneNoyau();
    if (NomCommunEnMajusculeSansDeterminant(autre, motAutre) || ComplementEnDeRefuse(tete, autre)) return false;
    // 1, 2, 3
    const bool introduit = autre->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227);
    if (tete->DonneFilsGaucheDeFonction(290) != nullptr || EstLexie(tete, 658)) return false;
    SArbre* premier = nullptr;
    if (autre->FonctionsFilsParmi(&premier, nullptr, true, 227) && premier != nullptr &&
        premier->AAutreLecture(&MotEstLexie611Lu, nullptr) && !motTete->TraitContientLexieDe(motAutre, 269))
        return false;
    // 4-11
    if (ATrait(autre, 1343) && introduit && ATraitSemantique(tete, 1703)) return false;
    if (NoyauASemantique1711Ou1828AvecFilsDroit41(tete)) return false;
    SArbre* r = tete->DonneFilsDroitDeFonction(87);
    if (r != nullptr && r->DonneCategorie() == 406 && !autre->EstDetache()) return false;
    if (EstVerbeSansDroitAvant636(tete, autre) || EstNomTrait1336SansQuantifiant(tete) ||
        AComplement137AccepteAutre(tete, autre))
        return false;
    if (motTete->ExisteLectureDeLexie(690) && EstLexie(autre, 1055) && motTete->DonneFin() == autre->DonneDebut() &&
        introduit)
        return false;
    if (MemeLexieQueApposition39(tete, autre)) return false;
    if (EstLexie(tete, 469) && EstLexie(autre, lexie::autreNom) && tete->DonneNombre() != 2 &&
        autre->EstEnFinDePhrase())
        return false;
    if ((EstLexie(tete, 926) && ATrait(autre, 2149)) ||
        (EstLexie(tete, lexie::temps) && motAutre->ExisteAutreLectureDeCategorie(35)) ||
        tete->DonneFilsDroitDeFonction(38) != nullptr)
        return false;
    // 12-15
    if (EstLexie673Ou803AvecComplementOuTrait193(autre) || !SansMarques18F00000(autre)) Poids(85);
    if (AComplementDroit206EtAutreNeutre(tete, autre) ||
        (EstCategorie405Lexie237Introduit227(autre) && !NoyauEstLexie690Ou583(tete)))
        Poids(75);
    if (ComplementDuNomFaible(tete)) Poids(25);
    PondereSelonEpithete(tete);
    // 16
    return PondereSelonComplementDroit87(tete, autre);
}

bool VerifieComplementDuNomCategorise(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const bool parTrait = NoyauATrait1202(tete) || NoyauATrait1206Ou1207(tete);
    if (!parTrait && !NoyauEstNom45ASemantique1717Et1703(tete)) return false;
    uint16_t categorie = 512;
    if (parTrait) {
        Poids(50);
    } else {
        if (tete->DonneFilsGaucheDeFonction(fonction::montant) == nullptr || !AUnSens(autre, 1511)) return false;
        categorie = 511;
    }
    if (CandidatArbre* candidat = DonneCandidatCourant()) candidat->categorie = categorie;
    return VerifieComplementDuNom(tete, autre);
}

bool VerifieComplementDuNomTrait1421(SArbre* tete, SArbre* autre)
{
    if (!ATrait(tete, 1421) || ATrait(tete, 2212) || autre == nullptr || !SansMarques18F00000(autre)) return false;
    return VerifieComplementDuNom(tete, autre);
}

bool VerifieComplement82(SArbre* tete, SArbre* autre)
{
    return TeteATrait433AvecFils18Lexie277Ou234(tete, autre);
}

bool VerifieComplement87(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    Mot* motTete = tete->DonneNoyau();
    Mot* motAutre = autre->DonneNoyau();
    // 1
    if (EstLexie(tete, 658) || EstInfinitifAvecFils245(autre, tete) || !SansMarques18F00000(autre)) return false;
    SArbre* r = tete->DonneFilsDroitDeFonction(87);
    if ((r != nullptr && r->DonneCategorie() == 406) || tete->DonneFilsDroitDeFonction(38) != nullptr) return false;
    // 2, 3
    const bool trait2529 = motTete->ATrait(2529);
    if (trait2529) {
        const uint8_t degre = OctetTraitMot(motTete, 2529);
        if (degre != 128) Poids(PourcentageDOctet(degre));
    } else if (AUnSens(tete, 1862) &&
               !(EstLexie(autre, lexie::venir) && autre->FonctionsFilsParmi(nullptr, nullptr, false, 224))) {
        Poids(75);
    } else if (tete->AAutreLecture(&MotATrait2529Lu, nullptr) &&
               tete->ChercheMotPrecedent(&Rappel<&MotEstDeterminant>, nullptr) == nullptr) {
        Poids(25);
    } else if (autre->AMotEnglobant(&MotEstCategorie14Lu, nullptr) &&
               autre->ChercheMotSuivant(&Rappel<&MotEstPreposition6HorsSorte1a4>, nullptr) != nullptr) {
        Poids(25);
    } else if (motTete->DonneOctetLexie0() != 0 && motTete->ATrait(257) && motAutre->DonneOctetLexie1() != 0 &&
               motTete->TraitContientLexieDe(motAutre, 257) && motTete->DonneFin() == autre->DonneDebut()) {
        Poids(85);
    } else if (tete->ChercheDescendantDroitDeFonction(248) != nullptr) {
        Poids(85);
    } else {
        AjouteMarqueSiCompatible(0x200000000000ull, tete);
    }
    // 4
    if (!trait2529 && tete->DernierNoeudSatisfait(&EstAdjectifSingulierLexie763)) Poids(85);
    return true;
}

bool VerifieComplementAdverbial61(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const Mot* motAutre = autre->DonneNoyau();
    // 1, 2, 3
    if (!ATrait(autre, 1261) && !ATrait(autre, 1262)) return false;
    if (!EstLexie(tete, lexie::etre) && IntroducteurEstLexie555Ou284AvecModifieur1022(autre)) return false;
    if (EstLexie1093PresentIndicatifPremierSingulier(tete) && NoyauEstLexie555Ou284(autre)) return false;
    if (!VerifieVerbeFini(tete, autre) || !AjouteMarqueSiCompatible(0x80000, tete)) return false;
    // 4
    if (autre->DonneFilsDroitDeFonction(6) != nullptr ||
        autre->DonneFilsDeFonction(fonction::complementDuSuperieur) != nullptr)
        return false;
    if (tete->ChercheMotPrecedent(&Rappel<&MotEstCategorie126>, nullptr) == nullptr) return false;
    if ((autre->DonneCategorie() == 14 || motAutre->ExisteAutreLectureDeCategorie(14)) &&
        autre->ChercheMotSuivant(&Rappel<&MotEstPreposition6HorsSorte1a4>, nullptr) != nullptr)
        return false;
    // 5
    SArbre* f = nullptr;
    if (!autre->FonctionsFilsParmi(&f, nullptr, false, fonction::partieDeLocution)) return false;
    if (ATrait(autre, 1262) && f == nullptr) return false;
    // 6
    const bool adverbe = EstCategorie(autre, 35);
    if (!autre->EstEnFinDePhrase()) {
        if (EstSuiviDeVirgule(autre)) {
            Poids(90);
        } else {
            const bool ouvreGroupe = (!adverbe || AutreLecture<&MotEstPreposition4Ordinaire>(autre)) &&
                                     MotSuivant<&MotPeutOuvrirGroupeNominal>(autre);
            const bool devantInfinitif =
                (ATrait(autre, 2525) || (adverbe && AutreLecture<&MotAdverbeATrait2525>(autre))) &&
                MotSuivant<&MotEstInfinitifApresPronomsOuNegation>(autre);
            Poids(ouvreGroupe || devantInfinitif ? 40 : 80);
            if (autre->DonneFilsDroitDeFonction(fonction::partieDeLocution) != nullptr) Poids(80);
        }
    }
    // 7
    if (adverbe || AutreLecture<&MotEstAdverbeHorsTraits1223a1227>(autre)) Poids(70);
    return true;
}

bool VerifieModifieur15(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (!ATraitSemantique(tete, 1547) || ATrait(autre, 996)) return false;
    if (tete->DonneFilsDroitDeFonction(23) != nullptr || autre->DonneFilsDroitDeFonction(23) != nullptr) return false;
    if (ATraitSemantique(autre, 1547) && AAutreLectureNomEtTrait1223Ou1224Ou1227(autre)) return false;
    if (EstLexie(autre, 1112) || NoyauEstLexie532Ou639Ou1115(autre) || !SansMarques18F00000(autre)) return false;
    if (autre->EstCoordination() || tete->EstCoordination() || tete->DernierNoeudSatisfait(&NoyauEstLexie563))
        return false;
    if (!ATrait(autre, 998) && !ATraitSemantique(autre, 1547)) Poids(40);
    return true;
}

bool VerifieModifieur253(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (autre->AAutreLecture(&MotEstLexie515Lu, nullptr) || ATrait(tete, 1003) || ATrait(autre, 991)) return false;
    if (autre->DonneFilsDroitDeFonction(6) != nullptr || !SansMarques18F00000(autre)) return false;
    if (!tete->SansFilsDroit(false) || ModifieurBloqueParFils(tete, autre, false)) return false;
    const uint16_t categorie = tete->DonneCategorie();
    if (categorie == 51 && (EstLexie451Ou450AvantLexie150(autre, tete) || !AdjectifAdmisApresParticipe(tete, autre)))
        return false;
    if (categorie == 208 && (!ATrait(autre, 1035) || tete->DonneFilsGaucheDeFonction(23) == nullptr)) return false;
    if (categorie != 51) return true;
    return EstEnDebutOuPrecedeDeVirgule(autre) && EstEnFinOuSuiviDeVirgule(tete);
}

bool VerifieModifieur253Detache(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre) || ATrait(autre, 1446)) return false;
    if (!autre->SansFilsSignificatif(false) &&
        !(autre->DonneCategorie() == 335 && autre->FonctionsFilsParmi(nullptr, nullptr, false, 29)))
        return false;
    if (!EstEnDebutOuPrecedeDeVirgule(autre) || !EstEnFinOuSuiviDeVirgule(tete)) return false;
    return !AdjectifEstExcluOuMarque(autre, tete);
}
