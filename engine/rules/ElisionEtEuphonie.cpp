/*
 * Judges whether word w is written in the form that the next word n calls for: full, elided or
 * euphonic. VerifieElisionEtEuphonie reads mark B on w to tell the full form from the other, then
 * hands over to VerifieElisionManquante or, when n forbids elision, to
 * VerifieFormeElideeInterdite; ElisionPermise judges the context for both forms. FixeMarqueB sets
 * the form the correction will write, usually just before the message is raised. The kind given by
 * SorteElision follows w throughout and selects the detection type, number and wording.
 */
#include "engine/rules/ElisionEtEuphonie.h"

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/diagnostics/FiltreRemarquesUsage.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// Under their names here: Mot::EstFormeVerbaleFinie is Mot::EstVerbeFini;
// Mot::CommenceParIlOuIls is Mot::CommenceParIl; SArbre::NAPasDeDependantGauche
// is SArbre::SansFilsGauche(false).

namespace {

constexpr uint16_t kGravite = 2;
constexpr uint16_t kDrapeaux = 1;
constexpr uint16_t kCategorieElision = 558;

bool MotGuillemetFermant(const Mot* m)
{
    return m != nullptr && m->DonneCategorie() == 176 && !m->EstSigneOuvrant();
}

bool MotGuillemetOuvrant(const Mot* m)
{
    return m != nullptr && m->DonneCategorie() == 176 && m->EstSigneOuvrant();
}

SArbre* Gouverneur(const typCadreNoeud* lien)
{
    return lien != nullptr && lien->monPrecedent != nullptr ? lien->monPrecedent->monNoeud : nullptr;
}

uint16_t Fonction(const typCadreNoeud* lien)
{
    return lien != nullptr ? lien->maFonction : 0;
}

void Signale(Mot* w, uint16_t type, uint16_t numero, typContexte& contexte, int32_t categorie)
{
    w->SignaleDetectionListe1(type, kGravite, numero, &contexte, categorie, kDrapeaux, 0);
}

// The governor has a right child of its last ones headed by a personal
// pronoun of category 146 or 150.
bool AFilsDroitFinalPronom146Ou150(SArbre* g)
{
    // Scans the children backwards and judges the first right child that has a node, whatever it
    // is: a pronoun followed by another right child does not count.
    SArbre* porteur = g->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    for (int i = porteur->DonneNbFils() - 1; i >= 0; --i) {
        if (!e[i].A(typFils::kDroite) || e[i].monFils == nullptr) continue;
        const Mot* t = e[i].monFils->DonneNoyau();
        return t != nullptr && (t->DonneCategorie() == 146 || t->DonneCategorie() == 150);
    }
    return false;
}

// The node has a right child of function 160 just after it.
bool AFils160ImmediatementApres(SArbre* noeud)
{
    SArbre* porteur = noeud->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    // The children come from the node that DonneNoeudDesFils returns, but adjacency is measured
    // from noeud itself.
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i)
        if (e[i].maFonction == 160 && e[i].A(typFils::kDroite) && e[i].monFils != nullptr &&
            noeud->EstImmediatementAvant(e[i].monFils))
            return true;
    return false;
}

bool DebuteParVoyelleTapee(const Mot* n)
{
    const char* f = n->DonneFormeOriginale();
    // An empty form is refused before its first character is classed. The form read is the one
    // typed, which lets VerifieFormeElideeInterdite compare it with the present beginning of the
    // word.
    if (f == nullptr || f[0] == 0) return false;
    const unsigned char k = ClasseCar(f[0]);
    return k == 1 || k == 4;
}

// The label of the kind: elision (25) or euphonic form.
struct Libelle {
    const char* texte;
    uint16_t numero;
    int32_t categorie;
    const char* verbe;
};

Libelle LibelleDeSorte(uint16_t sorte)
{
    // The verb carries a blank at each end because it is inserted between « ne» and «que devant»:
    // kind 25 gives «ne s’élide que devant». Any kind other than 25 takes the euphonic label.
    if (sorte == 25) return {"l’élision"_mr, 301, kCategorieElision, " s’élide "_mr};
    return {"la forme euphonique", 298, 568, " prend sa forme euphonique "};
}

}  // namespace

bool MotEstLexie787_291_314OuTrait1062(const Mot* m)
{
    return m != nullptr && (m->EstLexie(lexie::lorsque) || m->EstLexie(lexie::puisque) || m->EstLexie(lexie::quoique) ||
                            m->ATrait(1062));
}

