/*
 * Checks the combinations reader against small data folders that the tests write themselves. The
 * usual path is to fill an EcrivainFichiersCombi, index its records, write the files into a
 * temporary folder and then build a DonneesCombi on that folder. Tests of the index fill the
 * lexeme entries by hand instead of calling IndexeCombis. Tests of damage change bytes on disk
 * after Ecris and build a new reader afterwards, so that it meets the changed files. Records are
 * read in two modes, kModeDico and kModeAnalyse, which differ in what they decode and in which
 * records they refuse.
 */
#include "engine/lexicon/combi/DonneesCombi.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

using namespace combi2;
using namespace ecrivain_combi;

namespace {

// A two-word record: head (lexeme, class) with one dependent.
CombiEcrite Paire(uint32_t tete, int classeTete, uint32_t dep, int classeDep, int relation, int liaison = 0)
{
    CombiEcrite c;
    c.racine = N(tete, classeTete);
    c.racine.Lie(relation, 1, N(dep, classeDep, liaison));
    return c;
}

// Reads the whole file untranslated, so that a test can alter some bytes and write the rest back
// as they were. A file that cannot be opened gives an empty vector.
std::vector<unsigned char> LisOctets(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

// A missing folder is not an error for the caller: the constructor succeeds, counts are 0 and
// lookups fail quietly.
TEST(DonneesCombi, SansDossierToutEstVide)
{
    DonneesCombi d(plat::URLFichier::DepuisChemin("/nonexistent/Combinatoire2"));
    EXPECT_EQ(d.DonneNbCombisTotal(), 0);
    EXPECT_EQ(d.DonneNbChaines(), 0);
    EXPECT_EQ(d.DonneNbBlocsPhrases(), 0);
    EXPECT_EQ(d.DonneNbSources(), 0u);
    EXPECT_FALSE(d.DonneEntreeLexie(0, 1));
    EXPECT_EQ(d.LisCombi(nullptr, 0, kModeDico), nullptr);
    CitationCombi c;
    EXPECT_FALSE(d.LisPhrase(0, c));
    // A Mot is opaque, so its lexeme is reached through the installed word services; the doubles
    // must be in place before a word is passed.
    doubles_combi::InstallationDoubles doubles;
    doubles_combi::MotFactice m;
    m.lexie = 5;
    EXPECT_EQ(d.DonneNbCombis(doubles_combi::VersMot(&m)), 0);
    EXPECT_EQ(d.DonneNbExemples(doubles_combi::VersMot(&m)), 0);
}

TEST(DonneesCombi, LeDossierDuProcessusExisteToujours)
{
    DonneesCombi* d = DonneDonneesCombi();
    ASSERT_NE(d, nullptr);
    // Both calls must give the same object: the process shares one reader.
    EXPECT_EQ(d, DonneDonneesCombi());
}

TEST(DonneesCombi, ProjectionsLibereesALaDestruction)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    e.combis.push_back(Paire(10, 0, 20, 1, R_Combi_Epit));
    e.IndexeCombis();
    e.Ecris(dossier.Chemin());
    // Counts the lines of the process's memory map that name the temporary folder. The map is
    // reopened on each call, so the count is current; /proc makes this test specific to Linux.
    auto projections = [&] {
        std::ifstream maps("/proc/self/maps");
        std::string ligne;
        int n = 0;
        while (std::getline(maps, ligne))
            if (ligne.find(dossier.Chemin().string()) != std::string::npos) ++n;
        return n;
    };
    {
        DonneesCombi d(dossier.URL());
        ASSERT_NE(d.LisCombi(nullptr, 0, kModeDico), nullptr);
        // Counted while the reader is alive and after a successful read. The closing brace then
        // destroys it, and the second count must find no mapping left.
        EXPECT_EQ(projections(), 3);
    }
    EXPECT_EQ(projections(), 0);
}

TEST(DonneesCombi, ScoreDecimal)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    struct Cas {
        int m, e;
        float score;
    };
    // The score is the mantissa times ten to the power of the exponent less 2: 25 with 3 gives 25
    // x 10 = 250, and 7 with 0 gives 7 / 100 = 0.07. A zero mantissa stays 0 whatever the
    // exponent.
    const Cas cas[] = {{25, 3, 250.0f}, {7, 0, 0.07f}, {127, 7, 12700000.0f}, {1, 2, 1.0f}, {0, 5, 0.0f}};
    for (const Cas& c : cas) {
        CombiEcrite x = Paire(10, 0, 20, 1, R_Combi_Epit);
        x.mantisse = c.m;
        x.exposant = c.e;
        e.combis.push_back(x);
    }
    e.IndexeCombis();
    e.Ecris(dossier.Chemin());
    DonneesCombi d(dossier.URL());
    ASSERT_EQ(d.DonneNbCombisTotal(), 5);
    for (int i = 0; i < 5; ++i) {
        auto c = d.LisCombi(nullptr, i, kModeAnalyse);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_FLOAT_EQ(c->monScore, cas[i].score) << i;
    }
}

