// The two translators of the definitions file's streams into marked text
// (0x0B followed by a code byte): definitions and notes (an intermediate
// text that the tree code parses) and constructions (final text).

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "engine/lexicon/TablesDefinitions.h"

namespace {

// Rewrites byte streams code by code into a bounded output buffer, with two state machines that
// share their helpers. Both adjust the category and entry through AjusteCategorie, write through
// Sortie, and expand a cross-reference by reading its target with LisPartie into buffers from
// DonneTamponsExpansion, then calling themselves on it. The counter maProfondeurRenvoi is raised
// around that nested call, which limits expansion to one level. The nested call writes straight
// into the room left in the outer output and returns a length without the NUL, by which the outer
// position advances. TrouveSens and ProchainRepere locate a referenced sense; FermePhrase finishes
// sentences.
constexpr char kV = 0x0B;
constexpr unsigned char kEspaceInsecable = 0xCA;
constexpr unsigned char kPointsSuspension = 0xC9;
constexpr unsigned char kGuillemetOuvrant = 0xC7;
constexpr unsigned char kGuillemetFermant = 0xC8;
constexpr int kMaxMarquesGroupe = 5;

// The output of a translation: never written past fin, which keeps one
// byte for the final NUL.
struct Sortie {
    char* debut;
    char* p;
    char* fin;

    // A capacity of 10 puts fin at d + 9: nine characters fit and the tenth byte stays free for
    // Termine. Both translators return before building a Sortie when the capacity is not positive.
    Sortie(char* d, int capacite) : debut(d), p(d), fin(d + (capacite > 0 ? capacite - 1 : 0)) {}
    void Mets(char c)
    {
        // A full buffer drops the character silently, so a long translation is cut short and
        // Ecrits counts just what was stored.
        if (p < fin) *p++ = c;
    }
    void Mets(const char* texte, int n)
    {
        for (int i = 0; i < n; ++i) Mets(texte[i]);
    }
    void Mets(const char* texte) { Mets(texte, static_cast<int>(std::strlen(texte))); }
    void Marque(char code)
    {
        Mets(kV);
        Mets(code);
    }
    int Ecrits() const { return static_cast<int>(p - debut); }
    void Termine()
    {
        if (p <= fin) *p = 0;
    }
};

bool EstMinuscule(unsigned char c)
{
    const unsigned char classe = InfoCar(static_cast<char>(c)).classe;
    return classe == kClasseMinConsonne || classe == kClasseMinVoyelle;
}

bool EstLettre(unsigned char c)
{
    const unsigned char classe = InfoCar(static_cast<char>(c)).classe;
    return classe == kClasseMinConsonne || classe == kClasseMinVoyelle || classe == kClasseMajConsonne ||
           classe == kClasseMajVoyelle;
}

// Characters that are not lower-case letters come back unchanged, so callers may pass digits,
// marks or capitals.
char EnMajuscule(char c)
{
    return EstMinuscule(static_cast<unsigned char>(c)) ? static_cast<char>(InfoCar(c).autreCasse) : c;
}

// FermePhrase adds no period after these characters. A comma, colon or semicolon is not among
// them, so a text ending in one still receives a period.
bool EstPonctuationFinale(unsigned char c)
{
    return c == '.' || c == ']' || c == '!' || c == '?' || c == '\'' || c == kPointsSuspension;
}

// Reads a big-endian number: 00 00 01 02 gives 258. The caller must make sure that four bytes are
// readable.
uint32_t Lis32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

}  // namespace

// ---------------------------------------------------------------------------
// Marks of a definitions stream

bool ProchainRepere(CurseurRepere& curseur)
{
    while (curseur.position != nullptr && curseur.reste > 0) {
        const uint8_t c = curseur.position[0];
        int pas = 1;
        if (c == 0) return false;
        if (c == 0x03) {
            if (curseur.reste < 2) return false;
            return true;
        }
        // Operands are skipped together with their code, because an operand byte may equal 0 or
        // 0x03 and would otherwise be taken for the end or for a mark. These widths must stay
        // equal to those consumed by TraduisDefinitions.
        if (c == 0x02) {
            pas = 5;
        } else if (c == 0x05) {
            pas = curseur.reste >= 2 && (curseur.position[1] == 'e' || curseur.position[1] == 'i') ? 6 : 2;
        } else if (c == '[') {
            pas = 2;
        }
        // A code cut off by the end of the text must not take the cursor past it or make reste
        // negative.
        pas = std::min(pas, curseur.reste);
        curseur.position += pas;
        curseur.reste -= pas;
    }
    return false;
}