namespace {

// A retained reading of the next word's span (the word itself first)
// passes the test: the rules ask what the next word can be, whatever
// reading the analysis kept («est» read as the noun).
bool UneLecturePasse(const Mot* n, bool (*test)(const Mot*))
{
    if (n == nullptr) return false;
    if (test(n)) return true;
    // The search hands its predicate a single void pointer, and a function pointer does not
    // convert portably to one. The test is therefore wrapped in a local structure whose address is
    // passed.
    struct Test {
        bool (*test)(const Mot*);
    } t{test};
    const auto predicat = [](Mot* m, void* a) { return static_cast<Test*>(a)->test(m); };
    return n->ChercheLectureSatisfaisant(predicat, &t) != nullptr;
}

bool EstPronomOuEtreEnE(const Mot* m)
{
    if (m->DonneCategorie() == 146) return true;
    // Third person (bit 4) or singular is enough: «est» satisfies both, «eurent» passes by its
    // person alone.
    return (m->EstLexie(lexie::etre) || m->EstLexie(lexie::avoir)) && m->EstVerbeFini() && m->CommenceParE() &&
           ((m->DonnePersonnes() & 4) != 0 || m->DonneNombre() == 1);
}

bool EstLexie110ConjuguePluriel4(const Mot* m)
{
    // «ont» passes. «eurent» does not, because it begins with «e», and belongs to
    // EstPronomOuEtreEnE instead; the cedilla depends on that split.
    return m->EstLexie(lexie::avoir) && m->EstVerbeFini() && !m->CommenceParE() && (m->DonnePersonnes() & 4) != 0 &&
           m->DonneNombre() == 2;
}

bool EstLexie110Ou104ConjugueEnA(const Mot* m)
{
    // The person is not tested: «a» and «avais» both pass, while «va» fails on its first letter.
    return (m->EstLexie(lexie::avoir) || m->EstLexie(lexie::aller)) && m->EstVerbeFini() && m->CommenceParA() &&
           m->DonneNombre() == 1;
}

}  // namespace

bool MotEstPronomOuEtreEnE(const Mot* m)
{
    return UneLecturePasse(m, &EstPronomOuEtreEnE);
}

bool MotEstLexie110ConjuguePluriel4(const Mot* m)
{
    return UneLecturePasse(m, &EstLexie110ConjuguePluriel4);
}

bool MotEstLexie110Ou104ConjugueEnA(const Mot* m)
{
    return UneLecturePasse(m, &EstLexie110Ou104ConjugueEnA);
}

bool EstFormeCEdille(const Mot* m)
{
    const char* f = m != nullptr ? m->DonneForme() : nullptr;
    if (f == nullptr) return false;
    // The conversion to unsigned is needed for the comparisons: with a signed char, byte 0x8D
    // would be negative and could not equal the constant.
    const auto c = static_cast<unsigned char>(f[0]);
    const auto a = static_cast<unsigned char>(f[1]);
    // ç or Ç, then a straight, typographic or acute-accent apostrophe.
    return (c == 0x8D || c == 0x82) && (a == '\'' || a == 0xD5 || a == 0xAB) && f[2] == 0;
}

uint16_t SorteElision(const Mot* w)
{
    // Trait 1228 takes precedence, so a word that also has trait 18 is still of kind 25. Kind 32
    // is simply what remains. The value is more than a label: several reports use it directly as
    // their detection type.
    if (w->ATrait(1228)) return 25;
    if (w->EstLexie(lexie::jusques)) return 31;
    if (w->ATrait(18)) return 30;
    return 32;
}

bool EstMotPermettantElisionChoisie(const Mot* n)
{
    if (n == nullptr) return false;
    // This list goes with value 1 of the setting choixElisionLorsque, whose message names the
    // accepted words to the user; the two must stay in step. A word of category 113 must also be
    // in the third person.
    return (n->DonneCategorie() == 113 && (n->DonnePersonnes() & 4) != 0) || MotATrait1064Singulier(n) ||
           n->DonneCategorie() == 146 || n->EstLexie(lexie::enPreposition) || n->EstLexie(lexie::unNombre) ||
           n->EstLexie(396);
}

void SignaleFormeEuphoniqueAdjectif(Mot* w)
{
    typContexte c;
    c.AjouteTexte("La forme euphonique "_mr);
    c.AjouteMot(w, 206);
    c.AjouteTexte(" n’est requise que si ce dernier est épithète et placé devant le nom qu’il modifie."_mr);
    Signale(w, 32, 297, c, 568);
}

