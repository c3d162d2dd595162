#pragma once
// The glosses of the lexicon's lexical relations: a short French heading
// under which the combinations dictionary gathers the words a word combines
// with ("Partie du corps", "Paire de pattes d’un animal", "Intense",
// "Relatif à l’homme"), built from the relation's condition lists (kind-5
// lists of the cooccurrence tables, 0 the empty list), the usage marks and
// the gloss texts. Three formats: 0 article XML, 1 coloured HTML, 2 plain
// text (any other format is written as plain text).
//
// Texts are Mac Roman byte strings, as the lexicon's; the caller converts
// them. Every step reads a bounded number of conditions and nests a bounded
// number of lists, so that looping data ends.

#include <cstdint>
#include <set>
#include <string>

namespace gloses {

enum eFormat : uint8_t { kXML = 0, kHTML = 1, kTexte = 2 };

// Colours of the HTML format (six hexadecimal digits).
extern const char* const kCouleurTitre;         // "006600"
extern const char* const kCouleurDomaine;       // "000000"
extern const char* const kCouleurTresFamilier;  // "660000"
extern const char* const kCouleurUsage;         // "000066"

// A class (or another code) with its condition list.
struct ClasseEtListe {
    bool trouvee = false;
    uint16_t classe = 0;
    uint32_t liste = 0;
};

// A class's noun phrase with its gender and article.
struct NomClasse {
    std::string texte;
    bool masculin = true;
    bool defini = false;
    bool complet = false;  // no complement may follow
};

// The result of the analysis of a lexical function's conditions.
struct AnalyseFonction {
    bool reussie = false;
    uint16_t classe = 0;
    uint32_t listeClasse = 0;
    uint16_t degre = 0;
};

// ---- The operations the lexicon calls

// The gloss of a noun's relation (0, 581, 582 or 583) towards a class.
std::string GloseRelationNom(uint16_t relation, uint16_t classe, uint32_t listeA, uint32_t listeB, uint8_t format,
                             bool abrege);
// The gloss of an adjective's lexical function (705 to 956).
std::string GloseRelationAdjectif(uint16_t code, uint32_t liste, uint8_t format, bool abrege);
// The gloss of a verb's relation from its text (Mac Roman).
std::string GloseTexteVerbe(const std::string& texte, uint32_t liste, bool majuscule, uint8_t format, bool abrege);
// The heading of the remaining words: "Autres" in the format.
std::string DonneTitreAutres(uint8_t format);
// A text in the format's heading markup (its opening and closing pieces).
std::string EnveloppeTitre(uint8_t format, const std::string& texte);
// Adds the usage-mark codes of the list's 2372 conditions to the set.
void CollecteMarquesGlose(uint32_t liste, std::set<uint16_t>& codes);

// ---- The steps

ClasseEtListe DonneClasseUnique(uint32_t liste);
ClasseEtListe DonneComplement(uint32_t liste);
uint16_t DonneSexe(uint32_t liste);
// The code of the list's single condition and the code of the single
// condition of that condition's list (0 when it has none or several, or
// when the first code is 2312); both 0 unless the list has one condition.
void DonneConditionsUniques(uint32_t liste, uint16_t& c1, uint16_t& c2);
AnalyseFonction AnalyseConditionsFonction(uint32_t liste);
std::string DonneGloseExplicite(uint32_t liste);
std::string EcrisMarquesGlose(uint32_t liste, uint8_t format, bool abrege);
NomClasse DonneNomClasse(uint16_t classe, uint32_t liste, bool pluriel);
NomClasse DonneNomClasseOuAbsence(uint16_t classe, uint32_t liste);
std::string DonneDePluriel(uint16_t classe, uint32_t liste);
std::string DonneDeSingulier(uint16_t classe, uint32_t liste);
std::string DonneGroupePrepositionnel(uint32_t code, uint32_t liste, const std::string& preposition,
                                      const std::string& contractee);
std::string DonneGroupeDe(uint32_t code, uint32_t liste);
std::string DonneGroupeA(uint32_t code, uint32_t liste);
std::string DonneGroupePar(uint32_t code, uint32_t liste);
std::string JoinsAvecElision(const std::string& texte, const std::string& mot);
std::string DonneNomRelation(uint16_t relation, uint16_t classe, uint32_t liste, bool majuscule);
std::string GloseRelationClasse(uint16_t relation, uint16_t classe, uint32_t listeComplement, uint32_t liste,
                                bool majuscule, bool classesGenerales);
std::string GloseCodeCombine(uint32_t code, uint32_t liste, bool majuscule, bool classesGenerales);
std::string GloseFonctionLexicale(uint16_t code, uint32_t liste, bool majuscule, uint8_t format);

}  // namespace gloses
