/*
 * Compares candidate readings of a word in pairs, tests single readings, and picks proper-noun
 * readings out of a list. The ordering functions answer whether the first reading may stay ahead
 * of the second; many answer true on a tie, so swapping the arguments can give true both times,
 * and they do not form the strict order that std::sort requires. Corrections are ranked in two
 * steps: DonneCleCorrection condenses a reading and the typed text into a key, then
 * CompareCorrections works on the keys alone. The list searches at the end skip null entries and
 * readings that are not retained.
 */
#include "engine/words/AnalexComparaisons.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

constexpr int kTailleForme = 512;

bool Nom(uint16_t c)
{
    return c == 45;
}

bool VerbeOuParticipe(uint16_t c)
{
    return c == 151 || c == 205 || c == 208;
}

int32_t Ecart(const Mot* m)
{
    return m->DonneEcart();
}

bool ATrait1223Ou1224Ou1227(const Mot* m)
{
    return m->ATrait(1223) || m->ATrait(1224) || m->ATrait(1227);
}

// The traits that keep a full-length exact reading from winning at once.
bool ATraitsParticuliers(const Mot* m, bool avec108)
{
    // Trait 108 is left to the caller because CompareDistance treats it apart: it counts for the
    // first reading, and is looked at separately for the second.
    if (m->ATrait56A58()) return true;
    for (uint16_t t : {1223, 1224, 1225, 105, 106, 109, 110, 107})
        if (m->ATrait(t)) return true;
    return avec108 && m->ATrait(108);
}

// The form must be null-terminated, while the text is bounded by n and need not be. In the
// case-sensitive branch the lengths are compared first, so memcmp never reads past the end of a
// shorter form.
bool FormeEgale(const char* forme, const char* texte, int32_t n, bool sansCasse)
{
    if (forme == nullptr || texte == nullptr) return false;
    const auto l = static_cast<int32_t>(std::strlen(forme));
    if (sansCasse) return EgalSansCasse(forme, l, texte, n);
    return l == n && std::memcmp(forme, texte, static_cast<std::size_t>(n)) == 0;
}

// Same length, same lower-case form and same case for every byte.
bool EgalMemeCasse(const char* a, const char* b)
{
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

bool ContientEspaceOuTiret(const char* s)
{
    return s != nullptr && (std::strchr(s, ' ') != nullptr || std::strchr(s, '-') != nullptr);
}

}  // namespace

// --- Comparisons ---

bool CompareClasseLexie(const Mot* a, const Mot* b)
{
    return b->DonneClasseLexie(true) < a->DonneClasseLexie(true);
}

// False in one case only: a has a non-zero byte and b has zero. Two zeros or two non-zeros count
// as a tie and give true.
bool CompareOctetD(const Mot* a, const Mot* b)
{
    return a->DonneOctetLexieD() == 0 || b->DonneOctetLexieD() != 0;
}

// Category 11 is left out on purpose of the ranges: 10, 12 to 17 and 54 to 59 match, 11 and 18 do
// not.
bool EstDebutLocution(uint16_t c)
{
    return c == 10 || (c >= 12 && c <= 17) || (c >= 54 && c <= 59);
}

// Ranks by category: noun first, then the verb group, then 51, then the rest, with the categories
// of EstDebutLocution last. Equal ranks give true, except that a reading of the last group gets
// false even against another of its own group. For example, 151 against 51 is true and 51 against
// 151 is false.
bool ComparePrioriteCategorie(const Mot* a, const Mot* b)
{
    const uint16_t ca = a->DonneCategorie();
    const uint16_t cb = b->DonneCategorie();
    if (EstDebutLocution(ca)) return false;
    if (Nom(ca)) return true;
    if (VerbeOuParticipe(ca)) return !Nom(cb);
    if (ca == 51) return !Nom(cb) && !VerbeOuParticipe(cb);
    return !Nom(cb) && cb != 51 && !VerbeOuParticipe(cb);
}

