#pragma once
// The object through which the dictionary side and the controllers reach
// the language engine: it owns a lexical analyser, made on first use, and
// scratch pools for its lookups. It turns the engine's readings (Mot) into
// plain MotResultat records: the readings of a form, the record of a lexeme,
// the lookup of a typed word.
//
// Records handed out belong to the caller (plain delete). Their leMot lives
// only while this instance and the pool that holds it do: every operation
// that receives a record validates it first (ValideMotResultat), which
// keeps only a reading this instance handed out since it last emptied its
// pool and refills any other record from its text and numbers, so that a
// stale pointer is never followed.
//
// What the compiled lexicon does not record is answered as absent: no
// spelling label, no reading marker, no format bits, no multi-word entry
// (the locution analysis gives no reading). A reading of a locution start
// (Mot::EstSousLocution, as «instar» before «de») is no word of its own: the
// text itself is listed before it, a typed word's lookup does not stop at
// it, and the proposals leave it out unless asked.
//
// The conjugation queries build a verb's tables from the engine's
// inflection of its reading (InterfaceAnalexConjugaison.cpp); the compiled
// lexicon gives no conjugation note, so the notes are empty with number 0.

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/text/ListeT.h"
#include "base/threads/DMutex.h"
#include "dictionaries/AjouteFormeResultat.h"
#include "dictionaries/EnvoieMessageReceveurDonnePropositions.h"
#include "dictionaries/InterfaceAnalexAbs.h"
#include "dictionaries/ReceveurDonnePropositions.h"
#include "dictionaries/ReceveurRechercheDico.h"
#include "dictionaries/RequetesConjugaison.h"

class Analex;
class DicoDiacro;
class DicoHistorique;
class IndexAnalogies;
class Liste;
class Mot;
class Mot_Verbe;
class Tas;
namespace diacro {
struct Etymologie;
}  // namespace diacro
namespace panorel {
class DonneesPanorelFormatElvorin;
}  // namespace panorel
namespace bdx {
class TamponMemoire;
class RechercheDicoAnagrammes;
class RechercheDicoPerso;
class RechercheDicoZaduzodu;
class TableHasard;
}  // namespace bdx
class XMLGenerateurDefinitions;
class XMLGenerateurHistorique;
class XMLGenerateurMultiMots;
class XMLGenerateurSynonymes;

// A frequency range of the random draws, each bound -1 when open.
struct PlageFrequenceHasard {
    int min = -1;
    int max = -1;
    bool Contient(int frequence) const { return (min < 0 || frequence >= min) && (max < 0 || frequence <= max); }
};
// One entry of the weighted random draw: its probability and frequency range.
struct PoidsTirageHasard {
    float probabilite = 0;
    PlageFrequenceHasard plage;
};

class InterfaceAnalex : public InterfaceAnalexAbs, public bdx::ReceveurRechercheDico, public RequetesConjugaison {
public:
    using MotResultat = InterfaceAnalexAbs::MotResultat;
    using ListeMotsResultat = InterfaceAnalexAbs::ListeMotsResultat;

    // Cheap: the scratch pool only; the analyser waits for first use.
    InterfaceAnalex();
    ~InterfaceAnalex() override;
    InterfaceAnalex(const InterfaceAnalex&) = delete;
    InterfaceAnalex& operator=(const InterfaceAnalex&) = delete;

    // The analyser, made and initialised on the first call. Null when its
    // initialisation fails (no lexicon, or a damaged one): the failed
    // analyser is dropped and the next call tries again.
    Analex* DonneAnalex();

    // A new result record (the caller deletes it) for a lexeme number, the
    // text the reading has (Mac Roman, cut to the record's field) and its
    // category; for a lexicon word (0 to 999999) its canonical form is the
    // lexicon's text of the entry when the analyser can be made. Not tied to
    // an engine reading (leMot null).
    MotResultat* CreeMotResultatTexte(std::int32_t noMot, const char* texte, int longueur, int categorie);

    // --- Query operations ---

    // The reading of `texte` closest to the reference's: its exact
    // category, else the first compatible one; a new record without leMot,
    // or null when no reading qualifies.
    MotResultat* AnalyseMot(const UniChaine& texte, MotResultat& reference) override;
    // A record of a lexeme number and a text (cut to 100 bytes) filled from
    // the lexicon: noCateg the found reading's category. `tas` null: the
    // general pool.
    MotResultat* CreeMotResultatTexte(std::int32_t noMot, const UniChaine& texte, Tas* tas) override;
    // The same under the article works' name.
    MotResultat* CreeMotResultatNumeroTexte(std::int32_t noMot, const UniChaine& texte, Tas* tas)
    {
        return CreeMotResultatTexte(noMot, texte, tas);
    }
    // The readings of a form as records (the caller owns them): first the
    // text itself (masqueFormat 0x4, labels "?") when the lexicon has no
    // plain reading of it. `sautes` receives the number of records before
    // the first reading (0 or 1), `premierConjugable` the index of the first
    // verb reading (0 without); both -1 when the form has one plain reading.
    ListeMotsResultat DonneListeFormes(const UniChaine& texte, int* sautes, int* premierConjugable, bool complete,
                                       bool avecLocutions) override;
    // The in-article links and the articles are the installed article
    // services' (ServicesArticlesDico): without them, no link is decoded
    // (false, `numero` and `mot` untouched) and the three generators give
    // an empty text, the counts and the variant flag untouched.
    bool DecodeLienHomographe(const UniChaine& lien, int* numero, UniChaine& mot) override;
    bool DecodeLienSynonyme(const UniChaine& lien, int* numero, UniChaine& mot) override;
    // Validates the record; a record with no lexeme takes the first reading
    // of its form.
    void CompleteMotResultat(MotResultat& resultat) override;
    // The record of the three articles: the one given, validated
    // (CompleteMotResultat); else the lookup of the text
    // (ChercheMotResultat, leading words dropped), which gives a cleared
    // record for an unknown text. `variante` set asks for the whole
    // definitions work (definitions and locutions).
    UniChaine GenereArticleDefinitions(const UniChaine& texte, int* nb, bool* variante, MotResultat* resultat) override;
    UniChaine GenereEntete(const UniChaine& texte, MotResultat* resultat) override;
    UniChaine GenereArticleSynonymes(const UniChaine& texte, int* nb, MotResultat* resultat) override;
    // The history article (etymology, etymological remark, history), the
    // record found as for the three above; `nb` receives its count of
    // elements (etymologies and dated attestations).
    UniChaine GenereArticleHistorique(const UniChaine& texte, int* nb, MotResultat* resultat);
    // The multi-word check of a list of proposals: nothing for an empty
    // list. With option bits 8 to 15 set, the first interjection (category
    // 1) among the leading plain readings (mask bit 0x100) comes first. When
    // the first record is the text itself (mask bit 0x4: the lexicon has no
    // reading of it), the installed article services count the expressions
    // of its multi-word article (option bits 0 to 7), asked through an
    // interface of its own so that the list's readings stay valid. When
    // there is one or more, the record's label becomes "(multi.)" and its
    // mask 0x300, and `a` and `b` receive -1 for a list of fewer than two
    // records, else 1 when the article lists several expressions, 0 when
    // one. Otherwise the list and the counts are left as they are.
    void VerifieMultiMots(ListeMotsResultat& liste, int* a, int* b, unsigned option);
    // The text of a lexeme drawn at random among the numbers below
    // kBorneLexiesHasard: the first draw whose record has a text. Bounded:
    // after kTiragesMax draws without one (no lexicon), an empty text.
    UniChaine DonneMotAuHasard() override;
    static constexpr std::int32_t kBorneLexiesHasard = 130595;
    static constexpr int kTiragesMax = 10000;

