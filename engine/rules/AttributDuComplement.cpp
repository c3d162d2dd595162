// The rule keyed by function that makes the attribute X of a direct object
// (or of another node the verb relates it to) agree with that node S
// (functions 46 and 276): X stays neutral when S is an infinitive clause or
// a neuter interrogative pronoun, «grand» beside «ouvrir» gets its own
// advice, and a disagreement its message.

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/rules/AccordAdjectifNom.h"
#include "engine/rules/AccordNomAntecedent.h"
#include "engine/rules/AccordTelQuelOuAvecMot.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/ContenanceNoeud.h"
#include "engine/rules/PleonasmeParPaires.h"
#include "engine/rules/RedondancesEtExpressions.h"
#include "engine/rules/donnees/EpithetesAttributs.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using contenance_noeud::Contient;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::DeCategorie;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;

namespace {

bool EstPropositionInfinitive(SArbre* s)
{
    // The mode is compared whole with 16: a verb that could also be read in another mode does not
    // count as an infinitive here.
    return EstVerbalInfinitifOuCategorieArbre456_464_469_494(s) &&
           (DeCategorie(s, {469, 464}) || (s->EstVerbe() && s->DonneModes() == 16));
}

// 3. An introducer other than a preposition, a subordinating conjunction or
// lexeme 284 or 166 leaves the attribute alone.
bool IntroducteurExclut(SArbre* x)
{
    SArbre* i = x->DonneIntroducteur();
    // An attribute without an introducer goes on to the agreement.
    if (!AvecNoyau(i)) return false;
    return !EstCategorie(i, 6) && !EstCategorie(i, 154) && !EstLexie(i, lexie::pour) &&
           !EstLexie(i, lexie::enPreposition);
}

// 8. A relative pronoun attribute: its antecedent against S.
void VerifiePronomRelatifAttribut(const typCadreNoeud* lien, SArbre* s)
{
    const CheminParcours chemin(lien);
    SArbre* r = DonneAntecedentPronomRelatif(chemin.DonneMaillon());
    if (!AvecNoyau(r)) return;
    bool genre = false;
    bool nombre = false;
    // The two checks take their flags in opposite order, nombre then genre here, genre then nombre
    // below. Both are bool, so the compiler would not notice a swap.
    if (DeCategorie(r, {242, 243}))
        VerifieAccordAdjectifNom(r, s, lien, false, nombre, genre);
    else if (r->DonneCategorie() == 247 && EstNom45Semantique1641OuTrait372(r, false))
        VerifieAccordNomAntecedent(r, s, genre, nombre, lien);
    else
        return;
    if (!genre && !nombre) return;
    // Message 15 needs a gender disagreement and trait 1335 on the antecedent; a disagreement in
    // number alone always gives 70.
    SignaleDesaccord(r, s, genre ? 1 : 0, genre && EstNom45ATrait1335(r) ? 15 : 70, 40,
                     EstCategorie(r, 208) ? 465 : 346);
}

// 9. X neither nominal nor of node category 403; true when the message
// step is to follow.
bool AccordeAttributNonNominal(SArbre* x, SArbre*& s, const typCadreNoeud* lien, bool& genre, bool& nombre)
{
    if (EstNom45Semantique1641OuTrait372(x, false)) {
        VerifieAccordNomAntecedent(x, s, genre, nombre, lien);
        return true;
    }
    // An adjective of this kind is checked only when it stands alone and varies in gender; with
    // significant dependents it falls through to the tests below.
    if (EstCategorie(x, 68) && x->EstGenreVariable() && x->SansFilsSignificatif(true)) {
        VerifieAccordEnNombre(x, s, false, nombre);
        VerifieGenresCompatibles(x, s, false, genre);
        return true;
    }
    if (x->DonneCategorie() == 347) {
        AccordeGenreAvecReciproque(x, s);
        // The agreement is made here without a message of this rule.
        return false;
    }
    if (x->DonneCategorie() != 405) return false;
    const uint16_t ns = DonneNombreAccordFixe(s);
    const uint16_t nx = x->DonneNombre();
    if (ns == nx) return true;
    // Number 3 leaves S open, so S takes the number of X: with ns 3 and nx 2, S becomes 2 and
    // nombre stays false, hence no message. With ns 1 and nx 2, X becomes 1 if it can vary, and
    // the correction is reported.
    if (ns == 3) {
        if (nx != 3) AccordeEnNombre(s, static_cast<uint8_t>(nx), true);
        return true;
    }
    if (!x->EstNombreVariable()) return false;
    AccordeEnNombre(x, static_cast<uint8_t>(ns), false);
    nombre = true;
    return true;
}

// 10. X nominal or of node category 403; true when the message step is to
// follow.
bool AccordeAttributNominal(SArbre* g, SArbre* x, SArbre* s, const typCadreNoeud* lien, bool& genre, bool& nombre)
{
    // A neuter S calls for a masculine singular X. An infinitive counts only if it is neither the
    // governor itself nor a node containing X, since X would then belong to that clause rather
    // than describe it.
    const bool interrogatif = EstCategorie(s, 125);
    if (DeCategorie(s, {469, 464}) || interrogatif ||
        (s->EstVerbe() && s->DonneModes() == 16 && s != g && !Contient(s, x))) {
        AccordeAuMasculinSingulierSiVariable(x, genre, nombre);
        // No change means that X was already right or cannot vary, so nothing is said.
        if (!genre && !nombre) return false;
        typContexte c;
        ComposeAttributComplementNeutre(
            c, x->DonneNoeudDesFils(),
            interrogatif ? "d’un pronom interrogatif neutre (" : "d’une proposition infinitive neutre (",
            s->DonneNoeudDesFils());
        SignaleAvecValeurs(x, kAttributComplementNeutre, c);
        return false;
    }
    if (EstLexie(g, lexie::ouvrir) && EstLexie(x, lexie::grand)) {
        // The masculine singular, «grand» left invariable, is accepted whatever S is. Another form
        // must agree with S, and only a disagreement brings the message.
        if (x->DonneGenre() == 1 && x->DonneNombre() == 1) return false;
        bool a = false;
        bool b = false;
        VerifieGenresCompatibles(x, s, true, a);
        VerifieAccordEnNombre(x, s, true, b);
        if (a || b) {
            typContexte c;
            ComposeGrandAvecOuvrir(c, s->DonneNoeudDesFils());
            SignaleAvecValeurs(x, kGrandAvecOuvrir, c);
        }
        return false;
    }
    VerifieAccordAdjectifNom(x, s, lien, false, nombre, genre);
    // The pleonasm checks run even when the agreement is correct; the flags set above decide alone
    // whether the agreement message follows.
    VerifiePleonasmeParPaires(s, lien);
    VerifiePleonasmeLexie945Ou743(s, lien);
    return true;
}

// 11. The message of what the rule settled.
void SignaleAccordAttributComplement(SArbre* x, SArbre* s, const typCadreNoeud* lien, bool genre, bool nombre)
{
    // The special message for these turns takes precedence: once it is raised, the general one is
    // dropped.
    if (SignaleAccordTelQuelOuAvecMot(s, x, lien)) return;
    int32_t categorie = 380;
    // Category 208 is tested first and wins over the nominal test. A nominal X with trait 2010
    // gives 137 if its number was at fault, but 346 if only its gender was.
    if (EstCategorie(x, 208))
        categorie = 465;
    else if (EstNoeudNominal(x) || x->DonneCategorie() == 403)
        categorie = nombre && ATrait(x, 2010) ? 137 : 346;
    typContexte c;
    // v is a copy because its category and number are overwritten below. The row for a clause must
    // replace it before that, or the two values would be lost.
    ValeursDetection v = kAttributComplementAccord;
    if (!EstVerbalInfinitifOuCategorieArbre456_464_469_494(s)) {
        ComposeAttributComplementAccord(c, x->DonneNoeudDesFils(), s->DonneNoeudDesFils());
        AjouteNoteCoordinationGenreMixte(s, genre, c);
    } else {
        ComposeAttributComplementProposition(c, x->DonneNoeudDesFils(), s->DonneNoeudDesFils());
        v = kAttributComplementProposition;
    }
    v.categorie = categorie;
    v.numero = genre && EstNom45ATrait1335(x) ? 15 : 67;
    SignaleAvecValeurs(x, v, c);
}

}  // namespace

