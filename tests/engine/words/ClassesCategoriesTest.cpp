/*
 * Checks which word categories belong to which classes, whose codes run from 576 to 671, through
 * three views that must agree: the yes-or-no query, the member list of a class and the three-word
 * bit set of a category. The first tests pin known sets and the expansion of classes nested in
 * others, the next ones the codes that answer nothing. The last rebuilds the sets one bit at a
 * time and compares them with the engine's.
 */
#include "engine/words/ClassesCategories.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::set<int> ClassesDe(int categorie)
{
    // The scan goes from 560 to 699, wider than the class codes, so a class answered outside 576
    // to 671 would make the set comparison fail.
    std::set<int> classes;
    for (int c = 560; c < 700; ++c)
        if (EstCategorieDeClasse(categorie, c)) classes.insert(c);
    return classes;
}

TEST(ClassesCategories, ClassesOfTheMainCategories)
{
    InitialiseClassesCategories();
    EXPECT_EQ(ClassesDe(51), (std::set<int>{576, 580, 601, 632, 649}));
    EXPECT_EQ(ClassesDe(45), (std::set<int>{601, 606, 607, 610, 627, 649}));
    EXPECT_EQ(ClassesDe(151), (std::set<int>{601, 643, 644, 645, 646, 647, 648, 650}));
    EXPECT_EQ(ClassesDe(68), (std::set<int>{598, 601, 610, 633, 649}));
}

TEST(ClassesCategories, MemberClassesAreExpanded)
{
    // 649 holds the members of 635, 620, 653, 588, 595, 612, 642 and 633.
    for (int classe : {635, 620, 653, 588, 595, 612, 642, 633}) {
        const uint16_t* m = DonneMembresClasse(classe);
        ASSERT_NE(m, nullptr) << classe;
        for (; *m != kFinListeClasse; ++m) {
            // A member list may hold class codes beside categories. These are passed over, because
            // the query takes a category and answers false for a class code.
            if (*m < kPremiereClasseCategories) {
                EXPECT_TRUE(EstCategorieDeClasse(*m, 649)) << *m;
            }
        }
    }
    // 388 only through 635; 211 only through 653.
    EXPECT_TRUE(EstCategorieDeClasse(388, 649));
    EXPECT_TRUE(EstCategorieDeClasse(211, 649));
}

TEST(ClassesCategories, EmptyClassesAndCodesOutOfRange)
{
    std::vector<int> vides{584, 640, 655};
    for (int c = 656; c <= 671; ++c) vides.push_back(c);
    for (int c : vides)
        for (int cat = 0; cat < kNbCategoriesClassees; ++cat) ASSERT_FALSE(EstCategorieDeClasse(cat, c)) << c;
    // Two kinds of empty class: 584 has no list at all, while 640 has a list holding only its end
    // mark. A reader must handle both.
    EXPECT_EQ(DonneMembresClasse(584), nullptr);
    ASSERT_NE(DonneMembresClasse(640), nullptr);
    EXPECT_EQ(*DonneMembresClasse(640), kFinListeClasse);
    // A class code or a category of 574 or more belongs to no class.
    for (int cat : {574, 586, 632, 649, 700, -1})
        for (int c = 576; c <= 671; ++c) ASSERT_FALSE(EstCategorieDeClasse(cat, c)) << cat << " " << c;
    // A class code outside 576 to 671 never answers.
    EXPECT_FALSE(EstCategorieDeClasse(51, 575));
    EXPECT_FALSE(EstCategorieDeClasse(51, 672));
    EXPECT_FALSE(EstCategorieDeClasse(51, -5));
}

TEST(ClassesCategories, ClassCodes)
{
    EXPECT_FALSE(EstClasseDeCategories(575));
    EXPECT_TRUE(EstClasseDeCategories(576));
    EXPECT_TRUE(EstClasseDeCategories(655));
    EXPECT_FALSE(EstClasseDeCategories(656));
}

TEST(ClassesCategories, MarqueClasseBuildsTheSameSets)
{
    static EnsembleClasses table[kNbCategoriesClassees];
    // Class 576 + 32 * w + b owns bit b of word w: 649 is 576 + 64 + 9, so word 2, bit 9.
    for (int w = 0; w < 3; ++w)
        for (int b = 0; b < 32; ++b) MarqueClasse(table, kNbCategoriesClassees, 576 + 32 * w + b, w, 1u << b);
    for (int cat = 0; cat < kNbCategoriesClassees; ++cat)
        for (int w = 0; w < 3; ++w) ASSERT_EQ(table[cat].mots[w], DonneClassesDeCategorie(cat)->mots[w]) << cat;
    // A class without a list, a bad word index or a null table mark nothing.
    EnsembleClasses petite[60] = {};
    MarqueClasse(petite, 60, 584, 0, 1);
    // Category 51 is in class 576 and below 60, so there is something to mark here: only the word
    // index 3 prevents it.
    MarqueClasse(petite, 60, 576, 3, 1);
    MarqueClasse(nullptr, 60, 576, 0, 1);
    for (const auto& e : petite) EXPECT_EQ(e.mots[0] | e.mots[1] | e.mots[2], 0u);
    EXPECT_EQ(DonneClassesDeCategorie(574), nullptr);
}

}  // namespace
