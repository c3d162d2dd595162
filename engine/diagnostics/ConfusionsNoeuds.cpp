/*
 * Tests a node of the parsed sentence for one pair of easily confused words or one doubtful turn
 * of phrase, and raises at most one detection per call. Each check narrows by lexeme first, then
 * by the children, introducer or parent link, and returns silently as soon as a requirement fails.
 * What follows is a fixed sequence: where the right word is certain, the head word's reading is
 * replaced, then a typContexte is filled by a Compose function and handed over with its message
 * constant. The checks share no state of their own; their effects are the changed readings and the
 * detections. The detection is sometimes placed on a child or the introducer instead of the node
 * tested.
 */
#include "engine/diagnostics/ConfusionsNoeuds.h"

#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/OutilsConstructions.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesCalquesConfusions.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: SArbre::DonneTempsVerbe is
// SArbre::DonneTemps, SArbre::ACoocsMarquees is SArbre::ADrapeauCoocs,
// SArbre::FilsEstMarque is SArbre::EstFilsMarque,
// Mot::ATraitSemantiqueDUnSens is Mot::ATraitSemantiqueQualifie with no
// qualifier; NoyauTrait1163Ou1164EnContexte is
// NoyauATrait1163Ou1164AvecComplement.

using namespace outils_constructions;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::Contigus;
using outils_noeud::DeClasse;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

bool AUnSens(SArbre* noeud, uint16_t code)
{
    return AvecNoyau(noeud) && noeud->DonneNoyau()->ATraitSemantiqueQualifie(code, 0);
}

bool ATraitSemantique(SArbre* noeud, uint16_t code)
{
    return AvecNoyau(noeud) && noeud->DonneNoyau()->ATraitSemantique(code);
}

// Has the shape of a callback, with an unused second parameter, because VerifieTournureEnSoutenue
// passes it to AAutreLectureMemeEtendue.
bool EstParticipePresent(Mot* mot, void*)
{
    return MotEstParticipePresent(mot);
}

// «Point de vue» opens the emphasis that the preposition's closes.
constexpr const char* kPointDeVue = "\x0BGpoint de vue ";

}  // namespace

// Without a direct object nothing is said. With one, the reading is left alone only if the object
// and the subject both suit it; any other combination is replaced by « comporter ».
void VerifieConfusionCompoterComporter(SArbre* n)
{
    if (!EstLexie(n, 540)) return;
    SArbre* o = Fils(n, fonction::objetDirect);
    if (!AvecNoyau(o)) return;
    if (o->DonneCategorie() != 108 && DeClasse(o, 633) && (AUnSens(o, 1634) || AUnSens(o, 1669))) {
        SArbre* s = FilsGauche(n, fonction::sujet);
        // A missing subject is accepted like one with sense 1645, so a suitable object is enough
        // by itself when the subject is not expressed.
        if (!AvecNoyau(s) || AUnSens(s, 1645)) return;
    }
    RemplaceNoyauParLexie(n, lexie::comporter, 151);
    typContexte contexte;
    ComposeConfusionCompoterComporter(contexte);
    SignaleAvecValeurs(n, kConfusionCompoterComporter, contexte);
}

// Chooses among three messages by the direct object: lexeme 521, a sense 1645, or anything else.
// drapeauPasse silences only the last, least specific one.
void VerifieConfusionPritPrie(SArbre* n, bool drapeauPasse)
{
    if (!EstLexie(n, lexie::prendre) || (n->DonneTemps() & 8) == 0 || (n->DonneNombre() & 1) == 0) return;
    SArbre* o = FilsDroit(n, fonction::objetDirect);
    if (!AvecNoyau(o)) return;
    typContexte contexte;
    if (EstLexie(o, 521)) {
        // This is the only branch that changes the tree. Both the lexeme and the tense are set
        // before ComposePrierAuPresent receives the node, so the message is built from the
        // corrected verb.
        RemplaceNoyauParLexie(n, lexie::prier, 151);
        n->ImposeTemps(1);
        ComposePrierAuPresent(contexte, n);
        SignaleAvecValeurs(n, kPrierAuPresent, contexte);
    } else if (AUnSens(o, 1645)) {
        ComposePrendreOuPrierAnime(contexte);
        SignaleAvecValeurs(n, kPrendreOuPrierAnime, contexte);
    } else if (!drapeauPasse) {
        ComposePrendreOuPrier(contexte, n);
        SignaleAvecValeurs(n, kPrendreOuPrier, contexte);
    }
}

