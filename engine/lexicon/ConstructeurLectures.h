#pragma once
// The reading builders of the word lookup: when a walk of the lexicon reaches
// the payload of a word or stem, they decide whether the text holds a form of
// that lexeme there and, if so, make the reading (a lexeme record handed to
// the analyser, which wraps it). Inflected forms whose stem only is stored
// are recognised here: nominal endings, verb endings, and the endings that a
// pattern search allows (with two caches of the endings each automaton state
// accepts).
//
// Every refusal is silent. Every read of the payload is bounded by the trie's
// data; an unreadable payload gives no reading.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/lexicon/DemandeLecture.h"

class CAutomateDet;
class Dico;
class Lexie;
class Mot;
class NiveauDeTRIE;
class Niveau12DeTRIE;
class ServicesAnalex;
class ServicesAnalexLexie;
class TablesParadigmes;
struct AutomateDeterministe;
struct EtatRechercheMots;

// Raised by the builders of a pattern search once the analyser has counted
// more than kMaxCorrespondances matches; the search catches it.
struct ArretMotif {};

// The order of use of four slots in a byte: the slot (0 to 3) used last in
// bits 0-1, and so on to the one used longest ago in bits 6-7; at first
// slots 0, 1, 2, 3.
inline constexpr uint8_t kOrdreUsageQuatreInitial = 0xE4;
// The order after the slot at rank `rang` (0 to 3) is used: it comes
// first, those ranked before it move one rank down.
constexpr uint8_t OrdreUsageQuatre(uint8_t ordre, std::size_t rang)
{
    const unsigned voie = (ordre >> (2 * rang)) & 3u;
    const unsigned avant = ordre & ((1u << (2 * rang)) - 1);
    const unsigned apres = ordre & ~((1u << (2 * (rang + 1))) - 1) & 0xFFu;
    return static_cast<uint8_t>(apres | (avant << 2) | voie);
}
// The slot at rank `rang` of the order.
constexpr std::size_t VoieUsageQuatre(uint8_t ordre, std::size_t rang)
{
    return (ordre >> (2 * rang)) & 3u;
}

class ConstructeurLectures {
public:
    static constexpr int kNbEntreesCache = 10;
    static constexpr int kMaxTerminaisonsCache = 119;
    static constexpr int kMaxLecturesMotif = 500;
    static constexpr int kMaxCorrespondances = 5000;
    static constexpr int kMaxQueue = 100;

    // The match a walk hands to a builder. The output holds the trie path
    // (longueurChemin bytes) followed by the copied rest of the form
    // (longueurSortie bytes in all, NUL-ended); the copy is the text from
    // finTrie on, byte for byte.
    struct Correspondance {
        const char* debut = nullptr;       // the form's start in the text
        const char* finTrie = nullptr;     // where the trie path ended in the text
        const char* finRequise = nullptr;  // the match must not end before it
        const char* finTexte = nullptr;    // the form's end
        char* sortie = nullptr;
        int longueurChemin = 0;
        int longueurSortie = 0;
        bool guide = false;        // a guided walk (errors instead of corrections)
        bool espaceSaute = false;  // the walk skipped a space
        int etatAutomate = -1;     // pattern searches: the automaton state reached
        int longueurForme = -1;    // a corrected ending: the output's length up to the match's end
    };

    explicit ConstructeurLectures(Dico& dico) : monDico(dico) {}

    // Kind 0: the lexeme's own entry; `position` is that of its category,
    // `adresse` that of the entry.
    void ConstruisLectureEntree(const NiveauDeTRIE& niveau, int position, int32_t adresse, const Correspondance& c,
                                int compte);
    // Kind 1: a form referring to its lexeme's entry; `position` is that of
    // the 25-bit reference.
    void ConstruisLectureRenvoi(const NiveauDeTRIE& niveau, int position, const Correspondance& c, int compte);
    // The same under a pattern search (the output holds the path only).
    void ConstruisLecturesMotif(const NiveauDeTRIE& niveau, int position, int32_t adresse, const Correspondance& c);
    void ConstruisLecturesMotifRenvoi(const NiveauDeTRIE& niveau, int position, const Correspondance& c);

    // A personal word: the record at a byte offset of the personal level
    // (code 0 its main key, 1 a secondary form). The reading when the match
    // passes; null otherwise. A verb's readings go to the analyser's
    // results, except in a listing (`liste`), where the verb is one reading
    // of its infinitive, returned.
    Mot* ConstruisLecturesUsager(Niveau12DeTRIE& niveau, int32_t enregistrement, int code, const Correspondance& c,
                                 int compte, bool liste = false);
    // Every word under a personal node, as readings appended to the list,
    // each spelt with `prefixe` (the path to the node, when given) in front;
    // the number appended.
    int ListeLecturesUsager(Niveau12DeTRIE& niveau, int noeud, std::vector<Mot*>& liste, const char* prefixe = nullptr);

