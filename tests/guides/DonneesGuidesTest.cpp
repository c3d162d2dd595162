// The guides compiler and the data file it writes, as DonneesGuides reads
// it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/GuidesRegles.h"
#include "guides/TableEntreesGuides.h"
#include "guides/compilateur/CompilateurGuides.h"
#include "guides/compilateur/EcrivainDonneesGuides.h"
#include "tests/guides/ArticlesEssai.h"

namespace {

using guides_essai::Article;
using guides_essai::DossierEssai;
namespace fs = std::filesystem;

// Reads in binary so that positions found in the returned string are byte offsets of the file,
// which the tests compare with the offsets stored in the data file. A file that cannot be opened
// gives an empty string.
std::string Lis(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Truncates what the path held before, so one test can write several variants in turn under the
// same name. The folder must already exist.
void EcrisOctets(const std::string& chemin, const std::vector<uint8_t>& octets)
{
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

// Linear search on the file name, extension included. The pointer goes into the list held by `d`
// and must not outlive it; null when no article has that name.
const ArticleGuide* ParCle(const DonneesGuides& d, const std::string& nomFichier)
{
    for (const ArticleGuide& a : d.DonneArticles())
        if (a.monNomFichier == nomFichier) return &a;
    return nullptr;
}

// Follows two linked articles through the compiler and back: the counts it reports, the articles
// and rules read from the data file, a page it makes itself, then the word index and the report.
TEST(DonneesGuides, CompiledFromAFolder)
{
    // The two sources lean on each other and on the table: the first links to an anchor of the
    // second, and the second to Nom_FormGenDuPlur.html, which has no source here and must come
    // from the compiler.
    DossierEssai dossier("compile");
    dossier.Ecris("Proto_TotEtSitot.html", Article("Tôt ou sitôt", "Deux mots à ne pas confondre.",
                                                   "<p>On écrit <a name=\"Ancr_Tot\">tôt</a> l’après-midi ; voir "
                                                   "<a href=\"DiffLex_Ortho.html#Ancr_Base\">l’orthographe</a>.</p>"));
    dossier.Ecris("DiffLex_Ortho.html", Article("L’orthographe", "Résumé de l’orthographe.",
                                                "<p><a name=\"Ancr_Base\"></a>R&egrave;gle de base et "
                                                "<a href=\"Nom_FormGenDuPlur.html\">pluriel</a>.</p>"));
    const BilanCompilationGuides b = CompileGuides(dossier.Sources().string(), dossier.Sortie().string());
    EXPECT_EQ(b.articlesSources, 2);
    // The number of pages the compiler makes depends on the guide-entry table, so the total is
    // checked relative to it: those pages plus the two sources.
    EXPECT_EQ(b.articles, b.pagesAVenir + 2);
    EXPECT_GT(b.mots, 10);
    DonneesGuides d(dossier.Fichier(), dossier.Articles());
    ASSERT_EQ(d.DonneArticles().size(), static_cast<std::size_t>(b.articles));
    // Article 0 is the default one, which the rule lookups below fall back on.
    EXPECT_EQ(d.DonneArticles()[0].monNomFichier, "NUL_RegleDeDefaut.html");

    const ArticleGuide* tot = ParCle(d, "Proto_TotEtSitot.html");
    ASSERT_NE(tot, nullptr);
    EXPECT_EQ(tot->monTitre, "Tôt ou sitôt");
    EXPECT_EQ(tot->monResume, "Deux mots à ne pas confondre.");
    const std::string html = Lis(dossier.Sources() / "Proto_TotEtSitot.html");
    // The text starts at the byte just after the heading; 5 is the length of «</h1>».
    EXPECT_EQ(tot->monDebutTexte, html.find("</h1>") + 5);
    EXPECT_EQ(tot->mesRegles, (std::vector<uint16_t>{520, 913, 914, 915}));  // entries 238, 239, 246, 256
    // Compares addresses: the lookup by rule number must answer the element of the list itself,
    // not an equal copy.
    EXPECT_EQ(DonneArticleGuidePourRegle(&d, 246), tot);
    EXPECT_EQ(DonneArticleGuidePourRegle(&d, 246)->monTitre, "Tôt ou sitôt");
    EXPECT_TRUE(ArticleExistePourRegle(&d, 238));
    EXPECT_TRUE(EstArticleRecherchable(*tot));
    EXPECT_EQ(DonneGuideArticle(*tot), 1);
    EXPECT_EQ(DonneTitreGuideArticle(*tot), "Orthographe");

    // Rules without article of their own: the default article.
    for (const int n : {116, 940, 120}) {
        // Stops the test on null, since the lines below dereference the result.
        ASSERT_NE(DonneArticleGuidePourRegle(&d, n), nullptr);
        EXPECT_EQ(DonneArticleGuidePourRegle(&d, n), &d.DonneArticleDefaut()) << n;
        EXPECT_EQ(DonneArticleGuidePourRegle(&d, n)->monTitre, "") << n;
    }
    // Without loaded data there is no default article to fall back on, so the answer is null.
    EXPECT_EQ(DonneArticleGuidePourRegle(nullptr, 238), nullptr);

    // A key of the outline without a file: the compiler's page, listed with
    // its identifiers, none of its words indexed.
    const ArticleGuide* page = DonneArticleGuidePourRegle(&d, 137);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->monNomFichier, "Nom_FormGenDuPlur.html");
    EXPECT_EQ(page->monTitre, "Pluriel des noms");
    EXPECT_EQ(page->monResume, "Cet article est à venir.");
    const std::string texte = Lis(fs::path(dossier.Articles()) / "Nom_FormGenDuPlur.html");
    EXPECT_NE(texte.find("<h1>Pluriel des noms</h1>"), std::string::npos);
    EXPECT_NE(texte.find("<a href=\"DiffLex_Ortho.html\">Orthographe</a>"), std::string::npos) << texte;
    // The offset rule is the same for a page made by the compiler, here measured in the file it
    // wrote.
    EXPECT_EQ(page->monDebutTexte, texte.find("</h1>") + 5);
    // The sources are copied beside the pages.
    EXPECT_EQ(Lis(fs::path(dossier.Articles()) / "Proto_TotEtSitot.html"), html);

    // The words of the index: «tôt» of the title and of the body, the
    // reference decoded, apostrophes and hyphens separating.
    bdx::ListeMotsTrouves trouves;
    bdx::OptionsAutomate options;
    // These options serve every lookup of the test. With them the plain «regle» finds the stored
    // «Règle», capital and accent included.
    options.drapeaux = 14;
    d.DonneAutomate().ChercheMotsApproches(UniChaine("regle", UniChaine::kCodageUTF8), trouves, options, 0);
    ASSERT_EQ(trouves.DonneNombre(), 1u);
    EXPECT_EQ(std::string(trouves.DonnePremiere()->mot.monMot.PreteCString(UniChaine::kCodageUTF8)), "Règle");
    std::vector<Occurrence> occurrences;
    // The number of the word found is the key to its occurrences; the callback receives them one
    // by one.
    ASSERT_TRUE(d.PourChaqueOccurrence(trouves.DonnePremiere()->mot.monNumero,
                                       [&](const Occurrence& o) { occurrences.push_back(o); }));
    ASSERT_EQ(occurrences.size(), 1u);
    const std::string ortho = Lis(dossier.Sources() / "DiffLex_Ortho.html");
    // An occurrence is the byte range from monDebut up to but not including maFin, in the source
    // as written and not in the decoded text. The slice is therefore the 12 bytes of
    // «R&egrave;gle», although the indexed word has 5 letters.
    EXPECT_EQ(ortho.substr(occurrences[0].monDebut, occurrences[0].maFin - occurrences[0].monDebut), "R&egrave;gle");
    EXPECT_FALSE(occurrences[0].estDansTitre);
    // «l’après-midi» must give three separate words; each is looked up without its accents.
    for (const char* mot : {"apres", "midi", "l"}) {
        bdx::ListeMotsTrouves l;
        d.DonneAutomate().ChercheMotsApproches(UniChaine(mot, UniChaine::kCodageUTF8), l, options, 0);
        EXPECT_GE(l.DonneNombre(), 1u) << mot;  // «l» and «L» are two stored words
    }
    bdx::ListeMotsTrouves titre;
    d.DonneAutomate().ChercheMotsApproches(UniChaine("tot", UniChaine::kCodageUTF8), titre, options, 0);
    ASSERT_EQ(titre.DonneNombre(), 2u);  // «Tôt» of the title, «tôt» of the text
    int dansTitre = 0;
    int dansTexte = 0;
    // The words found form a linked list; the occurrences of both spellings are added up, split by
    // whether they lie in the title.
    for (const auto* c = titre.DonnePremiere(); c != nullptr; c = c->suivante.get())
        d.PourChaqueOccurrence(c->mot.monNumero,
                               [&](const Occurrence& o) { (o.estDansTitre ? dansTitre : dansTexte)++; });
    // Article() writes the title twice, in the title element and in the heading, yet it must count
    // as one occurrence.
    EXPECT_EQ(dansTitre, 1);
    EXPECT_EQ(dansTexte, 1);
    // No word of a page of the compiler's own.
    bdx::ListeMotsTrouves venir;
    // «venir» stands in the summary of each page checked as still to come, «Cet article est à
    // venir.», so a single indexed page would make this lookup succeed.
    d.DonneAutomate().ChercheMotsApproches(UniChaine("venir", UniChaine::kCodageUTF8), venir, options, 0);
    EXPECT_EQ(venir.DonneNombre(), 0u);
    const std::string rapport = Lis(dossier.Sortie() / "Zaduzodu.04.rapport");
    EXPECT_NE(rapport.find("articles sources : 2\n"), std::string::npos) << rapport;
}

// Compiles twice from the same sources into the same folder, then once from a folder that does not
// exist.
TEST(DonneesGuides, SameInputSameBytes)
{
    DossierEssai un("memes1");
    un.Ecris("DiffLex_Ortho.html", Article("Titre", "Résumé.", "<p>Un texte, deux mots.</p>"));
    CompileGuides(un.Sources().string(), un.Sortie().string());
    const std::string premier = Lis(un.Fichier());
    // The second run finds the output of the first already in place and must replace it with
    // identical bytes.
    CompileGuides(un.Sources().string(), un.Sortie().string());
    EXPECT_EQ(Lis(un.Fichier()), premier);
    // No temporary file may stay beside the finished data file.
    EXPECT_FALSE(fs::exists(un.Fichier() + ".tmp"));
    // Without a folder of articles: the pages only.
    DossierEssai vide("vide");
    // An absent source folder is not an error: the result holds the compiler's pages and an empty
    // index.
    const BilanCompilationGuides b = CompileGuides((vide.Chemin() / "absent").string(), vide.Sortie().string());
    EXPECT_EQ(b.articlesSources, 0);
    EXPECT_EQ(b.mots, 0);
    EXPECT_EQ(b.articles, b.pagesAVenir);
    DonneesGuides d(vide.Fichier(), vide.Articles());
    EXPECT_EQ(d.DonneArticles().size(), static_cast<std::size_t>(b.articles));
}

// Each case is one article with a single fault. The compiler must throw its own exception type,
// name both the file and the reason, and leave no data file.
TEST(DonneesGuides, RefusedArticles)
{
    // In the second case the offset counts from 0: the heading takes 14 bytes and the opening
    // paragraph tag 18, so «R» is at 32 and the stray byte E9 at 33. A page of the compiler's is a
    // valid link target by itself, but not with an anchor it does not have.
    struct Cas {
        const char* nom;
        std::string octets;
        const char* raison;
    } cas[] = {
        {"Inconnu_DeLaTable.html", Article("T", "R.", ""), "absente de la table"},
        {"DiffLex_Ortho.html", "<h1>Titre</h1><p class=\"resume\">R\xE9sum\xE9.</p>", "pas en UTF-8 à l’octet 33"},
        {"DiffLex_Ortho.html", "<p class=\"resume\">Résumé.</p><p>texte</p>", "sans titre"},
        {"DiffLex_Ortho.html", "<h1>Titre</h1><p>texte</p>", "sans résumé"},
        {"DiffLex_Ortho.html", Article("T", "R.", "<a href=\"Absent_Nulle.html\">x</a>"), "fichier absent"},
        {"DiffLex_Ortho.html", Article("T", "R.", "<a href=\"#Ancr_Nulle\">x</a>"), "ancre absente"},
        {"DiffLex_Ortho.html", Article("T", "R.", "<a href=\"Nom_FormGenDuPlur.html#Ancr_X\">x</a>"), "ancre absente"},
        {"DiffLex_Ortho.html", Article("T", "R.", "<a href=\"../autre/page.html\">x</a>"), "n’est pas un article"},
    };
    for (const Cas& c : cas) {
        // Made anew for each case: the constructor empties the folder, so neither a source nor an
        // output of the case before can influence this one.
        DossierEssai dossier("refus");
        dossier.Ecris(c.nom, c.octets);
        try {
            CompileGuides(dossier.Sources().string(), dossier.Sortie().string());
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.raison << " : accepté";
        } catch (const ErreurCompilationGuides& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.nom), std::string::npos) << message;
            EXPECT_NE(message.find(c.raison), std::string::npos) << message;
        }
        EXPECT_FALSE(fs::exists(dossier.Fichier())) << c.raison;
    }
    // Links that need no file of ours: a page of the compiler's, the web, a
    // rule link, an anchor of the article itself.
    DossierEssai dossier("liens");
    dossier.Ecris(
        "DiffLex_Ortho.html",
        Article("T", "R.",
                "<a name=\"Ancr_Ici\"></a><a href=\"Nom_FormGenDuPlur.html\">p</a>"
                "<a href=\"https://exemple.org/\">w</a><a href=\"regle_436\">r</a><a href=\"#Ancr_Ici\">i</a>"));
    EXPECT_NO_THROW(CompileGuides(dossier.Sources().string(), dossier.Sortie().string()));
}

