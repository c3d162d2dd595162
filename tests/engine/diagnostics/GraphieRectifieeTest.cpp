// The remark on a word whose traditional and rectified spellings differ, by
// the setting choixRectificationOrthographe (given by an analyser the test
// installs): «événement» (trait 2678 of value 495, rectified «évènement»)
// recommended in its rectified form, required in its traditional form, or
// accepted in both; the expected-variant mark; the descriptions of the
// changes by value of the trait.

#include "engine/diagnostics/GraphieRectifiee.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TablesMarques.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/diagnostics/ModesEssai.h"

namespace {

using tetes_essai::Tete;

// A word whose traditional and rectified forms the test gives, linked to
// another reading or not.
class MotDeuxGraphies : public MotMasques {
public:
    // The two variant overrides return the texts set by the test, so the code under test compares
    // these rather than anything derived from the word's form or lexical entry.
    char* DonneFormeVariante4096(char* tampon) const override { return Copie(traditionnelle, tampon); }
    char* DonneFormeVariante64(char* tampon) const override { return Copie(rectifiee, tampon); }
    Mot* DonneMotLie() const override { return lie; }
    // Borrowed pointers: the word keeps the address and copies the text only when a variant is
    // requested, so the text has to live as long as the word.
    const char* traditionnelle = "";
    const char* rectifiee = "";
    // Null means that the word is not linked. SilentCases sets it to show that a linked word is
    // marked but gets no remark.
    Mot* lie = nullptr;

private:
    // The caller's buffer must hold the whole text and its terminating zero, since the copy is
    // given no capacity. Returning the buffer lets both overrides be a single expression.
    static char* Copie(const char* s, char* tampon)
    {
        std::strcpy(tampon, s);
        return tampon;
    }
};

// Publishes its analyser through a process-wide getter for as long as the test lives, so that free
// functions given only a word can find the settings. One instance at a time may be alive, because
// the getter reads a single static pointer.
class GraphieRectifiee : public ModesEssai {
protected:
    GraphieRectifiee()
    {
        gEssai = this;
        // Defaults come first, so that Reglage afterwards changes one field of an otherwise
        // complete set of settings.
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        // The lambda captures nothing and reaches the fixture through gEssai. It answers null when
        // no fixture is alive.
        InstalleDonneurAnalexCourant([] { return gEssai != nullptr ? &gEssai->analex : nullptr; });
    }
    ~GraphieRectifiee() override
    {
        // The getter is withdrawn before the members die, so nothing can fetch an analyser that is
        // being destroyed.
        InstalleDonneurAnalexCourant(nullptr);
        // The settings are declared after the analyser and are therefore destroyed before it;
        // detaching them here keeps the analyser from holding a dangling pointer.
        analex.MetsReglages(nullptr);
        gEssai = nullptr;
    }
    // The tests use 0 for the traditional spelling required, 1 for the rectified one recommended
    // and 2 for both accepted. The analyser was given the address of these settings, so a change
    // applies to the next call, even in the middle of a test.
    void Reglage(uint8_t choix) { reglages.rectification.choixRectificationOrthographe = choix; }
    // Builds a node around a word carrying trait 2678 with the given value, then sets the two
    // spellings. The value selects the description and the category, while the spellings decide
    // whether there is a difference to report.
    MotDeuxGraphies* Mot_(int32_t valeur, const char* traditionnelle, const char* rectifiee)
    {
        SArbre* n = N<MotDeuxGraphies>({.traits = {{.monCode = 2678, .maValeur = valeur}}, .forme = traditionnelle});
        // The downcast holds because N was instantiated with this very word class.
        auto* m = static_cast<MotDeuxGraphies*>(n->DonneNoyau());
        m->traditionnelle = traditionnelle;
        m->rectifiee = rectifiee;
        return m;
    }
    // Reads the flags of the first detection on list 1, where these remarks are stored. The result
    // -1 tells a missing or empty list from a detection whose flags are 0.
    static int Drapeaux(const Mot* mot)
    {
        const Liste* l = mot->DonneListe(1);
        return l != nullptr && l->Debut != nullptr ? static_cast<const typDetection*>(l->Debut->donnee)->mesIndicateurs
                                                   : -1;
    }

