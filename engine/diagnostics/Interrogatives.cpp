/*
 * Checks the form of questions from the marks that the clause's verb node carries. A first step
 * handles «est-ce que» and inverted pronouns in clauses that are not direct questions; a second
 * handles direct questions whose subject still stands before the verb. The second step either
 * raises a single remark or lowers the weight of the analysis when the question reading is
 * doubtful. A separate check covers negative imperatives followed by a pronoun.
 */
#include "engine/diagnostics/Interrogatives.h"

#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/ModesEtTempsConstructions.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/Interrogatives.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: the verb node's flag word is the
// node's marks (SArbre::DonneMarques); SArbre::ChercheFils is
// SArbre::DonneFilsSatisfaisant; Mot::ALectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie; SArbre::MarqueMotsDuSousArbre is
// MarqueMotsIndicateur16; AppliquePourcentagePoidsDernierNoeud on a link is
// PondereRacineDuLien.

using namespace outils_noeud;

namespace {

// Read on two kinds of node: on the clause it marks a direct question, on a child it singles out
// the question word.
constexpr uint64_t kQuestionDirecte = 0x800;
constexpr uint64_t kMarqueInversion = 0x1000;
constexpr uint64_t kPoidsNul = 0x2000;
constexpr uint64_t kEstCeQueHorsQuestion = 0x4000;
constexpr uint64_t kNegationSansNe = 0x100;

// One bit of the mask is enough: with 0x1000 and 0x4000 combined, a node marked 0x4000 alone
// passes.
bool AMarques(SArbre* n, uint64_t masque)
{
    return n != nullptr && (n->DonneMarques() & masque) != 0;
}

bool EstMotInterrogatif(SArbre* fils)
{
    return AMarques(fils, kQuestionDirecte);
}

// Works on a copy, since the values are shared constants and only the extra field changes with the
// clause.
void Signale(SArbre* n, const ValeursDetection& v, uint8_t extra, typContexte& contexte)
{
    ValeursDetection w = v;
    w.extra = extra;
    SignaleAvecValeurs(n, w, contexte);
}

// Step A: «est-ce que» or an inverted pronoun where the clause is not a
// direct question (only with the walk flag).
void VerifieQuestionIndirecte(SArbre* n, SArbre* p, uint16_t f, bool drapeauParcours)
{
    if (f == 0 || f == 12 || f == 211) return;
    // A clause that qualifies the noun before it (function 134: «une ligne
    // où vous cliquez») is a relative one: its «où» asks nothing.
    if (f == 134 && p != nullptr && p->DonneDebut() < n->DonneDebut() && (EstCategorie(p, 45) || EstCategorie(p, 68)))
        return;
    // Equal positions mean that the clause starts right where the head of the parent's child 125
    // ends; such a clause is left alone.
    if (SArbre* r = FilsDroit(p, 125); r != nullptr && AvecNoyau(r) && r->DonneFinNoyau() == n->DonneDebut()) return;
    if (FilsDroit(n, 219) != nullptr || n->DonneModes() == 16) return;
    if (!drapeauParcours) return;
    typContexte contexte;
    if (AMarques(n, kEstCeQueHorsQuestion)) {
        SArbre* e = n->DonneFilsDeFonction(fonction::question);
        if (!AvecNoyau(e)) {
            ComposeEstCeQueIndirecteAEnlever(contexte);
            SignaleAvecValeurs(n, kEstCeQueIndirecteAEnlever, contexte);
            return;
        }
        ComposeEstCeQueIndirecte(contexte);
        // When the question child opens the clause, as in «je me demande est-ce que tu viens», its
        // head becomes «si» before the remark is raised. When something stands before it, as in
        // «où est-ce que tu vas», no «si» is put in: its words are marked and the remark goes to
        // the second list.
        if (e->DonneDebut() == n->DonneDebut()) {
            RemplaceNoyauParLexie(e, lexie::siConjonction, 171);
            SignaleAvecValeurs(e, kEstCeQueIndirecte, contexte);
        } else {
            const ValeursDetection& v = kEstCeQueIndirecte;
            MarqueMotsIndicateur16(e);
            e->SignaleDetectionListe2(v.type, v.gravite, v.numero, &contexte, v.categorie, v.drapeaux, v.extra);
        }
        return;
    }
    // This remark does not replace the next one; a clause with such a child gets both.
    if (SArbre* q = n->DonneFilsGaucheSatisfaisant(&EstCategorieNoeud125); AvecNoyau(q)) {
        ComposeCeQueIndirecte(contexte);
        SignaleAvecValeurs(q, kCeQueIndirecte, contexte);
    }
    ComposeInversionHorsQuestion(contexte);
    SignaleAvecValeurs(n, kInversionHorsQuestion, contexte);
}

// Step B: the word order of a direct question whose subject precedes the
// verb.
void VerifieQuestionDirecte(SArbre* n, const typLien* lien, uint16_t f)
{
    if (!AMarques(n, kQuestionDirecte) || AMarques(n, kMarqueInversion) || n->DonneModes() == 16) return;
    if (!Parmi(f, {0, 51, 211, 212})) return;
    SArbre* q = n->DonneFilsSatisfaisant(&EstMotInterrogatif);
    SArbre* s = n->DonneFilsDeFonction(fonction::sujet);
    if (!AvecNoyau(q) || !AvecNoyau(s)) return;
    SArbre* verbal = n->DonneNoeudVerbal();
    // A subject after the verbal node is already inverted, so nothing is left to check.
    if (verbal == nullptr || !SArbre::Precede(s, verbal)) return;
    // Done before the exits below, so that a clause with this mark loses its weight even when no
    // remark follows.
    if (AMarques(n, kPoidsNul)) PondereRacineDuLien(n, lien, 0);
    // A question word that is itself the subject, as in «Qui vient ?», needs no inversion.
    if (AMarques(n, kEstCeQueHorsQuestion) || q == s || q->DonneCategorie() == 327) return;
    const uint8_t extra = n->EstCoordination() ? 15 : 0;
    typContexte contexte;
    // The question word comes after the verb: its place is the fault reported, on the clause
    // instead when that word is itself a verb.
    if (SArbre::Precede(n, q)) {
        ComposePlaceMotInterrogatif(contexte);
        Signale(q->EstVerbe() ? n : q, kPlaceMotInterrogatif, extra, contexte);
        return;
    }
    SArbre* avant = FilsGauche(q, 95);
    if (avant == nullptr) avant = FilsGauche(q, 223);
    if (EstLexie(avant, 526)) {
        ComposePlaceSujetQuestion(contexte);
        Signale(s, kPlaceSujetQuestion, extra, contexte);
        return;
    }
    SArbre* r = FilsDroit(n, 219);
    // Without a right child 219 this is false, like a child that lacks trait 1233.
    const bool finale = ATrait(r, 1233);
    const bool conjonction = q->DonneNoyau()->ExisteAutreLectureDeCategorie(174);
    const bool ou = EstLexie(q, lexie::ouRelatif);
    if (!finale && (conjonction || (ou && DonneServicesReglesPhrase().SansMarqueQuestion(q)))) {
        // Tested before «où»: a word that can also be a conjunction probably opens no question, so
        // the analysis is cut to 80 percent and no remark is raised.
        if (conjonction) {
            PondereRacineDuLien(n, lien, 80);
            return;
        }
        // Leaves alone an answer such as «Où tu veux.», where the right children of «vouloir» all
        // have one of the listed functions.
        if (EstLexie(n, lexie::vouloir) &&
            n->FonctionsFilsDroitsParmi(nullptr, nullptr, true, 35, 166, fonction::elementIncident, 57, 219, 160))
            return;
        ComposeOuPointFinal(contexte);
        Signale(q, kOuPointFinal, extra, contexte);
        return;
    }
    // Reached when the service did not confirm the missing question mark; the doubt only lowers
    // the weight. Past this point «où» has its final mark.
    if (ou && !finale) {
        PondereRacineDuLien(n, lien, 80);
        return;
    }
    const uint16_t ks = s->DonneCategorie();
    // A subject of these categories can itself move after the verb: «Quand tu viens ?» calls for
    // «viens-tu». Other subjects keep their place and are dealt with below.
    if (ks == 113 || ks == 122) {
        if (EstLexie(s, lexie::je)) {
            ComposeSujetJeAInverser(contexte);
            Signale(s, kSujetJeAInverser, extra, contexte);
        } else {
            ComposeSujetAInverser(contexte, s->DonneNoeudDesFils());
            Signale(s, kSujetAInverser, extra, contexte);
        }
        return;
    }
    // A coordinated subject stays before the verb and a pronoun is added after it, as in «Quand le
    // père et la mère viennent-ils ?», so the remark goes on the clause.
    if (s->EstCoordination()) {
        ComposePronomInverseRequis(contexte);
        Signale(n, kPronomInverseRequis, extra, contexte);
        return;
    }
    // Subjects of category 119 get no remark; the rest need «il» or «elle» after the verb.
    if (ks == 119) return;
    ComposeIlOuElleInverseRequis(contexte);
    Signale(n, kIlOuElleInverseRequis, extra, contexte);
}

}  // namespace

