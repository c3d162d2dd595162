// The conditions of a determiner before the noun group it heads (functions
// 110 and 113: a noun, an adjective or a participle that becomes the head of
// the group) and of the complement of function 104, which refuses a pair the
// determiner test accepts with the roles exchanged. The head is the right
// node (the noun side), the other node the determiner.
//
// Under their names here: EstLexie863SansComplements is
// NoyauEstLexie863SansComplementDroit, Mot::EstNiveau1a4 Mot::ANiveau1A4,
// Mot::EstVerbeMarque Mot::EstVerbeLexieA, Mot::DonneCodeValeur
// Mot::DonnePersonnesLexie, Mot::AAutreLectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie, Mot::ASensDeTraitSemantique
// Mot::ATraitSemantiqueQualifie(code, 0), SArbre::NAPasDeDependantDroit
// SArbre::SansFilsDroit, NombreIncompatibleAvecAutreLecture
// NombresIncompatiblesSansExceptions, AccepteComplement104
// Cond104PronomComplement403; Analyseur::mesMarquesRetireesCandidat is the
// candidate's removal mask (AjouteMarquesARetirer).

#include "engine/rules/conditions/ConditionsDeterminantsGroupes.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/LexiesEtMarques.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using notation_conditions::AutreLecture;

namespace {

void Poids(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

template <uint16_t kLexie>
bool NoeudDeLexie(SArbre* n)
{
    return EstLexie(n, kLexie);
}

// A noun reading (45) of semantic trait 1641 without semantic trait 1668.
bool MotEstNom45Semantique1641Sans1668(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(45, false) && mot->ATraitSemantique(1641) &&
           !mot->ATraitSemantique(1668);
}

// The word of the node is a marked verb reading (Mot::EstVerbeMarque) of
// degree 1 to 4.
bool EstVerbeMarqueDeNiveau1a4(SArbre* n)
{
    const Mot* mot = Noyau(n);
    return mot != nullptr && mot->EstVerbeLexieA() && mot->ANiveau1A4();
}

// Step 7 of the determiner test: the modifier 23 of the head refuses the
// determiner.
bool ModifieurGauche23Refuse(SArbre* tete)
{
    SArbre* q = tete->DonneFilsGaucheDeFonction(23);
    const Mot* mq = Noyau(q);
    if (mq == nullptr) return false;
    if (mq->EstLexie(813)) return true;
    if ((mq->ATraitSemantiqueQualifie(1862, 0) || mq->ATrait(1017)) && !mq->ATrait(1022)) return true;
    if (mq->EstLexie(lexie::pas) && (tete->DonneGenre() & 1) != 0) {
        SArbre* r = q->DonneFilsGaucheDeFonction(23);
        if (EstLexie(r, 813) && Contigus(r, q)) return true;
    }
    return false;
}

// Step 11 when the head reads also as a noun of semantic trait 1641 without
// 1668: the answer of the whole test, without weight or mark.
bool DeterminantFemininDevantNom1641(SArbre* tete, SArbre* autre)
{
    const Mot* mot = Noyau(tete);
    if (!EstMotSimple(mot) || tete->EstCoordination() || (tete->DonneGenre() & 2) == 0) return false;
    if (!ATrait(autre, 1066) || autre->EstCoordination() || autre->DonneNombre() != 1 || (autre->DonneGenre() & 2) == 0)
        return false;
    if (!Contigus(autre, tete)) {
        SArbre* r = tete->DonneFilsGaucheDeFonction(222);
        if (r == nullptr || !ATraitSemantique(r, 1641) || !Contigus(autre, r)) return false;
    }
    return autre->ChercheMotPrecedent(&Rappel<&MotEstPreposition5>, nullptr) != nullptr;
}

// The exception of step 11: an adjective head after a determiner of traits
// 988 and 1072 of value 1, singular, at the end of the sentence or between
// commas.
bool AdjectifEntreVirgulesApresDeterminant988(SArbre* tete, SArbre* autre)
{
    return EstCategorie(tete, 51) && ATrait(autre, 988) && NoyauATrait1072EtCodeValeur1(autre) &&
           autre->DonneNombre() == 1 &&
           (tete->EstEnFinDePhrase() || (EstEnDebutOuPrecedeDeVirgule(autre) && EstEnFinOuSuiviDeVirgule(tete)));
}

}  // namespace

bool VerifieDeterminant(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const Mot* mot = Noyau(tete);
    const Mot* det = Noyau(autre);
    // 1
    if (det->ANiveau1A4()) return false;
    if (mot->EstLexie(1112) || mot->ATrait(1247) || mot->ATrait(1002) || mot->ATrait(1004) || mot->ATrait(996))
        return false;
    // The special determiner before a noun (DeterminantSpecialDevantNom)
    // would refuse here too: its fixed tests are not given, so it refuses
    // nothing.
    if (tete->DonneCategorie() == 324 || NoyauEstLexie532Ou639Ou1115(tete)) return false;
    // 2, 3
    if (mot->EstCategorie(51, false) && !AdjectifAdmisSelonTraits(tete)) return false;
    if (!tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 82)) return false;
    // 4, 5
    const bool trait1066 = det->ATrait(1066);
    if (mot->EstLexie(226) && trait1066) return false;
    if ((trait1066 || det->ATrait(1067) || det->ATrait(1072)) && FilsGauches18Ou23Admis(tete)) return false;
    // 6
    if (det->ATrait(1068) && autre->DonneNombre() == 1 && autre->DonneGenre() == 1 &&
        mot->ExisteAutreLectureDeCategorie(151))
        return false;
    // 7, 8, 9
    if (ModifieurGauche23Refuse(tete)) return false;
    if (EstDeterminantATrait1064Singulier(autre) && autre->DonneGenre() == 1 &&
        tete->PremierNoeudSatisfait(&NoeudDeLexie<272>))
        return false;
    if (NoyauEstLexie863SansComplementDroit(tete, false)) return false;
    // 10
    if (trait1066) {
        if (mot->ATrait(995) && NoyauATrait1066EtNombre(autre, 1)) return true;
        if (mot->ExisteAutreLectureDeCategorie(151)) {
            if (mot->EstCategorie(208, false) && EstVerbeMarqueDeNiveau1a4(tete)) return false;
            Poids(70);
        }
    }
    // 11
    if (!AdjectifEntreVirgulesApresDeterminant988(tete, autre)) {
        if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(tete)) {
            if (AutreLecture<&MotEstNom45Semantique1641Sans1668>(tete))
                return DeterminantFemininDevantNom1641(tete, autre);
            Poids(70);
        } else if (DeterminantATrait1080Ou1064(autre) || !AutreLecture<&MotEstNom45>(tete)) {
            Poids(tete->DonneCategorie() == 529 ? 90 : 70);
        } else {
            if (tete->DonneCategorie() != 529) return false;
            Poids(90);
        }
    }
    // 12
    if (mot->EstCategorie(208, false)) AjouteMarquesARetirer(2);
    return true;
}

