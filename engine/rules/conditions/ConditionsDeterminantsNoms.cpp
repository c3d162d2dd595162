// The conditions of the rules that attach a determiner to a noun, a proper
// noun, a number group or a possessive pronoun (function 110), the relative
// determiners of function 113 and the determiner of a town name (121). The
// head is always the right node, the determiner the left one.
//
// The operations under their names here: Mot::AAutreLectureLexie is
// Mot::ExisteLectureDeLexie, Mot::AAutreLectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie, Mot::UnSensATraitSemantique
// Mot::ATraitSemantiqueQualifie(code, 0), Mot::EstEnumere529 and 530
// Mot::ANiveau1A4 and ANiveau1A5, Mot::DonneValeurAccord
// Mot::DonnePersonnesLexie, Mot::CommenceParMinusculeAdmise
// Mot::CommenceParMinusculeEnTete, Mot::AIndicateur33a36
// Mot::AIndicateurs33A36; SArbre::SansFils, SansFilsGauches are
// SansFilsSignificatif and SansFilsGauche, FilsEstMarque EstFilsMarque,
// PremierFilsSatisfait DonneFilsSatisfaisant, FinitParNoyauHorsMarques
// FilsDroitsTousMarques, PremierNoeudDuDernierFilsDroitSatisfait
// PremierNoeudDuFilsDroitSatisfait, DonneFilsGaucheDeFonctionEtDeuxMarques
// DonneFilsGaucheDeFonctionEtDrapeaux, EstCoordinationDeType1 and 4
// EstCoordinationDeSorte1 and 4; Coordonnant::AElementAvantPremierCoordonne
// is ADependantPartageAGaucheOuRestreint, DonneFilsDeFonctionEtMarque
// DonneFilsDeFonctionAvantCoordonnes.

#include "engine/rules/conditions/DeterminantsNoms.h"

#include <cstdint>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/NoyauxReglages.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "settings/_Reglages.h"

using namespace notation_conditions;
using namespace outils_noeud;

namespace {

const _Auteur& Auteur()
{
    return DonneReglagesPredicats().auteur;
}

}  // namespace

// ---- Word tests ----

bool MotATrait1064_1066_1072Ou1068(const Mot* mot)
{
    return mot != nullptr && (mot->ATrait(1064) || mot->ATrait(1066) || mot->ATrait(1072) || mot->ATrait(1068));
}

bool MotEstAdjectifTrait993(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(51, false) && mot->ATrait(993);
}

bool MotEstLexie507(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(507);
}

bool MotEstLexie976(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(976);
}

bool MotEstLexie652(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(652);
}

bool MotEstInfinitifLexie619(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(619) && mot->DonneModes() == 16 && mot->ANiveau1A4();
}

bool MotEstLexie619PresentSingulier(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(619) && (mot->DonneModes() & 1) != 0 && (mot->DonneTemps() & 1) != 0 &&
           mot->DonneNombre() == 1;
}

bool MotEstVerbeTroisiemeSingulier(const Mot* mot)
{
    return mot != nullptr && MotEstVerbeSimpleHorsTraits1223a1227(mot) && !mot->ANiveau1A5() &&
           mot->DonneNombre() == 1 && (mot->DonnePersonnes() & 4) != 0;
}

bool EstNomDeGenreDuDeterminant(const Mot* mot, SArbre* determinant)
{
    return mot != nullptr && determinant != nullptr && MotEstNom45HorsTraits1223a1227EtLexie926(mot) &&
           determinant->DonneGenre() == mot->DonneGenre();
}

// ---- Node tests shared by the conditions ----

bool AComplement179IntroduitParPreposition6(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* fils = noeud->DonneFilsDeFonction(179);
    return fils != nullptr && fils->IntroducteurEstDeCategorie(6);
}

bool EstNomPropreTrait1128(SArbre* noeud)
{
    return EstCategorie(noeud, 68) && ATrait(noeud, 1128);
}

bool SansElementAvantPremierCoordonne(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    return !noeud->EstCoordination() || !static_cast<Coordonnant*>(noeud)->ADependantPartageAGaucheOuRestreint(false);
}

bool AccepteDeterminantCoordination(SArbre* tete, SArbre* determinant)
{
    if (tete == nullptr || determinant == nullptr || !ComplementsNominauxAdmis(tete)) return false;
    if (ATrait(determinant, 1072) && NoyauASensSemantique1645Sans1511Ni1466(tete)) return true;
    if (ATrait(determinant, 1066) && ATrait(tete, 372)) return true;
    return tete->EstCoordination() && static_cast<Coordonnant*>(tete)->ADependantPartageAGaucheOuRestreint(false);
}

bool AccordEpitheteApresComplement85(SArbre* tete, SArbre* determinant)
{
    if (tete == nullptr || determinant == nullptr) return false;
    if (tete->DonneGenre() != 3 || determinant->DonneGenre() == 3) return true;
    SArbre* complement = tete->DonneFilsDroitDeFonction(85);
    SArbre* epithete = tete->DonneFilsSatisfaisant(&EstCategorieArbreDeClasse632);
    if (complement == nullptr || epithete == nullptr || !SArbre::Precede(complement, epithete)) return true;
    const uint16_t c = complement->DonneCategorie();
    return AccordeAdjectifEtNom(epithete, tete, complement, c == 390 || c == 391 || c == 405 || c == 407, determinant);
}

