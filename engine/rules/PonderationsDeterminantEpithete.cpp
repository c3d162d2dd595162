/*
 * Lowers the weight of an analysis, or asks for its rejection, when a noun and its determiner or
 * modifier fit badly. Both public functions first require a head word on each node, then compare
 * gender and number as bit masks and look at the neighbouring words and children. The penalties
 * are cumulative: several tests may fire in one call, and their percentages multiply. Setting
 * `rejette` does not end the call, so later tests can still lower the weight. The small word tests
 * at the top are callbacks handed to the searches over other readings and preceding words.
 */
#include "engine/rules/PonderationsDeterminantEpithete.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxReglages.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/AccordAdjectifEnAttente.h"
#include "engine/rules/OutilsAccordAdjectif.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using outils_accord_adjectif::Pondere;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::CommeCoordination;
using outils_noeud::Contigus;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

bool EstNomMasculin(Mot* mot, void* /*argument*/)
{
    // Gender is a mask, so a noun that may be masculine or feminine (3) passes as well as a purely
    // masculine one (1).
    return mot != nullptr && mot->DonneCategorie() == 45 && (mot->DonneGenre() & 1) != 0;
}

bool EstLexie467A469(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && (mot->EstLexie(467) || mot->EstLexie(lexie::bien) || mot->EstLexie(469));
}

bool EstLexie166(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(lexie::enPreposition);
}

// An adverb reading of trait 374 whose form the lexical stage has not marked
// corrected (the mark the subject rule reads for the same question).
bool EstAdverbe374NonCorrige(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->DonneCategorie() == 35 && !MotATrait1223Ou1224Ou1227OuValeur219Basse(mot) &&
           mot->ATrait(374) && !mot->AMarqueForme1();
}

// A child before the head (left child) that passes the test with D.
bool UnFilsGaucheSatisfait(SArbre* g, SArbre* d, bool (*test)(SArbre*, SArbre*))
{
    SArbre* porteur = g->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    const uint16_t debutNoyau = g->DonneDebutNoyau();
    for (int i = 0, n = porteur->DonneNbFils(); i < n; ++i) {
        // A span's end is exclusive: with the head starting at 3, a child covering 1 to 3 is on
        // the left, while one ending at 4 is not.
        SArbre* fils = f[i].monFils;
        if (fils != nullptr && fils->DonneFin() <= debutNoyau && test(fils, d)) return true;
    }
    return false;
}

// The first child after the head (right child), the nearest to it; null
// without one.
SArbre* PremierFilsDroit(SArbre* n)
{
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    const uint16_t finNoyau = n->DonneFinNoyau();
    SArbre* premier = nullptr;
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        SArbre* fils = f[i].monFils;
        // Entries are not assumed to be in text order, so the smallest start wins. With the head
        // ending at 4 and children starting at 6 then 4, the second is returned.
        if (fils == nullptr || fils->DonneDebut() < finNoyau) continue;
        if (premier == nullptr || fils->DonneDebut() < premier->DonneDebut()) premier = fils;
    }
    return premier;
}

}  // namespace

void PondereGenreDeterminant(SArbre* g, SArbre* d, const typCadreNoeud* cadre)
{
    if (!AvecNoyau(g) || !AvecNoyau(d)) return;
    const uint16_t genreD = d->DonneGenre();
    // One shared bit is enough: 3 against 2 gives 2 and leaves the weight alone. A mask of 0
    // shares nothing and goes on to the tests below.
    if ((genreD & g->DonneGenre()) != 0) return;
    Mot* md = d->DonneNoyau();
    if (md->ATrait(1068) && genreD == 2) return;
    if (md->EstLexie(305) || md->EstLexie(306) || md->EstLexie(1113) || md->ATrait(1073)) return;
    if (md->AEtatBit2() && !md->ATrait(1072)) return;
    Mot* mg = g->DonneNoyau();
    // This penalty does not return, so the next test can halve the weight again, leaving about a
    // quarter. It cannot combine with the final 75, which needs the opposite answer from
    // PermetReglesNiveau1Strict.
    if (md->ATrait(1072) && d->DonneNombre() == 1 && (genreD & 1) != 0 && md->AEtatBit2() && mg->ANiveau1A5() &&
        g->DonneGenre() == 2 && !mg->PermetElision() && g->AAutreLectureMemeEtendue(&EstNomMasculin, nullptr) &&
        !PermetReglesNiveau1Strict())
        Pondere(cadre, 50);
    if (!NoyauATrait2028Ou2029SelonReglages(g) && UnFilsGaucheSatisfait(g, d, &EstAdjectifMemeGenre)) {
        Pondere(cadre, 50);
        return;
    }
    if (PermetReglesNiveau1Strict()) Pondere(cadre, 75);
}

