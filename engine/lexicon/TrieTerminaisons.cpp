/*
 * Finds verb endings in a compact trie, exactly or with tolerated misspellings, and separately
 * works out gender and number from noun and adjective endings. The trie is made of sorted runs of
 * three-byte nodes, a character and a 16-bit link that is either a value or the way to a later
 * run; Construis writes what the lookups read. ChercheTerminaisonVerbale tries ChercheDansTrie
 * first, then falls back on ParcoursTolerant, whose recursive step Suis follows the candidates of
 * GenerateurVariantes through the trie. AnalyseTerminaisonNominale uses no trie: it strips the
 * plural mark, looks the rest up in a table and lets the model choose the gender.
 */
#include "engine/lexicon/TrieTerminaisons.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "base/bytes/ApostropheLexique.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/GenerateurVariantes.h"
#include "engine/lexicon/Terminaisons.h"

namespace {

// The greatest byte value, so it sorts after the letters of a run and stops an ascending scan by
// itself.
constexpr unsigned char kFinRun = 0xFF;
constexpr std::size_t kTailleNoeud = 3;
// Offset of the root run in the bytes: 0xFD05 read as signed is -763.
constexpr std::size_t kDecalageRacine = 0x10000 - TrieTerminaisons::kRacine;

bool EstLettre(char c)
{
    // Relies on the order of the character classes: those up to and including kClasseChiffre count
    // as part of a word.
    return ClasseCar(c) <= kClasseChiffre;
}
// An ending may stop at the limit or before a character that is not part of a word, so lookups
// work in the middle of a sentence too.
bool FinDeTexte(const char* p, const char* fin)
{
    return p >= fin || !EstLettre(*p);
}

}  // namespace

// ---------------------------------------------------------------------------
// Reading

std::size_t TrieTerminaisons::DecalageRun(uint16_t lien) const
{
    // base + 33504 - (int16)lien, the bytes starting at base + 33504.
    return static_cast<std::size_t>(-static_cast<int32_t>(static_cast<int16_t>(lien)));
}

const uint8_t* TrieTerminaisons::Run(uint16_t lien) const
{
    // Links 1 to 0x7FFF are values and lead to no run. With the top bit set, the offset is the
    // negated signed link: 0xFFFF gives 1, 0x8000 gives 32768.
    if (lien != 0 && !(lien & 0x8000)) return nullptr;
    const std::size_t d = DecalageRun(lien);
    return d + kTailleNoeud <= maTaille ? mesOctets + d : nullptr;
}

TrieTerminaisons::Noeud TrieTerminaisons::LisNoeud(std::size_t decalage) const
{
    // A read outside the bytes answers with the end of a run, so the scanning loops also stop on a
    // truncated trie.
    if (!mesOctets || decalage + kTailleNoeud > maTaille) return {kFinRun, 0};
    const uint8_t* p = mesOctets + decalage;
    return {p[0], static_cast<uint16_t>(p[1] << 8 | p[2])};
}

namespace {

bool EstValeur(uint16_t lien)
{
    return lien != 0 && !(lien & 0x8000);
}

}  // namespace

// Follows one run per character and returns the value of the ending, or 0. The cursor moves on
// success alone, so after a 0 the caller can try again from the same place.
int16_t TrieTerminaisons::ChercheDansTrie(const char** curseur, const char* fin, uint16_t racine) const
{
    if (!curseur || !*curseur || EstValeur(racine)) return 0;
    const char* p = *curseur;
    std::size_t run = DecalageRun(racine);
    while (p < fin) {
        const auto c = static_cast<unsigned char>(*p);
        std::size_t n = run;
        Noeud noeud = LisNoeud(n);
        // A node with character 0 leads its run and holds the value of the ending spelled so far.
        // It is taken when the word stops here; otherwise the scan skips it and goes on to the
        // letters.
        if (noeud.car == 0) {
            if (!EstLettre(*p)) {
                *curseur = p;
                return static_cast<int16_t>(noeud.lien);
            }
            n += kTailleNoeud;
            noeud = LisNoeud(n);
        }
        while (noeud.car != kFinRun && noeud.car < c) {
            n += kTailleNoeud;
            noeud = LisNoeud(n);
        }
        // The second test is needed because a text byte of 0xFF would equal the end marker and
        // pass for a match.
        if (noeud.car != c || c == kFinRun) return 0;
        ++p;
        // A link that holds a value is a leaf: no longer ending continues from it, so the word
        // must stop here.
        if (EstValeur(noeud.lien)) {
            if (!FinDeTexte(p, fin)) return 0;
            *curseur = p;
            return static_cast<int16_t>(noeud.lien);
        }
        if (!RunSuivant(run, noeud.lien, run)) return 0;
    }
    // The text ran out inside a run, which counts if the run starts with a terminal. For "te" the
    // run reached also holds the 's' of "tes", and its terminal gives class 34 + 5 = 39.
    const Noeud tete = LisNoeud(run);
    if (tete.car != 0) return 0;
    *curseur = p;
    return static_cast<int16_t>(tete.lien);
}

