/*
 * Turns the detections filed on a word into a list of messages, by comparing the word's current
 * values with those kept when it was fixed. CalculeDrapeauxDetection writes a mask on the word
 * that DetectionEstValide reads through ADrapeauDetectionPour, so the mask has to be computed
 * before validity is asked. DonneMessagesDetections then takes each detection through the validity
 * test, DevelopeMessage, DonneNoMessage and MessageEstPerime, in that order, and puts the
 * survivors in the caller's pool. CompteDetections shares the validity test but filters by the
 * settings instead of by staleness.
 */
#include "engine/diagnostics/MessagesDetections.h"

#include <cstring>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/EcrisFormeMot.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/ServicesAnalexMot.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "engine/words/typDetection.h"
#include "settings/ActivationDetections.h"

namespace {

// The memorised values of the state word (what fixing the word kept).
uint16_t PersonnesFigees(const Mot* mot)
{
    // The fixed state word packs its masks side by side: modes in bits 9 to 15, tenses in 16 to
    // 19, persons in 20 to 25, code A in 26 and 27, code B in 30 and 31.
    return (mot->DonneEtatMorphoFige() >> 20) & 0x3F;
}
uint16_t ModesFiges(const Mot* mot)
{
    return (mot->DonneEtatMorphoFige() >> 9) & 0x7F;
}
uint16_t TempsFiges(const Mot* mot)
{
    return (mot->DonneEtatMorphoFige() >> 16) & 0xF;
}
// The one-bit mark (state bit 2), current and fixed.
bool MarqueChangee(const Mot* mot)
{
    return mot->AEtatBit2() != mot->AEtatInitialBit2();
}

// X has a bit that X′ lacks.
constexpr bool HorsDe(uint16_t x, uint16_t xFige)
{
    // Only a gained value counts: 3 against a fixed 1 leaves bit 2 and gives true, while 1 against
    // a fixed 3 has merely narrowed and gives false.
    return (x & ~xFige) != 0;
}

// The two prepositions pass whatever their number masks hold; other words need a number they did
// not have when fixed.
bool TestNombre(const Mot* mot)
{
    return HorsDe(mot->DonneNombreCourant(), mot->DonneNombreFige()) || mot->EstLexie(lexie::de) ||
           mot->EstLexie(lexie::aPreposition);
}

bool TestPersonne(const Mot* mot)
{
    if (mot->ANiveau1()) return false;
    const uint16_t p = mot->DonnePersonnesCourantes();
    const uint16_t pFige = PersonnesFigees(mot);
    if (HorsDe(p, pFige)) return true;
    // Past this line the current persons are a strict part of the fixed ones, a narrowing that
    // HorsDe cannot see; the change tests A and B settle that case, according to the one-bit mark.
    if (p == pFige || mot->DonneModesCourants() == 8) return false;
    return MarqueChangee(mot) ? !mot->TesteChangementA() : mot->TesteChangementB();
}

bool TestTemps(const Mot* mot)
{
    return HorsDe(mot->DonneTempsCourants(), TempsFiges(mot)) && !mot->ANiveau1();
}

// The spacing byte's codes: B (its top two bits) and A (its bits 2-3).
uint8_t CodeBFige(const Mot* mot)
{
    return static_cast<uint8_t>(mot->DonneEtatMorphoFige() >> 30);
}
uint8_t CodeAFige(const Mot* mot)
{
    return static_cast<uint8_t>((mot->DonneEtatMorphoFige() >> 26) & 3);
}

// Whether a verb forms the sentence on its own; no such verb is recognised
// yet.
bool EstVerbeFormantLaPhrase(const Mot* /*mot*/)
{
    return false;
}

// The n-th present trait text of a range; the lexicon holds no valued
// traits of these ranges yet.
const char* DonneNiemeTexteTrait(Mot* /*mot*/, uint16_t /*premier*/, uint16_t /*dernier*/, int* /*compteur*/)
{
    return nullptr;
}

void MetsEnMajuscule(char* texte)
{
    char* c = texte;
    // A style byte and the code after it are stepped over so that the capital goes to the text
    // itself; a text that ends at the style byte is left as it is.
    if (c[0] == kCarStyle) {
        if (c[1] == 0) return;
        c += 2;
    }
    const unsigned char classe = ClasseCar(*c);
    if (classe == kClasseMinConsonne || classe == kClasseMinVoyelle) *c = static_cast<char>(InfoCar(*c).autreCasse);
}

}  // namespace