TEST(DonneesCombi, ArbreEtDetailsDecodes)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    // Entries are named by their index: the record's text 2 is "l'autre" and the object's linking
    // word 1 is "de".
    e.chaines = {"", "de", "l'autre"};
    CombiEcrite c;
    c.drapeaux = 4;
    c.texte = 2;
    c.phrases = {3, 700};
    c.racine = N(100, 2, 0, Drapeau(7) | Drapeau(9) | Drapeau(10));
    // Bits 0 and 2 are set, so the mask needs three bits; the width is given below on the entry of
    // lexeme 100.
    c.racine.sens = 0b101;
    // Pairs of position and number of words. The reader splits them into two parallel vectors,
    // mesPositionsExemples and mesNbMotsExemples.
    c.racine.exemples = {{1, 0}, {4, 3}};
    Noeud objet = N(200, 0, 1, Drapeau(kBitTete));
    objet.sorte = 2;
    objet.exemples = {{2, 10}, {6, 2}};
    Noeud adj = N(300, 1);
    adj.exemples = {{3, 0}, {7, 1}};
    objet.Lie(R_Combi_Epit, -1, adj);
    c.racine.Lie(R_Combi_COD, 2, objet);
    e.combis.push_back(c);
    e.IndexeCombis();
    // The width of a sense mask belongs to the lexeme's entry, not to the record, so it must be
    // set before Ecris for the files and the reader to agree.
    e.Lexie(2, 100).nbBitsSens = 3;
    e.Lexie(0, 200).nbBitsSens = 1;  // one sense: no mask stored
    e.Ecris(dossier.Chemin());

    DonneesCombi d(dossier.URL());
    // DonneChaine turns the straight apostrophe into the curly one of Mac Roman, 0xD5, while
    // DonneChaineBrute leaves it. The literal is split because the a of "autre" is a hexadecimal
    // digit and would be taken into the escape.
    EXPECT_EQ(d.DonneChaine(2),
              "l\xD5"
              "autre");
    EXPECT_EQ(d.DonneChaineBrute(2), "l'autre");
    auto x = d.LisCombi(nullptr, 0, kModeDico);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->mesDrapeaux, 4);
    EXPECT_EQ(x->monNoTexte, 2);
    EXPECT_EQ(x->monNbNoeuds, 3);
    EXPECT_EQ(x->mesPhrases, (std::vector<int32_t>{3, 700}));
    const NoeudCombi& r = *x->maRacine;
    EXPECT_EQ(r.maLexie, 100u);
    EXPECT_EQ(r.maClasse, 2);
    EXPECT_EQ(r.mesDrapeaux, Drapeau(7) | Drapeau(9) | Drapeau(10));
    EXPECT_EQ(r.monMasqueSens, 0b101u);
    // Counts the whole subtree without the node itself: the object and its adjective make 2,
    // against 3 for the record.
    EXPECT_EQ(r.monNbNoeudsDessous, 2);
    ASSERT_EQ(r.mesLiens.size(), 1u);
    EXPECT_EQ(r.mesLiens[0]->maRelation, R_Combi_COD);
    EXPECT_EQ(r.mesLiens[0]->maPosition, 2);
    const NoeudCombi& o = *r.mesLiens[0]->monNoeud;
    EXPECT_EQ(o.monMotLiaison, 1);
    EXPECT_EQ(o.maSorteDeterminant, 2);
    EXPECT_EQ(o.monMasqueSens, 0u);
    EXPECT_EQ(o.mesPositionsExemples, (std::vector<int32_t>{2, 6}));
    EXPECT_EQ(o.mesNbMotsExemples, (std::vector<int32_t>{10, 2}));
    // Positions are signed: the adjective was linked at -1 and must not come back as a large
    // positive number.
    EXPECT_EQ(o.mesLiens[0]->maPosition, -1);
    EXPECT_EQ(o.mesLiens[0]->monNoeud->mesNbMotsExemples, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(o.monParent, &r);

    // The parser reads neither details nor sentences.
    auto y = d.LisCombi(nullptr, 0, kModeAnalyse);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->monNbExemples, 0);
    EXPECT_TRUE(y->mesPhrases.empty());
    EXPECT_EQ(y->maRacine->monMasqueSens, 0u);
}

