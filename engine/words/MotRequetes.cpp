// Word readings: the queries on forms and lemmas (endings, contents,
// initialisms, thousands), the readings looked up from a form or a trait's
// text (participle or verb, listed variants, forms after a unit prefix),
// the forms given in a buffer or the pool, the variant the settings ask for,
// the semantic test through the traits' condition lists and the language-
// guide entries of a word.

#include <cstring>
#include <set>
#include <string>

#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/words/CalculDifference.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/EntreesGuide.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/SemantiqueQualifiee.h"
#include "engine/words/ServicesAnalexMot.h"
#include "settings/_Reglages.h"

namespace {

// The lookup of a reading by category (the analyser's criterion 5).
constexpr int kCritereCategorie = 5;
constexpr char kSeparateurTexte = 11;
// Stands for a rule with no guide entry when there is no guide service to ask; it enters the entry
// set like any other value, so a caller can meet it in the result.
constexpr uint16_t kAucuneEntreeGuide = 0xFFFF;

inline bool EstConsonneMR(unsigned char c)
{
    const unsigned char k = ClasseCar(static_cast<char>(c));
    return k == kClasseMinConsonne || k == kClasseMajConsonne;
}

inline bool EstLettre(unsigned char c)
{
    const unsigned char k = ClasseCar(static_cast<char>(c));
    return k == kClasseMinConsonne || k == kClasseMinVoyelle || k == kClasseMajConsonne || k == kClasseMajVoyelle;
}

// The last byte, or 0 for a null or empty text, so that a comparison with a letter fails; without
// the test, an empty text would be read one byte before its start.
inline unsigned char Dernier(const char* texte)
{
    if (texte == nullptr || texte[0] == 0) return 0;
    return static_cast<unsigned char>(texte[std::strlen(texte) - 1]);
}

// A text into the caller's buffer (whole, or empty when it does not fit in
// `capacite` bytes), or without a buffer the text itself.
char* CopieOuTexte(const char* texte, char* tampon, int32_t capacite)
{
    // The const is cast away here: the caller receives the word's own text, and writing through
    // the pointer would change the word.
    if (tampon == nullptr) return const_cast<char*>(texte);
    if (capacite <= 0) return tampon;
    const size_t n = texte != nullptr ? std::strlen(texte) : 0;
    // Strictly less, to leave room for the final zero: with a capacity of 5, four bytes are
    // copied, while five bytes give an empty string and not a cut one.
    const size_t copie = n < static_cast<size_t>(capacite) ? n : 0;
    if (copie != 0) std::memcpy(tampon, texte, copie);
    tampon[copie] = 0;
    return tampon;
}

// The traits whose texts list the spelling variants of a lexeme.
constexpr uint16_t kTraitsVariantes[] = {337, 338, 339, 345, 346};

}  // namespace

// ---------------------------------------------------------------------------
// Forms and lemmas

bool Mot::EstAdjectifFinaleConsonne() const
{
    return monCodeCategorie == 51 && EstConsonneMR(Dernier(DonneFormeLexie()));
}

bool Mot::EstAdjectifEnL() const
{
    return monCodeCategorie == 51 && Dernier(DonneFormeLexie()) == 'l';
}

bool Mot::EstAdjectifEnC() const
{
    return monCodeCategorie == 51 && Dernier(DonneFormeLexie()) == 'c';
}

// Answers 1 when the lemma, from its first separator to its end, is made of thousands groups only.
// "10,000,000" passes two groups and stops on the final zero, giving 1; "1,500" fails at the first
// group; "1,0000" leaves the loop on a '0' and gives 0. A comma is preferred to a point, and the
// two cannot be mixed: "1,000.000" gives 0. What stands before the first separator is not checked.
int32_t Mot::LemmeEnMilliers() const
{
    const char* lemme = DonneFormeLexie();
    if (lemme == nullptr) return 0;
    const char* p = std::strchr(lemme, ',');
    const char separateur = p != nullptr ? ',' : '.';
    if (p == nullptr) p = std::strchr(lemme, '.');
    if (p == nullptr) return 0;
    // From the first separator on: groups of exactly "000".
    while (*p == separateur) {
        if (std::strncmp(p + 1, "000", 3) != 0) return 0;
        p += 4;
    }
    return *p == 0 ? 1 : 0;
}

