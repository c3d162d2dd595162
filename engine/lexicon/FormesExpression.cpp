/*
 * Builds the list of forms that an expression of several words can take, by inflecting its head
 * word. DonneFormesExpression leads: it finds the head, lays out a template of text and codes,
 * asks the head for its forms and collects them with AjouteForme. Noun forms get their article
 * from AjouteArticle, while verb forms go through DevelopperModele, which reads the template back.
 * Intermediate texts use fixed buffers of kTailleFormeExpression bytes; the list and its strings
 * live in the caller's heap.
 */
#include "engine/lexicon/FormesExpression.h"

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/MarqueTas.h"
#include "base/containers/Tas.h"

namespace {

constexpr char kApostrophe = '\xD5';  // ’

enum : int {
    kCategorieAdverbe = 35,
    kCategorieNom = 45,
    kCategorieAdjectif = 51,
    kCategorieVerbe = 151,
    kCategorieVerbe2 = 205,
};

bool EstNominal(int c)
{
    return c == kCategorieNom || c == kCategorieAdjectif;
}
bool EstVerbal(int c)
{
    return c == kCategorieVerbe || c == kCategorieVerbe2;
}

char Minuscule(char c)
{
    const unsigned char classe = ClasseCar(c);
    return classe == kClasseMajConsonne || classe == kClasseMajVoyelle ? static_cast<char>(InfoCar(c).autreCasse) : c;
}

bool EgalSansCasse(const char* a, int la, const char* b, int lb)
{
    if (la != lb) return false;
    for (int i = 0; i < la; ++i)
        if (Minuscule(a[i]) != Minuscule(b[i])) return false;
    return true;
}

bool EgalSansCasse(const char* a, int la, const char* b)
{
    return b && EgalSansCasse(a, la, b, static_cast<int>(std::strlen(b)));
}

struct Prefixe {
    const char* texte;
    const char* codes;  // code letters, each written after the byte 5
    bool negatif;
};

// The first match wins, so a prefix must precede any shorter one it starts with: "ne pas se "
// before "ne pas ", "s’en " before "s’". At two bytes per code letter, the 8-byte array in
// DonneFormesExpression holds four letters at most.
const Prefixe kPrefixes[] = {
    {"ne pas se ", "mds", true}, {"ne pas ", "md", true}, {"ne rien ", "mt", true},  {"n’en plus "_mr, "mnb", true},
    {"en ", "n", false},         {"l’"_mr, "r", false},   {"la ", "l", false},       {"s’en "_mr, "sn", false},
    {"s’y "_mr, "sy", false},    {"(se) ", "(s", false},  {"(s’) "_mr, "(s", false}, {"se ", "s", false},
    {"s’"_mr, "s", false},       {"y ", "y", false},      {"n’"_mr, "m", true},
};

unsigned DrapeauDe(char code)
{
    switch (code) {
        case 'm': return kDrapeauPhraseNe;
        case 'd': return kDrapeauPhrasePas;
        case 't': return kDrapeauPhraseRien;
        case 'b': return kDrapeauPhrasePlus;
        case 'n': return kDrapeauPhraseEn;
        case 'r': return kDrapeauPhraseL;
        case 'l': return kDrapeauPhraseLa;
        case 's': return kDrapeauPhraseReflechi;
        case 'y': return kDrapeauPhraseY;
        // Letters without a flag are ignored, so the codes "(s" set just the reflexive flag.
        default: return 0;
    }
}

// Bounded writing into a form buffer.
struct Ecriture {
    char* debut;
    int capacite;
    int n = 0;
    bool deborde = false;
    void Ajoute(const void* p, int l)
    {
        // One byte is kept for the NUL. A piece that does not fit is dropped whole, yet a later,
        // shorter one may still be added, so the text is complete only if `deborde` is false at
        // the end.
        if (l < 0 || n + l + 1 > capacite) {
            deborde = true;
            return;
        }
        std::memcpy(debut + n, p, static_cast<std::size_t>(l));
        n += l;
        debut[n] = 0;
    }
    void Ajoute(char c) { Ajoute(&c, 1); }
};

bool EgalTexte(void* valeur, void* argument)
{
    return std::strcmp(static_cast<const char*>(valeur), static_cast<const char*>(argument)) == 0;
}

// The head word inside a noun expression: after an elided article or "l ",
// then a parenthesised group, the first run of letters.
void ChercheMotDansTexte(const char* texte, int longueur, const char** debut, int* n)
{
    // In "l'(ancien) ami" the article sets i to 2, the group and the space after it are skipped,
    // and "ami" remains. An unclosed parenthesis runs to the end and leaves an empty word.
    int i = 0;
    if (longueur >= 2 &&
        (texte[1] == '\'' || texte[1] == '`' || texte[1] == '\xC7' || texte[1] == '\xD4' || texte[1] == kApostrophe))
        i = 2;
    else if (longueur >= 3 && (texte[0] == 'l' || texte[0] == 'L') && texte[1] == ' ')
        i = 2;  // "l " and the space after it are skipped below
    while (i < longueur && texte[i] == ' ') ++i;
    if (i < longueur && texte[i] == '(') {
        while (i < longueur && texte[i] != ')') ++i;
        if (i < longueur) ++i;
        while (i < longueur && texte[i] == ' ') ++i;
    }
    int j = i;
    while (j < longueur && ClasseCar(texte[j]) <= kClasseMajVoyelle) ++j;
    *debut = texte + i;
    *n = j - i;
}

}  // namespace