    // --- Random words of the random-word table (Zaduzodu.hasard) ---
    using PlageFrequence = PlageFrequenceHasard;
    using PoidsHasard = PoidsTirageHasard;
    // The random-word kinds of the dictionaries window: 0 any (the weighted
    // draw, eight probabilities of 0.125, open ranges), 1 a person (classes
    // 0 and 1), 2 a town (4 and 5), 3 a country, region or island (2 and 3),
    // 4 a rare word (6).
    static constexpr int kNbSortesHasard = 5;
    // The text of a random word of that kind; empty for another kind, or
    // when no word comes (no lexicon, no table, a damaged table).
    UniChaine DonneMotAuHasard(int sorte);
    // Draws among the table's entries of class k (or of k1 or k2) until one
    // has a text (the headword of its lexeme; when the lookup does not read
    // it back as that lexeme, its record holds the text and the lexeme
    // number only) whose frequency lies in the range and whose definitions
    // suffice (ADefinitionsSuffisantes). Bounded: after kRefusAvantSansDefinitions
    // refused draws the definitions are no longer asked for; after
    // kTiragesMax draws, no word (false, `sortie` untouched). The record is
    // the caller's.
    bool MotAuHasardDeClasse(int k, std::unique_ptr<MotResultat>& sortie, PlageFrequence plage = {});
    bool MotAuHasardDeClasses(int k1, int k2, std::unique_ptr<MotResultat>& sortie, PlageFrequence plage = {});
    // The same among the entries of any class of the list (classes outside
    // 0 to 7 are ignored; none left: no word), under the window's name (its
    // weighted draw is MotAuHasardPondere).
    bool DonneMotAuHasardParClasses(const std::vector<int>& classes, std::unique_ptr<MotResultat>& sortie,
                                    PlageFrequence plage = {});
    // Draws among the lexicon's lexeme numbers (those below the lexicon's
    // count) a word of none of the table's classes 0 to 6 (a common word,
    // class 7, may come), whose frequency lies in the
    // range and that EstMotFrequentAvecDefinitions; bounded as above.
    bool MotAuHasardFrequent(std::unique_ptr<MotResultat>& sortie, PlageFrequence plage = {});
    // r drawn in [0, 1): below the first probability, MotAuHasardFrequent
    // with the first range; else the probabilities are taken off in turn
    // and the first class i (0..6) whose probability exceeds what is left
    // draws with range i + 1. When none does, no word.
    bool MotAuHasardPondere(std::unique_ptr<MotResultat>& sortie, const std::array<PoidsHasard, 8>& poids);
    // The definitions article of the record (through the installed article
    // services) counts at least two entries, so that it is not a single
    // definition; false without services.
    bool ADefinitionsSuffisantes(MotResultat& resultat);
    // A noun, adjective, adverb or verb (35, 45, 51, 151) whose definitions
    // suffice.
    bool ADefinitionsPourHasard(MotResultat& resultat);
    // Frequency class at least 41 and ADefinitionsPourHasard.
    bool EstMotFrequentAvecDefinitions(MotResultat& resultat);
    // The table of the draws: read from the lexicon's folder on first use;
    // a test installs its own.
    const bdx::TableHasard& DonneTableHasard();
    void MetsTableHasard(const bdx::TableHasard& table);
    // The lexeme numbers MotAuHasardFrequent draws below (the lexicon's).
    void MetsBorneLexies(std::int32_t borne) { maBorneLexies = borne; }
    static constexpr int kRefusAvantSansDefinitions = 2000;
    // The definitions converter's pool, made on first use and emptied here
    // (the readings handed out from it are forgotten).
    Tas* DonneTasDefinitions();
    // The same for the pool of the synonyms generators and of the
    // definitions of a related form (DonneGenerateursSynonymes,
    // DonneArticleDefinitionsForme): what those calls handed out from it
    // lasts until the next of them.
    Tas* DonneTasSynonymes();
    // The lookup of a typed word (NormaliseMotTape first). With `retrait`,
    // a text unknown as a whole loses its leading words until a reading is
    // found; the shortened text is left in `texte`. Never null: a cleared
    // record (noMot 0) when nothing is found.
    MotResultat* ChercheMotResultat(UniChaine& texte, bool retrait) override;

    // --- Proposals while typing ---