// The function answers the offset of the first byte of the faulty sequence, or the size of the
// text when all of it is valid.
TEST(DonneesGuides, UTF8Check)
{
    EXPECT_EQ(PremierOctetHorsUTF8("abc"), 3u);
    // Sequences of 2, 3 and 4 bytes, so the expected answer is 9.
    EXPECT_EQ(PremierOctetHorsUTF8("é€😀"), std::string("é€😀").size());
    EXPECT_EQ(PremierOctetHorsUTF8("a\xC0\x80"), 1u);         // overlong
    EXPECT_EQ(PremierOctetHorsUTF8("ab\xED\xA0\x80"), 2u);    // surrogate
    EXPECT_EQ(PremierOctetHorsUTF8("\xF4\x90\x80\x80"), 0u);  // past U+10FFFF
    // E2 announces three bytes and only two are left; the answer points at E2, not at the end of
    // the text.
    EXPECT_EQ(PremierOctetHorsUTF8("xy\xE2\x82"), 2u);        // cut
}

// Files written by hand: the last description of a record counts, and the
// later article takes an identifier over.
TEST(DonneesGuides, LastDescriptionAndLaterArticle)
{
    DossierEssai dossier("main");
    // DossierEssai creates only the sources folder, and no compiler runs here to make the output
    // one.
    fs::create_directories(dossier.Sortie());
    ArticleGuide premiere{"A.html", "Premier", "r1", 10, {436}};
    ArticleGuide seconde{"B.html", "Second", "r2", 20, {436, 520}};
    ArticleGuide autre{"C.html", "Autre", "r3", 30, {520}};
    // The outer list holds the records and each inner list the descriptions of one record, so four
    // descriptions make three articles. The empty first one takes position 0, that of the default
    // article.
    EcrisOctets(dossier.Fichier(), EcrisDonneesGuides({{ArticleGuide{}}, {premiere, seconde}, {autre}}, {}));
    DonneesGuides d(dossier.Fichier(), dossier.Articles());
    ASSERT_EQ(d.DonneArticles().size(), 3u);
    EXPECT_EQ(d.DonneArticles()[1].monTitre, "Second");
    EXPECT_EQ(d.DonneArticles()[1].monDebutTexte, 20u);
    EXPECT_EQ(d.DonneArticles()[1].mesRegles, (std::vector<uint16_t>{436, 520}));
    // The lookup goes from the rule number to its identifier in the table, then to the article
    // that lists it: 136 gives 436, held by article 1.
    EXPECT_EQ(DonneArticleGuidePourRegle(&d, 136)->monTitre, "Second");  // identifier 436
    EXPECT_EQ(DonneArticleGuidePourRegle(&d, 238)->monTitre, "Autre");   // 520: the later article
    // Articles 1 and 2 both list 520; the later one wins, hence 2.
    EXPECT_EQ(DonneNoArticlePourRegle(&d, 238), 2u);
    // 0 is also the position of the default article, so the number alone does not tell that a rule
    // has none; ArticleExistePourRegle does.
    EXPECT_EQ(DonneNoArticlePourRegle(&d, 137), 0u);  // no article: 0
    EXPECT_FALSE(ArticleExistePourRegle(&d, 137));
    EXPECT_EQ(DonneArticleGuidePourRegle(&d, 137), &d.DonneArticles()[0]);
}