// Turns the pronouns and negation before a verb into template codes: "se laver" gives the bytes 5
// and 's' and a prefix length of 3. Without a known prefix the defaults stay.
void AnalysePrefixeVerbal(const char* texte, int longueur, unsigned char* codes, int* nbCodes, int* longueurPrefixe,
                          bool* estAffirmatif)
{
    *estAffirmatif = true;
    *nbCodes = 0;
    *longueurPrefixe = 0;
    if (!texte) return;
    for (const Prefixe& p : kPrefixes) {
        const int l = static_cast<int>(std::strlen(p.texte));
        // The prefix must leave at least one character for the verb, so a text equal to a prefix
        // is not split.
        if (longueur <= l || std::memcmp(texte, p.texte, static_cast<std::size_t>(l)) != 0) continue;
        int n = 0;
        for (const char* c = p.codes; *c; ++c) {
            codes[n++] = kCodeModele;
            codes[n++] = static_cast<unsigned char>(*c);
        }
        *nbCodes = n;
        *longueurPrefixe = l;
        if (p.negatif) *estAffirmatif = false;
        return;
    }
}

// Chooses the article for a form from the determiner stored with the expression. Plural is tested
// before elision: with "le ", "ami" gives "l’ami" but "amis" gives "les amis". A determiner
// outside the two groups adds nothing.
void AjouteArticle(const char* forme, int longueur, const MotExpression* mot, int genre, int nombre, char* sortie,
                   int* longueurSortie, int capacite)
{
    *longueurSortie = 0;
    if (!sortie || capacite <= 0 || longueur < 0) return;
    const char* d = mot ? mot->DonneDeterminant() : nullptr;
    const int ld = d ? static_cast<int>(std::strlen(d)) : 0;
    auto est = [&](const char* t) { return d && EgalSansCasse(d, ld, t); };
    const bool elision =
        longueur > 0 && (ClasseCar(forme[0]) == kClasseMinVoyelle || ClasseCar(forme[0]) == kClasseMajVoyelle ||
                         forme[0] == 'h' || forme[0] == 'H');
    const char* article = "";
    if (est("l'") || est("l’"_mr) || est("le ") || est("la ")) {
        if (nombre == 2)
            article = "les ";
        else if (elision)
            article = "l’"_mr;
        else if (genre == 1)
            article = "le ";
        else if (genre == 2)
            article = "la ";
    } else if (est("d'") || est("d’"_mr) || est("de ")) {
        if (nombre == 2)
            article = "des ";
        else if (elision)
            article = "d’"_mr;
        else
            article = "de ";
    }
    // The form is copied behind the article, so `forme` and `sortie` must be different buffers. An
    // overflow gives an empty text, not a cut one.
    Ecriture e{sortie, capacite};
    e.Ajoute(article, static_cast<int>(std::strlen(article)));
    e.Ajoute(forme, longueur);
    if (e.deborde) {
        sortie[0] = 0;
        return;
    }
    *longueurSortie = e.n;
}

void AjouteForme(Liste* liste, const char* forme, int longueur, bool* ajoute, Tas* tas, bool sansVerification)
{
    *ajoute = false;
    if (!liste || !tas || !forme || longueur < 0) return;
    MarqueTas marque;
    // The mark is set before the copy so that a duplicate's copy can be given back to the heap.
    // Entries of the list point into `tas` and depend on its lifetime.
    marque.Pose(*tas);
    char* copie = tas->CopieChaine(forme, static_cast<uint64_t>(longueur));
    void* existant = sansVerification ? nullptr : liste->TrouvePremier(EgalTexte, copie);
    if (existant && !EstSansValeur(existant)) {
        tas->RetourneAMarque(marque);
        return;
    }
    liste->AjouteFin(copie);
    *ajoute = true;
}