void SignaleFormeInutileApresCorrection(Mot* w, Mot* /*n*/, uint16_t sorte)
{
    // Clearing mark B makes the correction write the word in full. The message makes this depend
    // on the other correction being applied to the next word.
    w->FixeMarqueB(false);
    typContexte c;
    c.AjouteTexte("Si la correction proposée sur le mot suivant est appliquée, "_mr);
    c.AjouteTexte(sorte == 25 ? "l’élision"_mr : "la forme euphonique");
    c.AjouteTexte(" de ");
    c.AjouteMot(w, 129);
    c.AjouteTexte(" n’est plus requise."_mr);
    Signale(w, sorte, sorte == 25 ? 301 : 298, c, sorte == 25 ? kCategorieElision : sorte == 30 ? 569 : 568);
}

void VerifieElisionPronom119(Mot* w, Mot* n)
{
    typContexte c;
    // The number also steers the end of the method: while it stays 302, the «ne s’élide pas»
    // sentence is composed. «ç’» before «a» returns in silence, «c’» before «a» switches to 305
    // and asks for the cedilla, and either spelling before another word ends at 302 with mark B
    // cleared.
    uint16_t numero = 302;
    if (EstFormeCEdille(w)) {
        if (MotEstLexie110Ou104ConjugueEnA(n)) return;
        w->FixeMarqueB(false);
    } else if (MotEstLexie110Ou104ConjugueEnA(n)) {
        w->FixeMarqueB(true);
        c.AjouteMot(w, 130);
        c.AjouteTexte(" prend la cédille devant «a»."_mr);
        numero = 305;
    } else {
        w->FixeMarqueB(false);
    }
    if (numero == 302) {
        c.AjouteMot(w, 130);
        c.AjouteTexte(" ne s’élide pas devant "_mr);
        c.AjouteMot(n, 129);
        c.AjouteTexte(".");
    }
    Signale(w, 25, numero, c, 560);
}

namespace {

// A closing quotation mark of the shape of the opening one.
bool FermeLaCitation(SArbre* n, SArbre* ouvrant)
{
    const Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
    return m != nullptr && m->DonneCategorie() == 176 && !m->EstSigneOuvrant() &&
           outils_noeud::GuillemetsDeMemeForme(n, ouvrant);
}

// The group the preposition introduces holds a whole quotation that opens
// right after the preposition, from its opening mark to the twin closing
// one: a quoted group (a title, a label), whatever category the cover gave
// it.
bool IntroduitUneCitation(SArbre* preposition, SArbre* groupe)
{
    if (preposition == nullptr || groupe == nullptr) return false;
    SArbre* ouvrant = groupe->DonneFilsGaucheDeFonction(159);
    return ouvrant != nullptr && ouvrant->DonneNoyau() != nullptr && ouvrant->DonneCategorie() == 176 &&
           ouvrant->DonneDebut() == preposition->DonneFin() &&
           groupe->DernierNoeudSatisfaitAvec(&FermeLaCitation, ouvrant);
}

}  // namespace