// Answers from the mask alone. Types 51 and 57 join two remarks and are hidden only when both of
// their bits are set, whereas one bit of 0x0018 is enough for types 1 and 40. A mask of 0x0010
// thus hides 40 and 55 but leaves 57; 0x0014 hides 57 and 62 as well.
bool ADrapeauDetectionPour(const Mot* mot, uint16_t type)
{
    if (mot == nullptr) return false;
    const uint16_t m = mot->DonneDrapeauxDetection();
    switch (type) {
        case 1:
        case 40: return (m & 0x0018) != 0;
        case 5: return (m & 0x0040) != 0;
        case 10: return (m & 0x0100) != 0;
        case 19: return (m & 0x0080) != 0;
        case 20:
        case 41:
        case 59: return (m & 0x1000) != 0;
        case 27: return (m & 0x0020) != 0;
        case 37:
        case 38: return (m & 0x0008) != 0;
        case 43: return (m & 0x0800) != 0;
        case 49:
        case 55: return (m & 0x0010) != 0;
        case 50: return (m & 0x0001) != 0;
        case 51: return (m & 0x0003) == 0x0003;
        case 57: return (m & 0x0014) == 0x0014;
        case 62: return (m & 0x0004) != 0;
        case 67: return (m & 0x0200) != 0;
        default: return false;
    }
}

void CalculeDrapeauxDetection(Mot* mot)
{
    if (mot == nullptr) return;
    uint16_t bits = 0;
    for (uint16_t i = 0; i < 2; ++i) {
        const Liste* liste = mot->DonneListe(i);
        if (liste == nullptr) continue;
        for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            const auto* d = static_cast<const typDetection*>(c->donnee);
            if (d == nullptr) continue;
            switch (d->monType) {
                case 6: bits |= 0x0040; break;
                case 11: bits |= 0x0100; break;
                case 18: bits |= 0x0080; break;
                case 25:
                case 46: bits |= 0x0020; break;
                case 42:
                case 60: bits |= 0x1000; break;
                case 44: bits |= 0x0800; break;
                case 68: bits |= 0x0200; break;
                case 77: bits |= 0x0400; break;
                case 50:
                    // 0x001E leaves bit 0 clear, so types 50 and 51 stay visible and this
                    // detection does not hide itself, while the gender, number and person types
                    // 37, 55, 57 and 62 are hidden.
                    if (d->monNoDetection == 131 || (d->monNoDetection >= 145 && d->monNoDetection <= 147))
                        bits |= 0x001E;
                    break;
                default: break;
            }
            const uint16_t t = d->monType;
            // 0x001F adds bit 0 and so hides types 50 and 51 too. Type 52 does this only on a word
            // that is neither a verb nor of category 51, 205 or 208.
            if (t == 21 || t == 22 || t == 58 ||
                (t == 52 && !mot->EstVerbe() && !mot->EstCategorie(205) && !mot->EstCategorie(208) &&
                 !mot->EstCategorie(51)))
                bits |= 0x001F;
            // Type 52 is tested again here without the category conditions, so on «qui» it can
            // hide type 27 even when the test above refused it.
            if (t == 21 || t == 22 || t == 52 || t == 58) {
                if (mot->EstLexie(lexie::qui) && mot->ANiveau1A4()) bits |= 0x0020;
                if (t == 21) bits |= 0x1000;
            }
        }
    }
    mot->AjouteDrapeauxDetection(bits);
}

