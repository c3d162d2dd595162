// The steps of the lexical stage over the reading lists of a sentence: the
// per-token tables, the filing of a reading, the sort, the duplicates of a
// form, the multi-word expressions, the repeated words, the local checks and
// their neighbourhood bits, the weights, and the feed of the readings that
// lie on a complete path through the sentence to the syntactic analyser.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "base/bytes/ApostropheLexique.h"
#include "base/bytes/CasseMots.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/CodesCategories.h"
#include "engine/lexicon/Installations.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexComparaisons.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/ICtrlCellules.h"
#include "engine/words/Mot.h"
#include "engine/words/PasMarchePhrase.h"
#include "engine/words/Segmentation.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "settings/_Reglages.h"

namespace {

// Services shared by the whole process and not owned here. Null stands for "none installed", which
// DonneServicesEtapesAnalex turns into a neutral object. The release store and acquire load make
// sure that a thread which sees the pointer also sees the object it points to fully built.
std::atomic<ServicesEtapesAnalex*> gServicesEtapes{nullptr};

constexpr uint32_t kBitMot = 1u << 0;
constexpr uint32_t kBitEuphonique = 1u << 3;
constexpr uint32_t kBitCouvert = 1u << 4;
constexpr uint32_t kBitSaute = 1u << 5;
constexpr uint32_t kBitCoordination = 1u << 10;
constexpr uint32_t kBitRelatif = 1u << 11;
constexpr uint32_t kBitEspaceEuphonique = 1u << 12;
constexpr uint32_t kBitPronomEuphonique = 1u << 17;
// Four bits, 13 to 16, so kBitPronomEuphonique at 17 is the next one up and must not move down. A
// case class of 2 is stored as 2 << 13 = 0x4000; a write clears the field first, then ORs the new
// class in.
constexpr uint32_t kMasqueCasse = 0xFu << 13;
constexpr int kIndicateurPeuFrequent = 0x80000;

// The cells of a Liste hold untyped pointers. The cast checks nothing and passes a null through,
// so the loops below test the result before they use it.
Mot* MotDe(Cellule* c)
{
    return static_cast<Mot*>(c->donnee);
}

bool EstConjonctionCoordination(uint16_t c)
{
    return c == 155 || c == 157 || (c >= 164 && c <= 168) || c == 172;
}

bool EstDeterminantRelatif(uint16_t c)
{
    return c >= 80 && c <= 82;
}

// EgaleTexteJetons treats these five bytes as one sign, so a text with 39 matches a token written
// with 213.
bool EstApostropheOctet(unsigned char c)
{
    return c == 39 || c == 96 || c == 171 || c == 212 || c == 213;
}

// The tests of the prepositional locutions 12 and 14; a quotation mark that
// carries no mark hands the test to the reading after it.
bool SuitLocution(Mot* c, bool douze, int profondeur)
{
    // A missing reading fails the test, which also ends the chain of quotation marks when nothing
    // follows.
    if (c == nullptr) return false;
    ServicesEtapesAnalex* s = DonneServicesEtapesAnalex();
    const uint16_t cat = c->DonneCategorie();
    if (cat == 176 && s->EstGuillemetSansMarque303(c)) {
        // The depth starts at 0 and grows by one for each quotation mark passed over, so nine in a
        // row are skipped and a tenth one fails. This bounds the recursion between this function
        // and ChercheMotSuivant.
        if (profondeur > 8) return false;
        // The lambda captures nothing, so that it converts to a plain predicate pointer; its state
        // travels through the untyped argument instead. The struct lives on the stack and is
        // needed only while the search runs.
        struct Argument {
            bool douze;
            int profondeur;
        } a{douze, profondeur + 1};
        return c->ChercheMotSuivant(
                   [](Mot* m, void* arg) {
                       auto* x = static_cast<Argument*>(arg);
                       return SuitLocution(m, x->douze, x->profondeur);
                   },
                   &a) != nullptr;
    }
    // The two locutions share the handling of quotation marks and differ only here: categories
    // 139, 140 and 81 continue locution 12, categories 137, 138 and 82 continue locution 14, each
    // beside the preposition test of the services.
    if (douze) return s->EstPreposition5(c) || cat == 139 || cat == 140 || cat == 81;
    return s->EstPreposition6SansValeur529(c) || cat == 137 || cat == 138 || cat == 82;
}

}  // namespace

// Keeps the pointer, not a copy: the object must outlive every step that may still use it. Passing
// null goes back to the neutral services.
void InstalleServicesEtapesAnalex(ServicesEtapesAnalex* services)
{
    NoteInstallation("InstalleServicesEtapesAnalex", services != nullptr);
    gServicesEtapes.store(services, std::memory_order_release);
}

// The result is not null, so callers use it without a test. The neutral object is a function-local
// static: it is built once, on the first call, even when other services are already installed.
ServicesEtapesAnalex* DonneServicesEtapesAnalex()
{
    static ServicesEtapesAnalex neutres;
    ServicesEtapesAnalex* s = gServicesEtapes.load(std::memory_order_acquire);
    return s != nullptr ? s : &neutres;
}

// Gives SuitLocution the signature of a PredicatMot, starting at depth 0. VerifieLocutions picks
// this function for category 12 and MotSuitLocution14 for category 14; the argument they are
// handed is not read.
bool MotSuitLocution12(Mot* candidat, void* /*argument*/)
{
    return SuitLocution(candidat, true, 0);
}

bool MotSuitLocution14(Mot* candidat, void* /*argument*/)
{
    return SuitLocution(candidat, false, 0);
}

// Makes the list on first use, in the given heap or, without one, with the ordinary new. Readings
// go in at the front, so a list holds them in reverse order of filing until TrieListes puts them
// in order.
void AjouteDansListe(Liste** liste, Tas* tas, Mot* mot)
{
    if (liste == nullptr || mot == nullptr) return;
    if (*liste == nullptr) *liste = tas != nullptr ? new (tas) Liste(tas) : new Liste();
    (*liste)->AjouteDebut(mot);
}

// True when a may stand before b: earlier start first, then the longer reading, then the lower
// lexie number, then the lower category. A reading over tokens 2 to 5 thus comes before one over 2
// to 3. Equal readings answer true both ways, so this is not a strict ordering and does not suit
// std::sort.
bool CompareLecturesPourTri(void* pa, void* pb)
{
    const Mot* a = static_cast<const Mot*>(pa);
    const Mot* b = static_cast<const Mot*>(pb);
    if (a->DonneDebut() != b->DonneDebut()) return a->DonneDebut() < b->DonneDebut();
    if (a->DonneFin() != b->DonneFin()) return a->DonneFin() > b->DonneFin();
    if (a->DonneNoLexie() != b->DonneNoLexie()) return a->DonneNoLexie() < b->DonneNoLexie();
    return a->DonneCategorieLexie() <= b->DonneCategorieLexie();
}

// --- Token records ---

bool Analex::EstEnEtatPhrase() const
{
    // Outside this state the flags table is the single entry monJetonUnique and there are no token
    // records to read. JetonSur tests this first, so the token queries built on it fall back to
    // their defaults.
    return monInfo.monEtat > 4 && maCellule != nullptr && maCellule->mesJetons != nullptr &&
           monInfo.maChaineDebutOrig != nullptr && monInfoLangue.mesJetons != monJetonUnique;
}

// Gives a token record, or null outside the sentence state and outside 0 to monNbJetons - 1. The
// end boundary monNbJetons has no record, although it has an entry in the flags table.
const JetonPhrase* Analex::JetonSur(int32_t i) const
{
    if (!EstEnEtatPhrase() || i < 0 || i >= monNbJetons) return nullptr;
    return &maCellule->mesJetons[i];
}

// An index out of range and an empty token both answer zero or less, so a loop that skips tokens
// with LongueurJeton(i) <= 0 handles both cases with one test.
int32_t Analex::LongueurJeton(int32_t i) const
{
    const JetonPhrase* j = JetonSur(i);
    return j != nullptr ? j->longueurCopie : 0;
}

// The flags table has one entry more than there are tokens, for the end boundary, so i ==
// monNbJetons is valid here. With the single-token table only index 0 is. Elsewhere the flags read
// as 0.
JetonAnalex Analex::DonneDrapeauxJeton(int32_t i) const
{
    const JetonAnalex* jetons = monInfoLangue.mesJetons;
    if (jetons == nullptr || i < 0 || i > (jetons == monJetonUnique ? 0 : monNbJetons)) return 0;
    return jetons[i];
}

// Sets or clears the given bits and leaves the others as they are. An index out of range is
// dropped without notice; the accepted range includes the end boundary, which
// CalculeDrapeauxVoisinage writes to.
void Analex::MetsDrapeauxJeton(int32_t i, JetonAnalex bits, bool oui)
{
    JetonAnalex* jetons = monInfoLangue.mesJetons;
    if (jetons == nullptr || i < 0 || i > (jetons == monJetonUnique ? 0 : monNbJetons)) return;
    jetons[i] = oui ? (jetons[i] | bits) : (jetons[i] & ~bits);
}

// --- Set-up ---

namespace {

// A lone number that guards no other data, so relaxed loads and stores are enough.
std::atomic<long> gPasMarchePhrase{0};

}  // namespace

// Zero or a negative step means "no setting": PrepareTables then uses kPasMarchePhrase. The value
// is read once per sentence, so a change takes effect from the next PrepareTables on.
void MetsPasMarchePhrase(long pas)
{
    gPasMarchePhrase.store(pas > 0 ? pas : 0, std::memory_order_relaxed);
}

