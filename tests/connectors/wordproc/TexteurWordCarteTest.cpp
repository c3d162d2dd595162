// The later word-processor agent's map of the corrected story against the
// fake word processor: the segments it builds for the main text with its
// frames and sections and for the footnotes, the positions through it,
// the reading of each segment into the copy and the writing of a
// correction back into the host.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "connectors/wordproc/TexteurWordCtrl.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

// Both types are 16-bit code units, so the cast changes no data. The length is passed explicitly,
// which keeps control characters such as U+0013 or U+0007 as ordinary content.
UniChaine Uni(const std::u16string& t)
{
    return UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
}

// U+0007 is what the copy holds for a position whose text is masked or unreadable. Expected texts
// are written as Sept(n), one character per position covered.
std::u16string Sept(size_t n)
{
    return std::u16string(n, u'\x07');
}

// A segment as the tests compare them.
struct Seg {
    // Types met in these tests: 1 is the main text, 2 footnotes, 3 endnotes, 4 the masked filler
    // between notes, 5 a frame, 7 a header and 99 the text around the fields of a form.
    int32_t type;
    // debut and fin are positions in the segment's own story, while longueur counts positions in
    // the copy. They agree until deleted text is left out: {1, 0, 20, 14} is 20 positions in the
    // host and 14 in the copy.
    int32_t debut, fin, longueur;
    bool saute;
    bool operator==(const Seg&) const = default;
};

// Lets a failed comparison print its segments in readable form.
std::ostream& operator<<(std::ostream& o, const Seg& s)
{
    return o << "{" << s.type << " [" << s.debut << "," << s.fin << ") " << s.longueur << (s.saute ? " masqué" : "")
             << "}";
}

class Carte : public essai::TraitementTexte {
protected:
    void SetUp() override
    {
        essai::TraitementTexte::SetUp();
        Essai("vers", {{"valu", Texte(u"14.0")}});
    }
    void TearDown() override
    {
        // The agent is released first, while the host it is attached to is still there; the base's
        // TearDown comes after.
        monAgent.reset();
        essai::TraitementTexte::TearDown();
    }
    // The agent attached to the document and prepared for the corrector.
    TexteurWordCtrl& Agent()
    {
        // Each call builds a new agent and destroys the one before, so a reference from an earlier
        // call is dead. The document, its frames, notes and selection must be set up beforehand,
        // because InitPourCorrecteur is where the agent takes them in.
        monAgent = std::make_unique<TexteurWordCtrl>(DossierVide());
        monAgent->AttacheConnexion(ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())}, Uni(u"Carnet"));
        monAgent->InitPourCorrecteur();
        return *monAgent;
    }
    static std::string DossierVide()
    {
        // Made once per process. The process id in the name keeps test programs running side by
        // side apart. An agent given this empty preferences folder does not handle revisions.
        static const std::string d = [] {
            std::string p =
                (std::filesystem::temp_directory_path() / ("carte-vide-" + std::to_string(getpid()))).string();
            std::filesystem::create_directories(p);
            return p;
        }();
        return d;
    }
    // Sends several values in one event, so a selection's story, start and end reach the host
    // together.
    void Regle(std::initializer_list<std::pair<const char*, int32_t>> valeurs)
    {
        StAppleEvent ae(essai::C("Test"), essai::C("regl"), maCible);
        for (const auto& [cle, v] : valeurs) ae.AjouteParametre(essai::C(cle), AEDesc::Entier32(v));
        EXPECT_EQ(UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, 400), plat::noErr);
    }
    void Cadre(const std::u16string& nom, int32_t ancre, const std::u16string& texte)
    {
        Essai("cadr", {{"pnam", Texte(nom)}, {"posi", Nombre(ancre)}, {"text", Texte(texte)}});
    }
    void Note(int32_t reference, const std::u16string& texte)
    {
        Essai("note", {{"posi", Nombre(reference)}, {"text", Texte(texte)}});
    }
    // Positions follow the marks: for "Voir \x13PAGE\x14" and "12\x15" the begin mark is at 5, the
    // code [6, 10), the separator at 10, the result [11, 13) and the end mark at 13, hence the
    // call Champ(6, 10, 11, 13, type).
    void Champ(int32_t code, int32_t finCode, int32_t resultat, int32_t finResultat, int32_t type)
    {
        Essai("chmp", {{"debu", Nombre(code)},
                       {"fin ", Nombre(finCode)},
                       {"resd", Nombre(resultat)},
                       {"resf", Nombre(finResultat)},
                       {"type", Nombre(type)}});
    }
    // Reads a story straight from the host, without going through the agent, so it shows what a
    // correction really wrote.
    std::u16string TexteHistoire(int32_t histoire, int32_t cadre = 0)
    {
        AEDesc r = Essai("text", {{"hist", Nombre(histoire)}, {"cadr", Nombre(cadre)}});
        UniChaine t;
        UtilAE::LisUniChaineDesc(*r.Parametre(plat::keyDirectObject), t);
        return std::u16string(t.Vue());
    }
    static std::vector<Seg> Segments(const TexteurWordCtrl& a)
    {
        std::vector<Seg> r;
        for (const ZoneWord& z : a.DonneCarte()) {
            // Types 1 and 99 lie in the main text and are compared by debut and fin. The others
            // live in a story of their own, whose positions are in debut2 and fin2.
            const bool propre = z.type != 1 && z.type != 99;
            r.push_back({z.type, propre ? z.debut2 : z.debut, propre ? z.fin2 : z.fin, z.longueur, z.saute});
        }
        return r;
    }
    // Takes copy positions, not host positions. The text returned can differ in length from fin -
    // debut when a frame is read from its middle.
    static std::u16string Lis(TexteurWordCtrl& a, int32_t debut, int32_t fin)
    {
        UniChaine t;
        a.DonneTexteSelectionnay(debut, fin, t);
        return std::u16string(t.Vue());
    }
    // The agent's copy read whole, as the corrector holds it.
    static void Copie(TexteurWordCtrl& a) { a.maCopieTexte = Lis(a, 0, a.maFinDocument); }

    std::unique_ptr<TexteurWordCtrl> monAgent;
};

// The letter tells its position modulo 26, so a text read from the wrong place shows up in the
// comparison.
std::u16string Lettres(size_t n)
{
    std::u16string t;
    for (size_t i = 0; i < n; ++i) t += static_cast<char16_t>(u'a' + i % 26);
    return t;
}

// ---- The map

TEST_F(Carte, UnCadreSeTrouveASonAncre)
{
    const std::u16string principal = Lettres(200);
    Document(u"Carnet", principal);
    Cadre(u"Cadre 1", 120, Lettres(30));
    struct Cas {
        int32_t hote, local;
    } cas[] = {{200, 230}, {100, 100}, {120, 120}, {121, 151}, {0, 0}};
    for (const Cas& c : cas) {
        Regle({{"shis", 1}, {"sdeb", c.hote}, {"sfin", c.hote}});
        TexteurWordCtrl& a = Agent();
        EXPECT_EQ(Segments(a),
                  (std::vector<Seg>{{1, 0, 120, 120, false}, {5, 0, 30, 30, false}, {1, 120, 200, 80, false}}));
        EXPECT_EQ(a.monDebutSelection, c.local) << c.hote;
        EXPECT_EQ(a.maFinSelection, c.local) << c.hote;
        EXPECT_EQ(a.maFinDocument, 230);
        EXPECT_EQ(a.DonnePosFinBoite(0), 120);
        // The boxes in the copy are [0, 120), [120, 150) and [150, 230). The end given is that of
        // the box holding the position, so 149 still gives 150 while 150 already belongs to the
        // last box and gives 230.
        EXPECT_EQ(a.DonnePosFinBoite(125), 150);
        EXPECT_EQ(a.DonnePosFinBoite(149), 150);
        EXPECT_EQ(a.DonnePosFinBoite(150), 230);
    }
}

TEST_F(Carte, LaSelectionDansUnCadreDonneLaCarteDuTextePrincipal)
{
    Document(u"Carnet", Lettres(60));
    Cadre(u"Encadré", 20, u"Le cadre.");
    // The selection is in story 5, the frame. The agent still maps the main text with the frame in
    // its place, and the selection falls back to 0, 0 instead of keeping 3 and 5, which would be
    // wrong in that map.
    Regle({{"shis", 5}, {"scad", 0}, {"sdeb", 3}, {"sfin", 5}});
    TexteurWordCtrl& a = Agent();
    EXPECT_EQ(a.monTypeHistoire, 1u);
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{1, 0, 20, 20, false}, {5, 0, 9, 9, false}, {1, 20, 60, 40, false}}));
    EXPECT_EQ(a.monDebutSelection, 0);
    EXPECT_EQ(a.maFinSelection, 0);
    EXPECT_EQ(Lis(a, 0, a.maFinDocument), Lettres(60).substr(0, 20) + u"Le cadre." + Lettres(60).substr(20));
}