// The extra bit sits inside the node, so a wrong choice about reading it would shift what follows.
// That is why the dependent's lexeme 20 is checked along with the bit.
TEST(DonneesCombi, VersionDuFichierEtBitSupplementaire)
{
    // Versions outside 1-11 read as 11 (the extra node bit is there).
    for (int version : {0, 12, 10, 11, 1}) {
        outils_combi::DossierTemporaire dossier;
        EcrivainFichiersCombi e;
        e.version = version;
        e.combis.push_back(Paire(10, 0, 20, 1, R_Combi_Epit));
        // Set for all versions, but only a file above version 10 gives it back: 11 reads 1, while
        // 10 and 1 read 0.
        e.combis[0].racine.extra = 1;
        e.IndexeCombis();
        e.Ecris(dossier.Chemin());
        if (version == 0 || version == 12) {
            DonneesCombi d(dossier.URL());
            EXPECT_EQ(d.DonneVersion(), 11);
            auto c = d.LisCombi(nullptr, 0, kModeDico);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->maRacine->monBitExtra, 1);
            EXPECT_EQ(c->maRacine->mesLiens[0]->monNoeud->maLexie, 20u);
        } else {
            DonneesCombi d(dossier.URL());
            EXPECT_EQ(d.DonneVersion(), version);
            auto c = d.LisCombi(nullptr, 0, kModeDico);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->maRacine->monBitExtra, version > 10 ? 1 : 0);
            EXPECT_EQ(c->maRacine->mesLiens[0]->monNoeud->maLexie, 20u);
        }
    }
}

TEST(DonneesCombi, FiltreDesDrapeauxSelonLeMode)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    const int drapeaux[] = {0, 1, 2, 4, 5, 6};
    for (int f : drapeaux) {
        e.combis.push_back(Paire(10, 0, 20, 1, R_Combi_Epit));
        e.combis.back().drapeaux = f;
    }
    e.IndexeCombis();
    e.Ecris(dossier.Chemin());
    DonneesCombi d(dossier.URL());
    struct Attendu {
        bool analyse, dico;
    };
    // Bit 1 hides a record from the parser, bit 2 hides it from the dictionary, and bit 4 hides it
    // from neither. So 5, which is 4 + 1, is read by the dictionary only, and 6, which is 4 + 2,
    // by the parser only.
    const Attendu attendus[] = {{true, true}, {false, true}, {true, false}, {true, true}, {false, true}, {true, false}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d.LisCombi(nullptr, i, kModeAnalyse) != nullptr, attendus[i].analyse) << drapeaux[i];
        EXPECT_EQ(d.LisCombi(nullptr, i, kModeDico) != nullptr, attendus[i].dico) << drapeaux[i];
    }
}