// The blank is part of the tested prefix, which keeps out a single word such as "illusion"; the
// length test refuses "il " with nothing after it.
bool Mot::CommenceParIl() const
{
    const char* f = maFormeMinuscule;
    return f != nullptr && std::strlen(f) > 3 && (std::strncmp(f, "il ", 3) == 0 || std::strncmp(f, "ils ", 4) == 0);
}

bool Mot::FormeLexieContient(char c) const
{
    const char* lemme = DonneFormeLexie();
    // strchr also finds the final zero of a string, so without the test on c a zero character
    // would be found in every lemma.
    return lemme != nullptr && c != 0 && std::strchr(lemme, c) != nullptr;
}

// An empty string is found in any lemma that is not null, as strstr does; a null one is never
// found.
bool Mot::FormeLexieContientChaine(const char* chaine) const
{
    const char* lemme = DonneFormeLexie();
    return lemme != nullptr && chaine != nullptr && std::strstr(lemme, chaine) != nullptr;
}

bool Mot::FormeLexieContientTrait() const
{
    const char* lemme = DonneFormeLexie();
    // The length test refuses a lemma that is the hyphen alone.
    return lemme != nullptr && std::strlen(lemme) > 1 && std::strchr(lemme, '-') != nullptr;
}

int32_t Mot::CompteCaractereLexie(char c) const
{
    const char* lemme = DonneFormeLexie();
    int32_t n = 0;
    for (const char* p = lemme; p != nullptr && *p != 0; ++p) n += *p == c ? 1 : 0;
    return n;
}

bool Mot::FinitParTOuD() const
{
    const unsigned char c = Dernier(maFormeMinuscule);
    return c == 't' || c == 'd';
}

// An exact byte comparison: case and accents count, unlike the folded comparison of
// MemeFormeCanonique2Que.
bool Mot::AFormeLexie(const char* forme) const
{
    const char* lemme = DonneFormeLexie();
    return lemme != nullptr && forme != nullptr && std::strcmp(lemme, forme) == 0;
}

bool Mot::EstForme(const char* forme) const
{
    // Asked of nearly every reading a rule meets, with a form that most of
    // them do not start with: the first bytes are compared before the call.
    return maFormeMinuscule != nullptr && forme != nullptr && maFormeMinuscule[0] == forme[0] &&
           std::strcmp(maFormeMinuscule, forme) == 0;
}

bool Mot::EstSigleMajuscules() const
{
    if (DonneCasse() != 2) return false;
    const char* l = DonneFormeLexie();
    if (l == nullptr) return false;
    const size_t n = std::strlen(l);
    const auto u = [l](size_t i) { return static_cast<unsigned char>(l[i]); };
    // Two bytes are enough here, whatever they are; only the longer patterns below look at letters
    // and points. "A.B" and "A.B." pass, "ABC" fails on its second byte. The length is tested
    // before the bytes are read, so none is read past the end.
    if (n == 2) return true;
    // "A.B" or "A.B."
    return (n == 3 || n == 4) && EstLettre(u(0)) && l[1] == '.' && EstLettre(u(2)) && (n == 3 || l[3] == '.');
}

// Category 205 is accepted as it is, 208 only with the flag. The test is made on a form conjugated
// into a local buffer, not on the written form, so the answer does not depend on how the word was
// inflected in the text.
bool Mot::EstParticipeFinaleConsonne(bool drapeau) const
{
    if (monCodeCategorie != 205 && !(drapeau && monCodeCategorie == 208)) return false;
    char participe[kTailleTamponTexte];
    int32_t n = 0;
    auto* moi = const_cast<Mot*>(this);
    moi->DonneFormeConjuguee(participe, &n, 0, 0, 0, 0, 0, 44, DonneVarianteDemandee());
    // The length starts at 0, so when no form is produced the answer is no and participe[n - 1] is
    // not read.
    return n > 0 && EstConsonneMR(static_cast<unsigned char>(participe[n - 1]));
}

