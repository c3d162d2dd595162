// The visual dictionary's data object over a small set of our files: which
// files it reads and what it tells when they are missing, of another version
// or damaged, and the answers of its interface.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"
#include "tests/dictionaries/AlertesEssai.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"
#include "tests/dictionaries/visual/JeuPanorel.h"

namespace {

using panorel::IdEcran;
using panorel::essai::Octets;

// An absent text becomes "(null)", which keeps it apart from a present but empty one.
std::string Utf8(const panorel::TexteP& t)
{
    return t ? t->PreteCString(UniChaine::kCodageUTF8) : "(null)";
}

// Built from pointer and length, so zero bytes inside the data are kept; absent data gives
// "(null)".
std::string Chaine(const panorel::OctetsP& o)
{
    return o ? std::string(reinterpret_cast<const char*>(o->DonneDonnees()), static_cast<size_t>(o->DonneTaille()))
             : "(null)";
}

class DonneesPanorelTest : public ::testing::Test {
protected:
    // The switch is shared by the whole program. Resetting it before and after each test keeps the
    // one that turns it on from changing the others, even if it stops early.
    void SetUp() override { panorel::ModuleForceAbsent = false; }
    void TearDown() override { panorel::ModuleForceAbsent = false; }
    // The files are read and the alerts raised during construction, so a test writes its files and
    // sets the switch before calling this.
    std::unique_ptr<panorel::DonneesPanorelFormatElvorin> Construis()
    {
        return std::make_unique<panorel::DonneesPanorelFormatElvorin>(dossier.Sources());
    }
    // Writes a base, a module and a teaser that are all accepted. Tests then remove, replace or
    // damage one of them.
    void EcrisTout()
    {
        const auto e = panorel::essai::JeuEssai();
        dossier.EcrisBase(e.Base());
        dossier.EcrisModule(e.Module());
        // The teaser is the same set with one definition changed, so the text of
        // DonneDefinition(3) tells which of the two files was read.
        auto incitatif = e;
        incitatif.etiquettes[3].second.first = "Incitatif.";
        dossier.EcrisIncitatif(incitatif.Module(1, 0));
    }