bool EstCategorieNoeud125(SArbre* fils)
{
    return fils != nullptr && fils->DonneCategorie() == 125;
}

bool EstImperatifNegatifAvecPronomApres(SArbre* noeud)
{
    // Mode 8 is the imperative. The null test comes first, which lets callers pass the node of an
    // absent link.
    if (!AvecNoyau(noeud) || !AMarques(noeud, kNegationSansNe) || noeud->DonneModes() != 8) return false;
    if (FilsDroit(noeud, 24) == nullptr && FilsDroit(noeud, 245) == nullptr) return false;
    return noeud->DonneFilsDroitSatisfaisant(&NoyauEstPronomPersonnel) != nullptr;
}

void VerifieInterrogatives(const typLien* lien, bool drapeauParcours)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return;
    SArbre* p = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    // Both steps may run on one clause, but the second stops at an inversion mark, and for «est-ce
    // que» it can at most set the weight to zero, so their remarks do not pile up.
    if (AMarques(n, kMarqueInversion | kEstCeQueHorsQuestion))
        VerifieQuestionIndirecte(n, p, lien->maFonction, drapeauParcours);
    VerifieQuestionDirecte(n, lien, lien->maFonction);
}

void VerifiePronomApresImperatifNegatif(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!EstImperatifNegatifAvecPronomApres(n)) return;
    typContexte contexte;
    ComposePronomApresImperatifNegatif(contexte);
    SignaleAvecValeurs(n, kPronomApresImperatifNegatif, contexte);
}