bool ComparePrioriteNomPropre(const Mot* a, const Mot* b)
{
    if (a->DonneCategorie() == 68) return true;
    if (b->DonneCategorie() == 68) return false;
    return ComparePrioriteCategorie(a, b);
}

bool ComparePoids(const Mot* a, const Mot* b)
{
    // Both readings are real ones (never null in a list).
    return a->DonnePoids() >= b->DonnePoids();
}

// Weights up to 80 are all treated as equal; above 80 the heavier reading leads. So 60 against 75
// is true, 90 against 85 is true, but 75 against 90 and 85 against 90 are false.
bool ComparePoidsFort(const Mot* a, const Mot* b)
{
    const int pa = a->DonnePoids();
    const int pb = b->DonnePoids();
    return (pa <= 80 && pb <= 80) || (pa > 80 && pa >= pb);
}

// Scores both readings, lower being better, and settles ties by length. The score is the spelling
// distance, plus one for flag 1, plus one when the other reading has an insertion. With distances
// 1 and 1 and an insertion on a only, the scores are 1 and 2, so a stays ahead.
bool CompareDistance(const Mot* a, const Mot* b, int32_t n)
{
    int32_t sa = Ecart(a);
    int32_t sb = Ecart(b);
    if (a->ADrapeauAnalyse1()) ++sa;
    if (b->ADrapeauAnalyse1()) ++sb;
    if (a->DonneInsertion() != nullptr) ++sb;
    bool etape2 = true;
    if (b->DonneInsertion() != nullptr) {
        ++sa;
        etape2 = false;
    }
    if (etape2 && sa == 0 && a->DonneLongueur() == n) {
        // An exact reading that covers all n characters wins here unless it has a particular
        // trait. With such a trait it yields only to a b that is also exact and full length and
        // has none of these traits, 108 included.
        if (!ATraitsParticuliers(a, true)) return true;
        if (sb == 0 && b->DonneLongueur() == n && !ATraitsParticuliers(b, false)) return b->ATrait(108);
        return true;
    }
    // Reached only when a is not itself an exact full-length reading, so a b that is one takes the
    // lead whatever the scores.
    if (sb == 0 && b->DonneLongueur() == n) return false;
    if (sa != 0 || sb != 0) return sa <= sb;
    // Both scores are zero here and neither reading has length n, so the longer one leads.
    return a->DonneLongueur() >= b->DonneLongueur();
}

namespace {

// The distance of a correction as CompareDistance counts it: its spelling
// distance, one more with flag 1.
int32_t DistanceCorrection(const Mot* m)
{
    return Ecart(m) + (m->ADrapeauAnalyse1() ? 1 : 0);
}

// The letters of a text that bear a diacritic.
int32_t NbAccents(const char* s, int32_t n)
{
    int32_t accents = 0;
    for (int32_t i = 0; s != nullptr && i < n && s[i] != 0; ++i)
        if (InfoCar(s[i]).diacritique != 0 && InfoCar(s[i]).classe <= kClasseMajVoyelle) ++accents;
    return accents;
}

}  // namespace

