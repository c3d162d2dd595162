#include "engine/diagnostics/ReglesDeNoeud.h"

#include "engine/diagnostics/AccordsParticuliers.h"
#include "engine/diagnostics/CalquesNoeuds.h"
#include "engine/diagnostics/ConfusionsNoeuds.h"
#include "engine/diagnostics/ExpressionsGenreNombre.h"
#include "engine/diagnostics/FormulesLettres.h"
#include "engine/diagnostics/ModeDeLaProposition.h"
#include "engine/diagnostics/NombresEtUnites.h"
#include "engine/diagnostics/PonctuationEtDates.h"
#include "engine/diagnostics/RedondancesNoeuds.h"
#include "engine/diagnostics/RemarquesConstructions.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/TraitsDUnionComposes.h"
#include "engine/diagnostics/donnees/ReglesDeNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: SArbre::DonneTempsVerbe is
// SArbre::DonneTemps; the compound-form bit 0x800 of the packed category is
// SArbre::EstFormeComposee; Mot::EstVerbeAImparfaitEnYiOuLli is
// Mot::AFinaleVerbeParticuliere.

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

// A designated node as the messages name it: the node that holds the words
// of a coordination wrapping a shared head.
const void* Designe(SArbre* x)
{
    SArbre* mots = x->DonneNoeudDesFils();
    return mots != nullptr ? mots : x;
}

uint16_t CategorieMot(SArbre* x)
{
    return AvecNoyau(x) ? x->DonneNoyau()->DonneCategorie() : 0;
}

// Step 1: a date. The determiner before it is old-fashioned when it has
// trait 1068 and no introducer other than «en» (lexeme 166) stands before
// the date, or the date has its year (right child 41).
void VerifieDateDuNoeud(SArbre* n, const typLien* lien, SArbre* d, uint16_t f)
{
    if (!n->DonneNoyau()->ATraitSemantique(1711)) return;
    VerifieDate(lien);
    if (d == nullptr ||
        (FilsGauche(n, fonction::quantifieur) == nullptr && FilsGauche(n, fonction::jourDuMois) == nullptr))
        return;
    SArbre* c = nullptr;
    bool marque = false;
    if (!n->FonctionsFilsParmi(&c, &marque, false, 223, fonction::determinant, fonction::quantifieur,
                               fonction::jourDuMois, 41))
        return;
    VerifieMajusculeDansDate(n, d, f);
    if (!ATrait(d, 1068)) return;
    if (c != nullptr && !EstLexie(c, lexie::enPreposition) && FilsDroit(n, 41) == nullptr) return;
    typContexte contexte;
    ComposeDeterminantDevantDate(contexte, Designe(d));
    SignaleAvecValeurs(d, kDeterminantDevantDate, contexte);
}

// Steps 4 and 5: the lines of a postal address.
void VerifieLignesDAdresse(SArbre* n, uint16_t f)
{
    if (n->DonneCategorie() == 213) {
        if (SArbre* r = FilsDroit(n, fonction::pays); AvecNoyau(r)) {
            typContexte b;
            ComposeCodePostalEntreProvinceEtPays(b);
            SignaleAvecValeurs(r, kCodePostalEntreProvinceEtPays, b);
            if (f == 0) {
                typContexte c;
                ComposePaysSurLigneSuivante(c);
                SignaleAvecValeurs(r, kPaysSurLigneSuivante, c);
            }
        }
    }
    if (n->DonneCategorie() == 212 && f == 0) {
        typContexte contexte;
        ComposePlacementCodePostal(contexte);
        SignaleAvecValeurs(n, kPlacementCodePostal, contexte);
    }
}

// The calque «pour aussi peu que»: «pour» (introducer, lexeme 284), «aussi»
// (left child 18, lexeme 108), «peu» (lexeme 272), then its right children
// 242 and 238 (the latter with a child 184), each head after the other.
void VerifieCalquePourAussiPeuQue(SArbre* n, SArbre* i)
{
    if (!EstLexie(n, lexie::peu) || !EstLexie(i, lexie::pour)) return;
    SArbre* a = FilsGauche(n, 18);
    SArbre* b = FilsDroit(n, fonction::correlatifComparatif);
    SArbre* c = FilsDroit(n, fonction::pointDeComparaison);
    if (!EstLexie(a, lexie::aussi) || b == nullptr || c == nullptr || Fils(c, fonction::montant) == nullptr) return;
    if (!SArbre::Precede(i, a) || !SArbre::Precede(a, n) || !SArbre::Precede(n, b) || !SArbre::Precede(b, c)) return;
    typContexte contexte;
    ComposeCalquePourAussiPeuQue(contexte);
    SignaleAvecValeurs(a, kCalquePourAussiPeuQue, contexte);
}