    // Starts the proposal search of a typed text and returns at once; the
    // proposals reach the messenger's receiver on the main thread. A text of
    // two characters or more ending with "!" favours interjections (category
    // 1). A newer request supersedes the one under way: its reports are
    // dropped, its list is never delivered. Main thread.
    void DemandePropositions(const UniChaine& texte, bool donneAussiLesSousLoc, std::uint16_t categorie) override;
    // A search's report: kept only when its pattern is the request's text;
    // once both searches have reported, the forms go to the main thread.
    void RecoisResultatsRecherche(bdx::RechercheDico* source, const UniChaine& motif,
                                  const bdx::ListeInfoPourFormeDico& resultats) override;
    // The messenger, made when missing, now delivering to `receveur`. Main
    // thread.
    bdx::EnvoieMessageReceveurDonnePropositions* DonneMessagerPropositions(
        bdx::ReceveurDonnePropositions* receveur) override;
    // Makes what is missing of the searches and the messenger. Main thread.
    void InitialiseRecherches();
    // On the main thread, the list for the forms a search run left: the
    // pattern entry, the forms, the multi-word entry, the readings of the
    // text itself, the text itself when nothing equals it. False when the
    // forms answer a request since superseded.
    bool TerminePropositions(const bdx::EnvoieMessageReceveurDonnePropositions::Attente& attente,
                             bdx::ListePropositions& sortie);
    // The category the request under way favours (0: none).
    std::uint32_t DonneCategorieFavorisee();
    // The proposal of a form found by a search.
    static std::unique_ptr<bdx::Proposition> PropositionDeForme(const bdx::InfoPourFormeDico& forme);
    // The proposals of the readings of the typed text, appended to `sortie`
    // while it holds fewer than twelve: the records from index `sautes` on
    // (the leading ones stand for the text), none for an unknown word, a
    // record without a lexeme or a lexeme already in `lexies` (each one
    // taken is added), and none for a sub-locution unless `sousLocutions`.
    static void AjoutePropositionsLectures(const ListeMotsResultat& lectures, int sautes, bool sousLocutions,
                                           std::set<int>& lexies, bdx::ListePropositions& sortie);
    // A chosen proposal as a record (no reading: the caller completes it).
    static MotResultat* PropositionVersMotResultat(const bdx::Proposition& proposition);

    // --- Records and readings ---

    // Fills the record from the lexicon by its form and numbers (or only
    // refreshes noMot when it holds a reading); the lexeme number, 0 when
    // none. `tas` null: the general pool; `option` the analysis client.
    std::int32_t RemplisMotResultat(MotResultat& resultat, Tas* tas, int option);
    // Drops a reading made by another analyser, then RemplisMotResultat.
    std::int32_t ValideMotResultat(MotResultat& resultat, Tas* tas = nullptr, int option = 4);
    // The whole record from one reading (null: a cleared record).
    static void Remplis(MotResultat& resultat, Mot* lecture);
    // The readings of a text (Mac Roman) in the pool: the engine's form list;
    // `orthographe` adds the engine's correction readings.
    Liste* AnalyseFormeSimple(const char* texte, int longueur, Tas* tas, bool orthographe);
    // The readings of the text as a locution: none, the lexicon holds no
    // multi-word entry.
    Liste* AnalyseFormeAvecLocutions(const char* texte, int longueur, Tas* tas, bool drapeau);
    // The readings to records, appended to `sortie` (see DonneListeFormes);
    // `source` null: no record for the text itself.
    void ConvertisLectures(Liste** lectures, ListeMotsResultat& sortie, const char* source, int* sautes,
                           int* premierConjugable, bool normaliseApostrophes);
    void DonneFormes(const UniChaine& texte, ListeMotsResultat& sortie, int* sautes, int* premierConjugable,
                     bool complete, bool avecLocutions, bool normaliseApostrophes, bool orthographe);
    // The readings of the text without the record of the text itself.
    void DonneFormesCompletes(const UniChaine& texte, ListeMotsResultat& sortie, bool complete);
    // The first reading of a text, or null (empty text, or a text of several
    // words that the lexicon does not know as a whole). With `unMot`, the
    // first of its readings that is not a sub-locution when it has one.
    MotResultat* DonnePremierMotResultat(const UniChaine& texte, bool unMot = false);
    // A record of a lexeme number and category: its text is the lexicon's
    // text of the entry.
    MotResultat* CreeMotResultat(std::int32_t noMot, int categorie, Tas* tas, int option);
    // The same as a new record of a lexeme number and its text (Mac Roman,
    // cut to 100 bytes), completed from the lexicon: noCateg that of the
    // lexicon's reading when there is one.
    MotResultat* CreeMotResultatDuTexte(std::int32_t noMot, const UniChaine& texte);
    // Completes the record from the lexicon (its reading set): 0 when a
    // valid reading was found, else 3 and the record unchanged.
    int CompleteAvecMot(MotResultat& resultat);
    // The forms of the selected word that can replace the consulted word in
    // the user's text (its inflections, in the consulted word's case),
    // appended to `formes`; `indexDefaut` the form whose reading carries the
    // consulted word's inflection best (gender, number, persons, tenses and
    // moods), 0 when no form or no reading is known.
    void DonneFormesRemplacement(MotResultat& consulte, const MotResultat& selection, std::int32_t* indexDefaut,
                                 std::list<UniChaine>& formes);
    // The same with a given text.
    MotResultat* CreeMotResultatCategorie(std::int32_t noMot, const UniChaine& texte, int categorie, Tas* tas);
    // The reading of exactly that form, category and lexeme (-1: any);
    // `autre` tells whether another entry has it too. Null without.
    MotResultat* CreeMotResultatExact(const UniChaine& texte, int categorie, std::int32_t noMot, bool* autre);
    // A record of a text and category with the category's short label, no
    // lookup.
    MotResultat* CreeMotResultatEtiquette(const UniChaine& texte, int categorie);
    // The typed text made ready for lookup: blanks cleaned, characters
    // outside Mac Roman made the control character 7 (a single one: empty),
    // 100 characters or more cut at the last space before index 100 (none:
    // empty).
    static void NormaliseMotTape(UniChaine& texte);
    // The lexeme's frequency (stored in `freq`): -1 without reading.
    int DonneFrequence(MotResultat& resultat);
    // The same, not stored.
    int CalculeFrequence(MotResultat& resultat);
    // The form options of the reading (0x1000 traditional, 0x40 rectified
    // spelling asked for), 0 without reading.
    std::uint16_t DonneOptionsFormes(MotResultat& resultat);
    static std::uint16_t DonneOptionsFormes(const Mot* lecture);

