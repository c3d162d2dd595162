#pragma once
// What the query interface asks of the article generators, which live in
// the articles' library above it: the application installs their
// implementation at start-up (dictionaries/articles'
// ServicesArticlesInterface). Without one installed, the article operations
// of the query interface write no article and decode no link.
//
// Each operation receives a record the interface has validated (or a
// cleared record for a text it does not know) and the text typed.

#include <cstdint>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"

class InterfaceAnalex;
class XMLGenerateurDefinitions;
class XMLGenerateurSynonymes;
class XMLGenerateurHistorique;

class ServicesArticlesDico {
public:
    using MotResultat = InterfaceAnalexAbs::MotResultat;

    virtual ~ServicesArticlesDico() = default;

    // The definitions article of the record; `nb` receives its count of
    // entries; `complet` asks for the whole work rather than the
    // definitions alone.
    virtual UniChaine EcrisDefinitions(InterfaceAnalex& interface, MotResultat& resultat, const UniChaine& texte,
                                       bool complet, int* nb) = 0;
    // The header of the record (its "entete" rendering).
    virtual UniChaine EcrisEntete(MotResultat& resultat, const UniChaine& texte) = 0;
    // The synonyms article of the record, only the synonyms proper shown;
    // `nb` receives its count of words.
    virtual UniChaine EcrisSynonymes(InterfaceAnalex& interface, MotResultat& resultat, const UniChaine& texte,
                                     int* nb) = 0;
    // The history article of the record (its etymology, etymological remark
    // and history); `nb` receives its count of elements.
    virtual UniChaine EcrisHistorique(InterfaceAnalex& interface, MotResultat& resultat, const UniChaine& texte,
                                      int* nb) = 0;
    // A homograph link of an article ("homographe_…", its scheme optional):
    // true with its entry number and word; false, both untouched, for any
    // other text.
    virtual bool DecodeLienHomographe(const UniChaine& lien, int* numero, UniChaine& mot) = 0;
    // A word link of a synonyms article: true with the entry number of its
    // word (0 when the link names none) and the word; false, both untouched,
    // otherwise.
    virtual bool DecodeLienSynonyme(const UniChaine& lien, int* numero, UniChaine& mot) = 0;

    // The generators the dictionaries window keeps (new objects the caller
    // owns; null when the record gives none): the definitions of a
    // validated record, with the etymology when `complet`, the annexes left
    // waiting; the annexes of such a generator; the synonyms (or antonyms)
    // of a record.
    virtual XMLGenerateurDefinitions* CreeGenerateurDefinitions(InterfaceAnalex& interface, MotResultat& resultat,
                                                                bool complet) = 0;
    virtual void CompleteGenerateurDefinitions(InterfaceAnalex& interface, MotResultat& resultat,
                                               XMLGenerateurDefinitions* generateur) = 0;
    virtual XMLGenerateurSynonymes* CreeGenerateurSynonymes(InterfaceAnalex& interface, MotResultat& resultat,
                                                            bool synonymes) = 0;
    // The history article's generator of a record that holds a word (a new
    // object the caller owns), null for an empty record.
    virtual XMLGenerateurHistorique* CreeGenerateurHistorique(InterfaceAnalex& interface, MotResultat& resultat) = 0;
    // The number of expressions of the multi-word article of `texte` (its
    // results that bring query words together), asked of `interface`.
    virtual int CompteExpressionsMultiMots(InterfaceAnalex& interface, const UniChaine& texte, std::uint8_t option) = 0;

    // The installed services (null: none). The caller keeps them alive
    // while installed. Main thread.
    static void Installe(ServicesArticlesDico* services);
    static ServicesArticlesDico* DonneInstalles();
};