// Judges the context only: the callers test the beginning of n beforehand, with AdmetElision or
// InterditElision. Without a link, the function counts as 0 and there is no governor.
bool ElisionPermise(const typCadreNoeud* lien, SArbre* noeud, Mot* w, Mot* n)
{
    if (noeud != nullptr && noeud->DonneCategorie() == 276) return false;
    const uint16_t cw = w->DonneCategorie();
    const uint16_t l = Fonction(lien);
    SArbre* g = Gouverneur(lien);
    // A word of category 148 or 108 placed after a finite governor of mode value 8 is refused
    // here, unless the last right child of that governor is headed by a pronoun of category 146 or
    // 150.
    if (g != nullptr && noeud != nullptr && (cw == 148 || cw == 108)) {
        const Mot* tg = g->DonneNoyau();
        if (tg != nullptr && tg->EstVerbeFini() && g->DonneModes() == 8 && SArbre::Precede(g, noeud) &&
            !AFilsDroitFinalPronom146Ou150(g))
            return false;
    }
    // State bit 4 narrows the elision to a following word of category 146 or 150; without the bit
    // it is allowed. Category 109 below differs: there, a missing bit means refusal.
    const auto apresPronom = [&] {
        if (w->AEtatBit4()) return n != nullptr && (n->DonneCategorie() == 146 || n->DonneCategorie() == 150);
        return true;
    };
    switch (cw) {
        case 4:
        case 6:
            if (l == 61) return false;
            // No null test on lien is needed: a function of 156 proves that there is a link, since
            // Fonction gives 0 without one.
            if (l == 156 && lien->monPrecedent != nullptr && lien->monPrecedent->maFonction == 61) return false;
            return true;
        case 7:
        case 18:
        case 19:
        case 20:
        case 32:
        case 41:
        case 116:
        case 125:
        case 126:
        case 155:
        case 170:
        case 174: return true;
        case 51:
            // Two separate routes: trait 1228 depends on the link, trait 19 on a masculine
            // singular form under any link.
            return (l == 138 && w->ATrait(1228)) || (w->ATrait(19) && w->DonneGenre() == 1 && w->DonneNombre() == 1);
        case 53: {
            if (w->DonneNombre() != 1) return false;
            // Trait 1228 normally allows the elision, but trait 1066 takes that away before lexeme
            // unNombre, and also before a masculine region name when w is masculine singular with
            // mark A. Words stopped here still have the test on traits 18 and 19 below.
            if (w->ATrait(1228) && !(w->ATrait(1066) && n != nullptr && n->EstLexie(lexie::unNombre))) {
                if (!(w->ATrait(1066) && w->DonneGenre() == 1 && w->EstMarqueA() && MotEstNomDeRegionMasculin(n)))
                    return l != 121;
            }
            // Each trait goes with one gender, 18 with feminine and 19 with masculine. As above,
            // function 121 still refuses the elision.
            if ((w->ATrait(18) && w->DonneGenre() == 2) || (w->ATrait(19) && w->DonneGenre() == 1)) return l != 121;
            return false;
        }
        case 109: return w->AEtatBit4() && n != nullptr && (n->DonneCategorie() == 146 || n->DonneCategorie() == 150);
        case 113:
        case 122:
            // A full «tu» is therefore not asked to elide. The written «t’» gets its own remark in
            // VerifieElisionEtEuphonie before this method is called.
            if (w->EstLexie(lexie::tu)) return false;
            return !w->AEtatBit4();
        case 119: return l == 270 && noeud != nullptr && noeud->SansFilsGauche(false);
        case 148:
            if (w->DonneNombre() == 2) return false;
            return apresPronom();
        case 108: return apresPronom();
        case 171: return n != nullptr && (MotEstLexie200Masculin(n) || n->CommenceParIl());
        default:
            // Categories not listed may elide unless a right child of function 160 follows
            // immediately; with no node, that obstacle cannot be established.
            if (noeud == nullptr) return true;
            return !AFils160ImmediatementApres(noeud);
    }
}