bool VerifieDeterminantDeNom370(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const Mot* mot = Noyau(tete);
    const Mot* det = Noyau(autre);
    if (det->ATrait(1068) && !mot->ATrait(1069)) return false;
    if (mot->ATrait(1247) || mot->EstLexie(658) || tete->DonneFilsGaucheDeFonction(290) != nullptr) return false;
    if (GenreIncompatibleAvecAutreLecture(tete, autre) || NombresIncompatiblesSansExceptions(tete, autre)) return false;
    if (mot->EstLexie(884) && det->ATrait(1072) && Contigus(autre, tete) &&
        (autre->DonneNombre() == 2 || det->DonnePersonnesLexie() == 32))
        return true;
    Poids(70);
    return true;
}

bool VerifieDeterminantDeGroupe286(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const Mot* mot = Noyau(tete);
    const Mot* det = Noyau(autre);
    // 1, 2
    if (tete->DonneCategorie() == 324) return false;
    if (tete->DonneCategorie() == 51 && mot->ExisteAutreLectureDeCategorie(208) && !AdjectifAdmisSelonTraits(tete))
        return false;
    if (!FilsGauches18Ou23Admis(tete)) return false;
    // 3
    if (!tete->SansFilsDroit(false)) {
        bool exception = false;
        const int fonction = mot->EstCategorie(51, false) ? 84 : tete->DonneCategorie() == 208 ? 93 : 0;
        SArbre* premier = nullptr;
        if (fonction != 0 && tete->FonctionsFilsDroitsParmi(&premier, nullptr, false, fonction))
            exception = premier != nullptr && premier->DonneCategorie() == 420;
        if (!exception && mot->EstCategorie(51, false)) {
            SArbre* c = tete->DonneFilsDroitDeFonction(82);
            exception = c != nullptr && (DeClasse(c, 636) || c->DonneCategorie() == 437);
        }
        if (!exception) Poids(85);
    }
    // 4, 5, 6
    if (SArbre* p = tete->DonneFilsDroitDeFonction(fonction::pointDeComparaison)) {
        if (p->EstVerbe() || !det->ATrait(1066)) return false;
        Poids(80);
    }
    if (mot->EstLexie(973)) Poids(50);
    SArbre* c82 = tete->DonneFilsDroitDeFonction(82);
    if (c82 != nullptr && c82->DonneCategorie() == 407 && mot->ATrait(2537) && mot->ATrait(434) &&
        !ATraitSemantique(c82, 10708))
        Poids(85);
    // 7, 8
    AjouteMarquesARetirer(0x20000);
    return det->ATrait(1066) || det->ATrait(1067) || det->ATrait(1072);
}

bool VerifieDeterminantHorsCategories56Et54(SArbre* tete, SArbre* autre)
{
    if (EstCategorie(autre, 56) || EstCategorie(autre, 54)) return false;
    return VerifieDeterminant(tete, autre);
}

bool VerifieComplement104(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (!PermetReglesNiveau1Strict()) return false;
    if (NoyauEstLexie863SansComplementDroit(autre, false)) return false;
    if (autre->DonneCategorie() == 208 && EstVerbeMarqueDeNiveau1a4(autre)) return false;
    if (Noyau(tete)->ExisteAutreLectureDeCategorie(53)) {
        if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(autre)) return false;
        // The other node taken as the noun, the head as its determiner: what
        // that test weighs or withholds stays on this candidate.
        if (VerifieDeterminant(autre, tete)) return false;
    }
    if (NoyauATrait1223Ou1224Ou1227(autre)) return false;
    return Cond104PronomComplement403(tete, autre);
}