TEST_F(Carte, LesSectionsCoupentLeTextePrincipal)
{
    Document(u"Carnet", Lettres(90));
    Essai("sect", {{"posi", Nombre(30)}});
    Essai("sect", {{"posi", Nombre(60)}});
    Cadre(u"C", 40, u"xyz");
    TexteurWordCtrl& a = Agent();
    EXPECT_EQ(a.DonneSections().size(), 3u);
    // Cuts come from two sources: the sections at 30 and 60, and the frame's anchor at 40, which
    // splits the middle section in two. The copy is 90 + 3 = 93 long.
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{1, 0, 30, 30, false},
                                             {1, 30, 40, 10, false},
                                             {5, 0, 3, 3, false},
                                             {1, 40, 60, 20, false},
                                             {1, 60, 90, 30, false}}));
    EXPECT_EQ(a.maFinDocument, 93);
}

TEST_F(Carte, LesNotesGardentLesPositionsDeLeurHistoire)
{
    Document(u"Carnet", u"Un texte¹ et un autre².");
    Note(8, u"Il sont partis.");
    Note(21, u"Une seconde note.");
    Regle({{"shis", 2}, {"sdeb", 3}, {"sfin", 7}});
    TexteurWordCtrl& a = Agent();
    EXPECT_EQ(a.monTypeHistoire, 2u);
    // The gap between the notes (the carriage return after the first) is
    // a masked filler.
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{2, 0, 15, 15, false}, {4, 15, 16, 1, true}, {2, 16, 33, 17, false}}));
    // The selection needs no shift: the filler holds the place of the carriage return at 15, so
    // copy and story positions are the same and the second note starts at 16 in both.
    EXPECT_EQ(a.monDebutSelection, 3);
    EXPECT_EQ(a.maFinSelection, 7);
    EXPECT_EQ(a.maFinDocument, 33);
    EXPECT_EQ(Lis(a, 0, 33), u"Il sont partis." + Sept(1) + u"Une seconde note.");
    EXPECT_EQ(Lis(a, 16, 26), u"Une second");
}

TEST_F(Carte, LesNotesDeFinOntLeurCarte)
{
    Document(u"Carnet", u"Un texte et sa fin.");
    Note(4, u"Une note de bas.");
    Essai("note", {{"posi", Nombre(9)}, {"text", Texte(u"Elles est là.")}, {"hist", Nombre(3)}});
    Essai("note", {{"posi", Nombre(18)}, {"text", Texte(u"La dernière.")}, {"hist", Nombre(3)}});
    Regle({{"shis", 3}, {"sdeb", 2}, {"sfin", 5}});
    TexteurWordCtrl& a = Agent();
    EXPECT_EQ(a.monTypeHistoire, 3u);
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{3, 0, 13, 13, false}, {4, 13, 14, 1, true}, {3, 14, 26, 12, false}}));
    EXPECT_EQ(Lis(a, 0, 26), u"Elles est là." + Sept(1) + u"La dernière.");
    Copie(a);
    ASSERT_TRUE(a.PeutCorriger(6, 9, Uni(u"est")));
    // In the writes of these tests that succeed, the fourth argument is the change in length:
    // "sont" is one longer than "est", so 1. The footnote story is read back as well, to show that
    // the write went to the endnotes alone.
    ASSERT_TRUE(a.CorrigeDansTexteur(6, 9, 13, 1, Uni(u"sont"), false));
    EXPECT_EQ(TexteHistoire(3), u"Elles sont là.\rLa dernière.\r");
    EXPECT_EQ(TexteHistoire(2), u"Une note de bas.\r");
}

TEST_F(Carte, UnEnTeteEstCorrigeDansSonHistoire)
{
    Document(u"Carnet", u"Le texte principal.");
    Essai("entt", {{"hist", Nombre(7)}, {"text", Texte(u"Les chapitre un.\r")}});
    Regle({{"shis", 7}, {"sdeb", 4}, {"sfin", 12}});
    TexteurWordCtrl& a = Agent();
    EXPECT_EQ(a.monTypeHistoire, 7u);
    EXPECT_EQ(a.monNoSection, 1u);
    // The story's last paragraph mark stays out.
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{7, 0, 16, 16, false}}));
    EXPECT_EQ(a.monDebutSelection, 4);
    EXPECT_EQ(a.maFinSelection, 12);
    EXPECT_EQ(Lis(a, 0, a.maFinDocument), u"Les chapitre un.");
    Copie(a);
    ASSERT_TRUE(a.PeutCorriger(0, 3, Uni(u"Les")));
    ASSERT_TRUE(a.CorrigeDansTexteur(0, 3, 16, -1, Uni(u"Le"), false));
    // The mark left out of the map is still in the host after the write. The segment shrinks from
    // 16 to 15 with the text, without the map being rebuilt.
    EXPECT_EQ(TexteHistoire(7), u"Le chapitre un.\r");
    EXPECT_EQ(TexteHote(), u"Le texte principal.");
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{7, 0, 15, 15, false}}));
}

TEST_F(Carte, LaCarteEstRefaiteANeuf)
{
    Document(u"Carnet", Lettres(50));
    Cadre(u"C", 10, u"abc");
    TexteurWordCtrl& a = Agent();
    EXPECT_EQ(a.DonneCarte().size(), 3u);
    // A new document without the frame replaces the first one behind the agent's back. After
    // Suspends and SynchronisePositions the map must hold a single segment, with nothing left of
    // the three old ones.
    Document(u"Carnet", Lettres(40));
    a.Suspends();
    a.SynchronisePositions();
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{1, 0, 40, 40, false}}));
    EXPECT_EQ(a.maFinDocument, 40);
}

TEST_F(Carte, LesElementsW198EtW184SontDecoupesEtMasques)
{
    Document(u"Carnet", Lettres(60));
    const auto element = [&](const char* classe, int32_t debut, int32_t fin) {
        Essai(
            "elem",
            {{"kocl", AEDesc::Code(plat::typeType, essai::C(classe))}, {"debu", Nombre(debut)}, {"fin ", Nombre(fin)}});
    };
    element("w198", 10, 14);
    element("w184", 30, 33);
    // One that ends past the segment it starts in is cut at its end.
    Essai("sect", {{"posi", Nombre(50)}});
    // This element covers [48, 55) but the section ends at 50: just [48, 50) is masked, and the
    // segment [50, 60) is read as plain text.
    element("w198", 48, 55);
    TexteurWordCtrl& a = Agent();
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{1, 0, 10, 10, false},
                                             {1, 10, 14, 4, true},
                                             {1, 14, 30, 16, false},
                                             {1, 30, 33, 3, true},
                                             {1, 33, 48, 15, false},
                                             {1, 48, 50, 2, true},
                                             {1, 50, 60, 10, false}}));
    // Masking keeps the length: 10 + 4 + 16 + 3 + 15 + 2 + 10 = 60, the same as the host's text.
    EXPECT_EQ(a.maFinDocument, 60);
    EXPECT_EQ(Lis(a, 0, 60), Lettres(10) + Sept(4) + Lettres(60).substr(14, 16) + Sept(3) + Lettres(60).substr(33, 15) +
                                 Sept(2) + Lettres(60).substr(50));
}