void VerifieConfusionOuvrerOuvrir(SArbre* n)
{
    // These are equalities, not bit tests: a tense set of 5 (bits 4 and 1) does not count as 4. An
    // ambiguous form is thus left alone unless its mode set is exactly 4.
    if (!EstLexie(n, 909) || (n->DonneTemps() != 4 && n->DonneModes() != 4)) return;
    RemplaceNoyauParLexie(n, lexie::ouvrir, 151);
    typContexte contexte;
    ComposeConfusionOuvrerOuvrir(contexte);
    SignaleAvecValeurs(n, kConfusionOuvrerOuvrir, contexte);
}

// Needs « ça » as a left subject, and is blocked when the node carries co-occurrence flag 2.
void VerifieConfusionConterCompter(SArbre* n)
{
    if (!EstLexie(n, lexie::conter) || !EstLexie(FilsGauche(n, fonction::sujet), lexie::ca) || n->ADrapeauCoocs(2))
        return;
    RemplaceNoyauParLexie(n, lexie::compter, 151);
    typContexte contexte;
    ComposeConfusionConterCompter(contexte);
    SignaleAvecValeurs(n, kConfusionConterCompter, contexte);
}

void VerifieConfusionMoiMois(SArbre* n)
{
    // A node with a marked child is left alone. The reading is not replaced here, only reported.
    if (!EstLexie(n, 836) || n->AUnFilsMarque()) return;
    typContexte contexte;
    ComposeConfusionMoiMois(contexte);
    SignaleAvecValeurs(n, kConfusionMoiMois, contexte);
}

// Works in both directions on the introducer of a category 437 node. Introducer 106 before a
// collective noun becomes 107, and 107 before any other noun becomes 106; the two matching
// combinations return untouched.
void VerifieAuBanAuBanc(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n) || n->DonneCategorie() != 437) return;
    SArbre* i = n->DonneIntroducteur();
    typContexte contexte;
    // Semantic trait 10191: a collective noun (a sense of qualifier 581 of
    // class 1645).
    if (EstLexie(i, 107)) {
        if (ATraitSemantique(n, 10191)) return;
        // The replacement and the detection both go to the introducer i, since that is where the
        // wrong word stands; n only supplies the evidence.
        RemplaceNoyauParLexie(i, 106, 14);
        ComposeAuBancDe(contexte);
        SignaleAvecValeurs(i, kAuBancDe, contexte);
    } else if (EstLexie(i, 106)) {
        if (!ATraitSemantique(n, 10191)) return;
        RemplaceNoyauParLexie(i, 107, 14);
        ComposeAuBanDe(contexte);
        SignaleAvecValeurs(i, kAuBanDe, contexte);
    }
}

void VerifieEnPartie(const typLien* lien, SArbre* n, SArbre* i, SArbre* p)
{
    if (!EstLexie(n, 923) || n->DonneGenre() != 1 || n->DonneNombre() != 1) return;
    SArbre* premier = nullptr;
    bool marque = false;
    // premier and marque are there because the call fills them; their values are not used.
    if (!n->FonctionsFilsGauchesParmi(&premier, &marque, true, 223) || !EstLexie(i, lexie::enPreposition)) return;
    const uint16_t f = lien != nullptr ? lien->maFonction : 0;
    // A null link gives function 0, which is neither 57 nor 52, so only the position in the
    // sentence can then let the node through. Function 52 also needs a verb with trait 2658 as p.
    if (!EstEnFinOuSuiviDeVirgule(n) && f != 57) {
        if (f != 52 || !AvecNoyau(p) || !p->EstVerbe() || !ATrait(p, 2658)) return;
    }
    RemplaceNoyauParLexie(n, lexie::partie, 45);
    typContexte contexte;
    ComposeEnPartie(contexte);
    SignaleAvecValeurs(n, kEnPartie, contexte);
}

