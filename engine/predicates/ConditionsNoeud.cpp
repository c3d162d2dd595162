/*
 * Answers numeric condition codes about a parse node by testing its marks, moods, tense, persons
 * and children, and offers separate tests that climb a chain of links through their parent
 * pointers. Strict and relaxed readings share one switch, where the relaxed flag can only add
 * acceptances and some codes ignore it. Evaluating a code is not always a pure read: 2587 writes a
 * mark on the node, and 2572 and 2577 can signal a context, so adding, dropping or reordering
 * calls can change later results.
 */
#include "engine/predicates/ConditionsNoeud.h"

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsEnPlusieursEtapes.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: Mot::SorteLectureEntre1Et4 is
// Mot::ANiveau1A4, Mot::DonneOctetEtat (SArbre::NoyauOctetEtat of the head
// word) Mot::DonneEcart; the moods SArbre::DonneModes, the tense
// SArbre::DonneTemps, the compound-form flag SArbre::EstFormeComposee.

namespace {

constexpr uint64_t kMarques180 = 0x180;
constexpr uint16_t kModeIndicatif = 1;
constexpr uint16_t kModeSubjonctif = 2;
constexpr uint16_t kModeConditionnel = 4;
constexpr uint16_t kModeImperatif = 8;
constexpr uint16_t kModeInfinitif = 16;
constexpr uint16_t kModeParticipePresent = 32;
constexpr uint16_t kTempsPresent = 1;
constexpr uint16_t kTempsImparfait = 2;
constexpr uint16_t kTempsPasseSimple = 8;

bool NoyauEstParticipePasse(SArbre* noeud)
{
    const Mot* mot = noeud->DonneNoyau();
    return mot != nullptr && mot->EstCategorie(205, false);
}

// Strict: false; relaxed: the head word is a past participle (205).
bool Repli(SArbre* noeud, bool relache)
{
    return relache && NoyauEstParticipePasse(noeud);
}

// One of the marks 0x180 on the node or on a node of the chain above its
// link.
bool Marques180DansLaChaine(SArbre* noeud, const MaillonParcours* maillon)
{
    // The node is tested by itself because the walk starts at the parent link, the given link
    // being the node's own. With a null link only the node's own marks count.
    if ((noeud->DonneMarques() & kMarques180) != 0) return true;
    return maillon != nullptr && MaillonsOntMarques(maillon->parent, kMarques180);
}

bool HorsSorte1A4(Mot* mot, void* /*argument*/)
{
    return !mot->ANiveau1A4();
}

}  // namespace