void PondereDeterminantApresComplement197(SArbre* tete, SArbre* determinant)
{
    if (tete == nullptr || determinant == nullptr || tete->DonneFilsGaucheDeFonction(197) == nullptr ||
        !EstCategorie255OuDeterminantPluriel(determinant, true))
        return;
    const bool pluriel1064 = EstDeterminantATrait1064EtNombre(determinant, 2);
    if (ATraitSemantique(tete, 1703) || ATraitSemantique(tete, 1717)) {
        if (!pluriel1064) PondereCandidat(50, true);
    } else {
        PondereCandidat(pluriel1064 ? 50 : 25, true);
    }
}

// ---- The conditions ----

bool Cond110DeterminantNomPropre(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    const Mot* det = Noyau(d);
    if (mot == nullptr || det == nullptr) return false;
    const uint16_t genreD = d->DonneGenre();
    const uint16_t nombreD = d->DonneNombre();
    // 1-3.
    if (mot->ATrait(1247) || mot->EstCategorie(151, false)) return false;
    if (EstNomPropre68Trait1218(h) &&
        !(h->SansFilsSignificatif(false) && genreD == 2 && nombreD == 1 && det->ATrait(1066)))
        return false;
    if (h->DonneFilsDroitDeFonction(206) != nullptr || h->DonneFilsGaucheDeFonction(121) != nullptr ||
        GenreDeterminantAdmisPourNom(d, h))
        return false;
    if (AComplement179IntroduitParPreposition6(h->DonneFilsGaucheDeFonction(197))) return false;
    // 4.
    if (h->DonneCategorie() == 524 &&
        !(EstDeterminantATrait1066MasculinSingulierSansBit277(d) && d->DonneFinNoyau() == h->DonneDebut()))
        return false;
    // 5, 6.
    if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(h) && mot->CommenceParMinusculeEnTete()) return false;
    if (h->EstCoordination() && static_cast<Coordonnant*>(h)->UnCoordonneSatisfait(&EstNomPropreTrait1128))
        return false;
    // 7.
    if (mot->AIndicateurs(0x400000000)) {
        SArbre* r = h->DonneFilsDroitDeFonction(137);
        if (r != nullptr && ATrait(r, 996)) return det->ATrait(1066);
        if (h->DonneFilsDroitDeFonction(194) != nullptr) return true;
        return EstDernierCoordonneGenre4Lexie427Ou534(h);
    }
    // 8.
    SArbre* r = h->DonneFilsDroitDeFonction(137);
    const bool pondere =
        mot->AIndicateurs33A36() ||
        (h->DonneCategorie() != 524 && h->DonneFilsGaucheDeFonction(138) == nullptr &&
         (r == nullptr || r->DonneCategorie() == 112) && !mot->ATraitSemantique(1692) && !mot->ATraitSemantique(1532) &&
         ((!mot->ATraitSemantique(1783) && !mot->ATraitSemantique(1726)) || !NoyauATrait1066EtNombre(d, 2)) &&
         (!mot->ATraitSemantique(1647) || (h->DonneNombre() != 2 && nombreD != 2)) &&
         (!mot->ATraitSemantique(1811) || (mot->MotAssocieATrait105A112Ou58() && mot->EstLexie(1010))));
    if (pondere) PondereCandidat((det->ATrait(1072) || det->ATrait(1068)) && nombreD == 1 ? 85 : 70, true);
    // 9.
    return AccordEpitheteApresComplement85(h, d) && !GenreIncompatibleSansExceptions(h, d);
}

bool Cond110AdjectifIndefiniNom(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    if (mot == nullptr || Noyau(d) == nullptr) return false;
    const uint16_t genreD = d->DonneGenre();
    const uint16_t nombreD = d->DonneNombre();
    // 1-3.
    if (mot->ATrait(1247) || h->DonneFilsGaucheDeFonction(290) != nullptr || mot->EstLexie(658) ||
        mot->EstLexie(1065) || h->DonneFilsGaucheDeFonction(197) != nullptr)
        return false;
    if (EstLexie(h->DonneFilsGaucheDeFonction(138), 446) && MotAvant<&MotATrait1064_1066_1072Ou1068>(d)) return false;
    if (EstNomAvecParticipe545(h)) return false;
    // 4, 5.
    if (!h->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 138)) PondereCandidat(35, true);
    if (genreD == 1 && nombreD == 2 && !MotAvant<&MotEstPreposition6SansValeur529>(d) && !MotAvant<&MotEstVirgule>(d))
        PondereCandidat(60, true);
    // 6, 7.
    const bool contigu = d->EstImmediatementAvant(h);
    if (contigu &&
        ((mot->EstLexie(638) && (nombreD == 2 || genreD == 2)) || NoyauEstNomTrait1223a1227AvecLectureAdjectivale(h)))
        PondereCandidat(50, true);
    const _Auteur& auteur = Auteur();
    if (contigu && genreD == 1 && nombreD == 1 && h->DonneGenre() == 2 && !mot->ATrait(2028) &&
        !(auteur.region == 3 && mot->ATrait(2029)) && AutreLecture<&MotEstVerbeTroisiemeSingulier>(h))
        PondereCandidat(auteur.habilete == 2 ? 75 : 85, true);
    return true;
}