// Both canonical forms are asked with the same variant 0, then compared with folding. If either
// word has no such form the answer is false, even when both lack one.
bool Mot::MemeFormeCanonique2Que(Mot* autre)
{
    if (autre == nullptr) return false;
    char a[kTailleTamponTexte];
    char b[kTailleTamponTexte];
    if (DonneFormeCanonique2(0, a) == nullptr || autre->DonneFormeCanonique2(0, b) == nullptr) return false;
    const auto na = static_cast<int32_t>(std::strlen(a));
    const auto nb = static_cast<int32_t>(std::strlen(b));
    return na == nb && EgalPlies(a, na, b, nb);
}

int32_t Mot::DonneSimilariteAvec(const Mot* autre) const
{
    if (autre == nullptr) return 0;
    char a[kTailleTamponTexte];
    char b[kTailleTamponTexte];
    // A word without a canonical form is compared as an empty text, where MemeFormeCanonique2Que
    // would refuse it. Both buffers must hold a terminated string before strlen reads them.
    if (const_cast<Mot*>(this)->DonneFormeCanonique2(0, a) == nullptr) a[0] = 0;
    if (const_cast<Mot*>(autre)->DonneFormeCanonique2(0, b) == nullptr) b[0] = 0;
    CalculDifference difference;
    difference.InitialiseOctets(a, static_cast<int32_t>(std::strlen(a)), b, static_cast<int32_t>(std::strlen(b)));
    return difference.DonneDistance();
}