// Explains why a written elided or euphonic form cannot stand before n. Causes that lie elsewhere,
// in the governor, in a correction made to n or in «jusques», are tried first and end the call;
// only then does the general wording blame n or w.
void VerifieFormeElideeInterdite(const typCadreNoeud* lien, SArbre* noeud, Mot* w, Mot* n, bool flagNe, uint16_t sorte)
{
    // Besides serving the first test, the governor can justify the form: when w has trait 19, n is
    // of category 157 and the link is 138, a governor whose head admits elision is enough for the
    // call to end in silence.
    SArbre* g = Gouverneur(lien);
    // 1.
    if (w->ATrait(19) && n->DonneCategorie() == 157 && Fonction(lien) == 138 && g != nullptr &&
        g->DonneNoyau() != nullptr && g->DonneNoyau()->AdmetElision())
        return;
    // 2. The vowel the elision stood before is gone with the correction on N.
    if (DebuteParVoyelleTapee(n) && !n->CommenceParVoyelle(nullptr)) {
        SignaleFormeInutileApresCorrection(w, n, sorte);
        return;
    }
    // 3.
    const bool je = w->EstLexie(lexie::je);
    const bool h = n->CommencePar('h');
    if (!je || h) {
        if (noeud != nullptr && noeud->DonneNoyau() != nullptr && noeud->DonneNoyau()->EstLexie(lexie::jusques)) {
            // Here the correction replaces the head by another lexeme instead of clearing mark B,
            // and the report goes on the node, not on w. The case must therefore return before the
            // general treatment.
            RemplaceNoyauParLexie(noeud, lexie::jusque, 4);
            typContexte c;
            c.AjouteTexte(
                "\vGJusques\vg est une forme spéciale de \vGjusque\vg que l’on n’utilise que devant une voyelle."_mr);
            noeud->SignaleDetection(sorte, kGravite, 298, &c, 574, kDrapeaux, 0);
            return;
        }
    }
    w->FixeMarqueB(false);
    if (je && !h) {
        if (lien == nullptr) return;
        // The usage filter takes typLien values, so the frame is copied into locals. The parent
        // holds only the governor and has no predecessor of its own; it must outlive l, which
        // points to it.
        const typLien parent{nullptr, Gouverneur(lien), 0, 0};
        const typLien l{lien->monPrecedent != nullptr ? &parent : nullptr, lien->monNoeud, lien->maFonction,
                        lien->mesDrapeaux};
        // Mark B is already cleared at this point, so a refusal by the filter, or kind 30 just
        // below, drops the message without restoring the mark.
        if (!RemarqueDUsageEstASignaler(164, &l)) return;
    }
    // 4.
    if (sorte == 30) return;
    const Libelle e = LibelleDeSorte(sorte);
    // 5.
    typContexte c;
    // These three start from the label of the kind, and only the case of «je» replaces them: type
    // 34, category 562, and number 166 instead of 165 when a «ne» is proposed.
    uint16_t type = sorte;
    uint16_t numero = e.numero;
    int32_t categorie = e.categorie;
    // The order chooses the reason given: an aspirated «h» prevails even for «je», then «je»
    // itself, then an n that begins with a vowel yet forbids elision, and at the end the rule for
    // w.
    if (h) {
        c.AjouteTexte("Le «h» aspiré (et non muet) de "_mr);
        c.AjouteMot(n, 129);
        c.AjouteTexte(" interdit ");
        c.AjouteTexte(e.texte);
        c.AjouteTexte(".");
    } else if (je) {
        c.AjouteTexte("Le \vGje\vg élidé est familier ici puisque "_mr);
        c.AjouteMot(n, 129);
        c.AjouteTexte(" ne commence pas par une voyelle.");
        if (flagNe)
            c.AjouteTexte(
                " Note.- Si la correction proposée sur le mot suivant (ajout de «ne») est appliquée, le pronom \vGje\vg doit être écrit au long."_mr);
        type = 34;
        numero = flagNe ? 166 : 165;
        categorie = 562;
    } else if (n->CommenceParVoyelle(nullptr)) {
        c.AjouteMot(n, 129);
        c.AjouteTexte(" interdit ");
        c.AjouteTexte(e.texte);
        c.AjouteTexte(", bien qu’il commence par une voyelle."_mr);
    } else if (w->DonneCategorie() == 171) {
        c.AjouteMot(w, 129);
        c.AjouteTexte(" ne s’élide que devant \vGil\vg ou \vGils\vg."_mr);
    } else {
        c.AjouteMot(w, 129);
        c.AjouteTexte(" ne");
        c.AjouteTexte(e.verbe);
        c.AjouteTexte("que devant une voyelle ou un «h» muet."_mr);
    }
    Signale(w, type, numero, c, categorie);
}