// Accepts a link only if it leads strictly forward, so a walk ends even when the bytes describe a
// loop; link 0 gives offset 0 and is refused. Callers rule out values with EstValeur first,
// because a value would become a huge offset and pass.
bool TrieTerminaisons::RunSuivant(std::size_t run, uint16_t lien, std::size_t& suivant) const
{
    const std::size_t d = DecalageRun(lien);
    if (d <= run) return false;
    suivant = d;
    return true;
}

// What the recursive calls of one walk share: the text, the candidate with the buffer it writes
// in, the step budget, and the result fields, which are set where a value is found.
struct TrieTerminaisons::Parcours {
    const char* debut;
    const char* fin;
    int limite;
    unsigned char tampon[256];
    EtatCandidat c;
    ContexteVariantes contexte;
    int tolerance = 0;
    const char* positionFinale = nullptr;
    // Steps left to the walk (see ParcoursTolerant); once they are spent the
    // walk answers that nothing was found.
    long pasRestants = 0;
    bool epuise = false;
};

// Returns the value reached, or 0. run is the current place in the trie, piece the emitted letters
// still to follow up to a NUL, position the text place that goes with them, and profondeur the
// number of letters matched so far in another form.
int16_t TrieTerminaisons::Suis(Parcours& e, std::size_t run, const unsigned char* piece, const char* position,
                               int profondeur) const
{
    // Counts every call. Once the budget is spent, epuise makes the callers return as well instead
    // of trying their next branches.
    if (e.epuise || --e.pasRestants < 0) {
        e.epuise = true;
        return 0;
    }
    EtatCandidat& c = e.c;
    const bool pieceFinie = *piece == 0;
    // A terminal here, with the pattern used up and the text at its end.
    if (pieceFinie && FinDeTexte(position, e.fin) && c.maSorte != EtatCandidat::kSorteInsertion &&
        c.monCout <= e.limite) {
        // Reading the head of the run is enough, as character 0 sorts before the letters. The
        // tolerance adds the letters that differed to the candidate's cost.
        const Noeud tete = LisNoeud(run);
        if (tete.car == 0) {
            e.tolerance = profondeur + c.monCout;
            e.positionFinale = position;
            return static_cast<int16_t>(tete.lien);
        }
    }
    switch (c.maSorte) {
        case EtatCandidat::kSorteArret: return 0;
        case EtatCandidat::kSorteSuppression:
        case EtatCandidat::kSorteEmission:
            // An emission with letters left leaves the switch for the loop that follows them; with
            // none left it goes to the generator, as a suppression does in either case.
            if (c.maSorte == EtatCandidat::kSorteEmission && !pieceFinie) break;
            {
                // The piece is used up: ask the generator for the next steps.
                GenerateurVariantes g(c, e.debut, position, e.fin, static_cast<unsigned char>(e.limite),
                                      GenerateurVariantes::kEtatArret);
                g.MetsModeRestreint(true);
                unsigned char* emis = nullptr;
                const char* suivante = nullptr;
                // Depth first: the first candidate that reaches a value wins, with no search for a
                // cheaper one, so the generator's order affects the result.
                while (g.DonneSuivante(c, &emis, &suivante, e.contexte)) {
                    if (const int16_t v = Suis(e, run, emis, suivante, profondeur)) return v;
                    if (e.epuise) return 0;
                }
                return 0;
            }
        // Supposes that the text lacks a letter and tries those the run offers. position is passed
        // on unchanged, since an inserted letter uses up no text.
        case EtatCandidat::kSorteInsertion: {
            int precedent = -1;
            for (std::size_t n = run;; n += kTailleNoeud) {
                const Noeud noeud = LisNoeud(n);
                if (noeud.car == kFinRun || noeud.car <= precedent) return 0;  // an unsorted run ends there
                precedent = noeud.car;
                // The terminal is no letter to insert, and with fewer than two bytes left in the
                // buffer none is added.
                if (noeud.car == 0 || e.contexte.finTampon - c.maFin < 2) continue;
                if (!c.PeutInserer(static_cast<char>(noeud.car))) continue;
                c.AjouteLettre(nullptr, static_cast<char>(noeud.car));
                int16_t v = 0;
                if (EstValeur(noeud.lien)) {
                    if (FinDeTexte(position, e.fin) && c.monCout <= e.limite) {
                        e.tolerance = profondeur + c.monCout;
                        e.positionFinale = position;
                        v = static_cast<int16_t>(noeud.lien);
                    }
                } else if (std::size_t suivant = 0; RunSuivant(run, noeud.lien, suivant)) {
                    v = Suis(e, suivant, c.maFin, position, profondeur);
                }
                if (v) return v;
                if (e.epuise) return 0;
                // Undoes the insertion before the next letter of the run is tried, because the
                // candidate is shared and not copied.
                c.RetireLettre();
            }
        }
        default: return 0;
    }
    // Follow the next character of the emitted piece, accents ignored.
    const char x = static_cast<char>(*piece);
    int precedent = -1;
    for (std::size_t n = run;; n += kTailleNoeud) {
        const Noeud noeud = LisNoeud(n);
        if (noeud.car == kFinRun || noeud.car <= precedent) return 0;  // an unsorted run ends there
        precedent = noeud.car;
        // Several nodes of a run may fold to the same letter, such as 'e' and 'é', and they are
        // tried in byte order, so plain 'e' comes before 'é' even when the piece has 'é'. A node
        // whose byte differs from the piece adds 1 to the depth.
        if (noeud.car == 0 || InfoCar(static_cast<char>(noeud.car)).plie != InfoCar(x).plie) continue;
        const int profondeurSuivante = profondeur + (noeud.car != static_cast<unsigned char>(x));
        if (EstValeur(noeud.lien)) {
            // A leaf fits if this is the last letter of the piece and the word stops there;
            // otherwise the scan goes on, as another accent form may lead further.
            if (piece[1] == 0 && FinDeTexte(position, e.fin) && c.monCout <= e.limite) {
                e.tolerance = profondeurSuivante + c.monCout;
                e.positionFinale = position;
                return static_cast<int16_t>(noeud.lien);
            }
            continue;
        }
        std::size_t suivant = 0;
        if (!RunSuivant(run, noeud.lien, suivant)) continue;
        if (const int16_t v = Suis(e, suivant, piece + 1, position, profondeurSuivante)) return v;
        if (e.epuise) return 0;
    }
}

