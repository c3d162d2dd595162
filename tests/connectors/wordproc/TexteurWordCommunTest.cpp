// The position maps of the later word-processor agent: the segment lists
// alone, then over the fake word processor.
#include "connectors/wordproc/TexteurWordCommun.h"

#include <memory>

#include "tests/connectors/wordproc/TexteurWordEssai.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

using essai::TexteurWordEssai;
class Cartes : public essai::TraitementTexte {
protected:
    // An agent over the fake holding `texte`, its maps built.
    std::unique_ptr<TexteurWordEssai> Monte(const std::u16string& texte, const std::u16string& masque)
    {
        Document(u"Carnet", texte, masque);
        auto t = std::make_unique<TexteurWordEssai>(&maCible);
        t->ZonePrincipale();
        int32_t d = 0, f = 0;
        t->ReconstruisCorrespondances(d, f);
        return t;
    }
};

std::string Chaine8(const std::u16string& t)
{
    return std::string(t.begin(), t.end());
}

UniChaine U(const std::u16string& t)
{
    return UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
}

// Without a host: the lists and the maps alone.
class CartesSeules : public ::testing::Test {
protected:
    CartesSeules() : monTexteur(nullptr)
    {
        ZoneWord z;
        z.type = 1;
        z.debut = 0;
        z.fin = 100;
        z.longueur = 100;
        monTexteur.maListe.push_back(z);
        maZone = &monTexteur.maListe.front();
    }
    TexteurWordEssai monTexteur;
    ZoneWord* maZone;
};

TEST_F(CartesSeules, UnSegmentMasqueDecaleLaCopieEtLHote)
{
    monTexteur.mesSegmentsPrincipal = {{3, 10}};
    int32_t debut = 12, fin = 12;
    monTexteur.CopieVersHote(maZone, nullptr, debut, fin);
    EXPECT_EQ(debut, 15);
    EXPECT_EQ(fin, 15);
    monTexteur.HoteVersCopie(maZone, nullptr, debut, fin);
    EXPECT_EQ(debut, 12);
    EXPECT_EQ(fin, 12);
    // Before the segment nothing moves; a host position inside it maps to
    // the segment's copy position.
    struct Cas {
        int32_t hote, copie;
    };
    for (Cas c : {Cas{0, 0}, Cas{9, 9}, Cas{10, 10}, Cas{11, 10}, Cas{13, 10}, Cas{20, 17}}) {
        int32_t d = c.hote, f = c.hote;
        monTexteur.HoteVersCopie(maZone, nullptr, d, f);
        EXPECT_EQ(d, c.copie) << c.hote;
    }
    // The end of a range ending where the segment starts stays before it,
    // unless inclusive.
    debut = 5;
    fin = 10;
    monTexteur.CopieVersHote(maZone, nullptr, debut, fin);
    EXPECT_EQ(fin, 10);
    debut = 5;
    fin = 10;
    monTexteur.CopieVersHote(maZone, nullptr, debut, fin, true);
    EXPECT_EQ(fin, 13);
}

TEST_F(CartesSeules, LeRecouvrementDUnSegmentAvecUnIntervalle)
{
    struct Cas {
        SegmentMasque segment;
        int32_t a, b, attendu;
    };
    const Cas cas[] = {
        {{5, 8}, 10, 20, 3},  {{20, 5}, 10, 20, 0}, {{4, 12}, 10, 20, 4}, {{6, 17}, 10, 20, 3},
        {{3, 21}, 10, 20, 0}, {{2, 3}, 10, 20, 0},  {{3, 10}, -1, -1, 3},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(monTexteur.RecouvrementSegment(maZone, c.segment, c.a, c.b), c.attendu)
            << c.segment.longueur << "," << c.segment.position;
    }
}

