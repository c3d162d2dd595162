/*
 * Answers, for a node carrying a bit of the second mark word, whether the finished tree may stand.
 * The checks read the frame of that node: its children and head word through monNoeud, its link
 * through maFonction, and its governors through monPrecedent, which is null at the root. An answer
 * of false refuses the tree; a check that merely doubts the reading lowers the root's weight with
 * AbaisseRacine and still answers true.
 */
#include "engine/rules/MarquesSecondMot.h"

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/LienFinal.h"
#include "engine/rules/MarquesPremierMot.h"
#include "engine/rules/PredicatsValidation.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

using outils_noeud::AMarque;
using outils_noeud::EstCategorie;

// Adapts the two lexical tests to the callback that AppliqueAuCadreDepuisRacine takes. The value
// handed in is ignored, so the answer depends on the frame alone: 1 when either test holds,
// otherwise 0.
ValeurArbre ConditionsLexicalesDuCadre(const typCadreNoeud* cadre, ValeurArbre)
{
    return CadreSatisfaitConditionsLexicales(cadre) || CadreSatisfaitConditionsLexicales2(cadre) ? 1 : 0;
}

}  // namespace

bool VerifieMarqueSecondaire0(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // Once a child takes up the direct object, the category of that object alone decides; the
    // pronoun and category tests below are not reached.
    if (n->DonneFilsDeFonction(fonction::repriseObjetDirect) != nullptr)
        return EstCategorie(n->DonneFilsDeFonction(fonction::objetDirect), 148);
    return n->UnFilsSatisfaitCode(EstPronomPersonnel148Ou149Ou108) || n->DonneCategorie() == 489 ||
           n->DonneCategorie() == 493;
}

bool VerifieMarqueSecondaire1(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    return EstCategorie(n, 206) || n->DonneFilsGaucheDeFonction(96) != nullptr;
}

bool VerifieMarqueSecondaire2(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    if (n != nullptr && n->UnFilsSatisfait(NoyauEstPronomPersonnel146)) return true;
    // Without such a pronoun under the node, its governor may hold it, but this counts only when
    // the node is its direct object or is linked by 76, and the governor's head has trait 2672.
    SArbre* p = f->monPrecedent != nullptr ? f->monPrecedent->monNoeud : nullptr;
    if (p == nullptr) return false;
    const Mot* pw = p->DonneNoyau();
    if ((f->maFonction == fonction::objetDirect || f->maFonction == 76) && pw != nullptr && pw->ATrait(2672))
        return p->UnFilsSatisfait(NoyauEstPronomPersonnel146);
    return false;
}

bool VerifieMarqueSecondaire3(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    if (n == nullptr) return false;
    SArbre* c = n->DonneFilsDroitDeFonctionMarque(78);
    return c != nullptr && EstCategorieDeClasse(c->DonneCategorie(), 636);
}

bool VerifieMarqueSecondaire4(const typCadreNoeud* f)
{
    // The mark must come from above: a node that carries bit 17 itself fails at once.
    if (AMarque(f->monNoeud, uint64_t{1} << 17)) return false;
    // Climbs as long as the link just left is transparent, testing the governor at each step. A
    // mark two frames up is thus found only if both links are transparent. The null test must stay
    // ahead of the mark test: it also keeps the loop from stepping to a null frame.
    for (const typCadreNoeud* c = f; LienTransparent(c->monNoeud, c->maFonction); c = c->monPrecedent) {
        if (c->monPrecedent == nullptr) return false;
        if (AMarque(c->monPrecedent->monNoeud, uint64_t{1} << 17)) return true;
    }
    return false;
}

bool VerifieMarqueSecondaire5(const typCadreNoeud* f)
{
    // The mask joins bits 17 and 18 of the mark word.
    return AMarque(f->monNoeud, 0x60000);
}

bool VerifieMarqueSecondaire8(const typCadreNoeud* f)
{
    // A verb whose colon ends the sentence (the text after it, a list or a
    // block, is cut off as another piece) keeps its analysis at the root.
    return f->maFonction == 143 || f->monPrecedent == nullptr;
}

bool VerifieMarqueSecondaire9(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    return n->DonneFilsGaucheDeFonction(69) != nullptr || n->DonneFilsGaucheDeFonction(97) != nullptr;
}

bool VerifieMarqueSecondaire10(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // Only a node whose moods include bit 8 depends on the negation; any other passes whatever
    // NegationVerifiee answers.
    return NegationVerifiee(n, false) || (n->DonneModes() & 8) == 0;
}

