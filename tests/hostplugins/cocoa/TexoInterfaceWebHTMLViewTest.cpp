// The web-view adapter over a fake web document: quoted mail text masked
// for the corrector (one U+0007 per position), the converter's text
// otherwise, the engine versions that swap two comparisons, a line feed
// written as a line-break element, the selection, the length and the
// failure values.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hostplugins/cocoa/TexoInterfaceWebHTMLView.h"
#include "tests/hostplugins/cocoa/FauxVueWeb.h"

namespace {

using faux::Noeud;

// «Bonjour Paul, », a quoted block «ancien message», « merci.».
std::shared_ptr<faux::VueWebFausse> Reponse(bool avecPont = false)
{
    // The text has 35 positions: 0 to 13 the greeting, 14 to 27 the quotation, 28 to 34 the
    // ending. The quotation is split over two child nodes, so a range can cross a node boundary
    // inside it.
    auto v = std::make_shared<faux::VueWebFausse>(avecPont);
    v->racine.Ajoute(std::make_unique<Noeud>(u"Bonjour Paul, "));
    Noeud& citation = v->racine.Ajoute(std::make_unique<Noeud>(u"", 1));
    citation.Ajoute(std::make_unique<Noeud>(u"ancien "));
    citation.Ajoute(std::make_unique<Noeud>(u"message"));
    v->racine.Ajoute(std::make_unique<Noeud>(u" merci."));
    v->Dispose();
    return v;
}

// The mask has as many characters as the quotation, 7 + 7 = 14, so «merci» stays at 29 to 34
// whether or not the quotation is hidden.
const std::u16string kMasque = u"Bonjour Paul, " + std::u16string(14, 0x0007) + u" merci.";

TEST(VueWeb, CitationMasqueePourLeCorrecteur)
{
    for (const char* version : {"530.17", "528.4"}) {
        auto v = Reponse();
        v->version = version;
        // An older engine swaps the two comparisons; the adapter asks for
        // what it means.
        v->conv.inverse = TexoInterfaceWebHTMLView::ComparaisonsInversees(version);
        TexoInterfaceWebHTMLView a(v);
        a.setExclureTexteRepris(true);
        a.initPourCorrecteur();
        std::u16string t;
        ASSERT_TRUE(a.textRangeFrom(0, 35, t)) << version;
        EXPECT_EQ(t, kMasque) << version;
        // This range starts before the quotation and ends after it: six characters, fourteen
        // masks, then a space and «m», 22 in all.
        ASSERT_TRUE(a.textRangeFrom(8, 30, t)) << version;
        EXPECT_EQ(t, kMasque.substr(8, 22)) << version;
        // Both ends lie inside the quotation, so no boundary of the quoted block falls within the
        // range.
        ASSERT_TRUE(a.textRangeFrom(16, 20, t)) << version;
        EXPECT_EQ(t, std::u16string(4, 0x0007)) << version;
        ASSERT_TRUE(a.textRangeFrom(29, 34, t)) << version;
        EXPECT_EQ(t, u"merci") << version;
    }
}

// Masking needs three things at once: the option, the corrector mode and a view that gives
// quotation levels. Each case takes one away, and the quoted words then come through as they are.
TEST(VueWeb, SansMasqueOuHorsCorrecteurLeTexteDuConvertisseur)
{
    struct Cas {
        bool masquer, correcteur, niveaux;
    };
    for (const Cas c : {Cas{false, true, true}, Cas{true, false, true}, Cas{true, true, false}}) {
        auto v = Reponse();
        v->niveauxCitation = c.niveaux;
        TexoInterfaceWebHTMLView a(v);
        a.setExclureTexteRepris(c.masquer);
        if (c.correcteur) a.initPourCorrecteur();
        std::u16string t;
        ASSERT_TRUE(a.textRangeFrom(0, 35, t));
        EXPECT_EQ(t, u"Bonjour Paul, ancien message merci.");
    }
}

// The middle node takes one position but has no text. It is read as a line feed, which keeps the
// count at 5 + 1 + 5 = 11 and «suite» at 6.
TEST(VueWeb, UnePositionSansTexteDonneUnSautDeLigne)
{
    auto v = std::make_shared<faux::VueWebFausse>();
    v->racine.Ajoute(std::make_unique<Noeud>(u"ligne"));
    v->racine.Ajoute(std::make_unique<Noeud>(std::u16string(1, faux::kSansTexte)));
    v->racine.Ajoute(std::make_unique<Noeud>(u"suite"));
    v->Dispose();
    TexoInterfaceWebHTMLView a(v);
    a.setExclureTexteRepris(true);
    a.initPourCorrecteur();
    std::u16string t;
    ASSERT_TRUE(a.textRangeFrom(0, 11, t));
    EXPECT_EQ(t, u"ligne\nsuite");
}

// Quotations are nested five deep under a root that is itself quoted, so a position belongs to
// several quoted blocks at once. Masking it once per block would return more characters than the
// range holds.
TEST(VueWeb, DesCitationsPartoutNeDonnentJamaisPlusQueLaPlage)
{
    auto v = std::make_shared<faux::VueWebFausse>();
    Noeud* n = &v->racine;
    for (int i = 0; i < 5; ++i) {
        n->Ajoute(std::make_unique<Noeud>(u"abc", 1));
        n = &n->Ajoute(std::make_unique<Noeud>(u"", 1));
    }
    n->Ajoute(std::make_unique<Noeud>(u"fin", 2));
    v->racine.citation = 3;
    v->Dispose();
    TexoInterfaceWebHTMLView a(v);
    a.setExclureTexteRepris(true);
    a.initPourCorrecteur();
    const std::int32_t n18 = static_cast<std::int32_t>(v->conv.ligne.size());
    for (std::int32_t d = 0; d <= n18; ++d)
        for (std::int32_t f = d; f <= n18 + 3; ++f) {
            std::u16string t;
            ASSERT_TRUE(a.textRangeFrom(d, f, t));
            EXPECT_LE(t.size(), static_cast<std::size_t>(f - d));
            EXPECT_EQ(t.find_first_not_of(u'\u0007'), std::u16string::npos);
        }
}

// The swap holds up to 528.4 and ends at 528.5; a bare 528 counts as not swapped. A four-digit
// number answers as its last three digits do: 5528.4 like 528.4, and 6530.1 like 530.1. Comparing
// the whole number would get 5528.4 wrong.
TEST(VueWeb, VersionsQuiInversentLesComparaisons)
{
    struct Cas {
        const char* version;
        bool inversees;
    };
    const Cas cas[] = {
        {"528.4", true}, {"527.9", true},  {"527", true},     {"528.5", false}, {"530", false},
        {"528", false},  {"5528.4", true}, {"6530.1", false}, {"85.7", true},   {"", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexoInterfaceWebHTMLView::ComparaisonsInversees(c.version), c.inversees) << c.version;
    auto v = Reponse();
    // The version is set before the adapter is built, and the adapter then reports the swap
    // itself.
    v->version = "527.9";
    EXPECT_TRUE(TexoInterfaceWebHTMLView(v).ErrCompareBoundaryPoints());
}

TEST(VueWeb, UnSautDeLigneSEcritCommeElement)
{
    auto v = Reponse();
    TexoInterfaceWebHTMLView a(v);
    ASSERT_TRUE(a.replaceTextRangeFrom(29, 34, "\n"));
    EXPECT_EQ(v->balisage, u"<br />");
    // The fake records the markup but leaves its line alone, so 29 to 34 still names «merci» for
    // the next replacement.
    EXPECT_EQ(v->conv.ligne, u"Bonjour Paul, ancien message merci.");
    ASSERT_TRUE(a.replaceTextRangeFrom(29, 34, "Merci"));
    EXPECT_EQ(v->conv.ligne, u"Bonjour Paul, ancien message Merci.");
    EXPECT_EQ(v->derniereAffinite, 1);
    // A selection that cannot be edited: the adapter stops.
    v->modifiable = false;
    EXPECT_FALSE(a.replaceTextRangeFrom(0, 1, "b"));
    EXPECT_TRUE(a.EstArrete());
}

// The view says the selection cannot be edited and the converter says it can. With the bridge
// present the converter's answer wins, and the replacement goes through.
TEST(VueWeb, LePontDitSiLaSelectionSeModifie)
{
    auto v = Reponse(true);
    TexoInterfaceWebHTMLView a(v);
    EXPECT_TRUE(a.PontPresent());
    v->modifiable = false;
    v->conv.repondModifiable = true;
    ASSERT_TRUE(a.replaceTextRangeFrom(0, 7, "Salut"));
    EXPECT_EQ(v->conv.ligne.substr(0, 5), u"Salut");
    // When the view does not answer the scrolling message, the converter makes the selection
    // visible instead.
    v->repondDefilement = false;
    ASSERT_TRUE(a.makeSelectionVisible());
    EXPECT_EQ(v->conv.visibles, 1);
}

TEST(VueWeb, SelectionDuConvertisseur)
{
    auto v = Reponse();
    TexoInterfaceWebHTMLView a(v);
    std::int32_t d = 0, f = 0;
    v->conv.selLoc = 8;
    v->conv.selLon = 4;
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 8);
    EXPECT_EQ(f, 12);
    // A space alone: the caret after it.
    v->conv.selLoc = 7;
    v->conv.selLon = 1;
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 8);
    EXPECT_EQ(f, 8);
    // Having no selection is not a failure: the message succeeds and gives -1 for both ends.
    v->conv.aSelection = false;
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, -1);
    EXPECT_EQ(f, -1);
    // The message takes a start and an end, the converter a start and a length: 14 to 20 becomes
    // 14 and 6.
    ASSERT_TRUE(a.selectTextRangeFrom(14, 20));
    EXPECT_EQ(v->conv.selLoc, 14);
    EXPECT_EQ(v->conv.selLon, 6);
}

