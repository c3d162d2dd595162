#pragma once
// The etymology data of the dictionaries, "Zaduzodu.02.psi" of the data
// folder: for a word number of the main lexicon, its etymologies, its
// etymological remark, its languages and origins, and the names of the
// languages. One instance a process (DonneInstance), made on first use; a
// missing file gives an instance that finds nothing.
//
// The file is mapped read-only and never read whole: each query decodes the
// entry it needs through a cursor of its own, limited to the entry's
// section. The header (17 section sizes, the word groups, the excluded
// words) is read at construction; the two hash-table sections on their
// first query.
//
// Safety on any bytes: every count, width, offset and size is checked
// against the bytes of its section before anything is read or allocated. A
// header that does not hold refuses the whole file; a section whose header
// does not hold (a width outside 1 to 4, a count that its bytes cannot hold,
// a hash table without slots or with more elements than slots) is refused
// alone, and its queries find nothing. Each refusal writes one log line. A
// compact integer whose first byte is 0 has no valid form: the entry that
// holds it is taken as absent.
//
// Threads: one mutex guards each query (the lexicon pool, the shared
// tables, the one-time resolution of the groups), so the corrector's
// workers and the dictionaries' window ask at once.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "base/text/ListeT.h"
#include "base/text/TableHache.h"
#include "base/text/UniChaine.h"
#include "base/text/UniChemin.h"
#include "dictionaries/EnregistrementsDiacro.h"
#include "dictionaries/InfoLangueIndex.h"

class Analex;
class CodeHuffmanUniChaineDiacro;
class CurseurOctets;
class Tas;

namespace bdx {
class ProjectionFichier;
}

class DicoDiacro {
public:
    static constexpr const char* kNomFichier = "Zaduzodu.02.psi";
    static constexpr int kNbSections = 17;

    // An indexed section (and the index part of a split one): N entries of
    // W-byte offsets after its header.
    struct SectionIndexee {
        std::uint32_t debut = 0;
        std::uint32_t taille = 0;
        std::uint8_t largeur = 0;
        std::uint32_t nombre = 0;
        std::uint32_t debutIndex = 0;
        bool valide = false;
    };
    // A keyed section: N (key, offset) pairs in ascending key order.
    struct SectionCles {
        std::uint32_t debut = 0;
        std::uint32_t taille = 0;
        std::uint8_t largeurCle = 0;
        std::uint8_t largeurValeur = 0;
        std::uint32_t nombre = 0;
        std::uint32_t debutIndex = 0;
        bool valide = false;
    };
    // A split section: its index part and its data part.
    struct SectionScindee {
        SectionIndexee index;
        std::uint32_t debutDonnees = 0;
        std::uint32_t tailleDonnees = 0;
    };

    // Section numbers (1 to 17) of the file.
    enum eSection : int {
        kFormes = 1,
        kComplements = 2,
        kNomsSens = 3,
        kLangues = 4,
        kNomsLangues = 5,
        kFlexions2 = 6,
        kFlexions1 = 7,
        kRemarques = 8,
        kRenvois = 9,
        kLanguesMots = 10,
        kGuidesLangues = 11,
        kSources = 13,
        kMotsEtymologies = 14,
    };

    // The process-wide instance, made on the first call (Cree) under a lock.
    static DicoDiacro& DonneInstance();
    // A new reader of the file of the data folder.
    static std::unique_ptr<DicoDiacro> Cree();
    // Destroys the instance, if any, and the shared etymology code tree, if
    // any (at shutdown, when no query is left).
    static void Libere();

    // Maps the file and reads its header; a missing or refused file gives a
    // reader that finds nothing.
    explicit DicoDiacro(const UniChemin& chemin);
    ~DicoDiacro();
    DicoDiacro(const DicoDiacro&) = delete;
    DicoDiacro& operator=(const DicoDiacro&) = delete;

    // Whether the file was there and its header was read.
    bool EstOuvert() const { return monEnteteEstLu; }

    // The names of the origin codes (UTF-8): 1 "Fonds primitif", 2
    // "Emprunts", 4 "Créations"; and their participles "hérité", "emprunté",
    // "créé"; empty for any other code.
    static const char* DonneNomOrigine(std::uint8_t origine);
    static const char* DonneParticipeOrigine(std::uint8_t origine);

    // The name of a language index (section 5); empty when absent.
    UniChaine DonneNomLangue(std::uint8_t langue);
    // Appends the languages and origins of a word; false when the word is
    // excluded or has none.
    bool DonneLanguesMot(std::int32_t mot, bdx::ListeT<diacro::InfoLangueIndex>& langues);
    // The language-guide entry of a language (0xFFFF when the guides have
    // none, or none is installed).
    std::uint16_t DonneIndexGuideLangue(std::uint8_t langue);
    // A word number drawn among the words that have a remark and are not
    // marked; 0 after 20 marked draws or without remarks.
    std::int32_t DonneMotAuHasard();
    // The count byte of the word's references; 0 when excluded or absent.
    std::uint8_t DonneNbEtymologies(std::int32_t mot);
    // The word's etymological remark: false when excluded or absent.
    bool DonneRemarque(std::int32_t mot, diacro::RemarqueEtymologique& remarque);
    // The word's etymologies, merged, pruned and ordered by their order key;
    // true when there is one. `analex` gives the texts of the lexicon's
    // words (null: those texts stay empty).
    bool DonneEtymologies(Analex* analex, std::int32_t mot, bdx::ListeT<diacro::Etymologie>& etymologies);
    bool EstExclu(std::int32_t mot) const;