    static inline GraphieRectifiee* gEssai = nullptr;
    Analex analex;
    // Declared after the analyser, hence destroyed first; the destructor relies on detaching it
    // before that happens.
    _Reglages reglages{};
};

// The rectified spelling required: the remark names both forms, once.
TEST_F(GraphieRectifiee, TheRectifiedSpellingRecommended)
{
    Reglage(1);
    MotDeuxGraphies* mot = Mot_(495, "événement"_mr, "évènement"_mr);
    SignaleGraphieRectifiee(mot);
    const auto v = Detections(mot);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 71);
    EXPECT_EQ(v[0].gravite, 2);
    EXPECT_EQ(v[0].numero, 73);
    EXPECT_EQ(v[0].categorie, 852);
    EXPECT_EQ(Drapeaux(mot), 2);
    // The label is taken from the word itself, so the test does not depend on its wording. A null
    // label counts as empty text, because a null pointer cannot be appended to a std::string.
    const char* etiquette = mot->DonneEtiquetteCategorie(1, 0, 0, 0, 0);
    EXPECT_EQ(v[0].message,
              std::string("Les rectifications de l’orthographe recommandent d’écrire \vGévénement\vg ("_mr) +
                  (etiquette != nullptr ? etiquette : "") +
                  ") avec une accentuation conforme à la prononciation: \vGévènement\vg."_mr);
    EXPECT_TRUE(mot->VarianteAttendueEstSeulementRectifiee());
    // A second call on the same word must not add a second detection.
    SignaleGraphieRectifiee(mot);
    EXPECT_EQ(Detections(mot).size(), 1u);
}

// The traditional spelling required: the remark designates the word; a
// value without a description leaves the parentheses empty and takes the
// category of the simplified spellings.
TEST_F(GraphieRectifiee, TheTraditionalSpellingRequired)
{
    Reglage(0);
    // Value 495 has a description and its own category, 852. Value 480 has none, so the message
    // contains "()" and the category falls back to 869.
    struct Cas {
        int32_t valeur;
        const char* description;
        int categorie;
    } cas[] = {{495, "avec une accentuation conforme à la prononciation"_mr, 852}, {480, "", 869}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        MotDeuxGraphies* mot = Mot_(c.valeur, "événement"_mr, "évènement"_mr);
        SignaleGraphieRectifiee(mot);
        const auto v = Detections(mot);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 74);
        EXPECT_EQ(v[0].categorie, c.categorie);
        // The stored message still holds the control bytes 7 and 0x83 where the word is
        // designated; they are not expanded at this stage.
        EXPECT_EQ(v[0].message, std::string("\x07\x83 (") + c.description +
                                    ") est la graphie recommandée par les rectifications de l’orthographe. Or, vos "
                                    "réglages requièrent la graphie traditionnelle: \vGévénement\vg."_mr);
        EXPECT_TRUE(mot->VarianteAttendueEstSeulementTraditionnelle());
    }
}

// Both spellings accepted, equal forms, or a word linked to another
// reading (the mark set all the same): nothing raised.
TEST_F(GraphieRectifiee, SilentCases)
{
    Reglage(2);
    MotDeuxGraphies* deux = Mot_(495, "événement"_mr, "évènement"_mr);
    SignaleGraphieRectifiee(deux);
    EXPECT_TRUE(Detections(deux).empty());
    EXPECT_EQ(deux->DonneVarianteAttendue(), 0);
    // Back to a setting that does raise remarks, so the silence of the next two words comes from
    // the words themselves.
    Reglage(1);
    MotDeuxGraphies* egales = Mot_(495, "clé"_mr, "clé"_mr);
    SignaleGraphieRectifiee(egales);
    EXPECT_TRUE(Detections(egales).empty());
    MotDeuxGraphies* lie = Mot_(495, "événement"_mr, "évènement"_mr);
    // Any non-null link is enough; the word with equal forms is simply reused as the target.
    lie->lie = egales;
    SignaleGraphieRectifiee(lie);
    EXPECT_TRUE(Detections(lie).empty());
    // Marking the expected variant and raising the remark are separate effects: the link
    // suppresses only the second.
    EXPECT_TRUE(lie->VarianteAttendueEstRectifiee());
}

// The word's own operation reaches the diagnostics once they are installed.
TEST_F(GraphieRectifiee, TheWordsOperation)
{
    // The member function needs the diagnostics installed, whereas the other tests call the free
    // function directly.
    InstalleDiagnosticsMot();
    Reglage(1);
    MotDeuxGraphies* mot = Mot_(495, "événement"_mr, "évènement"_mr);
    mot->SignaleGraphieRectifiee();
    EXPECT_EQ(Detections(mot).size(), 1u);
}