TEST(VueWeb, Longueur)
{
    auto v = Reponse(true);
    TexoInterfaceWebHTMLView a(v);
    EXPECT_EQ(a.textLength(), 35);
    // The length is asked for again at each message, so an adapter that has just answered 35 can
    // fail. With the bridge there is no measuring by selection.
    v->conv.introuvable = true;
    EXPECT_EQ(a.textLength(), -1);
    // The frame that cannot place the range measures by selecting it all,
    // then gives the selection back.
    auto w = Reponse();
    w->conv.introuvable = true;
    w->conv.selLoc = 3;
    w->conv.selLon = 2;
    TexoInterfaceWebHTMLView b(w);
    EXPECT_EQ(b.textLength(), 35);
    EXPECT_EQ(w->conv.selLoc, 3);
    EXPECT_EQ(w->conv.selLon, 2);
    // Once the converter converts nothing, the measure by selection fails as well.
    w->conv.convertit = false;
    EXPECT_EQ(b.textLength(), -1);
}

TEST(VueWeb, SansPontNiCadreOuDisparueRienNEstServi)
{
    auto v = Reponse();
    // With no frame the adapter is stopped as soon as it is built, before any message.
    v->avecCadre = false;
    TexoInterfaceWebHTMLView a(v);
    EXPECT_TRUE(a.EstArrete());
    std::u16string t;
    EXPECT_FALSE(a.textRangeFrom(0, 3, t));
    EXPECT_EQ(a.textLength(), -1);
    auto w = Reponse();
    TexoInterfaceWebHTMLView b(w);
    int arrets = 0;
    b.setQuandArrete([&] { ++arrets; });
    EXPECT_TRUE(b.bringAppToFront());
    EXPECT_EQ(w->activations, 1);
    // The view disappears after a message that succeeded. The next one fails, stops the adapter
    // and runs the callback once.
    w->presente = false;
    EXPECT_FALSE(b.bringWindowToFront());
    EXPECT_TRUE(b.EstArrete());
    EXPECT_EQ(arrets, 1);
}

}  // namespace
