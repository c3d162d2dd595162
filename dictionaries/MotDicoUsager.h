#pragma once
// The word record of the personal dictionary: every writer of the dictionary
// (the editor, the text import, the corrector's add-word command) fills one,
// and the dictionary file turns it into the entries the lexicon reads. Its
// codes take their meaning from the tables below (kinds, Latin-phrase
// categories, attributes, cell codes) and from the verb models
// (ModelesVerbesUsager.h).
//
// Texts are Mac Roman; every string field is NUL-terminated inside its fixed
// size.

#include <cstddef>
#include <cstdint>
#include <memory>

class Mot;

// One disk entry being prepared: a trie key and its record.
struct EntreeDicoUsager {
    static constexpr std::size_t kTailleCle = 200;
    static constexpr std::size_t kTailleEnregistrement = 100;

    std::uint8_t maClasseCasse = 0;
    std::uint8_t monCode = 0;  // cell code (CodeMoteurDeCellule)
    // The record's form field that holds the text (MotDicoUsager::DonneForme),
    // -1 none: an index rather than a pointer, so that a copied record's
    // entries name the copy's own fields.
    std::int8_t monChampTexte = -1;
    char maCle[kTailleCle] = {};  // folded key
    std::int32_t maLongueurTexte = 0;
    std::uint32_t maLongueurCle = 0;
    std::uint32_t monDescripteur = 0;  // form descriptor of a verb stem or a form
    bool mInsereCle = false;
    bool mStockeTexte = false;
    std::int32_t monNoEnregistrement = 0;
    std::uint8_t monEnregistrement[kTailleEnregistrement] = {};
    std::uint32_t maLongueurEnregistrement = 0;
};

struct MotDicoUsager {
    static constexpr std::size_t kTailleForme = 200;
    static constexpr int kNbEntreesMax = 5;
    // The kinds of word (TableSortes).
    static constexpr std::uint16_t kSorteAucune = 0;
    static constexpr std::uint16_t kAdjectif = 1;
    static constexpr std::uint16_t kAdverbe = 2;
    static constexpr std::uint16_t kInterjection = 3;
    static constexpr std::uint16_t kNom = 4;
    static constexpr std::uint16_t kNomPropre = 5;
    static constexpr std::uint16_t kAcronyme = 6;
    static constexpr std::uint16_t kVerbe = 7;
    static constexpr std::uint16_t kLocutionLatine = 8;
    // The categories of the kinds; those from 45 to 150 inflect in gender and
    // number.
    static constexpr std::uint16_t kCategorieInterjection = 1;
    static constexpr std::uint16_t kCategorieAdverbe = 35;
    static constexpr std::uint16_t kCategorieNom = 45;
    static constexpr std::uint16_t kCategorieAdjectif = 51;
    static constexpr std::uint16_t kCategorieNomPropre = 68;
    static constexpr std::uint16_t kCategorieVerbe = 151;
    static constexpr std::uint16_t kCategorieFlechieMin = 45;
    static constexpr std::uint16_t kCategorieFlechieMax = 150;
    // States (engine attribute 437).
    static constexpr std::uint8_t kEtatRien = 0;
    static constexpr std::uint8_t kEtatInterdit = 1;
    static constexpr std::uint8_t kEtatDejaPerso = 2;
    static constexpr std::uint8_t kEtatDejaPrincipal = 3;
    static constexpr std::uint8_t kEtatFormesRefusees = 4;
    static constexpr std::uint8_t kModeleACalculer = 50;

    MotDicoUsager() = default;
    MotDicoUsager(const MotDicoUsager& autre);
    MotDicoUsager& operator=(const MotDicoUsager& autre);
    MotDicoUsager(MotDicoUsager&&) noexcept = default;
    MotDicoUsager& operator=(MotDicoUsager&&) noexcept = default;
    ~MotDicoUsager() = default;

    // The definition: a copy of n bytes and a NUL, none when `texte` is null
    // or n is 0 (the length is n all the same, as given).
    void MetsDefinition(const char* texte, std::uint32_t n);
    // The definition, null when none.
    const char* DonneDefinition() const { return maDefinition.get(); }

