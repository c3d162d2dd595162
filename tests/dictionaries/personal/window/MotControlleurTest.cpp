// The rows of the personal dictionary's word list: each state's image,
// priority and tool tip, and the order of the images.

#include "dictionaries/personal/window/MotControlleur.h"

#include <gtest/gtest.h>

TEST(MotControlleur, EachStateItsImagePriorityAndToolTip)
{
    struct Cas {
        int etat;
        const char* image;
        int priorite;
        const char* bulle;
    };
    // Only states 1 to 4 have an image and a tool tip. The rows for 0, 5 and -1 test both sides of
    // that range, which must give an empty name, priority 0 and no text.
    const Cas cas[] = {
        {0, "", 0, ""},
        {1, "InterditDansDicoUsager", 1, "Ce mot n’est pas permis dans le dictionnaire personnel."},
        {2, "ExisteDansDicoUsager", 2, "Ce mot existe déjà dans votre dictionnaire personnel."},
        {3, "ExisteDansCarnetVobel", 3, "Ce mot existe déjà dans le dictionnaire d’Elvorin."},
        {4, "MorphoModifiee", 4, "Ce mot a été ajouté au dictionnaire personnel en modifiant ses formes fléchies."},
        {5, "", 0, ""},
        {-1, "", 0, ""},
    };
    for (const Cas& c : cas) {
        const MotControlleur m = MotControlleur::motControlleur("zib", "Nom", 7, c.etat);
        EXPECT_EQ(m.mot(), "zib");
        EXPECT_EQ(m.categorie(), "Nom");
        EXPECT_EQ(m.noInsertion(), 7);
        // The state is kept as given, even out of range: -1 comes back as -1 though it shows
        // nothing.
        EXPECT_EQ(m.noEtat(), c.etat);
        EXPECT_EQ(m.imageEtat().nom(), c.image) << c.etat;
        EXPECT_EQ(m.imageEtat().priorite(), c.priorite) << c.etat;
        EXPECT_EQ(m.bulleEtat(), c.bulle) << c.etat;
    }
}

TEST(MotControlleur, ImagesCompareByPriority)
{
    const auto quatre = ImageEtatComparable::imageNommee("MorphoModifiee", 4);
    const auto un = ImageEtatComparable::imageNommee("InterditDansDicoUsager", 1);
    // The order is descending: priority 4 against 1 gives -1, so the higher priority comes first
    // in an ascending sort.
    EXPECT_EQ(quatre.compare(un), -1);
    EXPECT_EQ(un.compare(quatre), 1);
    // Names play no part: two different images of equal priority compare as equal.
    EXPECT_EQ(un.compare(ImageEtatComparable::imageNommee("autre", 1)), 0);
}
