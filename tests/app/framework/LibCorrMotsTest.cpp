// The framework controller's work on words without the lexicon: the cut of
// a text into words, the share of words changed between two versions, the
// conversions between the word-analysis record and the personal
// dictionary's word record, and the freeing of a sentence's records.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/AnalyseMotLib.h"
#include "app/framework/AnalyseMotUsager.h"
#include "app/framework/ComparaisonLib.h"
#include "app/framework/DetectionLib.h"
#include "app/framework/ExplicationLib.h"
#include "app/framework/LibCorr.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/PropositionLib.h"
#include "app/framework/TableCodesExplication.h"
#include "dictionaries/FormesMotDicoUsager.h"
#include "dictionaries/MotDicoUsager.h"

namespace {

std::vector<std::string> Mots(const std::string& texte, std::string* reecrit = nullptr)
{
    // The cut rewrites the text in place, so it gets a copy it may change. The added zero byte
    // makes index n valid even when nothing is shortened: for "12 345" n is 6 and the copy holds 7
    // bytes.
    std::string tampon = texte + '\0';
    std::vector<std::unique_ptr<char[]>> mots;
    const std::int32_t n = LibCorr::DecoupeEnMots(tampon.data(), static_cast<std::int32_t>(texte.size()), mots);
    // The returned length is that of the rewritten text, and a zero must stand right after it.
    EXPECT_EQ(tampon[static_cast<std::size_t>(n)], 0) << texte;
    if (reecrit != nullptr) *reecrit = std::string(tampon.data(), static_cast<std::size_t>(n));
    std::vector<std::string> r;
    // The words are separate C strings owned by the local vector, so they are copied out before it
    // is destroyed.
    for (const auto& m : mots) r.emplace_back(m.get());
    return r;
}

struct CasMots {
    std::string texte;  // Mac Roman
    std::vector<std::string> mots;
    std::string reecrit;
};

TEST(LibCorrMots, DecoupeEnMotsDeLettresEnMajuscules)
{
    // Words and rewritten text are two results. In the first row the apostrophe (0xD5) separates
    // two words, and 2024 stays in the text but is no word. Capitals are made within Mac Roman: é
    // 0x8E becomes 0x83, è 0x8F becomes 0xE9.
    const std::vector<CasMots> cas = {
        // « L’été 2024, très chaud. »
        {"L\xD5\x8Et\x8E 2024, tr\x8Fs chaud.",
         {"L", "\x83T\x83", "TR\xE9S", "CHAUD"},
         "L\xD5\x83T\x83 2024, TR\xE9S CHAUD."},
        // Leading blanks and controls dropped, one blank kept after a
        // token, a 0x1F inside a word dropped, 0x1E written as a hyphen.
        {"  \r\x01le  \r chat\x1F"
         "s\x1Ett",
         {"LE", "CHATS", "TT"},
         "LE CHATS-TT"},
        {" \r\x02  ", {}, ""},
        {"", {}, ""},
        {"12 345", {}, "12 345"},
    };
    for (const CasMots& c : cas) {
        std::string reecrit;
        EXPECT_EQ(Mots(c.texte, &reecrit), c.mots) << c.texte;
        EXPECT_EQ(reecrit, c.reecrit) << c.texte;
    }
}

struct CasComparaison {
    // Each side has four parts, null where there is none. Only the pointer to the first is passed
    // on, with no count, so every row must fill all four.
    std::vector<const char*> a;
    std::vector<const char*> b;
    int change;
};

TEST(LibCorrMots, CompareTextesDonneLaPartDeMotsChanges)
{
    // The results fit differences as a share of the words of both sides. "Le chat dort" against
    // "Le chien dort" has one word gone and one new among 3 + 3, so 2 of 6, or 33. In the fourth
    // row the two words of "Il pleut" stand against 2 + 4 words, 33 again. With no word at all the
    // result is 0.
    const std::vector<CasComparaison> cas = {
        {{"Le chat dort", "Bonjour", nullptr, ""}, {"Le chat dort", "Bonjour", nullptr, ""}, 0},
        {{"Le chat dort", nullptr, nullptr, nullptr}, {"Un chien mange", nullptr, nullptr, nullptr}, 100},
        {{"Le chat dort", nullptr, nullptr, nullptr}, {"Le chien dort", nullptr, nullptr, nullptr}, 33},
        // A part empty on one side: each of its words is a difference.
        {{"Le chat", "", nullptr, nullptr}, {"Le chat", "Il pleut", nullptr, nullptr}, 33},
        // Every text empty: nothing changed.
        {{nullptr, "", nullptr, " . 12"}, {"", nullptr, "", nullptr}, 0},
        // Case and punctuation do not count.
        {{"le chat, dort.", nullptr, nullptr, nullptr}, {"LE CHAT DORT", nullptr, nullptr, nullptr}, 0},
    };
    for (const CasComparaison& c : cas) {
        ComparaisonLib r;
        // Values that no row expects, so that the checks prove both fields are written.
        r.nbAnalyses = 7;
        r.change = 55;
        LibCorr::CompareTextes(c.a.data(), c.b.data(), &r);
        EXPECT_EQ(r.change, c.change) << c.a[0];
        EXPECT_EQ(r.nbAnalyses, 0);
    }
    std::int32_t na = 0;
    std::int32_t nb = 0;
    // The replaced word counts once on each side, hence 2. The word counts come back through the
    // last two arguments, and a null text counts as having no words.
    EXPECT_EQ(LibCorr::CompareListesMots("Le chat dort", "Le chien dort", na, nb), 2);
    EXPECT_EQ(na, 3);
    EXPECT_EQ(nb, 3);
    EXPECT_EQ(LibCorr::CompareListesMots(nullptr, "Il pleut", na, nb), 2);
    EXPECT_EQ(na, 0);
    EXPECT_EQ(nb, 2);
}

// The noun the conversion tests start from: all four forms filled, and attributes that all have a
// bit in the record.
MotDicoUsager Nom()
{
    MotDicoUsager mot;
    std::strcpy(mot.maGraphie, "zibroulette");
    std::strcpy(mot.maFormeMS, "zibroulet");
    std::strcpy(mot.maFormeMP, "zibroulets");
    std::strcpy(mot.maFormeFS, "zibroulette");
    std::strcpy(mot.maFormeFP, "zibroulettes");
    mot.maSorte = MotDicoUsager::kNom;
    // The category follows from the kind; reading the record back must give the same one, 45.
    mot.maCategorie = DonneCategorieSorteMot(static_cast<std::uint8_t>(mot.maSorte));
    mot.mesAttributs = 0x20 | 0x4 | 0x10;
    return mot;
}

using AnalyseMotUnique = std::unique_ptr<AnalyseMotLib, void (*)(AnalyseMotLib*)>;

AnalyseMotUnique Cree(const MotDicoUsager& mot, std::int16_t poids = 1, std::uint16_t marques = 0x35)
{
    // The record has to be freed by its own function, so that function is the deleter. The weight
    // comes before the marks in this helper but after them in the call.
    return AnalyseMotUnique(CreeAnalyseMotLib(mot, marques, poids), LibereAnalyseMotLib);
}

TEST(AnalyseMotUsager, UnNomGardeSesQuatreFormesEtSesTraits)
{
    const MotDicoUsager mot = Nom();
    AnalyseMotUnique a = Cree(mot);
    // The record counts kinds from 0 and the dictionary from 1, so the noun, 4 there, is 3 here.
    EXPECT_EQ(a->sorte, 3);
    EXPECT_STREQ(a->formes[0], "zibroulet");
    EXPECT_STREQ(a->formes[3], "zibroulettes");
    // Three bits for the three attributes, and 0x10000000 for the weight 1.
    EXPECT_EQ(a->traits, 0x1000u | 0x100u | 0x200u | 0x10000000u);
    // Of the marks 0x35 given by default only 0x5 is kept; the bits 0x30 are dropped.
    EXPECT_EQ(a->marques, 0x5u);
    MotDicoUsager relu;
    // Text put there beforehand, to show that reading a noun empties the written form and fills
    // only the four forms.
    std::strcpy(relu.maGraphie, "reste");
    std::int16_t poids = 7;
    EXPECT_EQ(LisAnalyseMotLib(relu, *a, poids), 0x5u);
    EXPECT_EQ(relu.maSorte, MotDicoUsager::kNom);
    EXPECT_EQ(relu.maCategorie, 45);
    EXPECT_EQ(relu.maGraphie[0], 0);
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(relu.DonneForme(i), mot.DonneForme(i)) << i;
    EXPECT_EQ(relu.mesAttributs, mot.mesAttributs);
    EXPECT_EQ(poids, kPoidsDefautMot);
}

TEST(AnalyseMotUsager, FormesVidesNullesEtClassesDePoids)
{
    MotDicoUsager mot = Nom();
    // An empty form becomes a null pointer in the record, not an empty string.
    mot.maFormeMP[0] = 0;
    struct Cas {
        std::int16_t poids;
        std::uint64_t bit;
    };
    // Weights 1, 0 and 2 each have a bit, and any other, here 50, falls to the fourth. The mask
    // 0x78000000 covers just these four, so the noun's attributes do not disturb the comparison.
    for (const Cas c : {Cas{1, 0x10000000}, Cas{0, 0x20000000}, Cas{2, 0x40000000}, Cas{50, 0x8000000}}) {
        AnalyseMotUnique a = Cree(mot, c.poids);
        EXPECT_EQ(a->traits & 0x78000000u, c.bit) << c.poids;
        EXPECT_EQ(a->formes[1], nullptr);
    }
}

TEST(AnalyseMotUsager, UnVerbeNeCopieQueSaFormeEcriteEtRelitSonPoids)
{
    MotDicoUsager verbe;
    std::strcpy(verbe.maGraphie, "zibrouler");
    std::strcpy(verbe.maFormeMS, "zibroule");
    verbe.maSorte = MotDicoUsager::kVerbe;
    verbe.maCategorie = 151;
    // A verb's attributes give no record bit.
    verbe.mesAttributs = 0x8 | 0x40 | 0x1;
    AnalyseMotUnique a = Cree(verbe, 0);
    EXPECT_EQ(a->sorte, 6);
    // For a verb the first place holds the written form and not maFormeMS, which is lost: after
    // reading back, it is empty.
    EXPECT_STREQ(a->formes[0], "zibrouler");
    for (int i = 1; i < 4; ++i) EXPECT_EQ(a->formes[i], nullptr);
    EXPECT_EQ(a->traits, 0x20000000u);
    struct Cas {
        std::uint64_t bit;
        std::int16_t poids;
    };
    // The bit 0x8000000 says only that the weight was some other one, so reading computes it again
    // from the word. With no weight bit at all the result is 50.
    for (const Cas c : {Cas{0x10000000, 1}, Cas{0x20000000, 0}, Cas{0x40000000, 2},
                        Cas{0x8000000, CalculePoids("zibrouler")}, Cas{0, 50}}) {
        // 0x1000 is a bit for nouns; on a verb it must be ignored, so the attributes read are 0.
        a->traits = 0x1000u | c.bit;
        MotDicoUsager relu;
        std::int16_t poids = -1;
        LisAnalyseMotLib(relu, *a, poids);
        EXPECT_EQ(relu.maSorte, MotDicoUsager::kVerbe);
        EXPECT_EQ(relu.maCategorie, 151);
        EXPECT_STREQ(relu.maGraphie, "zibrouler");
        EXPECT_EQ(relu.maFormeMS[0], 0);
        EXPECT_EQ(relu.mesAttributs, 0);
        EXPECT_EQ(poids, c.poids) << c.bit;
    }
}

TEST(AnalyseMotUsager, SortesEtCategories)
{
    // Record kind → word-record kind, category.
    const std::vector<std::pair<int, std::pair<int, int>>> cas = {
        {0, {1, 51}}, {1, {2, 35}}, {2, {3, 1}}, {3, {4, 45}}, {4, {5, 68}}, {5, {6, 68}}, {6, {7, 151}}, {7, {8, 51}},
    };
    // The category alone does not tell the kind: 51 stands for record kinds 0 and 7, and 68 for 4
    // and 5.
    for (const auto& [sorte, attendu] : cas) {
        AnalyseMotLib a;
        a.sorte = sorte;
        MotDicoUsager mot;
        std::int16_t poids = 0;
        LisAnalyseMotLib(mot, a, poids);
        EXPECT_EQ(mot.maSorte, attendu.first) << sorte;
        EXPECT_EQ(mot.maCategorie, attendu.second) << sorte;
    }
    // A form of 250 bytes comes back as 199.
    AnalyseMotLib a;
    a.sorte = 3;
    std::string longue(250, 'a');
    // The record only borrows the string's buffer, so it must not be passed to
    // LibereAnalyseMotLib.
    a.formes[0] = longue.data();
    MotDicoUsager mot;
    std::int16_t poids = 0;
    LisAnalyseMotLib(mot, a, poids);
    EXPECT_EQ(std::strlen(mot.maFormeMS), 199u);
}

TEST(AnalyseMotUsager, TraitsParSorteDansLesDeuxSens)
{
    struct Cas {
        std::uint8_t sorte;
        std::uint16_t traits;
        std::uint64_t bits;
    };
    // Each kind has its own run of bits, one for each attribute, from 0x3 for kind 1 up to
    // 0x7000000 for kind 6, and the runs do not overlap. They end just below the weight bits. Kind
    // 7 has none, whatever its attributes.
    const std::vector<Cas> cas = {
        {1, 0x40 | 0x20, 0x3},
        {2, 0x10 | 0x40 | 0x20, 0x1C},
        {3, 0x10 | 0x20 | 0x40, 0xE0},
        {4, 0x20 | 0x4 | 0x40 | 0x8 | 0x10, 0x1F00},
        {5, 0x40 | 0x2000 | 0x8 | 0x4 | 0x20 | 0x10 | 0x1000 | 0x8000 | 0x2 | 0x1 | 0x4000, 0xFFE000},
        {6, 0x8 | 0x4 | 0x40, 0x7000000},
        {7, 0xFFFF, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(DonneBitsTraitsMot(c.sorte, c.traits), c.bits) << int(c.sorte);
        // Without any bit the attributes cannot be found again, so the way back is checked only
        // for the other kinds.
        if (c.bits != 0) {
            EXPECT_EQ(EncodeTraitsMot(c.sorte, c.bits), c.traits) << int(c.sorte);
        }
    }
    // Bits of another kind are not encoded.
    EXPECT_EQ(EncodeTraitsMot(1, 0x1F00), 0);
}

TEST(AnalyseMotUsager, SansGenerateurAucuneForme)
{
    // The generator is shared by the whole program, so the test first makes sure that none is set.
    MetsGenerateurFormesMot({});
    MotDicoUsager mot = Nom();
    std::int16_t poids = 50;
    EXPECT_FALSE(GenereFormesMot(mot, 0, 0, 0, 0, poids));
    int appels = 0;
    MetsGenerateurFormesMot([&](MotDicoUsager&, int, int, int, int, std::int16_t& p) {
        ++appels;
        const bool attendu = p == 50;
        p = 2;
        return attendu;
    });
    EXPECT_TRUE(GenereFormesMot(mot, 0, 0, 0, 0, poids));
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(poids, 2);
    // The function refers to the local counter, so it must be taken out before the test returns.
    MetsGenerateurFormesMot({});
}

TEST(TableCodesExplication, SansLignesNiCategories)
{
    EXPECT_EQ(TableCodesExplication::DonneEntree(0), nullptr);
    EXPECT_EQ(TableCodesExplication::DonneEntree(317), nullptr);
    EXPECT_EQ(TableCodesExplication::DonneSorteExplication(nullptr), 0);
    EXPECT_EQ(TableCodesExplication::ConvertisCategorieExplication(397), 0);
    // The second number is the label's index and the third gives the kind: 10, 6 and 9 become 1, 2
    // and 3. The last row's label index, 9, is beyond the two labels and must give null.
    const EntreeCodeExplication lignes[3] = {{5, 0, 10, {}}, {6, 1, 6, {}}, {7, 9, 9, {}}};
    const char* const libelles[2] = {"un", "deux"};
    // Read in pairs: category 397 is turned into 12.
    const std::int16_t categories[2] = {397, 12};
    TableCodesExplication::Installe(lignes, libelles, categories);
    EXPECT_EQ(TableCodesExplication::DonneSorteExplication(TableCodesExplication::DonneEntree(0)), 1);
    EXPECT_EQ(TableCodesExplication::DonneSorteExplication(TableCodesExplication::DonneEntree(1)), 2);
    EXPECT_EQ(TableCodesExplication::DonneSorteExplication(TableCodesExplication::DonneEntree(2)), 3);
    EXPECT_STREQ(TableCodesExplication::DonneLibelle(*TableCodesExplication::DonneEntree(1)), "deux");
    EXPECT_EQ(TableCodesExplication::DonneLibelle(*TableCodesExplication::DonneEntree(2)), nullptr);
    EXPECT_EQ(TableCodesExplication::DonneEntree(3), nullptr);
    EXPECT_EQ(TableCodesExplication::ConvertisCategorieExplication(397), 12);
    // The table is shared by all the tests of the program, so it is emptied again.
    TableCodesExplication::Installe({}, {}, {});
    EXPECT_EQ(TableCodesExplication::DonneEntree(0), nullptr);
}

char* Texte(const char* s)
{
    // The records own their texts and free them, so a literal cannot be put there; each needs its
    // own array.
    auto* t = new char[std::strlen(s) + 1];
    std::strcpy(t, s);
    return t;
}

TEST(LibCorrMots, LibereDetectionsLibereTousLesEnregistrements)
{
    auto* phrase = new PhraseLib;
    // Set beforehand so that its return to 0 can be seen.
    phrase->analyseeMaintenant = 1;
    auto* e = new ExplicationLib{Texte("l"), Texte("\vSx\vs"), 3, 0, 1};
    auto* p = new PropositionLib;
    p->texte = Texte("chats");
    p->nbExplications = 1;
    p->explications = new ExplicationLib* [1] { e };
    auto* d = new DetectionLib;
    d->nbPropositions = 1;
    d->propositions = new PropositionLib* [1] { p };
    phrase->nbEnregistrementsDetections = 1;
    phrase->detections = new DetectionLib* [1] { d };
    phrase->nbAnalysesMots = 1;
    // The smart pointer gives the record up, otherwise it would be freed a second time.
    phrase->analysesMots = new AnalyseMotLib* [1] { Cree(Nom()).release() };
    // Frees what the sentence holds but not the sentence, which is still read below and is deleted
    // by SupprimePhrase at the end.
    LibCorr::LibereDetections(phrase);
    EXPECT_EQ(phrase->detections, nullptr);
    EXPECT_EQ(phrase->nbEnregistrementsDetections, 0);
    EXPECT_EQ(phrase->analysesMots, nullptr);
    EXPECT_EQ(phrase->nbAnalysesMots, 0);
    EXPECT_EQ(phrase->analyseeMaintenant, 0);
    // Twice: nothing is left to free.
    LibCorr::LibereDetections(phrase);
    LibCorr::SupprimePhrase(phrase);
}

TEST(LibCorrMots, SansAffichageRienNEstCollecte)
{
    PhraseLib phrase;
    // Set to 1 so that the 0 below shows the records are reset even when there is no display to
    // collect from.
    phrase.erreur = 1;
    LibCorr::CollecteDetections(nullptr, &phrase);
    EXPECT_EQ(phrase.erreur, 0);
    EXPECT_EQ(phrase.detections, nullptr);
    EXPECT_EQ(LibCorr::CompteDetectionsAlternatives(nullptr), 0);
    EXPECT_FALSE(LibCorr::TokenSansReponse(nullptr, 0));
}

}  // namespace
