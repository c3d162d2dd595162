// The conditions of a preposition, conjunction or similar word that
// introduces the node on its right (functions 223, 224 and 227): the head is
// the right node (the introduced group), the other node the introducer. Most
// of them choose the category of the new node.
//
// Under their names here: EstSansMarques18F00000 is SansMarques18F00000,
// NoyauNonParticipeATrait1003Ou1002 EstSansCategorie208AvecTrait1003Ou1002,
// EstLexie863SansComplements NoyauEstLexie863SansComplementDroit,
// SArbre::NAPasDeDependantDroit SArbre::SansFilsDroit,
// SArbre::EstSansDependant SArbre::SansFilsSignificatif, Mot::EstNiveau5
// Mot::ANiveau5, MotEstAdjectif51OuTrait1223Ou1224Ou1227OuOctetSous78
// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse;
// Analyseur::maCategorieCandidat is the candidate's category
// (MetsCategorieCandidat).

#include "engine/rules/conditions/ConditionsIntroducteursGroupes.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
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

template <uint16_t kCategorie>
bool MotDeCategorie(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(kCategorie, false);
}

bool MotEstPronom131Ou144(const Mot* mot)
{
    return MotDeCategorie<131>(mot) || MotDeCategorie<144>(mot);
}

// A reading of category 133 ends where the other starts, or where a comma
// that ends there starts.
bool Precede133DirectementOuParVirgule(SArbre* autre)
{
    if (autre->ChercheMotPrecedent(&Rappel<&MotDeCategorie<133>>, nullptr) != nullptr) return true;
    Mot* virgule = autre->ChercheMotPrecedent(&Rappel<&MotDeCategorie<184>>, nullptr);
    return virgule != nullptr && virgule->ChercheMotPrecedent(&Rappel<&MotDeCategorie<133>>, nullptr) != nullptr;
}

// Step 8 of VerifieIntroducteur, after lexeme 284 or a preposition node of
// category 5.
bool IntroduitApres284Ou5(SArbre* tete, SArbre* autre)
{
    if (NoyauEstLexie532Ou639Ou1115(tete) || NoyauEstLexie863SansComplementDroit(tete, false)) return false;
    if (EstLexie(autre, lexie::pour)) {
        MetsCategorieCandidat(364);
        return true;
    }
    if (!tete->SansFilsDroit(false) || NoyauATrait1223Ou1224Ou1227(tete)) return false;
    const bool adjectifAvant =
        autre->ChercheMotPrecedent(&Rappel<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>, nullptr) !=
        nullptr;
    if (!(adjectifAvant && tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 23, 18))) Poids(70);
    MetsCategorieCandidat(220);
    return true;
}

}  // namespace

bool IntroduitAdjectifAdmis(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (mot->EstCategorie(51, false) && !AdjectifAdmisSelonTraits(noeud)) return false;
    if (noeud->DonneFilsDroitDeFonction(23) != nullptr || !SansMarques18F00000(noeud)) return false;
    if (NoyauEstLexie532Ou639Ou1115(noeud) || mot->EstLexie(1112)) return false;
    return !mot->ATrait(1290);
}

bool VerifieIntroducteurTrait1061(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    // 1, 2
    if (!ATrait(autre, 1061) || ATrait(autre, 1247) || !SansMarques18F00000(tete)) return false;
    if ((DeClasse(tete, 583) && autre->DonneCategorie() == 154) || EstPronomIndefiniATrait1431_1433_1445(tete))
        return false;
    // 3
    if (EstCategorie(autre, 154)) {
        if (EstCategorie(tete, 129) && EstLexie(tete, 1114) && tete->SansFilsDroit(false)) {
            Poids(25);
        } else if (EstCategorie(tete, 109)) {
            SArbre* p = tete->DonneFilsDroitDeFonction(248);
            if (p != nullptr && !AMarque(p, 0x200000)) Poids(85);
        }
    }
    // 4
    PondereSiLexie265(autre);
    ChoisitCategorieResultatSelonPreposition(tete, autre);
    return true;
}

bool VerifieIntroducteur(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const Mot* mot = Noyau(tete);
    // 1, 2
    if (!SansMarques18F00000(tete) || tete->DonneFilsDroitDeFonction(23) != nullptr) return false;
    if (AAutreLectureNomEtTrait1223Ou1224Ou1227(tete) &&
        (tete->DonneFilsGaucheDeFonction(23) == nullptr || tete->DonneFilsGaucheDeFonction(18) == nullptr))
        return false;
    // 3, 4
    if (mot->EstCategorie(51, false) &&
        (!AdjectifAdmisSelonTraits(tete) || mot->ATrait(996) || EstSansCategorie208AvecTrait1003Ou1002(tete)))
        return false;
    if (EstParticipePasse208MarqueDeNiveau1a4(tete) || mot->ANiveau5()) return false;
    // 5
    if (!tete->SansFilsGauche(false) && tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 30) &&
        AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(tete))
        Poids(50);
    // 6
    if (EstCategorie(autre, 6)) {
        if (NoyauEstLexie532Ou639(tete) || tete->DonneCategorie() == 324 || mot->ATraitSemantique(1641)) return false;
        if (mot->EstLexie(1112)) {
            if (!tete->SansFilsSignificatif(false) ||
                autre->ChercheMotPrecedent(&Rappel<&MotEstPronom131Ou144>, nullptr) == nullptr)
                return false;
            MetsCategorieCandidat(253);
            return true;
        }
        MetsCategorieCandidat(403);
        return true;
    }
    // 7, 8
    if (mot->EstLexie(1112)) return false;
    if (EstLexie(autre, lexie::pour) || autre->DonneCategorie() == 5) return IntroduitApres284Ou5(tete, autre);
    // 9
    if (!EstLexie(autre, 1051) && !EstLexie(autre, 665)) return false;
    if (!Precede133DirectementOuParVirgule(autre)) return false;
    MetsCategorieCandidat(507);
    return true;
}

// An adjective or a past participle after a preposition («en minuscules»);
// a past participle also read as a noun of the same words is that noun
// («entre traits d’union»: «traits», not the participle of «traire»).
bool VerifieIntroducteur223(SArbre* tete, SArbre* /*autre*/)
{
    if (tete != nullptr && EstCategorie(tete, 208) && AutreLecture<&MotEstNom45>(tete)) return false;
    return IntroduitAdjectifAdmis(tete);
}

// A present participle is introduced by «en» alone (the gerund: «en
// mangeant», «tout en parlant»): after another preposition («via», «voilà»)
// a finite verb read as its participle («via convient», «voilà gardent»)
// would be joined to it and then corrected to that participle, so the
// introducer must be the preposition «en».
bool VerifieIntroducteurDeParticipe(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || tete->DonneModes() != 32) return false;
    if (autre == nullptr || !AvecNoyau(autre) || !EstLexie(autre, lexie::enPreposition)) return false;
    uint16_t categorie = 353;
    SArbre* c = nullptr;
    if (EstLexie(tete, lexie::etre) &&
        tete->FonctionsFilsParmi(&c, nullptr, false, fonction::attributDuSujet, fonction::auxiliaire) && c != nullptr &&
        c->DonneDebut() > tete->DonneDebutNoyau()) {
        if (!EstCategorie(c, 51) && !EstCategorie(c, 208))
            categorie = 352;
        else
            categorie = IntroduitAdjectifAdmis(c) ? 352 : 353;
    }
    MetsCategorieCandidat(categorie);
    return true;
}