TEST_F(CartesSeules, LesListesRestentTrieesEtFusionnees)
{
    ListeSegments l = {{3, 12}, {2, 10}};
    TexteurWordCommun::FusionneSegments(l);
    EXPECT_EQ(l, (ListeSegments{{5, 10}}));
    ListeSegments m;
    TexteurWordCommun::AjouteSegment(m, {2, 10}, 100);
    TexteurWordCommun::AjouteSegment(m, {3, 12}, 100);
    EXPECT_EQ(m, (ListeSegments{{5, 10}}));
    TexteurWordCommun::AjouteSegment(m, {1, 40}, 100);
    TexteurWordCommun::AjouteSegment(m, {1, 2}, 100);
    EXPECT_EQ(m, (ListeSegments{{1, 2}, {5, 10}, {1, 40}}));
    // At or past the limit: nothing; across it: cut back before it.
    TexteurWordCommun::AjouteSegment(m, {4, 100}, 100);
    EXPECT_EQ(TexteurWordCommun::Total(m), 7);
    TexteurWordCommun::AjouteSegment(m, {4, 98}, 100);
    EXPECT_EQ(m.back(), (SegmentMasque{4, 96}));
    ListeSegments e = {{2, -1}, {3, 4}};
    TexteurWordCommun::EnleveSegments(e, -1);
    EXPECT_EQ(e, (ListeSegments{{3, 4}}));
}

TEST_F(CartesSeules, DiminuerEtAugmenterLeMasque)
{
    // A segment across the start is cut there, its part past the end kept.
    ListeSegments l = {{10, 5}};
    ListeSegments pieces;
    EXPECT_EQ(TexteurWordCommun::DiminueMasque(l, 8, 11, TexteurWordCommun::kSansLimite, pieces), 3);
    EXPECT_EQ(l, (ListeSegments{{3, 5}, {4, 11}}));
    EXPECT_EQ(pieces, (ListeSegments{{3, 8}}));
    // A segment inside loses its characters up to the end, or goes.
    l = {{2, 20}, {5, 30}};
    pieces.clear();
    EXPECT_EQ(TexteurWordCommun::DiminueMasque(l, 18, 32, TexteurWordCommun::kSansLimite, pieces), 4);
    EXPECT_EQ(l, (ListeSegments{{3, 32}}));
    // Limited by a count.
    l = {{5, 10}};
    pieces.clear();
    EXPECT_EQ(TexteurWordCommun::DiminueMasque(l, 10, 15, 2, pieces), 2);
    EXPECT_EQ(l, (ListeSegments{{3, 12}}));
    // The increase takes off the hidden pieces over the interval, its end
    // included, in position order and up to the count; the caller puts
    // them back past the interval.
    l = {{2, 12}};
    pieces.clear();
    EXPECT_EQ(TexteurWordCommun::AugmenteMasque(l, 10, 20, 5, pieces), 2);
    EXPECT_EQ(l, (ListeSegments{}));
    EXPECT_EQ(pieces, (ListeSegments{{2, 12}}));
    struct CasAugmente {
        ListeSegments avant;
        int32_t a, b, compte, pris;
        ListeSegments apres, pieces;
    };
    const CasAugmente casAugmente[] = {
        // A segment that starts at the interval's end is over it.
        {{{3, 20}}, 10, 20, TexteurWordCommun::kSansLimite, 1, {{2, 21}}, {{1, 20}}},
        // Beyond the end: nothing.
        {{{3, 21}}, 10, 20, TexteurWordCommun::kSansLimite, 0, {{3, 21}}, {}},
        // Two segments, limited by the count, first first.
        {{{2, 11}, {4, 15}}, 10, 20, 3, 3, {{3, 16}}, {{2, 11}, {1, 15}}},
        // Across the start: cut at a.
        {{{6, 6}}, 10, 20, TexteurWordCommun::kSansLimite, 2, {{4, 6}}, {{2, 10}}},
    };
    for (const CasAugmente& c : casAugmente) {
        l = c.avant;
        pieces.clear();
        EXPECT_EQ(TexteurWordCommun::AugmenteMasque(l, c.a, c.b, c.compte, pieces), c.pris) << c.a << " " << c.b;
        EXPECT_EQ(l, c.apres);
        EXPECT_EQ(pieces, c.pieces);
    }
}