void VerifieTempsDeVenirDe(SArbre* n)
{
    if (!EstLexie(n, lexie::venir)) return;
    SArbre* c = Fils(n, 93);
    if (c == nullptr || c->DonneCategorie() != 424) return;
    const uint16_t modes = n->DonneModes();
    const uint16_t temps = n->DonneTemps();
    uint8_t gravite = 0;
    // The severity is 2 for a compound form, or for mode bit 8 without a subject. Tense exactly 1
    // or 2 with mode bit 1 is correct and returns; a tense set of 3 matches neither and is
    // reported with severity 0.
    if (n->EstFormeComposee() || ((modes & 8) != 0 && Fils(n, fonction::sujet) == nullptr))
        gravite = 2;
    else if ((temps == 1 || temps == 2) && (modes & 1) != 0)
        return;
    typContexte contexte;
    ComposeTempsDeVenirDe(contexte);
    SignaleAvecGravite(n, kTempsDeVenirDe, gravite, contexte);
}

void VerifieEnSuite(SArbre* n, SArbre* i)
{
    // Adjacency is required because the correction joins the two words; something standing between
    // them makes it another construction.
    if (!EstLexie(i, lexie::enPreposition) || !EstLexie(n, 1091) || n->DonneNombre() != 1 || !Contigus(i, n)) return;
    SArbre* premier = nullptr;
    bool marque = false;
    if (!n->FonctionsFilsParmi(&premier, &marque, true, 223)) return;
    typContexte contexte;
    ComposeEnSuite(contexte);
    SignaleAvecValeurs(n, kEnSuite, contexte);
}

void VerifieFaireEnDeuxMots(SArbre* n)
{
    if (!EstLexie(n, lexie::faire) || n->DonneModes() != 16) return;
    SArbre* c = nullptr;
    bool marque = false;
    // c is filled by the call that precedes its use in the same condition, so the order of the
    // operands matters. The detection is then placed on c, the word before the verb, not on n.
    if (!n->FonctionsFilsParmi(&c, &marque, true, 66, 59, 97, 219) || !EstLexie(c, 976) || !Contigus(c, n)) return;
    typContexte contexte;
    ComposeFaireEnDeuxMots(contexte, c);
    SignaleAvecValeurs(c, kFaireEnDeuxMots, contexte);
}

void VerifieTotEnDeuxMots(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    const bool aussi = EstLexie(n, 438);
    const bool si = EstLexie(n, 1070);
    const bool plus = EstLexie(n, 962);
    // A null link leaves n null. The function relies on EstLexie refusing it, so that this return
    // comes before lien->maFonction is read.
    if (!aussi && !si && !plus) return;
    const uint16_t f = lien->maFonction;
    const typLien* parent = lien->monLienParent;
    SArbre* p = parent != nullptr ? parent->monNoeud : nullptr;
    // Two exclusions apply to the three words alike: function 79, and a parent whose own function
    // is anteriorite. The next line adds one for lexeme 962 only, under a verb with function 215.
    if (f == 79 || (p != nullptr && parent->maFonction == fonction::anteriorite)) return;
    if (plus && f == 215 && AvecNoyau(p) && p->EstVerbe()) return;
    typContexte contexte;
    if (aussi) {
        ComposeAussiTotEnDeuxMots(contexte, n);
        SignaleAvecValeurs(n, kAussiTotEnDeuxMots, contexte);
    } else if (si) {
        ComposeSiTotEnDeuxMots(contexte, n);
        SignaleAvecValeurs(n, kSiTotEnDeuxMots, contexte);
    } else {
        ComposePlusTotEnDeuxMots(contexte, n);
        SignaleAvecValeurs(n, kPlusTotEnDeuxMots, contexte);
    }
}