bool Cond110DeterminantNoeud257(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    const Mot* det = Noyau(d);
    if (mot == nullptr || det == nullptr) return false;
    if (mot->EstLexie(658) || h->DonneFilsGaucheDeFonction(290) != nullptr || mot->ATrait(1247)) return false;
    if (det->EstCategorie(56, false)) return false;
    if (!det->EstCategorie(54, false)) return true;
    if (h->DonneFilsGaucheDeFonction(138) != nullptr) return true;
    if (!mot->EstLexie(447)) return false;
    const Mot* complement = Noyau(h->DonneFilsGaucheDeFonction(137));
    if (complement != nullptr) return !complement->ExisteAutreLectureDeCategorie(45);
    return true;
}

bool Cond110PrepositionDeterminante(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    if (mot == nullptr || mot->ATrait(1247)) return false;
    // 2: the epithet before the noun, with the mark of its entry.
    bool marque = false;
    SArbre* epithete = nullptr;
    if (h->EstCoordination()) {
        auto* coordination = static_cast<Coordonnant*>(h);
        epithete = coordination->DonneFilsDeFonctionAvantCoordonnes(138, &marque);
        SArbre* premier = coordination->DonnePremierCoordonne();
        if (epithete == nullptr && premier != nullptr) {
            bool sansEtendue = false, cooc = false;
            epithete = premier->DonneFilsGaucheDeFonctionEtMarques(138, &marque, &sansEtendue, &cooc);
        }
    } else {
        bool sansEtendue = false, cooc = false;
        epithete = h->DonneFilsGaucheDeFonctionEtMarques(138, &marque, &sansEtendue, &cooc);
    }
    if (epithete == nullptr || EstLexie(epithete, 507)) return false;
    // 3-5.
    SArbre* c = h->DonneFilsDroitDeFonction(87);
    if (c != nullptr && c->DonneCategorie() == 424) PondereCandidat(75, true);
    if (EstComplementParticipeDeSingulier(h, d)) PondereCandidat(75, true);
    return marque || !mot->ExisteLectureDeLexie(1019);
}

bool Cond110DeterminantNomPropre255(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    if (mot == nullptr || mot->ATrait(1247)) return false;
    if (NoyauSansMinusculeSemantique1726_1783OuTrait1213(h)) {
        PondereCandidat(80, true);
        MetsCategorieCandidat(379);
    } else if (mot->ATrait(1069)) {
        MetsCategorieCandidat(511);
    } else {
        return false;
    }
    return true;
}

bool Cond110DeterminantPronomPossessif(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    const Mot* det = Noyau(d);
    if (mot == nullptr || det == nullptr) return false;
    if (AComplement179IntroduitParPreposition6(h->DonneFilsGaucheDeFonction(197))) return false;
    if (det->ATrait(1066) || AccordPossesseurDeterminant(d, h)) {
        MetsCategorieCandidat(511);
        return true;
    }
    if (!det->ATrait(1064) || d->DonneNombre() != 2) return false;
    const uint16_t valeur = mot->DonnePersonnesLexie();
    if (valeur != 2 && valeur != 4) PondereCandidat(70, true);
    MetsCategorieCandidat(370);
    return true;
}

bool Cond110DeterminantInterjection(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    const Mot* det = Noyau(d);
    if (mot == nullptr || det == nullptr) return false;
    if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(h) || d->DonneGenre() == 0) return false;
    if (det->AFanionSecondaire4() && AutreLecture<&MotEstCategorie108Ou146a150>(d)) return false;
    PondereDeterminantApresComplement197(h, d);
    if (!mot->ATrait(1097)) PondereCandidat(75, true);
    return true;
}

bool Cond110DeterminantCodeOuNombre(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    const Mot* det = Noyau(d);
    if (mot == nullptr || det == nullptr) return false;
    const uint16_t categorie = h->DonneCategorie();
    // A code of category 276 marked 0x200000000 skips the word-category and
    // date tests.
    const bool marque = categorie == 276 && h->AMarque(0x200000000);
    if (categorie == 276 && !marque && !mot->EstCategorie(44, false)) return false;
    if (!marque && categorie == 91 && !EstDeterminantNumeral1066Ou1068(d)) return false;
    if (!det->ATrait(1066)) {
        if (categorie == 86 || categorie == 89) PondereCandidat(70, true);
        if (categorie == 87 || categorie == 93) return false;
    }
    return true;
}

bool Cond121DeterminantNomDeVille(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    return ATrait(d, 1066) && GenreDeterminantAdmisPourNom(d, h);
}