void DonneFormeNominale(const MotExpression* mot, int genre, int nombre, char* sortie, int* longueur, bool complete,
                        unsigned short options)
{
    *longueur = 0;
    if (!mot || !sortie) return;
    sortie[0] = 0;
    // A complete request does not try the other gender, and its length may come back zero or
    // negative, so the caller has to test it.
    if (complete) {
        *longueur = mot->DonneFormeFlechie(genre, nombre, static_cast<unsigned short>(options | 0x800), sortie,
                                           kTailleFormeExpression);
        return;
    }
    *longueur = mot->DonneFormeFlechie(genre, nombre, options, sortie, kTailleFormeExpression);
    // 3 - genre swaps 1 and 2, so a word lacking one gender falls back on the other.
    if (*longueur <= 0) *longueur = mot->DonneFormeFlechie(3 - genre, nombre, options, sortie, kTailleFormeExpression);
    if (*longueur < 0) *longueur = 0;
}

void DonneFormeDeMot(const MotExpression* mot, int genre, int nombre, char* sortie, int* longueur, bool complete,
                     unsigned short options)
{
    *longueur = 0;
    if (!mot || !sortie) return;
    sortie[0] = 0;
    const int categorie = mot->DonneCategorie();
    if (EstNominal(categorie)) {
        DonneFormeNominale(mot, genre, nombre, sortie, longueur, complete, options);
    } else if (EstVerbal(categorie)) {
        const int l = mot->DonneFormeVerbale(-1, 0x40, genre, nombre, options, sortie, kTailleFormeExpression);
        *longueur = l > 0 ? l : 0;
    }
}

namespace {

// Expands a verbal template for form i of the head verb into `sortie`;
// answers the length, 0 when the phrase builder writes nothing.
int DevelopperModele(const char* modele, int longueurModele, int indice, unsigned short options, char* sortie)
{
    // The template is plain text broken by byte 5. A letter after 5 sets a flag, 'o' opens the
    // verb's text, which runs to the next 5, and a second 5 introduces a kind letter and a raw
    // pointer. "se laver les mains" is stored as 5 s, 5 o laver 5, 5 5 i, the pointer, then " les
    // mains".
    Ecriture e{sortie, kTailleFormeExpression};
    sortie[0] = 0;
    unsigned drapeaux = 0;
    const char* verbe = nullptr;
    int longueurVerbe = 0;
    int i = 0;
    while (i < longueurModele) {
        const char c = modele[i];
        if (c != kCodeModele) {
            e.Ajoute(c);
            ++i;
            continue;
        }
        if (i + 1 >= longueurModele) break;
        const char code = modele[i + 1];
        if (code == 'o') {
            verbe = modele + i + 2;
            int j = i + 2;
            while (j < longueurModele && modele[j] != kCodeModele) ++j;
            longueurVerbe = static_cast<int>(modele + j - verbe);
            i = j + 1;
        } else if (code == kCodeModele) {
            if (i + 2 + 1 + static_cast<int>(sizeof(void*)) > longueurModele) break;
            const char sorte = modele[i + 2];
            const MotExpression* tete = nullptr;
            // The pointer may sit at any byte offset, which memcpy allows. Its bytes are skipped
            // as a block, since one of them could equal 5.
            std::memcpy(&tete, modele + i + 3, sizeof tete);
            i += 3 + static_cast<int>(sizeof tete);
            if (sorte == 'i' && tete) {
                char phrase[kTailleFormeExpression];
                // The phrase uses the flags and verb read so far, so their codes must stand ahead
                // of the pointer in the template.
                const int l = tete->ConstruisPhraseVerbale(indice, drapeaux, options, verbe ? verbe : "", longueurVerbe,
                                                           phrase, sizeof phrase);
                if (l <= 0) return 0;
                e.Ajoute(phrase, l < static_cast<int>(sizeof phrase) ? l : static_cast<int>(sizeof phrase) - 1);
            }
        } else {
            drapeaux |= DrapeauDe(code);
            i += 2;
        }
    }
    return e.deborde ? 0 : e.n;
}

}  // namespace

