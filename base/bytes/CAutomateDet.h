#pragma once
// Compiler of the dictionary search patterns into minimal deterministic
// automata, and the character tests of the lexicon's walk.
//
// A search text ("ch?t", "cha*", "#&#", or letters to use in any order in
// anagram mode) is first translated (TraduisMotif) into an expression of
// symbols: a letter, "N" and a digit, "K" and a byte code, "G" and an anagram
// pool position, or a class: B separator, C consonant, E space, F full stop,
// V vowel, X any word character. Compile parses the expression, builds the
// deterministic automaton of its terms and merges the equivalent states.
// AccepteCaractere tells whether a character may follow a transition; in
// anagram mode it takes the character's letter out of the pool.
//
// All 8-bit texts are Mac OS Roman. An object is used by one thread at a
// time: the anagram pool makes even the character tests stateful.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/bytes/AutomateDeterministe.h"
#include "base/bytes/NoeudExpression.h"

class Tas;

class CAutomateDet {
public:
    // Most states of an automaton (state numbers are 10-bit fields).
    static constexpr int kMaxEtats = 1024;
    // Most distinct labels of one state.
    static constexpr int kCapaciteTransitions = 50;
    // Size of the area that holds the symbol texts of one expression.
    static constexpr int kTailleZoneSymboles = 1000;
    // Longest translated expression, without its NUL.
    static constexpr int kTailleMaxTraduction = 1600;
    // Anagram pool: letters taken from the search text, and jokers added.
    static constexpr int kMaxLettresAnagramme = 25;
    static constexpr int kNbJokers = 2;
    static constexpr int kTailleMaxReserve = kMaxLettresAnagramme + kNbJokers;

    CAutomateDet();
    virtual ~CAutomateDet();
    CAutomateDet(const CAutomateDet&) = delete;
    CAutomateDet& operator=(const CAutomateDet&) = delete;

    // Fills the anagram pool with at most 25 characters of the text (length
    // -1: up to the NUL), capitals and other characters of a class above
    // kClasseMinVoyelle turned into their other-case form, then two '?'
    // jokers when `jokers` is set. Answers the text to translate: one 'G' per
    // pool entry and a NUL, written into `sortie` when it is given (it must
    // hold `capacite` bytes; null is answered when that is too small),
    // otherwise taken from `tas`, otherwise kept in this object until the
    // next preparation.
    const char* PrepareAnagramme(const char* texte, int32_t longueur, char* sortie, size_t capacite, Tas* tas,
                                 bool jokers);

    // Translates the search text into the expression language, each
    // character becoming one symbol followed by white space. With
    // `separateurs`, "{B*}" (an optional run of separators) goes before the
    // first symbol and after each symbol, except next to a '*'. In anagram
    // mode the i-th 'G' becomes "Gii" (i modulo 100), in braces when it may
    // be left unused: a '?' joker of the pool with `jokers`, or, with
    // `moinsDeLettres`, a position at or beyond the number of pool letters
    // minus 2 (at least 1). Writes at most min(1600, capacite - 1) bytes and
    // a NUL, stopping before a symbol that does not fit whole. Always true
    // (false only for a null text or an output of no byte).
    bool TraduisMotif(const char* texte, bool separateurs, char* sortie, size_t capacite, bool jokers,
                      bool moinsDeLettres, bool anagramme);

    // The automaton of an expression, or null when the expression is refused
    // or a limit is reached (symbol area full, a 51st label in one state,
    // more than 1024 states, no memory). The states stay valid until the next
    // compilation by this object or its destruction.
    std::unique_ptr<AutomateDeterministe> Compile(const char* expression);

    // Whether a character may follow a transition with this label (see the
    // label rules in the .cpp). "G" labels consult and reorder the anagram
    // pool.
    bool AccepteCaractere(const char* etiquette, char c, bool jokers, bool pliage, bool separateurs);