    // --- Facts about a word ---

    // The coarse group of a short category label: a final " pl." and then a
    // final " m." or " f." dropped, then by equality ("adj." "Adjectif",
    // "n. pr." "Nom propre", …); "Autre" for any other label.
    static UniChaine DonneGroupeEtiquette(const UniChaine& etiquette);
    // "Gentile" for a reading naming the inhabitants of a place, else the
    // group of its short category label; empty without a reading.
    UniChaine DonneGroupeCategorie(MotResultat& resultat);
    // The first reading of the text whose group is `groupe` (any reading
    // when empty), a new record the caller owns; null when none.
    MotResultat* ChercheLectureDeGroupe(const UniChaine& texte, const UniChaine& groupe);
    // The same lexeme and category (a verb and its past participle count
    // as one); for lexeme 0 the same displayed form, for the engine's known
    // lexemes 9 to 78 the same canonical displayed form too.
    static bool EstMemeMotResultat(const MotResultat& a, const MotResultat& b);

    // --- Usage notes of a word ---

    // The notes a reading writes as styled text (its error notes, usage
    // notes, gender and number notes and sense notes; `mode` 0 in full, 2
    // the compact header of an article; `a` and `b` the options of the
    // usage notes, `sansRegistres` leaves out the registers) into
    // `sortie`; their count (the sense notes count once when written), 0
    // for null.
    static std::uint32_t EcrisRemarques(Mot* lecture, bdx::TamponMemoire& sortie, bool sansRegistres, std::uint8_t mode,
                                        std::uint8_t a, std::uint8_t b);
    // Styled text as the HTML of an article (no-break spaces as the
    // character).
    static UniChaine TexteStyleEnHTML(const std::string& texte);
    // The usage notes of the record's reading (validated first) as HTML in
    // `sortie` and their count in `nb`: in full (DonneRemarques), as an
    // article's compact header (DonneRemarquesCourtes), or a verb's type
    // line and notes as a verb article shows them (DonneRemarquesVerbe,
    // nothing for another word). Without a reading, or without the
    // diagnostics that write them: an empty text and 0.
    void DonneRemarques(MotResultat& resultat, UniChaine& sortie, int* nb = nullptr);
    void DonneRemarquesCourtes(MotResultat& resultat, UniChaine& sortie, int* nb = nullptr);
    void DonneRemarquesVerbe(MotResultat& resultat, UniChaine& sortie, int* nb = nullptr);
    // The definitions tab's notes and guide articles of a verb form's
    // record (nothing for another: an empty text, 0): `sortie` emptied, the
    // compact notes with the options `a` and `b`, their count in `nb`,
    // without the bullet and blanks that open them, cut at each blank line
    // into "<texte>" pieces; then, when `avecLiens`, the guide articles of
    // its rules from the installed article services (ArticlesGuides).
    void DonneArticlesGuides(MotResultat& resultat, UniChaine& sortie, int* nb, bool a, bool b, bool avecLiens);

    // The readings of the other entries written like the record's reading
    // (its form with the first letter's case changed: «son» the noun for
    // the determiner, «Paris» for «paris»), appended as new records holding
    // their reading (the caller owns them); nothing without a reading.
    void DonneHomographes(MotResultat& resultat, ListeMotsResultat& sortie);
    // ADefinitionsPourHasard, and no homograph of frequency class above 30.
    bool EstMotRarePourHasard(MotResultat& resultat);

    // --- Word families of the definitions file ---

    // The family of kind 0 (the word family, list 0xA0 of the reading's
    // entry), 1 (the related entries, 0x30) or 2 (0x70) of the record: the
    // general pool is emptied and the record validated again; `nb`
    // receives the number of entries the lists name (0 without a reading or
    // a list) and is the answer. With `groupes`, `sortie` receives one list
    // of new records (the caller owns them) for each group of the lists, in
    // their order: the entry's number (or the lexeme number of an item of
    // the entry's trait 45, its six digits before the same form), its
    // category, canonical form (apostrophes typographic) as form, labels
    // and affixes, mask 0 (0x100 in kind 0 for the consulted word itself:
    // the same lexeme and category, a verb and its past participle alike),
    // a running number over all groups, no reading. Another kind: nothing,
    // `nb` untouched, its value (0 when null) the answer.
    int DonneFamille(MotResultat& resultat, int sorte, bool groupes, std::vector<ListeMotsResultat>& sortie, int* nb);
    // The forms of the family of the text's first reading joined by "/":
    // at most `maximum` + 1, then "/..." when more remain; `sortie` empty
    // without a family.
    void DonneFamilleTexte(UniChaine& sortie, const UniChaine& texte, int sorte, int maximum);

    // --- Etymology and history of a word ---

