/*
 * Joins two sources into one static table with a row per usage-mark code: the label and adjective
 * come from the lexicon, while the abbreviation, explanation and guide rule come from a constant
 * array kept here. The code is the index on both sides, so the order of the rows is what ties them
 * together. The joined table is built on first use and then only read. Single-column lookups go
 * through one bounds-checked row access, which sends a code out of range to a closing row of null
 * texts. The full mark record is built from the same row, with its bytes decoded and the guide
 * article's title and link added.
 */
#include "dictionaries/articles/TableMarquesUsage.h"

#include <array>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/lexicon/TablesDefinitions.h"

namespace {

// The part of a row written by hand here. It carries no code of its own: its position in the array
// is the code, so inserting, removing or moving a row changes the meaning of every code after it.
struct Complement {
    // Mac Roman bytes. An empty string, not null, means that the label serves as the abbreviation;
    // CreeMarque reads the first character to decide, so the pointer must be valid in each of the
    // 151 rows. Values need not be unique: codes 83 to 86 all hold the same one, so a code cannot
    // be found back from its abbreviation.
    const char* abreviation;
    // Mac Roman bytes, empty when there is nothing to explain, as for codes 0 to 87. Literals with
    // accented letters or typographic apostrophes carry the _mr suffix; plain ASCII ones do
    // without it, since ASCII bytes are the same in Mac Roman.
    const char* explication;
    // Number handed to the guide services for the article's title and link. Several codes may
    // share one: 314 serves codes 0 to 87 as well as 144, 145, 149 and 150. No row uses 0, which
    // is left to the closing row.
    uint16_t regleGuide;
};

// The columns the lexicon does not hold: abbreviation, explanation, rule.
const Complement kComplements[kNbLignesMarquesUsage] = {
    {"ADMIN.", "", 314},                                                                                         // 0
    {"AÉRON."_mr, "", 314},                                                                                      // 1
    {"AGRIC.", "", 314},                                                                                         // 2
    {"ALIM.", "", 314},                                                                                          // 3
    {"ANAT.", "", 314},                                                                                          // 4
    {"ANTHROP.", "", 314},                                                                                       // 5
    {"ANTIQ.", "", 314},                                                                                         // 6
    {"ARCHIT.", "", 314},                                                                                        // 7
    {"ASTROL.", "", 314},                                                                                        // 8
    {"ASTRON.", "", 314},                                                                                        // 9
    {"ASTRONAUT.", "", 314},                                                                                     // 10
    {"AUDIOV.", "", 314},                                                                                        // 11
    {"AUTOM.", "", 314},                                                                                         // 12
    {"BIOCHIM.", "", 314},                                                                                       // 13
    {"BIOL.", "", 314},                                                                                          // 14
    {"BOT.", "", 314},                                                                                           // 15
    {"BX-ARTS", "", 314},                                                                                        // 16
    {"CHASSE", "", 314},                                                                                         // 17
    {"CHIM.", "", 314},                                                                                          // 18
    {"CHIR.", "", 314},                                                                                          // 19
    {"CHORÉGR."_mr, "", 314},                                                                                    // 20
    {"CIN.", "", 314},                                                                                           // 21
    {"COMM.", "", 314},                                                                                          // 22
    {"COMPTAB.", "", 314},                                                                                       // 23
    {"CONSTR.", "", 314},                                                                                        // 24
    {"CUIS.", "", 314},                                                                                          // 25
    {"DR.", "", 314},                                                                                            // 26
    {"ÉCOL."_mr, "", 314},                                                                                       // 27
    {"ÉCON."_mr, "", 314},                                                                                       // 28
    {"ÉLECTR."_mr, "", 314},                                                                                     // 29
    {"ÉLECTRON."_mr, "", 314},                                                                                   // 30
    {"FÉOD."_mr, "", 314},                                                                                       // 31
    {"FIN.", "", 314},                                                                                           // 32
    {"GÉNÉT."_mr, "", 314},                                                                                      // 33
    {"GÉOGR."_mr, "", 314},                                                                                      // 34
    {"GÉOL."_mr, "", 314},                                                                                       // 35
    {"GÉOM."_mr, "", 314},                                                                                       // 36
    {"GRAMM.", "", 314},                                                                                         // 37
    {"HÉRALD."_mr, "", 314},                                                                                     // 38
    {"HIST.", "", 314},                                                                                          // 39
    {"HORTIC.", "", 314},                                                                                        // 40
    {"IMPRIM.", "", 314},                                                                                        // 41
    {"INFORM.", "", 314},                                                                                        // 42
    {"JEUX", "", 314},                                                                                           // 43
    {"LING.", "", 314},                                                                                          // 44
    {"LITT.", "", 314},                                                                                          // 45
    {"LOG.", "", 314},                                                                                           // 46
    {"MAR.", "", 314},                                                                                           // 47
    {"MATH.", "", 314},                                                                                          // 48
    {"MÉD."_mr, "", 314},                                                                                        // 49
    {"MÉTALL."_mr, "", 314},                                                                                     // 50
    {"MÉTÉOR."_mr, "", 314},                                                                                     // 51
    {"MILIT.", "", 314},                                                                                         // 52
    {"MINÉR."_mr, "", 314},                                                                                      // 53
    {"MUS.", "", 314},                                                                                           // 54
    {"MYTH.", "", 314},                                                                                          // 55
    {"OPT.", "", 314},                                                                                           // 56
    {"PALÉONT."_mr, "", 314},                                                                                    // 57
    {"PATHOL.", "", 314},                                                                                        // 58
    {"PÊCHE"_mr, "", 314},                                                                                       // 59
    {"PÉTR."_mr, "", 314},                                                                                       // 60
    {"PHARM.", "", 314},                                                                                         // 61
    {"PHILOS.", "", 314},                                                                                        // 62
    {"PHON.", "", 314},                                                                                          // 63
    {"PHOT.", "", 314},                                                                                          // 64
    {"PHYS.", "", 314},                                                                                          // 65
    {"PHYSIOL.", "", 314},                                                                                       // 66
    {"POLIT.", "", 314},                                                                                         // 67
    {"PRÉHIST."_mr, "", 314},                                                                                    // 68
    {"PSYCHOL.", "", 314},                                                                                       // 69
    {"RELIG.", "", 314},                                                                                         // 70
    {"RELIURE", "", 314},                                                                                        // 71
    {"RHÉT."_mr, "", 314},                                                                                       // 72
    {"SC.", "", 314},                                                                                            // 73
    {"SOCIOL.", "", 314},                                                                                        // 74
    {"SPORTS", "", 314},                                                                                         // 75
    {"STAT.", "", 314},                                                                                          // 76
    {"SYLV.", "", 314},                                                                                          // 77
    {"TECHN.", "", 314},                                                                                         // 78
    {"TÉLÉCOMM."_mr, "", 314},                                                                                   // 79
    {"TÉLÉV."_mr, "", 314},                                                                                      // 80
    {"TEXTILE.", "", 314},                                                                                       // 81
    {"THÉÂTRE"_mr, "", 314},                                                                                     // 82
    {"THÉRAP."_mr, "", 314},                                                                                     // 83
    {"THÉRAP."_mr, "", 314},                                                                                     // 84
    {"THÉRAP."_mr, "", 314},                                                                                     // 85
    {"THÉRAP."_mr, "", 314},                                                                                     // 86
    {"ZOOL.", "", 314},                                                                                          // 87
    {"Absol.", "Emploi d’un verbe sans le complément normalement attendu"_mr, 515},                              // 88
    {"Affect.", "Emploi affectueux, utilisé entre intimes"_mr, 315},                                             // 89
    {"Afr.", "Emploi africain", 653},                                                                            // 90
    {"Anc.", "Désigne une réalité aujourd’hui disparue"_mr, 315},                                                // 91
    {"", "Emploi anglais", 273},                                                                                 // 92
    {"Antilles", "Emploi antillais", 653},                                                                       // 93
    {"", "Relié au langage particulier d’un groupe professionnel ou social fermé"_mr, 650},                      // 94
    {"", "Relié au langage du domaine scolaire"_mr, 650},                                                        // 95
    {"", "Relié au langage du domaine militaire"_mr, 650},                                                       // 96
    {"Belg.", "Emploi belge", 658},                                                                              // 97
    {"", "Emploi breton", 659},                                                                                  // 98
    {"Cour.", "Emploi courant, par opposition à un emploi plus rare ou plus spécialisé"_mr, 315},                // 99
    {"", "Emploi régional"_mr, 653},                                                                             // 100
    {"Didact.", "Employé dans une situation de transmission de savoir"_mr, 315},                                 // 101
    {"Diffam.", "Désigne un état ou une caractéristique, d’une façon qui véhicule un préjugé raciste"_mr, 649},  // 102
    {"Off.", "Emploi qui constitue une insulte", 649},                                                           // 103
    {"Emphat.", "Emploi porteur d’une plus grande intensité, par rapport à un emploi plus neutre"_mr, 315},      // 104
    {"Enfantin", "Employé par de jeunes enfants ou lorsqu’on s’adresse à eux"_mr, 315},                          // 105
    {"Fam.", "Employé dans un discours articulé sans cérémonie et avec un bon nombre de libertés langagières"_mr,
     646},  // 106
    {"Fig.", "Emploi figuré, souvent métaphorique, surtout employé pour obtenir un effet poétique ou littéraire"_mr,
     315},                                                                                                        // 107
    {"", "Acception impropre", 297},                                                                              // 108
    {"Iron.", "Employé de façon ironique, par antiphrase"_mr, 629},                                               // 109
    {"Sout.", "Employé dans une communication de registre élevé"_mr, 645},                                        // 110
    {"Louisiane", "Emploi louisianais", 653},                                                                     // 111
    {"Mod.", "Employé dans la langue moderne, par opposition à un sens plus ancien."_mr, 315},                    // 112
    {"Par anal.", "Emploi étendu à une autre réalité sur la base d’une ressemblance"_mr, 315},                    // 113
    {"Par euphém."_mr, "Employé par pudeur, pour éviter de choquer"_mr, 627},                                     // 114
    {"Par ext.", "Emploi dérivé dont le sens est plus large que le sens principal ou original"_mr, 315},          // 115
    {"Par plais.", "Employé pour se moquer légèrement, sans méchanceté"_mr, 315},                                 // 116
    {"Péj."_mr, "Employé pour parler d’une chose ou d’une personne en mauvaise part, pour la dénigrer"_mr, 649},  // 117
    {"", "Emploi qui se rapproche du registre familier", 646},                                                    // 118
    {"", "Emploi qui se rapproche du registre soutenu", 645},                                                     // 119
    {"",
     "Formule populaire stéréotypée, exprimant un fait d’expérience concret sous forme d’une métaphore ayant une portée générale"_mr,
     315},                                                                                                       // 120
    {"Québ."_mr, "Emploi québécois"_mr, 662},                                                                    // 121
    {"Marque de commerce", "Marque de commerce", 183},                                                           // 122
    {"Région."_mr, "Marque d’usage"_mr, 315},                                                                    // 123
    {"Région."_mr, "Marque d’usage"_mr, 315},                                                                    // 124
    {"Région."_mr, "Marque d’usage"_mr, 315},                                                                    // 125
    {"Région."_mr, "Emploi régional"_mr, 653},                                                                   // 126
    {"Spécial."_mr, "Emploi dérivé dont le sens est plus restreint que le sens principal ou original"_mr, 315},  // 127
    {"Très fam."_mr,
     "Désigne un juron ou une expression souvent liée à la sexualité ou à la scatologie, qu’il est inapproprié d’employer, sauf dans une communication très libre, entre intimes"_mr,
     647},                                                                 // 128
    {"Abusif", "Emploi abusif", 307},                                      // 129
    {"Acadie", "Emploi acadien", 653},                                     // 130
    {"Critiqué"_mr, "Emploi critiqué par certains grammairiens"_mr, 315},  // 131
    {"Émotif"_mr, "Emploi porteur d’une charge émotive"_mr, 315},          // 132
    {"France", "Emploi français (de France)"_mr, 659},                     // 133
    {"", "Emploi lyonnais", 659},                                          // 134
    {"", "Emploi du Midi (France)", 659},                                  // 135
    {"Suisse", "Marque d’usage"_mr, 315},                                  // 136
    {"Suisse", "Marque d’usage"_mr, 315},                                  // 137
    {"Suisse", "Marque d’usage"_mr, 315},                                  // 138
    {"Suisse", "Emploi suisse", 661},                                      // 139
    {"", "Emploi du Nord (France)", 659},                                  // 140
    {"", "Emploi provençal"_mr, 659},                                      // 141
    {"Rare",
     "Emploi peu fréquent, qui n’appartient généralement ni aux vocabulaires de spécialité ni à un registre particulier"_mr,
     315},  // 142
    {"Vieilli", "Encore compris par la population en général, mais surtout employé par les locuteurs les plus âgés"_mr,
     651},                           // 143
    {"", "", 314},                   // 144
    {"", "", 314},                   // 145
    {"", "Marque d’usage"_mr, 315},  // 146
    {"", "Marque d’usage"_mr, 315},  // 147
    {"Vx",
     "N’est plus compris par la population en général et n’est plus employé, sauf pour obtenir un effet littéraire"_mr,
     651},          // 148
    {"", "", 314},  // 149
    {"", "", 314},  // 150
};

// Construis asks the lexicon for a label at each index below kNbLignesMarquesUsage, so both counts
// must agree; a label added on one side alone stops the build here. The check covers the count
// only. The order of kComplements is not verified, and because its size is declared, a forgotten
// initialiser would leave a last row of null pointers instead of failing to compile.
static_assert(kNbLignesMarquesUsage == kNbMarquesUsage, "one row per label of the lexicon");

// Builds the whole table by value, with one slot more than there are codes: indexes 0 to 150 for
// the codes and index 151 for the closing row. It copies pointers, not characters, so the texts
// must outlive the table.
std::array<LigneMarqueUsage, kNbLignesMarquesUsage + 1> Construis()
{
    std::array<LigneMarqueUsage, kNbLignesMarquesUsage + 1> table{};
    // The same k indexes the lexicon and kComplements. For k = 88, the lexicon's label and
    // adjective for 88 are joined with "Absol.", its explanation and rule 515.
    for (int k = 0; k < kNbLignesMarquesUsage; ++k) {
        const Complement& c = kComplements[k];
        // The values follow the field order of LigneMarqueUsage: label, adjective, abbreviation,
        // explanation, rule. The first four have the same type, so two of them swapped would still
        // compile and show the wrong text.
        table[k] = {DonneMarqueUsage(k), DonneMarqueUsageAdjectif(k), c.abreviation, c.explication, c.regleGuide};
    }
    // Closing row, at index 151. It serves as the end mark for a caller walking the table, who
    // stops at the null label, and as the answer of Ligne for a code out of range.
    table[kNbLignesMarquesUsage] = {nullptr, nullptr, nullptr, nullptr, 0};
    return table;
}

// Row of a code, for any int. The result is never null and refers into the static table, so it
// stays valid after the call; what may be null are the texts inside it, when the code is out of
// range.
const LigneMarqueUsage& Ligne(int code)
{
    const LigneMarqueUsage* table = DonneTableMarquesUsage();
    // Both bounds are tested before indexing, as the code is signed. Code 150 gives the last real
    // row, while -1 and 151 both give the closing row at index 151.
    return code >= 0 && code < kNbLignesMarquesUsage ? table[code] : table[kNbLignesMarquesUsage];
}

// Decodes one column of the table into a UniChaine. Null gives an empty string, so a caller need
// not test the pointer first. It suits only the table's own texts; the guide titles use another
// encoding.
UniChaine MacRoman(const char* texte)
{
    return texte != nullptr ? UniChaine(texte, UniChaine::kCodageMacRoman) : UniChaine();
}

}  // namespace