bool DetectionEstValide(Mot* mot, uint16_t type, uint16_t indiceListe)
{
    if (mot == nullptr) return false;
    if (EstVerbeFormantLaPhrase(mot)) return false;
    // This comes before the mask test, so a detection of list 0 cannot be hidden by the others.
    if (indiceListe == 0) return true;
    if (type == 40 && mot->MotAssocieATrait105A112Ou58() && mot->ATrait(337)) return false;
    // Hidden types are dropped before the comparisons, which then decide only on what the mask
    // lets through.
    if (ADrapeauDetectionPour(mot, type)) return false;
    // Read only by the types that need them.
    const auto exclu = [mot] { return mot->EstLexie(510) || mot->ANiveau1(); };
    const auto g = [mot] { return mot->DonneGenreCourant(); };
    const auto gFige = [mot] { return static_cast<uint16_t>(mot->DonneGenreFige()); };
    const auto n = [mot] { return mot->DonneNombreCourant(); };
    const auto nFige = [mot] { return static_cast<uint16_t>(mot->DonneNombreFige()); };
    switch (type) {
        // The changed mark is enough except for category 53, which must also be of number 1 both
        // now and when fixed.
        case 25: return MarqueChangee(mot) && (mot->DonneCategorie() != 53 || (nFige() == 1 && n() == 1));
        case 27:
            // Code A matters only when code B is equal and not zero: B 1 on both sides with A 2
            // against 0 is valid, but with B 0 on both sides A is ignored and the last indicator
            // decides. Indicator 0x4000000 skips both comparisons.
            if (!mot->AIndicateurs(0x4000000)) {
                const uint8_t b = mot->DonneCodeFormeB();
                if (b != CodeBFige(mot)) return true;
                if (b != 0 && mot->DonneCodeFormeA() != CodeAFige(mot)) return true;
            }
            return mot->AIndicateurs(0x8000000);
        case 30: return MarqueChangee(mot) && n() == 1 && nFige() == 1 && g() == 2 && gFige() == 2;
        // A fixed number of 3 passes here because it contains 1; type 30 above wants exactly 1.
        case 32: return MarqueChangee(mot) && n() == 1 && (nFige() & 1) != 0 && g() == 1 && gFige() == 1;
        case 37: return !exclu() && HorsDe(g(), gFige());
        case 40: return !exclu() && (HorsDe(g(), gFige()) || TestNombre(mot));
        case 55: return !exclu() && TestNombre(mot);
        // Level 1 is tested on the number half alone because TestPersonne tests it for itself;
        // types 51 and 76 rely on TestTemps in the same way.
        case 57: return (!mot->ANiveau1() && HorsDe(n(), nFige())) || TestPersonne(mot);
        case 62: return TestPersonne(mot);
        case 50: return HorsDe(mot->DonneModesCourants(), ModesFiges(mot)) && !mot->ANiveau1();
        case 51: return (HorsDe(mot->DonneModesCourants(), ModesFiges(mot)) && !mot->ANiveau1()) || TestTemps(mot);
        case 76: return TestTemps(mot);
        // A type without a comparison of its own holds as soon as the mask does not hide it.
        default: return true;
    }
}

// Expects the id that DonneNoMessage returns, not the detection's number: number 14 arrives as 1
// or 2 and so does not meet the gender range 14 to 26.
bool MessageEstPerime(const Mot* mot, uint16_t id)
{
    if (mot == nullptr) return false;
    const uint16_t n = mot->DonneNombreCourant();
    const bool nombreHors = HorsDe(n, mot->DonneNombreFige());
    if (((id >= 27 && id <= 32) || (id >= 34 && id <= 42) || id == 71 || id == 72) && nombreHors) return true;
    if (id >= 14 && id <= 26 && HorsDe(mot->DonneGenreCourant(), mot->DonneGenreFige())) return true;
    // These tests read the current number alone, so they catch what the comparison with the fixed
    // value misses: id 36 is stale with number 2 even if the word was already fixed with 2. The
    // next line does the reverse for ids that number 1 contradicts.
    if ((id == 32 || id == 36 || id == 38) && (n == 2 || n == 3)) return true;
    if ((id == 34 || id == 35 || id == 37 || (id >= 39 && id <= 42)) && n == 1) return true;
    return id == 29 && n == 3;
}

