#pragma once
// The multi-word results article: the query (the headword) and the items of
// the dictionaries that bring several of its words together, each result
// with its item and the lists where the query words were found, then, when
// the user allows the encyclopedia and the query was not pasted as a flash
// search, a block pointing to it, and last the block that offers to add the
// query to the personal dictionary.
//
// XMLConvertisseurMultiMots fills the model; GenereArticle writes it as
// often as asked. The generator holds copies of every text, so that a cache
// of recent queries may keep it after the search's readings are gone.
//
// Link identifiers (monId) begin with a prefix naming what they open:
// "ajout_" the add-word editor, "mot_" a word, "combinatoire_" a
// cooccurrence, "locution_", "locutionfautive_", "synonyme_", "antonyme_",
// "definition_", "defduneloc_", "defdunelocfautive_"; the pieces that follow
// are separated by "_" (AnalyseIdMultiMots).

#include <cstdint>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/ResultatMultiMots.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"

class XMLGenerateurMultiMots : public XMLGenerateurOuvrage {
public:
    explicit XMLGenerateurMultiMots(const UniChaine& requete);
    XMLGenerateurMultiMots(const XMLGenerateurMultiMots& autre);
    XMLGenerateurMultiMots& operator=(const XMLGenerateurMultiMots& autre);
    ~XMLGenerateurMultiMots() override;

    // The whole document (the previous text dropped); a copy of it.
    UniChaine GenereArticle();
    // "<recherche_eclair/>" in flash mode, then the header's closing.
    void FermeEntete() override;
    // One element: its kind and relation, its identifier, its text (spans
    // highlighted or masked), its category labels and its source.
    void EcrisElementMultiMots(const multimots::Element& element);

    // The results in display order.
    std::vector<multimots::ResultatMultiMots> mesResultats;
    // A dictionary form equal to the query once both are folded to the
    // engine's character table was found (set by the search's caller).
    bool monEstVedetteVoisine = false;
    // Flash mode: the query came from the clipboard and holds more than two
    // words.
    bool monEstRechercheEclair = false;

private:
    void EcrisResultat(const multimots::ResultatMultiMots& resultat);
    void EcrisListe(const multimots::ListeMultiMots& liste);
    void EcrisElements(const multimots::EnsembleElements& elements);
    // The escaped text with its spans: the text between spans unchanged, a
    // highlighted span between the highlight tags, a masked one as "*" per
    // character. A span that overlaps one already written, reaches past the
    // text or cuts into markup is left out.
    void EcrisChaineSurlignee(const multimots::Element& element);
};

// The title count: the sum of the results' cardinalities.
std::uint32_t DonneNombreResultatsMultiMots(const XMLGenerateurMultiMots& generateur);

// The kind of an identifier by its prefix (1 "ajout_" ... 8 "definition_",
// 9 "defduneloc_", 10 "defdunelocfautive_", 0 any other) and its pieces:
// the identifier cut at every "_", empty pieces dropped, the first piece
// (the prefix word) dropped.
void AnalyseIdMultiMots(const UniChaine& id, std::uint8_t& genre, std::vector<UniChaine>& pieces);

// The result order: more query words first, then, element by element, the
// text closer to the query, the higher priority, the element order; false
// when neither comes first.
bool CompareResultatsMultiMots(const UniChaine& requete, const multimots::ResultatMultiMots& a,
                               const multimots::ResultatMultiMots& b);

// How close a text is to the query: 1 equal, 2 equal ignoring case, 3 also
// ignoring accents, 4 to 6 the query a whole word of the text (exactly,
// ignoring case, also ignoring accents), 7 every query word a whole word of
// the text in the query's order, else 7 + the number of query words the text
// holds as whole words, or 100 when it holds none.
int DonneRangRessemblance(const UniChaine& requete, const UniChaine& texte);
