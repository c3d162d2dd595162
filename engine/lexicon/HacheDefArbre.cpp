// The definitions reader's tree: the marked text of a definitions or notes
// part is parsed into blocks, senses and word mentions, the mentions that
// only repeat the word being defined are removed, and the tree is written
// back as the final marked text.

#include <algorithm>
#include <cstring>
#include <string>

#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/FormatageTextes.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/Reconnaisseurs.h"
#include "base/containers/IterListe2.h"
#include "engine/lexicon/ArbreDef.h"
#include "engine/lexicon/BlocDef.h"
#include "engine/lexicon/FormeMention.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/MentionDef.h"
#include "engine/lexicon/PartieSynonymes.h"
#include "engine/lexicon/PresentationDefinitions.h"
#include "engine/lexicon/SensDef.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "engine/lexicon/TablesDefinitions.h"

namespace {

// Opens a mark in the translated text: this byte, then a code byte. The code 'N' is followed by
// four more bytes, a big-endian number, so an 'N' mark takes 6 bytes and the others 2. Those four
// bytes may hold 0x0B themselves, so code that walks a text must step over the whole mark.
constexpr char kEchappement = '\v';
// Only the first bytes of a form take part in the comparisons.
constexpr int kLongueurComparaison = 100;
// Room for a trait's raw text and for its items laid out one per line.
constexpr int kTailleTexteTrait = 4096;
// Room for one inflected or written form; the headword buffers of the renderer take twice this.
constexpr int kTailleForme = 256;

// The comparison form of a text: ligatures composed, apostrophes turned into
// the typographic one, capitals lowered.
std::string FormeComparaison(const char* texte, int longueur)
{
    // Two texts that agree on their first 100 bytes therefore compare equal, and a negative length
    // gives the empty form.
    longueur = std::clamp(longueur, 0, kLongueurComparaison);
    char cle[kLongueurComparaison + 1];
    const int32_t n = DonneCleNormalisee(texte, longueur, cle);
    // The returned length is clamped as well, so the string is never built from bytes beyond the
    // key buffer.
    return std::string(cle, static_cast<size_t>(std::clamp(n, 0, kLongueurComparaison)));
}

bool EstMarque(const char* p, const char* fin, char code)
{
    // The room is tested first: at the last byte of a text, or past its end, neither byte is read.
    return fin - p >= 2 && p[0] == kEchappement && p[1] == code;
}

uint32_t LisEntier32(const char* p)
{
    // Read as unsigned bytes: a plain char of 0xC8 could be negative, and its sign bits would
    // overwrite the higher bytes. The bytes 00 00 01 2C give 300.
    const auto* o = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint32_t>(o[0]) << 24 | static_cast<uint32_t>(o[1]) << 16 | static_cast<uint32_t>(o[2]) << 8 |
           o[3];
}

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The longest start of a marked text of `longueur` bytes, within `limite`
// bytes, that does not cut a mark (0x0B and its code, or "\vN" and its 4
// bytes) in two.
int LongueurSansMarqueCoupee(const char* texte, int longueur, int limite)
{
    // Expects limite to be no more than longueur, as in Ecris, which calls it only when the text
    // is too long for the room left.
    int i = 0;
    while (i < limite) {
        // A mark's code is read only within the text and the limit: a mark
        // that reaches either is cut.
        const int pas = texte[i] != kEchappement                                    ? 1
                        : i + 1 < longueur && i + 1 < limite && texte[i + 1] == 'N' ? 6
                                                                                    : 2;
        // With "ab", 0x0B, 'F' and a limit of 3, the walk stands at 2 and the mark would end at 4:
        // the result is 2, and the mark is left out whole.
        if (i + pas > limite) break;
        i += pas;
    }
    return i;
}

// The level a sense mark counts as: the paragraph codes 6 to 9 as '1'.
char NiveauCompare(char niveau)
{
    // These are the byte values 6 to 9, not the digits '6' to '9', which pass through unchanged. A
    // sense opened by such a code nests exactly as a level '1' would.
    return niveau >= 6 && niveau <= 9 ? '1' : niveau;
}

// The items of a trait's text laid out one per line (items separated by
// 0x0B), for each of which `traite` is called with its start and length.
template <typename Traitement>
void PourChaqueItemTrait(Lexie* lexie, int code, Traitement traite)
{
    // Without a lexeme or without the trait, `traite` is simply not called.
    if (lexie == nullptr || !lexie->ATrait(code)) return;
    char brut[kTailleTexteTrait];
    const int n = lexie->DonneTexteTraitBrut(code, 0, brut, sizeof brut);
    if (n <= 0) return;
    char items[kTailleTexteTrait + 512];
    // Goes in as the length of the raw text and comes back as the length of the laid-out one,
    // hence the clamp to the buffer before the loop.
    int32_t longueur = n;
    FormateListe(kFormatListeCodes, brut, items, sizeof items, longueur);
    longueur = std::clamp<int32_t>(longueur, 0, static_cast<int32_t>(sizeof items) - 1);
    int debut = 0;
    // The loop goes one step past the last byte so that a final item without a separator is
    // delivered too. Empty items are skipped: "ab", 0x0B, 0x0B, "cd" gives the items at 0 and 4,
    // both of length 2.
    for (int i = 0; i <= longueur; ++i) {
        if (i == longueur || items[i] == kEchappement) {
            // The item lies in a local buffer and has no NUL of its own: `traite` must use the
            // length and copy what it wants to keep.
            if (i > debut) traite(items + debut, i - debut);
            debut = i + 1;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Decoding

void HacheDef::DebuteDecodage(Lexie* lexie, uint16_t categorie, Mot* mot)
{
    // Every tree of the previous decoding lived in this pool and is invalid from here on. This
    // must come before the first allocation of the new decoding.
    monTas.Vide();
    monMot = mot;
    maCategorie = categorie;
    maLexie = lexie;
    maForme = lexie != nullptr ? lexie->DonneGraphie() : nullptr;
    // Never null afterwards, so the filter can take its length without a test.
    if (maForme == nullptr) maForme = "";
    monNbRetires = 0;
    mesNosEntrees.clear();
    mesFormes.clear();
    PourChaqueItemTrait(lexie, 45, [this](const char* item, int n) {
        // The entry number is in the first 6 bytes of an item at most; the text behind it is
        // picked up by DecodeDefinitions as a comparison form.
        const int64_t numero = DonneValeurNumerique(item, std::min(n, 6));
        // Zero is dropped because it means "no number" on a form: keeping it would give the list
        // an entry that stands for nothing.
        if (numero != 0 && numero != kDepassementNumerique) mesNosEntrees.push_back(static_cast<int32_t>(numero));
    });
}

const char* HacheDef::TraduisDefinitionsEntree(int entree, Lexie* lexie, uint16_t categorie, Mot* mot, int& longueur,
                                               bool* notes)
{
    // The same buffer holds the raw payload first and the translated text last; what it held
    // before is lost as soon as a request starts.
    char* sortie = monTampon1.get();
    sortie[0] = 0;
    longueur = 0;
    if (notes != nullptr) *notes = false;
    // This also empties the tree pool, so trees obtained earlier from DecodeDefinitions do not
    // survive this call.
    DebuteDecodage(lexie, categorie, mot);
    ServicesMotsDefinitions* services = DonneServicesMotsDefinitions();
    // Hidden definitions leave before any part is read: the text is empty, the length 0 and
    // `notes` stays false.
    if (mot != nullptr && services != nullptr && services->ADefinitionsCachees(mot)) return sortie;
    estDefinitions = true;
    int lu = 0;
    // The payload goes into the first buffer and is decoded into the second. The translation then
    // reads the second and writes over the payload, which is no longer needed.
    LisPartie(entree, 0x40, reinterpret_cast<uint8_t*>(monTampon1.get()), monTampon2.get(), kTailleSortie2, lu);
    if (lu > 0) {
        int traduit = 0;
        TraduisDefinitions(reinterpret_cast<const uint8_t*>(monTampon2.get()), lu, monTampon1.get(), kTailleSortie1,
                           traduit, lexie, categorie, true, 15);
        // Kept below the buffer size so that the closing NUL written further down has a place. A
        // translation of "abc" counted as 4 with its NUL becomes 3.
        longueur = std::clamp(traduit, 0, kTailleSortie1 - 1);
        if (longueur > 0 && sortie[longueur - 1] == 0) --longueur;  // the final NUL counted by a top translation
    }
    sortie[longueur] = 0;
    estDefinitions = false;
    // Only the chain is searched for the notes; their payload is neither decoded nor translated
    // here.
    if (notes != nullptr) {
        int charge = 0;
        int taille = 0;
        *notes = TrouvePartie(entree, 0x60, charge, taille) && taille > 0;
    }
    return sortie;
}

ArbreSyn* HacheDef::LisArbreSynonymes(int n, char sousSorte)
{
    // Offset 0 stands for an entry without parts, so the loop does not start and the result is
    // null.
    int pos = DonneDebutEntree(n);
    // Each step moves past a whole part: the walk ends within the chain.
    for (int etapes = 0; pos > 0 && etapes < kMaxParties; ++etapes) {
        int charge = 0;
        int taille = 0;
        if (!CherchePartie(pos, kPartieArticle, charge, taille)) return nullptr;
        // The sum is made in 64 bits so that a large length cannot wrap round and pass the test.
        // The length is at least 1 beyond this point, which makes the first byte readable.
        if (taille <= 0 || charge + int64_t{taille} > maTailleDonnees) return nullptr;
        // The bytes of a part of another sub-kind stay in the pool too, until the next decoding
        // empties it.
        auto* octets = static_cast<uint8_t*>(monTas.Alloue(static_cast<uint64_t>(taille)));
        if (!LisFichier(int64_t{monDebutDonnees} + charge, octets, taille)) return nullptr;
        if (static_cast<char>(octets[0]) == sousSorte)
            return DecodePartieSynonymes(octets, static_cast<std::size_t>(taille), &monTas);
        // Resumes right after the payload: one at 203 with 40 bytes sends the search on from 243,
        // the header of the next part.
        pos = charge + taille;
    }
    return nullptr;
}

const char* HacheDef::DecodeDefinitions(int entree, Lexie* lexie, uint16_t categorie, Mot* mot, int& longueur,
                                        ArbreDef** arbreDefinitions, ArbreDef** arbreNotes, ArbreSyn** arbreSynonymes,
                                        ArbreSyn** arbreAntonymes)
{
    // The trees are built even when the caller does not ask for them, since the final text is
    // rendered from them; these locals then receive them.
    ArbreDef* arbreLocal = nullptr;
    ArbreDef* notesLocal = nullptr;
    ArbreDef** arbre = arbreDefinitions != nullptr ? arbreDefinitions : &arbreLocal;
    ArbreDef** notes = arbreNotes != nullptr ? arbreNotes : &notesLocal;
    *arbre = nullptr;
    *notes = nullptr;
    char* sortie = monTampon1.get();
    sortie[0] = 0;
    longueur = 0;

    // Must precede the synonym trees: it empties the pool in which they are allocated.
    DebuteDecodage(lexie, categorie, mot);
    if (arbreSynonymes != nullptr) *arbreSynonymes = LisArbreSynonymes(entree, kSousSorteSynonymes);
    if (arbreAntonymes != nullptr) *arbreAntonymes = LisArbreSynonymes(entree, kSousSorteAntonymes);

    ServicesMotsDefinitions* services = DonneServicesMotsDefinitions();
    // The synonym and antonym trees are already made at this point, so a word with hidden
    // definitions still gets them, with an empty text and null definition and note trees.
    if (mot != nullptr && services != nullptr && services->ADefinitionsCachees(mot)) return sortie;

    // The definitions part: payload into the first buffer, decoded stream
    // into the second, translated back into the first and parsed.
    estDefinitions = true;
    int lu = 0;
    LisPartie(entree, 0x40, reinterpret_cast<uint8_t*>(monTampon1.get()), monTampon2.get(), kTailleSortie2, lu);
    if (lu > 0) {
        int traduit = 0;
        TraduisDefinitions(reinterpret_cast<const uint8_t*>(monTampon2.get()), lu, monTampon1.get(), kTailleSortie1,
                           traduit, lexie, categorie, true, 15);
        // The tree must not point into the buffer it is parsed from, because the rendering below
        // writes over that same buffer. The parser therefore puts each string it keeps into the
        // pool.
        if (traduit > 0) ConstruisArbre(monTampon1.get(), std::min(traduit, kTailleSortie1), arbre);
    }

    // The forms that a mention may only repeat.
    mesFormes.push_back(FormeComparaison(maForme, static_cast<int>(std::strlen(maForme))));
    // Must be done before the filter runs, which looks its forms up in this list. An item of 10
    // bytes gives a form of 4; one of 6 bytes or fewer has no text.
    PourChaqueItemTrait(lexie, 45, [this](const char* item, int n) {
        // Each item: a 6-byte code, then the text.
        if (n > 6) mesFormes.push_back(FormeComparaison(item + 6, n - 6));
    });
    // The items of these traits have no leading code: the whole item is the form.
    for (int code : {337, 338, 339})
        PourChaqueItemTrait(lexie, code,
                            [this](const char* item, int n) { mesFormes.push_back(FormeComparaison(item, n)); });

    int longueurDefinitions = 0;
    if (*arbre != nullptr) {
        EpureArbre(*arbre);
        monCurseur = sortie;
        // The end lies below the size of the buffer, so the NUL written at the cursor after a full
        // rendering still falls inside it.
        monFinSortie = sortie + kLongueurMaxPartie;
        RendsArbre(*arbre);
        longueurDefinitions = static_cast<int>(monCurseur - sortie);
    }
    // Without a tree the buffer may still hold the raw payload or a translation; the NUL at 0
    // makes the text empty.
    sortie[longueurDefinitions] = 0;
    // Lowered before the notes, so that it is set only while definitions are being treated.
    estDefinitions = false;

    // The notes part. A cross-reference inside it is read into the
    // reference buffers: the notes are translated from a copy of their
    // stream in the pool into the second output buffer, which the
    // definitions no longer need.
    AlloueTamponsRenvoi();
    int luNotes = 0;
    LisPartie(entree, 0x60, reinterpret_cast<uint8_t*>(monTamponRenvoi1.get()), monTamponRenvoi2.get(), kTailleRenvoi,
              luNotes);
    int longueurNotes = 0;
    char* texteNotes = monTampon2.get();
    if (luNotes > 0) {
        auto* flux = static_cast<uint8_t*>(monTas.Alloue(static_cast<uint64_t>(luNotes) + kMarge));
        std::memcpy(flux, monTamponRenvoi2.get(), static_cast<size_t>(luNotes));
        // The margin is cleared by hand, so the bytes just past the stream read as zeros whatever
        // the pool held there.
        std::memset(flux + luNotes, 0, kMarge);
        int traduit = 0;
        TraduisDefinitions(flux, luNotes, texteNotes, kTailleSortie2, traduit, lexie, categorie, true, 15);
        if (traduit > 0) ConstruisArbre(texteNotes, std::min(traduit, kTailleSortie2), notes);
        if (*notes != nullptr) {
            EpureArbre(*notes);
            // As for the definitions, the rendering overwrites the text that was just parsed, and
            // the tree keeps its strings in the pool.
            monCurseur = texteNotes;
            monFinSortie = texteNotes + kLongueurMaxPartie;
            RendsArbre(*notes);
            longueurNotes = static_cast<int>(monCurseur - texteNotes);
        }
    }

    longueur = longueurDefinitions;
    // Notes that were filtered down to nothing do not leave a lone separator mark behind the
    // definitions.
    if (longueurNotes > 0) {
        monCurseur = sortie + longueurDefinitions;
        // Definitions and notes share one limit: after 24000 bytes of definitions, 999 are left
        // for the separator and the notes, which are cut there.
        monFinSortie = sortie + kLongueurMaxPartie;
        Ecris("\vA", 2);
        Ecris(texteNotes, longueurNotes);
        // Measured from the cursor rather than added up, since the notes may have been cut.
        longueur = static_cast<int>(monCurseur - sortie);
    }
    sortie[longueur] = 0;
    // With a null cursor, a later Ecris outside a rendering does nothing.
    monCurseur = nullptr;
    monFinSortie = nullptr;
    return sortie;
}

// ---------------------------------------------------------------------------
// Parsing

void HacheDef::ConstruisArbre(const char* texte, int longueur, ArbreDef** racine)
{
    if (racine == nullptr) return;
    *racine = nullptr;
    if (texte == nullptr || longueur <= 0) return;
    const char* p = texte;
    const char* fin = texte + longueur;
    // A text made of that NUL alone gives a tree without blocks, not a null tree.
    if (fin[-1] == 0) --fin;  // the NUL of a whole translation
    auto* arbre = new (&monTas) ArbreDef(&monTas);
    *racine = arbre;

    // The headword-presentation blocks: their content lies between « and ».
    auto lisBlocGuillemets = [&](char type, char** contenu, int32_t* taille) {
        // Another block type leaves p where it is, so each of the two calls below is optional.
        // Their order is fixed: the 'z' block is looked for before the 'a' block.
        if (fin - p < 3 || p[0] != kEchappement || p[1] != 0x14 || p[2] != type) return;
        const char* q = p + 3;
        while (q < fin && !EstMarque(q, fin, static_cast<char>(0xC7))) ++q;
        if (q >= fin) {
            // No « : the block runs to the next mark.
            p += 3;
            while (p < fin && *p != kEchappement) ++p;
            return;
        }
        // n is the length of the content alone. The step past the block adds the 2 bytes of the
        // opening mark and, if it was closed, the 2 of the closing one: n = 5 moves 9 bytes from
        // q, or 7 when the end is missing.
        int n = 0;
        const bool ferme = TrouveFinMarqueur(q, static_cast<int>(fin - q), true, static_cast<char>(0xC8), n);
        if (contenu != nullptr) {
            *contenu = monTas.CopieChaine(q + 2, static_cast<uint64_t>(n));
            *taille = n;
        }
        p = std::min(fin, q + 2 + n + (ferme ? 2 : 0));
    };
    lisBlocGuillemets('z', nullptr, nullptr);
    lisBlocGuillemets('a', &arbre->mesCodesPresentation, &arbre->maLongueurCodes);

    // The labels of the whole entry.
    if (p < fin && *p == '*') {
        // The star is consumed even when no label list follows it.
        ++p;
        if (EstMarque(p, fin, 0x04)) {
            int n = 0;
            const bool ferme = TrouveFinMarqueur(p, static_cast<int>(fin - p), true, 0x05, n);
            // Each label takes two bytes, and the second is its number: 4 bytes of content give 2
            // labels, read at p[3] and p[5]. An odd last byte is ignored.
            arbre->monNbMarques = n / 2;
            arbre->mesMarques = static_cast<uint8_t*>(monTas.Alloue(static_cast<uint64_t>(arbre->monNbMarques)));
            for (int i = 0; i < arbre->monNbMarques; ++i) arbre->mesMarques[i] = static_cast<uint8_t>(p[2 + 2 * i + 1]);
            p = std::min(fin, p + 2 + n + (ferme ? 2 : 0));
        }
    }

    BlocDef* bloc = nullptr;
    // Text before the first sense mark (a note that does not begin with a
    // level code) is read as a first sense rather than lost.
    const char* debut = p;
    while (debut < fin && *debut == ' ') ++debut;
    // Number and quotation marks belong to a mention and may begin such a text; a text that starts
    // with another mark goes to the main loop.
    if (debut < fin && *debut != 0 &&
        (*debut != kEchappement || EstMarque(debut, fin, 'N') || EstMarque(debut, fin, 'K'))) {
        p = debut;
        // No mark gives the level here, so it is set to '1'; deeper senses that follow are
        // attached below it as usual.
        auto* sens = new (&monTas) SensDef(&monTas, '1');
        LisMentions(p, fin, sens);
        while (SensDef* sousSens = LisSens(p, fin, '1')) sens->AjouteSousSens(&monTas, sousSens);
        bloc = new (&monTas) BlocDef(nullptr, 0);
        arbre->mesBlocs->AjouteFin(bloc);
        bloc->AjouteSens(&monTas, sens);
    }
    // Each turn must move p forward. The level marks '1' and '2' always do, because LisSens
    // accepts them under the parent level '0' and consumes them.
    while (p < fin) {
        if (EstMarque(p, fin, 0x14)) {
            int n = 0;
            const bool ferme = TrouveFinMarqueur(p, static_cast<int>(fin - p), true, 0x14, n);
            // The heading is kept whole, its first two bytes included: RendsBloc reads them to
            // decide how to write it.
            bloc = new (&monTas) BlocDef(monTas.CopieChaine(p + 2, static_cast<uint64_t>(n)), n);
            arbre->mesBlocs->AjouteFin(bloc);
            p = std::min(fin, p + 2 + n + (ferme ? 2 : 0));
            // A heading not followed by a sense mark keeps its block, with no sense in it.
            if (SensDef* sens = LisSens(p, fin, '0')) bloc->AjouteSens(&monTas, sens);
        } else if (EstMarque(p, fin, '1') || EstMarque(p, fin, '2')) {
            // Senses with no heading before them share one block without text; after a heading,
            // they join the latest block.
            if (bloc == nullptr) {
                bloc = new (&monTas) BlocDef(nullptr, 0);
                arbre->mesBlocs->AjouteFin(bloc);
            }
            if (SensDef* sens = LisSens(p, fin, '0')) bloc->AjouteSens(&monTas, sens);
        } else if (EstMarque(p, fin, 'N')) {
            p = std::min(fin, p + 6);  // a number: its bytes are not marks
        } else if (*p == kEchappement && fin - p >= 2) {
            // Other marks and characters found between senses are stepped over and leave nothing
            // in the tree.
            p += 2;
        } else {
            ++p;
        }
    }
}

SensDef* HacheDef::LisSens(const char*& p, const char* fin, char niveauParent)
{
    // Until a level is accepted, a null result leaves p untouched, so the caller can try the same
    // mark at its own level.
    if (fin - p < 2 || p[0] != kEchappement) return nullptr;
    const char niveau = p[1];
    const char compare = NiveauCompare(niveau);
    // A sense must be strictly deeper than its parent. Under '1', a mark '2' is taken as a
    // sub-sense, while another '1' is refused and goes back up to become a sibling. Marks whose
    // code is not a digit end the list of sub-senses in the same way.
    if (!EstChiffre(niveauParent) || !EstChiffre(compare) || niveauParent >= compare) return nullptr;
    p += 2;
    // The node keeps the level as read, which the renderer writes back; the converted level serves
    // for nesting only.
    auto* sens = new (&monTas) SensDef(&monTas, niveau);
    // Paragraph code, group and labels are each optional but expected in this order. One that
    // comes out of place is left to LisMention, which takes its code byte for text of a form.
    if (EstMarque(p, fin, 6) || EstMarque(p, fin, 7)) {
        sens->monParagraphe = p[1];
        p += 2;
    }
    if (EstMarque(p, fin, 0x02)) {
        int n = 0;
        const bool ferme = TrouveFinMarqueur(p, static_cast<int>(fin - p), true, 0x03, n);
        sens->monGroupe = monTas.CopieChaine(p + 2, static_cast<uint64_t>(n));
        sens->maLongueurGroupe = n;
        p = std::min(fin, p + 2 + n + (ferme ? 2 : 0));
    }
    if (EstMarque(p, fin, 0x04)) {
        int n = 0;
        const bool ferme = TrouveFinMarqueur(p, static_cast<int>(fin - p), true, 0x05, n);
        // Same layout as the labels of the whole entry: pairs of bytes, of which the second is
        // kept.
        sens->monNbMarques = n / 2;
        sens->mesMarques = static_cast<uint8_t*>(monTas.Alloue(static_cast<uint64_t>(sens->monNbMarques)));
        for (int i = 0; i < sens->monNbMarques; ++i) sens->mesMarques[i] = static_cast<uint8_t>(p[2 + 2 * i + 1]);
        p = std::min(fin, p + 2 + n + (ferme ? 2 : 0));
    }
    // The mentions run up to the 'F' mark, which a sense without mentions needs as well: without
    // it, the level mark of the next sense would be read as text of a form. In "\v1\vF\v2chat\vF",
    // the first sense stays empty and the second becomes its child.
    LisMentions(p, fin, sens);
    while (SensDef* sousSens = LisSens(p, fin, compare)) sens->AjouteSousSens(&monTas, sousSens);
    return sens;
}

void HacheDef::LisMentions(const char*& p, const char* fin, SensDef* sens)
{
    while (p < fin) {
        MentionDef* mention = LisMention(p, fin);
        // Checked here because a mention is built even from an empty stretch, such as the one
        // before an immediate 'F'.
        if (mention->DonneNbFormes() > 0) sens->mesMentions->AjouteFin(mention);
        // The end of the text also gives 'F', so the loop stops there too.
        if (mention->monTerminateur == 'F') break;
    }
}

// Reads forms separated by '/' up to a comma, a semicolon, an 'F' mark or the end of the text.
// "chat", a number mark of 300, "/matou," gives two forms, "chat" with 300 and "matou" with 0, and
// the terminator ','.
MentionDef* HacheDef::LisMention(const char*& p, const char* fin)
{
    auto* mention = new (&monTas) MentionDef(&monTas);
    // Taken before the spaces are skipped, so the length read counts them.
    const char* debut = p;
    while (p < fin && *p == ' ') ++p;
    std::string forme;
    // The number mark comes after or within the form it belongs to; it is held here until that
    // form ends, then set back to 0 so that the next form does not inherit it.
    int32_t numero = 0;
    // A form is kept without its leading spaces; `memeVide` keeps an empty
    // one (the form before a quotation, so the quotation has its mention).
    auto termineForme = [&](bool memeVide) {
        size_t d = 0;
        while (d < forme.size() && forme[d] == ' ') ++d;
        if (d < forme.size() || memeVide) {
            const auto n = static_cast<int32_t>(forme.size() - d);
            char* texte = monTas.CopieChaine(forme.data() + d, static_cast<uint64_t>(n));
            mention->mesFormes->AjouteFin(new (&monTas) FormeMention(texte, n, numero));
        }
        forme.clear();
        numero = 0;
    };
    // The default when the text ends without a terminator: the mention then closes the sense.
    char terminateur = 'F';
    while (p < fin) {
        const char c = *p;
        if (c == '/') {
            termineForme(false);
            ++p;
        } else if (c == ',' || c == ';') {
            terminateur = c;
            ++p;
            break;
        } else if (c == '*') {
            // Stars are dropped from the forms.
            ++p;
        } else if (c == kEchappement) {
            // A lone 0x0B as the last byte has no code and is dropped.
            if (fin - p < 2) {
                ++p;
                continue;
            }
            const char x = p[1];
            if (x == 'F') {
                p += 2;
                terminateur = 'F';
                break;
            }
            if (x == 'K') {
                // Ends the form even if it is empty: LisMentions throws away a mention without
                // forms, and the quotation would go with it.
                termineForme(true);
                p += 2;
                const char* q = p;
                while (q < fin && *q != kEchappement) ++q;
                mention->maCitation = monTas.CopieChaine(p, static_cast<uint64_t>(q - p));
                mention->maLongueurCitation = static_cast<int32_t>(q - p);
                p = q;
                // The closing mark is optional. The mention goes on after it, and text found there
                // starts another form.
                if (EstMarque(p, fin, 'k')) p += 2;
            } else if (x == 'N') {
                // A number mark cut short by the end of the text is dropped and leaves the number
                // as it was.
                if (fin - p >= 6) numero = static_cast<int32_t>(LisEntier32(p + 2));
                p = std::min(fin, p + 6);
            } else {
                // An unknown mark loses its 0x0B, and its code byte is kept as a character of the
                // form.
                forme.push_back(x);
                p += 2;
            }
        } else {
            forme.push_back(c);
            ++p;
        }
    }
    termineForme(false);
    mention->monTerminateur = terminateur;
    mention->maLongueurLue = static_cast<int32_t>(p - debut);
    return mention;
}

// ---------------------------------------------------------------------------
// Filtering

void HacheDef::EpureArbre(ArbreDef* arbre)
{
    if (arbre == nullptr) return;
    IterListe2 blocs(arbre->mesBlocs);
    void* v = nullptr;
    while (blocs.Suivant(&v)) {
        auto* bloc = static_cast<BlocDef*>(v);
        // A sense left empty at the top of a block stays in the tree; RendsSens writes nothing for
        // it.
        if (bloc->mesSens == nullptr) continue;
        IterListe2 sens(bloc->mesSens);
        void* s = nullptr;
        while (sens.Suivant(&s)) EpureSens(static_cast<SensDef*>(s));
    }
}

void HacheDef::EpureSens(SensDef* sens)
{
    if (sens == nullptr) return;
    static const char* const kSexeEtAge = "Sexe et âge"_mr;
    // The group's own mentions are then left alone, but its sub-senses are still filtered below.
    // The lengths are compared first, so memcmp stays within the group's text.
    const bool protege = sens->monGroupe != nullptr &&
                         sens->maLongueurGroupe == static_cast<int32_t>(std::strlen(kSexeEtAge)) &&
                         std::memcmp(sens->monGroupe, kSexeEtAge, std::strlen(kSexeEtAge)) == 0;
    if (!protege) {
        // The last mention kept, which inherits the punctuation of those removed after it. It is
        // null while only leading mentions have gone, and then there is nothing to pass on.
        MentionDef* gardee = nullptr;
        IterListe2 mentions(sens->mesMentions);
        void* v = nullptr;
        while (mentions.Suivant(&v)) {
            auto* mention = static_cast<MentionDef*>(v);
            bool repete = false;
            IterListe2 formes(mention->mesFormes);
            void* f = nullptr;
            while (!repete && formes.Suivant(&f)) repete = EstRepetition(static_cast<FormeMention*>(f));
            if (!repete) {
                gardee = mention;
                continue;
            }
            if (gardee != nullptr) {
                // Removing "minet;" from "chat, minet; matou" must give "chat; matou", or the
                // separation would be weakened to a comma. An 'F' is passed on likewise, since the
                // end of the sense would vanish with the mention that carried it.
                if (gardee->monTerminateur == ',' && mention->monTerminateur == ';') gardee->monTerminateur = ';';
                if (mention->monTerminateur == 'F') gardee->monTerminateur = 'F';
            }
            mentions.EnleveCourant();
        }
    }
    // The sub-senses come after the sense's own mentions and are treated even when those are
    // protected.
    if (sens->mesSousSens == nullptr) return;
    IterListe2 sousSens(sens->mesSousSens);
    void* v = nullptr;
    while (sousSens.Suivant(&v)) {
        auto* sous = static_cast<SensDef*>(v);
        // The child is filtered before the test below, so a branch that empties from its leaves
        // upwards is removed in one pass.
        EpureSens(sous);
        if (sous->monNiveau >= '2' && !sous->AMentions() && !sous->ASousSens()) sousSens.EnleveCourant();
    }
}

bool HacheDef::EstRepetition(const FormeMention* forme)
{
    if (forme == nullptr) return false;
    const int32_t numero = forme->monNumero;
    // The cheapest and surest tests come first: a number that names the lexeme itself or one of
    // its sub-entries settles the matter whatever the spelling.
    if (numero != 0 && maLexie != nullptr && numero == maLexie->DonneNoLexie()) return true;
    if (numero != 0 && std::find(mesNosEntrees.begin(), mesNosEntrees.end(), numero) != mesNosEntrees.end())
        return true;
    const char* texte = forme->monTexte != nullptr ? forme->monTexte : "";
    const int longueur = forme->monTexte != nullptr ? forme->maLongueur : 0;
    // An affix.
    if (longueur > 0 &&
        (texte[0] == '-' || texte[longueur - 1] == '-' || (longueur >= 2 && texte[0] == '(' && texte[1] == '-') ||
         (longueur >= 2 && texte[longueur - 2] == '-' && texte[longueur - 1] == ')'))) {
        // The affixes removed are counted for DonneNbAffixesRetires; the count restarts at each
        // decoding.
        ++monNbRetires;
        return true;
    }
    // An empty form repeats nothing.
    if (longueur == 0) return false;
    const std::string comparaison = FormeComparaison(texte, longueur);
    if (std::find(mesFormes.begin(), mesFormes.end(), comparaison) != mesFormes.end()) return true;

    ServicesMotsDefinitions* services = monMot != nullptr ? DonneServicesMotsDefinitions() : nullptr;
    char tampon[kTailleForme];
    if (services != nullptr) {
        // An abbreviation written with a final period is also repeated by its form without it:
        // "etc." matches "etc".
        const int n = std::clamp(services->DonneTexteEcrit(monMot, tampon, sizeof tampon), 0, kTailleForme - 1);
        if (n > 1 && tampon[n - 1] == '.' && FormeComparaison(tampon, n - 1) == comparaison) return true;
    }
    // A numbered form that passed the tests above names another lexeme. It must not be removed
    // merely because it looks like an inflected form of this word.
    if (numero != 0) return false;

    if (services != nullptr) {
        if (services->EstNomOuAdjectifVariable(monMot)) {
            const bool elidable = services->EstElidable(monMot);
            // Tries the four forms by gender and number, each one bare, then with its indefinite
            // and its definite article: for "chat", also "un chat", "le chat", "des chats" and
            // "les chats".
            for (int nombre = 1; nombre <= 2; ++nombre) {
                for (int genre = 1; genre <= 2; ++genre) {
                    const int n = std::clamp(services->DonneFormeFlechie(monMot, genre, nombre, tampon, sizeof tampon),
                                             0, kTailleForme - 1);
                    const std::string flechie = FormeComparaison(tampon, n);
                    if (flechie == comparaison) return true;
                    // Without this, a missing form would leave the bare article to be compared.
                    if (n == 0) continue;
                    const char* indefini = nombre == 2 ? "des " : genre == 1 ? "un " : "une ";
                    // The typographic apostrophe is required, since the comparison form has turned
                    // every apostrophe into that one. Elision concerns the singular only.
                    const char* defini = nombre == 2 ? "les " : elidable ? "l’"_mr : genre == 1 ? "le " : "la ";
                    if (indefini + flechie == comparaison || defini + flechie == comparaison) return true;
                }
            }
        } else if (services->EstVerbeAParticipes(monMot) && !services->EstInvariableParTrait(monMot)) {
            // Gender and number follow from the code: 44 is masculine singular, 45 feminine
            // singular, 46 masculine plural and 47 feminine plural.
            for (int code = 44; code <= 47; ++code) {
                const int genre = code == 45 || code == 47 ? 2 : 1;
                const int nombre = code >= 46 ? 2 : 1;
                const int n =
                    std::clamp(services->DonneFormeVerbale(monMot, code, genre, nombre, tampon, sizeof tampon), 0,
                               kTailleForme - 1);
                if (n > 0 && FormeComparaison(tampon, n) == comparaison) return true;
            }
        }
        // Words of this class skip the test with a preposition below.
        if (services->DonneClasseMorpho(monMot) == 6) return false;
    }

    // The written form, a space and a preposition: the comparison form of
    // each part, since the prepositions are already in theirs.
    const std::string ecrite = FormeComparaison(maForme, static_cast<int>(std::strlen(maForme)));
    // The length test makes sure there is a character after the written form and at least one more
    // after the space, so both can be read. For "jouer", the mention "jouer avec" leaves "avec",
    // which is looked up in the list of prepositions.
    if (comparaison.size() <= ecrite.size() + 1 || comparaison.compare(0, ecrite.size(), ecrite) != 0 ||
        comparaison[ecrite.size()] != ' ')
        return false;
    const char* suite = comparaison.c_str() + ecrite.size() + 1;
    for (const char* preposition : kPrepositionsRepetition)
        if (std::strcmp(suite, preposition) == 0) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Rendering

void HacheDef::Ecris(const char* texte)
{
    Ecris(texte, texte != nullptr ? static_cast<int>(std::strlen(texte)) : 0);
}

void HacheDef::Ecris(const char* texte, int longueur)
{
    // Outside a rendering the cursor is null and the call is ignored, as it is for a null or empty
    // text.
    if (monCurseur == nullptr || texte == nullptr || longueur <= 0) return;
    int n = longueur;
    if (n > monFinSortie - monCurseur) {
        // The text is cut here, never inside a mark, and nothing is written
        // after it.
        n = LongueurSansMarqueCoupee(texte, longueur, static_cast<int>(monFinSortie - monCurseur));
        monFinSortie = monCurseur + n;
    }
    if (n <= 0) return;
    // memmove accepts a source that overlaps the output.
    std::memmove(monCurseur, texte, static_cast<size_t>(n));
    monCurseur += n;
}

void HacheDef::RendsArbre(ArbreDef* arbre)
{
    if (arbre == nullptr) return;
    if (arbre->monNbMarques > 0) EcrisMarquesUsage(arbre->mesMarques, arbre->monNbMarques, false);
    if (arbre->mesCodesPresentation != nullptr) {
        char vedette[kTailleForme * 2];
        // The headword is rebuilt from its codes for the current word; when nothing comes out, the
        // parentheses are left out as well.
        const int n =
            DonneFormeVedette(arbre->mesCodesPresentation, arbre->maLongueurCodes, vedette, sizeof vedette, monMot);
        if (n > 0) {
            Ecris("\vB(", 3);
            Ecris(vedette, n);
            Ecris(")\vb", 3);
        }
    }
    IterListe2 blocs(arbre->mesBlocs);
    void* v = nullptr;
    while (blocs.Suivant(&v)) RendsBloc(static_cast<BlocDef*>(v));
}

void HacheDef::RendsBloc(BlocDef* bloc)
{
    if (bloc == nullptr) return;
    if (bloc->monTexte != nullptr) {
        Ecris("\vB(", 3);
        // The first two bytes are a prefix, the first of them the type: the text starts at the
        // third. Type 'b' holds codes from which the headword is rebuilt, while other types hold
        // the text itself. A shorter heading gives empty parentheses.
        if (bloc->maLongueur > 2) {
            if (bloc->monTexte[0] == 'b') {
                char vedette[kTailleForme * 2];
                const int n =
                    DonneFormeVedette(bloc->monTexte + 2, bloc->maLongueur - 2, vedette, sizeof vedette, monMot);
                Ecris(vedette, n);
            } else {
                Ecris(bloc->monTexte + 2, bloc->maLongueur - 2);
            }
        }
        Ecris(")\vb", 3);
    }
    if (bloc->mesSens == nullptr) return;
    IterListe2 sens(bloc->mesSens);
    void* v = nullptr;
    while (sens.Suivant(&v)) RendsSens(static_cast<SensDef*>(v), false, true);
}

// Returns true when the sense wrote nothing; the parent uses this to drop the sub-sense from its
// list, so rendering also changes the tree handed to the caller.
bool HacheDef::RendsSens(SensDef* sens, bool decale, bool numerote)
{
    if (sens == nullptr || (!sens->AMentions() && !sens->ASousSens())) return true;
    const char* debut = monCurseur;
    bool seulementSousSens = false;
    // A level '1' that only wraps paragraphs writes no mark of its own. Having no mentions, it
    // must have sub-senses, or the first test would have returned.
    if (sens->monNiveau == '1' && sens->monGroupe == nullptr && sens->monNbMarques == 0 && !sens->AMentions()) {
        auto* premier = static_cast<SensDef*>(sens->mesSousSens->DonnePremier());
        seulementSousSens = premier != nullptr && premier->monParagraphe != 0;
    }
    if (!seulementSousSens) {
        // The paragraph mark replaces the level mark; the two are never written together.
        if (sens->monParagraphe != 0) {
            const char marque[2] = {kEchappement, sens->monParagraphe};
            Ecris(marque, 2);
        } else if (numerote) {
            char niveau = sens->monNiveau;
            // Only a numbered level moves down; the paragraph codes keep theirs.
            if (decale && niveau > '1' && niveau <= '9') --niveau;
            const char marque[2] = {kEchappement, niveau};
            Ecris(marque, 2);
        }
        const bool groupe = sens->monGroupe != nullptr;
        if (groupe) {
            // The byte after the opening mark tells a group of level '2' or deeper (0x1F) from the
            // others (0x1E).
            const char entete[3] = {kEchappement, 0x02, sens->monNiveau >= '2' ? '\x1F' : '\x1E'};
            Ecris(entete, 3);
            Ecris(sens->monGroupe, sens->maLongueurGroupe);
            // With labels, the group is closed only after them, so that they lie inside it.
            if (sens->monNbMarques == 0) Ecris("\v\x03", 2);
        }
        if (sens->monNbMarques > 0) {
            EcrisMarquesUsage(sens->mesMarques, sens->monNbMarques, groupe);
            if (groupe) Ecris("\v\x03", 2);
        }
        if (groupe && sens->AMentions()) Ecris("\v-", 2);
        if (sens->AMentions()) {
            IterListe2 mentions(sens->mesMentions);
            void* v = nullptr;
            while (mentions.Suivant(&v)) RendsMention(static_cast<MentionDef*>(v));
        } else {
            // A sense without mentions still needs its end mark before its sub-senses.
            Ecris("\vF", 2);
        }
    }
    if (sens->mesSousSens != nullptr) {
        // When nothing was written for this sense, its sub-senses get no level mark either; those
        // with a paragraph code still write that.
        const bool numeroteSous = monCurseur != debut;
        const bool decaleSous = sens->monNiveau == '2' && sens->monParagraphe != 0;
        IterListe2 sousSens(sens->mesSousSens);
        void* v = nullptr;
        while (sousSens.Suivant(&v)) {
            if (RendsSens(static_cast<SensDef*>(v), decaleSous, numeroteSous)) sousSens.EnleveCourant();
        }
    }
    return monCurseur == debut;
}

void HacheDef::RendsMention(MentionDef* mention)
{
    if (mention == nullptr) return;
    const FormeMention* derniere = nullptr;
    IterListe2 formes(mention->mesFormes);
    void* v = nullptr;
    while (formes.Suivant(&v)) {
        const auto* forme = static_cast<const FormeMention*>(v);
        if (derniere != nullptr) Ecris("/", 1);
        Ecris(forme->monTexte, forme->maLongueur);
        // Converted to unsigned before the shifts, so a negative number is split into its bytes
        // like any other.
        const auto n = static_cast<uint32_t>(forme->monNumero);
        const char numero[6] = {
            kEchappement,        'N', static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
            static_cast<char>(n)};
        // Written for every form, even with the number 0, so each form takes 6 bytes more than its
        // text.
        Ecris(numero, 6);
        derniere = forme;
    }
    if (mention->maCitation != nullptr) {
        Ecris("\vK", 2);
        Ecris(mention->maCitation, mention->maLongueurCitation);
        Ecris("\vk", 2);
    }
    switch (mention->monTerminateur) {
        case 'F': {
            const char fin =
                derniere != nullptr && derniere->maLongueur > 0 ? derniere->monTexte[derniere->maLongueur - 1] : 0;
            // The sentence gets its period unless the last form already ends with '.' or '!'. A
            // missing or empty last form counts as ending with neither.
            if (fin != '.' && fin != '!') Ecris(".", 1);
            Ecris("\vF", 2);
            break;
        }
        case ';': Ecris("; ", 2); break;
        default: {
            // In practice a comma: the parser produces no terminator other than 'F', ',' and ';'.
            const char suite[2] = {mention->monTerminateur, ' '};
            Ecris(suite, 2);
            break;
        }
    }
}

void HacheDef::EcrisMarquesUsage(const uint8_t* marques, int nombre, bool modeEmploi)
{
    if (marques == nullptr || nombre <= 0) return;
    // Within a group the labels become plain usage text; elsewhere each is written as a mark of
    // its own inside the pair 0x04 and 0x05.
    if (modeEmploi) {
        char emploi[1024];
        const int n = DonneTexteEmploi(marques, nombre, emploi, sizeof emploi);
        Ecris(emploi, n);
        return;
    }
    Ecris("\v\x04", 2);
    for (int i = 0; i < nombre; ++i) {
        const int m = marques[i];
        // A number outside the table is skipped without a trace, since it must not be used to look
        // up a label.
        if (m >= kNbMarquesUsage) continue;
        // This one joins its neighbours and is written bare with a space after it. The others
        // become 'C' mark, class letter if any, label in brackets, space, 'c' mark.
        if (m != kMarqueUsageOu) {
            Ecris("\vC", 2);
            const char classe = DonneClasseMarqueUsage(m);
            if (classe != 0) Ecris(&classe, 1);
            Ecris("[", 1);
        }
        Ecris(DonneMarqueUsage(m));
        if (m == kMarqueUsageOu)
            Ecris(" ", 1);
        else
            Ecris("] \vc", 4);
    }
    Ecris("\v\x05", 2);
}