    // The automaton of the pattern search under way (null: none).
    void MetsAutomate(CAutomateDet* automate, const AutomateDeterministe* etats)
    {
        monAutomate = automate;
        mesEtats = etats;
    }
    // The paradigm tables of the conjugation check (null: the published
    // ones).
    void MetsTablesParadigmes(const TablesParadigmes* tables) { mesParadigmes = tables; }
    // Empties both ending caches.
    void VideCaches();
    // Cache 0 (nominal endings) or 1 (verbal endings): its entries in order
    // (the automaton state of each, and its ending numbers closed by -1).
    struct EntreeCache {
        int etat = -1;
        int16_t terminaisons[kMaxTerminaisonsCache + 1] = {-1};
    };
    const std::vector<EntreeCache>& DonneCache(int sorte) const { return mesCaches[sorte == 0 ? 0 : 1]; }
    // The endings proposed among n costs (n at most 128): bit i of the
    // mask set when cost i is 1 to kCoutTerminaisonMax.
    struct Proches {
        uint64_t bits[2] = {0, 0};
        bool Contient(int i) const { return (bits[i >> 6] >> (i & 63) & 1u) != 0; }
    };
    static Proches ChoisisProches(const int8_t* couts, int n);
    // The costs of the endings for a typed ending (the verb endings, or the
    // noun endings by index and plural mark, none, s, x), kept for the
    // typed endings asked lately: cost i as ListeTerminaisons::Couts gives
    // it, and the endings proposed. The slot is the cache's own: a later
    // ask may reuse it.
    static constexpr int kMaxCouts = 118;
    struct CaseCouts {
        bool pleine = false;
        char avant = 0;
        uint8_t longueur = 0;
        char tape[16] = {};
        std::array<int8_t, kMaxCouts> couts = {};
        // The endings proposed, which the builders go through in their
        // order.
        Proches proches;
        int Cout(int i) const { return couts[static_cast<std::size_t>(i)]; }
    };
    const CaseCouts& DonneCoutsTerminaisons(bool verbes, const char* tape, int n, char avant)
    {
        return DonneCouts(verbes ? mesCoutsVerbaux : mesCoutsNominaux, tape, n, avant, verbes);
    }
    // The head of a lexeme's own entry as the builder reads it: the
    // category at `position` (categorie < 0: unreadable), the position
    // after it and, for an inflected category, its inflection data
    // (LisDonneesFlechies; flechieLue false when cut short).
    // (28 bytes: the value after the category is read in 2 bits, the 8-bit
    // value in 8.)
    struct TeteEntree {
        int categorie = -1;
        int32_t apresCategorie = 0;
        uint32_t mot = 0;
        uint32_t mot2 = 0;
        int32_t positionDonnees = 0;
        int16_t valeur8 = -1;
        uint8_t valeur = 0;
        bool drapeau = false;
        bool flechieLue = false;
        bool aMot2 = false;
    };
    // The head at a position of a level, kept for the positions read lately.
    const TeteEntree& DonneTeteEntree(const NiveauDeTRIE& niveau, int position);
    // A verb's inflection descriptor at a position and its model (the 10
    // bits after it, or the one its index names); lu false when unreadable.
    struct ModeleLu {
        bool lu = false;
        int drapeaux = 0;
        int index = 0;
        int ensemble = 0;
        int modele = 0;
    };
    // The descriptor at a position of a level, kept for the positions read
    // lately.
    const ModeleLu& DonneModeleVerbe(const NiveauDeTRIE& niveau, int position);
    static ModeleLu LisModeleVerbe(const NiveauDeTRIE& niveau, int position);
    // CoutTerminaison(tape, n, "e", 1, avant): the cost of reading a typed
    // verb ending as «e», which the verb builder asks for every entry of a
    // verb whose model does not make the ending (the same few typed endings
    // for all); kept for the typed endings asked lately, in the slot of
    // their hash.
    int CoutEnE(const char* tape, int n, char avant);

private:
    // What a builder gathers before the common steps.
    struct Candidat {
        int32_t adresse = 0;          // entry position (personal words: the record)
        int32_t positionDonnees = 0;  // where the lexeme record reads its data
        int32_t noLexie = 0;          // the request's lexeme number
        uint16_t categorie = 0;
        int valeurCategorie = 0;
        bool drapeauCategorie = false;
        bool renvoi = false;  // a referring form
        uint32_t mot = 0;     // inflection word (the record's morphological code)
        uint32_t mot2 = 0;
        bool aMot2 = false;
        int valeur8 = -1;  // the 8-bit value, -1 when absent
        int valeur3 = -1;
        uint8_t fautive = 0;  // the ending analysis's mark  // the 3-bit value of a referring form, -1 when absent
        uint8_t marques[2] = {0, 0};
        bool marquesLues = false;
        const char* graphie = nullptr;  // a referring form's rebuilt spelling
        Niveau12DeTRIE* usager = nullptr;
        Lexie* lexieVerbe = nullptr;  // a personal verb's record
        int compte = 0;
    };

