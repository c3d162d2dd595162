// The case of a sentence's readings at their acceptance: the difference added
// to the distance, the case detections, the tokens read in the right case,
// the refusals of readings whose lexeme requires its case, and the short
// word's first try.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/words/constats/AnalexConstats.h"

using constats::AnalexConstats;

namespace {

constexpr uint32_t kBitCasseLue = 1u << 9;
constexpr uint64_t kIndicateurCasse = uint64_t{1} << 20;

class AccepteCasse : public AnalexConstats {
protected:
    // A reading of [debut, fin) whose lexeme has the case given, made by the
    // analyser (its case is that of the text it covers), not filed.
    Mot* Candidat(uint16_t categorie, int32_t debut, const char* forme, uint8_t casseLexie, int32_t ecart = 0,
                  std::vector<TraitLexie> traits = {}, int32_t fin = -1)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::vector<SememeLexie>{}, 7);
        lexies.back().MetsCasse(casseLexie);
        lexies.back().MetsAnalex(&analex);
        Mot* mot = NouveauMot(tas, lexies.back(), forme, ecart, debut, fin < 0 ? debut + 1 : fin);
        mot->MetsCategorie(categorie);
        return mot;
    }
    static const typDetection* DetectionNumero(const Mot* mot, uint16_t numero)
    {
        for (int i = 0; const typDetection* d = Detection(mot, i); ++i)
            if (d->monNoDetection == numero) return d;
        return nullptr;
    }
    bool Lu(int32_t jeton) const { return (analex.DonneDrapeauxJeton(jeton) & kBitCasseLue) != 0; }
};

}  // namespace

TEST_F(AccepteCasse, ProperNounWithoutItsCapital)
{
    Phrase("Il vit dans paris .");
    Mot* ville = Candidat(68, 3, "paris", 6);
    EXPECT_EQ(analex.AccepteLecture(ville, nullptr), 1);
    EXPECT_EQ(ville->DonneEcart(), 1);
    EXPECT_TRUE(ville->AIndicateurs(kIndicateurCasse));
    EXPECT_TRUE(ville->ADrapeauAnalyse1());
    const typDetection* d = DetectionNumero(ville, 349);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 18);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->maCategorie, 156);
    EXPECT_EQ(d->mesIndicateurs, 8);
    EXPECT_EQ(std::string(d->monMessage), "La majuscule est requise sur le nom propre."_mr);
    EXPECT_FALSE(Lu(3));
}

TEST_F(AccepteCasse, CommonWordOfTheWrongCase)
{
    Phrase("Joyeux noel .");
    Mot* fete = Candidat(45, 1, "noel", 6);
    EXPECT_EQ(analex.AccepteLecture(fete, nullptr), 1);
    EXPECT_EQ(fete->DonneEcart(), 1);
    EXPECT_TRUE(fete->ADrapeauAnalyse1());
    const typDetection* d = DetectionNumero(fete, 350);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 18);
    EXPECT_EQ(d->mesIndicateurs, 1);
    EXPECT_EQ(std::string(d->monMessage), "La casse (majuscules et minuscules) n’est pas respectée dans ce mot."_mr);
    EXPECT_EQ(DetectionNumero(fete, 349), nullptr);
    EXPECT_FALSE(Lu(1));
}

TEST_F(AccepteCasse, RightCaseMarksTheTokenRead)
{
    struct Cas {
        const char* phrase;
        int32_t jeton;
        const char* forme;
        uint16_t categorie;
        uint8_t casseLexie;
    };
    // The city capitalised; a common word capitalised at the start of the
    // sentence; a common word in capitals; a common word in lower case.
    for (const Cas& c : {Cas{"Il vit dans Paris .", 3, "paris", 68, 6}, Cas{"Chat perdu .", 0, "chat", 45, 1},
                         Cas{"UN CHAT PERDU .", 1, "chat", 45, 1}, Cas{"Un chat perdu .", 1, "chat", 45, 1}}) {
        Phrase(c.phrase);
        Mot* mot = Candidat(c.categorie, c.jeton, c.forme, c.casseLexie);
        EXPECT_EQ(analex.AccepteLecture(mot, nullptr), 1) << c.phrase;
        EXPECT_EQ(mot->DonneEcart(), 0) << c.phrase;
        EXPECT_FALSE(mot->AIndicateurs(kIndicateurCasse)) << c.phrase;
        EXPECT_EQ(DetectionNumero(mot, 349), nullptr) << c.phrase;
        EXPECT_EQ(DetectionNumero(mot, 350), nullptr) << c.phrase;
        EXPECT_TRUE(Lu(c.jeton)) << c.phrase;
    }
}