uint16_t DonneNoMessage(Mot* mot, const typLien* lien, uint16_t numero, uint8_t gravite, char** supplement,
                        int compteurs[3], Tas* tas)
{
    // Cleared before the early return, so the caller's pointer is defined on every path.
    if (supplement != nullptr) *supplement = nullptr;
    if (mot == nullptr) return numero;
    // The word consulted: for «le» or «la» after a hyphen, the word of the
    // parent node that it stands beside.
    Mot* w = mot;
    const bool casParticulier =
        (mot->EstLexie(lexie::aPreposition) || mot->EstLexie(lexie::de)) && mot->AEtatInitialBit0() && mot->AEtatBit0();
    // The preposition's own masks are set aside for those of a neighbour: the parent's left child
    // of the determinant function, or failing that of function 121. A child without a head word
    // leaves `mot` in use; the parent's own head word serves only for a partitive «de» with no
    // such child.
    if (casParticulier && lien != nullptr && lien->monLienParent != nullptr &&
        lien->monLienParent->monNoeud != nullptr) {
        SArbre* parent = lien->monLienParent->monNoeud;
        SArbre* fils = parent->DonneFilsGaucheDeFonction(fonction::determinant);
        if (fils == nullptr) fils = parent->DonneFilsGaucheDeFonction(121);
        if (fils != nullptr && fils->DonneNoyau() != nullptr)
            w = fils->DonneNoyau();
        else if (fils == nullptr && mot->EstLexie(lexie::de) && lien->maFonction == fonction::determinantPartitif &&
                 parent->DonneNoyau() != nullptr)
            w = parent->DonneNoyau();
    }
    // The variants stay within 1 to 13: a mask holding both values counts
    // as its first.
    const uint16_t genre = w->DonneGenre();
    const uint16_t nombre = w->DonneNombre();
    const int g1 = genre == 2 ? 1 : 0;
    const int n1 = nombre == 2 ? 1 : 0;
    const char* texte = nullptr;
    uint16_t id = numero;
    switch (numero) {
        case 14:
        case 15:
        // A mask of 3 falls to the second variant here, giving id 2, unlike g1 where it counts as
        // the first; numbers 27, 28 and 42 treat the number mask the same way and give 4.
        case 19: id = genre == 1 ? 1 : 2; break;
        case 27:
        case 28:
        case 42: id = nombre == 1 ? 3 : 4; break;
        case 43:
        case 44: {
            const uint16_t p = w->DonnePersonnes();
            id = p == 4 ? 11 : (p == 2 ? 12 : 13);
            break;
        }
        case 45: {
            const uint16_t k = w->DonneModes();
            id = k == 16 ? 9 : (k == 64 ? 10 : 45);
            break;
        }
        case 53:
        case 65:
        case 66:
        case 67:
        case 70: {
            // List 1 is passed so that the comparisons really run; list 0 would answer true for
            // both.
            const bool vG = DetectionEstValide(w, 37, 1);
            const bool vN = DetectionEstValide(w, 55, 1);
            // Verbs and category 206 keep the first gender variant whatever their mask.
            const int g = w->EstVerbe() || w->EstCategorie(206) ? 0 : g1;
            if (vN)
                id = static_cast<uint16_t>(vG && !casParticulier ? 5 + g + 2 * n1 : 3 + n1);
            else if (vG)
                id = static_cast<uint16_t>(1 + g);
            break;
        }
        case 104:
        case 105:
        case 106:
        case 107:
        case 115:
            if (gravite != 2) texte = DonneNiemeTexteTrait(w, 81, 93, &compteurs[0]);
            break;
        case 108:
        case 109:
        case 110:
        case 116:
            if (gravite != 2) texte = DonneNiemeTexteTrait(w, 94, 104, &compteurs[1]);
            break;
        case 485:
            texte = DonneNiemeTexteTrait(w, 350, 353, &compteurs[2]);
            // The second range is asked only when the first gives no text, and both advance the
            // same counter.
            if (texte == nullptr || texte[0] == 0) texte = DonneNiemeTexteTrait(w, 363, 365, &compteurs[2]);
            break;
        default: break;
    }
    if (texte != nullptr && supplement != nullptr && tas != nullptr)
        *supplement = tas->CopieChaine(texte, std::strlen(texte));
    return id;
}

void DevelopeMessage(bdx::TamponMemoire& sortie, const char* texte, const Liste* references, Mot* mot)
{
    if (texte == nullptr) return;
    // `debut` marks the start of the plain text not yet written and `p` the byte being read. With
    // two references, the text «A», byte 7, a code, «B», byte 8, «C» writes A, the first reference
    // in that code, B, the second reference as text, then C.
    const Cellule* curseur = references != nullptr ? references->Debut : nullptr;
    const char* debut = texte;
    const char* p = texte;
    for (; *p != 0; ++p) {
        if (*p != kCarMotDesigne && *p != kCarTexteLong) continue;
        if (p > debut) sortie.Mets(debut, static_cast<unsigned long>(p - debut));
        void* reference = curseur != nullptr ? curseur->donnee : nullptr;
        // Both control bytes use up one reference, even a null one, which keeps the following
        // references in step with their bytes.
        if (curseur != nullptr) curseur = curseur->suivant;
        if (*p == kCarTexteLong) {
            if (reference != nullptr) sortie.Ecris(static_cast<const char*>(reference));
            debut = p + 1;
            continue;
        }
        // Byte 7: the form code follows; a text that ends there stops.
        if (p[1] == 0) return;
        uint8_t code = static_cast<uint8_t>(p[1]);
        const void* objet = reference;
        // This value is a marker and not an address, so it must be exchanged for the word before
        // anything reads it as an object.
        if (reference == kReferenceMotDetection) {
            objet = mot;
            code = static_cast<uint8_t>(code | kCodeFormeMot);
        }
        EtatEcritureMots etat;
        EcrisFormeMot(sortie, code, objet, true, etat, false, nullptr, code);
        // Steps over the form code, so that a code equal to 7 or 8 is not taken for another
        // control byte.
        ++p;
        debut = p + 1;
    }
    if (p > debut) sortie.Mets(debut, static_cast<unsigned long>(p - debut));
}