void PondereLienEpithete(const typCadreNoeud* cadre, SArbre* g, SArbre* d, bool passe, bool& rejette)
{
    if (!AvecNoyau(g) || !AvecNoyau(d)) return;
    Mot* md = d->DonneNoyau();
    // 1. «demi»-like words after «à», «au», «aux».
    if (!passe && md->EstLexie(lexie::sur) && !md->ANiveau1A4() && cadre != nullptr && AvecNoyau(cadre->monNoeud)) {
        SArbre* m = cadre->monNoeud;
        // These are equalities, not bit tests: a word of gender 3 or number 3 does not count as
        // masculine singular.
        const bool mMasculinSingulier = m->DonneGenre() == 1 && m->DonneNombre() == 1;
        const bool gMasculinSingulier = g->DonneGenre() == 1 && g->DonneNombre() == 1;
        if (mMasculinSingulier && !gMasculinSingulier && m->ChercheMotPrecedent(&EstLexie467A469, nullptr) != nullptr &&
            FilsDroit(m, 82) == nullptr && FilsDroit(m, 84) == nullptr)
            Pondere(cadre, g->DonneGenre() == 2 ? 0 : 70);
    }
    // 2. A plural modifier of the last conjunct of a singular coordination;
    // a coordination that presents no conjunct is not taken for its last.
    if (Coordonnant* k = CommeCoordination(g); k != nullptr && k->EstDernierElement() && !ABit282EnAttente(md) &&
                                               d->DonneNombre() == 2 && g->DonneNombre() == 1) {
        // The same misfit costs weight when the pass flag is set and rejects the analysis when it
        // is clear.
        if (passe)
            Pondere(cadre, 70);
        else
            rejette = true;
    }
    // 3.
    if (md->EstLexie(lexie::surAdjectif) || (md->EstLexie(lexie::sur) && md->ANiveau1A4())) {
        // Without a preceding frame the marks are 0, so the test below still applies. Only a set
        // pass flag together with bit 0x02 or 0x20 prevents the rejection: marks of 0x20 block it
        // with `passe`, but not without.
        const uint16_t marques =
            cadre != nullptr && cadre->monPrecedent != nullptr ? cadre->monPrecedent->mesDrapeaux : 0;
        if ((!passe || (marques & (0x02 | 0x20)) == 0) &&
            d->ChercheMotSuivant(&Rappel<MotEstDeterminantNomPropreNombreOuPronom>, nullptr) != nullptr)
            rejette = true;
    }
    // 4.
    if (EstLexie184AvecParticipeDiscordant(g, FilsGauche(g, 227))) Pondere(cadre, 50);
    // 5. Nothing more for a pair that fits.
    const bool genresCommuns = (g->DonneGenre() & d->DonneGenre()) != 0;
    // Steps 1 to 4 have already run for every pair; the rest concern only pairs that differ in
    // gender, number or both.
    const bool nombresCommuns = (g->DonneNombre() & d->DonneNombre()) != 0;
    if (genresCommuns && nombresCommuns) return;
    // 6.
    if (EstLexie(g, lexie::fois) && (!NoyauEstLexie150_452_981_996_1092(d) || (d->DonneGenre() & 2) == 0)) {
        SArbre* det = FilsGauche(g, fonction::determinant);
        if (AvecNoyau(det) && (NoyauEstLexie307Ou961OuCategorieDeClasse583(det) || ATrait(det, 1064))) {
            // At most one of the two features can be common here, since a pair sharing both has
            // returned. A weight of exactly 64 fails the test and the analysis is dropped.
            if (passe && (genresCommuns || nombresCommuns) && g->DonnePoids() > 64)
                Pondere(cadre, 75);
            else
                Pondere(cadre, 0);
        }
    }
    // 7.
    if (ATrait(g, 191) && FilsGauche(g, fonction::determinant) == nullptr && (g->DonneNombre() & 1) != 0) {
        // The child must touch the noun; a word between them cancels the penalty.
        SArbre* c224 = FilsGauche(g, 224);
        if (c224 != nullptr && c224->EstImmediatementAvant(g)) Pondere(cadre, 85);
    }
    // 8.
    if (!genresCommuns && d->AAutreLectureMemeEtendue(&Rappel<MotEstNomATrait218>, nullptr)) {
        // Either route is enough: the introducer of the noun directly touching the modifier, or
        // the word found before the modifier. A pair differing only in number never gets here.
        SArbre* intro = g->DonneIntroducteur();
        if ((EstLexie(intro, lexie::enPreposition) && Contigus(intro, d)) ||
            d->ChercheMotPrecedent(&EstLexie166, nullptr) != nullptr)
            rejette = true;
    }
    // 9.
    if (FilsGauche(g, fonction::determinant) == nullptr && g->AAutreLecture(&EstAdverbe374NonCorrige, nullptr))
        Pondere(cadre, 50);
    // 10.
    if (!passe && md->DonneCategorie() == 112) rejette = true;
    // 11.
    if (!md->AAutreLectureLexie(763)) return;
    // 12.
    if (SArbre* droit = PremierFilsDroit(d); droit != nullptr) {
        // The test bears on the first node of the nearest right child, not on that child's own
        // head.
        SArbre* premier = droit->DonnePremierNoeud();
        if (premier != nullptr && premier->DonneCategorie() == 420) Pondere(cadre, 50);
    }
    // 13.
    SArbre* c87 = FilsDroit(g, 87);
    // The child must start exactly where the modifier's head ends. Steps 12 and 13 are
    // independent, so both may halve the weight.
    if (c87 != nullptr && c87->DonneCategorie() == 420 && c87->DonneDebut() == d->DonneFinNoyau()) Pondere(cadre, 50);
}