TEST(DonneesCombi, LongueurNulleEtNumerosHorsBornes)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    // The head's lexeme is 10 plus the record number, so a lookup that lands on a neighbour shows
    // itself: record 299 must carry 309.
    for (int i = 0; i < 300; ++i) e.combis.push_back(Paire(10 + i, 0, 20, 1, R_Combi_Epit));
    e.combis[130].existe = false;
    e.IndexeCombis();
    e.Ecris(dossier.Chemin());
    DonneesCombi d(dossier.URL());
    int64_t decalage = 0;
    int longueur = 0;
    // A record of no length has a valid number but no place; it fails in the same way as the
    // numbers 300 and -1, which are out of range.
    EXPECT_FALSE(d.PositionneCombi(130, decalage, longueur));
    EXPECT_EQ(d.LisCombi(nullptr, 130, kModeDico), nullptr);
    EXPECT_FALSE(d.PositionneCombi(300, decalage, longueur));
    EXPECT_FALSE(d.PositionneCombi(-1, decalage, longueur));
    ASSERT_TRUE(d.PositionneCombi(299, decalage, longueur));
    // Takes the first and last records and those around the gap at 130: the absent record must not
    // shift the ones after it.
    for (int i : {0, 127, 128, 129, 131, 299}) {
        auto c = d.LisCombi(nullptr, i, kModeDico);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->maRacine->maLexie, static_cast<uint32_t>(10 + i));
    }
}

TEST(DonneesCombi, ReferencesDesGroupes)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    // Ten records, numbered 0 to 9, so that the references below, up to 8, all name a record that
    // exists.
    for (int i = 0; i < 10; ++i) e.combis.push_back(Paire(10, 0, 20, 1, R_Combi_Epit));
    // The reference l is last used before the next call to Lexie, so it does not matter whether
    // adding an entry moves the others.
    LexieEcrite& l = e.Lexie(0, 77);
    l.groupes[0] = {{1, true}, {4, false}, {8, true}};
    l.groupes[2] = {{2, false}, {6, true}};
    l.exemples = {{5, 3, 1}, {600, 0, 15}};
    e.Lexie(0, 78);  // no reference at all
    e.Ecris(dossier.Chemin());
    DonneesCombi d(dossier.URL());
    const auto entree = d.DonneEntreeLexie(0, 77);
    ASSERT_TRUE(entree);
    std::vector<RefCombi> refs;
    ASSERT_TRUE(d.DonneCombisLexie(*entree, refs, 0));
    // Group 0 asks for all the references. The lists 1, 4, 8 and 2, 6 come back merged in record
    // order, and each keeps its flag.
    EXPECT_EQ(refs, (std::vector<RefCombi>{{1, true}, {2, false}, {4, false}, {6, true}, {8, true}}));
    ASSERT_TRUE(d.DonneCombisLexie(*entree, refs, 4));
    // Group 4 gives the list stored at index 2 alone, and replaces what refs held from the call
    // before.
    EXPECT_EQ(refs, (std::vector<RefCombi>{{2, false}, {6, true}}));
    EXPECT_FALSE(d.DonneCombisLexie(*entree, refs, 3));
    EXPECT_FALSE(d.DonneCombisLexie(*entree, refs, 1));
    EXPECT_FALSE(d.DonneCombisLexie(*entree, refs, 6));
    const auto vide = d.DonneEntreeLexie(0, 78);
    ASSERT_TRUE(vide);
    // An entry without references is found by DonneEntreeLexie, yet asking for its records fails
    // instead of giving an empty success.
    EXPECT_FALSE(d.DonneCombisLexie(*vide, refs, 0));
    std::vector<RefExemple> ex;
    ASSERT_TRUE(d.DonneExemplesLexie(0, 77, ex));
    EXPECT_EQ(ex, (std::vector<RefExemple>{{5, 3, 1}, {600, 0, 15}}));
    EXPECT_FALSE(d.DonneExemplesLexie(0, 78, ex));
    // Lexeme 77 was written under class 0 only. Classes run from 0 to 5, so 6 and -1 must be
    // refused before any table is looked up.
    EXPECT_FALSE(d.DonneEntreeLexie(1, 77));
    EXPECT_FALSE(d.DonneEntreeLexie(6, 77));
    EXPECT_FALSE(d.DonneEntreeLexie(-1, 77));
}