// A file that cannot be read whole must make the constructor throw, so that no half-filled object
// exists.
TEST(DonneesGuides, DamagedFilesLeaveNoInstance)
{
    DossierEssai dossier("abime");
    fs::create_directories(dossier.Sortie());
    std::vector<uint8_t> bon = EcrisDonneesGuides({{ArticleGuide{"A.html", "T", "R", 1, {436}}}},
                                                  {{u"mot", {OccurrenceEcrite{1, 4, 0, 0, false}}}});
    // Tries every shorter length, from the empty file to the one lacking its last byte.
    for (std::size_t coupe = 0; coupe < bon.size(); ++coupe) {
        EcrisOctets(dossier.Fichier(), std::vector<uint8_t>(bon.begin(), bon.begin() + static_cast<long>(coupe)));
        bool refuse = false;
        try {
            DonneesGuides d(dossier.Fichier(), dossier.Articles());
        } catch (...) {
            refuse = true;
        }
        EXPECT_TRUE(refuse) << "coupé à " << coupe;
    }
    // A string longer than the section, a count beyond the bytes.
    std::vector<uint8_t> abime = bon;
    // The index follows the layout that EcrisDonneesGuides writes and must move with it. The name
    // «A.html» takes 6 bytes, while 0x7F announces 127.
    abime[13 + 1 + 1] = 0x7F;  // the file name's length
    EcrisOctets(dossier.Fichier(), abime);
    EXPECT_ANY_THROW(DonneesGuides(dossier.Fichier(), dossier.Articles()));
    EcrisOctets(dossier.Fichier(), bon);
    // The intact bytes still load from the same path, which shows that the refusals above came
    // from the damage and not from the folder.
    EXPECT_NO_THROW(DonneesGuides(dossier.Fichier(), dossier.Articles()));
}

}  // namespace