// Builds the key that CompareCorrections reads. The distance is filled in for every reading; the
// finer fields keep their defaults when the reading is not a correction or when the form or the
// text is null.
CleCorrection DonneCleCorrection(const Mot* m, const char* texte, int32_t n)
{
    CleCorrection k;
    k.distance = DistanceCorrection(m);
    // Decided before the capital-letter surcharge below, so that surcharge cannot turn an exact
    // reading into a correction.
    k.correction = m->DonneOctetLexieD() == 0 && k.distance > 0;
    const char* forme = m->DonneForme();
    if (!k.correction || forme == nullptr || texte == nullptr) return k;
    const auto l = static_cast<int32_t>(std::strlen(forme));
    // Must come before the capital test, which waives its surcharge when the folded spellings
    // agree.
    k.accents = EgalPlies(forme, l, texte, n);
    // A capitalised word proposed for a word typed in small letters counts
    // one letter more, unless only their case differs.
    const auto majuscule = [](char c) {
        return ClasseCar(c) == kClasseMajConsonne || ClasseCar(c) == kClasseMajVoyelle;
    };
    if (l > 0 && n > 0 && majuscule(forme[0]) && !majuscule(texte[0]) && !k.accents) k.distance += 4;
    // With equal folded letters, only the number of accents separates the candidates: a form with
    // two accents against a text with none gives 2, and a form with one gives 1 and ranks better.
    if (k.accents) k.ecartAccents = std::abs(NbAccents(forme, l) - NbAccents(texte, n));
    // The longest common subsequence of the folded letters.
    if (l < kTailleForme && n < kTailleForme) {
        // A single row replaces the full table. Before it is overwritten, ligne[j + 1] still holds
        // the value for the previous typed letter, and diagonale holds the previous row's value
        // one column to the left, so haut must be saved first. Typing "chta" for "chat" gives 3.
        // The bound on l keeps the last index, l, inside the 513 entries; longer words leave the
        // default count.
        int32_t ligne[kTailleForme + 1] = {};
        for (int32_t i = 0; i < n; ++i) {
            int32_t diagonale = 0;
            for (int32_t j = 0; j < l; ++j) {
                const int32_t haut = ligne[j + 1];
                ligne[j + 1] =
                    InfoCar(texte[i]).plie == InfoCar(forme[j]).plie ? diagonale + 1 : std::max(haut, ligne[j]);
                diagonale = haut;
            }
        }
        k.communes = ligne[l];
    }
    k.classe = m->DonneClasseLexie(true);
    return k;
}

// Goes from the strongest criterion to the weakest: smaller distance, same folded letters, closer
// accent count, more common letters, higher lexeme class. A later field matters only if all
// earlier ones are equal. If either key is not a correction, there is nothing to rank and a stays
// where it is.
bool CompareCorrections(const CleCorrection& a, const CleCorrection& b)
{
    if (!a.correction || !b.correction) return true;
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.accents != b.accents) return a.accents;
    if (a.ecartAccents != b.ecartAccents) return a.ecartAccents < b.ecartAccents;
    if (a.communes != b.communes) return a.communes > b.communes;
    return a.classe >= b.classe;
}

// The cut-off uses the bare spelling distance, without flag 1 or insertions. Beyond 3, a stays
// ahead only of a b that is also beyond 3, and the two are not ranked further: 5 against 4 is
// true, 5 against 3 is false.
bool CompareDistanceLongue(const Mot* a, const Mot* b, int32_t n)
{
    if (Ecart(a) > 3) return Ecart(b) > 3;
    return CompareDistance(a, b, n);
}

bool CompareOctetDEtDistance(const Mot* a, const Mot* b)
{
    if (b->DonneOctetLexieD() != 0) return true;
    if (a->DonneOctetLexieD() != 0) return false;
    // The size of a non-zero distance does not count here: 0 leads over 2, but 2 and 5 tie and
    // give true in either order.
    if (Ecart(a) == 0 || Ecart(b) == 0) return Ecart(a) == 0;
    return true;
}

bool CompareAffixes(const Mot* a, const Mot* b, const char* texte, int32_t n)
{
    const bool tiretDebut = texte != nullptr && n > 0 && texte[0] == '-';
    const bool tiretFin = texte != nullptr && n > 0 && texte[n - 1] == '-';
    // The two category tests must precede the affix test, which would otherwise answer true for an
    // affix as soon as the text has a hyphen at either end.
    if (a->DonneCategorie() == 2 && b->DonneCategorie() != 2 && tiretDebut) return false;
    if (a->DonneCategorie() == 3 && b->DonneCategorie() != 3 && tiretFin) return false;
    if (a->EstAffixe() && !b->EstAffixe()) return tiretDebut || tiretFin;
    return true;
}