    ServicesAnalex* Analex() const;
    // The analyser as the lexeme records see it (the cast made once per
    // analyser).
    ServicesAnalexLexie* AnalexLexie(ServicesAnalex* analex);
    EtatRechercheMots* Etat() const;
    bool EstLettreOuChiffre(char c) const;
    // Common step 1 for a match that ends at fin in the text.
    bool EstCoupe(const Correspondance& c, const char* fin) const;
    // Common steps 2 to 8: the reading when registered, else null.
    // traitRefus: a trait of the lexeme that drops the candidate.
    Mot* Enregistre(Candidat& k, const Correspondance& c, const char* fin, uint8_t classeFlexion, bool morpho,
                    Mot** existante = nullptr, Lexie** lexie = nullptr, int traitRefus = 0);
    void Invariable(Candidat& k, const Correspondance& c);
    void Flechie(Candidat& k, const Correspondance& c, int terminaison);
    // The verb builder: kind 0 (descriptor at positionVerbe) or 1 (flags at
    // positionRenvoi, the referenced descriptor at positionVerbe);
    // classeMotif >= 5 on the pattern path.
    void Verbale(const NiveauDeTRIE& niveau, Candidat& k, const Correspondance& c, int sorte, int positionVerbe,
                 int positionRenvoi, int classeMotif);
    // The verb reading of one ending class, ending at fin in the text, with
    // the ending lookup's tolerance and the cost of a corrected ending;
    // false when the verb's model does not make that ending.
    bool VerbaleClasse(const NiveauDeTRIE& niveau, Candidat& k, const Correspondance& c, int sorte, int positionVerbe,
                       int positionRenvoi, bool motif, int classe, int tolerance, int coutTerminaison, const char* fin);
    // The spelling lookup's readings of a noun or adjective stem whose typed
    // ending the model does not make: the model's endings within one
    // letter's cost of it.
    void CorrigeTerminaisonNominale(Candidat& k, const Correspondance& c);
    void EssaieTerminaisonsNominales(Candidat& k, const Correspondance& c);
    void EssaieTerminaisonsVerbales(const NiveauDeTRIE& niveau, Candidat& k, const Correspondance& c, int sorte,
                                    int positionVerbe, int positionRenvoi);
    const EntreeCache& EntreeDuCache(int sorte, int etat);
    // Reads a referenced entry: its category and data position.
    bool LisDonneesFlechies(const NiveauDeTRIE& niveau, int p, Candidat& k) const;
    void DemandeVerificationFin(const Candidat& k, const Correspondance& c, const char* fin, uint8_t classe) const;
    bool LisEntreeReferencee(const NiveauDeTRIE& niveau, int32_t reference, Candidat& k) const;
    void CompteCorrespondance();