long DonnePasMarchePhrase()
{
    return gPasMarchePhrase.load(std::memory_order_relaxed);
}

// Puts the object in its starting state for a new sentence. PrepareJetons comes before the lists
// and the token window, because the lines after it read monTasPhrase and monNbJetons, which belong
// to the sentence being set up.
void Analex::PrepareTables()
{
    if (maCellule == nullptr) return;
    mesJetonsRecuperes.clear();
    const long reglage = DonnePasMarchePhrase();
    monPasMarchePhrase = reglage > 0 ? reglage : kPasMarchePhrase;
    PrepareJetons();
    // The old tables are dropped, not freed, since their memory belongs to a sentence heap. Null
    // pointers make CalculeChemins allocate tables sized for this sentence; an old matrix would
    // have the wrong size and the paths of other readings.
    maMatricePaires = nullptr;
    mesBitsJetons = nullptr;
    estMatriceFermee = false;
    monTasCourant = monTasPhrase;
    monInfo.monTas = monTasPhrase;
    // Three lists that AlimenteAnalyseur fills: 0 takes the readings eliminated with state 3, 1
    // those put aside at level 3, and 2 those eliminated with state 1 or 2. They are what the
    // later, more tolerant feeds draw on.
    for (Liste*& l : mesEntreesAnalyseur) l = new (monTasPhrase) Liste(monTasPhrase);
    MetsDrapeauxJeton(0, kBitMot, true);
    monInfoLangue.maPositionLaPlusLoin = 0;
    monInfo.maPosJeton = 0;
    monPremierJeton = 0;
    // The selection steps walk the window from monPremierJeton up to, but not including,
    // maFinJetons. It starts out as the whole sentence.
    maFinJetons = monNbJetons;
    estEnModeRecup = false;
}

// Builds the per-token tables in an order that matters: the two text copies first, then the pairs,
// then the case classes with the folded text. The passes for the euphonic t and the quotes come
// last, because they read the folded text.
void Analex::PrepareJetons()
{
    // A cell holds at most 511 tokens (9-bit positions): a longer one is
    // analysed over its first 511.
    int n = maCellule->mesJetons != nullptr ? maCellule->monNbJetons : 0;
    if (n < 0) n = 0;
    if (n > 511) n = 511;
    if (!PreparePhrase(maCellule, n)) return;
    const auto taille = static_cast<std::size_t>(n);
    // Asks the heap for at least 4 bytes, so that a sentence without tokens still gets zeroed
    // blocks and the tables have a valid address.
    auto zeros = [this](std::size_t nb, std::size_t taille1) {
        void* p = monTasPhrase->Alloue(nb * taille1 == 0 ? 4 : nb * taille1);
        std::memset(p, 0, nb * taille1 == 0 ? 4 : nb * taille1);
        return p;
    };
    mesCompteurs = static_cast<int32_t*>(zeros(taille, sizeof(int32_t)));
    mesDebutsPaires = static_cast<int32_t*>(zeros(taille, sizeof(int32_t)));
    mesFinsPaires = static_cast<int32_t*>(zeros(taille, sizeof(int32_t)));
    JetonAnalex* jetons = monInfoLangue.mesJetons;
    // Runs up to and including n: the extra entry belongs to the end boundary.
    for (int i = 0; i <= n; ++i) jetons[i] = 0;
    monInfo.client = 10;
    maMatricePaires = nullptr;
    mesBitsJetons = nullptr;
    estMatriceFermee = false;
    monDernierJetonVu = -1;

    // The two working copies of the token text: as written, and folded (with
    // room for the space written after the last token and a final NUL).
    const int32_t longueur = maCellule->monTexteJetons != nullptr ? maCellule->maLongueurJetons : 0;
    const auto l = static_cast<std::size_t>(longueur < 0 ? 0 : longueur);
    monInfo.maChaineDebut = static_cast<char*>(monTasPhrase->Alloue(l + 2));
    monInfo.maChaineDebutOrig =
        monTasPhrase->CopieChaine(maCellule->monTexteJetons != nullptr ? maCellule->monTexteJetons : "", l);
    // The folded copy starts as the exact text, so the bytes between tokens, and those of a token
    // skipped below, stay as written.
    std::memcpy(monInfo.maChaineDebut, monInfo.maChaineDebutOrig, l);
    monInfo.maChaineDebut[l] = 0;
    monInfo.maChaineDebut[l + 1] = 0;

    const JetonPhrase* js = maCellule->mesJetons;
    // Quote and bracket pairs: inner pairs are written last and win.
    for (int i = 0; i < n; ++i) mesFinsPaires[i] = n;
    // Stores for each token the index of the nearest opening mark plus one, leaving 0 for "none".
    // With pairs 2-6 and 3-5, tokens 3 to 5 first get 3, then token 4 gets 4. For a closing mark
    // the partner lies before i, so its loop is empty; a mark without a partner reaches to the end
    // of the sentence.
    for (int i = 0; i < n; ++i) {
        if (js[i].DonneImbrication() == 0) continue;
        int fin = n;
        if (js[i].DonneEtatPaire() == JetonPhrase::kPartenaireIci) fin = js[i].DonnePartenaire();
        if (fin > n) fin = n;
        for (int j = i + 1; j < fin; ++j) mesDebutsPaires[j] = i + 1;
    }
    // The mirror pass, from right to left. With pairs 2-6 and 3-5, tokens 3 to 5 get 6, then token
    // 4 gets 5. A mark without a partner, or whose partner lies past the token limit, reaches back
    // to token 0.
    for (int i = n - 1; i >= 0; --i) {
        if (js[i].DonneImbrication() == 0) continue;
        int debut = -1;
        if (js[i].DonneEtatPaire() == JetonPhrase::kPartenaireIci) debut = js[i].DonnePartenaire();
        if (debut >= n) debut = -1;
        for (int j = debut + 1; j < i; ++j) mesFinsPaires[j] = i;
    }

    // Case classes and the folded copy. Between tokens the copy keeps the
    // bytes of the token text (a space where the tokens are spaced, nothing
    // where they are glued); a space follows the last token.
    for (int i = 0; i < n; ++i) {
        const int32_t d = js[i].debutCopie;
        const int32_t lg = js[i].longueurCopie;
        // An empty token, or one whose range leaves the text, keeps case class 0 and its bytes
        // unfolded.
        if (lg <= 0 || d < 0 || d + lg > longueur) continue;
        // Reads the text as written and puts the folded letters at the same offset of the other
        // copy, so an offset from a token record is valid in both. The leading :: selects the free
        // function, not a member of the class.
        const unsigned char casse = ::DonneCasse(monInfo.maChaineDebutOrig + d, monInfo.maChaineDebut + d, lg);
        jetons[i] = (jetons[i] & ~kMasqueCasse) | (static_cast<uint32_t>(casse & 0xF) << 13);
    }
    monInfo.maChaineDebut[l] = ' ';
    monInfo.maChaineDebut[l + 1] = 0;

    const char* plie = monInfo.maChaineDebut;
    // Positions outside the text read as a space. The passes below can therefore look at d - 1 and
    // d + 1 without a range test, and the edges of the sentence count as spaced.
    const auto octet = [&](int32_t p) -> unsigned char {
        return p >= 0 && p < longueur ? static_cast<unsigned char>(plie[p]) : ' ';
    };
    const auto estVide = [&](int i) { return i >= 0 && i < n && js[i].longueurCopie <= 0; };
    // True for the last token, and for the one before it when the last is empty: nothing with text
    // follows either.
    const auto estDernier = [&](int j) { return j >= n - 1 || (j == n - 2 && estVide(n - 1)); };

    // Euphonic t between a verb and its subject pronoun.
    for (int j = 1; j < n; ++j) {
        if (js[j].longueurCopie <= 0 || estDernier(j)) continue;
        const int32_t d = js[j].debutCopie;
        if (octet(d) != 't') continue;
        const unsigned char avant = octet(d - 1);
        const unsigned char apres = octet(d + 1);
        int v;
        // A space is no token, so the verb is the token just before; a joining mark is a token of
        // its own, so the verb is two back. The byte after the t is treated the same way, and a
        // letter there means a longer word and ends the test.
        if (avant == ' ')
            v = j - 1;
        else if (avant == 45 || avant == 208 || avant == 209)
            v = j - 2;
        else
            continue;
        int p;
        if (apres == ' ')
            p = j + 1;
        else if (apres == 39 || apres == 45 || apres == 96 || apres == 171 || apres == 208 || apres == 209 ||
                 apres == 212 || apres == 213)
            p = j + 2;
        else
            continue;
        if (v < 0 || p >= n) continue;
        const int32_t lp = js[p].longueurCopie;
        // The longest word accepted below, "elles", has 5 letters. This test and the one on the
        // first letter spare most tokens the comparison with the whole list.
        if (lp <= 0 || lp > 5) continue;
        const char* pronom = plie + js[p].debutCopie;
        if (pronom[0] != 'e' && pronom[0] != 'i' && pronom[0] != 'o') continue;
        bool lu = false;
        for (const char* mot : {"il", "on", "ils", "ont", "elle", "elles"})
            if (static_cast<int32_t>(std::strlen(mot)) == lp &&
                std::memcmp(pronom, mot, static_cast<std::size_t>(lp)) == 0)
                lu = true;
        if (!lu) continue;
        int apresVerbe = v + 1;
        // The mark goes on the first token after the verb, or on the one after that when the first
        // is empty, so that it lands on a token with text.
        if (estVide(apresVerbe)) ++apresVerbe;
        MetsDrapeauxJeton(apresVerbe, kBitEuphonique, true);
        if (avant == ' ') MetsDrapeauxJeton(apresVerbe, kBitEspaceEuphonique, true);
        if (apres != 45) MetsDrapeauxJeton(p, kBitPronomEuphonique, true);
    }

    // Single quotes: a doubled one stays, a lone one reads as an apostrophe.
    for (int i = 0; i < n; ++i) {
        if (js[i].longueurCopie <= 0) continue;
        const unsigned char c = octet(js[i].debutCopie);
        if (c != 96 && c != 171 && c != 212 && c != 213) continue;
        // A quote that ends the sentence closes something and elides nothing, so it is left alone.
        if (estDernier(i)) continue;
        if (i + 1 < n && js[i + 1].longueurCopie > 0 && octet(js[i + 1].debutCopie) == c) {
            // Steps over the second quote of the pair as well. Without it, the next turn would
            // take that one for a lone quote and rewrite it.
            ++i;
            continue;
        }
        // A quote that opens the sentence has no word before it to elide. The test comes after the
        // one for doubled quotes, so that a pair at the start is skipped as a whole.
        if (i == 0) continue;
        // Only the folded copy changes. The text as written keeps its own sign, which is why
        // EgaleTexteJetons has to accept different apostrophes as equal.
        monInfo.maChaineDebut[js[i].debutCopie] = kApostropheLexique;
    }
}