    panorel::essai::DossierPanorel dossier;
    // Collects the alerts of one test. They pile up over several builds, so tests building more
    // than once compare with an earlier count.
    AlertesEssai alertes;
};

TEST_F(DonneesPanorelTest, WithoutFilesEverythingIsAbsentAndNothingIsShown)
{
    auto d = Construis();
    EXPECT_FALSE(d->ModuleEstDisponible());
    EXPECT_FALSE(d->ModuleEstCharge());
    EXPECT_EQ(d->DonneNbIllustrationsLexie(555), 0u);
    EXPECT_EQ(d->DonneTerme(3), nullptr);
    // Without a base, the path of a term is empty but that of term 0 is null; callers have to
    // expect both.
    EXPECT_EQ(Utf8(d->DonneCheminThematique(3)), "");
    EXPECT_EQ(d->DonneCheminThematique(0), nullptr);
    EXPECT_EQ(d->DonneImageIllustration(10, false), nullptr);
    EXPECT_TRUE(d->DonneSousImages(IdEcran(1, 0)).empty());
    EXPECT_TRUE(alertes.Alertes().empty());
}

TEST_F(DonneesPanorelTest, TheModuleAnswersWithTheBase)
{
    EcrisTout();
    auto d = Construis();
    EXPECT_TRUE(alertes.Alertes().empty());
    EXPECT_TRUE(d->ModuleEstDisponible());
    EXPECT_TRUE(d->ModuleEstUtilisable());
    EXPECT_TRUE(d->ModuleEstCharge());
    EXPECT_FALSE(d->EstIncitatif());
    EXPECT_EQ(d->DonneIllustrationsLexie(555), (std::vector<uint32_t>{10, 11}));
    EXPECT_EQ(d->DonneNbIllustrationsLexie(555), 2u);
    // The path runs from the widest theme down to the term itself, joined by " => ".
    EXPECT_EQ(Utf8(d->DonneCheminThematique(3)), "Animaux => Mammifères => chat");
    EXPECT_EQ(Utf8(d->DonneDefinition(3)), "Petit félin domestique.");
    EXPECT_EQ(d->DonneEtiquetteIllustration(10), 3u);
    EXPECT_EQ(d->DonneNoEcranIllustration(10), 1u);
    EXPECT_EQ(d->DonneIllustrationEtiquette(3), 10u);
    EXPECT_EQ(d->DonneEtiquetteSousImage(201), 3u);
    EXPECT_EQ(Chaine(d->DonneImageEcran(IdEcran(1, 0))), "PLAQUE");
    EXPECT_EQ(Chaine(d->DonneImageVignette(IdEcran(1, 0))), "VIG");
    EXPECT_EQ(Chaine(d->DonneSonEtiquette(3)), "OggS");
    // Label 7 has no sound number of its own: DonneIdSon gives 3 for it, so it plays the sound of
    // label 3.
    EXPECT_EQ(Chaine(d->DonneSonEtiquette(7)), "OggS");
    EXPECT_EQ(Chaine(d->DonneImageIllustration(10, true)), "EXP");
    EXPECT_EQ(Chaine(d->DonneImageIllustration(10, false)), "VIG");
    // The thumbnail's three bytes, "VIG", make exactly four Base64 characters, without padding.
    EXPECT_EQ(Chaine(d->DonneImageIllustrationBase64(10, false)), "VklH");
    EXPECT_EQ(std::string(d->DonneTypeMimeImages().PreteCString(UniChaine::kCodageUTF8)), "image/jpeg");
    EXPECT_TRUE(d->EcranEstDisponible(IdEcran(1, 0)));
    EXPECT_FALSE(d->EcranEstDisponible(IdEcran(1, 1)));
    double x1, y1, x2, y2;
    bool valide = false;
    // The corners come back rounded to whole units though they are doubles, which is why they can
    // be compared exactly.
    d->DonneRectangleVignetteDansRect(3, x1, y1, x2, y2, valide, 10, 20, 100, 100);
    EXPECT_TRUE(valide);
    EXPECT_EQ(x1, 20);
    EXPECT_EQ(y1, 40);
    EXPECT_EQ(x2, 40);
    EXPECT_EQ(y2, 65);  // 64.5 rounds away from zero
}

TEST_F(DonneesPanorelTest, TermsFoldAndOtherLookupsDoNot)
{
    EcrisTout();
    auto d = Construis();
    EXPECT_EQ(Utf8(d->DonneTerme(100000)), "cent mille");
    EXPECT_EQ(Utf8(d->DonneTerme(100001)), "Animaux");
    // Multiples of 100000 are taken off a larger number: 250000 gives the term of 50000 and 100001
    // that of 1. 100000 itself is kept, as the first check shows.
    EXPECT_EQ(Utf8(d->DonneTerme(250000)), "cinquante mille");
    // Label 3 has a definition and a plate, so null and 0 here show that 100003 is not folded to
    // 3.
    EXPECT_EQ(d->DonneDefinition(100003), nullptr);
    EXPECT_EQ(d->DonneNoEcran(100003), 0u);
    EXPECT_EQ(d->DonneNoEcran(3), 1u);
    const panorel::PositionEtiquette p = d->DonnePositionEtiquette(100007);
    EXPECT_EQ(p.monIdEtiquette, 100007u);
    EXPECT_EQ(p.monX, 0.25);
    EXPECT_EQ(p.maDirection, 1);
    // A label without a record gets number 0 and direction 3. LayoutListsPerSubImage meets the
    // same default for label 8.
    const panorel::PositionEtiquette sans = d->DonnePositionEtiquette(99);
    EXPECT_EQ(sans.monIdEtiquette, 0u);
    EXPECT_EQ(sans.maDirection, 3);
    EXPECT_EQ(d->DonneIdSon(3), 3u);
    EXPECT_EQ(d->DonneIdSon(7), 3u);
    EXPECT_EQ(d->DonneIdSon(99), 0u);
    EXPECT_EQ(d->DonneNbSousEcrans(1), 1u);
    EXPECT_EQ(d->DonneNbSousEcrans(9), 0u);
}

TEST_F(DonneesPanorelTest, AnUnknownTermFramesTheRectanglesOrigin)
{
    EcrisTout();
    auto d = Construis();
    // Odd starting values, so that the checks prove all five outputs are written even when the
    // term is unknown. The result collapses onto the origin (10, 20).
    double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
    bool valide = true;
    d->DonneRectangleVignetteDansRect(12345, x1, y1, x2, y2, valide, 10, 20, 100, 100);
    EXPECT_FALSE(valide);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(x2, 10);
    EXPECT_EQ(y1, 20);
    EXPECT_EQ(y2, 20);
    // Halves round away from zero in place: -0.5 becomes -1 and 0.5 becomes 1, while 0.25 goes to
    // 0.
    double a = -0.5, b = 0.5, c = 0.25, e = 0;
    EXPECT_EQ(d->ConvertisRectangle(a, b, c, e, 0, 0, 1, 1), 0);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
}

TEST_F(DonneesPanorelTest, TheOverrideTableAnswersWithoutABaseFile)
{
    bdx::TableHache<uint32_t, uint32_t> table(113, 0.8f);
    table.Mets(3, 29257);
    table.Mets(8, 29307);
    bdx::TamponMemoire tampon(256);
    table.Ecris(tampon);
    panorel::SourcesPanorel s = dossier.Sources();
    // The serialised table is copied into the sources, so the buffer need not outlive this line.
    s.substitutions.assign(tampon.DonneDonnees(), tampon.DonneDonnees() + tampon.DonneTaille());
    panorel::DonneesPanorelFormatElvorin d(s);
    EXPECT_EQ(d.DonneEtiquetteIllustration(3), 29257u);
    EXPECT_EQ(d.DonneEtiquetteIllustration(8), 29307u);
    // With neither an override nor a base to look in, the answer is 0. The two labels before it
    // are answered by the table alone.
    EXPECT_EQ(d.DonneEtiquetteIllustration(9), 0u);
}

TEST_F(DonneesPanorelTest, WithoutModuleTheTeaserIsReadSilently)
{
    EcrisTout();
    std::filesystem::remove(dossier.Module() + "/ModulePanorel.psi");
    auto d = Construis();
    EXPECT_TRUE(alertes.Alertes().empty());
    // Reading the teaser does not count as having the module: the three module queries stay false
    // while its contents are answered.
    EXPECT_TRUE(d->EstIncitatif());
    EXPECT_FALSE(d->ModuleEstDisponible());
    EXPECT_FALSE(d->ModuleEstUtilisable());
    EXPECT_FALSE(d->ModuleEstCharge());
    // Its plates, labels and images are answered.
    EXPECT_EQ(Utf8(d->DonneDefinition(3)), "Incitatif.");
    EXPECT_EQ(Chaine(d->DonneImageEcran(IdEcran(1, 0))), "PLAQUE");
    EXPECT_EQ(d->DonneFiletsIllustrations(IdEcran(1, 0)).size(), 1u);
    // Exploded, with the module unavailable: the thumbnail.
    EXPECT_EQ(Chaine(d->DonneImageIllustration(10, true)), "VIG");
}

TEST_F(DonneesPanorelTest, AModuleOfAnotherVersionWarnsAtEveryBuild)
{
    EcrisTout();
    dossier.EcrisModule(panorel::essai::JeuEssai().Module(3, 1));
    // Built twice because the warning is not remembered: the second object raises it again, so the
    // list holds 1 and then 2 alerts.
    for (int construction = 1; construction <= 2; ++construction) {
        auto d = Construis();
        ASSERT_EQ(alertes.Alertes().size(), static_cast<size_t>(construction));
        EXPECT_EQ(alertes.Alertes().back().niveau, TypesDialogue::kNiveauAvertissement);
        EXPECT_NE(alertes.Alertes().back().message.find("3.1."), std::string::npos);
        // A module of another version makes the teaser step in, unlike a damaged one, which leaves
        // no definitions at all.
        EXPECT_TRUE(d->EstIncitatif());
        EXPECT_EQ(Utf8(d->DonneDefinition(3)), "Incitatif.");
    }
}

TEST_F(DonneesPanorelTest, TheSwitchKeepsAValidModuleClosed)
{
    EcrisTout();
    // Set before the build, since the choice of file is made there. The module on disk is valid,
    // so its absence is not worth an alert.
    panorel::ModuleForceAbsent = true;
    auto d = Construis();
    EXPECT_TRUE(d->EstIncitatif());
    EXPECT_FALSE(d->ModuleEstCharge());
    EXPECT_EQ(Utf8(d->DonneDefinition(3)), "Incitatif.");
    EXPECT_TRUE(alertes.Alertes().empty());
}

TEST_F(DonneesPanorelTest, ATeaserOfAnotherVersionIsRefusedWithItsAlert)
{
    EcrisTout();
    std::filesystem::remove(dossier.Module() + "/ModulePanorel.psi");
    dossier.EcrisIncitatif(panorel::essai::JeuEssai().Module(2, 0));
    auto d = Construis();
    ASSERT_EQ(alertes.Alertes().size(), 1u);
    EXPECT_EQ(alertes.Alertes()[0].message, "Impossible d'utiliser l'Incitatif Panorel 2.0.\n");
    // Definitions come from the module or the teaser and terms from the base, so refusing the
    // teaser leaves the terms readable.
    EXPECT_EQ(d->DonneDefinition(3), nullptr);
    EXPECT_EQ(Utf8(d->DonneTerme(3)), "chat");
}

TEST_F(DonneesPanorelTest, ABaseOfAnotherVersionCountsAsMissing)
{
    EcrisTout();
    dossier.EcrisBase(panorel::essai::JeuEssai().Base(1, 4));
    auto d = Construis();
    ASSERT_EQ(alertes.Alertes().size(), 1u);
    EXPECT_EQ(alertes.Alertes()[0].niveau, TypesDialogue::kNiveauCritique);
    EXPECT_EQ(alertes.Alertes()[0].message, "Impossible d'utiliser les Illustrations 1.4.\n");
    EXPECT_EQ(d->DonneTerme(3), nullptr);
    // The base and the module are judged separately: refusing one leaves the other in use.
    EXPECT_TRUE(d->ModuleEstDisponible());
}

TEST_F(DonneesPanorelTest, ADamagedThirdSectionClosesTheWholeBase)
{
    EcrisTout();
    Octets base = panorel::essai::JeuEssai().Base();
    // The third offset, after the four version bytes and two offsets.
    const uint32_t troisieme = base[12] | base[13] << 8 | base[14] << 16 | uint32_t{base[15]} << 24;
    // Offsets count from byte 24 of the file, so an offset of 528 means byte 552.
    base[24 + troisieme] = 99;  // its table's version
    dossier.EcrisBase(base);
    auto d = Construis();
    ASSERT_EQ(alertes.Alertes().size(), 1u);
    EXPECT_EQ(alertes.Alertes()[0].message, "Les Illustrations sont corrompues.\n");
    // Only the third section was touched, yet illustrations, plates and terms all go: a base is
    // kept whole or not at all.
    EXPECT_TRUE(d->DonneIllustrationsLexie(555).empty());
    EXPECT_EQ(d->DonneNoEcranIllustration(10), 0u);
    EXPECT_EQ(d->DonneTerme(3), nullptr);
    EXPECT_EQ(Utf8(d->DonneDefinition(3)), "Petit félin domestique.");
    EXPECT_TRUE(d->ModuleEstDisponible());
}

TEST_F(DonneesPanorelTest, ADamagedModuleIsClosedWithOneAlert)
{
    EcrisTout();
    Octets module = panorel::essai::JeuEssai().Module();
    // Half the file is left, so the module is recognised but cannot be read to its end.
    module.resize(module.size() / 2);
    dossier.EcrisModule(module);
    auto d = Construis();
    ASSERT_EQ(alertes.Alertes().size(), 1u);
    EXPECT_EQ(alertes.Alertes()[0].niveau, TypesDialogue::kNiveauCritique);
    EXPECT_FALSE(d->ModuleEstCharge());
    // A teaser lies on disk but does not replace a damaged module: this gives null, not
    // "Incitatif.".
    EXPECT_EQ(d->DonneDefinition(3), nullptr);
    EXPECT_EQ(Utf8(d->DonneTerme(3)), "chat");
}

TEST_F(DonneesPanorelTest, LayoutListsPerSubImage)
{
    EcrisTout();
    auto d = Construis();
    const IdEcran chats(1, 0);
    // Brackets: the bracket array names label 3 in sub-image 201.
    const auto crochets = d->DonneCrochets(chats);
    // A size is asserted before its list is indexed, so a wrong count stops the test instead of
    // reading past the end.
    ASSERT_EQ(crochets.size(), 1u);
    ASSERT_EQ(crochets[0].second.size(), 1u);
    EXPECT_EQ(crochets[0].second[0].monIdEtiquette, 3u);
    EXPECT_EQ(crochets[0].second[0].maSorte, 2);
    EXPECT_EQ(d->DonneFiletsCrochets(chats)[0].second[0].maPosition.monIdEtiquette, 3u);
    // Links: 3 is bracketed, so only 7, in 201 and again in 203; 202 is
    // there with no element.
    const auto filetsLiens = d->DonneFiletsLiens(chats);
    ASSERT_EQ(filetsLiens.size(), 3u);
    EXPECT_EQ(filetsLiens[0].second.size(), 1u);
    EXPECT_EQ(filetsLiens[0].second[0].monLien.monIdEtiquette, 7u);
    EXPECT_EQ(filetsLiens[0].second[0].monLien.monIdLie, 77u);
    // The empty group is kept, so the index of a group matches its sub-image: 0 is 201, 1 is 202
    // and 2 is 203.
    EXPECT_TRUE(filetsLiens[1].second.empty());
    EXPECT_EQ(filetsLiens[2].second.size(), 1u);
    const auto liens = d->DonneLiens(chats);
    // DonneLiens leaves bracketed labels in, so 201 has two links here against the single one of
    // DonneFiletsLiens.
    EXPECT_EQ(liens[0].second.size(), 2u);
    EXPECT_EQ(liens[2].second.size(), 1u);
    const auto points = d->DonnePoints(chats);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].second.size(), 1u);
    EXPECT_EQ(points[2].second.size(), 1u);
    EXPECT_EQ(d->DonneFiletsPoints(chats)[2].second[0].maPosition.monX, 0.25);
    const auto positions = d->DonnePositionsEtiquettes(chats);
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[2].second.size(), 2u);
    EXPECT_EQ(positions[2].second[1].maDirection, 3);  // label 8 has no record
    // Against the boxes: 3 is bracketed and 8 in the first group; 7, named
    // twice, once.
    const auto filets = d->DonneFiletsIllustrations(chats);
    ASSERT_EQ(filets.size(), 1u);
    EXPECT_EQ(filets[0].maPosition.monIdEtiquette, 7u);
    EXPECT_EQ(filets[0].monNoSousImage, 201u);
    // A plate whose bracket array is empty.
    EXPECT_TRUE(d->DonneCrochets(IdEcran(2, 0)).empty());
    EXPECT_TRUE(d->DonneFiletsCrochets(IdEcran(2, 0)).empty());
    EXPECT_EQ(d->DonneSousImages(chats).size(), 3u);
}

