#include "engine/diagnostics/ReglesDeNoeud.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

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
#include "engine/lexicon/Lexie.h"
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
#include "engine/words/TableLexiesConnues.h"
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

// Runs of node rules that each begin by asking the head word of the node
// (or of the link's node) whether it is one of a few lexemes, and do
// nothing when it is none: a run is entered only when one of those heads
// may be one of its lexemes. The filter of a run has a bit for the number
// that the known-lexeme table in use gives each of its lexemes; several
// numbers may share a bit, and a shared bit enters the run, whose rules ask
// for themselves as before.
enum Serie : uint8_t {
    kSerieAQuiDeDroit,
    kSerieJe,
    kSerieAllerChez,
    kSerieEtreLaBienLaisser,
    kSeriePeuUn,
    kSerieEtreVenir,
    kSerieFaute,
    kSeriePouvoir,
    kSerieTempsMomentServiceTot,
    kSerieAirBienvenueMatinConter,
    kSerieEspaceSentimentPlaisir,
    kSerieConferences,
    kSerieMoisOuvrerFois,
    kSerieFairePrendre,
    kSerieRavoir,
    kSerieComporter,
    kSeriePleonasme528,
    kSerieFemininCeluiNiveau,
    kNbSeries
};

// The lexemes of each run, in the order of the series.
constexpr uint16_t kLexiesAQuiDeDroit[] = {1020};
constexpr uint16_t kLexiesJe[] = {607};
constexpr uint16_t kLexiesAllerChez[] = {lexie::aller, lexie::etre};
constexpr uint16_t kLexiesEtreLaBienLaisser[] = {lexie::etre, lexie::bien, lexie::laisser};
constexpr uint16_t kLexiesPeuUn[] = {lexie::peu, lexie::unNombre};
constexpr uint16_t kLexiesEtreVenir[] = {lexie::etre, lexie::venir};
constexpr uint16_t kLexiesFaute[] = {lexie::faute};
constexpr uint16_t kLexiesPouvoir[] = {lexie::pouvoir};
constexpr uint16_t kLexiesTempsMomentServiceTot[] = {lexie::temps, 842, 1061, 438, 1070, 962};
constexpr uint16_t kLexiesAirBienvenueMatinConter[] = {lexie::avoir, 470, 807, lexie::conter};
constexpr uint16_t kLexiesEspaceSentimentPlaisir[] = {653, lexie::expression, lexie::assurance, lexie::faire};
constexpr uint16_t kLexiesConferences[] = {796};
constexpr uint16_t kLexiesMoisOuvrerFois[] = {836, 909, lexie::fois};
constexpr uint16_t kLexiesFairePrendre[] = {lexie::faire, lexie::prendre};
constexpr uint16_t kLexiesRavoir[] = {1024};
constexpr uint16_t kLexiesComporter[] = {540};
constexpr uint16_t kLexiesPleonasme528[] = {528};
constexpr uint16_t kLexiesFemininCeluiNiveau[] = {403, lexie::celui, 867, 965};

struct LexiesDeSerie {
    const uint16_t* codes;
    int nombre;
};
template <std::size_t N>
constexpr LexiesDeSerie De(const uint16_t (&codes)[N])
{
    return LexiesDeSerie{codes, static_cast<int>(N)};
}
constexpr LexiesDeSerie kLexiesDesSeries[kNbSeries] = {
    De(kLexiesAQuiDeDroit),
    De(kLexiesJe),
    De(kLexiesAllerChez),
    De(kLexiesEtreLaBienLaisser),
    De(kLexiesPeuUn),
    De(kLexiesEtreVenir),
    De(kLexiesFaute),
    De(kLexiesPouvoir),
    De(kLexiesTempsMomentServiceTot),
    De(kLexiesAirBienvenueMatinConter),
    De(kLexiesEspaceSentimentPlaisir),
    De(kLexiesConferences),
    De(kLexiesMoisOuvrerFois),
    De(kLexiesFairePrendre),
    De(kLexiesRavoir),
    De(kLexiesComporter),
    De(kLexiesPleonasme528),
    De(kLexiesFemininCeluiNiveau),
};

std::atomic<bool> gParSeries{true};

// The filters of the runs for one known-lexeme table (a loaded table is
// never freed: its address names it), made again on the thread when the
// table in use is another.
class FiltresSeries {
public:
    static constexpr int kMotsParFiltre = 8;