// --- Filing and sorting ---

Mot* Analex::AjouteLecture(Mot* mot)
{
    if (mot == nullptr || mesMotsParDebut == nullptr) return nullptr;
    const int32_t debut = mot->DonneDebut();
    const int32_t fin = mot->DonneFin();
    // The end is exclusive: a reading of the last token ends at monNbJetons, which is a valid
    // index of the lists by end. An empty or reversed span is refused, and null tells the caller
    // that nothing was filed.
    if (debut < 0 || debut >= monNbJetons || fin <= debut || fin > monNbJetons) return nullptr;
    mot->SauvePoids();
    // Marks each token of the span as covered by at least one reading. The bit is not taken back
    // if the reading is eliminated later.
    for (int32_t i = debut; i < fin; ++i) MetsDrapeauxJeton(i, kBitCouvert, true);
    // One and the same object goes into the list of its start and the list of its end. A change of
    // state made through one list is therefore seen through the other.
    AjouteDansListe(&mesMotsParDebut[debut], monTasPhrase, mot);
    AjouteDansListe(&mesMotsParFin[fin], monTasPhrase, mot);
    return mot;
}

// Sorts both indexes over the window. The second loop includes maFinJetons because ends are
// exclusive boundaries. Readings in one end list share their end, so there the start decides
// first, which puts the longest reading in front.
void Analex::TrieListes()
{
    for (int32_t i = monPremierJeton; i < maFinJetons && i < monNbJetons; ++i)
        if (Liste* l = ListeDebut(i)) l->TrieABulles(CompareLecturesPourTri);
    for (int32_t i = monPremierJeton; i <= maFinJetons && i <= monNbJetons; ++i)
        if (Liste* l = ListeFin(i)) l->TrieABulles(CompareLecturesPourTri);
}

// Tells EcarteDoublonsListe which of two spellings to keep. Choice 1 prefers the variant outright,
// choice 2 only when the ambiguity setting is 1 as well; without settings the answer is false.
bool Analex::PrefereVariante() const
{
    const _Reglages* r = DonneReglages();
    if (r == nullptr) return false;
    const _Reforme& f = r->rectification;
    return f.choixRectificationOrthographe == 1 ||
           (f.choixRectificationOrthographe == 2 && f.choixAmbiguiteRectification == 1);
}

// Compares each reading of a start with all the others and, for two spellings of one reference
// lexie, eliminates one. The pair must have the same form, different lexie numbers, the same
// reference, and exactly one flagged with state 2 or 3. When no variant is preferred, the flagged
// one goes.
void Analex::EcarteDoublonsListe(Liste* liste)
{
    if (liste == nullptr) return;
    const bool variante = PrefereVariante();
    for (Cellule* a = liste->Debut; a != nullptr; a = a->suivant) {
        for (Cellule* b = liste->Debut; b != nullptr; b = b->suivant) {
            Mot* r = MotDe(a);
            Mot* s = MotDe(b);
            // EstRetenu is asked anew for each pair because the walk itself changes the
            // elimination states: a reading that has just been eliminated must not knock out
            // another.
            if (r == nullptr || s == nullptr || r == s || !r->EstRetenu() || !s->EstRetenu()) continue;
            const char* fr = r->DonneForme();
            const char* fs = s->DonneForme();
            if (fr == nullptr || fs == nullptr || std::strcmp(fr, fs) != 0) continue;
            if (r->DonneNoLexie() == s->DonneNoLexie()) continue;
            if (r->DonneNoLexieReference() != s->DonneNoLexieReference()) continue;
            const bool vr = r->ADrapeauEtat2Ou3();
            const bool vs = s->ADrapeauEtat2Ou3();
            if (vr == vs) continue;
            Mot* sans = vr ? s : r;
            Mot* avec = vr ? r : s;
            (variante ? sans : avec)->MetsEtatElimination(1);
        }
    }
}

void Analex::EcarteDoublons()
{
    for (int32_t i = monPremierJeton; i < maFinJetons && i < monNbJetons; ++i) EcarteDoublonsListe(ListeDebut(i));
}

// Removes corrections that join or replace several words which are each correct by themselves. A
// first pass over the whole sentence notes the tokens that exact readings cover; a second pass
// over the window judges the readings with a nonzero gap against that table.
void Analex::EcarteCorrectionsDeMotsCorrects()
{
    const int32_t n = monNbJetons;
    if (n <= 1 || mesMotsParDebut == nullptr) return;
    // The tokens an exact reading covers (a word of the lexicon, a sign, an
    // elided word with its apostrophe), unknown words aside.
    std::vector<bool> exacts(static_cast<std::size_t>(n), false);
    for (int32_t i = 0; i < n; ++i)
        for (Cellule* c = ListeDebut(i) != nullptr ? ListeDebut(i)->Debut : nullptr; c != nullptr; c = c->suivant) {
            const Mot* m = static_cast<const Mot*>(c->donnee);
            if (m == nullptr || !m->EstRetenu() || !EstExactSansMorpho0(m)) continue;
            for (int32_t j = i; j < m->DonneFin() && j < n; ++j) exacts[static_cast<std::size_t>(j)] = true;
        }
    for (int32_t i = monPremierJeton; i < maFinJetons && i < n; ++i)
        for (Cellule* c = ListeDebut(i) != nullptr ? ListeDebut(i)->Debut : nullptr; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            // A reading with gap 0 is no correction and is left alone.
            if (m == nullptr || !m->EstRetenu() || m->DonneEcart() == 0) continue;
            int32_t mots = 0;
            bool corrects = true;
            for (int32_t j = i; j < m->DonneFin() && j < n && corrects; ++j) {
                // Empty tokens neither count as words nor need an exact reading. For a correction
                // over tokens 3 to 5 with 4 empty, mots reaches 2 if 3 and 5 are exact, and the
                // correction goes; if 5 has no exact reading it stays.
                if (LongueurJeton(j) <= 0) continue;
                ++mots;
                corrects = exacts[static_cast<std::size_t>(j)];
            }
            // At least two words are required: a correction of a single word stays even when that
            // word is correct, so the analysis can still choose it.
            if (mots >= 2 && corrects) m->MetsEtatElimination(1);
        }
}

// The noun «est» names the cardinal point, and a writer puts a determiner
// before it («l’est», «à l’est», «de l’est», «vers l’est», «un vent
// d’est»), or writes it in a compound after «nord» or «sud» («nord-est»,
// «sud est»), or with a capital for the region («l’Est», «le Grand Est»).
// Elsewhere the word is the verb «être» or the «et» it is confused with: a
// noun reading there would let an analysis join «le dossier est» as two
// nouns and hide the confusion («Il range les fichiers dans le dossier est
// dans la corbeille.»); after an elided word («l’», «d’») it is kept. Only the word written in lower case and alone on
// its token is judged; the word before is the nearest token with text.
void Analex::EcarteNomEstHorsPointCardinal()
{
    const int32_t n = monNbJetons;
    if (mesMotsParDebut == nullptr) return;
    for (int32_t i = monPremierJeton; i < maFinJetons && i < n; ++i) {
        // The text as written is compared, so "Est" and "EST" do not match. The length is tested
        // first, which keeps memcmp inside the token.
        if (LongueurJeton(i) != 3 || std::memcmp(DonneTexteJeton(i), "est", 3) != 0) continue;
        int32_t avant = i - 1;
        while (avant >= 0 && LongueurJeton(avant) <= 0) --avant;
        bool pointCardinal = false;
        // At the start of a sentence there is no word before, so the noun reading goes.
        if (avant >= 0) {
            const char* t = DonneTexteJeton(avant);
            const int32_t l = LongueurJeton(avant);
            std::string mot(t, static_cast<std::size_t>(l));
            // Folds only the ASCII capitals, which is enough for the two words compared with here.
            // The loop above stopped on a token with text, so mot is not empty and back() is
            // valid.
            for (char& c : mot)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            pointCardinal =
                mot == "nord" || mot == "sud" || mot.back() == '-' || mot.back() == '\'' || mot.back() == '\xD5';
            // A determiner or an adjective reading that ends right before
            // «est» (an elided «l’» spans its letter and apostrophe): an
            // adjective keeps the noun as well, the analysis weighs «noir
            // est beau» on its own.
            for (int32_t d = 0; d <= avant && !pointCardinal; ++d)
                for (Cellule* c = ListeDebut(d) != nullptr ? ListeDebut(d)->Debut : nullptr;
                     c != nullptr && !pointCardinal; c = c->suivant) {
                    const Mot* m = static_cast<const Mot*>(c->donnee);
                    pointCardinal = m != nullptr && m->EstRetenu() && m->DonneFin() == i &&
                                    (m->DonneCategorie() == codes_categories::kDeterminant ||
                                     m->DonneCategorie() == codes_categories::kAdjectif);
                }
        }
        if (pointCardinal) continue;
        for (Cellule* c = ListeDebut(i) != nullptr ? ListeDebut(i)->Debut : nullptr; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            // Only an exact reading of this one token as a noun is eliminated. A corrected
            // reading, or a longer expression that begins with the word, stays.
            if (m != nullptr && m->EstRetenu() && m->DonneCategorie() == codes_categories::kNom &&
                m->DonneEcart() == 0 && m->DonneFin() == i + 1)
                m->MetsEtatElimination(1);
        }
    }
}