bool SatisfaitConditionNoeud(SArbre* noeud, const MaillonParcours* maillon, uint16_t code, bool relache)
{
    if (noeud == nullptr) return false;
    const uint64_t marques = noeud->DonneMarques();
    switch (code) {
        case 2571: return relache || Marques180DansLaChaine(noeud, maillon);
        case 2572:
            // This code accepts whatever the marks are; their absence in the strict reading only
            // triggers the signal. Code 2571 makes the same test and refuses instead.
            if (relache || Marques180DansLaChaine(noeud, maillon)) return true;
            SignaleContexteNegatifAttendu(noeud, maillon);
            return true;
        case 2573: return relache || noeud->DonneFilsDeFonction(245) != nullptr;
        case 2574: return relache || (marques & 0x5800) != 0;
        case 2575: return (marques & 0x2) == 0;
        // Marks 0x0 pass relaxed but fail strict, 0x1 fails both ways, and 0x2 or 0x3 passes both
        // ways.
        case 2576: return (relache && (marques & 0x1) == 0) || (marques & 0x2) != 0;
        case 2577:
            if (relache && (marques & 0x1) == 0) return true;
            if ((marques & 0x2) == 0) return false;
            // Only the node's own marks are consulted here, not the chain as in 2572. The relaxed
            // exit above leaves without signalling.
            if ((marques & kMarques180) == 0) SignaleContexteNegatifAttendu(noeud, maillon);
            return true;
        case 2578: return (relache && NoyauEstParticipePasse(noeud)) || noeud->EstFormeComposee();
        // When relaxed, a head that is not a past participle passes at once, but a participle head
        // must still not be a compound form.
        case 2579: return (relache && !NoyauEstParticipePasse(noeud)) || !noeud->EstFormeComposee();
        // Equality requires the infinitive to be the sole mood: 16 passes, 17 (16 with the
        // indicative bit) does not. Codes that test with & accept a node holding several moods.
        case 2580: return noeud->DonneModes() == kModeInfinitif || Repli(noeud, relache);
        case 2581: {
            const uint16_t modes = noeud->DonneModes();
            return modes == kModeInfinitif || modes == kModeConditionnel || Repli(noeud, relache);
        }
        case 2582: return (noeud->DonneModes() & kModeImperatif) != 0 || Repli(noeud, relache);
        case 2583:
            return ((noeud->DonneModes() & kModeImperatif) != 0 && (noeud->DonnePersonnes() & 2) != 0) ||
                   Repli(noeud, relache);
        case 2584: return noeud->DonneModes() == kModeParticipePresent || Repli(noeud, relache);
        case 2585: return noeud->DonneFilsDroitDeFonction(fonction::sujet) != nullptr || relache;
        case 2587:
            if (relache) return true;
            if (noeud->DonneFilsDeFonction(187) == nullptr) return false;
            // Reached only in the strict reading with a child 187; the OR keeps the marks already
            // set.
            noeud->MetsMarques(noeud->DonneMarques() | 0x400);
            return true;
        case 2599: return relache || (marques & kMarques180) == 0;
        case 2600: {
            const uint16_t temps = noeud->DonneTemps();
            if ((noeud->DonneModes() & kModeIndicatif) == 0) return false;
            // The present may stand among other tenses, but the imperfect must be alone: 3 and 2
            // pass, 10 (imperfect with past simple) fails.
            if ((temps & kTempsPresent) == 0 && temps != kTempsImparfait) return false;
            return relache || (marques & kMarques180) == 0;
        }
        case 2601: {
            const uint16_t modes = noeud->DonneModes();
            const uint16_t temps = noeud->DonneTemps();
            // Mood and tense are independent masks, not pairs: moods 3 with tense 2 pass through
            // the subjunctive line below.
            if ((modes & kModeIndicatif) != 0 && (temps & kTempsPasseSimple) != 0) return true;
            return (modes & kModeSubjonctif) != 0 && (temps & kTempsImparfait) != 0;
        }
        case 2602: return noeud->DonneModes() == kModeIndicatif && noeud->DonneTemps() == kTempsImparfait;
        default: return true;
    }
}

bool SatisfaitConditionMaillon(uint16_t code, const MaillonParcours* maillon)
{
    return maillon != nullptr && SatisfaitConditionNoeud(maillon->noeud, maillon, code, false);
}

bool MaillonsOntMarques(const MaillonParcours* maillon, uint64_t masque)
{
    // A link without a node is stepped over and does not end the climb.
    for (; maillon != nullptr; maillon = maillon->parent)
        if (maillon->noeud != nullptr && (maillon->noeud->DonneMarques() & masque) != 0) return true;
    return false;
}

bool EstFeuilleRacineSansAutreLecture(const MaillonParcours* maillon)
{
    if (maillon == nullptr || maillon->fonction != 0 || maillon->noeud == nullptr) return false;
    SArbre* noeud = maillon->noeud;
    const Mot* mot = noeud->DonneNoyau();
    if (noeud->DonneNbFils() != 0 || mot == nullptr || mot->DonneEcart() != 0) return false;
    return !noeud->AAutreLectureMemeEtendue(&HorsSorte1A4, nullptr);
}

bool MaillonOuFilsMarque(SArbre* noeud, const MaillonParcours* maillon)
{
    if (noeud == nullptr) return false;
    if (maillon != nullptr && (maillon->drapeaux & 0x1) != 0) return true;
    return noeud->AUnFilsMarque();
}

bool MaillonFonction74Ou76SousLexie285Ou767(const MaillonParcours* maillon)
{
    if (maillon == nullptr || (maillon->fonction != fonction::objetDirect && maillon->fonction != 76)) return false;
    if (maillon->parent == nullptr || maillon->parent->noeud == nullptr) return false;
    SArbre* parent = maillon->parent->noeud;
    const Mot* mot = parent->DonneNoyau();
    if (mot == nullptr || (!mot->EstLexie(lexie::pouvoir) && !mot->EstLexie(lexie::laisser))) return false;
    const uint16_t categorie = parent->DonneCategorie();
    // The current category is tried first, so a parent that has since left 283 or 284 can still
    // pass on its earlier one.
    if (categorie == 283 || categorie == 284) return true;
    const uint16_t initiale = parent->DonneCategorieAnterieure();
    return initiale == 283 || initiale == 284;
}