    // The filters for the table in use; null without a table.
    static const FiltresSeries* PourTableCourante()
    {
        thread_local FiltresSeries tFiltres;
        const int32_t* table = DonneTableLexiesConnues();
        if (table == nullptr) return nullptr;
        if (tFiltres.maTable != table) tFiltres.Construis(table);
        return &tFiltres;
    }

    // The head word of the node may be one of the run's lexemes.
    [[gnu::always_inline]] bool Admet(Serie serie, const SArbre* noeud) const
    {
        const Mot* tete = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
        const Lexie* lexie = tete != nullptr ? tete->DonneLexieLecture() : nullptr;
        if (lexie == nullptr) return false;
        const uint32_t bit = Bit(lexie->DonneNoLexie());
        return (mesBits[serie][bit / 64] >> (bit % 64) & 1) != 0;
    }

private:
    static uint32_t Bit(int32_t numero) { return (static_cast<uint32_t>(numero) * 0x9E3779B1u) >> (32 - 9); }
    void Construis(const int32_t* table)
    {
        for (int s = 0; s < kNbSeries; ++s) {
            for (uint64_t& mot : mesBits[s]) mot = 0;
            const LexiesDeSerie& l = kLexiesDesSeries[s];
            for (int i = 0; i < l.nombre; ++i) {
                const uint32_t bit = Bit(table[l.codes[i]]);
                mesBits[s][bit / 64] |= uint64_t{1} << (bit % 64);
            }
        }
        maTable = table;
    }

    const int32_t* maTable = nullptr;
    uint64_t mesBits[kNbSeries][kMotsParFiltre] = {};
};

// Whether a run is entered: always without filters (none asked for, or no
// table), else when the head of the node or of the link's node may be one
// of its lexemes. Read again at each run: a rule may replace a head.
class EntreeSeries {
public:
    EntreeSeries(SArbre* noeud, const typLien* lien)
        : monParSeries(gParSeries.load(std::memory_order_relaxed)),
          mesFiltres(monParSeries ? FiltresSeries::PourTableCourante() : nullptr),
          monNoeud(noeud),
          monNoeudLien(lien->monNoeud != noeud ? lien->monNoeud : nullptr)
    {}
    [[gnu::always_inline]] bool Entre(Serie serie) const
    {
        return mesFiltres == nullptr || mesFiltres->Admet(serie, monNoeud) ||
               (monNoeudLien != nullptr && mesFiltres->Admet(serie, monNoeudLien));
    }

    // The cheaper first tests of the dispatcher are asked.
    bool ParSeries() const { return monParSeries; }

private:
    bool monParSeries;
    const FiltresSeries* mesFiltres;
    SArbre* monNoeud;
    SArbre* monNoeudLien;
};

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

void MetsReglesDeNoeudParSeries(bool parSeries)
{
    gParSeries.store(parSeries, std::memory_order_relaxed);
}