// --- Eliminations ---

void Analex::EcarteLecture(Mot* mot, int code)
{
    if (mot == nullptr) return;
    // Code 6 puts a reading aside instead of eliminating it: at level 3 it waits in the second
    // list of the analyser, for use when no complete path exists. In recovery mode this code
    // changes nothing. Any other code is stored as the elimination state.
    if (code == 6) {
        if (!estEnModeRecup) mot->MetsNiveau(3);
        return;
    }
    mot->MetsEtatElimination(static_cast<uint8_t>(code));
}

// Eliminates the readings that lie within the span of mot, those with exactly its span included,
// but not mot itself. A reading for which the predicate answers sens is spared; without a
// predicate none is.
void Analex::EcarteInclus(Mot* mot, PredicatMot predicat, int code, bool sens)
{
    if (mot == nullptr) return;
    const int32_t debut = mot->DonneDebut();
    const int32_t fin = mot->DonneFin();
    for (int32_t i = debut < 0 ? 0 : debut; i < fin && i < monNbJetons; ++i) {
        Liste* l = ListeDebut(i);
        if (l == nullptr) continue;
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            Mot* m = MotDe(c);
            if (m == nullptr || m == mot || !m->EstRetenu() || m->DonneFin() > fin) continue;
            if (predicat != nullptr && predicat(m, nullptr) == sens) continue;
            EcarteLecture(m, code);
        }
    }
}

// Eliminates whatever shares a token with mot. The walk starts at 0 because a reading that begins
// earlier can run into the span. With mot over 3 to 5, readings 1 to 4 and 4 to 7 go, while 1 to
// 3, which ends where mot begins, stays.
void Analex::EcarteChevauchants(Mot* mot, int code)
{
    if (mot == nullptr) return;
    const int32_t debut = mot->DonneDebut();
    const int32_t fin = mot->DonneFin();
    for (int32_t i = 0; i < fin && i < monNbJetons; ++i) {
        Liste* l = ListeDebut(i);
        if (l == nullptr) continue;
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            Mot* m = MotDe(c);
            if (m == nullptr || m == mot || !m->EstRetenu() || m->DonneFin() <= debut) continue;
            EcarteLecture(m, code);
        }
    }
}

// Lowers the weight of the readings strictly inside mot. With mot over 2 to 5, those over 2 to 4
// and 3 to 5 are lowered, but another reading over 2 to 5 is not, since it competes with mot as an
// equal. Readings that pass the exclusion are skipped, and the answer of the action is ignored.
void Analex::AppliquePourcentageRecouvrants(Mot* mot, uint32_t pourcentage, PredicatMot exclusion, PredicatMot action)
{
    if (mot == nullptr) return;
    const int32_t debut = mot->DonneDebut();
    const int32_t fin = mot->DonneFin();
    for (int32_t i = debut < 0 ? 0 : debut; i < fin && i < monNbJetons; ++i) {
        Liste* l = ListeDebut(i);
        if (l == nullptr) continue;
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            Mot* m = MotDe(c);
            if (m == nullptr || m == mot) continue;
            const bool dedans = m->DonneFin() < fin || (m->DonneFin() == fin && m->DonneDebut() > debut);
            if (!dedans) continue;
            if (exclusion != nullptr && exclusion(m, nullptr)) continue;
            m->AppliquePourcentagePoids(pourcentage);
            if (action != nullptr) action(m, nullptr);
        }
    }
}

// --- Selection steps ---

void Analex::VerifieLocutions()
{
    // For each reading that opens a locution, looks for a continuation among the readings that
    // start where it ends. If one is found, the competing readings inside are weakened or
    // eliminated; otherwise the opening itself is. States change during the walk, so an opening
    // eliminated by an earlier one is no longer tested.
    ServicesEtapesAnalex* services = DonneServicesEtapesAnalex();
    for (int32_t i = monPremierJeton; i < maFinJetons && i < monNbJetons; ++i) {
        Liste* l = ListeDebut(i);
        if (l == nullptr) continue;
        for (Cellule* cel = l->Debut; cel != nullptr; cel = cel->suivant) {
            Mot* m = MotDe(cel);
            if (m == nullptr || !m->EstRetenu()) continue;
            const uint16_t cat = m->DonneCategorie();
            if (!EstDebutLocution(cat)) continue;
            // Carries the category and the services to a lambda without captures. The same object
            // is passed again below, so the continuation's rivals face the very test that the
            // continuation passed.
            struct Test {
                uint16_t categorie;
                ServicesEtapesAnalex* services;
            } test{cat, services};
            PredicatMot predicat;
            if (cat == 12)
                predicat = MotSuitLocution12;
            else if (cat == 14)
                predicat = MotSuitLocution14;
            else
                predicat = [](Mot* c, void* arg) {
                    auto* t = static_cast<Test*>(arg);
                    return t->services->ContinueLocution(t->categorie, c);
                };
            // A locution that reaches the end of the sentence has nothing after it and counts as
            // not continued.
            Mot* suite = m->DonneFin() < monNbJetons
                             ? ChercheMotDansListe(predicat, &test, ListeDebut(m->DonneFin()), true)
                             : nullptr;
            if (suite != nullptr) {
                // With trait 1104 the words inside stay possible, at 75 percent of their weight.
                // With trait 1103 a continuation changes nothing. In the remaining case the
                // readings inside the opening are eliminated with code 5.
                if (m->ATrait(1104)) {
                    AppliquePourcentageRecouvrants(
                        m, 75, [](Mot* c, void*) { return EstMarqueFlag6(c); },
                        [](Mot* c, void*) {
                            c->MetsDrapeauAnalyse6(true);
                            return true;
                        });
                } else if (!m->ATrait(1103)) {
                    EcarteInclus(m, nullptr, 5, true);
                    // The readings inside the continuation that fail its test.
                    for (int32_t t = suite->DonneDebut(); t < suite->DonneFin() && t < monNbJetons; ++t) {
                        Liste* ls = ListeDebut(t);
                        if (ls == nullptr) continue;
                        for (Cellule* c = ls->Debut; c != nullptr; c = c->suivant) {
                            Mot* x = MotDe(c);
                            if (x == nullptr || x == suite || !x->EstRetenu() || x->DonneFin() > suite->DonneFin())
                                continue;
                            if (!predicat(x, &test)) EcarteLecture(x, 5);
                        }
                    }
                }
            } else if (m->ATrait(58)) {
                EcarteLecture(m, 5);
            } else {
                m->AppliquePourcentagePoids(85);
            }
        }
    }
}

void Analex::MarqueRepetitions()
{
    int32_t a = monNbJetons - 1;
    while (a > 0 && LongueurJeton(a) <= 0) --a;
    for (; a >= 1; --a) {
        int32_t b = a - 1;
        // Steps over one empty token, so that a word repeated across it is still seen as next to
        // its double.
        if (b > 0 && LongueurJeton(b) <= 0) --b;
        Liste* la = ListeDebut(a);
        Liste* lb = ListeDebut(b);
        if (la == nullptr || lb == nullptr) continue;
        for (Cellule* cp = la->Debut; cp != nullptr; cp = cp->suivant) {
            Mot* p = MotDe(cp);
            if (p == nullptr || !p->EstRetenu()) continue;
            // Frozen forms are compared byte for byte. A reading without one cannot count as
            // repeated.
            const char* fp = p->DonneFormeFigee();
            if (fp == nullptr) continue;
            for (Cellule* cr = lb->Debut; cr != nullptr; cr = cr->suivant) {
                Mot* r = MotDe(cr);
                // Bit 0 of the state must agree on both sides, otherwise equal forms are not taken
                // as a repetition.
                if (r == nullptr || !r->EstRetenu() || r->AEtatBit0() != p->AEtatBit0()) continue;
                const char* fr = r->DonneFormeFigee();
                if (fr != nullptr && std::strcmp(fr, fp) == 0) {
                    // Only the later word is marked, and no reading is eliminated. One match is
                    // enough, so the search in the earlier list stops.
                    p->MetsDrapeauAnalyse5(true);
                    break;
                }
            }
        }
    }
}