Liste* DonneMessagesDetections(Mot* mot, Tas* tas, bool demande, const typLien* lien)
{
    if (mot == nullptr || tas == nullptr) return nullptr;
    // Declared outside both loops so that the ranks run on from list 0 into list 1.
    int compteurs[3] = {0, 0, 0};
    Liste* resultat = nullptr;
    // The texts are composed on the stack; only a text longer than this
    // moves to the heap.
    char pile[512];
    bdx::TamponMemoire tampon(pile, static_cast<long>(sizeof pile));
    tampon.Vide();
    for (uint16_t i = 0; i < 2; ++i) {
        const Liste* liste = mot->DonneListe(i);
        if (liste == nullptr) continue;
        for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            const auto* d = static_cast<const typDetection*>(c->donnee);
            if (d == nullptr || !mot->DetectionEstValide(d->monType, i)) continue;
            // The buffer serves every detection in turn; without this the text would begin with
            // the previous one.
            tampon.Vide();
            DevelopeMessage(tampon, d->monMessage, d->mesReferences, mot);
            tampon.Mets(static_cast<unsigned char>(kCarFinLigne));
            char* texte = tas->CopieChaine(tampon.DonneDonnees(), static_cast<uint64_t>(tampon.DonneTaille()));
            // The capital is set on the pool's copy, which leaves the detection's own text
            // unchanged.
            MetsEnMajuscule(texte);
            char* supplement = nullptr;
            const uint16_t id = DonneNoMessage(mot, lien, d->monNoDetection, d->maGravite, &supplement, compteurs, tas);
            // Gravity 2 skips the staleness test. A message dropped here gets no record, though
            // its text stays in the pool.
            if (d->maGravite != 2 && MessageEstPerime(mot, id)) continue;
            auto* m = static_cast<typMessageDetection*>(tas->Alloue(sizeof(typMessageDetection)));
            m->monTexte = texte;
            m->monTexteComplementaire = supplement;
            m->monNoMessage = id;
            m->maCategorie = static_cast<uint16_t>(d->maCategorie);
            m->maGravite = d->maGravite;
            m->mesDrapeaux = d->mesIndicateurs;
            // The word's special mark is not kept by any stage yet (bit 0).
            m->mesIndicateurs = demande ? 2 : 0;
            // Made at the first message kept, so an empty result is null and not an empty list.
            if (resultat == nullptr) resultat = new (tas) Liste(tas);
            // Inserting at the front reverses the graver messages: gravities 0, 1, 2, 0 found in
            // that order come out as 2, 1, 0, 0, with the two zeros in the order found.
            if (d->maGravite >= 1)
                resultat->AjouteDebut(m);
            else
                resultat->AjouteFin(m);
        }
    }
    return resultat;
}

int32_t CompteDetections(Mot* mot, bool gravesSeules)
{
    if (mot == nullptr) return 0;
    // Without lexical services or settings the activation test is skipped and every valid
    // detection counts.
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(mot->DonneLexieLecture());
    const _Reglages* reglages = analex != nullptr ? analex->DonneReglages() : nullptr;
    int32_t n = 0;
    for (uint16_t i = 0; i < 2; ++i) {
        const Liste* liste = mot->DonneListe(i);
        if (liste == nullptr) continue;
        for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            const auto* d = static_cast<const typDetection*>(c->donnee);
            if (d == nullptr || (gravesSeules && d->maGravite != 2)) continue;
            if (!mot->DetectionEstValide(d->monType, i)) continue;
            // The test takes the detection's number, not its type or its message id. As staleness
            // is not looked at, the count can differ from the length of the message list.
            if (reglages != nullptr && !TypeAlerteEstActif(d->monNoDetection, *reglages)) continue;
            ++n;
        }
    }
    return n;
}