TEST(DonneesCombi, EntreeDeDecalageNulAbsente)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    e.Lexie(3, 5).groupes[0] = {{0, true}};
    e.Ecris(dossier.Chemin());
    // Rewrite the index with the entry's offset set to 0.
    bdx::TamponMemoire t(256);
    bdx::EcrisEntierCompact(t, 1);
    t.Mets(3);
    TableLexiesCombi table(113, 0.8f);
    // The entry claims one reference and would otherwise be found; its offset alone must make it
    // count as absent, although its table is loaded.
    EntreeLexieCombi entree;
    entree.nbGroupes[0] = 1;
    table.Mets(5, entree);
    table.Ecris(t);
    EcrivainFichiersCombi::EcrisOctets(
        dossier.Chemin() / "Combi.08.psi",
        std::vector<unsigned char>(t.DonneDonnees(), t.DonneDonnees() + t.DonneTaille()));
    DonneesCombi d(dossier.URL());
    EXPECT_TRUE(d.ATable(3));
    EXPECT_FALSE(d.DonneEntreeLexie(3, 5));
}

TEST(DonneesCombi, PhrasesParBlocsEtSources)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    SourceEcrite s;
    s.sorte = 1;
    s.textes[0] = UniChaine("Auteur", UniChaine::kCodageUTF8);
    s.textes[1] = UniChaine("Œuvre", UniChaine::kCodageUTF8);
    s.textes[2] = UniChaine("Éditeur", UniChaine::kCodageUTF8);
    s.annee = 1987;
    s.second = 12;
    e.sources.push_back(s);
    // Blocks hold 512 sentences, so 1100 make three: 512, 512 and 76. Sentence 512 is the first of
    // the second block and 1099 the last of the third.
    for (int i = 0; i < 1100; ++i) e.phrases.push_back({"Phrase " + std::to_string(i) + ".", 1});
    e.phrases[515].source = 0;                      // no source
    e.phrases[516].source = 2;                      // beyond the sources
    e.phrases[517].texte = std::string(1001, 'a');  // too long
    e.phrases[518].texte = std::string(1000, 'a');
    e.Ecris(dossier.Chemin());
    DonneesCombi d(dossier.URL());
    EXPECT_EQ(d.DonneNbBlocsPhrases(), 3);
    // One source was written but two are counted, since number 0 stands for no source. Sentences
    // name the written one as 1, and 2 is already out of range.
    EXPECT_EQ(d.DonneNbSources(), 2u);
    CitationCombi c;
    ASSERT_TRUE(d.LisPhrase(512, c));
    EXPECT_EQ(c.texte, "Phrase 512.");
    EXPECT_EQ(c.source.sorte, 1);
    EXPECT_EQ(c.source.annee, 1987u);
    EXPECT_EQ(c.source.second, 12u);
    EXPECT_TRUE(c.source.textes[1] == UniChaine("Œuvre", UniChaine::kCodageUTF8));
    ASSERT_TRUE(d.LisPhrase(0, c));
    EXPECT_EQ(c.texte, "Phrase 0.");
    ASSERT_TRUE(d.LisPhrase(1099, c));
    EXPECT_EQ(c.texte, "Phrase 1099.");
    // Sentence 1100 falls in the third block, past its 76 sentences, whereas 1536 = 3 x 512 would
    // need a fourth block. Both limits have to be checked.
    EXPECT_FALSE(d.LisPhrase(1100, c));
    EXPECT_FALSE(d.LisPhrase(1536, c));
    EXPECT_FALSE(d.LisPhrase(-1, c));
    EXPECT_FALSE(d.LisPhrase(515, c));
    EXPECT_FALSE(d.LisPhrase(516, c));
    EXPECT_FALSE(d.LisPhrase(517, c));
    // A text of 1000 bytes is still accepted, and the refused sentence just before it in the same
    // block does not disturb it.
    EXPECT_TRUE(d.LisPhrase(518, c));
    EXPECT_FALSE(d.LisPhrase(908653, c));
    EXPECT_FALSE(d.LisPhrase(908654, c));
}

