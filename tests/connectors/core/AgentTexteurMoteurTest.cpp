// The host text agent on the real engine, over the example text and a
// paragraph of ten sentences in the in-memory host with a corrector
// attached: the zone and its cells in each mode, the selected word and the
// host's selection, a correction written back with the zone, the end of the
// document and the later cells following, the check of a changed host, and
// a host of several frames cut frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/PhraseBloc.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "engine/words/CellulePhrase.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"

namespace {

using hote_essai::CorrecteurHote;
using hote_essai::TexteExemple;

// Cells cut by the agent outside the corrector's own list.
struct CellulesLibres {
    ~CellulesLibres()
    {
        while (cellules.Grandeur > 0) delete static_cast<CellulePhrase*>(cellules.EnlevePremier());
    }
    CellulePhrase* A(int i) const
    {
        const Cellule* c = cellules.Debut;
        for (int k = 0; c != nullptr && k < i; ++k) c = c->suivant;
        return c != nullptr ? static_cast<CellulePhrase*>(c->donnee) : nullptr;
    }
    ListeD cellules;
    Liste marques;
    Tas tas{1 << 16, 1 << 16};
};

std::string Texte(const CellulePhrase* c)
{
    return std::string(c->monTexte, static_cast<std::size_t>(c->maLongueur));
}

using AgentTexteurMoteur = CorrecteurHote;

// An in-memory host whose text is in frames: the end of the frame that
// holds a position, `auDela` past the last one.
class HoteCadres : public TexteurMemoire {
public:
    HoteCadres(const std::string& texte, std::vector<std::int32_t> fins)
        : TexteurMemoire(texte), mesFins(std::move(fins))
    {}
    std::int32_t posFinBoite(std::int32_t position) override
    {
        ++nbAppels;
        for (std::int32_t f : mesFins)
            if (position < f) return f;
        return auDela;
    }
    std::vector<std::int32_t> mesFins;
    std::int32_t auDela = -1;
    int nbAppels = 0;
};

// A cell as cut: start, text and line breaks after it.
struct Coupe {
    std::int32_t debut;
    std::string texte;
    std::int16_t sauts;
    bool operator==(const Coupe&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Coupe& c)
{
    return o << c.debut << " «" << c.texte << "» " << c.sauts;
}

std::vector<Coupe> Coupes(const ListeD& cellules)
{
    std::vector<Coupe> v;
    for (const Cellule* c = cellules.Debut; c != nullptr; c = c->suivant) {
        const auto* p = static_cast<const CellulePhrase*>(c->donnee);
        v.push_back(Coupe{p->monDebut, Texte(p), p->mesSautsApres});
    }
    return v;
}

// An agent reading a text of its own block by block through DonneBloc: the
// analyser form of its copy is made from the copy once read.
class LecteurParBlocs : public AgentTexteur {
public:
    explicit LecteurParBlocs(std::u16string texte) : monTexte(std::move(texte)) {}
    void SynchronisePositions() override
    {
        maFinDocument = static_cast<std::int32_t>(monTexte.size());
        monDebutSelection = maFinSelection = monCurseur;
    }
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override
    {
        const auto d = static_cast<std::size_t>(std::clamp<std::int32_t>(debut, 0, maFinDocument));
        const auto f = static_cast<std::size_t>(std::clamp<std::int32_t>(fin, 0, maFinDocument));
        const std::u16string t = monTexte.substr(d, f > d ? f - d : 0);
        texte = UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
    }
    bool DocEstMort() override { return false; }
    std::u16string monTexte;
    std::int32_t monCurseur = 0;
};

// The text read through the relay, whose analyser form is made as its
// blocks are decoded, is cut into the cells of the same text read through
// DonneBloc and put into 8 bits afterwards: random texts of sentences with
// accented letters, quotes, brackets, thin spaces and line ends, some with
// a combining mark or a pair (whose form is made afterwards), some longer
// than a block; in whole-document mode and from a caret inside.
TEST_F(AgentTexteurMoteur, TheFormMadeWhileReadingCutsTheCellsOfTheFormMadeAfter)
{
    Prepare(TexteExemple());
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    static const std::u16string mots[] = {
        u"Le",     u"chat",      u"dort",       u"l\u2019arbre", u"\u00E9t\u00E9", u"19\u00E8me", u"\u00AB",
        u"\u00BB", u"(",         u")",          u"M.",           u"etc.",          u"\u2009",     u"\u2014",
        u"\"",     u"na\u00EFf", u"100\u202F%", u"\u0153uvre"};
    static const std::u16string fins[] = {u".", u" !", u"?", u"\u2026", u".\n", u"\n\n", u".\r"};
    static const std::u16string rares[] = {u"e\u0301", u"\U0001F600"};
    std::mt19937 hasard(2064);
    for (int essai = 0; essai < 24; ++essai) {
        std::u16string texte;
        const std::size_t voulu = essai % 6 == 5 ? 40000 : 200 + hasard() % 3000;
        while (texte.size() < voulu) {
            const int n = 1 + static_cast<int>(hasard() % 14);
            for (int m = 0; m < n; ++m) {
                texte += mots[hasard() % std::size(mots)];
                texte += u' ';
            }
            if (essai % 4 == 3 && hasard() % 40 == 0) texte += rares[hasard() % std::size(rares)];
            texte += fins[hasard() % std::size(fins)];
            texte += u' ';
        }
        for (const bool entier : {true, false}) {
            TexteurMemoire hote(texte);
            hote.monDebutSelection = hote.maFinSelection = static_cast<std::int32_t>(texte.size() / 3);
            TexteurPlugin lecteur;
            lecteur.Initialise("Relais");
            lecteur.MetsIdentifiant(hote.DonneIdentifiant());
            lecteur.MetsModeDocumentEntier(entier);
            ASSERT_TRUE(lecteur.InitPourCorrecteur());
            LecteurParBlocs reference(texte);
            reference.MetsModeDocumentEntier(entier);
            reference.monCurseur = hote.monDebutSelection;
            CellulesLibres obtenues;
            CellulesLibres attendues;
            ASSERT_TRUE(lecteur.DecoupeTexteEnPhrases(ctrl, &obtenues.cellules, &obtenues.marques, &obtenues.tas));
            ASSERT_TRUE(reference.DecoupeTexteEnPhrases(ctrl, &attendues.cellules, &attendues.marques, &attendues.tas));
            ASSERT_EQ(lecteur.maCopieTexte, reference.maCopieTexte) << essai;
            ASSERT_EQ(lecteur.monDebutZone, reference.monDebutZone) << essai;
            ASSERT_GT(obtenues.cellules.Grandeur, 0) << essai;
            ASSERT_EQ(Coupes(obtenues.cellules), Coupes(attendues.cellules)) << essai << " " << entier;
            ASSERT_EQ(obtenues.marques.Grandeur, attendues.marques.Grandeur) << essai << " " << entier;
        }
    }
}

TEST_F(AgentTexteurMoteur, TheSampleIsOneCellAndItsWordsAreFoundAndCorrected)
{
    const std::string exemple = TexteExemple();
    Prepare(exemple);
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    // Whole-document mode: one cell at 0 holding the sentence.
    agent->MetsModeDocumentEntier(true);
    CellulesLibres libres;
    ASSERT_TRUE(agent->DecoupeTexteEnPhrases(ctrl, &libres.cellules, &libres.marques, &libres.tas));
    ASSERT_EQ(libres.cellules.Grandeur, 1);
    EXPECT_EQ(libres.A(0)->monDebut, 0);
    EXPECT_EQ(UniChaine(Texte(libres.A(0)).c_str(), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8),
              exemple);
    EXPECT_EQ(agent->monModeZone, AgentTexteur::kZoneToutLeTexte);
    // The caret in «carnet», nothing selected.
    hote->monDebutSelection = hote->maFinSelection = 65;
    agent->SynchronisePositions();
    EXPECT_STREQ(agent->DonneMotSelectionne(), "carnet");
    EXPECT_EQ(hote->monDebutSelection, 63);
    EXPECT_EQ(hote->maFinSelection, 69);
    // «19ème» becomes «19e».
    const std::int32_t finDocument = agent->maFinDocument;
    const std::int32_t finZone = agent->maFinZone;
    const std::string remplacement = UniChaine("19e", UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
    ASSERT_TRUE(agent->CorrigePhrase(libres.A(0), 57, 62, -1, remplacement.c_str(),
                                     static_cast<std::int32_t>(remplacement.size()), -1, true, 0));
    EXPECT_EQ(std::u16string(hote->DonneTexte().substr(53, 14)), u"son 19e carnet");
    EXPECT_EQ(agent->maFinDocument, finDocument - 2);
    EXPECT_EQ(agent->maFinZone, finZone - 2);
    EXPECT_EQ(agent->DonneTexteCopie(53, 63), u"son 19e ca");
    // The host changed at 57: the range can no longer be written.
    EXPECT_TRUE(agent->VerifieTexteInchange(57, 60, agent->maFinDocument));
    hote->Remplace(57, 58, u"2");
    EXPECT_FALSE(agent->VerifieTexteInchange(57, 60, agent->maFinDocument));
}

// The detections of the text shown, as the ranges they select in the host,
// in order.
std::vector<std::pair<std::int32_t, std::int32_t>> Detections(CtrlCorrecteur* ctrl, const TexteurMemoire& hote)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> v;
    ctrl->PremierMot();
    ctrl->DeselectionneDetection();
    while (v.size() < 20 && ctrl->VaDetectionSuivante(0)) {
        ctrl->SelectionneDansTexteur();
        v.emplace_back(hote.monDebutSelection, hote.maFinSelection);
    }
    return v;
}

std::u16string Utf16(const std::string& utf8)
{
    const UniChaine u(utf8.c_str(), UniChaine::kCodageUTF8);
    return std::u16string(u.Vue());
}

// A character of several units (a pair, a letter and its combining mark)
// before an error: the detections are those of the same text written with
// characters of one unit, on the same characters of the host, and the
// correction is written over them, nothing before or after it touched.
TEST_F(AgentTexteurMoteur, ACharacterOfSeveralUnitsMovesNeitherTheDetectionsNorTheCorrection)
{
    // Pieces of text, each written with characters of one unit (first) and
    // of several (second); a piece the same both ways is ordinary text.
    using Morceaux = std::vector<std::pair<std::string, std::string>>;
    const std::string e = "\xc3\xa9";         // é, one unit
    const std::string eMarque = "e\xcc\x81";  // e and the combining acute
    const std::vector<Morceaux> cas = {
        {{"Voici ", "Voici "}, {"\xe2\x98\xba", "\xf0\x9f\x98\x80"}, {" un exemple avec un erreur.", ""}},
        {{"Il a ", ""}, {e, eMarque}, {"t", ""}, {e, eMarque}, {" un exemple avec un erreur.", ""}},
        {{"Voici ", ""},
         {"\xe4\xb8\x80", "\xf0\xa0\x80\x80"},
         {" et ", ""},
         {e, eMarque},
         {"t", ""},
         {e, eMarque},
         {" un exemple avec un erreur. Le ", ""},
         {"\xe2\x98\xba", "\xf0\x9f\x98\x81"},
         {" chat dort.", ""}},
    };
    for (const Morceaux& morceaux : cas) {
        // Both texts, and where each position of the simple one is in the
        // other.
        std::string texteSimple, texteSpecial;
        std::u16string simple, special;
        std::vector<std::int32_t> place;
        for (const auto& [un, plusieurs] : morceaux) {
            const std::string& autre = plusieurs.empty() ? un : plusieurs;
            const std::u16string u = Utf16(un);
            for (std::size_t i = 0; i < u.size(); ++i)
                place.push_back(static_cast<std::int32_t>(special.size() + (plusieurs.empty() ? i : 0)));
            texteSimple += un;
            texteSpecial += autre;
            simple += u;
            special += Utf16(autre);
        }
        place.push_back(static_cast<std::int32_t>(special.size()));
        SCOPED_TRACE(texteSpecial);
        ASSERT_NE(simple.size(), special.size());

        Prepare(texteSimple);
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
        const auto attendues = Detections(ctrl, *hote);
        ASSERT_FALSE(attendues.empty());
        ASSERT_TRUE(Detections(ctrl, *hote) == attendues);
        const auto [d, f] = attendues.back();
        ctrl->PremierMot();
        ctrl->DeselectionneDetection();
        for (std::size_t k = 0; k < attendues.size(); ++k) ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
        ctrl->ExecuteCommande(CtrlCorrecteur::kCmdCorriger, false, 0);
        const std::u16string corrige(hote->DonneTexte());
        ASSERT_NE(corrige, simple);
        ASSERT_EQ(corrige.substr(0, static_cast<std::size_t>(d)), simple.substr(0, static_cast<std::size_t>(d)));
        const std::size_t resteApres = simple.size() - static_cast<std::size_t>(f);
        const std::u16string remplacement =
            corrige.substr(static_cast<std::size_t>(d), corrige.size() - resteApres - static_cast<std::size_t>(d));
        Ferme();

        Prepare(texteSpecial);
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
        const auto trouvees = Detections(ctrl, *hote);
        ASSERT_EQ(trouvees.size(), attendues.size());
        for (std::size_t k = 0; k < attendues.size(); ++k) {
            EXPECT_EQ(trouvees[k].first, place[static_cast<std::size_t>(attendues[k].first)]) << k;
            EXPECT_EQ(trouvees[k].second, place[static_cast<std::size_t>(attendues[k].second)]) << k;
        }
        ctrl->PremierMot();
        ctrl->DeselectionneDetection();
        for (std::size_t k = 0; k < attendues.size(); ++k) ASSERT_TRUE(ctrl->VaDetectionSuivante(0));
        ctrl->ExecuteCommande(CtrlCorrecteur::kCmdCorriger, false, 0);
        const auto ds = static_cast<std::size_t>(place[static_cast<std::size_t>(d)]);
        const auto fs = static_cast<std::size_t>(place[static_cast<std::size_t>(f)]);
        EXPECT_EQ(std::u16string(hote->DonneTexte()), special.substr(0, ds) + remplacement + special.substr(fs));
        Ferme();
    }
}

TEST_F(AgentTexteurMoteur, TheCaretInTheSixthSentenceOfAParagraphStartsTheZoneThere)
{
    std::string texte;
    std::vector<std::int32_t> debuts;
    for (int i = 0; i < 10; ++i) {
        debuts.push_back(static_cast<std::int32_t>(texte.size()));
        texte += "Le chat numero " + std::to_string(i) + " dort dans le jardin. ";
    }
    texte.pop_back();
    Prepare(texte);
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    agent->MetsModeDocumentEntier(false);
    agent->monModeZone = AgentTexteur::kZoneAChoisir;
    hote->monDebutSelection = hote->maFinSelection = debuts[5] + 4;
    CellulesLibres libres;
    ASSERT_TRUE(agent->DecoupeTexteEnPhrases(ctrl, &libres.cellules, &libres.marques, &libres.tas));
    EXPECT_EQ(agent->monModeZone, AgentTexteur::kZoneJusquALaFin);
    EXPECT_EQ(agent->monDebutZone, debuts[5]);
    EXPECT_EQ(agent->maFinZone, static_cast<std::int32_t>(texte.size()));
    ASSERT_EQ(libres.cellules.Grandeur, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(libres.A(i)->monDebut, debuts[5 + i]);
    // A selection: that selection only.
    agent->monModeZone = AgentTexteur::kZoneAChoisir;
    hote->monDebutSelection = debuts[2];
    hote->maFinSelection = debuts[4];
    CellulesLibres selection;
    ASSERT_TRUE(agent->DecoupeTexteEnPhrases(ctrl, &selection.cellules, &selection.marques, &selection.tas));
    EXPECT_EQ(agent->monModeZone, AgentTexteur::kZoneSelection);
    EXPECT_EQ(agent->monDebutZone, debuts[2]);
    EXPECT_EQ(agent->maFinZone, debuts[4]);
    EXPECT_EQ(selection.cellules.Grandeur, 2);
    // The zone then narrowed: mode 3 stays, a zone to the end becomes one
    // to a given end.
    agent->monModeZone = AgentTexteur::kZoneToutLeTexte;
    agent->ReduisFinZone(agent->maFinZone - 1);
    EXPECT_EQ(agent->monModeZone, AgentTexteur::kZoneJusquAFin);
}

TEST_F(AgentTexteurMoteur, AShorterCorrectionMovesTheLaterCellsBack)
{
    Prepare("Le chat dort dans le jardin. Il fait beau ce matin. Les enfants jouent.");
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    ASSERT_NE(ctrl->maListePhrases, nullptr);
    ASSERT_GE(ctrl->maListePhrases->Grandeur, 3);
    auto* premiere = static_cast<CellulePhrase*>(ctrl->maListePhrases->Debut->donnee);
    auto* deuxieme = static_cast<CellulePhrase*>(ctrl->maListePhrases->Debut->suivant->donnee);
    auto* troisieme = static_cast<CellulePhrase*>(ctrl->maListePhrases->Debut->suivant->suivant->donnee);
    const std::int32_t d2 = deuxieme->monDebut;
    const std::int32_t d3 = troisieme->monDebut;
    const std::int32_t finDocument = agent->maFinDocument;
    const std::int32_t finZone = agent->maFinZone;
    // «jardin» (21-27) shortened by 3.
    ASSERT_TRUE(agent->CorrigePhrase(premiere, 21, 27, -1, "jar", 3, -1, true, 0));
    EXPECT_EQ(agent->maFinDocument, finDocument - 3);
    EXPECT_EQ(agent->maFinZone, finZone - 3);
    EXPECT_EQ(deuxieme->monDebut, d2 - 3);
    EXPECT_EQ(troisieme->monDebut, d3 - 3);
    EXPECT_EQ(std::u16string(hote->DonneTexte().substr(0, 25)), u"Le chat dort dans le jar.");
    // Outside the document: nothing.
    EXPECT_FALSE(agent->CorrigePhrase(premiere, -1, 2, -1, "x", 1, -1, true, 0));
    EXPECT_FALSE(agent->CorrigePhrase(premiere, 2, agent->maFinDocument + 1, -1, "x", 1, -1, true, 0));
}

TEST_F(AgentTexteurMoteur, EachFrameIsCutOnItsOwnAndEndsInASectionBreak)
{
    Prepare("Le chat dort.");
    ASSERT_TRUE(Attache());
    ASSERT_TRUE(AttendsFin());
    // A title without a full stop, a frame of two sentences, the last one.
    const std::string titre = "Un titre sans point ";
    const std::string deux = "Le chat dort dans le jardin. Il fait beau.";
    const std::string trois = "Les enfants jouent.";
    const auto d2 = static_cast<std::int32_t>(titre.size());
    const auto d3 = static_cast<std::int32_t>(titre.size() + deux.size());
    const std::string texte = titre + deux + trois;
    const std::vector<Coupe> attendues = {{0, "Un titre sans point", 999},
                                          {d2, "Le chat dort dans le jardin.", 0},
                                          {d2 + 29, "Il fait beau.", 999},
                                          {d3, "Les enfants jouent.", 0}};
    HoteCadres cadres(texte, {d2, d3});
    TexteurPlugin lecteur;
    lecteur.Initialise("Cadres");
    lecteur.MetsIdentifiant(cadres.DonneIdentifiant());
    lecteur.MetsModeDocumentEntier(true);
    ASSERT_TRUE(lecteur.InitPourCorrecteur());
    {
        CellulesLibres libres;
        ASSERT_TRUE(lecteur.DecoupeTexteEnPhrases(ctrl, &libres.cellules, &libres.marques, &libres.tas));
        EXPECT_EQ(Coupes(libres.cellules), attendues);
    }
    // The first block of the block reading cuts the same cells.
    {
        CellulesLibres libres;
        Tas blocs(1 << 16, 1 << 16);
        EXPECT_EQ(lecteur.LisBlocEnCellules(ctrl, 0, &libres.cellules, &libres.marques, &libres.tas, &blocs), 4);
        EXPECT_EQ(Coupes(libres.cellules), attendues);
    }
    // The sentence records of the zone, as well.
    {
        Tas tas(1 << 16, 1 << 16);
        PhraseBloc** phrases = nullptr;
        ASSERT_EQ(lecteur.DecoupeBlocEnPhrases(&tas, &phrases, 0, nullptr, nullptr, true), 4);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(phrases[i]->debut, attendues[i].debut) << i;
            EXPECT_EQ(std::string(phrases[i]->texte), attendues[i].texte) << i;
            EXPECT_EQ(phrases[i]->sautsApres, attendues[i].sauts) << i;
        }
    }
    // One frame: the title runs into the next sentence, no section break.
    {
        TexteurMemoire seul(texte);
        TexteurPlugin plat;
        plat.Initialise("Seul");
        plat.MetsIdentifiant(seul.DonneIdentifiant());
        plat.MetsModeDocumentEntier(true);
        ASSERT_TRUE(plat.InitPourCorrecteur());
        CellulesLibres libres;
        ASSERT_TRUE(plat.DecoupeTexteEnPhrases(ctrl, &libres.cellules, &libres.marques, &libres.tas));
        const std::vector<Coupe> coupes = Coupes(libres.cellules);
        ASSERT_EQ(coupes.size(), 3u);
        EXPECT_EQ(coupes[0].texte, "Un titre sans point Le chat dort dans le jardin.");
        for (const Coupe& c : coupes) EXPECT_NE(c.sauts, 999) << c;
    }
    // A host whose frame end does not move forward: the rest of the text is
    // read as one frame, nothing left out.
    {
        HoteCadres immobile(texte, {d2});
        immobile.auDela = d2;
        TexteurPlugin lecteurImmobile;
        lecteurImmobile.Initialise("Immobile");
        lecteurImmobile.MetsIdentifiant(immobile.DonneIdentifiant());
        lecteurImmobile.MetsModeDocumentEntier(true);
        ASSERT_TRUE(lecteurImmobile.InitPourCorrecteur());
        CellulesLibres libres;
        ASSERT_TRUE(lecteurImmobile.DecoupeTexteEnPhrases(ctrl, &libres.cellules, &libres.marques, &libres.tas));
        const std::vector<Coupe> coupes = Coupes(libres.cellules);
        ASSERT_EQ(coupes.size(), 4u);
        EXPECT_EQ(coupes[0], attendues[0]);
        EXPECT_EQ(coupes.back().texte, "Les enfants jouent.");
    }
}

}  // namespace
