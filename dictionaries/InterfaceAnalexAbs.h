#pragma once
// The base of the dictionary query interface and the record that carries one
// dictionary reading out of the engine.
//
// The base holds the record (the correction controllers cache one per
// counted word), the query operations every client reaches through it (the
// look-ups, the in-article links, the articles, the proposals while typing),
// pure and in the order of the interface's table, and the forms of a word
// that the article generators mark. The conjugation queries are an
// interface of their own (RequetesConjugaison).

#include <cstdint>
#include <set>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/AjouteFormeResultat.h"

class Mot;
class Tas;
namespace bdx {
class EnvoieMessageReceveurDonnePropositions;
class RechercheDico;
class ReceveurDonnePropositions;
}  // namespace bdx

class InterfaceAnalexAbs {
public:
    // One dictionary reading: a plain record, copied with its bytes. Texts
    // are Mac Roman and NUL-terminated. A new record is cleared: empty
    // texts, no rank in a list (-1), numbers 0, no engine reading.
    struct MotResultat {
        static constexpr int kTailleTexte = 100;
        static constexpr int kTailleEtiquette = 10;

        char mot[kTailleTexte] = {};           // the written form
        char fCanon[kTailleTexte] = {};        // canonical form of the reading
        char categorieMot[kTailleTexte] = {};  // category label shown
        char categorieMotPourTri[kTailleTexte] = {};
        char prefixe[kTailleTexte] = {};
        char suffixe[kTailleTexte] = {};
        char etiquette[kTailleEtiquette] = {};  // short spelling label
        std::uint32_t masqueFormat = 0;
        std::int32_t noInsertion = -1;  // rank in the list it came from
        std::int32_t noMot = 0;         // lexeme number, 0 when not known
        std::int32_t noCateg = 0;       // category code in context
        std::int32_t freq = 0;          // 0 until computed, -1 without reading
        // The engine reading; not owned, valid only while the analyser and
        // the pool that made it live. May be null.
        Mot* leMot = nullptr;

        // A record holds a word when its form or its category label is not
        // empty, or it has a lexeme number or an engine reading.
        bool EstRempli() const;
        // Back to the cleared record of construction.
        void EffaceMotResultat();
        // A record of a word known by its number and text alone: the given
        // numbers, form and affixes (Mac Roman; null is empty; each cut to
        // its field), everything else cleared (no canonical form, no rank).
        void RemplisMotResultat(int32_t numero, const char* texte, int32_t categorie, const char* avant,
                                const char* apres);
        // prefixe + mot + suffixe, decoded from Mac Roman, nothing between.
        UniChaine FormeAvecAffixes() const;
        // prefixe + fCanon + suffixe, likewise.
        UniChaine CanonAvecAffixes() const;
    };

    // Records handed out by the list operations; the caller owns them.
    using ListeMotsResultat = std::vector<MotResultat*>;

    virtual ~InterfaceAnalexAbs() = default;

    // --- The query operations, in the order of the interface's table ---

    // The reading of `texte` closest to the reference's; a new record
    // without engine reading, or null.
    virtual MotResultat* AnalyseMot(const UniChaine& texte, MotResultat& reference) = 0;
    // A new record of a lexeme number and a text, filled from the lexicon
    // (`tas` null: the interface's general pool).
    virtual MotResultat* CreeMotResultatTexte(std::int32_t noMot, const UniChaine& texte, Tas* tas) = 0;
    // The readings of a form as new records, the text itself first when the
    // lexicon has no plain reading of it.
    virtual ListeMotsResultat DonneListeFormes(const UniChaine& texte, int* sautes, int* premierConjugable,
                                               bool complete, bool avecLocutions) = 0;
    // An in-article link of the homograph kind: its homograph number and its
    // word, true; false for any other link.
    virtual bool DecodeLienHomographe(const UniChaine& lien, int* numero, UniChaine& mot) = 0;
    // A link of a synonyms article: its word (and its number for the kind
    // that has one), true; false for the kinds that name no word.
    virtual bool DecodeLienSynonyme(const UniChaine& lien, int* numero, UniChaine& mot) = 0;
    // Validates the record and gives it a reading when it has no lexeme.
    virtual void CompleteMotResultat(MotResultat& resultat) = 0;
    // The definitions article (XML) of a word; `nb` the number of senses,
    // `variante` whether it is a variant's.
    virtual UniChaine GenereArticleDefinitions(const UniChaine& texte, int* nb, bool* variante,
                                               MotResultat* resultat) = 0;
    // The heading of a word's articles (XML).
    virtual UniChaine GenereEntete(const UniChaine& texte, MotResultat* resultat) = 0;
    // The synonyms article (XML) of a word; `nb` the number of synonyms.
    virtual UniChaine GenereArticleSynonymes(const UniChaine& texte, int* nb, MotResultat* resultat) = 0;
    // A word of the dictionary drawn at random.
    virtual UniChaine DonneMotAuHasard() = 0;
    // The lookup of a typed word; never null.
    virtual MotResultat* ChercheMotResultat(UniChaine& texte, bool retrait) = 0;
    // Starts the proposal search of a typed text; the proposals reach the
    // messenger's receiver on the main thread.
    virtual void DemandePropositions(const UniChaine& texte, bool donneAussiLesSousLoc, std::uint16_t categorie) = 0;
    // A search's report (the same operation as the search receiver's).
    virtual void RecoisResultatsRecherche(bdx::RechercheDico* source, const UniChaine& motif,
                                          const bdx::ListeInfoPourFormeDico& resultats) = 0;
    // The messenger of the proposals, now delivering to `receveur`.
    virtual bdx::EnvoieMessageReceveurDonnePropositions* DonneMessagerPropositions(
        bdx::ReceveurDonnePropositions* receveur) = 0;

    // Adds to `formes` every form of the word of `mot`. This base knows no
    // lexicon: it adds the record's own form and canonical form (when not
    // empty); an interface on the lexicon adds every inflected form.
    virtual void DonneFormes(const MotResultat& mot, std::set<UniChaine>& formes);

protected:
    InterfaceAnalexAbs() = default;
    InterfaceAnalexAbs(const InterfaceAnalexAbs&) = default;
    InterfaceAnalexAbs& operator=(const InterfaceAnalexAbs&) = default;
};