// Clears the flag of the current analyser and both local flags before the checks, so that nothing
// remains from an earlier run. The neighbourhood bits come last, so that they take in any change
// the checks make to the readings.
void Analex::VerifieLocalement()
{
    ServicesEtapesAnalex* services = DonneServicesEtapesAnalex();
    if (void* analyseur = services->DonneAnalyseurCourant()) services->EffaceDrapeauLocal(analyseur);
    mesDrapeauxLocaux[0] = false;
    mesDrapeauxLocaux[1] = false;
    for (int32_t i = monPremierJeton < 0 ? 0 : monPremierJeton; i < maFinJetons && i < monNbJetons; ++i)
        if (ListeDebut(i) != nullptr) services->VerifieMotLocalement(*this, i);
    CalculeDrapeauxVoisinage();
}

// Sums up what lies on each side of a token. The coordination bit at i means that a conjunction
// reading starts at i or later; the relative bit, that a relative determiner ends at i or earlier.
// With 6 tokens, a conjunction starting at 3 marks 0 to 3, and a determiner ending at 2 marks 2 to
// 6.
void Analex::CalculeDrapeauxVoisinage()
{
    const int32_t n = monNbJetons;
    // Both bits are cleared first, the end boundary included, because the passes below only set
    // them.
    for (int32_t i = 0; i <= n; ++i) MetsDrapeauxJeton(i, kBitCoordination | kBitRelatif, false);
    bool vu = false;
    for (int32_t i = n - 1; i >= 0; --i) {
        // Once a match is found the answer holds for all the positions still to come, so the lists
        // are no longer searched.
        if (!vu)
            vu = ChercheMotDansListe([](Mot* m, void*) { return EstConjonctionCoordination(m->DonneCategorie()); },
                                     nullptr, ListeDebut(i), false) != nullptr;
        if (vu) MetsDrapeauxJeton(i, kBitCoordination, true);
    }
    vu = false;
    for (int32_t i = 1; i <= n; ++i) {
        if (!vu)
            vu = ChercheMotDansListe([](Mot* m, void*) { return EstDeterminantRelatif(m->DonneCategorie()); }, nullptr,
                                     ListeFin(i), false) != nullptr;
        if (vu) MetsDrapeauxJeton(i, kBitRelatif, true);
    }
}

// Goes through the sentence in stretches. The heaviest retained reading that starts at a gives the
// weight w and the end e; the readings that start between them and weigh at most w are normalised
// against w. The walk then resumes at e, so one stretch is not treated twice.
void Analex::NormalisePoidsLectures()
{
    int32_t a = 0;
    while (a < monNbJetons) {
        Liste* l = ListeDebut(a);
        if (l == nullptr) {
            ++a;
            continue;
        }
        int w = 0;
        int32_t e = a + 1;
        // The first round ignores readings marked as infrequent. The second runs only if the first
        // found no weight, so an infrequent word sets the reference only when it has no better
        // rival.
        for (int tour = 0; tour < 2 && w == 0; ++tour) {
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                Mot* m = MotDe(c);
                if (m == nullptr || !m->EstRetenu()) continue;
                if (tour == 0 && m->AIndicateurs(kIndicateurPeuFrequent)) continue;
                // The comparison is strict: among equal weights the first in the list decides
                // where the stretch ends.
                if (m->DonnePoids() > w) {
                    w = m->DonnePoids();
                    e = m->DonneFin();
                }
            }
        }
        // Without a weight there is nothing to normalise against, and an end that does not advance
        // would keep the loop in place; both cases move on by one token.
        if (w == 0 || e <= a) {
            ++a;
            continue;
        }
        // A best weight of 128 needs no change, and its whole stretch is skipped. Above 128 only
        // this token is passed, so the tokens inside are still examined from their own starts.
        if (w >= 128) {
            a = w == 128 ? e : a + 1;
            continue;
        }
        for (int32_t t = a; t < e && t < monNbJetons; ++t) {
            Liste* lt = ListeDebut(t);
            if (lt == nullptr) continue;
            for (Cellule* c = lt->Debut; c != nullptr; c = c->suivant) {
                Mot* m = MotDe(c);
                // Heavier readings are left out. With w = 96 over two tokens, a reading of weight
                // 110 that starts at the second one keeps its weight.
                if (m != nullptr && m->EstRetenu() && m->DonnePoids() <= w) m->NormalisePoids(static_cast<uint32_t>(w));
            }
        }
        a = e;
    }
}

// --- The feed of the chart ---

namespace {

// Numbers the pairs s < e without gaps: (0,1) is 0, (0,2) is 1, (1,2) is 2, (0,3) is 3. The pairs
// that end at e fill e positions in a row, so n tokens take n(n + 1) / 2 bits: 130816 bits, or
// 16352 bytes, for 511 tokens. The product is done in 64 bits.
inline int64_t IndexPaire(int32_t s, int32_t e)
{
    return static_cast<int64_t>(s) + static_cast<int64_t>(e) * (e - 1) / 2;
}

// The highest bit of a byte comes first. LisPlage and OuPlage use the same order and must change
// together with this function and MetsBit.
inline bool LisBit(const uint8_t* bits, int64_t i)
{
    return (bits[i >> 3] & (0x80u >> (i & 7))) != 0;
}

inline void MetsBit(uint8_t* bits, int64_t i)
{
    bits[i >> 3] = static_cast<uint8_t>(bits[i >> 3] | (0x80u >> (i & 7)));
}

// Up to 56 bits of a bit string from bit `position` on (bit i is 0x80 >> (i %
// 8) of byte i / 8), the first one highest; the bytes past `taille` read as 0.
inline uint64_t LisPlage(const uint8_t* bits, std::size_t taille, int64_t position, int32_t nombre)
{
    const auto premier = static_cast<std::size_t>(position >> 3);
    const auto decalage = static_cast<int32_t>(position & 7);
    // At most 7 bits of offset plus 56 bits of data make 63, which fits the 8 bytes of a 64-bit
    // word; this is where the limit of 56 comes from. For position 10 and 4 bits, one byte is read
    // and shifted right by 2.
    const int32_t octets = (decalage + nombre + 7) >> 3;
    uint64_t mot = 0;
    for (int32_t q = 0; q < octets; ++q) {
        const std::size_t o = premier + static_cast<std::size_t>(q);
        mot = (mot << 8) | (o < taille ? bits[o] : 0u);
    }
    return (mot >> (octets * 8 - decalage - nombre)) & ((uint64_t{1} << nombre) - 1);
}

// The `nombre` bits of `valeur` (the first one highest) put into the bit
// string from bit `position` on.
inline void OuPlage(uint8_t* bits, int64_t position, int32_t nombre, uint64_t valeur)
{
    const auto premier = static_cast<std::size_t>(position >> 3);
    const auto decalage = static_cast<int32_t>(position & 7);
    const int32_t octets = (decalage + nombre + 7) >> 3;
    // Writing the 4 bits 1001 at position 10 shifts them left by 2 and ORs 0x24 into byte 1. The
    // value must fit in its bits, or it would spill over its neighbours. There is no size test:
    // the caller keeps the range inside the table.
    const uint64_t mot = valeur << (octets * 8 - decalage - nombre);
    for (int32_t q = 0; q < octets; ++q)
        bits[premier + static_cast<std::size_t>(q)] |= static_cast<uint8_t>(mot >> ((octets - 1 - q) * 8));
}

}  // namespace

// Turns the pairs of single readings into the pairs joined by some chain of readings. With (0,1),
// (1,2) and (2,3), step 1 adds (0,2), and step 2 adds (0,3) and (1,3). One pass over the
// boundaries is enough, because step i builds on the chains found through the boundaries before
// it.
void CalculeFermetureChemins(uint8_t* matrice, uint8_t* bitsJetons, int32_t n)
{
    if (matrice == nullptr || bitsJetons == nullptr || n <= 0) return;
    // Through each boundary i in turn, every pair (j, i) joins every pair
    // (i, k): the pairs a step writes (j < i < k) are none it reads. The
    // pairs ending at e lie side by side from IndexPaire(0, e) on, by start:
    // the starts before i are ORed into the pairs ending at each k at once,
    // 56 bits at a time.
    const auto taille = static_cast<std::size_t>((((static_cast<int64_t>(n) + 1) * n / 2 - 1) >> 3) + 1);
    constexpr int32_t kPlage = 56;
    // The pairs ending at i, read once a step (a sentence has at most 511
    // tokens: 10 ranges; more are read again for each k).
    constexpr int32_t kPlagesGardees = 16;
    uint64_t plages[kPlagesGardees];
    for (int32_t i = 1; i <= n - 1; ++i) {
        const int64_t debuts = IndexPaire(0, i);
        // Rounds up: 57 starts need two ranges, one of 56 bits and one of 1.
        const int32_t nbPlages = (i + kPlage - 1) / kPlage;
        const auto plage = [&](int32_t p) {
            return p < kPlagesGardees
                       ? plages[p]
                       : LisPlage(matrice, taille, debuts + p * kPlage, std::min(kPlage, i - p * kPlage));
        };
        bool aucun = true;
        for (int32_t p = 0; p < nbPlages; ++p) {
            if (p < kPlagesGardees)
                plages[p] = LisPlage(matrice, taille, debuts + p * kPlage, std::min(kPlage, i - p * kPlage));
            aucun = aucun && plage(p) == 0;
        }
        // No reading or chain ends at i, so nothing can be joined through it and the scan of the
        // ends is spared.
        if (aucun) continue;
        for (int32_t k = i + 1; k <= n; ++k) {
            if (!LisBit(matrice, IndexPaire(i, k))) continue;
            const int64_t cible = IndexPaire(0, k);
            for (int32_t p = 0; p < nbPlages; ++p)
                if (const uint64_t v = plage(p))
                    OuPlage(matrice, cible + p * kPlage, std::min(kPlage, i - p * kPlage), v);
        }
    }
    MarqueBornesChemins(matrice, bitsJetons, n);
}

