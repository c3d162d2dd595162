#pragma once
// What the combinations engine asks of the layers above it, as narrow
// interfaces that those layers implement and install:
// - ServicesMotCombi: the word model and its analyser (the queries of a
//   reading, and the building of a reading from a lexeme number);
// - ServicesArticlesCombi: the dictionary articles (the citations article
//   and its XML, the label markup);
// - the known-lexeme table (code -> lexeme number), until the lexicon's
//   loader of that table is reached from here.
// Words and analysers stay opaque: the engine only hands them back to the
// layer that made them. Texts are 8-bit Mac Roman in std::string.

#include <cstdint>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"

class Mot;
class Analex;
class Tas;

namespace combi2 {

struct CitationCombi;

class ServicesMotCombi {
public:
    virtual ~ServicesMotCombi() = default;

    // A reading of the lexeme with the given category code, built by the
    // analyser (may be null) in the pool; null when there is none.
    virtual Mot* DonneMotDeLexie(Analex* analex, uint32_t lexie, int categorie, Tas* tas) = 0;

    // Category in context, and the lexeme's category with 'C', '.' and '&'
    // resolved.
    virtual int DonneCategorie(const Mot* mot) = 0;
    virtual int DonneCategorieCombi(const Mot* mot) = 0;
    virtual uint32_t DonneNoLexie(const Mot* mot) = 0;
    virtual uint32_t DonneNoLexieBase(const Mot* mot) = 0;
    // The reading is the known lexeme of that code.
    virtual bool EstLexie(const Mot* mot, int code) = 0;
    virtual bool ATrait(const Mot* mot, int trait) = 0;
    // Rank of the reading (1 to 99 usable).
    virtual int DonneRang(const Mot* mot) = 0;

    // Written form and lemma.
    virtual std::string DonneForme(const Mot* mot) = 0;
    virtual std::string DonneFormeCanonique(const Mot* mot) = 0;
    // Verb form number (0 to 50) for a gender (1, 2) and number (1, 2);
    // empty when the word has no such form (or is not a verb).
    virtual std::string DonneFormeVerbale(Mot* mot, int forme, int genre, int nombre, int options) = 0;
    // Noun or adjective form for a gender (1, 2) and a number (1, 2); empty
    // when none.
    virtual std::string DonneFormeFlechie(Mot* mot, int genre, int nombre, int options) = 0;
    virtual bool EstNomOuAdjectifVariable(const Mot* mot) = 0;
    // The next generated forms are the word's variant forms.
    virtual void MetsFormeVariante(Mot* mot) = 0;
    // The verb forms come as alternatives separated by "/".
    virtual bool AFormesAlternatives(const Mot* mot) = 0;
    // The second reading tried for conjugation; null when none.
    virtual Mot* DonneLectureConjugaison(Mot* mot) = 0;
    virtual bool SeConjugueAvecAvoir(const Mot* mot) = 0;
    virtual int DonneOptionsGraphie(const Mot* mot) = 0;
    virtual void AppliqueOptionsGraphie(Mot* mot, int options) = 0;

    // Senses and related readings.
    virtual std::vector<int> DonneListeSens(const Mot* mot) = 0;
    virtual std::string DonneGloseSens(const Mot* mot, int sens, int niveau) = 0;
    virtual bool ALectureApparentee(const Mot* mot) = 0;
    virtual Mot* DonneLectureApparentee(Mot* mot) = 0;
    virtual std::string DonneLibelle(const Mot* mot, int options) = 0;
};

class ServicesArticlesCombi {
public:
    virtual ~ServicesArticlesCombi() = default;
    // The XML text of a citations article made of a word (may be null), a
    // title and the citations in their order.
    virtual UniChaine EcrisArticleCitations(const Mot* mot, const UniChaine& titre,
                                            const std::vector<CitationCombi>& citations) = 0;
    // The XML text of the examples article of a combination: by default the
    // citations article of the same sentences.
    virtual UniChaine EcrisArticleExemples(const Mot* mot, const UniChaine& titre,
                                           const std::vector<CitationCombi>& citations)
    {
        return EcrisArticleCitations(mot, titre, citations);
    }
    // The label markup of a level around a text.
    virtual std::string EtiquetteNiveau(int niveau, const std::string& texte) = 0;
};

// The process-wide services (null: none installed; the operations that need
// them then find nothing). Installing is atomic; the object must outlive
// its use.
void InstalleServicesMotCombi(ServicesMotCombi* services);
ServicesMotCombi* DonneServicesMotCombi();
void InstalleServicesArticlesCombi(ServicesArticlesCombi* services);
ServicesArticlesCombi* DonneServicesArticlesCombi();

// The known-lexeme table: the lexeme number of known code n (0 when the code
// is unknown). A table installed here answers first (tests, other data);
// otherwise the table of the lexicon's loaded companion file does, and 0
// while no lexicon is loaded.
using FonctionLexieConnue = uint32_t (*)(int code);
void InstalleTableLexiesConnues(FonctionLexieConnue fonction);
uint32_t DonneLexieConnue(int code);

}  // namespace combi2