// Looks in this word's variant lists for the canonical form 4096 of the other word. The relation
// goes one way: the other word's own lists are not read, so swapping the two words can change the
// answer.
bool Mot::ListeLaFormeDe(Mot* autre)
{
    if (autre == nullptr) return false;
    char canonique[kTailleTamponTexte];
    if (autre->DonneFormeCanonique2(4096, canonique) == nullptr) return false;
    const size_t n = std::strlen(canonique);
    // An empty form would match the start of any variant, and the first list met would answer yes.
    if (n == 0) return false;
    for (const uint16_t trait : kTraitsVariantes) {
        if (!ATrait(trait)) continue;
        const char* texte = DonneTexteTraitBrut(trait, 6);
        // The variants, one after the other, separated by the byte 11.
        for (const char* p = texte; p != nullptr && *p != 0;) {
            const char* fin = std::strchr(p, kSeparateurTexte);
            const size_t lg = fin != nullptr ? static_cast<size_t>(fin - p) : std::strlen(p);
            // A variant matches when it begins with the canonical form, byte for byte: a canonical
            // "clou" accepts the listed "clou" and "clous" but not "clo", which is shorter than n.
            if (lg >= n && std::memcmp(p, canonique, n) == 0) return true;
            p = fin != nullptr ? fin + 1 : p + lg;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Forms given in a buffer or the pool

char* Mot::DonneFormeTexte(char* tampon, int32_t capacite) const
{
    return CopieOuTexte(maFormeMinuscule, tampon, capacite);
}

char* Mot::DonneFormeInitiale(char* tampon, int32_t capacite) const
{
    return CopieOuTexte(maFormeFigee, tampon, capacite);
}

char* Mot::DonneFormeComplete(char* tampon, int32_t capacite) const
{
    std::string t;
    // The complement goes in front with no blank added, so any blank or apostrophe between the two
    // must already be in its text; the insertion below, on the contrary, is given its blank here.
    if (monComplementForme != nullptr && (monCodeCategorie == 151 || monCodeCategorie == 205) && ATrait(2671))
        t += monComplementForme;
    if (maFormeFigee != nullptr) t += maFormeFigee;
    if (monInsertion != nullptr) {
        t += ' ';
        t += monInsertion;
    }
    // The text is built in a local string that dies on return. CopieOuTexte is therefore called
    // only with a buffer, where it copies; without one the text is written to the word's pool, and
    // the result is null if there is no pool.
    if (tampon != nullptr) return CopieOuTexte(t.c_str(), tampon, capacite);
    Tas* tas = DonneTasMot();
    return tas != nullptr ? tas->CopieChaine(t.data(), t.size()) : nullptr;
}

char* Mot::DonneFormeVariante64(char* tampon) const
{
    return const_cast<Mot*>(this)->DonneFormeFlechie(64, tampon);
}

char* Mot::DonneFormeVariante4096(char* tampon) const
{
    return const_cast<Mot*>(this)->DonneFormeFlechie(4096, tampon);
}

char* Mot::DonneFormesFlechies(char* tampon, int32_t capacite)
{
    // A reading without inflection: its lemma alone.
    return CopieOuTexte(DonneFormeLexie() != nullptr ? DonneFormeLexie() : "", tampon, capacite);
}

// Replaces the four forms of the word by its canonical form in the given variant. Both pool copies
// are obtained before a single member is changed: if the form or a copy fails, the word keeps all
// its earlier forms.
void Mot::PrendFormeCanonique(uint16_t variante)
{
    Tas* tas = DonneTasMot();
    char forme[kTailleTamponTexte];
    if (tas == nullptr || DonneFormeCanonique2(variante, forme) == nullptr) return;
    const size_t n = std::strlen(forme);
    char* ecrite = tas->CopieChaine(forme, n);
    if (ecrite == nullptr) return;
    // Done in place, so it must come after the first copy, which keeps the original case. One byte
    // replaces one byte, hence the same length n for both copies.
    for (size_t i = 0; i < n; ++i) forme[i] = DonneMinusculeEtCasse(forme[i]);
    char* minuscule = tas->CopieChaine(forme, n);
    if (minuscule == nullptr) return;
    maFormeEcrite = ecrite;
    maFormeMinuscule = ecrite;
    maFormeFigee = minuscule;
    maFormeMinusculeFigee = minuscule;
}

// Chooses between the variants 64 and 4096; 4096 is the answer whenever nothing points to the
// other, including when no settings can be reached. With the flag, trait 31 decides before the
// settings are read, except for two lexemes that follow the settings like other words.
uint16_t Mot::DonneVariante(bool drapeau) const
{
    if (drapeau && ATrait(31)) {
        const int32_t no = DonneNoLexie();
        if (no != 6554 && no != 46476) return 4096;
    }
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    const _Reglages* reglages = analex != nullptr ? analex->DonneReglages() : nullptr;
    if (reglages == nullptr) return 4096;
    const _Reforme& r = reglages->rectification;
    if (r.choixRectificationOrthographe == 1) return 64;
    // With choice 2, a word that has only the variant 64 gets 64; a word that has both gets 64 if
    // the ambiguity choice is 1 and 4096 otherwise; a word without the variant 64 gets 4096.
    // Choice 1, above, gives 64 without asking what the word has.
    if (r.choixRectificationOrthographe == 2 && AVariante64() &&
        (!AVariante4096() || r.choixAmbiguiteRectification == 1))
        return 64;
    return 4096;
}

// ---------------------------------------------------------------------------
// Readings looked up from a form

namespace {

// Takes a length and not just a string, so that one piece of a longer text, such as the first
// variant of a list, can be looked up without being copied. An absent analyser, a null form or an
// empty form gives null.
Mot* ChercheParCategorie(const Mot& mot, const char* forme, size_t n, uint16_t categorie)
{
    ServicesAnalexLexie* analex = mot.DonneAnalex();
    if (analex == nullptr || forme == nullptr || n == 0) return nullptr;
    return analex->DonneMot(forme, static_cast<int>(n), categorie, kCritereCategorie);
}

}  // namespace

// The order gives the participle priority: a written form that exists in categories 205 and 151
// comes back as 205. The result is null when neither is found, unlike ChercheVarianteListee, which
// falls back on the word itself.
Mot* Mot::ChercheParticipeOuVerbe()
{
    const char* forme = maFormeEcrite;
    if (forme == nullptr) return nullptr;
    const size_t n = std::strlen(forme);
    Mot* trouve = ChercheParCategorie(*this, forme, n, 205);
    return trouve != nullptr ? trouve : ChercheParCategorie(*this, forme, n, 151);
}

bool Mot::ExisteSousFormeLexie(const char* /*forme*/) const
{
    // A non-zero attribute settles the question and spares the dictionary lookup below.
    if (DonneAttributLexieC() != 0) return true;
    const char* lemme = DonneFormeLexie();
    return lemme != nullptr && ChercheParCategorie(*this, lemme, std::strlen(lemme), monCodeCategorie) != nullptr;
}

// Only the first variant of each list is tried, and the lists are taken in the order of
// kTraitsVariantes. If the first text starts with a variant that is not found in this word's
// category, the search goes on to the next trait, not to the second variant of the same text. With
// nothing found, the word itself is returned.
Mot* Mot::ChercheVarianteListee()
{
    for (const uint16_t trait : kTraitsVariantes) {
        if (!ATrait(trait)) continue;
        const char* texte = DonneTexteTraitBrut(trait, 6);
        if (texte == nullptr) continue;
        const char* fin = std::strchr(texte, kSeparateurTexte);
        const size_t n = fin != nullptr ? static_cast<size_t>(fin - texte) : std::strlen(texte);
        if (Mot* trouve = ChercheParCategorie(*this, texte, n, monCodeCategorie)) return ReprendsDe(trouve);
    }
    return this;
}

// Looks up the unit without its prefix (0) or with another one (1 to 8). From "kg", 0 looks for
// "g" and 2 for "Mg". The word must already carry a prefix, since its first byte is dropped or
// overwritten, and must have a second byte, or no unit would be left.
Mot* Mot::ChercheFormeAvecInitiale(int sorte)
{
    // The first place only keeps the indexes aligned: kind 0 erases the initial and does not read
    // the table.
    static constexpr char kInitiales[] = {0, 'k', 'M', 'G', 'T', 'P', 'E', 'Z', 'Y'};
    if (sorte < 0 || sorte > 8 || DonneExposantPrefixe() == 0 || maFormeEcrite == nullptr) return nullptr;
    std::string forme = maFormeEcrite;
    if (forme.size() < 2) return nullptr;
    if (sorte == 0)
        forme.erase(0, 1);
    else
        forme[0] = kInitiales[sorte];
    Mot* trouve = ChercheParCategorie(*this, forme.c_str(), forme.size(), monCodeCategorie);
    // A form with a new prefix is accepted only if the reading found has trait 1198; the bare unit
    // is exempt from this test.
    if (trouve != nullptr && sorte != 0 && !trouve->ATrait(1198)) return nullptr;
    return trouve;
}

bool Mot::EstMemeApresPrefixe(const Mot* autre, uint8_t* exposant) const
{
    const uint8_t e = DonneExposantPrefixe();
    // Written before any refusal, so the caller gets the exponent even when the answer is false,
    // and 0 when the word has no prefix.
    if (exposant != nullptr) *exposant = e;
    if (e == 0 || autre == nullptr || maFormeEcrite == nullptr || std::strlen(maFormeEcrite) < 2) return false;
    const char* reste = maFormeEcrite + 1;
    Mot* trouve = ChercheParCategorie(*this, reste, std::strlen(reste), monCodeCategorie);
    if (trouve == nullptr) return false;
    // For "km" compared with "m", the rest "m" is looked up and its lexeme number compared with
    // that of the other word; if the numbers differ, the other word may still be a listed spelling
    // variant of the unit found.
    if (trouve->DonneNoLexie() == autre->DonneNoLexie()) return true;
    return trouve->ListeLaFormeDe(const_cast<Mot*>(autre));
}

// ---------------------------------------------------------------------------
// Semantic codes through the traits' condition lists

bool Mot::ATraitSemantiqueParTrait(uint16_t code) const
{
    if (maLexie == nullptr) return false;
    const CodeSemantiqueQualifie cherche = DecodeCodeSemantique(code);
    const TraitLexie* traits = maLexie->DonneTraits();
    const int32_t n = maLexie->DonneNbTraits();
    for (int32_t i = 0; traits != nullptr && i < n; ++i) {
        const TraitLexie& t = traits[i];
        if (t.monCode < 705 || t.monCode > 956 || t.maValeur <= 0) continue;
        const uint32_t valeur = Lexie::ChercheCodeCondition(static_cast<uint32_t>(t.maValeur), 2373);
        // The code is decoded from 16 bits: a larger value such as 0x10005 would be cut to 5 and
        // taken for another code. Zero means that the list gave nothing.
        if (valeur == 0 || valeur > 0xFFFF) continue;
        const CodeSemantiqueQualifie trouve = DecodeCodeSemantique(static_cast<uint16_t>(valeur));
        if (EstAncetreQualifie(trouve.qualificatif, trouve.base, cherche.qualificatif, cherche.base)) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Language-guide entries

int32_t Mot::DonneEntreesGuide(uint16_t* entrees, int32_t nombreMax, uint8_t mode, uint8_t sorteVerbe, bool drapeau)
{
    // The set removes duplicates between the three sources and sorts the entries: 40 and 12 from
    // the base with 40 from trait 443 give 12, 40. Several rules without an entry leave a single
    // 0xFFFF, in last place.
    std::set<uint16_t> ensemble;
    ::DonneEntreesGuideDeBase(*this, mode, sorteVerbe, drapeau, ensemble);
    const uint16_t guide = DonneValeurTrait(443);
    if (guide != 0) ensemble.insert(guide);
    int32_t liste = 0;
    if (maLexie != nullptr && maLexie->ATrait(453, &liste) && liste > 0) {
        // Each condition of the list names a rule; a rule without a guide
        // entry gives 0xFFFF, kept as it is.
        ServicesGuides* guides = DonneServicesGuides();
        IterCondCooc conditions(static_cast<uint32_t>(liste), 5);
        typCondCooc condition;
        while (conditions.Suivant(condition)) {
            const int index =
                guides != nullptr ? guides->DonneIndexGuidePourRegle(condition.monCode) : kAucuneEntreeGuide;
            ensemble.insert(static_cast<uint16_t>(index));
        }
    }
    // All or nothing: three entries for two places give -1 and nothing is written. A null array is
    // accepted only when there is nothing to write, and the result is then 0.
    if (static_cast<int32_t>(ensemble.size()) > nombreMax || (entrees == nullptr && !ensemble.empty())) return -1;
    int32_t i = 0;
    for (const uint16_t e : ensemble) entrees[i++] = e;
    return i;
}

// ---------------------------------------------------------------------------
// Category, properties and finite verbs

namespace {

struct CategorieEcart {
    uint16_t categorie;
};

// Passed to ChercheAutreLecture, which hands back the argument untyped: it must point to a
// CategorieEcart that lives for the whole search. A reading of the right category whose distance
// is zero does not count.
bool AutreLectureAvecEcart(Mot* m, void* argument)
{
    return m->DonneCategorie() == static_cast<CategorieEcart*>(argument)->categorie && m->DonneEcart() != 0;
}

bool EstPronomPersonnel(Mot* m, void*)
{
    const uint16_t c = m->DonneCategorie();
    return c >= 108 && c <= 113;
}

// Whether a reading of category 68 is kept as a name: a capitalised common
// word read as a name loses to a verb reading at the same place, with a
// distance, unless the marked readings of another category have one. Apart
// from the category test, which most calls ask of other categories.
[[gnu::noinline]] bool EstNomRetenu(const Mot& mot, bool drapeau)
{
    // 0x2000000000 is bit 37, just above the bits 34 to 36 of the table below; this mark, like the
    // flag, keeps the name without looking at the other readings.
    if (!mot.AIndicateurs33A36() || drapeau || mot.AIndicateurs(uint64_t{0x2000000000})) return true;
    const struct {
        uint64_t indicateur;
        uint16_t categorie;
    } marques[] = {{uint64_t{1} << 34, 45}, {uint64_t{1} << 35, 51}, {uint64_t{1} << 36, 208}};
    // A mark alone is not enough: bit 35, for instance, counts only if another reading of category
    // 51 exists with a non-zero distance.
    for (const auto& m : marques) {
        CategorieEcart cherche{m.categorie};
        if (mot.AIndicateurs(m.indicateur) && mot.ChercheAutreLecture(&AutreLectureAvecEcart, &cherche) != nullptr)
            return true;
    }
    CategorieEcart verbe{151};
    return mot.ChercheAutreLecture(&AutreLectureAvecEcart, &verbe) != nullptr;
}

}  // namespace

// Codes from kPremiereClasseCategories on name a class of categories, not one category. For 68 the
// answer can be no even though the word has that category, since EstNomRetenu also decides; code
// that needs the raw category must use DonneCategorie.
bool Mot::EstCategorie(uint16_t code, bool drapeau) const
{
    if (code >= kPremiereClasseCategories) return EstCategorieDeClasse(monCodeCategorie, code);
    if (code != 68) return monCodeCategorie == code;
    return monCodeCategorie == 68 && EstNomRetenu(*this, drapeau);
}

void Mot::MetsCategorie(uint16_t categorie)
{
    monCodeCategorie = categorie;
    // CalculeProprietes only adds bits, so the properties of the old category must be cleared here
    // or they would survive the change. The new category is already in place because the
    // predicates below examine the word itself.
    mesProprietesLexicales = 0;
    mesProprietesEtat &= 2;
    // Computed values 16 and 32 follow the category; both are known from
    // now on.
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    MetsValeurCalculee(16, Teste(p.pronomRelatif, this));
    MetsCalculFait(16, true);
    MetsValeurCalculee(32, Teste(p.pronomValeur32, this));
    MetsCalculFait(32, true);
    CalculeProprietes();
}

// Gathers the bits from the category, the traits and the predicates, then adds them to those
// already there without removing one. Some categories have a property without its trait (168 for
// 0x80, 19 for 0x10000), and others are refused it in spite of the trait (208 for 4).
void Mot::CalculeProprietes()
{
    const uint16_t c = monCodeCategorie;
    uint64_t p = 0;
    if (EstVerbe()) p |= 1;
    if (ATrait(2670)) p |= 0x10;
    if (ATrait(2671) && c != 208) p |= 4;
    if (ATrait(1418) || c == 168) p |= 0x80;
    if (ATrait(1233) && c != 18 && c != 116 && c != 117 && c != 180 && c != 183) p |= 0x800;
    if ((ATrait(1232) && c != 180 && c != 183) || c == 19) p |= 0x10000;
    // The moods are a set of bits compared as a whole: 8 alone gives the property, 8 together with
    // 1, that is 9, does not.
    if ((c == 151 || c == 206) && DonneModesCourants() == 8) p |= 0x20;
    const PredicatsLexicaux& predicats = DonnePredicatsLexicaux();
    if (Teste(predicats.adverbeComparatif, this) && !(c == 208 && EstLexie(lexie::preferer))) p |= 0x20000;
    if (Teste(predicats.adverbeCorrelatif, this)) p |= 0x40000;
    mesProprietesLexicales |= p;
}

bool Mot::EstVerbeFini() const
{
    if (monCodeCategorie != 151 && monCodeCategorie != 206) return false;
    const uint16_t modes = DonneModesCourants();
    // Only a reading reduced to one of these moods is refused; if it still admits another, such as
    // 16 with 1, it goes on as finite.
    if (modes == 16 || modes == 32 || modes == 64) return false;
    // "aimé" of "aimé-je": finite only before its inverted subject.
    if (AEtatBit2() && DonnePersonnesCourantes() == 1 && DonneNombreCourant() == 1 && DonneTempsCourants() == 1 &&
        modes == 1)
        return ChercheMotSuivant(&EstPronomPersonnel, nullptr) != nullptr;
    return true;
}

// ---------------------------------------------------------------------------
// Readings named by a trait, and the meaning of an initial capital

Mot* Mot::DonneMotDeTrait49()
{
    if (!ATrait(49)) return this;
    ServicesAnalexLexie* analex = DonneAnalex();
    const char* texte = DonneTexteTraitBrut(49, 0);
    if (analex == nullptr || texte == nullptr || texte[0] == 0) return this;
    const auto n = static_cast<int>(std::strlen(texte));
    Mot* trouve = nullptr;
    const int32_t no = DonneNoLexie();
    // The third argument changes meaning with the criterion: a lexeme number with criterion 1, a
    // category with criterion 5. Lexeme 119119 is sent to its neighbour 119120; a word with trait
    // 2634 keeps its own number.
    if (ATrait(2634) || no == 119119)
        trouve = analex->DonneMot(texte, n, no == 119119 ? 119120 : no, 1);
    else
        trouve = analex->DonneMot(texte, n, monCodeCategorie, kCritereCategorie);
    return trouve != nullptr ? trouve : this;
}

namespace {

bool CasseAutreQueMinuscules(Mot* m, void*)
{
    return m->DonneCasse() != 1;
}

// An opening guillemet (the mark before a quotation).
// What explains the capital of the word after it: the opening marks of the
// sentence, «(Il pleut.)», or an opening guillemet.
bool EstGuillemetOuMarque(Mot* m, void*)
{
    return Teste(DonnePredicatsLexicaux().amorceInitiale, m) || (m->EstCategorie(176) && m->EstOuvrant());
}

}  // namespace

// A chain of refusals: each test removes a capital that has another explanation or says nothing,
// and the searches among neighbouring words are left to the cases that need them.
bool Mot::AMajusculeSignificative(bool drapeau) const
{
    // The first letter of the fixed form with the flag, else of the written
    // form, must be a capital.
    const char* forme = drapeau ? maFormeFigee : maFormeEcrite;
    const unsigned char initiale = forme != nullptr ? ClasseCar(forme[0]) : 0;
    if (forme == nullptr || (initiale != kClasseMajConsonne && initiale != kClasseMajVoyelle)) return false;
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    // Applies to a word at position 0 only, whose capital depends on how the preceding text ended;
    // without an analyser this test is skipped.
    if (monDebut == 0 && analex != nullptr && analex->DonneSorteFinPrecedente() != 1) return false;
    if (ATrait(1318) || AIndicateurs33A36()) return false;
    const bool lettreSeule = EstLettreSeule();
    const uint8_t casse = DonneCasse();
    // Case 2 is refused, except for a single letter that has trait 1182.
    if (casse == 2 && (!lettreSeule || !ATrait(1182))) return false;
    if (casse == 6) {
        const char* f = maFormeEcrite != nullptr ? maFormeEcrite : "";
        const size_t n = std::strlen(f);
        const auto second = n == 2 ? static_cast<unsigned char>(f[1]) : 0;
        // Short means one letter, or one letter followed by an apostrophe or a similar mark, as in
        // «L'». Such a capital is refused when a following or preceding word is found whose case
        // is not 1, since one letter cannot show by itself which case its surroundings use.
        const bool court =
            n == 1 || (n == 2 && (second == 39 || second == 96 || second == 171 || second == 212 || second == 213));
        if (court && (ChercheMotSuivant(&CasseAutreQueMinuscules, nullptr) != nullptr ||
                      ChercheMotPrecedent(&CasseAutreQueMinuscules, nullptr) != nullptr))
            return false;
    }
    const uint8_t casseLexie = DonneCasseLexie();
    if (casseLexie == 0 || casseLexie == 6) return false;
    if (monCodeCategorie == 68 && !ATrait(1297)) return false;
    if (lettreSeule && !ATrait(1417) && !ATrait(2151) && !ATrait(1182)) return false;
    if (monCodeCategorie == 93 || monCodeCategorie == 84) return false;
    // The last refusal: an opening mark or guillemet before the word already explains the capital.
    // Without an analyser, the answer is yes with no search.
    return analex == nullptr || ChercheMotPrecedent(&EstGuillemetOuMarque, nullptr) == nullptr;
}