// Finds the head and fills the template, generates the forms, and lists the text itself if none
// came out. The template length m.n links the steps: it stays 0 without a head to inflect, and an
// overflow sets it back to 0, which skips both form loops.
Liste* DonneFormesExpression(MotExpression* mot, MotExpression** motTete, int* indiceForme, const char* texte,
                             int longueur, intptr_t contexte, unsigned short options, Tas* tas)
{
    Liste* liste = new (tas) Liste(tas);
    *motTete = nullptr;
    *indiceForme = 0;
    if (!texte || longueur < 0) longueur = 0;
    if (!texte) texte = "";
    char modele[kTailleFormeExpression];
    Ecriture m{modele, kTailleFormeExpression};
    const int critere = contexte < 1 ? 6 : 1;
    const intptr_t reference = contexte < 1 ? reinterpret_cast<intptr_t>(mot) : contexte;
    auto cherche = [&](const char* t, int l) -> MotExpression* {
        return l > 0 ? mot->ChercheMot(t, l, critere, reference, 5, tas) : nullptr;
    };
    auto ajoutePointeur = [&](char sorte, const MotExpression* p) {
        const char code[3] = {kCodeModele, kCodeModele, sorte};
        m.Ajoute(code, 3);
        m.Ajoute(&p, static_cast<int>(sizeof p));
    };
    const int categorie = mot ? mot->DonneCategorie() : 0;
    MotExpression* tete = nullptr;
    if (mot && EstNominal(categorie)) {
        tete = mot->DonneNomTete(tas);
        if (tete) {
            // For nouns the template is not expanded later; its non-zero length is what lets the
            // nominal loop run.
            const char code[2] = {kCodeModele, 'o'};
            m.Ajoute(code, 2);
            m.Ajoute(texte, longueur);
            m.Ajoute(kCodeModele);
            ajoutePointeur('e', tete);
        } else {
            // Without a head noun, a word found in the text supplies gender and number for the
            // article of the fallback.
            const char* debut;
            int n;
            ChercheMotDansTexte(texte, longueur, &debut, &n);
            *motTete = cherche(debut, n);
        }
    } else if (mot && EstVerbal(categorie)) {
        unsigned char codes[8];
        int nbCodes = 0, longueurPrefixe = 0;
        bool affirmatif = true;
        AnalysePrefixeVerbal(texte, longueur, codes, &nbCodes, &longueurPrefixe, &affirmatif);
        const char* verbe = texte + longueurPrefixe;
        // The verb ends at the first space: "se laver les mains" has a prefix of 3, a verb of 5
        // characters and the rest " les mains", appended after the pointer.
        int n = 0;
        while (longueurPrefixe + n < longueur && verbe[n] != ' ') ++n;
        tete = cherche(verbe, n);
        *motTete = tete;
        if (tete) {
            m.Ajoute(codes, nbCodes);
            const char code[2] = {kCodeModele, 'o'};
            m.Ajoute(code, 2);
            m.Ajoute(verbe, n);
            m.Ajoute(kCodeModele);
            ajoutePointeur('i', tete);
            m.Ajoute(verbe + n, longueur - longueurPrefixe - n);
        }
    } else if (mot) {
        const char* debut;
        int n;
        ChercheMotDansTexte(texte, longueur, &debut, &n);
        *motTete = cherche(debut, n);
    }
    if (m.deborde) m.n = 0;

    char forme[kTailleFormeExpression];
    char avecArticle[kTailleFormeExpression];
    if (m.n > 0 && tete && EstNominal(categorie)) {
        *motTete = tete;
        *indiceForme = -1;
        const int tc = tete->DonneCategorie();
        const bool variable = tete->EstNomOuAdjectifVariable();
        // A variable head with both genders or numbers (3) starts at 1 and tries both; one of
        // class 2 starts at 2. Class 1 still goes on to 2, where a form without positive length is
        // passed over.
        int genreDebut = 1, nombreDebut = 1;
        if (!(tc == kCategorieVerbe || tc == kCategorieAdverbe) && variable) {
            genreDebut = tete->DonneGenre() == 3 ? 1 : tete->DonneGenre();
        }
        if (tc != kCategorieAdverbe && variable) nombreDebut = tete->DonneNombre() == 3 ? 1 : tete->DonneNombre();
        if (genreDebut < 1) genreDebut = 1;
        if (nombreDebut < 1) nombreDebut = 1;
        const char* stockee = mot->DonneFormeStockee();
        for (int g = genreDebut; g <= 2; ++g) {
            for (int n = nombreDebut; n <= 2; ++n) {
                int l = 0;
                DonneFormeDeMot(tete, g, n, forme, &l, true, options);
                if (l <= 0) continue;
                int la = 0;
                AjouteArticle(forme, l, mot, g, n, avecArticle, &la, sizeof avecArticle);
                if (la <= 0) continue;
                bool ajoute = false;
                AjouteForme(liste, avecArticle, la, &ajoute, tas, true);
                // -1 means not found yet. The first form whose counterpart in the expression
                // equals the stored form wins; it has just been appended, so its index is Grandeur
                // - 1.
                if (*indiceForme == -1) {
                    int lm = 0;
                    DonneFormeDeMot(mot, g, n, forme, &lm, true, options);
                    if (lm > 0 && EgalSansCasse(forme, lm, stockee)) *indiceForme = liste->Grandeur - 1;
                }
            }
        }
    } else if (m.n > 0 && tete && EstVerbal(categorie)) {
        const char* stockee = mot->DonneFormeStockee();
        const int tc = tete->DonneCategorie();
        // All indices are tried, since several verb forms can equal the stored one. Each match can
        // add a form of the head, and repeated texts are refused.
        for (int i = 0; i <= 50; ++i) {
            const int l = mot->DonneFormeVerbale(i, 0, 0, 0, options, forme, sizeof forme);
            if (l <= 0 || !EgalSansCasse(forme, l, stockee)) continue;
            bool ajoute = false;
            if (tc == kCategorieAdjectif) {
                if (i < 44 || i > 47) continue;
                // Indices 44 to 47 become gender and number: 44 is 1 and 1, 45 is 2 and 1, 46 is 1
                // and 2, 47 is 2 and 2.
                const int nombre = i < 46 ? 1 : 2;
                const int genre = (i - 44) % 2 + 1;
                int ln = 0;
                DonneFormeNominale(tete, genre, nombre, forme, &ln, false, options);
                if (ln > 0) AjouteForme(liste, forme, ln, &ajoute, tas, false);
            } else if (EstVerbal(tc)) {
                // This call just tests that the head has form i; the expansion below overwrites
                // its text.
                if (tete->DonneFormeVerbale(i, 0, 0, 0, options, forme, sizeof forme) <= 0) continue;
                const int le = DevelopperModele(modele, m.n, i, options, forme);
                if (le > 0) AjouteForme(liste, forme, le, &ajoute, tas, false);
            }
        }
    }
    if (liste->Grandeur == 0) {
        bool ajoute = false;
        // Without a head, or when article and text overflow the buffer, the bare text is added
        // instead.
        if (*motTete) {
            int la = 0;
            AjouteArticle(texte, longueur, mot, (*motTete)->DonneGenre(), (*motTete)->DonneNombre(), avecArticle, &la,
                          sizeof avecArticle);
            if (la > 0) AjouteForme(liste, avecArticle, la, &ajoute, tas, true);
        }
        if (!ajoute) AjouteForme(liste, texte, longueur, &ajoute, tas, true);
    }
    if (*indiceForme < 0) *indiceForme = 0;
    return liste;
}