// Called when w is written in full. The word r may be a quotation mark, while n is the word whose
// beginning matters; a closing mark in r ends the check. Each category of w then has its own
// conditions for setting mark B, and several cases return without setting it.
void VerifieElisionManquante(const typCadreNoeud* lien, SArbre* noeud, Mot* w, Mot* r, Mot* n, uint16_t sorte)
{
    // A word in capitals (an acronym, «à la UNIX») may be spelt out or read
    // as a name: no elision is asked before it.
    if (!n->AdmetElision() || n->DonneCasse() == 2 || MotGuillemetFermant(r) || !ElisionPermise(lien, noeud, w, n))
        return;
    const uint16_t cw = w->DonneCategorie();
    typContexte c;
    // 1. A quoted group the preposition introduces keeps it whole, as the
    // remark itself says («le contenu de « Autres destinations … »»).
    if (cw == 6 && MotGuillemetOuvrant(r)) {
        if (IntroduitUneCitation(noeud, Gouverneur(lien))) return;
        c.AjouteTexte(
            "L’absence d’élision est correcte si les guillemets, à droite, introduisent  ici un sens rapporté ou un autonyme. Dans les autres contextes, "_mr);
        c.AjouteMot(w, 129);
        c.AjouteTexte(" devrait s’élider (\vGd’\vg) devant "_mr);
        c.AjouteMot(n, 129);
        c.AjouteTexte(".");
        // Mark B is left as it is, and the severity is 0: the sentence makes the elision depend on
        // what the quotation marks mean, so no elided form is prepared.
        w->SignaleDetectionListe1(12, 0, 299, &c, kCategorieElision, kDrapeaux, 0);
        return;
    }
    // 2.
    if (cw == 122) {
        // The two tests lead to different spellings: before «est» the message asks for elision
        // without a cedilla, before «ont» for elision with one. An n that passes neither calls for
        // no elision.
        const bool e = MotEstPronomOuEtreEnE(n);
        if (!e && !MotEstLexie110ConjuguePluriel4(n)) return;
        w->FixeMarqueB(true);
        c.AjouteMot(w, 131);
        c.AjouteTexte(" s’élide devant "_mr);
        c.AjouteMot(n, 129);
        c.AjouteTexte(e ? ", mais sans cédille puisque "_mr : ", et avec cédille puisque "_mr);
        c.AjouteMot(n, 129);
        c.AjouteTexte(e ? " commence par «e»."_mr : " commence par «a» ou «o»."_mr);
        Signale(w, 25, 299, c, 561);
        return;
    }
    // 3.
    if (cw == 119) {
        SArbre* g = Gouverneur(lien);
        bool etre = n->EstVerbeFini() && n->EstLexie(lexie::etre);
        // A form of «avoir» in «e» counts as «être» when it serves that verb: in «eut été», the
        // governor's head is «être». Failing that, the governor's child with the auxiliary
        // function, on the right or else on the left, may supply the lexeme.
        if (!etre && n->EstVerbeFini() && n->EstLexie(lexie::avoir) && n->CommenceParE() && g != nullptr) {
            const Mot* tg = g->DonneNoyau();
            SArbre* f48 = g->DonneFilsDroitDeFonction(fonction::auxiliaireDuParticipe);
            if (f48 == nullptr) f48 = g->DonneFilsGaucheDeFonction(fonction::auxiliaireDuParticipe);
            etre = (tg != nullptr && tg->EstLexie(lexie::etre)) ||
                   (f48 != nullptr && f48->DonneNoyau() != nullptr && f48->DonneNoyau()->EstLexie(lexie::etre));
        }
        const bool sujet = n->EstVerbeFini() && (n->EstLexie(lexie::etre) || n->EstLexie(lexie::avoir));
        // Only a third person singular goes further. The remark below speaks of a preference, and
        // mark B is not set for it.
        if (!sujet || !etre || (n->DonnePersonnes() & 4) == 0 || n->DonneNombre() != 1) return;
        c.AjouteTexte("L’élision en «c’» est préférable à l’écrit."_mr);
        if (n->EstLexie(lexie::etre))
            w->SignaleDetectionListe1(14, 1, 258, &c, 658, kDrapeaux, 0);
        else
            Signale(w, 34, 165, c, 560);
        return;
    }
    // 4. The report is made only where the correction writes the elided
    // form: with a setting that leaves this word in full before N, nothing.
    if (MotEstLexie787_291_314OuTrait1062(w)) {
        // Value 0 elides before any n that got this far, value 1 only before the listed words, and
        // other values leave mark B clear. The entry point found the mark clear, so testing it
        // again just below shows whether a correction was prepared: with value 1, «lorsque» before
        // «avec» ends in silence.
        const uint8_t choix = DonneReglagesPredicats().elision.choixElisionLorsque;
        if (choix == 0 || (choix == 1 && EstMotPermettantElisionChoisie(n))) w->FixeMarqueB(true);
        if (!w->EstMarqueB()) return;
        c.AjouteMot(w, 131);
        c.AjouteTexte(" s’élide devant "_mr);
        c.AjouteMot(n, 129);
        c.AjouteTexte(".");
        Signale(w, sorte, 300, c, 563);
        return;
    }
    // 5.
    w->FixeMarqueB(true);
    // The indicator is put on the word linked to n, not on n or w, and only when n itself comes
    // right after w, with no quotation mark taking the place of r.
    if (n == r && n->AIndicateurs(0x800000) && n->DonneMotLie() != nullptr)
        n->DonneMotLie()->MetsIndicateurs(256, true);
    const bool h = n->CommencePar('h');
    if (cw == 171) {
        c.AjouteTexte("\vGSi\vg s’élide toujours devant \vGil\vg."_mr);
        Signale(w, 25, 299, c, kCategorieElision);
        return;
    }
    // For a coordination, mark B stays set but no message goes with it.
    if (noeud != nullptr && noeud->EstCoordination()) return;
    if (sorte == 25) {
        c.AjouteMot(w, 131);
        c.AjouteTexte(" s’élide devant "_mr);
        c.AjouteTexte(h ? "le «h» muet"_mr : "la voyelle initiale");
        c.AjouteTexte(" de ");
        c.AjouteMot(n, 129);
        c.AjouteTexte(".");
        Signale(w, 25, 299, c, kCategorieElision);
        return;
    }
    c.AjouteTexte("Pour des raisons d’harmonie sonore, "_mr);
    // The word is quoted twice under different codes, 131 before «devient» and 129 after it;
    // exchanging them would turn the sentence round.
    c.AjouteMot(w, 131);
    c.AjouteTexte(" devient ");
    c.AjouteMot(w, 129);
    c.AjouteTexte(" devant ");
    c.AjouteTexte(h ? "le «h» muet"_mr : "la voyelle initiale");
    c.AjouteTexte(" de ");
    c.AjouteMot(n, 129);
    c.AjouteTexte(".");
    Signale(w, sorte, 296, c, sorte == 30 ? 569 : 568);
}