TEST_F(AccepteCasse, CorrectedReadingDoesNotMarkTheTokenRead)
{
    Phrase("Un chta perdu .");
    Mot* mot = Candidat(45, 1, "chat", 1, 2);
    EXPECT_EQ(analex.AccepteLecture(mot, nullptr), 1);
    EXPECT_FALSE(Lu(1));
}

TEST_F(AccepteCasse, LexemeThatRequiresItsCase)
{
    // Trait 1420: the text must have the lexeme's case, a number or
    // abbreviation is not corrected, indicator 12 refuses.
    Phrase("Il vit dans PARIS .");
    EXPECT_EQ(analex.AccepteLecture(Candidat(68, 3, "paris", 6, 0, {T(1420)}), nullptr), 0);
    Phrase("Il vit dans Paris .");
    EXPECT_EQ(analex.AccepteLecture(Candidat(68, 3, "paris", 6, 0, {T(1420)}), nullptr), 1);
    Mot* indicateur = Candidat(68, 3, "paris", 6, 0, {T(1420)});
    indicateur->MetsIndicateurs(uint64_t{1} << 12, true);
    EXPECT_EQ(analex.AccepteLecture(indicateur, nullptr), 0);
    EXPECT_EQ(analex.AccepteLecture(Candidat(68, 3, "paris", 6, 1, {T(1420), T(337)}), nullptr), 0);
    EXPECT_EQ(analex.AccepteLecture(Candidat(68, 3, "paris", 6, 0, {T(1420), T(337)}), nullptr), 1);
}

TEST_F(AccepteCasse, ReadingRefusedBeforeAFullStop)
{
    Phrase("Il voit le chat .");
    EXPECT_EQ(analex.AccepteLecture(Candidat(45, 3, "chat", 1, 0, {T(1424)}), nullptr), 0);
    EXPECT_EQ(analex.AccepteLecture(Candidat(45, 2, "le", 1, 0, {T(1424)}), nullptr), 1);
    EXPECT_EQ(analex.AccepteLecture(Candidat(45, 3, "chat", 1), nullptr), 1);
}

TEST_F(AccepteCasse, ShortWordKeepsOnlyShortReadingsOnItsFirstTry)
{
    // The lexicon has "chat": a token of four bytes may be corrected to it,
    // a token of three bytes may not (it gets the guesses of unknown words).
    const auto formes = [this](const char* texte) {
        analex.TerminePhrase();
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        analex.AnalysePhrase(cellule.get());
        std::vector<std::string> v;
        if (Liste* l = analex.DonneMotsParDebut(1))
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
                if (auto* m = static_cast<Mot*>(c->donnee); m != nullptr && m->DonneForme() != nullptr)
                    v.emplace_back(m->DonneForme());
        return v;
    };
    const auto longue = formes("Un chta perdu .");
    EXPECT_NE(std::find(longue.begin(), longue.end(), "chat"), longue.end());
    const auto courte = formes("Un cht perdu .");
    EXPECT_FALSE(courte.empty());
    EXPECT_EQ(std::find(courte.begin(), courte.end(), "chat"), courte.end());
}

TEST_F(AccepteCasse, ReadingOverSeveralTokensTakesTheCaseOfAllItsText)
{
    // "Jean-Paul": every part capitalised satisfies the capitalised name.
    Phrase("Il parle avec Jean-Paul .");
    ASSERT_EQ(analex.DonneCasseJeton(3), 6);
    Mot* nom = Candidat(68, 3, "jean-paul", 6, 0, {}, 6);
    EXPECT_EQ(nom->DonneCasse(), 0);
    EXPECT_EQ(analex.AccepteLecture(nom, nullptr), 1);
    EXPECT_EQ(nom->DonneEcart(), 0);
    for (int32_t jeton = 3; jeton < 6; ++jeton) EXPECT_TRUE(Lu(jeton)) << jeton;

    // "Peut-être" at the start of the sentence: a capitalised adverb.
    Phrase("Peut-être demain ."_mr);
    Mot* adverbe = Candidat(35, 0, "peut-être"_mr, 1, 0, {}, 3);
    EXPECT_EQ(analex.AccepteLecture(adverbe, nullptr), 1);
    EXPECT_EQ(adverbe->DonneEcart(), 0);
    EXPECT_EQ(DetectionNumero(adverbe, 350), nullptr);
}

TEST_F(AccepteCasse, FormDifferingOnlyByItsAccents)
{
    Phrase("Un eleve attentif .");
    Mot* eleve = Candidat(45, 1, "élève"_mr, 1, 2);
    EXPECT_EQ(analex.AccepteLecture(eleve, nullptr), 1);
    EXPECT_TRUE(eleve->AIndicateurs(uint64_t{1} << 25));
    Mot* autre = Candidat(45, 1, "elfe", 1, 2);
    EXPECT_EQ(analex.AccepteLecture(autre, nullptr), 1);
    EXPECT_FALSE(autre->AIndicateurs(uint64_t{1} << 25));
}