    // The number of the reading's history: the lexeme its trait 45 names,
    // else its own; 0 without a reading.
    std::int32_t DonneNoHistorique(MotResultat& resultat);
    // The counts of the history tab: `etymologie` and `total` the count of
    // the lexeme's etymologies in `etymologies`; when there is one and
    // `histoire` holds the reading's history, `historique` its dated
    // attestations, added to `total`. Each output may be null and starts at
    // 0 (all 0 without a reading). The second form reads the process's data.
    void DonneNombresHistoire(MotResultat& resultat, unsigned* total, unsigned* historique, int* etymologie,
                              DicoDiacro& etymologies, DicoHistorique& histoire);
    void DonneNombresHistoire(MotResultat& resultat, unsigned* total, unsigned* historique, int* etymologie);
    // The history work's calls: the number of entries of the record's
    // history (the total of DonneNombresHistoire over the process's data),
    // and its article's generator through the installed article services (a
    // new object the caller owns; null without services or word).
    unsigned DonneNbHistorique(MotResultat& resultat);
    XMLGenerateurHistorique* DonneArticleHistorique(MotResultat& resultat);
    XMLGenerateurHistorique* CreeGenerateurHistorique(MotResultat& resultat)
    {
        return DonneArticleHistorique(resultat);
    }
    // The etymologies of the record's lexeme in `etymologies` (the
    // process's data in the second form), appended to `sortie`; nothing
    // without a reading or data.
    void DonneEtymologie(MotResultat& resultat, bdx::ListeT<diacro::Etymologie>& sortie, DicoDiacro& etymologies);
    void DonneEtymologie(MotResultat& resultat, bdx::ListeT<diacro::Etymologie>& sortie);
    // A word of the etymology data drawn at random (a word with a remark,
    // DicoDiacro::DonneMotAuHasard) whose record has a text: at most 10
    // draws, then false with `sortie` untouched (no data, no such word).
    // The second form draws from the process's data.
    bool MotAuHasardEtymologie(std::unique_ptr<MotResultat>& sortie, DicoDiacro& etymologies);
    bool MotAuHasardEtymologie(std::unique_ptr<MotResultat>& sortie);
    static constexpr int kTiragesEtymologie = 10;

    // --- Process-wide data ---
    static DicoHistorique& DonneDicoHistorique();
    static DicoDiacro& DonneDicoDiacro();
    // The process's analogy index (::DonneIndexAnalogies): null while the
    // data folder holds none or holds one it refuses.
    static IndexAnalogies* DonneIndexAnalogies();
    // The visual dictionary's data (::DonneDonneesPanorel): null until the
    // visual dictionary installs its maker.
    static panorel::DonneesPanorelFormatElvorin* DonneDonneesPanorel();
    // Releases the engine's static tables, the etymology and the history
    // data; called once when the application quits.
    static void LibereDonnees();

    // The form of a typed search text that is compared with words: the
    // typographic apostrophe made straight, blanks (spaces, tabs, line
    // breaks, no-break spaces) at both ends dropped and runs of them inside
    // made one space.
    static UniChaine NormaliseRecherche(const UniChaine& texte);

    // --- Pattern and anagram searches, every form of a word ---

    // The words matching a joker pattern, from the main list then the
    // personal dictionary (each search capped at 5,000 results), each
    // {representative lexeme, form} once, at most 500 records appended to
    // `sortie` (the caller owns them). `rendus` receives the records made,
    // `total` the distinct results. Options: bit 0 accents ignored, bit 1
    // common words only, bit 2 non-letters optional. A text that is not a
    // search pattern sets both counts to 0 and answers false; without
    // `faisListe` only the pattern is judged. Main thread.
    bool ChercheMotif(const UniChaine& motif, unsigned options, bool faisListe, ListeMotsResultat* sortie, int* rendus,
                      int* total);
    // The words written with the letters of `texte` (at most 25; «&» a vowel
    // more, «#» a consonant more, «?» a letter more; option bit 3 up to two
    // letters fewer, bit 4 up to two more, bit 5 proper nouns too, the
    // others as for ChercheMotif), from the anagram list capped at 500
    // results, sorted by form, lexeme, representative and frequency, each
    // {representative, form} once, at most 500 records; the one equal to
    // the text flagged 0x100. `resume` receives the distinct forms joined by
    // ", ", growing while under 60 UTF-16 units. A word that is only its own
    // anagram gives no record, zero counts and an empty summary. The
    // personal dictionary is not searched for anagrams. Main thread.
    bool ChercheAnagrammes(const UniChaine& texte, unsigned options, ListeMotsResultat* sortie, int* rendus, int* total,
                           UniChaine* resume);
    // Every written form of the record's word: its canonical form, its
    // agreements or its 51 inflections in both spellings, the forms of its
    // related lexemes (trait 45) and of its variants; nothing without a
    // reading.
    void DonneToutesLesFormes(MotResultat& resultat, std::set<UniChaine>& sortie);
    // The forms of one lexeme read from `forme`, with the forms of its
    // variants (one level: not when `numero` is `arret`).
    bool AjouteFormesLexie(std::int32_t numero, const UniChaine& forme, std::int32_t arret,
                           std::set<UniChaine>& sortie);
    // The agreements of a noun or adjective reading, or the 51 inflections
    // of a verb reading, in both spellings.
    static void AjouteFlexionsLecture(Mot* lecture, std::set<UniChaine>& sortie);
    // The inflections of the word of `texte` (the record's canonical form
    // when null or empty) under lexeme `numero` (the record's when 0), in the
    // case of the record's word (nothing for an irregular case, «McDonald»),
    // appended to `sortie`; `nb` receives their number.
    void DonneFlexions(MotResultat& resultat, const UniChaine* texte, std::int32_t numero, int* nb,
                       std::list<UniChaine>& sortie);
    // The same for another record's canonical form and lexeme.
    void DonneFlexions(MotResultat& resultat, const MotResultat& autre, int* nb, std::list<UniChaine>& sortie);
    void DonneFlexions(MotResultat& resultat, const UniChaine& texte, std::int32_t numero, int* nb,
                       std::list<UniChaine>& sortie);
    // The items of the related-lexemes trait (45) of the record's reading,
    // whole (their number prefix included); the set is emptied first, left
    // as it is without a reading.
    void DonneFormesLiees(MotResultat& resultat, std::set<UniChaine>& sortie);
    // The lexemes of row `ligne` of the word families (Zaduzodu.06.psi).
    static void DonneNumerosZaduzodu06(std::int32_t ligne, std::set<int>& sortie);
    // The variant spellings of a reading (traits 42 then 31).
    static bdx::ListeT<UniChaine> DonneVariantes(Mot* lecture);
    // The article generators' forms: DonneToutesLesFormes, or the record's
    // own forms without a reading.
    void DonneFormes(const MotResultat& mot, std::set<UniChaine>& formes) override;

