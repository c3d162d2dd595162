/*
 * Loads the guides data file and answers lookups in it. The constructor opens the three sections
 * in file order, because each one starts where the previous one ends, then reads every article
 * into memory and builds the rule index from them. The occurrences stay on disk: a search places
 * the shared reader on a word's record, then reads them one after another. DonneGuides keeps one
 * instance behind an atomic pointer and a mutex, and the free functions at the end turn a rule
 * number into an article, or an article into its guide.
 */
#include "guides/DonneesGuides.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "base/text/Exception.h"
#include "base/text/UniChaine.h"
#include "base/text/UniChemin.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/TableEntreesGuides.h"
#include "platform/sys/Journal.h"

namespace {

// The message joins file name, section and reason; DonneGuides catches it and writes it to the
// log.
[[noreturn]] void Abime(const char* section, const std::string& raison)
{
    throw std::runtime_error(std::string(DonneesGuides::kNomFichier) + ", " + section + " : " + raison);
}

// The bytes left in a section from the reader's position.
uint64_t Reste(bdx::FichierIndexe& f)
{
    // A negative position, or one at or past the section's end, gives 0, so the unsigned
    // subtraction below cannot wrap to a huge count.
    const long position = f.DonnePosition();
    return position < 0 || static_cast<uint64_t>(position) >= f.DonneFinTable()
               ? 0
               : f.DonneFinTable() - static_cast<uint64_t>(position);
}

// The bound is inclusive. Callers pass what the remaining bytes or the target type can hold, which
// is what makes their later narrowing casts lossless.
uint64_t LisEntier(bdx::FichierIndexe& f, const char* section, uint64_t max)
{
    uint64_t v = 0;
    if (!f.LisEntierCompact(v)) Abime(section, "entier illisible");
    if (v > max) Abime(section, "valeur " + std::to_string(v) + " hors limites");
    return v;
}

std::string LisChaine(bdx::FichierIndexe& f, const char* section)
{
    const uint64_t n = LisEntier(f, section, DonneesGuides::kLongueurChaineMax);
    // The length is compared with the bytes left before the string is allocated, so a damaged
    // count costs no memory.
    if (n > Reste(f)) Abime(section, "chaîne au-delà de la section");
    std::string s(static_cast<std::size_t>(n), '\0');
    if (n > 0 && f.Donne(static_cast<unsigned long>(n), reinterpret_cast<unsigned char*>(s.data())) != n)
        Abime(section, "chaîne coupée");
    return s;
}

}  // namespace

DonneesGuides::DonneesGuides(const std::string& chemin, const std::string& dossierArticles)
    : monDossierArticles(dossierArticles)
{
    static constexpr const char* kArticles = "section des articles";
    const UniChemin fichier(chemin.c_str());
    monLecteurArticles = std::make_unique<bdx::FichierIndexe>();
    monLecteurArticles->Ouvre(fichier, 0);
    const uint32_t finArticles = monLecteurArticles->DonneFinTable();
    monAutomate = std::make_unique<bdx::AutomateAcycliqueMin>(fichier, finArticles);
    if (!monAutomate->EstOuvert()) Abime("automate des mots", "bloc refusé");
    // Added in 64 bits because the sum of the two sizes could wrap in 32; the result must still
    // fit the 32-bit offset that the reader's opening takes.
    const uint64_t debutOccurrences = uint64_t{finArticles} + monAutomate->DonneLongueur();
    if (debutOccurrences > 0xFFFFFFFFu) Abime("section des occurrences", "décalage hors limites");
    monLecteurOccurrences = std::make_unique<bdx::FichierIndexe>();
    monLecteurOccurrences->Ouvre(fichier, static_cast<uint32_t>(debutOccurrences));

    bdx::FichierIndexe& f = *monLecteurArticles;
    const uint32_t n = f.DonneNbEnregistrements();
    // Each record takes at least its count's byte.
    if (n > Reste(f)) Abime(kArticles, "plus d’articles que d’octets");
    mesArticles.resize(n);
    // From here the records are read in sequence, without going back to their index, so each field
    // must be consumed exactly or all the following articles shift.
    f.PositionneSurDebutEnregistrements();
    for (uint32_t i = 0; i < n; ++i) {
        // A description takes at least five bytes.
        const uint64_t c = LisEntier(f, kArticles, Reste(f) / 5);
        ArticleGuide& a = mesArticles[i];
        // Every description overwrites the same article, so the last one stays. A count of 0
        // leaves the article with empty strings and no rule, and EstArticleRecherchable then keeps
        // it out of the search.
        for (uint64_t d = 0; d < c; ++d) {
            a.monNomFichier = LisChaine(f, kArticles);
            a.monTitre = LisChaine(f, kArticles);
            a.monResume = LisChaine(f, kArticles);
            a.monDebutTexte = static_cast<uint32_t>(LisEntier(f, kArticles, 0xFFFFFFFFu));
            // An identifier takes at least one byte, so the bytes left bound the count and the
            // reservation that follows.
            const uint64_t k = LisEntier(f, kArticles, Reste(f));
            // Without this, the identifiers of an earlier description would pile up with those of
            // the last.
            a.mesRegles.clear();
            a.mesRegles.reserve(static_cast<std::size_t>(k));
            for (uint64_t r = 0; r < k; ++r)
                a.mesRegles.push_back(static_cast<uint16_t>(LisEntier(f, kArticles, 0xFFFF)));
        }
    }
    // Indexed only once all the articles are read, so identifiers from overwritten descriptions
    // never enter the index.
    for (uint32_t i = 0; i < n; ++i)
        for (const uint16_t id : mesArticles[i].mesRegles) mesReglesIndex.Mets(id, i);
    mesReglesIndex.Fixe();
}