// The descriptions of the spelling changes by value of trait 2678, and the
// values without one.
TEST(DescriptionsGraphies, EveryRowByValue)
{
    struct Ligne {
        int valeur;
        const char* description;
        int categorie;
    } lignes[] = {
        {475, "avec une graphie simplifiée, sans tréma"_mr, 869},
        {476, "avec un tréma sur le \vGu\vg"_mr, 853},
        {477, "avec un \vGc\vg, plutôt que \vGk\vg, \vGkh\vg, \vGch\vg, \vGck\vg ou \vGcqu\vg"_mr, 869},
        {478, "avec une graphie simplifiée, sans accent"_mr, 869},
        {479, "sans \vGh\vg"_mr, 869},
        {487, "avec une accentuation conforme à la prononciation et une consonne simple plutôt que double"_mr, 852},
        {488, "avec une consonne simple plutôt que double"_mr, 869},
        {490,
         "sans trait d’union et avec la séquence française \vG-eur\vg au lieu de la séquence anglaise \vG-er\vg"_mr,
         850},
        {491, "avec un tréma sur le \vGu\vg"_mr, 853},
        {492, "sans trait d’union, et sans marque de pluriel au singulier"_mr, 850},
        {493, "avec un pluriel régulier"_mr, 864},
        {494, "avec la séquence française \vG-eur\vg au lieu de la séquence anglaise \vG-er\vg"_mr, 865},
        {495, "avec une accentuation conforme à la prononciation"_mr, 852},
        {496, "avec un accent grave"_mr, 856},
        {497, "avec une accentuation conforme à la prononciation"_mr, 861},
        {498, "avec un pluriel conforme au français"_mr, 864},
        {499, "avec accent grave suivi d’un seul \vGl\vg"_mr, 857},
        {500, "avec une graphie conforme à la prononciation"_mr, 862},
        {501, "sans «i» dans la terminaison \vG-ier\vg"_mr, 855},
        {502, "avec un pluriel régulier"_mr, 849},
        {503, "sans marque de pluriel au singulier"_mr, 849},
        {504, "avec un «l» plutôt que deux"_mr, 868},
        {505, "avec un accent sur la préposition latine \vGa\vg"_mr, 861},
        {506, "avec une graphie conforme aux autres mots de même famille"_mr, 867},
        {507, "avec un seul \vGt\vg"_mr, 858},
        {508, "sans marque de pluriel au singulier"_mr, 849},
        {509, "sans espace, trait d’union ou apostrophe"_mr, 850},
        {510, "avec une graphie conforme aux règles françaises"_mr, 862},
        {511, "avec un genre et un nombre conformes au français"_mr, 864},
        {512, "avec un féminin conforme au français"_mr, 864},
        {513, "avec une accentuation conforme à la prononciation, et avec un genre et un nombre réguliers"_mr, 861},
        {514, "avec accent grave suivi d’un seul \vGt\vg"_mr, 857},
        {515, "avec une forme pour le pluriel"_mr, 864},
        {516, "avec un genre et un nombre réguliers"_mr, 847},
        {517, "avec une graphie conforme à la prononciation"_mr, 854},
        {523, "avec une graphie simplifiée"_mr, 869},
        {524, "sans accent circonflexe"_mr, 848},
        {525, "avec un trait d’union entre chaque composante du numéral"_mr, 851},
        {526, "avec une forme pour le singulier, et un pluriel regulier"_mr, 864},
        {527, "sans trait d’union"_mr, 850},
    };
    // The descriptions and categories are parallel arrays indexed by the same row number.
    const TableVariantesGraphiques& t = DonneTablesMarques().variantes;
    // Remembers which rows the list above covers, so that the second loop can check all the
    // others.
    std::vector<bool> decrite(TableVariantesGraphiques::kNbLignes, false);
    for (const Ligne& l : lignes) {
        SCOPED_TRACE(l.valeur);
        // A row is the distance from the first value of the table, so a listed value must lie
        // between that first value and the last row.
        const int r = l.valeur - TableVariantesGraphiques::kPremiereValeur;
        decrite[static_cast<std::size_t>(r)] = true;
        ASSERT_NE(t.description[r], nullptr);
        EXPECT_STREQ(t.description[r], l.description);
        EXPECT_EQ(t.categorie[r], l.categorie);
    }
    // Rows not listed, such as those of values 480 to 486, must have a null description. A
    // description added to the table without a line above therefore fails here.
    for (int r = 0; r < TableVariantesGraphiques::kNbLignes; ++r) {
        if (!decrite[static_cast<std::size_t>(r)]) {
            EXPECT_EQ(t.description[r], nullptr) << r + 473;
        }
    }
}

}  // namespace