    Dico& monDico;
    ServicesAnalex* monAnalexVu = nullptr;
    ServicesAnalexLexie* monAnalexLexie = nullptr;
    CAutomateDet* monAutomate = nullptr;
    const AutomateDeterministe* mesEtats = nullptr;
    const TablesParadigmes* mesParadigmes = nullptr;
    std::vector<EntreeCache> mesCaches[2];
    char monTampon[2 * 256] = {};  // the candidate text of a reading
    char mesGraphies[256] = {};    // a referring form's rebuilt spelling
    // The costs of the endings for the typed endings asked lately (the
    // stems of one word end at a few places), by the stem's last byte and
    // the typed ending: the verb endings, and the noun endings by index and
    // plural mark (none, s, x). A table of slots, each typed ending in one
    // of the four slots of its hash (a newer one takes the place of the one
    // asked longest ago), made at the first ask. The slots stay where they
    // are: each four's order of use (the one asked last first) is kept
    // beside them, two bits a slot, so that finding a slot asked before the
    // last moves no slot (a quarter of a kilobyte each) in the memory the
    // workers share.
    // 2,048 slots of 160 bytes in each table, about 0.6 MB an analyser for
    // both: every worker of the check program has its analyser, and twice as
    // many slots raised the program's peak by about 15 MB to spare about 2 %
    // of its instructions. (With the list of the endings proposed, a byte
    // each, instead of their mask, a slot took 256 bytes; with the costs
    // packed two a byte, 96, but their packing and unpacking cost 3 % of the
    // small table's instructions.)
    static constexpr std::size_t kCasesCouts = 2048;
    static constexpr std::size_t kVoiesCouts = 4;
    struct CoutsTerminaisons {
        std::vector<CaseCouts> cases;
        // By four slots: their order of use (OrdreUsageQuatre).
        std::vector<uint8_t> ordres;
    };
    using Couts = std::array<int8_t, kMaxCouts>;
    const CaseCouts& DonneCouts(CoutsTerminaisons& cache, const char* tape, int n, char avant, bool verbes);
    CoutsTerminaisons mesCoutsVerbaux;
    CoutsTerminaisons mesCoutsNominaux;
    // The verb ending read, with tolerance, from the typed endings asked
    // lately (the same few come back for every stem of a word): the class,
    // the tolerance spent and the bytes read, by typed ending, in the slot
    // of its hash.
    struct CaseTerminaisonVerbale {
        bool pleine = false;
        uint8_t longueur = 0;
        char tape[24] = {};
        int16_t classe = 0;
        int tolerance = 0;
        int lus = 0;
    };
    // The features a conjugation model gives an ending class under a
    // filter set (DonneTraitsModele), for the models, classes and sets
    // asked lately, in the slot of their hash; kept under the tables'
    // version.
    struct CaseTraitsModele {
        uint64_t version = 0;
        int modele = 0;
        int classe = 0;
        int ensemble = 0;
        bool trouve = false;
        uint8_t traits[6] = {};
    };
    static constexpr std::size_t kCasesTraitsModele = 2048;
    bool TraitsModele(const TablesParadigmes& tables, int modele, int classe, int ensemble, uint8_t& modes,
                      uint8_t& temps, uint8_t& personnes, uint8_t& genre, uint8_t& nombre, uint8_t& nombreParticipe);
    std::vector<CaseTraitsModele> mesTraitsModele;
    struct CaseCoutEnE {
        bool pleine = false;
        char avant = 0;
        uint8_t longueur = 0;
        int8_t cout = 0;
        char tape[16] = {};
    };
    static constexpr std::size_t kCasesCoutsEnE = 256;
    // What was read lately at positions of a level, in the slot of the
    // position's hash (N slots, a power of two), for the level and its
    // generation it was read in: what is read at a position is a function
    // of the level's bits, decoders and tables, which change only with its
    // generation, so any other level or generation empties it.
    template <class T, std::size_t N>
    class LusParPosition {
    public:
        // Niveau is NiveauDeTRIE, complete where the members are asked.
        template <class Niveau, class Lis>
        const T& Donne(const Niveau& niveau, int position, Lis lis)
        {
            if (&niveau != monNiveau || niveau.DonneGeneration() != maGeneration) {
                mesCases.assign(N, Case{});
                monNiveau = &niveau;
                maGeneration = niveau.DonneGeneration();
            }
            static_assert((N & (N - 1)) == 0 && N > 1 && N <= (1u << 16), "a power of two");
            constexpr int kDecalage = 32 - std::bit_width(N - 1);
            Case& place = mesCases[(static_cast<uint32_t>(position) * 0x9E3779B1u) >> kDecalage & (N - 1)];
            if (place.position != position || position < 0) {
                place.position = position;
                place.lu = lis();
            }
            return place.lu;
        }

    private:
        struct Case {
            int32_t position = -1;
            T lu;
        };
        std::vector<Case> mesCases;
        const NiveauDeTRIE* monNiveau = nullptr;
        uint64_t maGeneration = 0;
    };
    // The heads and the verbs' descriptors read lately.
    LusParPosition<TeteEntree, 4096> mesTetes;
    LusParPosition<ModeleLu, 1024> mesModeles;
    TeteEntree LisTeteEntree(const NiveauDeTRIE& niveau, int position) const;
    std::vector<CaseCoutEnE> mesCoutsEnE;
    static constexpr std::size_t kCasesTerminaisonsVerbales = 1024;
    int16_t ChercheTerminaisonVerbale(const char** curseur, const char* fin, int& tolerance);
    std::vector<CaseTerminaisonVerbale> mesTerminaisonsVerbales;
};