bool EstSujetPostposePossible(SArbre* c, SArbre* n, uint16_t fonction)
{
    if (fonction != 129 || c == nullptr || n == nullptr || !c->EstDetache() || c->EstImmediatementAvant(n))
        return false;
    if (EstCategorie(n, 205)) {
        if (n->DonneAuxiliaire() == nullptr || (c->DonneGenre() & n->DonneGenre()) == 0) return false;
    } else if (!EstCategorie(n, 151)) {
        return false;
    }
    // Gender and number are bit masks: 3 against 2 leaves 2 and is accepted, 1 against 2 leaves 0
    // and is refused.
    return (c->DonneNombre() & n->DonneNombre()) != 0;
}

bool VerifieMarqueSecondaire14(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // The left descendants are searched only when no subject is attached. With 60 the factor is
    // ⌊76.8⌋ / 128, so a root weight of 128 falls to 76.
    if (n->DonneFilsDeFonction(fonction::sujet) == nullptr &&
        UnDescendantGaucheSatisfaitSelonFonction(n, EstSujetPostposePossible))
        AbaisseRacine(f, 60);
    return true;
}

bool VerifieMarqueSecondaire15(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    return n != nullptr &&
           (n->UnFilsSatisfait(NoyauEstPronomIndefini133) || n->UnFilsSatisfait(NoyauEstPronomIndefini131));
}

bool VerifieMarqueSecondaire18(const typCadreNoeud* f)
{
    SArbre* c = f->monNoeud->DonneFilsDroitDeFonction(fonction::objetDirect);
    return c != nullptr && EstCategorieDeClasse(c->DonneCategorie(), 633);
}

bool VerifieMarqueSecondaire19(const typCadreNoeud* f)
{
    SArbre* c = f->monNoeud->DonneFilsDroitDeFonction(fonction::partieDeLocution);
    return c != nullptr && c->DonneCategorie() == 170;
}

bool VerifieMarqueSecondaire20(const typCadreNoeud* f)
{
    // Same pronoun test as first-word bit 3, but with pondere set. It is not a pure question: an
    // agreeing pronoun child receives first-word mark 3.
    return VerifieSujetPronomPersonnel(f, true);
}

bool VerifieMarqueSecondaire21(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    SArbre* c = n->DonneFilsDeFonction(57);
    // A child of function 57 settles the matter only if its lexical conditions hold; if they fail,
    // a time complement or a child of function 59 can still save the tree.
    if (c != nullptr && AppliqueAuCadreDepuisRacine(c, f, ConditionsLexicalesDuCadre, 0) != 0) return true;
    return n->DonneFilsDeFonction(fonction::complementDeTemps) != nullptr || n->DonneFilsDeFonction(59) != nullptr;
}

bool VerifieMarqueSecondaire22(const typCadreNoeud* f)
{
    return FonctionEstParmi248_206_85_87(f->monNoeud, 0);
}

bool VerifieMarqueSecondaire23(const typCadreNoeud* f)
{
    return f->maFonction == 54;
}

bool VerifieMarqueSecondaire24(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // A node that is no verb gets two null children here and so joins the case of a missing
    // subject or attribute.
    SArbre* s = n->EstVerbe() ? n->DonneFilsGaucheDeFonction(fonction::sujet) : nullptr;
    SArbre* p = n->EstVerbe() ? n->DonneFilsDroitDeFonction(235) : nullptr;
    if (s == nullptr || p == nullptr) {
        AbaisseRacine(f, 50);
        return true;
    }
    if (EstCategorie(s, 128)) {
        // The antecedent is sought from the pronoun's own frame.
        const typCadreNoeud cadreSujet{f, s, 270, 0};
        // The local frame is chained to f, which lets the search start at the pronoun and go up
        // through the verb. If no antecedent is found, the pronoun's own gender and number are
        // compared.
        SArbre* a = DonneAntecedentDuLien(&cadreSujet);
        if (a != nullptr) s = a;
    }
    const bool genre = (s->DonneGenre() & p->DonneGenre()) != 0;
    const bool nombre = (s->DonneNombre() & p->DonneNombre()) != 0;
    if (genre && nombre) return true;
    if (genre || nombre) AbaisseRacine(f, 70);
    AbaisseRacine(f, 50);
    return true;
}

bool RefuseMarqueSecondaire25(const typCadreNoeud*)
{
    return false;
}

bool VerifieMarqueSecondaire28(const typCadreNoeud* f)
{
    return f->maFonction == fonction::sujet;
}

bool VerifieMarqueSecondaire29(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // The mood is compared as a whole, not as a bit: a verb that could also be read in mood 8 (16
    // | 8 = 24) is refused.
    return n->EstVerbe() && f->maFonction == 0 && n->DonneModes() == 16;
}