// A chain of vetoes: the first one that applies puts a behind b, and a stays ahead only if none
// does. For attribute C the lower value leads.
bool CompareMarques(const Mot* a, const Mot* b, const char* texte, int32_t n)
{
    if (a->ATrait(1402) && !b->ATrait(1402)) return false;
    if (a->ATrait1293OuClasseNegative() && !b->ATrait1293OuClasseNegative()) return false;
    if (a->ATraitSemantique(1717) && !b->ATraitSemantique(1717)) return false;
    if (a->ATrait(2671) && !b->ATrait(2671)) return false;
    if (b->DonneAttributLexieC() < a->DonneAttributLexieC()) return false;
    const bool tiretDebut = texte != nullptr && n > 0 && texte[0] == '-';
    const bool tiretFin = texte != nullptr && n > 0 && texte[n - 1] == '-';
    if (a->EstAffixe() && !b->EstAffixe() && !tiretDebut && !tiretFin) return false;
    if (a->DonneCategorie() == 2 && b->DonneCategorie() != 2 && tiretDebut) return false;
    if (a->DonneCategorie() == 3 && b->DonneCategorie() != 3 && tiretFin) return false;
    return true;
}

bool CompareTrait1293(const Mot* a, const Mot* b)
{
    return !(a->ATrait1293OuClasseNegative() && !b->ATrait1293OuClasseNegative());
}

bool CompareEtat1(const Mot* a, const Mot* b)
{
    return !(a->ADrapeauEtat1() && !b->ADrapeauEtat1());
}

// Uses strcmp, so the text must be null-terminated here, unlike in EgaleTexte, which takes a
// length. Both readings share one buffer, which works because each comparison is finished before
// the next form is written.
bool CompareFormeExacte(const Mot* a, const Mot* b, const char* texte)
{
    char tampon[kTailleForme];
    auto egale = [&](const Mot* m) {
        return EgalMemeCasse(m->DonneForme(), texte) ||
               EgalMemeCasse(m->DonneFormeComplete(tampon, kTailleForme), texte);
    };
    return egale(a) || !egale(b);
}

bool CompareOrdreFormes(const Mot* a, const Mot* b)
{
    if (a->DonneOctetLexieD() != 0 && b->DonneOctetLexieD() == 0) return false;
    const char* fa = a->DonneForme();
    const char* fb = b->DonneForme();
    return EstInferieurOuEgal(fa != nullptr ? fa : "", -1, fb != nullptr ? fb : "", -1);
}

// Integer arithmetic avoids rounding: for n = 8, a length of 9 passes (36 < 40) and a length of 10
// fails (40 < 40).
bool CompareLongueurProche(const Mot* a, const Mot* b, int32_t n)
{
    // Integer form of length < 1.25 n.
    return 4 * a->DonneLongueur() < 5 * n && CompareOrdreFormes(a, b);
}

// Tries the plain form first and builds the complete form in the local buffer only if that fails.
// A null reading or text equals nothing.
bool EgaleTexte(const Mot* mot, const char* texte, int32_t n, bool sansCasse)
{
    if (mot == nullptr || texte == nullptr) return false;
    if (FormeEgale(mot->DonneForme(), texte, n, sansCasse)) return true;
    char tampon[kTailleForme];
    return FormeEgale(mot->DonneFormeComplete(tampon, kTailleForme), texte, n, sansCasse);
}

bool CompareTexteSansCasse(const Mot* a, const Mot* b, const char* texte, int32_t n)
{
    return EgaleTexte(a, texte, n, true) || !EgaleTexte(b, texte, n, true);
}

bool CompareTexteExact(const Mot* a, const Mot* b, const char* texte, int32_t n)
{
    return EgaleTexte(a, texte, n, false) || !EgaleTexte(b, texte, n, false);
}

// --- Reading tests ---

bool EstVarianteAdmise(const Mot* r, bool exigeVariante64, bool exigeVariante4096)
{
    return (!exigeVariante64 || r->AVariante64()) && (!exigeVariante4096 || r->AVariante4096());
}

bool EstLexieNombre(const Mot* r)
{
    for (uint16_t l = 298; l <= 302; ++l)
        if (r->EstLexie(l)) return true;
    return false;
}