    // --- The works of the dictionaries window ---

    // NormaliseMotTape under the window's name.
    static void NormaliseMot(UniChaine& texte) { NormaliseMotTape(texte); }
    // The record of the dictionary form DonneListeFormes suggests for the
    // text: the first after the skipped ones (the text's own record when the
    // lexicon has no plain reading of it), else the first; a new record the
    // caller owns, null for an empty list.
    MotResultat* ChercheFormeDictionnaire(const UniChaine& texte);
    // The article generators of the installed article services
    // (ServicesArticlesDico), new objects the caller owns; null without
    // services, or for a record that holds no word.
    //
    // The definitions of a record, validated first (CompleteMotResultat),
    // converted in the definitions pool (emptied first): `complet` asks for
    // the etymology too, `annexesDifferees` leaves the annexes for
    // CompleteArticleDefinitions.
    XMLGenerateurDefinitions* DonneArticleDefinitions(MotResultat& resultat, bool complet, bool annexesDifferees);
    // The annexes a generator waits for, from the record's reading
    // (validated again); nothing for null or a generator that waits for
    // none.
    void CompleteArticleDefinitions(MotResultat& resultat, bool complet, XMLGenerateurDefinitions* generateur);
    // The definitions of a word given by its text and entry number (a sense
    // word, a word of a synonyms article), in the synonyms' pool (emptied
    // first): the reading of that text under that lexeme; else, for a
    // positive number, of the lexicon's text of the entry; else the text's
    // first reading; else the bare text. `sortie` (when given) receives the
    // record found, holding its reading until the next call that empties
    // that pool. The consulted word's record is not changed. The annexes
    // wait (CompleteArticleDefinitions); `complet` asks for the etymology.
    // An empty text without a number looks nothing up: null, `sortie`
    // untouched.
    XMLGenerateurDefinitions* DonneArticleDefinitionsForme(const MotResultat& consulte, const UniChaine& forme,
                                                           std::int32_t numero, MotResultat* sortie, bool complet);
    // The synonyms article generator of the record into `synonymes` when
    // given, the antonyms one into `antonymes` when given (each null when
    // the services give none). The synonyms' pool is emptied first and a
    // record without a valid reading takes its reading there (a record
    // without a lexeme, that of the first reading of its form).
    void DonneGenerateursSynonymes(MotResultat& resultat, XMLGenerateurSynonymes** synonymes,
                                   XMLGenerateurSynonymes** antonymes);
    // The multi-word article of a query (option bit 0: the query was
    // pasted), from the cache of the last five when there; null without
    // services.
    XMLGenerateurMultiMots* DonneMultiMots(const UniChaine& texte, std::uint8_t option);

    // The same under the window's names.
    XMLGenerateurDefinitions* CreeGenerateurDefinitions(MotResultat& resultat, bool complet, int option);
    void CompleteGenerateurDefinitions(MotResultat& resultat, int option, XMLGenerateurDefinitions* generateur);
    XMLGenerateurDefinitions* CreeGenerateurMot(const MotResultat& contexte, const UniChaine& mot, std::int32_t noMot,
                                                MotResultat* trouve, int option);
    void CreeGenerateurSynonymes(MotResultat& resultat, int option, XMLGenerateurSynonymes** synonymes,
                                 XMLGenerateurSynonymes** antonymes);
    XMLGenerateurMultiMots* GenereMultiMots(const UniChaine& texte, bool pressePapier);
    // DonneFormesRemplacement for a sense word given by its text and number
    // (the record of both from the lexicon, else of the text alone).
    void DonneFormesRemplacementTexte(MotResultat& consulte, const UniChaine& texteSens, std::int32_t noMot,
                                      std::int32_t* indexDefaut, std::list<UniChaine>& formes);
    // ChercheAnagrammes with the window's option bits: 0x8 letters more, 0x10
    // letters fewer (the search's bits 4 and 3), 0x4 punctuation, 0x20
    // proper nouns; the records only when `liste` (else counted alone).
    bool RechercheAnagrammes(const UniChaine& lettres, unsigned options, bool liste, ListeMotsResultat* sortie, int* nb,
                             int* total, UniChaine* apercu);
    // Orders the forms DonneListeFormes gave for a typed text, for the list
    // of near words. The records that are no reading (the typed text itself,
    // mask 0x4, and the multi-word entry, 0x200) keep their places at the
    // head; the readings after them are sorted, stably, by group: the
    // interjections (category 1) first when bit 8 says the text ended with
    // "!", then the category the low byte names (none for 0), then the
    // rest; within a group the plain readings (mask 0x100) before the
    // correction readings, then by decreasing frequency (DonneFrequence).
    // The indexes `general` and `verbe` (each may be null; -1 stays -1)
    // follow the records they pointed to. Then the multi-word check of the
    // typed text's record (VerifieMultiMots, a text typed, not pasted).
    void OrdonnePropositions(ListeMotsResultat& liste, int* general, int* verbe, unsigned options);
    // A word of the random-word kind (kNbSortesHasard) as a new record the
    // caller owns; null for another kind or when no word comes.
    MotResultat* DonneMotResultatAuHasard(int sorte);
    // ChercheMotif under the window's name: false for a refused pattern.
    bool RechercheMotif(const UniChaine& motif, unsigned options, bool liste, ListeMotsResultat* sortie, int* nb,
                        int* total);
    // The word families of the record's lexeme (FamillesMots): one list of
    // member records (category 0) a family, in the table's order, when
    // `liste` and `sortie` are given; `nb` receives the number of members of
    // every family. Nothing for a record without lexeme.
    void DonneFamilles(MotResultat& resultat, bool liste, std::vector<ListeMotsResultat>* sortie, int* nb);
    // The analogies of a lexeme from the analogy data (null: none), with
    // proper nouns when asked (IndexAnalogies::DonneAnalogies), each group's
    // record and mentions moved to `sortie` in the data's order.
    using Analogie = std::pair<MotResultat*, std::set<std::pair<int, int>>>;
    void DonneAnalogies(IndexAnalogies* donnees, std::int32_t noMot, std::vector<Analogie>& sortie,
                        bool avecNomsPropres);