    // Whether the whole NUL-terminated string leads from the state to a final
    // state, trying the transitions in order. For the automaton of this
    // object's last compilation without anagram labels, the answer comes
    // from a byte-level deterministic automaton built on demand (the same
    // answer, without backtracking).
    inline bool AccepteChaine(const AutomateDeterministe& automate, int etat, const char* chaine, bool jokers,
                              bool pliage, bool separateurs);

    // The text holds '*', '?', '#' or '&', or is longer than 2 bytes and
    // enclosed in braces.
    static bool ContientJoker(const char* texte);

    // Whether the text is a usable search pattern: not empty, and either more
    // than 2 bytes other than '*', '?', '&' and '#', or no '*' and at most 3
    // '?'. A text of more than 2 bytes in braces is judged without them.
    static bool EstMotifDeRecherche(const char* texte);

    // The anagram pool as it stands (NUL-terminated).
    const char* DonneReserveAnagramme() const { return maReserve; }

private:
    struct Etat;
    struct CacheOctets;
    // A cell of the byte-level automaton: the row reached (see the .cpp).
    struct CaseOctets {
        const CaseOctets* suivante;
    };
    // What the inline part of AccepteChaine reads of the byte-level
    // automaton; `etats` is null while there is none.
    struct VueOctets {
        const EtatAutomate* etats = nullptr;
        int nbEtats = 0;
        bool pliage = false;
        bool separateurs = false;
        const CaseOctets* const* departs = nullptr;
        const uint8_t* classes = nullptr;
        const uint16_t* premieres = nullptr;
        const CaseOctets* accepte = nullptr;
        uintptr_t limite = 0;
    };

    // Scanner and parser.
    int LisJeton();
    int Analyse();
    int TermeSymbole(int nom);
    int InterneNom(const char* texte, size_t longueur);

    // Terms.
    int Terme(NoeudExpression::Type type, int32_t a = 0, int32_t b = 0);
    void Reecris(int t, NoeudExpression::Type type, int32_t a = 0, int32_t b = 0);
    void Designe(int t, int u) { maTableTermes[static_cast<size_t>(t)] = maTableTermes[static_cast<size_t>(u)]; }
    const NoeudExpression& DonneTerme(int t) const
    {
        return mesTermes[static_cast<size_t>(maTableTermes[static_cast<size_t>(t)])];
    }

    // States.
    bool ConstruisEtats(int expression);
    bool DeveloppeEtat(size_t numero);
    int TrouveOuAjouteEtat(std::vector<int32_t>&& termes);
    std::vector<int> FusionneEtats();
    std::unique_ptr<AutomateDeterministe> Ecris(const std::vector<int>& representant);
    void VideCompilation();

    bool AccepteChaineEnProfondeur(const AutomateDeterministe& automate, int etat, const char* chaine, bool jokers,
                                   bool pliage, bool separateurs);
    bool AccepteChaineLente(const AutomateDeterministe& automate, int etat, const char* chaine, bool jokers,
                            bool pliage, bool separateurs);
    // The rest of a string from a cell not computed yet (flags: 1 jokers,
    // 2 folding, 4 separators).
    bool FinitOctets(const CaseOctets* ligne, const unsigned char* p, const AutomateDeterministe& automate, int etat,
                     const char* chaine, int drapeaux);
    // 1 accepted, 0 refused, -1 too many sets of states (use the search).
    int ContinueOctets(const CaseOctets* ligne, const unsigned char* p);
    CacheOctets* PrepareCacheOctets(bool pliage, bool separateurs);
    const CaseOctets* TransitionOctets(const CaseOctets* ligne, size_t paire);
    int32_t TransitionSimple(int32_t ensemble, size_t classe);
    int32_t EnsembleOctets(std::vector<int32_t>&& etats);

    bool AccepteOctet(unsigned char s, unsigned char c, bool pliage, bool separateurs) const;
    bool AccepteAnagramme(int position, unsigned char c, bool jokers, bool pliage);

    // Memory of the compilation: symbol names and the written automaton.
    std::unique_ptr<Tas> monTasNoms;
    std::unique_ptr<Tas> monTasAutomate;