bool EstPronomPersonnelOuDemonstratif(const Mot* r)
{
    const uint16_t c = r->DonneCategorie();
    return c == 109 || c == 113 || c == 148 || c == 122;
}

bool EstEnumerateur(const Mot* r)
{
    return r->DonneCategorie() == 85;
}

bool EstDebutLocutionOuMarque(const Mot* r)
{
    return EstDebutLocution(r->DonneCategorie()) || r->ADrapeauAnalyse7() || r->AIndicateurs(1u << 1);
}

bool EstMarqueFlag6(const Mot* r)
{
    return r->ADrapeauAnalyse6() || r->AIndicateurs(1u << 1);
}

bool ACorrectionOuMorpho0(const Mot* r)
{
    return Ecart(r) > 0 || r->ADrapeauMorpho0();
}

bool EstExact(const Mot* r)
{
    return !r->ADrapeauAnalyse1() && Ecart(r) == 0;
}

bool EstExactSansMorpho0(const Mot* r)
{
    return Ecart(r) == 0 && !r->ADrapeauMorpho0();
}

// Without morpho flag 0, two kinds pass: a reading with a distance and indicator 17, whatever its
// flag 1, and a reading with distance zero and no flag 1.
bool EstCorrectionNonSignalee(const Mot* r)
{
    if (r->ADrapeauMorpho0()) return false;
    if (Ecart(r) != 0 && !r->AIndicateur17()) return false;
    return !r->ADrapeauAnalyse1() || Ecart(r) != 0;
}

// Flag 1 raises doubt only for categories 151 and 206, and only when the caller reports another
// exact reading. Indicator 0x80000 or state flag 1 overrides every ground for doubt.
bool EstCorrectionDouteuse(const Mot* r, bool autreExacte)
{
    const uint16_t c = r->DonneCategorie();
    const bool douteuse = ACorrectionOuMorpho0(r) || r->ADrapeauAnalyse2() ||
                          (r->ADrapeauAnalyse1() && (c == 151 || c == 206) && autreExacte);
    return douteuse && !r->AIndicateurs(0x80000) && !r->ADrapeauEtat1();
}

bool ACorrectionSansIndicateur17(const Mot* r)
{
    return Ecart(r) != 0 && !r->AIndicateur17();
}

bool MemeSpanMemeCategorie(const Mot* a, const Mot* b)
{
    return a->DonneDebut() == b->DonneDebut() && a->DonneFin() == b->DonneFin() &&
           a->DonneCategorie() == b->DonneCategorie();
}

bool MemeLexieMemeCategorie(const Mot* a, const Mot* b)
{
    return a->DonneNoLexie() == b->DonneNoLexie() && a->DonneCategorie() == b->DonneCategorie();
}

// The end position is exclusive, so spans 0 to 3 and 3 to 5 do not overlap. The argument order
// matters: with a from 2 to 4 and b from 1 to 6 the answer is false, and with the two swapped it
// is true.
bool MemeLexieChevauchante(const Mot* a, const Mot* b)
{
    if (a->DonneNoLexie() != b->DonneNoLexie()) return false;
    const bool bDansA = b->DonneDebut() >= a->DonneDebut() && b->DonneDebut() < a->DonneFin();
    const bool aAvantFinB = a->DonneDebut() < b->DonneFin() && a->DonneFin() >= b->DonneFin();
    return bDansA || aAvantFinB;
}

bool MemeLexie(const Mot* a, const Mot* b)
{
    return a->DonneNoLexie() == b->DonneNoLexie();
}

bool MemeSpanExact(const Mot* a, const Mot* b)
{
    return MemeSpanMemeCategorie(a, b) && EstExact(a);
}

// Changes the reading, unlike the tests above; the result is a constant true, not the flag's
// former value.
bool MetsDrapeau6(Mot* r)
{
    r->MetsDrapeauAnalyse6(true);
    return true;
}

bool MetsDrapeau7(Mot* r)
{
    r->MetsDrapeauAnalyse7(true);
    return true;
}