    // --- Conjugation tables ---

    // The rows of one tense of the record's verb, appended to `lignes`
    // (the answers of RequetesConjugaison::DonneConjugaison). Auxiliary
    // choice 0 the simple tenses, 1 «avoir», 2 «être» (a pronominal
    // conjugation always takes «être»); agreement options bit 0 feminine,
    // bit 1 plural. Modes and tenses:
    //   0 indicative: 1-4 present, imperfect, future, simple past; 6-9 their
    //     compound tenses; 1 subjunctive: 1, 2 present, imperfect; 5, 7
    //     past, pluperfect; 2 conditional: 1 present; 10, 11 the two pasts;
    //   3 imperative: 1, 5 (past); 4 participle: 1 present, 5 the four past
    //     forms, 6 compound («ayant mangé»); 5 infinitive: 1, 5 (past);
    //   6 the forms before an inverted subject: 0; 7 periphrastic: 12 «vais
    //     manger», 13 «viens de manger», 14 and 15 the same in the imperfect.
    // A tense of six persons gives six rows, a person the verb lacks an
    // empty one; a simple tense asked with an auxiliary or a compound one
    // without answers kModeEtTempsRefuses, as any other pair. `nbFormes`
    // grows by the engine's forms (alternatives count apart). `optionEtre`
    // and `modeAccord` belong to the article's section and change no form.
    int ConjugueVerbe(MotResultat& resultat, int auxiliaire, int mode, int temps, int optionsAccord,
                      ListeConjugaison& lignes, int* nbFormes, bool pronominal, bool optionEtre, int modeAccord);
    // The same on a verb reading (null: kSansResultat). `positionObjet`
    // places a direct-object pronoun in the compound forms (0 before the
    // auxiliary, «l’ai pris»; 1 after the participle, «ai pris qqch.»; 2
    // none), whose range each row then records (monDebutCod, maLongueurCod).
    static int ConjugueLecture(Mot_Verbe* verbe, int auxiliaire, int mode, int temps, int optionsAccord,
                               ListeConjugaison& lignes, int* nbFormes, bool pronominal, int positionObjet = 2);
    static bool NePeutEtrePronominal(const Mot_Verbe& verbe);
    // The first row of the present infinitive (with its reflexive pronoun in
    // the pronominal voice); empty without a conjugable verb.
    UniChaine DonneInfinitif(MotResultat& resultat, bool pronominal);
    // The forms of the simple tenses, the past tenses' participles, the
    // imperative, the participles and the infinitive.
    int CompteFormes(MotResultat& resultat);
    // 0 without a reading; else 1 and one more for each auxiliary of the
    // verb, its codes in order in `sorte1` and `sorte2` (1 «avoir», 2
    // «être»), `sorte0` 0.
    int DonneChoixAuxiliaires(MotResultat& resultat, int& sorte0, int& sorte1, int& sorte2);
    // 0 when the record's reading is conjugable (a verb, or a past
    // participle's lexeme, without trait 1280), kSansResultat otherwise.
    int EstConjugable(MotResultat& resultat);
    // Empties the rows (each row owns its form).
    static void LibereConjugaison(ListeConjugaison& lignes);
    // The subject pronoun of a person (0 to 5) before a form: «j’» when the
    // form elides (asked of the auxiliary's reading when there is one),
    // «on» for the verbs that take it, «il» for an impersonal verb,
    // «elle(s)» for a feminine subject (agreement bit 0), the «que» forms
    // for the subjunctive; the empty
    // text out of range.
    static const UniChaine& DonnePronomSujet(const Mot_Verbe* verbe, const Mot* auxiliaire, int optionsAccord,
                                             int personne, const char* forme, bool subjonctif, bool pronominal);
    // The participle form of the compound tenses: 44 when the participle is
    // invariable, else 44 + (options & 3).
    int DonneFlexionParticipe(MotResultat& resultat, int optionsAccord);
    // The predicates of the conjugation tab, false for a record whose
    // reading is not a verb form.
    bool VerbeATrait2025(MotResultat& resultat);
    bool VerbeATrait2026(MotResultat& resultat);
    bool VerbeATrait2082(MotResultat& resultat);
    bool VerbeATrait2109(MotResultat& resultat);
    bool VerbeATrait2671(MotResultat& resultat);
    // None of the traits 2671, 2026, 2025: no pronominal conjugation.
    bool NePeutEtrePronominal(MotResultat& resultat);
    bool EstParticipeInvariable(MotResultat& resultat);
    // Trait 2067 or 2082, or an invariable participle.
    bool OptionPPInvariable(MotResultat& resultat);
    // Trait 2112, or a participle invariable in the strict sense.
    bool OptionPPInvariableStricte(MotResultat& resultat);
    // Trait 2110 or 2111.
    bool OptionAccordSujet(MotResultat& resultat);
    // Trait 2068, 2069, 2074, 2110 or 2111.
    bool OptionAccordObjet(MotResultat& resultat);
    // Trait 2681 whose value is the no-value code 2930 or lacks bit 4.
    bool OptionTrait2681(MotResultat& resultat);

    // ---- The conjugation work's calls, over the operations above.