bool DonneesGuides::DonneArticlePourIdentifiant(uint16_t idUnique, uint32_t& article) const
{
    // Set before the lookup because some callers ignore the result and go on with article 0.
    article = 0;
    return mesReglesIndex.Contient(idUnique, &article);
}

bool DonneesGuides::PositionneSurOccurrences(uint32_t mot, uint64_t& nombre)
{
    bdx::FichierIndexe& f = *monLecteurOccurrences;
    nombre = 0;
    if (mot >= f.DonneNbEnregistrements()) return false;
    // The index entry of the record (its width checked by the opening), then
    // the record: the reader's own record access caps the count below what
    // a frequent word has.
    const uint32_t largeur = f.DonneLargeurIndex();
    f.Positionne(bdx::FichierIndexe::kTailleEntete + static_cast<unsigned long>(mot) * largeur);
    unsigned char octets[4] = {0, 0, 0, 0};
    if (f.Donne(largeur, octets) != largeur) return false;
    uint64_t decalage = 0;
    // The index entry is little-endian: with a width of 2, the bytes 34 12 (hexadecimal) give
    // 0x1234.
    for (uint32_t k = largeur; k-- > 0;) decalage = (decalage << 8) | octets[k];
    // Offsets count from the end of the index, not from the start of the section: with 10 records,
    // a width of 2 and an offset of 5, the record is 25 bytes after the header.
    const uint64_t debut =
        bdx::FichierIndexe::kTailleEntete + uint64_t{f.DonneNbEnregistrements()} * largeur + decalage;
    if (debut >= f.DonneFinTable()) return false;
    f.Positionne(static_cast<unsigned long>(debut));
    // Leaves the reader just after the count, where LisOccurrence takes over.
    if (!f.LisEntierCompact(nombre)) return false;
    // An occurrence takes at least five bytes.
    return nombre <= Reste(f) / 5;
}

// Reads at the shared reader's current position, so PositionneSurOccurrences must come first and
// nothing may move the reader between two calls. The output is written only after every check has
// passed; the two word fields are left for the search to fill.
bool DonneesGuides::LisOccurrence(Occurrence& o)
{
    bdx::FichierIndexe& f = *monLecteurOccurrences;
    uint64_t v[4];
    for (uint64_t& x : v)
        if (!f.LisEntierCompact(x) || x > 0xFFFFFFFFu) return false;
    if (Reste(f) == 0) return false;
    const unsigned char titre = f.Donne();
    // Lets the callers index the articles with this number.
    if (v[3] >= mesArticles.size()) return false;
    o.monDebut = static_cast<uint32_t>(v[0]);
    o.maFin = static_cast<uint32_t>(v[1]);
    o.maPosition = static_cast<uint32_t>(v[2]);
    o.monArticle = static_cast<uint32_t>(v[3]);
    o.estDansTitre = titre != 0;
    return true;
}

namespace {

std::mutex gVerrouGuides;
// Atomic because the first look in DonneGuides reads it without the mutex.
std::atomic<DonneesGuides*> gGuides{nullptr};
// Never set back, so a failure is logged once per process even though each later call tries the
// file again.
std::atomic<bool> gEchecNote{false};

}  // namespace