// Sets tolerance and consommes on success and leaves them untouched when it returns 0. consommes
// is counted from motif, so a caller that passes a rewritten text must convert it.
int16_t TrieTerminaisons::ParcoursTolerant(uint16_t racine, const char* motif, const char* finMotif, int& tolerance,
                                           int& consommes, int limite) const
{
    if (!motif || finMotif < motif || EstValeur(racine)) return 0;
    auto e = std::make_unique<Parcours>();
    e->debut = motif;
    e->fin = finMotif;
    // Clamped to 0 to 200, which also keeps it within the unsigned char the generator is given.
    e->limite = limite < 0 ? 0 : (limite > 200 ? 200 : limite);
    e->c.Place(e->tampon);
    e->c.Reinitialise(false);
    e->c.maSorte = EtatCandidat::kSorteSuppression;  // start by asking the generator
    // Paid steps need cost + 4 <= S + 6, and a branch stops at S + 5: the
    // allowance bounds both.
    e->contexte.seuil = e->limite - 4;
    e->contexte.finTampon = e->tampon + sizeof e->tampon;
    // Links go strictly forward and runs are sorted, so each step reads at
    // most one run of 256 nodes; the number of steps is bounded by the
    // trie's size, so that no trie, however its runs are shared, makes a
    // walk cost more than linear time in its size.
    e->pasRestants = kPasParNoeud * static_cast<long>(maTaille / kTailleNoeud) + kPasMinimum;
    const int16_t v = Suis(*e, DecalageRun(racine), e->tampon, motif, 0);
    if (v) {
        tolerance = e->tolerance;
        consommes = static_cast<int>(e->positionFinale - motif);
    }
    return v;
}