bool Reactive(Mot* r)
{
    r->MetsEtatElimination(0);
    return true;
}

bool EstVerbeConjugueNiveau(const Mot* r)
{
    return r->EstVerbeFini() && !r->ANiveau1A4();
}

bool EstConcurrent(const Mot* c, const Mot* reference)
{
    return !ATrait1223Ou1224Ou1227(c) && c->DonneNoLexie() != reference->DonneNoLexie();
}

bool EstParticipeNonSignale(const Mot* r)
{
    const uint16_t c = r->DonneCategorie();
    return (c == 205 || c == 207) && !r->ADrapeauAnalyse1() && !r->ANiveau1A5();
}

bool EstNomPropreExact(const Mot* r)
{
    return r->DonneCategorie() == 68 && !r->ATraitSemantiqueQualifie(1645, 0) && !r->ADrapeauMorpho0() &&
           !ATrait1223Ou1224Ou1227(r) && Ecart(r) == 0;
}

bool EstNomPropreSemantique(const Mot* r)
{
    return r->DonneCategorie() == 68 && !r->ADrapeauMorpho0() && !ATrait1223Ou1224Ou1227(r) && Ecart(r) == 0 &&
           r->ATraitSemantique(1783);
}

bool EstHorsPropositions(const Mot* r)
{
    if (r->ADrapeauMorpho0()) return true;
    const char* forme = r->DonneFormeLexie();
    // The second letter must be a lower-case z, so "zz" and "Zz" match but "zZ" does not. Reading
    // forme[1] is within bounds because forme[0] is already known not to be the terminator.
    if (forme != nullptr && (forme[0] == 'z' || forme[0] == 'Z') && forme[1] == 'z') return true;
    const uint16_t c = r->DonneCategorie();
    if (c >= 176 && c <= 197) return true;
    for (uint16_t k : {5, 6, 21, 53, 63, 108, 127, 170})
        if (c == k) return true;
    if (r->EstLexie(lexie::leArticle) || r->EstLexie(lexie::enPreposition) || r->EstLexie(lexie::lePronom)) return true;
    return r->ATrait(110) || r->ATrait(105);
}

// The byte is taken as unsigned so that the comparisons with 208, 209 and 226 can match; a signed
// char would hold negative values there.
bool EstSeparateurMot(unsigned char o)
{
    const int classe = ClasseCar(static_cast<char>(o));
    return classe == 14 || classe == 9 || classe == 12 || o == '\t' || o == '\n' || o == '\r' || o == 17 || o == '|' ||
           o == 45 || o == 208 || o == 209 || o == ',' || o == 226 || o == ' ';
}

// --- Proper-noun choices ---

namespace {

// Returns the first match in list order, so the order of the list decides between several matches.
// The result points to the list's own reading, not to a copy.
template <typename Test>
Mot* PremierRetenu(Liste* liste, Test test)
{
    if (liste == nullptr) return nullptr;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        if (m != nullptr && m->EstRetenu() && test(m)) return m;
    }
    return nullptr;
}

}  // namespace

Mot* ChercheNomPropreExact(Liste* liste)
{
    return PremierRetenu(liste, [](Mot* m) { return m->DonneCategorie() == 68 && Ecart(m) == 0 && m->AEtatBit4(); });
}

Mot* ChercheNomPropreSansEcart(Liste* liste)
{
    return PremierRetenu(liste, [](Mot* m) { return m->DonneCategorie() == 68 && Ecart(m) == 0; });
}

Mot* ChercheNomPropreFinissantA(Liste* liste, int32_t fin)
{
    return PremierRetenu(liste,
                         [fin](Mot* m) { return m->DonneCategorie() == 68 && Ecart(m) != 0 && m->DonneFin() == fin; });
}

