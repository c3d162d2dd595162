/*
 * Expands nested lists of category codes into a bit table, so that asking whether a category
 * belongs to a class costs one lookup. The lists are the source: at compile time each class code
 * is walked and its bit set in the row of every category reached, directly or through a member
 * class. Callers then read the raw lists or the finished rows, both constant, and MarqueClasse
 * repeats the same walk into a table of the caller's own. The relative-pronoun test stands apart
 * and uses neither.
 */
#include "engine/words/ClassesCategories.h"

#include <array>

namespace {

// Member lists, class by class, each ended by 656.
constexpr uint16_t kMembres576[] = {51, 242, 508, 241, 656};
constexpr uint16_t kMembres577[] = {35, 36, 43, 656};
// The member 586 is itself a class, so 578 also holds 152, 175, 156 and 173. A later change to the
// list of 586 changes 578 with it.
constexpr uint16_t kMembres578[] = {35, 221, 4, 43, 586, 656};
constexpr uint16_t kMembres579[] = {35, 328, 404, 656};
constexpr uint16_t kMembres580[] = {51, 514, 512, 307, 303, 656};
constexpr uint16_t kMembres581[] = {558, 559, 562, 560, 561, 656};
constexpr uint16_t kMembres582[] = {406, 404, 420, 424, 656};
constexpr uint16_t kMembres583[] = {69, 71, 656};
constexpr uint16_t kMembres585[] = {35, 280, 328, 436, 635, 620, 637, 350, 330, 656};
constexpr uint16_t kMembres586[] = {152, 175, 156, 173, 656};
constexpr uint16_t kMembres587[] = {170, 174, 171, 656};
constexpr uint16_t kMembres588[] = {239, 244, 246, 245, 242, 243, 247, 656};
constexpr uint16_t kMembres589[] = {240, 472, 508, 509, 656};
constexpr uint16_t kMembres590[] = {154, 174, 656};
constexpr uint16_t kMembres591[] = {157, 164, 168, 155, 169, 156, 167, 166, 172, 165, 656};
constexpr uint16_t kMembres592[] = {168, 173, 656};
constexpr uint16_t kMembres593[] = {157, 164, 167, 155, 166, 168, 656};
constexpr uint16_t kMembres594[] = {136, 155, 169, 656};
constexpr uint16_t kMembres595[] = {327, 324, 326, 656};
constexpr uint16_t kMembres596[] = {53, 62, 61, 656};
constexpr uint16_t kMembres597[] = {637, 634, 636, 656};
constexpr uint16_t kMembres598[] = {511, 374, 375, 68, 276, 119, 120, 334, 583, 656};
constexpr uint16_t kMembres599[] = {163, 271, 656};
constexpr uint16_t kMembres600[] = {90, 514, 391, 350, 392, 281, 656};
constexpr uint16_t kMembres601[] = {632, 638, 633, 45,  131, 133, 109, 112, 579,
                                    280, 620, 436, 424, 420, 612, 151, 205, 656};
constexpr uint16_t kMembres602[] = {286, 397, 412, 440, 656};
constexpr uint16_t kMembres603[] = {511, 583, 120, 129, 286, 656};
constexpr uint16_t kMembres604[] = {615, 41, 114, 401, 402, 417, 418, 419, 447, 448, 450, 449, 656};
constexpr uint16_t kMembres605[] = {71, 89, 84, 298, 656};
constexpr uint16_t kMembres606[] = {45, 300, 46, 656};
constexpr uint16_t kMembres607[] = {45, 49, 656};
constexpr uint16_t kMembres608[] = {303, 304, 305, 306, 307, 308, 656};
constexpr uint16_t kMembres609[] = {308, 303, 306, 656};
constexpr uint16_t kMembres610[] = {511, 45, 311, 68, 636, 656};
constexpr uint16_t kMembres611[] = {180, 187, 656};
constexpr uint16_t kMembres612[] = {637, 634, 390, 636, 405, 656};
constexpr uint16_t kMembres613[] = {148, 113, 120, 121, 656};
constexpr uint16_t kMembres614[] = {119, 121, 120, 333, 229, 514, 289, 511, 656};
constexpr uint16_t kMembres615[] = {139, 137, 141, 115, 127, 144, 656};
constexpr uint16_t kMembres616[] = {121, 129, 131, 132, 227, 656};
constexpr uint16_t kMembres617[] = {109, 112, 335, 336, 129, 123, 133, 149, 656};
constexpr uint16_t kMembres618[] = {133, 63, 656};
constexpr uint16_t kMembres619[] = {129, 132, 131, 133, 656};
constexpr uint16_t kMembres620[] = {338, 376, 234, 656};
constexpr uint16_t kMembres621[] = {471, 222, 1, 208, 318, 656};
constexpr uint16_t kMembres622[] = {488, 481, 482, 455, 489, 490, 479, 491, 492,
                                    493, 553, 454, 484, 453, 486, 487, 656};
constexpr uint16_t kMembres623[] = {481, 482, 455, 489, 484, 485, 486, 656};
constexpr uint16_t kMembres624[] = {491, 479, 656};
constexpr uint16_t kMembres625[] = {41, 328, 450, 348, 656};
constexpr uint16_t kMembres626[] = {35, 503, 21, 30, 350, 392, 36, 656};
constexpr uint16_t kMembres627[] = {511, 45, 386, 69, 129, 514, 344, 656};
constexpr uint16_t kMembres628[] = {511, 90, 656};
constexpr uint16_t kMembres629[] = {179, 178, 177, 189, 656};
constexpr uint16_t kMembres630[] = {543, 538, 540, 539, 656};
constexpr uint16_t kMembres631[] = {268, 265, 267, 266, 656};
constexpr uint16_t kMembres632[] = {51, 208, 324, 656};
constexpr uint16_t kMembres633[] = {511, 68,  369, 276, 583, 467, 86, 119, 120, 334,
                                    129, 110, 124, 494, 456, 286, 94, 90,  639, 656};
constexpr uint16_t kMembres634[] = {391, 395, 396, 397, 398, 656};
constexpr uint16_t kMembres635[] = {388, 392, 656};
constexpr uint16_t kMembres636[] = {407, 410, 411, 412, 413, 656};
constexpr uint16_t kMembres637[] = {437, 438, 439, 440, 441, 656};
constexpr uint16_t kMembres638[] = {73, 75, 74, 656};
constexpr uint16_t kMembres639[] = {44, 87, 93, 218, 219, 89, 84, 91, 92, 656};
// An empty list, not a missing one: a reader gets a valid pointer whose first value is already the
// end mark, where 584 gives null.
constexpr uint16_t kMembres640[] = {656};
constexpr uint16_t kMembres641[] = {334, 413, 398, 441, 656};
constexpr uint16_t kMembres642[] = {109, 335, 656};
// Nesting may go several levels deep: 646 brings 647, which brings 151 and 208, so 643 ends up
// with 151, 208, 243, 509, 551 and 325. No list may lead back to its own class, since the
// expansion keeps no record of the classes it has visited and would never end.
constexpr uint16_t kMembres643[] = {646, 551, 325, 656};
constexpr uint16_t kMembres644[] = {151, 551, 325, 656};
constexpr uint16_t kMembres645[] = {151, 469, 656};
constexpr uint16_t kMembres646[] = {647, 243, 509, 656};
constexpr uint16_t kMembres647[] = {151, 208, 656};
constexpr uint16_t kMembres648[] = {647, 551, 325, 656};
// Member classes may overlap: 324 is reached through 632 and again through 595. That does no harm,
// as setting a bit twice leaves it set.
constexpr uint16_t kMembres649[] = {35,  635, 280, 620, 328, 436, 350, 340, 348, 217, 36,  37,  41,  21,  222, 420,
                                    226, 384, 344, 152, 156, 175, 237, 424, 209, 653, 262, 273, 632, 588, 595, 612,
                                    642, 633, 281, 1,   287, 290, 292, 45,  302, 299, 319, 112, 131, 133, 469, 427,
                                    343, 476, 481, 500, 355, 370, 386, 379, 503, 501, 518, 519, 522, 466, 656};
constexpr uint16_t kMembres650[] = {151, 471, 341, 363, 233, 232, 283, 318, 656};
constexpr uint16_t kMembres651[] = {321, 322, 656};
constexpr uint16_t kMembres652[] = {499, 35, 167, 656};
constexpr uint16_t kMembres653[] = {211, 212, 215, 213, 214, 216, 656};
constexpr uint16_t kMembres654[] = {514, 308, 307, 303, 304, 305, 306, 435, 336, 465,
                                    515, 342, 228, 464, 421, 425, 359, 258, 656};
constexpr uint16_t kMembres655[] = {656};

// The position is the key: slot n holds the list of class 576 + n. The null in slot 8 keeps the
// place of 584; without it every list from 585 on would answer for the class before its own.
constexpr const uint16_t* kTableMembresClasses[80] = {
    kMembres576, kMembres577, kMembres578, kMembres579, kMembres580, kMembres581, kMembres582, kMembres583, nullptr,
    kMembres585, kMembres586, kMembres587, kMembres588, kMembres589, kMembres590, kMembres591, kMembres592, kMembres593,
    kMembres594, kMembres595, kMembres596, kMembres597, kMembres598, kMembres599, kMembres600, kMembres601, kMembres602,
    kMembres603, kMembres604, kMembres605, kMembres606, kMembres607, kMembres608, kMembres609, kMembres610, kMembres611,
    kMembres612, kMembres613, kMembres614, kMembres615, kMembres616, kMembres617, kMembres618, kMembres619, kMembres620,
    kMembres621, kMembres622, kMembres623, kMembres624, kMembres625, kMembres626, kMembres627, kMembres628, kMembres629,
    kMembres630, kMembres631, kMembres632, kMembres633, kMembres634, kMembres635, kMembres636, kMembres637, kMembres638,
    kMembres639, kMembres640, kMembres641, kMembres642, kMembres643, kMembres644, kMembres645, kMembres646, kMembres647,
    kMembres648, kMembres649, kMembres650, kMembres651, kMembres652, kMembres653, kMembres654, kMembres655};

// Usable both by the compile-time build and by run-time callers. The range test comes before the
// subtraction is used as an index, so 653 reads slot 77 while 575 or 656 gives null.
constexpr const uint16_t* MembresDe(int classe)
{
    if (classe < kPremiereClasseCategories || classe > kDerniereClasseCategories) return nullptr;
    return kTableMembresClasses[classe - kPremiereClasseCategories];
}

// Walks one class depth first and ORs the mask into the rows of its categories. The table must
// start zeroed or hold bits worth keeping, because nothing is cleared here.
constexpr void Marque(EnsembleClasses* table, int nbCategories, int classe, int mot, uint32_t masque)
{
    const uint16_t* membres = MembresDe(classe);
    // A class without a list simply marks nothing. The word number is checked because it indexes
    // an array of three.
    if (membres == nullptr || mot < 0 || mot > 2) return;
    // The end mark must be tested before the member is classified: 656 is itself above 576 and
    // would otherwise be taken for a class.
    for (; *membres != kFinListeClasse; ++membres) {
        const int m = *membres;
        // The recursion passes the same word and mask, so the inner categories receive the bit of
        // the outer class. The inner class's own bit is set when the build reaches its code.
        if (m >= kPremiereClasseCategories)
            Marque(table, nbCategories, m, mot, masque);
        else if (m < nbCategories)
            table[m].mots[mot] |= masque;
    }
}

constexpr std::array<EnsembleClasses, kNbCategoriesClassees> ConstruisTable()
{
    // The zero fill matters twice: the marks are ORed in, and a category in no class must read as
    // an empty set.
    std::array<EnsembleClasses, kNbCategoriesClassees> table{};
    // Word w and bit b stand for class 576 + 32 * w + b, the inverse of the split in
    // EstCategorieDeClasse. Class 649 is 73 past the first, hence word 2, bit 9. Category 211 is
    // listed in 653 alone, which 649 includes, so its row is 0, 0, 0x2200. The last sixteen codes
    // have no list and their bits stay clear.
    for (int w = 0; w < 3; ++w)
        for (int b = 0; b < 32; ++b)
            Marque(table.data(), kNbCategoriesClassees, kPremiereClasseCategories + 32 * w + b, w, uint32_t{1} << b);
    return table;
}

}  // namespace