// Finds mark n, counted from zero over opening and closing marks alike, and returns 0 when found,
// -1 otherwise. With quoi 'e' it gives the opening mark itself, with 'c' the closing mark that
// balances it. For the marks e e c c, n = 1 with 'c' gives the third mark, and n = 0 with 'c'
// gives the fourth. The result points into texte, and trouve may be null.
int TrouveSens(const uint8_t* texte, int longueur, int n, char quoi, const uint8_t** trouve)
{
    if (trouve != nullptr) *trouve = nullptr;
    if (texte == nullptr || longueur <= 0 || n < 0) return -1;
    CurseurRepere c{texte, longueur};
    int numero = 0;
    int profondeur = 0;
    bool dansSens = false;
    while (ProchainRepere(c)) {
        const bool ouvre = c.position[1] == 'e';
        if (!dansSens) {
            if (numero == n) {
                // Mark n exists but closes a sense, so no sense starts there.
                if (!ouvre) return -1;
                if (quoi == 'e') {
                    if (trouve != nullptr) *trouve = c.position;
                    return 0;
                }
                if (quoi != 'c') return -1;
                dansSens = true;
                profondeur = 1;
            }
        } else {
            // Nested senses raise the depth, so the first closing mark met is not necessarily the
            // one sought. Any second byte other than 'e' counts as closing.
            profondeur += ouvre ? 1 : -1;
            if (profondeur == 0) {
                if (trouve != nullptr) *trouve = c.position;
                return 0;
            }
        }
        ++numero;
        c.position += 2;
        c.reste -= 2;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Shared steps

uint16_t HacheDef::AjusteCategorie(uint16_t categorie, Lexie*& lexie) const
{
    if (categorie == 205 || categorie == 208) return 151;
    ServicesMotsDefinitions* services = DonneServicesMotsDefinitions();
    if (lexie != nullptr && services != nullptr && services->EstGentile(lexie)) {
        if (categorie == 51 && lexie->DonneLexieReference() != nullptr) lexie = lexie->DonneLexieReference();
        return 67;
    }
    return categorie;
}

// Chooses two work buffers that overlap neither the text being read nor the output being written.
// If either pointer lies in one of the two renvoi buffers, the second pair is used, allocated on
// first need and kept for later calls. One extra pair is enough because expansion never nests
// deeper than one level. The members keep ownership; the caller must not free the pointers.
void HacheDef::DonneTamponsExpansion(const void* source, const void* sortie, uint8_t*& brut, char*& decode)
{
    AlloueTamponsRenvoi();
    auto dans = [](const void* p, const char* tampon) {
        const char* q = static_cast<const char*>(p);
        return tampon != nullptr && q >= tampon && q < tampon + kTailleRenvoi + kMarge;
    };
    const bool occupes = dans(source, monTamponRenvoi1.get()) || dans(source, monTamponRenvoi2.get()) ||
                         dans(sortie, monTamponRenvoi1.get()) || dans(sortie, monTamponRenvoi2.get());
    if (!occupes) {
        brut = reinterpret_cast<uint8_t*>(monTamponRenvoi1.get());
        decode = monTamponRenvoi2.get();
        return;
    }
    if (!monTamponExpansion1) monTamponExpansion1.reset(new char[kTailleRenvoi + kMarge]());
    if (!monTamponExpansion2) monTamponExpansion2.reset(new char[kTailleRenvoi + kMarge]());
    brut = reinterpret_cast<uint8_t*>(monTamponExpansion1.get());
    decode = monTamponExpansion2.get();
}

// ---------------------------------------------------------------------------
// Definitions and notes

void HacheDef::TraduisDefinitions(const uint8_t* source, int longueurSource, char* sortie, int capacite, int& longueur,
                                  Lexie* lexie, uint16_t categorie, bool dessus, uint8_t niveauBase)
{
    longueur = 0;
    if (sortie == nullptr || capacite <= 0) return;
    Sortie s(sortie, capacite);
    if (source == nullptr || longueurSource <= 0) {
        // An empty complete text is still a valid string of length 1, its NUL. An empty fragment
        // leaves the output untouched with length 0.
        if (dessus) {
            s.Termine();
            longueur = 1;
        }
        return;
    }
    categorie = AjusteCategorie(categorie, lexie);
    const uint8_t* p = source;
    const uint8_t* const fin = source + longueurSource;
    auto octet = [&](const uint8_t* q) -> int { return q < fin ? *q : 0; };
    // Tells whether the next sense or block must be preceded by the separator 'F'. It is cleared
    // after a heading, so that the first sense follows its heading directly.
    bool separateur = true;

    // Leading blocks: the headword presentation ('z', then 'a' blocks).
    auto copieBloc = [&]() {
        // The loop then copies the block's own 0x14, so the output starts with 0x0B 0x14. The
        // guillemets inside also become marks, and the closing one ends the block.
        s.Mets(kV);
        while (p < fin && *p != 0) {
            const uint8_t c = *p++;
            if (c == kGuillemetOuvrant || c == kGuillemetFermant) s.Mets(kV);
            s.Mets(static_cast<char>(c));
            if (c == kGuillemetFermant) break;
        }
    };
    if (octet(p) == 0x14) {
        if (octet(p + 1) == 'z') {
            copieBloc();
            separateur = false;
        }
        while (octet(p) == 0x14 && octet(p + 1) == 'a') {
            copieBloc();
            separateur = false;
        }
    }
    if (octet(p) == '*') {
        s.Mets('*');
        ++p;
        separateur = false;
    }
    int delta = 0;
    // The first byte of a fragment is its own level, which is consumed to compute the shift and
    // not written. If the fragment starts with 16 and is inserted at level 15, delta is 1, and an
    // inner code 17 is later written as level 16.
    if (!dessus) {
        while (octet(p) == 0x03 && p + 1 < fin) p += 2;
        if (p < fin && *p != 0) {
            delta = static_cast<int>(*p) - niveauBase;
            ++p;
        }
        // A leading passage between two '<' is left out of an inserted fragment, together with the
        // space after it.
        if (octet(p) == '<') {
            ++p;
            while (p < fin && *p != '<') ++p;
            if (p < fin) ++p;
            if (octet(p) == ' ') ++p;
        }
    }

    int niveau = 15;
    char compteur = '0';
    bool groupe = false;
    bool accolade = false;
    uint8_t marques[kMaxMarquesGroupe];
    int nbMarques = 0;
    bool majusculeSuivante = false;
    // Taken after the leading blocks and the asterisk, so these do not count as written text when
    // a separator is considered.
    const char* const debutEcrit = s.p;
    auto ecritQuelqueChose = [&] { return s.p > debutEcrit; };
    // The pending capital is spent on the first character that comes through here, even when that
    // character has no upper case.
    auto texte = [&](char c) {
        if (majusculeSuivante) {
            c = EnMajuscule(c);
            majusculeSuivante = false;
        }
        s.Mets(c);
    };
    // A mark cancels the pending capital, so code that wants one after a mark must request it
    // after this call.
    auto marque = [&](char code) {
        majusculeSuivante = false;
        s.Marque(code);
    };
    // Writes the level as a digit: 15 gives '1' and 18 gives '4', after the shift by delta. A
    // complete text gets no separator before its first written item, whereas a fragment does,
    // since it follows text already in the output.
    auto sens = [&](int code) {
        niveau = code - delta;
        if (separateur && (!dessus || ecritQuelqueChose())) marque('F');
        marque(static_cast<char>(niveau + 34));
        separateur = true;
        groupe = false;
    };

    while (p < fin && *p != 0) {
        const uint8_t b = *p;
        if (b >= 15 && b <= 18) {
            sens(b);
            ++p;
        } else if (b == 0x14) {
            if (separateur && (!dessus || ecritQuelqueChose())) marque('F');
            marque(0x14);
            ++p;
            s.Mets(static_cast<char>(octet(p)));
            if (p < fin) ++p;
            // Incremented before being written, so the first block of a text is numbered '1'.
            compteur = static_cast<char>(compteur + 1);
            s.Mets(compteur);
            while (p < fin && *p >= 0x20) {
                if (*p != kGuillemetOuvrant && *p != kGuillemetFermant) s.Mets(static_cast<char>(*p));
                ++p;
            }
            marque(0x14);
            if (octet(p) == 0x14) ++p;
            if (octet(p) == '(') {
                s.Mets(' ');
                ++p;
            }
            separateur = false;
        } else if (b == '#') {
            ++p;
        } else if (b == ',') {
            texte(',');
            ++p;
        } else if (b == ';') {
            ++p;
            // Adding delta back gives the source code that sens expects, since sens subtracts it
            // again: level 16 with delta 1 gives 17, and sens returns to level 16. Outside
            // definitions a semicolon thus starts a new item at the current level.
            const int code = niveau + delta;
            if (estDefinitions || code < 15 || code > 18)
                texte(';');
            else
                sens(code);
        } else if (b == '<') {
            ++p;
            // The same character opens and closes a group. Usage marks met inside are held back
            // and written after the closing code, between 0x04 and 0x05, so that they do not
            // interrupt the group's text.
            if (groupe) {
                marque(0x03);
                groupe = false;
                if (nbMarques > 0) {
                    marque(0x04);
                    for (int i = 0; i < nbMarques; ++i) {
                        s.Mets('[');
                        s.Mets(static_cast<char>(marques[i]));
                    }
                    marque(0x05);
                }
            } else {
                marque(0x02);
                groupe = true;
                nbMarques = 0;
                // Set after marque, which would have cleared it.
                majusculeSuivante = true;
            }
        } else if (b == '[') {
            const int x = octet(p + 1);
            p = std::min(p + 2, fin);
            if (groupe) {
                int y = x;
                for (;;) {
                    // Beyond five marks the last slot is overwritten: with six marks, the first
                    // four and the sixth remain.
                    if (nbMarques < kMaxMarquesGroupe)
                        marques[nbMarques++] = static_cast<uint8_t>(y - 32);
                    else
                        marques[kMaxMarquesGroupe - 1] = static_cast<uint8_t>(y - 32);
                    if (octet(p) != '[' || p + 1 >= fin) break;
                    y = p[1];
                    p += 2;
                }
            } else if (x >= 0xB0 && x <= 0xB3) {
                if (octet(p) == ' ') ++p;
                marque(x == 0xB1 ? 0x07 : 0x06);
            } else if (accolade) {
                // Inside braces the surrounding 0x04 and 0x05 are already written by the braces
                // themselves, so only the bracket and its code go out here.
                texte('[');
                texte(static_cast<char>(x - 32));
            } else {
                marque(0x04);
                s.Mets('[');
                s.Mets(static_cast<char>(x - 32));
                marque(0x05);
            }
        } else if (b == '{' || b == '}') {
            ++p;
            if (!groupe) marque(b == '{' ? 0x04 : 0x05);
            accolade = !accolade;
        } else if (b == kGuillemetOuvrant) {
            ++p;
            marque('K');
        } else if (b == kGuillemetFermant) {
            ++p;
            marque('k');
        } else if (b == 0x02) {
            // A cross-reference to mark n of entry E.
            const int n = octet(p + 1);
            // The entry number takes three bytes, high byte first: 00 01 2C gives 300. A truncated
            // reference gives 0 and is skipped without output.
            const int entree = p + 4 < fin ? (p[2] << 16 | p[3] << 8 | p[4]) : 0;
            p = std::min(p + 5, fin);
            // A reference met while another is being expanded is dropped. This stops entries that
            // refer to each other from recursing endlessly and keeps the text being read in the
            // work buffer from being overwritten.
            if (maProfondeurRenvoi == 0 && entree > 0) {
                uint8_t* brut = nullptr;
                char* decode = nullptr;
                DonneTamponsExpansion(source, sortie, brut, decode);
                int l = 0;
                LisPartie(entree, 0x40, brut, decode, kTailleRenvoi, l);
                const uint8_t* ouvre = nullptr;
                const uint8_t* ferme = nullptr;
                const auto* texteRenvoi = reinterpret_cast<const uint8_t*>(decode);
                // Both ends of the sense must be found, in order; otherwise the reference leaves
                // nothing in the output.
                if (l > 0 && TrouveSens(texteRenvoi, l, n, 'e', &ouvre) == 0 &&
                    TrouveSens(texteRenvoi, l, n, 'c', &ferme) == 0 && ferme > ouvre) {
                    char* const avant = s.p;
                    int ecrit = 0;
                    ++maProfondeurRenvoi;
                    // The two bytes of the opening mark are skipped and the closing mark is
                    // excluded. Adding 1 to the remaining room gives back the byte reserved for
                    // the NUL: with 100 bytes of which 40 are written, fin - p is 59 and the
                    // nested call receives 60.
                    TraduisDefinitions(ouvre + 2, static_cast<int>(ferme - (ouvre + 2)), s.p,
                                       static_cast<int>(s.fin - s.p) + 1, ecrit, lexie, categorie, false,
                                       static_cast<uint8_t>(niveau));
                    --maProfondeurRenvoi;
                    // The nested call wrote in place, so moving the position is enough to keep its
                    // text, and its NUL will be overwritten. A result of a single character is
                    // discarded by going back to where it began.
                    s.p = ecrit > 1 ? avant + ecrit : avant;
                    majusculeSuivante = false;
                }
            }
        } else if (b == 0x03) {
            p = std::min(p + 2, fin);
        } else if (b == 0x05) {
            const int x = octet(p + 1);
            if ((x == 'e' || x == 'i') && p + 5 < fin) {
                marque('N');
                // The four bytes are copied raw and may include zeros, so a reader of the output
                // cannot rely on the first NUL to find its end.
                s.Mets(reinterpret_cast<const char*>(p + 2), 4);
                p += 6;
            } else {
                p = std::min(p + (x == 'e' || x == 'i' ? 6 : 2), fin);
            }
        } else {
            texte(static_cast<char>(b));
            ++p;
        }
    }
    if (dessus) {
        if (ecritQuelqueChose()) s.Marque('F');
        s.Termine();
        // The NUL is counted here but not for a fragment, whose caller goes on writing over it.
        longueur = s.Ecrits() + 1;
    } else {
        longueur = s.Ecrits();
        s.Termine();
    }
}

// ---------------------------------------------------------------------------
// Constructions

void FermePhrase(char* debut, char*& curseur, char* fin, bool exempleOuvert, bool italiqueOuvert, bool spanOuvert)
{
    if (curseur == nullptr || debut == nullptr || curseur <= debut) return;
    auto mets = [&](char c) {
        if (curseur < fin) *curseur++ = c;
    };
    unsigned char dernier = static_cast<unsigned char>(curseur[-1]);
    // When the text ends in a two-byte mark, the character before the mark is the one that counts:
    // after "fin." and 0x0B 'i' no second period is added.
    if (curseur - debut >= 3 && curseur[-2] == kV) dernier = static_cast<unsigned char>(curseur[-3]);
    if (exempleOuvert || italiqueOuvert) {
        if (!EstPonctuationFinale(dernier)) mets('.');
        if (italiqueOuvert) {
            mets(kV);
            mets('i');
        }
        if (exempleOuvert) {
            mets(kV);
            mets('e');
        }
    } else if (spanOuvert) {
        mets(kV);
        mets('c');
    } else if (!EstPonctuationFinale(dernier)) {
        mets('.');
    }
}

// Works on a single pass over a private copy of the source. Here longueur leaves out the NUL
// whatever the value of dessus. With dessus false the text is an insertion: structure codes change
// the state but write no level marks, and references are not expanded.
void HacheDef::TraduisConstructions(const uint8_t* source, int longueurSource, char* sortie, int capacite,
                                    int& longueur, Lexie* lexie, uint16_t categorie, bool dessus)
{
    longueur = 0;
    if (sortie == nullptr || capacite <= 0) return;
    Sortie s(sortie, capacite);
    // Done before the source is checked, so that an empty source still leaves a terminated, empty
    // string.
    s.Termine();
    if (source == nullptr || longueurSource <= 0) return;

    // A working copy: the headings put codes back before the reading
    // position, and three bytes of room before the text let them.
    constexpr int kAvant = 3;
    std::vector<uint8_t> copie(static_cast<std::size_t>(kAvant + longueurSource + 1), 0);
    std::memcpy(copie.data() + kAvant, source, static_cast<std::size_t>(longueurSource));
    uint8_t* const debutSource = copie.data() + kAvant;
    uint8_t* const fin = debutSource + longueurSource;
    uint8_t* p = debutSource;
    auto octet = [&](const uint8_t* q) -> int { return q >= copie.data() && q < fin ? *q : 0; };

    const char* remplacement = nullptr;
    int longueurRemplacement = 0;
    // An optional prefix gives the form to write for '#': the letter encodes its length, 'a' for 0
    // and 'd' for 3. The length is clamped to the bytes present, and a lone 0x03 would make it
    // negative, hence the second test. A prefix of length 0 still replaces the entry's spelling,
    // by nothing.
    if (octet(p) == 0x03) {
        longueurRemplacement = std::max(0, octet(p + 1) - 'a');
        longueurRemplacement = std::min(longueurRemplacement, static_cast<int>(fin - p) - 2);
        if (longueurRemplacement < 0) longueurRemplacement = 0;
        remplacement = reinterpret_cast<const char*>(p + 2);
        p = std::min(p + 2 + longueurRemplacement, fin);
    }
    categorie = AjusteCategorie(categorie, lexie);

    bool majuscule = false;
    bool phraseOuverte = false;
    if (octet(p) == '*') {
        ++p;
        // phraseOuverte stays false here, so the first structure code after the asterisk does not
        // close the preceding text with a period.
        majuscule = dessus;
    } else if (dessus) {
        // A printable first byte means that the text starts without a structure code, so the level
        // 1 mark must be supplied here. For category 151 without trait 1280, a heading comes
        // before it.
        const int premier = octet(p);
        if (categorie == 151 && (lexie == nullptr || !lexie->ATrait(1280)) && premier > 0x20) {
            s.Marque('T');
            s.Mets(DonneEnTeteConstruction(0x15));
            s.Marque('t');
            s.Marque('1');
        } else if (premier > 0x20 || premier == 0x01) {
            s.Marque('1');
        }
        majuscule = true;
        phraseOuverte = true;
    }

    // These flags describe the text being written. modePhrases stays on until the end of the call
    // once 0x0D has set it. exemplesBloques stops '<' from opening an example until a colon or a
    // structure code. suiteMarque means that a usage mark is still open because another follows.
    bool modePhrases = false;
    bool litteral = false;
    bool sansMajuscule = false;
    bool exemple = false;
    bool italique = false;
    bool span = false;
    bool exemplesBloques = false;
    bool suiteMarque = false;
    int derniereStructure = 255;

    auto ferme = [&] {
        FermePhrase(s.debut, s.p, s.fin, exemple, italique, span);
        exemple = false;
        italique = false;
        span = false;
    };
    // The capitalisation of the first byte written by a text.
    auto debutPhrase = [&](const uint8_t* ici) {
        // Looks back in the source, not in the output, past spaces and '<'. A sentence starts
        // after a level code, '!', '?' or a period, except the period of "qc." or that of a single
        // letter directly followed by another letter, as in " p.ex". Reaching the start of the
        // source gives false.
        const uint8_t* q = ici - 1;
        while (q >= debutSource && (*q == ' ' || *q == '<')) --q;
        if (q < debutSource) return false;
        const uint8_t c = *q;
        if ((c >= 15 && c <= 18) || c == '!' || c == '?') return true;
        if (c != '.') return false;
        if (q - debutSource >= 2 && q[-2] == 'q' && q[-1] == 'c') return false;
        if (q - debutSource >= 2 && q[-2] == ' ' && q + 1 < fin && EstLettre(q[1])) return false;
        return true;
    };
    // Corrects in place the first character of what was just written at premier. If nothing was
    // written, or it is not a letter, the flags are left alone. A pending sansMajuscule is spent
    // by the first letter met, whatever its case, and that letter stays as it is.
    auto capitalise = [&](char* premier, const uint8_t* ici) {
        if (premier == nullptr || premier >= s.p) return;
        if (!EstLettre(static_cast<unsigned char>(*premier))) return;
        if (sansMajuscule) {
            sansMajuscule = false;
            return;
        }
        if (!EstMinuscule(static_cast<unsigned char>(*premier))) return;
        bool haut = false;
        // A requested capital is also given to italic text, except in category 2, or in category
        // 68 when the entry has trait 1210.
        if (majuscule) {
            if (!italique)
                haut = true;
            else
                haut = !(categorie == 2 || (categorie == 68 && lexie != nullptr && lexie->ATrait(1210)));
        } else {
            haut = debutPhrase(ici);
        }
        if (haut) *premier = EnMajuscule(*premier);
    };

    while (p < fin) {
        // Kept before p advances, because debutPhrase must look back from the code being
        // translated.
        const uint8_t* const ici = p;
        const uint8_t c = *p;
        if (c == 0) break;
        // The literal flag set by 0x01 covers exactly one following byte: it is read here and
        // cleared at once.
        const bool etaitLitteral = litteral;
        litteral = false;

        if ((c >= 15 && c <= 18) || (c >= 29 && c <= 31)) {
            ++p;
            if (phraseOuverte) ferme();
            if (modePhrases) {
                // In an insertion, the first structure code after 0x0D ends the work. The text
                // kept is that read so far, closed with a period if it lacks final punctuation.
                if (!dessus) {
                    FermePhrase(s.debut, s.p, s.fin, false, false, false);
                    longueur = s.Ecrits();
                    s.Termine();
                    return;
                }
                s.Mets(kV);
                s.Mets(c == 29 ? 'z' : c == 30 ? 'y' : c == 31 ? 'x' : 'l');
                phraseOuverte = true;
                majuscule = true;
                if (c == 31) sansMajuscule = true;
            } else {
                if (dessus) {
                    if (c == 16 && categorie == 68) {
                        s.Marque('P');
                    } else if (c == 30) {
                        s.Marque('y');
                    } else if (c == 31) {
                        s.Marque('x');
                        sansMajuscule = true;
                    } else {
                        const char code = static_cast<char>(c + 34);
                        // An output ending in this same mark and a lone period means that the
                        // previous item was empty and ferme had just closed it. Removing the
                        // period leaves the earlier mark to serve the new item, so it is not
                        // written twice.
                        if (s.p - s.debut >= 3 && s.p[-3] == kV && s.p[-2] == code && s.p[-1] == '.')
                            --s.p;
                        else
                            s.Marque(code);
                    }
                }
                phraseOuverte = dessus;
                majuscule = dessus;
            }
            derniereStructure = c;
            exemple = italique = span = false;
            exemplesBloques = false;
            continue;
        }

        if (c >= 21 && c <= 28) {
            ++p;
            if (phraseOuverte) ferme();
            s.Marque('T');
            if (const char* entete = DonneEnTeteConstruction(c)) s.Mets(entete);
            // A ')' after the heading code introduces text that belongs to the heading, running up
            // to the next control byte, which is swallowed.
            const bool avecTexte = octet(p) == ')';
            if (avecTexte) {
                ++p;
                while (p < fin && *p >= 0x20) {
                    if (*p == '<')
                        s.Marque('I');
                    else if (*p == '>')
                        s.Marque('i');
                    else
                        s.Mets(static_cast<char>(*p));
                    ++p;
                }
                if (p < fin) ++p;
                if (c == 24 && categorie == 151 && p < fin) ++p;
            }
            s.Marque('t');
            if (c == 24 && categorie == 151) {
                // A level-1 sense whose text starts with an italic "s".
                p -= 3;
                p[0] = 0x0F;
                p[1] = '<';
                p[2] = 's';
            } else if (c != 24 && !avecTexte) {
                // The heading byte itself is replaced by a level 1 code, so the next turn opens a
                // sense and cannot meet the heading again.
                --p;
                *p = 0x0F;
            }
            derniereStructure = c;
            // The level code that may follow must not add a period after the heading.
            phraseOuverte = false;
            majuscule = true;
            continue;
        }

        // Bytes from 215 up stand for whole words or phrases. After 0x01 they fall through to the
        // switch and are written as plain characters.
        if (c >= 215 && !etaitLitteral) {
            ++p;
            const char* abreviation = DonneAbreviationDefinition(c);
            int l = 0;
            if (c == 241) {
                DonneTexteAction(categorie, &abreviation, &l);
            } else {
                l = static_cast<int>(std::strlen(abreviation));
            }
            // These abbreviations may carry their own leading space. It is dropped at the start of
            // a sentence or when the output already ends in a space, an opening parenthesis or an
            // example opening, to avoid a double or stray space.
            if (c >= 244 && c <= 254 && l > 0 && abreviation[0] == ' ') {
                const bool apresE = s.p - s.debut >= 2 && s.p[-2] == kV && s.p[-1] == 'E';
                const char avant = s.p > s.debut ? s.p[-1] : 0;
                if (majuscule || avant == ' ' || avant == '(' || apresE) {
                    ++abreviation;
                    --l;
                }
            }
            char* premier = s.p;
            s.Mets(abreviation, l);
            // The letter following this code is consumed here, because its spacing depends on
            // whether it comes bare or behind 0x01.
            if (c == 255) {
                if (octet(p) == 0x01 && octet(p + 1) == 'e') {
                    s.Mets("e e");
                    p += 2;
                } else if (octet(p) == 0x01 && p + 1 < fin) {
                    s.Mets(" e");
                    p += 2;
                } else if (octet(p) == 'e') {
                    s.Mets("e ");
                    ++p;
                } else {
                    s.Mets(' ');
                }
            }
            capitalise(premier, ici);
            majuscule = false;
            continue;
        }

        switch (c) {
            case 0x01:
                ++p;
                litteral = true;
                break;
            case 0x05:
                ++p;
                sansMajuscule = true;
                break;
            case 0x06: {
                const uint32_t n = p + 5 < fin ? Lis32(p + 2) : 0;
                p = std::min(p + 6, fin);
                // The upper bound keeps the conversion to int from going negative. The six bytes
                // of the reference are skipped even when it is not expanded.
                if (n >= 33 && n <= 0x7FFFFFFF && dessus && maProfondeurRenvoi == 0) {
                    uint8_t* brut = nullptr;
                    char* decode = nullptr;
                    DonneTamponsExpansion(source, sortie, brut, decode);
                    int l = 0;
                    LisPartie(static_cast<int>(n), 0x10, brut, decode, kTailleRenvoi, l);
                    if (l > 0) {
                        s.Mets(static_cast<char>(kEspaceInsecable));
                        s.Mets(": ");
                        char* const avant = s.p;
                        int ecrit = 0;
                        ++maProfondeurRenvoi;
                        TraduisConstructions(reinterpret_cast<const uint8_t*>(decode), l, s.p,
                                             static_cast<int>(s.fin - s.p) + 1, ecrit, lexie, categorie, false);
                        --maProfondeurRenvoi;
                        s.p = avant + ecrit;
                        // An insertion that begins in italics has its head removed up to the first
                        // colon: 0x0B 'I' "mot" 0x0B 'i' ": sens" leaves "sens". Without a colon
                        // the whole insertion is dropped, though the introductory ": " remains.
                        if (ecrit >= 2 && avant[0] == kV && avant[1] == 'I') {
                            char* deuxPoints =
                                static_cast<char*>(std::memchr(avant, ':', static_cast<std::size_t>(ecrit)));
                            if (deuxPoints == nullptr) {
                                s.p = avant;
                            } else {
                                char* reste = deuxPoints + 1;
                                if (reste < s.p &&
                                    (*reste == ' ' || static_cast<unsigned char>(*reste) == kEspaceInsecable))
                                    ++reste;
                                const auto n2 = static_cast<std::size_t>(s.p - reste);
                                // Source and destination overlap in the same buffer, which memmove
                                // allows and memcpy does not.
                                std::memmove(avant, reste, n2);
                                s.p = avant + n2;
                            }
                        }
                    }
                }
                // The next structure code will not add a period after the reference, whether or
                // not it was expanded.
                phraseOuverte = false;
                break;
            }
            case 0x0D:
                ++p;
                // Called even if phraseOuverte is false, so text before the first sentence is
                // closed as well. From here on, level codes are written as 'l' instead of digits.
                ferme();
                if (dessus) s.Marque('L');
                modePhrases = true;
                phraseOuverte = false;
                majuscule = true;
                break;
            case 0x14:
                ++p;
                if (phraseOuverte) ferme();
                s.Marque('B');
                while (p < fin && *p >= 0x20) s.Mets(static_cast<char>(*p++));
                s.Marque('b');
                if (octet(p) == 0x14) ++p;
                if (octet(p) == '(') {
                    s.Mets(' ');
                    ++p;
                }
                phraseOuverte = exemple = italique = majuscule = false;
                break;
            case '#': {
                ++p;
                const char* forme = remplacement;
                int l = longueurRemplacement;
                if (forme == nullptr) {
                    forme = lexie != nullptr ? lexie->DonneGraphie() : nullptr;
                    l = forme != nullptr ? static_cast<int>(std::strlen(forme)) : 0;
                }
                // A digit after '#' removes that many characters from the end of the form:
                // "manger" with 2 gives "mang". A digit larger than the length gives an empty
                // form.
                if (octet(p) >= '0' && octet(p) <= '9') {
                    l = std::max(0, l - (*p - '0'));
                    ++p;
                }
                char* premier = s.p;
                if (forme != nullptr) s.Mets(forme, l);
                capitalise(premier, ici);
                majuscule = false;
                break;
            }
            case ',':
                ++p;
                s.Mets(',');
                // A digit after the comma suggests a decimal number, so "3,5" stays together. An
                // existing space is not doubled.
                if (!etaitLitteral && p < fin && !(octet(p) >= '0' && octet(p) <= '9') && octet(p) != ' ') s.Mets(' ');
                break;
            case '.':
                ++p;
                s.Mets('.');
                if (octet(p) == '#' || octet(p) == '<') s.Mets(' ');
                break;
            case ':':
                ++p;
                // The space before the colon becomes non-breaking, so that the colon cannot be
                // separated from its word at a line end.
                if (s.p > s.debut && s.p[-1] == ' ') s.p[-1] = static_cast<char>(kEspaceInsecable);
                s.Mets(':');
                exemplesBloques = false;
                break;
            case ';':
                ++p;
                s.Mets(';');
                if (!etaitLitteral) s.Mets(' ');
                break;
            case '<': {
                ++p;
                // "<avoir>" and "<être>" (also after a 0x05) never open an example.
                const uint8_t* q = octet(p) == 0x05 ? p + 1 : p;
                auto suit = [&](const char* mot) {
                    const std::size_t l = std::strlen(mot);
                    return static_cast<std::size_t>(fin - q) >= l && std::memcmp(q, mot, l) == 0;
                };
                const bool auxiliaire = suit("avoir>") || suit("être>"_mr);
                const int ecrits = s.Ecrits();
                bool ouvreExemple = false;
                if (!exemplesBloques && !italique && ecrits >= 2 && !auxiliaire) {
                    const char a = s.p[-2];
                    const char b = s.p[-1];
                    // The test a != 0 is needed because strchr also finds the terminating NUL of
                    // its string. After "mot. " a '<' therefore opens an example, while after "mot
                    // " it opens italics.
                    if (std::strchr(".!?:])", a) != nullptr && a != 0 && b == ' ') ouvreExemple = true;
                    if (ecrits >= 3 && a == kV && b == 0x05 && derniereStructure > 14) ouvreExemple = true;
                }
                s.Mets(kV);
                if (ouvreExemple) {
                    s.Mets('E');
                    exemple = true;
                } else if (exemple) {
                    s.Mets('i');
                    italique = false;
                } else {
                    s.Mets('I');
                    italique = true;
                    // Italics at the start of a sentence are not followed by examples until a
                    // colon or a new structure code.
                    if (majuscule) exemplesBloques = true;
                }
                break;
            }
            case '>': {
                ++p;
                const bool finPhrase =
                    s.Ecrits() >= 2 && std::strchr(".!?", s.p[-2]) != nullptr && s.p[-2] != 0 && s.p[-1] != ':';
                // At the end of a sentence, or before a semicolon, every open style is closed,
                // italics first as in FermePhrase. If none is open nothing is written.
                if (finPhrase || octet(p) == ';') {
                    if (italique) s.Marque('i');
                    if (exemple) s.Marque('e');
                    italique = exemple = false;
                } else if (exemple) {
                    s.Marque('I');
                    italique = true;
                } else {
                    s.Marque('i');
                    italique = false;
                }
                break;
            }
            case '[': {
                if (etaitLitteral) {
                    ++p;
                    s.Mets('[');
                    break;
                }
                const int x = octet(p + 1);
                p = std::min(p + 2, fin);
                const int index = x - 32;
                // Both bytes are already consumed, so an index outside the table vanishes without
                // output.
                if (index < 0 || index > 148) break;
                if (!suiteMarque) {
                    s.Mets(kV);
                    s.Mets(0x04);
                    if (const char classe = DonneClasseMarqueUsage(index)) s.Mets(classe);
                }
                char nombre[8];
                std::snprintf(nombre, sizeof nombre, "%d", index);
                s.Mets(nombre);
                s.Mets('[');
                s.Mets(DonneMarqueUsage(index));
                s.Mets(']');
                // When "ou [" follows, the closing 0x05 is held back so that the word and the next
                // mark join the same group. The next pass then skips the opening 0x04 and the
                // class.
                if (fin - p >= 4 && std::memcmp(p, "ou [", 4) == 0) {
                    suiteMarque = true;
                } else {
                    s.Mets(kV);
                    s.Mets(0x05);
                    suiteMarque = false;
                }
                break;
            }
            case 'q': {
                ++p;
                char* premier = s.p;
                s.Mets('q');
                // The source leaves out the u after q: "qi" gives "qui". The pairs "qc" and "qn"
                // give "qch" and "qn", and a literal q stays alone.
                if (!etaitLitteral) {
                    if (octet(p) == 'c') {
                        s.Mets("qch");
                        ++p;
                    } else if (octet(p) == 'n') {
                        s.Mets("qn");
                        ++p;
                    } else {
                        s.Mets('u');
                    }
                }
                if (!etaitLitteral) capitalise(premier, ici);
                majuscule = false;
                break;
            }
            case 0xB2: {
                ++p;
                uint8_t* q = p;
                // Looks ahead without moving p, since the digits count as a number only if 0xB3
                // closes them. "$12" then 0xB3 gives 0x0B 'G' "12" 0x0B; anything else opens a
                // span and leaves the '$' to be read as text.
                bool nombre = octet(q) == '$';
                if (nombre) {
                    ++q;
                    while (q < fin && *q >= '0' && *q <= '9') ++q;
                    nombre = q < fin && *q == 0xB3;
                }
                if (nombre) {
                    s.Marque('G');
                    s.Mets(reinterpret_cast<const char*>(p + 1), static_cast<int>(q - (p + 1)));
                    s.Mets(kV);
                    p = q + 1;
                } else {
                    s.Marque('C');
                    s.Mets('3');
                    span = true;
                }
                break;
            }
            case 0xB3:
                ++p;
                s.Marque('c');
                // The colon is added only if text follows. 0x01 counts as text because it
                // announces a literal byte.
                if (!etaitLitteral && (octet(p) >= 0x20 || (p < fin && *p == 0x01))) {
                    s.Mets(static_cast<char>(kEspaceInsecable));
                    s.Mets(": ");
                }
                span = false;
                break;
            default: {
                ++p;
                char* premier = s.p;
                s.Mets(static_cast<char>(c));
                if (!etaitLitteral) capitalise(premier, ici);
                // A space keeps the request for a capital alive for the next character; any other
                // character ends it.
                if (c != ' ') majuscule = false;
                break;
            }
        }
    }
    // Called whether or not a sentence is marked as open, so an insertion is also closed before
    // its length is taken.
    ferme();
    longueur = s.Ecrits();
    s.Termine();
}