// Adds one pair to a matrix that is already closed and keeps it closed. With (0,1) and (2,3)
// present, adding (1,2) first sets (1,2) and (0,2), then, through (2,3), also (1,3) and (0,3). On
// a matrix that is not closed, longer chains would be missed.
void AjoutePaireFermee(uint8_t* matrice, int32_t n, int32_t s, int32_t e)
{
    if (matrice == nullptr || s < 0 || e <= s || e > n) return;
    // In a closed matrix a pair already present has brought in all that it joins, so there is
    // nothing to do.
    if (LisBit(matrice, IndexPaire(s, e))) return;
    // The starts of the chains that end at s (the pairs ending at s, side by
    // side from IndexPaire(0, s) on) and s itself reach e and every end of a
    // chain from e. Neither the pairs ending at s nor those starting at e
    // are among the pairs written (j <= s < e <= k).
    const auto taille = static_cast<std::size_t>((((static_cast<int64_t>(n) + 1) * n / 2 - 1) >> 3) + 1);
    constexpr int32_t kPlage = 56;
    // At most 511 tokens: 10 ranges of starts.
    constexpr int32_t kPlagesGardees = 16;
    uint64_t plages[kPlagesGardees];
    const int64_t debuts = IndexPaire(0, s);
    const int32_t nbPlages = (s + kPlage - 1) / kPlage;
    const auto plage = [&](int32_t p) {
        return p < kPlagesGardees ? plages[p]
                                  : LisPlage(matrice, taille, debuts + p * kPlage, std::min(kPlage, s - p * kPlage));
    };
    for (int32_t p = 0; p < nbPlages && p < kPlagesGardees; ++p)
        plages[p] = LisPlage(matrice, taille, debuts + p * kPlage, std::min(kPlage, s - p * kPlage));
    // Joins the end k to s itself and to each start from which s can be reached. The pair (s, k)
    // is set apart because the stored ranges hold only the starts before s.
    const auto joins = [&](int32_t k) {
        MetsBit(matrice, IndexPaire(s, k));
        const int64_t cible = IndexPaire(0, k);
        for (int32_t p = 0; p < nbPlages; ++p)
            if (const uint64_t v = plage(p)) OuPlage(matrice, cible + p * kPlage, std::min(kPlage, s - p * kPlage), v);
    };
    joins(e);
    for (int32_t k = e + 1; k <= n; ++k)
        if (LisBit(matrice, IndexPaire(e, k))) joins(k);
}

// Marks the boundaries that lie on a path from 0 to n: an inner one must be reachable from the
// start and must reach the end. If no path crosses the sentence, no boundary is marked and
// AjouteAuGraphe feeds nothing. Bits are only added, which suits a matrix that only gains pairs.
void MarqueBornesChemins(const uint8_t* matrice, uint8_t* bitsJetons, int32_t n)
{
    if (matrice == nullptr || bitsJetons == nullptr || n <= 0) return;
    for (int32_t i = 1; i <= n - 1; ++i)
        if (LisBit(matrice, IndexPaire(0, i)) && LisBit(matrice, IndexPaire(i, n))) MetsBit(bitsJetons, i);
    if (LisBit(matrice, IndexPaire(0, n))) {
        MetsBit(bitsJetons, 0);
        MetsBit(bitsJetons, n);
    }
}

// Before CalculeChemins has made the table the answer is false, so no reading can enter the chart
// ahead of it.
bool Analex::EstBorneChemin(int32_t i) const
{
    if (mesBitsJetons == nullptr || i < 0 || i > monNbJetons) return false;
    return LisBit(mesBitsJetons, i);
}

// Once the matrix is closed, true means that a chain of one or more readings leads from s to e,
// not that a single reading spans them.
bool Analex::EstPaireLue(int32_t s, int32_t e) const
{
    if (maMatricePaires == nullptr || s < 0 || e <= s || e > monNbJetons) return false;
    return LisBit(maMatricePaires, IndexPaire(s, e));
}

// Enters the readings into the matrix, closes it, and relaxes the choice in two stages when no
// path crosses the sentence: first the reserve, then the last resort. What these stages bring back
// is put into lectures, so the caller feeds it with the others.
void Analex::CalculeChemins(Liste* lectures, Liste* reserve, Liste* dernierRecours)
{
    const int32_t n = monNbJetons;
    // No token: no pair of boundaries, nothing to feed.
    if (n <= 0 || lectures == nullptr || monTasPhrase == nullptr) return;
    // A matrix that an earlier call of the sentence made and closed: the
    // pairs of the readings are added to it one by one, each with what it
    // joins, instead of closing the whole matrix anew. The closure of a set
    // of pairs is one: the matrix is the same either way.
    const bool fermee = maMatricePaires != nullptr && estMatriceFermee;
    if (maMatricePaires == nullptr) {
        const auto tailleBits = static_cast<std::size_t>((n >> 3) + 1);
        const auto tailleMatrice = static_cast<std::size_t>((((static_cast<int64_t>(n) + 1) * n / 2 - 1) >> 3) + 1);
        mesBitsJetons = static_cast<uint8_t*>(monTasPhrase->Alloue(tailleBits));
        maMatricePaires = static_cast<uint8_t*>(monTasPhrase->Alloue(tailleMatrice));
        std::memset(mesBitsJetons, 0, tailleBits);
        std::memset(maMatricePaires, 0, tailleMatrice);
    }
    // Only such spans have a place in the matrix; IndexPaire on any other would give the index of
    // another pair or one outside the table.
    const auto dansPhrase = [n](const Mot* m) {
        return m->DonneDebut() >= 0 && m->DonneFin() > m->DonneDebut() && m->DonneFin() <= n;
    };
    // Freezes the retained readings of both lists up front. Those of the last resort are left out
    // here and are frozen one by one when they are brought back.
    for (Liste* l : {lectures, reserve})
        if (l != nullptr)
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
                if (Mot* m = MotDe(c); m != nullptr && m->EstRetenu()) m->Fige();
    for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) {
        Mot* m = MotDe(c);
        if (m == nullptr || !m->EstRetenu() || !dansPhrase(m)) continue;
        if (fermee) {
            AjoutePaireFermee(maMatricePaires, n, m->DonneDebut(), m->DonneFin());
        } else {
            estMatriceFermee = false;
            MetsBit(maMatricePaires, IndexPaire(m->DonneDebut(), m->DonneFin()));
        }
    }
    if (fermee) {
        MarqueBornesChemins(maMatricePaires, mesBitsJetons, n);
    } else {
        CalculeFermetureChemins(maMatricePaires, mesBitsJetons, n);
        estMatriceFermee = true;
    }
    const auto complet = [&] { return LisBit(maMatricePaires, IndexPaire(0, n)); };
    // The reserve is opened only if no complete path exists. Its readings at level 3 go to level
    // 2, and only where the pair is not already joined, since a further reading there would open
    // no new way.
    if (reserve != nullptr && reserve->Debut != nullptr && !complet()) {
        bool ajoute = false;
        for (Cellule* c = reserve->Debut; c != nullptr; c = c->suivant) {
            Mot* m = MotDe(c);
            if (m == nullptr || !m->EstRetenu() || m->DonneNiveau() != 3 || !dansPhrase(m)) continue;
            const int64_t bit = IndexPaire(m->DonneDebut(), m->DonneFin());
            if (LisBit(maMatricePaires, bit)) continue;
            m->MetsNiveau(2);
            lectures->AjouteDebut(m);
            estMatriceFermee = false;
            MetsBit(maMatricePaires, bit);
            ajoute = true;
        }
        // The new pairs are set as plain bits, so the whole closure is run once for all of them.
        // It must be done before complet() is asked again below.
        if (ajoute) {
            CalculeFermetureChemins(maMatricePaires, mesBitsJetons, n);
            estMatriceFermee = true;
        }
    }
    if (dernierRecours != nullptr && dernierRecours->Debut != nullptr && !complet()) {
        bool ajoute = false;
        for (Cellule* c = dernierRecours->Debut; c != nullptr; c = c->suivant) {
            Mot* m = MotDe(c);
            // EstRetenu is not tested: these readings were eliminated, and that is why they are
            // here. Their state is set back to 0, since AjouteAuGraphe would refuse them
            // otherwise.
            if (m == nullptr || !dansPhrase(m)) continue;
            const int64_t bit = IndexPaire(m->DonneDebut(), m->DonneFin());
            if (LisBit(maMatricePaires, bit)) continue;
            m->MetsNiveau(2);
            m->MetsEtatElimination(0);
            m->Fige();
            lectures->AjouteDebut(m);
            estMatriceFermee = false;
            MetsBit(maMatricePaires, bit);
            ajoute = true;
        }
        if (ajoute) {
            CalculeFermetureChemins(maMatricePaires, mesBitsJetons, n);
            estMatriceFermee = true;
        }
    }
}