    // The word groups of the header, as read (resolved after the first
    // etymology query).
    const bdx::ListeT<diacro::GroupeMots>& DonneGroupes() const { return mesGroupes; }

    // ---- Primitive reads (each under the caller's query)

    // The text of entry n of an indexed section (1 to 7), without its brace
    // groups and its trailing "[x]" tag; empty when absent.
    UniChaine DonneChaine(int section, std::uint32_t n);
    // Positions the cursor at the data of the key's entry; false when the
    // key is absent or the section refused.
    bool ChercheCle(std::int32_t cle, const SectionCles& section, CurseurOctets& curseur) const;
    // Draws an entry, positions the cursor at its data and answers its key
    // (0, the cursor failed, when the section is empty).
    std::int32_t DonneCleAuHasard(const SectionCles& section, CurseurOctets& curseur) const;
    // Positions the cursor at entry n of a split section's data part; false
    // when absent.
    bool PositionneDansSection(const SectionScindee& section, std::uint32_t n, CurseurOctets& curseur) const;

    const SectionCles& DonneSectionCles(int section) const { return section == kRemarques ? maRemarques : mesRenvois; }

    // The texts of a word (ResoudMot), of a language (ResoudLangue), of a
    // source (ResoudParrain); the group resolution (once).
    void ResoudMot(Analex* analex, diacro::MotSimple& mot);
    void ResoudLangue(diacro::Langue& langue);
    void ResoudParrain(Analex* analex, diacro::Parrain& parrain);
    void ResoudGroupes(Analex* analex);

    // The rectified spelling wanted instead of the settings' choice (1
    // rectified, 0 traditional; -1 gives the settings back), for the tests.
    void ImposeRectifieePreferee(int rectifiee) { maRectifieeImposee = rectifiee; }

private:
    CurseurOctets CurseurJusquA(std::uint64_t fin) const;
    CurseurOctets CurseurSection(int section) const;
    bool LisEntete();
    bool LisEnteteIndexee(SectionIndexee& s, std::uint32_t limite);
    bool LisEnteteCles(SectionCles& s);
    bool LisMot(CurseurOctets& c, diacro::MotSimple& mot) const;
    bool LisParrains(std::uint32_t index, bdx::ListeT<diacro::Parrain>& parrains);
    bool LisParrain(CurseurOctets& c, diacro::Parrain& parrain) const;
    bool LisEtymologieMot(std::uint32_t index, diacro::EtymologieMot& mot);
    bool ChargeTableLangues();
    bool ChargeTableGuides();
    void Refuse(const char* quoi);
    bool RectifieePreferee() const;
    UniChaine TexteIndexe(int section, std::uint32_t n, bool nettoie);
    bool PositionneIndexee(int section, std::uint32_t n, CurseurOctets& c) const;
    bool LisRenvois(std::int32_t mot, bdx::ListeT<diacro::RenvoiEtymologie>& renvois);

    void AppliqueGroupes(bdx::ListeT<diacro::MotSimple>& mots) const;
    void AppliqueGroupes(diacro::Parrain& parrain) const;
    bool ConstruisEtymologie(const diacro::RenvoiEtymologie& renvoi, diacro::Etymologie& e);
    void ResoudEtymologie(Analex* analex, diacro::Etymologie& e);

    UniChemin monChemin;
    std::string monCheminUtf8;
    std::shared_ptr<bdx::ProjectionFichier> maProjection;
    std::unique_ptr<CodeHuffmanUniChaineDiacro> monCode;
    std::unique_ptr<Tas> monTas;
    std::recursive_mutex monVerrou;

    SectionIndexee mesIndexees[8];  // sections 1 to 7
    SectionCles maRemarques;        // section 8
    SectionCles mesRenvois;         // section 9
    std::uint32_t mesDebuts[kNbSections + 2] = {};
    std::uint32_t mesTailles[kNbSections + 1] = {};
    SectionScindee mesScindees[3];  // 12/15, 13/16, 14/17

    bool maTableLanguesEstChargee = false;
    bool maTableLanguesEstRefusee = false;
    bool maTableGuidesEstChargee = false;
    bool maTableGuidesEstRefusee = false;
    bdx::TableHache<std::int32_t, bdx::ListeT<diacro::InfoLangueIndex>> maTableLangues{113, 0.8f};
    bdx::TableHache<std::uint8_t, std::uint32_t> maTableGuides{113, 0.8f};

    bdx::ListeT<diacro::GroupeMots> mesGroupes;
    bool mesGroupesSontResolus = false;
    bdx::ListeT<std::int32_t> mesExclus;

    bool monEnteteEstLu = false;
    int maRectifieeImposee = -1;
};
