/*
 * Answers small questions about a parse node, its head word or a bare code, in a form that
 * searches can take as function pointers. Queries that need the head word fetch it through Noyau,
 * so one null test covers both a missing node and a node without a word. The tests on codes work
 * on integers alone and read no node. InfinitifSousFonction187 is the one that climbs, following
 * the parent links of a walk that is still on the stack.
 */
#include "engine/parse/RequetesNoeud.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/RecherchesMotsEnLigne.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

namespace {

const Mot* Noyau(SArbre* n)
{
    return n != nullptr ? n->DonneNoyau() : nullptr;
}

// The unused second parameter gives the test the callback shape that AAutreLectureMemeEtendue
// expects, which is why its caller passes nullptr as the argument.
bool MotEstNomPropreClasseRappel(Mot* m, void*)
{
    return MotEstNomPropreClasse(m);
}

}  // namespace

bool EstEnDebutOuPrecedeDeFrontiere(SArbre* noeud, bool large)
{
    if (noeud == nullptr) return false;
    // SArbre::EstEnDebutDePhrase written out, its first node kept for the
    // boundary search: DonnePremierNoeud walks the left children and writes
    // nothing, and the sentence-start test of the first word writes only
    // the words' kept answers, never a node, so the first node is the same
    // for both searches; they read the same readings in the same order.
    if (noeud->DonneDebut() == 0) return true;
    // The word that opens the span is wanted, not the node's own head: when the head has a left
    // child, a boundary ends where the leftmost descendant starts.
    SArbre* premier = noeud->DonnePremierNoeud();
    const Mot* mot = Noyau(premier);
    if (mot == nullptr) return false;
    if (MotSuitDebutOuMarque(mot)) return true;
    // The boundary test is called in the analyser's walk: the same reading
    // found and the same readings read as the callback search.
    return (large ? ChercheLecturePrecedenteEnLigne<&MotEstFrontiereLarge>(mot, false)
                  : ChercheLecturePrecedenteEnLigne<&MotEstFrontiereStricte>(mot, false)) != nullptr;
}

bool EstVerbalInfinitif(SArbre* noeud)
{
    // DonneModes returns a mask, so equality demands the infinitive bit alone: 16 passes, while 24
    // (imperative 8 with infinitive 16) fails.
    return noeud != nullptr && Noyau(noeud) != nullptr && noeud->EstVerbe() && noeud->DonneModes() == 16;
}

bool EstCategorieArbre206EtLexie185(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneCategorie() == 206 && Noyau(noeud) != nullptr &&
           Noyau(noeud)->EstLexie(lexie::etre);
}

bool NoyauEstLexie110Ou185(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && (m->EstLexie(lexie::avoir) || m->EstLexie(lexie::etre));
}

bool NoyauEstLexie506Ou356(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && (m->EstLexie(lexie::cent) || m->EstLexie(lexie::vingt));
}

bool EstParticipeFemininOuPluriel(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    if (m == nullptr || m->DonneCategorie() != 205 || noeud->EstFormeComposee()) return false;
    // Mot::EstParticipeAccordable: a participle that agrees (its gender or
    // number may vary).
    if (!m->EstGenreVariable() && !m->EstNombreVariable()) return false;
    // Equality and not a bit test: a gender mask of 3, which covers both genders, does not count
    // as feminine.
    return noeud->DonneGenre() == 2 || noeud->DonneNombreMotNoyau() == 2;
}

bool NoyauEstLexie185EtCode8SansCooc256(SArbre* noeud, uint16_t code)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && m->EstLexie(lexie::etre) && code == 8 && !noeud->ADrapeauCoocs(256);
}

bool MotEstVerbeIndicatifOuSubjonctif(const Mot* mot)
{
    // One of the two bits is enough, whatever other moods the form allows: 1, 2 and 9 (1 with 8)
    // pass, 8 alone fails.
    return mot != nullptr && mot->DonneCategorie() == 151 && (mot->DonneModes() & (1 | 2)) != 0;
}

bool NoyauATrait1335SiFeminisationToleree(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && m->ATrait(1335) && DonneReglagesPredicats().tolerances.tolereNonFeminisationDesTitres != 0;
}