void Analex::AjouteAuGraphe(Mot* mot)
{
    // The first-reading flag records that a reading is already in the chart, so repeated feeds
    // over the same lists do not add it twice.
    if (mot == nullptr || mot->ADrapeauLecture1() || !mot->EstRetenu()) return;
    // If both ends lie on complete paths, the reading itself completes one: a chain leads to its
    // start and another leaves from its end.
    if (!EstBorneChemin(mot->DonneDebut()) || !EstBorneChemin(mot->DonneFin())) return;
    // A reading written elided («l’», «qu’», «c’») enters the analysis with
    // word flag B, whichever step of the lexical stage made it.
    if (mot->EstFormeElidee()) mot->MarqueEcritElide();
    ServicesEtapesAnalex* services = DonneServicesEtapesAnalex();
    void* analyseur = services->DonneAnalyseurCourant();
    // Without an analyser on this thread there is no chart to feed.
    if (analyseur == nullptr) return;
    // The flag is set only once an analyser is known, so a reading refused for want of one can
    // still be fed by a later call.
    mot->MetsDrapeauLecture1(true);
    services->AjouteFeuille(analyseur, mot);
    estAlimenteAnalyseur = true;
}

// Sorts the readings of the sentence into those to feed now and the three lists of the analyser,
// computes the paths, then feeds what lies on one. The paths must come first, since AjouteAuGraphe
// relies on the marked boundaries.
void Analex::AlimenteAnalyseur()
{
    if (monTasCourant == nullptr || mesMotsParDebut == nullptr) return;
    for (Liste*& l : mesEntreesAnalyseur)
        if (l == nullptr) l = new (monTasPhrase) Liste(monTasPhrase);
    auto* lectures = new (monTasCourant) Liste(monTasCourant);
    for (int32_t i = 0; i < monNbJetons; ++i) {
        Liste* l = ListeDebut(i);
        if (l == nullptr) continue;
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            Mot* m = MotDe(c);
            if (m == nullptr) continue;
            const uint8_t etat = m->DonneEtatElimination();
            // A reading already in the chart is not fed again. States 1 and 2 go to the
            // last-resort list, whatever the level of the reading.
            if (m->ADrapeauLecture1() || etat == 1 || etat == 2) {
                if (etat == 1 || etat == 2) mesEntreesAnalyseur[2]->AjouteDebut(m);
            } else if (monInfo.monEtat == 10) {
                if (m->EstRetenu()) lectures->AjouteFin(m);
            } else if (m->DonneNiveau() == 3) {
                mesEntreesAnalyseur[1]->AjouteDebut(m);
            } else if (m->EstRetenu()) {
                lectures->AjouteFin(m);
            } else if (etat == 3) {
                mesEntreesAnalyseur[0]->AjouteDebut(m);
            }
        }
    }
    // Only state 9 lets CalculeChemins fall back on the readings put aside. In the other states a
    // sentence without a complete path feeds nothing here.
    if (monInfo.monEtat == 9)
        CalculeChemins(lectures, mesEntreesAnalyseur[1], mesEntreesAnalyseur[2]);
    else
        CalculeChemins(lectures, nullptr, nullptr);
    for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) AjouteAuGraphe(MotDe(c));
}

// A second attempt with the readings eliminated under state 3. Their state goes back to 0 first,
// because the path step and the feed both skip readings that are not retained. Their pairs join
// those already in the matrix, so they can complete paths with readings fed earlier.
bool Analex::AlimenteAnalyseurElimines()
{
    Liste* l = mesEntreesAnalyseur[0];
    if (l == nullptr) return false;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
        if (Mot* m = MotDe(c)) m->MetsEtatElimination(0);
    CalculeChemins(l, nullptr, nullptr);
    // Cleared so that the result speaks of this call alone: true if at least one reading entered
    // the chart.
    estAlimenteAnalyseur = false;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) AjouteAuGraphe(MotDe(c));
    return estAlimenteAnalyseur;
}

// The same attempt with the readings put aside at level 3. Their elimination state is left as it
// is, so one that has been eliminated in the meantime is not fed.
bool Analex::AlimenteAnalyseurNiveau3()
{
    Liste* l = mesEntreesAnalyseur[1];
    if (l == nullptr) return false;
    CalculeChemins(l, nullptr, nullptr);
    estAlimenteAnalyseur = false;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) AjouteAuGraphe(MotDe(c));
    return estAlimenteAnalyseur;
}

// --- Helpers of the unknown-word step ---

void Analex::EcarteVerbeInitial()
{
    // The rule concerns the first word of the sentence, so it does not apply when the window
    // starts further on.
    if (monPremierJeton != 0) return;
    ServicesEtapesAnalex* services = DonneServicesEtapesAnalex();
    Liste* l = ListeDebut(0);
    if (l == nullptr) return;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
        Mot* m = MotDe(c);
        if (m == nullptr || !m->EstRetenu() || !m->EstVerbe() || m->DonneEcart() == 0) continue;
        if (services->ProtegeVerbeInitial(m)) continue;
        // A corrected verb reading is kept when a reading with state bit 4 starts right after it.
        const bool suiviEtat4 =
            m->DonneFin() < monNbJetons && ChercheMotDansListe([](Mot* x, void*) { return x->AEtatBit4(); }, nullptr,
                                                               ListeDebut(m->DonneFin()), false) != nullptr;
        if (suiviEtat4 || services->EstExceptionVerbeInitial(m)) continue;
        // Looks for another retained reading over the same tokens. Without one, eliminating the
        // verb could leave them uncovered and break the path at the start of the sentence.
        bool autre = false;
        for (Cellule* d = l->Debut; d != nullptr && !autre; d = d->suivant) {
            Mot* x = MotDe(d);
            autre = x != nullptr && x != m && x->EstRetenu() && x->DonneFin() == m->DonneFin();
        }
        if (autre) m->MetsEtatElimination(4);
    }
}

void Analex::EcarteInterieurs(int32_t debut, int32_t fin)
{
    // Acts only if some reading ends at debut. Otherwise nothing leads up to the span, and the
    // readings inside it are kept.
    if (ListeFin(debut) == nullptr || ListeFin(debut)->Debut == nullptr) return;
    for (int32_t i = debut < 0 ? 0 : debut; i < fin && i < monNbJetons; ++i) {
        Liste* l = ListeDebut(i);
        if (l == nullptr) continue;
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            Mot* m = MotDe(c);
            if (m == nullptr) continue;
            // A reading that starts at debut and covers the whole span, or more, is what the
            // others give way to. Openings of locutions are spared too, since VerifieLocutions
            // decides on them.
            if (i == debut && m->DonneFin() >= fin) continue;
            if (EstDebutLocution(m->DonneCategorie())) continue;
            EcarteLecture(m, 4);
        }
    }
}

bool Analex::ChercheFinNomsCapitalises(Liste* liste, int32_t* fin)
{
    if (liste == nullptr) return false;
    const JetonPhrase* dernier = JetonSur(monNbJetons - 1);
    const unsigned char finale =
        dernier != nullptr && dernier->longueurCopie > 0 && monInfo.maChaineDebutOrig != nullptr
            ? static_cast<unsigned char>(monInfo.maChaineDebutOrig[dernier->debutCopie])
            : 0;
    // Looks only at the first byte of the last token, for 46, the full stop, or 201.
    const bool finPoint = finale == 46 || finale == 201;
    int32_t plusLoin = 0;
    bool trouve = false;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        Mot* m = MotDe(c);
        if (m == nullptr) continue;
        int32_t f = m->DonneFin();
        // A reading that has taken in the final sign is counted as ending before it: with 8
        // tokens, an end of 8 becomes 7. The sentence's own punctuation thus stays outside the
        // name. The reading itself is not changed.
        if (finPoint && f == monNbJetons && m->DonneCategorie() != 180 && m->FormeCouranteContientSeparateur()) --f;
        if (!m->EstRetenu() || EstDebutLocution(m->DonneCategorie()) || f < plusLoin) continue;
        if (m->ADrapeauLecture2()) {
            plusLoin = f;
            trouve = true;
        } else if (m->ATrait(1104)) {
            AppliquePourcentageRecouvrants(
                m, 75, [](Mot* x, void*) { return EstDebutLocutionOuMarque(x); },
                [](Mot* x, void*) {
                    x->MetsDrapeauAnalyse7(true);
                    return true;
                });
        }
    }
    // The caller's variable is written only on success, so it keeps its former value when no name
    // is found.
    if (trouve && fin != nullptr) *fin = plusLoin;
    return trouve;
}

// --- Token queries ---

const char* Analex::DonneTexteJeton(int32_t i) const
{
    const JetonPhrase* j = JetonSur(i);
    // Without a token record the start of the whole text is given, or the empty string. The text
    // of a token has no NUL after it: it must be read together with LongueurJeton.
    if (j == nullptr) return monInfo.maChaineDebutOrig != nullptr ? monInfo.maChaineDebutOrig : monInfo.maChaineVide;
    return monInfo.maChaineDebutOrig + j->debutCopie;
}

int Analex::DonneSorteEspaceJeton(int32_t i) const
{
    const JetonPhrase* j = JetonSur(i);
    return j != nullptr ? j->DonneSorteEspace() : 0;
}

int Analex::DonneEspacesJeton(int32_t i) const
{
    const JetonPhrase* j = JetonSur(i);
    return j != nullptr ? j->espacesApres : 0;
}

bool Analex::ASautApresJeton(int32_t i) const
{
    const JetonPhrase* j = JetonSur(i);
    return j != nullptr && j->EstSuiviSaut();
}