TEST(DonneesCombi, SourceEndommageeSansEffetSurLesAutres)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    for (int k = 0; k < 2; ++k) {
        SourceEcrite s;
        s.annee = 2000 + static_cast<uint64_t>(k);
        s.textes[0] = UniChaine("une source assez longue", UniChaine::kCodageUTF8);
        e.sources.push_back(s);
    }
    e.phrases = {{"Un.", 1}, {"Deux.", 2}};
    e.Ecris(dossier.Chemin());
    // The last source record loses its end.
    auto f03 = LisOctets(dossier.Chemin() / "Combi.03.psi");
    // Only the end of source 2 is lost. Sentence 1 cites it and fails, while sentence 0 cites
    // source 1 and still reads the year 2000.
    f03.resize(f03.size() - 4);
    EcrivainFichiersCombi::EcrisOctets(dossier.Chemin() / "Combi.03.psi", f03);
    DonneesCombi d(dossier.URL());
    CitationCombi c;
    EXPECT_FALSE(d.LisPhrase(1, c));
    ASSERT_TRUE(d.LisPhrase(0, c));
    EXPECT_EQ(c.source.annee, 2000u);
}

TEST(DonneesCombi, BlocTresCompressibleLuQuandMeme)
{
    // 512 sentences of 1000 identical bytes compress far more than 4 to 1.
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    // The sentences cite source 1, and a sentence whose source does not exist is refused, so one
    // source is needed even if it is left at its defaults.
    e.sources.push_back({});
    for (int i = 0; i < 512; ++i) e.phrases.push_back({std::string(1000, 'z'), 1});
    e.Ecris(dossier.Chemin());
    DonneesCombi d(dossier.URL());
    CitationCombi c;
    // The last sentence of the block can only be right if all 512 were inflated.
    ASSERT_TRUE(d.LisPhrase(511, c));
    EXPECT_EQ(c.texte.size(), 1000u);
}

TEST(DonneesCombi, LecturesDePhrasesConcurrentes)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    e.sources.push_back({});
    for (int i = 0; i < 4 * 512; ++i) e.phrases.push_back({"P" + std::to_string(i), 1});
    e.Ecris(dossier.Chemin());
    DonneesCombi d(dossier.URL());
    // The threads only count their failures here; the count is checked after they are joined.
    std::atomic<int> erreurs{0};
    std::vector<std::thread> fils;
    for (int t = 0; t < 4; ++t)
        fils.emplace_back([&, t] {
            for (int i = 0; i < 40; ++i) {
                // At the same step the four threads aim at four different blocks, and each thread
                // changes block at every step: thread 1 at step 2 reads 3 x 512 + 2 = 1538. The
                // shared reader thus has to serve several blocks at once.
                const int n = ((t + i) % 4) * 512 + i;
                CitationCombi c;
                if (!d.LisPhrase(n, c) || c.texte != "P" + std::to_string(n)) ++erreurs;
            }
        });
    for (auto& f : fils) f.join();
    EXPECT_EQ(erreurs.load(), 0);
}