TEST_F(Carte, LesMarquesDUnElementW198TiennentLeursPositions)
{
    // An element whose marks (before its start, at its end) take a
    // position each and give no text: the copy keeps a 7 for each, so the
    // text after it keeps its positions; one without such marks adds none.
    const std::u16string marque(1, u'\xE000');
    struct Cas {
        const char* nom;
        std::u16string texte;
        std::u16string attendu;
    } cas[] = {
        {"marques", u"Le début" + marque + u"cache" + marque + u" son 19ème carnet.",
         u"Le début" + Sept(7) + u" son 19ème carnet."},
        {"sans marques", u"Le début cache son 19ème carnet.", u"Le début " + Sept(5) + u" son 19ème carnet."},
    };
    for (const Cas& c : cas) {
        Document(u"Carnet", c.texte);
        Essai("elem",
              {{"kocl", AEDesc::Code(plat::typeType, essai::C("w198"))}, {"debu", Nombre(9)}, {"fin ", Nombre(14)}});
        TexteurWordCtrl& a = Agent();
        // As the check before a correction finds it for this host.
        a.maVersionWord = 2011;
        ASSERT_EQ(a.maFinDocument, static_cast<int32_t>(c.texte.size())) << c.nom;
        EXPECT_EQ(Lis(a, 0, a.maFinDocument), c.attendu) << c.nom;
        Copie(a);
        const auto p = static_cast<int32_t>(a.maCopieTexte.find(u"19ème"));
        // The word is found in the copy and then looked up at the same index in the host's text.
        // Any position lost or added by the element before it would make the two disagree.
        ASSERT_EQ(c.texte.substr(static_cast<size_t>(p), 5), u"19ème") << c.nom;
        ASSERT_TRUE(a.PeutCorriger(p, p + 5, Uni(u"19ème"))) << c.nom;
        ASSERT_TRUE(a.CorrigeDansTexteur(p, p + 5, p + 12, -2, Uni(u"19e"), false)) << c.nom;
        std::u16string ecrit = c.texte;
        ecrit.replace(static_cast<size_t>(p), 5, u"19e");
        EXPECT_EQ(TexteHote(), ecrit) << c.nom;
    }
}

TEST_F(Carte, LaPorteeDUnCommentaireTientSesPositions)
{
    // A comment whose scope takes positions the host gives no text for:
    // one 7 each, so the text after it keeps its positions; a comment
    // without a scope adds nothing.
    const std::u16string vide(2, u'\xE000');
    struct Cas {
        const char* nom;
        std::u16string texte;
        int32_t portee;
        std::u16string attendu;
    } cas[] = {
        {"portée", u"Un mot" + vide + u" et son 19ème carnet.", 2, u"Un mot" + Sept(2) + u" et son 19ème carnet."},
        {"sans portée", u"Un mot et son 19ème carnet.", 0, u"Un mot et son 19ème carnet."},
    };
    for (const Cas& c : cas) {
        Document(u"Carnet", c.texte);
        Essai("marq", {{"posi", Nombre(6)}, {"long", Nombre(c.portee)}});
        TexteurWordCtrl& a = Agent();
        ASSERT_EQ(a.maFinDocument, static_cast<int32_t>(c.texte.size())) << c.nom;
        EXPECT_EQ(Lis(a, 0, a.maFinDocument), c.attendu) << c.nom;
        Copie(a);
        const auto p = static_cast<int32_t>(a.maCopieTexte.find(u"19ème"));
        ASSERT_EQ(c.texte.substr(static_cast<size_t>(p), 5), u"19ème") << c.nom;
        ASSERT_TRUE(a.PeutCorriger(p, p + 5, Uni(u"19ème"))) << c.nom;
        ASSERT_TRUE(a.CorrigeDansTexteur(p, p + 5, p + 12, -2, Uni(u"19e"), false)) << c.nom;
        std::u16string ecrit = c.texte;
        ecrit.replace(static_cast<size_t>(p), 5, u"19e");
        EXPECT_EQ(TexteHote(), ecrit) << c.nom;
    }
}

TEST_F(Carte, UnElementO112DonneUnCaractere7ParPosition)
{
    Document(u"Carnet", u"Avant [obj] après.");
    Essai("elem",
          {{"kocl", AEDesc::Code(plat::typeType, essai::C("o112"))}, {"debu", Nombre(6)}, {"fin ", Nombre(11)}});
    TexteurWordCtrl& a = Agent();
    // Only a known version of the host reads its elements.
    EXPECT_EQ(Lis(a, 0, a.maFinDocument), u"Avant [obj] après.");
    a.maVersionWord = 2011;
    EXPECT_EQ(Lis(a, 0, a.maFinDocument), u"Avant " + Sept(5) + u" après.");
    // A read that starts inside the element, at 8, masks what is left of it, positions 8 to 10,
    // and then goes on with the text from 11.
    EXPECT_EQ(Lis(a, 8, 14), Sept(3) + u" ap");
}

TEST_F(Carte, SansHoteLaCarteResteCommeElleEtait)
{
    Document(u"Carnet", Lettres(50));
    Cadre(u"C", 10, u"abc");
    TexteurWordCtrl& a = Agent();
    const std::vector<Seg> avant = Segments(a);
    ASSERT_EQ(avant.size(), 3u);
    // The host goes: the next synchronisation cannot rebuild the map,
    // which stays as it was.
    monHote.reset();
    // Destroying the host is what makes the next synchronisation fail. The agent must keep the old
    // map and the length 50 + 3 = 53 rather than be left with an empty one.
    a.Suspends();
    a.SynchronisePositions();
    EXPECT_EQ(Segments(a), avant);
    EXPECT_EQ(a.maFinDocument, 53);
    // A host is started again before the test ends, so that the common TearDown does not run
    // without one.
    Demarre();
}

TEST_F(Carte, UnePlagePrincipaleQuiCommenceDansUnChamp)
{
    // "Voir " then a field (begin mark, code, separator, result "12", end
    // mark) then " suite".
    Document(u"Carnet",
             u"Voir \x13PAGE\x14"
             u"12\x15 suite");
    Champ(6, 10, 11, 13, 33);
    Essai("chre");
    TexteurWordCtrl& a = Agent();
    struct Cas {
        // The field covers [5, 14). A start at 7 with an end beyond the field skips 7 positions,
        // to 14. A start at 8 with the end at 12, still inside the field, skips nothing and the
        // range begins at the field's mark, 5. Starts at 5 and 14 are on the field's edges and
        // stay.
        int32_t debut, fin, sautes;
    } cas[] = {{7, 20, 7}, {5, 20, 0}, {14, 20, 0}, {8, 12, 0}};
    for (const Cas& c : cas) {
        PlageWord p;
        EXPECT_EQ(a.CreePlagePrincipale(c.debut, c.fin, p, 2), c.sautes) << c.debut;
        ASSERT_FALSE(p.EstNul());
        EXPECT_EQ(p.LisEntier(plat::CodeQuatreCar("wSCx")),
                  c.sautes > 0 ? c.debut + c.sautes : (c.debut == 7 || c.debut == 8 ? 5 : c.debut))
            << c.debut;
    }
    PlageWord vide;
    // A range whose end comes before its start creates nothing: the count is 0 and the range given
    // back is null.
    EXPECT_EQ(a.CreePlagePrincipale(9, 4, vide, 2), 0);
    EXPECT_TRUE(vide.EstNul());
}

TEST_F(Carte, UnFormulaireDonneSesChampsEntreDesTextesMasquesOuNon)
{
    const std::u16string entete = u"Entête protégé.\r";
    const std::u16string corps = u"Nom : [Jean], ville : [Lyon], pays : [Franse].";
    const std::u16string texte = entete + corps;
    Document(u"Carnet", texte);
    const auto champ = [&](const std::u16string& valeur) {
        // One past the bracket, so the position is that of the field's first character. With the
        // 16 characters of the header in front, the three fields start at 23, 39 and 54.
        const auto p = static_cast<int32_t>(texte.find(u"[" + valeur + u"]")) + 1;
        Essai("form", {{"posi", Nombre(p)}, {"long", Nombre(static_cast<int32_t>(valeur.size()))}});
        return p;
    };
    const int32_t jean = champ(u"Jean"), lyon = champ(u"Lyon"), franse = champ(u"Franse");
    // A field that is not a text field, and one without a result, are left.
    Essai("form", {{"posi", Nombre(3)}, {"long", Nombre(2)}, {"type", Nombre(71)}});
    Essai("form", {{"posi", Nombre(40)}, {"long", Nombre(0)}});
    // The header is a section of its own. It comes out as one masked segment of 16, while the text
    // between the fields of the second section is of the same type 99 but readable.
    Essai("sect", {{"posi", Nombre(static_cast<int32_t>(entete.size()))}});
    Essai("prot", {{"indx", Nombre(0)}});
    Regle({{"1328", 2}, {"sdeb", lyon + 1}, {"sfin", lyon + 1}});
    TexteurWordCtrl& a = Agent();
    ASSERT_TRUE(a.monDocumentFormulaire);
    const auto n = static_cast<int32_t>(texte.size());
    const auto e = static_cast<int32_t>(entete.size());
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{99, 0, e, e, true},
                                             {99, e, jean, jean - e, false},
                                             {1, jean, jean + 4, 4, false},
                                             {99, jean + 4, lyon, lyon - jean - 4, false},
                                             {1, lyon, lyon + 4, 4, false},
                                             {99, lyon + 4, franse, franse - lyon - 4, false},
                                             {1, franse, franse + 6, 6, false},
                                             {99, franse + 6, n, n - franse - 6, false}}));
    // The document's text keeps all its positions, 62 in the copy as in the host, so the selection
    // inside the second field needs no shift.
    EXPECT_EQ(a.monDebutSelection, lyon + 1);
    Copie(a);
    EXPECT_EQ(a.maCopieTexte, Sept(entete.size()) + corps);
    // The correction goes into the field's result.
    ASSERT_TRUE(a.PeutCorriger(franse, franse + 6, Uni(u"Franse")));
    ASSERT_TRUE(a.CorrigeDansTexteur(franse, franse + 6, n, 0, Uni(u"France"), false));
    EXPECT_EQ(TexteHote(), entete + u"Nom : [Jean], ville : [Lyon], pays : [France].");
}