namespace {

// The process's instance: built once, whatever the threads asking at once;
// an absent file gives none, and the next call tries again.
TEST(DonneesGuides, OneInstanceForEightThreads)
{
    guides_essai::DossierEssai absent("absent");
    MetsDossierLexique(absent.Sortie().string());
    // Drops an instance that earlier use in the process may have left, so that the next call has
    // to look in the folder just set.
    LibereGuides();
    EXPECT_EQ(DonneGuides(), nullptr);
    EXPECT_EQ(TitreArticleGuidePourRegle(716), "");
    guides_essai::DossierEssai dossier("fils");
    dossier.Ecris("Nombres_Heure.html", guides_essai::Article("L’heure", "R.", "<p>22 h</p>"));
    CompileGuides(dossier.Sources().string(), dossier.Sortie().string());
    // No release is needed before this: the failed attempt above was not remembered, so the next
    // call opens the new folder.
    MetsDossierLexique(dossier.Sortie().string());
    std::vector<DonneesGuides*> vus(8, nullptr);
    std::vector<std::thread> fils;
    // Each thread writes its own slot of a vector already at full size, so the results need no
    // lock; `i` is captured by value because the loop goes on changing it.
    for (std::size_t i = 0; i < vus.size(); ++i) fils.emplace_back([&vus, i] { vus[i] = DonneGuides(); });
    for (std::thread& f : fils) f.join();
    // Needed before the comparison: eight null pointers would all be equal too.
    ASSERT_NE(vus[0], nullptr);
    for (DonneesGuides* d : vus) EXPECT_EQ(d, vus[0]);
    EXPECT_EQ(TitreArticleGuidePourRegle(716), "L’heure");
    EXPECT_EQ(DonneGuidesTable().DonneTitreArticlePourRegle(716), "L’heure");
    // Releases the instance while the folder it was read from still exists; the folder goes when
    // `dossier` is destroyed.
    LibereGuides();
}

}  // namespace
