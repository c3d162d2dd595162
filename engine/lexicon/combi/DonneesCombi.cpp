/*
 * Loads the combinations data from its folder and answers lookups by lexeme, record number,
 * sentence number and string number. A word leads to a class and a base lexeme, the class table
 * gives an entry, the entry locates lists in file 07, and their numbers lead to records in 04 or
 * sentences in 01. Small index files are read whole at construction, 04, 05 and 07 are mapped, and
 * sentence blocks are read and inflated on demand. A part that fails to load stays empty or null,
 * which the lookups test before answering. One shared instance serves the process.
 */
#include "engine/lexicon/combi/DonneesCombi.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "base/huffman/CodeHuffmanUniChaineCombiSources.h"
#include "base/io/DossiersApplication.h"
#include "base/io/Fichier.h"
#include "base/text/EntiersCompacts.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/Decompression.h"
#include "engine/lexicon/combi/LecteurSourcesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"
#include "engine/lexicon/combi/TablesHuffCombi.h"

namespace combi2 {

namespace {

// DonneChaineBrute returns a reference, so its answer for a bad index must be an object that
// outlives the call.
const std::string kChaineVide;

// Sentence numbers of the corpus that are never shown.
constexpr int32_t kPhrasesExclues[] = {908653, 908654};

// Largest inflated sentence block: 512 texts of at most 1000 bytes, each
// with its NUL and its 2-byte source number.
constexpr size_t kTailleMaxBlocPhrases = static_cast<size_t>(kPhrasesParBloc) * (kLongueurMaxPhrase + 3);

// The whole file folder/nom with kMargeLisBits zero bytes after its size
// bytes; false when it cannot be read.
bool LisFichierEntier(const plat::URLFichier& dossier, const char* nom, std::vector<unsigned char>& octets,
                      int64_t& taille)
{
    octets.clear();
    taille = 0;
    try {
        ::Fichier f(dossier, nom);
        if (!f.Existe()) return false;
        f.OuvreEnLecture();
        unsigned long n = 0;
        char* tout = f.DonneToutLeFichier(&n);
        octets.assign(tout, tout + n);
        // The buffer is handed over to the caller, which must free it once copied.
        delete[] tout;
        // The zero margin lets a bit read near the end run past the last byte and still stay in
        // the buffer; taille keeps the real size for the bounds checks.
        octets.resize(n + kMargeLisBits, 0);
        taille = static_cast<int64_t>(n);
        return true;
    } catch (...) {
        // The exception ends here as a plain false, so the error number is cleared with it.
        gNoErr = 0;
        octets.clear();
        return false;
    }
}

}  // namespace

// ---- Loading ---------------------------------------------------------------

DonneesCombi::DonneesCombi(const plat::URLFichier& dossier, bool avecExemples) : monDossier(dossier)
{
    mesDecodeurs[0].Charge(kTableT0, kValeursT0);
    mesDecodeurs[1].Charge(kTableT1, nullptr);
    mesDecodeurs[2].Charge(kTableT2, kValeursT2);
    mesDecodeurs[3].Charge(kTableT3, kValeursT3);
    mesDecodeurs[4].Charge(kTableT4, kValeursT4);
    mesDecodeurs[5].Charge(kTableT5, kValeursT5);
    // Default version, replaced in ChargeFichiers when file 04 gives a valid one.
    maVersion = 11;
    // Without a folder the object is still usable: its counts are 0 and its lookups find nothing.
    if (monDossier.EstNulle() || !EstUnDossierExistant(monDossier)) return;
    mesExceptions.Lis(monDossier.AvecComposant("Combi.exceptions").CheminPOSIX());
    ChargeFichiers(avecExemples);
}

// Mappings are released before their files are closed, and only those that were made: a null
// pointer means loading stopped earlier.
DonneesCombi::~DonneesCombi()
{
    // The file keeps its mappings until they are released.
    if (mes07) monFichier07.LibereProjection(const_cast<unsigned char*>(mes07));
    if (mes05) monFichier05.LibereProjection(const_cast<unsigned char*>(mes05));
    if (mes04) monFichier04.LibereProjection(const_cast<unsigned char*>(mes04));
    monFichier07.FermeSiOuvert();
    monFichier05.FermeSiOuvert();
    monFichier04.FermeSiOuvert();
    monFichier01.FermeSiOuvert();
}

// Loads in order of dependence and stops at the first essential part that fails, leaving the later
// members empty. The strings are optional here: their failure does not stop the rest. The mappings
// come after all the needed files are open.
void DonneesCombi::ChargeFichiers(bool avecExemples)
{
    ChargeChaines();
    try {
        ChargeTables();
    } catch (...) {
        gNoErr = 0;
        return;
    }
    auto ouvre = [&](::Fichier& f, const char* nom) {
        try {
            f.MetsChemin(monDossier, nom);
            if (!f.Existe()) return false;
            f.OuvreEnLecture();
            return f.DonneDescripteur() >= 0;
        } catch (...) {
            gNoErr = 0;
            return false;
        }
    };
    if (!ouvre(monFichier07, "Combi.07.psi")) return;
    ChargeDebutsBlocs();
    if (!ouvre(monFichier05, "Combi.05.psi") || !ouvre(monFichier04, "Combi.04.psi")) return;
    if (avecExemples && !ouvre(monFichier01, "Combi.01.psi")) return;
    if (!Projette(monFichier07, "Combi.07.psi", mes07, maTaille07) ||
        !Projette(monFichier05, "Combi.05.psi", mes05, maTaille05) ||
        !Projette(monFichier04, "Combi.04.psi", mes04, maTaille04))
        return;
    // The first byte counts only from 1 to 11; a 0 or a 12 leaves the default.
    if (maTaille04 >= 1 && mes04[0] >= 1 && mes04[0] <= 11) maVersion = mes04[0];
    // The count fills bits 32 to 52, hence 7 bytes at least; the record lengths start right after,
    // at bit 53, where PositionneCombi reads them.
    if (maTaille05 >= 7) {
        int p = 32;
        monNbCombis = static_cast<int32_t>(LisBits(mes05, &p, 21));
    }
    if (!avecExemples) return;
    maTaille01 = monFichier01.DonneTaille();
    ChargeBlocsPhrases();
    auto lecteur = std::make_unique<LecteurSourcesCombi>();
    if (!lecteur->Ouvre(DonneCheminFichier(monDossier, "Combi.03.psi"))) return;
    // Kept only once it has opened. Otherwise DonneNbSources stays 0 and LisPhrase refuses every
    // sentence.
    monLecteurSources = std::move(lecteur);
}

// An empty file counts as a failure. The pointer is set only on success, so the destructor and the
// lookups can rely on null meaning not mapped.
bool DonneesCombi::Projette(::Fichier& f, const char*, const unsigned char*& donnees, int64_t& taille)
{
    taille = f.DonneTaille();
    if (taille <= 0) return false;
    void* p = f.ProjetteEnMemoire(1);
    if (!p) {
        taille = 0;
        return false;
    }
    donnees = static_cast<const unsigned char*>(p);
    return true;
}

// After 4 skipped bytes, 12 bits give the number of strings and 20 bits their inflated size, which
// ends the header at byte 8, where the zlib stream begins.
void DonneesCombi::ChargeChaines()
{
    std::vector<unsigned char> octets;
    int64_t taille = 0;
    if (!LisFichierEntier(monDossier, "Combi.09.psi", octets, taille) || taille < 8) return;
    int p = 32;
    const unsigned nb = LisBits(octets.data(), &p, 12);
    const unsigned tailleBrute = LisBits(octets.data(), &p, 20);
    std::vector<unsigned char> pool;
    // The announced size is both the first capacity and the limit, so a stream that inflates to
    // more is rejected.
    if (!Decompresse(octets.data() + 8, static_cast<size_t>(taille - 8), tailleBrute, tailleBrute, pool)) return;
    std::vector<std::string> chaines;
    chaines.reserve(nb);
    size_t debut = 0;
    for (unsigned i = 0; i < nb; ++i) {
        // Each string ends at a NUL. For "ab", NUL, "c", NUL, the starts are 0 and 3. A missing
        // NUL abandons the load, and since the list is local until the end, no partial list is
        // installed.
        const void* fin = debut < pool.size() ? std::memchr(pool.data() + debut, 0, pool.size() - debut) : nullptr;
        if (!fin) return;
        const size_t f = static_cast<size_t>(static_cast<const unsigned char*>(fin) - pool.data());
        chaines.emplace_back(reinterpret_cast<const char*>(pool.data() + debut), f - debut);
        debut = f + 1;
    }
    mesChaines = std::move(chaines);
}

// The file holds a compact count, then for each table a class byte followed by the table's own
// data. Lis must consume exactly that data, as the next class byte is read where it stops. Any
// fault is thrown and caught by ChargeFichiers, which then stops loading.
void DonneesCombi::ChargeTables()
{
    const UniChemin chemin = DonneCheminFichier(monDossier, "Combi.08.psi");
    if (!bdx::Fichier::FichierExiste(chemin)) throw 0;
    bdx::Fichier f(chemin, 2, UniChaine::kCodageMacRoman, true);
    if (!f.EstEnBonEtat()) throw 0;
    uint64_t nb = 0;
    if (!bdx::LisEntierCompact(f, nb)) throw 0;
    for (uint64_t i = 0; i < nb; ++i) {
        unsigned char classe = 0;
        // The class indexes mesTables, so it is checked before use.
        if (f.Donne(1, &classe) != 1 || classe >= kNbClassesCombi) throw 0;
        auto table = std::make_unique<TableLexiesCombi>(113, 0.8f);
        table->Lis(f);
        table->Fixe();
        mesTables[classe] = std::move(table);
    }
}

void DonneesCombi::ChargeDebutsBlocs()
{
    std::vector<unsigned char> octets;
    int64_t taille = 0;
    if (!LisFichierEntier(monDossier, "Combi.06.psi", octets, taille) || taille < 6) return;
    int p = 32;
    const int64_t nb = LisBits(octets.data(), &p, 14);
    // The header ends at bit 46 and each length takes 14 bits: 3 blocks need 88 bits, so 11 bytes.
    if (46 + 14 * nb > 8 * taille) return;
    std::vector<int64_t> debuts(static_cast<size_t>(nb));
    // Turns block lengths into offsets in file 04, the first block starting at byte 4. Lengths 300
    // and 250 give starts 4 and 304.
    int64_t debut = 4;
    for (int64_t k = 0; k < nb; ++k) {
        debuts[static_cast<size_t>(k)] = debut;
        debut += LisBits(octets.data(), &p, 14);
    }
    mesDebutsBlocs = std::move(debuts);
}

void DonneesCombi::ChargeBlocsPhrases()
{
    std::vector<unsigned char> octets;
    int64_t taille = 0;
    if (!LisFichierEntier(monDossier, "Combi.02.psi", octets, taille) || taille < 6) return;
    int p = 32;
    const int64_t nb = LisBits(octets.data(), &p, 16);
    // Same check as for the record blocks, with a 16-bit count ending at bit 48 and 19-bit sizes.
    if (48 + 19 * nb > 8 * taille) return;
    std::vector<int64_t> tailles(static_cast<size_t>(nb)), debuts(static_cast<size_t>(nb));
    // Sizes and starts refer to the compressed blocks of file 01. Both vectors have one element
    // per block, so LisPhrase checks its index against one of them.
    int64_t debut = 4;
    for (int64_t k = 0; k < nb; ++k) {
        debuts[static_cast<size_t>(k)] = debut;
        tailles[static_cast<size_t>(k)] = LisBits(octets.data(), &p, 19);
        debut += tailles[static_cast<size_t>(k)];
    }
    mesTaillesBlocsPhrases = std::move(tailles);
    mesDebutsBlocsPhrases = std::move(debuts);
}

uint64_t DonneesCombi::DonneNbSources() const
{
    return monLecteurSources ? monLecteurSources->DonneNbSources() : 0;
}

bool DonneesCombi::ATable(int classe) const
{
    return classe >= 0 && classe < kNbClassesCombi && mesTables[static_cast<size_t>(classe)] != nullptr;
}

// ---- Lexeme entries and lists -----------------------------------------------

std::optional<EntreeLexieCombi> DonneesCombi::DonneEntreeLexie(int classe, uint32_t lexie) const
{
    if (!ATable(classe)) return std::nullopt;
    EntreeLexieCombi e;
    // An entry with offset 0 is treated as absent, like an unknown lexeme.
    if (!mesTables[static_cast<size_t>(classe)]->Contient(lexie, &e) || e.decalage == 0) return std::nullopt;
    return e;
}

// Reads the count stored in the entry, under the word's combination category and base lexeme; no
// list is decoded.
int DonneesCombi::DonneNbCombis(const Mot* mot) const
{
    ServicesMotCombi* s = DonneServicesMotCombi();
    if (!mot || !s) return 0;
    const auto e = DonneEntreeLexie(ClasseDeCategorie(s->DonneCategorieCombi(mot)), s->DonneNoLexieBase(mot));
    return e ? e->nbCombisDico : 0;
}

int DonneesCombi::DonneNbExemples(const Mot* mot) const
{
    ServicesMotCombi* s = DonneServicesMotCombi();
    if (!mot || !s) return 0;
    const uint32_t base = s->DonneNoLexieBase(mot);
    // The exceptions go before the table: a listed lexeme gets 0 or 3 whatever its entry says,
    // even without an entry.
    if (mesExceptions.EstLexieSansExemples(base)) return 0;
    if (mesExceptions.EstLexieTroisExemples(base)) return 3;
    const auto e = DonneEntreeLexie(ClasseDeCategorie(s->DonneCategorieCombi(mot)), base);
    return e ? e->nbExemples : 0;
}

bool DonneesCombi::DonneCombisLexie(const EntreeLexieCombi& e, std::vector<RefCombi>& refs, int groupe) const
{
    refs.clear();
    // 0 asks for all four groups together, 2 to 5 for a single one; 1 is not a valid request.
    if (groupe == 1 || groupe < 0 || groupe > 5 || !mes07) return false;
    int64_t total = 0;
    for (uint16_t n : e.nbGroupes) total += n;
    if (total == 0) return false;
    // References are packed at 22 bits and rounded up to a byte: 3 of them take 66 bits, so 9
    // bytes.
    const int64_t octets = (total * 22 + 7) / 8;
    // Compares with what remains after the offset, instead of adding the two, so the test cannot
    // overflow.
    if (e.decalage >= maTaille07 || octets > maTaille07 - e.decalage) return false;
    const unsigned char* base = mes07 + e.decalage;
    int premier = 0, nb = static_cast<int>(total);
    if (groupe >= 2) {
        // The groups lie end to end. With counts 3, 2, 0, 4, group 5 skips 5 references and starts
        // at bit 110; group 4 is empty and gives false.
        for (int g = 0; g < groupe - 2; ++g) premier += e.nbGroupes[g];
        nb = e.nbGroupes[groupe - 2];
        if (nb == 0) return false;
    }
    refs.resize(static_cast<size_t>(nb));
    int p = 22 * premier;
    for (int i = 0; i < nb; ++i) {
        const unsigned v = LisBits(base, &p, 22);
        // The low bit is a flag and the 21 others the record number: 201 gives record 100 with the
        // flag set.
        refs[static_cast<size_t>(i)] = {static_cast<int32_t>(v >> 1), (v & 1) != 0};
    }
    if (groupe == 0) {
        // Each group is in increasing order: merge them.
        size_t fin = 0;
        // At each turn the references before milieu are already in order, and the next group is
        // merged into them. Equal numbers are both kept, the one from the earlier group first.
        for (int g = 0; g < 4; ++g) {
            const size_t milieu = fin;
            fin += e.nbGroupes[g];
            std::inplace_merge(refs.begin(), refs.begin() + static_cast<std::ptrdiff_t>(milieu),
                               refs.begin() + static_cast<std::ptrdiff_t>(fin),
                               [](const RefCombi& a, const RefCombi& b) { return a.noCombi < b.noCombi; });
        }
    }
    return true;
}

bool DonneesCombi::DonneExemplesLexie(int classe, uint32_t lexie, std::vector<RefExemple>& refs) const
{
    refs.clear();
    const auto e = DonneEntreeLexie(classe, lexie);
    if (!e || e->nbExemples == 0 || !mes07) return false;
    int64_t total = 0;
    for (uint16_t n : e->nbGroupes) total += n;
    // The examples follow the combination references at the next whole byte: after 3 references
    // they start at byte 9. Each takes 21 + 7 + 4 bits, exactly 4 bytes.
    const int64_t debut = (total * 22 + 7) / 8;
    const int64_t octets = debut + 4 * int64_t{e->nbExemples};
    if (e->decalage >= maTaille07 || octets > maTaille07 - e->decalage) return false;
    const unsigned char* base = mes07 + e->decalage + debut;
    int p = 0;
    refs.resize(e->nbExemples);
    for (RefExemple& r : refs) {
        r.noPhrase = static_cast<int32_t>(LisBits(base, &p, 21));
        r.position = static_cast<int32_t>(LisBits(base, &p, 7));
        r.nbMotsSuivants = static_cast<int32_t>(LisBits(base, &p, 4));
    }
    return true;
}

// ---- Records -----------------------------------------------------------------

bool DonneesCombi::PositionneCombi(int32_t n, int64_t& decalage, int& longueur) const
{
    decalage = 0;
    longueur = 0;
    if (n < 0 || n >= monNbCombis || !mes05) return false;
    // The lengths are 7 bits each, in blocks of 128, so a block takes 896 bits. For record 300 the
    // block is 2, reading starts at bit 1845, the 44 lengths of records 256 to 299 are added to
    // the block's start, and the next field is the record's own length.
    const size_t bloc = static_cast<size_t>(n / 128);
    if (bloc >= mesDebutsBlocs.size()) return false;
    // Tests the end of this record's own field, which also covers the earlier ones read for the
    // sum.
    if (53 + 7 * (int64_t{n} + 1) > 8 * maTaille05) return false;
    int p = 53 + 896 * static_cast<int>(bloc);
    int64_t somme = 0;
    for (int32_t i = static_cast<int32_t>(bloc) * 128; i < n; ++i) somme += LisBits(mes05, &p, 7);
    longueur = static_cast<int>(LisBits(mes05, &p, 7));
    // A zero length marks a number without a record.
    if (longueur == 0) return false;
    decalage = mesDebutsBlocs[bloc] + somme;
    return true;
}

std::unique_ptr<Combi> DonneesCombi::LisCombi(Analex* analex, int32_t n, int mode) const
{
    int64_t decalage = 0;
    int longueur = 0;
    if (!PositionneCombi(n, decalage, longueur) || !mes04) return nullptr;
    if (decalage < 0 || decalage >= maTaille04 || longueur > maTaille04 - decalage) return nullptr;
    // A private copy with zero bytes past the record: every field read
    // stops at most 38 bits past the record's last bit, which stays inside.
    unsigned char octets[128 + 16] = {};
    // Lengths come from 7 bits, so at most 127 bytes are copied and the zero margin always
    // remains.
    std::memcpy(octets, mes04 + decalage, static_cast<size_t>(longueur));
    int p = 0;
    // The flags are the record's first code, read here so that a record barred from this mode is
    // refused before a Combi is built.
    const auto drapeaux = static_cast<uint16_t>(mesDecodeurs[0].DecodeValeur(octets, 0, &p));
    if ((drapeaux & kCombiDicoSeul) && mode != kModeDico) return nullptr;
    if ((drapeaux & kCombiAnalyseSeule) && mode != kModeAnalyse) return nullptr;
    auto combi = std::make_unique<Combi>(n, drapeaux, analex);
    // A bare pointer, set before decoding; it does not keep the data alive, so the data must
    // outlast its records.
    combi->mesDonnees = this;
    if (!DecodeCombi(*combi, octets, 8 * longueur, mode)) return nullptr;
    return combi;
}

// ---- Sentences ---------------------------------------------------------------

bool DonneesCombi::LisPhrase(int32_t n, CitationCombi& citation) const
{
    for (int32_t x : kPhrasesExclues)
        if (n == x) return false;
    if (n < 0) return false;
    // Sentence 1300 is in block 2, at rank 276. A negative number is refused first, as it would
    // become a huge index.
    const size_t bloc = static_cast<size_t>(n / kPhrasesParBloc);
    if (bloc >= mesTaillesBlocsPhrases.size() || monFichier01.DonneDescripteur() < 0) return false;
    const int64_t taille = mesTaillesBlocsPhrases[bloc];
    const int64_t debut = mesDebutsBlocsPhrases[bloc];
    if (taille <= 0 || debut > maTaille01 || taille > maTaille01 - debut) return false;
    std::vector<unsigned char> compresse(static_cast<size_t>(taille));
    // A positioned read: the threads that read sentences share the file but
    // not a file position.
    int64_t lus = 0;
    // pread may return fewer bytes than asked, so the rest is requested again; an end of file
    // before the full size is a failure.
    while (lus < taille) {
        const ssize_t r = pread(monFichier01.DonneDescripteur(), compresse.data() + lus,
                                static_cast<size_t>(taille - lus), static_cast<off_t>(debut + lus));
        if (r <= 0) return false;
        lus += r;
    }
    std::vector<unsigned char> bloc512;
    // Four times the compressed size is only a first guess; Decompresse enlarges it up to the
    // limit.
    if (!Decompresse(compresse.data(), compresse.size(), 4 * compresse.size(), kTailleMaxBlocPhrases, bloc512))
        return false;
    size_t p = 0;
    const size_t fin = bloc512.size();
    // Texts have no index inside a block, so the walk passes over the earlier ones. It ends at the
    // wanted rank or when the block runs out.
    for (int i = 0, rang = n % kPhrasesParBloc;; ++i) {
        const void* nul = p < fin ? std::memchr(bloc512.data() + p, 0, fin - p) : nullptr;
        if (!nul) return false;
        const size_t f = static_cast<size_t>(static_cast<const unsigned char*>(nul) - bloc512.data());
        // Makes sure both bytes of the source number are there before they are read.
        if (f + 3 > fin) return false;
        if (i == rang) {
            const size_t longueur = f - p;
            // High byte first: 1 then 44 gives 300.
            const unsigned source = unsigned{bloc512[f + 1]} << 8 | bloc512[f + 2];
            if (longueur > static_cast<size_t>(kLongueurMaxPhrase)) return false;
            // Without a source reader DonneNbSources is 0, so this test also protects the call
            // through monLecteurSources below.
            if (source == 0 || source >= DonneNbSources()) return false;
            // Filled apart, so the caller's citation is left unchanged on failure; its highlighted
            // ranges are empty, to be set elsewhere.
            CitationCombi lue;
            lue.texte.assign(reinterpret_cast<const char*>(bloc512.data() + p), longueur);
            if (!monLecteurSources->LisSource(source, lue.source)) return false;
            citation = std::move(lue);
            return true;
        }
        // Steps over the NUL and the 2 source bytes.
        p = f + 3;
    }
}

// ---- Strings -------------------------------------------------------------------

const std::string& DonneesCombi::DonneChaineBrute(int i) const
{
    if (i < 0 || i >= static_cast<int>(mesChaines.size())) return kChaineVide;
    return mesChaines[static_cast<size_t>(i)];
}

std::string DonneesCombi::DonneChaine(int i) const
{
    std::string s = DonneChaineBrute(i);
    // In Mac Roman 0xD5 is the typographic apostrophe. The change is made on a copy;
    // DonneChaineBrute still gives the stored text.
    std::replace(s.begin(), s.end(), '\'', '\xD5');
    return s;
}

// ---- The process-wide data ---------------------------------------------------------

namespace {
std::once_flag gUneFois;
std::atomic<DonneesCombi*> gDonnees{nullptr};
}  // namespace

// The first caller builds the data while concurrent callers wait in call_once. If no bundle is
// found, an instance over a null folder is still created, with nothing in it.
DonneesCombi* DonneDonneesCombi()
{
    std::call_once(gUneFois, [] {
        const plat::URLFichier bundle = DonneBundleDesDonnees();
        plat::URLFichier dossier;
        if (!bundle.EstNulle()) dossier = bundle.AvecComposant("Combinatoire2");
        gDonnees.store(new DonneesCombi(dossier), std::memory_order_release);
    });
    return gDonnees.load(std::memory_order_acquire);
}

// The exchange makes a second call delete nothing. The once flag stays spent, so DonneDonneesCombi
// returns null from then on, and pointers obtained earlier are no longer valid: call this when no
// user of the data remains.
void LibereDonneesCombi()
{
    delete gDonnees.exchange(nullptr, std::memory_order_acq_rel);
    CodeHuffmanUniChaineCombiSources::LibereInstance();
}

}  // namespace combi2