// ---- Reading

TEST_F(Carte, UnChampSeLitEnCaracteres7)
{
    const std::u16string texte =
        u"Voir \x13PAGE\x14"
        u"12\x15 suite.";
    struct Cas {
        const char* nom;
        int32_t type;
        std::u16string attendu;
    } cas[] = {
        {"champ ordinaire", 33, u"Voir " + Sept(9) + u" suite."},
        {"champ 88", 88, u"Voir " + Sept(6) + u"12" + Sept(1) + u" suite."},
    };
    for (const Cas& c : cas) {
        Document(u"Carnet", texte);
        Champ(6, 10, 11, 13, c.type);
        Essai("chre");
        TexteurWordCtrl& a = Agent();
        ASSERT_EQ(a.maFinDocument, static_cast<int32_t>(texte.size())) << c.nom;
        EXPECT_EQ(Lis(a, 0, a.maFinDocument), c.attendu) << c.nom;
        // A read that starts inside the field starts again after it, the
        // skipped positions as 7s.
        EXPECT_EQ(Lis(a, 8, 17), Sept(6) + u" su") << c.nom;
    }
}

TEST_F(Carte, UnChampDUneNoteCompteSaMarqueDeFin)
{
    // In the footnote story the host reads the field as its result and
    // its end mark: the mark is one of the field's positions.
    const std::u16string note =
        u"Voir \x13PAGE\x14"
        u"12\x15 ici.";
    Document(u"Carnet", u"Un texte¹ suivi.");
    Note(8, note);
    Essai("chmp", {{"debu", Nombre(6)},
                   {"fin ", Nombre(10)},
                   {"resd", Nombre(11)},
                   {"resf", Nombre(13)},
                   {"type", Nombre(33)},
                   {"hist", Nombre(2)}});
    Essai("chre");
    Regle({{"shis", 2}, {"sdeb", 0}, {"sfin", 0}});
    TexteurWordCtrl& a = Agent();
    ASSERT_EQ(a.monTypeHistoire, 2u);
    ASSERT_EQ(a.maFinDocument, static_cast<int32_t>(note.size()));
    // The run is 9 long with the end mark counted. One short, and everything after the field would
    // sit one position too low, so that the correction of "ici" at [15, 18) would miss its word.
    EXPECT_EQ(Lis(a, 0, a.maFinDocument), u"Voir " + Sept(9) + u" ici.");
    // The words after it keep their positions: a correction lands there.
    Copie(a);
    ASSERT_TRUE(a.PeutCorriger(15, 18, Uni(u"ici")));
    ASSERT_TRUE(a.CorrigeDansTexteur(15, 18, 19, 2, Uni(u"voici"), false));
    EXPECT_EQ(TexteHistoire(2),
              u"Voir \x13PAGE\x14"
              u"12\x15 voici.\r");
}

TEST_F(Carte, UneFlecheSymboleTientUnePosition)
{
    // The host shows a symbol font's arrow as "==>" over one position; a
    // typed "==>" is three positions and stays text.
    const std::u16string fleche(1, u'\xF0E8');
    struct Cas {
        const char* nom;
        std::u16string texte;
        bool champ;
        std::u16string attendu;
    } cas[] = {
        {"flèche", u"Voir " + fleche + u" la suite.", false, u"Voir " + Sept(1) + u" la suite."},
        {"tapée", u"Voir ==> la suite.", false, u"Voir ==> la suite."},
        {"deux flèches", fleche + u"ab" + fleche + u"cd", false, Sept(1) + u"ab" + Sept(1) + u"cd"},
        {"avant un champ", u"Un " + fleche + u" \x13PAGE\x14" + u"12\x15 suite.", true,
         u"Un " + Sept(1) + u" " + Sept(9) + u" suite."},
        {"après un champ",
         u"Voir \x13PAGE\x14"
         u"12\x15 " +
             fleche + u" la suite.",
         true, u"Voir " + Sept(9) + u" " + Sept(1) + u" la suite."},
    };
    for (const Cas& c : cas) {
        Document(u"Carnet", c.texte);
        if (c.champ) {
            const auto debut = static_cast<int32_t>(c.texte.find(u'\x13'));
            // The positions are derived from the begin mark, as the arrow before the field moves
            // it: code at +1, separator at +5, result from +6 to +8, where the end mark stands.
            Champ(debut + 1, debut + 5, debut + 6, debut + 8, 33);
            Essai("chre");
        }
        TexteurWordCtrl& a = Agent();
        ASSERT_EQ(a.maFinDocument, static_cast<int32_t>(c.texte.size())) << c.nom;
        EXPECT_EQ(Lis(a, 0, a.maFinDocument), c.attendu) << c.nom;
        // Sent with 0 to undo the setting before the next case, which may have no field.
        if (c.champ) Essai("chre", {{"valu", Nombre(0)}});
    }
    // A correction after the arrow lands at its own positions.
    Document(u"Carnet", u"Voir " + fleche + u" son 19ème carnet.");
    TexteurWordCtrl& a = Agent();
    Copie(a);
    const auto p = static_cast<int32_t>(a.maCopieTexte.find(u"19ème"));
    // 5 for "Voir ", 1 for the arrow and 5 for " son ". Kept as "==>" the arrow would push the
    // word to 13, and the host would be corrected two characters too far.
    ASSERT_EQ(p, 11);
    ASSERT_TRUE(a.PeutCorriger(p, p + 5, Uni(u"19ème")));
    ASSERT_TRUE(a.CorrigeDansTexteur(p, p + 5, 23, -2, Uni(u"19e"), false));
    EXPECT_EQ(TexteHote(), u"Voir " + fleche + u" son 19e carnet.");
}

TEST_F(Carte, UnChampImbriqueCompteAvecLeChampQuiLeContient)
{
    // A field whose result holds another field: one run of 7s over both.
    Document(u"Carnet",
             u"A \x13IF\x14x \x13P\x14"
             u"9\x15 y\x15 B");
    Champ(3, 5, 6, 15, 33);
    // The inner field lies at [8, 13), within the outer one at [2, 16). The run is the outer
    // field's 14 positions; adding the inner field's 5 again would shift the final " B".
    Champ(9, 10, 11, 12, 33);
    Essai("chre");
    TexteurWordCtrl& a = Agent();
    ASSERT_EQ(a.maFinDocument, 18);
    EXPECT_EQ(Lis(a, 0, 18), u"A " + Sept(14) + u" B");
}

TEST_F(Carte, LesFinsDeCelluleDonnentUnCaractere17)
{
    Document(u"Carnet",
             u"un\x07"
             u"deux\x07 fin");
    Essai("tabl", {{"nomb", Nombre(1)}});
    TexteurWordCtrl& a = Agent();
    // The host ends a cell with character 7, the same one the copy uses for masked positions.
    // Giving 17 instead keeps the two apart and still takes one position.
    EXPECT_EQ(Lis(a, 0, a.maFinDocument),
              u"un\x11"
              u"deux\x11 fin");
}