bool AlerteCalques()
{
    return DonneReglagesPredicats().expressionsAnglaises.alerterCalques != 0;
}

// Step 14: «ravoir» (lexeme 1024) conjugated.
void VerifieRavoir(SArbre* n)
{
    if (!EstLexie(n, 1024) || n->DonneModes() == 16) return;
    typContexte contexte;
    if (n->DonneModes() == 4) {
        ComposeRavoirAuConditionnel(contexte);
        SignaleAvecValeurs(n, kRavoirAuConditionnel, contexte);
    } else {
        ComposeRavoirAuFutur(contexte);
        SignaleAvecValeurs(n, kRavoirAuFutur, contexte);
    }
}

// Step 16: a singular adjective or participle after «des plus» (lexeme 608)
// or «des moins» (606).
void VerifieSingulierApresDesPlus(SArbre* n)
{
    const uint16_t k = CategorieMot(n);
    if (k != 51 && k != 208) return;
    SArbre* q = FilsGauche(n, 23);
    const bool plus = EstLexie(q, 608);
    if ((!plus && !EstLexie(q, 606)) || n->DonneNombre() != 1) return;
    typContexte contexte;
    if (plus) {
        ComposeSingulierApresDesPlus(contexte, Designe(n));
        SignaleAvecValeurs(n, kSingulierApresDesPlus, contexte);
    } else {
        ComposeSingulierApresDesMoins(contexte, Designe(n));
        SignaleAvecValeurs(n, kSingulierApresDesMoins, contexte);
    }
}

}  // namespace

void VerifiePrepositionDevantVerbeInfinitif(SArbre* n)
{
    if (!EstLexie(n, lexie::etre)) return;
    SArbre* a = Fils(n, fonction::attributDuSujet);
    if (CategorieMot(a) != 51 || !NoyauATrait2529Ou2474(a)) return;
    if (ATrait(a, 2509) || ATrait(a, 2510) || ATrait(a, 2511)) return;
    SArbre* c = Fils(n, 93);
    if (c == nullptr || c->DonneCategorie() != 424) return;
    SArbre* t = c->DonneIntroducteur();
    if (!AvecNoyau(t)) return;
    typContexte contexte;
    ComposePrepositionDevantInfinitif(contexte, Designe(a));
    SignaleAvecValeurs(t, kPrepositionDevantInfinitif, contexte);
}

void VerifieImparfaitOuPresentEnI(const typLien* lien)
{
    SArbre* v = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(v) || !v->EstVerbe() || v->EstFormeComposee() || lien->maFonction != 0) return;
    const Mot* w = v->DonneNoyau();
    if (!w->AFinaleVerbeParticuliere() && !w->ATrait(2018)) return;
    const uint16_t p = v->DonnePersonnes();
    if (v->DonneNombre() != 2 || (p != 1 && p != 2) || (v->DonneModes() & 1) == 0) return;
    // Without a subject the form may be an imperative («Essayez de…»),
    // which has no imparfait to confuse it with: nothing.
    if (v->DonneFilsDeFonction(fonction::sujet) == nullptr) return;
    const uint16_t temps = v->DonneTemps();
    typContexte contexte;
    if (temps == 2) {
        ComposeFormeEnIImparfait(contexte, Designe(v));
        SignaleAvecValeurs(v, kFormeEnIImparfait, contexte);
    } else if (temps == 1) {
        ComposeFormeEnIPresent(contexte, Designe(v));
        SignaleAvecValeurs(v, kFormeEnIPresent, contexte);
    }
}