// The header's extern declaration gives this constant external linkage, which the inline test
// needs to reach it from other source files.
constexpr std::array<EnsembleClasses, kNbCategoriesClassees> detail_classes_categories::gTableClassesParCategorie =
    ConstruisTable();

namespace {
const auto& kTableClassesParCategorie = detail_classes_categories::gTableClassesParCategorie;
}  // namespace

// The pointer leads to static storage that the caller must not free. Member classes are left
// unexpanded, and the list carries no length, so a reader has to stop at the end mark.
const uint16_t* DonneMembresClasse(int classe)
{
    return MembresDe(classe);
}

const EnsembleClasses* DonneClassesDeCategorie(int categorie)
{
    // The codes 574 and 575 are refused too: they lie below the first class but have no row.
    if (categorie < 0 || categorie >= kNbCategoriesClassees) return nullptr;
    return &kTableClassesParCategorie[categorie];
}

void MarqueClasse(EnsembleClasses* table, int nbCategories, int classe, int mot, uint32_t masque)
{
    // The walk writes straight through the pointer, so null is stopped here. A size larger than
    // the real table is not detected.
    if (table == nullptr) return;
    Marque(table, nbCategories, classe, mot, masque);
}

void InitialiseClassesCategories() {}

bool EstClasseDeCategories(int code)
{
    // True for 584 as well, so a caller must still check the list for null.
    return code >= kPremiereClasseCategories && code <= kDerniereClasseCategories;
}

bool EstCategoriePronomRelatif(uint16_t categorie)
{
    // These codes are kept by hand, apart from the member lists: changing a class does not change
    // this answer.
    switch (categorie) {
        case 126:
        case 128:
        case 130:
        case 136:
        case 138:
        case 140:
        case 142:
        case 143:
        case 145: return true;
        default: return false;
    }
}