TEST_F(Carte, UnTexteMasqueSeLitEnCaracteres7)
{
    // The second string runs alongside the text, with an h under each hidden character. Here
    // positions 6 to 9, "son ", are hidden and come back as four 7s.
    Document(u"Carnet", u"Voici son 19ème carnet.", u"      hhhh");
    TexteurWordCtrl& a = Agent();
    EXPECT_EQ(a.mesMasquesPrincipal.size(), 1u);
    EXPECT_EQ(Lis(a, 0, a.maFinDocument), u"Voici " + Sept(4) + u"19ème carnet.");
    EXPECT_EQ(Lis(a, 8, 14), Sept(2) + u"19èm");
}

TEST_F(Carte, UnCadreLuDepuisSonMilieuDonneToutSonTexte)
{
    Document(u"Carnet", Lettres(20));
    Cadre(u"C", 10, u"Le texte du cadre.");
    TexteurWordCtrl& a = Agent();
    // The frame holds copy positions [10, 28). Asking for 5 characters from 15 gives all 18: a
    // caller must not take the length of the result for the length it asked for.
    EXPECT_EQ(Lis(a, 15, 20), u"Le texte du cadre.");
    EXPECT_EQ(Lis(a, 12, 28), u"Le texte du cadre.");
}

// ---- Writing

TEST_F(Carte, CorrigerUneNoteDeplaceLesNotesSuivantes)
{
    Document(u"Carnet", u"Un texte¹ et un autre².");
    Note(8, u"Il sont partis.");
    Note(21, u"Une seconde note.");
    Regle({{"shis", 2}, {"sdeb", 0}, {"sfin", 0}});
    TexteurWordCtrl& a = Agent();
    Copie(a);
    ASSERT_TRUE(a.PeutCorriger(0, 2, Uni(u"Il")));
    ASSERT_TRUE(a.CorrigeDansTexteur(0, 2, 15, 1, Uni(u"Ils"), false));
    EXPECT_EQ(TexteHistoire(2), u"Ils sont partis.\rUne seconde note.\r");
    // The note grew; the later note keeps its copy position and moves its
    // own range.
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{2, 0, 16, 16, false}, {4, 15, 16, 1, true}, {2, 17, 34, 17, false}}));
    EXPECT_EQ(TexteHote(), u"Un texte¹ et un autre².");
}

TEST_F(Carte, CorrigerApresUnCadreLaisseLeCadre)
{
    Document(u"Carnet", u"Le début. Un cadre ici. Voici son 19ème carnet.");
    Cadre(u"C", 10, u"Cadré.");
    TexteurWordCtrl& a = Agent();
    Copie(a);
    const auto p = static_cast<int32_t>(a.maCopieTexte.find(u"19ème"));
    // The word is at 34 in the host and the 6 characters of the frame come before it in the copy,
    // hence 40. The write must take those 6 off again, or it would land at the end of the
    // sentence.
    ASSERT_EQ(p, 40);
    ASSERT_TRUE(a.PeutCorriger(p, p + 5, Uni(u"19ème")));
    ASSERT_TRUE(a.CorrigeDansTexteur(p, p + 5, 53, -2, Uni(u"19e"), false));
    EXPECT_EQ(TexteHote(), u"Le début. Un cadre ici. Voici son 19e carnet.");
    EXPECT_EQ(TexteHistoire(5, 0), u"Cadré.");
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{1, 0, 10, 10, false}, {5, 0, 6, 6, false}, {1, 10, 45, 35, false}}));
}

TEST_F(Carte, UneCorrectionAChevalSurDeuxSegmentsNEstPasEcrite)
{
    Document(u"Carnet", Lettres(30));
    Cadre(u"C", 10, u"abcdef");
    TexteurWordCtrl& a = Agent();
    Copie(a);
    // The range [8, 13) takes 2 characters of the main text and 3 of the frame, which are separate
    // stories in the host. Both the check and the write refuse it, and neither story changes.
    EXPECT_FALSE(a.PeutCorriger(8, 13, Uni(a.maCopieTexte.substr(8, 5))));
    EXPECT_FALSE(a.CorrigeDansTexteur(8, 13, 20, 0, Uni(u"xxxxx"), false));
    EXPECT_EQ(TexteHote(), Lettres(30));
    EXPECT_EQ(TexteHistoire(5, 0), u"abcdef");
}

TEST_F(Carte, PeutCorrigerIgnoreLesCaracteres29DeLaCopie)
{
    // A position the host gives no text for (a hidden character, its view
    // flags off again) stands as character 29 in the copy.
    Document(u"Carnet", u"Un mXot ici.", u"    h");
    TexteurWordCtrl& a = Agent();
    // Sent after the agent is ready, so the preparation and the later check do not see the hidden
    // character in the same way.
    Regle({{"3450", 0}});
    struct Cas {
        std::u16string copie;
        bool attendu;
    } cas[] = {{u"Un m\x1dot ici.", true}, {u"Un mXot ici.", false}, {u"Un m\x1dat ici.", false}};
    for (const Cas& c : cas) {
        a.maCopieTexte = c.copie;
        EXPECT_EQ(a.PeutCorriger(3, 7, Uni(c.copie.substr(3, 4))), c.attendu) << Uni(c.copie).PreteCString();
    }
}

TEST_F(Carte, PeutCorrigerLaisseEcrireQuandLHoteEchoueALire)
{
    // The host failing to give the selection's text does not refuse the
    // correction; a text it gives and that differs from the copy does.
    Document(u"Carnet", u"Un mot ici.");
    TexteurWordCtrl& a = Agent();
    Copie(a);
    struct Cas {
        int32_t faute;
        std::u16string copie;
        bool attendu;
    } cas[] = {
        {4, u"Un mot ici.", true}, {4, u"Un mat ici.", true}, {0, u"Un mat ici.", false}, {0, u"Un mot ici.", true}};
    for (const Cas& c : cas) {
        Essai("faux", {{"sort", Nombre(c.faute)}});
        a.maCopieTexte = c.copie;
        EXPECT_EQ(a.PeutCorriger(3, 6, Uni(c.copie.substr(3, 3))), c.attendu)
            << c.faute << " " << Uni(c.copie).PreteCString();
    }
    Essai("faux", {{"sort", Nombre(0)}});
    EXPECT_EQ(TexteHote(), u"Un mot ici.");
}

TEST_F(Carte, UneLongueSelectionNEstPasCherchee)
{
    Document(u"Carnet", Lettres(600));
    TexteurWordCtrl& a = Agent();
    Copie(a);
    struct Cas {
        int32_t longueur;
        long recherches;
    } cas[] = {{254, 1}, {255, 0}, {300, 0}, {10, 1}};
    for (const Cas& c : cas) {
        // The counter adds up over the whole test, so each case looks at the difference and not at
        // the total.
        const long avant = Compte("sWRD", "1874");
        a.SelectionneIntervalle(100, 100 + c.longueur, 500);
        EXPECT_EQ(Compte("sWRD", "1874") - avant, c.recherches) << c.longueur;
        EXPECT_EQ(Selection(), (std::pair<long, long>{100, 100 + c.longueur})) << c.longueur;
    }
}

TEST_F(Carte, UnIntervalleVideEnFinDeParagrapheEstReplie)
{
    Document(u"Carnet", u"Une phrase.\rUne autre.");
    TexteurWordCtrl& a = Agent();
    Copie(a);
    const long avant = Compte("sTXT", "1737");
    // The end of the text: the paragraph's end as the copy knows it.
    a.SelectionneIntervalle(22, 22, 22);
    EXPECT_EQ(Compte("sTXT", "1737") - avant, 1);
    EXPECT_EQ(a.monDebutSelection, 21);
    EXPECT_EQ(Selection(), (std::pair<long, long>{21, 21}));
    // Inside a paragraph, nothing collapses.
    a.SelectionneIntervalle(4, 10, 11);
    EXPECT_EQ(Compte("sTXT", "1737") - avant, 1);
    EXPECT_EQ(Selection(), (std::pair<long, long>{4, 10}));
}