void VerifieEnMemeTemps(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!EstLexie(n, lexie::temps)) return;
    SArbre* a = nullptr;
    bool marque = false;
    // The left child found must be lexeme 226; the determiner and the function 224 child are then
    // fetched separately. The detection goes to the latter.
    if (!n->FonctionsFilsGauchesParmi(&a, &marque, true, 138, fonction::determinant, 224) || !EstLexie(a, 226)) return;
    if (!ATrait(FilsGauche(n, fonction::determinant), 1066)) return;
    SArbre* q = FilsGauche(n, 224);
    if (!AvecNoyau(q)) return;
    typContexte contexte;
    ComposeEnMemeTemps(contexte);
    SignaleAvecValeurs(q, kEnMemeTemps, contexte);
}

void VerifieTournureEnSoutenue(SArbre* n, SArbre* i, SArbre* d)
{
    if (!AvecNoyau(n) || !EstLexie(i, lexie::enPreposition) || !ATrait(d, 1066)) return;
    // A present participle among the other readings of the same span makes « en » legitimate, so
    // nothing is reported. The same holds for a noun accepted by the trait 1163 or 1164 test with
    // its complement.
    if (n->AAutreLectureMemeEtendue(&EstParticipePresent, nullptr) || NoyauATrait1163Ou1164AvecComplement(n)) return;
    typContexte contexte;
    ComposeTournureEnSoutenue(contexte, d);
    SignaleAvecValeurs(i, kTournureEnSoutenue, contexte);
}

// Treats two lexemes in turn. For 867 the block always returns; 965 is reported only with a right
// child of function 36, whose number and gender choose the message.
void VerifieAuNiveau(SArbre* n)
{
    if (!AvecNoyau(n)) return;
    SArbre* d = FilsGauche(n, fonction::determinant);
    SArbre* r = FilsDroit(n, 137);
    SArbre* c = FilsDroit(n, 36);
    typContexte contexte;
    if (EstLexie(n, 867)) {
        if (n->DonneCategorie() != 391 || !AvecNoyau(d)) return;
        // The function 36 complement is examined before the determiner's traits, so its message
        // wins when both cases apply.
        if (c != nullptr) {
            ComposeAuNiveauAReformuler(contexte);
            SignaleAvecValeurs(n, kAuNiveauAReformuler, contexte);
            return;
        }
        // A determiner with trait 1068 is enough. One with trait 1066 also needs a right child of
        // function 137 that is not marked.
        if (!ATrait(d, 1068) && !(ATrait(d, 1066) && r != nullptr && !n->EstFilsMarque(r))) return;
        ComposeAuNiveauEstCeLeCas(contexte);
        SignaleAvecValeurs(n, kAuNiveauEstCeLeCas, contexte);
        return;
    }
    if (!EstLexie(n, 965) || !AvecNoyau(c)) return;
    const uint16_t nombre = c->DonneNombre();
    const uint16_t genre = c->DonneGenre();
    // Gender is irrelevant in the plural. In the singular the codes must be exact: number 1 with
    // gender 1 or 2 picks one form, while number 1 with gender 3 goes to the last branch, which
    // offers all the forms.
    if (nombre == 2) {
        ComposePointDeVueDes(contexte, c, kPointDeVue);
        SignaleAvecValeurs(n, kPointDeVueDes, contexte);
    } else if (nombre == 1 && genre == 1) {
        ComposePointDeVueDu(contexte, c, kPointDeVue);
        SignaleAvecValeurs(n, kPointDeVueDu, contexte);
    } else if (nombre == 1 && genre == 2) {
        ComposePointDeVueDeLa(contexte, c, kPointDeVue);
        SignaleAvecValeurs(n, kPointDeVueDeLa, contexte);
    } else {
        ComposePointDeVueDuDeLaOuDes(contexte, c, kPointDeVue);
        SignaleAvecValeurs(n, kPointDeVueDuDeLaOuDes, contexte);
    }
}