// An exact match returns at once and costs nothing. Otherwise the shape of the text picks one
// single fallback: a text with one of the three special shapes does not go on to the general
// tolerant walk when its own lookup fails. tolerance is added to and not reset, so the caller must
// initialise it.
int16_t TrieTerminaisons::ChercheTerminaisonVerbale(const char** curseur, const char* fin, int& tolerance,
                                                    uint16_t racine) const
{
    if (!curseur || !*curseur || fin < *curseur) return 0;
    if (const int16_t v = ChercheDansTrie(curseur, fin)) return v;
    const char* p = *curseur;
    const std::ptrdiff_t reste = fin - p;
    int t = 0, consommes = 0;
    if (reste >= 5 && std::memcmp(p, "irer", 4) == 0) {
        // "irer" is looked up as "ir": 'i' and the text after "ire".
        std::string motif = "i";
        // "irerai" becomes "i" + "rai" = "irai".
        motif.append(p + 3, fin);
        if (const int16_t v = ParcoursTolerant(kRacine, motif.data(), motif.data() + motif.size(), t, consommes)) {
            // The extra 1 charges for the rewriting itself. The pattern is two characters shorter
            // than the text, hence the + 2 on the cursor: the 4 consumed in "irai" stand for the 6
            // of "irerai".
            tolerance += t + 1;
            *curseur = p + consommes + 2;
            return v;
        }
    } else if (reste == 1 && *p == 'r') {
        // A lone "r" is looked up as if its final 'e' had been left out; the cursor then passes
        // the one character really there.
        static const char kRe[] = "re";
        if (const int16_t v = ParcoursTolerant(kRacine, kRe, kRe + 2, t, consommes)) {
            tolerance += t + 1;
            *curseur = fin;
            return v;
        }
    } else if (reste >= 3 && std::memcmp(fin - 3, "ire", 3) == 0) {
        const char* q = p;
        // Drops the final 'e' and searches exactly, so "ire" is found as "ir" for a tolerance of
        // 1. The search must reach fin - 1, as it may also stop earlier at a character outside the
        // word.
        if (const int16_t v = ChercheDansTrie(&q, fin - 1); v && q == fin - 1) {
            tolerance += 1;
            *curseur = fin;
            return v;
        }
    } else if (const int16_t v = ParcoursTolerant(racine, p, fin, t, consommes)) {
        tolerance += t;
        *curseur = p + consommes;
        return v;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Writing

std::vector<uint8_t> TrieTerminaisons::Construis(const std::vector<std::pair<std::string, uint16_t>>& terminaisons)
{
    struct Sommet {
        uint16_t valeur = 0;
        // The map's unsigned keys give the ascending byte order the lookups count on; signed keys
        // would put the accented letters first.
        std::map<unsigned char, std::unique_ptr<Sommet>> enfants;
        std::size_t decalage = 0;
    };
    Sommet racine;
    for (const auto& [texte, valeur] : terminaisons) {
        // 0 means not found and the top bit marks a link to a run, which leaves 1 to 0x7FFF for
        // values.
        if (valeur == 0 || valeur > 0x7FFF) throw std::invalid_argument("valeur de terminaison hors limites");
        Sommet* s = &racine;
        for (unsigned char c : texte) {
            // These two bytes are reserved for the terminal and the end of a run.
            if (c == 0 || c == kFinRun) throw std::invalid_argument("caractère interdit dans une terminaison");
            auto& enfant = s->enfants[c];
            if (!enfant) enfant = std::make_unique<Sommet>();
            s = enfant.get();
        }
        // When a text is listed twice, its first value stays.
        if (s->valeur == 0) s->valeur = valeur;
    }
    // A vertex needs a run when it has children (the root always has one).
    auto aUnRun = [](const Sommet& s) { return !s.enfants.empty(); };
    // One node per child, one for the vertex's own value if it has one, and one for the end
    // marker: a value and two children take 4 nodes, or 12 bytes.
    auto tailleRun = [](const Sommet& s) { return (s.enfants.size() + (s.valeur ? 1 : 0) + 1) * kTailleNoeud; };
    // Layout: the root run at its fixed offset, the others after it.
    std::vector<Sommet*> ordre;
    // Breadth first, which places a child's run after its parent's; RunSuivant refuses links that
    // do not go forward.
    std::deque<Sommet*> file{&racine};
    std::size_t position = kDecalageRacine;
    while (!file.empty()) {
        Sommet* s = file.front();
        file.pop_front();
        s->decalage = position;
        position += tailleRun(*s);
        ordre.push_back(s);
        for (auto& [c, enfant] : s->enfants)
            if (aUnRun(*enfant)) file.push_back(enfant.get());
    }
    // Links cannot express an offset above 0x8000: beyond it, 0x10000 minus the offset loses its
    // top bit and would read as a value.
    if (position > 0x8000 + kTailleNoeud) throw std::invalid_argument("trie de terminaisons trop grand");
    // The bytes before the root run keep the filler, which reads as ends of runs.
    std::vector<uint8_t> octets(position, kFinRun);
    auto ecris = [&](std::size_t& d, unsigned char c, uint16_t lien) {
        octets[d] = c;
        octets[d + 1] = static_cast<uint8_t>(lien >> 8);
        octets[d + 2] = static_cast<uint8_t>(lien);
        d += kTailleNoeud;
    };
    // A second pass is needed because a parent's links hold the offsets of runs placed after it.
    for (Sommet* s : ordre) {
        std::size_t d = s->decalage;
        // The terminal goes first: the lookups test just the head of a run for it.
        if (s->valeur) ecris(d, 0, s->valeur);
        for (auto& [c, enfant] : s->enfants) {
            // A child whose run is at offset 800 gets the link 0x10000 - 800 = 0xFCE0, which
            // DecalageRun turns back into 800. A child without a run puts its value straight into
            // the link; one with a run keeps its value there as the terminal.
            const uint16_t lien = aUnRun(*enfant) ? static_cast<uint16_t>(0x10000 - enfant->decalage) : enfant->valeur;
            ecris(d, c, lien);
        }
        ecris(d, kFinRun, 0);
    }
    return octets;
}

// Built on the first call, once for all threads, and kept until the process ends, so the reference
// stays valid. The bytes are kept as well, because the trie is built on a pointer to them.
const TrieTerminaisons& TrieTerminaisons::DonneInstance()
{
    static std::once_flag drapeau;
    static std::vector<uint8_t>* octets = nullptr;
    static TrieTerminaisons* trie = nullptr;
    std::call_once(drapeau, [] {
        std::vector<std::pair<std::string, uint16_t>> terminaisons;
        for (int i = 0; i < kNbTerminaisonsVerbales; ++i) {
            const char* nom = kNomsTerminaisonsVerbales[i];
            // strnlen bounds the name by its 12-byte row. The value stored is the ending's class,
            // its index plus 5.
            terminaisons.emplace_back(std::string(nom, strnlen(nom, kTailleTerminaisonVerbale)),
                                      static_cast<uint16_t>(i + kPremiereClasseTerminaison));
        }
        octets = new std::vector<uint8_t>(Construis(terminaisons));
        trie = new TrieTerminaisons(octets->data(), octets->size());
    });
    return *trie;
}

// ---------------------------------------------------------------------------
// Noun and adjective endings

const char* const kNomsTerminaisonsNominales[] = {
    "",       "s",       "e",     "es",     "au",     "aus",     "aux",  "c",    "cs",  "ës"_mr, "ë"_mr, "er",   "ers",
    "ère"_mr, "ères"_mr, "et",    "ets",    "ète"_mr, "ètes"_mr, "eur",  "eurs", "f",   "fs",    "gne",  "gnes", "he",
    "hes",    "l",       "ls",    "le",     "les",    "lle",     "lles", "n",    "ns",  "ne",    "nes",  "que",  "ques",
    "r",      "rs",      "resse", "resses", "rice",   "rices",   "se",   "ses",  "sse", "sses",  "te",   "tes",  "u",
    "us",     "ue",      "ues",   "ur",     "urs",    "ux",      "ve",   "ves",  "x",   "FIN",
};

// The index in this table is the ending number g used by kLecturesModeles and by the switch of
// AnalyseTerminaisonNominale, so a change of order must be carried over to both.
const char* const kTerminaisonsNominales[kNbTerminaisonsNominales + 1] = {
    "",       "ë"_mr, "c",   "que",    "f",     "ve",   "r",    "se", "u",   "lle", "au", "re",  "rre",
    "er",     "aire", "ere", "ère"_mr, "rice",  "euse", "eure", "n",  "gne", "sse", "et", "ete", "ette",
    "ète"_mr, "ur",   "ure", "use",    "resse", "he",   "le",   "ne", "te",  "ue",  "l",  "eur", "e",
};

// g is not checked and must lie between 0 and kNbTerminaisonsNominales. The lengths are measured
// once, on the first call.
int LongueurTerminaisonNominale(int g)
{
    static const std::array<uint8_t, kNbTerminaisonsNominales + 1> longueurs = [] {
        std::array<uint8_t, kNbTerminaisonsNominales + 1> l{};
        for (int i = 0; i <= kNbTerminaisonsNominales; ++i)
            l[static_cast<std::size_t>(i)] = static_cast<uint8_t>(std::strlen(kTerminaisonsNominales[i]));
        return l;
    }();
    return longueurs[static_cast<std::size_t>(g)];
}

namespace {

// The longest of kTerminaisonsNominales (checked when the table by length is
// made).
constexpr int kLongueurMaxNominale = 8;

// Readings of an ending index g under a model: 'M' masculine, 'F' feminine,
// 'E' feminine with the other output, 'S' masculine whose other output comes
// from the plural mark.
struct LectureModele {
    int8_t g;
    char lecture;
};
// Unused slots are zero-filled. Their g of 0 is also a real ending number, so a reader must look
// at lecture to tell them apart.
struct ModeleLectures {
    LectureModele lectures[5];
};
// The row is the model, 0 to 20. Row 1 reads ending 4, "f", as masculine and ending 5, "ve", as
// feminine.
const ModeleLectures kLecturesModeles[21] = {
    {{{2, 'M'}, {3, 'F'}}},
    {{{4, 'M'}, {5, 'F'}}},
    {{{6, 'M'}, {7, 'F'}, {11, 'E'}, {12, 'E'}, {22, 'E'}}},
    {{{32, 'E'}, {8, 'M'}, {9, 'F'}}},
    {{{0, 'S'}, {7, 'F'}}},
    {{{32, 'E'}, {9, 'F'}, {10, 'M'}}},
    {{{13, 'M'}, {14, 'E'}, {15, 'E'}, {16, 'F'}}},
    {{{17, 'F'}, {18, 'E'}, {19, 'E'}, {37, 'M'}}},
    {{{20, 'M'}, {21, 'F'}}},
    {{{7, 'E'}, {22, 'F'}, {0, 'S'}}},
    {{{23, 'M'}, {24, 'E'}, {25, 'E'}, {26, 'F'}}},
    {{{27, 'M'}, {28, 'E'}, {29, 'E'}, {30, 'F'}}},
    {{{0, 'M'}, {31, 'F'}}},
    {{{0, 'M'}, {32, 'F'}, {38, 'E'}}},
    {{{0, 'M'}, {33, 'F'}, {38, 'E'}}},
    {{{0, 'M'}, {7, 'F'}, {38, 'E'}}},
    {{{0, 'M'}, {34, 'F'}}},
    {{{0, 'M'}, {35, 'F'}}},
    {{{0, 'M'}, {1, 'F'}, {38, 'E'}}},
    {{{0, 'M'}, {22, 'F'}}},
    {{{0, 'M'}, {38, 'F'}}},
};

char LectureDe(int modele, int g)
{
    if (modele < 0) return 0;
    // Models from 21 up accept the empty ending alone: 21 to 23 give '1' to '3', which the caller
    // turns back into a gender value, and higher ones read as masculine.
    if (modele >= 21) return g == 0 ? (modele <= 23 ? static_cast<char>('0' + modele - 20) : 'M') : 0;
    for (const LectureModele& l : kLecturesModeles[modele].lectures)
        if (l.lecture && l.g == g) return l.lecture;
    return 0;
}

}  // namespace

// For "ves" under model 1 and sorte 1, the mark is 's', the rest "ve" is ending 5, read as 'F',
// and the result is genre 2, nombre 2, autre 0. The outputs are cleared first and written at the
// very end, so an early return is a refusal that leaves them at 0 and the cursor in place.
void AnalyseTerminaisonNominale(const char* debutRadical, const char** curseur, const char* fin, int drapeaux,
                                int modele, int sorte, uint8_t& genre, uint8_t& nombre, bool& accepte, uint8_t& autre)
{
    genre = nombre = autre = 0;
    accepte = false;
    if (!curseur || !*curseur || fin < *curseur) return;
    const char* debut = *curseur;
    // Without a usable stem start the stem is taken as empty, which keeps the later looks
    // backwards within bounds.
    if (!debutRadical || debutRadical > debut) debutRadical = debut;
    // 1. The end of the word and its plural mark.
    const char* finMot = debut;
    // A stem that ends with an apostrophe is an elided word ("l'", "j'",
    // "c'"): it takes no ending, and the letters after it in a sentence
    // ("l'interface") are the next word's.
    const bool elide = debut > debutRadical && debut[-1] == kApostropheLexique;
    while (!elide && finMot < fin && ClasseCar(*finMot) <= kClasseMajVoyelle) ++finMot;
    char marque = 0;
    const char* finReste = finMot;
    // Just one final 's' or 'x' is taken as the mark, and it stays inside finMot while finReste
    // excludes it.
    if (finMot > debut && (finMot[-1] == 's' || finMot[-1] == 'x')) {
        marque = finMot[-1];
        --finReste;
    }
    // 2. The ending: the last one of the table of that text.
    int g = -1;
    const std::size_t longueurReste = static_cast<std::size_t>(finReste - debut);
    bool curseurReste = false;
    // Nothing before the mark means the empty ending; an elided stem also comes here, since its
    // scan was skipped.
    if (longueurReste == 0) {
        g = 0;
    } else {
        // The endings 1 to kNbTerminaisonsNominales by length, the last first.
        struct ParLongueur {
            bool complete = true;  // no ending is longer than the table holds
            int8_t nb[kLongueurMaxNominale + 1] = {};
            int8_t g[kLongueurMaxNominale + 1][kNbTerminaisonsNominales] = {};
        };
        static const ParLongueur parLongueur = [] {
            ParLongueur p;
            // Filled from the last index down, so that among equal texts the highest index is met
            // first, the same choice as in the plain scan below.
            for (int i = kNbTerminaisonsNominales; i >= 1; --i) {
                const int l = LongueurTerminaisonNominale(i);
                if (l <= kLongueurMaxNominale)
                    p.g[l][p.nb[l]++] = static_cast<int8_t>(i);
                else
                    p.complete = false;
            }
            return p;
        }();
        if (!parLongueur.complete) {
            for (int i = kNbTerminaisonsNominales; i >= 1 && g < 0; --i)
                if (static_cast<std::size_t>(LongueurTerminaisonNominale(i)) == longueurReste &&
                    std::memcmp(kTerminaisonsNominales[i], debut, longueurReste) == 0)
                    g = i;
        } else if (longueurReste <= static_cast<std::size_t>(kLongueurMaxNominale)) {
            for (int k = 0; k < parLongueur.nb[longueurReste]; ++k) {
                const int i = parLongueur.g[longueurReste][k];
                if (std::memcmp(kTerminaisonsNominales[i], debut, longueurReste) == 0) {
                    g = i;
                    break;
                }
            }
        }
        if (g < 0) {
            // Letters that match no ending are tolerated right after a symbol: the stem then
            // stands with an empty ending and no mark, and the cursor stays before those letters.
            if (debut > debutRadical && ClasseCar(debut[-1]) == kClasseSymbole) {
                g = 0;
                marque = 0;
                curseurReste = true;
            } else {
                return;
            }
        }
    }
    const bool sansMarque = (drapeaux & kDrapeauSansMarque) != 0;
    // The length of the whole word, stem and plural mark included.
    const std::ptrdiff_t w = finMot - debutRadical;
    int G = 0, N = 0, O = 0;
    if (sorte == 0) {
        // 4. Words in -al and the like.
        switch (g) {
            case 8:
                G = 1;
                // After "u" the expected plural mark is 'x': "ux" gives autre 0, while "u" or "us"
                // gives 1.
                O = marque != 'x';
                break;
            case 9:
            case 32:
                if (g == 9) O = 1;
                G = 2;
                if (marque == 'x') return;
                break;
            case 36:
                G = 1;
                // "l" is a singular here, so a mark after it, as in "ls", sets autre.
                O = marque != 0;
                break;
            default: return;
        }
        N = marque ? 2 : 1;
        // Model 21 has no feminine: such a reading becomes masculine with autre set.
        if (modele == 21) {
            if (G == 2) O = 1;
            G = 1;
        }
    } else {
        // 3. The model decides the gender.
        const char lecture = LectureDe(modele, g);
        switch (lecture) {
            case 'M': G = 1; break;
            case 'F': G = 2; break;
            case 'E':
                G = 2;
                O = 1;
                break;
            case 'S':
                G = 1;
                O = marque != 'x';
                break;
            case '1':
            case '2':
            case '3': G = lecture - '0'; break;
            default: return;
        }
        // Says whether the closing refusal under kDrapeauSansMarque still applies; branches that
        // have dealt with the mark themselves switch it off.
        bool testFinal = true;
        if (G == 1 || G == 3) {
            // For sorte 1 and 2 the mark decides the number, sorte 4 to 6 fix it at 1 to 3, and
            // sorte 3 gives 3.
            if (sorte == 1 || sorte == 2)
                N = marque ? 2 : 1;
            else if (sorte >= 4 && sorte <= 6)
                N = sorte - 3;
            else if (sorte == 3)
                N = 3;
            else
                N = marque ? 2 : 1;
            if (sorte != 2 && marque == 's') {
                // Guarded so that a short word is not read before the start of its stem.
                const char avant = finMot - 2 >= debutRadical ? finMot[-2] : '\0';
                // Outside sorte 2, an 's' needs a word of at least 5 characters and no 's' or 'x'
                // before it: "chats" passes and "amis", with 4, is refused.
                if (w < 5 || sansMarque || avant == 's' || avant == 'x') return;
                O = 1;
            }
            // Models 4 and 9 are left out because their 'S' reading already treats 'x' as the
            // regular mark. Elsewhere the word must have 5 characters or more and end in "aux",
            // "eux" or "oux".
            if (sorte != 1 && modele != 4 && modele != 9 && marque == 'x') {
                const bool finAux = finMot - 3 >= debutRadical &&
                                    (std::memcmp(finMot - 3, "aux", 3) == 0 || std::memcmp(finMot - 3, "eux", 3) == 0 ||
                                     std::memcmp(finMot - 3, "oux", 3) == 0);
                if (w <= 4 || !finAux || sansMarque) return;
                O = 1;
                testFinal = false;
            }
        } else {
            if (!marque) {
                if (sorte >= 4 && sorte <= 6)
                    N = sorte - 3;
                else if (sorte == 3)
                    N = modele < 21 ? 1 : 3;
                else
                    N = 1;
            } else if (marque == 'x') {
                // A feminine takes no 'x' except under model 22 with sorte 1.
                if (!(modele == 22 && sorte == 1)) return;
                N = 2;
            } else if (modele == 21 || modele == 23) {
                return;
            } else {
                N = 2;
                // A regular feminine plural keeps autre at 0 and skips the closing test; a reading
                // that already has autre, such as 'E', goes to the other branch and is refused
                // under the flag.
                if (O == 0 && (sorte == 2 || (modele < 21 && (sorte == 1 || sorte == 3)))) {
                    testFinal = false;
                } else {
                    O = 1;
                    if (sansMarque) return;
                }
            }
        }
        if (testFinal && O == 1 && sansMarque) return;
    }
    genre = static_cast<uint8_t>(G);
    nombre = static_cast<uint8_t>(N);
    autre = static_cast<uint8_t>(O);
    accepte = true;
    // The cursor passes the ending and its mark, except after a symbol, where the letters were not
    // recognised as an ending.
    if (!curseurReste) *curseur = finMot;
}