TEST_F(Carte, UnIntervalleResteValideQuandLHoteLeSelectionneTel)
{
    Document(u"Carnet", Lettres(40));
    Cadre(u"C", 20, u"abcdef");
    TexteurWordCtrl& a = Agent();
    Copie(a);
    struct Cas {
        int32_t debut, fin, debutLu, finLu;
        bool attendu;
        std::pair<long, long> selection;
    } cas[] = {
        {5, 9, 5, 9, true, {-1, -1}},      // the same range: nothing asked
        {5, 9, 6, 10, true, {6, 10}},      // main text, selected as it is
        {30, 32, 30, 33, true, {24, 27}},  // main text after the frame
        {21, 23, 21, 24, true, {1, 4}},    // in the frame: its own positions
        {18, 24, 18, 24, true, {-1, -1}},  // equal, across the frame
        {18, 20, 18, 24, true, {-1, -1}},  // across two segments: not checked
    };
    for (const Cas& c : cas) {
        // Put back to 0 each time, so a selection left by the case before cannot pass for the
        // expected one.
        Regle({{"shis", 1}, {"sdeb", 0}, {"sfin", 0}});
        EXPECT_EQ(a.IntervalleEstValide(c.debut, c.fin, c.debutLu, c.finLu), c.attendu) << c.debutLu;
        if (c.selection.first >= 0) {
            EXPECT_EQ(Selection(), c.selection) << c.debutLu;
        }
    }
}

TEST_F(Carte, UnTexteMasqueAvantLaCorrectionNeLaDeplacePas)
{
    Document(u"Carnet", u"Voici son 19ème carnet.", u"  hhh");
    TexteurWordCtrl& a = Agent();
    Copie(a);
    EXPECT_EQ(a.maCopieTexte, u"Vo" + Sept(3) + u" son 19ème carnet.");
    ASSERT_TRUE(a.PeutCorriger(10, 15, Uni(u"19ème")));
    // The three hidden letters of "Voici" are masked one for one, so the word is at 10 in the copy
    // and in the host, and the write needs no shift.
    ASSERT_TRUE(a.CorrigeDansTexteur(10, 15, 23, -2, Uni(u"19e"), false));
    EXPECT_EQ(TexteHote(), u"Voici son 19e carnet.");
}

// ---- Revisions

TEST_F(Carte, UnEcartDeRevisionDeplaceLesPlagesQuiLeSuivent)
{
    const std::string dossier =
        (std::filesystem::temp_directory_path() / ("carte-rev-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dossier);
    {
        plat::DomainePreferences domaine(kIdentifiantApplication, dossier);
        domaine.Mets("contournement",
                     plat::ValeurPref::DeDictionnaire({{"traiteRevisionsDsWord2008", plat::ValeurPref::Entier(1)}}));
        // The setting has to be written to the folder before an agent is built on it, since the
        // agent is given just the folder's path.
        ASSERT_TRUE(domaine.Synchronise());
    }
    Document(u"Carnet", u"Un texte revu ici.");
    for (bool revisions : {false, true}) {
        // A local agent for each pass, instead of the fixture's, so that both settings are tried
        // on the same document and each agent is gone before the next is made.
        TexteurWordCtrl a(revisions ? dossier : DossierVide());
        a.AttacheConnexion(ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())}, Uni(u"Carnet"));
        a.InitPourCorrecteur();
        ASSERT_EQ(a.TraiteRevisions(), revisions);
        auto& segment = const_cast<ZoneWord&>(a.DonneCarte().front());
        // A text read 4 characters short of the 10 wanted: the gap is
        // recorded after the 6 read (and only with revisions on).
        EXPECT_EQ(a.NoteEcartRevisions(&segment, 10, Uni(u"Un tex")), revisions ? 1 : 6);
        EXPECT_EQ(a.NoteEcartRevisions(&segment, 4, Uni(u"Un tex")), 6);
        const ListeSegments* entrees = a.DonneRevisions(&segment);
        ASSERT_NE(entrees, nullptr);
        const ListeSegments attendues = revisions ? ListeSegments{{4, 6}} : ListeSegments{};
        EXPECT_EQ(*entrees, attendues);
        PlageWord p;
        a.DonnePlageWord(&segment, 8, 10, p, 1, true);
        ASSERT_FALSE(p.EstNul());
        // Both ends are after position 6 and move by the gap of 4: 8 to 12 and 10 to 14. The range
        // [1, 3) further down is before it and stays.
        EXPECT_EQ(p.LisEntier(plat::CodeQuatreCar("wSCx")), revisions ? 12 : 8);
        EXPECT_EQ(p.LisEntier(plat::CodeQuatreCar("1656")), revisions ? 14 : 10);
        // A range made without revisions stays where it is; one before
        // the gap does not move.
        a.DonnePlageWord(&segment, 8, 10, p, 1, false);
        EXPECT_EQ(p.LisEntier(plat::CodeQuatreCar("wSCx")), 8);
        a.DonnePlageWord(&segment, 1, 3, p, 1, true);
        EXPECT_EQ(p.LisEntier(plat::CodeQuatreCar("wSCx")), 1);
        // The rebuilt map starts with no entry.
        a.Suspends();
        a.SynchronisePositions();
        // The segment is fetched afresh: synchronising has rebuilt the map, and the reference
        // taken above may no longer be valid.
        const ListeSegments* apres = a.DonneRevisions(&a.DonneCarte().front());
        EXPECT_TRUE(apres == nullptr || apres->empty());
    }
    std::filesystem::remove_all(dossier);
}