bool Analex::ASautMasqueApresJeton(int32_t i) const
{
    const JetonPhrase* j = JetonSur(i);
    return j != nullptr && j->EstSuiviAutre();
}

int Analex::DonneRoleJeton(int32_t i) const
{
    const JetonPhrase* j = JetonSur(i);
    return j != nullptr ? j->DonneRole() : JetonPhrase::kRoleNeutre;
}

bool Analex::EspaceFineDisponible() const
{
    return maCellule != nullptr && maCellule->monCtrl != nullptr && maCellule->monCtrl->EspaceFineDisponible();
}

// Gives the kind of the spaces between the tokens a to n - 1. The loop stops at n - 2 because the
// space after the last token lies outside the span. A non-breaking space followed by an ordinary
// one gives 0, then 1, hence 4 for a mixture. Without any space the answer is 3.
int Analex::DonneSorteEspaces(int32_t a, int32_t n) const
{
    int sorte = -1;
    for (int32_t i = a < 0 ? 0 : a; i <= n - 2; ++i) {
        const JetonPhrase* j = JetonSur(i);
        if (j == nullptr || j->espacesApres == 0) continue;
        const int s = j->DonneSorteEspace();
        // Token kinds: 0 ordinary, 1 non-breaking, 2 narrow; answers: 1
        // ordinary, 0 non-breaking, 2 narrow, 3 any other.
        const int k = s == 0 ? 1 : s == 1 ? 0 : s == 2 ? 2 : 3;
        if (sorte < 0)
            sorte = k;
        else if (sorte != k)
            return 4;
    }
    return sorte < 0 ? 3 : sorte;
}

int Analex::DonneSorteFinPrecedente() const
{
    return maCellule != nullptr ? maCellule->maSorteFinPrecedente : 3;
}

// Tells two failures apart, and ferme swaps their answers. A token that is no paired mark gives
// defaut, or -1 when ferme is set; a mark whose partner is not in this sentence gives -1, or
// defaut when ferme is set.
int32_t Analex::DonnePartenaireJeton(int32_t i, int32_t defaut, bool ferme) const
{
    const JetonPhrase* j = JetonSur(i);
    if (j == nullptr || j->DonneImbrication() == 0) return ferme ? -1 : defaut;
    if (j->DonneEtatPaire() == JetonPhrase::kPartenaireIci && j->DonnePartenaire() < monNbJetons)
        return j->DonnePartenaire();
    return ferme ? defaut : -1;
}

uint8_t Analex::DonneCasseJeton(int32_t i) const
{
    if (estRequeteMotif) return 1;
    return static_cast<uint8_t>((DonneDrapeauxJeton(i) & kMasqueCasse) >> 13);
}

// Works out the class of a span from the text as written, spaces between tokens included, since
// the stored classes hold for single tokens. No folded copy is wanted, hence the null. Only the
// first 90 bytes are looked at.
uint8_t Analex::DonneCasseJetons(int32_t i, int32_t fin) const
{
    if (estRequeteMotif) return 1;
    if (!EstEnEtatPhrase()) return DonneCasseJeton(0);
    const JetonPhrase* a = JetonSur(i);
    const JetonPhrase* b = JetonSur(fin - 1);
    if (a == nullptr || b == nullptr || fin - 1 < i) return 1;
    int32_t l = b->debutCopie + b->longueurCopie - a->debutCopie;
    if (l > 90) l = 90;
    if (l <= 0) return 1;
    return ::DonneCasse(monInfo.maChaineDebutOrig + a->debutCopie, nullptr, l);
}

// Turns a pointer into a text that begins at token i into a token index. If tokens start at
// offsets 10, 12 and 15, and p is 4 bytes past debut, the target is 14 and the third token is
// returned: a position inside a token gives the next one. The start itself gives -1.
int32_t Analex::DonneJetonDePosition(const char* debut, const char* p, int32_t i) const
{
    if (!EstEnEtatPhrase()) {
        const char* base = estRequeteMotif ? debut : monInfo.maChaineDebut;
        if (p == nullptr || base == nullptr || p == monInfo.maChaineDebut) return -1;
        return static_cast<int32_t>(p - base);
    }
    if (i < 0) i = monInfo.maPosJeton;
    if (p == debut) return -1;
    const JetonPhrase* ji = JetonSur(i);
    if (ji == nullptr) return -1;
    const int64_t cible = static_cast<int64_t>(ji->debutCopie) + (p - debut);
    for (int32_t t = i; t < monNbJetons; ++t) {
        const JetonPhrase* j = JetonSur(t);
        if (j->debutCopie >= cible) {
            // An empty token shares its offset with what follows, so the next one is returned when
            // there is one.
            if (j->longueurCopie <= 0 && t + 1 < monNbJetons) return t + 1;
            return t;
        }
    }
    return -1;
}

bool Analex::EgaleTexteJetons(const char* texte, int32_t longueur, int32_t i, int32_t fin) const
{
    const JetonPhrase* a = JetonSur(i);
    const JetonPhrase* b = JetonSur(fin - 1);
    if (texte == nullptr || a == nullptr || b == nullptr || fin - 1 < i) return false;
    const int32_t l = b->debutCopie + b->longueurCopie - a->debutCopie;
    // The span includes the bytes between its tokens, so a text spaced differently fails on length
    // or content. The equal lengths also keep the loop inside both texts.
    if (l != longueur) return false;
    const char* t = monInfo.maChaineDebutOrig + a->debutCopie;
    for (int32_t k = 0; k < l; ++k) {
        const auto x = static_cast<unsigned char>(t[k]);
        const auto y = static_cast<unsigned char>(texte[k]);
        if (x != y && !(EstApostropheOctet(x) && EstApostropheOctet(y))) return false;
    }
    return true;
}

namespace {

// Character classes 0 to 4 count as letters here. The word searches below use this to pass over
// signs and numbers.
bool ContientLettre(const char* t, int32_t l)
{
    for (int32_t k = 0; k < l; ++k) {
        const unsigned char c = ClasseCar(t[k]);
        if (c <= 4) return true;
    }
    return false;
}

}  // namespace

int32_t Analex::ChercheJetonMotSuivant(int32_t i) const
{
    for (int32_t t = i + 1; t < monNbJetons; ++t)
        if (LongueurJeton(t) > 0 && ContientLettre(DonneTexteJeton(t), LongueurJeton(t))) return t;
    return -1;
}

int32_t Analex::ChercheJetonMotPrecedent(int32_t i) const
{
    // The upper bound matters only when i lies past the end: the search then stops at once with -1
    // instead of walking back into the sentence.
    for (int32_t t = i - 1; t >= 0 && t < monNbJetons; --t)
        if (LongueurJeton(t) > 0 && ContientLettre(DonneTexteJeton(t), LongueurJeton(t))) return t;
    return -1;
}

bool Analex::AMotVoisinNonMajuscule(int32_t i) const
{
    // Stops at 1, so the first token of the sentence is not consulted. The search covers the whole
    // sentence on both sides, not only the adjacent words, and answers true at the first word
    // whose case class is not 2.
    for (int32_t t = i - 1; t >= 1; --t) {
        if (LongueurJeton(t) <= 0 || !ContientLettre(DonneTexteJeton(t), LongueurJeton(t))) continue;
        if (estRequeteMotif || DonneCasseJeton(t) != 2) return true;
    }
    for (int32_t t = i + 1; t < monNbJetons; ++t) {
        if (LongueurJeton(t) <= 0 || !ContientLettre(DonneTexteJeton(t), LongueurJeton(t))) continue;
        if (estRequeteMotif || DonneCasseJeton(t) != 2) return true;
    }
    return false;
}

bool Analex::ContientLexieAuDebut(const Mot* mot) const
{
    if (mot == nullptr) return false;
    int32_t d = mot->DonneDebut();
    Liste* l = ListeDebut(d);
    // When nothing starts at this token, a hyphen just before it may be where the readings were
    // filed, so its list is searched instead.
    if (l == nullptr && d > 0 && LongueurJeton(d - 1) == 1 && DonneTexteJeton(d - 1)[0] == '-') l = ListeDebut(d - 1);
    if (l == nullptr) return false;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
        Mot* m = MotDe(c);
        if (m != nullptr && m != mot && m->DonneNoLexie() == mot->DonneNoLexie()) return true;
    }
    return false;
}

int32_t Analex::DonneLongueurMaxLectures(int32_t i) const
{
    int32_t plus = 0;
    Liste* l = ListeDebut(i);
    if (l == nullptr || i >= monNbJetons) return 0;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
        Mot* m = MotDe(c);
        if (m != nullptr && m->EstRetenu() && m->DonneFin() - i > plus) plus = m->DonneFin() - i;
    }
    return plus;
}

// Counts a token as soon as its list holds something, even if all of its readings have been
// eliminated.
int32_t Analex::CompteJetonsAvecLectures(int32_t n) const
{
    int32_t compte = 0;
    for (int32_t i = 0; i < n && i < monNbJetons; ++i)
        if (Liste* l = ListeDebut(i); l != nullptr && l->Debut != nullptr) ++compte;
    return compte;
}

// The second bound is an exclusive end, not a count: with a = 2 and n = 5, tokens 2, 3 and 4 are
// marked.
void Analex::MarqueJetonsSautes(int32_t a, int32_t n)
{
    for (int32_t i = a < 0 ? 0 : a; i < n && i < monNbJetons; ++i) MetsDrapeauxJeton(i, kBitSaute, true);
}