TEST_F(CartesSeules, DecalerLeMasqueDeplaceLesMorceauxMasques)
{
    // Pieces taken off the interval, first first, come back as one segment
    // one past its end (positive shift) or at its start; the total stays.
    struct Cas {
        ListeSegments avant;
        int32_t a, b, n;
        bool essai;
        bool reponse;
        int32_t deplace;
        ListeSegments apres;
    };
    const Cas cas[] = {
        {{{3, 10}}, 8, 20, 2, false, true, 2, {{1, 12}, {2, 21}}},
        {{{3, 10}}, 8, 20, -2, false, true, 2, {{2, 8}, {1, 12}}},
        {{{2, 5}, {3, 10}}, 4, 20, 0, true, true, 5, {{5, 4}}},
        {{{6, 2}}, 5, 20, 2, false, true, 2, {{3, 2}, {1, 7}, {2, 21}}},
        {{{3, 10}}, 8, 98, 3, false, true, 3, {{3, 97}}},
        {{{3, 30}}, 0, 20, 2, false, false, 0, {{3, 30}}},
        {{{3, 10}}, 8, 20, 0, false, false, 0, {{3, 10}}},
        // A segment starting at the end: over the interval for an increase,
        // outside it for a decrease.
        {{{2, 20}}, 8, 20, 1, false, true, 1, {{2, 21}}},
        {{{2, 20}}, 8, 20, -1, false, false, 0, {{2, 20}}},
    };
    for (const Cas& c : cas) {
        ListeSegments l = c.avant;
        int32_t deplace = -1;
        EXPECT_EQ(TexteurWordCommun::DecaleMasque(c.a, c.b, c.n, c.essai, l, 100, &deplace), c.reponse)
            << c.a << ' ' << c.b << ' ' << c.n;
        EXPECT_EQ(deplace, c.deplace) << c.a << ' ' << c.b << ' ' << c.n;
        EXPECT_EQ(l, c.apres) << c.a << ' ' << c.b << ' ' << c.n;
    }
    // Through the map: copy positions first mapped to the host.
    monTexteur.mesSegmentsPrincipal = {{2, 4}, {3, 30}};
    int32_t deplace = 0;
    EXPECT_TRUE(monTexteur.DecaleMasqueVers(maZone, 2, 20, 2, false, deplace));
    EXPECT_EQ(deplace, 2);
    EXPECT_EQ(monTexteur.mesSegmentsPrincipal, (ListeSegments{{2, 23}, {3, 30}}));
}

TEST_F(CartesSeules, MarquerLesDifferencesDeDeuxLectures)
{
    EXPECT_EQ(TexteurWordCommun::MarqueDifferences(u"abd", u"abcd", u'#'), u"ab#d");
    EXPECT_EQ(TexteurWordCommun::MarqueDifferences(u"cd", u"abcd", u'#'), u"##cd");
    EXPECT_EQ(TexteurWordCommun::MarqueDifferences(u"", u"ab", u'#'), u"##");
    ListeSegments s;
    int32_t total = 0;
    TexteurWordCommun::AjouteSegmentsMarques(s, 100,
                                             u"a\x1d\x1d"
                                             u"b\x1d",
                                             total);
    EXPECT_EQ(s, (ListeSegments{{2, 101}, {1, 104}}));
    EXPECT_EQ(total, 3);
}

TEST_F(CartesSeules, LesMarquesDesDeuxLecturesSontAppariees)
{
    // Marks of the second reading at 3 and 9; of the first at 2 and 6.
    monTexteur.ApparieMarques(
        u"ab\x05"
        u"cde\x05"
        u"f",
        u"abc\x05"
        u"defgh\x05"
        u"ij");
    ASSERT_EQ(monTexteur.mesMarques.size(), 2u);
    EXPECT_EQ(monTexteur.mesMarques[1], (std::pair<int32_t, int32_t>{2, 3}));
    EXPECT_EQ(monTexteur.mesMarques[2], (std::pair<int32_t, int32_t>{6, 9}));
    // Too close to the previous paired mark: no pair.
    monTexteur.mesMarques.clear();
    monTexteur.ApparieMarques(
        u"a\x05"
        u"bcdef\x05",
        u"\x05"
        u"a\x05"
        u"bcdefg\x05");
    EXPECT_EQ(monTexteur.mesMarques[1], (std::pair<int32_t, int32_t>{-1, 0}));
    EXPECT_EQ(monTexteur.mesMarques[2], (std::pair<int32_t, int32_t>{1, 2}));
}

