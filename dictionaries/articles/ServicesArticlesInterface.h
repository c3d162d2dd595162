#pragma once
// The query interface's articles as the application installs them: the
// definitions, header and synonyms articles written by their converters and
// generators from the record's engine reading, and the readers of the
// articles' homograph and synonym links.
//
// - Definitions: the definitions converter over the interface's
//   definitions pool (emptied first), with the interface, the etymology and
//   the history data; the "def" article at the floating palette's position
//   (4), followed, for the whole work, by the "loc" article; the count is
//   the definitions' (and the locutions' for the whole work).
// - Header: the header converter's "entete" rendering at position 4.
// - Synonyms: the lexicon's synonym tree of the reading's lexeme (the
//   definitions table's decoding, over the synonyms pool emptied first),
//   converted with the synonyms nature; only relation 0 (the synonyms
//   proper) shown; rendering at position 4; the count is the generator's
//   word count. Without a reading, the typed word alone and count 0.

#include <cstdint>
#include <memory>

#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/XMLGenerateurMultiMots.h"

class DicoDiacro;
class DicoHistorique;
class IndexAnalogies;
class LectureAnnexes;
class XMLGenerateurHistorique;

class ServicesArticlesInterface : public ServicesArticlesDico {
public:
    UniChaine EcrisDefinitions(InterfaceAnalex& interface, MotResultat& resultat, const UniChaine& texte, bool complet,
                               int* nb) override;
    UniChaine EcrisEntete(MotResultat& resultat, const UniChaine& texte) override;
    UniChaine EcrisSynonymes(InterfaceAnalex& interface, MotResultat& resultat, const UniChaine& texte,
                             int* nb) override;
    // DonneArticleHistorique over the process's etymology and history data,
    // rendered whole.
    UniChaine EcrisHistorique(InterfaceAnalex& interface, MotResultat& resultat, const UniChaine& texte,
                              int* nb) override;
    // DonneArticleHistorique over the process's data, for the history work.
    XMLGenerateurHistorique* CreeGenerateurHistorique(InterfaceAnalex& interface, MotResultat& resultat) override;
    // The history article of a record (validated first): the etymologies of its
    // lexeme and its etymological remark (the paragraphs) from `etymologie`,
    // and, when it has etymologies and `histoire` holds the history of its
    // reading's history number (the lexeme of its trait 45, else its own),
    // that history with its rectified spelling added. The title is the
    // canonical form under the reading's form options, apostrophes made
    // typographic, with the reading's two category labels; without a
    // reading, the record's displayed form (affixes and form) and no label
    // (`texte` when the record has no form).
    static std::unique_ptr<XMLGenerateurHistorique> DonneArticleHistorique(InterfaceAnalex& interface,
                                                                           MotResultat& resultat,
                                                                           const UniChaine& texte,
                                                                           DicoDiacro& etymologie,
                                                                           DicoHistorique& histoire);
    // True for a link of kind homograph (XMLGenerateurOuvrage::DonneTypeLien)
    // whose three parts are present and whose word is not empty.
    bool DecodeLienHomographe(const UniChaine& lien, int* numero, UniChaine& mot) override;
    // "syn_no_<link>_<entry>_<word>": the entry number and the word;
    // "fleche_…" and "syn_ch_…": the word, number 0; true only when a word
    // was read.
    bool DecodeLienSynonyme(const UniChaine& lien, int* numero, UniChaine& mot) override;
    // The definitions converter over the interface's definitions pool
    // (emptied first: a generator keeps copies of what it read), annexes
    // deferred, the etymology when `complet`; null without a
    // reading and a text.
    XMLGenerateurDefinitions* CreeGenerateurDefinitions(InterfaceAnalex& interface, MotResultat& resultat,
                                                        bool complet) override;
    // ConvertisAnnexes over the record's reading with the interface, the
    // etymology and the history data.
    void CompleteGenerateurDefinitions(InterfaceAnalex& interface, MotResultat& resultat,
                                       XMLGenerateurDefinitions* generateur) override;
    // The synonym (or antonym) tree of the reading's entry converted with
    // its nature, every relation shown; without a reading, the typed word
    // alone.
    XMLGenerateurSynonymes* CreeGenerateurSynonymes(InterfaceAnalex& interface, MotResultat& resultat,
                                                    bool synonymes) override;

    // The results of DonneMultiMots (the process's analogy index) whose
    // cardinality is not 0.
    int CompteExpressionsMultiMots(InterfaceAnalex& interface, const UniChaine& texte, std::uint8_t option) override;

    // The multi-word article of a query, a new generator the caller owns:
    // from the cache when it holds that text and option, else the
    // multi-word search over the query's readings (a pool of the call's own;
    // the generator keeps copies of its texts), whose copy the cache then
    // keeps. Option bit 0: the query was pasted (flash search). The
    // headword is a dictionary form when the lexicon reads the whole query
    // as one word. `analogies` null: the process's analogy index.
    static std::unique_ptr<XMLGenerateurMultiMots> DonneMultiMots(InterfaceAnalex& interface, const UniChaine& texte,
                                                                  std::uint8_t option,
                                                                  IndexAnalogies* analogies = nullptr);

    // The guide articles of a verb form's reading (nothing for another
    // reading, nor without one): `sortie` emptied, then the articles of its
    // guide rules (EcrisArticlesGuides) when `avecLiens`; `nb` receives the
    // number of articles written.
    static void DonneArticlesGuides(MotResultat& resultat, UniChaine& sortie, int* nb, bool a, bool b, bool avecLiens);
    // The articles of a reading's guide rules: each code once, in increasing
    // order, as "<article id=…>" with the guide link, the title of the guide
    // article of the rule, "</article>"; when `b` is set or `a` clear, the
    // rules 414, 457 to 459 and 461 to 463 are left out. The number of
    // articles written.
    static int EcrisArticlesGuides(LectureAnnexes& lecture, bool a, bool b, UniChaine& sortie);

    // The link without its "texodico:" scheme.
    static UniChaine SansSchema(const UniChaine& lien);
};

// The process-wide instance the application installs.
ServicesArticlesInterface* DonneServicesArticlesInterface();