bool EstAffixe(const char* texte, int longueur)
{
    // The reads at index 1 and longueur - 2 need two characters, so a lone hyphen is no affix.
    // Beyond "-able" and "pré-", a hyphen just inside an opening or closing parenthesis counts.
    if (!texte || longueur < 2) return false;
    return texte[0] == '-' || texte[longueur - 1] == '-' || (texte[0] == '(' && texte[1] == '-') ||
           (texte[longueur - 2] == '-' && texte[longueur - 1] == ')');
}

bool SontCategoriesCompatibles(unsigned short a, unsigned short b,
                               const unsigned short* (*donneCompatibles)(unsigned short))
{
    if (a == kCategorieVerbe2) a = kCategorieVerbe;
    if (b == kCategorieVerbe2) b = kCategorieVerbe;
    if (a == b) return true;
    if (!donneCompatibles) return false;
    // The list ends with 0. Just the one for `a` is searched, so swapping the arguments can change
    // the answer.
    for (const unsigned short* p = donneCompatibles(a); p && *p; ++p)
        if (*p == b) return true;
    return false;
}

char* DonneChaineTable(char** table, int indice)
{
    // The index is cut to 16 bits, so 65535 becomes -1 and gives null. The table's size is unknown
    // here; the caller must keep the index within it.
    const auto i = static_cast<short>(indice);
    return table && i >= 0 ? table[i] : nullptr;
}

int DonneCase401(int cle)
{
    // Keys map to slots 0 to 400: 402 gives 1, while zero, negative keys and multiples of 401
    // share slot 0.
    return cle > 0 ? cle % 401 : 0;
}