    // One tense of the record's verb into `lignes`, as ConjugueVerbe: the
    // agreement bits, the voice, then the subject agreement (which the
    // compiled lexicon's forms do not depend on) and the direct object's
    // position (0 before, 1 after, 2 none), which writes the object pronoun
    // into the compound forms as ConjugueLecture does.
    int Conjugue(MotResultat& resultat, int auxiliaire, int mode, int temps, int optionsAccord,
                 ListeConjugaison& lignes, int* nbFormes, bool pronominal, bool accordSujet, int positionCOD);
    int DonneNbFormesConjuguees(MotResultat& resultat) { return CompteFormes(resultat); }
    // The verb's conjugation note (DonneNoteConjugaison), empty without one.
    void DonneNotesConjugaison(MotResultat& resultat, UniChaine& notes)
    {
        int numero = 0;
        DonneNoteConjugaison(resultat, notes, numero);
    }
    // The spelling options the engine makes the forms of the record's verb
    // reading with (those ConjugueVerbe passes): bit 0x40, the rectified
    // spelling, writes the inverted first person with a grave accent
    // («aimè-je»); 0 without a verb reading or when the reading asks for no
    // variant.
    int DonneDrapeauxConjugaison(MotResultat& resultat);
    bool EstPronominalTrait2026(MotResultat& resultat) { return VerbeATrait2026(resultat); }
    bool EstPronominalTrait2671(MotResultat& resultat) { return VerbeATrait2671(resultat); }
    // The participle tests of the agreement options: 1 the participle is
    // invariable, 2 that or trait 2067 or 2082, 3 trait 2112 or invariable in
    // the strict sense, 4 agreement with the subject (2110, 2111), 5 with the
    // object (2068, 2069, 2074, 2110, 2111), 6 the «avoir» option (2681).
    bool VerbeTestAccord1(MotResultat& resultat) { return EstParticipeInvariable(resultat); }
    bool VerbeTestAccord2(MotResultat& resultat) { return OptionPPInvariable(resultat); }
    bool VerbeTestAccord3(MotResultat& resultat) { return OptionPPInvariableStricte(resultat); }
    bool VerbeTestAccord4(MotResultat& resultat) { return OptionAccordSujet(resultat); }
    bool VerbeTestAccord5(MotResultat& resultat) { return OptionAccordObjet(resultat); }
    bool VerbeTestAccord6(MotResultat& resultat) { return OptionTrait2681(resultat); }

    // Conjugation queries.
    int DonneConjugaison(MotResultat& resultat, int auxiliaire, int mode, int temps, int options,
                         ListeConjugaison& lignes, int* nbFormes, bool pronominal, bool optionEtre,
                         int modeAccord) override;
    int DonneAuxiliaires(MotResultat& resultat, int& sorte1, int& sorte2, int& sorte3) override;
    UniChaine DonneInfinitifVoix(MotResultat& resultat, bool pronominal) override;
    void DonneNoteConjugaison(MotResultat& resultat, UniChaine& note, int& numero) override;
    void DonneNoteAuxiliaire(MotResultat& resultat, UniChaine& note, int& numero, int sorte, bool pronominal) override;
    bool EstSansOptionAccord(MotResultat& resultat) override;
    bool EstSansOptionAccordPronominal(MotResultat& resultat) override;
    bool AOptionAccordAvoir(MotResultat& resultat) override;
    bool EstVerbeATrait2109(MotResultat& resultat) override;
    bool EstVerbeATrait2671(MotResultat& resultat) override;
    bool EstVerbeSansTrait2671Ni2026Ni2025(MotResultat& resultat) override;

private:
    // The record's verb reading (validated first), or null.
    Mot_Verbe* DonneVerbe(MotResultat& resultat);
    MotResultat* CreeMotResultatTexteSelon(std::int32_t noMot, const char* texte, int longueur, Tas* tas, int option);
    bool EstLectureDe(const Mot* lecture) const;
    // Notes a reading handed out in a record, with the pool that holds it
    // (null: the general pool).
    Mot* NoteLecture(Mot* lecture, const Tas* tas = nullptr);
    // Forgets the readings handed out from that pool, which is being
    // emptied: their records are filled again at their next validation.
    void OublieLectures(const Tas* tas);
    // Empties the general pool; its readings are forgotten.
    void VideTasAnalex();

    // The proposal search under way.
    struct OptionRechercheProposition {
        UniChaine maChaine;
        bool donneAussiLesSousLoc = false;
    };
    static constexpr std::uint32_t kPrincipaleTerminee = 0x1;
    static constexpr std::uint32_t kPersoTerminee = 0x2;
    static constexpr std::uint32_t kDeposee = 0x4;

    std::unique_ptr<Analex> monAnalex;
    DicoDiacro* monDicoDiacro = nullptr;
    DicoHistorique* monDicoHistorique = nullptr;
    std::unique_ptr<bdx::RechercheDicoZaduzodu> maRechercheDicoZaduzodu;
    std::unique_ptr<bdx::RechercheDicoPerso> maRechercheDicoPerso;
    std::unique_ptr<bdx::RechercheDicoAnagrammes> maRechercheDicoAnagrammes;
    std::unique_ptr<bdx::EnvoieMessageReceveurDonnePropositions> monMessagerReceveurDonneProposition;
    // The two searches as the reports name them: set once when they are
    // made, never written again (the reports read them on the search
    // thread while the destructor resets the owners).
    const bdx::RechercheDico* maSourcePrincipale = nullptr;
    const bdx::RechercheDico* maSourcePerso = nullptr;
    // Under monMutexProposition.
    OptionRechercheProposition mesOptionsRecherchesProposition;
    bdx::ListePrioriteFormes maListeFormeProposition;
    bdx::DMutex monMutexProposition;
    std::uint32_t mesRecherchesTerminees = 0;
    std::unique_ptr<Tas> monTasAnalex;
    std::unique_ptr<Tas> monTasDef;
    // The synonyms generators' and the related forms' definitions pool,
    // made on first use, emptied at each of those calls.
    std::unique_ptr<Tas> monTasSyn;
    // The readings of DonneToutesLesFormes and of DonneFlexions, emptied at
    // each call.
    std::unique_ptr<Tas> monTasListeChaineRecherche;
    std::unique_ptr<Tas> monTasFlexion;
    // The readings handed out in records since their pool was last
    // emptied, each with its pool.
    std::unordered_map<const Mot*, const Tas*> mesLecturesDonnees;
    std::unique_ptr<bdx::TableHasard> maTableHasard;
    std::int32_t maBorneLexies = 0;
};