uint16_t DonneSemantiqueGenree(SArbre* noeud, uint16_t trait)
{
    const Mot* m = Noyau(noeud);
    if (m == nullptr || !m->ATraitSemantique(trait)) return 0;
    if (trait == 1651 || trait == 1780) return 1389;
    const bool parTitre = trait == 1466 || trait == 1508 || trait == 1509;
    if (!parTitre && trait != 1645) return 0;
    if (parTitre && !noeud->EstGenreVariable()) return 1389;
    const uint16_t g = noeud->DonneGenre();
    // With the tolerance on, a masculine title says nothing about the person, so gender 1 gives
    // 1389 like gender 3. Without it, trait 1645 gives 1387 for gender 1 and 1388 for gender 2.
    if (NoyauATrait1335SiFeminisationToleree(noeud)) return g == 2 ? 1388 : 1389;
    switch (g) {
        case 1: return 1387;
        case 2: return 1388;
        case 3: return 1389;
        default: return 2676;
    }
}

bool AntecedentDiscordant(SArbre* pronom, SArbre* referent)
{
    const Mot* p = Noyau(pronom);
    if (p == nullptr) return false;
    const uint16_t c = p->DonneCategorie();
    if (c != 142 && c != 138 && c != 140) return false;
    if (referent == nullptr || Noyau(referent) == nullptr || referent->EstCoordination()) return false;
    if (p->DonneMotLie() != nullptr) return false;
    // Genders are masks that agree when they share a bit: 1 and 3 share 1, 1 and 2 share nothing.
    // A gender of 0 on either side shares no bit and so counts as a disagreement.
    if ((referent->DonneGenre() & pronom->DonneGenre()) == 0) return true;
    return referent->DonneIntroducteur() != nullptr && (referent->DonneNombre() & pronom->DonneNombre()) == 0;
}

bool AAutreLectureNomPropreClasse(SArbre* noeud)
{
    return noeud != nullptr && Noyau(noeud) != nullptr &&
           noeud->AAutreLectureMemeEtendue(&MotEstNomPropreClasseRappel, nullptr);
}

bool AMarque4000000(SArbre* noeud)
{
    return noeud != nullptr && (noeud->DonneMarques() & 0x4000000) != 0;
}

bool SansMarques18F00000(SArbre* noeud)
{
    // A null node answers false here as well, so false does not prove that one of the bits is set.
    return noeud != nullptr && (noeud->DonneMarques() & 0x18f00000) == 0;
}

bool ATypeCooc4SaufFonction45(SArbre* noeud, uint16_t fonction)
{
    return noeud != nullptr && fonction != 45 && noeud->ADrapeauCoocs(4);
}

bool SontIdentiques(const void* a, const void* b)
{
    return a == b;
}

bool EstCategorieArbre265A269Ou276(int c)
{
    return (c >= 265 && c <= 269) || c == 276;
}

bool EstCategorie69_73Ou76(int c)
{
    return c == 69 || c == 73 || c == 76;
}

bool EstCategorie76(int c)
{
    return c == 76;
}

bool EstCategorieHorsListe10_16_17_152A187(int c)
{
    // The two ranges leave a gap: 176 to 179 answer true, as do 151 and 188 just outside them.
    return !(c == 10 || c == 16 || c == 17 || (c >= 152 && c <= 175) || (c >= 180 && c <= 187));
}

bool EstCode2576Ou2577(int code)
{
    return code == 2576 || code == 2577;
}

bool EstFonctionDeLaListe51_274(int f)
{
    switch (f) {
        case 51:
        case 114:
        case 121:
        case 123:
        case 126:
        case 131:
        case 135:
        case 142:
        case 159:
        case 160:
        case 222:
        case 239:
        case 247:
        case 274: return true;
        default: return false;
    }
}

uint16_t DonneFonctionRemplacante(uint16_t fonction)
{
    switch (fonction) {
        case 52: return 57;
        case 53: return 58;
        case 55: return 64;
        case 56: return 57;
        default: return 0;
    }
}

bool InfinitifSousFonction187(const MaillonParcours* maillon)
{
    // Up the links while each node is an infinitive.
    for (const MaillonParcours* m = maillon; m != nullptr && m->parent != nullptr; m = m->parent) {
        // The mood is tested before the parent is asked, so the climb ends at the first node that
        // is not an infinitive. The parent itself is tested on the next turn, and the root link,
        // having no parent, gives false.
        if (!EstVerbalInfinitif(m->noeud)) return false;
        SArbre* parent = m->parent->noeud;
        if (parent != nullptr && parent->DonneFilsGaucheDeFonction(187) != nullptr) return true;
    }
    return false;
}
