/*
 * Fills one process-wide set of French texts and codes for sensitive terms, spelling variants,
 * usage marks and headings, and hands it out read-only. One long function writes the rows by fixed
 * number, helped by small functions that write the code columns of a row. The first call of either
 * public function runs the fill under a once flag; later calls find it done. The row numbers have
 * gaps, so a row must keep its number when others are added or dropped. Nothing here writes to the
 * tables after the fill, so readers need no lock.
 */
#include "engine/words/TablesMarques.h"

#include <mutex>

#include "base/bytes/LitteralMacRoman.h"

namespace {

// Rows that Remplis skips, such as 3 to 7 of sensibles, keep the value the braces give them. A
// reader that may land on a gap must allow for that.
TablesMarques gTables{};
// A once_flag cannot be reset, so the tables stay filled until the process ends and cannot be
// released and built again.
std::once_flag gRemplies;

// Writes the code columns of row r; the texts are set separately by Remplis. The four values have
// one type, so swapping two of them still compiles. Row 0 passes 53, 187, 188, 648: type 53,
// noGravite1 187, noGravite0 188, categorie 648. r is not checked against the array sizes.
void Ligne(TableMarquesSensibles& t, int r, uint16_t type, uint16_t no1, uint16_t no0, uint16_t categorie)
{
    t.type[r] = type;
    t.noGravite1[r] = no1;
    t.noGravite0[r] = no0;
    t.categorie[r] = categorie;
}

// Rows 32 to 63 of the three code columns, stored by column position.
void Codes(TableMarquesSensibles& t, int r, uint16_t type, uint16_t no1, uint16_t no0)
{
    // The values go in by position, whatever the column is called. Row 32 passes 185, 186, 648, so
    // 648 lands in noGravite0, while row 0 has its 648 in categorie. Code reading rows from 32 up
    // must allow for this shift; categorie is not written for them.
    t.type[r] = type;
    t.noGravite1[r] = no1;
    t.noGravite0[r] = no0;
}

// The type of the first argument selects this overload. The category has one column per gravity,
// so it must be passed twice even when both are equal: row 0 passes 650, 650. In both pairs the
// gravity 1 value comes before the gravity 0 value.
void Ligne(TableMarquesUsage& t, int r, uint16_t type, uint16_t no1, uint16_t no0, uint16_t categorie1,
           uint16_t categorie0)
{
    t.type[r] = type;
    t.noGravite1[r] = no1;
    t.noGravite0[r] = no0;
    t.categorieGravite1[r] = categorie1;
    t.categorieGravite0[r] = categorie0;
}

// The index in the text lines must match the row number passed to the Ligne call after them. If
// they differ, a row silently gets the text of another.
void Remplis(TablesMarques& t)
{
    // Marks of sensitive terms.
    t.sensibles.libelle[0] = "Terme scatologique";
    // The _mr suffix is on the literals that hold a character outside ASCII, here è. The others
    // are plain ASCII, whose bytes are the same in MacRoman. A new text with an accent, a curly
    // apostrophe or guillemets needs the suffix too.
    t.sensibles.predicat[0] = "relève du langage scatologique"_mr;
    Ligne(t.sensibles, 0, 53, 187, 188, 648);
    t.sensibles.libelle[1] = "Terme sexuel";
    // Predicates are verb phrases in the third person singular, in lower case, with no subject and
    // no full stop, so that they can follow a subject. A new one should keep this shape.
    t.sensibles.predicat[1] = "relève du langage sexuel"_mr;
    Ligne(t.sensibles, 1, 53, 191, 192, 648);
    t.sensibles.libelle[2] = "Terme violent";
    t.sensibles.predicat[2] = "évoque la violence"_mr;
    Ligne(t.sensibles, 2, 53, 195, 196, 648);
    t.sensibles.libelle[8] = "Terme offensant visant un groupe d’âge"_mr;
    t.sensibles.predicat[8] = "désigne un groupe d’âge particulier"_mr;
    // Rows 8 to 17 have category 649, where rows 0 to 2 have 648. The numbers do not rise with the
    // row (207 and 208 here, 197 and 198 in row 9), so they cannot be computed from the index.
    Ligne(t.sensibles, 8, 53, 207, 208, 649);
    t.sensibles.libelle[9] = "Terme offensant visant une classe sociale";
    t.sensibles.predicat[9] = "désigne une classe sociale particulière"_mr;
    Ligne(t.sensibles, 9, 53, 197, 198, 649);
    // Rows 10 and 11 share this label and differ in predicate and numbers, as rows 25 and 26 do
    // with theirs. A label therefore does not identify a row.
    t.sensibles.libelle[10] = "Terme offensant";
    t.sensibles.predicat[10] = "stigmatise un défaut physique"_mr;
    Ligne(t.sensibles, 10, 53, 205, 206, 649);
    t.sensibles.libelle[11] = "Terme offensant";
    t.sensibles.predicat[11] = "stigmatise un défaut de caractère"_mr;
    Ligne(t.sensibles, 11, 53, 201, 202, 649);
    t.sensibles.libelle[12] = "Terme offensant visant un handicap";
    t.sensibles.predicat[12] = "désigne des personnes handicapées"_mr;
    Ligne(t.sensibles, 12, 53, 209, 210, 649);
    t.sensibles.libelle[13] = "Terme offensant visant un groupe professionnel";
    t.sensibles.predicat[13] = "désigne un groupe professionnel particulier"_mr;
    Ligne(t.sensibles, 13, 53, 213, 214, 649);
    t.sensibles.libelle[14] = "Terme offensant visant une ethnie";
    t.sensibles.predicat[14] = "désigne une population particulière"_mr;
    Ligne(t.sensibles, 14, 53, 223, 224, 649);
    // The curly apostrophe alone calls for the suffix here, as the label has no accented letter.
    t.sensibles.libelle[15] = "Terme offensant visant l’orientation sexuelle"_mr;
    t.sensibles.predicat[15] = "désigne des gens d’une orientation sexuelle particulière"_mr;
    Ligne(t.sensibles, 15, 53, 215, 216, 649);
    t.sensibles.libelle[16] = "Terme offensant visant un groupe politique";
    t.sensibles.predicat[16] = "désigne un groupe politique particulier"_mr;
    Ligne(t.sensibles, 16, 53, 225, 226, 649);
    t.sensibles.libelle[17] = "Terme offensant visant un groupe religieux";
    t.sensibles.predicat[17] = "désigne un groupe religieux particulier"_mr;
    Ligne(t.sensibles, 17, 53, 227, 228, 649);
    t.sensibles.libelle[18] = "Terme grossier ou blasphématoire"_mr;
    t.sensibles.predicat[18] = "est un juron";
    // The only row set through this helper with 0 as its gravity 0 number. Its partner, row 50,
    // has the same 0, but in noGravite1 because of the shift in Codes.
    Ligne(t.sensibles, 18, 53, 184, 0, 648);
    t.sensibles.libelle[25] = "Terme péjoratif"_mr;
    t.sensibles.predicat[25] = "constitue une expression péjorative"_mr;
    Ligne(t.sensibles, 25, 53, 221, 222, 649);
    t.sensibles.libelle[26] = "Terme péjoratif"_mr;
    t.sensibles.predicat[26] = "déprécie son objet"_mr;
    Ligne(t.sensibles, 26, 53, 219, 220, 649);
    t.sensibles.libelle[27] = "Terme injurieux";
    t.sensibles.predicat[27] = "constitue une injure";
    Ligne(t.sensibles, 27, 53, 211, 212, 649);
    t.sensibles.libelle[28] = "Terme sexiste";
    t.sensibles.predicat[28] = "constitue une expression sexiste";
    Ligne(t.sensibles, 28, 53, 229, 230, 649);
    // Each row filled above has a partner 32 places further: 0 goes with 32, 8 with 40, 18 with
    // 50, 28 with 60. A row added below 32 without its partner would break this pairing.
    Codes(t.sensibles, 32, 185, 186, 648);
    Codes(t.sensibles, 33, 189, 190, 648);
    Codes(t.sensibles, 34, 193, 194, 648);
    // Rows 40 to 49 end in 116 where their partners 8 to 17 have 649. Rows 32 to 34 and row 50
    // keep the 648 of their partners.
    Codes(t.sensibles, 40, 235, 236, 116);
    Codes(t.sensibles, 41, 231, 232, 116);
    Codes(t.sensibles, 42, 203, 204, 116);
    Codes(t.sensibles, 43, 199, 200, 116);
    Codes(t.sensibles, 44, 237, 238, 116);
    Codes(t.sensibles, 45, 233, 234, 116);
    Codes(t.sensibles, 46, 241, 242, 116);
    Codes(t.sensibles, 47, 239, 240, 116);
    Codes(t.sensibles, 48, 243, 244, 116);
    Codes(t.sensibles, 49, 245, 246, 116);
    Codes(t.sensibles, 50, 183, 0, 648);
    // Rows 57 and 58 have 0 for both numbers, although partners 25 and 26 have 221, 222 and 219,
    // 220.
    Codes(t.sensibles, 57, 0, 0, 116);
    Codes(t.sensibles, 58, 0, 0, 116);
    // Rows 59 and 60 reuse the numbers of partners 27 and 28, whereas rows 32 to 49 have numbers
    // of their own.
    Codes(t.sensibles, 59, 211, 212, 116);
    Codes(t.sensibles, 60, 229, 230, 116);
    // Spelling variants.
    t.variantes.categorie[2] = 869;
    // Variants have no helper, so the index must agree on the category line and the description
    // line. Rows 7 to 13, 16 and 45 to 49 are not written. Each description is a phrase that opens
    // with "avec" or "sans" and has no full stop.
    t.variantes.description[2] = "avec une graphie simplifiée, sans tréma"_mr;
    t.variantes.categorie[3] = 853;
    // The escape \v is a single control character and the letter after it is ordinary text, so
    // \vGu\vg is five characters. \vG opens the marked letters and \vg closes them; each opening
    // needs its closing.
    t.variantes.description[3] = "avec un tréma sur le \vGu\vg"_mr;
    t.variantes.categorie[4] = 869;
    t.variantes.description[4] = "avec un \vGc\vg, plutôt que \vGk\vg, \vGkh\vg, \vGch\vg, \vGck\vg ou \vGcqu\vg"_mr;
    t.variantes.categorie[5] = 869;
    t.variantes.description[5] = "avec une graphie simplifiée, sans accent"_mr;
    t.variantes.categorie[6] = 869;
    t.variantes.description[6] = "sans \vGh\vg";
    t.variantes.categorie[14] = 852;
    // A row that joins two changes still has one category. This one takes 852, as row 22 does for
    // the accent alone, and not the 869 that row 15 has for the single consonant.
    t.variantes.description[14] =
        "avec une accentuation conforme à la prononciation et une consonne simple plutôt que double"_mr;
    t.variantes.categorie[15] = 869;
    t.variantes.description[15] = "avec une consonne simple plutôt que double"_mr;
    t.variantes.categorie[17] = 850;
    // Filed under 850 with the other rows that drop the hyphen (19, 36, 54), not under the 865
    // that row 21 has for the -eur ending alone.
    t.variantes.description[17] =
        "sans trait d’union et avec la séquence française \vG-eur\vg au lieu de la séquence anglaise \vG-er\vg"_mr;
    // Row 18 repeats row 3 in full, and row 35 repeats row 30. Only the index tells them apart, so
    // a search by text could return the wrong row.
    t.variantes.categorie[18] = 853;
    t.variantes.description[18] = "avec un tréma sur le \vGu\vg"_mr;
    t.variantes.categorie[19] = 850;
    t.variantes.description[19] = "sans trait d’union, et sans marque de pluriel au singulier"_mr;
    t.variantes.categorie[20] = 864;
    t.variantes.description[20] = "avec un pluriel régulier"_mr;
    t.variantes.categorie[21] = 865;
    t.variantes.description[21] = "avec la séquence française \vG-eur\vg au lieu de la séquence anglaise \vG-er\vg"_mr;
    t.variantes.categorie[22] = 852;
    t.variantes.description[22] = "avec une accentuation conforme à la prononciation"_mr;
    t.variantes.categorie[23] = 856;
    t.variantes.description[23] = "avec un accent grave";
    // The text is that of row 22, but the category is 861 instead of 852. Rows 20 and 29 (864,
    // 849) and rows 27 and 44 (862, 854) differ in the same way, so a category cannot be derived
    // from its description.
    t.variantes.categorie[24] = 861;
    t.variantes.description[24] = "avec une accentuation conforme à la prononciation"_mr;
    t.variantes.categorie[25] = 864;
    t.variantes.description[25] = "avec un pluriel conforme au français"_mr;
    t.variantes.categorie[26] = 857;
    t.variantes.description[26] = "avec accent grave suivi d’un seul \vGl\vg"_mr;
    t.variantes.categorie[27] = 862;
    t.variantes.description[27] = "avec une graphie conforme à la prononciation"_mr;
    t.variantes.categorie[28] = 855;
    t.variantes.description[28] = "sans «i» dans la terminaison \vG-ier\vg"_mr;
    t.variantes.categorie[29] = 849;
    t.variantes.description[29] = "avec un pluriel régulier"_mr;
    t.variantes.categorie[30] = 849;
    t.variantes.description[30] = "sans marque de pluriel au singulier";
    t.variantes.categorie[31] = 868;
    t.variantes.description[31] = "avec un «l» plutôt que deux"_mr;
    t.variantes.categorie[32] = 861;
    t.variantes.description[32] = "avec un accent sur la préposition latine \vGa\vg"_mr;
    t.variantes.categorie[33] = 867;
    t.variantes.description[33] = "avec une graphie conforme aux autres mots de même famille"_mr;
    t.variantes.categorie[34] = 858;
    t.variantes.description[34] = "avec un seul \vGt\vg";
    t.variantes.categorie[35] = 849;
    t.variantes.description[35] = "sans marque de pluriel au singulier";
    t.variantes.categorie[36] = 850;
    t.variantes.description[36] = "sans espace, trait d’union ou apostrophe"_mr;
    t.variantes.categorie[37] = 862;
    t.variantes.description[37] = "avec une graphie conforme aux règles françaises"_mr;
    t.variantes.categorie[38] = 864;
    t.variantes.description[38] = "avec un genre et un nombre conformes au français"_mr;
    t.variantes.categorie[39] = 864;
    t.variantes.description[39] = "avec un féminin conforme au français"_mr;
    t.variantes.categorie[40] = 861;
    // Takes 861 like row 24, for the accent, and not the 847 that row 43 has for gender and
    // number.
    t.variantes.description[40] =
        "avec une accentuation conforme à la prononciation, et avec un genre et un nombre réguliers"_mr;
    t.variantes.categorie[41] = 857;
    t.variantes.description[41] = "avec accent grave suivi d’un seul \vGt\vg"_mr;
    t.variantes.categorie[42] = 864;
    t.variantes.description[42] = "avec une forme pour le pluriel";
    t.variantes.categorie[43] = 847;
    t.variantes.description[43] = "avec un genre et un nombre réguliers"_mr;
    t.variantes.categorie[44] = 854;
    t.variantes.description[44] = "avec une graphie conforme à la prononciation"_mr;
    t.variantes.categorie[50] = 869;
    t.variantes.description[50] = "avec une graphie simplifiée"_mr;
    t.variantes.categorie[51] = 848;
    t.variantes.description[51] = "sans accent circonflexe";
    t.variantes.categorie[52] = 851;
    t.variantes.description[52] = "avec un trait d’union entre chaque composante du numéral"_mr;
    t.variantes.categorie[53] = 864;
    t.variantes.description[53] = "avec une forme pour le singulier, et un pluriel regulier";
    t.variantes.categorie[54] = 850;
    t.variantes.description[54] = "sans trait d’union"_mr;
    // Usage marks.
    t.usages.libelle[0] = "Expression argotique";
    // Where the form shows gender, these texts are feminine ("particulière", "vieillie",
    // "familière"), to agree with a noun such as "expression". A new adjective must be feminine
    // too.
    t.usages.adjectif[0] = "argotique";
    Ligne(t.usages, 0, 10, 178, 179, 650, 650);
    t.usages.libelle[1] = "Africanisme";
    t.usages.adjectif[1] = "particulière à l’Afrique francophone"_mr;
    Ligne(t.usages, 1, 72, 254, 255, 656, 656);
    t.usages.libelle[2] = "Antillanisme";
    t.usages.adjectif[2] = "particulière aux Antilles"_mr;
    Ligne(t.usages, 2, 9, 276, 277, 657, 657);
    t.usages.libelle[3] = "Belgicisme";
    t.usages.adjectif[3] = "particulière à la Belgique"_mr;
    Ligne(t.usages, 3, 13, 256, 257, 658, 658);
    t.usages.libelle[4] = "Régionalisme breton"_mr;
    t.usages.adjectif[4] = "particulière à la Bretagne"_mr;
    Ligne(t.usages, 4, 72, 278, 279, 659, 659);
    t.usages.libelle[5] = "Régionalisme"_mr;
    t.usages.adjectif[5] = "régionale"_mr;
    // Rows 5, 7, 10 and 11 have 653 for gravity 1 and 654 for gravity 0, while the other regional
    // marks repeat one category.
    Ligne(t.usages, 5, 72, 290, 291, 653, 654);
    t.usages.libelle[7] = "Régionalisme louisianais"_mr;
    t.usages.adjectif[7] = "particulière à la Louisiane"_mr;
    Ligne(t.usages, 7, 72, 282, 283, 653, 654);
    t.usages.libelle[9] = "Canadianisme";
    t.usages.adjectif[9] = "particulière au Canada"_mr;
    Ligne(t.usages, 9, 17, 260, 261, 662, 662);
    t.usages.libelle[10] = "Expression britannique";
    t.usages.adjectif[10] = "particulière au Royaume-Uni"_mr;
    Ligne(t.usages, 10, 78, 292, 293, 653, 654);
    t.usages.libelle[11] = "Américanisme"_mr;
    t.usages.adjectif[11] = "particulière aux États-Unis"_mr;
    Ligne(t.usages, 11, 79, 294, 295, 653, 654);
    t.usages.libelle[19] = "Régionalisme lyonnais"_mr;
    t.usages.adjectif[19] = "particulière à la région de Lyon, en France"_mr;
    Ligne(t.usages, 19, 72, 284, 285, 659, 659);
    t.usages.libelle[20] = "Régionalisme du Midi de la France"_mr;
    t.usages.adjectif[20] = "particulière au Midi de la France"_mr;
    Ligne(t.usages, 20, 73, 286, 287, 659, 659);
    t.usages.libelle[21] = "Régionalisme du Nord de la France"_mr;
    t.usages.adjectif[21] = "particulière au Nord de la France"_mr;
    Ligne(t.usages, 21, 73, 280, 281, 659, 659);
    t.usages.libelle[22] = "Expression péjorative"_mr;
    t.usages.adjectif[22] = "péjorative"_mr;
    Ligne(t.usages, 22, 61, 217, 218, 649, 649);
    t.usages.libelle[23] = "Québécisme"_mr;
    t.usages.adjectif[23] = "particulière au Québec"_mr;
    // The two numbers are not always neighbours: here 262 goes with 269. Never compute one from
    // the other.
    Ligne(t.usages, 23, 64, 262, 269, 662, 662);
    t.usages.libelle[24] = "Québécisme et acadianisme"_mr;
    t.usages.adjectif[24] = "particulière au Québec et à l’Acadie"_mr;
    Ligne(t.usages, 24, 65, 265, 266, 662, 662);
    t.usages.libelle[25] = "Acadianisme";
    t.usages.adjectif[25] = "particulière à l’Acadie"_mr;
    Ligne(t.usages, 25, 2, 250, 251, 655, 655);
    t.usages.libelle[26] = "Helvétisme (expression suisse)"_mr;
    t.usages.adjectif[26] = "particulière à la Suisse"_mr;
    Ligne(t.usages, 26, 75, 288, 289, 661, 661);
    t.usages.libelle[27] = "Belgicisme familier";
    t.usages.adjectif[27] = "familière et particulière à la Belgique"_mr;
    Ligne(t.usages, 27, 14, 258, 259, 658, 658);
    // Rows 28 to 30, 37 to 41 and 46 to 53 have a null label, so code that uses libelle must test
    // it first. adjectif has a text in each row written here.
    t.usages.libelle[28] = nullptr;
    t.usages.adjectif[28] = "familière et vieillie"_mr;
    Ligne(t.usages, 28, 33, 168, 169, 651, 651);
    t.usages.libelle[29] = nullptr;
    t.usages.adjectif[29] = "familière ou vieillie"_mr;
    // Shares 168 with row 28 for gravity 1 but has 170 against 169 for gravity 0, so the gravity 1
    // number alone does not tell "et" from "ou".
    Ligne(t.usages, 29, 35, 168, 170, 651, 651);
    t.usages.libelle[30] = nullptr;
    t.usages.adjectif[30] = "de style soutenu et vieillie";
    Ligne(t.usages, 30, 48, 174, 175, 651, 651);
    t.usages.libelle[31] = "Québécisme et acadianisme familier"_mr;
    t.usages.adjectif[31] = "familière et particulière au Québec et à l’Acadie"_mr;
    Ligne(t.usages, 31, 66, 267, 268, 662, 662);
    t.usages.libelle[32] = "Acadianisme familier";
    t.usages.adjectif[32] = "familière et particulière à l’Acadie"_mr;
    Ligne(t.usages, 32, 3, 252, 253, 655, 655);
    t.usages.libelle[33] = "Québécisme de style soutenu"_mr;
    t.usages.adjectif[33] = "de style soutenu et particulière au Québec"_mr;
    Ligne(t.usages, 33, 69, 272, 273, 662, 662);
    t.usages.libelle[34] = "Québécisme familier"_mr;
    t.usages.adjectif[34] = "familière et particulière au Québec"_mr;
    Ligne(t.usages, 34, 67, 270, 271, 662, 662);
    t.usages.libelle[35] = "Québécisme très familier"_mr;
    t.usages.adjectif[35] = "très familière et particulière au Québec"_mr;
    Ligne(t.usages, 35, 70, 274, 275, 662, 662);
    t.usages.libelle[36] = "Archaïsme (expression vieillie)"_mr;
    t.usages.adjectif[36] = "vieillie";
    Ligne(t.usages, 36, 80, 180, 181, 651, 651);
    t.usages.libelle[37] = nullptr;
    // Rows 37 to 41 and 46 to 50 hold a masculine noun phrase instead of an adjective. A sentence
    // built around adjectif must accept both.
    t.usages.adjectif[37] = "un faux ami";
    // These ten rows have number 0 and category 116 for gravity 1, and a nonzero number with 274
    // for gravity 0. That number is 90 here and in rows 39 to 41, 91 in row 38, 93 in 46, 94 in
    // 47, and 92 in 48 to 50.
    Ligne(t.usages, 37, 36, 0, 90, 116, 274);
    t.usages.libelle[38] = nullptr;
    t.usages.adjectif[38] = "un faux ami";
    Ligne(t.usages, 38, 36, 0, 91, 116, 274);
    t.usages.libelle[39] = nullptr;
    t.usages.adjectif[39] = "un faux ami";
    Ligne(t.usages, 39, 36, 0, 90, 116, 274);
    t.usages.libelle[40] = nullptr;
    t.usages.adjectif[40] = "un faux ami";
    Ligne(t.usages, 40, 36, 0, 90, 116, 274);
    t.usages.libelle[41] = nullptr;
    t.usages.adjectif[41] = "un faux ami";
    Ligne(t.usages, 41, 36, 0, 90, 116, 274);
    t.usages.libelle[46] = nullptr;
    t.usages.adjectif[46] = "un faux ami";
    Ligne(t.usages, 46, 36, 0, 93, 116, 274);
    t.usages.libelle[47] = nullptr;
    t.usages.adjectif[47] = "un faux ami";
    Ligne(t.usages, 47, 36, 0, 94, 116, 274);
    t.usages.libelle[48] = nullptr;
    t.usages.adjectif[48] = "un faux ami";
    Ligne(t.usages, 48, 36, 0, 92, 116, 274);
    t.usages.libelle[49] = nullptr;
    t.usages.adjectif[49] = "un faux ami";
    Ligne(t.usages, 49, 36, 0, 92, 116, 274);
    t.usages.libelle[50] = nullptr;
    t.usages.adjectif[50] = "un faux ami";
    Ligne(t.usages, 50, 36, 0, 92, 116, 274);
    t.usages.libelle[51] = nullptr;
    t.usages.adjectif[51] = "familière"_mr;
    Ligne(t.usages, 51, 34, 165, 167, 646, 646);
    t.usages.libelle[52] = nullptr;
    t.usages.adjectif[52] = "de niveau soutenu";
    Ligne(t.usages, 52, 47, 171, 173, 645, 645);
    t.usages.libelle[53] = nullptr;
    t.usages.adjectif[53] = "très familière"_mr;
    Ligne(t.usages, 53, 81, 176, 177, 647, 647);
    // Headings of remarks, then of homophones and paronyms.
    t.titresRemarques[0] = "\vQAbréviation de\vq: "_mr;
    // The heading ends in a colon and a space, so the text it introduces can be joined on
    // directly. \vQ and \vq enclose the name only; the qualifier in brackets and the colon stay
    // outside.
    t.titresRemarques[1] = "\vQAbréviation de\vq (au singulier): "_mr;
    t.titresRemarques[2] = "\vQAbréviation de\vq (au pluriel): "_mr;
    t.titresRemarques[7] = "\vQSymbole\vq: ";
    t.titresRemarques[8] = "\vQSigle de\vq: ";
    t.titresRemarques[9] = "\vQSymbole de\vq: ";
    t.titresRemarques[10] = "\vQRemarque\vq: ";
    t.titresRemarques[11] = "";
    t.titresRemarques[12] = "\vQRemarque\vq: ";
    t.titresRemarques[13] = "\vQRemarque\vq (au féminin): "_mr;
    t.titresRemarques[14] = "\vQRemarque\vq (au singulier): ";
    t.titresRemarques[15] = "\vQRemarque\vq (au pluriel): ";
    t.titresRemarques[16] = "\vQRemarque\vq (au masculin pluriel): ";
    t.titresRemarques[17] = "\vQMode\vq: ";
    t.titresRemarques[18] = "\vQMode\vq: ";
    // Rows 19 to 28 repeat the heading of row 10, so that a lookup by any of these numbers finds a
    // text. Changing the wording means changing each of them.
    t.titresRemarques[19] = "\vQRemarque\vq: ";
    t.titresRemarques[20] = "\vQRemarque\vq: ";
    t.titresRemarques[21] = "\vQRemarque\vq: ";
    t.titresRemarques[22] = "\vQRemarque\vq: ";
    t.titresRemarques[23] = "\vQRemarque\vq: ";
    t.titresRemarques[24] = "\vQRemarque\vq: ";
    t.titresRemarques[25] = "\vQRemarque\vq: ";
    t.titresRemarques[26] = "\vQRemarque\vq: ";
    t.titresRemarques[27] = "\vQRemarque\vq: ";
    t.titresRemarques[28] = "\vQRemarque\vq: ";
    // One array serves both kinds: homophones in rows 0 to 6 and 10 to 12, paronyms in rows 13 to
    // 16, 22 and 23. Rows 0 and 4, 2 and 5, and 13 and 16 have equal texts, so the index must be
    // kept to tell them apart.
    t.titresHomophones[0] = "\vQHomophone de\vq: ";
    t.titresHomophones[1] = "\vQHomophone de\vq (au féminin): "_mr;
    t.titresHomophones[2] = "\vQHomophone de\vq (au masculin): ";
    t.titresHomophones[3] = "\vQHomophone de\vq (au pluriel): ";
    t.titresHomophones[4] = "\vQHomophone de\vq: ";
    t.titresHomophones[5] = "\vQHomophone de\vq (au masculin): ";
    t.titresHomophones[6] = "\vQHomophone de\vq (au participe présent): "_mr;
    t.titresHomophones[10] = "\vQHomophone de\vq (au masculin pluriel): ";
    t.titresHomophones[11] = "\vQHomophone de\vq (au participe passé): "_mr;
    t.titresHomophones[12] = "\vQHomophone de\vq (au singulier): ";
    t.titresHomophones[13] = "\vQParonyme de\vq: ";
    t.titresHomophones[14] = "\vQParonyme de\vq (au féminin): "_mr;
    t.titresHomophones[15] = "\vQParonyme de\vq (au pluriel): ";
    t.titresHomophones[16] = "\vQParonyme de\vq: ";
    t.titresHomophones[22] = "\vQParonyme de\vq (au participe passé): "_mr;
    t.titresHomophones[23] = "\vQParonyme de\vq (au masculin): ";
}

}  // namespace

// Returns true only to the call that ran the fill. False means that the tables were already
// filled, not that something failed. A thread that arrives during the fill waits in call_once,
// then gets false with the tables complete.
bool InitialiseTablesMarques()
{
    bool faite = false;
    // Capturing faite by reference works because call_once runs the lambda on this thread before
    // it returns.
    std::call_once(gRemplies, [&] {
        // If this threw, the flag would stay unset and the next call would run the fill again.
        Remplis(gTables);
        faite = true;
    });
    return faite;
}

// Gives a reference to the one shared object, not a copy.
const TablesMarques& DonneTablesMarques()
{
    // Called each time, so that callers need not initialise first; after the first fill it costs
    // little more than the check of the flag. The result is ignored because the tables are filled
    // in either case.
    InitialiseTablesMarques();
    return gTables;
}