DonneesGuides* DonneGuides()
{
    // The acquire load pairs with the release store below: a thread that sees the pointer also
    // sees the fully built object.
    if (DonneesGuides* d = gGuides.load(std::memory_order_acquire); d != nullptr) return d;
    std::lock_guard<std::mutex> verrou(gVerrouGuides);
    // Another thread may have finished loading while this one waited for the mutex, whose locking
    // already gives the ordering needed here.
    if (DonneesGuides* d = gGuides.load(std::memory_order_relaxed); d != nullptr) return d;
    const std::string dossier = DonneDossierLexique();
    const std::string chemin = dossier + "/" + DonneesGuides::kNomFichier;
    std::string raison;
    try {
        // When the constructor throws, nothing is stored and the pointer stays null, which is what
        // lets the next call try again.
        auto* d = new DonneesGuides(chemin, dossier + "/" + DonneesGuides::kNomDossierArticles);
        gGuides.store(d, std::memory_order_release);
        return d;
    } catch (const std::exception& e) {
        raison = e.what();
    } catch (const bdx::exceptions::Exception& e) {
        const UniChaine message = e.Message();
        const char* texte = message.PreteCString(UniChaine::kCodageUTF8);
        raison = texte != nullptr && *texte != 0 ? texte : "fichier illisible";
    }
    if (!gEchecNote.exchange(true)) plat::JournalF("guides", "%s : %s", chemin.c_str(), raison.c_str());
    return nullptr;
}

void LibereGuides()
{
    std::lock_guard<std::mutex> verrou(gVerrouGuides);
    // The pointer is cleared as it is taken, so a second call deletes null, which does nothing,
    // and a later DonneGuides loads afresh. Article pointers handed out before are no longer
    // valid.
    delete gGuides.exchange(nullptr);
}

const ArticleGuide* DonneArticleGuidePourRegle(const DonneesGuides* donnees, int noRegle)
{
    if (donnees == nullptr) return nullptr;
    const EntreeGuide& e = DonneEntreeGuide(noRegle);
    if (e.idUnique == 0) return &donnees->DonneArticleDefaut();
    uint32_t article = 0;
    // The result is ignored on purpose of the fallback: an unknown identifier leaves 0, the first
    // article. The size test that follows then covers a file without articles.
    donnees->DonneArticlePourIdentifiant(e.idUnique, article);
    if (article >= donnees->DonneArticles().size()) return &donnees->DonneArticleDefaut();
    return &donnees->DonneArticles()[article];
}

uint32_t DonneNoArticlePourRegle(const DonneesGuides* donnees, int noRegle)
{
    // Here 0 can mean null data, an absent identifier or really article 0; ArticleExistePourRegle
    // tells them apart.
    uint32_t article = 0;
    if (donnees != nullptr) donnees->DonneArticlePourIdentifiant(DonneEntreeGuide(noRegle).idUnique, article);
    return article;
}

bool ArticleExistePourRegle(const DonneesGuides* donnees, int noRegle)
{
    uint32_t article = 0;
    return donnees != nullptr && donnees->DonneArticlePourIdentifiant(DonneEntreeGuide(noRegle).idUnique, article);
}

int DonneGuideArticle(const ArticleGuide& article)
{
    // Only the first identifier decides. An article without rules, or whose first identifier has
    // no entry, passes kAucuneEntreeGuide on.
    const uint16_t regle =
        article.mesRegles.empty() ? kAucuneEntreeGuide : DonneIndexGuidePourRegle(article.mesRegles[0]);
    return DonneGuideDeRegle(regle);
}

std::string DonneTitreGuideArticle(const ArticleGuide& article)
{
    const char* titre = TableEntreesGuides[DonneGuideArticle(article)].titre;
    const UniChaine texte(titre, UniChaine::kCodageMacRoman);
    const char* utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
    return utf8 != nullptr ? utf8 : std::string();
}

bool EstArticleRecherchable(const ArticleGuide& article)
{
    return !article.mesRegles.empty() && DonneIndexGuidePourRegle(article.mesRegles[0]) != kAucuneEntreeGuide;
}

std::string TitreArticleGuidePourRegle(int noRegle)
{
    // May load the data file, as DonneGuides does on first use.
    const ArticleGuide* article = DonneArticleGuidePourRegle(DonneGuides(), noRegle);
    return article != nullptr ? article->monTitre : std::string();
}