// Gives the first of 152 consecutive rows. The table belongs to this function and lives until the
// program ends: callers read it and must not free it.
const LigneMarqueUsage* DonneTableMarquesUsage()
{
    // Built during the first call, not at program start, so the lexicon's label functions are not
    // called before a mark is asked for. The language makes this initialisation run once even if
    // several threads arrive together. Labels and adjectives are fetched at that moment and not
    // asked for again.
    static const std::array<LigneMarqueUsage, kNbLignesMarquesUsage + 1> table = Construis();
    return table.data();
}

// Turns the lexicon's class of a code into one of the kinds of Marque. The kind depends on that
// class and not on ranges of codes written here, so a code reclassified in the lexicon changes
// kind with no edit to this function.
uint8_t DonneTypeMarque(int code)
{
    // The joiner is recognised by its code before the class is looked at, so its class has no
    // influence on the result.
    if (code == kMarqueUsageOu) return Marque::kOu;
    // The class is a character, so the cases are the digits '4', '5' and '6' in quotes; the
    // integers 4, 5 and 6 would match nothing.
    switch (DonneClasseMarqueUsage(code)) {
        case '5': return Marque::kDomaine;
        case '6': return Marque::kTresFamilier;
        case '4': return Marque::kUsage;
        // Any other class gives no kind. Code 149 ends here: it still has a row, so CreeMarque
        // fills its texts and link although the mark has no kind.
        default: return Marque::kAucune;
    }
}