TEST_F(DonneesPanorelTest, TheSubImageOfATerm)
{
    EcrisTout();
    auto d = Construis();
    EXPECT_EQ(d->DonneSousImageTerme(40), 304u);  // the box over the first labels
    EXPECT_EQ(d->DonneSousImageTerme(41), 403u);  // the last first-label match
    EXPECT_EQ(d->DonneSousImageTerme(3), 201u);
    EXPECT_EQ(d->DonneSousImageTerme(4759), 5254u);
    // 0 is the answer for a term with no sub-image, so callers must test for it before using the
    // number.
    EXPECT_EQ(d->DonneSousImageTerme(999), 0u);
}

TEST_F(DonneesPanorelTest, SpecialBrackets)
{
    // No files are written: the special brackets are filled in by the object itself and must be
    // there without a base or a module.
    auto d = Construis();
    EXPECT_FALSE(d->ACrochetSpecial(3));
    EXPECT_TRUE(d->DonneCrochetSpecial(3).empty());
    // Each label with the number of points of each of its strokes: {6} is one stroke of six
    // points, {2, 2, 2} three separate segments.
    const std::pair<uint32_t, std::vector<size_t>> tailles[] = {
        {2657, {6}},  {2797, {6}},  {2449, {6}},  {2693, {6}},       {29151, {6}},       {29165, {6}},
        {29234, {6}}, {29233, {6}}, {29232, {9}}, {30078, {6}},      {9111, {12}},       {8380, {9}},
        {3730, {6}},  {13479, {9}}, {3255, {9}},  {1439, {2, 2, 2}}, {32741, {2, 2, 2}}, {2777, {6}},
        {2773, {6}},  {2772, {6}},  {2774, {6}},  {28975, {3, 3}}};
    size_t traits = 0, points = 0;
    for (const auto& [etiquette, attendues] : tailles) {
        ASSERT_TRUE(d->ACrochetSpecial(etiquette)) << etiquette;
        const panorel::Traits t = d->DonneCrochetSpecial(etiquette);
        ASSERT_EQ(t.size(), attendues.size()) << etiquette;
        for (size_t k = 0; k < t.size(); ++k) {
            EXPECT_EQ(t[k].size(), attendues[k]) << etiquette;
            points += t[k].size();
            for (const panorel::Coordonnee& p : t[k]) {
                // Coordinates are fractions from 0 to 1, both ends allowed, so they do not depend
                // on the size at which the plate is drawn.
                EXPECT_TRUE(p.monX >= 0 && p.monX <= 1 && p.monY >= 0 && p.monY <= 1) << etiquette;
            }
        }
        traits += t.size();
    }
    // 19 labels have one stroke and the three others have 3, 3 and 2, which makes 27. These totals
    // also catch a slip in the table above.
    EXPECT_EQ(traits, 27u);
    EXPECT_EQ(points, 150u);
    const panorel::Traits t2657 = d->DonneCrochetSpecial(2657);
    // The expected values have at most six decimals, so the tolerance is half a unit of the last
    // one.
    EXPECT_NEAR(t2657[0][2].monX, 0.26625, 5e-7);
    EXPECT_NEAR(t2657[0][2].monY, 0.637736, 5e-7);
    EXPECT_NEAR(t2657[0][4].monX, 0.2385, 5e-7);
    const panorel::Traits t1439 = d->DonneCrochetSpecial(1439);
    EXPECT_NEAR(t1439[0][0].monX, 0.20125, 5e-7);
    EXPECT_NEAR(t1439[2][1].monY, 0.349057, 5e-7);
    const panorel::Traits t28975 = d->DonneCrochetSpecial(28975);
    // The first stroke ends exactly where the second begins, hence the exact comparison. Changing
    // one of the two points alone would open a gap in the drawing.
    EXPECT_EQ(t28975[0][2].monX, t28975[1][0].monX);
    EXPECT_EQ(t28975[0][2].monY, t28975[1][0].monY);
    EXPECT_NEAR(t28975[1][0].monX, 0.67625, 5e-7);
    EXPECT_NEAR(t28975[1][0].monY, 0.881132, 5e-7);
    // Refilling gives the same table.
    d->RemplisCrochetsSpeciaux();
    // Refilling must replace and not append, or this label would have four strokes instead of two.
    EXPECT_EQ(d->DonneCrochetSpecial(28975).size(), 2u);
}

}  // namespace