// The order of the tests is the priority of the messages. For a written elided form, an n that
// forbids elision comes first, then the user's setting, the familiar «t’», a proposed «ne», and
// lastly the context.
void VerifieElisionEtEuphonie(const typCadreNoeud* lien, Mot* w, Mot* r, Mot* n)
{
    if (w == nullptr || n == nullptr) return;
    SArbre* noeud = lien != nullptr ? lien->monNoeud : nullptr;
    // 1.
    if (Gouverneur(lien) == nullptr || w->DonneCategorie() == 150 || w->EstLexie(lexie::ySujet)) return;
    // From here on the link exists, since Gouverneur gives null without one. The node may still be
    // null, and the methods called below test it.
    const uint16_t sorte = SorteElision(w);
    // A «ne» proposed on the next word (indicator 7); «ne» itself is the
    // word the proposal is about.
    const bool flagNe = n->AIndicateurs(128) && !w->EstLexie(lexie::ne);
    // 3. The full form is written.
    if (!w->EstMarqueB() && !w->EstLexie(lexie::jusques)) {
        // With a «ne» about to be inserted, w would stand before that word and no longer before n,
        // so no elision is asked for. Lexeme jusques skips this half even without mark B, being a
        // special form in itself.
        if (!flagNe) VerifieElisionManquante(lien, noeud, w, r, n, sorte);
        return;
    }
    // 2. The elided or euphonic form is written.
    typContexte c;
    if (n->InterditElision()) {
        VerifieFormeElideeInterdite(lien, noeud, w, n, flagNe, sorte);
        return;
    }
    if (MotEstLexie787_291_314OuTrait1062(w)) {
        // Only value 1 can object to the written elision, and only outside its list: «lorsqu’avec»
        // is reported and put back in full, while «lorsqu’il» is accepted.
        if (DonneReglagesPredicats().elision.choixElisionLorsque != 1 || EstMotPermettantElisionChoisie(n)) return;
        w->FixeMarqueB(false);
        c.AjouteTexte("Vos réglages demandent l’élision de "_mr);
        c.AjouteMot(w, 129);
        c.AjouteTexte(" seulement devant «un(e)», «il(s)», «elle(s)», «on», «en» et «ainsi»."_mr);
        Signale(w, sorte, 300, c, 563);
        return;
    }
    if (w->EstLexie(lexie::tu)) {
        c.AjouteTexte("L’emploi de \vGt’\vg au lieu de \vGtu\vg relève de la langue orale familière."_mr);
        if (flagNe)
            c.AjouteTexte(
                " Note.- Si la correction proposée sur le mot suivant (ajout de «ne») est appliquée, le pronom \vGtu\vg doit être écrit au long."_mr);
        // Mark B is not touched, so the remark on familiar usage does not itself turn «t’» back
        // into «tu».
        w->SignaleDetectionListe1(34, kGravite, 165, &c, 566, kDrapeaux, 0);
        return;
    }
    // This must come before ElisionPermise, which judges the present neighbour and would accept a
    // form that the inserted «ne» makes unnecessary.
    if (flagNe) {
        SignaleFormeInutileApresCorrection(w, n, sorte);
        return;
    }
    // An allowed context settles the matter except for categories 119 and 122, where the spelling
    // of the elided form also depends on how n begins.
    if (ElisionPermise(lien, noeud, w, n)) {
        if (w->DonneCategorie() == 119) {
            VerifieElisionPronom119(w, n);
        } else if (w->DonneCategorie() == 122) {
            // «c’» before «est» and «ç’» before «ont» are left alone. «ç’» before «est» must lose
            // its cedilla (304), «c’» before «ont» must take one (305), and before a word that
            // passes neither test both spellings go back to the full form (302).
            if (EstFormeCEdille(w)) {
                if (MotEstPronomOuEtreEnE(n)) {
                    w->FixeMarqueB(true);
                    c.AjouteTexte("\vGCe\vg, élidé, ne prend jamais de cédille devant «e»."_mr);
                    Signale(w, 25, 304, c, 561);
                } else if (!MotEstLexie110ConjuguePluriel4(n)) {
                    w->FixeMarqueB(false);
                    c.AjouteTexte("\vGce\vg ne s’élide pas devant "_mr);
                    c.AjouteMot(n, 129);
                    c.AjouteTexte(".");
                    Signale(w, 25, 302, c, 561);
                }
            } else if (MotEstLexie110ConjuguePluriel4(n)) {
                w->FixeMarqueB(true);
                c.AjouteMot(w, 130);
                c.AjouteTexte(", élidé, prend une cédille devant les voyelles «a» ou «o»."_mr);
                Signale(w, 25, 305, c, 561);
            } else if (!MotEstPronomOuEtreEnE(n)) {
                w->FixeMarqueB(false);
                c.AjouteMot(w, 130);
                c.AjouteTexte(" ne s’élide pas devant "_mr);
                c.AjouteMot(n, 129);
                c.AjouteTexte(".");
                Signale(w, 25, 302, c, 561);
            }
        }
        return;
    }
    // The form is not allowed here. When the written word also reads as
    // another elidable word («s’» as «se» and as «si», «c’» as «ce» and as
    // «ça»), the elision belongs to that reading: nothing is said.
    const auto autreElidable = [](Mot* m, void* a) {
        // The other reading must differ in category as well as in identity, so a second reading of
        // the same category does not excuse the form.
        const Mot* w0 = static_cast<const Mot*>(a);
        return m != w0 && m->DonneCategorie() != w0->DonneCategorie() && m->ATrait(1228);
    };
    if (w->ChercheLectureSatisfaisant(autreElidable, w) != nullptr) return;
    // Cleared before the cases are told apart, so the full form is also restored where no message
    // follows, as for category 53 or after the gender tests below.
    w->FixeMarqueB(false);
    if (sorte == 25) {
        int32_t categorie = kCategorieElision;
        switch (w->DonneCategorie()) {
            case 53: return;
            case 10:
            case 171:
                c.AjouteMot(w, 140);
                c.AjouteTexte(" ne s’élide que devant \vGil\vg ou \vGils\vg."_mr);
                break;
            case 119:
                // This sentence mirrors the condition in ElisionPermise for category 119, namely
                // function 270 and no left child; a change to one calls for the other.
                c.AjouteMot(w, 140);
                c.AjouteTexte(" ne s’élide que quand il est sujet et qu’il n’est pas déterminé par «tout»."_mr);
                categorie = 560;
                break;
            case 122:
                c.AjouteMot(w, 140);
                c.AjouteTexte(" ne s’élide que s’il est sujet et qu’il n’est pas suivi d’une proposition relative."_mr);
                categorie = 561;
                break;
            default:
                c.AjouteMot(w, 140);
                c.AjouteTexte(" ne s’élide jamais dans ce contexte."_mr);
                break;
        }
        Signale(w, 25, 302, c, categorie);
        return;
    }
    if (sorte == 32) {
        // Category 51 has its own wording because ElisionPermise can accept its euphonic form, so
        // «jamais requise» would say too much.
        if (w->DonneCategorie() == 51) {
            SignaleFormeEuphoniqueAdjectif(w);
            return;
        }
        // Kind 32 stays silent when the gender includes feminine, the other kinds when it includes
        // masculine. Gender 3 includes both and so gives no message on either side.
        if ((w->DonneGenre() & 2) != 0) return;
    } else if ((w->DonneGenre() & 1) != 0) {
        return;
    }
    c.AjouteTexte("La forme euphonique ");
    c.AjouteMot(w, 206);
    c.AjouteTexte(" n’est jamais requise dans ce contexte."_mr);
    Signale(w, sorte, 297, c, 569);
}