void AppliqueReglesDeNoeud(SArbre* n, const typLien* lien, bool x)
{
    if (lien == nullptr || !AvecNoyau(n)) return;
    const uint16_t f = lien->maFonction;
    SArbre* const p = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    SArbre* const d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    SArbre* const i = n->DonneIntroducteur();

    // 1. Dates.
    VerifieDateDuNoeud(n, lien, d, f);
    // 2. Introduced groups of class 637.
    if (EstCategorieDeClasse(n->DonneCategorie(), 637) && i != nullptr) {
        if (ForceOuPermetReglesNiveau1(x)) VerifieTournureEnSoutenue(n, i, d);
        if (!ReglageSecondOctetEgal2()) VerifieEnSuite(n, i);
        VerifieTraitDUnionMidi(n, i, f);
        SignaleSelonDevantPronom(n, i);
        VerifieEnPartie(lien, n, i, p);
    }
    // 3. Letters.
    VerifieAbreviationDansLeTexte(n);
    VerifieAQuiDeDroit(n, f);
    VerifieLigneDeLettre(n, f);
    SignaleDeuxPointsFormuleDAppel(n);
    // 4, 5. Postal addresses; 6. the postal code.
    VerifieLignesDAdresse(n, f);
    SignaleCodePostal(n, f);
    // 7. Punctuation and familiar forms, on a confident tree.
    if (x) {
        SignalePhraseCommencantParVirgule(n, f);
        SignaleVirguleFinale(lien);
        VerifieNumeralFamilier(lien);
        VerifieGenreDuPronomJe(lien);
        VerifieAuBanAuBanc(lien);
        SignaleComplementSepareParVirgule(lien, p);
    }
    // 8. The plural of «parmi les plus» and the neutral «le plus».
    if (ForceOuPermetReglesNiveau1(x)) VerifiePlurielParmiEtLePlus(lien);
    // 9. Calques.
    if (AlerteCalques()) {
        VerifieCalqueAllerChez(lien);
        VerifieCalqueTravaillerPour(lien, f);
        VerifieCalqueEtreLaPourRester(n);
        VerifieFormuleFinaleCalque(n);
        VerifieCalqueLaisserSavoir(lien);
        VerifieCalqueNumeralNom(n);
        VerifieCalquePourAussiPeuQue(n, i);
        VerifieAnglicismePourUn(n);
    }
    // 10. Non-native writers.
    if (PermetReglesNiveau1Strict()) {
        VerifiePrepositionDevantVerbeInfinitif(n);
        VerifieTempsDeVenirDe(n);
    }
    // 11.
    SignaleLaFauteA(lien);
    SignaleCaFamilier(n);
    VerifieCalqueAider(n);
    VerifieConditionnelPremierePersonne(n);
    VerifieEnMemeTemps(lien);
    VerifieCertainMomentDonne(lien);
    VerifieServiceAuSingulier(lien);
    VerifieTotEnDeuxMots(lien);
    VerifieImproprieteTousLesDevantNom(n, d, lien);
    VerifieAccordAvecAir(n, lien);
    VerifieBienvenue(n, f);
    VerifieBonMatin(n);
    VerifieConfusionConterCompter(n);
    VerifieNombreEtUnite(lien, d);
    VerifieEspaceFeminin(lien);
    VerifieFormuleDeSentiment(n);
    VerifieFormuleGrandPlaisir(n);
    SignaleIlsImpersonnel(n);
    VerifieNombreDeConferences(n);
    // 12. Sums of money.
    if (CategorieMot(n) == 94) {
        typContexte contexte;
        ComposeSommeDArgentMalEcrite(contexte);
        SignaleAvecValeurs(n, kSommeDArgentMalEcrite, contexte);
    }
    // 13.
    VerifieConfusionMoiMois(n);
    VerifieConfusionOuvrerOuvrir(n);
    VerifieImproprieteTousLesLexie696(n, d, lien);
    SignaleSignesVides(n);
    SignalePourQuoi(n, f);
    VerifieFaireEnDeuxMots(n);
    VerifieConfusionPritPrie(n, x);
    VerifiePointsDeSuspensionEntreCrochets(n, f);
    // 14. «ravoir».
    VerifieRavoir(n);
    // 15.
    SignaleDontEnDebutDePhrase(lien);
    VerifieImparfaitOuPresentEnI(lien);
    SignaleDeQuoiPopulaire(n, x);
    VerifieMajusculesTourDeLIle(n);
    // 16. «des plus» with a singular.
    VerifieSingulierApresDesPlus(n);
    // 17. Redundancies.
    VerifieConfusionCompoterComporter(n);
    SignaleRestrictionRedondante(n, p, f, x);
    VerifiePleonasmeGroupe153(n);
    VerifiePleonasmeLexie528(n);
    VerifieRedondanceEnCoursDe(n);
    VerifiePleonasmeCategorie167(n);
    VerifieSensImplicite(n);
    VerifieCoordinationLexie166(n);
    VerifieExpressionsRedondantes(n);
    SignaleRedondanceAvecAntecedent(lien);
    SignaleLUnSansArticle(n);
    // 18. At most one of these, and nothing after it.
    if (EstLexie(n, 403))
        SignaleFemininAccepte(n);
    else if (EstLexie(n, lexie::celui))
        SignaleParticipeSansComplement(n);
    else if (EstLexie(n, 867) || EstLexie(n, 965))
        VerifieAuNiveau(n);
}
