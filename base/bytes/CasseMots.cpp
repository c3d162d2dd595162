/*
 * Reduces the capitals of a model word to a small code, then replays that code on another word.
 * Both alphabets follow the same path: count capitals and lower-case letters, hand the mixed words
 * to ClasseMotMixte, and apply the result by raising letters. Irregular models have no replayable
 * code, so their text is cut into words, PourChaquePaire matches model words with target words,
 * and each pair is handled alone. Applying a code raises letters and lowers none, so a target
 * already in capitals keeps them.
 */
#include "base/bytes/CasseMots.h"

#include <cstring>
#include <string>
#include <string_view>

#include "base/bytes/SeparateursMots.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/text/UniCaractere.h"
#include "base/text/UniChaine.h"

namespace {

inline const InfoCarMacRoman& Info(char c)
{
    return kTableCarsMacRoman[static_cast<unsigned char>(c)];
}

inline bool EstMajuscule(char c)
{
    const unsigned char k = Info(c).classe;
    return k == kClasseMajConsonne || k == kClasseMajVoyelle;
}

inline bool EstMinuscule(char c)
{
    return Info(c).classe <= kClasseMinVoyelle;
}

// A byte that ends a part of a word: punctuation, symbols, blanks, controls.
inline bool EstSeparateurPartie(char c)
{
    // Digits fall below the limit and so stay inside a part: Paris2 is one part.
    return Info(c).classe > kClasseChiffre;
}

// Lower case through the table: classes above 1 take their other case.
inline char Abaisse(char c)
{
    // Unlike AbaisseMajuscule, this also changes bytes that are not letters, which lets
    // comparisons treat different blanks as equal.
    const InfoCarMacRoman& e = Info(c);
    return e.classe > kClasseMinVoyelle ? static_cast<char>(e.autreCasse) : c;
}

inline char AbaisseMajuscule(char c)
{
    return EstMajuscule(c) ? static_cast<char>(Info(c).autreCasse) : c;
}

// Upper case: a lower-case letter becomes a capital, anything else stays.
inline char Releve(char c)
{
    return EstMinuscule(c) ? static_cast<char>(Info(c).autreCasse) : c;
}

// ' ` ´ ‘ ’
inline bool EstApostropheOctet(char c)
{
    switch (static_cast<unsigned char>(c)) {
        case 0x27:
        case 0x60:
        case 0xAB:
        case 0xD4:
        case 0xD5: return true;
        default: return false;
    }
}

inline int32_t Longueur(const char* texte, int32_t longueur)
{
    // A null text counts as empty whatever length is given, so loops bounded by this result do not
    // touch the pointer.
    if (texte == nullptr) return 0;
    return longueur < 0 ? static_cast<int32_t>(std::strlen(texte)) : longueur;
}

// True when a run of part separators is followed by a byte that is not one:
// the text has more than one part.
bool PlusieursParties(const char* texte, int32_t n)
{
    // The scan starts at the second byte, so a separator in first position does not open a new
    // part. Mr. has a separator with nothing after it and gives false; Jean-de gives true at the
    // d.
    bool separateurVu = false;
    for (int32_t i = 1; i < n; ++i) {
        if (EstSeparateurPartie(texte[i]))
            separateurVu = true;
        else if (separateurVu)
            return true;
    }
    return false;
}

// Step common to both alphabets: the code of a word that holds capitals and
// lower-case letters and is not the plain capitalised word. `estMaj(i)` and
// `estSep(i)` answer for the character at i (n >= 1).
template <class EstMaj, class EstSep>
unsigned char ClasseMotMixte(int32_t n, EstMaj estMaj, EstSep estSep)
{
    // Saint-Jean-de-Luz, traced: the second part starts with a capital, the third does not and
    // sets troisiemeEnMinuscule, the fourth starts with a capital again, so the result is 5.
    // Jean-de-la sets both flags and gives 4, because no code leaves two parts unraised.
    const bool premiereMajuscule = estMaj(0);
    int parties = 0;
    bool deuxiemeEnMinuscule = false;   // the part after the first separator
    bool troisiemeEnMinuscule = false;  // the part after the second separator
    for (int32_t i = 1; i < n; ++i) {
        if (estSep(i)) {
            // A separator in last position opens no part, so it must not be counted or tested as
            // one.
            if (i + 1 >= n) break;
            // The run of separators ends at the first non-separator, or at
            // the last character; the character that ends it is consumed.
            int32_t k = i + 1;
            while (k < n - 1 && estSep(k)) ++k;
            // The test is for a capital, not for a lower-case letter, so a part that starts with a
            // digit counts as starting in lower case: Airbus-320 gives 3.
            if (!estMaj(k)) {
                if (parties == 0)
                    deuxiemeEnMinuscule = true;
                else if (parties == 1)
                    troisiemeEnMinuscule = true;
                else
                    return 4;
            }
            // The count goes up after the test, so 0 means that the part just examined is the
            // second one of the word.
            ++parties;
            i = k;
        } else if (estMaj(i) && !estSep(i - 1)) {
            // The look at the previous character matters at index 1 only, where it spares a
            // capital after a leading separator. Later separators are handled by the branch above,
            // which has already consumed the character that follows them.
            return 4;  // a capital inside a part
        }
    }
    if (premiereMajuscule) {
        if (deuxiemeEnMinuscule && troisiemeEnMinuscule) return 4;
        if (deuxiemeEnMinuscule) return 3;
        if (troisiemeEnMinuscule) return 5;
        return 0;
    }
    // With a lower-case start, a single later part in lower case already makes the word irregular;
    // l'Europe has none and gives 7.
    return (deuxiemeEnMinuscule || troisiemeEnMinuscule) ? 4 : 7;
}

// Calls paire(model word, target word) for each pair of the word-by-word
// transfer. `modeleUnique`: a one-word model recases only the first target word.
template <class Paire>
void PourChaquePaire(int32_t m, int32_t t, bool modeleUnique, Paire paire)
{
    // The first half of the shorter list is matched from the start and the rest from the end, so
    // the extra words in the middle are left out. With 4 model words and 2 target words, target 0
    // takes model 0 and target 1 takes model 1 + (4 - 2) = 3.
    if (t < m) {
        for (int32_t k = 0; k < t; ++k) paire(k < t / 2 ? k : k + (m - t), k);
    } else if (modeleUnique && m == 1 && t > 1) {
        // Without this branch a one-word model would reach the last target word, since 0 < 1 / 2
        // is false and the index becomes 0 + (t - 1).
        paire(0, 0);
    } else {
        // With 2 model words and 4 target words, model 0 goes to target 0 and model 1 to target 3;
        // targets 1 and 2 keep their case. No model word means no call.
        for (int32_t k = 0; k < m; ++k) paire(k, k < m / 2 ? k : k + (t - m));
    }
}

inline bool EstSeparateurUniMot(char16_t c)
{
    return UniCaractere::EstSeparateurDeMots(c);
}

inline bool EstMajusculeUni(char16_t c)
{
    int genre = 0;
    DonneMinusculeEtCasseUni(c, &genre);
    return genre == 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Byte strings

bool EstAcronymeMajuscule(const char* texte, int32_t longueur)
{
    if (texte == nullptr) return false;
    const std::size_t n = longueur < 0 ? std::strlen(texte) : static_cast<std::size_t>(longueur);
    int capitales = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = texte[i];
        if (c == '.') {
            // A dot follows a capital and comes before a capital or the end.
            if (i == 0 || texte[i - 1] == '.') return false;
            continue;
        }
        int casse = 0;
        DonneMinusculeEtCasse(c, &casse);
        // Lower-case letters, digits, blanks and hyphens all end here, since nothing but a capital
        // reports 1.
        if (casse != 1) return false;
        ++capitales;
    }
    // The count is of letters and not of bytes, so A. is refused although it is two bytes long.
    return capitales >= 2;
}

unsigned char DonneCasse(const char* texte, char* minuscules, int32_t longueur)
{
    if (texte == nullptr || longueur <= 0) {
        // The output buffer needs room for one byte even when the length is 0.
        if (minuscules) minuscules[0] = '\0';
        return 1;
    }
    int32_t majuscules = 0, minusculesVues = 0;
    for (int32_t i = 0; i < longueur; ++i) {
        const char c = texte[i];
        if (EstMajuscule(c))
            ++majuscules;
        else if (EstMinuscule(c))
            ++minusculesVues;
        // The text is read again below to classify it, so the output must not overlap it: lowered
        // capitals would then be missed.
        if (minuscules) minuscules[i] = AbaisseMajuscule(c);
    }
    // A text without letters, such as 320, also ends here.
    if (majuscules == 0) return 1;
    if (minusculesVues == 0) {
        // A lone capital could be read as all capitals or as a capitalised word. The second
        // reading is taken, also for L', so that a model of one letter does not put a whole target
        // in capitals.
        if (longueur == 1) return 6;
        if (longueur == 2 && EstApostropheOctet(texte[1])) return 6;
        return 2;
    }
    // The capitalised word: the first byte is the only capital. A word of
    // several parts (a separator with bytes after its run) is classified part
    // by part instead, so that Jean-de gives 3 while Mr. or Paris2 give 6.
    if (majuscules == 1 && EstMajuscule(texte[0]) && !PlusieursParties(texte, longueur)) return 6;
    // What arrives here has both cases and either several capitals, one capital away from the
    // start, or several parts.
    return ClasseMotMixte(
        longueur, [texte](int32_t i) { return EstMajuscule(texte[i]); },
        [texte](int32_t i) { return EstSeparateurPartie(texte[i]); });
}

void ConvertisCasse(const char* source, char* destination, int32_t longueur, unsigned char code)
{
    if (source == nullptr || destination == nullptr || longueur <= 0) return;
    // The copy comes first and everything after it works on the destination alone; memmove allows
    // the two to overlap.
    if (destination != source) std::memmove(destination, source, static_cast<size_t>(longueur));
    char* t = destination;
    // Done before the mode is looked at, because modes 1 and 4 return at once. Code 9 therefore
    // raises the first byte and changes nothing else.
    if (code & 8) t[0] = Releve(t[0]);
    const unsigned mode = code & 7;
    int32_t debut = 0;
    switch (mode) {
        case 1:
        case 4: return;
        case 2:
            for (int32_t i = 0; i < longueur; ++i) t[i] = Releve(t[i]);
            return;
        case 6: t[0] = Releve(t[0]); return;
        // Starting at 0 lets a leading separator raise the byte after it. This matches
        // ClasseMotMixte, which gives 7 to 'Europe.
        case 7: debut = 0; break;
        default:  // 0, 3, 5
            t[0] = Releve(t[0]);
            // The first byte has been dealt with, so the search for separators starts after it.
            debut = 1;
            break;
    }
    int parties = 0;
    for (int32_t i = debut; i + 1 < longueur; ++i) {
        if (!EstSeparateurPartie(t[i])) continue;
        const char suivant = t[i + 1];
        // Within a run of separators only the last one is followed by a part, so the run counts
        // once.
        if (!EstSeparateurPartie(suivant)) ++parties;
        // Code 5 on saint-jean-de-luz: the first hyphen makes parties 1 and raises j, the second
        // makes it 2 and leaves d, the third makes it 3 and raises l.
        if ((parties == 1 && mode == 3) || (parties == 2 && mode == 5)) continue;
        t[i + 1] = Releve(suivant);
    }
}

void TransfereCasseMot(const char* modele, int32_t longueurModele, char* cible, int32_t longueurCible)
{
    // A null or empty model gives code 1, which leaves the target as it is.
    const unsigned char code = DonneCasse(modele, nullptr, longueurModele);
    if (code == 4) {
        // The pattern of McDonald cannot be rebuilt from a code, but it can be copied over
        // mcdonald, since equal lengths keep each byte in its place. Any other target stays
        // unchanged.
        if (longueurModele == longueurCible && longueurCible > 0 &&
            EgalSansCasse(modele, longueurModele, cible, longueurCible))
            std::memmove(cible, modele, static_cast<size_t>(longueurCible));
        return;
    }
    ConvertisCasse(cible, cible, longueurCible, code);
}

void TransfereCasse(const char* modele, int32_t longueurModele, char* cible, int32_t longueurCible)
{
    const unsigned char code = DonneCasse(modele, nullptr, longueurModele);
    if (code == 4)
        TransfereCasseParMots(modele, longueurModele, cible, longueurCible);
    else
        ConvertisCasse(cible, cible, longueurCible, code);
}

void TransfereCasseParMots(const char* modele, int32_t longueurModele, char* cible, int32_t longueurCible)
{
    if (modele == nullptr || cible == nullptr || longueurModele <= 0 || longueurCible <= 0) return;
    const int32_t m = CompteMots(modele, longueurModele);
    const int32_t t = CompteMots(cible, longueurCible);
    // Changing case keeps the length in bytes, so word positions in the target stay valid from one
    // pair to the next.
    PourChaquePaire(m, t, false, [&](int32_t kModele, int32_t kCible) {
        const char* motModele = nullptr;
        const char* motCible = nullptr;
        int32_t lModele = 0, lCible = 0;
        DonneMot(modele, longueurModele, kModele, motModele, lModele);
        DonneMot(cible, longueurCible, kCible, motCible, lCible);
        // The offset is added back to cible to get a writable pointer, as DonneMot returns a const
        // one.
        if (motModele && motCible) TransfereCasseMot(motModele, lModele, cible + (motCible - cible), lCible);
    });
}

int32_t CompteMots(const char* texte, int32_t longueur)
{
    const int32_t n = Longueur(texte, longueur);
    int32_t mots = 0;
    bool dansMot = false;
    for (int32_t i = 0; i < n; ++i) {
        const bool separateur = EstSeparateurMotMacRoman(texte[i]);
        if (!separateur && !dansMot) ++mots;
        dansMot = !separateur;
    }
    return mots;
}

void DonneMot(const char* texte, int32_t longueur, int32_t index, const char*& debut, int32_t& longueurMot)
{
    debut = nullptr;
    longueurMot = 0;
    const int32_t n = Longueur(texte, longueur);
    if (index < 0) return;
    int32_t mot = -1;
    for (int32_t i = 0; i < n;) {
        if (EstSeparateurMotMacRoman(texte[i])) {
            ++i;
            continue;
        }
        int32_t fin = i;
        while (fin < n && !EstSeparateurMotMacRoman(texte[fin])) ++fin;
        // The scan restarts from the beginning of the text at each call. A word is numbered once
        // its end is known, and an index past the last word leaves the null start set above.
        if (++mot == index) {
            debut = texte + i;
            longueurMot = fin - i;
            return;
        }
        i = fin;
    }
}

bool ContientSeparateurMot(const char* texte)
{
    if (texte == nullptr) return false;
    for (const char* p = texte; *p; ++p)
        if (EstSeparateurMotMacRoman(*p)) return true;
    return false;
}

bool EgalSansCasse(const char* a, int32_t longueurA, const char* b, int32_t longueurB)
{
    // A null text has length 0 here and so equals an empty one.
    const int32_t na = Longueur(a, longueurA);
    const int32_t nb = Longueur(b, longueurB);
    if (na != nb) return false;
    for (int32_t i = 0; i < na; ++i)
        if (a[i] != b[i] && Abaisse(a[i]) != Abaisse(b[i])) return false;
    return true;
}

bool EgalSansCassePrefixe(const char* a, const char* b, int32_t n)
{
    if (n <= 0) return true;
    if (a == nullptr || b == nullptr) return false;
    for (int32_t i = 0; i < n; ++i) {
        // Testing both bytes for NUL before comparing keeps the loop inside the shorter text and
        // refuses a text of fewer than n bytes.
        if (a[i] == '\0' || b[i] == '\0') return false;
        if (a[i] != b[i] && Abaisse(a[i]) != Abaisse(b[i])) return false;
    }
    return true;
}

bool EgalSansCasseC(const char* a, const char* b)
{
    return EgalSansCasse(a, -1, b, -1);
}

bool CasseCompatible(unsigned char requis, unsigned char code)
{
    if (requis == 2 || requis > 7) return true;
    if (requis == code) return true;
    // The tolerance goes one way: a requirement of 1 does not accept 6.
    return requis == 6 && code == 1;
}

bool CasseDiffere(unsigned char requis, unsigned char code)
{
    // This is not the negation of CasseCompatible: for a requirement of 6 and a code of 1, both
    // return true.
    return (requis == 1 && code != 1) || (requis == 6 && code != 6);
}

void DonneCassesPremierEtSuivants(unsigned char code, unsigned char& premier, unsigned char& suivants)
{
    switch (code) {
        case 2:
            premier = 2;
            suivants = 2;
            break;
        case 6:
            premier = 6;
            suivants = 1;
            break;
        default:
            premier = 1;
            suivants = 1;
            break;
    }
}

int32_t CopieMinuscules(const char* texte, int32_t longueur, char* destination)
{
    // A null text still produces an empty string, so the destination needs n + 1 bytes, at least
    // one.
    const int32_t n = (texte == nullptr || longueur < 0) ? 0 : longueur;
    for (int32_t i = 0; i < n; ++i) destination[i] = AbaisseMajuscule(texte[i]);
    destination[n] = '\0';
    return n;
}

int32_t CopieMinusculesEtBlancs(const char* texte, int32_t longueur, char* destination)
{
    const int32_t n = Longueur(texte, longueur);
    for (int32_t i = 0; i < n; ++i) destination[i] = Abaisse(texte[i]);
    destination[n] = '\0';
    return n;
}

void MajusculiseEnPlace(char* texte, int32_t longueur)
{
    const int32_t n = Longueur(texte, longueur);
    for (int32_t i = 0; i < n; ++i) texte[i] = Releve(texte[i]);
}

void MajusculiseEnPlaceC(char* texte, int32_t longueur)
{
    const int32_t n = Longueur(texte, longueur);
    // Each byte is raised independently of its neighbours, so the direction does not change the
    // result.
    for (int32_t i = n - 1; i >= 0; --i) texte[i] = Releve(texte[i]);
}

// ---------------------------------------------------------------------------
// UniChaine

unsigned char DonneCasseUni(const UniChaine& texte, UniChaine& minuscules)
{
    const std::u16string_view v = texte.Vue();
    const auto n = static_cast<int32_t>(v.size());
    std::u16string bas(v.size(), u'\0');
    int32_t majuscules = 0, minusculesVues = 0;
    for (int32_t i = 0; i < n; ++i) {
        int genre = 0;
        // The lowered text is built apart and handed over at the end, because v looks into texte,
        // which must stay intact while it is classified.
        bas[i] = DonneMinusculeEtCasseUni(v[i], &genre);
        if (genre == 1)
            ++majuscules;
        else if (genre == 2)
            ++minusculesVues;
    }
    unsigned char code;
    if (majuscules == 0) {
        code = 1;
    } else if (minusculesVues == 0) {
        if (n == 1 || (n == 2 && UniCaractere::EstApostrophe(v[1])))
            code = 6;
        else
            code = 2;
    } else {
        // There is no shortcut for a single leading capital as in DonneCasse, so Paris is
        // classified by parts and gives 0.
        code = ClasseMotMixte(
            n, [&v](int32_t i) { return EstMajusculeUni(v[i]); },
            [&v](int32_t i) { return EstSeparateurUniMot(v[i]); });
    }
    minuscules = UniChaine(bas.data(), n);
    return code;
}

void ConvertisCasseUni(const UniChaine& source, UniChaine& destination, unsigned char code)
{
    // The destination keeps its former text in this case; it is not emptied. The steps below can
    // then rely on a first character.
    if (source.EstVide()) return;
    destination.Mets(source);
    // The copied text is kept beside the working one so that the changed positions can be found at
    // the end.
    const std::u16string avant(destination.Vue());
    std::u16string u(avant);
    const auto n = static_cast<int32_t>(u.size());
    auto releve = [&u](int32_t i) { u[i] = static_cast<char16_t>(UniCaractere::Majuscule(u[i])); };
    if (code & 8) releve(0);
    const unsigned mode = code & 7;
    int32_t debut = 0;
    bool marche = true;
    switch (mode) {
        case 1:
        case 4: marche = false; break;
        case 2:
            for (int32_t i = 0; i < n; ++i) releve(i);
            marche = false;
            break;
        case 6:
            releve(0);
            marche = false;
            break;
        case 7: break;
        default:  // 0, 3, 5
            releve(0);
            debut = 1;
            break;
    }
    if (marche) {
        int parties = 0;
        for (int32_t i = debut; i + 1 < n;) {
            if (!EstSeparateurUniMot(u[i])) {
                ++i;
                continue;
            }
            // The count is taken on the character after the separator, before it is raised or
            // left, so that it names the part about to start.
            if (!EstSeparateurUniMot(u[i + 1])) ++parties;
            if (!((parties == 1 && mode == 3) || (parties == 2 && mode == 5))) releve(i + 1);
            i += 2;  // the raised character is not looked at again
        }
    }
    // Positions whose unit did not change are not rewritten.
    for (int32_t i = 0; i < n; ++i)
        if (u[i] != avant[i]) destination.MetsCarAIndex(u[i], static_cast<unsigned>(i));
}

void TransfereCasseMotUni(const UniChaine& modele, UniChaine& cible)
{
    UniChaine minuscules;
    const unsigned char code = DonneCasseUni(modele, minuscules);
    if (code == 4) {
        // An irregular pattern can be handed over only by taking the model's whole text, which
        // requires the same letters.
        if (modele.Egal(cible, UniChaine::kOptionCasse)) cible.Mets(modele);
        return;
    }
    ConvertisCasseUni(cible, cible, code);
}

void TransfereCasseUni(const UniChaine& modele, UniChaine& cible)
{
    UniChaine minuscules;
    const unsigned char code = DonneCasseUni(modele, minuscules);
    if (code != 4) {
        ConvertisCasseUni(cible, cible, code);
        return;
    }
    if (modele.EstVide() || cible.EstVide()) return;
    const int32_t m = CompteMotsUni(modele);
    const int32_t t = CompteMotsUni(cible);
    PourChaquePaire(m, t, true, [&](int32_t kModele, int32_t kCible) {
        UniChaine motModele, motCible;
        int32_t debutModele = 0, longueurModele = 0, debutCible = -1, longueurCible = 0;
        DonneMotUni(modele, kModele, motModele, debutModele, longueurModele);
        DonneMotUni(cible, kCible, motCible, debutCible, longueurCible);
        // DonneMotUni leaves an empty word when the index does not exist, and debutCible would
        // then still be -1.
        if (motModele.EstVide() || motCible.EstVide()) return;
        TransfereCasseMotUni(motModele, motCible);
        // The target is searched again for each pair, so the position used here belongs to its
        // current text.
        cible.Remplace(debutCible, longueurCible, motCible);
    });
}

int32_t CompteMotsUni(const UniChaine& texte)
{
    const std::u16string_view v = texte.Vue();
    int32_t mots = 0;
    bool dansMot = false;
    for (const char16_t c : v) {
        const bool separateur = EstSeparateurUniMot(c);
        if (!separateur && !dansMot) ++mots;
        dansMot = !separateur;
    }
    return mots;
}

void DonneMotUni(const UniChaine& texte, int32_t index, UniChaine& mot, int32_t& debut, int32_t& longueur)
{
    // The word is found before `mot` is touched, so that `mot` may be `texte`.
    const std::u16string_view v = texte.Vue();
    const auto n = static_cast<int32_t>(v.size());
    int32_t rang = -1;
    for (int32_t i = 0; i < n;) {
        if (EstSeparateurUniMot(v[i])) {
            ++i;
            continue;
        }
        int32_t fin = i;
        while (fin < n && !EstSeparateurUniMot(v[fin])) ++fin;
        if (++rang == index) {
            // The word is copied out before mot is emptied, since emptying mot could destroy the
            // text it comes from.
            UniChaine trouve = texte.SousChaine(i, fin - i);
            debut = i;
            longueur = fin - i;
            mot.Vide();
            mot.Mets(trouve);
            return;
        }
        i = fin;
    }
    // A negative index also ends here, as the rank starts at 0 for the first word. debut and
    // longueur keep the caller's values.
    mot.Vide();
}