// A document read with revisions handled: deleted text the host keeps and
// shows ('w219' of kind 2) stays out of the copy and of its positions.
class CarteRevisions : public Carte {
protected:
    void SetUp() override
    {
        Carte::SetUp();
        // The process id and the test's name give each test a folder of its own, so one test's
        // TearDown cannot remove the preferences another is using.
        monDossier =
            (std::filesystem::temp_directory_path() / ("carte-revisions-" + std::to_string(getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string();
        std::filesystem::create_directories(monDossier);
        plat::DomainePreferences domaine(kIdentifiantApplication, monDossier);
        domaine.Mets("contournement",
                     plat::ValeurPref::DeDictionnaire({{"traiteRevisionsDsWord2008", plat::ValeurPref::Entier(1)}}));
        ASSERT_TRUE(domaine.Synchronise());
    }
    void TearDown() override
    {
        // The agent built on the folder is destroyed in there, before the folder is removed.
        Carte::TearDown();
        std::filesystem::remove_all(monDossier);
    }
    // Same steps as Agent, but on the folder where the revisions setting is 1. It is checked at
    // once, as a test run without the setting would prove nothing.
    TexteurWordCtrl& AgentRevisions()
    {
        monAgent = std::make_unique<TexteurWordCtrl>(monDossier);
        monAgent->AttacheConnexion(ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())}, Uni(u"Carnet"));
        monAgent->InitPourCorrecteur();
        EXPECT_TRUE(monAgent->TraiteRevisions());
        return *monAgent;
    }
    // Kind 2 is deleted text and kind 1 inserted text. Positions are the host's, with the deleted
    // text counted.
    void Revision(int32_t debut, int32_t fin, int32_t sorte)
    {
        Essai("elem", {{"kocl", AEDesc::Code(plat::typeType, essai::C("w219"))},
                       {"debu", Nombre(debut)},
                       {"fin ", Nombre(fin)},
                       {"type", Nombre(sorte)}});
    }
    std::string monDossier;
};

TEST_F(CarteRevisions, UnTexteSupprimeResteHorsDeLaCopie)
{
    // «vieux » deleted, «noir » inserted: the deleted text only is left out.
    Document(u"Carnet", u"Voici son vieux 19ème carnet noir.");
    Revision(10, 16, 2);
    Revision(29, 34, 1);
    Regle({{"sdeb", 16}, {"sfin", 21}});
    TexteurWordCtrl& a = AgentRevisions();
    Copie(a);
    EXPECT_EQ(a.maCopieTexte, u"Voici son 19ème carnet noir.");
    // The selection («19ème» in the host) in copy positions.
    EXPECT_EQ(a.monDebutSelection, 10);
    EXPECT_EQ(a.maFinSelection, 15);
    const ListeSegments* entrees = a.DonneRevisions(&a.DonneCarte().front());
    ASSERT_NE(entrees, nullptr);
    // The entry reads as 6 host characters left out after copy position 10. The selection in the
    // host, [16, 21), minus those 6 gives the [10, 15) found above.
    EXPECT_EQ(*entrees, (ListeSegments{{6, 10}}));
    // A copy range after the deleted text maps past it, one before it
    // stays.
    auto& segment = const_cast<ZoneWord&>(a.DonneCarte().front());
    PlageWord p;
    a.DonnePlageWord(&segment, 10, 15, p, 1, true);
    EXPECT_EQ(p.LisEntier(plat::CodeQuatreCar("wSCx")), 16);
    EXPECT_EQ(p.LisEntier(plat::CodeQuatreCar("1656")), 21);
    a.DonnePlageWord(&segment, 0, 5, p, 1, true);
    EXPECT_EQ(p.LisEntier(plat::CodeQuatreCar("1656")), 5);
    // A range read from the host again, across the deleted text, reads
    // the copy's text and records nothing more.
    UniChaine lu;
    // The entry is already known when this range is read. Recording it again would double the
    // shift, and ranges after it would land 6 characters too far.
    EXPECT_EQ(a.LisTexteSegment(&segment, 6, 15, true, true, lu), 6);
    EXPECT_EQ(std::u16string(lu.Vue()), u"son 19ème");
    EXPECT_EQ(*a.DonneRevisions(&segment), (ListeSegments{{6, 10}}));
    // A synchronisation again records the entry once.
    a.Suspends();
    a.SynchronisePositions();
    EXPECT_EQ(*a.DonneRevisions(&a.DonneCarte().front()), (ListeSegments{{6, 10}}));
}

TEST_F(CarteRevisions, UnTexteMasqueEtUnTexteSupprimeSeLisentEnsemble)
{
    // The hidden run is masked in the text kept at the synchronisation,
    // and the deleted text after it still comes out at its place.
    Document(u"Carnet", u"Voici son vieux 19ème carnet.", u"  hhh");
    Revision(10, 16, 2);
    TexteurWordCtrl& a = AgentRevisions();
    Copie(a);
    // The two are treated differently: hidden text keeps its positions as 7s, while deleted text
    // takes none. Just the deleted 6 characters therefore shift the word, from 16 in the host to
    // 10 in the copy.
    EXPECT_EQ(a.maCopieTexte, u"Vo" + Sept(3) + u" son 19ème carnet.");
    ASSERT_TRUE(a.PeutCorriger(10, 15, Uni(u"19ème")));
    ASSERT_TRUE(a.CorrigeDansTexteur(10, 15, 23, -2, Uni(u"19e"), false));
    EXPECT_EQ(TexteHote(), u"Voici son vieux 19e carnet.");
}

TEST_F(CarteRevisions, UnChampAvantUnTexteSupprimeGardeSesPositions)
{
    const std::u16string texte =
        u"Voir \x13PAGE\x14"
        u"12\x15 son vieux 19ème.";
    Document(u"Carnet", texte);
    Champ(6, 10, 11, 13, 33);
    Essai("chre");
    Revision(19, 25, 2);
    TexteurWordCtrl& a = AgentRevisions();
    Copie(a);
    ASSERT_EQ(a.maCopieTexte, u"Voir " + Sept(9) + u" son 19ème.");
    // The field keeps its 9 positions, 5 to 13, and adds no shift. The deleted text at [19, 25)
    // adds 6, so the word at 19 in the copy is at 25 in the host.
    ASSERT_EQ(a.maCopieTexte.substr(19, 5), u"19ème");
    ASSERT_TRUE(a.PeutCorriger(19, 24, Uni(u"19ème")));
    ASSERT_TRUE(a.CorrigeDansTexteur(19, 24, 25, -2, Uni(u"19e"), false));
    EXPECT_NE(TexteHote().find(u"son vieux 19e."), std::u16string::npos);
}

TEST_F(CarteRevisions, SansLeReglageLeTexteSupprimeEstLu)
{
    Document(u"Carnet", u"Voici son vieux 19ème carnet.");
    Revision(10, 16, 2);
    // Uses the plain Agent and its empty folder in spite of the fixture: with the setting off,
    // deleted text stays in the copy and takes its positions.
    TexteurWordCtrl& a = Agent();
    ASSERT_FALSE(a.TraiteRevisions());
    Copie(a);
    EXPECT_EQ(a.maCopieTexte, u"Voici son vieux 19ème carnet.");
}

TEST_F(CarteRevisions, UneCorrectionApresUnTexteSupprimeSEcritASaPlace)
{
    Document(u"Carnet", u"Voici son vieux 19ème carnet.");
    Revision(10, 16, 2);
    TexteurWordCtrl& a = AgentRevisions();
    Copie(a);
    ASSERT_EQ(a.maCopieTexte, u"Voici son 19ème carnet.");
    ASSERT_TRUE(a.PeutCorriger(10, 15, Uni(u"19ème")));
    // The correction starts exactly where the deleted text was left out. It must be taken as
    // coming after it, at 16 in the host; taken as before, it would overwrite «vieux ».
    ASSERT_TRUE(a.CorrigeDansTexteur(10, 15, 23, -2, Uni(u"19e"), false));
    EXPECT_EQ(TexteHote(), u"Voici son vieux 19e carnet.");
    EXPECT_EQ(*a.DonneRevisions(&a.DonneCarte().front()), (ListeSegments{{6, 10}}));
    // The kept text follows, and a later correction lands in place.
    a.maCopieTexte = u"Voici son 19e carnet.";
    EXPECT_EQ(Lis(a, 0, 21), u"Voici son 19e carnet.");
    // The word moved back by 2 in the copy, from 16 to 14. The gap of 6 is unchanged, so it is at
    // 20 in the host.
    ASSERT_TRUE(a.PeutCorriger(14, 20, Uni(u"carnet")));
    ASSERT_TRUE(a.CorrigeDansTexteur(14, 20, 21, 0, Uni(u"cahier"), false));
    EXPECT_EQ(TexteHote(), u"Voici son vieux 19e cahier.");
}

TEST_F(CarteRevisions, UneCorrectionQuiCouvreUnTexteSupprimeLEmporte)
{
    // The copy's «son 19ème» is the host's «son vieux 19ème»: written over
    // whole, the host loses 6 more characters than the copy.
    Document(u"Carnet", u"Voici son vieux 19ème carnet.");
    Revision(10, 16, 2);
    TexteurWordCtrl& a = AgentRevisions();
    Copie(a);
    const int32_t finAvant = a.DonneCarte().front().fin;
    ASSERT_TRUE(a.PeutCorriger(6, 15, Uni(u"son 19ème")));
    ASSERT_TRUE(a.CorrigeDansTexteur(6, 15, 23, -2, Uni(u"ton 19e"), false));
    EXPECT_EQ(TexteHote(), u"Voici ton 19e carnet.");
    const ZoneWord& segment = a.DonneCarte().front();
    EXPECT_TRUE(a.DonneRevisions(&segment)->empty());
    // The host's range is 15 characters long, 9 in the copy plus the 6 deleted, and 7 are written:
    // 15 - 7 = 8 fewer. With the deleted text gone its entry must go too, so copy position 14 is
    // now host position 14.
    EXPECT_EQ(segment.fin, finAvant - 8);
    PlageWord p;
    a.DonnePlageWord(const_cast<ZoneWord*>(&segment), 14, 20, p, 1, true);
    EXPECT_EQ(p.LisEntier(plat::CodeQuatreCar("wSCx")), 14);
}

TEST_F(CarteRevisions, PeutCorrigerLaisseDeCoteLeTexteSupprimeDeLaSelection)
{
    // The host's selection of the copy's «son 19ème» holds «vieux »: the
    // text compared is the one the copy shows; a changed text refuses.
    Document(u"Carnet", u"Voici son vieux 19ème carnet.");
    Revision(10, 16, 2);
    TexteurWordCtrl& a = AgentRevisions();
    Copie(a);
    EXPECT_TRUE(a.PeutCorriger(6, 15, Uni(u"son 19ème")));
    // Put inside «19ème» and not in the deleted text, so it is a difference in what the copy
    // shows. The check must refuse it even though it sets the deleted characters aside.
    Essai("insr", {{"posi", Nombre(17)}, {"text", Texte(u"x")}});
    EXPECT_FALSE(a.PeutCorriger(6, 15, Uni(u"son 19ème")));
}

TEST_F(CarteRevisions, ChaqueSegmentCompteSesPropresTextesSupprimes)
{
    // Two sections, a deleted «vieux » in each: each segment's entries
    // stand in its own positions, and a write in the first moves the
    // second's by the host's change.
    Document(u"Carnet", u"Le vieux chat dort. Le vieux chien court.");
    Essai("sect", {{"posi", Nombre(20)}});
    Revision(3, 9, 2);
    Revision(23, 29, 2);
    TexteurWordCtrl& a = AgentRevisions();
    Copie(a);
    ASSERT_EQ(a.maCopieTexte, u"Le chat dort. Le chien court.");
    // Each section lost 6 characters in the copy: 20 gives 14 and 21 gives 15. The word «chien» at
    // 17 is thus 3 into the second segment, before its own gap is added.
    ASSERT_EQ(Segments(a), (std::vector<Seg>{{1, 0, 20, 14, false}, {1, 20, 41, 15, false}}));
    ASSERT_TRUE(a.PeutCorriger(17, 22, Uni(u"chien")));
    ASSERT_TRUE(a.CorrigeDansTexteur(17, 22, 29, 1, Uni(u"chiens"), false));
    EXPECT_EQ(TexteHote(), u"Le vieux chat dort. Le vieux chiens court.");
    a.maCopieTexte = u"Le chat dort. Le chiens court.";
    // A write over the first section's deleted text: the host loses 6
    // more characters than the copy; the second section's word is still
    // found.
    ASSERT_TRUE(a.PeutCorriger(0, 7, Uni(u"Le chat")));
    // The host replaces 13 characters with 8 while the copy goes from 7 to 8. The second segment
    // starts 5 positions earlier in the host but 1 later in the copy, so the two sides need
    // separate adjustments.
    ASSERT_TRUE(a.CorrigeDansTexteur(0, 7, 14, 1, Uni(u"Le chats"), false));
    EXPECT_EQ(TexteHote(), u"Le chats dort. Le vieux chiens court.");
    a.maCopieTexte = u"Le chats dort. Le chiens court.";
    // Now 25 in the copy and 31 in the host: a single gap of 6 is left, the second section's.
    ASSERT_TRUE(a.PeutCorriger(25, 30, Uni(u"court")));
    ASSERT_TRUE(a.CorrigeDansTexteur(25, 30, 31, 2, Uni(u"courent"), false));
    EXPECT_EQ(TexteHote(), u"Le chats dort. Le vieux chiens courent.");
}

TEST_F(CarteRevisions, LesNotesLaissentLeursTextesSupprimes)
{
    // A deleted text in each footnote: the notes share their story's
    // entries, each in its own positions.
    Document(u"Carnet", u"Un texte¹ et un autre².");
    Note(8, u"Il sont vraiment partis.");
    Note(21, u"Une seconde vieille note.");
    for (auto [debut, fin] : {std::pair{8, 17}, {37, 45}})
        Essai("elem", {{"kocl", AEDesc::Code(plat::typeType, essai::C("w219"))},
                       {"debu", Nombre(debut)},
                       {"fin ", Nombre(fin)},
                       {"type", Nombre(2)},
                       {"hist", Nombre(2)}});
    Regle({{"shis", 2}, {"sdeb", 0}, {"sfin", 0}});
    TexteurWordCtrl& a = AgentRevisions();
    ASSERT_EQ(a.monTypeHistoire, 2u);
    // The first note is 24 long in the host and 24 - 9 = 15 in the copy; the second is 25 and 25 -
    // 8 = 17. The filler between them keeps its one position.
    EXPECT_EQ(Segments(a), (std::vector<Seg>{{2, 0, 24, 15, false}, {4, 24, 25, 1, true}, {2, 25, 50, 17, false}}));
    Copie(a);
    EXPECT_EQ(a.maCopieTexte, u"Il sont partis." + Sept(1) + u"Une seconde note.");
    ASSERT_TRUE(a.PeutCorriger(0, 2, Uni(u"Il")));
    ASSERT_TRUE(a.CorrigeDansTexteur(0, 2, 15, 1, Uni(u"Ils"), false));
    EXPECT_EQ(TexteHistoire(2), u"Ils sont vraiment partis.\rUne seconde vieille note.\r");
    a.maCopieTexte = u"Ils sont partis." + Sept(1) + u"Une seconde note.";
    // After the first write the second note starts at 17 in the copy, and "note" is 12 further on,
    // at 29. In the host its place depends on the shift of the first write and on both notes'
    // deleted texts.
    ASSERT_TRUE(a.PeutCorriger(29, 33, Uni(u"note")));
    ASSERT_TRUE(a.CorrigeDansTexteur(29, 33, 34, 1, Uni(u"notes"), false));
    EXPECT_EQ(TexteHistoire(2), u"Ils sont vraiment partis.\rUne seconde vieille notes.\r");
    EXPECT_EQ(TexteHote(), u"Un texte¹ et un autre².");
}

TEST_F(CarteRevisions, UneSelectionQueLHoteElargitEstRefaiteBorneParBorne)
{
    // The host takes the deleted «vieux » into a selection of «son »
    // that ends at it: written so, the correction would carry it away.
    Document(u"Carnet", u"Voici son vieux 19ème carnet.");
    Revision(10, 16, 2);
    // Turns on the host's habit of widening a selection that touches deleted text; the other tests
    // work without it.
    Essai("rvsl", {{"valu", Nombre(1)}});
    TexteurWordCtrl& a = AgentRevisions();
    Copie(a);
    ASSERT_EQ(a.maCopieTexte, u"Voici son 19ème carnet.");
    ASSERT_TRUE(a.PeutCorriger(6, 10, Uni(u"son ")));
    // The range ends at 10, just where the deleted text begins. The selection must stop there
    // after the check, because the write replaces what is selected.
    EXPECT_EQ(Selection(), (std::pair<long, long>{6, 10}));
    ASSERT_TRUE(a.CorrigeDansTexteur(6, 10, 23, 0, Uni(u"ton "), false));
    EXPECT_EQ(TexteHote(), u"Voici ton vieux 19ème carnet.");
    // A range the host does not widen is selected whole.
    ASSERT_TRUE(a.PeutCorriger(0, 5, Uni(u"Voici")));
    EXPECT_EQ(Selection(), (std::pair<long, long>{0, 5}));
}

// ---- Bad answers

TEST_F(Carte, DesReponsesFaussesDonnentDesValeursParDefaut)
{
    struct Cas {
        const char* nom;
        const char* evenement;
        int32_t sorte;
        int32_t histoire;
    } cas[] = {
        {"ancres à l'envers", "faux", 1, 1},
        {"histoire 15", "faux", 2, 1},
        {"notes à l'envers", "faux", 3, 2},
        {"champs en échec", "chfa", 0, 1},
    };
    const std::u16string texte =
        u"Voir \x13PAGE\x14"
        u"12\x15 suite, 19ème carnet.";
    for (const Cas& c : cas) {
        Document(u"Carnet", texte);
        Champ(6, 10, 11, 13, 33);
        Essai("chre");
        Cadre(u"C", 4, u"abc");
        Note(2, u"Une note.");
        // Sent after the document is complete and before the agent is prepared, so the wrong
        // answers are met while the map is being built.
        Essai(c.evenement, {{"sort", Nombre(c.sorte)}});
        Regle({{"shis", c.histoire}, {"sdeb", 0}, {"sfin", 0}});
        TexteurWordCtrl& a = Agent();
        int32_t total = 0, finPrincipal = 0;
        for (const ZoneWord& z : a.DonneCarte()) {
            EXPECT_GE(z.longueur, 0) << c.nom;
            // Wrong answers may give a poor map but not an incoherent one: no negative length, no
            // end before its start, no overlap in the main text, and a total equal to the
            // document's length.
            EXPECT_GE(z.fin, z.debut) << c.nom;
            total += z.longueur;
            // The main text's segments follow each other without overlap.
            if (z.type == 1) {
                EXPECT_GE(z.debut, finPrincipal) << c.nom;
                finPrincipal = z.fin;
            }
        }
        EXPECT_EQ(a.maFinDocument, total) << c.nom;
        EXPECT_LE(a.monDebutSelection, a.maFinSelection) << c.nom;
        EXPECT_LE(a.maFinSelection, a.maFinDocument) << c.nom;
        Copie(a);
        // One character in the copy for each position of the map, even with wrong answers.
        // Corrections are placed by index in the copy, so a shorter or longer one would send them
        // to the wrong place.
        EXPECT_EQ(a.maCopieTexte.size(), static_cast<size_t>(a.maFinDocument)) << c.nom;
        // A write past the copy's end is refused and the host is left.
        EXPECT_FALSE(a.CorrigeDansTexteur(a.maFinDocument + 3, a.maFinDocument + 9, 0, 1, Uni(u"x"), false)) << c.nom;
        EXPECT_EQ(TexteHote(), texte) << c.nom;
        // The wrong answers are switched off, so that the next case starts with just its own.
        Essai("faux", {{"sort", Nombre(0)}});
        Essai("chre", {{"valu", Nombre(0)}});
    }
}

}  // namespace