    std::uint16_t DonneBitsAttributs() const { return mesAttributs; }
    void MetsBitsAttributs(std::uint16_t attributs) { mesAttributs = attributs; }
    // The kind and the category it gives: for kind 8 that of the Latin
    // phrase's row, for the others that of the kind's row; a kind outside
    // 0..8 or a Latin row outside 0..1 gives kind 0 and category 0.
    void MetsSorte(std::uint16_t sorte, int rangeeLatine = 0);
    void MetsEtat(std::uint8_t etat) { monEtat = etat; }
    // Model 50: computed from the written form (DeduisModeleVerbe with the
    // guess), the normalised infinitive written to `normalise` (`taille`
    // bytes) when one is given; any other model is taken as it is.
    void MetsModeleVerbe(std::uint8_t modele, char* normalise = nullptr, std::size_t taille = 0);
    // A model 3 («aimer», the guess's default) is computed again from the
    // written form.
    void RevoisModeleParDefaut();
    // The attributes of a new word of the record's kind.
    void MetsAttributsParDefaut();
    // Category, the analysis flag, model, attributes and state equal, and the
    // written form (categories outside 45..150) or the four forms (45..150)
    // equal byte for byte; the definition is not compared.
    bool EstEgal(const MotDicoUsager& autre) const;

    // The kind and the category of the word, the verb model and the
    // normalised written form (maGraphieNormalisee, a copy of the written
    // form unless a verb's infinitive is rebuilt):
    // 1. with a category: 68 gives an acronym (kind 6) when the engine word
    //    has lexical trait 450, else a proper noun; 51 and 35 give a Latin
    //    phrase (kind 8) when the engine word has trait 461; 35 without it an
    //    adverb; any other the kind of its row; for 151 the model is
    //    `modele`, or computed from the written form when it is 50;
    // 2. without a category, the category guess of the written form decides:
    //    68 gives an acronym when the form has letters and none is lower
    //    case, or holds a '.', else a proper noun; 151 a verb of the guessed
    //    model (computed when the guess recognised none); any other the kind
    //    of its row;
    // 3. a kind 0 runs step 2 once more, without the engine word;
    // 4. the category follows from the kind (MetsSorte).
    void DetermineSorte(std::uint16_t categorie, std::uint8_t modele, const Mot* mot);
    // The attributes the engine word's traits give its kind (lexical traits,
    // semantic traits of the word and of one of its senses); 0 for the kinds
    // without attributes. The word may be null: the attributes are then 0.
    void DeduisAttributs(const Mot* mot);

    // The four forms of a word of categories 45 to 150 from its written form
    // W (an empty W empties them): for an acronym in capitals of category
    // 45 or 51, and for a proper noun (68), the forms are W (feminine model
    // 23, plural class 6); otherwise, unless bit 0x02 of the caller's mask
    // is set, the inflection guess of W (AnalyseFlexion with the gender and
    // number classes genre and nombre and the wanted gender and number a and
    // b) gives the stem, whose first capital is lowered, and the two classes;
    // with bit 0x02, a noun (45) takes the guess with gender class 1, number
    // class nombre and the wanted 3 and 3 but feminine model 23, any other
    // category W with 23 and 6. The forms are cut at 199 bytes. A verb (151)
    // takes its normalised written form as written form.
    void CalculeFormesFlechies(int genre, int nombre, int a, int b);
    // The record of a word typed by the person: no definition, record or
    // engine word; kind and category from the category (0: guessed) and the
    // verb model (DetermineSorte), the kind's default attributes, the
    // caller's mask 1 << codeAppelant (left as it is for code 4, the import
    // that sets its own), and the forms computed with the gender and number
    // classes of the typed form, which is also the form wanted back (1, 3: a
    // masculine of either number).
    void RemplisMotTape(std::uint16_t categorie, int genre, int nombre, int codeAppelant, std::uint8_t modele);

    // The disk entries of the word (mesEntrees, monNbEntrees): entry 0 the
    // main one, keyed by the folded base less the cut, its record the 16
    // bytes whose header holds the morphology word, the kind and case class,
    // the definition's block and the attributes; entries 1 to 4 the forms
    // stored apart (a verb's altered stems, a noun's irregular forms), each
    // keyed by its whole folded text with a 12-byte record. A stem row whose
    // cut exceeds the written form gives no entry; a feminine singular of
    // feminine class 24 always gets its entry.
    void PrepareEntrees();
    // Appends the engine attribute cells to the main record (the caller's
    // mask above 1, an acronym, a street name, a Latin phrase's row, the
    // analysis flag, the state always), four bytes each.
    void DonneAttributs();