// ---- Revision entries (deleted text the copy leaves out)

TEST(EntreesRevisions, LesTextesSupprimesDUnePlage)
{
    using L = TexteurWordCommun::RevisionLue;
    using P = std::vector<std::pair<int32_t, int32_t>>;
    struct Cas {
        const char* nom;
        std::vector<L> lues;
        int32_t debut, fin;
        P attendu;
    } cas[] = {
        {"deleted texts only, in order", {{2, 30, 34}, {1, 5, 9}, {2, 10, 16}}, 0, 100, {{10, 16}, {30, 34}}},
        {"cut to the range", {{2, 5, 20}}, 8, 12, {{8, 12}}},
        {"outside it", {{2, 0, 8}, {2, 12, 20}}, 8, 12, {}},
        {"overlapping or touching answers once", {{2, 10, 16}, {2, 14, 20}, {2, 20, 22}}, 0, 100, {{10, 22}}},
        {"backwards or before 0", {{2, 16, 10}, {2, -5, 3}}, -10, 100, {{0, 3}}},
        {"an unknown kind", {{0, 1, 4}, {7, 1, 4}}, 0, 100, {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteurWordCommun::CoupeRevisions(c.lues, c.debut, c.fin), c.attendu) << c.nom;
}

TEST(EntreesRevisions, RetirerEnregistreUneFoisEtTraduit)
{
    // «Voici son vieux 19ème carnet noir.» with «vieux » (10-16) and
    // «carnet » (22-29) deleted, read from host position 4.
    std::u16string texte = u"i son vieux 19ème carnet noir.";
    ListeSegments liste;
    const std::vector<std::pair<int32_t, int32_t>> supprimes = {{10, 16}, {22, 29}};
    EXPECT_EQ(TexteurWordCommun::RetireRevisions(supprimes, 4, texte, &liste), 13);
    EXPECT_EQ(texte, u"i son 19ème noir.");
    EXPECT_EQ(liste, (ListeSegments{{6, 10}, {7, 16}}));
    // Read again: the text loses them, the entries stay.
    std::u16string encore = u"i son vieux 19ème carnet noir.";
    TexteurWordCommun::RetireRevisions(supprimes, 4, encore, &liste);
    EXPECT_EQ(liste, (ListeSegments{{6, 10}, {7, 16}}));
    // Host positions to copy ones: before, inside and after each.
    for (auto [h, c] : {std::pair{9, 9}, {10, 10}, {13, 10}, {16, 10}, {21, 15}, {25, 16}, {29, 16}, {33, 20}})
        EXPECT_EQ(TexteurWordCommun::CopieDeRevisions(liste, h), c) << h;
    // Deleted texts with no copy text between them are one entry; one
    // after a character of the copy is another.
    ListeSegments jointes;
    std::u16string t = u"abcdefghij";
    TexteurWordCommun::RetireRevisions({{2, 4}, {4, 6}}, 0, t, &jointes);
    EXPECT_EQ(t, u"abghij");
    TexteurWordCommun::RetireRevisions({{6, 7}}, 0, t, &jointes);
    EXPECT_EQ(jointes, (ListeSegments{{5, 2}}));
    TexteurWordCommun::RetireRevisions({{8, 9}}, 0, t, &jointes);
    EXPECT_EQ(jointes, (ListeSegments{{5, 2}, {1, 3}}));
    // A deleted text past the text read is recorded but takes nothing.
    std::u16string court = u"abc";
    ListeSegments loin;
    EXPECT_EQ(TexteurWordCommun::RetireRevisions({{40, 45}}, 0, court, &loin), 0);
    EXPECT_EQ(court, u"abc");
}

TEST(EntreesRevisions, UneEcritureDeplaceOuEmporteLesEntrees)
{
    struct Cas {
        const char* nom;
        int32_t debut, fin, delta;
        ListeSegments apres;
        int32_t ecartHote;
    } cas[] = {
        {"before both", 0, 4, -2, {{6, 8}, {7, 14}}, -2},
        {"at an entry's place: it stays", 10, 12, 3, {{6, 10}, {7, 19}}, 3},
        {"over the first", 8, 12, -1, {{7, 15}}, -7},
        {"over both", 5, 20, 0, {}, -13},
        {"after both", 18, 20, 5, {{6, 10}, {7, 16}}, 5},
        {"a shrinking write never moves one before it", 11, 15, -9, {{6, 10}, {7, 11}}, -9},
    };
    for (const Cas& c : cas) {
        ListeSegments l = {{6, 10}, {7, 16}};
        EXPECT_EQ(TexteurWordCommun::DecaleRevisions(l, c.debut, c.fin, c.delta), c.ecartHote) << c.nom;
        EXPECT_EQ(l, c.apres) << c.nom;
    }
    // Two zones share the list (the first ends at host 30): a write in the
    // first over its deleted text moves the second's entry by the host's
    // change, not the copy's.
    ListeSegments l = {{6, 10}, {4, 35}};
    EXPECT_EQ(TexteurWordCommun::DecaleRevisions(l, 8, 12, 1, 30), -5);
    EXPECT_EQ(l, (ListeSegments{{4, 30}}));
    // And a host position of the second zone is translated by its own
    // entries only.
    const ListeSegments deux = {{6, 10}, {4, 35}};
    EXPECT_EQ(TexteurWordCommun::CopieDeRevisions(deux, 40, 30, 60), 36);
    EXPECT_EQ(TexteurWordCommun::CopieDeRevisions(deux, 40), 34);
}

TEST_F(Cartes, LeTexteMasqueDeDeuxLectures)
{
    Document(u"Carnet", u"abcd", u"  h ");
    TexteurWordEssai t(&maCible);
    PlageWord plage;
    t.monDocument.CreeIntervalle(plage, 0, 4);
    ListeSegments segments;
    int32_t total = 0;
    EXPECT_TRUE(t.DetecteTexteMasque(plage, segments, total));
    EXPECT_EQ(segments, (ListeSegments{{1, 2}}));
    EXPECT_EQ(total, 1);
    // The view settings came back as they were, 1026 to 1.
    AEDesc vue = Essai("vue ");
    EXPECT_EQ(UtilAE::LisEntierDesc(*vue.Parametre(essai::C("2385"))), 1);
    EXPECT_FALSE(UtilAE::LisBooleenDesc(*vue.Parametre(essai::C("3492"))));
    EXPECT_EQ(UtilAE::LisEntierDesc(*vue.Parametre(essai::C("1414"))), 0);
    EXPECT_EQ(UtilAE::LisEntierDesc(*vue.Parametre(essai::C("1026"))), 1);
}

TEST_F(Cartes, ReconstruireLesCartesLaisseDeCoteLeTexteMasque)
{
    Document(u"Carnet", u"Le mot cach\u00e9 ici.", u"       hhhhhh    ");
    TexteurWordEssai t(&maCible);
    t.ZonePrincipale();
    int32_t debut = 13, fin = 16;  // "ici" in the host text
    t.ReconstruisCorrespondances(debut, fin);
    EXPECT_EQ(t.Copie(), u"Le mot ici.");
    // The two readings align the hidden run on its first blank.
    EXPECT_EQ(t.mesSegmentsPrincipal, (ListeSegments{{6, 6}}));
    EXPECT_EQ(debut, 7);
    EXPECT_EQ(fin, 10);
    EXPECT_EQ(t.maListe.front().longueur, 11);
    EXPECT_EQ(t.mesVuesPreparees, 2);
}

TEST_F(Cartes, UnRemplacementDeMemeEcartDecaleLesSegmentsSuivants)
{
    auto agent = Monte(u"un ABC deux DE trois", u"   hhhh     hhh      ");
    TexteurWordEssai& t = *agent;
    ASSERT_EQ(t.Copie(), u"un deux trois");
    ASSERT_EQ(t.mesSegmentsPrincipal, (ListeSegments{{4, 2}, {3, 11}}));
    int32_t ecartHote = 0;
    t.RemplaceDansZone(&t.maListe.front(), 3, 7, -1, U(u"deux"), "dix", ecartHote);
    EXPECT_EQ(ecartHote, -1);
    EXPECT_EQ(TexteHote(), u"un ABC dix DE trois");
    EXPECT_EQ(t.mesSegmentsPrincipal, (ListeSegments{{4, 2}, {3, 10}}));
}

TEST_F(Cartes, UnRemplacementDontLHoteChangeAutrementRecaleLesSegments)
{
    auto agent = Monte(u"un ABC deux trois", u"   hhhh          ");
    TexteurWordEssai& t = *agent;
    int32_t ecartHote = 0;
    // The copy thinks the text grows by 2; the host grows by 1.
    t.RemplaceDansZone(&t.maListe.front(), 3, 7, 2, U(u"deux"), "quatr", ecartHote);
    EXPECT_EQ(ecartHote, 1);
    EXPECT_EQ(TexteurWordCommun::Total(t.mesSegmentsPrincipal), 4);
}

TEST_F(Cartes, UneLectureIntrouvableLaisseLesSegments)
{
    auto agent = Monte(u"un ABC deux trois", u"   hhhh          ");
    TexteurWordEssai& t = *agent;
    const ListeSegments avant = t.mesSegmentsPrincipal;
    EXPECT_FALSE(t.ResynchroniseParTexte(&t.maListe.front(), 3, 7, u"rien de commun", U(u"deux")));
    EXPECT_EQ(t.mesSegmentsPrincipal, avant);
    PlageWord plage;
    EXPECT_FALSE(t.VerifieEtResynchronise(&t.maListe.front(), 3, 7, u"rien de commun", U(u"zzzz"), plage));
    EXPECT_EQ(t.mesSegmentsPrincipal, avant);
}

TEST_F(Cartes, UnSeulCaractereAttenduSeRecaleParMoities)
{
    // The list misses a hidden run right at the mapped start: the reading
    // still matches, and the halving finds where the one character is.
    struct Cas {
        const char16_t* texte;
        const char16_t* masque;
        int32_t debut;
        const char16_t* attendu;
        ListeSegments apres;
    };
    const Cas cas[] = {
        {u"ab XYZc de", u"   hhh    ", 3, u"c", {{3, 3}}},
        {u"ab Xc de", u"   h    ", 3, u"c", {{1, 3}}},
        // The map is right: nothing to add.
        {u"ab c de", u"       ", 3, u"c", {}},
    };
    for (const Cas& c : cas) {
        auto agent = Monte(c.texte, c.masque);
        TexteurWordEssai& t = *agent;
        const std::u16string copie = t.Copie();
        t.mesSegmentsPrincipal.clear();
        EXPECT_TRUE(t.ResynchroniseParTexte(&t.maListe.front(), c.debut, c.debut + 1, copie, U(c.attendu)))
            << static_cast<int>(c.apres.size());
        EXPECT_EQ(t.mesSegmentsPrincipal, c.apres);
    }
}

TEST_F(Cartes, ApresUnDeplacementDuTexteLaCarteSeRecaleParLeTexte)
{
    auto agent = Monte(u"Le chat noir dort bien", u"        hhhhh         ");
    TexteurWordEssai& t = *agent;
    ASSERT_EQ(t.Copie(), u"Le chat dort bien");
    // The host text moves: three characters the copy does not know.
    Essai("insr", {{"posi", Nombre(0)}, {"text", Texte(u"XYZ")}});
    ZoneWord& zone = t.maListe.front();
    zone.fin += 3;
    ASSERT_TRUE(t.SelectionneDansZone(&zone, 13, 17, U(u"bien")));
    EXPECT_EQ(Selection(), (std::pair<long, long>{21, 25}));
    t.RemplaceMot("mal");
    EXPECT_EQ(TexteHote(), u"XYZLe chat noir dort mal");
}

TEST_F(Cartes, VerifierAutourDUneCorrection)
{
    auto agent = Monte(u"un ABC deux trois", u"   hhhh          ");
    TexteurWordEssai& t = *agent;
    EXPECT_TRUE(t.VerifieAutourDe(t.Copie(), &t.maListe.front(), 8, 13, 8, 13, 13));
    EXPECT_EQ(Selection(), (std::pair<long, long>{12, 17}));
}

TEST_F(Cartes, LaLongueurLueRecaleLaFinParDesMorceauxDeplaces)
{
    // «deux» at copy [3, 7); the maps of each case are wrong by pieces that
    // sit on the wrong side of the range's end.
    struct Cas {
        std::u16string texte, masque;
        ListeSegments fausse;
        std::u16string attendu;
        bool reponse;
        ListeSegments apres;
    };
    const Cas cas[] = {
        // Too long: two hidden characters too many inside; they move past
        // the end found by halves, one at a time.
        {u"un ABC deux trois fin", u"   hhhh              ", {{4, 3}, {2, 8}}, u"deux", true, {{4, 3}, {2, 12}}},
        // Too short: the hidden character past the end comes where the
        // reading and the text part.
        {u"un ABC deQux trois", u"   hhhh  h        ", {{4, 3}, {1, 14}}, u"deux", true, {{4, 3}, {1, 10}}},
        // Too long with nothing hidden to move: no answer, nothing moved.
        {u"un ABC deux trois", u"   hhhh          ", {{4, 3}}, u"deu", false, {{4, 3}}},
        // Already right.
        {u"un ABC deux trois", u"   hhhh          ", {{4, 3}}, u"deux", true, {{4, 3}}},
    };
    for (const Cas& c : cas) {
        auto agent = Monte(c.texte, c.masque);
        TexteurWordEssai& t = *agent;
        t.mesSegmentsPrincipal = c.fausse;
        EXPECT_EQ(t.ResynchroniseParLongueur(&t.maListe.front(), 3, 7, U(c.attendu)), c.reponse) << Chaine8(c.texte);
        EXPECT_EQ(t.mesSegmentsPrincipal, c.apres) << Chaine8(c.texte);
        EXPECT_EQ(TexteurWordCommun::Total(t.mesSegmentsPrincipal), TexteurWordCommun::Total(c.fausse));
    }
}

TEST_F(Cartes, LaLectureSeCoupeAvantLaPremiereMarqueOuLePremierChamp)
{
    // The map has two hidden characters too many before «deux» (copy
    // [3, 7)); what follows in the host is a field or a mark the copy shows
    // otherwise, so only the reading cut before it is found in the copy.
    struct Cas {
        const char* nom;
        std::u16string texte, masque;
        int32_t champ, typeChamp, marque;
        std::u16string copie;
    };
    const Cas cas[] = {
        {"champ", u"un ABC deux 12 fin", u"   hhhh           ", 12, 5, -1, u"un deux \x07\x07 fin"},
        {"champ de type 88", u"un ABC deux 12 fin", u"   hhhh           ", 12, 88, -1, u"un deux fin"},
        {"marque", u"un ABC deux XY fin", u"   hhhh           ", -1, 0, 12, u"un deux \x07XY fin"},
    };
    for (const Cas& c : cas) {
        auto agent = Monte(c.texte, c.masque);
        TexteurWordEssai& t = *agent;
        if (c.champ >= 0) {
            Essai("chmp", {{"debu", Nombre(c.champ)},
                           {"fin ", Nombre(c.champ + 2)},
                           {"resd", Nombre(c.champ)},
                           {"resf", Nombre(c.champ + 2)},
                           {"type", Nombre(c.typeChamp)}});
        }
        if (c.marque >= 0) Essai("marq", {{"posi", Nombre(c.marque)}});
        t.mesSegmentsPrincipal = {{6, 3}};
        EXPECT_TRUE(t.ResynchroniseParTexte(&t.maListe.front(), 3, 7, c.copie, U(u"deux"))) << c.nom;
        EXPECT_EQ(t.mesSegmentsPrincipal, (ListeSegments{{4, 3}})) << c.nom;
    }
}

}  // namespace