// Fills the record from the code's row, in an order that matters: the kind and label come first
// because the abbreviation and the link are derived from them. The texts become decoded UniChaine
// values, unlike the raw bytes given by the single-column functions.
Marque CreeMarque(int code)
{
    // Needed before the row is read: Ligne would answer a bad code with the closing row, whose
    // null abbreviation is dereferenced below. Codes -1 and 151 return here, while 0 and 150 go
    // on.
    if (code < 0 || code >= kNbLignesMarquesUsage) return Marque();
    const LigneMarqueUsage& l = Ligne(code);
    Marque m(DonneTypeMarque(code));
    m.libelle = MacRoman(l.libelle);
    // Falls back on the label already decoded just above, so the label must be set first. Code 97
    // keeps "Belg.", while code 92 has an empty column and takes its label.
    m.abreviation = l.abreviation[0] != '\0' ? MacRoman(l.abreviation) : m.libelle;
    m.explication = MacRoman(l.explication);
    // The guide services may be absent. The title is then left as the Marque constructor set it,
    // and the rest of the record, link included, is still filled.
    if (ServicesGuides* guides = DonneServicesGuides()) {
        const std::string titre = guides->DonneTitreArticlePourRegle(l.regleGuide);
        // The title arrives as UTF-8, unlike the table's Mac Roman columns; passing it through
        // MacRoman would garble its accented letters.
        m.titreArticle = UniChaine(titre.c_str(), UniChaine::kCodageUTF8);
    }
    // Made from the rule number, whether or not a title was found. All domain codes share rule
    // 314, so the label is what tells their links apart: code 15 and code 42 pass the same number
    // with different labels. Other kinds pass an empty string.
    m.article =
        XMLGenerateurOuvrage::DonneLienGuide(l.regleGuide, m.type == Marque::kDomaine ? m.libelle : UniChaine());
    return m;
}

// Gives Mac Roman bytes to be decoded before display. Null means that the code is out of range, so
// test the pointer before reading it.
const char* LibelleMarque(int code)
{
    return Ligne(code).libelle;
}

// Gives the column as it stands, without the fallback of CreeMarque: for code 92 this returns an
// empty string, where the mark record shows the label. A caller that wants a text to display must
// handle the empty case itself.
const char* AbreviationMarque(int code)
{
    return Ligne(code).abreviation;
}

// Two different results mean that there is no text: an empty string for a valid code without
// explanation, such as 42, and null for a code out of range, such as 151.
const char* ExplicationMarque(int code)
{
    return Ligne(code).explication;
}

// The result 0 can only come from the closing row, so it is a reliable sign of a code out of
// range. For example, 122 gives 183 and -1 gives 0.
uint16_t RegleGuideMarque(int code)
{
    return Ligne(code).regleGuide;
}

// Comes from the lexicon, not from the columns written here, and was stored when the table was
// built. A code out of range gives null.
const char* AdjectifMarque(int code)
{
    return Ligne(code).adjectif;
}