TEST(DonneesCombi, FichiersEndommages)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    e.sources.push_back({});
    for (int i = 0; i < 4; ++i) e.combis.push_back(Paire(10, 0, 20 + i, 1, R_Combi_Epit));
    for (int i = 0; i < 600; ++i) e.phrases.push_back({"P", 1});
    e.IndexeCombis();
    e.Ecris(dossier.Chemin());
    {
        DonneesCombi d(dossier.URL());
        ASSERT_NE(d.LisCombi(nullptr, 3, kModeDico), nullptr);
    }
    // A record cut off by the end of the file.
    auto f04 = LisOctets(dossier.Chemin() / "Combi.04.psi");
    auto court = f04;
    // Three bytes less cut into record 3, the last one; record 0 must stay readable.
    court.resize(court.size() - 3);
    EcrivainFichiersCombi::EcrisOctets(dossier.Chemin() / "Combi.04.psi", court);
    {
        DonneesCombi d(dossier.URL());
        EXPECT_EQ(d.LisCombi(nullptr, 3, kModeDico), nullptr);
        EXPECT_NE(d.LisCombi(nullptr, 0, kModeDico), nullptr);
    }
    // Put back, so that the steps below meet no damage in the records.
    EcrivainFichiersCombi::EcrisOctets(dossier.Chemin() / "Combi.04.psi", f04);
    // A sentence block that does not inflate.
    auto f01 = LisOctets(dossier.Chemin() / "Combi.01.psi");
    auto abime = f01;
    // Changes at most 14 bytes near the start of the file, within the first block. Sentence 3 is
    // lost with it, while 520 lies in the second block and must still be read.
    for (size_t i = 6; i < 20 && i < abime.size(); ++i) abime[i] ^= 0x5A;
    EcrivainFichiersCombi::EcrisOctets(dossier.Chemin() / "Combi.01.psi", abime);
    {
        DonneesCombi d(dossier.URL());
        CitationCombi c;
        EXPECT_FALSE(d.LisPhrase(3, c));
        EXPECT_TRUE(d.LisPhrase(520, c));
    }
    // A table file with a bad header: no table, loading stops there.
    auto f08 = LisOctets(dossier.Chemin() / "Combi.08.psi");
    auto entete = f08;
    entete[2] = 'e';  // the version of the first table
    EcrivainFichiersCombi::EcrisOctets(dossier.Chemin() / "Combi.08.psi", entete);
    {
        DonneesCombi d(dossier.URL());
        EXPECT_FALSE(d.DonneEntreeLexie(0, 10));
        EXPECT_EQ(d.DonneNbCombisTotal(), 0);
        // The record file is whole again, but the parser gets nothing either: the bad table stops
        // the loading before any record is counted.
        EXPECT_EQ(d.LisCombi(nullptr, 0, kModeAnalyse), nullptr);
    }
    // A record whose node names a lexeme missing from the index is not
    // returned to the dictionary.
    {
        outils_combi::DossierTemporaire autre;
        EcrivainFichiersCombi x;
        x.combis.push_back(Paire(10, 0, 20, 1, R_Combi_Epit));
        // Lexeme 10 is indexed by hand and IndexeCombis is not called, so lexeme 20 has no entry.
        // The dictionary mode refuses the record and the analysis mode still returns it.
        x.Lexie(0, 10).groupes[0] = {{0, true}};
        x.Ecris(autre.Chemin());
        DonneesCombi d(autre.URL());
        EXPECT_EQ(d.LisCombi(nullptr, 0, kModeDico), nullptr);
        EXPECT_NE(d.LisCombi(nullptr, 0, kModeAnalyse), nullptr);
    }
}

TEST(DonneesCombi, OctetsAleatoiresSansLectureHorsBornes)
{
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    for (int i = 0; i < 200; ++i) e.combis.push_back(Paire(10, 0, 20, 1, R_Combi_Epit));
    e.IndexeCombis();
    e.Ecris(dossier.Chemin());
    auto f04 = LisOctets(dossier.Chemin() / "Combi.04.psi");
    uint32_t graine = 12345;
    // The first four bytes are kept, and the fixed seed gives the same noise on each run, so a
    // failure can be repeated.
    for (size_t i = 4; i < f04.size(); ++i) {
        graine = graine * 1103515245u + 12345u;
        f04[i] = static_cast<unsigned char>(graine >> 16);
    }
    EcrivainFichiersCombi::EcrisOctets(dossier.Chemin() / "Combi.04.psi", f04);
    DonneesCombi d(dossier.URL());
    for (int i = 0; i < 200; ++i) {
        // The results are ignored, since noise may decode to a record or to null. What counts is
        // that both modes come back without reading out of bounds.
        d.LisCombi(nullptr, i, kModeDico);
        d.LisCombi(nullptr, i, kModeAnalyse);
    }
    SUCCEED();
}

TEST(ClasseDeCategorie, TableDesClasses)
{
    // Several categories share a class, and those without a class of their own, such as 205 and 0,
    // fall into class 5.
    const std::pair<int, int> cas[] = {{45, 0}, {109, 0}, {129, 0}, {131, 0}, {132, 0}, {133, 0}, {51, 1},
                                       {73, 1}, {151, 2}, {35, 3},  {38, 3},  {68, 4},  {205, 5}, {0, 5}};
    for (auto [categorie, classe] : cas) EXPECT_EQ(ClasseDeCategorie(categorie), classe) << categorie;
    // Not a full inverse: a class gives back a single category, and class 5 gives 0.
    EXPECT_EQ(CategorieDeClasse(2), 151);
    EXPECT_EQ(CategorieDeClasse(5), 0);
}