void AppliqueReglesDeNoeud(SArbre* n, const typLien* lien, bool x)
{
    if (lien == nullptr || !AvecNoyau(n)) return;
    const uint16_t f = lien->maFonction;
    SArbre* const p = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    SArbre* const d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    SArbre* const i = n->DonneIntroducteur();
    const EntreeSeries series(n, lien);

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
    if (series.Entre(kSerieAQuiDeDroit)) VerifieAQuiDeDroit(n, f);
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
        if (series.Entre(kSerieJe)) VerifieGenreDuPronomJe(lien);
        VerifieAuBanAuBanc(lien);
        SignaleComplementSepareParVirgule(lien, p);
    }
    // 8. The plural of «parmi les plus» and the neutral «le plus».
    if (ForceOuPermetReglesNiveau1(x)) VerifiePlurielParmiEtLePlus(lien);
    // 9. Calques.
    if (AlerteCalques()) {
        if (series.Entre(kSerieAllerChez)) VerifieCalqueAllerChez(lien);
        VerifieCalqueTravaillerPour(lien, f);
        if (series.Entre(kSerieEtreLaBienLaisser)) {
            VerifieCalqueEtreLaPourRester(n);
            VerifieFormuleFinaleCalque(n);
            VerifieCalqueLaisserSavoir(lien);
        }
        VerifieCalqueNumeralNom(n);
        if (series.Entre(kSeriePeuUn)) {
            VerifieCalquePourAussiPeuQue(n, i);
            VerifieAnglicismePourUn(n);
        }
    }
    // 10. Non-native writers.
    if (PermetReglesNiveau1Strict() && series.Entre(kSerieEtreVenir)) {
        VerifiePrepositionDevantVerbeInfinitif(n);
        VerifieTempsDeVenirDe(n);
    }
    // 11.
    if (series.Entre(kSerieFaute)) SignaleLaFauteA(lien);
    SignaleCaFamilier(n);
    if (series.Entre(kSeriePouvoir)) VerifieCalqueAider(n);
    VerifieConditionnelPremierePersonne(n);
    if (series.Entre(kSerieTempsMomentServiceTot)) {
        VerifieEnMemeTemps(lien);
        VerifieCertainMomentDonne(lien);
        VerifieServiceAuSingulier(lien);
        VerifieTotEnDeuxMots(lien);
    }
    VerifieImproprieteTousLesDevantNom(n, d, lien);
    if (series.Entre(kSerieAirBienvenueMatinConter)) {
        VerifieAccordAvecAir(n, lien);
        VerifieBienvenue(n, f);
        VerifieBonMatin(n);
        VerifieConfusionConterCompter(n);
    }
    VerifieNombreEtUnite(lien, d);
    if (series.Entre(kSerieEspaceSentimentPlaisir)) {
        VerifieEspaceFeminin(lien);
        VerifieFormuleDeSentiment(n);
        VerifieFormuleGrandPlaisir(n);
    }
    SignaleIlsImpersonnel(n);
    if (series.Entre(kSerieConferences)) VerifieNombreDeConferences(n);
    // 12. Sums of money.
    if (CategorieMot(n) == 94) {
        typContexte contexte;
        ComposeSommeDArgentMalEcrite(contexte);
        SignaleAvecValeurs(n, kSommeDArgentMalEcrite, contexte);
    }
    // 13.
    if (series.Entre(kSerieMoisOuvrerFois)) {
        VerifieConfusionMoiMois(n);
        VerifieConfusionOuvrerOuvrir(n);
        VerifieImproprieteTousLesLexie696(n, d, lien);
    }
    SignaleSignesVides(n);
    SignalePourQuoi(n, f);
    if (series.Entre(kSerieFairePrendre)) {
        VerifieFaireEnDeuxMots(n);
        VerifieConfusionPritPrie(n, x);
    }
    VerifiePointsDeSuspensionEntreCrochets(n, f);
    // 14. «ravoir».
    if (series.Entre(kSerieRavoir)) VerifieRavoir(n);
    // 15.
    SignaleDontEnDebutDePhrase(lien);
    VerifieImparfaitOuPresentEnI(lien);
    SignaleDeQuoiPopulaire(n, x);
    // The capitals of «tour de l’île» start from «île» as right child 85:
    // the search of the head's other readings asked before it only reads.
    if (!series.ParSeries() || EstLexie(FilsDroit(n, 85), lexie::ile)) VerifieMajusculesTourDeLIle(n);
    // 16. «des plus» with a singular.
    VerifieSingulierApresDesPlus(n);
    // 17. Redundancies.
    if (series.Entre(kSerieComporter)) VerifieConfusionCompoterComporter(n);
    // The redundant restriction is of a node under function 52 or 59: the
    // trait test asked before the function only reads.
    if (!series.ParSeries() || f == 52 || f == 59) SignaleRestrictionRedondante(n, p, f, x);
    VerifiePleonasmeGroupe153(n);
    if (series.Entre(kSeriePleonasme528)) VerifiePleonasmeLexie528(n);
    // A plain node without right child 123 that is no verb ends the rule at
    // its first tests, which only read (a coordination's verb test may walk
    // its conjuncts: the rule asks it as before).
    if (!series.ParSeries() || n->EstCoordination() || FilsDroit(n, fonction::complementDuSuperieur) != nullptr ||
        n->EstVerbe())
        VerifieRedondanceEnCoursDe(n);
    VerifiePleonasmeCategorie167(n);
    VerifieSensImplicite(n);
    VerifieCoordinationLexie166(n);
    VerifieExpressionsRedondantes(n);
    SignaleRedondanceAvecAntecedent(lien);
    SignaleLUnSansArticle(n);
    // 18. At most one of these, and nothing after it.
    if (!series.Entre(kSerieFemininCeluiNiveau)) return;
    if (EstLexie(n, 403))
        SignaleFemininAccepte(n);
    else if (EstLexie(n, lexie::celui))
        SignaleParticipeSansComplement(n);
    else if (EstLexie(n, 867) || EstLexie(n, 965))
        VerifieAuNiveau(n);
}
