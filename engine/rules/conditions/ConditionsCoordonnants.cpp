// The conditions of the rules that attach a coordinating word: a comma or a
// conjunction to the element before it (function 3), a conjunction or a
// correlative adverb to the element after it (the first half of a
// correlative), the second half of a correlative, the closer of an
// enumeration, and the conjunction that introduces a lone participle
// (function 4).

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/Coordonnables.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Parmi;

namespace {

// First-word mark of an element introduced by a conjunction.
constexpr uint64_t kMarqueIntroduit = 0x4000000000;

// The marks given without the compatibility test.
void AjouteMarques(uint64_t marques)
{
    if (DonneAnalyseurCourant() != nullptr) DonneCandidatCourant()->marquesAAjouter |= marques;
}

// An element that a preposition opens right after a comma, joined to a
// conjunction that opens with its own comma: «Le paquet, selon la
// documentation, et ses dépendances sont installés.». The two commas set
// the prepositional group apart as an incise, and the conjunct after the
// second one belongs outside it (here with the subject before the incise):
// the element alone is no first conjunct under that preposition. An element
// that is itself a list («selon Paul, Marie, et Jean») and an element the
// preposition does not open right after a comma («Il parle de la
// documentation, et de ses dépendances.») are left to the other tests.
bool FermeIncisePrepositionnelle(SArbre* tete, SArbre* conjonction)
{
    if (tete->EstCoordination() || !conjonction->CommenceParVirgule()) return false;
    const Mot* premier = tete->DonnePremierNoeud() != nullptr ? tete->DonnePremierNoeud()->DonneNoyau() : nullptr;
    if (premier == nullptr) return false;
    const Mot* preposition = premier->ChercheMotPrecedent(
        [](Mot* m, void*) { return m->DonneCategorie() >= 4 && m->DonneCategorie() <= 6; }, nullptr);
    return preposition != nullptr && preposition->ChercheMotPrecedent(
                                         [](Mot* m, void*) { return m->DonneCategorie() == 184; }, nullptr) != nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// A comma after an element

bool Cond3VirguleApresPremierCoordonne(SArbre* tete, SArbre* virgule)
{
    if (AFilsGauche59NomPropre1301(tete) || AFilsGauche59AvantLexie358Ou360(tete) || virgule->EstEnFinDePhrase() ||
        tete->EstCoordination() || tete->AMarqueAuDebut(kMarqueIntroduit))
        return false;
    const uint16_t c = tete->DonneCategorie();
    if (Parmi(c, {133, 63, 131})) return false;
    const Mot* mot = tete->DonneNoyau();
    if (c == 109 && mot != nullptr && mot->ExisteAutreLectureDeCategorie(108) && mot->EstMarque315()) return false;
    if (PeutEtreCoordonne(tete, false)) return true;
    return EstNomSimple(tete);
}

bool Cond3VirguleApresEnumeration(SArbre* /*enumeration*/, SArbre* virgule)
{
    // A conjunction after the comma takes the enumeration itself.
    return !MotApresSatisfait<&MotEstConjonctionCoordinationSansDegre530>(virgule);
}

// ---------------------------------------------------------------------------
// A conjunction after an element

bool Cond3ConjonctionApresPremierCoordonne(SArbre* tete, SArbre* conjonction)
{
    if (!EstCoordonnableSansPause(tete)) return false;
    if (tete->AMarqueAuDebut(kMarqueIntroduit)) {
        Coordonnant* coordination = outils_noeud::CommeCoordination(tete);
        SArbre* element = coordination != nullptr ? coordination->DonnePremierCoordonne() : tete;
        const SArbre* introducteur = FilsGauche(element, 4);
        if (introducteur != nullptr && introducteur->DonneCategorie() != conjonction->DonneCategorie()) return false;
        if (coordination != nullptr && !coordination->ADrapeauCoordination6()) return false;
    }
    uint16_t c = tete->DonneCategorie();
    if (c == 572) c = tete->DonneCategorieAnterieure();
    if (EstCategorie(conjonction, 156) &&
        (EstCategorieDeClasse(c, 633) || EstCategorieDeClasse(c, 632) || EstCategorieDeClasse(c, 585) ||
         EstCategorieDeClasse(c, 612) || c == 404 || c == 328))
        return false;
    if (EstCategorie(conjonction, 154) &&
        !(EstCategorieDeClasse(c, 633) || EstCategorieDeClasse(c, 585) || EstCategorieDeClasse(c, 612)))
        return false;
    const uint16_t k = conjonction->DonneCategorie();
    if (k == 168) {
        if (EstAdjectifModifieParNegation(tete)) AjouteMarquesARetirer(0x80);
        return !MotAvantSatisfait<&MotEstConjonctionDeCoordination168>(tete);
    }
    if (Parmi(tete->DonneCategorie(), {133, 63}) && k != 157) return k == 164;
    return true;
}

bool Cond3ConjonctionApresVerbeIntroduit(SArbre* tete, SArbre* conjonction)
{
    if (!tete->AMarqueAuDebut(kMarqueIntroduit)) return false;
    return Cond3ConjonctionApresPremierCoordonne(tete, conjonction);
}

bool Cond3ConjonctionApresVerbe165(SArbre* tete, SArbre* conjonction)
{
    if (tete->EstCoordinationDeSorte1()) return false;
    return Cond3ConjonctionApresPremierCoordonne(tete, conjonction);
}

bool Cond3ConjonctionApresElement(SArbre* tete, SArbre* conjonction)
{
    // Nouns take the rules of their own.
    if (tete->EstCoordinationDeSorte1() || tete->DonneCategorie() == 45 || EstCategorie(conjonction, 165)) return false;
    if (!tete->EstCoordination() && !PeutEtreCoordonne(tete, false) && tete->DonneCategorie() != 299) return false;
    if (!Cond3ConjonctionApresPremierCoordonne(tete, conjonction) || FermeIncisePrepositionnelle(tete, conjonction))
        return false;
    // A conjunction dangling before the final punctuation leaves the
    // element's category.
    if (conjonction->EstEnFinDePhrase() && conjonction->MotNoyauDonneEtat208() == 0 &&
        MotApresSatisfait<&MotEstSymbole1234Final>(conjonction) && tete->DonneFin() == tete->DonneFinNoyau())
        ChoisitCategorieCoordination(tete->DonneCategorie());
    return true;
}

bool Cond3ConjonctionApresNom(SArbre* tete, SArbre* conjonction)
{
    if (tete->EstCoordinationDeSorte1() || !EstNomSimple(tete) || FermeIncisePrepositionnelle(tete, conjonction))
        return false;
    // A noun that closes a quotation opened before it is the quotation's
    // last word: the conjunction after the quote joins the whole quotation,
    // not that noun («« … de commandes » et Section 1.6»).
    if (FilsDroit(tete, 160) != nullptr && FilsGauche(tete, 159) == nullptr) return false;
    if (!outils_noeud::ATrait(tete, 372) && (EstCategorie(conjonction, 167) || EstCategorie(conjonction, 166) ||
                                             FilsDroit(conjonction, fonction::elementIncident) != nullptr))
        return false;
    if (EstCategorie(conjonction, 168) && !MotAvantSatisfait<&MotEstLexie319>(tete))
        return MotAvantSatisfait<&MotEstLexie432Ou890>(tete);
    return true;
}

// ---------------------------------------------------------------------------
// A conjunction or an adverb before an element: the first half of a
// correlative (the head is the element on the right)

bool Cond3ConjonctionDevantNom(SArbre* tete, SArbre* conjonction)
{
    if (tete->EstCoordination() || !EstCoordonnableSansPause(tete) || tete->AMarqueAuDebut(kMarqueIntroduit))
        return false;
    if (DeClasse(tete, 622) && MotAvantSatisfait<&MotEstParentheseMarquee303>(conjonction) &&
        MotApresSatisfait<&MotEstParentheseNonMarquee303>(tete)) {
        ChoisitCategorieCoordination(552);
        return true;
    }
    switch (conjonction->DonneCategorie()) {
        case 164:
            PondereCandidat(70, true);
            ChoisitCategorieCoordination(565);
            break;
        case 168: ChoisitCategorieCoordination(566); break;
        case 157: ChoisitCategorieCoordination(564); break;
        default: return true;
    }
    return true;
}

bool Cond3ConjonctionDevantElement(SArbre* tete, SArbre* conjonction)
{
    if (!EstCategorie(conjonction, 157) && !EstCategorie(conjonction, 164) && !EstCategorie(conjonction, 168))
        return false;
    if (conjonction->EstEnDebutDePhrase() && tete->EstEnFinDePhrase()) return false;
    if (!PeutEtreCoordonne(tete, true)) return false;
    return Cond3ConjonctionDevantNom(tete, conjonction);
}

bool Cond3ConjonctionCorrelativeDevantElement(SArbre* tete, SArbre* /*conjonction*/)
{
    if (!PeutEtreCoordonne(tete, true)) return false;
    if (tete->UnFilsDroitSatisfaitAvecCodeDansSousArbre(&EstFonction19Conjonction173, 0)) return false;
    if (EstLexie(tete, lexie::etre) && tete->DonneModes() == 2 && tete->DonneTemps() == 1 &&
        tete->DonnePersonnes() == 4 && tete->DonneNombre() == 1 && tete->DonneCategorie() == 151)
        return false;
    if (DeClasse(tete, 632) && EstCategorie(FilsGauche(FilsDroit(tete, fonction::rencherissement), 19), 173))
        return false;
    return !tete->AMarqueAuDebut(kMarqueIntroduit);
}

bool Cond3AdverbeCorrelatifRefuseDEmblee(SArbre* tete, SArbre* /*adverbe*/)
{
    // The head may be coordinated (strictly).
    return !PeutEtreCoordonne(tete, true);
}

bool Cond3AdverbeCorrelatif(SArbre* tete, SArbre* adverbe)
{
    if (Cond3AdverbeCorrelatifRefuseDEmblee(tete, adverbe)) return false;
    if (!PeutEtreCoordonne(tete, true)) return false;
    const bool correlatif = EstLexie(adverbe, lexie::tant) || EstLexie(adverbe, lexie::autant) ||
                            (EstLexie(adverbe, lexie::bien) && EstLexie(FilsGauche(adverbe, 18), lexie::aussi));
    if (correlatif && MotApresSatisfait<&MotEstConjonctionDeSubordination170>(tete)) {
        ChoisitCategorieCoordination(569);
        AjouteMarquesARetirer(0x60000);
    } else {
        if (!outils_noeud::ATrait(adverbe, 1365)) return false;
        if (!MotApresSatisfait<&MotEstConjonction167OuVirgule167>(tete)) {
            if (!tete->EstEnFinDePhrase()) return false;
            if (!adverbe->EstEnDebutDePhrase() && !MotAvantSatisfait<&MotEstConjonctionEnDebut>(adverbe)) return false;
        }
        if (adverbe->AAutreLectureMemeEtendue(&Rappel<&MotEstConjonction17>, nullptr)) {
            if (tete->PremierMotEstCategorie(126)) return false;
            PondereCandidat(50, tete->DonneCategorie() == 469);
        }
        ChoisitCategorieCoordination(567);
    }
    return !tete->AMarqueAuDebut(kMarqueIntroduit);
}

// ---------------------------------------------------------------------------
// Closing a correlative or an enumeration

bool Cond3SecondeConjonctionCorrelative(SArbre* tete, SArbre* /*conjonction*/)
{
    const Coordonnant* coordination = outils_noeud::CommeCoordination(tete);
    return coordination == nullptr || !coordination->ADependantHorsCoordonnesSansRestriction(false);
}

bool Cond3ConjonctionApresAdverbeCorrelatif(SArbre* /*tete*/, SArbre* conjonction)
{
    if (!conjonction->FonctionsFilsParmi(nullptr, nullptr, false, fonction::complementAdverbial, 295)) return false;
    SArbre* modifieur = Fils(conjonction, fonction::complementAdverbial);
    if (modifieur != nullptr)
        return EstLexie(modifieur, lexie::aussi) || EstLexie(modifieur, 813) || EstLexie(modifieur, 633);
    return true;
}

bool Cond3EtcApresEnumerationNominale(SArbre* tete, SArbre* /*fermant*/)
{
    const Coordonnant* coordination = outils_noeud::CommeCoordination(tete);
    return coordination != nullptr && coordination->DonneNbCoordonnes() != 1 &&
           coordination->DonneCategorieAnterieure() == 45;
}

// ---------------------------------------------------------------------------
// A conjunction introducing a lone participle (function 4)

bool Cond4ConjonctionIntroductrice(SArbre* tete, SArbre* /*conjonction*/)
{
    if (tete->EstCoordination() || !tete->SansFilsDroit(false)) return false;
    PondereCandidat(70, !MotAvantSatisfait<&MotEstAuxiliaire206>(tete));
    AjouteMarques(EstLexie(tete, lexie::ni) ? kMarqueIntroduit | 0x100 : kMarqueIntroduit);
    return true;
}