    // The form fields by number: 0 MS, 1 MP, 2 FS, 3 FP, 4 the reserve, and
    // 5 the written form; null for any other number.
    char* DonneForme(int champ);
    const char* DonneForme(int champ) const;

    std::unique_ptr<char[]> maDefinition;
    std::uint32_t maLongueurDefinition = 0;
    char maGraphie[kTailleForme] = {};
    char maGraphieNormalisee[kTailleForme] = {};
    char maFormeMS[kTailleForme] = {};
    char maFormeMP[kTailleForme] = {};
    char maFormeFS[kTailleForme] = {};
    char maFormeFP[kTailleForme] = {};
    char maFormeReserve[kTailleForme] = {};
    std::uint16_t mesAttributs = 0;  // B0 the low byte, B1 the high one
    std::uint16_t maCategorie = 0;
    std::uint16_t maSorte = kSorteAucune;
    std::uint32_t monMasqueAppelant = 1;
    std::uint8_t monEtat = kEtatRien;
    std::uint8_t monModeleVerbe = kModeleACalculer;
    bool monNePasUtiliserPourAnalyse = false;
    bool mesFormesExplicites = false;
    std::int32_t monNbEntrees = 0;
    std::int32_t monNbAttributsMoteur = 0;
    EntreeDicoUsager mesEntrees[kNbEntreesMax];
    const Mot* monMot = nullptr;  // not owned
    std::uint32_t maPositionDefinition = 0;
    std::int32_t monNoEnregistrement = 0;
};

// One row of TableSortes.
struct LigneSorteMot {
    std::uint16_t sorte;
    std::uint16_t categorie;  // kind 8: that of its Latin row
    const char* nom;          // the name in text files ("" for kind 0)
};
inline constexpr int kNbSortesMotUsager = 9;
extern const LigneSorteMot TableSortes[kNbSortesMotUsager];

// One row of TableLocutionsLatines.
struct LocutionLatine {
    const char* nom;
    std::uint16_t categorie;
};
inline constexpr int kNbLocutionsLatines = 2;
extern const LocutionLatine TableLocutionsLatines[kNbLocutionsLatines];

// The kind of a category: the first row of TableSortes with it (51 1, 35 2,
// 1 3, 45 4, 68 5, 151 7), 0 for any other.
std::uint16_t DonneSorteDeCategorie(std::uint16_t categorie);
// 51 and 35.
bool EstCategorieLocutionLatine(std::uint16_t categorie);
// 1 for 35, 0 otherwise.
int DonneIndexLocutionLatine(std::uint16_t categorie);
// The row of the name (exact comparison), -1 when none (null included).
int ChercheLocutionLatine(const char* nom);

// Attribute bits. B0, by kind:
inline constexpr std::uint16_t kAttributAspire = 0x0080;  // set by the preparation: a key in h or y
// The attributes of a new word of a kind: 2 and 3 0x0010, 4 0x0044, 5
// 0x2000, 6 0x0002, the others 0.
std::uint16_t DonneAttributsParDefaut(std::uint16_t sorte);
// The attributes a category keeps: 1 and 35 B0 & 0xF0, 45 B0 & 0xFE, 51 B0
// & 0xE0, each without B1; 68 B1 & 0xF8; any other all of them.
std::uint16_t FiltreAttributsSelonCategorie(std::uint16_t categorie, std::uint16_t attributs);

// The gender and number of a form stored apart, 8 x gender + number (gender
// 1 masculine, 2 feminine, 3 both; number 1 singular, 2 plural), from its
// cell byte (1 feminine, 2 plural, 3 feminine plural), the word's feminine
// class and whether a feminine plural is stored apart.
std::uint32_t DescripteurForme(std::uint8_t code, int classeFeminin, bool avecFemininPluriel);

// The cell codes of a record: the byte that names a cell's content and its
// engine code (1 9, 2 10, 3 11, 4 12, 5 2927, 6 2899, 7 437, 8 450, 9 451, 10
// 2739, 11 461, 12 1293; 0 ends a cell list).
inline constexpr std::uint8_t kCelluleFin = 0;
inline constexpr std::uint8_t kCelluleGraphie = 5;
// The engine code of a cell byte: 2927 (the entry's own text) for a byte
// outside 1..12.
int CodeMoteurDeCellule(std::uint8_t cellule);
// The cell byte of an engine code: 5 for a code none of the twelve has.
std::uint8_t CelluleDeCodeMoteur(int code);