// The steps narrow the case in order: find the attribute X, drop the excluded kinds, find the node
// S, then compare them. The agreement helpers correct the nodes and set genre and nombre; the
// message comes last, from these two flags. Each early return leaves the pair without a message
// from the final step.
void VerifieAttributDuComplement(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    SArbre* g = gouverneur;
    if (lien == nullptr || !AvecNoyaux(g, dependant)) return;
    // 1-3.
    SArbre* x = VerifieNeutreEtDonneAttribut(lien);
    if (!AvecNoyau(x)) return;
    if (DeCategorie(x, {276, 363, 41, 455})) return;
    if (x->EstVerbe() && x->DonneModes() == 32) return;
    if (AMarque(g, 2) && x->DonneCategorie() == 405 && NoyauEstLexie1136_904_862_1006AvecComplement(x)) return;
    if (IntroducteurExclut(x)) return;
    // 4.
    if (x->DonneCategorie() == 366) {
        VerifieAttributElliptique(lien, g, x, passe);
        return;
    }
    // 5-6.
    const CheminParcours chemin(lien);
    SArbre* s = DonneSujetDuLien(chemin.DonneMaillon());
    if (!AvecNoyau(s)) {
        // Without S, the agreement is made with the understood subject, and only when g has mark
        // 2.
        if (AMarque(g, 2)) AccordeAvecSujetSousEntendu(g, x, false);
        return;
    }
    // An infinitive clause is kept as S itself. Another S may be a relative pronoun, so its
    // antecedent is sought from the link above and takes its place.
    if (!EstPropositionInfinitive(s)) {
        const CheminParcours cheminParent(lien->monPrecedent);
        s = ChercheAntecedentRelatif(s, cheminParent.DonneMaillon());
        if (!AvecNoyau(s)) return;
    }
    // 7-10.
    bool genre = false;
    bool nombre = false;
    // A relative pronoun X is settled and reported apart, so it must be caught before the nominal
    // test.
    if (EstCategorie(x, 126)) {
        VerifiePronomRelatifAttribut(lien, s);
        return;
    }
    const bool nominal = EstNoeudNominal(x) || x->DonneCategorie() == 403;
    const bool message = nominal ? AccordeAttributNominal(g, x, s, lien, genre, nombre)
                                 : AccordeAttributNonNominal(x, s, lien, genre, nombre);
    // 11.
    if (message && (genre || nombre)) SignaleAccordAttributComplement(x, s, lien, genre, nombre);
}
