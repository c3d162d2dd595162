#pragma once
// The fields of a word line of the personal dictionary's text files, read
// into a word record (import) and written from one (export). The attribute
// bits are the record's, by kind:
//   Adj     Habitant 0x20, Langue 0x40
//   Adv     Maniere 0x10, Lieu 0x20, Temps 0x40
//   Interj  Sensation 0x10, Message 0x20, Bruit 0x40
//   Nom     Chose 0x04, Fonction 0x08, Entite 0x10, Animal 0x20, Personne 0x40
//   NP      Region 0x01, Ile 0x02, Marque 0x04, Compagnie 0x08, Habitant
//           0x10, Lieu 0x20, Prenom 0x40, VoieDeCirculation 0x0800, other
//           meaning 0x1000, Famille 0x2000, Langue 0x4000, Ville 0x8000
//   Acronyme Chose 0x04, Compagnie or FonctionSociale 0x08 (the latter with
//           Personne), NonComptable 0x10, Personne 0x40
// Every bit of a proper noun's lies where the category's filter keeps it
// (the filter of category 68 drops only 0x0100 to 0x0400), so that a word
// exported and imported again keeps its meaning.
//
// Texts are Mac Roman.

#include <cstdint>
#include <string>
#include <vector>

struct MotDicoUsager;

namespace champsmotdicousager {

// The answer of ImporteChampsMotDicoUsager for a line that is accepted; the
// refusals are the line kinds of the import's report (4 no kind name, 5 no
// model name, 6 an attribute keyword the kind does not take).
constexpr int kLigneAcceptee = 255;

// Fills a cleared record from the split fields of a line of one, two or
// eight fields (DecoupeChamps):
// 1. field 1 is the written form (at most 199 bytes), its runs of white
//    space reduced to one space, white space at either end dropped;
// 2. one field: kind, category and model guessed from the written form, the
//    kind's default attributes and the forms computed;
// 3. two fields: field 2 names the kind; a verb's model is computed from the
//    written form, whose normalised infinitive is kept; the kind's default
//    attributes, the forms computed;
// 4. eight fields: field 2 names the kind; a verb's field 3 names its model
//    (the written form then ends like the model, NormaliseInfinitif), the
//    other kinds' fields 3 to 6 are the four forms as read; field 7 the
//    attribute keywords (ImporteMotsCles); a non-empty field 8 the escaped
//    definition (at most 25,000 bytes). The attributes are filtered by the
//    kind's category and the forms are not computed.
int ImporteChampsMotDicoUsager(const std::vector<std::string>& champs, MotDicoUsager& mot);

// The attributes of field 7 ("+"-joined keywords, at most six read) for the
// record's kind, into the record: "NePasUtiliserPourAnalyse" or
// "PourAnalyseSeulement" sets the analysis flag wherever it stands; the
// other keywords as the table above reads them (a proper noun, an acronym
// and an interjection by their first keyword, the keywords that refine it
// after; a Latin phrase's first keyword is its row). A proper noun without
// any other keyword gets the other-meaning bit. False (result 6) for a
// keyword the kind does not take.
bool ImporteMotsCles(const std::string& champ, MotDicoUsager& mot);

// The keywords of a record, in the order the export writes them, joined by
// "+" ("" when none).
std::string DonneMotsCles(const MotDicoUsager& mot);

// The written form of a verb made to end like its model: the proposal of
// the model's deduction when that is the same model, otherwise the written
// form whose last letters (as many as the model's main stem cuts) are
// replaced by those that end the model's name («finer» on «finir» gives
// «finir»). Into maGraphieNormalisee; a model of no known stem, or a
// written form shorter than the cut, keeps the written form.
void NormaliseInfinitif(MotDicoUsager& mot);

// The written form that ends like a model: `graphie` less its last
// `coupeAncienne` letters, followed by the last letters of the model's name
// (up to its first space), as many as the model's main stem cuts; the
// written form itself when it is shorter than `coupeAncienne` or the model
// has no known stem.
std::string TermineCommeModele(const std::string& graphie, std::size_t coupeAncienne, std::uint8_t modele);
// The cut length of a model's main stem, 0 for a model without one.
std::size_t DonneCoupeModele(std::uint8_t modele);

// The export line of a record (fields separated by TAB, no line end): the
// written form, the kind's name, for a word that inflects its four forms,
// for a verb its model's name and three empty fields, otherwise four empty
// fields, the keywords, and the definition escaped (`definition`, Mac
// Roman, may be empty).
std::string DonneLigneExport(const MotDicoUsager& mot, const std::string& definition);

}  // namespace champsmotdicousager