// Walks the whole list and keeps the best candidate so far, but some readings veto the choice
// altogether and return null even after a candidate was found. Forms with a space or hyphen are
// skipped before they can veto.
Mot* ChoisisNomPropre(Liste* liste, bool majuscule)
{
    if (liste == nullptr) return nullptr;
    Mot* choisi = nullptr;
    char tampon[kTailleForme];
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        if (m == nullptr || !m->EstRetenu() || ContientEspaceOuTiret(m->DonneForme())) continue;
        const char* initiale = m->DonneFormeInitiale(tampon, kTailleForme);
        const bool initialeMajuscule =
            initiale != nullptr && initiale[0] != 0 &&
            (ClasseCar(initiale[0]) == kClasseMajConsonne || ClasseCar(initiale[0]) == kClasseMajVoyelle);
        const bool propre = m->DonneCategorie() == 68 || (majuscule && initialeMajuscule);
        if (!propre) continue;
        if (m->ADrapeauAnalyse1() && !initialeMajuscule && !(m->ATrait(1210) && m->AIndicateur12())) continue;
        // Placed after the proper-noun filter, so these traits stop the search only on a reading
        // that could itself have been chosen.
        if (m->ATrait(1207) || m->ATrait(1370) || m->ATrait(1183)) return nullptr;
        const uint16_t cat = m->DonneCategorie();
        if (m->DonneDebut() == 0 &&
            (cat == 4 || cat == 5 || cat == 6 || cat == 7 || cat == 8 || cat == 53 || cat == 148))
            return nullptr;
        if (choisi != nullptr) {
            // More tokens win, and on equal counts a category 68 reading replaces the earlier
            // choice. A reading of another category replaces it only if its own distance is
            // non-zero and the current choice is not an exact category 68.
            if (m->DonneNombreJetons() < choisi->DonneNombreJetons()) continue;
            if (m->DonneCategorie() != 68 && ((Ecart(choisi) == 0 && choisi->DonneCategorie() == 68) || Ecart(m) == 0))
                continue;
        }
        choisi = m;
    }
    return choisi;
}

// The reference goes to the test as first argument and the list's reading as second, which matters
// for tests that are not symmetric, such as MemeLexieChevauchante.
Mot* ChercheDansListeInverse(Liste* liste, bool (*test)(const Mot* reference, const Mot* r), const Mot* reference)
{
    if (test == nullptr) return nullptr;
    return PremierRetenu(liste, [&](Mot* m) { return test(reference, m); });
}

// --- Labels of the spelling reform ---

void DonneMarquesReforme(const Mot* r, std::string& texte, uint32_t& drapeaux, uint8_t choixReforme)
{
    texte.clear();
    bool marque = r->ADrapeauAnalyse1OuTrait56A58() || r->ADrapeauAnalyse2();
    // Of the traits 105 to 111, 106 and 109 do not count; the loop stops as soon as a mark is
    // found.
    for (uint16_t t = 105; t <= 111 && !marque; ++t)
        if (t != 106 && t != 109 && r->ATrait(t)) marque = true;
    drapeaux = marque ? 16 : 0;
    if (r->ADrapeauLexie()) drapeaux += 8;
    // The values are separate bits, so adding them loses nothing: a marked reading with the lexeme
    // flag and the "[T]" label gives 16 + 8 + 64 = 88. A choice other than 0 or 1 yields no label.
    if (choixReforme == 1 && r->AVariante4096Seule()) {
        drapeaux += 0x40;
        texte = "[T]";
    } else if (choixReforme == 0 && r->AVariante64Seule()) {
        drapeaux += 0x80;
        texte = "[R]";
    }
}

// A reform label takes precedence over the category label, which is used only when the text is
// still empty. The flags are those of DonneMarquesReforme in both cases, and the text stays empty
// if there is no category label either.
void DonneFormeEtiquetee(Mot* r, std::string& texte, uint32_t& drapeaux, uint8_t choixReforme)
{
    DonneMarquesReforme(r, texte, drapeaux, choixReforme);
    if (texte.empty()) {
        const char* etiquette = r->DonneEtiquetteCategorieCourte(0, 0, 0, 0);
        if (etiquette != nullptr) texte = etiquette;
    }
}