    // The last automaton written, whether it has anagram labels, and its
    // byte-level automaton for the flags last used.
    const EtatAutomate* monDernierAutomate = nullptr;
    int monNbEtatsDernier = 0;
    bool monDernierAAnagrammes = false;
    std::unique_ptr<CacheOctets> monCache;
    VueOctets maVue;
    struct PasRecherche {
        int etat;
        int prochaine;
        std::string entree;  // the state, the position and the pool on entry
    };
    std::vector<PasRecherche> maPileRecherche;
    // The searches that failed during the current one (a state, a position
    // and the pool on entry), each with the pool it left (nothing when the
    // pool is read by its letters, see below).
    std::unordered_map<std::string, std::string> mesEchecsRecherche;
    // Whether the anagram labels of an automaton read the pool by its
    // letters only (see AnalyseReserve), and then the first pool position
    // each state may read (kAucunePosition: none); for the automaton
    // `monAnalyseEtats` with `monAnalyseNbEtats` states.
    static constexpr int kAucunePosition = 1000;
    bool AnalyseReserve(const AutomateDeterministe& automate);
    const EtatAutomate* monAnalyseEtats = nullptr;
    int monAnalyseNbEtats = 0;
    bool monAnalyseParLettres = false;
    std::vector<int> mesDebutsReserve;

    // Scanner state.
    const char* monTexte = nullptr;
    size_t maPosition = 0;
    int monNomLu = -1;          // name number of the last symbol token
    size_t maZoneUtilisee = 0;  // bytes of the symbol area in use
    bool monErreurLecture = false;

    // Distinct symbol names and their definitions (term numbers, -1: none).
    std::vector<const char*> mesNoms;
    std::unordered_map<std::string, int> mesNumerosNoms;
    std::vector<int> mesDefinitions;

    // Terms: the term objects, the table from term number to term object,
    // the marks of the work list, and the index of the shared terms.
    std::vector<NoeudExpression> mesTermes;
    std::vector<int32_t> maTableTermes;
    std::vector<uint8_t> mesMarques;
    std::unordered_map<uint64_t, int32_t> monIndexTermes;

    // States under construction.
    std::vector<Etat> mesEtats;
    std::unordered_map<uint64_t, std::vector<int>> monIndexEtats;

    // Anagram pool.
    char maReserve[kTailleMaxReserve + 1] = {};
    int maTailleReserve = 0;
    char monTexteAnagramme[kTailleMaxReserve + 1] = {};
};

// The common case inline: the byte-level automaton of this automaton is
// ready and every cell on the way is known; two bytes per step.
inline bool CAutomateDet::AccepteChaine(const AutomateDeterministe& automate, int etat, const char* chaine, bool jokers,
                                        bool pliage, bool separateurs)
{
    const VueOctets& v = maVue;
    if (v.etats && v.etats == automate.mesEtats && chaine && etat >= 0 && etat < v.nbEtats &&
        automate.monNbEtats == v.nbEtats && v.pliage == pliage && v.separateurs == separateurs) {
        const CaseOctets* ligne = v.departs[etat];
        if (ligne) {
            const auto* p = reinterpret_cast<const unsigned char*>(chaine);
            for (;;) {
                const unsigned char c0 = p[0];
                if (!c0) return ligne[v.premieres[0]].suivante == v.accepte;
                // p[1] exists: p[0] is not the end.
                const CaseOctets* suivante = ligne[v.premieres[c0] + v.classes[p[1]]].suivante;
                if (reinterpret_cast<uintptr_t>(suivante) < v.limite) {
                    if (suivante == v.accepte) return true;
                    if (suivante) return false;  // no word goes on from here
                    return FinitOctets(ligne, p, automate, etat, chaine,
                                       (jokers ? 1 : 0) | (pliage ? 2 : 0) | (separateurs ? 4 : 0));
                }
                ligne = suivante;
                p += 2;
            }
        }
    }
    return AccepteChaineLente(automate, etat, chaine, jokers, pliage, separateurs);
}