namespace {

// Damaged copies of the set's files, a byte changed or the file cut at a
// place a fixed sequence draws: every build answers, alerting at most once
// per file.
TEST_F(DonneesPanorelTest, DamagedFilesAreReadSafely)
{
    const auto jeu = panorel::essai::JeuEssai();
    const Octets base = jeu.Base(), module = jeu.Module();
    // A fixed seed makes each round repeatable, so a failure comes back at the same value of
    // essai.
    uint32_t graine = 12345;
    const auto tire = [&graine](size_t n) {
        // Unsigned arithmetic wraps at 32 bits by definition. The low eight bits are dropped
        // because they repeat with short periods in such a generator. n must not be 0, as it is
        // the divisor below.
        graine = graine * 1103515245u + 12345u;
        return static_cast<size_t>((graine >> 8) % n);
    };
    for (int essai = 0; essai < 300; ++essai) {
        // Fresh copies each round, so damage does not build up and a failing round can be studied
        // alone.
        Octets b = base, m = module;
        // Odd rounds damage the module and even ones the base, so one of the two files is always
        // intact.
        Octets& cible = essai % 2 ? m : b;
        // Every fifth round cuts the file to a length from 0 to one byte less than before. The
        // others change one to four bytes: round 7 draws four positions in the module, round 8 one
        // in the base.
        if (essai % 5 == 0)
            cible.resize(tire(cible.size()));
        else
            for (int k = 0; k < 1 + essai % 4; ++k) cible[tire(cible.size())] = static_cast<uint8_t>(tire(256));
        dossier.EcrisBase(b);
        dossier.EcrisModule(m);
        const size_t avant = alertes.Alertes().size();
        auto d = Construis();
        // Alerts add up over the 300 rounds, so the bound is relative: at most one for the base
        // and one for the module. No teaser is written in this test.
        EXPECT_LE(alertes.Alertes().size(), avant + 2);
        // Numbers that mean something in the intact set, among them labels, an illustration, a
        // sub-image, a lexeme and a number above 100000, so that the lookups reach the damaged
        // records.
        for (uint32_t n : {1u, 3u, 7u, 10u, 201u, 555u, 100007u}) {
            // Label 3 is sent to plate 1, which exists in the intact set, and the other numbers
            // serve as plate numbers themselves. The answers are dropped: what counts is that each
            // call returns.
            const IdEcran ecran(n == 3 ? 1 : n, 0);
            d->DonneCheminThematique(n);
            d->DonneIllustrationsLexie(n);
            d->DonneImageIllustrationBase64(n, true);
            d->DonneSonEtiquette(n);
            d->DonneSousImageTerme(n);
            d->DonneFiletsIllustrations(ecran);
            d->DonneFiletsLiens(ecran);
            d->DonneCrochets(ecran);
            d->DonnePoints(ecran);
            d->DonneNbSousEcrans(n);
        }
    }
}

}  // namespace
